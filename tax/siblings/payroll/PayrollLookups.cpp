/*
 * Translates the payroll periods to and from the short codes kept in the database, and works out
 * dates, overlapping days and slices of a yearly day string. Months, extras and arrears survive a
 * round trip through both conversions, while an unknown value gives an empty text that reads back
 * as tpAny. The routines that cut to a month's length take it from DiesMesSou.
 */
#include "PayrollLookups.h"

#include "M72.Defs.Funcions.h"

QString TexteCodiPeriodeSou(int parPeriode)
{
    if (parPeriode == tpAny)
        return QStringLiteral(" 0");
    // Asked for every row the engine looks at: the texts are made once.
    static const QString cMesos[] = {QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"),
                                     QStringLiteral(" 4"), QStringLiteral(" 5"), QStringLiteral(" 6"),
                                     QStringLiteral(" 7"), QStringLiteral(" 8"), QStringLiteral(" 9"),
                                     QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
    static const QString cExtres[] = {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3"),
                                      QStringLiteral("E4"), QStringLiteral("E5"), QStringLiteral("E6")};
    if (parPeriode >= tpMes1 && parPeriode <= tpMes12)
        return cMesos[parPeriode - tpMes1];
    if (parPeriode >= tpExtra1 && parPeriode <= tpExtra6)
        return cExtres[parPeriode - tpExtra1];
    if (parPeriode == tpAtrassos)
        return QStringLiteral("A");
    if (parPeriode == tpAtrassosAnt)
        return QStringLiteral("AA");
    return QString();
}

tPeriode PeriodeSouDeCodi(const QString& parCodi)
{
    const QString codi = parCodi.trimmed();
    bool esNumero = false;
    const int mes = codi.toInt(&esNumero);
    if (esNumero && mes >= 1 && mes <= 12)
        return tPeriode(tpMes1 + mes - 1);
    if (codi.startsWith(QLatin1Char('E')) && codi.size() > 1) {
        const QChar ultim = codi.back();
        if (ultim >= QLatin1Char('1') && ultim <= QLatin1Char('6'))
            return tPeriode(tpExtra1 + ultim.unicode() - '1');
    }
    if (codi == QLatin1String("A"))
        return tpAtrassos;
    if (codi == QLatin1String("AA"))
        return tpAtrassosAnt;
    return tpAny;
}

int DiesMesSou(int parMes, int parAny)
{
    return DiesDelMes(parMes, parAny);
}

QDateTime DonaDataDelMes(int parDia, int parMes, int parAny)
{
    if (parMes == 0)
        return QDateTime::currentDateTime();
    return QDateTime(DonaDiaDelMes(parDia, parMes, parAny), QTime(0, 0));
}

QDate DonaDiaDelMes(int parDia, int parMes, int parAny)
{
    if (parMes == 0)
        return QDate::currentDate();
    // Day 31 asked for April becomes day 30, since a QDate made with day 31 would be invalid.
    return QDate(parAny, parMes, qMin(parDia, DiesMesSou(parMes, parAny)));
}

int DiesSolapats(const QDate& parInici1, const QDate& parFi1, const QDate& parInici2, const QDate& parFi2)
{
    // An open first range is taken to end with the second, so only its start can shorten the
    // overlap.
    const QDate fi1 = parFi1.isValid() ? parFi1 : parFi2;
    if (parInici1 > parFi2 || fi1 < parInici2)
        return 0;
    const QDate inici = qMax(parInici1, parInici2);
    const QDate fi = qMin(fi1, parFi2);
    // Both ends count, hence the added 1: the 10th to the 20th against the 15th to the 31st leaves
    // 15 to 20, which is 6 days.
    return qMax<qint64>(0, inici.daysTo(fi) + 1);
}

QString DonaCalendariMes(int parMes, int parAny, const QString& parDies)
{
    // 1 March 2023 is day 60 of the year, so the slice starts at index 59 and takes 31 characters.
    const int primer = QDate(parAny, parMes, 1).dayOfYear();
    const int dies = DiesMesSou(parMes, parAny);
    return parDies.mid(primer - 1, dies).leftJustified(dies, QLatin1Char(' '), true);
}

QString OmpleCalendariAny(int parAny, const QString& parDies)
{
    // 366 characters in a common year, 367 in a leap year.
    const int llargada = QDate(parAny, 12, 31).dayOfYear() + 1;
    return parDies.leftJustified(llargada, QLatin1Char(' '), true);
}

QString AjustaCalendariAny(int parAny, const QString& parDies)
{
    return OmpleCalendariAny(parAny, parDies);
}
