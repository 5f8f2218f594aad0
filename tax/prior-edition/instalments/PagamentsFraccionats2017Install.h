#pragma once

// The 2017 edition's instalment returns (130, 131 and modules), installed by the 2017 program's start-up in place of the
// current edition's.

namespace ed2017 {

void InstallaPagamentsFraccionats2017();

}  // namespace ed2017
