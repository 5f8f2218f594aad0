#pragma once

// The 2017 windows of models 340, 347 and 349: the current windows' pages, books and grids on the
// 2017 behaviour of the grid returns (a period's one later return, declaration 1, marked "S",
// inserted from declaration 0 and deleted after the grid returns' confirmation); their imports
// and files are the 2017 ones the edition installs.

#include "DeclarationGridWindow2017.h"
#include "TX.Processos.Declaracio340.h"
#include "TX.Processos.Declaracio347.h"
#include "TX.Processos.Declaracio349.h"

#include <QPointer>

namespace ed2017 {

class TTXMantenimentDeclaracio340MF : public TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio340MF> {
    Q_OBJECT
public:
    using TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio340MF>::TTXMantenimentDeclaracioAbsReixa;
};

class TTXMantenimentDeclaracio347MF : public TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio347MF> {
    Q_OBJECT
public:
    using TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio347MF>::TTXMantenimentDeclaracioAbsReixa;
};

class TTXMantenimentDeclaracio349MF : public TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio349MF> {
    Q_OBJECT
public:
    using TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio349MF>::TTXMantenimentDeclaracioAbsReixa;
};

// The open 2017 windows, if any.
extern QPointer<TTXMantenimentDeclaracio340MF> TXMantenimentDeclaracio340MF2017;
extern QPointer<TTXMantenimentDeclaracio347MF> TXMantenimentDeclaracio347MF2017;
extern QPointer<TTXMantenimentDeclaracio349MF> TXMantenimentDeclaracio349MF2017;

// Registers the three windows under their models' operations, in place of the current ones.
void InstallaFinestresLlibresIVA2017();

}  // namespace ed2017
