#pragma once

// TM72HELP3F: the window in which help pages are read: a toolbar (previous, next, contents,
// search, print, font size, dock), the page, a search panel under it and a contents panel
// beside it. The main help window floats on top of the program or docks into the main window's
// side strip; tM72HELP3FObligaNoDocked never docks (help from the preview, the report designer
// and the text editor), and tM72HELP3FTableOfContents is the modal user guide with its contents.

#include "HelpData.h"
#include "HelpPages.h"

#include <QDialog>
#include <QPointer>

#include <memory>

class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QSplitter;
class QTimer;
class QToolButton;
class TM72VisorHTML;

enum class tM72ModeHelp { tM72ModeHelp_Normal, tM72ModeHelp_Docked };

// The help mode and remembered placement of the user (read at log-in, stored when the main
// window closes).
tM72ModeHelp ModeHelp();
void PosaModeHelp(tM72ModeHelp parMode);

class TM72HELP3F : public QDialog {
    Q_OBJECT
public:
    TM72HELP3F(QWidget* parOwner, const TDadesHelp& parDadesHelp);
    ~TM72HELP3F() override;

    // Shows a context's page and records it in the history.
    void CarregaHelpContext(const QString& parFn, int parHelpContext, bool parCalMostrarLinksaOperacio);
    virtual bool ObligaNoDocked() const { return false; }
    virtual bool EsTaulaContinguts() const { return false; }
    void RemarcaCerquesSiCal();
    // Lays out the window (and the main window) for the current mode.
    static void PosicionaFinestraAjuda(TM72HELP3F* parFinestra, bool parNotifica, bool parPosaLimits);
    void GuardaPosicioFinestra();
    // Opens the contents panel with the contents page (the user guide).
    void MostraContingut();

    // Toolbar and menu actions, as the buttons run them.
    void BtnAnteriorClick();
    void BtnSeguentClick();
    void BtnContingutClick();
    void BtnBuscarClick();
    void BtnTamanyFontClick();
    void BtnImpreClick(bool parAmbDialeg);
    void BtnDockClick();
    void ImprimirCapitulo1Click();
    void Cerrar1Click();

    TM72VisorHTML* VisorHtml = nullptr;
    TM72VisorHTML* VisorHtmlBusqueda = nullptr;
    TM72VisorHTML* VisorHtmlContingut = nullptr;
    QWidget* PanellContingut = nullptr;
    QWidget* PanellBusca = nullptr;
    QLineEdit* EditBusca = nullptr;
    QToolButton* BtnAnterior = nullptr;
    QToolButton* BtnSeguent = nullptr;
    QToolButton* BtnContingut = nullptr;
    QToolButton* BtnBuscar = nullptr;
    QToolButton* BtnImpre = nullptr;
    QToolButton* BtnTamanyFont = nullptr;
    QToolButton* BtnDock = nullptr;
    QMenu* PopupMenu = nullptr;

    TDadesHelp DadesHelp;
    int UltimHelpContext = 0;
    bool UltimCalMostrarLinksaOperacio = true;
    QString UltimaURL;
    QString TexteBuscat;
    tM72ModeHelp UltimModePresentacio = tM72ModeHelp::tM72ModeHelp_Normal;
    const tM72HistoriaAjuda& Historia() const { return fHistoria; }
    // The printer the print buttons use; the one chosen in the print dialog stays.
    QPrinter& Impressora();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreaBarra();
    void CreaPanells();
    void CreaMenu();
    void ActualitzaBotonsHistoria();
    void ActualitzaBotoDock();
    void ClicEnllacAjuda(const QString& parEnllac);
    void Cerca();
    void MostraPaginaHistoria(int parContext);
    void ImprimeixDocument(QTextDocument& parDocument, bool parAmbDialeg);

    tM72HistoriaAjuda fHistoria;
    QSplitter* fSplitterV = nullptr;
    QSplitter* fSplitterH = nullptr;
    QWidget* fBarra = nullptr;
    QTimer* fTimer1 = nullptr;
    std::unique_ptr<QPrinter> fImpressora;
};

class tM72HELP3FObligaNoDocked : public TM72HELP3F {
    Q_OBJECT
public:
    using TM72HELP3F::TM72HELP3F;
    bool ObligaNoDocked() const override { return true; }
};

class tM72HELP3FTableOfContents : public tM72HELP3FObligaNoDocked {
    Q_OBJECT
public:
    using tM72HELP3FObligaNoDocked::tM72HELP3FObligaNoDocked;
    bool EsTaulaContinguts() const override { return true; }
};

// The main help window and the always-floating one; none until a help request needs them.
TM72HELP3F* FinestraAjuda();
TM72HELP3F* FinestraAjudaFlotant();
void PosaFinestraAjuda(TM72HELP3F* parFinestra);
void PosaFinestraAjudaFlotant(TM72HELP3F* parFinestra);
