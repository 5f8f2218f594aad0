#pragma once

// The 2017 edition's VAT-book returns (340, 347, 349), installed by the 2017 program's start-up in place of the
// current edition's.

namespace ed2017 {

void InstallaLlibresIVA2017();

}  // namespace ed2017
