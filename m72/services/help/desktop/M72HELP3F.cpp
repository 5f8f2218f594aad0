/*
 * Runs the help window: the page view, a contents view beside it, a search panel below, a toolbar
 * and a menu. A new page for the main view passes through CarregaHelpContext, which records it in
 * the history; the back and forward buttons replay that history without recording. Clicked links
 * from the three views meet in ClicEnllacAjuda, which asks for contexts through
 * DemanaContextAjuda. The docked or floating mode is shared by all the help windows, and
 * PosicionaFinestraAjuda applies it to one of them and to the main window. The floating position
 * is saved when a window closes, loses activation or has its dock button clicked.
 */
#include "M72HELP3F.h"

#include "HelpArchive.h"
#include "HelpHooks.h"
#include "M72.Defs.Funcions.h"
#include "HelpPlacement.h"
#include "HelpSearch.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "M72.VisorHTML.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

void ObreEnllacOperacio(const QString& parEnllac);  // M72.HTMLQ9HelpViewer.cpp
void DemanaContextAjuda(int parContext);            // M72.HTMLQ9HelpViewer.cpp
void ActivaFinestraNoAjuda();                       // M72.HTMLQ9HelpViewer.cpp
QList<tM72MonitorAjuda> MonitorsAjuda();
int MonitorPrincipalAjuda();
tM72PosicioAjuda& PosicioAjudaActual();
void DesaPosicioAjuda();

namespace {

// These pointers do not own the windows, which delete themselves on closing; they then read as
// null, so callers of FinestraAjuda and FinestraAjudaFlotant must expect null.
QPointer<TM72HELP3F> finestraAjuda;
QPointer<TM72HELP3F> finestraAjudaFlotant;
tM72ModeHelp modeHelp = tM72ModeHelp::tM72ModeHelp_Normal;

// The maker's web site; its pages open in the browser like any other address.
const QString cWebFabricant = QStringLiteral("https://www.taxora7.es/");

// Falls back to parDefecte when there is no global object, no language loaded or no text under the
// number.
QString textIdioma(int parNumero, bool parHint, const QString& parDefecte)
{
    tM72Idioma* idioma = GLOB() && GLOB()->Idioma ? GLOB()->Idioma.get() : nullptr;
    const QString text = idioma ? (parHint ? idioma->LlegeixHint(parNumero) : idioma->LlegeixSenseHint(parNumero)) : QString();
    return text.isEmpty() ? parDefecte : text;
}

// With no main window the answer is true, and a missing screen counts as width 0, so docking is
// ruled out in both cases. Both the main window and its screen must reach the minimum width.
bool pantallaEstreta()
{
    QWidget* principal = FinestraPrincipalPantalla();
    if (!principal)
        return true;
    const QScreen* monitor = principal->screen();
    const int area = monitor ? monitor->availableGeometry().width() : 0;
    return principal->width() < cAmpladaMinimaAcoblament || area < cAmpladaMinimaAcoblament;
}

// The bounds of a window as the screen sees it, its frame included (once it has one).
void posaLimitsExteriors(QWidget* parFinestra, const QRect& parLimits)
{
    const QRect interior = parFinestra->geometry();
    const QRect exterior = parFinestra->frameGeometry();
    // A hidden window has no frame to measure yet, so its margins are zero. With a frame of 8 at
    // the sides and bottom and 31 on top, outer limits of 400x300 at 0,0 give an interior of
    // 384x261 at 8,31.
    const QMargins marc = parFinestra->isVisible() ? QMargins(interior.left() - exterior.left(), interior.top() - exterior.top(),
                                                                exterior.right() - interior.right(),
                                                                exterior.bottom() - interior.bottom())
                                                   : QMargins();
    parFinestra->setGeometry(parLimits.marginsRemoved(marc));
}

}  // namespace

tM72ModeHelp ModeHelp() { return modeHelp; }
// Changes the shared state only; windows keep their look until PosicionaFinestraAjuda is called.
// PosaAjudaAcoblada is told at once so that both records of the mode agree.
void PosaModeHelp(tM72ModeHelp parMode)
{
    modeHelp = parMode;
    PosaAjudaAcoblada(parMode == tM72ModeHelp::tM72ModeHelp_Docked);
}
TM72HELP3F* FinestraAjuda() { return finestraAjuda; }
TM72HELP3F* FinestraAjudaFlotant() { return finestraAjudaFlotant; }
void PosaFinestraAjuda(TM72HELP3F* parFinestra) { finestraAjuda = parFinestra; }
void PosaFinestraAjudaFlotant(TM72HELP3F* parFinestra) { finestraAjudaFlotant = parFinestra; }

TM72HELP3F::TM72HELP3F(QWidget* parOwner, const TDadesHelp& parDadesHelp)
    : QDialog(parOwner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , DadesHelp(parDadesHelp)
{
    setObjectName(QStringLiteral("M72HELP3F"));
    // Closing also deletes the window, but only once control is back in the event loop, so a
    // method that calls close() can still finish.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(661, 488);
    setMinimumSize(260, 200);
    const bool catala = DadesHelp.EsCatala();
    setWindowTitle((catala ? QStringLiteral("Ajuda: ") : QStringLiteral("Ayuda: ")) + DadesHelp.DescripcionPrograma
                   + u' ' + DadesHelp.Programa);
    // The layout must exist before the two methods that add to it through layout(), and the panels
    // before the menu, whose actions are connected to VisorHtml.
    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->setSpacing(0);
    CreaBarra();
    CreaPanells();
    CreaMenu();
    // Gives activation back to a program window shortly after the docked help receives it. The
    // wait leaves time for a click to be handled, and the mode is checked again because it may
    // have changed meanwhile.
    fTimer1 = new QTimer(this);
    fTimer1->setInterval(200);
    fTimer1->setSingleShot(true);
    connect(fTimer1, &QTimer::timeout, this, [] {
        if (modeHelp == tM72ModeHelp::tM72ModeHelp_Docked)
            ActivaFinestraNoAjuda();
    });
    // Contents and search are enabled only when ProgramaComple is empty or just blanks.
    const bool senseComplement = DadesHelp.ProgramaComple.trimmed().isEmpty();
    BtnContingut->setEnabled(senseComplement);
    BtnBuscar->setEnabled(senseComplement);
    ActualitzaBotonsHistoria();
}

TM72HELP3F::~TM72HELP3F()
{
    // The pointers are cleared here, before the rest of the destruction, so nobody gets a window
    // half taken down. The comparison keeps another window's registration intact.
    if (finestraAjudaFlotant == this)
        finestraAjudaFlotant = nullptr;
    if (finestraAjuda == this)
        finestraAjuda = nullptr;
}

void TM72HELP3F::CreaBarra()
{
    fBarra = new QWidget(this);
    fBarra->setObjectName(QStringLiteral("Panel1"));
    fBarra->setFixedHeight(27);
    auto* fila = new QHBoxLayout(fBarra);
    fila->setContentsMargins(2, 1, 2, 1);
    fila->setSpacing(1);
    // The tag serves twice: it is the number of the hint in the language texts, and it stays on
    // the button as a property. parHint is used when the language has no such text.
    auto boto = [this, fila](const char* parNom, int parTag, QStyle::StandardPixmap parIcona, const QString& parHint) {
        auto* b = new QToolButton(fBarra);
        b->setObjectName(QLatin1String(parNom));
        b->setProperty(tM72Idioma::PropietatTag, parTag);
        b->setIcon(style()->standardIcon(parIcona));
        b->setAutoRaise(true);
        b->setFixedSize(25, 25);
        b->setToolTip(textIdioma(parTag, true, parHint));
        fila->addWidget(b);
        return b;
    };
    BtnAnterior = boto("BtnAnterior", 17005, QStyle::SP_ArrowBack, QStringLiteral("Página anterior"));
    BtnSeguent = boto("BtnSeguent", 17006, QStyle::SP_ArrowForward, QStringLiteral("Página siguiente"));
    BtnContingut = boto("BtnContingut", 17007, QStyle::SP_FileDialogContentsView, QStringLiteral("Contenido"));
    BtnBuscar = boto("BtnBuscar", 17008, QStyle::SP_FileDialogDetailedView, QStringLiteral("Buscar"));
    fila->addSpacing(14);
    BtnImpre = boto("BtnImpre", 17010, QStyle::SP_DialogSaveButton, QStringLiteral("Imprimir"));
    BtnTamanyFont = boto("BtnTamanyFont", 17011, QStyle::SP_FileDialogInfoView, QStringLiteral("Tamaño de la letra"));
    // The stretch pushes the dock button to the right edge, away from the rest.
    fila->addStretch(1);
    BtnDock = boto("BtnDock", 17012, QStyle::SP_TitleBarNormalButton, QStringLiteral("Acoplar o desacoplar la ayuda"));
    connect(BtnAnterior, &QToolButton::clicked, this, &TM72HELP3F::BtnAnteriorClick);
    connect(BtnSeguent, &QToolButton::clicked, this, &TM72HELP3F::BtnSeguentClick);
    connect(BtnContingut, &QToolButton::clicked, this, &TM72HELP3F::BtnContingutClick);
    connect(BtnBuscar, &QToolButton::clicked, this, &TM72HELP3F::BtnBuscarClick);
    // A plain click prints at once; with Ctrl held the print dialog comes first. The modifier is
    // read at the moment of the click.
    connect(BtnImpre, &QToolButton::clicked, this,
            [this] { BtnImpreClick(QApplication::keyboardModifiers() & Qt::ControlModifier); });
    connect(BtnTamanyFont, &QToolButton::clicked, this, &TM72HELP3F::BtnTamanyFontClick);
    connect(BtnDock, &QToolButton::clicked, this, &TM72HELP3F::BtnDockClick);
    layout()->addWidget(fBarra);
}

// Two splitters, one inside the other: the outer one puts the search panel under the inner one,
// which puts the contents to the left of the page. Contents and search start hidden.
void TM72HELP3F::CreaPanells()
{
    fSplitterV = new QSplitter(Qt::Vertical, this);
    fSplitterH = new QSplitter(Qt::Horizontal, fSplitterV);
    PanellContingut = new QWidget(fSplitterH);
    PanellContingut->setObjectName(QStringLiteral("PanellContingut"));
    auto* contingut = new QVBoxLayout(PanellContingut);
    contingut->setContentsMargins(0, 0, 0, 0);
    VisorHtmlContingut = new TM72VisorHTML(PanellContingut);
    contingut->addWidget(VisorHtmlContingut);
    PanellContingut->hide();
    auto* principal = new QWidget(fSplitterH);
    principal->setObjectName(QStringLiteral("PanellPrincipal"));
    auto* pagina = new QVBoxLayout(principal);
    pagina->setContentsMargins(0, 0, 0, 0);
    VisorHtml = new TM72VisorHTML(principal);
    VisorHtml->setObjectName(QStringLiteral("VisorHtml"));
    // Replaces the text view's standard menu with PopupMenu, opened by the connection at the end
    // of this method.
    VisorHtml->setContextMenuPolicy(Qt::CustomContextMenu);
    pagina->addWidget(VisorHtml);
    // The page, second in the splitter, takes the extra width when the window grows; the contents
    // keep theirs.
    fSplitterH->setStretchFactor(1, 1);

    PanellBusca = new QWidget(fSplitterV);
    PanellBusca->setObjectName(QStringLiteral("PanellBusca"));
    auto* busca = new QVBoxLayout(PanellBusca);
    busca->setContentsMargins(0, 0, 0, 0);
    auto* panel2 = new QWidget(PanellBusca);
    panel2->setFixedHeight(33);
    auto* filaBusca = new QHBoxLayout(panel2);
    filaBusca->setContentsMargins(6, 4, 6, 4);
    auto* lBuscar = new QLabel(DadesHelp.EsCatala() ? QStringLiteral("Cercar") : QStringLiteral("Buscar"), panel2);
    lBuscar->setObjectName(QStringLiteral("LBuscar"));
    EditBusca = new QLineEdit(panel2);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    // The filter lets the window see Enter in the search field before the field does.
    EditBusca->installEventFilter(this);
    filaBusca->addWidget(lBuscar);
    filaBusca->addWidget(EditBusca, 1);
    busca->addWidget(panel2);
    VisorHtmlBusqueda = new TM72VisorHTML(PanellBusca);
    busca->addWidget(VisorHtmlBusqueda);
    PanellBusca->hide();
    fSplitterV->setStretchFactor(0, 1);
    layout()->addWidget(fSplitterV);

    // One handler for the three views, so a click in the contents or in the search results opens
    // its page in the same way as a link in the page itself.
    for (TM72VisorHTML* visor : {VisorHtml, VisorHtmlBusqueda, VisorHtmlContingut})
        visor->EnllacClicat = [this](const QString& parEnllac) { ClicEnllacAjuda(parEnllac); };
    connect(VisorHtml, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& parPunt) { PopupMenu->popup(VisorHtml->mapToGlobal(parPunt)); });
}

void TM72HELP3F::CreaMenu()
{
    const bool catala = DadesHelp.EsCatala();
    PopupMenu = new QMenu(this);
    QAction* copiar = PopupMenu->addAction(QStringLiteral("Copiar"), VisorHtml, &QTextBrowser::copy);
    PopupMenu->addAction(catala ? QStringLiteral("Seleccionar Tot") : QStringLiteral("Seleccionar Todo"), VisorHtml,
                         &QTextBrowser::selectAll);
    PopupMenu->addSeparator();
    // From the menu the dialog is always shown, unlike the toolbar button.
    PopupMenu->addAction(QStringLiteral("Imprimir"), this, [this] { BtnImpreClick(true); });
    PopupMenu->addAction(catala ? QStringLiteral("Imprimir Capítol") : QStringLiteral("Imprimir Capítulo"), this,
                         &TM72HELP3F::ImprimirCapitulo1Click);
    PopupMenu->addSeparator();
    PopupMenu->addAction(catala ? QStringLiteral("Tancar") : QStringLiteral("Cerrar"), this, &TM72HELP3F::Cerrar1Click);
    // Whether there is something to copy is checked each time the menu opens.
    connect(PopupMenu, &QMenu::aboutToShow, this, [this, copiar] { copiar->setEnabled(VisorHtml->textCursor().hasSelection()); });
}

void TM72HELP3F::CarregaHelpContext(const QString&, int parHelpContext, bool parCalMostrarLinksaOperacio)
{
    // Kept so that the same page can be loaded again, as a change of font size does, and so that
    // the history pages know whether to show their operation links.
    UltimHelpContext = parHelpContext;
    UltimCalMostrarLinksaOperacio = parCalMostrarLinksaOperacio;
    fHistoria.Afegeix(parHelpContext);
    VisorHtml->HistoryIndexIDH = fHistoria.Index();
    ActualitzaBotonsHistoria();
    VisorHtml->CarregaIDH(parHelpContext, parCalMostrarLinksaOperacio);
    // Must follow the load, which clears the highlights.
    RemarcaCerquesSiCal();
}

// The history has already moved when this is called, so nothing is added to it: adding would turn
// a step back into a new visit. The operation links follow the last CarregaHelpContext call, not
// the page's first showing.
void TM72HELP3F::MostraPaginaHistoria(int parContext)
{
    UltimHelpContext = parContext;
    VisorHtml->HistoryIndexIDH = fHistoria.Index();
    VisorHtml->CarregaIDH(parContext, UltimCalMostrarLinksaOperacio);
    RemarcaCerquesSiCal();
    ActualitzaBotonsHistoria();
}

void TM72HELP3F::BtnAnteriorClick()
{
    if (fHistoria.PotAnterior())
        MostraPaginaHistoria(fHistoria.Anterior());
}

void TM72HELP3F::BtnSeguentClick()
{
    if (fHistoria.PotSeguent())
        MostraPaginaHistoria(fHistoria.Seguent());
}

void TM72HELP3F::ActualitzaBotonsHistoria()
{
    BtnAnterior->setEnabled(fHistoria.PotAnterior());
    BtnSeguent->setEnabled(fHistoria.PotSeguent());
}

// Context 0 is the contents page. Here it replaces the page in the main view and enters the
// history, whereas MostraContingut shows it beside the page.
void TM72HELP3F::BtnContingutClick()
{
    CarregaHelpContext(QString(), 0, false);
}

void TM72HELP3F::MostraContingut()
{
    PanellContingut->show();
    // The contents take a third of the width: of 661, 220 for them and 441 for the page.
    fSplitterH->setSizes({width() / 3, width() - width() / 3});
    VisorHtmlContingut->CarregaIDH(0, false);
    // With the contents already in view the button has nothing to add.
    BtnContingut->setEnabled(false);
}

// Every view in use is loaded again at the new size. A repeated search may change TexteBuscat, and
// loading drops the highlights, so the page is highlighted only after both.
void TM72HELP3F::BtnTamanyFontClick()
{
    const int mida = SeguentMidaFont(VisorHtml->MidaFont());
    VisorHtml->PosaMidaFont(mida);
    VisorHtml->CarregaIDH(UltimHelpContext, UltimCalMostrarLinksaOperacio);
    if (PanellBusca->isVisible() && !EditBusca->text().isEmpty())
        Cerca();
    RemarcaCerquesSiCal();
    if (PanellContingut->isVisible()) {
        VisorHtmlContingut->PosaMidaFont(mida);
        VisorHtmlContingut->CarregaIDH(0, false);
    }
}

// Opens or closes the search panel, and both ways start by forgetting the previous search, so a
// reopened panel is empty.
void TM72HELP3F::BtnBuscarClick()
{
    TexteBuscat.clear();
    EditBusca->clear();
    VisorHtmlBusqueda->CarregaHtml(QString());
    const bool catala = DadesHelp.EsCatala();
    if (!PanellBusca->isVisible()) {
        PanellBusca->show();
        // The panel gets a third of the height at ordinary sizes. With a height of 488 alcada is
        // 324 - 27 = 297, the limit is 162, and the splitter gets 299 and 162.
        const int alcada = std::max(60, height() / 3 * 2 - fBarra->height());
        fSplitterV->setSizes({height() - fBarra->height() - std::min(alcada, height() / 3), std::min(alcada, height() / 3)});
        EditBusca->setFocus();
        BtnBuscar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        BtnBuscar->setToolTip(catala ? QStringLiteral("Cancel·lar Cerca") : QStringLiteral("Cancelar Búsqueda"));
    } else {
        PanellBusca->hide();
        // TexteBuscat is empty by now, so this removes the highlights from the page.
        RemarcaCerquesSiCal();
        BtnBuscar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        BtnBuscar->setToolTip(catala ? QStringLiteral("Cercar") : QStringLiteral("Buscar"));
        // With the search over, the docked help gives activation back to the program.
        if (modeHelp == tM72ModeHelp::tM72ModeHelp_Docked && !ObligaNoDocked())
            fTimer1->start();
    }
}

void TM72HELP3F::Cerca()
{
    // The results follow the font size of the page, which is why BtnTamanyFontClick only has to
    // repeat the search.
    VisorHtmlBusqueda->PosaMidaFont(VisorHtml->MidaFont());
    // The capitals do not affect the highlighting, which ignores case.
    TexteBuscat = EditBusca->text().toUpper();
    QByteArray index, pagines;
    LlegeixFitxerArxiuAjuda(QStringLiteral("zoom_index.js"), index);
    LlegeixFitxerArxiuAjuda(QStringLiteral("zoom_pageinfo.js"), pagines);
    const QList<int> llista = BuscaParaulaIndex(index, TexteBuscat);
    // An empty page would look like a search still running: a search that finds nothing says so.
    VisorHtmlBusqueda->CarregaHtml(
        llista.isEmpty() ? PaginaCercaSenseResultats(textIdioma(
                               17004, false, QStringLiteral("No se ha encontrado ninguna página que contenga el texto buscado.")))
                         : MostraResultatsCerca(pagines, TexteBuscat, llista));
    // Without this the searched word could be highlighted in the message itself, and later in
    // every page opened while the panel is visible.
    if (llista.isEmpty())
        TexteBuscat.clear();
    // The text stays selected so that typing replaces it.
    EditBusca->selectAll();
    VisorHtmlBusqueda->RemarcaText(TexteBuscat);
    VisorHtmlBusqueda->verticalScrollBar()->setValue(0);
    VisorHtmlBusqueda->horizontalScrollBar()->setValue(0);
}

// Call it after each load of the page or change of the search. The vertical position is put back
// afterwards, so a page scrolled to its anchor stays there; the horizontal one returns to the left
// edge.
void TM72HELP3F::RemarcaCerquesSiCal()
{
    const int vertical = VisorHtml->verticalScrollBar()->value();
    if (PanellBusca->isVisible() && !TexteBuscat.trimmed().isEmpty())
        VisorHtml->RemarcaText(TexteBuscat);
    else
        VisorHtml->TreuRemarques();
    VisorHtml->verticalScrollBar()->setValue(vertical);
    VisorHtml->horizontalScrollBar()->setValue(0);
}

QPrinter& TM72HELP3F::Impressora()
{
    // The printer is created at the first print and kept for the life of the window, so what is
    // chosen in the dialog still holds for later prints without it.
    if (!fImpressora)
        fImpressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *fImpressora;
}

void TM72HELP3F::ImprimeixDocument(QTextDocument& parDocument, bool parAmbDialeg)
{
    QPrinter& impressora = Impressora();
    if (parAmbDialeg) {
        QPrintDialog dialeg(&impressora, this);
        dialeg.setOption(QAbstractPrintDialog::PrintPageRange, true);
        // Cancelling the dialog prints nothing.
        if (dialeg.exec() != QDialog::Accepted)
            return;
    }
    parDocument.print(&impressora);
}

void TM72HELP3F::BtnImpreClick(bool parAmbDialeg)
{
    ImprimeixDocument(*VisorHtml->document(), parAmbDialeg);
}

// The contents page tells which pages form the chapter of the current one. They are joined in a
// temporary view that is never shown, so the reader's page, history and scroll position do not
// change, and the result is printed without a dialog.
void TM72HELP3F::ImprimirCapitulo1Click()
{
    QByteArray contingut;
    const QString fitxer = DonaPaginaIDH(0);
    LlegeixFitxerArxiuAjuda(fitxer, contingut);
    TM72VisorHTML capitol(VisorHtml);
    capitol.hide();
    // The chapter is printed at the font size the reader has chosen.
    capitol.PosaMidaFont(VisorHtml->MidaFont());
    capitol.ConcatenaIDHs(PaginesCapitol(contingut, DonaNumeroPaginaIDH(UltimHelpContext)));
    ImprimeixDocument(*capitol.document(), false);
}

void TM72HELP3F::ClicEnllacAjuda(const QString& parEnllac)
{
    // The tests below run in order and the first match decides. Most compare a lower case copy,
    // while the link passed on keeps its own spelling.
    const QString enllac = parEnllac.trimmed();
    const QString minuscules = enllac.toLower();
    if (minuscules.startsWith(QStringLiteral("http://")) || minuscules.startsWith(QStringLiteral("https://"))) {
        QDesktopServices::openUrl(QUrl(enllac));
        return;
    }
    if (enllac.contains(QStringLiteral("#?tagmenu="))) {
        // Whatever precedes the operation is cut off: "a.htm#?tagmenu=5#" is passed on as
        // "#?tagmenu=5#".
        ObreEnllacOperacio(enllac.mid(enllac.indexOf(QStringLiteral("#?tagmenu="))));
        return;
    }
    if (minuscules.endsWith(QStringLiteral(".hhclick()"))) {
        // A shortcut object of the page: only its operation links are opened; the shortcuts that
        // start programs of the other platform are left alone.
        const QString enllacObjecte = EnllacObjecteDrecera(VisorHtml->FontDocument(), enllac);
        if (enllacObjecte.contains(QStringLiteral("#?tagmenu=")))
            ObreEnllacOperacio(enllacObjecte.mid(enllacObjecte.indexOf(QStringLiteral("#?tagmenu="))));
        return;
    }
    // Comes after the shortcut test because those links can start with "javascript:" too; other
    // scripts are ignored.
    if (minuscules.startsWith(QStringLiteral("javascript:")))
        return;
    if (!minuscules.contains(QStringLiteral("idh_")))
        return;
    const int context = ContextEnllac(enllac);
    // A context of 0 is accepted only when the link, from "IDH_" on, is exactly the contents page
    // in any case of letters. Any other link that yields 0 opens nothing.
    if (context != 0 || enllac.toUpper().mid(enllac.toUpper().indexOf(QStringLiteral("IDH_"))) == u"IDH_00000.HTM")
        DemanaContextAjuda(context);
}

// Docking is offered only when the main window and screen are wide enough, the window is not an
// always-floating one and Programa2 is not "QH".
void TM72HELP3F::ActualitzaBotoDock()
{
    BtnDock->setVisible(DadesHelp.Programa2 != u"QH" && !pantallaEstreta() && !ObligaNoDocked());
}

// Applies the shared mode to parFinestra and to the main window. A null parFinestra lays out only
// the main window, as after closing the docked help. Without a main window nothing is done.
void TM72HELP3F::PosicionaFinestraAjuda(TM72HELP3F* parFinestra, bool parNotifica, bool parPosaLimits)
{
    QWidget* principal = FinestraPrincipalPantalla();
    if (!principal)
        return;
    // A main window that has become too narrow ends docking for all the help windows, not just
    // this one.
    if (pantallaEstreta())
        PosaModeHelp(tM72ModeHelp::tM72ModeHelp_Normal);
    const bool acoblada = modeHelp == tM72ModeHelp::tM72ModeHelp_Docked;
    const bool sempreFlotant = parFinestra && parFinestra->ObligaNoDocked();
    // The flags are touched only when the mode differs from the one this window last took, because
    // changing them hides the window and the caller must show it again.
    if (parFinestra && !sempreFlotant && parFinestra->UltimModePresentacio != modeHelp) {
        parFinestra->UltimModePresentacio = modeHelp;
        parFinestra->setWindowFlag(Qt::FramelessWindowHint, acoblada);
        // Docked, the window must fit a strip of any size, so it has no minimum.
        parFinestra->setMinimumSize(acoblada ? QSize(0, 0) : QSize(260, 200));
        parFinestra->BtnDock->setIcon(parFinestra->style()->standardIcon(
            acoblada ? QStyle::SP_TitleBarMaxButton : QStyle::SP_TitleBarNormalButton));
    }
    // The main window lays its strip out (and its windows) for the mode.
    if (GLOB())
        GLOB()->EnviaAFormulariPrincipal(M72MSG_ActualitzaCapcalera);
    RecolocaFinestres();
    if (!parFinestra)
        return;
    parFinestra->ActualitzaBotoDock();
    if (!parPosaLimits)
        return;
    // The docked help is a top-level window laid over the strip, hence the screen coordinates. The
    // strip is measured after the main window has been told of the mode; if there is none, the
    // window stays where it is.
    if (acoblada && !sempreFlotant) {
        if (QWidget* franja = principal->findChild<QWidget*>(QStringLiteral("PanelV1024Separador")))
            parFinestra->setGeometry(QRect(franja->mapToGlobal(QPoint(0, 0)), franja->size()));
        return;
    }
    const tM72PosicioAjuda& p = PosicioAjudaActual();
    // The user guide has its own saved position, apart from that of ordinary help.
    const bool guia = parFinestra->EsTaulaContinguts();
    const tM72ConjuntPosicioAjuda conjunt = guia ? tM72ConjuntPosicioAjuda{p.MonitorG, p.XG, p.YG, p.WG, p.HG}
                                                 : tM72ConjuntPosicioAjuda{p.Monitor, p.X, p.Y, p.W, p.H};
    const QList<tM72MonitorAjuda> monitors = MonitorsAjuda();
    const QList<QScreen*> pantalles = QGuiApplication::screens();
    QScreen* activa = DonaMonitorFinestraActiva();
    // An active screen that is not in the list gives -1, raised to 0 to stand for the first one.
    // An invalid rectangle leaves the window where it is.
    const QRect rectangle = DonaRectangleAjudaFlotant(conjunt, guia, monitors, MonitorPrincipalAjuda(),
                                                      std::max(0, int(pantalles.indexOf(activa))));
    if (rectangle.isValid())
        posaLimitsExteriors(parFinestra, rectangle);
}

void TM72HELP3F::GuardaPosicioFinestra()
{
    // A docked window lies over the strip, and saving that would overwrite the floating position.
    // The second test covers a window still shaped as docked after the mode has changed.
    // Always-floating windows are saved in either mode.
    if ((modeHelp == tM72ModeHelp::tM72ModeHelp_Docked && !ObligaNoDocked())
        || UltimModePresentacio == tM72ModeHelp::tM72ModeHelp_Docked)
        return;
    const QList<QScreen*> pantalles = QGuiApplication::screens();
    const int monitor = std::max(0, int(pantalles.indexOf(screen())));
    const tM72ConjuntPosicioAjuda c = DonaConjuntPosicioAjuda(geometry(), MonitorsAjuda(), monitor, MonitorPrincipalAjuda());
    tM72PosicioAjuda& p = PosicioAjudaActual();
    // The visible contents panel marks the window as the user guide and selects the set with the G
    // fields.
    if (PanellContingut->isVisible()) {
        p.MonitorG = c.Monitor, p.XG = c.X, p.YG = c.Y, p.WG = c.W, p.HG = c.H;
    } else {
        p.Monitor = c.Monitor, p.X = c.X, p.Y = c.Y, p.W = c.W, p.H = c.H;
    }
    DesaPosicioAjuda();
}

void TM72HELP3F::BtnDockClick()
{
    // Comes before the mode change: once the mode is docked, the floating position would no longer
    // be saved.
    GuardaPosicioFinestra();
    const bool acoblar = modeHelp != tM72ModeHelp::tM72ModeHelp_Docked && !ObligaNoDocked();
    PosaModeHelp(acoblar ? tM72ModeHelp::tM72ModeHelp_Docked : tM72ModeHelp::tM72ModeHelp_Normal);
    // Needed besides the first call, which saves nothing when the window was docked.
    DesaPosicioAjuda();
    if (acoblar && isMaximized())
        showNormal();
    // The main help window is the one placed, whichever window was clicked. It is shown again
    // because the change of flags has hidden it.
    PosicionaFinestraAjuda(finestraAjuda, false, true);
    if (finestraAjuda)
        finestraAjuda->show();
}

void TM72HELP3F::Cerrar1Click()
{
    // Closing the docked help from the menu also ends docking, and the null window makes the main
    // window lay itself out without the strip. close() goes first so that closeEvent still finds
    // the docked mode and does not save the strip as a floating position.
    if (modeHelp == tM72ModeHelp::tM72ModeHelp_Docked && !ObligaNoDocked()) {
        close();
        PosaModeHelp(tM72ModeHelp::tM72ModeHelp_Normal);
        DesaPosicioAjuda();
        PosicionaFinestraAjuda(nullptr, false, true);
        return;
    }
    close();
}

void TM72HELP3F::closeEvent(QCloseEvent* event)
{
    // Saved while the window is still visible; once it is hidden the contents panel would not
    // count as visible and the guide's position would go to the wrong set.
    GuardaPosicioFinestra();
    QDialog::closeEvent(event);
}

// Losing activation saves the position, so moves and resizes are kept even if the window is never
// closed. Gaining it while docked starts the timer that gives it back.
void TM72HELP3F::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (!isActiveWindow() && isVisible())
            GuardaPosicioFinestra();
        else if (isActiveWindow() && modeHelp == tM72ModeHelp::tM72ModeHelp_Docked && !ObligaNoDocked())
            fTimer1->start();
    }
    QDialog::changeEvent(event);
}

void TM72HELP3F::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        // A hint that names a help context ("+h=") opens it from the help window too.
        const QString hint = HintAplicacio();
        // For a hint with "+h=120" the text from "120" on is converted; a result of 0 asks for
        // nothing.
        const qsizetype h = hint.indexOf(QStringLiteral("+h="));
        if (h >= 0)
            if (const int context = TexteAEnter(hint.mid(h + 3, 100)))
                DemanaContextAjuda(context);
        return;
    }
    // Not passed on to QDialog, whose own handling of Esc would dismiss the docked window as well.
    if (event->key() == Qt::Key_Escape) {
        // Esc closes a floating window; the docked one stays.
        if (modeHelp != tM72ModeHelp::tM72ModeHelp_Docked || ObligaNoDocked())
            close();
        return;
    }
    // From here on the keys belong to floating windows; a docked one leaves them to the dialog.
    if (modeHelp == tM72ModeHelp::tM72ModeHelp_Docked && !ObligaNoDocked())
        return QDialog::keyPressEvent(event);
    QScrollBar* vertical = VisorHtml->verticalScrollBar();
    QScrollBar* horitzontal = VisorHtml->horizontalScrollBar();
    switch (event->key()) {
    case Qt::Key_F3:
        // A disabled search button disables F3 as well.
        if (BtnBuscar->isVisible() && BtnBuscar->isEnabled())
            BtnBuscar->click();
        return;
    // The arrows move the page by 50 even when the view does not have the focus; the scroll bar
    // keeps the value within its range.
    case Qt::Key_Up: vertical->setValue(vertical->value() - 50); return;
    case Qt::Key_Down: vertical->setValue(vertical->value() + 50); return;
    case Qt::Key_Left: horitzontal->setValue(horitzontal->value() - 50); return;
    case Qt::Key_Right: horitzontal->setValue(horitzontal->value() + 50); return;
    default: QDialog::keyPressEvent(event);
    }
}

// A wheel turn that reaches the window itself, over the toolbar for instance, scrolls the page.
void TM72HELP3F::wheelEvent(QWheelEvent* event)
{
    QCoreApplication::sendEvent(VisorHtml->viewport(), event);
}

bool TM72HELP3F::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditBusca && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Cerca();
            // Returning true ends the key press here, so neither the field nor the dialog acts on
            // Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
