#pragma once

// TTXMantenimentDeclaracio190MF: the window of model 190, the annual summary of withholdings and
// payments on account. The first page shows the three totals and checks them against the year's
// model 111 returns; the payees page lists the payee rows with their detail and amounts below.

#include "TX.DeclaracioPerceptors.Finestra.h"

#include <QPointer>

#include <map>

class tM72Edit;
class TDetallADeclaracio190;

class TTXMantenimentDeclaracio190MF : public TTXMantenimentDeclaracioPerceptorsMF {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio190MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio190MF() override;

    TDetallADeclaracio190* DetallDeclaracio190 = nullptr;
    std::map<QString, tM72Edit*> Imports;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    bool ValidaEditorDetall(QWidget* parControl) override;
    QList<std::pair<QString, QVariant>> CondicionsPerceptor() const override;

    // The first page checks the totals against model 111; a grid page adds a payee row.
    void Boto2LinBClick190();
    void ComprovaAmb111();

protected:
    int CodiCercaDetall() const override;
};

extern QPointer<TTXMantenimentDeclaracio190MF> TXMantenimentDeclaracio190MF;
