#pragma once

// TTXMantenimentDeclaracio111MF: the window of model 111 (withholdings on work income,
// activities, prizes and image rights): its 21 boxes, [28] and [30] computed, the to-deduct box
// [29] open only on a later return, "Verificar" off.

#include "DeclarationWindow.h"

#include <QPointer>

class tM72Descripcio;

class TTXMantenimentDeclaracio111MF : public TTXMantenimentDeclaracioAbs {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio111MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio111MF() override;

    QList<tM72Edit*> Caselles;  // [01]-[18], [25]-[27] in box order
    tM72Edit* D_029;
    tM72Descripcio* Parcial28;
    tM72Descripcio* Resultat;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    bool DControlActiu(QWidget* parControl) override;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
};

extern QPointer<TTXMantenimentDeclaracio111MF> TXMantenimentDeclaracio111MF;
