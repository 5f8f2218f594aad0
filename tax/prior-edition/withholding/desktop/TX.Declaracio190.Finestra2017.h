#pragma once

// The 2017 window of model 190: the current window's summary and payee pages on the 2017 return
// window behaviour (one later return per period, number 1, marked "S"). The payees' perceptions
// are checked before a payee row is deleted on every declaration, also on declaration 1; the key
// and subkey have no lookup button; the import offers the edition's one payroll origin and, on the
// payee page, takes the shown payee's 23-character key.

#include "DeclarationGridWindow2017.h"
#include "TX.Declaracio190.Finestra.h"

#include <QPointer>

namespace ed2017 {

class TTXMantenimentDeclaracio190MF : public TTXMantenimentDeclaracioAbsReixa<::TTXMantenimentDeclaracio190MF> {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio190MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    // On a payee page a new row of the shown payee.
    void BotoINSClickReixa() override;
    // Nothing for a level that only reads; else the 2017 grid window's deletion.
    void BotoSUPClick() override;
    // Kind 1 (every payee row) refused with 26009 when TXPER has model 190 rows of the company,
    // kind 0 with 26010 when it has rows of the row's payee, key and subkey; on any declaration.
    bool PotEsborrarRegistreReixa(int parTipus) override;
    void Boto2LinAClick(bool parCtrl = false) override;
    // The key of the payee row shown; empty on the summary page or without rows.
    QString ClauPerceptorActual();

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
};

extern QPointer<TTXMantenimentDeclaracio190MF> TXMantenimentDeclaracio190MF2017;

}  // namespace ed2017
