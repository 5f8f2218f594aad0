#pragma once

// TTXMantenimentDeclaracio303MF: the window of model 303, the periodic VAT self-assessment, on
// the return window base: the form's boxes on twelve pages, which boxes can be typed for the
// return, company and period shown, the boxes that do not apply shown empty, the computed
// boxes, the VAT breakdown of the deductible pairs, the checks of typed boxes and the carry of
// a presented return's result into the next period. The computation and the checks themselves
// are the logic half's (TX.Processos.Declaracio303.Calcul).

#include "DeclarationFormWindow.h"

#include <QSet>
#include <QPointer>

class TTXMantenimentDeclaracio303MF : public TTXMantenimentDeclaracioFormulariMF {
    Q_OBJECT
public:
    TTXMantenimentDeclaracio303MF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXMantenimentDeclaracio303MF() override;

    // The result panels are "Parcial66", "Parcial45", ... and "Resultat".
    int Posicio303() const { return fPosicio303; }

    bool Recalcula(tM72Taula& parTaulaDeclaracio) override;
    void MostraResultat() override;
    void ExitComuEditors(QWidget* parSender) override;
    bool DControlActiu(QWidget* parControl) override;
    void Boto2LinCClick() override;
    void PosaPosicio(tM72Posicio parPosicio) override;

    // The breakdown dialog for the pair under the cursor on page 1b.
    void ObreDesglosIVA();
    // The presentation date typed: carries the result into the next period's return.
    bool FechaPresentacionValida(tM72Edit* parSender, QString& parText, bool parMostrarMissatges);

protected:
    // Activated while showing a return: company flags changed elsewhere (E_SII, E_390) apply.
    bool event(QEvent* event) override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls& parModificacions) override;

private:
    struct tCondicions {
        bool Carregada, Actual, MensualOSII, NomesSimplificat, QuartTrimestre, UltimPeriode, Caixa,
            DestinatariCaixa, Concurs, Presenta390, ResumAnual;
    };
    tCondicions Condicions();
    void ConstrueixPagines();
    tM72Edit* Casella(QWidget* parPare, const QString& parCamp, int parX, int parY, int parAmplada = 100);
    tM72Descripcio* NouPanell(QWidget* parPare, const QString& parNom, int parX, int parY, int parAmplada = 100);
    void BuidaNoAplicables();
    void Buida(const QStringList& parCamps);
    // The common exit for the quota of an accrued row whose base or rate was left.
    void QuotaAutomatica(QWidget* parSender);
    void MarcaMensual();
    bool ValidaDesglos(int parParella, tM72Edit* parSender, const QString& parText);
    bool ValidaEpigraf(int parFila, QString& parText);
    // The epigraph boxes' hint names the missing IAE list while there is none to check against.
    void MostraAvisLlistaIAE(bool parSenseLlista);

    int fPosicio303 = 20;
    // Checking a box again on its exit: no message a second time.
    bool fSenseMissatges = false;
    // The editors with a check of this window.
    QSet<QWidget*> fAmbComprovacio;
};

// The open window of model 303, if any.
extern QPointer<TTXMantenimentDeclaracio303MF> TXMantenimentDeclaracio303MF;

// Registers the model 303 window (operation 10147) and its importer for the tax program's
// menus, links and imports; the program's start-up calls it.
void InstallaDeclaracio303();
