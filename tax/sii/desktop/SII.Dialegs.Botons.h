#pragma once

// The button bar of the SII tool dialogs: only help, the search button (disabled), accept and
// escape are of use; F2, F4, insert, delete, first and last are hidden.

#include "ButtonBarRules.h"

void PreparaBotonsDialegSII(tModificacionsAFerAControls& parModificacions);
