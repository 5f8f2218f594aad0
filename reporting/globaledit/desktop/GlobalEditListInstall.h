#pragma once

// Installs the maintenance windows' F4 hook: the grid's list opens in the reports window
// (the program's start-up).
void InstallaLlistaEdGlo();
