#pragma once

// The 2017 edition's informative returns (180, 184, 193), installed by the 2017 program's start-up in place of the
// current edition's.

namespace ed2017 {

void InstallaInformatives2017();

}  // namespace ed2017
