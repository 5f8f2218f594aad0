#pragma once

// The add-on programs in the main window's "Complementos" menu: one item per description found in
// the installation folder, each an operation of the access rights; choosing one starts the add-on
// with this session on its command line and waits for it.

#include "M72.Defs.FuncionsEscriptori.h"
#include "M72.Menu.Complements.h"

#include <QStringList>

class TM72MainF;

// Adds the installation folder's add-ons to "Complementos" and their operations to the rights.
void OmplirMenuComplements(TM72MainF& parPrincipal);

// Runs the add-on: an exclusive one closes the company first (nothing happens when a window
// refuses) and reopens it afterwards; the main window stays disabled while it runs.
void ExecutaComplement(TM72MainF& parPrincipal, const tM72Complement& parComplement);

