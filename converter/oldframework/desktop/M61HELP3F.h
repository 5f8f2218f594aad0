#pragma once

// TM61HELP3F: the old framework's help window. A small always-on-top window that shows the pages
// of the application's compiled help file (W21VisorHTML.h), keeps the pages seen (31 at most),
// searches the help's word index, prints a page or its whole chapter and docks into the right-hand
// area of the old main window; tM61HELP3FObligaNoDocked is the same window that never docks. The
// old shell's help handler creates them into AjudaPrincipal and AjudaFlotant on first use and
// shows a page with MostraPaginaAjuda. Place and docking live in the global module
// (PosicioAjuda, AjudaAcoblada). Clicked links of the pages: M61HELP3F.Enllacos.cpp.

#include <QDialog>
#include <QPointer>

#include <memory>

class QLabel;
class QMenu;
class QAction;
class QPrinter;
class QSplitter;
class QTimer;
class QToolButton;
class TM61CTId;
class TM61Edit;
class tW21VisorHTML;

class TM61HELP3F : public QDialog {
    Q_OBJECT
public:
    explicit TM61HELP3F(QWidget* parOwner = nullptr);
    ~TM61HELP3F() override;

    QWidget* PanellPrincipal = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* BarraBotons = nullptr;
    QToolButton* BtnAnterior = nullptr;
    QToolButton* BtnSeguent = nullptr;
    QToolButton* BtnContingut = nullptr;
    QToolButton* BtnBuscar = nullptr;
    QToolButton* BtnImpre = nullptr;
    QToolButton* BtnTamanyFont = nullptr;
    QToolButton* BtnDock = nullptr;
    QWidget* PanellBusca = nullptr;
    QWidget* Panel2 = nullptr;
    QLabel* LBuscar = nullptr;
    TM61Edit* EditBusca = nullptr;
    QSplitter* SplitterV = nullptr;
    QWidget* PanellContingut = nullptr;
    QSplitter* SplitterH = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* Copiar1 = nullptr;
    QAction* SeleccionarTodo1 = nullptr;
    QAction* Imprimir1 = nullptr;
    QAction* ImprimirCapItulo1 = nullptr;
    QAction* Cerrar1 = nullptr;
    TM61CTId* M61CTId = nullptr;

    tW21VisorHTML* VisorPagina = nullptr;
    tW21VisorHTML* VisorResultats = nullptr;
    int PaginaActual = 0;
    bool EnllacosActius = true;
    QString EnllacPendent;
    QString TextCercaAjuda;
    bool EstatAcoblatColocat = false;

    // Shows a page and records it in the history (the file name is not used: pages come from the
    // application's help file).
    void MostraPaginaAjuda(const QString& parFitxer, int parPagina, bool parEnllacos);
    virtual bool EsSempreFlotant() const { return false; }

    // Places a help window (or, with none, lays the main window out for the docked state).
    static void ColocaAjuda(TM61HELP3F* parFinestra, bool parRecoloca, bool parAplica);
    static void ColocaAjudaActual(bool parRecoloca, bool parAplica);
    void GuardaPosicioAjuda();

    void ImprimeixPagina(bool parAmbDialeg);
    void ImprimeixCapitol();
    void ActualitzaBotonsHistoria();
    void TornaFocusPrograma();
    // The printer the window prints on; the one chosen in the print dialog stays.
    QPrinter& Impressora();

    // Handlers by their form names.
    void FormShow();
    void Panel1Resize();
    void PopupMenuPopup();
    void M61CTIdCambiaIdioma();
    void Timer1Timer();
    void BtnAnteriorClick();
    void BtnSeguentClick();
    void BtnContingutClick();
    void BtnBuscarClick();
    void BtnImpreClick();
    void BtnTamanyFontClick();
    void BtnDockClick();
    void Copiar1Click();
    void SeleccionarTodo1Click();
    void Imprimir1Click();
    void ImprimirCapitulo1Click();
    void Cerrar1Click();
    // Enter in the search edit runs the search; answers whether the key was taken.
    bool EditBuscaKeyDown(int parTecla);
    void RessaltaCerca();

    // The hot-spot handler of the page viewer: answers whether it handled the link.
    bool ClicEnllac(tW21VisorHTML* parVisor, const QString& parAdreca);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void FormCreate();
    void CreaBarra();
    void CreaPanells();
    void CreaMenu();
    bool FormKeyDown(int parTecla);
    void CarregaPaginaHistoria();
    void Cerca();
    void PosaGlifDock();
    bool AcobladaEnAquesta() const;

    std::unique_ptr<QPrinter> fImpressora;
    bool fColocada = false;
    // The search panel's height: a third of the monitor at creation, then as the user left it.
    int fAlcadaBusca = 200;
};

class tM61HELP3FObligaNoDocked : public TM61HELP3F {
    Q_OBJECT
public:
    using TM61HELP3F::TM61HELP3F;
    bool EsSempreFlotant() const override { return true; }
};

// The dockable and the always-floating help window; none until the help handler creates them.
extern TM61HELP3F* AjudaPrincipal;
extern TM61HELP3F* AjudaFlotant;

// The maker's web site, against which the pages' links to it are recognised ("FABRICANTE.INI").
QString WebFabricantAjuda();
// Opens an address in the desktop's browser.
void ObreNavegador(const QString& parAdreca);
