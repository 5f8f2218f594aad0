/*
 * Checks the period functions of the tax schema, first on plain values and then on a company
 * database. The plain tests cover codes, the previous period, the first and last day, the period
 * proposed for a working date and the comparisons around the SII start day. The database tests run
 * once per engine listed at the end and cover the proposal read from the company or forms table,
 * the user's stored preference and the marking of returns as presented. Most tests walk a table of
 * cases and stream the case into the failure message, so a new rule usually means a new row.
 */
#include "DbTransactionScope.h"
#include "EmpresaTXFixture.h"
#include "PosicionsiNomsTaulesTX.h"
#include "SII.Defs.DatesSII.h"
#include "TX.Defs.VarTX.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(PeriodesTest, EveryPeriodHasItsCodeAndIsFoundByIt)
{
    // The index in this array is the numeric value of the period, so the texts must stand in the
    // order of the tPeriode enumerators. It holds 21 texts and the loop is bounded by cNumPeriodes
    // alone, so a new enumerator needs its text here at the same position.
    const char* codis[] = {"",   "AN", "1T", "2T", "3T", "4T", "01", "02", "03", "04", "05",
                           "06", "07", "08", "09", "10", "11", "12", "1P", "2P", "3P"};
    for (int p = 0; p < cNumPeriodes; ++p) {
        EXPECT_EQ(TexteCodiPeriode(tPeriode(p)), codis[p]) << p;
        // The way back from the text must give the same period, which also proves that no two
        // periods share a code.
        EXPECT_EQ(PeriodeDeCodi(codis[p]), tPeriode(p)) << p;
    }
    // Ties the numbers to a named enumerator: the loop goes by value only, and "09" stands at
    // index 14 of the array.
    EXPECT_EQ(TexteCodiPeriode(peMes09), "09");

    // The lookup ignores case and surrounding blanks but wants the whole two-character code: " 4t
    // " is found, while "9" is not widened to "09" and "4T5" is not cut to "4T". A text that
    // matches no code gives peAutomatic, not an error.
    const struct {
        const char* codi;
        tPeriode periode;
    } textos[] = {{" 4t ", peTrimestre4}, {"an", peAnual},  {"2p", peP2},          {"13", peAutomatic},
                  {"", peAutomatic},      {"9", peAutomatic}, {"4T5", peAutomatic}, {"0", peAutomatic}};
    for (const auto& t : textos)
        EXPECT_EQ(PeriodeDeCodi(t.codi), t.periode) << t.codi;
}

TEST(PeriodesTest, PreviousPeriodStaysWithinItsKind)
{
    // The previous period wraps round inside its own kind and the flag says whether that crossed
    // into the year before: month 1 gives month 12 with true, month 2 gives month 1 with false.
    // The annual period is its own predecessor, one year back, and peAutomatic stays as it is with
    // no change of year.
    const struct {
        tPeriode periode;
        tPeriode anterior;
        bool exerciciAnterior;
    } casos[] = {
        {peMes01, peMes12, true},           {peMes02, peMes01, false},          {peMes12, peMes11, false},
        {peTrimestre1, peTrimestre4, true}, {peTrimestre3, peTrimestre2, false}, {peAnual, peAnual, true},
        {peP1, peP3, true},                 {peP3, peP2, false},                {peAutomatic, peAutomatic, false},
    };
    for (const auto& c : casos) {
        // Starts as the opposite of the expected answer, so a function that left its output
        // argument unset would fail here.
        bool exerciciAnterior = !c.exerciciAnterior;
        EXPECT_EQ(DonaPeriodeAnterior(c.periode, exerciciAnterior), c.anterior) << c.periode;
        EXPECT_EQ(exerciciAnterior, c.exerciciAnterior) << c.periode;
    }
}

TEST(PeriodesTest, DatesOfAPeriod)
{
    // February is tried in 2016, a leap year, and in 2018, and quarters ending on day 30 and on
    // day 31 both appear, so a fixed length of month or quarter would fail.
    const struct {
        int any;
        tPeriode periode;
        QDate primera;
        QDate darrera;
    } casos[] = {
        {2016, peMes02, QDate(2016, 2, 1), QDate(2016, 2, 29)},
        {2018, peMes02, QDate(2018, 2, 1), QDate(2018, 2, 28)},
        {2018, peMes12, QDate(2018, 12, 1), QDate(2018, 12, 31)},
        {2018, peTrimestre1, QDate(2018, 1, 1), QDate(2018, 3, 31)},
        {2018, peTrimestre3, QDate(2018, 7, 1), QDate(2018, 9, 30)},
        {2018, peTrimestre4, QDate(2018, 10, 1), QDate(2018, 12, 31)},
        {2018, peAnual, QDate(2018, 1, 1), QDate(2018, 12, 31)},
    };
    for (const auto& c : casos) {
        QDate primera;
        QDate darrera;
        // Stops the test when no dates are given; the two comparisons after it would then only
        // look at null dates.
        ASSERT_TRUE(DonaDatesPeriode(c.any, c.periode, primera, darrera)) << c.periode;
        EXPECT_EQ(primera, c.primera) << c.periode;
        EXPECT_EQ(darrera, c.darrera) << c.periode;
    }
    // Periods that have no dates of their own return false and must leave both output arguments
    // alone; the two dates of 2000 are set beforehand to prove it.
    for (tPeriode periode : {peP2, peAutomatic}) {
        QDate primera(2000, 1, 1);
        QDate darrera(2000, 1, 2);
        EXPECT_FALSE(DonaDatesPeriode(2018, periode, primera, darrera));
        EXPECT_EQ(primera, QDate(2000, 1, 1));
        EXPECT_EQ(darrera, QDate(2000, 1, 2));
    }
}

TEST(PeriodesTest, ProposedPeriodByPeriodicityAndWorkingDate)
{
    // A quarter or month stays proposed until the 20th of the month after it: on 20 April 2018 the
    // first quarter, on the 21st the second. January has no earlier month in the exercise, so "M"
    // gives month 1 even on 5 January. Instalments change on other days, 30 June still giving peP1
    // and 1 July peP2. A date in the following year gives the last period of the kind, and an
    // unknown periodicity gives peAutomatic.
    const struct {
        const char* periodicitat;
        QDate data;
        tPeriode proposat;
    } casos[] = {
        {"T", QDate(2018, 4, 20), peTrimestre1},  {"T", QDate(2018, 4, 21), peTrimestre2},
        {"T", QDate(2018, 2, 25), peTrimestre1},  {"T", QDate(2018, 6, 30), peTrimestre2},
        {"T", QDate(2018, 7, 20), peTrimestre2},  {"T", QDate(2018, 7, 21), peTrimestre3},
        {"T", QDate(2018, 10, 20), peTrimestre3}, {"T", QDate(2018, 10, 21), peTrimestre4},
        {"T", QDate(2018, 12, 31), peTrimestre4}, {"T", QDate(2019, 1, 10), peTrimestre4},
        {"M", QDate(2018, 3, 20), peMes02},       {"M", QDate(2018, 3, 21), peMes03},
        {"M", QDate(2018, 1, 5), peMes01},        {"M", QDate(2018, 1, 31), peMes01},
        {"M", QDate(2018, 12, 1), peMes11},       {"M", QDate(2019, 2, 15), peMes12},
        {"P", QDate(2018, 6, 30), peP1},          {"P", QDate(2018, 7, 1), peP2},
        {"P", QDate(2018, 10, 15), peP2},         {"P", QDate(2018, 10, 25), peP3},
        {"P", QDate(2019, 3, 1), peP3},           {"A", QDate(2018, 5, 5), peAnual},
        {"A", QDate(2019, 5, 5), peAnual},        {"", QDate(2018, 5, 5), peAutomatic},
        {"X", QDate(2018, 5, 5), peAutomatic},
    };
    // The exercise is fixed at 2018 for all rows, so the dates in 2019 exercise the branch for a
    // working date after it.
    for (const auto& c : casos)
        EXPECT_EQ(DonaPeriodeProposatPeriodicitat(c.periodicitat, c.data, 2018), c.proposat)
            << c.periodicitat << " " << c.data.toString(Qt::ISODate).toStdString();
}

// Every day of the exercise and of the year after it, against the proposal table: for each month,
// the last day of each stretch and the quarter, instalment and month proposed up to that day.
TEST(PeriodesTest, ProposedPeriodOnEveryDayFollowsEveryBoundary)
{
    // One stretch of days within a month, with the answer for each of the three periodicities that
    // depend on the date.
    struct Tram {
        int Mes;
        // Last day of the stretch, inclusive. 31 serves as the end of any month, since the lookup
        // only asks whether the day is not greater.
        int FinsDia;
        tPeriode Trimestre;
        tPeriode Pagament;
        tPeriode Mensual;
    };
    // Order matters: the row up to day 20 must come before the row up to day 31 of the same month,
    // because the lookup takes the first that fits. January has a single row, as there is no
    // earlier month of the exercise to propose until the 20th.
    const Tram trams[] = {
        {1, 31, peTrimestre1, peP1, peMes01},  {2, 20, peTrimestre1, peP1, peMes01},
        {2, 31, peTrimestre1, peP1, peMes02},  {3, 20, peTrimestre1, peP1, peMes02},
        {3, 31, peTrimestre1, peP1, peMes03},  {4, 20, peTrimestre1, peP1, peMes03},
        {4, 31, peTrimestre2, peP1, peMes04},  {5, 20, peTrimestre2, peP1, peMes04},
        {5, 31, peTrimestre2, peP1, peMes05},  {6, 20, peTrimestre2, peP1, peMes05},
        {6, 31, peTrimestre2, peP1, peMes06},  {7, 20, peTrimestre2, peP2, peMes06},
        {7, 31, peTrimestre3, peP2, peMes07},  {8, 20, peTrimestre3, peP2, peMes07},
        {8, 31, peTrimestre3, peP2, peMes08},  {9, 20, peTrimestre3, peP2, peMes08},
        {9, 31, peTrimestre3, peP2, peMes09},  {10, 20, peTrimestre3, peP2, peMes09},
        {10, 31, peTrimestre4, peP3, peMes10}, {11, 20, peTrimestre4, peP3, peMes10},
        {11, 31, peTrimestre4, peP3, peMes11}, {12, 20, peTrimestre4, peP3, peMes11},
        {12, 31, peTrimestre4, peP3, peMes12},
    };
    // For 20 March the row {3, 20} fits and month 2 is expected; 21 March passes it and takes {3,
    // 31} with month 3. The explicit return type hands back a reference into trams instead of a
    // copy.
    auto tramDe = [&trams](const QDate& parData) -> const Tram& {
        for (const Tram& tram : trams)
            if (tram.Mes == parData.month() && parData.day() <= tram.FinsDia)
                return tram;
        // Every month closes with a row up to 31, so this is reached only if the table loses one;
        // the exception then fails the test.
        throw std::logic_error("no stretch");
    };
    // 2018 is an ordinary year and 2020 a leap year, so 29 February is also walked through.
    for (int exercici : {2018, 2020}) {
        for (QDate data(exercici, 1, 1); data.year() <= exercici + 1; data = data.addDays(1)) {
            // Names the day in any failure, since hundreds of days go through the same four
            // checks.
            SCOPED_TRACE(data.toString(Qt::ISODate).toStdString());
            // After the exercise the day no longer counts: the expected answer is the last
            // quarter, instalment or month, and the stretch found in the table is ignored.
            const bool anySeguent = data.year() > exercici;
            const Tram& tram = tramDe(data);
            EXPECT_EQ(DonaPeriodeProposatPeriodicitat("T", data, exercici), anySeguent ? peTrimestre4 : tram.Trimestre);
            EXPECT_EQ(DonaPeriodeProposatPeriodicitat("P", data, exercici), anySeguent ? peP3 : tram.Pagament);
            EXPECT_EQ(DonaPeriodeProposatPeriodicitat("M", data, exercici), anySeguent ? peMes12 : tram.Mensual);
            EXPECT_EQ(DonaPeriodeProposatPeriodicitat("A", data, exercici), peAnual);
        }
    }
}

TEST(PeriodesTest, StartOfTheImmediateSupplyComparesWholeDays)
{
    // 1 July 2017 is the first day that is not before the start. The time of day must not tip the
    // answer: one second past midnight on 1 July is already inside, and 23:59:59 on 30 June is
    // still before.
    EXPECT_TRUE(EsDataAnteriorIniciSII(QDate(2017, 6, 30)));
    EXPECT_FALSE(EsDataAnteriorIniciSII(QDate(2017, 7, 1)));
    EXPECT_FALSE(EsDataAnteriorIniciSII(QDateTime(QDate(2017, 7, 1), QTime(0, 0, 1))));
    EXPECT_TRUE(EsDataAnteriorIniciSII(QDateTime(QDate(2017, 6, 30), QTime(23, 59, 59))));

    // The three flags before the eve, on the eve and start reached exclude one another, one being
    // true in each row. provesForal is independent of them and is last true on 1 January 2018.
    const struct {
        QDate avui;
        bool abansVigilia, vigilia, iniciAssolit, provesForal;
    } casos[] = {
        {QDate(2017, 6, 29), true, false, false, true},
        {QDate(2017, 6, 30), false, true, false, true},
        {QDate(2017, 7, 1), false, false, true, true},
        {QDate(2018, 1, 1), false, false, true, true},
        {QDate(2018, 1, 2), false, false, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.avui.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(EsAvuiAbansVigiliaIniciSII(c.avui), c.abansVigilia);
        EXPECT_EQ(EsAvuiVigiliaIniciSII(c.avui), c.vigilia);
        EXPECT_EQ(EsDataIniciSIIAssolida(c.avui), c.iniciAssolit);
        EXPECT_EQ(EsPeriodeProvesSIIForal(c.avui), c.provesForal);
    }
}

// ---- On a company database

using PeriodesBDTest = EmpresaTXTest;

TEST_P(PeriodesBDTest, ProposalReadsTheCompanyOrTheFormsTable)
{
    // Company 101 mixes the values that matter: a lower case "m" that must read as monthly, "D" as
    // a filing mark, and "N" with a periodicity still filled in, where the mark must win.
    CreaEmpresa(101, DbParams({{"E_303", "S"}, {"E_303_PER", "m"}, {"E_202", "D"}, {"E_202_PER", "T"},
                               {"E_111", "N"}, {"E_111_PER", "T"}, {"E_SII", "S"}}));
    CreaEmpresa(102, DbParams({{"E_303", "S"}, {"E_303_PER", "X"}}));
    // The expected periods hold for exercise 2018 only, so the test stops here if the fixture's
    // company data say another year.
    ASSERT_EQ(context->ValorINI("I_EJERCIC").toInt(), 2018);
    // The working date is not an argument of the proposal but is taken from the context, so it has
    // to be set before each call.
    auto proposat = [&](const char* model, const char* empresa, QDate data) {
        context->PosaDataUsuari(QDateTime(data, QTime(9, 0)));
        return DonaPeriodeProposatModel(model, empresa);
    };
    // The periodicity is read in the light of the model: company 101 has "T" for the 202, yet 15
    // October gives peP2 and 25 October peP3, where a plain quarter would give the third and
    // fourth.
    const struct {
        const char* model;
        const char* empresa;
        QDate data;
        tPeriode proposat;
    } casos[] = {
        {"303", "101", QDate(2018, 3, 21), peMes03},   // the company's own monthly periodicity
        {"202", "101", QDate(2018, 10, 15), peP2},     // "D" files too; quarters are instalments
        {"202", "101", QDate(2018, 10, 25), peP3},
        {"202", "101", QDate(2019, 1, 10), peP3},
        {"111", "101", QDate(2018, 5, 5), peAutomatic},  // not filed by the company
        {"SII", "101", QDate(2018, 5, 5), peAnual},
        {"303", "102", QDate(2018, 5, 5), peAutomatic},  // unknown periodicity
        {"303", "999", QDate(2018, 5, 5), peAutomatic},  // no company row
        {"303", "", QDate(2018, 4, 21), peTrimestre2},    // forms table: quarterly wins over monthly
        {"340", "", QDate(2018, 4, 21), peMes04},
        {"180", "", QDate(2018, 4, 21), peAnual},
        {"202", "", QDate(2018, 4, 21), peP1},
        {"SII", "", QDate(2018, 4, 21), peAnual},
        {"E_1", "", QDate(2018, 4, 21), peAutomatic},
    };
    for (const auto& c : casos)
        EXPECT_EQ(proposat(c.model, c.empresa, c.data), c.proposat) << c.model << " " << c.empresa;

    // Nothing opens this connection, and the proposal must then fall back to peAutomatic rather
    // than throw.
    DbConnection tancada;
    EXPECT_EQ(DonaPeriodeProposatModel("303", "", &tancada), peAutomatic);
}

TEST_P(PeriodesBDTest, PreferredPeriodOfTheUserIsStoredAndReadBack)
{
    context->PosaLUsuari(QStringLiteral("PREFE"));
    // With no preference stored for this user the answer is peAutomatic, the same value as for an
    // unknown code.
    EXPECT_EQ(DonaPeriodePreferitUsuari(), peAutomatic);
    EXPECT_TRUE(GravaPeriodePreferitUsuari(peTrimestre3));
    EXPECT_EQ(DonaPeriodePreferitUsuari(), peTrimestre3);
    // The first save also creates the user's row and gives it this group.
    EXPECT_EQ(Valor("SELECT A_GRUPO FROM TXACU WHERE A_CODIGO='PREFE'").toString().trimmed(), "Predeterminado");

    // An existing row keeps its group.
    Connexio().ExecSQL("UPDATE TXACU SET A_GRUPO='Asesores' WHERE A_CODIGO='PREFE'");
    EXPECT_TRUE(GravaPeriodePreferitUsuari(peMes05));
    EXPECT_EQ(DonaPeriodePreferitUsuari(), peMes05);
    EXPECT_EQ(Valor("SELECT A_GRUPO FROM TXACU WHERE A_CODIGO='PREFE'").toString().trimmed(), "Asesores");
    // The second save went into the row that was there; a second row for the user would be counted
    // here.
    EXPECT_EQ(Compta("SELECT COUNT(*) FROM TXACU WHERE A_CODIGO='PREFE'"), 1);
}

TEST_P(PeriodesBDTest, MarkingPresentedTouchesOnlyThatDeclaration)
{
    CreaEmpresa(103);
    const tM72Opcions empresa = DbParams({{"EMPRESA", 103}});
    // Three returns of the same company and period that differ only in their number. D_IND_PRE is
    // left out of the insert, so none starts as marked.
    for (int numDec : {0, 1, 2})
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX303 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (:EMPRESA, '03', %1)")
                               .arg(numDec),
                           empresa);
    // Gives the marks in order of return number with a bar between them: "||S" means that 0 and 1
    // are unmarked and 2 is marked.
    auto presentades = [&]() {
        QStringList marques;
        auto query = Connexio().Open("SELECT D_NUM_DEC, D_IND_PRE FROM TX303 WHERE D_EMPRESA=:EMPRESA ORDER BY D_NUM_DEC",
                                     empresa);
        while (query->Next())
            marques << query->Value(1).toString().trimmed();
        return marques.join(u'|');
    };
    EXPECT_EQ(presentades(), "||");

    // A complementary return numbered 2, the period given as "3".
    MarcaDeclaracioPresentada(IndexTaulaTX303, "3", 2, "103");
    // The row was stored with period '03' and found with "3", so the period is padded before the
    // search.
    EXPECT_EQ(presentades(), "||S");
    // The company may carry leading zeros: "0103" reaches company 103.
    MarcaDeclaracioPresentada(IndexTaulaTX303, "03", 0, "0103");
    EXPECT_EQ(presentades(), "S||S");
    // Filing it again finds it marked already.
    EXPECT_NO_THROW(MarcaDeclaracioPresentada(IndexTaulaTX303, "03", 2, "103"));

    // A declaration that does not exist is not silently taken as marked.
    try {
        MarcaDeclaracioPresentada(IndexTaulaTX303, "04", 0, "103");
        // Reached only if the call returned without an exception.
        FAIL() << "no error";
    } catch (const ETXDades& e) {
        EXPECT_EQ(e.Missatge(), "No se ha podido marcar como presentado el modelo 303 del periodo 04 "
                                "(declaración 0): la declaración no existe");
    }
    // A table position that does not exist is refused with the same exception type as a missing
    // declaration.
    EXPECT_THROW(MarcaDeclaracioPresentada(-1, "03", 0, "103"), ETXDades);
    // The two refused calls must have left the earlier marks as they were.
    EXPECT_EQ(presentades(), "S||S");
}

// More companies than one statement takes: each company's declaration of that number is
// marked, no other; a missing one is named.
TEST_P(PeriodesBDTest, MarkingManyPresentedTouchesOnlyTheirDeclarationsAndNamesAMissingOne)
{
    constexpr int cPrimera = 1101;
    constexpr int cEmpreses = 260;
    QList<int> empreses;
    {
        DbTransactionScope transaccio(Connexio());
        // Creates 261 companies, 1101 to 1361, but the last one stays out of the list. Its
        // declarations match in period and number, so an update that reached too far would mark
        // them and raise the count.
        for (int empresa = cPrimera; empresa < cPrimera + cEmpreses + 1; ++empresa) {
            CreaEmpresa(empresa);
            // Each company gets returns 0 and 1, and only number 1 is marked below, which shows
            // that the number is part of the condition.
            for (int numDec : {0, 1})
                Connexio().ExecSQLPositional(
                    QStringLiteral("INSERT INTO TX303 (D_EMPRESA, D_PERIODO, D_NUM_DEC) VALUES (?, '05', ?)"),
                    {empresa, numDec});
            if (empresa < cPrimera + cEmpreses)
                empreses << empresa;
        }
        transaccio.Commit();
    }
    // Count, lowest and highest company together pin down the set: 260 marked rows from 1101 to
    // 1360, one per company, leave no gap and include no outsider.
    auto marcades = [&](int parNumDec) {
        auto query = Connexio().Open(QStringLiteral("SELECT COUNT(*), MIN(D_EMPRESA), MAX(D_EMPRESA) FROM TX303 WHERE "
                                                    "D_PERIODO='05' AND D_IND_PRE='S' AND D_NUM_DEC=%1")
                                         .arg(parNumDec));
        query->Next();
        return QVariantList{query->Value(0).toInt(), query->Value(1).toInt(), query->Value(2).toInt()};
    };
    MarcaDeclaracionsPresentades(IndexTaulaTX303, "5", 1, empreses);
    EXPECT_EQ(marcades(1), (QVariantList{cEmpreses, cPrimera, cPrimera + cEmpreses - 1}));
    EXPECT_EQ(marcades(0).at(0).toInt(), 0);
    // Filing them again finds them marked already.
    EXPECT_NO_THROW(MarcaDeclaracionsPresentades(IndexTaulaTX303, "05", 1, empreses));

    try {
        // 1099 has no declaration and stands between two companies that do, so the absence must be
        // noticed in the middle of a list.
        MarcaDeclaracionsPresentades(IndexTaulaTX303, "05", 0, {cPrimera, 1099, cPrimera + 1});
        FAIL() << "no error";
    } catch (const ETXDades& e) {
        EXPECT_EQ(e.Missatge(), "No se ha podido marcar como presentado el modelo 303 del periodo 05 "
                                "(declaración 0): la declaración no existe");
    }
    EXPECT_EQ(marcades(1).at(0).toInt(), cEmpreses);
}

// Runs each database test once on Firebird and once on MySQL, with NomEngine supplying the suffix
// of the test names.
INSTANTIATE_TEST_SUITE_P(Engines, PeriodesBDTest, ::testing::Values(te_FireBird, te_MySql), NomEngine);

}  // namespace
