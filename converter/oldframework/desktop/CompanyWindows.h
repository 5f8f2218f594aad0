#pragma once

// The window side of the company routines: the open forms' table controllers, the main form's
// labels and buttons, and the messages posted to it.

// Installs them into the company routines (M61FinestresEmpresa).
void InstallaFinestresEmpresa();
