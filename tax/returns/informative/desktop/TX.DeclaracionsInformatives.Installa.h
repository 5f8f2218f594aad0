#pragma once

// Installs the informative returns' windows, importers and payee frames; the program's start-up
// calls it.
void InstallaDeclaracionsInformatives();
