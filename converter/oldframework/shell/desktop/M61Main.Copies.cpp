// TM61MainF's data-utility commands (a split of unit M61Main): backups, duplicates and their restores.

#include "M61Main.h"

void TM61MainF::RecuperacionDatosUClick() {}
void TM61MainF::RecuperacionCopiaUClick() {}
