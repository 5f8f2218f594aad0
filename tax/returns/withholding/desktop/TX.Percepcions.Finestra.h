#pragma once

// TTXPERCF: the perceptions window. The payments made to one payee (model 180, 190 or 193, one
// company, one NIF) are typed line by line into the payees ledger TXPER; each line must match
// the payee's entry in the model's return, which the window offers to create through the
// new-payee dialog. The work is the logic half's (tTXPERC_B) and the line rules'
// (TX.Percepcions.Linies.h); this window shows them and forwards the user's actions.

#include "M72.Finestres.MantenimentG.h"
#include "TX.Percepcions_B.h"

#include <QPointer>

class TM72MainF;
class tM72Label;
class tM72Preg;

class TTXPERCF : public TM72MantGridF {
    Q_OBJECT
public:
    TTXPERCF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TTXPERCF() override;

    tM72Label* TitolFitxer2 = nullptr;
    tM72Label* LabelEmpresa = nullptr;
    tM72Preg* Empresa180 = nullptr;
    tM72Preg* Empresa190 = nullptr;
    tM72Preg* Empresa193 = nullptr;
    tM72Label* LabelNIF = nullptr;
    tM72Edit* NIF = nullptr;

    // Whether the grid presents the detail table's field names (while the new-payee dialog is open).
    bool MostrantDetall() const { return fMostrantDetall; }
    void PosaMostrantDetall(bool parMostrant);
    bool DeclaracioOberta() const { return fDeclaracioOberta; }
    bool HiHaAnterior() const { return fHiHaAnterior; }
    bool HiHaSeguent() const { return fHiHaSeguent; }

    tTXPERC_B* Logica() const;
    tM72Preg* EmpresaActual() const { return fEmpresaActual; }
    // The model the window works on: "180", "190", "193" (by its company question).
    QString Model() const;
    int NumEmpresa() const;
    // The model's open declaration for the company (-1 for none).
    int DonaDeclaracioOberta() const;

    // Opens (or brings forward) the window on a payee: model, company and NIF go through the
    // fields' own validations. Only brings it forward while lines are being typed.
    static void TXMostraPercepcions(const QString& parModel, int parEmpresa, const QString& parNif);

    // The model code typed: "111" and "115" are kept in 190 and 180; another code is refused
    // and the model search opens.
    bool CodiValida(QString& parText);
    bool EmpresaValida(tM72Preg* parPreg, QString& parText);
    // Enter in the NIF edit: the payee's lines, or a new payee.
    void NIFIntro();
    bool MouPerceptor(tM72MantenimentMoviment parMoviment);
    void IniciaPerceptorNou();
    void MostraNomPerceptor();
    bool ReixaValidaCell(int parCol, int parRow, QString& parText, bool parMostrarMissatges);
    bool ReixaValidaLinea(int parRow, bool parMostrarMissatges);
    bool PotMostrarDetall() const;
    // The new-payee dialog on the current line; true when it ended with OK.
    bool MostraDetallPerceptor(const QString& parModel, int parNumDeclaracio);

    void Boto2LinAClick();
    void Boto2LinBClick();
    void Boto2LinCClick();
    void BotoINSClick();
    // The lines on the clipboard under the model's format (the selection, or every row).
    void CopiaLinies();
    // The clipboard's lines of the model inserted at the current row.
    void EnganxaLinies();
    bool PotEnganxar() const;

    QString DonaCampCodi() const override;
    void OmpleLlistaObjectes() override;
    void NotificacioLecturaReixa() override;
    void PosaTotEnBlanc() override;
    bool FormKeyDown(int parTecla, Qt::KeyboardModifiers parModificadors) override;

protected:
    void ReixaObtePropietatsCelda(int parCol, int parRow, tM72GridPropietatsCelda& parPropietats) override;
    void fPreparaSetPosicio(tModificacionsAFerAControls& parModificacions) override;
    void DistribueixMant() override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void PosaModel(const QString& parModel);
    void RefrescaBotons();
    void RecalculaDeclaracioOberta();
    void PostaTecla(QWidget* parDesti, int parTecla);
    bool PotModificarLinies() const;
    void PosaFocusColumna(int parCol);
    QString TitolFinestraPercepcions() const;
    int AmpladaTitol(const tM72GridPropietatsCelda& parPropietats) const;

    tM72Preg* fEmpresaActual = nullptr;
    bool fMostrantDetall = false;
    bool fHiHaAnterior = false;
    bool fHiHaSeguent = false;
    bool fDeclaracioOberta = false;
    int fNumeroOberta = -1;
    bool fINSCopiant = false;
    bool fRetrocesDataBuida = false;
    // Backspace is being handled (held down, it repeats): the cell it leaves may be blanked.
    bool fRetrocesPremut = false;
    bool fLlegit = false;
};

extern QPointer<TTXPERCF> TXPERCF;

// The perceptions window's menu command, and the preview hints that open it on a payee.
void InstallaFinestraPercepcions(TM72MainF& parPrincipal);
