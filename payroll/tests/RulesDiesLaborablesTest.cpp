/*
 * Checks the working-day rules on fixed dates: fitting a day into a month, counting overlapping
 * days, deciding whether a company works on a date, and counting a part-time worker's days in a
 * range. Two encodings run through the cases: a holiday text with one character per day in twelve
 * blocks of 31, and a weekday pattern of letters (l, m, x, j, v, s, d) whose upper-case forms also
 * work on holidays. The part-time counts combine these with the contract key, the percentage, the
 * registration dates and a calendar of incidences.
 */
#include "PY.DiesLaborables.h"

#include "PayrollLookups.h"
#include "RulesRows.h"

namespace {

// The holiday string with the given days marked.
QString Festius(std::initializer_list<QDate> parDies)
{
    // Twelve blocks of 31 make 372, so a day's position doesn't depend on month lengths or leap
    // years. 1 May falls on (5 - 1) * 31 + 1 - 1 = 124 and 31 December on 371, the last position.
    QString festius(372, QLatin1Char('N'));
    for (const QDate& dia : parDies)
        festius[(dia.month() - 1) * 31 + dia.day() - 1] = QLatin1Char('s');
    return festius;
}

TEST(DayLimits, LandedDayOfMonthAndOverlapInTheirArgumentOrder)
{
    // A day past the end of the month gives the month's last day, leap years included; month 0
    // gives today.
    EXPECT_EQ(DonaDataDelMes(31, 2, 2020).date(), D(29, 2, 2020));
    EXPECT_EQ(DonaDataDelMes(31, 2, 2019).date(), D(28, 2, 2019));
    EXPECT_EQ(DonaDataDelMes(31, 4, 2018).date(), D(30, 4, 2018));
    EXPECT_EQ(DonaDataDelMes(31, 0, 2018).date(), QDate::currentDate());
    // Registration (start, leave) against the range (start, end).
    EXPECT_EQ(DiesSolapats(D(10, 3, 2018), QDate(), D(1, 3, 2018), D(31, 3, 2018)), 22);
    // Both ends count, so 10 to 20 March is 11 days. A null leave date means still registered, and
    // the range's end then closes the overlap. A start after the range gives 0, not a negative
    // number.
    EXPECT_EQ(DiesSolapats(D(10, 3, 2018), D(20, 3, 2018), D(1, 3, 2018), D(31, 3, 2018)), 11);
    EXPECT_EQ(DiesSolapats(D(5, 4, 2018), QDate(), D(1, 3, 2018), D(31, 3, 2018)), 0);
}

TEST(WorkingDays, UpperCaseWeekdaysWorkOnHolidaysLowerCaseDoNot)
{
    const QDate primerDeMaig = D(1, 5, 2017);  // a Monday
    const QString festius = Festius({primerDeMaig});
    const tFilaPYMemoria empresa = Fila({});
    EXPECT_TRUE(EsFestiu(festius, primerDeMaig));
    EXPECT_FALSE(EsFestiu(festius, D(2, 5, 2017)));
    // The date is marked as a holiday, so only the case of the Monday letter separates this result
    // from the next.
    EXPECT_TRUE(EsDiaLaborableEmpresa(festius, empresa, QStringLiteral("LMXJV"), primerDeMaig));
    EXPECT_FALSE(EsDiaLaborableEmpresa(festius, empresa, QStringLiteral("lmxjv"), primerDeMaig));
    EXPECT_TRUE(EsDiaLaborableEmpresa(festius, empresa, QStringLiteral("lmxjv"), D(2, 5, 2017)));
    EXPECT_FALSE(EsDiaLaborableEmpresa(festius, empresa, QStringLiteral("lmxjv"), D(6, 5, 2017)));  // Saturday
    EXPECT_TRUE(EsDiaLaborableEmpresa(festius, empresa, QStringLiteral("S"), D(6, 5, 2017)));
    EXPECT_TRUE(EsDiaLaborableEmpresa(festius, empresa, QStringLiteral("d"), D(7, 5, 2017)));
    // An empty pattern names no weekday, so even an ordinary Tuesday isn't worked.
    EXPECT_FALSE(EsDiaLaborableEmpresa(festius, empresa, QString(), D(2, 5, 2017)));
}

TEST(WorkingDays, CompanyHolidaysThatAreNotADayAreNoHoliday)
{
    const QString festius = Festius({});
    const QDate dia = D(12, 10, 2018);  // a Friday
    const auto empresa = [](const char* parFesta) {
        // The null first field and the absent second one must not end the search before E_FIESTA3
        // is reached.
        return Fila({{"E_FIESTA1", QString()}, {"E_FIESTA3", QString::fromLatin1(parFesta)}});
    };
    EXPECT_FALSE(EsDiaLaborableEmpresa(festius, empresa("12/10"), QStringLiteral("lmxjv"), dia));
    EXPECT_TRUE(EsDiaLaborableEmpresa(festius, empresa("12/10"), QStringLiteral("LMXJV"), dia));
    EXPECT_TRUE(EsDiaLaborableEmpresa(festius, empresa("13/10"), QStringLiteral("lmxjv"), dia));
    // Unreadable texts used to read as today: they mark no day at all.
    const QDate avui = QDate::currentDate();
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), hence the - 1. The letter must be lower case:
    // an upper-case one would work even on a text misread as today, and the check could not fail.
    const QString patroAvui = QString(QLatin1Char("lmxjvsd"[avui.dayOfWeek() - 1]));
    for (const char* illegible : {"xx/10", "31/02", "12-10", "1210", "12/10/2018", "  /  "})
        EXPECT_TRUE(EsDiaLaborableEmpresa(festius, empresa(illegible), patroAvui, avui)) << illegible;
}

TEST(PartTime, PatternGuards)
{
    const tFilaPYMemoria dies = Fila({{"T_PORCJORN", V("50")}, {"T_DTP_DIAS", QStringLiteral(" lmx ")}});
    const tFilaPYMemoria irregular = Fila({{"T_PORCJORN", V("50")}, {"T_DTP_DIAS", QStringLiteral("I")}});
    const tFilaPYMemoria complet = Fila({{"T_PORCJORN", V("0")}, {"T_DTP_DIAS", QStringLiteral("lmx")}});
    EXPECT_TRUE(EsJornadaParcialDies(&dies));
    EXPECT_FALSE(EsJornadaParcialDies(&irregular));
    EXPECT_FALSE(EsJornadaParcialDies(&complet));
    EXPECT_FALSE(EsJornadaParcialDies(nullptr));
    EXPECT_TRUE(EsJornadaParcialIrregular(&irregular));
    EXPECT_FALSE(EsJornadaParcialIrregular(&dies));
    EXPECT_TRUE(EsInicialMajuscula(QStringLiteral("E")));
    EXPECT_TRUE(EsInicialMajuscula(QString()));
    EXPECT_FALSE(EsInicialMajuscula(QStringLiteral("e")));
}

// By default the worker is registered from 2010 with no leave date, so the range given to the
// count is its only limit.
tFilaPYMemoria TreballadorParcial(const char* parClau, const char* parPatro, const char* parJornada,
                                  const QDate& parAlta = D(1, 1, 2010), const QVariant& parBaixa = QVariant())
{
    return Fila({{"T_CLV_CONT", QString::fromLatin1(parClau)}, {"T_DTP_DIAS", QString::fromLatin1(parPatro)},
                 {"T_PORCJORN", V(parJornada)}, {"T_F_ALTA", parAlta}, {"T_F_BAJA", parBaixa},
                 {"T_NUMERO", 3}, {"T_NUMVAR", 999}, {"T_INACTIV", QString()}});
}

TEST(PartTime, DaysWorkedInAMonth)
{
    const QString festius = Festius({D(1, 5, 2017)});
    const tFilaPYMemoria empresa = Fila({});
    const QDate inici = D(1, 5, 2017);
    const QDate fi = D(31, 5, 2017);
    // May 2017 has 23 weekdays, one of them the 1 May holiday.
    EXPECT_EQ(DiesTreballatsParcial(festius, true, TreballadorParcial("300", "", "50"), nullptr, empresa, fi, inici), 22);
    // For key 300 neither a percentage of 0 nor the irregular mark changes the count of weekdays
    // less the holiday.
    EXPECT_EQ(DiesTreballatsParcial(festius, true, TreballadorParcial("300", "", "0"), nullptr, empresa, fi, inici), 22);
    EXPECT_EQ(DiesTreballatsParcial(festius, true, TreballadorParcial("300", "I", "50"), nullptr, empresa, fi, inici),
              22);
    // The upper-case pattern keeps 1 May, so all 23 weekdays count.
    EXPECT_EQ(DiesTreballatsParcial(festius, true, TreballadorParcial("200", "LMXJV", "50"), nullptr, empresa, fi,
                                    inici),
              23);
    // Four Saturdays (6, 13, 20, 27) and four Sundays (7, 14, 21, 28).
    EXPECT_EQ(DiesTreballatsParcial(festius, true, TreballadorParcial("200", "ds", "50"), nullptr, empresa, fi, inici),
              8);
    // Without a pattern key 100 counts calendar days and key 200 none; a percentage of 0 brings
    // key 100 down to 0 as well.
    EXPECT_EQ(DiesTreballatsParcial(festius, true, TreballadorParcial("100", "", "50"), nullptr, empresa, fi, inici),
              31);
    EXPECT_EQ(DiesTreballatsParcial(festius, true, TreballadorParcial("200", "", "50"), nullptr, empresa, fi, inici), 0);
    EXPECT_EQ(DiesTreballatsParcial(festius, true, TreballadorParcial("100", "", "0"), nullptr, empresa, fi, inici), 0);
    // Cut to the registration: from Wednesday 10 to Friday 19 May.
    EXPECT_EQ(DiesTreballatsParcial(festius, true,
                                    TreballadorParcial("200", "lmxjv", "50", D(10, 5, 2017), D(19, 5, 2017)), nullptr,
                                    empresa, fi, inici),
              8);
    EXPECT_EQ(DiesTreballatsParcial(festius, true, TreballadorParcial("100", "", "50", D(10, 5, 2017), D(19, 5, 2017)),
                                    nullptr, empresa, fi, inici),
              10);
}

TEST(PartTime, IncidenceDaysAreNotWorked)
{
    const QString festius = Festius({});
    const tFilaPYMemoria empresa = Fila({});
    QString calendari(367, QLatin1Char(' '));
    // This calendar is indexed by the real day of the year, unlike the 31-day blocks of the
    // holiday text: 2 May 2017 is day 122, position 121.
    const auto marca = [&calendari](const QDate& parDia, QChar parLletra) {
        calendari[parDia.dayOfYear() - 1] = parLletra;
    };
    marca(D(2, 5, 2017), QLatin1Char('e'));  // lower-case sickness
    marca(D(3, 5, 2017), QLatin1Char('V'));  // holidays taken: worked for the pattern
    marca(D(4, 5, 2017), QLatin1Char('H'));
    marca(D(5, 5, 2017), QLatin1Char('x'));
    const QDate inici = D(1, 5, 2017);
    const QDate fi = D(7, 5, 2017);
    const tFilaPYMemoria setmana = TreballadorParcial("200", "lmxjv", "50");
    // With false the marks are discounted and two of the five weekdays drop out, the sickness day
    // among them. With true, or without a calendar, all five count.
    EXPECT_EQ(DiesTreballatsParcial(festius, false, setmana, &calendari, empresa, fi, inici), 3);
    EXPECT_EQ(DiesTreballatsParcial(festius, true, setmana, &calendari, empresa, fi, inici), 5);
    EXPECT_EQ(DiesTreballatsParcial(festius, false, setmana, nullptr, empresa, fi, inici), 5);
    // Irregular days: blanks and upper-case letters other than the incidences count.
    const tFilaPYMemoria irregular = TreballadorParcial("200", "I", "50");
    // The blank days 1, 6 and 7 count, the weekend included because no weekday pattern applies.
    // The lower-case marks don't, and one upper-case mark makes the fourth.
    EXPECT_EQ(DiesTreballatsParcial(festius, false, irregular, &calendari, empresa, fi, inici), 4);
    EXPECT_EQ(DiesTreballatsParcial(festius, true, irregular, &calendari, empresa, fi, inici), 5);
}

}  // namespace
