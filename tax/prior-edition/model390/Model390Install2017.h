#pragma once

// The 2017 edition's annual VAT summary (model 390), installed by the 2017 program's start-up in place of the
// current edition's.

namespace ed2017 {

void InstallaModel3902017();

}  // namespace ed2017
