#pragma once

// Installs the extra-fields designer as the maintenance windows' design button
// (OnObreDissenyCampsExtra).
void InstallaDissenyCampsExtra();
