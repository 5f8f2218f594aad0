#pragma once

// Table definitions of the accounting product's company database (module code "LG"), so
// that the imports can open it through the database layer. DefineixTaulesEmpresaLG has the
// form of the context's company-tables hook: an import installs it only while it builds the
// context of the accounting database.

#include "M72.BD.Estruc.h"

#include <QString>

class tM72DadesDeThread;

// The 22 accounting tables in the order the database layer relies on, then the SII tables.
// Whatever the array held before is dropped. The tax program's positions of its own SII
// tables are left as they were.
void DefineixTaulesEmpresaLG(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma);

// Index of the table of that name in the array being built by DefineixTaulesEmpresaLG; -1.
int DonaIndexTaulaLG(const QString& parNomTaula);

// Number of accounting tables before the SII tables.
constexpr int cNumTaulesLG = 22;
