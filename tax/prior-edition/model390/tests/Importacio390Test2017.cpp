// The 2017 model 390 importer on a 2017 company of both engines: the year's 303 returns with their
// 7, 8, 16 and 18 % split, the check that compares no line of those rates, the two declaration
// numbers of a period, the monthly filer of model 340, the copy from another return and the
// accounting pass's boxes of the 2017 rates.

#include "TX.Processos.Declaracio390.Importacio2017.h"

#include "Empresa2017Fixture.h"
#include "M72.Defs.Funcions.h"
#include "FullesModuls.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Moduls.Comu.h"
#include "WinPaths.h"
#include "TX.Processos.Declaracio390.Calcul2017.h"

#include <QDir>
#include <QFile>

#include <map>

#include <gtest/gtest.h>

namespace {

// The fixture clears and recreates this number and the two after it, 5392 to 5394, for each test.
// A case that needs another number must prepare that company itself.
constexpr int cEmpresa = 5392;

// Amounts are written as decimal text and never pass through a double, so expected values such as
// 2.1 or 12.34 are compared exactly.
Money Imp(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// Common ground of the parameterized cases: three companies with known rows, the importer under
// test, and two program hooks diverted into lists the cases can read. The accounting and modules
// fixtures below build on it.
class Importacio390Test2017 : public Empresa2017Test {
protected:
    // The parent goes first, because it supplies the connection and context used here. A fatal
    // failure or a skip inside it merely returns from its own SetUp, so both states are asked for
    // before going on.
    void SetUp() override
    {
        Empresa2017Test::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Rows are deleted before they are inserted, so what an earlier case or an interrupted run
        // left behind can't change a result. TXEMP gets its row back here; the returns are left
        // for each case to add.
        for (int e : {cEmpresa, cEmpresa + 1, cEmpresa + 2}) {
            for (const char* taula : {"TX303", "TX390"})
                Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE D_EMPRESA=:E").arg(QLatin1String(taula)),
                                   DbParams({{"E", e}}));
            Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=:E", DbParams({{"E", e}}));
            Connexio().ExecSQL("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_390,E_303) VALUES (:E,'IMPORTA 2017',"
                               "'B20202020','S','S')",
                               DbParams({{"E", e}}));
        }
        // Warnings of the import end up in a list instead of in front of a user, which lets a case
        // require an exact set of messages. The lambda holds this fixture's address, so it must
        // not outlive the test.
        EntornImportacio().Avis = [this](const QString& parText) { Avisos << parText; };
        // Stands in for the display of differences. The check leaves its lines in TXTEM on the
        // temporary connection, and each is kept as box, bar and error text; a message tied to no
        // box therefore begins with the bar.
        MostraDiferencies390() = [this](tM72ConnexioTemporal& parConnexio) {
            auto q = parConnexio.Open("SELECT CASILLA,ERROR FROM TXTEM ORDER BY NUMERO");
            while (q->Next())
                Diferencies << q->Value(0).toString().trimmed() + u'|' + q->Value(1).toString().trimmed();
        };
    }
    void TearDown() override
    {
        // Both hooks are global and capture this object. They are put back before the parent
        // closes down, or a later test would call into a destroyed fixture.
        EntornImportacio() = tTXEntornImportacio();
        MostraDiferencies390() = nullptr;
        Empresa2017Test::TearDown();
    }
    // Adds an annual return and then sets extra columns on it. The assignments are the raw text of
    // a SET clause, for example D_192=5, and an empty text leaves the row with its key columns
    // alone.
    void D390(int parNumDec, const QString& parAssignacions = QString(), int parEmpresa = cEmpresa)
    {
        Connexio().ExecSQL("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:E,'AN',:N)",
                           DbParams({{"E", parEmpresa}, {"N", parNumDec}}));
        if (!parAssignacions.isEmpty())
            Connexio().ExecSQL("UPDATE TX390 SET " + parAssignacions + " WHERE D_EMPRESA=:E AND D_NUM_DEC=:N",
                               DbParams({{"E", parEmpresa}, {"N", parNumDec}}));
    }
    // Adds a periodic return of the main company. Columns and values are two comma-separated texts
    // pasted into the INSERT, so they must match in number and order.
    void D303(const char* parPeriode, int parNumDec, const QString& parCamps, const QString& parValors)
    {
        Connexio().ExecSQL(QStringLiteral("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,%1) VALUES (:E,:P,:N,%2)")
                               .arg(parCamps, parValors),
                           DbParams({{"E", cEmpresa}, {"P", QLatin1String(parPeriode)}, {"N", parNumDec}}));
    }
    // Reads the stored box from the table, not from memory, so an expectation proves what was
    // written. The box number becomes a column name padded to three digits: 192 is D_192 and 95 is
    // D_095.
    Money Casella(int parCasella, int parNumDec = 0, int parEmpresa = cEmpresa)
    {
        return Money::fromVariant(Valor(QStringLiteral("SELECT %1 FROM TX390 WHERE D_EMPRESA=%2 AND D_PERIODO='AN' AND "
                                                       "D_NUM_DEC=%3")
                                            .arg(CampCasella390(parCasella))
                                            .arg(parEmpresa)
                                            .arg(parNumDec)));
    }
    // Accumulates the main company's 303s into its annual return. With the flag false the cases
    // expect the result in declaration 0, with true in declaration 1.
    bool Acumula(bool parComplementaria = false)
    {
        return fImportador.ImportaAcumula303(*context, cEmpresa, peAnual, parComplementaria, 7);
    }

    ed2017::tTX72ProcessosImportacio390 fImportador;
    // Messages pile up until a case clears them, so a case that compares the whole list must clear
    // it before the call it is interested in.
    QStringList Avisos;
    QStringList Diferencies;
};

TEST_P(Importacio390Test2017, The303SplitAtTheFourExtraRatesFillsTheirBoxesAndIsNeverComparedAlone)
{
    // The 9s are leftovers of an earlier filling. The accumulation has no source for these boxes
    // and must bring them back to 0, as the table below expects.
    D390(0, "D_508=9,D_589=9,D_596=9,D_559=9");
    // The general boxes carry the sum of the split: base 300 = 100 at 7 % + 200 at 16 %, and tax
    // 39 = 7 + 32. Both levels must arrive, 300 in [48] and the parts in [192] to [195].
    D303("1T", 0, "D_028,D_029,D_028_7,D_029_7,D_028_16,D_029_16", "300,39,100,7,200,32");
    // Of the second quarter the later return counts.
    D303("2T", 0, "D_030,D_030_18", "50,50");
    // Same quarter with a higher declaration number. It replaces the 50 of number 0, so [50] and
    // [565] expect 80; adding both returns would give 130.
    D303("2T", 1, "D_030,D_030_18", "80,80");
    D303("3T", 0, "D_038,D_038_8", "20,20");
    // A negative quarter is subtracted: 20 - 5 = 15, expected in the general box [58] and in its 8
    // % part [583].
    D303("4T", 0, "D_038,D_038_8", "-5,-5");
    ASSERT_TRUE(Acumula());
    // Besides the copied boxes the table covers computed ones. The deductible total [64] is 39,
    // and as these returns hold no output tax the result [65] is 0 - 39 = -39.
    const struct {
        int casella;
        const char* valor;
    } esperades[] = {{192, "100"}, {193, "7"},  {194, "200"}, {195, "32"}, {565, "80"}, {583, "15"},
                     {48, "300"},  {49, "39"},  {50, "80"}, {58, "15"},   {508, "0"},  {559, "0"}, {589, "0"},
                     {596, "0"},   {597, "0"},  {64, "39"}, {65, "-39"}};
    for (const auto& e : esperades)
        EXPECT_EQ(Casella(e.casella), Imp(e.valor)) << "[" << e.casella << "]";
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_USUARIO FROM TX390 WHERE D_EMPRESA=%1").arg(cEmpresa)).toString().trimmed(),
              "PROVES");
    EXPECT_TRUE(Avisos.isEmpty()) << Avisos.join(u'\n').toStdString();

    // The check finds the totals equal; the 7 % box itself is not compared.
    Connexio().ExecSQL(QStringLiteral("UPDATE TX390 SET D_192=0 WHERE D_EMPRESA=%1").arg(cEmpresa));
    // Receives the sums of the 303s. In this call the fifth argument is true, and the differences
    // come out through the hook; the next test passes false and uses the sums themselves.
    tM72Opcions sumes;
    EXPECT_TRUE(ed2017::tTX72ProcessosImportacio390::Verifica303(*context, cEmpresa, peAnual, false, true, sumes));
    for (const QString& d : Diferencies)
        EXPECT_FALSE(d.contains(QLatin1String("192"))) << d.toStdString();

    // A 390 with results refuses a second accumulation and writes nothing.
    Avisos.clear();
    // The row still holds results in its other boxes, which is enough for a refusal. Since [192]
    // was set to 0 just before, finding it still 0 and not 100 proves that nothing was written.
    EXPECT_FALSE(Acumula());
    EXPECT_EQ(Avisos, QStringList{TextImportacio(33457)});
    EXPECT_EQ(Casella(192), Money());
}

// The accumulation computes the row from the boxes it holds and the row's other columns; the same
// boxes written and the whole stored row then read back and recomputed leave every column the
// same, on a cash-basis row and on an ordinary one.
TEST_P(Importacio390Test2017, TheAccumulatedRowEqualsItsBoxesWrittenThenTheStoredRowRecomputed)
{
    // Output tax 210 on 1000 and 84 on 400 gives the recomputation something to total, beside the
    // deductible split at 7 and 16 %.
    D303("1T", 0, "D_001,D_002,D_003,D_010,D_011,D_028,D_029,D_028_7,D_029_7,D_028_16,D_029_16",
         "1000,21,210,400,84,300,39,100,7,200,32");
    D303("2T", 0, "D_030,D_030_18,D_038,D_038_8", "50,50,20,20");
    // The cash-basis column is stored in the row and doesn't come from the 303s, so both of its
    // values are run to cover the computation that reads it.
    for (const char* caixa : {"S", "N"}) {
        SCOPED_TRACE(caixa);
        // The same starting columns go into both companies. They matter because the computation
        // also uses what the row already holds; if one row lacked them the comparison would fail
        // for the wrong reason.
        const QString guardades = QStringLiteral("D_IVA_CAJ='%1',D_643=500,D_644=105,D_061=12.34,D_508=9")
                                      .arg(QLatin1String(caixa));
        // Needed on the second round: the first one left results in the row, and the accumulation
        // refuses a return that has them.
        Connexio().ExecSQL(QStringLiteral("DELETE FROM TX390 WHERE D_EMPRESA IN (%1,%2)").arg(cEmpresa).arg(cEmpresa + 1));
        D390(0, guardades);
        D390(0, guardades, cEmpresa + 1);

        // The earlier way: the boxes written, then the stored row read back and recomputed.
        tM72Opcions valors;
        // The sums are taken from the main company's 303s, the one company here that has any, and
        // are then written to the row of the company after it.
        ASSERT_TRUE(ed2017::tTX72ProcessosImportacio390::Verifica303(*context, cEmpresa, peAnual, false, false, valors))
            << Avisos.join(u'\n').toStdString();
        // The accumulation stamps the user by itself, while this path has to add it to the values.
        // Without it D_USUARIO would show up as a difference between the two rows.
        valors.fPosaValorOpcio(QStringLiteral("D_USUARIO"), context->LUsuari());
        ASSERT_TRUE(ActualitzaDeclaracio390(Connexio(), valors, cEmpresa + 1, QStringLiteral("AN"), 0, false));
        // Works on the stored row, so it has to follow the update. Called earlier it would compute
        // from the old boxes.
        ed2017::RecalculaDeclaracioImportada390(*context, Connexio(), cEmpresa + 1, QStringLiteral("AN"), 0);

        // Cleared so that the list compared below holds the accumulation's messages and none from
        // the check above.
        Avisos.clear();
        ASSERT_TRUE(Acumula());
        // Intra-community acquisitions in [25] are told of.
        EXPECT_EQ(Avisos, QStringList{TextImportacio(33458)});
        // Ordering by company puts the accumulated row first and the step-by-step one second; the
        // reading below relies on that order.
        auto q = Connexio().Open(QStringLiteral("SELECT * FROM TX390 WHERE D_EMPRESA IN (%1,%2) ORDER BY D_EMPRESA")
                                     .arg(cEmpresa)
                                     .arg(cEmpresa + 1));
        ASSERT_TRUE(q->Next());
        // The first row's values are copied out because the query moves on to the second row,
        // after which they can no longer be read from it.
        std::vector<QVariant> acumulada;
        for (int i = 0; i < q->FieldCount(); ++i)
            acumulada.push_back(q->Value(i));
        ASSERT_TRUE(q->Next());
        int diferents = 0;
        // Comparing each column by position takes in those that no expectation names, also ones
        // added to the table later. The company number is left out, as it differs by design.
        for (int i = 0; i < q->FieldCount(); ++i)
            if (q->FieldName(i).toUpper() != QLatin1String("D_EMPRESA") && acumulada[size_t(i)] != q->Value(i)) {
                // Differences are counted and reported without stopping, so one run names each
                // column that disagrees with both of its values.
                ++diferents;
                ADD_FAILURE() << q->FieldName(i).toStdString() << ": " << acumulada[size_t(i)].toString().toStdString()
                              << " / " << q->Value(i).toString().toStdString();
            }
        EXPECT_EQ(diferents, 0);
        // The walk writes [643] from the 303s, over the stored one.
        EXPECT_EQ(Casella(25), Imp("400"));
        // The base total joins the two output bases of the first quarter: 1000 + 400 = 1400.
        EXPECT_EQ(Casella(33), Imp("1400"));
    }
}

// The sum is signed and keeps the zero quarter: 10 + 20 + 0 - 5 = 25.
TEST_P(Importacio390Test2017, QuarterlyEightPerCentLinesAddUpWithTheirSigns)
{
    D390(0);
    const std::pair<const char*, const char*> trimestres[] = {{"1T", "10"}, {"2T", "20"}, {"3T", "0"}, {"4T", "-5"}};
    // The placeholder appears twice and takes the same amount for both columns, so base and tax
    // boxes must each reach 25.
    for (const auto& [periode, import] : trimestres)
        D303(periode, 0, "D_038_8,D_039_8", QStringLiteral("%1,%1").arg(QLatin1String(import)));
    ASSERT_TRUE(Acumula());
    EXPECT_EQ(Casella(583), Imp("25"));
    EXPECT_EQ(Casella(584), Imp("25"));
}

// Having nothing to add up is not a failure. Both calls return true, unlike the refusal of a
// return with results, and the single line reported belongs to no box.
TEST_P(Importacio390Test2017, WithoutAny303TheCheckSaysSoAndTheImportWritesNothing)
{
    D390(0, "D_192=5");
    tM72Opcions sumes;
    EXPECT_TRUE(ed2017::tTX72ProcessosImportacio390::Verifica303(*context, cEmpresa, peAnual, false, true, sumes));
    EXPECT_EQ(Diferencies, QStringList{QStringLiteral("|") + TextImportacio(33451)});
    EXPECT_TRUE(Acumula());
    // The 5 stored beforehand survives. An import that wrote its empty sums would have left 0.
    EXPECT_EQ(Casella(192), Money(5));
}

// The two returns start out different, 5 against empty, so a write to the wrong one is visible in
// either box.
TEST_P(Importacio390Test2017, AComplementaryAccumulationWritesDeclarationOneOnly)
{
    D390(0, "D_192=5");
    D390(1);
    D303("1T", 0, "D_028_7,D_029_7", "100,7");
    ASSERT_TRUE(Acumula(true));
    EXPECT_EQ(Casella(192, 1), Imp("100"));
    EXPECT_EQ(Casella(192, 0), Imp("5"));
    // Still two rows: the accumulation updated the existing declaration 1 and did not insert
    // another.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TX390 WHERE D_EMPRESA=%1").arg(cEmpresa)).toInt(), 2);
}

TEST_P(Importacio390Test2017, AMonthlyFilerIsOneThatFilesAMonthlyModel340)
{
    // Both conditions are required, E_340 set and a period of M, and a lower-case s counts as set.
    // E_SII changes nothing in these cases: N goes with a true result, and S with both true and
    // false ones.
    const struct {
        const char* e340;
        const char* periode;
        const char* sii;
        bool mensual;
    } casos[] = {{"S", "M", "N", true}, {"s", "M", "S", true}, {"S", "T", "S", false},
                 {"N", "M", "S", false}, {"S", "", "S", false}};
    for (const auto& c : casos) {
        Connexio().ExecSQL("UPDATE TXEMP SET E_340=:A,E_340_PER=:P,E_SII=:S WHERE E_NUMERO=:E",
                           DbParams({{"A", QLatin1String(c.e340)}, {"P", QLatin1String(c.periode)},
                                     {"S", QLatin1String(c.sii)}, {"E", cEmpresa}}));
        // A new cache for each case. One kept from the previous case would answer with that
        // company data and hide the UPDATE just made.
        tM72Opcions cache;
        EXPECT_EQ(ed2017::EsEmpresaDevolucioMensual(Connexio(), cEmpresa, cache), c.mensual)
            << c.e340 << "/" << c.periode << "/" << c.sii;
        // Shows that the call left the company's row in the cache, including a column it had no
        // need of for its answer.
        EXPECT_EQ(cache.fBuscaValorOpcio("E_NOMBRE").toString().trimmed(), "IMPORTA 2017");
    }
    // The cache, once filled, is what is read.
    tM72Opcions cache;
    // These values contradict the table, where the last case above left the period empty. A true
    // answer can therefore come from the cache alone.
    cache.fPosaValorOpcio(QStringLiteral("E_340"), QStringLiteral("S"));
    cache.fPosaValorOpcio(QStringLiteral("E_340_PER"), QStringLiteral("M"));
    EXPECT_TRUE(ed2017::EsEmpresaDevolucioMensual(Connexio(), cEmpresa, cache));
    tM72Opcions buida;
    // No company of this number is inserted here. The answer is false, and the cache stays empty
    // instead of holding blank values that a later call would take for data.
    EXPECT_FALSE(ed2017::EsEmpresaDevolucioMensual(Connexio(), 9876, buida));
    EXPECT_EQ(buida.Count(), 0);
}

// Three companies cover the outcomes: a later return that can be filled, a company without one,
// and one whose later return is already presented.
TEST_P(Importacio390Test2017, ACopyTakesTheFirstReturnAndFillsOnlyUnpresentedLaterOnes)
{
    D390(0, "D_AC00='PRIMERA',D_192=11");
    D390(1, "D_AC00='COMPLEMENTARIA',D_192=22");
    D390(0, "D_AC00='SOLA'", cEmpresa + 1);
    D390(0, "D_AC00='PRIMERA'", cEmpresa + 2);
    D390(1, "D_AC00='PRESENTADA'", cEmpresa + 2);
    // A date in D_FECHA is what marks the return as presented, and so keeps it from being
    // overwritten.
    Connexio().ExecSQL("UPDATE TX390 SET D_FECHA=:F WHERE D_EMPRESA=:E AND D_NUM_DEC=1",
                       DbParams({{"F", QDate(2018, 1, 30)}, {"E", cEmpresa + 2}}));
    // Company -1 asks for all companies in one pass. The source is the first return of the year
    // and the target the later one of the same year, both on the same connection.
    EXPECT_TRUE(fImportador.ImportaDePeriode(*context, -1, peAnual, tdi_Normal, Connexio(), peAnual,
                                             tdi_ComplementariaoSustitutiva, 5, 5));
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_AC00 FROM TX390 WHERE D_EMPRESA=%1 AND D_NUM_DEC=1").arg(cEmpresa))
                  .toString()
                  .trimmed(),
              "PRIMERA");
    // Every company at once takes the identification only.
    EXPECT_EQ(Casella(192, 1), Imp("22"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_AC00 FROM TX390 WHERE D_EMPRESA=%1").arg(cEmpresa + 1)).toString().trimmed(),
              "SOLA");
    // The company with a single return still has one row, so the copy fills existing later returns
    // and does not create them.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TX390 WHERE D_EMPRESA=%1").arg(cEmpresa + 1)).toInt(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT D_AC00 FROM TX390 WHERE D_EMPRESA=%1 AND D_NUM_DEC=1").arg(cEmpresa + 2))
                  .toString()
                  .trimmed(),
              "PRESENTADA");
}

// Each case of the fixture runs once on Firebird and once on MySQL, with the engine name in the
// test name.
INSTANTIATE_TEST_SUITE_P(Motors, Importacio390Test2017, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

// The accounting pass's 2017 boxes, over what the current pass fills from the same VAT row.
TEST(Comptabilitat390Test2017, ServicesAtSevenSixteenAndTwentyOnePerCent)
{
    // The names of the VAT row stay within ten characters, so the tax column loses its A at
    // two-digit rates: IVASINTRA7 but IVASINTR16. The base column BISINTRA16 just fits.
    tOrigenComptable390 origen;
    origen.IVA = {{"BISINTRA7", Imp("100").toVariant()}, {"BISINTRA16", Imp("50").toVariant()},
                  {"BISINTRA21", Imp("10").toVariant()}, {"IVASINTRA7", Imp("7").toVariant()},
                  {"IVASINTR16", Imp("8").toVariant()}, {"IVASINTR21", Imp("2.1").toVariant()}};
    tM72Opcions valors;
    // The order of the three calls matters: zeros first, then the current pass, then the 2017
    // boxes on top. Starting the zeros later would wipe out what a pass had filled.
    ed2017::InicialitzaCaselles390(valors);
    QStringList linies;
    OmpleCaselles390DeComptabilitat(origen, QStringLiteral("B20202020"), QStringLiteral("PROVES"), valors, linies);
    ed2017::OmpleDeduibles390DeComptabilitat(origen.IVA, valors);
    const auto casella = [&valors](int c) { return Money::fromVariant(valors.fBuscaValorOpcio(CampCasella390(c))); };
    EXPECT_EQ(casella(589), Imp("100"));
    EXPECT_EQ(casella(593), Imp("50"));
    EXPECT_EQ(casella(637), Imp("10"));
    // Totals over the three rates: bases 100 + 50 + 10 = 160, and below it tax 7 + 8 + 2.1 = 17.1.
    EXPECT_EQ(casella(597), Imp("160"));
    EXPECT_EQ(casella(598), Imp("17.1"));
    EXPECT_EQ(casella(590), Imp("7"));
}

// An empty VAT row stands for a year without the four rates. The boxes must be written as 0 and
// not skipped, or a second import would keep the amounts of the first.
TEST(Comptabilitat390Test2017, APeriodWithoutTheFourRatesWritesTheirFiftySixBoxesZero)
{
    tM72Opcions valors;
    ed2017::InicialitzaCaselles390(valors);
    // Positions of the four extra rates inside the Bases and Quotes of a group. The remaining
    // positions are rates that this pass doesn't reset here.
    const std::array<size_t, 4> extres = {1, 2, 4, 5};
    for (const ed2017::tGrup390& g : ed2017::Grups390())
        for (size_t k : extres) {
            // A 9 in each of these boxes makes a reset recognizable, since a box that was never
            // touched would otherwise look the same as one written with 0.
            valors.fPosaValorOpcio(CampCasella390(g.Bases[k]), Imp("9").toVariant());
            valors.fPosaValorOpcio(CampCasella390(g.Quotes[k]), Imp("9").toVariant());
        }
    // Two boxes outside the four rates, which feed the total checked at the end: 3 + 4 = 7.
    valors.fPosaValorOpcio(CampCasella390(587), Imp("3").toVariant());
    valors.fPosaValorOpcio(CampCasella390(635), Imp("4").toVariant());
    ed2017::OmpleDeduibles390DeComptabilitat({}, valors);
    int zeros = 0;
    // Nine groups by four rates by base and tax make 72 boxes. Groups 1 and 3 are left alone, 16
    // boxes that keep their 9, and 72 - 16 = 56 must be zero.
    for (int g = 0; g < 9; ++g)
        for (size_t k : extres)
            for (int c : {ed2017::Grups390()[size_t(g)].Bases[k], ed2017::Grups390()[size_t(g)].Quotes[k]}) {
                const Money v = Money::fromVariant(valors.fBuscaValorOpcio(CampCasella390(c)));
                // The intragroup lines are the current pass's zeros, not the accounting's.
                if (g == 1 || g == 3)
                    EXPECT_EQ(v, Money(9)) << c;
                else if (v.isZero())
                    ++zeros;
            }
    EXPECT_EQ(zeros, 56);
    // The total is computed after the reset. Had a 9 of its lines survived, it would exceed 7.
    EXPECT_EQ(Money::fromVariant(valors.fBuscaValorOpcio(CampCasella390(597))), Money(7));
}

TEST(Comptabilitat390Test2017, EveryImportStartsTheSeventyTwoBoxesOfTheFourRatesAtZero)
{
    tM72Opcions valors;
    ed2017::InicialitzaCaselles390(valors);
    int caselles = 0;
    for (const ed2017::tGrup390& g : ed2017::Grups390())
        for (size_t k : {size_t(1), size_t(2), size_t(4), size_t(5)})
            for (int c : {g.Bases[k], g.Quotes[k]}) {
                // Validity is asked for separately because a box missing from the values could
                // also read as zero. The import has to write an explicit 0 in it.
                EXPECT_TRUE(valors.fBuscaValorOpcio(CampCasella390(c)).isValid()) << c;
                EXPECT_EQ(Money::fromVariant(valors.fBuscaValorOpcio(CampCasella390(c))), Money()) << c;
                ++caselles;
            }
    // Guards the loop itself: 9 groups x 4 rates x 2 boxes = 72, so a group dropped from the table
    // is noticed even if the others are right.
    EXPECT_EQ(caselles, 72);
}

}  // namespace

namespace {

// Lies outside the three numbers the parent fixture prepares, so this fixture inserts the company
// and clears its returns itself.
constexpr int cEmpresaComptable = 5397;

// The accounting product's company database of 2017 for company 5397, made once per engine, with
// intra-community services bought from a French supplier at the rates a case gives.
class Comptabilitat390Test2017 : public Importacio390Test2017 {
protected:
    void SetUp() override
    {
        Importacio390Test2017::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        InstallaEsquemesGermans();
        // Static, so the database is created for the first test of each engine and shared by the
        // later ones in the same run. A failure is remembered too: later tests stop at the
        // assertion below and don't try again.
        static std::map<tM72Engine, bool> creades;
        if (!creades.count(context->Engine)) {
            auto germa = CreaContextGerma(QStringLiteral("LG"), *context);
            DbConnection connexio;
            bool creada = germa->fCreaBDEmpresaSenseTaules(QStringLiteral("LG"), QStringLiteral("2017"),
                                                          FormataNumEmpresa(QString::number(cEmpresaComptable)), connexio);
            // Creates the tables that belong to a company database and passes over the others.
            // After the first failure the flag stays false and no further table is attempted.
            for (const tM72DefTaula& taula : germa->Taules)
                if (creada && taula.TipusBaseDades == tM72BD_Empresa)
                    creada = germa->CreaTaula(connexio, taula, tM72DriverElementDefs{te_edEstructura});
            // The accounting year has to exist in the new database; its dates, 1 January to 31
            // December 2017, enclose the entries made by the cases.
            if (creada)
                connexio.ExecSQL(QStringLiteral("INSERT INTO LGINI (I_ID,I_INI_EJER,I_FIN_EJER,I_IVACAJA,I_CLA_ACT) "
                                                "VALUES (1,:I,:F,'N','1')"),
                                 DbParams({{"I", QDate(2017, 1, 1)}, {"F", QDate(2017, 12, 31)}}));
            creades[context->Engine] = creada;
        }
        ASSERT_TRUE(creades[context->Engine]) << "the 2017 accounting database";
        fGerma = CreaContextGerma(QStringLiteral("LG"), *context);
        fGerma->ObraBDEmpresaDeterminada(QStringLiteral("LG"), QStringLiteral("2017"),
                                         FormataNumEmpresa(QString::number(cEmpresaComptable)), fComptable);
        // The database outlives the single test, so entries and accounts are emptied here.
        // Otherwise the services of one case would add to the totals of the next.
        for (const char* taula : {"LGASS", "LGSBC"})
            fComptable.ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
        // The NIF with the French prefix is what makes this supplier's services intra-community
        // ones. The accounts must match the numbers used by the entry lines below.
        fComptable.ExecSQL("INSERT INTO LGSBC (S_NUMERO,S_CONCEPTO,S_NIF) VALUES (40000002,'SERVICES SARL','FR12345678901')");
        fComptable.ExecSQL("INSERT INTO LGSBC (S_NUMERO,S_CONCEPTO) VALUES (62300001,'SERVICIOS')");
        fComptable.ExecSQL("INSERT INTO LGSBC (S_NUMERO,S_CONCEPTO) VALUES (47200002,'IVA SOPORTADO ISP')");
        for (int e : {cEmpresaComptable}) {
            Connexio().ExecSQL("DELETE FROM TX390 WHERE D_EMPRESA=:E", DbParams({{"E", e}}));
            Connexio().ExecSQL("DELETE FROM TXEMP WHERE E_NUMERO=:E", DbParams({{"E", e}}));
            Connexio().ExecSQL("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_390) VALUES (:E,'SERVICIOS UE SL',"
                               "'B20202020','S')",
                               DbParams({{"E", e}}));
        }
    }
    void TearDown() override
    {
        // SetUp may have returned before opening the database, hence the question. The connection
        // is closed before the context that opened it is released, and the parent comes last.
        if (fComptable.Connected())
            fComptable.Disconnect();
        fGerma.reset();
        Importacio390Test2017::TearDown();
    }
    // A service bought in the Union: the supplier first (its NIF makes it a Union one), the base on
    // 623 and the reverse-charge line at the rate.
    void Servei(int parNumero, const char* parBase, const char* parTipus)
    {
        int linia = 0;
        // The VAT line carries the base as its amount, not the tax; the tax follows from the rate.
        // A service of 100 at 7 % has 100 on all three lines and yields 7 in the return.
        const std::tuple<qint64, const char*, const char*, const char*> linies[] = {
            {40000002, "H", parBase, ""}, {62300001, "D", parBase, ""}, {47200002, "D", parBase, "V"}};
        // The three lines share number and date and are numbered 1 to 3. A line without a VAT
        // class gets rate 0, so the rate of the case appears on the VAT line alone.
        for (const auto& [subcompte, dh, import, classe] : linies)
            fComptable.ExecSQL(
                "INSERT INTO LGASS (A_CODIGO,A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA,A_DESCRIP,"
                "A_CL_IVA,A_TC_IVA,A_IMPORTE,A_SUBCNTA,A_DEB_HAB,A_BANCO,A_USUARIO) VALUES ('C','C','0','A',:N,:D,:L,'',"
                ":C,:T,:I,:S,:H,' ','PROVES')",
                DbParams({{"N", parNumero}, {"D", QDate(2017, 3, 10)}, {"L", ++linia}, {"C", QLatin1String(classe)},
                          {"T", Imp(QString::fromLatin1(classe).isEmpty() ? "0" : parTipus).toVariant()},
                          {"I", Imp(import).toVariant()}, {"S", subcompte}, {"H", QLatin1String(dh)}}));
    }
    // The destination is given twice, among the form's options and as an argument. Both derive
    // from the same flag, 1 for a complementary return and 0 otherwise, so they can't disagree.
    bool ImportaComptabilitat(bool parComplementaria)
    {
        const tM72Opcions opcions = DbParams({{QStringLiteral("EmpresaFormulari"), cEmpresaComptable},
                                              {QStringLiteral("PeriodeFormulari"), int(peAnual)},
                                              {QStringLiteral("ComplementariaFormulari"), parComplementaria},
                                              {QStringLiteral("DeclaracioDesti"), parComplementaria ? 1 : 0},
                                              {QStringLiteral("NomPestanyaFormulari"), QStringLiteral("pestanya1")}});
        return ImportaDeLEDGA7oKORVA7(fImportador, *context, QStringLiteral("LEDGA7"), cEmpresaComptable, peAnual,
                                      parComplementaria, parComplementaria ? 1 : 0, opcions);
    }

    // Declared before the connection, and so destroyed after it, in the same order that TearDown
    // follows.
    std::unique_ptr<tTXDadesDeThread> fGerma;
    DbConnection fComptable;
};

TEST_P(Comptabilitat390Test2017, ServicesAtSevenSixteenAndTwentyOneIntoTheirBoxesAndTotals)
{
    // Old amounts in [193], [589] and [508] show that the import replaces boxes: [589] becomes
    // 100, not 109, and the two without a source go to 0.
    D390(0, "D_193=5,D_589=9,D_508=9", cEmpresaComptable);
    D390(1, "D_589=4", cEmpresaComptable);
    Servei(1, "100", "7");
    Servei(2, "50", "16");
    Servei(3, "10", "21");
    ASSERT_TRUE(ImportaComptabilitat(false));
    // Tax comes from base and rate: 50 at 16 % is 8 and 10 at 21 % is 2.1. With the 7 of the first
    // service the total is 17.1, which also reaches the deductible total [64].
    const struct {
        int casella;
        const char* valor;
    } esperades[] = {{589, "100"}, {590, "7"}, {593, "50"}, {594, "8"}, {637, "10"}, {638, "2.1"},
                     {597, "160"}, {598, "17.1"}, {193, "0"}, {508, "0"}, {64, "17.1"}};
    for (const auto& e : esperades)
        EXPECT_EQ(Casella(e.casella, 0, cEmpresaComptable), Imp(e.valor)) << "[" << e.casella << "]";
    EXPECT_EQ(Casella(589, 1, cEmpresaComptable), Imp("4")) << "declaration 1 is not the destination";

    // A year without those rates writes their boxes 0; into the later return only number 1 changes.
    fComptable.ExecSQL("DELETE FROM LGASS");
    // With the earlier entries gone, the 21 % service is all there is: [637] and the total [597]
    // must both be 30, and the 4 kept in [589] of declaration 1 must become 0.
    Servei(4, "30", "21");
    ASSERT_TRUE(ImportaComptabilitat(true));
    EXPECT_EQ(Casella(589, 1, cEmpresaComptable), Money());
    EXPECT_EQ(Casella(637, 1, cEmpresaComptable), Imp("30"));
    EXPECT_EQ(Casella(597, 1, cEmpresaComptable), Imp("30"));
    // Declaration 0 keeps its 100 although the entries behind it no longer exist, so the second
    // import did not recompute it.
    EXPECT_EQ(Casella(589, 0, cEmpresaComptable), Imp("100"));
}

INSTANTIATE_TEST_SUITE_P(Motors, Comptabilitat390Test2017, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace

namespace {

// A number of its own again, whose rows are cleared and inserted by the fixture below.
constexpr int cEmpresaModuls = 5396;

// The modules activities of a company with a first and a later return, over the made-up epigraph
// "T1" of the modules' test sheets, placed in the 2017 edition's folder too.
class Moduls390Test2017 : public Importacio390Test2017 {
protected:
    void SetUp() override
    {
        Importacio390Test2017::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        // Writes the test sheets that the loop below copies, so it has to run first.
        EscriuDefinicionsDeProva();
        QDir().mkpath(winpaths::installRoot() + QStringLiteral("/NN2017"));
        for (const char* fulla : {"TXEPI.xls", "TXIRP.xls", "TXIVA.xls"}) {
            const QString desti = winpaths::installRoot() + QStringLiteral("/NN2017/") + QLatin1String(fulla);
            // QFile::copy does not overwrite an existing file. Without the removal, a sheet left
            // by a previous run would stay in use.
            QFile::remove(desti);
            QFile::copy(CarpetaModuls2018() + QLatin1String(fulla), desti);
        }
        for (const auto& [taula, camp] : {std::pair{"TXMOD", "M_EMPRESA"}, std::pair{"TX390", "D_EMPRESA"},
                                          std::pair{"TXEMP", "E_NUMERO"}})
            Connexio().ExecSQL(QStringLiteral("DELETE FROM %1 WHERE %2=:E").arg(QLatin1String(taula), QLatin1String(camp)),
                               DbParams({{"E", cEmpresaModuls}}));
        Connexio().ExecSQL("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_390) VALUES (:E,'MODULOS 2017','S')",
                           DbParams({{"E", cEmpresaModuls}}));
        // Both returns start with 5 in [95], a marker that tells afterwards which of the two the
        // import has rewritten.
        for (int numDec : {0, 1})
            Connexio().ExecSQL("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_095) VALUES (:E,'AN',:N,5)",
                               DbParams({{"E", cEmpresaModuls}, {"N", numDec}}));
    }
    // Text counterpart of the box reader, for columns that have no box number; an empty column
    // comes back as an empty text.
    QString Text(const char* parCamp, int parNumDec)
    {
        return Valor(QStringLiteral("SELECT %1 FROM TX390 WHERE D_EMPRESA=%2 AND D_NUM_DEC=%3")
                         .arg(QLatin1String(parCamp))
                         .arg(cEmpresaModuls)
                         .arg(parNumDec))
            .toString()
            .trimmed();
    }
};

TEST_P(Moduls390Test2017, AComplementaryModulesImportWritesDeclarationOneOnly)
{
    // One activity, stored in TXMOD's table by the helper, is the input of the import. Its
    // epigraph must be one that the copied sheets define.
    tTXActivitatDades activitat;
    activitat.M_EMPRESA = cEmpresaModuls;
    activitat.M_ORDEN = 1;
    activitat.M_EPI = QStringLiteral("T1");
    activitat.M_I_CUn[0] = Money(300);
    activitat.M_I_URn[0] = Money(1);
    AfegeixActivitatATaula(activitat, *context, Connexio());
    fImportador.ImportaDeModuls(*context, cEmpresaModuls, peAnual, true, 1);
    EXPECT_EQ(Text("D_E1_66", 1), "T1");
    // The marker 5 is gone from the destination, so the import resets this box as well as filling
    // in the activity.
    EXPECT_EQ(Casella(95, 1, cEmpresaModuls), Money());
    // Asked before the equality below, which two zeros would satisfy without any computation
    // having taken place.
    EXPECT_FALSE(Money::fromVariant(Valor(QStringLiteral("SELECT D_1J_00 FROM TX390 WHERE D_EMPRESA=%1 AND D_NUM_DEC=1")
                                              .arg(cEmpresaModuls)))
                     .isZero());
    EXPECT_EQ(Casella(74, 1, cEmpresaModuls),
              Money::fromVariant(Valor(QStringLiteral("SELECT D_1J_00 FROM TX390 WHERE D_EMPRESA=%1 AND D_NUM_DEC=1")
                                           .arg(cEmpresaModuls))))
        << "computed by the 2017 computation";
    // The first return has no activity and still holds its 5, so the import left it alone.
    EXPECT_EQ(Text("D_E1_66", 0), "");
    EXPECT_EQ(Casella(95, 0, cEmpresaModuls), Money(5));
}

INSTANTIATE_TEST_SUITE_P(Motors, Moduls390Test2017, ::testing::Values(te_FireBird, te_MySql), NomEngine2017);

}  // namespace
