#pragma once

// The 2017 windows of models 111, 115 and 123: the current windows' boxes on the 2017 return
// window behaviour (one later return per period, number 1, "C"); model 111's import offers the
// one payroll origin of the edition.

#include "DeclarationWindow2017.h"
#include "TX.Declaracio111.Finestra.h"
#include "TX.Declaracio115.Finestra.h"
#include "TX.Declaracio123.Finestra.h"

#include <QPointer>

namespace ed2017 {

class TTXMantenimentDeclaracio111MF : public TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio111MF> {
    Q_OBJECT
public:
    using TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio111MF>::TTXMantenimentDeclaracioAbs;
    void Boto2LinAClick(bool parCtrl = false) override;
};

class TTXMantenimentDeclaracio115MF : public TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio115MF> {
    Q_OBJECT
public:
    using TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio115MF>::TTXMantenimentDeclaracioAbs;
};

class TTXMantenimentDeclaracio123MF : public TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio123MF> {
    Q_OBJECT
public:
    using TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio123MF>::TTXMantenimentDeclaracioAbs;
};

// The open 2017 windows, if any.
extern QPointer<TTXMantenimentDeclaracio111MF> TXMantenimentDeclaracio111MF2017;
extern QPointer<TTXMantenimentDeclaracio115MF> TXMantenimentDeclaracio115MF2017;
extern QPointer<TTXMantenimentDeclaracio123MF> TXMantenimentDeclaracio123MF2017;

}  // namespace ed2017
