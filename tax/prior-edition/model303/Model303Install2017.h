#pragma once

// The 2017 edition's returns framework and model 303, installed where the current edition's
// start-up installs its own: the model 303 window and importer by model, the 2017 filing
// classes of model 303 by name and the agency's 2017 form identifiers.

namespace ed2017 {

// Registers the 2017 model 303 window (operation 10147) and importer, the 2017 writer under
// tTXT303, tTXTE303, tTXL303 and tTXLE303, the 2017 form identifiers of every model, and the
// 2017 dialogs of every model's filing kinds and printed form, in place of the current
// edition's. The 2017 program's start-up calls it once, after the current edition's installs.
void InstallaDeclaracions2017();

}  // namespace ed2017
