#include "WorkerFixture.h"

#include "M72.BD.h"
#include "PY.Dades190.h"

namespace {

Money M(const char* parText) { return Money::fromString(QString::fromLatin1(parText)); }

class WorkerCalculation : public tWorkerTest {
protected:
    qint64 Nomines(int parTreballador, const char* parPeriode)
    {
        return Compta(QStringLiteral("SELECT COUNT(*) FROM PYSAL WHERE S_NUMTRA = %1 AND S_PERIODO = '%2'")
                          .arg(parTreballador)
                          .arg(QLatin1String(parPeriode)));
    }
    qint64 LiniesBase(int parTreballador, const char* parPeriode)
    {
        return Compta(QStringLiteral("SELECT COUNT(*) FROM PYLBC WHERE C_NUMTRA = %1 AND C_PERIODO = '%2'")
                          .arg(parTreballador)
                          .arg(QLatin1String(parPeriode)));
    }
    qint64 LiniesQuota(int parTreballador, const char* parPeriode)
    {
        return Compta(QStringLiteral("SELECT COUNT(*) FROM PYLCS WHERE L_NUMTRA = %1 AND L_PERIODO = '%2'")
                          .arg(parTreballador)
                          .arg(QLatin1String(parPeriode)));
    }
};

// Calculate, recalculate, manual and remove, standalone or prepared: the same payslip, base
// lines and quota lines stored either way.
class WorkerOperations : public WorkerCalculation {
protected:
    void Calcula(tPYCalcul_TipusCalcul parOperacio)
    {
        if (fPreparat)
            CalculaPreparat({{1, 999}, {2, 999}}, tpMes3, parOperacio);
        else
            for (int treballador : {1, 2})
                CalculaAutonom(treballador, 999, tpMes3, parOperacio);
    }
    void ComprovaOperacions();
    bool fPreparat = false;
};

TEST_P(WorkerOperations, StandaloneCalculateRecalculateManualRemove) { ComprovaOperacions(); }

TEST_P(WorkerOperations, PreparedCalculateRecalculateManualRemove)
{
    fPreparat = true;
    ComprovaOperacions();
}

void WorkerOperations::ComprovaOperacions()
{
    Calcula(tPYctc_Calcul);
    for (int treballador : {1, 2}) {
        EXPECT_EQ(ValorNomina(treballador, 999, " 3", "S_DIASALTA").toInt(), 30);
        EXPECT_EQ(MonedaNomina(treballador, 999, " 3", "S_S_DEVENG"), M("1200"));
        // Less 4.70 % of the contribution base 1,200.00.
        EXPECT_EQ(MonedaNomina(treballador, 999, " 3", "S_BASECC"), M("1200"));
        EXPECT_EQ(MonedaNomina(treballador, 999, " 3", "S_LIQUIDO"), M("1143.60"));
        EXPECT_EQ(ValorNomina(treballador, 999, " 3", "S_ACT_IRPF").toString().trimmed(), QStringLiteral("N"));
    }
    const qint64 bases = LiniesBase(1, " 3");
    const qint64 quotes = LiniesQuota(1, " 3");
    EXPECT_GT(bases, 0);

    // The stored price edited: a recalculation and a manual calculation replace the lines
    // without adding any and keep the payslip's own header.
    Connexio().ExecSQL(QStringLiteral("UPDATE PYSAL SET S_COMENTA = 'REVISADA' WHERE S_PERIODO = ' 3'"));
    for (tPYCalcul_TipusCalcul operacio : {tPYctc_ReCalcul, tPYctc_Manual}) {
        Calcula(operacio);
        EXPECT_EQ(Nomines(1, " 3"), 1);
        EXPECT_EQ(LiniesBase(1, " 3"), bases);
        EXPECT_EQ(LiniesQuota(1, " 3"), quotes);
        EXPECT_EQ(MonedaNomina(2, 999, " 3", "S_LIQUIDO"), M("1143.60"));
        EXPECT_EQ(ValorNomina(1, 999, " 3", "S_COMENTA").toString().trimmed(), QStringLiteral("REVISADA"));
    }

    Calcula(tPYctc_Esborrar);
    for (int treballador : {1, 2}) {
        EXPECT_EQ(Nomines(treballador, " 3"), 0);
        EXPECT_EQ(LiniesBase(treballador, " 3"), 0);
        EXPECT_EQ(LiniesQuota(treballador, " 3"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Motors, WorkerOperations, ::testing::Values(te_FireBird, te_MySql), NomMotorNomina);

TEST_P(WorkerCalculation, RemovingAPayslipWithASeizureReopensTheSeizure)
{
    Empresa().ValorSalarial(1, 7, 30, QStringLiteral(" 1"), QDate(2018, 1, 1), QStringLiteral("600"),
                            {{QStringLiteral("V_FECH_FIN"), QDate(2018, 3, 31)}});
    Empresa().Nomina(1, 999, QStringLiteral(" 3"), 7,
                     {{QStringLiteral("S_IMP_EMB"), M("100").toVariant()}, {QStringLiteral("S_MES_IRPF"), 3}});
    CalculaAutonom(1, 999, tpMes3, tPYctc_Esborrar);
    EXPECT_EQ(Nomines(1, " 3"), 0);
    EXPECT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM PYVSL WHERE V_NUMTRA = 1 AND V_CONCEPTO = 30 "
                                    "AND V_FECH_FIN IS NULL")),
              1);
}

TEST_P(WorkerCalculation, AProratedExtraPayIsRemovedThoughACalculationWasAsked)
{
    Connexio().ExecSQL(QStringLiteral("UPDATE PYTRA SET T_CALC_PEX = 'P' WHERE T_NUMERO = 1"));
    Empresa().Nomina(1, 999, QStringLiteral("E1"), 7);
    Empresa().Nomina(2, 999, QStringLiteral("E1"), 7);
    CalculaAutonom(1, 999, tpExtra1, tPYctc_Calcul);
    EXPECT_EQ(Nomines(1, "E1"), 0);
    EXPECT_EQ(Nomines(2, "E1"), 1);
}

// A worker who left before the exercise: his extra pay is removed, except by an arrears run.
TEST_P(WorkerCalculation, AnArrearsRunKeepsAnExtraPayOutsideRegistration)
{
    Treballador(3, 999, {{QStringLiteral("T_F_BAJA"), QDate(2017, 6, 30)}, {QStringLiteral("T_CAUSABAJ"), 2}});
    for (bool endarreriments : {true, false}) {
        Connexio().ExecSQL(QStringLiteral("DELETE FROM PYSAL WHERE S_NUMTRA = 3"));
        Empresa().Nomina(3, 999, QStringLiteral("E1"), 7, {{QStringLiteral("S_S_DEVENG"), M("500").toVariant()}});
        CalculaAutonom(3, 999, tpExtra1, tPYctc_Calcul, endarreriments);
        EXPECT_EQ(Nomines(3, "E1"), endarreriments ? 1 : 0) << (endarreriments ? "arrears" : "calculation");
    }
}

TEST_P(WorkerCalculation, FixedGrossAndNetAreKeptAndInherited)
{
    // Recalculation: the stored fixed gross stays.
    Empresa().Nomina(1, 999, QStringLiteral(" 3"), 7,
                     {{QStringLiteral("S_DEVENGFI"), M("1500").toVariant()}, {QStringLiteral("S_LIQUIDFI"), QVariant()}});
    CalculaAutonom(1, 999, tpMes3, tPYctc_ReCalcul);
    EXPECT_EQ(MonedaNomina(1, 999, " 3", "S_DEVENGFI"), M("1500"));
    EXPECT_TRUE(ValorNomina(1, 999, " 3", "S_LIQUIDFI").isNull());

    // A new month takes the previous month's fixed gross and net.
    Empresa().Nomina(2, 999, QStringLiteral(" 2"), 7,
                     {{QStringLiteral("S_DEVENGFI"), M("1300").toVariant()},
                      {QStringLiteral("S_LIQUIDFI"), M("1100").toVariant()}});
    CalculaAutonom(2, 999, tpMes3);
    EXPECT_EQ(MonedaNomina(2, 999, " 3", "S_DEVENGFI"), M("1300"));
    EXPECT_EQ(MonedaNomina(2, 999, " 3", "S_LIQUIDFI"), M("1100"));
}

// Concept 4, a plus of free price, carries what the fixed net needs.
TEST_P(WorkerCalculation, AFixedNetSettlesOnTheNetSought)
{
    Connexio().ExecSQL(QStringLiteral("UPDATE PYCON SET C_DESCR4 = 'PLUS', C_STACR4 = 'S', C_CLACO4 = '1', "
                                      "C_CLARE4 = 'I'"));
    Empresa().Nomina(2, 999, QStringLiteral(" 3"), 7,
                     {{QStringLiteral("S_LIQUIDFI"), M("1000").toVariant()}, {QStringLiteral("S_DEVENGFI"), QVariant()}});
    CalculaAutonom(2, 999, tpMes3, tPYctc_ReCalcul);
    EXPECT_EQ(MonedaNomina(2, 999, " 3", "S_LIQUIDO"), M("1000"));
    EXPECT_EQ(MonedaNomina(2, 999, " 3", "S_LIQUIDFI"), M("1000"));
}

// A fixed net of nothing, inherited from February, that concept 4 (no quantity) cannot reach:
// the passes repeat over a payslip their steps no longer change, withholding included, and
// it ends as one without a fixed net, standalone or prepared.
TEST_P(WorkerCalculation, AFixedNetOutOfReachEndsAsThePayslipWithoutIt)
{
    Treballador(3, 999);
    Connexio().ExecSQL(QStringLiteral("UPDATE PYTRA SET T_RET_IRPF = 10 WHERE T_NUMERO IN (1, 3)"));
    Empresa().Nomina(1, 999, QStringLiteral(" 2"), 7, {{QStringLiteral("S_LIQUIDFI"), M("0").toVariant()}});
    for (bool preparat : {false, true}) {
        SCOPED_TRACE(preparat ? "prepared" : "standalone");
        if (preparat)
            CalculaPreparat({{1, 999}, {3, 999}}, tpMes3);
        else
            for (int treballador : {1, 3})
                CalculaAutonom(treballador, 999, tpMes3);
        EXPECT_EQ(MonedaNomina(1, 999, " 3", "S_LIQUIDFI"), Money());
        EXPECT_TRUE(ValorNomina(3, 999, " 3", "S_LIQUIDFI").isNull());
        // 10 % of 1,200.00 withheld and 4.70 % of it contributed.
        for (int treballador : {1, 3}) {
            EXPECT_EQ(MonedaNomina(treballador, 999, " 3", "S_RREN_PDI"), M("120")) << treballador;
            EXPECT_EQ(MonedaNomina(treballador, 999, " 3", "S_LIQUIDO"), M("1023.60")) << treballador;
        }
        for (const char* camp : {"S_S_DEVENG", "S_BASECC", "S_BASEAT", "S_BREN_PDI", "S_RET_IRPF"})
            EXPECT_EQ(MonedaNomina(1, 999, " 3", camp), MonedaNomina(3, 999, " 3", camp)) << camp;
        EXPECT_EQ(LiniesBase(1, " 3"), LiniesBase(3, " 3"));
        EXPECT_EQ(LiniesQuota(1, " 3"), LiniesQuota(3, " 3"));
        EXPECT_GT(LiniesBase(1, " 3"), 0);
    }
}

// A fixed net with the withholding brought up to date, on a scale whose rate follows the pay:
// concept 4 lowers the pay until a pass changes nothing, then the fixed-net loop sets a lower
// rate, and the passes after it withhold by that rate and settle the net again, twice over.
TEST_P(WorkerCalculation, AFixedNetWithholdsByTheRateItsLoopUpdates)
{
    // 15 % up to 12,000.00 and 30 % above, with no reduction, minimum or exemption.
    tValorsFilaPY escala{{QStringLiteral("R_CR_TPC1"), M("15").toVariant()},
                         {QStringLiteral("R_CR_BH2"), M("12000").toVariant()},
                         {QStringLiteral("R_CR_TPC2"), M("30").toVariant()}};
    for (int i = 3; i <= 5; ++i)
        escala.emplace_back(QStringLiteral("R_CR_BH%1").arg(i), M("9999999").toVariant());
    Empresa().Insereix(QStringLiteral("PYIRP"), escala);
    Connexio().ExecSQL(QStringLiteral("UPDATE PYTRA SET T_RET_IRPF = 10 WHERE T_NUMERO = 1"));
    Empresa().Nomina(1, 999, QStringLiteral(" 0"), 7,
                     {{QStringLiteral("S_BREN_PDI"), M("14400").toVariant()}, {QStringLiteral("S_CANT1"), 360}});
    // Concept 4, of free price, is money income.
    Connexio().ExecSQL(QStringLiteral("UPDATE PYCON SET C_DESCR4 = 'PLUS', C_STACR4 = 'S', C_CLACO4 = '1', "
                                      "C_CLARE4 = 'D'"));
    Empresa().Nomina(1, 999, QStringLiteral(" 3"), 7,
                     {{QStringLiteral("S_LIQUIDFI"), M("1000").toVariant()}, {QStringLiteral("S_DEVENGFI"), QVariant()}});
    tPYCalcul motor;
    motor.CalculTreballador(context, tPYctc_ReCalcul, tpMes3, 1, 999, {}, QString(), true, false, false, false);

    // The rate of 5 % the first withholding gave, lowered by the loop to 4.74 % and 4.73 %.
    const Money tipus = MonedaNomina(1, 999, " 3", "S_RET_IRPF");
    EXPECT_EQ(tipus, M("4.73"));
    const Money base = MonedaNomina(1, 999, " 3", "S_BREN_PDI");
    EXPECT_EQ(base, M("1049.65"));
    EXPECT_EQ(MonedaNomina(1, 999, " 3", "S_RREN_PDI"), base.multipliedBy(tipus).dividedBy(Money(100)).roundedTo(2));
    EXPECT_EQ(MonedaNomina(1, 999, " 3", "S_LIQUIDO"), M("1000"));
}

TEST_P(WorkerCalculation, AWorkerWithoutRegistrationDaysGetsTheHeaderOnly)
{
    // The variation of 31 March continues one of the 1st to the 30th: a monthly payslip of 30
    // days leaves it none.
    Treballador(4, 1, {{QStringLiteral("T_F_BAJA"), QDate(2018, 3, 30)}, {QStringLiteral("T_CAUSABAJ"), 1}});
    Treballador(4, 999, {}, QDate(2018, 3, 31));
    CalculaAutonom(4, 999, tpMes3);
    ASSERT_EQ(Nomines(4, " 3"), 1);
    EXPECT_LT(ValorNomina(4, 999, " 3", "S_DIASALTA").toInt(), 1);
    EXPECT_EQ(ValorNomina(4, 999, " 3", "S_NUMEMP").toInt(), 7);
    EXPECT_TRUE(MonedaNomina(4, 999, " 3", "S_S_DEVENG").isZero());
    EXPECT_EQ(LiniesBase(4, " 3"), 0);
}

// The engine keeps nothing of one worker for the next: a maternity substitution looked up
// for the first is looked up again for the second.
TEST_P(WorkerCalculation, TwoWorkersShareNoState)
{
    tPYCalcul motorUnic;
    for (int treballador : {1, 2})
        motorUnic.CalculTreballador(context, tPYctc_Calcul, tpMes3, treballador, 999, {}, QString(), false, false,
                                    false, false);
    EXPECT_EQ(MonedaNomina(1, 999, " 3", "S_LIQUIDO"), MonedaNomina(2, 999, " 3", "S_LIQUIDO"));
    EXPECT_EQ(LiniesBase(1, " 3"), LiniesBase(2, " 3"));
}

// ---- The mends

class tPYCalculTreballadorProva : public tPYCalcul {
public:
    using tPYCalcul::fSemaforDinsCalcul;
};

TEST_P(WorkerCalculation, ACallInsideARunningOneIsRefusedAtOnce)
{
    tPYCalculTreballadorProva motorEnCurs;
    motorEnCurs.fSemaforDinsCalcul = true;
    try {
        motorEnCurs.CalculTreballador(context, tPYctc_Calcul, tpMes3, 1, 999, {}, QString(), false, false, false,
                                      false);
        FAIL() << "the second calculation was not refused";
    } catch (const EM72Error& error) {
        EXPECT_TRUE(error.Missatge().contains(QStringLiteral("Ya se está calculando una nómina")))
            << error.Missatge().toStdString();
    }
    // The running calculation keeps its flag; nothing was calculated.
    EXPECT_TRUE(motorEnCurs.fSemaforDinsCalcul);
    EXPECT_EQ(Nomines(1, " 3"), 0);
}

TEST_P(WorkerCalculation, AFailedStepLeavesNothingOfTheWorker)
{
    tPYCalculTreballadorProva motorPreparat;
    motorPreparat.CreaQuerysPerPrepararCaches(context, tpMes3, 7, -1, 0);
    motorPreparat.PreparaCaches(context, tpMes3, tPYctc_Calcul, 1, 999);
    motorPreparat.CalculTreballador(context, tPYctc_Calcul, tpMes3, 1, 999, {}, QString(), false, false, false, false);
    const int nomines = motorPreparat.cw_PYSAL->RecordCount();
    const int bases = motorPreparat.cw_PYLBC_T->RecordCount();
    const int treballadors = motorPreparat.cw_PYTRA->RecordCount();

    motorPreparat.PreparaCaches(context, tpMes3, tPYctc_Calcul, 2, 999);
    // Base lines of another table's structure: the step that clears them fails after the
    // payslip row was made.
    tPYDataSet altraEstructura;
    altraEstructura.CopiaEstructura(context->Taules, NumTaulaPYSAL, *motorPreparat.dPYSAL);
    motorPreparat.dPYLBC_V = &altraEstructura;
    EXPECT_THROW(motorPreparat.CalculTreballador(context, tPYctc_Calcul, tpMes3, 2, 999, {}, QString(), false, false,
                                                 false, false),
                 EM72Error);
    EXPECT_FALSE(motorPreparat.fSemaforDinsCalcul);
    EXPECT_EQ(motorPreparat.cw_PYSAL->RecordCount(), nomines);
    EXPECT_EQ(motorPreparat.cw_PYLBC_T->RecordCount(), bases);
    EXPECT_EQ(motorPreparat.cw_PYTRA->RecordCount(), treballadors);

    motorPreparat.EscriuResultatsCalcul(tPYctc_Calcul);
    EXPECT_EQ(Nomines(1, " 3"), 1);
    EXPECT_EQ(Nomines(2, " 3"), 0);
    EXPECT_EQ(LiniesBase(2, " 3"), 0);
}

// The closing copy drops a worker's earlier lines of the write cache by key: calculated twice,
// or again after another worker, no line is doubled and the other's stay.
TEST_P(WorkerCalculation, TheWriteCacheHoldsEachLineOnce)
{
    tPYCalcul motorPreparat;
    motorPreparat.CreaQuerysPerPrepararCaches(context, tpMes3, 7, -1, 0);
    const auto calcula = [&](int parTreballador) {
        motorPreparat.PreparaCaches(context, tpMes3, tPYctc_Calcul, parTreballador, 999);
        motorPreparat.CalculTreballador(context, tPYctc_Calcul, tpMes3, parTreballador, 999, {}, QString(), false,
                                        false, false, false);
    };
    const auto liniesDe = [&](tPYDataSet* parCache, const char* parCamp, int parTreballador) {
        int linies = 0;
        for (parCache->First(); !parCache->Eof(); parCache->Next())
            linies += parCache->FieldByName(QLatin1String(parCamp)).AsInteger() == parTreballador ? 1 : 0;
        return linies;
    };
    calcula(1);
    const int bases = liniesDe(motorPreparat.cw_PYLBC_T, "C_NUMTRA", 1);
    const int quotes = liniesDe(motorPreparat.cw_PYLCS_T, "L_NUMTRA", 1);
    ASSERT_GT(bases, 0);
    calcula(2);
    calcula(1);
    calcula(1);
    EXPECT_EQ(liniesDe(motorPreparat.cw_PYLBC_T, "C_NUMTRA", 1), bases);
    EXPECT_EQ(liniesDe(motorPreparat.cw_PYLCS_T, "L_NUMTRA", 1), quotes);
    EXPECT_EQ(liniesDe(motorPreparat.cw_PYLBC_T, "C_NUMTRA", 2), bases);
    EXPECT_EQ(liniesDe(motorPreparat.cw_PYSAL, "S_NUMTRA", 1), 1);

    motorPreparat.EscriuResultatsCalcul(tPYctc_Calcul);
    EXPECT_EQ(LiniesBase(1, " 3"), bases);
    EXPECT_EQ(LiniesBase(2, " 3"), bases);
    EXPECT_EQ(Nomines(1, " 3"), 1);
}

// The rows a caller bound for payslip maintenance are the caller's before and after a
// standalone calculation on the same engine.
TEST_P(WorkerCalculation, TheCallersDatasetsStayTheCallers)
{
    Empresa().Nomina(1, 999, QStringLiteral(" 3"), 7);
    tPYCalcul lector;
    lector.CreaQuerysPerPrepararCaches(context, tpMes3, 7, 1, 0);
    lector.PreparaCaches(context, tpMes3, tPYctc_Calcul, 1, 999);
    tPYDataSet treballadors;
    tPYDataSet nomines;
    treballadors.CopiaEstructura(context->Taules, NumTaulaPYTRA, *lector.dPYTRAx);
    nomines.CopiaEstructura(context->Taules, NumTaulaPYSAL, *lector.dPYSAL);
    treballadors.CopiaRegistre(*lector.dPYTRAx);
    nomines.CopiaRegistre(*lector.dPYSAL);

    tPYCalcul motorManteniment;
    motorManteniment.PreparaCachesPerMantenimentPYSAL(context, &treballadors, &nomines, nullptr, &treballadors, nullptr);
    motorManteniment.CalculTreballador(context, tPYctc_Calcul, tpMes3, 2, 999, {}, QString(), false, false, false,
                                       false);
    EXPECT_NE(motorManteniment.dPYSAL, &nomines);
    EXPECT_EQ(nomines.RecordCount(), 1);
    EXPECT_EQ(treballadors.RecordCount(), 1);
    nomines.First();
    EXPECT_EQ(nomines.FieldByName(QStringLiteral("S_NUMTRA")).AsInteger(), 1);
    EXPECT_EQ(Nomines(2, " 3"), 1);
}

// A year of payslips calculated by the engine read back by the annual summary of
// withholdings: its money perceptions and withholdings are the payslips' sums.
TEST_P(WorkerCalculation, AYearReadBackByTheAnnualSummary)
{
    Connexio().ExecSQL(QStringLiteral("UPDATE PYTRA SET T_NIF = '11111111H', T_RET_IRPF = 2 WHERE T_NUMERO = 1"));
    Connexio().ExecSQL(QStringLiteral("UPDATE PYTRA SET T_NIF = '22222222J' WHERE T_NUMERO = 2"));
    for (int mes = 1; mes <= 12; ++mes)
        CalculaAutonom(1, 999, tPeriode(tpMes1 + mes - 1));
    ASSERT_EQ(Compta(QStringLiteral("SELECT COUNT(*) FROM PYSAL WHERE S_NUMTRA = 1")), 12);

    Money percebut;
    Money retingut;
    const std::unique_ptr<DbQuery> nomines =
        Connexio().Open(QStringLiteral("SELECT S_BREN_PDI, S_RREN_PDI FROM PYSAL WHERE S_NUMTRA = 1"));
    while (nomines->Next()) {
        percebut += Money::fromVariant(nomines->Value(0));
        retingut += Money::fromVariant(nomines->Value(1));
    }
    EXPECT_EQ(percebut.toString(), QStringLiteral("14400"));
    EXPECT_GT(retingut, Money());

    tM72Opcions opcions;
    opcions.fPosaValorOpcio(QStringLiteral("Operacion"), 1);
    tTaulesRetencions190 taules;
    CarregaDadesRetencions190(*context, QStringLiteral("B00000000"), opcions, taules);
    tM72TaulaMemoria& linies = *taules.PYTEM;
    Money percebut190;
    Money retingut190;
    int liniesTreballador = 0;
    for (linies.First(); linies.HasCurrent();) {
        if (linies.FieldValue("L_NIFTRA").toString().trimmed() == QLatin1String("11111111H")) {
            percebut190 += Money::fromVariant(linies.FieldValue("L_IMP_DIN"));
            retingut190 += Money::fromVariant(linies.FieldValue("L_RET_DIN"));
            ++liniesTreballador;
        }
        linies.Next();
        if (linies.Eof())
            break;
    }
    EXPECT_GE(liniesTreballador, 1);
    EXPECT_EQ(percebut190.toString(), percebut.toString());
    EXPECT_EQ(retingut190.toString(), retingut.toString());
}

// The leave steps inside the whole calculation: a maternity month stores its days and base
// lines, a sickness episode its benefit days.
TEST_P(WorkerCalculation, LeaveMonthsThroughTheWholeCalculation)
{
    const QDate marc(2018, 3, 1);
    Treballador(5, 999, {}, QDate(2017, 3, 1),
                QString(marc.dayOfYear() - 1, u' ') + QString(31, u'M') + QString(366 - marc.dayOfYear() - 30, u' '));
    Treballador(6, 999, {}, QDate(2017, 3, 1),
                QString(marc.dayOfYear() + 3, u' ') + QStringLiteral("I") + QString(19, u'E')
                    + QString(366 - marc.dayOfYear() - 23, u' '));
    Empresa().Nomina(5, 999, QStringLiteral(" 2"), 7,
                     {{QStringLiteral("S_BASECC"), M("1200").toVariant()}, {QStringLiteral("S_BASEAT"), M("1200").toVariant()},
                      {QStringLiteral("S_DIASALTA"), 30}});
    Empresa().Nomina(6, 999, QStringLiteral(" 2"), 7,
                     {{QStringLiteral("S_BASECC"), M("1200").toVariant()}, {QStringLiteral("S_BASEAT"), M("1200").toVariant()},
                      {QStringLiteral("S_DIASALTA"), 30}});
    CalculaPreparat({{5, 999}, {6, 999}}, tpMes3);
    EXPECT_EQ(ValorNomina(5, 999, " 3", "S_P_MAT_DI").toInt(), 30);
    EXPECT_EQ(MonedaNomina(5, 999, " 3", "S_P_MAT_CC"), M("40"));
    EXPECT_GT(Compta(QStringLiteral("SELECT COUNT(*) FROM PYLBC WHERE C_NUMTRA = 5 AND C_PERIODO = ' 3' "
                                    "AND C_CODIGO = 509")),
              0);
    EXPECT_GT(ValorNomina(6, 999, " 3", "S_P_ENF_DI").toInt(), 0);
    EXPECT_EQ(ValorNomina(6, 999, " 3", "S_P_MAT_DI").toInt(), 0);
}

// An extra pay of its own payslip (30 days accrued over the twelve months to 30 June, paid
// on 15 July): its registration days and its withholding month.
TEST_P(WorkerCalculation, AnExtraPayIsCalculated)
{
    Connexio().ExecSQL(QStringLiteral("UPDATE PYPEI SET C_PEFPA1 = :F, C_PEFDEV1 = :D, C_PEPCOMP1 = 12, C_PEG1DI1 = 30"),
                       DbParams({{"F", QDate(2018, 7, 15)}, {"D", QDate(2018, 6, 30)}}));
    CalculaAutonom(1, 999, tpExtra1);
    ASSERT_EQ(Nomines(1, "E1"), 1);
    EXPECT_EQ(ValorNomina(1, 999, "E1", "S_MES_IRPF").toInt(), 7);
    // A whole year of accrual: the 30 days of the pay.
    EXPECT_EQ(ValorNomina(1, 999, "E1", "S_DIASALTA").toInt(), 30);
}

INSTANTIATE_TEST_SUITE_P(Motors, WorkerCalculation, ::testing::Values(te_FireBird, te_MySql), NomMotorNomina);

}  // namespace
