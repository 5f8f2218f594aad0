#include "Regla.h"

TRegla::TRegla(QWidget* p, TTipusRegla t) : QWidget(p), fTipus(t) {}
void TRegla::PosaMarquesExtra(const QList<QPair<int, qint32>>& m) { fMarquesExtra = m; update(); }
void TRegla::SetTipus(TTipusRegla t) { fTipus = t; }
void TRegla::SetBounds(int, int, int, int) {}
void TRegla::paintEvent(QPaintEvent*) {}
