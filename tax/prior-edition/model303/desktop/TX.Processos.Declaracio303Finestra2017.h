#pragma once

// The 2017 window of model 303: the current window's pages and boxes on the 2017 return window
// behaviour, without the voluntary-SII and volume-of-operations flags (one flag, "Exonerados 390.
// Existe volumen operaciones", answers both), the annual summary open while that flag is checked,
// and a presentation date passing D_REG_DEV "S" to the next return only for a company that files
// a monthly model 340.

#include "DeclarationWindow2017.h"
#include "TX.Processos.Declaracio303.h"

#include <QPointer>

namespace ed2017 {

class TTXMantenimentDeclaracio303MF : public TTXMantenimentDeclaracioAbs<::TTXMantenimentDeclaracio303MF> {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio303MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    bool DControlActiu(QWidget* parControl) override;
    // The presentation date typed: the next period's first return takes this return's result to
    // compensate and the monthly-refund flag of the company's model 340.
    bool FechaPresentacionValida2017(tM72Edit* parSender, QString& parText, bool parMostrarMissatges);
};

// The open 2017 window of model 303, if any.
extern QPointer<TTXMantenimentDeclaracio303MF> TXMantenimentDeclaracio303MF2017;

}  // namespace ed2017
