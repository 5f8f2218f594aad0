#include "CambiaTamany.h"

TCambiaTamany::TCambiaTamany(QWidget* p) : QWidget(p) {}
void TCambiaTamany::SetTipus(TTipusCambiaTamany t) { fTipus = t; }
void TCambiaTamany::SetAmplada(int v) { fAmplada = v; }
void TCambiaTamany::SetAltura(int v) { fAltura = v; }
void TCambiaTamany::SetminWidth(int v) { fMinWidth = v; }
void TCambiaTamany::SetminHeight(int v) { fMinHeight = v; }
QPoint TCambiaTamany::ExtensioContingut(const QWidget*) const { return {}; }
void TCambiaTamany::paintEvent(QPaintEvent*) {}
void TCambiaTamany::mousePressEvent(QMouseEvent*) {}
void TCambiaTamany::mouseMoveEvent(QMouseEvent*) {}
void TCambiaTamany::mouseReleaseEvent(QMouseEvent*) {}
