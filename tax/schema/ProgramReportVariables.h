#pragma once

// What every report evaluator of the program knows besides its report: the columns of the
// program's settings row and of the current user's row as variables, and the amount in words
// (CANT_LETRAS). The tax program installs InicialitzaAvaluadorPrograma as the report engine's
// evaluator hook; report definitions call the two variable routines themselves.

class tLLAvaluador;
class tM72DadesDeThread;

// The columns of the program's settings table (module code + "INI") for the current company,
// in definition order; yes/no columns and the letterhead and mail-footer memos are left out.
void AfegeixVariablesINIAvaluador(tLLAvaluador& parAvaluador, tM72DadesDeThread& parContext);
// The current user's columns of "USUARIOS" that carry some access; numbers always as reals.
void AfegeixVariablesUSUAvaluador(tLLAvaluador& parAvaluador, tM72DadesDeThread& parContext);
// Both of the above when there is a context; then CANT_LETRAS(amount, line) with the
// evaluator's owner as its report (empty outside a report).
void InicialitzaAvaluadorPrograma(tLLAvaluador* parAvaluador, tM72DadesDeThread* parContext);
