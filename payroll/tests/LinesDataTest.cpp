#include "LinesFixture.h"

namespace {

class LinesData : public tLinesTest {};

// A new line goes after every stored line of the worker with an earlier or equal first day,
// although the worker's number is one digit short of the stored "028123456789".
TEST_P(LinesData, NewLinesKeepTheWorkersOrder)
{
    PreparaLinies(tpMes3, {}, {}, QDate(), QString(), [&] {
        LiniaGuardada(999, " 3", 1, "L00", 3, 1, 31, 500, "2000");
        LiniaGuardada(999, " 3", 2, "L00", 3, 1, 31, 611, "2000");
    });
    motor->AfegeixLiniaPYLBC(3, 15, 31, C, 501, QStringLiteral("10.5"), false);
    motor->AfegeixLiniaPYLBC(3, 1, 31, C, 502, QStringLiteral("7"), false);
    // The stored lines come in the query's order (equal keys in any order on MariaDB).
    QStringList linies = LiniesCache();
    ASSERT_EQ(linies.size(), 4);
    std::sort(linies.begin(), linies.begin() + 2);
    EXPECT_EQ(linies, (QStringList{"L00 1-31 C 500 2000 B", "L00 1-31 C 611 2000 B", "L00 1-31 C 502 7 B",
                                   "L00 15-31 C 501 10.5 B"}));
}

// Settlement type and year: the ordinary month, the days after leaving, an arrears payslip,
// a later month and January of the next year.
TEST_P(LinesData, SettlementTypeAndYear)
{
    struct {
        tPeriode Periode;
        int Mes;
        int Dia;
        const char* Esperat;
    } casos[] = {{tpMes3, 3, 1, "L00 3/2018"},  {tpMes3, 3, 21, "L13 3/2018"}, {tpMes3, 4, 1, "L13 4/2018"},
                 {tpMes12, 1, 1, "L13 1/2019"}, {tpAtrassos, 3, 1, "L03 3/2017"}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Esperat);
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL"));
        PreparaLinies(cas.Periode, {{QStringLiteral("T_F_BAJA"), QDate(2018, 3, 20)}},
                      {{QStringLiteral("S_EJER_ATR"), 2017}});
        motor->AfegeixLiniaPYLBC(cas.Mes, cas.Dia, cas.Dia, C, 500, QStringLiteral("1"), false);
        ASSERT_EQ(LiniesCache(true).size(), 1);
        EXPECT_TRUE(LiniesCache(true).first().startsWith(QLatin1String(cas.Esperat))) << LiniesCache(true).first().toStdString();
    }
}

// Training, code "E" and artists' lines are marked but for their own data; the state "R"
// only for a training worker's "L13" line.
TEST_P(LinesData, MarksOfSpecialWorkers)
{
    PreparaLinies(tpMes3, {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("F")}, {QStringLiteral("T_F_BAJA"), QDate(2018, 3, 20)}},
                  {{QStringLiteral("S_CLV_CONT"), QStringLiteral("421")}});
    ASSERT_TRUE(motor->EsFormacion());
    motor->AfegeixLiniaPYLBC(3, 1, 20, H, 3, QStringLiteral("40"), false);
    motor->AfegeixLiniaPYLBC(3, 1, 20, C, 500, QStringLiteral("900"), false);
    motor->AfegeixLiniaPYLBC(3, 21, 31, C, 500, QStringLiteral("100"), false);
    EXPECT_EQ(LiniesCache(), (QStringList{"L00 1-20 H 3 40 B", "L00 1-20 C 500 900 * B", "L13 21-31 C 500 100 * R"}));

    Canvia(motor->dPYTRAx, "T_CO_COTIZ", QStringLiteral("E"));
    motor->EsborraLiniesPYLBCPeriode(tpMes3, 10, 999);
    motor->AfegeixLiniaPYLBC(3, 1, 20, C, 563, QStringLiteral("5"), false);
    motor->AfegeixLiniaPYLBC(3, 1, 20, C, 500, QStringLiteral("6"), false);
    EXPECT_EQ(LiniesCache(), (QStringList{"L00 1-20 C 563 5 B", "L00 1-20 C 500 6 * R"}));
}

// The month cut into day ranges by the calendar's letters and the registration days.
TEST_P(LinesData, DayRanges)
{
    const struct {
        const char* Cas;
        QString Lletres;  // from 1 March
        int Primer, Darrer;
        QStringList Trams;
        int DiesOrdinaris, DiesEspecials;
    } casos[] = {
        {"no incidence", QString(), 1, 31, {"1-31"}, 31, 0},
        {"unpaid leave 11-15", QString(10, u' ') + QStringLiteral("SSSSS"), 1, 31, {"1-10", "11-15S", "16-31"}, 26, 5},
        {"sickness 11-15", QString(10, u' ') + QStringLiteral("EEEEE"), 1, 31, {"1-10", "16-31"}, 26, 0},
        {"vacation counts as worked", QString(10, u' ') + QStringLiteral("VVVVV"), 1, 31, {"1-31"}, 31, 0},
        {"registered 5 to 20", QString(), 5, 20, {"5-20"}, 16, 0},
        {"unpaid leave to the end", QString(25, u' ') + QStringLiteral("SSSSSS"), 1, 31, {"1-25", "26-31S"}, 25, 6},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYINT"));
        PreparaLinies(tpMes3, {}, {}, QDate(2018, 3, 1), cas.Lletres.isEmpty() ? QStringLiteral(" ") : cas.Lletres);
        const tPYCalcul::tRecompteTramsCreta recompte = motor->ConstrueixTramsCreta(cas.Primer, cas.Darrer);
        EXPECT_EQ(Trams(), cas.Trams);
        EXPECT_EQ(recompte.DiesOrdinaris, cas.DiesOrdinaris);
        EXPECT_EQ(recompte.DiesEspecials, cas.DiesEspecials);
        EXPECT_EQ(recompte.TramsEspecials, cas.DiesEspecials ? 1 : 0);
    }
}

// A bonified maternity's substitute starting on the 16th closes a range on the 15th.
TEST_P(LinesData, BonusBoundaryClosesARange)
{
    PreparaLinies(tpMes3);
    Linies().fEsMaternitatBonificada = true;
    Linies().fDataIniciMaternitat = QDateTime(QDate(2018, 2, 1), QTime());
    Linies().fDataFinalMaternitat = QDateTime(QDate(2018, 5, 31), QTime());
    Linies().fDataIniSubstMaternitat = {QDateTime(QDate(2018, 3, 16), QTime())};
    Linies().fDataFiSubstMaternitat = {QDateTime(QDate(2018, 5, 31), QTime())};
    motor->ConstrueixTramsCreta(1, 31);
    EXPECT_EQ(Trams(), (QStringList{"1-15", "16-31"}));
}

// A month without incidences: one range with the whole bases, written and read back.
TEST_P(LinesData, WholeMonthWrittenAndReadBack)
{
    PreparaLinies(tpMes3, {}, {{QStringLiteral("S_BASECC"), Import("2000")}, {QStringLiteral("S_BASEAT"), Import("2000")},
                               {QStringLiteral("S_DIASALTA"), 30}});
    motor->GeneraLiniesCreta();
    const QStringList esperades{"L00 1-31 C 500 2000 B", "L00 1-31 C 611 2000 B"};
    EXPECT_EQ(LiniesCache(), esperades);
    EXPECT_EQ(EscriuILlegeixLinies(), esperades);
}

// The multiple-employment bases as the professional base leaves them (30 × 26.6667 =
// 800.001): the month's single range writes them at cents, 701 unemployment and 702 wage
// guarantee.
TEST_P(LinesData, MultipleEmploymentBasesAtCents)
{
    PreparaLinies(tpMes3, {}, {{QStringLiteral("S_BASECC"), Import("2000")}, {QStringLiteral("S_BASEAT"), Import("2000")},
                               {QStringLiteral("S_DIASALTA"), 30}});
    Linies().fPluriocupacio_BaseAT_ATUR = M("540");
    Linies().fPluriocupacio_BaseAT_FOGASA = M("800.001");
    motor->GeneraLiniesCreta();
    const QStringList esperades{"L00 1-31 C 500 2000 B", "L00 1-31 C 611 2000 B", "L00 1-31 C 701 540 B",
                                "L00 1-31 C 702 800 B"};
    EXPECT_EQ(LiniesCache(), esperades);
    EXPECT_EQ(EscriuILlegeixLinies(), esperades);
}

// The yearly payslip: one range without days, the lines of month 0 of the exercise.
TEST_P(LinesData, YearlyPayslip)
{
    PreparaLinies(tpAny, {}, {{QStringLiteral("S_BASECC"), Import("24000")}, {QStringLiteral("S_BASEAT"), Import("24000")}});
    motor->GeneraLiniesCreta();
    EXPECT_EQ(LiniesCache(true), (QStringList{"L00 0/2018 0-0 C 500 24000 B", "L00 0/2018 0-0 C 611 24000 B"}));
}

// Unpaid leave on 11-15: the ordinary bases of 2,600.00 split 10/26 and 16/26 (the second
// takes what is left), the unpaid-leave bases on 11-15 as 509 and 613, marked; decimals with ".".
TEST_P(LinesData, UnpaidLeaveSplitsTheMonth)
{
    PreparaLinies(tpMes3, {}, {{QStringLiteral("S_DIASALTA"), 30}, {QStringLiteral("S_CANT1"), Import("25")}},
                  QDate(2018, 3, 11), QStringLiteral("SSSSS"));
    const Money senseCC = Casella("SINRET", "C");
    const Money senseAT = Casella("SINRET", "A");
    ASSERT_GT(senseCC, Money());
    ASSERT_GT(senseAT, Money());
    Canvia(motor->dPYSAL, "S_BASECC", (M("2600") + senseCC).toVariant());
    Canvia(motor->dPYSAL, "S_BASEAT", (M("2600.01") + senseAT).toVariant());
    motor->GeneraLiniesCreta();
    const QStringList esperades{"L00 1-10 C 500 1000 B",
                                "L00 1-10 C 611 1000 B",
                                "L00 11-15 C 509 " + MonedaATextePunt(senseCC) + " * B",
                                "L00 11-15 C 613 " + MonedaATextePunt(senseAT) + " * B",
                                "L00 16-31 C 500 1600 B",
                                "L00 16-31 C 611 1600.01 B"};
    EXPECT_EQ(LiniesCache(), esperades);
    EXPECT_EQ(EscriuILlegeixLinies(), esperades);
}

// Concepts counted in hours (status "C"), 10 hours at 15.00, over the ranges 1-10 and 16-31
// around a sickness: 150.00 / 26 × 10 = 57.69 and the rest 92.31; hours 10 / 26 × 10 cut to 3
// and the rest 7.
TEST_P(LinesData, ConceptsInHoursSplitOverTheRanges)
{
    PreparaLinies(tpMes3, {}, {{QStringLiteral("S_BASECC"), Import("2600")}, {QStringLiteral("S_BASEAT"), Import("2600")},
                               {QStringLiteral("S_DIASALTA"), 30}},
                  QDate(2018, 3, 11), QStringLiteral("EEEEE"));
    Concepte(2, "C", "D", "10", "15.00", "C");
    Money quantitat, import;
    motor->SumaConceptesEstatC(quantitat, import);
    ASSERT_EQ(quantitat, M("10"));
    ASSERT_EQ(import, M("150"));
    motor->GeneraLiniesCreta();
    EXPECT_EQ(LiniesCache(), (QStringList{"L00 1-10 C 500 1000 B", "L00 1-10 C 611 1000 B", "L00 1-10 C 537 57.69 B",
                                          "L00 1-10 H 2 3 B", "L00 16-31 C 500 1600 B", "L00 16-31 C 611 1600 B",
                                          "L00 16-31 C 537 92.31 B", "L00 16-31 H 2 7 B"}));
}

// Lines a worker's situation adds: the monthly indicator of a daily group, the reduced time
// worked, a training contract's hours, the days up to leaving.
TEST_P(LinesData, IndicatorsHoursAndPercentages)
{
    const struct {
        const char* Cas;
        tValorsFilaPY Treballador;
        tValorsFilaPY Nomina;
        QStringList Linies;
    } casos[] = {
        {"group 9 paid monthly, no base",
         {{QStringLiteral("T_GRUPO"), 9}, {QStringLiteral("T_CALC_RBO"), QStringLiteral("M")},
          {QStringLiteral("T_CLV_CONT"), QStringLiteral("400")}},
         {{QStringLiteral("S_GRUPO"), 9}, {QStringLiteral("S_CLV_CONT"), QStringLiteral("400")}},
         {"L00 1-31 I 51 M B"}},
        {"reduced time 25 % with code O",
         {{QStringLiteral("T_PORCJMAT"), Import("25")}, {QStringLiteral("T_CD_1_T"), QStringLiteral("O")},
          {QStringLiteral("T_CD_1_V"), QStringLiteral("1")}},
         {{QStringLiteral("S_BASECC"), Import("1500")}, {QStringLiteral("S_BASEAT"), Import("1500")},
          {QStringLiteral("S_DIASALTA"), 30}},
         {"L00 1-31 C 500 1500 B", "L00 1-31 C 611 1500 B", "L00 1-31 H 5 75 B"}},
        {"training contract, 40 face-to-face hours",
         {{QStringLiteral("T_CO_COTIZ"), QStringLiteral("F")}, {QStringLiteral("T_FO_PRES"), Import("300")},
          {QStringLiteral("T_HORAS_C"), 40}},
         {{QStringLiteral("S_CLV_CONT"), QStringLiteral("421")}, {QStringLiteral("S_BASECC"), Import("900")},
          {QStringLiteral("S_BASEAT"), Import("900")}, {QStringLiteral("S_DIASALTA"), 30}},
         {"L00 1-31 C 500 900 * B", "L00 1-31 C 611 900 * B", "L00 1-31 H 3 40 B"}},
        {"key 300 working 4 hours a day, 22 weekdays",
         {{QStringLiteral("T_HOR_CONT"), Import("4")}, {QStringLiteral("T_CLV_CONT"), QStringLiteral("300")}},
         {{QStringLiteral("S_CLV_CONT"), QStringLiteral("300")}, {QStringLiteral("S_BASECC"), Import("1000")},
          {QStringLiteral("S_BASEAT"), Import("1000")}, {QStringLiteral("S_DIASALTA"), 30}},
         {"L00 1-31 C 500 1000 B", "L00 1-31 C 611 1000 B", "L00 1-31 H 1 88 B"}},
        {"left on the 20th",
         {{QStringLiteral("T_F_BAJA"), QDate(2018, 3, 20)}},
         {{QStringLiteral("S_BASECC"), Import("1300")}, {QStringLiteral("S_BASEAT"), Import("1300")},
          {QStringLiteral("S_DIASALTA"), 20}},
         {"L00 1-20 C 500 1300 B", "L00 1-20 C 611 1300 B"}},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYTRA"));
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL"));
        PreparaLinies(tpMes3, cas.Treballador, cas.Nomina);
        motor->GeneraLiniesCreta();
        EXPECT_EQ(LiniesCache(), cas.Linies);
    }
}

// A half-time worker's range of 7 weekdays (28 hours) gets the proportional share (900.00 /
// 26 × 10 = 346.15) unless the rest of the month's 60 hours at the hourly minimum of 10.00
// would not fit in what is left: then 900.00 − 600.00 = 300.00. Professional contingencies
// take group 12's minimum of 8.00 (480.00 fits): 346.15.
TEST_P(LinesData, PartTimeRangeKeepsTheHourlyMinimumForTheRest)
{
    PreparaLinies(tpMes3, {{QStringLiteral("T_PORCJORN"), Import("50")}, {QStringLiteral("T_DTP_DIAS"), QStringLiteral("LMXJV")},
                           {QStringLiteral("T_HOR_CONT"), Import("4")}},
                  {{QStringLiteral("S_PORCJORN"), Import("50")}, {QStringLiteral("S_HOR_CONT"), Import("4")}}, QDate(),
                  QString(), [&] {
                      Connexio().ExecSQL(QStringLiteral("UPDATE PYBAS SET B_MINHOR = 10 WHERE B_GRUPCOT = 1"));
                      Connexio().ExecSQL(QStringLiteral("UPDATE PYBAS SET B_MINHOR = 8 WHERE B_GRUPCOT = 12"));
                  });
    Money sumaAT, sumaCC;
    int gravats = 0;
    motor->GravaBasesTramCreta(1, 10, true, false, 611, 500, sumaAT, sumaCC, gravats, 26, 2, M("900"), M("900"));
    EXPECT_EQ(LiniesCache(), (QStringList{"L00 1-10 C 500 300 B", "L00 1-10 C 611 346.15 B"}));
    EXPECT_EQ(gravats, 1);
    // The last range takes what is left.
    motor->GravaBasesTramCreta(16, 31, true, false, 611, 500, sumaAT, sumaCC, gravats, 26, 2, M("900"), M("900"));
    EXPECT_EQ(LiniesCache().mid(2), (QStringList{"L00 16-31 C 500 600 B", "L00 16-31 C 611 553.85 B"}));
}

INSTANTIATE_TEST_SUITE_P(Motors, LinesData, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
