#pragma once

// Installs the companies list's hook: the main window's command and the company selection's F4
// open it in the reports window (the program's start-up).
void InstallaLlistaEmpreses();
