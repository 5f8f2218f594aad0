#pragma once

// Validation of the edits and questions of a declared dialog: condition and formula edits are
// tried against the database, a definition may react to a change in code, and the month
// questions keep the period title up to date.

#include "DialogControlState.h"
#include "M72.DialegDef.h"

#include <functional>

class tM72DadesDeThread;

// How the logic speaks to the user; the window gives message boxes, tests record.
struct tM72AvisosDialeg {
    std::function<void(int parNumText)> AvisNum;          // warning with a language text
    std::function<void(const QString& parText)> Informa;  // information text
};

// The condition as the test query takes it: placeholders "?"/"??" become " IS NULL", the
// "!?"-style and "#" markers true conditions.
QString PreparaCondicioTest(const QString& parCondicio);
// "+10%", "-2,5 %": a signed percentage needs no query.
bool EsPercentatgeSignat(const QString& parText);
// The formula of a formula edit with its variables replaced ("0" numbers and dates, "'" texts).
QString SubstitueixVariablesFormula(const QString& parFormula, const QString& parVariables);

// The validation of an edit or question (text 165 on a failing test query). The formulas are
// applied with the control as the changed one.
bool ValidaControl(tM72DialegDEF& parDefinicio, tM72EstatDialeg& parEstat, const QString& parNomControl,
                   QString& parText, bool parMostrarMissatges, tM72DadesDeThread* parThread,
                   const tM72AvisosDialeg& parAvisos);
// The definition's ValidaCanviControl with the dialog's answers; its options applied to the
// controls, its message shown when asked.
bool ProcessaCanviControl(tM72DialegDEF& parDefinicio, tM72EstatDialeg& parEstat, const QString& parNomControl,
                          bool parMostrarMissatges, const tM72AvisosDialeg& parAvisos);
// The payroll product only: a company or worker question marked for it sets the window's
// language button to that company's or worker's language (the user's when it has none).
void ActualitzaBotoIdioma(tM72DialegDEF& parDefinicio, tM72EstatDialeg& parEstat, const QString& parNomControl,
                          tM72DadesDeThread* parThread);
// Options keyed by a control's name (or name "." property) change that control.
void AplicaOpcionsAControls(tM72EstatDialeg& parEstat, const tM72Opcions& parOpcions);
