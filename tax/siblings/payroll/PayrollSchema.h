#pragma once

// Table definitions of the payroll product's company database (module code "PY"), so that
// the imports and the withholding computations can open it through the database layer.
// DefineixTaulesEmpresaPY has the form of the context's company-tables hook: an import
// installs it only while it builds the context of the payroll database.

#include "M72.BD.Estruc.h"
#include "M72.BD.h"

#include <QString>

class tM72DadesDeThread;

// The 23 payroll tables in a fixed order; whatever the array held before is dropped.
// Nothing is read from or written to any database.
void DefineixTaulesEmpresaPY(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma);

// Positions of the tables in the array DefineixTaulesEmpresaPY builds. They are constants, so
// that contexts built on several threads never write shared state.
constexpr int NumTaulaPYINI = 0;
constexpr int NumTaulaPYACU = 1;
constexpr int NumTaulaPYCNF = 2;
constexpr int NumTaulaPYBAS = 3;
constexpr int NumTaulaPYCOT = 4;
constexpr int NumTaulaPYCTR = 5;
constexpr int NumTaulaPYOCU = 6;
constexpr int NumTaulaPYTCO = 7;
constexpr int NumTaulaPYIRP = 8;
constexpr int NumTaulaPYCON = 9;
constexpr int NumTaulaPYNIV = 10;
constexpr int NumTaulaPYEMP = 11;
constexpr int NumTaulaPYPEI = 12;
constexpr int NumTaulaPYTRA = 13;
constexpr int NumTaulaPYVSL = 14;
constexpr int NumTaulaPYAFI = 15;
constexpr int NumTaulaPYABV = 16;
constexpr int NumTaulaPYPER = 17;
constexpr int NumTaulaPYINT = 18;
constexpr int NumTaulaPYSAL = 19;
constexpr int NumTaulaPYLBC = 20;
constexpr int NumTaulaPYLCS = 21;
constexpr int NumTaulaPYANX = 22;
constexpr int cNumTaulesPY = 23;

// The company-tables hook of the payroll product for its program code "PY" (any letter
// case), for the imports that take a schema by program code; null for any other code.
tM72InicialitzaDefinicioTaulesEmpresa DonaDefinicioTaulesEmpresaPY(const QString& parCodiPrograma);
