/*
 * A dialog that adds nothing to QDialog but its parent, with a global pointer that starts null.
 */
#include "M61IMPAN.h"

TM61ImpPanF* FinestraImpressioPantalla = nullptr;

TM61ImpPanF::TM61ImpPanF(QWidget* parPare) : QDialog(parPare) {}

TM61ImpPanF::~TM61ImpPanF() = default;

void TM61ImpPanF::FormCreate() {}

void TM61ImpPanF::OkClick() {}

void ImprimeixPantallaM61() {}
