#include "DiaGrup.h"

#include "Informe.h"

TDiaGrup::TDiaGrup(TInforme& parInforme, QWidget* parPare) : TFPareDia(parPare), Informe(&parInforme), Grups(parInforme) {}
TDiaGrup::~TDiaGrup() = default;
void TDiaGrup::SetFitxerIdioma(TFitxerDLL* parFitxer) { TFPareDia::SetFitxerIdioma(parFitxer); }
void TDiaGrup::ActivaControls(quint8 parZona) { ZonaFocus = parZona; }
void TDiaGrup::ActualitzaValors() {}
void TDiaGrup::GuardaCampsGrup(int) {}
void TDiaGrup::GrupoChange() {}
void TDiaGrup::MostraRegistre(const TCampsGrup&, const QString&) {}
void TDiaGrup::M61BotoINSClick() {}
void TDiaGrup::M61BotoDELClick() {}
void TDiaGrup::InfComplClick() {}
void TDiaGrup::BAceptarClick() { TFPareDia::BAceptarClick(); }
void TDiaGrup::AplicaCanvisClick() { TFPareDia::AplicaCanvisClick(); }
void TDiaGrup::BCancelarClick() {}
void TDiaGrup::EditExpGrupPulsaBusca() {}
void TDiaGrup::BotoINIClick() { TFPareDia::BotoINIClick(); }
int TDiaGrup::RegistreMostrat() const { return 0; }
void TDiaGrup::showEvent(QShowEvent* parEvent) { TFPareDia::showEvent(parEvent); }
bool TDiaGrup::eventFilter(QObject* parObjecte, QEvent* parEvent) { return TFPareDia::eventFilter(parObjecte, parEvent); }
bool TDiaGrup::BotonsKeyDown(int parTecla) { return TFPareDia::BotonsKeyDown(parTecla); }
void TDiaGrup::FormShow() {}
