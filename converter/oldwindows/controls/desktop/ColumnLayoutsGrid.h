#pragma once

// The per-user column layouts of the old data grids applied to a grid: which fields, in which
// order, how wide and how many fixed, read from the user's ".CNG" (grids) or ".CNB" (record
// search windows) file or built from the table's field definitions; column titles from the
// language texts, numeric display formats and the widening of columns to their titles. The
// file format and the rules without a grid are in ColumnLayouts.h.

#include <QChar>
#include <QString>

class TM61DBGrid;
class TM61Taula;

// Writes the layout of the grid's columns from parPrimeraColumna on (the columns before it are
// the caller's and are not saved); with nothing to save (no such column, no condition, images
// off) the file is deleted instead. Clears the grid's layout-changed mark. Raises when the file
// cannot be written.
void GravaColumnesGrid(TM61DBGrid& parGrid, int parSlot, QChar parLletraUsuari, bool parImatges,
                       const QString& parCondicio, int parPrimeraColumna, bool parFinestraCerca);
// Builds the grid's columns from the saved layout, or defaults; parMantingudes above 0 keeps the
// grid's first columns and appends the saved ones. A negative slot reads nothing and only sets
// display formats and alignments again for the table of slot -parSlot. parImatges and
// parCondicio answer the saved option and condition (false and empty when the file lacks them).
void CarregaColumnesGrid(TM61DBGrid& parGrid, int parSlot, TM61Taula* parTaula, bool& parImatges,
                         QString& parCondicio, int parMantingudes, bool parFinestraCerca);
// The same with the titles of the columns after the kept ones, all in one update of the grid.
void CarregaColumnesGridAmbTitols(TM61DBGrid& parGrid, int parSlot, TM61Taula* parTaula, bool& parImatges,
                                  QString& parCondicio, int parMantingudes, bool parFinestraCerca);
// Titles, title alignment and code-column colours of the columns from parPrimeraColumna on,
// then their widening to the titles; the grid's OnPosaTitolsColumnes replaces the titles.
void PosaTitolsColumnes(TM61DBGrid& parGrid, int parSlot, TM61Taula* parTaula, int parPrimeraColumna);
// Widens each column from parPrimeraColumna on to its title plus 24 pixels.
void AjustaAmpladesTitols(TM61DBGrid& parGrid, int parPrimeraColumna);
// The display format of the grid's column from its field's definition (numeric fields only).
void PosaFormatNumeric(TM61DBGrid& parGrid, int parSlot, int parColumna);
