#pragma once

// The program's parts that are loaded at their first use: each service whose client library
// (and the dozens that library pulls in) would otherwise be bound by the dynamic loader before
// main() lives in a shared module of its own, linked normally with that library. The module is
// looked for in the folder that TAXORA_MODULES names, else beside the executable, else in the
// build's own folder of modules (the tests' binaries run from their subsystems' folders).
// A module that cannot be loaded raises EM72Error with the Spanish text the user is shown.

#include <QString>

// The module's file (e.g. "libtaxora7_impresion.so") opened once, and the address of its entry
// function. parServei names the service in the message ("de impresión"). Raises EM72Error when
// the module is missing, cannot be loaded, or lacks the entry of this version of the program.
void* CarregaModul(const char* parFitxer, const QString& parServei, const char* parEntrada);

// The folders where a module is looked for, in order.
QStringList CarpetesModuls();
