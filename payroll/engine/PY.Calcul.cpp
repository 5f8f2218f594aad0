// The engine's frame: creation, ownership of its datasets and the per-worker state.

#include "PY.Calcul.h"

#include "PY.DataSet.h"

#include <algorithm>

// Builds and tears down the engine's frame. The constructor makes the query datasets through
// NouDataSet, which stores each in fDataSetsPropis and hands out a plain pointer, so the dataset
// fields merely refer to what that list owns. AlliberaDataSet ends such a dataset early; the rest
// go with the engine. ReiniciaEstatTreballador runs here and again between workers.
tPYCalcul::tPYCalcul(QObject* parOwner) : QObject(parOwner)
{
    fCacheI_FIESTASExerciciAnterior.clear();
    for (tPYDataSet** query : {&qBD_PYTRA, &qBD_PYTRAAnt, &qBD_PYSAL, &qBD_PYSALAnt, &qBD_PYINT, &qBD_PYINTAnt,
                               &qBD_PYLBC, &qBD_PYLBCPeriodeAnterior, &qBD_PYLBCAnt_T, &qBD_PYLCS, &qBD_PYBAS,
                               &qBD_PYCOT, &qBD_PYVSL, &qBD_PYIRP})
        *query = NouDataSet();
    ReiniciaEstatTreballador();
}

// Defined here because destroying the unique_ptr list needs the complete tPYDataSet, which the
// header only forward-declares.
tPYCalcul::~tPYCalcul() = default;

tPYDataSet* tPYCalcul::NouDataSet()
{
    fDataSetsPropis.push_back(std::make_unique<tPYDataSet>());
    // Stays valid when the vector grows, since only the unique_ptr moves, not the dataset.
    return fDataSetsPropis.back().get();
}

bool tPYCalcul::EsPropi(const tPYDataSet* parDataSet) const
{
    return std::any_of(fDataSetsPropis.begin(), fDataSetsPropis.end(),
                       [&](const auto& parPropi) { return parPropi.get() == parDataSet; });
}

// A dataset the engine does not own is not freed, only forgotten. Another field pointing at the
// same dataset is not cleared.
void tPYCalcul::AlliberaDataSet(tPYDataSet*& parDataSet)
{
    const auto propi = std::find_if(fDataSetsPropis.begin(), fDataSetsPropis.end(),
                                    [&](const auto& parPropi) { return parPropi.get() == parDataSet; });
    if (propi != fDataSetsPropis.end())
        fDataSetsPropis.erase(propi);
    parDataSet = nullptr;
}

// Leaves datasets and the previous exercise's holiday text alone, so they outlast a change of
// worker.
void tPYCalcul::ReiniciaEstatTreballador()
{
    fImportAjustEndarreriments = Money();
    fHaMiratBonificacioMaternitat = false;
    fEsMaternitatBonificada = false;
    fDataIniciMaternitat = QDateTime();
    fDataFinalMaternitat = QDateTime();
    // One invalid date, not an empty list: the size is 1 after a reset.
    fDataIniSubstMaternitat = {QDateTime()};
    fDataFiSubstMaternitat = {QDateTime()};
    fHaMiratBonificacioRiscPerEmbaras = false;
    fEsRiscPerEmbarasBonificat = false;
    fDataIniciRiscPerEmbaras = QDateTime();
    fDataFinalRiscPerEmbaras = QDateTime();
    fDataIniSubstRiscEmbaras = {QDateTime()};
    fDataFiSubstRiscEmbaras = {QDateTime()};
    fPluriocupacio_BaseAT_FOGASA = Money();
    fPluriocupacio_BaseAT_ATUR = Money();
    fPluriocupacio_BaseAT_FP = Money();
    fHoresFormacioPresencialGravadesCreta = 0;
    fHoresFormacioADistanciaGravadesCreta = 0;
    fHoresFormacioTutoriaGravadesCreta = 0;
    fImportFormacioTutoriaGravadesCreta = Money();
    fNumeroPassada = 0;
    // No fixed-net pass has come near the net sought yet.
    fDiferenciaLiquid = Money(99999999);
    for (auto& tram : fTramsCreta)
        tram = {0, 0, 0};
}
