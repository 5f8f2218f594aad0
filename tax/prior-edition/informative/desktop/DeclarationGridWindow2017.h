#pragma once

// The 2017 edition's behaviour of the returns with lists of payees, put over a grid window class
// (one derived from ::TTXMantenimentDeclaracioAbsReixa): on the first page, the 2017 later return
// (marked "S", inserted from declaration 0, deleted whether 0 or 1 is shown, after the grid
// returns' own confirmation); on a grid tab, the grid's own adding and deleting of its rows, the
// deletion only for a user who may change the return.

#include "DeclarationWindow2017.h"
#include "DeclarationGridWindow.h"

namespace ed2017 {

template <class tFinestra>
class TTXMantenimentDeclaracioAbsReixa : public TTXMantenimentDeclaracioAbs<tFinestra> {
public:
    TTXMantenimentDeclaracioAbsReixa(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
        : TTXMantenimentDeclaracioAbs<tFinestra>(aOwner, parNumFinestra, parOpcions)
    {
        // On a grid tab the insert button adds a row; on the first page it makes declaration 1.
        QObject::disconnect(this->BotoINS, &QAbstractButton::clicked, this, nullptr);
        QObject::connect(this->BotoINS, &QAbstractButton::clicked, this, [this] {
            if (this->ReixaActiva())
                BotoINSClickReixa();
            else
                this->BotoINSClick2017();
        });
    }

    // The model's own insertion of a row on a grid tab.
    virtual void BotoINSClickReixa() {}

    // A grid return's later declaration is marked "S" whatever the form's caption texts give.
    void MostraResultat() override
    {
        TTXMantenimentDeclaracioAbs<tFinestra>::MostraResultat();
        this->LComple->setText(MarcaComplementaria());
    }
    static QString MarcaComplementaria() { return QStringLiteral("S"); }

    // The grid's row deletion on a grid tab; on the first page, declaration 1 of the period.
    void BotoSUPClick() override
    {
        if (this->ReixaActiva()) {
            tFinestra::BotoSUPClick();
            return;
        }
        if (!this->Logica()->Carregada() || !this->TeComplementaria)
            return;
        if (MissatgeDlgNum(cTextEsborraComplementaria, mtWarning, mbOK | mbCancel, 0, 175, mbdOK) != mr::Ok)
            return;
        const int empresa = this->Logica()->EmpresaActual();
        const tPeriode periode = this->Logica()->PeriodeActual();
        QString error;
        if (!EsborraDeclaracioComplementaria(*this->Logica(), empresa, periode, error)) {
            MissatgeDlgText(error, mtError, mbOK, 0, 100, mbdOK);
            return;
        }
        this->BuscaiCarregaDeclaracio(tTXMovDec_BuscarEmpresa, periode, 0);
    }

    // The confirmation of deleting a grid return's later declaration.
    static constexpr int cTextEsborraComplementaria = 46442;

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override
    {
        // The buttons' captions follow the marker (25725 and 25727 for "S").
        this->LComple->setText(MarcaComplementaria());
        if (this->ReixaActiva()) {
            tFinestra::fPreparaSetPosicio(parModificacions);
            return;
        }
        TTXMantenimentDeclaracioAbs<tFinestra>::fPreparaSetPosicio(parModificacions);
    }
};

}  // namespace ed2017
