#pragma once

// What the old tax tables' field lists share: the grids' access levels and the filling of a list
// with the field events of the tax module at hand.

#include "FieldLists.h"
// The access levels of a field in the generic windows (d_No not a grid column nor offered in
// field choices, d_Lectura shown, d_Total also editable in a grid's global edit), the same in the
// old windows as in the current ones.
#include "M72.Defs.Tipus.h"

#include <span>

// Registers the module's field events (once) and fills the list as OmpleDiccionari does.
void OmpleCampsTX(TCampoDefs& parCamps, std::span<const tTRCampLlista> parLlista);
