#pragma once

// The 2017 edition's withholding returns (111, 115, 123, 190), installed by the 2017 program's start-up in place of the
// current edition's.

namespace ed2017 {

void InstallaRetencions2017();

}  // namespace ed2017
