#pragma once

// The field events of the old tax tables: the yes/no validation of a company's model flags and
// the activation events that decide, on the edited row, whether a model's flags and options or a
// return's complementary-only boxes may be edited. The field lists name them; they are registered
// by those names in the field lists' registries.

#include <QString>
#include <QStringList>

class TM61Taula;

// The models whose flags a company record carries (E_110 ... E_390), each with its own
// ActivaModel and ActivaOpcionsModel routine.
const QStringList& ModelsEmpresaTX();

// Trims and upper-cases the text (A to Z only) and writes it back; valid when it is the language's
// yes text (115) or no text (116). Otherwise, unless the sender is "*SUSTITUCIONEDGLO", shows
// message 36001 titled with text 36019 followed by the program name.
bool ValidaSiNoModel(const QString& parSender, QString& parText);
// Whether the model has a row in the shared TXFOR table allowing some period (F_PER_A, F_PER_T or
// F_PER_M "S"); false when there is none. Raises the table's error when TXFOR cannot be opened.
bool ModelTePeriodes(const QString& parModel);
// True without a table; else ModelTePeriodes.
bool ActivaModel(const QString& parModel, TM61Taula* parTaula);
// True without a table; else ModelTePeriodes and the row's E_<model> means yes.
bool ActivaOpcionsModel(const QString& parModel, TM61Taula* parTaula);
// The payment options of the informative returns are never edited.
bool NoActivaPagament(const QString& parSender, TM61Taula* parTaula);
// Only on a complementary declaration (D_NUM_DEC 1); true without a table.
bool ActivaNomesComplementaria(const QString& parSender, TM61Taula* parTaula);
// Only on the year's last period (D_PERIODO "4T" or "12"); true without a table.
bool ActivaDarrerPeriode(const QString& parSender, TM61Taula* parTaula);

// Puts the events into the field lists' registries under the names the lists use
// ("ValidaSiNoModel", "ActivaModel110", "ActivaOpcionsModel110", ... "NoActivaPagament",
// "ActivaNomesComplementaria", "ActivaDarrerPeriode"). Running it again changes nothing.
void RegistraEventsCampsTX();
