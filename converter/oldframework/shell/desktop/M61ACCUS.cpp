#include "M61ACCUS.h"

TM61ACCUSF::TM61ACCUSF(QWidget* parPare) : TM61MantGF(parPare) {}
TM61ACCUSF::~TM61ACCUSF() = default;
void TM61ACCUSF::PosaEstat(int) {}
void TM61ACCUSF::CarregaGraella() {}
void TM61ACCUSF::GravaNivells() {}
void TM61ACCUSF::MostraLlistaNivells() {}
bool TM61ACCUSF::ExisteixNivell(const QString&) const { return false; }
void TM61ACCUSF::M61CtrlTaulesObraTaules() {}
void TM61ACCUSF::M61CtrlTaulesTancaTaules() {}
void TM61ACCUSF::BotoINIClick() {}
void TM61ACCUSF::BotoFINClick() {}
void TM61ACCUSF::CancelarClick() {}
void TM61ACCUSF::EscriuNivellLlista() {}
void TM61ACCUSF::keyPressEvent(QKeyEvent* event) { TM61MantGF::keyPressEvent(event); }
void TM61ACCUSF::resizeEvent(QResizeEvent* event) { TM61MantGF::resizeEvent(event); }
bool TM61ACCUSF::eventFilter(QObject* o, QEvent* e) { return TM61MantGF::eventFilter(o, e); }
void TM61ACCUSF::reject() { TM61MantGF::reject(); }
void TM61ACCUSF::CreaComponents() {}
void TM61ACCUSF::ColocaLlista() {}
void TM61ACCUSF::TancaLlista() {}
void TM61ACCUSF::ImprimeixNivells() {}
bool PreparaLlistatNivellsUsuaris(TLlistaAliases*) { return false; }
int MostraAccesUsuaris() { return 0; }
