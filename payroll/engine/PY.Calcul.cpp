// The engine's frame: creation and the per-worker state.

#include "PY.Calcul.h"

tPYCalcul::tPYCalcul(QObject* parOwner) : QObject(parOwner)
{
    ReiniciaEstatTreballador();
}

tPYCalcul::~tPYCalcul() = default;

void tPYCalcul::ReiniciaEstatTreballador()
{
    fImportAjustEndarreriments = Money();
    fHaMiratBonificacioMaternitat = false;
    fEsMaternitatBonificada = false;
    fDataIniciMaternitat = QDateTime();
    fDataFinalMaternitat = QDateTime();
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
    fDiferenciaLiquid = Money();
    for (auto& tram : fTramsCreta)
        tram = {0, 0, 0};
}
