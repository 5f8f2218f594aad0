/*
 * Resolves a standard colour name by a linear, case-insensitive scan of the table; on a miss the
 * output stays untouched.
 */
#include "PlatformColours.h"

bool ColorPerNomPlataforma(const QString& parNom, quint32& parColor)
{
    for (const auto& [name, value] : kNomsColorPlataforma)
        if (parNom.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            parColor = value;
            return true;
        }
    return false;
}
