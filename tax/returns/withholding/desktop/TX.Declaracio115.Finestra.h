#pragma once

// TTXMantenimentDeclaracio115MF: the window of model 115 (withholdings on rents of urban
// property) on the return window base: its five boxes, the result [05] = [03] - [04], the
// to-deduct box open only on a later return, and the withholding proposed on the base.

#include "DeclarationWindow.h"

#include <QPointer>

class tM72Descripcio;

class TTXMantenimentDeclaracio115MF : public TTXMantenimentDeclaracioAbs {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio115MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio115MF() override;

    tM72Edit* D_001;
    tM72Edit* D_002;
    tM72Edit* D_003;
    tM72Edit* D_004;
    tM72Descripcio* Resultat;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    bool DControlActiu(QWidget* parControl) override;
    // The base editor's validation: proposes 19 % of the base in [03]; never refuses.
    bool D_002Valida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges);

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
};

// The open window of model 115, if any.
extern QPointer<TTXMantenimentDeclaracio115MF> TXMantenimentDeclaracio115MF;

// Registers the return windows of the withholding models (111, 115 and 123) by model code, for
// the tax program's menus and links; the program's start-up calls it.
void InstallaFinestresDeclaracions();
