// TM61MainF's small utility commands (a split of unit M61Main): the work date and the latest versions' notes.

#include "M61Main.h"

#include "M61CVIDT.h"
#include "M61REV.h"

void TM61MainF::CambioFechaGClick()
{
    CanviaDataTreball(this);
}

void TM61MainF::UltimasRevisionesAClick()
{
    ObreFinestraRevisions();
}
