#include "INFOCAP.h"

#include "Informe.h"

TFInformeCap::TFInformeCap(QWidget* parPare) : TFInforme(parPare) { EsDissenyador = false; }
TFInformeCap::~TFInformeCap() = default;
void TFInformeCap::AplicaIdioma(TFitxerDLL* parFitxer) { TFInforme::AplicaIdioma(parFitxer); }
void TFInformeCap::GuardaCapcalera() {}
void TFInformeCap::CarregaCapcaleraDefecte() {}
void TFInformeCap::ImportaCapcalera() {}
void TFInformeCap::ExportaCapcalera() {}
bool TFInformeCap::PotTancar() { return true; }
TPlanaDisseny* TFInformeCap::PlanaCapcalera() const { return Informe && Informe->count() > 0 ? Informe->Plana(0) : nullptr; }
TFInformeCap* ImprimeixCapcalera(TInforme3*, const QString&, const QString&, quint16) { return nullptr; }
TFInformeCap* DonaEditorCapcalera(const QString&) { return nullptr; }
