/*
 * Checks the engine's state at three moments: just constructed, after the per-worker reset, and
 * after its caches are bound for payslip maintenance. The first two tests run without the database
 * fixture and reach inherited members through a small derived class. The third runs on each
 * database engine, loads rows into datasets that the test owns, hands their raw pointers to the
 * engine and compares addresses, so that sharing is told apart from copying. In one of its two
 * passes the same engine then prepares a worker the ordinary way.
 */
#include "EngineFixture.h"

#include "DbConnection.h"

#include <set>

namespace {

// The using-declarations bring inherited members into a public section, which lets a test read and
// set them directly. Nothing is added or overridden, so what is observed is the base class's own
// behaviour.
class tPYCalculEstat : public tPYCalcul {
public:
    using tPYCalcul::fDataIniSubstMaternitat;
    using tPYCalcul::fDatasetsExterns;
    using tPYCalcul::fEsMaternitatBonificada;
    using tPYCalcul::fImportAjustEndarreriments;
    using tPYCalcul::fNumeroPassada;
    using tPYCalcul::fPluriocupacio_BaseAT_FP;
    using tPYCalcul::fSemaforDinsCalcul;
    using tPYCalcul::fTramsCreta;
};

// A new engine holds its fourteen queries, unopened, and no cache.
TEST(EngineFrame, ANewEngineHoldsOnlyItsQueries)
{
    tPYCalculEstat motor;
    const std::vector<tPYDataSet*> querys{
        motor.qBD_PYTRA, motor.qBD_PYTRAAnt, motor.qBD_PYSAL,   motor.qBD_PYSALAnt, motor.qBD_PYINT,
        motor.qBD_PYINTAnt, motor.qBD_PYLBC, motor.qBD_PYLBCPeriodeAnterior, motor.qBD_PYLBCAnt_T,
        motor.qBD_PYLCS, motor.qBD_PYBAS, motor.qBD_PYCOT, motor.qBD_PYVSL, motor.qBD_PYIRP};
    for (tPYDataSet* query : querys) {
        ASSERT_NE(query, nullptr);
        EXPECT_FALSE(query->Active());
    }
    // A set drops repeated pointers, so 14 entries mean that no two members share a query.
    EXPECT_EQ(std::set<tPYDataSet*>(querys.begin(), querys.end()).size(), 14u);
    for (tPYDataSet* cache : {motor.cw_PYSAL, motor.cw_PYLBC_T, motor.cw_PYLCS_T, motor.cw_PYTRA, motor.cw_PYVSL_T,
                              motor.dPYTRAx, motor.cPYTRAx_V, motor.dPYSAL, motor.cPYINT, motor.cPYEMP})
        EXPECT_EQ(cache, nullptr);
    EXPECT_FALSE(motor.fDatasetsExterns);
    EXPECT_FALSE(motor.fSemaforDinsCalcul);
    EXPECT_EQ(motor.fThread, nullptr);
}

// Every worker starts from zero values.
TEST(EngineFrame, PerWorkerStateStartsFromZero)
{
    tPYCalculEstat motor;
    motor.fImportAjustEndarreriments = Money(5);
    motor.fEsMaternitatBonificada = true;
    motor.fDataIniSubstMaternitat = {QDateTime(QDate(2018, 1, 1), QTime()), QDateTime(QDate(2018, 2, 1), QTime())};
    motor.fPluriocupacio_BaseAT_FP = Money(7);
    motor.fNumeroPassada = 3;
    motor.fTramsCreta[30][kCretaValorEspecial] = 9;
    // Each value set above differs from its reset value, so a member that the reset forgot would
    // show below.
    motor.ReiniciaEstatTreballador();
    EXPECT_TRUE(motor.fImportAjustEndarreriments.isZero());
    EXPECT_FALSE(motor.fEsMaternitatBonificada);
    // The reset leaves one invalid date in the list rather than an empty list; first() needs that
    // element to exist.
    ASSERT_EQ(motor.fDataIniSubstMaternitat.size(), 1);
    EXPECT_FALSE(motor.fDataIniSubstMaternitat.first().isValid());
    EXPECT_TRUE(motor.fPluriocupacio_BaseAT_FP.isZero());
    EXPECT_EQ(motor.fNumeroPassada, 0);
    EXPECT_EQ(motor.fTramsCreta[30][kCretaValorEspecial], 0);
}

// Payslip maintenance binds the caller's rows; a holiday settlement of a company without its
// own settlement rule also reads the worker's variations and calendars.
class EngineMaintenance : public tEngineTest {
protected:
    std::unique_ptr<tPYDataSet> Obre(const QString& parSQL, int parNumTaula)
    {
        // The structure comes from the context's table definitions together with the open query,
        // and has to be in place before rows are appended. First() then leaves the cursor on the
        // first row instead of the last one added. The caller owns the result.
        auto dataset = std::make_unique<tPYDataSet>();
        auto query = Connexio().Open(parSQL);
        dataset->CopiaEstructura(context->Taules, parNumTaula, *query);
        while (query->Next())
            dataset->AfegeixFilaDeQuery(*query);
        dataset->First();
        return dataset;
    }
};

TEST_P(EngineMaintenance, TheCallersRowsAndTheWorkersVariations)
{
    Calendari(1, 1);
    Calendari(1, 999);
    for (const char* calcFin : {"S", ""}) {
        SCOPED_TRACE(calcFin);
        Executa(QStringLiteral("DELETE FROM PYSAL"));
        Executa(QStringLiteral("UPDATE PYEMP SET E_CALC_FIN=:C"), {{"C", QString::fromLatin1(calcFin)}});
        Nomina(1, 2, " 1");
        Executa(QStringLiteral("UPDATE PYSAL SET S_FINVA_IM=100"));
        auto treballador = Obre(QStringLiteral("SELECT * FROM PYTRA WHERE T_NUMERO=1 AND T_NUMVAR=2"), NumTaulaPYTRA);
        auto nomina = Obre(QStringLiteral("SELECT * FROM PYSAL"), NumTaulaPYSAL);
        auto calendari = Obre(QStringLiteral("SELECT * FROM PYINT"), NumTaulaPYINT);
        auto empresa = Obre(QStringLiteral("SELECT * FROM PYEMP WHERE E_NUMERO=7"), NumTaulaPYEMP);
        auto bases = Obre(QStringLiteral("SELECT * FROM PYBAS"), NumTaulaPYBAS);
        // Declared after the datasets, the engine is destroyed before them at the end of each
        // pass, so the raw pointers it keeps do not outlive their rows.
        auto motor = std::make_unique<tPYCalcul>();
        motor->PreparaCachesPerMantenimentPYSAL(context, treballador.get(), nomina.get(), calendari.get(),
                                                empresa.get(), bases.get());
        EXPECT_EQ(motor->fThread, context);
        EXPECT_EQ(motor->dPYTRAx, treballador.get());
        EXPECT_EQ(motor->dPYSAL, nomina.get());
        EXPECT_EQ(motor->cPYEMP, empresa.get());
        if (*calcFin) {
            EXPECT_EQ(motor->cPYTRAx_V, nullptr);
            // Preparing a worker afterwards leaves the caller's rows alone.
            motor->CreaQuerysPerPrepararCaches(context, tpMes1, 7, -1, 0);
            motor->PreparaCaches(context, tpMes1, tPYctc_Calcul, 1, 2);
            EXPECT_NE(motor->dPYTRAx, treballador.get());
            EXPECT_EQ(treballador->RecordCount(), 1);
            EXPECT_EQ(nomina->RecordCount(), 1);
        } else {
            ASSERT_NE(motor->cPYTRAx_V, nullptr);
            // Three variations are read although the caller passed a single row, T_NUMVAR=2. The
            // two calendars are those inserted at the top for 1 and 999.
            EXPECT_EQ(motor->cPYTRAx_V->RecordCount(), 3);
            ASSERT_NE(motor->cPYINT_V, nullptr);
            EXPECT_EQ(motor->cPYINT_V->RecordCount(), 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Motors, EngineMaintenance, ::testing::Values(te_FireBird, te_MySql), NomMotor);

}  // namespace
