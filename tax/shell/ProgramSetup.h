#pragma once

// The tax program's identity and hooks in the framework's global object, and its operations in
// the access-rights registry. Run once by the program's main block, before the database server
// settings are read and before the main window exists.

#include "M72.Defs.DretsAcces.h"

#include <QList>

class tM72GLOB;

// Module codes, table hooks and evaluator set-up (the tax schema's), program code and installer
// name, the rights hooks, then the report-field hints and the search window's lookups.
void ConfiguraGLOBTX(tM72GLOB& parGlob);

// The build's own values: build date, edition year, current edition, data version.
void PosaVersioProgramaTX(tM72GLOB& parGlob, const QString& parAnyEdicio);

// Registers the tax program's operations after the framework's: configuration, forms and
// companies (with its import child), the return windows and the processes, each available only
// with a company open.
void InicialitzaPartConstantsDretsAccesTX(tM72DretsAcces& parDretsAcces);

// The tax program has no company-dependent right: false, parNouAcces untouched.
bool DonaDretAccesDepenentEmpresaTX(int parTag, tM72Acces& parNouAcces);

