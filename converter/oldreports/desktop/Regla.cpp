#include "Regla.h"

TRegla::TRegla(QWidget* p) : QWidget(p) {}
void TRegla::SetTipus(TTipusRegla t) { fTipus = t; }
void TRegla::SetBounds(int, int, int, int) {}
void TRegla::paintEvent(QPaintEvent*) {}
