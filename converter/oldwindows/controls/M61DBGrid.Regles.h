#pragma once

// The old data grid's rules without its window: which records it shows around the current one,
// how paging and Tab/Enter positioning move, how many columns stay frozen, the filter text, the
// shortened titles and their pictures, the cell editor's first text and its date check, the
// display format of numbers, and the ordering of the table by a column.

#include "M61Edit.Regles.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TCampoDef;
class TM61Camp;
class TM61Taula;

// How many of the rows shown come before the current record: the wished screen row as far as
// the records before allow, moved down so that the rows are filled when few records follow.
// parAbans and parDespres are the records available before and after the current one.
int FilesAbansRegistreActual(int parFilaDesitjada, int parAbans, int parDespres, int parFiles);

// Paging. parFiles: the visible data rows v; parFila: the cursor's row r (1 = the first);
// parAjust: the rule's shift d applies (selection not always shown, grid not focused, the
// active record on the last (first) row and no editor focused). Answers the records to move.
int DesplacamentPaginaAnterior(int parFiles, int parFila, bool parAjust);
int DesplacamentPaginaSeguent(int parFiles, int parFila, bool parAjust);

// What the grid edits, and what Tab, Enter and Backspace do at the row's end.
enum class TRectificacio : quint8 { reCap, reModif, reAlta };
enum class TAutoPos : quint8 { apNo, apEsParaAlFinal, apContinuaAlFinal };

// One step of Tab, Enter or Backspace positioning from a column: the new column and the records
// to move (-1, 0 or 1). Nothing moves (same column, 0) when the rule stops there.
struct TPasPosicio {
    int Columna = 0;
    int Registres = 0;
};
TPasPosicio PasPosicio(TAutoPos parRegla, int parColumna, int parColumnes, bool parEndavant);

// The frozen columns a wish V becomes: at least the indicator's i, at most the column count - 1.
int ColumnesFixesEfectives(int parValor, int parIndicador, int parColumnes);

// The filter of PosaFiltreGrid: "(u) and (c)", "(c)" or "(u)"; empty when both are blank.
QString ComposaFiltreGrid(const QString& parFiltreCerca, const QString& parFiltreUsuari);

// A title caption that fits parEspai pixels (measured by parAmplada): characters are taken off
// its end until it fits with "." appended; then "Númer."/"Núme." become "Núm." and
// "Códig."/"Códi" become "Cod.".
QString EscurcaTitol(const QString& parTitol, int parEspai, const std::function<int(const QString&)>& parAmplada);

// The title picture (0 search, 1 ascending, 2 descending, 3 search and ascending, 4 search and
// descending), none when the column is neither ordered nor searched.
std::optional<int> ImatgeTitolColumna(bool parOrdenada, bool parDescendent, bool parCercaActiva);
// The names of the five title pictures in their order.
QStringList NomsImatgesTitol();

// The first text of a cell editor opened by a printable key: the key, or empty for a numeric
// field ("0123456789-.\b" only).
QString TextInicialEditor(QChar parTecla, bool parCampNumeric);
// The edit kinds whose empty value is no number (tNumeric_o_Null ... tMonedaPositiu_o_Null): an
// empty field shows and edits empty, not as 0.
bool TipusAdmetValorBuit(TM61TipusEdit parTipus);
// Whether a field of that engine type letter counts as numeric in the grid.
bool EsCampNumericGrid(QChar parTipusDada);

// The check of a date cell: the text completed from today (parAvui "dd/mm/yy") and given its
// century against the pivot year; empty when it is no date. Tag 777 or 888 takes an empty text
// (as empty), 888 also "99/99/99".
std::optional<QString> ValidaDataCella(const QString& parText, int parTagCamp, const QString& parAvui, int parPivot);

// The old FormatFloat: sections "positive;negative;zero" of "#", "0", ",", "." and literals.
QString FormataNumeroM61(const QString& parFormat, double parValor);

// The key expression a column orders by: the field, upper-cased for character fields.
QString ExpressioOrdreColumna(const QString& parCamp, QChar parTipus);
// The tag of the field among Tag1Camp..Tag5Camp ("TAG1".."TAG5"), empty when none.
QString TagDeCamp(const QString& parCamp, const QStringList& parCampsTags);

// The dictionary entry of a field of the old table in slot parFitxer, when it has one.
const TCampoDef* EntradaDiccionariCamp(int parFitxer, const QString& parCamp);

// Whether the index named parTag (of the table's definitions) is a temporary index on the
// field: its expression without "UPPER(...)" equals the field, and its file is not the table's.
bool EsIndexTemporalDeCamp(TM61Taula& parTaula, const QString& parTag, const QString& parCamp);
// Orders a table by a field (not through a tag field): an index whose expression is the
// column's becomes the order; otherwise a temporary index is built and marked to go with the
// table. Answers the tag to select (empty when the temporary index is selected already).
QString OrdenaTaulaPerCamp(TM61Taula& parTaula, const QString& parCamp);
// Selects a tag; a table already on it reads it the other way round and is refreshed.
void SeleccionaTagOrdre(TM61Taula& parTaula, const QString& parTag);

// The text a cell shows for a field: numbers by the column's display format (as stored without
// one, with the decimal comma), dates dd/mm/yyyy, logicals "Sí"/"No", memos "(MEMO)"/"(memo)".
QString TextVisualitzatCamp(const TM61Camp& parCamp, const QString& parFormat);
// The stored value of a field as the typed edit takes it (numbers with the decimal comma,
// dates dd/mm/yyyy), and a value of the edit written back into the field.
QString ValorEditCamp(const TM61Camp& parCamp);
void EscriuValorEditCamp(TM61Camp& parCamp, const QString& parValor);

// The access kind of a field in the dictionary of a table-list slot (0 none, 2 globally
// editable). The field dictionary keeps no access kind of its own: the table definitions say it
// here when they build their dictionaries.
void PosaAccesCamp(int parFitxer, const QString& parCamp, quint8 parAcces);
quint8 DonaAccesCamp(int parFitxer, const QString& parCamp);
// Whether a field may be changed in global editing: access kind 2, and its permission routine
// (when the dictionary gives one) agreeing for the control's name and the table; without one,
// every field but the dictionary's first.
bool CampEditableGlobalment(int parFitxer, const QString& parCamp, const QString& parControl, TM61Taula* parTaula);
