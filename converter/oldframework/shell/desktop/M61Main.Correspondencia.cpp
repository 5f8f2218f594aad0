// TM61MainF's correspondence command (a split of unit M61Main): the correspondence window.

#include "M61Main.h"

#include "M61MAILE.h"

void TM61MainF::CorrespondenciaUClick()
{
    ObreFinestraCorrespondencia();
}

void TM61MainF::PideeMail1Click() {}
