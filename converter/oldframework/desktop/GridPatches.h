#pragma once

// How every grid of the old windows paints beyond Qt's own table: data lines of $C0C0C0 ($808080 on
// a silver grid), empty rows of the default height with their lines down to the bottom of the
// window, and a button-face band right of the last column. Also the record scroll bar's buttons
// of a data grid, enabled by the dataset's ends.

#include <QColor>

class QObject;
class QPainter;
class QTableView;

// The colour of a grid's data lines for its background colour.
QColor ColorLiniesDades(const QColor& parColorGrid);
// Paints, on the grid's viewport, the empty rows below its last row and the band right of its
// last column. Call after the table has painted its rows.
void PintaZonaBuidaGraella(QTableView* parGrid, QPainter& parPintor);

// The six buttons "bs_Pri", "bs_PagAnt", "bs_RegAnt" (backward) and "bs_RegSeg", "bs_PagSeg",
// "bs_Ult" (forward) of every "TM61DBBarraScrollV" the grid owns: backward enabled unless at
// BOF, forward unless at EOF; all enabled without a dataset.
void ActualitzaBotonsBarraRegistres(QObject* parGrid, bool parHiHaDataset, bool parBOF, bool parEOF);
