#pragma once

// The import button of the 2017 windows that offer payroll (models 111 and 190): the current
// window's options (with the shown payee's key on a payee page) put to the 2017 import process,
// whose payroll origin is the previous generation's through the data converter.

#include "TX.ProcessosImportacio.h"

#include <QString>

class TTXMantenimentDeclaracioAbs;

namespace ed2017 {

// The importer's 2017 process window with the window's return (or the main window's period),
// page and payee key; true when it ran to its end.
bool ObreImportacio2017(::TTXMantenimentDeclaracioAbs& parFinestra, const QString& parClauPerceptor);

// The window's import button: the process, then the shown return read again.
void Boto2LinAClick2017(::TTXMantenimentDeclaracioAbs& parFinestra, bool parCtrl, const QString& parClauPerceptor);

}  // namespace ed2017
