#pragma once

// The start of an old program inside the converter: the main window TM61MainF is made the
// framework's main form (hidden), then the users file in its current layout, the access
// profiles and the postal-code table, the log-in, the logged-in user's settings and company
// (creating a company year when asked), the company agenda, and the main window shown. It
// runs until the main window closes, which puts back the form that was the main one before.

// Runs the start and leaves the main window shown; false when nobody logged in (the main
// window is freed and the program ends).
bool ArrencaProgramaAntic();
// The start and then the window's message loop until the main window closes; false when
// nobody logged in.
bool ExecutaProgramaAntic();
// The logged-in user's instance marker (the user's marker table held open exclusively) moved
// to the user now in the global module; the previous user's marker is deleted.
void CanviaMarcaUsuariPrograma();
// The window layer's part of applying the user, set by ArrencaProgramaAntic.
void InstallaAplicacioUsuari();
