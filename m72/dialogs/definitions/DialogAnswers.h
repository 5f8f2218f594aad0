#pragma once

// The answers of a dialog as options, the summary of conditions that reports print, and the
// formulas that keep controls enabled, shown and filled from the other controls' values.

#include "DialogControlState.h"
#include "M72.DialegDef.h"

#include <optional>

class tM72DadesDeThread;

// The first value of a payroll query on the company connection; nothing when it is not connected,
// no row comes back or the query fails.
std::optional<QVariant> ValorNomina(tM72DadesDeThread* parThread, const QString& parSQL);

// The options of the dialog's answers ("Condiciones" first). parNomPerDefecte is the
// class-derived document name.
tM72Opcions ConstrueixOpcionsDialeg(const tM72EstatDialeg& parEstat,
                                    const tM72LisrDefArrayObjecteFormulari& parObjectes,
                                    const QString& parNomPerDefecte);
// "caption:value" entries separated by "; ". A password edit never appears in it.
QString DonaResumCondicions(const tM72EstatDialeg& parEstat, const tM72LisrDefArrayObjecteFormulari& parObjectes);

// A plain edit of this name shows "*" and its text stays out of summaries and remembered answers.
bool EsEditContrasenya(const tM72DialegDefObjecteFormulari& parObjecte);

// The formula with the controls' references replaced and evaluated by a report evaluator of its
// own; false when it is blank or does not compile or evaluate. parThread answers the payroll
// references (none: they fall back).
bool AvaluaFormula(const QString& parFormula, const tM72EstatDialeg& parEstat,
                   const tM72LisrDefArrayObjecteFormulari& parObjectes, tM72DadesDeThread* parThread,
                   QVariant& parResultat);
// The text that AvaluaFormula hands to the evaluator.
QString SubstitueixReferencies(const QString& parFormula, const tM72EstatDialeg& parEstat,
                               const tM72LisrDefArrayObjecteFormulari& parObjectes, tM72DadesDeThread* parThread);

// Enabled, visible and change formulas, and the document-name rule. parNomCanviat names the
// control that changed (empty: the whole dialog). Changed controls are marked Canviat; a
// change of visibility sets CalRedisposar.
void AplicaFormules(tM72EstatDialeg& parEstat, tM72LisrDefArrayObjecteFormulari& parObjectes,
                    const QString& parNomCanviat, tM72DadesDeThread* parThread);
