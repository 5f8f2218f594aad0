#pragma once

// Table definitions of the commercial product's company database (module code "KV"), so that
// the company and model 340 imports can open it through the database layer.
// DefineixTaulesEmpresaKV has the form of the context's company-tables hook: an import installs
// it only while it builds the context of the commercial database.

#include "M72.BD.Estruc.h"
#include "M72.BD.h"

#include <QString>

// The 40 commercial tables in a fixed order; whatever the array held is dropped. parThread
// may be null: it is only read for the settings flags that hide tables from the expression
// builder. An empty program name stands for the running program.
void DefineixTaulesEmpresaKV(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma);

constexpr int cNumTaulesKV = 40;

// The company-tables hook of the commercial product for its program code "KV" (any letter
// case), for the imports that take a schema by program code; null for any other code.
tM72InicialitzaDefinicioTaulesEmpresa DonaDefinicioTaulesEmpresaKV(const QString& parCodiPrograma);
