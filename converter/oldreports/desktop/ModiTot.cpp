#include "ModiTot.h"

#include "Cuadre.h"
#include "VistaPlanaDisseny.h"

#include <QMouseEvent>

TNegre2::TNegre2(TModiTot& parMarc, TNansa parNansa, QWidget* parPare) : QWidget(parPare), fMarc(parMarc), fNansa(parNansa) {}
void TNegre2::SetHabilitat(bool v) { fHabilitat = v; update(); }
QColor TNegre2::ColorPintat() const { return fHabilitat ? Qt::black : Qt::gray; }
void TNegre2::paintEvent(QPaintEvent*) {}
void TNegre2::mousePressEvent(QMouseEvent*) {}
void TNegre2::mouseMoveEvent(QMouseEvent*) {}
void TNegre2::mouseReleaseEvent(QMouseEvent*) {}
void TNegre2::contextMenuEvent(QContextMenuEvent*) {}
bool TNegre::MarcaVermella() const { return false; }

TModiTot::TModiTot(TItemInforme& parItem, bool parHabilitat) : TMarcSeleccio(parItem, parHabilitat) {}
TModiTot::~TModiTot() = default;
void TModiTot::SetPare(TItemInforme* p) { TMarcSeleccio::SetPare(p); }
void TModiTot::SetHabilitat(bool v) { TMarcSeleccio::SetHabilitat(v); }
void TModiTot::ColocaNanses() {}
void TModiTot::MostraNansesLinia(TItemInforme&) {}
void TModiTot::NansaMouseDown(QWidget*, TNansa, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) {}
void TModiTot::NansaMouseMove(QWidget*, TNansa, Qt::KeyboardModifiers, const QPoint&) {}
void TModiTot::NansaMouseUp(QWidget*, TNansa, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) {}
void TModiTot::PremItem(const QPoint&) {}
void TModiTot::AlliberaItem(const QPoint&) {}
void TModiTot::IniciaMovimentItem(const QPoint&) {}
TNegre2* TModiTot::Nansa(TNansa n) const { return fNanses[int(n)]; }
TVistaPlanaDisseny* TModiTot::VistaItem() const { return nullptr; }
TMarcSeleccio* TModiTot::Crea(TItemInforme& i, bool h) { return new TModiTot(i, h); }
void TModiTot::CreaCuadre(TVistaPlanaDisseny*) {}
void TModiTot::MouASobreAltraPlana(const QPoint&) {}
void TModiTot::AplicaRelease(TNansa) {}
TInicisArrossegament TModiTot::Inicis() const { return {}; }
void TModiTot::PosaCursors() {}
