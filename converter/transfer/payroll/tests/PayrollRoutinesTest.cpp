// Helper routines of the old payroll data model: month lengths and dates, shared days of two
// periods, the year of a company file, the agreement that governs a worker, the previous year's
// files, a worker's Social Security contributions, his code slots and contribution code, the
// user's accumulation period, the letterhead variable of reports and the control digits of a
// Social Security number with the questions it asks.

#include "OldDataFixture.h"
#include "OldPayrollTables.h"

#include "PYVAR.Dates.h"
#include "PYVAR.Registres.h"
#include "PYVAR.Rutines.h"

#include "Avaluador.h"
#include "CapturaFinestres.h"
#include "OldMessages.h"
#include "TM61FDLG.h"
#include "ValorAval.h"

#include <QTextEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The clock as a day count with the time as its fraction: noon adds 0.5, since a day has
// 86,400,000 milliseconds. The date tests bracket a result between two of these values.
m61::TDateTime AraEnDies()
{
    // The clock is read once and both parts come from that reading. Two readings around midnight
    // could join the old date to the new time and be almost a day off.
    const QDateTime ara = QDateTime::currentDateTime();
    return m61::DataADies(ara.date()) + ara.time().msecsSinceStartOfDay() / 86400000.0;
}

m61::TDateTime Dia(int parAny, int parMes, int parDia)
{
    return m61::DataADies(QDate(parAny, parMes, parDia));
}

// A leap year here is any year divisible by four, so 1900 and 2100 get 29 days in February where
// the calendar has 28. Negative years follow the same division: -4 gives 29 and -3 gives 28.
// Months outside 1 to 12, such as 0 and 13, are expected to give 31 and not to fail.
TEST(PayrollDates, MonthLengthsKnowNoCenturyRule)
{
    const struct {
        int Mes, Any, Dies;
    } casos[] = {{2, 2000, 29}, {2, 1900, 29}, {2, 2100, 29}, {2, 2018, 28}, {2, -4, 29}, {2, -3, 28},
                 {4, 2018, 30}, {11, 2018, 30}, {1, 2018, 31}, {12, 2018, 31}, {13, 2018, 31}, {0, 2018, 31}};
    for (const auto& cas : casos)
        EXPECT_EQ(DonaDiesMes(cas.Mes, cas.Any), cas.Dies) << cas.Mes << "/" << cas.Any;
}

// A day past the end of its month falls back to the last one, so 31/4/2018 is 30 April, and a
// short year is widened, so 18 is 2018. Month 0 or 13 and day 0 or -3 give the current moment. So
// does 31/2/2100: the month length for it is 29, a day that the calendar does not have.
TEST(PayrollDates, DateOfDayMonthAndYear)
{
    const struct {
        int Dia, Mes, Any;
        QDate Data;  // invalid: the current date and time
    } casos[] = {
        {31, 4, 2018, QDate(2018, 4, 30)}, {29, 2, 2000, QDate(2000, 2, 29)}, {15, 3, 18, QDate(2018, 3, 15)},
        {1, 12, 2018, QDate(2018, 12, 1)}, {31, 2, 2100, QDate()},            {5, 0, 2018, QDate()},
        {0, 5, 2018, QDate()},             {-3, 5, 2018, QDate()},            {5, 13, 2018, QDate()},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2/%3").arg(cas.Dia).arg(cas.Mes).arg(cas.Any).toStdString());
        // Taken before the call because the fallback has no fixed value to compare with. The
        // result must lie between this reading and one taken afterwards; comparing with a single
        // reading would fail as the clock moves on.
        const m61::TDateTime abans = AraEnDies();
        const m61::TDateTime data = DonaDataDiaMesAny(cas.Dia, cas.Mes, cas.Any);
        if (cas.Data.isValid()) {
            EXPECT_EQ(data, m61::DataADies(cas.Data));
        } else {
            EXPECT_GE(data, abans);
            EXPECT_LE(data, AraEnDies());
        }
    }
}

// Both ends belong to a period, so 10 to 20 March is 11 days, and two periods that only touch on
// the 10th share 1 day. Periods that do not meet give 0, not a negative count. Periods 1 to 15 and
// 10 to 20 share the 10th to the 15th, which is 6 days.
TEST(PayrollDates, SharedDaysCountBothEnds)
{
    const struct {
        // A 0 in Fi1 leaves the first period without an end: from 15 March with no end, against 10
        // to 20 March, the shared days run from the 15th to the 20th, which is 6. Fi2 has a date
        // in every case.
        m61::TDateTime Inici1, Fi1, Inici2, Fi2;
        int Dies;
    } casos[] = {
        {Dia(2018, 3, 1), 0, Dia(2018, 3, 10), Dia(2018, 3, 20), 11},
        {Dia(2018, 3, 1), Dia(2018, 3, 15), Dia(2018, 3, 10), Dia(2018, 3, 20), 6},
        {Dia(2018, 3, 21), Dia(2018, 3, 25), Dia(2018, 3, 10), Dia(2018, 3, 20), 0},
        {Dia(2018, 3, 12), Dia(2018, 3, 14), Dia(2018, 3, 10), Dia(2018, 3, 20), 3},
        {Dia(2018, 3, 1), Dia(2018, 3, 5), Dia(2018, 3, 10), Dia(2018, 3, 20), 0},
        {Dia(2018, 3, 15), 0, Dia(2018, 3, 10), Dia(2018, 3, 20), 6},
        {Dia(2018, 3, 15), Dia(2018, 3, 30), Dia(2018, 3, 10), Dia(2018, 3, 20), 6},
        {Dia(2018, 3, 1), Dia(2018, 3, 31), Dia(2018, 3, 10), Dia(2018, 3, 20), 11},
        {Dia(2018, 3, 1), Dia(2018, 3, 10), Dia(2018, 3, 10), Dia(2018, 3, 20), 1},
    };
    for (const auto& cas : casos)
        EXPECT_EQ(CalculaDiesSolapats(cas.Inici1, cas.Fi1, cas.Inici2, cas.Fi2), cas.Dies)
            << m61::DataATexteDDMMAAAA(cas.Inici1).toStdString() << " - " << m61::DataATexteDDMMAAAA(cas.Fi1).toStdString();
}

TEST(PayrollRemainder, DividendLessTheWholeDivisions)
{
    // The quotient is cut towards zero, so the remainder keeps the sign of the dividend: -10 is -3
    // times 3 less 1. Fractions stay in the remainder, as 10.5 less 9 is 1.5.
    EXPECT_EQ(ResiduDivisio(10, 3), 1);
    EXPECT_EQ(ResiduDivisio(-10, 3), -1);
    EXPECT_EQ(ResiduDivisio(10.5L, 3), 1.5L);
    // Too large for a signed 32-bit integer, and the same ten digits that the Social Security
    // cases use: 97 times 28993254 is 2812345638, which leaves 40.
    EXPECT_EQ(ResiduDivisio(2812345678.0L, 97), 40);
}

// Each path keeps its final backslash because file names are appended to it directly. The four
// folders differ only in what makes a previous year readable or not.
const QString kAnteriorA = QStringLiteral("C:\\VELTR\\ANTA\\");
const QString kAnteriorB = QStringLiteral("C:\\VELTR\\ANTB\\");
const QString kAnteriorC = QStringLiteral("C:\\VELTR\\ANTC\\");
const QString kAnteriorD = QStringLiteral("C:\\VELTR\\ANTD\\");

// A file beside a table that stands for its memo companion.
void EscriuCompanyia(const QString& parTaula)
{
    // CamiLocal turns the old drive path into the place on this machine where the file is written.
    QFile fitxer(CamiLocal(parTaula + QStringLiteral(".FPT")));
    // A fatal assertion in a helper leaves only the helper; the suite set-up that called it goes
    // on.
    ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(QByteArray(512, '\0'));
}

// One settlement line with its values as text, the way the table writer takes them. L_NUMVAR is
// fixed at 999, the same value that PosaTreballador looks for in the workers table.
tFilaAntiga LiniaQuotes(const char* parOrigen, const char* parPeriode, const char* parTipus, int parTreballador,
                        int parCodi, const char* parObrera, const char* parEmpresa)
{
    return {{"L_ORIGEN", parOrigen},         {"L_PER_LIQ", parPeriode},  {"L_TIP_LIQ", parTipus},
            {"L_TRAB", QString::number(parTreballador)}, {"L_NUMVAR", "999"}, {"L_CODIGO", QString::number(parCodi)},
            {"L_CUOTATRA", parObrera},       {"L_CUOTAEMP", parEmpresa}};
}

// One old payroll company (file code 01) and the previous years it names, written once.
class PayrollRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The fixture comes before the tables that are written into its folders, and
        // TearDownTestSuite deletes the two in the opposite order.
        dades_ = new OldDataFixture;
        taules_ = new tTaulesNominaAntigues;
        // The settings rows the previous-year cases stand on, in this order.
        auto ini = [](const char* parAnterior, const QString& parRuta) {
            // The rows share title, year and data version, so that a different outcome can only
            // come from the number and folder of the previous company.
            return tFilaAntiga{{"I_EMPRESA", "NOMINAS ALFA"}, {"I_EJERCIC", "2018"}, {"I_NUM_ANT", parAnterior},
                               {"I_RUTA_ANT", parRuta}, {"I_VERDAT", "18.A1"}};
        };
        // The previous-year test walks these rows in step with its own list of cases, and two
        // other tests go straight to record 6. In order: no previous company, number 2 that folder
        // A lacks, no companion, another version, no version, the good one, and the good one
        // without its drive letter. A new row belongs at the end.
        taules_->Taula(kSlotPYINI, {ini("-1", kAnteriorA), ini("2", kAnteriorA), ini("1", kAnteriorB), ini("1", kAnteriorC),
                                    ini("1", kAnteriorD), ini("1", kAnteriorA), ini("1", QStringLiteral("\\VELTR\\ANTA"))});
        // Written under file code 02 so that the year forms do not disturb the settings of company
        // file 01.
        taules_->Taula(kSlotPYINI, {{{"I_EJERCIC", "0"}}, {{"I_EJERCIC", "49"}}, {{"I_EJERCIC", "50"}}, {{"I_EJERCIC", "999"}},
                                    {{"I_EJERCIC", "1000"}}, {{"I_EJERCIC", "17"}}, {{"I_EJERCIC", "2018"}}},
                       QStringLiteral("02"));
        // Company 3 carries agreement 7, which decides between the two kinds of conditions for its
        // workers. Company 7 has the name that merged documents are expected to show.
        taules_->Taula(kSlotPYEMP, {{{"E_NUMERO", "3"}, {"E_NUMCON", "7"}, {"E_NOMBRE", "TRES SL"}},
                                    {{"E_NUMERO", "7"}, {"E_NUMCON", "0"}, {"E_NOMBRE", "SIETE SA"}}});
        // Agreement 7 and the own conditions of company 3 both exist, so a search that stops at
        // the collective agreement would be noticed. No record has number 9, the agreement of
        // worker 3.
        taules_->Taula(kSlotPYCON, {{{"C_CLAVE", "C"}, {"C_NUMERO", "7"}, {"C_SECTOR", "COLECTIVO 7"}},
                                    {{"C_CLAVE", "E"}, {"C_NUMERO", "3"}, {"C_SECTOR", "EMPRESA 3"}},
                                    {{"C_CLAVE", "C"}, {"C_NUMERO", "5"}, {"C_SECTOR", "COLECTIVO 5"}}});
        // Worker 1 fills two slots of type O, to show which one wins. Worker 2 has his only one in
        // slot 5, behind empty ones, and worker 3 has a small o. T_VINC_FAM is 3 for worker 1 and
        // 2 for worker 2, which is what separates the concept 760 cases.
        taules_->Taula(kSlotPYTRA,
                       {{{"T_NUMERO", "1"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "3"}, {"T_NUMCON", "7"}, {"T_VINC_FAM", "3"},
                         {"T_CO_COTIZ", "Y"}, {"T_CD_1_T", "X"}, {"T_CD_1_V", "AAAAAA"}, {"T_CD_2_T", "O"},
                         {"T_CD_2_V", "OOO111"}, {"T_CD_3_T", "O"}, {"T_CD_3_V", "SEGUND"}},
                        {{"T_NUMERO", "2"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "3"}, {"T_NUMCON", "5"}, {"T_VINC_FAM", "2"},
                         {"T_CO_COTIZ", "Z"}, {"T_CD_5_T", "O"}, {"T_CD_5_V", "CINCO"}},
                        {{"T_NUMERO", "3"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "3"}, {"T_NUMCON", "9"}, {"T_CO_COTIZ", "J"},
                         {"T_CD_1_T", "o"}, {"T_CD_1_V", "MINUSC"}},
                        {{"T_NUMERO", "4"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "3"}, {"T_CO_COTIZ", "B"}},
                        {{"T_NUMERO", "5"}, {"T_NUMVAR", "999"}, {"T_NUMEMP", "3"}, {"T_CO_COTIZ", "A"}}});
        // The worker amounts of period 05 double from line to line (0.10, 0.20, 0.40, 0.80 and so
        // on), so a sum tells exactly which lines were added: 0.70 can only be 0.10, 0.20 and
        // 0.40. Keep this property when adding lines for worker 1.
        taules_->Taula(kSlotPYLCS, {LiniaQuotes("I", " A", "L03", 1, 998, "10.10", "100.00"),
                                    LiniaQuotes("I", " A", "L00", 1, 998, "20.00", "200.00"),
                                    LiniaQuotes("I", "05", "L00", 1, 998, "0.10", "1.00"),
                                    LiniaQuotes("I", "05", "L00", 1, 760, "0.20", "2.00"),
                                    LiniaQuotes("I", "05", "L13", 1, 998, "0.40", "4.00"),
                                    LiniaQuotes("I", "05", "L03", 1, 998, "0.80", "8.00"),
                                    LiniaQuotes("I", "05", "L00", 1, 101, "1.60", "16.00"),
                                    LiniaQuotes("C", "05", "L00", 1, 998, "3.20", "32.00"),
                                    LiniaQuotes("I", "06", "L00", 1, 998, "6.40", "64.00"),
                                    LiniaQuotes("I", "05", "L00", 2, 998, "1.00", "0"),
                                    LiniaQuotes("I", "05", "L00", 2, 760, "2.00", "0"),
                                    LiniaQuotes("C", "05", "L00", 3, 998, "5.00", "50.00"),
                                    LiniaQuotes("C", "05", "L00", 3, 998, "7.00", "0")});
        // User B comes first, so that a lookup for A that merely took the first record would give
        // 12 and fail.
        taules_->Taula(kSlotPYACU, {{{"A_CODIGO", "B"}, {"A_PERIODO", "12"}}, {{"A_CODIGO", "A"}, {"A_PERIODO", "5"}}});
        // The previous years: A complete, B without its companion file, C of another data version,
        // D with no data version at all.
        taules_->Taula(kSlotPYINI, {{{"I_EJERCIC", "2017"}, {"I_VERDAT", "18.A1"}}}, QStringLiteral("01"), kAnteriorA);
        // The name ANTERIOR exists only in this table, which lets a test tell last year's workers
        // from the current ones.
        taules_->Taula(kSlotPYTRA, {{{"T_NUMERO", "1"}, {"T_NUMVAR", "999"}, {"T_NOMBRE", "ANTERIOR"}}}, QStringLiteral("01"),
                       kAnteriorA);
        taules_->Taula(kSlotPYINI, {{{"I_EJERCIC", "2017"}, {"I_VERDAT", "18.A1"}}}, QStringLiteral("01"), kAnteriorB);
        taules_->Taula(kSlotPYINI, {{{"I_EJERCIC", "2017"}, {"I_VERDAT", "17.B1"}}}, QStringLiteral("01"), kAnteriorC);
        // The tables reach the disk here. Removing the companion of B has to come later, or there
        // would be no file to remove.
        taules_->Escriu();
        QDir().mkpath(CamiLocal(kAnteriorD));
        TM61Taula senseVersio;
        senseVersio.SetSubdir(kAnteriorD);
        senseVersio.SetTableName(QStringLiteral("PYINI01.DBF"));
        // The structure has no I_VERDAT field at all, unlike folder C, where the field exists with
        // another value.
        senseVersio.CreaTaula({{QStringLiteral("I_EJERCIC"), 3, 4, 0}, {QStringLiteral("I_NUM_ANT"), 3, 3, 0}});
        senseVersio.Close();
        // With a companion in place, folder D can be refused only for its absent version and not
        // for an absent file.
        EscriuCompanyia(kAnteriorD + QStringLiteral("PYINI01"));
        QFile::remove(CamiLocal(kAnteriorB + QStringLiteral("PYINI01.FPT")));
        // python3-dbf left-justifies the texts of a table without memos: the yearly period is
        // stored right-justified, as the old program writes it.
        TM61Taula linies;
        ObreTaula(linies, kSlotPYLCS);
        // No index: the walk goes in record order, so rewriting a field cannot move the current
        // record within the walk and make it skip or repeat lines.
        linies.SetIndexName(QString());
        int anuals = 0;
        for (linies.First(); !linies.Eof(); linies.Next()) {
            if (linies.FieldByName(QStringLiteral("L_PER_LIQ")).AsString() != QLatin1String("A"))
                continue;
            linies.Edit();
            linies.FieldByName(QStringLiteral("L_PER_LIQ")).SetAsString(QStringLiteral(" A"));
            linies.Post();
            ++anuals;
        }
        // The two yearly lines are the L03 and L00 ones of worker 1. Another count means that the
        // texts were not stored as expected, and the yearly sums would then fail for a reason hard
        // to see.
        ASSERT_EQ(anuals, 2);
    }
    static void TearDownTestSuite()
    {
        delete taules_;
        delete dades_;
    }

    void SetUp() override
    {
        // These globals outlive a test: the accumulation test leaves a user letter behind and the
        // letterhead test leaves company 7, so each test starts by putting them back.
        OnObteClauIndex = ConstrueixClauIndexPY;
        M61GLOB->LletraUsuari = QLatin1Char(' ');
        M61GLOB->NumeroEmpresa = 0;
        // The tables are members, and every test has a new fixture object, so index and record
        // position do not pass from one test to the next.
        ObreTaula(ini_, kSlotPYINI);
        ObreTaula(emp_, kSlotPYEMP);
        ObreTaula(con_, kSlotPYCON);
        ObreTaula(tra_, kSlotPYTRA);
        ObreTaula(lcs_, kSlotPYLCS);
    }
    void TearDown() override
    {
        // The company table belongs to the global object and not to the fixture, so it would stay
        // open for the next test if this one ended early.
        if (M61GLOB->TaulaEmpresa().Active())
            M61GLOB->TaulaEmpresa().Close();
    }

    void PosaTreballador(int parNumero)
    {
        // The key needs both parts, number and 999. The routines under test take the worker from
        // the current record of tra_, so this has to come before each of them.
        ASSERT_TRUE(BuscaRegistre(tra_, QStringLiteral("TAG1"), {QStringLiteral("T_NUMERO"), QStringLiteral("T_NUMVAR")},
                                  {QString::number(parNumero), QStringLiteral("999")}));
    }

    static OldDataFixture* dades_;
    static tTaulesNominaAntigues* taules_;
    TM61Taula ini_, emp_, con_, tra_, lcs_;
};

OldDataFixture* PayrollRecords::dades_ = nullptr;
tTaulesNominaAntigues* PayrollRecords::taules_ = nullptr;

TEST_F(PayrollRecords, YearOfTheCompanyFileWidensShortForms)
{
    TM61Taula ini;
    ini.SetSubdir(OldDataFixture::Carpeta());
    ini.SetTableName(QStringLiteral("PYINI02.DBF"));
    ObreTaula(ini, 1001);
    QList<int> anys;
    for (ini.First(); !ini.Eof(); ini.Next())
        anys << DonaExerciciTaulaINI(ini);
    // Years below 50 get 2000 added and those from 50 to 999 get 1900, hence 49 gives 2049, 50
    // gives 1950 and 999 gives 2899. From 1000 on the year stays as written.
    EXPECT_EQ(anys, (QList<int>{2000, 2049, 1950, 2899, 1000, 2017, 2018}));
}

// Worker 1 has agreement 7, the same as his company 3, so the company's own record E 3 governs
// him. Worker 2 has agreement 5, which is not his company's, and gets C 5. Worker 3 names
// agreement 9, which has no record.
TEST_F(PayrollRecords, WorkerOfHisCompanysAgreementIsGovernedByTheCompanysOwnConditions)
{
    const struct {
        int Treballador;
        const char* Clau;
        int Numero;  // 0: no record
        int NumeroColectiu;
    } casos[] = {{1, "E", 3, 7}, {2, "C", 5, 5}, {3, "", 0, 0}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Treballador);
        PosaTreballador(cas.Treballador);
        // Each search starts from the first record with the end mark cleared, so that Eof
        // afterwards is the answer of the search and not a leftover from the previous worker.
        con_.First();
        BuscaConveniTreballador(con_, emp_, tra_);
        // A search without a result is reported by the position alone: the table stands at its
        // end.
        EXPECT_EQ(con_.Eof(), cas.Numero == 0);
        if (cas.Numero) {
            EXPECT_EQ(con_.FieldByName(QStringLiteral("C_CLAVE")).AsString(), QLatin1String(cas.Clau));
            EXPECT_EQ(con_.FieldByName(QStringLiteral("C_NUMERO")).AsInteger(), cas.Numero);
        }
        // The collective agreement itself, whatever the company's.
        con_.First();
        BuscaConveniColectiuTreballador(con_, tra_);
        EXPECT_EQ(con_.Eof(), cas.NumeroColectiu == 0);
        if (cas.NumeroColectiu) {
            EXPECT_EQ(con_.FieldByName(QStringLiteral("C_CLAVE")).AsString(), QStringLiteral("C"));
            EXPECT_EQ(con_.FieldByName(QStringLiteral("C_NUMERO")).AsInteger(), cas.NumeroColectiu);
        }
    }
}

TEST_F(PayrollRecords, PreviousYearIsReadableOnlyWithTheSameDataVersion)
{
    // The cases follow the order of the PYINI rows one for one, as the loop advances both
    // together.
    const struct {
        const char* Cas;
        bool Resultat;
    } casos[] = {{"no previous company", false},     {"missing file", false},  {"missing companion", false},
                 {"another data version", false},    {"no data version", false}, {"same data version", true},
                 {"folder without its drive", true}};
    ini_.First();
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Cas);
        TM61Taula anterior;
        EXPECT_EQ(ComprovaDadesAnyAnterior(ini_, anterior), cas.Resultat);
        // The table was closed before the call and must be closed again after it, for a readable
        // year as well; the answer alone is what the caller gets.
        EXPECT_FALSE(anterior.Active());
        ini_.Next();
    }
}

TEST_F(PayrollRecords, PreviousYearAlreadyOpenIsComparedAsItStands)
{
    // Record 6 names company 1 in folder A, which is complete, so the outcome depends only on the
    // table passed in.
    VesARegistre(ini_, 6);
    TM61Taula anterior;
    anterior.SetSubdir(kAnteriorC);
    anterior.SetTableName(QStringLiteral("PYINI01.DBF"));
    ObreTaula(anterior, 1001);
    // The file I_NUM_ANT names is checked first; the open table's version decides.
    EXPECT_FALSE(ComprovaDadesAnyAnterior(ini_, anterior));
    // A table that the caller had open stays open, whether the answer is yes or no; closing it
    // remains the caller's business.
    EXPECT_TRUE(anterior.Active());
    // Closed before the folder is changed, as the next opening has to read the settings of folder
    // A.
    anterior.Close();
    anterior.SetSubdir(kAnteriorA);
    ObreTaula(anterior, 1001);
    EXPECT_TRUE(ComprovaDadesAnyAnterior(ini_, anterior));
    EXPECT_TRUE(anterior.Active());
}

TEST_F(PayrollRecords, PreviousYearWorkersOpenWhereTheSettingsPoint)
{
    VesARegistre(ini_, 6);
    TM61Taula treballadors;
    // Fatal, because the next line reads a field and needs an open table.
    ASSERT_TRUE(ObreTreballadorsAnyAnterior(ini_, treballadors));
    EXPECT_EQ(treballadors.FieldByName(QStringLiteral("T_NOMBRE")).AsString(), QStringLiteral("ANTERIOR"));
    EXPECT_EQ(treballadors.Subdir(), kAnteriorA);
    // An open table is taken as it is.
    EXPECT_TRUE(ObreTreballadorsAnyAnterior(ini_, tra_));
    EXPECT_EQ(tra_.Subdir(), OldDataFixture::Carpeta());
    TM61Taula incidencies;
    // Folder A has no incidents table: the answer is no and the table is left closed.
    EXPECT_FALSE(ObreIncidenciesAnyAnterior(ini_, incidencies));
    EXPECT_FALSE(incidencies.Active());
}

TEST_F(PayrollRecords, ContributionsOfAWorkersSettlementLines)
{
    // Quota 0 is the worker's share, 1 the company's and 2 both, so the yearly line gives 10.10,
    // 100.00 or 110.10. Without a kind, a month adds L00 and L13: for the relative 0.10 + 0.40,
    // plus 0.20 of concept 760. Asking for 998 twice gives 0.50 twice and no 760. Lines of origin
    // C count only when there are none of origin I: 5.00 + 50.00 + 7.00 is 62.00.
    const struct {
        const char* Nom;
        int Treballador;
        const char* Periode;
        quint8 Quota;
        const char* Tipus;
        QList<int> Codis;
        const char* Suma;
    } casos[] = {
        {"yearly period is the L03 settlement", 1, "A", 0, "", {998}, "10.10"},
        {"company's share", 1, "A", 1, "", {998}, "100.00"},
        {"both shares", 1, "A", 2, "", {998}, "110.10"},
        {"relative's concept 760 with 998", 1, "05", 0, "", {998}, "0.70"},
        {"no 760 for the company's share", 1, "05", 1, "", {998}, "5.00"},
        {"no 760 with two codes", 1, "05", 0, "", {998, 101}, "2.10"},
        {"a code listed twice counts twice", 1, "05", 0, "", {998, 998}, "1.00"},
        {"month never takes other kinds than L00 and L13", 1, "05", 0, "L03", {998}, "0.00"},
        {"month with the L13 kind", 1, "05", 0, "L13", {998}, "0.40"},
        {"no 760 for a worker who is no relative", 2, "05", 0, "", {998}, "1.00"},
        {"concept 760 asked for itself", 2, "05", 0, "", {760}, "2.00"},
        {"origin C without lines of origin I", 3, "05", 2, "", {998}, "62.00"},
        {"no lines", 3, "A", 2, "", {998}, "0.00"},
    };
    // The settlement table stays on its index and record.
    lcs_.SetIndexName(QStringLiteral("TAG1"));
    // An arbitrary record other than the first, so that a routine that moved the table and did not
    // come back would be seen.
    VesARegistre(lcs_, 4);
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        PosaTreballador(cas.Treballador);
        const Money suma = SumaQuotesTreballador(tra_, lcs_, QString::fromLatin1(cas.Periode), cas.Quota,
                                                 QString::fromLatin1(cas.Tipus), cas.Codis);
        // Compared in whole money units, so no rounding tolerance can hide a missing cent.
        EXPECT_EQ(suma.units(), Money::fromString(QString::fromLatin1(cas.Suma)).units());
        EXPECT_EQ(lcs_.IndexName(), QStringLiteral("TAG1"));
        EXPECT_EQ(DonaRecNo(lcs_), 4);
    }
}

TEST_F(PayrollRecords, WorkerCodeSlotsAndContributionCode)
{
    // The first slot of the type wins, so worker 1 gives OOO111 and not SEGUND. Empty slots do not
    // stop the search, since worker 2 is found in slot 5, and capitals matter, since the small o
    // of worker 3 is not an O. Code A of worker 5 answers to none of the four questions.
    const struct {
        int Treballador;
        const char* ValorO;
        const char* ValorX;
        const char* Codi;  // the one of Y, Z, J, B that holds
    } casos[] = {{1, "OOO111", "AAAAAA", "Y"}, {2, "CINCO", "", "Z"}, {3, "", "", "J"}, {4, "", "", "B"}, {5, "", "", ""}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Treballador);
        PosaTreballador(cas.Treballador);
        EXPECT_EQ(DonaValorClauTreballador(tra_, QStringLiteral("O")), QLatin1String(cas.ValorO));
        EXPECT_EQ(DonaValorClauTreballador(tra_, QStringLiteral("X")), QLatin1String(cas.ValorX));
        // The first character is the terminating zero only for an empty text, so this asks whether
        // a value is expected.
        EXPECT_EQ(TeValorClauO(tra_), *cas.ValorO != 0);
        const QString codi = QLatin1String(cas.Codi);
        EXPECT_EQ(EsCodiCotitzacioY(tra_), codi == QLatin1String("Y"));
        EXPECT_EQ(EsCodiCotitzacioZ(tra_), codi == QLatin1String("Z"));
        EXPECT_EQ(EsCodiCotitzacioJ(tra_), codi == QLatin1String("J"));
        EXPECT_EQ(EsCodiCotitzacioB(tra_), codi == QLatin1String("B"));
    }
}

TEST_F(PayrollRecords, AccumulationPeriodOfTheUser)
{
    TPYFVAR modul;
    // The period comes back in two places, with 5 as a blank and a 5. User A is asked again after
    // B, so a value kept from the first call would fail, and C has no record and gives an empty
    // text.
    const struct {
        char Lletra;
        const char* Periode;
    } casos[] = {{'A', " 5"}, {'B', "12"}, {'A', " 5"}, {'C', ""}};
    for (const auto& cas : casos) {
        M61GLOB->LletraUsuari = QLatin1Char(cas.Lletra);
        EXPECT_EQ(modul.DonaPeriodeAcumulacio(), QLatin1String(cas.Periode)) << cas.Lletra;
    }
}

QString TitolMembrete(TAvaluadorBasic& parAvaluador)
{
    return parAvaluador.AvaluaFormula(QStringLiteral("TITULO_MEMBRETE")).ComText();
}

TEST_F(PayrollRecords, LetterheadTitleOfReportsIsTheCompanyName)
{
    ObreTaula(M61GLOB->TaulaEmpresa(), kSlotPYINI);
    M61GLOB->NumeroEmpresa = 7;
    for (const char* informe : {"LISTADO1", ""}) {
        // A new evaluator for each report, so that a title set for one cannot pass for the title
        // of the next.
        TAvaluadorBasic avaluador;
        PosaVariablesMembretePY(QLatin1String(informe), avaluador);
        EXPECT_EQ(TitolMembrete(avaluador), QStringLiteral("NOMINAS ALFA")) << informe;
    }
    // Merged documents take the current company of the company file.
    TAvaluadorBasic carta;
    // This report name takes E_NOMBRE of company 7, the current NumeroEmpresa, instead of the name
    // in the settings.
    PosaVariablesMembretePY(QStringLiteral("M61RTFM01"), carta);
    EXPECT_EQ(TitolMembrete(carta), QStringLiteral("SIETE SA"));

    M61GLOB->TaulaEmpresa().Close();
    TAvaluadorBasic senseEmpresa;
    PosaVariablesMembretePY(QStringLiteral("LISTADO1"), senseEmpresa);
    // With the company table closed the variable is not defined at all, which is different from
    // being defined and empty; hence the lookup of the identifier instead of an evaluation.
    EXPECT_EQ(senseEmpresa.BuscaIdentificador(QStringLiteral("TITULO_MEMBRETE")), nullptr);
}

// The control digits of Social Security numbers: silent checks, and the questions asked by the
// message dialog (answered from a zero timer inside its exec()).
class SocialSecurityDigits : public ::testing::Test {
protected:
    void SetUp() override
    {
        OldDataFixture::CarregaTextsConvertidor(1);
        // Saved because the tests replace this global handler, with a counting function or with
        // the real dialog.
        anterior_ = OnMostraMissatge;
    }
    void TearDown() override
    {
        OnMostraMissatge = anterior_;
        // A prepared answer holds a pointer to this fixture, so one that no dialog consumed must
        // not survive it.
        OblidaRespostesModals();
    }

    // The next message dialog is grabbed, its text kept, and answered with the button.
    void Respon(const QString& parCaptura, bool parSi)
    {
        // Prepared before the call that asks, since the dialog blocks inside that call. The
        // arguments are captured by value because the function runs after Respon has returned.
        ResponModal("TM61FDLG", [this, parCaptura, parSi](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            text_ = dialeg->Texto->toPlainText();
            titol_ = dialeg->windowTitle();
            botons_ = dialeg->Botons();
            // Texts and picture are taken before the click, which ends the dialog.
            CapturaFinestra(dialeg, parCaptura);
            (parSi ? static_cast<QAbstractButton*>(dialeg->Yes) : static_cast<QAbstractButton*>(dialeg->No))->click();
        });
    }
    void ConfirmaOk(const QString& parCaptura)
    {
        ResponModal("TM61FDLG", [this, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            text_ = dialeg->Texto->toPlainText();
            botons_ = dialeg->Botons();
            CapturaFinestra(dialeg, parCaptura);
            dialeg->Ok->click();
        });
    }

    OldDataFixture dades_;
    decltype(OnMostraMissatge) anterior_;
    QString text_, titol_;
    quint16 botons_ = 0;
};

TEST_F(SocialSecurityDigits, ModuloNinetySevenOfTheNumberBeforeTheControl)
{
    int missatges = 0;
    // Counts messages and never shows one. The routine must stay silent here, with the
    // confirmation flag set as well.
    OnMostraMissatge = [&](const QString&, int, int, int, const QString&) {
        ++missatges;
        return m61r::Ok;
    };
    // The last two digits are the first ten modulo 97: 2812345678 gives 40. When the third digit
    // is 0 it is left out: 0801234567 becomes 081234567, which gives 74, while counting the 0
    // would give 17. Blank and empty texts pass.
    const struct {
        const char* Nom;
        const char* Text;
        bool Valid;
    } casos[] = {
        {"ten digits modulo 97", "281234567840", true},
        {"wrong control", "281234567841", false},
        {"trailing blanks cut", "281234567840   ", true},
        {"third digit 0 left out", "080123456774", true},
        {"third digit 0 counted would be wrong", "080123456717", false},
        {"blank", "     ", true},
        {"empty", "", true},
    };
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        QString text = QLatin1String(cas.Text);
        EXPECT_EQ(ValidaDigitsControlSS(text, 15, false, false), cas.Valid);
        // A check without questions leaves the text as it was, trailing blanks included.
        EXPECT_EQ(text, QLatin1String(cas.Text));
        // Confirming a valid number needs the question flag too.
        EXPECT_EQ(ValidaDigitsControlSS(text, 15, true, false), cas.Valid);
    }
    EXPECT_EQ(missatges, 0);
}

TEST_F(SocialSecurityDigits, AskedAndAnsweredYesTheDigitsAreCorrected)
{
    InstallaDialegMissatges();
    // The corrected number is filled with blanks to the given width: twelve digits in a width of
    // 15 gain three, in a width of 12 none.
    const struct {
        const char* Text;
        int Amplada;
        const char* Corregit;
    } casos[] = {{"281234567841", 15, "281234567840   "}, {"080123456700", 12, "080123456774"}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(cas.Text);
        QString text = QLatin1String(cas.Text);
        Respon(QStringLiteral("ss_digits_wrong_yes"), true);
        // The answer is no even though the text has just been corrected, so a caller cannot read
        // it as meaning that the number is still wrong; checking the new text again gives yes.
        EXPECT_FALSE(ValidaDigitsControlSS(text, cas.Amplada, false, true));
        EXPECT_EQ(text, QLatin1String(cas.Corregit));
        EXPECT_EQ(text_, QStringLiteral("Los dígitos de control del número de la Seguridad Social\n"
                                        "no son correctos. ¿Desea corregirlos?"));
        EXPECT_EQ(titol_, QStringLiteral("¡Atención!"));
        EXPECT_EQ(botons_, m61b::Si | m61b::No);
        // The corrected number passes the check.
        EXPECT_TRUE(ValidaDigitsControlSS(text, cas.Amplada, false, false));
    }
}

TEST_F(SocialSecurityDigits, AnsweredNoTheTypedNumberStays)
{
    InstallaDialegMissatges();
    QString text = QStringLiteral("281234567841");
    Respon(QStringLiteral("ss_digits_wrong_no"), false);
    // After No the answer is yes with the wrong control digits kept: the user's decision lets the
    // number through.
    EXPECT_TRUE(ValidaDigitsControlSS(text, 12, false, true));
    EXPECT_EQ(text, QStringLiteral("281234567841"));
    EXPECT_EQ(botons_, m61b::Si | m61b::No);
}

TEST_F(SocialSecurityDigits, ValidNumberConfirmedWhenAsked)
{
    InstallaDialegMissatges();
    QString text = QStringLiteral("281234567840");
    ConfirmaOk(QStringLiteral("ss_digits_right"));
    // Both flags are needed for the confirmation, which offers only the OK button.
    EXPECT_TRUE(ValidaDigitsControlSS(text, 12, true, true));
    EXPECT_EQ(text_, QStringLiteral("Los dígitos de control del número de la Seguridad Social\nson correctos."));
    EXPECT_EQ(botons_, m61b::Ok);
    EXPECT_EQ(text, QStringLiteral("281234567840"));
}

}  // namespace
