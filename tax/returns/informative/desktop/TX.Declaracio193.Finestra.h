#pragma once

// TTXMantenimentDeclaracio193MF: the window of model 193, the annual summary of withholdings on
// movable capital income: the three totals on the first page, the payee rows with their detail,
// amounts and the "Pendiente" row of amounts pending payment on the payees page.

#include "DeclarationGridWindow.h"

#include <QPointer>

#include <array>

class tM72CheckBox;
class tM72Descripcio;
class tM72Edit;
class tM72Marc;
class TDetallADeclaracio193;

class TTXMantenimentDeclaracio193MF : public TTXMantenimentDeclaracioAbsReixa {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio193MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio193MF() override;

    std::array<tM72Descripcio*, 3> Resum{};
    TDetallADeclaracio193* DetallDeclaracio193 = nullptr;
    tM72Marc* MarcPercepcions = nullptr;
    tM72Edit* ImportPercepcions = nullptr;
    tM72Edit* ImportReduccions = nullptr;
    tM72Edit* BaseRetencions = nullptr;
    tM72Edit* PorcenRetencio = nullptr;
    tM72Edit* Retencions = nullptr;
    tM72Edit* Penalitzacions = nullptr;
    tM72CheckBox* Pendent = nullptr;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    bool ValidaRegistreReixa() override;
    bool PotEsborrarRegistreReixa(int parTipus) override;
    bool ValidaEditorDetall(QWidget* parControl) override;
    // The row's amounts shown as the grid shows them.

    void BotoINSClick193();
    void BotoF2Click();
    void PendentCheckedChanged();

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    TTXEstatModifGrup fModifGrupAnterior = mDesactivat;
};

extern QPointer<TTXMantenimentDeclaracio193MF> TXMantenimentDeclaracio193MF;
