#include "M61CUSMF.h"

TM61CUSMFF* FinestraConfiguracioUsuari = nullptr;

TM61CUSMFF::TM61CUSMFF(QWidget* parPare) : TTM61MANTR(parPare) {}
TM61CUSMFF::~TM61CUSMFF() = default;
bool TM61CUSMFF::EsUsuariActual() const { return false; }
void TM61CUSMFF::MostraDadesPantalla() {}
void TM61CUSMFF::ActivaControlsUsuari(bool) {}
void TM61CUSMFF::TriaColor(QLabel*, QChar, const QString&) {}
void TM61CUSMFF::AplicaFontsIColorsUsuari() {}
void TM61CUSMFF::AplicaColorsFinestresObertes() {}
void TM61CUSMFF::ActualitzaBotonsUsuari() {}
void TM61CUSMFF::TancaFinestra() {}
void TM61CUSMFF::IniciaEdicioFulla() {}
void TM61CUSMFF::ExecutaBotoF4() {}
void TM61CUSMFF::SpeedButtonClick() {}
void TM61CUSMFF::SpeedButtonMouseDown(int, Qt::MouseButton) {}
void TM61CUSMFF::IdiomaClick(QObject*) {}
void TM61CUSMFF::BotoRestaurarClick() {}
void TM61CUSMFF::PreparaGravacio() {}
bool TM61CUSMFF::M61MantBotonsActivaBotons(TM61PosaBotons) { return true; }
void TM61CUSMFF::CarregaLlistaImpressores() {}
void TM61CUSMFF::CarregaFontsImpressora(int) {}
void TM61CUSMFF::NomImpChange(int, QObject*) {}
void TM61CUSMFF::ModoImpClick() {}
void TM61CUSMFF::FonTxtImpChange(int) {}
void TM61CUSMFF::IdiomaLlistesImpClick() {}
void TM61CUSMFF::MostraMarges() {}
void TM61CUSMFF::GravaMarges() {}
void TM61CUSMFF::TriaFontLlistat(int) {}
void TM61CUSMFF::AplicaImpressoresUsuari() {}
void TM61CUSMFF::BtnCentraImpreClick(int) {}
void TM61CUSMFF::M61USBeforePost() {}
void TM61CUSMFF::keyPressEvent(QKeyEvent* event) { TTM61MANTR::keyPressEvent(event); }
void TM61CUSMFF::closeEvent(QCloseEvent* event) { TTM61MANTR::closeEvent(event); }
void TM61CUSMFF::changeEvent(QEvent* event) { TTM61MANTR::changeEvent(event); }
void TM61CUSMFF::CreaFullaIdentificacio() {}
void TM61CUSMFF::CreaFullaImpressio() {}
void TM61CUSMFF::ConnectaImpressio() {}
void TM61CUSMFF::PreparaGravacioImpressio() {}
void TM61CUSMFF::EscriuCamp(const QString&, const QString&) {}

void AplicaColorsFinestra(QWidget*) {}
void PosicionaUsuariActual(TM61CUSMFF*) {}
void TancaFinestresUsuaris() {}
