#pragma once

// The 2017 filing writers of models 111, 115, 123, 130, 131, 202, 180, 184, 190, 193, 340, 347
// and 349 under the current class names (tTXT, tTXTE, tTXL and tTXLE with the model), in place
// of the current edition's; the 2017 program's start-up installs them once.

namespace ed2017 {

void InstallaEscriptors2017();

}  // namespace ed2017
