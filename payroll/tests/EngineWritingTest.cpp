/*
 * Checks how calculated results replace the stored ones: the batches, the text of the delete
 * statements, and then the writing itself on two database engines. The database tests prepare the
 * engine first, which gives them its write caches, append rows there as a calculation would, and
 * mostly call EscriuResultatsCalcul. The worker rows in cw_PYTRA decide whose earlier payslips,
 * contribution bases and quota lines go; the other write caches supply the new rows. The counts
 * that follow normally run inside the caller's open transaction and so see uncommitted data; one
 * test ends that transaction first, to check the writing's own.
 */
#include "EngineFixture.h"

#include "DbConnection.h"
#include "PY.Calcul.BD.h"
#include "TX.Defs.VarIni.h"

namespace {

// Reduces the batches to their row counts, in order, so that an expected split can be compared as
// one list.
QVector<int> Mides(const QVector<tPYLotFiles>& parLots)
{
    QVector<int> mides;
    for (const tPYLotFiles& lot : parLots)
        mides << lot.Files;
    return mides;
}

TEST(EngineBatches, BatchesKeepTheirBoundaries)
{
    // Full batches come first and the remainder last: 2,500 rows give 1,000, 1,000 and 500, and
    // 450 rows by 200 leave 50. No rows give no batches at all, so a loop over them does nothing.
    EXPECT_EQ(Mides(DonaLotsFiles(2500, cPYFilesLotEsborrat)), (QVector<int>{1000, 1000, 500}));
    EXPECT_EQ(Mides(DonaLotsFiles(450, 200)), (QVector<int>{200, 200, 50}));
    EXPECT_EQ(Mides(DonaLotsFiles(500, cPYFilesLotActualitzacio)), (QVector<int>{500}));
    EXPECT_TRUE(DonaLotsFiles(0, 200).isEmpty());
}

// One delete case: the operation and period that go in, and the text expected in the statements
// that come out. BaseConte is looked for in the PYLBC statement and LiniaConte in the PYLCS one;
// NomesOrigenC tells whether the latter must be restricted to origin C.
struct tCasCondicions {
    const char* Nom;
    tPeriode Periode;
    tPYCalcul_TipusCalcul Operacio;
    const char* BaseConte;  // in the PYLBC delete; empty: no settlement type at all
    const char* LiniaConte;
    bool NomesOrigenC;
};

class EngineDeleteConditions : public ::testing::TestWithParam<tCasCondicions> {};

TEST_P(EngineDeleteConditions, BySettlementTypeAndOrigin)
{
    const tCasCondicions& cas = GetParam();
    // The last list packs worker and variation into one number, worker x 1000 + variation: 1002 is
    // worker 1, variation 2, and 2999 is worker 2, variation 999. The payslip statement needs
    // those pairs; the other two go by worker number, from the list {1, 2}.
    const QStringList sentencies = DonaSentenciesEsborratResultats(cas.Operacio, cas.Periode, 2018, 7, {1, 2}, {1002, 2999});
    // The statements come in a fixed order, PYSAL, PYLBC, PYLCS, and are read by index from here
    // on, hence an assertion that ends the test.
    ASSERT_EQ(sentencies.size(), 3);
    const QString codi = TexteCodiPeriodeSou(cas.Periode);
    EXPECT_EQ(sentencies[0], QStringLiteral("DELETE FROM PYSAL WHERE (S_PERIODO='%1') AND\r\n"
                                            "(((S_NUMVAR=2) AND (S_NUMTRA IN (1))) OR ((S_NUMVAR=999) AND "
                                            "(S_NUMTRA IN (2))))").arg(codi));
    EXPECT_TRUE(sentencies[1].endsWith(QStringLiteral("(C_PERIODO='%1') AND\r\n(C_NUMTRA IN (1,2))").arg(codi)));
    // Rows of company 7 go, and also rows of a company that the PYTRA subquery does not return, so
    // that lines left behind by a change of company do not stay.
    EXPECT_TRUE(sentencies[1].contains(QStringLiteral(" ((C_NUMEMP=7) OR (C_NUMEMP NOT IN (SELECT T_NUMEMP FROM PYTRA ")));
    if (*cas.BaseConte)
        EXPECT_TRUE(sentencies[1].contains(QLatin1String(cas.BaseConte))) << sentencies[1].toStdString();
    else
        EXPECT_FALSE(sentencies[1].contains(QStringLiteral("C_TIP_LIQ"))) << sentencies[1].toStdString();
    EXPECT_EQ(sentencies[2].contains(QStringLiteral("(L_ORIGEN='C') AND")), cas.NomesOrigenC);
    if (*cas.LiniaConte)
        EXPECT_TRUE(sentencies[2].contains(QLatin1String(cas.LiniaConte))) << sentencies[2].toStdString();
    else
        EXPECT_FALSE(sentencies[2].contains(QStringLiteral("L_TIP_LIQ")));
    EXPECT_TRUE(sentencies[2].contains(QStringLiteral(" ((L_NUMEMP = 7) OR ")));
}

// The settlement type follows from the period: L00 for tpAny and the months, L03 for arrears, none
// for an extra pay. In the tpMes3 recalculation L13 joins L00, and both are limited to
// contribution years from 2018 on, the year passed in. The removal is the case without the origin
// restriction. The last argument names each test after Nom, so those names must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, EngineDeleteConditions,
    ::testing::Values(
        tCasCondicions{"Any", tpAny, tPYctc_Calcul, "(C_TIP_LIQ='L00') AND", "(L_TIP_LIQ='L00') AND", true},
        tCasCondicions{"Mes", tpMes3, tPYctc_ReCalcul,
                       "((C_TIP_LIQ='L00') OR (C_TIP_LIQ='L13')) AND (C_ANO_COT>=2018) AND",
                       "((L_TIP_LIQ='L00') OR (L_TIP_LIQ='L13')) AND (L_ANO_COT>=2018) AND", true},
        tCasCondicions{"Extra", tpExtra2, tPYctc_Calcul, "", "", true},
        tCasCondicions{"Atrassos", tpAtrassos, tPYctc_Manual, "(C_TIP_LIQ='L03') AND", "(L_TIP_LIQ='L03') AND", true},
        tCasCondicions{"Esborrar", tpMes1, tPYctc_Esborrar, "(C_TIP_LIQ='L00')", "(L_TIP_LIQ='L00')", false}),
    [](const ::testing::TestParamInfo<tCasCondicions>& parInfo) { return std::string(parInfo.param.Nom); });

// The workers' condition: runs of three or more consecutive numbers as ranges, the others
// (and a list without such a run, in its own order) listed.
TEST(EngineDeleteConditions, ConsecutiveWorkersGoAsRanges)
{
    // In the second case the repeated 2 is dropped and the numbers are put in order: 1, 2, 3
    // becomes a range, while 7, 8 is a run of two and is listed with 10. The third case has two
    // ranges and nothing left over, so no IN part appears.
    const struct {
        QList<qint64> Treballadors;
        const char* Condicio;
    } casos[] = {
        {{2, 1}, "(C_NUMTRA IN (2,1))"},
        {{3, 1, 2, 2, 7, 8, 10}, "((C_NUMTRA BETWEEN 1 AND 3) OR (C_NUMTRA IN (7,8,10)))"},
        {{5, 6, 7, 8, 20, 21, 22}, "((C_NUMTRA BETWEEN 5 AND 8) OR (C_NUMTRA BETWEEN 20 AND 22))"},
    };
    for (const auto& cas : casos) {
        const QStringList sentencies =
            DonaSentenciesEsborratResultats(tPYctc_Calcul, tpMes1, 2018, 7, cas.Treballadors, {1999});
        // The worker condition closes the statement, so endsWith sees it whole, outer brackets
        // included. The PYLCS statement must carry the same condition with its own column name.
        EXPECT_TRUE(sentencies[1].endsWith(QStringLiteral("\r\n") + QLatin1String(cas.Condicio))) << sentencies[1].toStdString();
        EXPECT_TRUE(sentencies[2].endsWith(QString(QLatin1String(cas.Condicio)).replace(QStringLiteral("C_NUMTRA"),
                                                                                      QStringLiteral("L_NUMTRA"))))
            << sentencies[2].toStdString();
    }
}

// The helpers append to the engine's write caches, which are null in a new engine, so Prepara has
// to run before them.
class EngineWriting : public tEngineTest {
protected:
    // The caches of worker 1, variation 2, in January, from the whole company's queries.
    void Prepara(tPYCalcul_TipusCalcul parOperacio = tPYctc_Calcul, tPeriode parPeriode = tpMes1)
    {
        // The -1 stands where a worker number would go and means no restriction to one worker. The
        // queries must exist before the caches are filled from them.
        motor->CreaQuerysPerPrepararCaches(context, parPeriode, 7, -1, 0);
        motor->PreparaCaches(context, parPeriode, parOperacio, 1, 2);
    }

    // A worker row in the write cache, as a calculation leaves it.
    void TreballadorCalculat(int parNumero, int parVariacio, int parEmpresa)
    {
        // The writing takes from these rows the worker, variation and company whose stored results
        // it deletes. A test that fills no other write cache therefore asks for a deletion with no
        // new payslips or lines.
        tPYDataSet* cache = motor->cw_PYTRA;
        cache->Append();
        cache->FieldByName(QStringLiteral("T_NUMERO")).SetAsInteger(parNumero);
        cache->FieldByName(QStringLiteral("T_NUMVAR")).SetAsInteger(parVariacio);
        cache->FieldByName(QStringLiteral("T_NUMEMP")).SetAsInteger(parEmpresa);
        cache->Post();
    }

    void BaseCalculada(int parTreballador, int parVariacio, const char* parPeriode, int parEmpresa)
    {
        // C_LINEA is left unset because the writing assigns it. The value 'NOU' marks the new
        // rows, so that later counts can tell them from stored ones.
        tPYDataSet* cache = motor->cw_PYLBC_T;
        cache->Append();
        cache->FieldByName(QStringLiteral("C_PERIODO")).SetAsString(QString::fromLatin1(parPeriode));
        cache->FieldByName(QStringLiteral("C_NUMEMP")).SetAsInteger(parEmpresa);
        cache->FieldByName(QStringLiteral("C_CCC_SS")).SetAsString(QStringLiteral("08000000000"));
        cache->FieldByName(QStringLiteral("C_TIP_LIQ")).SetAsString(QStringLiteral("L00"));
        cache->FieldByName(QStringLiteral("C_ANO_COT")).SetAsInteger(2018);
        cache->FieldByName(QStringLiteral("C_MES_COT")).SetAsInteger(1);
        cache->FieldByName(QStringLiteral("C_NUMTRA")).SetAsInteger(parTreballador);
        cache->FieldByName(QStringLiteral("C_NUMVAR")).SetAsInteger(parVariacio);
        cache->FieldByName(QStringLiteral("C_VALOR")).SetAsString(QStringLiteral("NOU"));
        cache->Post();
    }

    void LiniaCalculada(int parTreballador, int parVariacio, int parEmpresa)
    {
        // The company is taken as given: the failure tests pass 99, which does not exist, to make
        // the insert break.
        tPYDataSet* cache = motor->cw_PYLCS_T;
        cache->Append();
        cache->FieldByName(QStringLiteral("L_ORIGEN")).SetAsString(QStringLiteral("C"));
        cache->FieldByName(QStringLiteral("L_PERIODO")).SetAsString(QStringLiteral(" 1"));
        cache->FieldByName(QStringLiteral("L_NUMEMP")).SetAsInteger(parEmpresa);
        cache->FieldByName(QStringLiteral("L_TIP_LIQ")).SetAsString(QStringLiteral("L00"));
        cache->FieldByName(QStringLiteral("L_ANO_COT")).SetAsInteger(2018);
        cache->FieldByName(QStringLiteral("L_MES_COT")).SetAsInteger(1);
        cache->FieldByName(QStringLiteral("L_NUMTRA")).SetAsInteger(parTreballador);
        cache->FieldByName(QStringLiteral("L_NUMVAR")).SetAsInteger(parVariacio);
        cache->FieldByName(QStringLiteral("L_CODIGO")).SetAsInteger(998);
        cache->Post();
    }

    // Returns the single number that the query yields, so it serves for MIN, MAX or one C_LINEA as
    // well as for counts.
    qint64 Nombre(const char* parSQL) { return Compta(QLatin1String(parSQL)); }
};

// 2,500 workers' previous payslips go in three scripts; the others stay.
TEST_P(EngineWriting, ThousandsOfWorkersDeleteInBatches)
{
    Prepara();
    const int cTreballadors = 2500;
    for (int numero = 100; numero < 100 + cTreballadors; ++numero) {
        Executa(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NUMEMP) VALUES (:N, 999, 7)"), {{"N", numero}});
        Executa(QStringLiteral("INSERT INTO PYSAL (S_NUMTRA, S_NUMVAR, S_PERIODO, S_NUMEMP) VALUES (:N, 999, ' 1', 7)"),
                {{"N", numero}});
        TreballadorCalculat(numero, 999, 7);
    }
    // Worker 2 has a stored payslip but no row in cw_PYTRA, so this payslip must survive the
    // scripts.
    Nomina(2, 999, " 1");
    motor->EscriuResultatsCalcul(tPYctc_Calcul);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYSAL WHERE S_NUMTRA>=100"), 0);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYSAL WHERE S_NUMTRA=2"), 1);
    // A successful writing empties cw_PYTRA, so the same workers are not written twice. After a
    // failure the rows are kept, as another test checks.
    EXPECT_EQ(motor->cw_PYTRA->RecordCount(), 0);
}

// Of the period's payslips only those of the calculated pairs of worker and variation go: not
// another variation of a calculated worker, nor a calculated variation of another worker, nor
// another period's.
TEST_P(EngineWriting, TheCalculatedVariationsPayslipsGoAndTheOthersStay)
{
    Prepara();
    // Workers 30 and 31 are calculated crosswise, 30 with variation 1 and 31 with 2: a delete that
    // matched workers and variations separately would also take 30/2 and 31/1. Workers 31 to 34
    // form a run in variation 2, and 40 lies outside it.
    const int guardades[][2] = {{30, 1}, {30, 2}, {31, 1}, {31, 2}, {32, 2}, {33, 2}, {34, 2}, {40, 2}};
    for (const auto& [treballador, variacio] : guardades) {
        Executa(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NUMEMP) VALUES (:T, :V, 7)"),
                {{"T", treballador}, {"V", variacio}});
        Executa(QStringLiteral("INSERT INTO PYSAL (S_NUMTRA, S_NUMVAR, S_PERIODO, S_NUMEMP) VALUES (:T, :V, ' 1', 7)"),
                {{"T", treballador}, {"V", variacio}});
    }
    Executa(QStringLiteral("INSERT INTO PYSAL (S_NUMTRA, S_NUMVAR, S_PERIODO, S_NUMEMP) VALUES (30, 1, ' 2', 7)"), {});
    for (const auto& [treballador, variacio] : {std::pair{30, 1}, {31, 2}, {32, 2}, {33, 2}, {34, 2}})
        TreballadorCalculat(treballador, variacio, 7);
    motor->EscriuResultatsCalcul(tPYctc_Calcul);
    // Nine payslips are stored, eight of January and one of February; less the five calculated
    // pairs, four remain. The next count names those four, so the two together show which ones
    // stayed.
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYSAL WHERE S_NUMTRA BETWEEN 30 AND 40"), 4);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYSAL WHERE (S_PERIODO=' 1' AND ((S_NUMTRA=30 AND S_NUMVAR=2) OR "
                     "(S_NUMTRA=31 AND S_NUMVAR=1) OR (S_NUMTRA=40 AND S_NUMVAR=2))) OR (S_PERIODO=' 2' AND "
                     "S_NUMTRA=30 AND S_NUMVAR=1)"),
              4);
}

// Of the stored base and calculated quota lines of workers 9 to 21, those of the calculated
// workers (a run, 10 to 14, and 20) go and the others stay.
TEST_P(EngineWriting, TheCalculatedWorkersLinesGoAndTheOthersStay)
{
    Prepara();
    for (int numero = 9; numero <= 21; ++numero) {
        Executa(QStringLiteral("INSERT INTO PYTRA (T_NUMERO, T_NUMVAR, T_NUMEMP) VALUES (:N, 999, 7)"), {{"N", numero}});
        // The parameter :N is both C_LINEA and C_NUMTRA, which gives each stored base a line
        // number of its own.
        Executa(QStringLiteral("INSERT INTO PYLBC (C_PERIODO, C_NUMEMP, C_CCC_SS, C_TIP_LIQ, C_ANO_COT, C_MES_COT, "
                               "C_LINEA, C_NUMTRA, C_NUMVAR, C_VALOR) VALUES (' 1', 7, '08000000000', 'L00', 2018, 1, "
                               ":N, :N, 999, 'VELL')"),
                {{"N", numero}});
        Executa(QStringLiteral("INSERT INTO PYLCS (L_ORIGEN, L_PERIODO, L_NUMEMP, L_TIP_LIQ, L_ANO_COT, L_MES_COT, "
                               "L_NUMTRA, L_NUMVAR, L_CODIGO) VALUES ('C', ' 1', 7, 'L00', 2018, 1, :N, 999, 998)"),
                {{"N", numero}});
    }
    // Numbers 10 to 14 are enough in a row to become a range and 20 is listed singly, so both
    // forms of the condition run against stored rows. Workers 9 and 15 sit just outside the range
    // and would reveal a wrong bound.
    for (int numero : {10, 11, 12, 13, 14, 20})
        TreballadorCalculat(numero, 999, 7);
    motor->EscriuResultatsCalcul(tPYctc_Calcul);
    const QString queden = QStringLiteral("(9,15,16,17,18,19,21)");
    // Thirteen rows less six calculated workers is 7. The second count, over the named survivors,
    // must also be 7, which leaves no room for a wrong row.
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLBC WHERE C_NUMTRA BETWEEN 9 AND 21"), 7);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM PYLBC WHERE C_NUMTRA IN ") + queden), 7);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLCS WHERE L_NUMTRA BETWEEN 9 AND 21"), 7);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM PYLCS WHERE L_NUMTRA IN ") + queden), 7);
}

// 450 contribution-base rows go in three batches, numbered after the period's and company's
// highest line; a null stays null.
TEST_P(EngineWriting, LinesNumberedAfterTheStoredOnes)
{
    Prepara();
    for (int linia = 1; linia <= 7; ++linia)
        Base(1, 1, " 3", "L00", linia, 7, "", "*", 3);
    // Company 8 has a higher line in the same period. If the numbering looked at the period alone,
    // company 7 would go on from 51 instead of 8.
    Base(1, 1, " 3", "L00", 50, 8, "", "*", 3);
    for (int fila = 0; fila < 450; ++fila)
        BaseCalculada(1, 2, " 3", 7);
    BaseCalculada(1, 2, " 4", 7);
    // The cursor goes to the row just appended for period ' 4', the one whose variation is made
    // null.
    motor->cw_PYLBC_T->Last();
    motor->cw_PYLBC_T->Edit();
    motor->cw_PYLBC_T->FieldByName(QStringLiteral("C_NUMVAR")).Clear();
    motor->cw_PYLBC_T->Post();

    // Called directly, EscriuaBD adds rows without deleting any, so the seven stored lines remain
    // and the new ones run from 8 to 7 + 450 = 457, without starting again at a new batch.
    tPYCalcul::EscriuaBD(context, motor->cw_PYLBC_T, NumTaulaPYLBC);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLBC WHERE C_PERIODO=' 3' AND C_NUMEMP=7 AND C_VALOR='NOU'"), 450);
    EXPECT_EQ(Nombre("SELECT MIN(C_LINEA) FROM PYLBC WHERE C_PERIODO=' 3' AND C_NUMEMP=7 AND C_VALOR='NOU'"), 8);
    EXPECT_EQ(Nombre("SELECT MAX(C_LINEA) FROM PYLBC WHERE C_PERIODO=' 3' AND C_NUMEMP=7"), 457);
    // Another period starts at 1; the last row's null variation stays null.
    EXPECT_EQ(Nombre("SELECT C_LINEA FROM PYLBC WHERE C_PERIODO=' 4'"), 1);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLBC WHERE C_PERIODO=' 4' AND C_NUMVAR IS NULL"), 1);
    // C_FEC_CTL was not set in the cache, so it must arrive as null in the 450 + 1 new rows rather
    // than as some default date.
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLBC WHERE C_FEC_CTL IS NULL AND C_VALOR='NOU'"), 451);
    // Nothing was committed: the caller's transaction holds it all.
    EXPECT_TRUE(Connexio().InTransaction());

    // An empty origin writes nothing.
    motor->cw_PYSAL->EmptyDataSet();
    tPYCalcul::EscriuaBD(context, motor->cw_PYSAL, NumTaulaPYSAL);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYSAL"), 0);
}

// A removal deletes lines of every origin, a calculation only the calculated ones.
TEST_P(EngineWriting, RemovalDeletesEveryOrigin)
{
    for (tPYCalcul_TipusCalcul operacio : {tPYctc_Calcul, tPYctc_Esborrar}) {
        SCOPED_TRACE(int(operacio));
        // The stored lines are rebuilt for each operation, because the first pass has already
        // deleted one of them.
        Executa(QStringLiteral("DELETE FROM PYLCS"));
        Linia(1, 2, " 1", "C");
        Linia(1, 2, " 1", "I");
        Linia(1, 2, " 1", "M");
        Prepara(operacio);
        TreballadorCalculat(1, 2, 7);
        motor->EscriuResultatsCalcul(operacio);
        EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLCS WHERE L_NUMTRA=1"), operacio == tPYctc_Esborrar ? 0 : 2);
        EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLCS WHERE L_NUMTRA=1 AND L_ORIGEN='C'"), 0);
    }
}

// Workers of two companies: each company's previous results go, its new lines are written and
// its contribution bases numbered on from its own highest line.
TEST_P(EngineWriting, EachCompanyWithItsOwnConditionsAndLines)
{
    Nomina(1, 2, " 1");
    Nomina(3, 999, " 1", 8);
    Base(1, 2, " 1", "L00", 1);
    Base(1, 2, " 1", "L00", 2);
    Base(3, 999, " 1", "L00", 1, 8);
    Linia(1, 2, " 1", "C");
    Linia(3, 999, " 1", "C", "L00", 8);
    // This prepares worker 1 of company 7 alone. Worker 3 enters through cw_PYTRA, whose T_NUMEMP
    // brings in company 8.
    Prepara();
    TreballadorCalculat(1, 2, 7);
    TreballadorCalculat(3, 999, 8);
    BaseCalculada(1, 2, " 1", 7);
    BaseCalculada(3, 999, " 1", 8);
    LiniaCalculada(1, 2, 7);
    LiniaCalculada(3, 999, 8);
    motor->EscriuResultatsCalcul(tPYctc_Calcul);

    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYSAL WHERE S_PERIODO=' 1' AND S_NUMTRA IN (1,3)"), 0);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLBC WHERE C_PERIODO=' 1'"), 2);
    EXPECT_EQ(Nombre("SELECT C_LINEA FROM PYLBC WHERE C_NUMEMP=7 AND C_PERIODO=' 1'"), 1);
    EXPECT_EQ(Nombre("SELECT C_LINEA FROM PYLBC WHERE C_NUMEMP=8 AND C_PERIODO=' 1'"), 1);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLCS WHERE L_PERIODO=' 1' AND L_NUMEMP=7"), 1);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLCS WHERE L_PERIODO=' 1' AND L_NUMEMP=8"), 1);
}

// Workers prepared for different periods: each one's previous results of its own period go.
TEST_P(EngineWriting, EachPeriodWithItsOwnConditions)
{
    Nomina(1, 2, " 1");
    Nomina(2, 999, " 1");
    Nomina(2, 999, " 2");
    Prepara(tPYctc_Calcul, tpMes1);
    TreballadorCalculat(1, 2, 7);
    // Worker 1's row is still waiting in cw_PYTRA when the period changes to February. The writing
    // has to keep the period each worker was prepared for: using the last one for both would leave
    // worker 1's January payslip in place.
    motor->CreaQuerysPerPrepararCaches(context, tpMes2, 7, -1, 0);
    motor->PreparaCaches(context, tpMes2, tPYctc_Calcul, 2, 999);
    TreballadorCalculat(2, 999, 7);
    motor->EscriuResultatsCalcul(tPYctc_Calcul);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYSAL WHERE S_NUMTRA=1"), 0);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYSAL WHERE S_NUMTRA=2 AND S_PERIODO=' 1'"), 1);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYSAL WHERE S_NUMTRA=2 AND S_PERIODO=' 2'"), 0);
}

// A contribution-base row of another company goes when that company is no longer the one of
// the row's variation; the lines written are those of the workers' own companies.
TEST_P(EngineWriting, RowsOfAnotherCompany)
{
    // Variation 1 now belongs to company 8. The first base below stays, since company 8 is that
    // variation's own; the second goes because company 8 is not the one of variation 2; the third
    // goes as a row of the calculated company.
    Executa(QStringLiteral("UPDATE PYTRA SET T_NUMEMP=8 WHERE T_NUMERO=1 AND T_NUMVAR=1"));
    Base(1, 1, " 1", "L00", 1, 8);
    Base(1, 2, " 1", "L00", 2, 8);
    Base(1, 2, " 1", "L00", 3, 7);
    Prepara();
    TreballadorCalculat(1, 2, 7);
    LiniaCalculada(1, 2, 7);
    // No calculated worker belongs to company 8, so this line is not written, as the last count
    // shows.
    LiniaCalculada(1, 2, 8);
    motor->EscriuResultatsCalcul(tPYctc_Calcul);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLBC WHERE C_PERIODO=' 1'"), 1);
    EXPECT_EQ(Nombre("SELECT C_NUMVAR FROM PYLBC WHERE C_PERIODO=' 1'"), 1);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLCS WHERE L_NUMEMP=7"), 1);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLCS WHERE L_NUMEMP=8"), 0);
}

// A failing step undoes the whole writing inside the caller's transaction, which stays open
// with its own earlier work; the message is the engine's and the write caches keep their rows.
TEST_P(EngineWriting, AFailureUndoesTheWholeWriting)
{
    Nomina(1, 2, " 1");
    Prepara();
    TreballadorCalculat(1, 2, 7);
    BaseCalculada(1, 2, " 1", 7);
    // A line of a company that does not exist breaks its foreign key.
    TreballadorCalculat(5, 999, 99);
    LiniaCalculada(5, 999, 99);
    // This insert is the caller's and comes before the writing in the same transaction. Finding it
    // afterwards shows that the undo goes back to the start of the writing and no further, unlike
    // a rollback of the transaction.
    Executa(QStringLiteral("INSERT INTO PYEMP (E_NUMERO, E_NOMBRE) VALUES (9, 'DEL LLAMADOR')"));

    try {
        motor->EscriuResultatsCalcul(tPYctc_Calcul);
        FAIL() << "the writing did not fail";
    } catch (const DbEngineError& error) {
        EXPECT_FALSE(error.Missatge().isEmpty());
    }
    EXPECT_TRUE(Connexio().InTransaction());
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYSAL WHERE S_NUMTRA=1 AND S_PERIODO=' 1'"), 1);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLBC WHERE C_VALOR='NOU'"), 0);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYEMP WHERE E_NUMERO=9"), 1);
    // Both worker rows and the base are still in the caches, so nothing calculated is lost by the
    // failure.
    EXPECT_EQ(motor->cw_PYTRA->RecordCount(), 2);
    EXPECT_EQ(motor->cw_PYLBC_T->RecordCount(), 1);
}

// Without a transaction of the caller's the writing has its own, rolled back as a whole.
TEST_P(EngineWriting, WithoutACallerTransactionItsOwnIsRolledBack)
{
    Prepara();
    // The preparation ran inside the transaction that this line ends, so the writing finds none
    // open and has to start one itself.
    Connexio().Rollback();
    TreballadorCalculat(5, 999, 99);
    BaseCalculada(5, 999, " 1", 99);
    LiniaCalculada(5, 999, 99);
    EXPECT_THROW(motor->EscriuResultatsCalcul(tPYctc_Calcul), DbEngineError);
    EXPECT_FALSE(Connexio().InTransaction());
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLBC"), 0);
    // Puts an open transaction back, as the test found it.
    Connexio().StartTransaction();
}

// Settlements are marked "B" by group: one not reconciled, or one partly in "B"; standalone
// writing marks them, prepared writing leaves them to the host.
TEST_P(EngineWriting, SettlementMarksByGroup)
{
    // Each group of rows below has a contribution month of its own, so counting by month counts by
    // group.
    const auto estat = [&](int parMes) {
        return Compta(QStringLiteral("SELECT COUNT(*) FROM PYLBC WHERE C_MES_COT=%1 AND C_ESTADO='B'").arg(parMes));
    };
    const auto prepara = [&] {
        // Old rows are removed first because the test sets up the same lines three times.
        Executa(QStringLiteral("DELETE FROM PYLBC"));
        Base(2, 999, " 1", "L00", 1, 7, "B", "*", 1);  // partly "B"
        Base(2, 999, " 1", "L00", 2, 7, "", "*", 1);
        Base(2, 999, " 1", "L00", 3, 7, "", "*", 2);   // complete and reconciled
        Base(2, 999, " 1", "L00", 4, 7, "", "", 3);    // not reconciled
        Base(2, 999, " 1", "L03", 5, 7, "B", "", 4);   // arrears: not a month's settlement
    };
    prepara();
    // Month 1 is partly in B, so its second row is marked too, which makes 2. Month 2 is left at
    // 0, month 3 lacks the reconciliation mark and goes to 1, and the arrears row of month 4 was
    // in B already and stays so.
    tPYCalcul::MarcaSiCalLiquidacioCompletaComAEstatBASES(Connexio(), 7, tpMes1);
    EXPECT_EQ(estat(1), 2);
    EXPECT_EQ(estat(2), 0);
    EXPECT_EQ(estat(3), 1);
    EXPECT_EQ(estat(4), 1);
    EXPECT_TRUE(Connexio().InTransaction());

    for (bool preparat : {true, false}) {
        SCOPED_TRACE(preparat);
        prepara();
        Prepara();
        // When this flag is set, the marking is left to the host. The calculated base joins the
        // group of month 1, so without the flag that month counts 2 + 1 = 3, and with it just the
        // row stored in B. The stored rows are worker 2's, so writing worker 1 does not delete
        // them.
        motor->fDatasetsExterns = preparat;
        TreballadorCalculat(1, 2, 7);
        BaseCalculada(1, 2, " 1", 7);
        motor->EscriuResultatsCalcul(tPYctc_Calcul);
        EXPECT_EQ(estat(1), preparat ? 1 : 3);
        EXPECT_EQ(estat(3), preparat ? 0 : 1);
    }
}

// The worker figures and the seizure values are updated from the write caches.
TEST_P(EngineWriting, WorkerFiguresAndSeizureValues)
{
    // Concepts 30 and 20 start alike with 10. The loop further down changes each row it finds in
    // dPYVSL_V, yet 20 must keep its amount and its empty end date.
    Valor(1, 7, 30, 10);
    Valor(1, 7, 20, 10);
    Prepara();
    // Copying the whole prepared row first brings its keys and other columns along, so that just
    // the edited figures differ. T_POR_REFI is cleared to check that a null is written as a null
    // and not skipped.
    motor->cw_PYTRA->CopiaRegistre(*motor->dPYTRAx);
    motor->cw_PYTRA->Edit();
    motor->cw_PYTRA->FieldByName(QStringLiteral("T_RET_IRPF")).SetAsCurrency(Money::fromString(u"12.5"));
    motor->cw_PYTRA->FieldByName(QStringLiteral("T_POR_REFI")).Clear();
    motor->cw_PYTRA->Post();
    for (motor->dPYVSL_V->First(); !motor->dPYVSL_V->Eof(); motor->dPYVSL_V->Next()) {
        motor->cw_PYVSL_T->CopiaRegistre(*motor->dPYVSL_V);
        motor->cw_PYVSL_T->Edit();
        motor->cw_PYVSL_T->FieldByName(QStringLiteral("V_IMPORTE")).SetAsCurrency(Money(3));
        motor->cw_PYVSL_T->FieldByName(QStringLiteral("V_FECH_FIN")).SetAsDate(QDate(2018, 1, 31));
        motor->cw_PYVSL_T->Post();
    }
    motor->EscriuResultatsCalcul(tPYctc_Calcul);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYTRA WHERE T_NUMERO=1 AND T_NUMVAR=2 AND T_RET_IRPF=12.5 "
                     "AND T_POR_REFI IS NULL"),
              1);
    // Variation 1 of the same worker must not change: the update goes by worker and variation
    // together.
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYTRA WHERE T_NUMERO=1 AND T_NUMVAR=1 AND T_RET_IRPF=12.5"), 0);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYVSL WHERE V_CONCEPTO=30 AND V_IMPORTE=3 AND V_FECH_FIN IS NOT NULL"), 1);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYVSL WHERE V_CONCEPTO=20 AND V_IMPORTE=10 AND V_FECH_FIN IS NULL"), 1);
}

// With a tax company as the main context the writing still takes the payroll context's tables
// and connection.
TEST_P(EngineWriting, TheContextGivenNotTheMainOne)
{
    Nomina(1, 2, " 1");
    // The main context is switched to this local object while the engine gets the payroll context
    // as an argument. It has to be switched back before the test ends, since principal lives on
    // the stack.
    tM72DadesDeThread principal(&DefineixTaulesEmpresaTX);
    principal.InicialitzaDefinicioTaules(QStringLiteral("TX"), false);
    PosaThreadPrincipal(&principal);
    Prepara();
    motor->cw_PYSAL->CopiaRegistre(*motor->dPYSAL);
    TreballadorCalculat(1, 2, 7);
    BaseCalculada(1, 2, " 1", 7);
    // With the flag off the writing also marks the settlement, which brings that step under the
    // same check: the new base must be found in state B through the payroll connection.
    motor->fDatasetsExterns = false;
    motor->EscriuResultatsCalcul(tPYctc_Calcul);
    tPYCalcul::PosaNullsPYSAL(context, motor->dPYSAL);
    PosaThreadPrincipal(context);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYSAL WHERE S_NUMTRA=1 AND S_NUMVAR=2 AND S_PERIODO=' 1'"), 1);
    EXPECT_EQ(Nombre("SELECT COUNT(*) FROM PYLBC WHERE C_VALOR='NOU' AND C_ESTADO='B'"), 1);
    EXPECT_TRUE(motor->dPYSAL->FieldByName(QStringLiteral("S_BASECCFI")).IsNull());
}

INSTANTIATE_TEST_SUITE_P(Motors, EngineWriting, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
