#pragma once

// Model 347, the annual return of operations with third parties: the header's four boxes
// recounted from the declared parties (TX347A) and the rented properties (TX347B), and the
// rules of the window's detail editors, without the window.

#include "Money.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

class tM72Taula;

// Language texts of the refusals and warnings of a detail record.
constexpr int cTexte347MetalicMinim = 31846;
constexpr int cTexte347ExerciciMetalic = 31848;
constexpr int cTexte347FaltaNIF = 31857;
constexpr int cTexte347FaltaClau = 31858;
constexpr int cTexte347FaltaNIFArrendatari = 31859;
constexpr int cTexte347FaltaSituacio = 31860;
constexpr int cTexte347FaltaProvincia = 31861;
constexpr int cTexte347FaltaMunicipi = 31952;
constexpr int cTexte347OperacionsNoQuadren = 31953;
constexpr int cTexte347TransmissionsNoQuadren = 31954;

// Check boxes of the 347 and 349 windows store "X" or one blank.
bool EsMarcat347(const QString& parValor);

// D_001..D_004 from the counts and sums of the detail rows that the statement gives (ORDEN 1 for
// the first table, 2 for the second; parAliasSuma the sum's column). The header row is edited and
// posted only when a box differs; true then.
bool RecalculaRecomptesDeclaracio(tM72Taula& parCapcalera, const QString& parSQL, const QString& parAliasSuma);
bool Recalcula347(tM72Taula& parCapcalera);

// Page 1 declared parties, 2 properties (the tab's letter index + 1); 0 the summary.
// Whether a detail editor is enabled, from the texts of the page's editors (editor name -> text),
// the company's NIF and the current exercise.
bool EditorActiu347(const QString& parEditor, const QVariantMap& parValors, const QString& parNIFEmpresa,
                    int parExercici);

// 0 when a cash amount is accepted (zero, or above 6,000.00), else the refusal's text.
int ValidaMetalic347(const Money& parMetalic);
// 0 when the exercise of a cash amount is accepted (empty, or 2008 to the current exercise).
int ValidaExercici347(const QString& parExercici, int parExerciciActual);
// The exercise a non-zero annual amount takes: the current one with a cash amount, else empty;
// nothing to change for a zero amount.
std::optional<QString> ExerciciAutomatic347(const Money& parOperacions, const Money& parMetalic, int parExerciciActual);
// A postal code left-padded with "0" (or cut) to 5 characters; a blank one becomes empty.
QString CodiPostal347(const QString& parCodi);

// The first refusal of a detail record (0 when it passes) and the editor to focus; parAfegint
// while a new record is being added.
int ValidaRegistre347(int parPagina, const QVariantMap& parValors, bool parAfegint, QString& parEditor);
// Confirmation texts of a page's grid (kind 0 delete the row, 1 delete all, else abandon a new row).
int TexteConfirmacio347(int parPagina, int parTipus);
// The warnings of a save: the annual amounts that differ from the sum of their quarters.
QList<int> AvisosGravacio347(const QVariantMap& parValors);
