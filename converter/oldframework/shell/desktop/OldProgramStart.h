#pragma once

// The start of an old program inside the converter, as its main window runs it before the
// message loop: the users file in its current layout, the access profiles and the postal-code
// table, the log-in, the logged-in user's settings and company (creating a company year when
// asked), the company agenda.

// Runs the start; false when nobody logged in (the program ends).
bool ArrencaProgramaAntic();
// The window layer's part of applying the user, set by ArrencaProgramaAntic.
void InstallaAplicacioUsuari();
