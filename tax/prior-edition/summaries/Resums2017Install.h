#pragma once

// The 2017 edition's annual summary of returns, installed by the 2017 program's start-up in place of the
// current edition's.

namespace ed2017 {

void InstallaResums2017();

}  // namespace ed2017
