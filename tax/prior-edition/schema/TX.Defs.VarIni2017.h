#pragma once

// The tables of a 2017 tax company database. They are the 2018 tables in their 2017 form: a
// one-digit declaration number (0 the normal declaration, 1 the one later declaration), no
// declaration kind, the form-version fields of 2017, dates that admit null where the 2017
// layout had them so, and model 390's 2017 boxes. The order of the list is the 2017 one.

#include "M72.BD.Estruc.h"

#include <QString>

class DbConnection;
class tM72DadesDeThread;

namespace ed2017 {

// Data version of the 2017 edition: stamped into new company databases and required of every
// database the edition opens.
inline const QString cVersioDadesTX2017 = QStringLiteral("17.B177");

// Rebuilds parTaules: the 39 tax tables at positions 0 to 38 in the 2017 order, then the
// version-1.0 SII tables (DefineixTaulesSII2017), then the company lock table TXBLQ. Leaves the
// position variables alone; parThread and parPrograma are handed on as the 2018 routine takes them.
void DefineixTaulesEmpresaTX(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma);

// The same 39 tables followed by the 2018 SII tables: the data converter's 2017 companies carry
// the current SII field set.
void DefineixTaulesEmpresaTXAmbSIIActual(tM72DefTaules& parTaules, tM72DadesDeThread* parThread,
                                         const QString& parPrograma);

// Points the tax tables' position variables at their 2017 places (the names and the SII and
// lock tables' positions are the 2018 ones). Main thread, at start-up, after the 2018 set-up.
void FixaPosicionsTaulesEmpresaTX();

// The company hook that fills a new 2017 database: as the 2018 one, with I_VERDAT "17.B177".
// Database errors rise.
bool InicialitzaTaulesEmpresaTX(tM72DefTaules& parDefTaules, DbConnection& parConnexioEmpresa,
                                int parExerciciCreacio);

}  // namespace ed2017
