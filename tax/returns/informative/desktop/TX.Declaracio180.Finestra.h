#pragma once

// TTXMantenimentDeclaracio180MF: the window of model 180, the annual summary of withholdings on
// rents. The first page shows the three totals and checks them against the year's model 115
// returns; the payees page lists the landlords' rows with their detail below.

#include "TX.DeclaracioPerceptors.Finestra.h"

#include <QPointer>

class tM72Edit;
class TDetallADeclaracio180;

class TTXMantenimentDeclaracio180MF : public TTXMantenimentDeclaracioPerceptorsMF {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio180MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio180MF() override;

    TDetallADeclaracio180* DetallDeclaracio180 = nullptr;
    tM72Edit* BaseRetencions = nullptr;
    tM72Edit* PorcenRetencio = nullptr;
    tM72Edit* Retencions = nullptr;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    bool ValidaRegistreReixa() override;
    QList<std::pair<QString, QVariant>> CondicionsPerceptor() const override;

    // The first page checks the totals against model 115; a grid page adds a payee row.
    void Boto2LinBClick180();
    void ComprovaAmb115();
    // An empty withholding takes the one proposed from base and percentage; Enter then accepts.
    void RetencionsEnter();

protected:
    void EntraEditorFinal() override { RetencionsEnter(); }
    int CodiCercaDetall() const override;
};

extern QPointer<TTXMantenimentDeclaracio180MF> TXMantenimentDeclaracio180MF;
