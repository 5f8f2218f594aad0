#include "PinturaItemsDisseny.h"

void PintaItemDisseny(QPainter&, TItemInforme&) {}
void PintaFormulaDisseny(QPainter&, TFormula&) {}
void PintaEtiquetaDisseny(QPainter&, TETiqueta&) {}
void PintaShapeDisseny(QPainter&, TNouShape&) {}
void PintaImatgeDisseny(QPainter&, TNouImage&) {}
void PintaCodiBarresDisseny(QPainter&, TCodiBarresEAN&) {}
