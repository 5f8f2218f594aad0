#pragma once

// The preparation of an old report from the module before it runs and again after the print
// dialog: the company's settings tables among its aliases, the system variables of its evaluator (conditions, company name, working date, user,
// V1 to V9, the users' names function), the language, alternative fonts, colour, letterhead and
// currency settings of the framework's printer configuration, and the margins the printer
// definition shifts.

#include <functional>

class TInforme;
class TLlistaAliases;

// The letterhead variables of a report; the data modules install theirs (none does yet in the
// converter).
extern std::function<void(TInforme&)> OnPosaVariablesMembret;

// parImpressoraApaisada: the report's printer is in landscape (read when the report does not
// force its orientation). Raises EM72Error ("Conversión demasiado grande") when a shifted margin
// passes 52 centimetres.
void PosaVariablesInforme(TInforme& parInforme, bool parImpressoraApaisada);

// The company's settings tables in an alias list: with a company open, the table list's slots 17
// and 18 as the module code + "INI" (listed among the report's files) and "INW"; with none, the
// program's "INCNN" table of the program folder as "INW". Each opened, or only bound while the
// table layer binds without opening (a queued print opens them on its own thread). Nothing for the
// payroll modules "RH" and "RJ"; a table that cannot be opened leaves the list without it.
void PosaAliasEmpresa(TLlistaAliases& parAliases);

// What every old report printed from an old window gets before it runs: PosaAliasEmpresa on its
// external alias list (none without one), then PosaVariablesInforme.
void PreparaInforme(TInforme& parInforme, bool parImpressoraApaisada);
