#pragma once

// TM72EMPLF: the modal company and tax-year selection window (select: operation 1016; create
// and delete: 1017; search mode returns the choice in its options). A thin layer over
// tM72SeleccioEmpresa, which decides; F3 moves the user to another drive of the Firebird
// server (tM72SelRuta), F4 prints the company list; the transfer button hands the window's place
// to the previous generation's converter, which opens the company it transferred.

#include "M72.Operacions.SeleccioEmpresa.Logica.h"
#include "StringGrid.h"
#include "ToolDialog.h"

#include <QComboBox>

class tM72ComboBox;
#include <QTimer>

#include <functional>
#include <memory>

class TM72EMPLF : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72EMPLF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72EMPLF() override;

    QComboBox* ComboBoxExercicis;
    tM72Label* LExercici;
    tM72Label* LReixa;
    tM72Label* LNumEmpresa;
    tM72Edit* EditNumEmpresa;
    tM72Marc* MarcEmpresa;
    tM72StringGrid* ReixaEmpreses;

    bool EsCreacioEmpreses() const { return fLogica->EsCreacioEmpreses(); }
    tM72SeleccioEmpresa& Logica() { return *fLogica; }
    // The idle filler of names and states is running.
    bool PleVellOnIdle() const { return fFiller.isActive(); }

protected:
    void FormCreate() override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls&) override {}
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void done(int parResultat) override;

private:
    void ButtonINTClick();
    void BotoSUPClick();
    void BotoF3Click();
    void BotoF4Click();
    void Boto2LinAClick();
    bool MostraTransformacio() const;
    void OmpleExercicis();
    void OmpleReixaEmpreses();
    void CompletaInfoEmpreses();
    void RefrescaBotons();
    void RecuperaFocusNumEmpresa();
    void Acaba(tM72SeleccioEmpresa::tResultat parResultat);

    std::unique_ptr<tM72SeleccioEmpresa> fLogica;
    QTimer fFiller;
    bool fOmplintCombo = false;
    int fSeleccioNumInici = -1;
    int fSeleccioNumLongitud = 0;
};

// The previous generation's converter for a company transfer, given the selection window's left,
// top, width and height; without it there is no transfer button.
std::function<void(const QRect& parLloc)>& OnTransformaEmpresaGeneracioAnterior();

// Fills the combo with the drives of the Firebird server (items "Disco X:", stored values the
// letters), the current drive chosen, else the first.
void OmpleComboUnitats(const QString& parUnitatActual, tM72ComboBox* parCombo);

// The printed companies list for an operation's right and help and its constant options (the
// exercise chosen): installed at start-up by the reports' floor; none: the list opens nothing.
using tM72ObreLlistaEmpreses = std::function<void(int parOperacio, int parHelpContext, const tM72Opcions& parOpcions)>;
extern tM72ObreLlistaEmpreses OnObreLlistaEmpreses;

// The main window's menu entries: select (1016) or create and delete (1017) companies.
void ObreSeleccioEmpresa(const QString& parServidor, bool parCreacio);

// The window in search mode: on OK the chosen exercise and company number; otherwise 0 and an
// empty number. Returns the window's modal result.
int SeleccionaEmpresaExercici(const QString& parServidor, bool parMostrarNNNN, bool parPotCanviarExercici,
                              bool parOcultarActiva, const QString& parPrograma2, bool parPotCanviarUnitat,
                              int& parExercici, QString& parNumEmpresa);
