// Contribution limits and the bases of their own: artists, exempt extra-salary concepts,
// daily clamps, hourly minimums and unpaid leave.

#include "PY.Calcul.h"

Money tPYCalcul::DonaTramBaseArtista(int, int) { return Money(); }
Money tPYCalcul::SumaConceptesCotitzables() { return Money(); }
Money tPYCalcul::CalculaBaseArtista(bool) { return Money(); }
Money tPYCalcul::CalculaExcesConceptesX(int) { return Money(); }
Money tPYCalcul::LimitaBaseDiaria(const QString&, bool, const Money& parBase) { return parBase; }
Money tPYCalcul::BaseMinimaFormacio() { return Money(); }
Money tPYCalcul::DonaCoeficientFormacio() { return Money(1); }
Money tPYCalcul::BaseMinimaPerHores(int, bool) { return Money(); }
bool tPYCalcul::TeBaseEspecial7() { return false; }
bool tPYCalcul::EsContracte540AmbXH() { return false; }
void tPYCalcul::CalculaBasesSenseRetribucio(Money& parBaseCC, Money& parBaseAT) { parBaseCC = parBaseAT = Money(); }
void tPYCalcul::DescomptaBasesSenseRetribucio(Money&, Money&, Money& parImportAT, Money& parImportCC, int& parDies)
{
    parImportAT = parImportCC = Money();
    parDies = 0;
}
void tPYCalcul::SumaConceptesEstatC(Money& parQuantitat, Money& parImport) { parQuantitat = parImport = Money(); }
Money tPYCalcul::ProrrateigaBasePerDiesAlta(const Money& parBase) { return parBase; }
Money tPYCalcul::AplicaPercentatge(const Money&, const Money&) { return Money(); }
bool tPYCalcul::PosicionaPYBAS(int) { return false; }
