#pragma once

// The 2017 edition's rules of the return window's logic half: a company and period hold the
// first return (D_NUM_DEC 0) and at most one later return (D_NUM_DEC 1), marked "C" on box
// returns and "S" on grid returns; no kind of later return is stored. Every value reaches SQL as
// a parameter, each change runs in one transaction, and a failure leaves the engine's message
// with nothing changed.

#include "DeclarationLogic.h"
#include "DeclarationRules.h"

namespace ed2017 {

// D_NUM_DEC of the period's later return (1) or of its first return (0).
int NumeroDeclaracio2017(bool parComplementaria);

// Whether the company and period of the current row have a declaration 1.
bool TeDeclaracioComplementaria(tTXMantenimentDeclaracioAbsMF_B& parLogica);

// Inserts declaration 1 (key only) for the current row's company and period. Numero 1 when
// created; -1 with nothing done when no return is loaded or the period already has one, and -1
// with the engine's message in Error when the insert failed (nothing inserted).
tTXResultatNovaDeclaracio CreaDeclaracioComplementaria(tTXMantenimentDeclaracioAbsMF_B& parLogica);

// Deletes declaration 1 of the company and period from every table of the model, in one
// transaction; false with the engine's message and nothing deleted when any statement failed.
bool EsborraDeclaracioComplementaria(tTXMantenimentDeclaracioAbsMF_B& parLogica, int parEmpresa, tPeriode parPeriode,
                                     QString& parError);

// The button bar of the 2017 return window: the current rules, except that insertion is offered
// only while the period has no declaration 1 (neither shown nor present), and deletion whenever
// the period has one, also while declaration 0 is shown (it always deletes declaration 1).
void PreparaBotonsDeclaracio(const tTXEstatBotonsDeclaracio& parEstat, tModificacionsAFerAControls& parModificacions);
bool PotInserirComplementaria(const tTXEstatBotonsDeclaracio& parEstat);
bool PotEsborrarComplementaria(const tTXEstatBotonsDeclaracio& parEstat);

}  // namespace ed2017
