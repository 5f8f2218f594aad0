#include "VistaPlanaDisseny.h"

#include "Cuadre.h"

TVistaPlanaDisseny::TVistaPlanaDisseny(TPlanaDisseny& p, QWidget* parPare) : QWidget(parPare), fPlana(&p) {}
TVistaPlanaDisseny::~TVistaPlanaDisseny() = default;
TVistaPlanaDisseny* TVistaPlanaDisseny::De(const TPlanaDisseny*) { return nullptr; }
void TVistaPlanaDisseny::Sincronitza() {}
TVistaItemDisseny* TVistaPlanaDisseny::VistaItem(const TItemInforme*) const { return nullptr; }
TVistaPlanaDisseny* TVistaPlanaDisseny::PlanaSotaPunt(const TPlanaDisseny&, const QPoint&) { return nullptr; }
void TVistaPlanaDisseny::paintEvent(QPaintEvent*) {}
void TVistaPlanaDisseny::mousePressEvent(QMouseEvent*) {}
void TVistaPlanaDisseny::mouseMoveEvent(QMouseEvent*) {}
void TVistaPlanaDisseny::mouseReleaseEvent(QMouseEvent*) {}
void TVistaPlanaDisseny::contextMenuEvent(QContextMenuEvent*) {}
void TVistaPlanaDisseny::dragEnterEvent(QDragEnterEvent*) {}
void TVistaPlanaDisseny::dropEvent(QDropEvent*) {}
void TVistaPlanaDisseny::PintaFons(QPainter&, const QRect&) {}
void TVistaPlanaDisseny::PintaReixa(QPainter&, const QRect&) {}
void TVistaPlanaDisseny::PintaVoresUsuari(QPainter&) {}
void TVistaPlanaDisseny::ActualitzaBanda() {}
void TVistaPlanaDisseny::PosaCursor(const QPoint&) {}
TVistaItemDisseny::TVistaItemDisseny(TItemInforme& i, TVistaPlanaDisseny& p) : QWidget(&p), fItem(&i), fPlana(p) {}
void TVistaItemDisseny::Sincronitza() {}
void TVistaItemDisseny::paintEvent(QPaintEvent*) {}
void TVistaItemDisseny::mousePressEvent(QMouseEvent*) {}
void TVistaItemDisseny::mouseMoveEvent(QMouseEvent*) {}
void TVistaItemDisseny::mouseReleaseEvent(QMouseEvent*) {}
