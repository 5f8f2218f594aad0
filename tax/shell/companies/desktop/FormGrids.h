#pragma once

// What the companies window's forms page and the forms window do alike with their two grids of
// models (the returns, the SII's).

class DbConnection;
class QAbstractButton;
class tM72StringGrid;

// Loads the models into both grids over the company database (none when there is no connection),
// gives them their columns' widths and headings, and has Enter past the SII grid's last mark press
// parBotoFi when it shows and is enabled.
void PreparaReixesFormularis(tM72StringGrid& parFormularis, tM72StringGrid& parFormularisSII, DbConnection* parConnexio,
                             QAbstractButton* parBotoFi);
