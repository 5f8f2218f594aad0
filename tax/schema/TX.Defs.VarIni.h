#pragma once

// The tables of a tax company database (one database per company and tax year). The
// program installs DefineixTaulesEmpresaTX as the company table-definition hook; the
// database layer creates the tables, checks field names and builds captions from the list
// it fills. A field's caption is language text title + position, so field order is schema.

#include "M72.BD.Estruc.h"
#include "M72.Defs.Tipus.h"

#include <QString>

class tM72DadesDeThread;

// Rebuilds parTaules: the 39 tax tables at positions 0 to 38, then the SII tables
// (DefineixTaulesSII), then the company lock table TXBLQ. Leaves the position and name
// variables of PosicionsiNomsTaulesTX alone, so that contexts build lists on any thread.
// parThread is not used; parPrograma is only handed on to DefineixTaulesSII.
// Sets, once, the position and name variables of PosicionsiNomsTaulesTX and of the SII
// tables from the tax company's list; called at start-up on the main thread, before any
// other thread runs.
void FixaPosicionsTaulesEmpresaTX();
// Begins that on a worker thread, for the start-up to call first thing in main(), before any
// other code reads the variables: FixaPosicionsTaulesEmpresaTX then waits for it instead of
// building the list again, unless the SII prefix has changed since. Main thread only.
void ComencaPosicionsTaulesEmpresaTX();

void DefineixTaulesEmpresaTX(tM72DefTaules& parTaules, tM72DadesDeThread* parThread,
                             const QString& parPrograma);

// Default values of a new TXEMP record: E_SUBCTA = "43" + the trimmed code padded on the
// left with "0" to six characters (cut to six), and "-E_SUBCTA" so that the user's
// predefined value does not overwrite it.
tM72Opcions CalculaCampsPerDefecteTXEMP(const QString& parCodi);
