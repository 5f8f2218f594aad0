#include "WizCol.h"

#include "ReportDesigner.h"

TWizColF::TWizColF(TFInforme& parDissenyador, QWidget* parPare) : TFLlistaCamps(parPare), Dissenyador(&parDissenyador) {}
TWizColF::~TWizColF() = default;
void TWizColF::Inicialitza() { TFLlistaCamps::Inicialitza(); }
void TWizColF::AceptarClick() {}
void TWizColF::SortirClick() {}
void TWizColF::BotoEsborrarColumnaClick() {}
void TWizColF::BFuenteClick() {}
void TWizColF::BotoINIClick() {}
void TWizColF::BotoFINClick() {}
void TWizColF::ActivaBotons() {}
void TWizColF::PosaModeFocus(int parMode) { ModeFocus = parMode; }
void TWizColF::FormResize() {}
bool TWizColF::FormKeyDown(QKeyEvent*) { return false; }
QColor TWizColF::LlistaObteColor(int, int) { return {}; }
bool TWizColF::eventFilter(QObject* parObjecte, QEvent* parEvent) { return TFLlistaCamps::eventFilter(parObjecte, parEvent); }
