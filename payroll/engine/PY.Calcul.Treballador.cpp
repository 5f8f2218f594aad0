// The worker calculation: every step of the engine for one worker variation and period, the
// passes that settle net pay and withholding, and the copy of the worker's results into the
// write caches.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Calcul.IRPF.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace {

// At most this many withholding runs settle a fixed net pay.
constexpr int cMaxRetencionsLiquidFixTreballador = 21;

// Clears the re-entrance flag when the calculation ends, by an error too.
class tSemaforCalculTreballador {
public:
    // Takes the flag by reference and sets it at once. The object must be made only after the flag
    // has been found clear, since its destructor clears it whoever had set it.
    explicit tSemaforCalculTreballador(bool& parSemafor) : fSemafor(parSemafor) { fSemafor = true; }
    ~tSemaforCalculTreballador() { fSemafor = false; }
    // A copy would clear the flag at its own end, while the calculation was still running.
    tSemaforCalculTreballador(const tSemaforCalculTreballador&) = delete;
    tSemaforCalculTreballador& operator=(const tSemaforCalculTreballador&) = delete;

private:
    bool& fSemafor;
};

template <typename tNomCamp>
bool EsNulTreballador(const tPYDataSet* parDataSet, const tNomCamp& parCamp)
{
    return conceptespy::EsNul(parDataSet, parCamp);
}

template <typename tNomCamp>
int NumeroTreballadorFila(const tPYDataSet* parFila, const tNomCamp& parCamp)
{
    return int(parFila->FieldByName(parCamp).AsInteger());
}

QString TextTreballadorFila(const tPYDataSet* parFila, const char* parCamp)
{
    return parFila->FieldByName(parCamp).AsString();
}

// Deletes the rows of a write cache for which parEsDeLaClau holds, wherever they stand.
template <typename tEsDeLaClau>
void TreuFilesEscripturaTreballador(tPYDataSet* parEscriptura, tEsDeLaClau parEsDeLaClau)
{
    // Delete leaves the cursor on the row that follows, so only a row that is kept needs Next;
    // moving after a deletion would skip one.
    parEscriptura->First();
    while (!parEscriptura->Eof()) {
        if (parEsDeLaClau(parEscriptura))
            parEscriptura->Delete();
        else
            parEscriptura->Next();
    }
}


}  // namespace

// The request of one call and the progress of its passes. Every step gets it by reference, and
// several change it: Operacio turns to manual after the first round, or to deletion when no
// payslip is due.
struct tPYCalcul::tExecucioTreballador {
    tPYCalcul_TipusCalcul Operacio = tPYctc_Calcul;
    tPeriode Periode = tpNoSeleccionat;
    int NumTRA = 0;
    int NumVAR = 0;
    // Points to the caller's array, which lives as long as the call does; the object must not
    // outlast it.
    const tPYCalc_ArrayDiesStatus* ArrayDiesStatus = nullptr;
    QString Comentari;
    bool ActualitzarIRPF = false;
    bool CopiarAComptes = false;
    bool CopiarDeduccions = false;
    bool SonEndarreriments = false;
    bool Autonom = false;

    // Set once the withholding step has been gone through. From then on a pass may be cut down to
    // its closing steps.
    bool IRPFFet = false;
    // Tells that the costs match the current contribution lines. Deleting the lines clears it, so
    // that both are made again together.
    bool CostosFets = false;
    // Once the lines are merged they are no longer deleted and rebuilt by later passes.
    bool LiniesFusionades = false;
    // Keeps the last calculation or recalculation asked for, since Operacio has already become
    // manual when the garnishment is worked out. It stays empty when the run was manual from the
    // start.
    std::optional<tPYCalcul_TipusCalcul> OperacioEmbargament;
    // In a deletion the salary values are written only if EsborraNominaCalculada has reopened a
    // garnishment row.
    bool HaDEscriureValorsSalarials = true;
    bool Malaltia = false;
    bool Accident = false;
};

// The engine's own figures that its steps keep from one to the next.
struct tPYCalcul::tXifresPassada {
    // These fields are compared as a whole to decide whether a pass can be skipped. A figure that
    // a step keeps for the next one must be both declared here and filled in XifresPassada, or a
    // change in it would go unseen.
    bool HaMiratBonificacioMaternitat = false;
    bool EsMaternitatBonificada = false;
    QDateTime DataIniciMaternitat, DataFinalMaternitat;
    QVector<QDateTime> DataIniSubstMaternitat, DataFiSubstMaternitat;
    bool HaMiratBonificacioRiscPerEmbaras = false;
    bool EsRiscPerEmbarasBonificat = false;
    QDateTime DataIniciRiscPerEmbaras, DataFinalRiscPerEmbaras;
    QVector<QDateTime> DataIniSubstRiscEmbaras, DataFiSubstRiscEmbaras;
    Money ImportAjustEndarreriments;
    int HoresFormacioPresencial = 0, HoresFormacioADistancia = 0, HoresFormacioTutoria = 0;
    Money ImportFormacioTutoria;
    Money PluriocupacioFOGASA, PluriocupacioATUR, PluriocupacioFP;
    tMatriuTramsCreta TramsCreta{};
    // The run's flags the steps read or set.
    tPYCalcul_TipusCalcul Operacio = tPYctc_Calcul;
    bool IRPFFet = false, CostosFets = false, LiniesFusionades = false, Malaltia = false, Accident = false;

    // The comparison is memberwise, so a new field takes part in it without further code.
    bool operator==(const tXifresPassada&) const = default;
};

// A photograph of each dataset, in the order LlistaDataSetsDelMotor gives them, and the figures.
struct tPYCalcul::tEstatPassada {
    // The pointer is kept beside its photograph so that a field now holding another dataset, or
    // none, is noticed.
    std::vector<std::pair<tPYDataSet*, tPYDataSet::tFotografia>> DataSets;
    tXifresPassada Xifres;
};

// A pass whose steps left every value as they found it, kept with where they left the
// datasets: a later pass that finds the same again would only do the same once more.
struct tPYCalcul::tPassadesGuardades {
    // Inici and Final mean something only while this is true; CalculaPassadesNomina lowers it
    // before the steps start writing.
    bool Guardada = false;
    tEstatPassada Inici;
    tEstatPassada Final;
    // The start of the pass being calculated.
    tEstatPassada Nova;
};

// The structure is defined in this file, so the delete stands here, where its full type is known.
void tPYCalcul::AlliberaPassadesGuardades(tPassadesGuardades* parPassades) { delete parPassades; }

// Runs one worker variation from the caches to the results. Standalone, it prepares the caches,
// writes the results and lets go of the borrowed datasets; with external datasets the caller keeps
// those tasks. The arrears flag leaves the results in the working datasets, with nothing copied to
// the write caches.
void tPYCalcul::CalculTreballador(tM72DadesDeThread* parThread, tPYCalcul_TipusCalcul parOperacio, tPeriode parPeriode,
                                  int parNumTRA, int parNumVAR, const tPYCalc_ArrayDiesStatus& parArrayDiesStatus,
                                  const QString& parComentari, bool parActualitzarIRPF, bool parCopiarAComptes,
                                  bool parCopiarDeduccions, bool parSonEndarreriments)
{
    // Only a call from inside the running one can find the flag set on this thread: waiting
    // for it would never end.
    if (fSemaforDinsCalcul)
        throw EM72Error(QStringLiteral("Ya se está calculando una nómina con este motor de cálculo; "
                                       "no se puede empezar otro cálculo hasta que termine el primero."));
    // Made after the check above: a refused inner call must not clear the flag of the calculation
    // still running.
    tSemaforCalculTreballador semafor(fSemaforDinsCalcul);

    tExecucioTreballador execucio;
    execucio.Operacio = parOperacio;
    execucio.Periode = parPeriode;
    execucio.NumTRA = parNumTRA;
    execucio.NumVAR = parNumVAR;
    execucio.ArrayDiesStatus = &parArrayDiesStatus;
    execucio.Comentari = parComentari;
    execucio.ActualitzarIRPF = parActualitzarIRPF;
    execucio.CopiarAComptes = parCopiarAComptes;
    execucio.CopiarDeduccions = parCopiarDeduccions;
    execucio.SonEndarreriments = parSonEndarreriments;
    execucio.HaDEscriureValorsSalarials = parOperacio != tPYctc_Esborrar;

    fPeriodeACalcular = parPeriode;
    fThread = parThread;
    // Noted before the caches are prepared, so the whole run, its error path included, follows the
    // mode in which it began.
    execucio.Autonom = !fDatasetsExterns;
    try {
        if (execucio.Autonom) {
            CreaQuerysPerPrepararCaches(fThread, fPeriodeACalcular, -1, parNumTRA, parNumVAR);
            PreparaCaches(fThread, fPeriodeACalcular, parOperacio, parNumTRA, parNumVAR);
            // Set again after the preparation, so that the next call also finds the engine in
            // standalone mode.
            fDatasetsExterns = false;
        }
        ReiniciaEstatTreballador();
        ExecutaCalculTreballador(execucio);
        if (!execucio.SonEndarreriments) {
            CopiaResultatsAEscriptura(execucio);
            if (execucio.Autonom)
                EscriuResultatsCalcul(execucio.Operacio);
        }
    } catch (...) {
        // Standalone, the write caches hold this worker only: nothing of a failed calculation
        // may be written by a later one.
        if (execucio.Autonom)
            for (tPYDataSet* escriptura : {cw_PYSAL, cw_PYLBC_T, cw_PYLCS_T, cw_PYTRA, cw_PYVSL_T})
                if (escriptura)
                    escriptura->EmptyDataSet();
        // The borrowed datasets are let go on failure as on success, so that no field keeps
        // pointing at them after the call.
        if (execucio.Autonom)
            AlliberaCachesNoPropies();
        throw;
    }
    if (execucio.Autonom)
        AlliberaCachesNoPropies();
}

// Decides what the period needs before any figure is calculated. A worker without a row or outside
// the period, a deletion and an extra pay already prorated by month all end in deleting the
// payslip; the rest go on to CalculaNominaTreballador.
void tPYCalcul::ExecutaCalculTreballador(tExecucioTreballador& parExecucio)
{
    if (!TeFilaActual(dPYTRAx) || !EsPeriodeACalcular(fPeriodeACalcular)) {
        // Not registered in the period; an arrears run keeps the extra pays.
        if (!(EsPeriodePagaPY(fPeriodeACalcular) && parExecucio.SonEndarreriments))
            EsborraNominaCalculada(parExecucio);
        return;
    }
    if (parExecucio.Operacio == tPYctc_Esborrar) {
        EsborraNominaCalculada(parExecucio);
        // The payslip is already gone here, so the withholding is calculated over what remains.
        // The operation passed is still the deletion.
        tPYCalculIRPFMotor::CalcIRPF(fThread, fPeriodeACalcular, dPYTRAx, cPYSAL_PV, cPYTRAx_V, cPYEMP, cPYTRAx999,
                                     cPYLCS_PV, cPYLCSI_PV, cPYINT_V, cPYINTAnt_V, cPYIRP, cPYCOT,
                                     parExecucio.Operacio, false);
        return;
    }
    const bool pagaProrratejada = LlegeixText(dPYTRAx, "T_CALC_PEX"_camp) == QLatin1String("P");
    if (EsPeriodeAtrassosPY(fPeriodeACalcular) && !pagaProrratejada) {
        dPYSAL->First();
        const bool hiHaNomina = TeFilaActual(dPYSAL);
        // The adjustment is what the stored total has beyond the present columns: 1200 stored
        // against 1150 summed gives 50. With no payslip the stored part counts as zero.
        // SumaMeritacions and SumaIRPFDinerari add it later, so it must be set before the passes.
        fImportAjustEndarreriments =
            (hiHaNomina ? LlegeixMoneda(dPYSAL, "S_S_DEVENG"_camp) : Money()) - SumaColumnaMeritacions();
        // When SumaColumnaMeritacions sums by columns it includes S_PROR_PEX, and the subtraction
        // above takes it off. A worker without "P" does not get it back through the totals of an
        // arrears period, so it is returned here.
        if (parExecucio.Operacio == tPYctc_ReCalcul || parExecucio.Operacio == tPYctc_Manual)
            fImportAjustEndarreriments += LlegeixMoneda(dPYSAL, "S_PROR_PEX"_camp);
    }
    // With the extra pays prorated by month, this period has no payslip of its own, and one left
    // from before is removed.
    if (EsPeriodePagaPY(fPeriodeACalcular) && pagaProrratejada) {
        EsborraNominaCalculada(parExecucio);
        return;
    }
    CalculaNominaTreballador(parExecucio);
}

// Makes sure the payslip row exists, fills in the days registered and hands over to the passes or
// to the extra pay. A new row inherits the fixed amounts of the previous month; an existing one
// keeps its own.
void tPYCalcul::CalculaNominaTreballador(tExecucioTreballador& parExecucio)
{
    dPYSAL->First();
    if (!TeFilaActual(dPYSAL)) {
        QVariant devengFix;
        QVariant liquidFix;
        Money avancament;
        Money altresDeduccions;
        const int mes = MesDePeriodeSou(fPeriodeACalcular);
        // The previous month is tpMes1 + mes - 2: for March, 3, that is tpMes1 + 1, the second
        // month. January has none to copy from within the year.
        if (mes >= 2 && PosicionaPYSAL_T(cPYSAL_PV, parExecucio.NumVAR, tPeriode(tpMes1 + mes - 2))) {
            devengFix = cPYSAL_PV->FieldByName(QStringLiteral("S_DEVENGFI")).Value();
            liquidFix = cPYSAL_PV->FieldByName(QStringLiteral("S_LIQUIDFI")).Value();
            avancament = LlegeixMoneda(cPYSAL_PV, "S_IMP_ANTI"_camp);
            altresDeduccions = LlegeixMoneda(cPYSAL_PV, "S_IMP_ODED"_camp);
        }
        DonaImportsArrossegats(avancament, altresDeduccions);
        dPYSAL->Append();
        PosaNullsPYSAL(fThread, dPYSAL);
        OmpleCapcaleraNomina(parExecucio.Comentari);
        // A null is not copied: the passes take any value that is not null as a fixed amount, so a
        // zero written here would ask for a gross of zero.
        if (!devengFix.isNull())
            dPYSAL->FieldByName(QStringLiteral("S_DEVENGFI")).SetValue(devengFix);
        if (!liquidFix.isNull())
            dPYSAL->FieldByName(QStringLiteral("S_LIQUIDFI")).SetValue(liquidFix);
        const bool calcul = parExecucio.Operacio == tPYctc_Calcul;
        // Advances are carried over only by a first calculation whose caller asked for it, and
        // only into a new row. The other deductions follow the same rule with their own flag.
        if (!avancament.isZero() && calcul && parExecucio.CopiarAComptes)
            dPYSAL->FieldByName(QStringLiteral("S_IMP_ANTI")).SetAsCurrency(avancament);
        if (!altresDeduccions.isZero() && calcul && parExecucio.CopiarDeduccions)
            dPYSAL->FieldByName(QStringLiteral("S_IMP_ODED")).SetAsCurrency(altresDeduccions);
    } else {
        dPYSAL->Edit();
        // A manual operation leaves the header as it stands in the row.
        if (parExecucio.Operacio == tPYctc_Calcul || parExecucio.Operacio == tPYctc_ReCalcul)
            OmpleCapcaleraNomina(parExecucio.Comentari);
    }
    dPYSAL->Post();

    if (fPeriodeACalcular == tpAny || EsPeriodeMesPY(fPeriodeACalcular)) {
        // The lines of an earlier calculation go before the days are counted and the passes begin,
        // so they cannot mix with the new ones.
        EsborraLiniesPYLBCPeriode(fPeriodeACalcular, parExecucio.NumTRA, parExecucio.NumVAR);
        EsborraPYLCSCalculades(parExecucio.NumTRA, parExecucio.NumVAR);
        int diesAlta = 0;
        if (fPeriodeACalcular == tpAny) {
            diesAlta = DiesAltaAny(false, fThread, dPYTRAx, cPYTRAx_V, dPYSAL, dPYTRAx);
        } else {
            // Only a full calculation marks the days worked; a recalculation or a manual change
            // keeps the marks already in the payslip.
            if (parExecucio.Operacio == tPYctc_Calcul)
                MarcaDiesTreballatsJ();
            MarcaDiesForaDAlta();
            // Both caches are placed on this variation before they are handed to DiesAltaMes
            // together with the row.
            PosicionaPYTRA_T(cPYTRAx_V, parExecucio.NumVAR);
            PosicionaPYINT_T(cPYINT_V, parExecucio.NumVAR);
            diesAlta = DiesAltaMes(fThread, dPYTRAx, cPYTRAx_V, dPYSAL, dPYTRAx, cPYINT_V, cPYINTAnt_V);
        }
        // The days must be in the row before the passes begin: their loop reads S_DIASALTA and
        // makes no pass when it is below 1.
        conceptespy::EscriuFilaActual(dPYSAL, [&] {
            dPYSAL->FieldByName(QStringLiteral("S_DIASALTA")).SetAsInteger(diesAlta);
        });
        CalculaPassadesNomina(parExecucio);
    } else if (EsPeriodePagaPY(fPeriodeACalcular)) {
        CalculaPagaExtraTreballador(parExecucio);
    }

    // Written after the passes, as a record of the caller's choice, "S" or "N"; it is not an input
    // of this run.
    dPYSAL->Edit();
    dPYSAL->FieldByName(QStringLiteral("S_ACT_IRPF"))
        .SetAsString(parExecucio.ActualitzarIRPF ? QStringLiteral("S") : QStringLiteral("N"));
    dPYSAL->Post();
}

// Calculates an extra pay in exactly two rounds. The first finds the bases the withholding needs;
// the second repeats the same steps with the new rates in the payslip. The garnishment comes last,
// once the net pay is final.
void tPYCalcul::CalculaPagaExtraTreballador(tExecucioTreballador& parExecucio)
{
    const Money dies = DiesAltaPaga(NumeroPagaExtra(fPeriodeACalcular));
    conceptespy::EscriuFilaActual(dPYSAL, [&] {
        // The division of whole units drops the fraction: 182.5 days are stored as 182.
        dPYSAL->FieldByName(QStringLiteral("S_DIASALTA")).SetAsInteger(dies.units() / Money::UnitsPerWhole);
    });
    for (;;) {
        const QString periode = LlegeixText(dPYSAL, "S_PERIODO"_camp);
        // The last character of the period's code picks the worker's payment date field: a code
        // ending in 2 reads C_PEFPA2.
        const QString campPagament = QStringLiteral("C_PEFPA") + periode.right(1);
        const QDate pagament = LlegeixData(dPYTRAx, campPagament.toLatin1().constData());
        conceptespy::EscriuFilaActual(dPYSAL, [&] {
            // Without a valid payment date the month is stored as 0.
            dPYSAL->FieldByName(QStringLiteral("S_MES_IRPF")).SetAsInteger(pagament.isValid() ? pagament.month() : 0);
        });
        CalculaValorsUnitaris(parExecucio.Operacio);
        OmpleQuantitatsConceptes(parExecucio.Operacio, *parExecucio.ArrayDiesStatus);
        AplicaVariablesSou(parExecucio.Operacio);
        SumaIRPFEspecie();
        SumaIRPFDinerari();
        SumaConceptesCC();
        SumaBaseHoresExtraF();
        SumaBaseHoresExtraN();
        SumaMeritacions(parExecucio.Operacio, true, fPeriodeACalcular);
        // Comes after the accrued, cash and in-kind sums, as it is the difference between them.
        CalculaBaseExempta();
        CalculaRetencionsIRPF();
        CalculLiquid();
        if (parExecucio.IRPFFet)
            break;
        CalculaIRPFNomina(parExecucio);
        // Set whatever the step above returns, so that the loop ends after the second round even
        // if the withholding was not calculated.
        parExecucio.IRPFFet = true;
    }
    CalculaEmbargament(parExecucio.Operacio, -1);
}

// Repeats the steps until the payslip is settled. The inner loop brings net pay, withholding and
// fixed amounts into agreement. The outer one only matters with a fixed net: it calculates the
// withholding again for the figures found and goes back in while the rate still moves.
void tPYCalcul::CalculaPassadesNomina(tExecucioTreballador& parExecucio)
{
    int retencionsLiquidFix = 0;
    // Kept between calls so that the photographs can reuse their storage; what they hold is not
    // reused, as the next lines show.
    if (!fPassadesGuardades)
        fPassadesGuardades.reset(new tPassadesGuardades);
    tPassadesGuardades& passades = *fPassadesGuardades;
    // A pass saved for another worker or period says nothing about this one.
    passades.Guardada = false;
    for (;;) {
        bool primeraPassada = true;
        while (LlegeixEnter(dPYSAL, "S_DIASALTA"_camp) >= 1) {
            // The start must match in positions too, because the steps may depend on where each
            // cursor stands. If it does, the values are already those the pass would leave, and
            // only the cursors have to be moved.
            if (passades.Guardada && MateixEstatPassada(passades.Inici, parExecucio, true)) {
                TornaALesPosicions(passades.Final);
            } else {
                // Before the withholding no later pass finds the same flags, and with neither a
                // fixed gross nor a fixed net the pass after the withholding is the last one.
                const bool potRepetirse = parExecucio.IRPFFet
                                          && !(EsNulTreballador(dPYSAL, "S_DEVENGFI"_camp)
                                               && EsNulTreballador(dPYSAL, "S_LIQUIDFI"_camp));
                if (potRepetirse)
                    OmpleEstatPassada(passades.Nova, parExecucio, true);
                // The steps are about to write the datasets, so the saved pass is dropped before
                // they run, not after.
                passades.Guardada = false;
                if (!CalculaPassosPassada(parExecucio))
                    continue;
                // Positions are ignored here: a pass that left the same values has changed
                // nothing, even if it moved the cursors. Those final positions are saved apart,
                // without copies of the records, since TornaALesPosicions needs nothing more.
                if (potRepetirse && MateixEstatPassada(passades.Nova, parExecucio, false)) {
                    // The swap hands over the photographs without copying them; Nova is filled
                    // again before its next use.
                    std::swap(passades.Inici, passades.Nova);
                    OmpleEstatPassada(passades.Final, parExecucio, false);
                    passades.Guardada = true;
                }
            }
            if (parExecucio.Operacio == tPYctc_Calcul || parExecucio.Operacio == tPYctc_ReCalcul)
                parExecucio.OperacioEmbargament = parExecucio.Operacio;

            // The net pay is calculated after a skipped pass too, which is why the comparison of
            // states leaves S_LIQUIDO out.
            if (CalculLiquid() && parExecucio.IRPFFet) {
                if (parExecucio.OperacioEmbargament)
                    CalculaEmbargament(*parExecucio.OperacioEmbargament, -1);
                if (EsNulTreballador(dPYSAL, "S_DEVENGFI"_camp) && EsNulTreballador(dPYSAL, "S_LIQUIDFI"_camp))
                    break;
                // With a fixed gross or net, one more pass is made after the first good one, as
                // the withholding and garnishment may have moved the figures. The second good pass
                // ends the loop.
                if (!primeraPassada)
                    break;
                primeraPassada = false;
                continue;
            }
            if (!parExecucio.IRPFFet) {
                // With no withholding to apply and no net to reach, another pass would bring
                // nothing new.
                if (!CalculaIRPFNomina(parExecucio) && EsNulTreballador(dPYSAL, "S_LIQUIDFI"_camp))
                    break;
                parExecucio.IRPFFet = true;
            }
            // After the first round the steps run as a manual change. OperacioEmbargament has
            // already kept the original operation for the garnishment.
            parExecucio.Operacio = tPYctc_Manual;
        }

        // A fixed net pay: the withholding of the net found, until it no longer moves.
        if (EsNulTreballador(dPYSAL, "S_LIQUIDFI"_camp) || retencionsLiquidFix >= cMaxRetencionsLiquidFixTreballador)
            return;
        // The rate the payslip was calculated with. If the new calculation gives the same one, the
        // figures already match it; if 15 becomes 15.2, the inner loop runs again with 15.2. The
        // limit stops two rates from following each other for ever.
        const Money retencio = LlegeixMoneda(dPYSAL, "S_RET_IRPF"_camp);
        CalculaIRPFNomina(parExecucio);
        ++retencionsLiquidFix;
        if (LlegeixMoneda(dPYSAL, "S_RET_IRPF"_camp) == retencio)
            return;
    }
}

// One pass over the payslip: prices and quantities, leaves, totals, bases, withheld amounts and,
// when they are missing, the contribution lines and costs. The net pay is not among its steps. A
// false result makes the caller start the pass again.
bool tPYCalcul::CalculaPassosPassada(tExecucioTreballador& parExecucio)
{
    const bool mes = fPeriodeACalcular != tpAny;
    // Once the withholding is known, and with neither a concept of class E nor a fixed net, the
    // earlier amounts are kept: only the withheld amounts, and any costs still to be made, are
    // calculated.
    const bool nomesTancament =
        parExecucio.IRPFFet && !HiHaConcepteClasseE() && EsNulTreballador(dPYSAL, "S_LIQUIDFI"_camp);
    if (!nomesTancament) {
        // Lines not yet merged are cleared so that this pass can build them again, and the costs
        // are marked as pending with them.
        if (!parExecucio.LiniesFusionades) {
            EsborraLiniesPYLBCPeriode(fPeriodeACalcular, parExecucio.NumTRA, parExecucio.NumVAR);
            EsborraPYLCSCalculades(parExecucio.NumTRA, parExecucio.NumVAR);
            parExecucio.CostosFets = false;
        }
        CalculaValorsUnitaris(parExecucio.Operacio);
        OmpleQuantitatsConceptes(parExecucio.Operacio, *parExecucio.ArrayDiesStatus);
        AplicaVariablesSou(parExecucio.Operacio);
        if (mes) {
            CalculaFiniquitPagues();
            CalculaFiniquitVacances();
            const QString clau = LlegeixText(dPYSAL, "S_CLV_CONT"_camp);
            if (LlegeixEnter(dPYSAL, "S_GRUPO"_camp) != 0 && clau != QLatin1String("999")
                && clau != QLatin1String("995")) {
                // The member flags outlast the pass and belong to the state compared between
                // passes, so a change in them prevents a pass from being skipped.
                MiraBonificacioSubstitucio(QStringLiteral("M"), fHaMiratBonificacioMaternitat,
                                           fEsMaternitatBonificada);
                MiraBonificacioSubstitucio(QStringLiteral("B"), fHaMiratBonificacioRiscPerEmbaras,
                                           fEsRiscPerEmbarasBonificat);
            }
            tDiesTramsMalaltia diesMalaltia{};
            // Both results are kept in the run because the complement's adjustment below depends
            // on them, and a later comparison has to see them.
            parExecucio.Malaltia = CalculMalaltia(parExecucio.Operacio, true, QString(), diesMalaltia);
            parExecucio.Accident = CalculAccident(parExecucio.Operacio);
            // The two branches exclude each other, so the maternity of one pass is handled by a
            // single route.
            if (TeCodiOTreballador() && HiHaVariacioAnteriorBonificada()) {
                CalculMaternitat(parExecucio.Operacio);
            } else {
                CalculMaternitatORisc(parExecucio.Operacio, QStringLiteral("B"));
                CalculMaternitatORisc(parExecucio.Operacio, QStringLiteral("M"));
            }
        }
        // SumaMeritacions does not calculate the prorated pays when it looks at the fixed gross,
        // so they must be ready before it.
        CalculaProrrataPaguesExtra();
        if (!SumaMeritacions(parExecucio.Operacio, true, fPeriodeACalcular))
            return false;
        // With a fixed gross or net the complement is left alone: changing it would move the total
        // that the fixed amount governs. It needs the accrued total just written, and goes before
        // the exempt base, which reads the adjusted one.
        if (mes && (parExecucio.Malaltia || parExecucio.Accident) && EsNulTreballador(dPYSAL, "S_DEVENGFI"_camp)
            && EsNulTreballador(dPYSAL, "S_LIQUIDFI"_camp))
            AjustaComplementIT(parExecucio.Malaltia, parExecucio.Accident);
        SumaIRPFEspecie();
        SumaIRPFDinerari();
        SumaConceptesCC();
        SumaBaseHoresExtraF();
        SumaBaseHoresExtraN();
        CalculaBaseExempta();
        // The bases follow the sums of their columns, and all of them stand before the lines and
        // costs made further down.
        CalculaBaseCC();
        CalculaBaseAT();
        SumaBaseIT();
    }

    // Tied to the pending costs, so that the additional bases are added once for each building of
    // the lines and not in every pass.
    if (EsRegimAgrari() && !parExecucio.CostosFets)
        AfegeixBasesAddicionals();
    CalculaRetencionsIRPF();
    // Builds the lines, merges them, adjusts their bases and calculates the costs over the result,
    // in that order. The flag raised at the end keeps later passes out until the lines are deleted
    // again.
    if (!parExecucio.CostosFets) {
        GeneraLiniesCreta();
        // This result decides whether the next full pass may delete the lines: after a merge they
        // stay, and so do their costs.
        parExecucio.LiniesFusionades = FusionaLiniesPYLBC();
        if (!parExecucio.SonEndarreriments)
            MarcaLiniesConsolidades();
        AjustaBasesLiniesPYLBC();
        CalculaCostosSalarials(fThread, fPeriodeACalcular, dPYTRAx, dPYLCS_V, cPYLBC_PV, cPYTRAx_V, cPYCOT, cPYINT,
                               dPYTRAx, cPYEMP);
        parExecucio.CostosFets = true;
    }
    return true;
}

// Builds the list anew each time, since the fields may point elsewhere by then. The order is
// fixed, which lets two states be compared place by place. Fields without a dataset stay in the
// list as nulls.
void tPYCalcul::LlistaDataSetsDelMotor()
{
    // Every dataset field of the engine (a new one belongs here too: a pass kept over a dataset
    // it does not see could miss a change), then those it made that no field holds.
    fDataSetsPassada.assign(
        {dPYTRAx,     cPYTRAx999,   cPYTRAx_V,   cPYTRAxAnt_V, dPYSAL,       cPYSAL_PV,  cPYSALAnt_PV,
         dPYLBC_V,    cPYLBC_VPeriodeAnterior,   cPYLBC_PV,    cPYLBCAnt_PV, dPYLCS_V,   cPYLCS_PV,
         cPYLCSI_PV,  dPYVSL_V,     cPYINT,      cPYINT_V,     cPYINTAnt,    cPYINTAnt_V, cPYEMP,
         cPYBAS,      cPYCOT,       cPYIRP,      qBD_PYTRA,    qBD_PYTRAAnt, qBD_PYSAL,  qBD_PYSALAnt,
         qBD_PYINT,   qBD_PYINTAnt, qBD_PYLBC,   qBD_PYLBCPeriodeAnterior,   qBD_PYLBCAnt_T, qBD_PYLCS,
         qBD_PYBAS,   qBD_PYCOT,    qBD_PYVSL,   qBD_PYIRP,    cw_PYSAL,     cw_PYLBC_T, cw_PYLCS_T,
         cw_PYTRA,    cw_PYVSL_T});
    // The size before the loop marks the end of the fields. The search stops there, so the
    // datasets appended below are not looked through again.
    const std::ptrdiff_t camps = std::ptrdiff_t(fDataSetsPassada.size());
    for (const auto& propi : fDataSetsPropis)
        if (std::find(fDataSetsPassada.begin(), fDataSetsPassada.begin() + camps, propi.get())
            == fDataSetsPassada.begin() + camps)
            fDataSetsPassada.push_back(propi.get());
}

// Takes the state of every dataset and of the figures. With parAmbCopies the datasets the steps
// write also keep their values, which is needed to compare them after they have been written;
// without it the photograph serves for going back to the positions.
void tPYCalcul::OmpleEstatPassada(tEstatPassada& parEstat, const tExecucioTreballador& parExecucio,
                                  bool parAmbCopies)
{
    // The datasets whose records the steps write: they compare by their values. Any other
    // dataset is the same only while nothing wrote it.
    const std::initializer_list<const tPYDataSet*> escrits{dPYTRAx, cPYTRAx_V, dPYSAL,   cPYSAL_PV, dPYLBC_V,
                                                           cPYLBC_PV, dPYLCS_V, cPYLCS_PV, dPYVSL_V,  cPYINT,
                                                           cPYINT_V};
    LlistaDataSetsDelMotor();
    // Resizing, rather than clearing, keeps the photographs already there and whatever storage
    // they can reuse.
    parEstat.DataSets.resize(fDataSetsPassada.size());
    for (size_t i = 0; i < fDataSetsPassada.size(); ++i) {
        tPYDataSet* dataSet = fDataSetsPassada[i];
        auto& [guardat, foto] = parEstat.DataSets[i];
        guardat = dataSet;
        if (dataSet)
            dataSet->OmpleFotografia(foto, parAmbCopies
                                               && std::find(escrits.begin(), escrits.end(), dataSet) != escrits.end());
    }
    parEstat.Xifres = XifresPassada(parExecucio);
}

// Tells whether the engine stands as it did in parEstat. parAmbPosicio is true when looking for a
// pass to skip, where the cursors count, and false when asking whether a pass changed any value.
bool tPYCalcul::MateixEstatPassada(const tEstatPassada& parEstat, const tExecucioTreballador& parExecucio,
                                   bool parAmbPosicio)
{
    // The figures go first: they are cheap to compare and spare the walk over the datasets when
    // they differ.
    if (XifresPassada(parExecucio) != parEstat.Xifres)
        return false;
    LlistaDataSetsDelMotor();
    if (fDataSetsPassada.size() != parEstat.DataSets.size())
        return false;
    for (size_t i = 0; i < fDataSetsPassada.size(); ++i) {
        // The net pay is the last step's alone, after the pass: no step of a pass reads it.
        const auto& [dataSet, foto] = parEstat.DataSets[i];
        // Another dataset in the same place counts as a change, even with equal contents. Two
        // nulls are equal.
        if (fDataSetsPassada[i] != dataSet
            || (dataSet && !dataSet->MateixaFotografia(foto, parAmbPosicio, "S_LIQUIDO")))
            return false;
    }
    return true;
}

// Only moves cursors. It may be used after MateixEstatPassada has found the saved start again,
// when the values are already right.
void tPYCalcul::TornaALesPosicions(const tEstatPassada& parEstat)
{
    for (const auto& [dataSet, foto] : parEstat.DataSets)
        if (dataSet)
            dataSet->TornaALaPosicio(foto);
}

// Brings the withholding rates into the payslip and tells whether it did. An arrears run gets
// none, and neither does a period that is not computable, unless this is a first calculation. The
// withheld amounts do not change here: CalculaRetencionsIRPF applies the new rates in the next
// pass.
bool tPYCalcul::CalculaIRPFNomina(tExecucioTreballador& parExecucio)
{
    if (parExecucio.SonEndarreriments)
        return false;
    if (parExecucio.Operacio != tPYctc_Calcul
        && !EsPeriodeComputable(tFilaPYDataSet(*cPYEMP), tFilaPYDataSet(*dPYTRAx), fPeriodeACalcular))
        return false;
    // Without a request to update, a month or an extra pay uses the rate already in the worker's
    // row. The whole year always calculates it.
    if (parExecucio.ActualitzarIRPF || fPeriodeACalcular == tpAny)
        tPYCalculIRPFMotor::CalcIRPF(fThread, fPeriodeACalcular, dPYTRAx, cPYSAL_PV, cPYTRAx_V, cPYEMP, cPYTRAx999,
                                     cPYLCS_PV, cPYLCSI_PV, cPYINT_V, cPYINTAnt_V, cPYIRP, cPYCOT,
                                     parExecucio.Operacio, false);
    // Copied from the worker's row after the calculation above, so the payslip gets the new rate
    // if there is one and the standing rate if not.
    conceptespy::EscriuFilaActual(dPYSAL, [&] {
        dPYSAL->FieldByName(QStringLiteral("S_RET_IRPF")).SetAsCurrency(LlegeixMoneda(dPYTRAx, "T_RET_IRPF"_camp));
        dPYSAL->FieldByName(QStringLiteral("S_PORCESP")).SetAsCurrency(DonaPercentatgeEspecial());
    });
    if (parExecucio.ActualitzarIRPF && fPeriodeACalcular == tpAny)
        conceptespy::PosaMoneda(dPYTRAx, "T_POR_REFI"_camp, LlegeixMoneda(dPYTRAx, "T_RET_IRPF"_camp));
    return true;
}

// Empties the working datasets of the payslip, its contribution lines and its cost rows. It also
// turns the run into a deletion, so that CopiaResultatsAEscriptura does not copy rows that no
// longer exist.
void tPYCalcul::EsborraNominaCalculada(tExecucioTreballador& parExecucio)
{
    parExecucio.Operacio = tPYctc_Esborrar;
    parExecucio.HaDEscriureValorsSalarials = false;
    dPYSAL->First();
    // Must come before the payslip is deleted, as the garnished amount and the month are read from
    // it. A payslip without a garnished amount has nothing to reopen.
    if (TeFilaActual(dPYSAL) && !LlegeixMoneda(dPYSAL, "S_IMP_EMB"_camp).isZero() && dPYVSL_V) {
        // A month of 0 is taken as January, since a date cannot be made with it.
        const QDate iniciMes(fThread->Exercici().toInt(), std::max(1, LlegeixEnter(dPYSAL, "S_MES_IRPF"_camp)), 1);
        for (dPYVSL_V->First(); TeFilaActual(dPYVSL_V); dPYVSL_V->Next()) {
            const QDate inici = LlegeixData(dPYVSL_V, "V_FECH_INI"_camp);
            // Looks for the first garnishment row, concept 30, that had begun by the first day of
            // the month and has an end date. Clearing that date leaves it open again.
            if (LlegeixEnter(dPYVSL_V, "V_CONCEPTO"_camp) == 30 && inici.isValid() && inici <= iniciMes
                && !EsNulTreballador(dPYVSL_V, "V_FECH_FIN"_camp)) {
                dPYVSL_V->Edit();
                dPYVSL_V->FieldByName(QStringLiteral("V_FECH_FIN")).Clear();
                dPYVSL_V->Post();
                // A deletion normally writes no salary values; this row has changed and must be
                // written.
                parExecucio.HaDEscriureValorsSalarials = true;
                break;
            }
        }
        dPYVSL_V->First();
    }
    for (dPYSAL->First(); !dPYSAL->Eof();)
        dPYSAL->Delete();
    for (dPYLBC_V->First(); !dPYLBC_V->Eof();)
        dPYLBC_V->Delete();
    // The dataset may hold rows of other variations, so its filter is narrowed to this one during
    // the deletion and put back afterwards. The text is joined with AND, which needs a filter
    // already set.
    const QString filtre = dPYLCS_V->Filter();
    dPYLCS_V->SetFiltered(false);
    dPYLCS_V->SetFilter(filtre + QStringLiteral(" AND (L_NUMVAR=") + QString::number(parExecucio.NumVAR) + u')');
    dPYLCS_V->SetFiltered(true);
    for (dPYLCS_V->First(); !dPYLCS_V->Eof();)
        dPYLCS_V->Delete();
    // The filter is switched off while its text changes, here as above, and on again once the
    // first text is back.
    dPYLCS_V->SetFiltered(false);
    dPYLCS_V->SetFilter(filtre);
    dPYLCS_V->SetFiltered(true);
    dPYLCS_V->First();
}

// Passes the worker's results to the write caches, which may gather several workers before they
// are written. Rows already copied for the same keys are taken out first, so that calculating a
// worker again replaces them. A deletion copies the worker's row and, if one was reopened, the
// garnishments.
void tPYCalcul::CopiaResultatsAEscriptura(tExecucioTreballador& parExecucio)
{
    const bool esborra = parExecucio.Operacio == tPYctc_Esborrar;
    const QString codi = TexteCodiPeriodeSou(fPeriodeACalcular);
    const int treballador = parExecucio.NumTRA;
    const int variacio = parExecucio.NumVAR;

    if (cw_PYTRA && TeFilaActual(dPYTRAx))
        CopiaRegistreDataSet(dPYTRAx, cw_PYTRA);
    // The writing empties the write caches: none of their workers are left then.
    const std::initializer_list<const tPYDataSet*> escriptures{cw_PYSAL, cw_PYLBC_T, cw_PYLCS_T, cw_PYVSL_T};
    if (std::all_of(escriptures.begin(), escriptures.end(),
                    [](const tPYDataSet* parEscriptura) { return !parEscriptura || parEscriptura->IsEmpty(); }))
        fTreballadorsEnEscriptura.clear();
    // Asked before the worker is added to the set, or it would always be true. For a worker with
    // no earlier copies the caches need not be walked through.
    const bool copiaAnterior = fTreballadorsEnEscriptura.contains(treballador);
    fTreballadorsEnEscriptura.insert(treballador);
    const auto treuAnteriors = [&](tPYDataSet* parEscriptura, const auto& parEsDeLaClau) {
        if (copiaAnterior)
            TreuFilesEscripturaTreballador(parEscriptura, parEsDeLaClau);
    };

    // The payslip is looked for by variation and period, as the passes may have left the cursor
    // elsewhere; if it is not there, nothing is copied.
    if (cw_PYSAL && !esborra && PosicionaPYSAL_T(dPYSAL, variacio, fPeriodeACalcular)) {
        treuAnteriors(cw_PYSAL, [&](const tPYDataSet* parFila) {
            return NumeroTreballadorFila(parFila, "S_NUMTRA"_camp) == treballador
                   && NumeroTreballadorFila(parFila, "S_NUMVAR"_camp) == variacio
                   && TextTreballadorFila(parFila, "S_PERIODO") == codi;
        });
        CopiaRegistreDataSet(dPYSAL, cw_PYSAL);
    }

    // The worker's earlier copies of the same lines go by key, wherever the cursor stands.
    if (cw_PYLBC_T && !esborra) {
        // Lines of this variation and of those before it are taken out, while those of later
        // variations stay.
        treuAnteriors(cw_PYLBC_T, [&](const tPYDataSet* parFila) {
            return NumeroTreballadorFila(parFila, "C_NUMTRA"_camp) == treballador
                   && TextTreballadorFila(parFila, "C_PERIODO") == codi
                   && NumeroTreballadorFila(parFila, "C_NUMVAR"_camp) <= variacio;
        });
        CopiaFilesAEscriptura(dPYLBC_V, cw_PYLBC_T, [&](const tPYDataSet* parFila) {
            return TextTreballadorFila(parFila, "C_PERIODO") == codi;
        });
    }

    if (cw_PYLCS_T && !esborra) {
        // Here the key has no variation: all the worker's cost rows of the period are replaced by
        // those in the working dataset.
        treuAnteriors(cw_PYLCS_T, [&](const tPYDataSet* parFila) {
            return NumeroTreballadorFila(parFila, "L_NUMTRA"_camp) == treballador
                   && TextTreballadorFila(parFila, "L_PERIODO") == codi;
        });
        CopiaFilesAEscriptura(dPYLCS_V, cw_PYLCS_T, [&](const tPYDataSet* parFila) {
            return TextTreballadorFila(parFila, "L_PERIODO") == codi;
        });
    }

    if (cw_PYVSL_T && dPYVSL_V && (!esborra || parExecucio.HaDEscriureValorsSalarials)) {
        const auto esEmbargament = [](const tPYDataSet* parFila) {
            return NumeroTreballadorFila(parFila, "V_CONCEPTO"_camp) == 30;
        };
        // The rows are matched by their V_ID, gathered first from the working dataset, so only
        // garnishments about to be copied again are removed.
        QSet<qint64> valors;
        for (dPYVSL_V->First(); !dPYVSL_V->Eof(); dPYVSL_V->Next())
            if (esEmbargament(dPYVSL_V))
                valors.insert(dPYVSL_V->FieldByName(QStringLiteral("V_ID")).AsInteger());
        treuAnteriors(cw_PYVSL_T, [&](const tPYDataSet* parFila) {
            return valors.contains(parFila->FieldByName(QStringLiteral("V_ID")).AsInteger());
        });
        CopiaFilesAEscriptura(dPYVSL_V, cw_PYVSL_T, esEmbargament);
    }
}

// Copies the rows the test accepts and leaves the source on its first row. Duplicates are not
// looked for: earlier copies must be gone by then.
template <typename tEsCopia>
void tPYCalcul::CopiaFilesAEscriptura(tPYDataSet* parOrigen, tPYDataSet* parEscriptura, tEsCopia parEsCopia)
{
    for (parOrigen->First(); !parOrigen->Eof(); parOrigen->Next())
        if (parEsCopia(parOrigen))
            CopiaRegistreDataSet(parOrigen, parEscriptura);
    parOrigen->First();
}

// Lets go of the worker's datasets that the engine does not own, so that no field points to one
// after its owner has finished with it. Those it owns stay for the next worker.
void tPYCalcul::AlliberaCachesNoPropies()
{
    for (tPYDataSet** camp : {&dPYTRAx, &cPYTRAx_V, &cPYTRAx999, &dPYSAL, &cPYSAL_PV, &dPYLBC_V,
                              &cPYLBC_VPeriodeAnterior, &dPYLCS_V, &cPYLCS_PV, &cPYLCSI_PV, &dPYVSL_V, &cPYINT,
                              &cPYINT_V, &cPYINTAnt, &cPYINTAnt_V})
        AlliberaCacheNoPropia(*camp);
}

// Takes the field itself by reference, so that the null reaches the member. Nothing is destroyed
// here.
void tPYCalcul::AlliberaCacheNoPropia(tPYDataSet*& parDataSet)
{
    if (parDataSet && !EsPropi(parDataSet))
        parDataSet = nullptr;
}

// Gathers the members and the run's flags into one value that can be compared. It must fill every
// field of tXifresPassada: one left at its default would look equal in both states and hide a
// change.
tPYCalcul::tXifresPassada tPYCalcul::XifresPassada(const tExecucioTreballador& parExecucio) const
{
    tXifresPassada x;
    x.HaMiratBonificacioMaternitat = fHaMiratBonificacioMaternitat;
    x.EsMaternitatBonificada = fEsMaternitatBonificada;
    x.DataIniciMaternitat = fDataIniciMaternitat;
    x.DataFinalMaternitat = fDataFinalMaternitat;
    x.DataIniSubstMaternitat = fDataIniSubstMaternitat;
    x.DataFiSubstMaternitat = fDataFiSubstMaternitat;
    x.HaMiratBonificacioRiscPerEmbaras = fHaMiratBonificacioRiscPerEmbaras;
    x.EsRiscPerEmbarasBonificat = fEsRiscPerEmbarasBonificat;
    x.DataIniciRiscPerEmbaras = fDataIniciRiscPerEmbaras;
    x.DataFinalRiscPerEmbaras = fDataFinalRiscPerEmbaras;
    x.DataIniSubstRiscEmbaras = fDataIniSubstRiscEmbaras;
    x.DataFiSubstRiscEmbaras = fDataFiSubstRiscEmbaras;
    x.ImportAjustEndarreriments = fImportAjustEndarreriments;
    x.HoresFormacioPresencial = fHoresFormacioPresencialGravadesCreta;
    x.HoresFormacioADistancia = fHoresFormacioADistanciaGravadesCreta;
    x.HoresFormacioTutoria = fHoresFormacioTutoriaGravadesCreta;
    x.ImportFormacioTutoria = fImportFormacioTutoriaGravadesCreta;
    x.PluriocupacioFOGASA = fPluriocupacio_BaseAT_FOGASA;
    x.PluriocupacioATUR = fPluriocupacio_BaseAT_ATUR;
    x.PluriocupacioFP = fPluriocupacio_BaseAT_FP;
    x.TramsCreta = fTramsCreta;
    x.Operacio = parExecucio.Operacio;
    x.IRPFFet = parExecucio.IRPFFet;
    x.CostosFets = parExecucio.CostosFets;
    x.LiniesFusionades = parExecucio.LiniesFusionades;
    x.Malaltia = parExecucio.Malaltia;
    x.Accident = parExecucio.Accident;
    return x;
}
