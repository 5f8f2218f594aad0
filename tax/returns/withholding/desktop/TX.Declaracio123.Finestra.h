#pragma once

// TTXMantenimentDeclaracio123MF: the window of model 123 (withholdings on capital income): [06]
// and [08] computed, [04] kept apart, the to-deduct box [07] open only on a later return.

#include "DeclarationWindow.h"

#include <QPointer>

class tM72Descripcio;

class TTXMantenimentDeclaracio123MF : public TTXMantenimentDeclaracioAbs {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio123MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio123MF() override;

    tM72Edit* D_001;
    tM72Edit* D_002;
    tM72Edit* D_003;
    tM72Edit* D_004;
    tM72Edit* D_005;
    tM72Edit* D_007;
    tM72Descripcio* Parcial06;
    tM72Descripcio* Resultat;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    bool DControlActiu(QWidget* parControl) override;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
};

extern QPointer<TTXMantenimentDeclaracio123MF> TXMantenimentDeclaracio123MF;
