#pragma once

// TTXMantenimentDeclaracio180MF: the window of model 180, the annual summary of withholdings on
// rents. The first page shows the three totals and checks them against the year's model 115
// returns; the payees page lists the landlords' rows with their detail below.

#include "DeclarationGridWindow.h"

#include <QPointer>

#include <array>

class tM72Descripcio;
class tM72Edit;
class tM72Marc;
class TDetallADeclaracio180;

class TTXMantenimentDeclaracio180MF : public TTXMantenimentDeclaracioAbsReixa {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio180MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio180MF() override;

    std::array<tM72Descripcio*, 3> Resum{};
    TDetallADeclaracio180* DetallDeclaracio180 = nullptr;
    tM72Marc* MarcPercepcions = nullptr;
    tM72Edit* BaseRetencions = nullptr;
    tM72Edit* PorcenRetencio = nullptr;
    tM72Edit* Retencions = nullptr;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    bool ValidaRegistreReixa() override;
    bool PotEsborrarRegistreReixa(int parTipus) override;
    bool ValidaEditorDetall(QWidget* parControl) override { Q_UNUSED(parControl); return true; }
    // The row's amounts shown as the grid shows them.

    // The first page checks the totals against model 115; a grid page adds a payee row.
    void Boto2LinBClick180();
    // A new row for the landlord shown in the detail.
    void BotoINSClick180();
    void BotoF2Click();
    void ComprovaAmb115();
    void RetencionsEnter();
    void RetencionsExit();

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    TTXEstatModifGrup fModifGrupAnterior = mDesactivat;
};

extern QPointer<TTXMantenimentDeclaracio180MF> TXMantenimentDeclaracio180MF;
