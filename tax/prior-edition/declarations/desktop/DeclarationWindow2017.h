#pragma once

// The 2017 edition's behaviour of the return window, put over a model's window class: a period
// holds the first return and one later return (number 1), marked with the letter the form gives
// LComple ("C" on box returns); no "Declaración n de m" count is shown; insertion is offered only
// while the period has no declaration 1, and deletion always removes declaration 1 (also when
// declaration 0 is shown), in one transaction, a failure shown with nothing changed.

#include "DeclarationLogic2017.h"
#include "DeclarationWindow.h"
#include "MessageBox.h"
#include "PassiveControls.h"

#include <QAbstractButton>

namespace ed2017 {

template <class tFinestra>
class TTXMantenimentDeclaracioAbs : public tFinestra {
public:
    TTXMantenimentDeclaracioAbs(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions)
        : tFinestra(aOwner, parNumFinestra, parOpcions)
    {
        // The insert button creates declaration 1 only.
        QObject::disconnect(this->BotoINS, &QAbstractButton::clicked, this, nullptr);
        QObject::connect(this->BotoINS, &QAbstractButton::clicked, this, [this] { BotoINSClick2017(); });
        for (QWidget* recompte : {static_cast<QWidget*>(this->LDeclaracio), static_cast<QWidget*>(this->LDeclaracioDe),
                                  static_cast<QWidget*>(this->DeclaracioActual),
                                  static_cast<QWidget*>(this->DeclaracionsTotal)})
            recompte->hide();
    }

    void CarregaDeclaracio() override
    {
        this->TeComplementaria = this->Logica()->CalculaSiTeComplementaria();
        this->UltimNumeroDeclaracio = 0;
        this->MostraResultat();
        this->RefrescaPeriodesValids();
        this->RefrescaBotonsSegonsPosicio();
    }

    void MostraResultat() override
    {
        const QString marca = this->LComple->text();
        tFinestra::MostraResultat();
        // The form's letter stays; there is no count of returns.
        this->LComple->setText(marca);
        this->LDeclaracio->hide();
    }

    void PosaTotEnBlanc() override
    {
        tFinestra::PosaTotEnBlanc();
        this->LDeclaracio->hide();
    }

    // Inserts declaration 1 of the shown period, fills it from declaration 0 and shows it.
    void BotoINSClick2017()
    {
        if (this->Posicio() != poMRBotons || this->TeComplementaria || !this->Logica()->Carregada())
            return;
        const tTXResultatNovaDeclaracio nova = CreaDeclaracioComplementaria(*this->Logica());
        if (nova.Numero < 0) {
            if (!nova.Error.isEmpty())
                MissatgeDlgText(nova.Error, mtError, mbOK, 0, 100, mbdOK);
            return;
        }
        this->CopiaDeclaracioAnterior(false, 1);
        this->TeComplementaria = true;
        this->BuscaiCarregaDeclaracio(tTXMovDec_BuscarEmpresaComplementaria, this->PeriodeFormulari, 1);
    }

    // Deletes declaration 1 of the shown period from every table of the model, then shows 0.
    void BotoSUPClick() override
    {
        if (!this->Logica()->Carregada() || !this->TeComplementaria)
            return;
        // A complementary return ("C") or a substitutive one, asked as the current edition asks.
        const int text = this->LComple->text() == QLatin1String("C") ? 25752 : 46442;
        if (MissatgeDlgNum(text, mtWarning, mbOK | mbCancel, 0, 175, mbdOK) != mr::Ok)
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

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override
    {
        tFinestra::fPreparaSetPosicio(parModificacions);
        tTXEstatBotonsDeclaracio e;
        e.Declaracio = this->EstatDeclaracio();
        e.Posicio = this->Posicio();
        e.PrimeraPagina = this->PageControl->currentIndex() == 0;
        e.TeComplementaria = this->TeComplementaria;
        parModificacions[tBotoINS].pEnabled = PotInserirComplementaria(e);
        parModificacions[tBotoSUP].pEnabled = PotEsborrarComplementaria(e);
    }

    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override
    {
        tFinestra::fExecutaPropietatsSetPosicio(parModificacions);
        for (QWidget* recompte : {static_cast<QWidget*>(this->LDeclaracioDe), static_cast<QWidget*>(this->DeclaracioActual),
                                  static_cast<QWidget*>(this->DeclaracionsTotal)})
            recompte->hide();
    }
};

}  // namespace ed2017
