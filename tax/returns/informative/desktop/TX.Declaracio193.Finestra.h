#pragma once

// TTXMantenimentDeclaracio193MF: the window of model 193, the annual summary of withholdings on
// movable capital income: the three totals on the first page, the payee rows with their detail,
// amounts and the "Pendiente" row of amounts pending payment on the payees page.

#include "TX.DeclaracioPerceptors.Finestra.h"

#include <QPointer>

class tM72CheckBox;
class tM72Edit;
class TDetallADeclaracio193;

class TTXMantenimentDeclaracio193MF : public TTXMantenimentDeclaracioPerceptorsMF {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio193MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio193MF() override;

    TDetallADeclaracio193* DetallDeclaracio193 = nullptr;
    tM72Edit* ImportPercepcions = nullptr;
    tM72Edit* ImportReduccions = nullptr;
    tM72Edit* BaseRetencions = nullptr;
    tM72Edit* PorcenRetencio = nullptr;
    tM72Edit* Retencions = nullptr;
    tM72Edit* Penalitzacions = nullptr;
    tM72CheckBox* Pendent = nullptr;

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    bool ValidaRegistreReixa() override;
    bool ValidaEditorDetall(QWidget* parControl) override;
    QList<std::pair<QString, QVariant>> CondicionsPerceptor() const override;

    void PendentCheckedChanged();

protected:
    int CodiCercaDetall() const override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;
};

extern QPointer<TTXMantenimentDeclaracio193MF> TXMantenimentDeclaracio193MF;
