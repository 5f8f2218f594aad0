#pragma once

// The widget-free rules of the old file-maintenance window: the record caption of its
// extra-field sheets, the whole-row height of its global-edit grid, its sheet names and the
// minimum height it asks for with the observations memo.

#include <QString>
#include <QStringList>

// The caption of the extra-field sheets: the title, three blanks, the first field's text and,
// when the record has a second field, five blanks and its text; empty for an empty code.
QString TextDescripcioRegistre(const QString& parCodi, const QString& parTitol, const QStringList& parCamps);
// The grid's height: whole rows of 20 pixels in the sheet's client height less 9 and 36, plus 2
// with a horizontal scroll bar, else plus 4.
int AlcadaGraellaManteniment(int parAlcadaClient, bool parBarraHoritzontal);
// Whether a page name is a record sheet: the three extra-field sheets answer parAFullaCampsExtra,
// any other whose first four letters are "MANT" (any case) true.
bool EsNomFullaMant(const QString& parNom, bool parAFullaCampsExtra);
// The extra-field sheet's name and the names of its caption and frame for sheet n (0 to 2).
QString NomFullaCampsExtra(int parNumero);
QString NomDescripcioCampsExtra(int parNumero);
QString NomMarcCampsExtra(int parNumero);
// The minimum window height: the child height, and with the observations memo on a monitor
// wider than 1024 (no compact mode) higher than AmpladaFinestraMant, 72 more with themes, 48
// without.
int AlcadaMinimaManteniment(int parAlcadaFilla, bool parMemoObservacions, int parAmpladaMonitor, int parAlcadaMonitor,
                            bool parModeCompacte, bool parTemes);
