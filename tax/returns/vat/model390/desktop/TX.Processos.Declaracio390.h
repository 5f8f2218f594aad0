#pragma once

// tTXMantenimentDeclaracio390MF: the window of model 390, the annual VAT summary, on the return
// window base: the form's boxes on nineteen pages, the automatic quotas and deductible blocks
// as boxes are left, the checks of typed boxes, the editors each regime enables, the first
// representative taken from the company and the check against the year's 303 returns. The
// computation and the checks themselves are the logic half's (TX.Processos.Declaracio390.Calcul).

#include "DeclarationFormWindow.h"

#include <QPointer>

class tTXMantenimentDeclaracio390MF : public TTXMantenimentDeclaracioFormulariMF {
    Q_OBJECT
public:
    tTXMantenimentDeclaracio390MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~tTXMantenimentDeclaracio390MF() override;

    // The total panels are "Parcial33" ... "Parcial84A", "Parcial84B".
    // Where the 658/659 editors stand: false the settlement column, true the administrations'.
    bool CaixesALAdministracio() const { return fALAdministracio; }

    void CarregaDeclaracio() override;
    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    void ExitComuEditors(QWidget* parSender) override;
    bool DControlActiu(QWidget* parControl) override;
    // The check of this 390 against the year's 303 returns.
    void Boto2LinBClick();

protected:
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;

private:
    void ConstrueixPagines();
    void ConstrueixPagina1();
    void ConstrueixActivitats(QWidget* parPagina, int parPrimera);
    void ConstrueixPagina6a();
    void PosaValidadors();
    QWidget* NovaPagina(const QString& parTitol);
    tM72Edit* Casella(QWidget* parPare, const QString& parCamp, int parX, int parY, int parAmplada = 96);
    tM72Descripcio* NouPanell(QWidget* parPare, int parCasella, int parX, int parY, const QString& parNom = QString());
    // One line of the form: text, base box, rate caption, quota box (a negative box is a panel).
    void Linia(QWidget* parPare, const QString& parText, int parBase, const QString& parTipus, int parQuota, int& parY);
    void Seccio(QWidget* parPare, const QString& parText, int& parY);
    // The common exits of the window.
    void QuotaAutomatica(int parCasella);
    bool Regim(QWidget* parSender);
    // A validator's message (caption: the window's tag, or parTitol).
    bool Informa(bool parValid, int parText, bool parMostra, int parTitol = 0);
    bool ValidaEpigraf(int parFila, QString& parText);

    QWidget* fPlaca658 = nullptr;
    QWidget* fPlaca659 = nullptr;
    bool fALAdministracio = false;
    bool fGravantRegim = false;
};

// The open window of model 390, if any.
extern QPointer<tTXMantenimentDeclaracio390MF> TXMantenimentDeclaracio390MF;

// Registers the model 390 window (operation 10130), its importer and its draft for the tax
// program's menus, links and imports; the program's start-up calls it.
void InstallaDeclaracio390();
