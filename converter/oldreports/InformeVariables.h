#pragma once

// The preparation of an old report from the module before it runs and again after the print
// dialog: the system variables of its evaluator (conditions, company name, working date, user,
// V1 to V9, the users' names function), the language, alternative fonts, colour, letterhead and
// currency settings of the framework's printer configuration, and the margins the printer
// definition shifts.

#include <functional>

class TInforme;

// The letterhead variables of a report; the data modules install theirs (none does yet in the
// converter).
extern std::function<void(TInforme&)> OnPosaVariablesMembret;

// parImpressoraApaisada: the report's printer is in landscape (read when the report does not
// force its orientation). Raises EM72Error ("Conversión demasiado grande") when a shifted margin
// passes 52 centimetres.
void PosaVariablesInforme(TInforme& parInforme, bool parImpressoraApaisada);
