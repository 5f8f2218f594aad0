#pragma once

// The 2017 windows of models 130 and 131: the current windows' boxes on the 2017 return window
// behaviour (one later return per period, marked "C", inserted from the first return and deleted
// from either), whose importers are the 2017 ones.

#include "DeclarationWindow2017.h"
#include "TX.Declaracio130.Finestra.h"
#include "TX.Declaracio131.Finestra.h"

#include <QPointer>

namespace ed2017 {

class TTXMantenimentDeclaracio130MF : public TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio130MF> {
    Q_OBJECT
public:
    using TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio130MF>::TTXMantenimentDeclaracioAbs;
};

class TTXMantenimentDeclaracio131MF : public TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio131MF> {
    Q_OBJECT
public:
    using TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio131MF>::TTXMantenimentDeclaracioAbs;
};

// The open 2017 windows, if any.
extern QPointer<TTXMantenimentDeclaracio130MF> TXMantenimentDeclaracio130MF2017;
extern QPointer<TTXMantenimentDeclaracio131MF> TXMantenimentDeclaracio131MF2017;

}  // namespace ed2017
