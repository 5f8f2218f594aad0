/*
 * Runs a chain of tests on one worker row, leaving at the first that fails, so dates are compared
 * only once the row itself qualifies.
 */
#include "PY.BonificacionsContracte.h"

#include "PayrollRowValues.h"

bool EsReduccioConversioVigent(const tFilaPY& parTreballador, int parAnyCot, int parMesCot)
{
    const QString clau = TexteCampPY(parTreballador, QStringLiteral("T_CLV_CONT")).trimmed();
    if (clau != QLatin1String("250") && clau != QLatin1String("209"))
        return false;
    const QString desocupat = TexteCampPY(parTreballador, QStringLiteral("T_CON_DES"));
    // The empty test comes first because front() needs at least one character.
    if (desocupat.isEmpty() || !QStringLiteral("CDE").contains(desocupat.front()))
        return false;
    const QDate inici = DataCampPY(parTreballador, QStringLiteral("T_F_BONIF"));
    if (!inici.isValid() || TexteCampPY(parTreballador, QStringLiteral("T_BONI_RED")) != QLatin1String("R"))
        return false;
    const QDate primerDia(parAnyCot, parMesCot, 1);
    // With T_F_BONIF on 15 March 2023, March 2023 fails, as its 1st is earlier; April 2023 to
    // March 2024 pass.
    return primerDia >= inici && primerDia <= inici.addMonths(12);
}
