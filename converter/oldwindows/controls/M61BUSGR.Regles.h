#pragma once

// The rules of the old grid search window (TM61BUSGRF) that need no window: the incremental
// search over the search column's cells, the rows a pattern steps through, the column widths
// and the window's size limits, and the answer built from the chosen or marked rows.

#include "M61Edit.Regles.h"

#include <QList>
#include <QString>
#include <QStringList>

// The row (1 on) the incremental search makes current in the cells of the search column (index 0
// is row 1), or 0 to leave it. A pattern (EsTextPatroCerca) takes the first matching row; a plain
// text the first row beginning with it (accents folded, either case), else the first row whose
// beginning sorts after it.
int FilaCercaIncremental(const QStringList& parCelles, const QString& parText);
// With a pattern in the grid: the next (or previous) matching row from parFila; parFila when none.
int FilaPatroVeina(const QStringList& parCelles, const QString& parPatro, int parFila, bool parEndavant);

// One column's width in the grid without search edits: a column of length 0 is hidden (not
// column 0), column 0 under 5 characters is 50, else characters × length + 4, and columns 0 and
// 1 get 17 more for the sort mark. The thousands of a length (its display codes) go first.
int AmpladaColumnaBusgr(int parColumna, int parLongitud, int parPixelsCaracter);
// A search edit's width: characters × length + 8, at least that of 6 characters.
int AmpladaEditBusgr(int parLongitud, int parPixelsCaracter);
// Pixels per character of the grid's font kind: 6 for 0, 7 for 1, 9 for 3 and 4, 8 otherwise.
int PixelsCaracterBusgr(int parTipusLletra);
// The window's width for its grid: + 62 with the newer themed look, else + 54.
int AmpladaFinestraBusgr(int parAmpladaGrid, bool parTemesVista);
// Height limits: 397 − b to 697 − b, or 401 − b to 701 − b with the search edits; b is 1 with
// themes and 8 without.
QPair<int, int> LimitsAlcadaBusgr(bool parAmbEdits, bool parTemes);
// The grid's height in the panel: whole rows of 20 pixels plus 3.
int AlcadaGridBusgr(int parAlcadaDisponible);

// Page Up / Page Down without a pattern: the top (bottom) visible row, or when already there one
// page further, kept within rows 1 to parUltima.
int FilaPaginaBusgr(int parFila, int parPrimeraVisible, int parDarreraVisible, int parUltima, bool parAvall);

// The answer of a multiple selection: each text followed by the character of code 2.
QString UneixSeleccioBusgr(const QStringList& parTextos);
