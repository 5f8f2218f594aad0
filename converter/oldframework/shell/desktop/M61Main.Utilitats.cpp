// TM61MainF's small utility commands (a split of unit M61Main): the work date and the latest versions' notes.

#include "M61Main.h"

void TM61MainF::CambioFechaGClick() {}
void TM61MainF::UltimasRevisionesAClick() {}
