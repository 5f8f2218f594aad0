// The salary of registration, its benefit days, and the single figures of a settlement: the
// holidays owed on leaving and the multiple-employment share.

#include "NetPayFixture.h"

#include <vector>

namespace {

// Checks the engine's salary figures against amounts worked out by hand, once on each database. A
// case writes the worker, calendar and payslip to the tables, has the engine prepare them for a
// period, and then overwrites fields of the prepared rows in memory before calling the engine.
// That order matters: the memory changes are made on rows that exist only after the preparation.
// Several tests keep changing the same rows between expectations, so a later figure can depend on
// fields set earlier in that test.
class NetPayRegistration : public tNetPayTest {};

// One row of the salary table: what to set on the prepared rows, the flags of the call and the
// amount expected as text. Fields not listed keep what the preparation left in them.
struct tCasSouAlta {
    const char* Nom;
    tPeriode Periode;
    tValorsFilaPY Nomina;
    tValorsFilaPY Treballador;
    // Asks for one day's salary instead of the month's: 30 × 40.00 gives 1,200.00 by the month and
    // 40.00 by the day.
    bool UnSolDia;
    // Takes the benefit days off the salary days. With 31 days of registration and 10 of sickness,
    // 21 are paid at the daily price and the benefit amounts are added.
    bool DescomptaMalaltia;
    // Decides whether a concept with status "R" counts: 2 × 10.00 gives 20.00 with it and 0
    // without.
    bool TenirEnCompteJR;
    const char* Esperat;
};

TEST_P(NetPayRegistration, TheSalaryOfRegistrationCriterionByCriterion)
{
    const auto s = [](const char* parText) { return QVariant(QString::fromLatin1(parText)); };
    // Under "M" the month is worth 30 days whatever its length, so January, with 31 days, and
    // February, with 28, both give 30 × 40.00 = 1,200.00.
    const tValorsFilaPY criteriM{{"C_STACR1", s("M")}, {"C_STACR2", s("C")}};
    const std::vector<tCasSouAlta> casos = {
        {"M a 31-day month", tpMes1, {{"S_DIASALTA", 30}, {"S_VUNIT1", V("40")}}, criteriM, false, false, false, "1200"},
        {"M a whole February", tpMes2, {{"S_DIASALTA", 28}, {"S_VUNIT1", V("40")}}, criteriM, false, false, false, "1200"},
        {"M a day of 30 net days", tpMes4, {{"S_DIASALTA", 30}, {"S_VUNIT1", V("40")}}, criteriM, true, false, false, "40"},
        // With no net day the whole total; a numeric status pays nothing by the day.
        {"no net day",
         tpMes4,
         {{"S_DIASALTA", 0}, {"S_CANT1", 1}, {"S_VUNIT1", V("40")}, {"S_CANT2", 5}, {"S_VUNIT2", V("10")}},
         {{"C_STACR1", s("C")}, {"C_STACR2", s("3")}},
         true, false, false, "40"},
        {"a numeric status by the month",
         tpMes4,
         {{"S_DIASALTA", 0}, {"S_CANT1", 1}, {"S_VUNIT1", V("40")}, {"S_CANT2", 5}, {"S_VUNIT2", V("10")}},
         {{"C_STACR1", s("C")}, {"C_STACR2", s("3")}},
         false, false, false, "90"},
        // 21 × 50.00 + the benefit of the month 300.00 + the company's complement 100.00.
        {"D of a daily group less sickness",
         tpMes1,
         {{"S_DIASALTA", 31}, {"S_GRUPO", 8}, {"S_VUNIT1", V("50")}, {"S_P_ENF_DI", 10}, {"S_P_ENF_IM", V("300")},
          {"S_P_ENFEIM", V("100")}},
         {{"T_GRUPO", 8}, {"C_STACR1", s("D")}, {"C_STACR2", s("C")}},
         false, true, false, "1450"},
        {"D of a daily group, sickness kept",
         tpMes1,
         {{"S_DIASALTA", 31}, {"S_GRUPO", 8}, {"S_VUNIT1", V("50")}, {"S_P_ENF_DI", 10}, {"S_P_ENF_IM", V("300")},
          {"S_P_ENFEIM", V("100")}},
         {{"T_GRUPO", 8}, {"C_STACR1", s("D")}, {"C_STACR2", s("C")}},
         false, false, false, "1550"},
        {"class E at 15 %",
         tpMes1,
         {{"S_CANT1", 1}, {"S_VUNIT1", V("100")}, {"S_RET_IRPF", V("15")}},
         {{"C_STACR1", s("C")}, {"C_STACR2", s("C")}, {"C_CLARE1", s("E")}},
         false, false, false, "115"},
        {"R left out", tpMes1, {{"S_CANT1", 2}, {"S_VUNIT1", V("10")}}, {{"C_STACR1", s("R")}, {"C_STACR2", s("C")}},
         false, false, false, "0"},
        {"R counted", tpMes1, {{"S_CANT1", 2}, {"S_VUNIT1", V("10")}}, {{"C_STACR1", s("R")}, {"C_STACR2", s("C")}},
         false, false, true, "20"},
        // Two pays of 30 days of concept 1 prorated: 2,400.00 a year, 30 days of it by 360.
        {"prorated extra pays",
         tpMes1,
         {{"S_DIASALTA", 30}, {"S_VUNIT1", V("40")}},
         {{"C_STACR1", s("M")}, {"C_STACR2", s("C")}, {"T_CALC_PEX", s("P")}, {"C_PEG1DI1", 30}, {"C_PEG1DI2", 30},
          {"C_PEG1CO1", s("1")}, {"C_PEG1CO2", s("1")}, {"C_PEFDEV1", QDate(2018, 6, 30)},
          {"C_PEFDEV2", QDate(2018, 12, 31)}, {"C_PEFPA1", QDate(2018, 6, 30)}, {"C_PEFPA2", QDate(2018, 12, 31)}},
         false, false, false, "1400"},
        // Vacation not taken and extra pays settled on leaving come on top.
        {"settlements added",
         tpMes1,
         {{"S_DIASALTA", 30}, {"S_VUNIT1", V("40")}, {"S_FINVA_IM", V("12.34")}, {"S_FINPE_IM", V("100")}},
         criteriM, false, false, false, "1312.34"},
    };
    // Incremented before use, so the cases take workers 21, 22 and so on, and none meets the rows
    // another case has written.
    int numero = 20;
    for (const tCasSouAlta& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        PreparaNomina(++numero, cas.Periode, cas.Nomina, cas.Treballador);
        // The third argument stays false throughout the table, so these cases say nothing about
        // its effect.
        EXPECT_EQ(motor->CalculSouDAlta(cas.UnSolDia, cas.DescomptaMalaltia, false, cas.TenirEnCompteJR),
                  M(cas.Esperat));
    }
}

// Sickness from Wednesday 10 to Sunday 14 January: 3 of the 23 working days; the prorated
// extra pays count the month's days less those, unless the company's pays ignore sickness.
TEST_P(NetPayRegistration, WorkingDaysLessTheWorkingDaysOfLeave)
{
    Treballador(20, 999, QDate(2017, 3, 1));
    // Each letter marks one day from the date given, so five of them cover the 10th to the 14th.
    Calendari(20, 999, QDate(2018, 1, 10), QStringLiteral("EEEEE"));
    Nomina(20, 999, " 1", {{QStringLiteral("S_DIASALTA"), 30}});
    Prepara(20, 999, tpMes1);
    CanviaFila(motor->dPYTRAx, {{"C_STACR1", QStringLiteral("L")}, {"C_STACR2", QStringLiteral("C")}});
    // The 5 benefit days are calendar days, while status "L" pays working days. The discount
    // therefore comes from the calendar's letters: (23 - 3) × 10.00 = 200.00, not (23 - 5) ×
    // 10.00.
    CanviaFila(motor->dPYSAL, {{"S_VUNIT1", V("10")}, {"S_P_ENF_DI", 5}});
    EXPECT_EQ(motor->CalculSouDAlta(false, false, false, false), M("230"));
    EXPECT_EQ(motor->CalculSouDAlta(false, true, false, false), M("200"));
    // Five letters "E" are stored, but Saturday 13 and Sunday 14 do not count.
    EXPECT_EQ(motor->ComptaDiesCodiMes(DonaCalendariMes(1, 2018, Text(motor->cPYINT, "I_DIAS")), u'E'), 3);

    // 2,400.00 of extra pays a year by 360: 30 days, or 27 with 3 working days of leave.
    CanviaFila(motor->dPYTRAx, {{"T_CALC_PEX", QStringLiteral("P")}, {"C_PEG1DI1", 30}, {"C_PEG1DI2", 30},
                                {"C_PEG1CO1", QStringLiteral("1")}, {"C_PEG1CO2", QStringLiteral("1")},
                                {"C_PEFDEV1", QDate(2018, 6, 30)}, {"C_PEFDEV2", QDate(2018, 12, 31)},
                                {"C_PEFPA1", QDate(2018, 6, 30)}, {"C_PEFPA2", QDate(2018, 12, 31)}});
    // The yearly extra pays follow the price of concept 1, so it is raised first: (30 + 30) ×
    // 40.00 = 2,400.00.
    CanviaFila(motor->dPYSAL, {{"S_VUNIT1", V("40")}});
    EXPECT_EQ(motor->DonaImportPaguesExtraAltaMes(0, 0, 0, false, false), M("200"));
    EXPECT_EQ(motor->DonaImportPaguesExtraAltaMes(0, 3, 0, true, false), M("180"));
    // Pays that discount sickness ("E") take the benefit days off when the salary does not.
    CanviaFila(motor->cPYEMP, {{"E_CALC_EXT", QStringLiteral("E")}});
    // The 5 days still on the payslip from the earlier change are taken off: 2,400.00 × 25 / 360 =
    // 166.67. The leave argument is 0 here, so it plays no part.
    EXPECT_EQ(motor->DonaImportPaguesExtraAltaMes(0, 0, 0, false, false), M("166.67"));
}

TEST_P(NetPayRegistration, TheBenefitDaysOfEachKind)
{
    // Each field holds a different power of two, so a total shows exactly which fields were added:
    // "E" is 1 + 2 and "A" is 4 + 8. An unknown code gives 0, whereas a blank one gives 31.
    PreparaNomina(20, tpMes3,
                  {{"S_P_ENFADI", 1}, {"S_P_ENF_DI", 2}, {"S_P_ACCADI", 4}, {"S_P_ACC_DI", 8}, {"S_P_MAT_DI", 16}});
    const struct {
        const char* Codi;
        int Dies;
    } casos[] = {{"E", 3}, {"A", 12}, {"M", 16}, {"", 31}, {"  ", 31}, {"X", 0}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Codi);
        EXPECT_EQ(motor->DiesPrestacio(QString::fromLatin1(cas.Codi)), cas.Dies);
    }
}

// 30 days a year accrued to 31 December: leaving on 31 March after 2 days taken, 90 × 30 / 365
// = 7.40 less 2.
TEST_P(NetPayRegistration, TheHolidaysOwedOnLeaving)
{
    // There is no WHERE, so every row of PYPEI gets the accrual. It is stored before the
    // preparation, so that the engine starts with it in place.
    Connexio().ExecSQL(QStringLiteral("UPDATE PYPEI SET C_VACG1DI = 30, C_VACFEDEV = :C_VACFEDEV"),
                       Opcions("C_VACFEDEV", QDate(2018, 12, 31)));
    Treballador(20, 999, QDate(2017, 3, 1),
                {{QStringLiteral("T_F_BAJA"), QDate(2018, 3, 31)}, {QStringLiteral("T_CAUSABAJ"), 2},
                 {QStringLiteral("T_PORCJORN"), V("50")}});
    Calendari(20, 999, QDate(2018, 2, 12), QStringLiteral("VV"));
    Nomina(20, 999, " 3");
    Prepara(20, 999, tpMes3);
    // As the payslip's reset leaves it: no days given.
    Canvia(motor->dPYSAL, "S_DIASVAFI", QVariant());
    std::vector<Money> dies;
    std::vector<Money> jornades;
    // The vectors come back with one entry more than the variations asked for, here 3 + 1, and the
    // current variation first. The half-time percentage is only reported in the second vector; the
    // 5.40 days are not halved by it.
    EXPECT_EQ(motor->CalculaVacancesFiniquit(dies, 3, jornades), M("5.40"));
    EXPECT_EQ(dies, (std::vector<Money>{M("5.40"), Money(), Money(), Money()}));
    EXPECT_EQ(jornades, (std::vector<Money>{Money(50), Money(), Money(), Money()}));

    // Days given on the payslip settle it without the variations; 0 owes none.
    Canvia(motor->dPYSAL, "S_DIASVAFI", V("4.5"));
    // The vectors still hold four entries from the call before. Two are expected now, so the
    // method must replace their contents rather than append.
    EXPECT_EQ(motor->CalculaVacancesFiniquit(dies, 1, jornades), M("4.5"));
    EXPECT_EQ(dies, (std::vector<Money>{M("4.5"), Money()}));
    Canvia(motor->dPYSAL, "S_DIASVAFI", V("0"));
    EXPECT_EQ(motor->CalculaVacancesFiniquit(dies, 1, jornades), Money());
    EXPECT_EQ(dies, (std::vector<Money>{Money(), Money()}));
}

// The newer variation took 10 days against 7.48 accrued: the older one's 7.40 absorb the 2.52.
TEST_P(NetPayRegistration, ANegativeNewerEntryAbsorbedByTheOlder)
{
    Connexio().ExecSQL(QStringLiteral("UPDATE PYPEI SET C_VACG1DI = 30, C_VACFEDEV = :C_VACFEDEV"),
                       Opcions("C_VACFEDEV", QDate(2018, 12, 31)));
    // Two consecutive variations of one worker: number 1 from January to March and 999, the newer,
    // from April to June.
    Treballador(20, 1, QDate(2018, 1, 1),
                {{QStringLiteral("T_F_BAJA"), QDate(2018, 3, 31)}, {QStringLiteral("T_CAUSABAJ"), 1}});
    Treballador(20, 999, QDate(2018, 4, 1),
                {{QStringLiteral("T_F_BAJA"), QDate(2018, 6, 30)}, {QStringLiteral("T_CAUSABAJ"), 2}});
    Calendari(20, 1, QDate(2018, 1, 1), QString());
    Calendari(20, 999, QDate(2018, 5, 14), QStringLiteral("VVVVVVVVVV"));
    Nomina(20, 999, " 6");
    Prepara(20, 999, tpMes6);
    Canvia(motor->dPYSAL, "S_DIASVAFI", QVariant());
    std::vector<Money> dies;
    std::vector<Money> jornades;
    // The newer variation has 91 × 30 / 365 = 7.48 less 10, that is -2.52, and the older 7.40 -
    // 2.52 = 4.88. The newer entry ends at zero, not negative, so the entries still add up to the
    // total returned.
    EXPECT_EQ(motor->CalculaVacancesFiniquit(dies, 2, jornades), M("4.88"));
    EXPECT_EQ(dies, (std::vector<Money>{Money(), M("4.88"), Money()}));
}

TEST_P(NetPayRegistration, TheMultipleEmploymentShare)
{
    PreparaNomina(20, tpMes3, {}, {{"T_PLURIEMP", QStringLiteral("0123")}, {"T_PLURITPC", V("40")}});
    // 40 % of 1,000.01 keeps its third decimal; the share is not rounded to cents.
    EXPECT_EQ(motor->AplicaPercentatgePluriocupacio(M("1000.01")), M("400.004"));
    Canvia(motor->dPYTRAx, "T_PLURIEMP", QStringLiteral("  "));
    // A code of spaces counts as none: the whole amount comes back although the 40 % is still on
    // the row.
    EXPECT_EQ(motor->AplicaPercentatgePluriocupacio(M("1000.01")), M("1000.01"));
}

TEST_P(NetPayRegistration, AContributionLineValueOfTheMonth)
{
    Treballador(20, 999, QDate(2017, 3, 1));
    Nomina(20, 999, " 3");
    // The annual payslip, needed by the second preparation at the end of the test.
    Nomina(20, 999, " 0");
    Empresa().LiniaBase(20, 999, QStringLiteral(" 3"), 7, 1, QStringLiteral("L00"), 2018, 3,
                        {{QStringLiteral("C_CODIGO"), 500}, {QStringLiteral("C_VALOR"), QStringLiteral("1500.25")}});
    Empresa().LiniaBase(20, 999, QStringLiteral(" 3"), 7, 2, QStringLiteral("L00"), 2018, 3,
                        {{QStringLiteral("C_CODIGO"), 603}, {QStringLiteral("C_VALOR"), QStringLiteral("30.5")},
                         {QStringLiteral("C_DIA_INI"), 5}});
    Empresa().LiniaBase(20, 999, QStringLiteral(" 3"), 7, 3, QStringLiteral("L00"), 2018, 3,
                        {{QStringLiteral("C_CODIGO"), 603}, {QStringLiteral("C_VALOR"), QStringLiteral("20.75")}});
    Prepara(20, 999, tpMes3);
    EXPECT_EQ(motor->DonaValorLiniaCotitzacio(500), M("1500.25"));
    // 603 only over the day ranges of the common base.
    EXPECT_EQ(motor->DonaValorLiniaCotitzacio(603), M("20.75"));
    // A code without a line gives zero rather than an error.
    EXPECT_EQ(motor->DonaValorLiniaCotitzacio(601), Money());
    Prepara(20, 999, tpAny);
    // The 1,500.25 belongs to the March payslip and must not show up in the annual one.
    EXPECT_EQ(motor->DonaValorLiniaCotitzacio(500), Money());
}

// Runs every test of the suite on both database engines, so each expected amount has to hold on
// both; NomMotor supplies the name shown for each engine.
INSTANTIATE_TEST_SUITE_P(Motors, NetPayRegistration, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
