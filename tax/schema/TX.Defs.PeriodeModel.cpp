/*
 * Trims the model and compares it whole with fixed lists, returning at the first match: " 303 "
 * gives N, while an empty or unlisted text falls through to Q.
 */
#include "TX.Defs.PeriodeModel.h"

QChar DonaTipusPeriodeModel(const QString& parModel)
{
    const QString model = parModel.trimmed();
    for (const char* m : {"111", "115", "123", "303"})
        if (model == QLatin1String(m))
            return u'N';
    for (const char* m : {"180", "184", "190", "193", "200", "347", "390"})
        if (model == QLatin1String(m))
            return u'S';
    if (model == QLatin1String("202"))
        return u'T';
    if (model == QLatin1String("340"))
        return u'R';
    if (model == QLatin1String("349"))
        return u'L';
    return u'Q';
}
