// The user selection list's rules.

#include "M61USLIS.Regles.h"

QString MarcaAbansTest(const QString& parMarca, bool parTeMarcador)
{
    if (!parTeMarcador)
        return QString();
    // "A" and "a" both become "a", while a blank mark or "-" becomes "-", so with a marker table
    // every row passes CalTestUsuari afterwards.
    return !parMarca.trimmed().isEmpty() && parMarca != QLatin1String("-") ? QStringLiteral("a") : QStringLiteral("-");
}

bool CalTestUsuari(const QString& parMarca)
{
    return parMarca == QLatin1String("a") || parMarca == QLatin1String("-");
}

int FilaSeguentSenseMarca(const QStringList& parMarques, int parFila, bool parAmunt)
{
    const int pas = parAmunt ? -1 : 1;
    // The list is indexed by grid row, so it must hold an entry for the title row too. A mark of
    // spaces counts as empty.
    for (int fila = parFila + pas; fila >= 1 && fila < parMarques.size(); fila += pas)
        if (parMarques.at(fila).trimmed().isEmpty())
            return fila;
    return parFila;
}

bool DemanaClauCanviUsuari(bool parExisteix, const QString& parClauTriat, bool parActualTrobat,
                           const QString& parClauActual)
{
    if (!parExisteix)
        return true;
    if (parClauTriat.trimmed().isEmpty())
        return false;
    // Tested after the empty password, so a chosen user without one is never asked, even when the
    // current user is not found.
    if (!parActualTrobat)
        return true;
    return parClauTriat.trimmed() != parClauActual.trimmed();
}
