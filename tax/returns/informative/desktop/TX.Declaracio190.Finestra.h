#pragma once

// TTXMantenimentDeclaracio190MF: the window of model 190, the annual summary of withholdings and
// payments on account. The first page shows the three totals and checks them against the year's
// model 111 returns; the payees page lists the payee rows with their detail and amounts below.

#include "DeclarationGridWindow.h"

#include <QPointer>

#include <array>
#include <map>

class tM72Descripcio;
class tM72Edit;
class tM72Marc;
class TDetallADeclaracio190;

class TTXMantenimentDeclaracio190MF : public TTXMantenimentDeclaracioAbsReixa {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio190MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio190MF() override;

    std::array<tM72Descripcio*, 3> Resum{};
    TDetallADeclaracio190* DetallDeclaracio190 = nullptr;
    tM72Marc* MarcPercepcions = nullptr;
    std::map<QString, tM72Edit*> Imports;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    bool PotEsborrarRegistreReixa(int parTipus) override;
    bool ValidaEditorDetall(QWidget* parControl) override;
    // The row's amounts shown as the grid shows them.

    void Boto2LinBClick190();
    void BotoINSClick190();
    void BotoF2Click();
    void ComprovaAmb111();

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
};

extern QPointer<TTXMantenimentDeclaracio190MF> TXMantenimentDeclaracio190MF;
