#pragma once

// The grid listing's reading of a global-edit grid: what it shows (its visible columns in their
// order and widths, their headers in Spanish and Catalan, its sort order, the table's filter),
// kept as the lists the listing's layout builder is given.

#include "M61EGP.Regles.h"

class TM61DBGrid;

// Reads the grid into the fields (emptied first); false when the grid has no active table.
bool LlegeixColumnesGraella(TM61DBGrid* parGraella, TM61ColumnesGraella& parColumnes);
