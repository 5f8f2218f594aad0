#pragma once

// What the old framework changes in the window platform for every window: its private fonts
// (the "M61" files), help by number or keyword handed to the old help viewer, and the help
// viewer's windows ("M61HELP3F...") left usable under a modal dialog.

#include <QString>

namespace m61 {
// Adds the old framework's font files found in the folder (default: the program's); returns
// how many. A missing file is skipped.
int InstallaFontsPrograma(const QString& parDirectori = QString());
// Removes what InstallaFontsPrograma added; returns how many files.
int TreuFontsPrograma();
}  // namespace m61

// The old help viewer's page for a help number: "+h=" in the hint under the mouse gives the
// number (or, after "+", an offset to the form's own number).
int NumeroAjudaHint(const QString& parHint, int parNumero, int parNumeroFormulari);
// F1 in every window, and the help viewer's windows ("M61HELP3F...") kept usable while a
// modal dialog shows.
void InstallaAjudaFinestres();
