// Sick-leave days of a month from the old incidence calendar, split into the tranches of the
// worker's agreement, and whether the agreement complements them: one old data set (with the
// previous year's tables) where each case is a worker of its own.

#include "OldDataFixture.h"
#include "OldPayrollTables.h"

#include "PYVAR.Baixes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The 2018 settings name this folder in I_RUTA_ANT and the suite writes the 2017 tables under it,
// so both uses must stay on this one constant.
const QString kCarpetaAnteriorBaixa = QStringLiteral("C:\\VELTR\\ANT\\");

// Rows are filled by position, so a case that gives Dies must also spell out DiesPagats and Alta.
// TreballadorBaixa must differ from case to case: it keys the worker, the calendar, the monthly
// row and the agreement.
struct CasBaixa {
    const char* Nom;
    int TreballadorBaixa;
    QString Mes;
    QString DiesAny;       // the year's calendar of the worker
    QString DiesAnterior;  // the previous year's, empty for none
    QString PercentatgeTram2;
    QString DiesPagats = QStringLiteral("0");  // A_P_ENFADI
    QString Alta = QStringLiteral("2010-01-01");
    tPYDiesTrams Dies;
    // In these cases, the part of Dies that is coded O: OOOOO in tranche 2 gives 5, OOEOO gives 4.
    tPYDiesTrams DiesOQ;
    bool Complement;
};

QString CalendariBaixa(int parAny, const QString& parData, const QString& parCodis)
{
    return CalendariAny(parAny, {{parData, parCodis}});
}

QString RepeteixCodi(QChar parCodi, int parN)
{
    return QString(parN, parCodi);
}

// Both the set-up and the parameter list call this, so it must give the same rows each time. The
// agreements start tranche 1 on day 4 of a run and tranche 2 on day 21, which lets the expected
// counts be worked out by hand.
std::vector<CasBaixa> CasosBaixa()
{
    const QString febrer = QStringLiteral("I") + RepeteixCodi(u'E', 27);
    // From 20 to 31 December are 12 days, so 1 January is day 13: days 13 to 20 give 8 in tranche
    // 1 and days 21 to 25 give 5 in tranche 2. Without the previous year, 13 days less the first
    // three give 10. The two March runs of 6 and 11 days give 3 + 8 = 11. Hiring on 10 March keeps
    // the numbering of the run, so 10 to 20 March count as 11 days.
    return {
        {"RunBegunLastDecemberReachesTheSecondTranche", 1, "01", CalendariBaixa(2018, "2018-01-01", RepeteixCodi(u'E', 13)),
         CalendariBaixa(2017, "2017-12-20", QStringLiteral("I") + RepeteixCodi(u'E', 11)), "0", "0", "2010-01-01",
         {8, 5, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
        {"SameJanuaryWithoutThePreviousYearStartsOnTheFirst", 11, "01",
         CalendariBaixa(2018, "2018-01-01", RepeteixCodi(u'E', 13)), "", "0", "0", "2010-01-01", {10, 0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0, 0}, false},
        {"FirstThreeDaysBelongToNoTranche", 2, "03", CalendariBaixa(2018, "2018-03-05", QStringLiteral("IEEEEE")), "", "0", "0",
         "2010-01-01", {3, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
        {"OnlyODaysInTrancheTwoAt75", 3, "03", CalendariAny(2018, {{"2018-02-01", febrer}, {"2018-03-01", "OOOOO"}}), "",
         "75", "0", "2010-01-01", {0, 5, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 0}, false},
        {"OnlyODaysInTrancheTwoAt100", 4, "03", CalendariAny(2018, {{"2018-02-01", febrer}, {"2018-03-01", "OOOOO"}}), "",
         "100", "0", "2010-01-01", {0, 5, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 0}, false},
        {"OneEDayInTrancheTwoAt75", 5, "03", CalendariAny(2018, {{"2018-02-01", febrer}, {"2018-03-01", "OOEOO"}}), "",
         "75", "0", "2010-01-01", {0, 5, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 0}, true},
        {"OneEDayInTrancheTwoAt60", 6, "03", CalendariAny(2018, {{"2018-02-01", febrer}, {"2018-03-01", "OOEOO"}}), "",
         "60", "0", "2010-01-01", {0, 5, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 0}, false},
        {"TwoRunsWithPaidDaysKeepTheSecond", 7, "03",
         CalendariAny(2018, {{"2018-03-02", "IEEEEE"}, {"2018-03-15", QStringLiteral("I") + RepeteixCodi(u'E', 10)}}), "",
         "0", "3", "2010-01-01", {8, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
        {"TwoRunsWithoutPaidDaysAddUp", 8, "03",
         CalendariAny(2018, {{"2018-03-02", "IEEEEE"}, {"2018-03-15", QStringLiteral("I") + RepeteixCodi(u'E', 10)}}), "",
         "0", "0", "2010-01-01", {11, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
        {"HiredInTheMiddleOfTheRunCountsFromTheHiring", 9, "03",
         CalendariBaixa(2018, "2018-03-01", QStringLiteral("I") + RepeteixCodi(u'E', 19)), "", "0", "0", "2018-03-10",
         {11, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
        // A relapse ("F" after a gap) continues the run: its coded days are numbered one by one, and
        // the unused tranche 3 (limit 0) takes the days before tranche 1 starts.
        {"RelapseNumbersTheCodedDaysOfTheRun", 12, "03",
         CalendariAny(2018, {{"2018-03-01", "IEEEE"}, {"2018-03-10", "FFF"}}), "", "0", "0", "2010-01-01",
         {5, 0, 3, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
        {"HiredBeforeTheRunCountsTheWholeTranche", 10, "03",
         CalendariBaixa(2018, "2018-03-01", QStringLiteral("I") + RepeteixCodi(u'E', 19)), "", "0", "0", "2010-01-01",
         {17, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
    };
}

// T_NUMCON repeats the worker number, which ties the worker to the agreement row written with the
// same C_NUMERO. That is how each case gets its own percentage.
tFilaAntiga TreballadorBaixa(int parNumero, const QString& parAlta)
{
    return {{"T_NUMERO", QString::number(parNumero)}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "1"},
            {"T_NUMCON", QString::number(parNumero)}, {"T_F_ALTA", parAlta}};
}

// The written tables are shared by the suite, while the TM61Taula objects belong to one test, so a
// test that edits a row has to put it back. The plain tests have no parameter and must not call
// GetParam.
class SickLeave : public ::testing::TestWithParam<CasBaixa> {
protected:
    static void SetUpTestSuite()
    {
        dades_ = new OldDataFixture;
        taules_ = new tTaulesNominaAntigues;
        // The rows of all the cases are gathered first, so each table is declared once with every
        // worker in it.
        QList<tFilaAntiga> treballadors, calendaris, acumulats, convenis, treballadorsAnteriors, calendarisAnteriors;
        for (const CasBaixa& cas : CasosBaixa()) {
            const QString numero = QString::number(cas.TreballadorBaixa);
            treballadors << TreballadorBaixa(cas.TreballadorBaixa, cas.Alta);
            calendaris << tFilaAntiga{{"I_NUMTRAB", numero}, {"I_NUMVAR", "999"}, {"I_DIAS", cas.DiesAny}};
            acumulats << tFilaAntiga{{"A_NUMERO", numero}, {"A_NUMVAR", "999"}, {"A_MESNORM", cas.Mes}, {"A_NUMEMP", "1"},
                                     {"A_GRUPO", "5"}, {"A_P_ENFADI", cas.DiesPagats}};
            // Days 4 and 21 open tranches 1 and 2. The case's percentage goes to the group 1
            // column, while both group 8 columns hold 100; no PENH value is set for the lower
            // groups.
            convenis << tFilaAntiga{{"C_CLAVE", "C"}, {"C_NUMERO", numero}, {"C_PENFDI_1", "4"}, {"C_PENFDI_2", "21"},
                                    {"C_PENFG1_2", cas.PercentatgeTram2}, {"C_PENFG8_2", "100"}, {"C_PENHG8_2", "100"}};
            // A case without a previous year gets no row in the 2017 tables, although the tables
            // themselves exist for the whole suite.
            if (!cas.DiesAnterior.isEmpty()) {
                treballadorsAnteriors << TreballadorBaixa(cas.TreballadorBaixa, cas.Alta);
                calendarisAnteriors << tFilaAntiga{{"I_NUMTRAB", numero}, {"I_NUMVAR", "999"}, {"I_DIAS", cas.DiesAnterior}};
            }
        }
        taules_->Taula(kSlotPYINI, {{{"I_EJERCIC", "2018"}, {"I_NUM_ANT", "1"}, {"I_RUTA_ANT", kCarpetaAnteriorBaixa}, {"I_VERDAT", "18.A"}}});
        taules_->Taula(kSlotPYEMP, {{{"E_NUMERO", "1"}, {"E_NUMCON", "0"}}});
        taules_->Taula(kSlotPYCON, convenis);
        taules_->Taula(kSlotPYTRA, treballadors);
        taules_->Taula(kSlotPYINT, calendaris);
        taules_->Taula(kSlotPYTRX, acumulats);
        taules_->Taula(kSlotPYINI, {{{"I_EJERCIC", "2017"}, {"I_NUM_ANT", "-1"}, {"I_VERDAT", "18.A"}}}, "01", kCarpetaAnteriorBaixa);
        taules_->Taula(kSlotPYTRA, treballadorsAnteriors, "01", kCarpetaAnteriorBaixa);
        taules_->Taula(kSlotPYINT, calendarisAnteriors, "01", kCarpetaAnteriorBaixa);
        taules_->Escriu();
        // The previous year's settings are recognised by their companion file.
        QFile companyia(CamiLocal(kCarpetaAnteriorBaixa + QStringLiteral("PYINI01.FPT")));
        ASSERT_TRUE(companyia.open(QIODevice::WriteOnly));
        companyia.write(QByteArray(512, '\0'));
    }
    static void TearDownTestSuite()
    {
        delete taules_;
        delete dades_;
    }

    // The three previous-year tables are not opened here; TeComplementBaixa receives them closed.
    void SetUp() override
    {
        // Only the first pair spells out its type and the braced ones after it take it over, so
        // whichever entry comes first must keep std::pair.
        for (auto [taula, slot] : {std::pair{&ini_, kSlotPYINI}, {&con_, kSlotPYCON}, {&emp_, kSlotPYEMP},
                                   {&tra_, kSlotPYTRA}, {&trx_, kSlotPYTRX}, {&int_, kSlotPYINT}})
            ObreTaula(*taula, slot);
    }

    // The monthly row and the worker of the case, as the 190 lines have them.
    void PosaTreballador(int parNumero)
    {
        // TeComplementBaixa gets tables and no worker number, so both tables must stand on the
        // worker's records before the call.
        ASSERT_TRUE(BuscaRegistre(trx_, "TAG1", {"A_NUMERO", "A_NUMVAR"}, {QString::number(parNumero), "999"}));
        ASSERT_TRUE(BuscaRegistre(tra_, "TAG1", {"T_NUMERO", "T_NUMVAR"}, {QString::number(parNumero), "999"}));
    }

    static OldDataFixture* dades_;
    static tTaulesNominaAntigues* taules_;
    TM61Taula ini_, con_, emp_, tra_, trx_, int_, iniAnt_, traAnt_, intAnt_;
};

OldDataFixture* SickLeave::dades_ = nullptr;
tTaulesNominaAntigues* SickLeave::taules_ = nullptr;

TEST_P(SickLeave, DaysPerTrancheAndComplement)
{
    const CasBaixa& cas = GetParam();
    PosaTreballador(cas.TreballadorBaixa);
    // No case expects a 9, so an entry that the call leaves untouched shows up as a difference.
    tPYDiesTrams dies{9, 9, 9, 9, 9, 9};
    tPYDiesTrams diesOQ{9, 9, 9, 9, 9, 9};
    // Filled by position with objects of one type: two swapped tables would still compile.
    const tPYTaulesBaixa taules{ini_, con_, emp_, tra_, trx_, int_, iniAnt_, traAnt_, intAnt_};
    EXPECT_EQ(TeComplementBaixa(taules, dies, diesOQ), cas.Complement);
    EXPECT_EQ(dies, cas.Dies);
    EXPECT_EQ(diesOQ, cas.DiesOQ);
    // The worker stays where the caller put him.
    EXPECT_EQ(tra_.FieldByName("T_NUMERO").AsInteger(), cas.TreballadorBaixa);
}

// The case names become test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Runs, SickLeave, ::testing::ValuesIn(CasosBaixa()),
                         [](const ::testing::TestParamInfo<CasBaixa>& parInfo) { return std::string(parInfo.param.Nom); });

// The same worker in a contribution group from 8 on reads the agreement's group 8 columns.
TEST_F(SickLeave, GroupEightReadsItsOwnPercentages)
{
    // Worker 3 has five O days in tranche 2 at 75 and gets no complement in group 5. Moving only
    // the group to 9 must turn the answer to true.
    PosaTreballador(3);
    trx_.Edit();
    trx_.FieldByName("A_GRUPO").SetAsInteger(9);
    trx_.Post();
    tPYDiesTrams dies{}, diesOQ{};
    const tPYTaulesBaixa taules{ini_, con_, emp_, tra_, trx_, int_, iniAnt_, traAnt_, intAnt_};
    // EXPECT rather than ASSERT, so that the edit that restores the group still runs after a
    // failure.
    EXPECT_TRUE(TeComplementBaixa(taules, dies, diesOQ));
    // The posted group outlives this test in the shared tables, so it goes back to the 5 the
    // set-up wrote.
    trx_.Edit();
    trx_.FieldByName("A_GRUPO").SetAsInteger(5);
    trx_.Post();
}

// An arrears row has no month: no days, no complement.
TEST_F(SickLeave, PeriodThatIsNoMonthHasNoDays)
{
    // Worker 2 has three tranche days in March, so the zeros below can only come from the changed
    // period.
    PosaTreballador(2);
    trx_.Edit();
    trx_.FieldByName("A_MESNORM").SetAsString("AA");
    trx_.Post();
    // Starting from 9 proves that the call clears both arrays even when it has nothing to count.
    tPYDiesTrams dies{9, 9, 9, 9, 9, 9}, diesOQ{9, 9, 9, 9, 9, 9};
    const tPYTaulesBaixa taules{ini_, con_, emp_, tra_, trx_, int_, iniAnt_, traAnt_, intAnt_};
    EXPECT_FALSE(TeComplementBaixa(taules, dies, diesOQ));
    EXPECT_EQ(dies, tPYDiesTrams{});
    EXPECT_EQ(diesOQ, tPYDiesTrams{});
    trx_.Edit();
    trx_.FieldByName("A_MESNORM").SetAsString("03");
    trx_.Post();
}

}  // namespace
