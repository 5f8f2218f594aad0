/*
 * Shows the help pages in a window with a button bar, a page viewer, a search panel and a pop-up
 * menu, either floating or docked over a panel of the main window. Page requests pass through
 * MostraPaginaAjuda, which records the page in the viewer's history, loads it and marks the
 * searched text; the back and forward buttons move an index over that history. Docking is one
 * program-wide flag in M61GLOB, which ColocaAjuda turns into sizes and positions, while
 * EstatAcoblatColocat remembers the state a window was last placed for. Focus and enabling are
 * corrected through posted messages, after the event that caused them.
 */
#include "M61HELP3F.h"

#include "FormTranslation.h"
#include "HelpPages.h"
#include "HelpSearch.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61HELP3F.Regles.h"
#include "M61PRNDL.h"
#include "M61VGLOB.h"
#include "W21VisorHTML.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The help window that docking acts on, and a second one kept apart from it. The destructor clears
// whichever variable holds the window being destroyed, so test them for null before use.
TM61HELP3F* AjudaPrincipal = nullptr;
TM61HELP3F* AjudaFlotant = nullptr;

namespace {

// The first two numbers are messages this window posts to itself and handles in event(). The third
// is posted to the main window after a change of layout.
constexpr int kMissatgeTornaFocusAjuda = 1132;
constexpr int kMissatgeReactivaAjuda = 1280;
constexpr int kMissatgeActualitzaPantalla = 1257;
constexpr int kAlcadaBarraAjuda = 27;
constexpr int kAmpladaBotoAjuda = 34;
constexpr int kAmpladaDockAjuda = 19;
constexpr int kAlcadaBotoAjuda = 22;
constexpr int kPassDesplacamentAjuda = 50;

bool ajudaAcobladaM61()
{
    // True implies that M61GLOB exists, so callers may use it without another check after a true
    // answer.
    return M61GLOB && M61GLOB->AjudaAcoblada;
}

QString textAjudaM61(int parNumero, const QString& parDisseny)
{
    const QString text = TexteSenseHintM61(parNumero);
    return text.isEmpty() ? parDisseny : text;
}

QList<tM61MonitorAjuda> monitorsAjudaM61()
{
    QList<tM61MonitorAjuda> monitors;
    // The list keeps the order of QGuiApplication::screens(), which is also the order
    // indexMonitorM61 counts in. The two must stay in step, because the placement rules receive
    // this list together with such indexes.
    for (const QScreen* pantalla : QGuiApplication::screens())
        monitors.append({pantalla->geometry(), pantalla->availableGeometry()});
    return monitors;
}

int indexMonitorM61(const QScreen* parMonitor)
{
    // A null or unknown screen gives -1 from indexOf, which becomes 0, the first screen.
    return std::max(0, int(QGuiApplication::screens().indexOf(const_cast<QScreen*>(parMonitor))));
}

int monitorPrincipalAjudaM61()
{
    QWidget* principal = FinestraPrincipalM61();
    return principal ? indexMonitorM61(principal->screen()) : 0;
}

// The bounds of a window as the screen sees them, its frame included (once it has one).
void posaLimitsExteriorsAjudaM61(QWidget* parFinestra, const QRect& parLimits)
{
    // setGeometry places the inside of a window, so the frame's thickness is taken off the wanted
    // bounds first. With a frame of 8 pixels at the left and 31 at the top, bounds starting at
    // (100, 100) put the contents at (108, 131). Before the window has a frame both rectangles are
    // equal and nothing is taken off.
    const QRect interior = parFinestra->geometry();
    const QRect exterior = parFinestra->frameGeometry();
    const QMargins marc(interior.left() - exterior.left(), interior.top() - exterior.top(),
                        exterior.right() - interior.right(), exterior.bottom() - interior.bottom());
    parFinestra->setGeometry(parLimits.marginsRemoved(marc));
}

void posaGlifM61(QToolButton* parBoto, tImatgeaPosar parImatge)
{
    parBoto->setIcon(QIcon(ImatgeM61(parImatge)));
    parBoto->setIconSize(QSize(18, 18));
}

}  // namespace

TM61HELP3F::TM61HELP3F(QWidget* parOwner)
    : QDialog(parOwner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("M61HELP3F"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setModal(false);
    // The window is still hidden here, so Qt holds the resize event back until it is shown. By
    // then FormCreate has built the bar that resizeEvent lays out.
    resize(661, 488);
    FormCreate();
}

TM61HELP3F::~TM61HELP3F()
{
    // The variable that refers to this window is set to nil at the next flush; it is also
    // cleared now, so nothing reads a freed window before that flush.
    // The derived part is gone here: the window is whichever reference holds it.
    TM61HELP3F*& referencia = AjudaFlotant == this ? AjudaFlotant : AjudaPrincipal;
    if (M61GLOB) {
        // Earlier references are flushed before this one is registered, so this one waits for the
        // next flush. What is registered is the global variable itself, which outlives the window.
        BuidaReferenciesFinestres();
        RegistraReferenciaFinestra(referencia);
    }
    // The check keeps this assignment from clearing a variable that refers to another window.
    if (referencia == this)
        referencia = nullptr;
}

void TM61HELP3F::FormCreate()
{
    auto* disposicio = new QVBoxLayout(this);
    disposicio->setContentsMargins(0, 0, 0, 0);
    disposicio->setSpacing(0);
    // The order matters: the bar is added to the layout first and so lies on top, and
    // M61CTIdCambiaIdioma below writes to the search label and the menu items, which must exist by
    // then.
    CreaBarra();
    CreaPanells();
    CreaMenu();
    M61CTId = new TM61CTId(this);
    M61CTId->setObjectName(QStringLiteral("M61CTId"));
    M61CTId->OnCambiaIdioma = [this](QObject*) { M61CTIdCambiaIdioma(); };
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TM61HELP3F::Timer1Timer);
    if (M61GLOB && M61GLOB->Idioma)
        PosaIdioma(*M61GLOB->Idioma, this);
    // Runs after PosaIdioma, so the title composed here is the one that stays.
    M61CTIdCambiaIdioma();
    TextCercaAjuda.clear();
    const QScreen* monitor = DonaMonitorActiu();
    // The search panel starts at a third of the active monitor's height, so 360 pixels on one of
    // 1080. BtnBuscarClick fits it to the window on opening.
    fAlcadaBusca = monitor ? monitor->geometry().height() / 3 : 200;
    EditBusca->ManualIntroRetro = true;
    PaginaActual = 0;
    EnllacosActius = true;
    EnllacPendent.clear();
    EstatAcoblatColocat = false;
    // Covers the widgets that exist at this point, nested ones included. A child created later
    // needs its own installEventFilter, or its keys won't pass through the key preview.
    for (QWidget* fill : findChildren<QWidget*>())
        fill->installEventFilter(this);
    ActualitzaBotonsHistoria();
}

void TM61HELP3F::CreaBarra()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kAlcadaBarraAjuda);
    BarraBotons = new QWidget(Panel1);
    BarraBotons->setObjectName(QStringLiteral("BarraBotons"));
    // The tag number serves twice: it is stored as the button's property and also selects its hint
    // text.
    auto boto = [this](const char* parNom, int parTag, int parLeft, tImatgeaPosar parGlif) {
        auto* b = new QToolButton(BarraBotons);
        b->setObjectName(QLatin1String(parNom));
        b->setProperty("Tag", parTag);
        b->setAutoRaise(true);
        b->setGeometry(parLeft, 2, kAmpladaBotoAjuda, kAlcadaBotoAjuda);
        b->setToolTip(HintM61(parTag));
        posaGlifM61(b, parGlif);
        return b;
    };
    BtnAnterior = boto("BtnAnterior", 17005, 2, tBotoAnterior);
    BtnSeguent = boto("BtnSeguent", 17006, 36, tBotoSiguiente);
    BtnContingut = boto("BtnContingut", 17007, 70, tBoto_HLP_Cnt);
    BtnBuscar = boto("BtnBuscar", 17008, 104, tBoto_HLP_Busca);
    // The left positions of this button and the next two are provisional, since Panel1Resize moves
    // them to suit the width of the bar. The four before them keep theirs, 34 pixels apart.
    BtnImpre = boto("BtnImpre", 17010, 152, tBoto_HLP_Impres);
    BtnTamanyFont = boto("BtnTamanyFont", 17011, 186, tBoto_HLP_Font);
    BtnDock = boto("BtnDock", 17012, 0, tBoto_HLP_Dock_OFF);
    BtnDock->resize(kAmpladaDockAjuda, kAlcadaBotoAjuda);
    connect(BtnAnterior, &QToolButton::clicked, this, &TM61HELP3F::BtnAnteriorClick);
    connect(BtnSeguent, &QToolButton::clicked, this, &TM61HELP3F::BtnSeguentClick);
    connect(BtnContingut, &QToolButton::clicked, this, &TM61HELP3F::BtnContingutClick);
    connect(BtnBuscar, &QToolButton::clicked, this, &TM61HELP3F::BtnBuscarClick);
    connect(BtnImpre, &QToolButton::clicked, this, &TM61HELP3F::BtnImpreClick);
    connect(BtnTamanyFont, &QToolButton::clicked, this, &TM61HELP3F::BtnTamanyFontClick);
    connect(BtnDock, &QToolButton::clicked, this, &TM61HELP3F::BtnDockClick);
    layout()->addWidget(Panel1);
}

void TM61HELP3F::CreaPanells()
{
    SplitterH = new QSplitter(Qt::Horizontal, this);
    SplitterH->setObjectName(QStringLiteral("SplitterH"));
    PanellContingut = new QWidget(SplitterH);
    PanellContingut->setObjectName(QStringLiteral("PanellContingut"));
    // The contents panel stays hidden but still takes index 0 of the splitter. That is why the
    // stretch factor further down is given to index 1, the side with the page.
    PanellContingut->hide();
    SplitterV = new QSplitter(Qt::Vertical, SplitterH);
    SplitterV->setObjectName(QStringLiteral("SplitterV"));
    SplitterV->setChildrenCollapsible(false);
    PanellPrincipal = new QWidget(SplitterV);
    PanellPrincipal->setObjectName(QStringLiteral("PanellPrincipal"));
    auto* principal = new QVBoxLayout(PanellPrincipal);
    principal->setContentsMargins(0, 0, 0, 0);
    VisorPagina = new tW21VisorHTML(PanellPrincipal);
    VisorPagina->setObjectName(QStringLiteral("VisorPagina"));
    VisorPagina->setContextMenuPolicy(Qt::CustomContextMenu);
    VisorPagina->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // The answer tells the viewer whether the link was dealt with; ClicEnllac returns false for
    // links it does not handle.
    VisorPagina->OnClicEnllac = [this](tW21VisorHTML* parVisor, const QString& parAdreca) {
        return ClicEnllac(parVisor, parAdreca);
    };
    // EnllacosActius is read when the page is asked for, so a page reached from another one
    // inherits its setting.
    VisorPagina->OnDemanaPagina = [this](int parPagina) { MostraPaginaAjuda(QString(), parPagina, EnllacosActius); };
    principal->addWidget(VisorPagina);

    PanellBusca = new QWidget(SplitterV);
    PanellBusca->setObjectName(QStringLiteral("PanellBusca"));
    auto* busca = new QVBoxLayout(PanellBusca);
    busca->setContentsMargins(0, 0, 0, 0);
    busca->setSpacing(0);
    Panel2 = new QWidget(PanellBusca);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(30);
    auto* fila = new QHBoxLayout(Panel2);
    fila->setContentsMargins(6, 3, 6, 3);
    LBuscar = new QLabel(QStringLiteral("Buscar"), Panel2);
    LBuscar->setObjectName(QStringLiteral("LBuscar"));
    EditBusca = new TM61Edit(Panel2);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    fila->addWidget(LBuscar);
    fila->addWidget(EditBusca, 1);
    busca->addWidget(Panel2);
    VisorResultats = new tW21VisorHTML(PanellBusca);
    VisorResultats->setObjectName(QStringLiteral("VisorResultats"));
    // A result is a page link: the viewer asks for that page, which this window shows.
    VisorResultats->OnDemanaPagina = VisorPagina->OnDemanaPagina;
    busca->addWidget(VisorResultats);
    PanellBusca->hide();
    // The page takes the extra height when the window grows, and the search panel has no stretch
    // of its own.
    SplitterV->setStretchFactor(0, 1);
    SplitterH->setStretchFactor(1, 1);
    layout()->addWidget(SplitterH);
    connect(VisorPagina, &QWidget::customContextMenuRequested, this, [this](const QPoint& parPunt) {
        // The state of the copy item is refreshed just before the menu appears, as nothing else
        // follows the selection.
        PopupMenuPopup();
        PopupMenu->popup(VisorPagina->mapToGlobal(parPunt));
    });
}

void TM61HELP3F::CreaMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    auto item = [this](const char* parNom, const QString& parText, void (TM61HELP3F::*parAccio)()) {
        QAction* accio = PopupMenu->addAction(parText, this, parAccio);
        accio->setObjectName(QLatin1String(parNom));
        return accio;
    };
    Copiar1 = item("Copiar1", QStringLiteral("Copiar"), &TM61HELP3F::Copiar1Click);
    SeleccionarTodo1 = item("SeleccionarTodo1", QStringLiteral("Seleccionar Todo"), &TM61HELP3F::SeleccionarTodo1Click);
    PopupMenu->addSeparator();
    Imprimir1 = item("Imprimir1", QStringLiteral("Imprimir"), &TM61HELP3F::Imprimir1Click);
    ImprimirCapItulo1 = item("ImprimirCapItulo1", QStringLiteral("Imprimir Capítulo"), &TM61HELP3F::ImprimirCapitulo1Click);
    PopupMenu->addSeparator();
    Cerrar1 = item("Cerrar1", QStringLiteral("Cerrar"), &TM61HELP3F::Cerrar1Click);
}

void TM61HELP3F::M61CTIdCambiaIdioma()
{
    // Runs once at creation and again whenever M61CTId reports a change of language. The label and
    // menu items fall back to Spanish text, while the first part of the title has no such default.
    const QString titol = QGuiApplication::applicationDisplayName();
    const QString programa = M61GLOB ? M61GLOB->NomPrograma.toUpper() : QString();
    setWindowTitle(TexteSenseHintM61(17000) + QStringLiteral(" : ") + titol + u' ' + programa);
    LBuscar->setText(textAjudaM61(17001, QStringLiteral("Buscar")));
    Copiar1->setText(textAjudaM61(17002, QStringLiteral("Copiar")));
    SeleccionarTodo1->setText(textAjudaM61(17015, QStringLiteral("Seleccionar Todo")));
    Imprimir1->setText(textAjudaM61(17016, QStringLiteral("Imprimir")));
    ImprimirCapItulo1->setText(textAjudaM61(17017, QStringLiteral("Imprimir Capítulo")));
    Cerrar1->setText(textAjudaM61(17003, QStringLiteral("Cerrar")));
}

bool TM61HELP3F::AcobladaEnAquesta() const
{
    // The flag is shared by the whole program, so a window that always floats must be excluded
    // here even while the flag is on.
    return ajudaAcobladaM61() && !EsSempreFlotant();
}

// ---- Pages and history

void TM61HELP3F::MostraPaginaAjuda(const QString&, int parPagina, bool parEnllacos)
{
    PaginaActual = parPagina;
    EnllacosActius = parEnllacos;
    const QString numero = QString::number(parPagina);
    QStringList& historia = VisorPagina->Historia;
    // Showing the last recorded page again, as a change of font size does, adds no entry. A new
    // page goes to the end even after going back: with 5, 9, 12 and the index on 5, opening 20
    // gives 5, 9, 12, 20 and the back button then leads to 12.
    if (historia.isEmpty() || historia.last() != numero) {
        // The oldest entry goes once there are 31, so the list holds at most 31 after the new page
        // is added.
        if (historia.size() > 30) {
            historia.removeFirst();
            VisorPagina->IndexHistoria = std::max(0, VisorPagina->IndexHistoria - 1);
        }
        historia.append(numero);
        VisorPagina->IndexHistoria = int(historia.size()) - 1;
        ActualitzaBotonsHistoria();
    }
    CarregaPagina(VisorPagina, parPagina, parEnllacos);
    RessaltaCerca();
}

void TM61HELP3F::CarregaPaginaHistoria()
{
    // Loads the page at the index without recording it. The index must be valid: both callers
    // check its range before moving it.
    PaginaActual = VisorPagina->Historia.at(VisorPagina->IndexHistoria).toInt();
    CarregaPagina(VisorPagina, PaginaActual, EnllacosActius);
    RessaltaCerca();
    ActualitzaBotonsHistoria();
}

void TM61HELP3F::BtnAnteriorClick()
{
    if (VisorPagina->IndexHistoria <= 0 || VisorPagina->Historia.isEmpty())
        return;
    --VisorPagina->IndexHistoria;
    CarregaPaginaHistoria();
}

void TM61HELP3F::BtnSeguentClick()
{
    if (VisorPagina->IndexHistoria >= VisorPagina->Historia.size() - 1)
        return;
    ++VisorPagina->IndexHistoria;
    CarregaPaginaHistoria();
}

void TM61HELP3F::ActualitzaBotonsHistoria()
{
    const QStringList& historia = VisorPagina->Historia;
    // The buttons are enabled only where a step is possible. With three entries and index 1 both
    // work; with a single entry neither does.
    BtnAnterior->setEnabled(!historia.isEmpty() && VisorPagina->IndexHistoria > 0);
    BtnSeguent->setEnabled(!historia.isEmpty() && VisorPagina->IndexHistoria < historia.size() - 1);
}

void TM61HELP3F::BtnContingutClick()
{
    // The contents are page 0, opened with the links flag off. MostraPaginaAjuda stores that flag,
    // so pages requested from the viewer afterwards also get it off.
    MostraPaginaAjuda(QString(), 0, false);
}

void TM61HELP3F::BtnTamanyFontClick()
{
    VisorPagina->PosaMidaFont(SeguentMidaFont(VisorPagina->MidaFont()));
    // The posted Enter reaches the search edit after this method has finished and repeats the
    // search through the event filter. Cerca then gives the results the new font size.
    if (PanellBusca->isVisible())
        QCoreApplication::postEvent(EditBusca, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    MostraPaginaAjuda(QString(), PaginaActual, EnllacosActius);
}

// ---- Search

void TM61HELP3F::BtnBuscarClick()
{
    TextCercaAjuda.clear();
    EditBusca->clear();
    VisorResultats->clear();
    const bool obrir = !PanellBusca->isVisible();
    PanellBusca->setVisible(obrir);
    if (obrir) {
        // Never above two thirds of the window less the bar, never below 60 pixels.
        fAlcadaBusca = std::min(std::max(fAlcadaBusca, 60), (height() / 3) * 2 - Panel1->height());
        // Applied again because the upper limit can itself fall below 60. A height of 488 gives
        // 162 * 2 - 27 = 297, but one of 120 gives 40 * 2 - 27 = 53, and then 60 wins.
        fAlcadaBusca = std::max(fAlcadaBusca, 60);
        const int total = SplitterV->height();
        SplitterV->setSizes({std::max(0, total - fAlcadaBusca), fAlcadaBusca});
        EditBusca->setFocus();
        posaGlifM61(BtnBuscar, tBoto_HLP_Busca_Desactivat);
        PosaHintIdioma(BtnBuscar, 17009);
    } else {
        // Keeps the height the user may have dragged the panel to, for the next opening. The panel
        // is already hidden and the text empty, so RessaltaCerca removes the marks from the page.
        fAlcadaBusca = PanellBusca->height();
        RessaltaCerca();
        posaGlifM61(BtnBuscar, tBoto_HLP_Busca);
        PosaHintIdioma(BtnBuscar, 17008);
        // A docked window gives the focus back to the program once its search is closed, by way of
        // the timer.
        if (AcobladaEnAquesta())
            Timer1->start();
    }
}

bool TM61HELP3F::EditBuscaKeyDown(int parTecla)
{
    // Any other key is answered with false and goes on to the edit as usual.
    if (parTecla != Qt::Key_Return && parTecla != Qt::Key_Enter)
        return false;
    Cerca();
    return true;
}

void TM61HELP3F::Cerca()
{
    VisorResultats->PosaMidaFont(VisorPagina->MidaFont());
    // The text is put in upper case before the index is searched, and the same form is used later
    // to mark pages. The page on view is not marked here; that happens when a page is next loaded.
    TextCercaAjuda = EditBusca->text().toUpper();
    QByteArray index, pagines;
    LlegeixFluxAjuda(QStringLiteral("zoom_index.js"), index);
    const QList<int> llista = BuscaParaulaIndex(index, TextCercaAjuda);
    if (llista.isEmpty()) {
        VisorResultats->CarregaHtml(PaginaSenseResultatsAjuda(TexteSenseHintM61(17004)));
        // Clearing the text after a search without results keeps RessaltaCerca from looking for it
        // in the pages opened next.
        TextCercaAjuda.clear();
    } else {
        LlegeixFluxAjuda(QStringLiteral("zoom_pageinfo.js"), pagines);
        VisorResultats->CarregaHtml(MostraResultatsCerca(pagines, TextCercaAjuda, llista));
    }
    EditBusca->selectAll();
    VisorResultats->RemarcaText(TextCercaAjuda);
    VisorResultats->verticalScrollBar()->setValue(0);
    VisorResultats->horizontalScrollBar()->setValue(0);
}

void TM61HELP3F::RessaltaCerca()
{
    if (PanellBusca->isVisible() && !TextCercaAjuda.trimmed().isEmpty()) {
        // The vertical position is read before marking and put back afterwards, so the reader
        // stays at the same place. A search text of blanks alone counts as none and leads to the
        // other branch.
        const int vertical = VisorPagina->verticalScrollBar()->value();
        VisorPagina->RemarcaText(TextCercaAjuda);
        VisorPagina->verticalScrollBar()->setValue(vertical);
        VisorPagina->horizontalScrollBar()->setValue(0);
    } else {
        VisorPagina->TreuRemarques();
    }
}

// ---- Printing

QPrinter& TM61HELP3F::Impressora()
{
    // Created at the first print and kept as long as the window, so settings made on it carry over
    // to later prints, chapters included.
    if (!fImpressora)
        fImpressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *fImpressora;
}

void TM61HELP3F::BtnImpreClick()
{
    // Holding Ctrl while clicking brings up the print dialog; a plain click prints at once.
    ImprimeixPagina(QApplication::keyboardModifiers() & Qt::ControlModifier);
}

void TM61HELP3F::ImprimeixPagina(bool parAmbDialeg)
{
    QPrinter& impressora = Impressora();
    // Zero for both ends means all pages in Qt. The printer is shared between prints, so a range
    // chosen earlier would otherwise still apply.
    impressora.setFromTo(0, 0);
    if (parAmbDialeg) {
        TM61PrintDialog dialeg;
        dialeg.Impressora = &impressora;
        dialeg.Options = poPageNums;
        dialeg.PrintRange = TM61PrintRange::prAllPages;
        dialeg.MinPage = 1;
        dialeg.MaxPage = 2147483647;
        dialeg.FromPage = 1;
        dialeg.ToPage = 1;
        dialeg.Copies = impressora.copyCount();
        dialeg.Collate = false;
        if (!dialeg.Execute())
            return;
        // The printer prints the copies (collated when asked) of the pages chosen.
        if (dialeg.PrintRange == TM61PrintRange::prPageNums)
            impressora.setFromTo(dialeg.FromPage, dialeg.ToPage);
    }
    VisorPagina->document()->print(&impressora);
}

void TM61HELP3F::ImprimeixCapitol()
{
    QByteArray contingut;
    LlegeixFluxAjuda(DonaFitxerPagina(0), contingut);
    const QString fitxer = DonaFitxerPagina(PaginaActual);
    const qsizetype idh = fitxer.indexOf(QStringLiteral("idh_"));
    // Reads the five characters after "idh_" as the page number, so a name with idh_00042 gives
    // 42. A name without that mark, or with anything but a number there, gives 0.
    const int pagina = idh < 0 ? 0 : fitxer.mid(idh + 4, 5).toInt();
    const QList<int> pagines = PaginesCapitol(contingut, pagina);
    if (pagines.isEmpty())
        return;
    // A hidden viewer gathers the pages, so the one on screen keeps its page and position. It is a
    // local object and goes away when the method ends.
    tW21VisorHTML capitol(VisorPagina);
    capitol.hide();
    capitol.PosaMidaFont(VisorPagina->MidaFont());
    // Every page appended with its program links hidden, the document laid out once.
    capitol.ConcatenaIDHs(pagines);
    QPrinter& impressora = Impressora();
    impressora.setFromTo(0, 0);
    capitol.document()->print(&impressora);
}

void TM61HELP3F::Imprimir1Click()
{
    // Printing from the menu always asks first, unlike the button, which needs Ctrl for that.
    ImprimeixPagina(true);
}

void TM61HELP3F::ImprimirCapitulo1Click()
{
    ImprimeixCapitol();
}

// ---- Pop-up menu

void TM61HELP3F::PopupMenuPopup()
{
    Copiar1->setEnabled(VisorPagina->textCursor().hasSelection());
}

void TM61HELP3F::Copiar1Click()
{
    VisorPagina->copy();
}

void TM61HELP3F::SeleccionarTodo1Click()
{
    VisorPagina->selectAll();
}

// ---- Placement and docking

void TM61HELP3F::PosaGlifDock()
{
    // The icon follows the program-wide flag and not the state of this one window.
    posaGlifM61(BtnDock, ajudaAcobladaM61() ? tBoto_HLP_Dock_ON : tBoto_HLP_Dock_OFF);
}

void TM61HELP3F::ColocaAjuda(TM61HELP3F* parFinestra, bool parRecoloca, bool parAplica)
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal || !M61GLOB)
        return;
    const tM61Pantalla pantalla = DonaPantallaM61();
    // On a reduced screen docking is switched off for the whole program, not just for this call,
    // so the flag must be read after this point.
    if (EsPantallaReduida(pantalla))
        M61GLOB->AjudaAcoblada = false;
    // The platform hides a window whose frame changes; a visible one is shown again.
    const bool visible = parFinestra && parFinestra->isVisible();
    const bool sempreFlotant = parFinestra && parFinestra->EsSempreFlotant();
    const bool acoblada = M61GLOB->AjudaAcoblada && !sempreFlotant;
    // Nothing has to be rearranged when the window always floats or was already placed for the
    // current state. A null window never enters here, so passing null rearranges the main window
    // alone, as Cerrar1Click does.
    if (sempreFlotant || (parFinestra && M61GLOB->AjudaAcoblada == parFinestra->EstatAcoblatColocat)) {
        if (parRecoloca) {
            m61::RecolocaFinestres();
            PostaMissatgePrincipalM61(kMissatgeActualitzaPantalla, 0);
        }
    } else {
        if (parFinestra)
            parFinestra->EstatAcoblatColocat = M61GLOB->AjudaAcoblada;
        if (QWidget* panell = principal->findChild<QWidget*>(QStringLiteral("PanelV1024"))) {
            // While docked the panel takes what the program's own area leaves, less 30 pixels.
            // With a main window of 1900 and an area of 1000 that is 870; undocked it goes back to
            // 191.
            if (acoblada)
                panell->resize(principal->width() - AmpladaFinestraPrincipal(pantalla) - 30, panell->height());
            else
                panell->resize(191, panell->height());
        }
        if (QWidget* marc = principal->findChild<QWidget*>(QStringLiteral("PaintBoxMarcHelpDocked")))
            marc->setVisible(acoblada);
        if (QWidget* barra = principal->findChild<QWidget*>(QStringLiteral("PaintBoxBarraH")))
            barra->update();
        m61::RecolocaFinestres();
        if (parFinestra) {
            if (acoblada)
                parFinestra->Timer1->start();
            // A docked window has no frame, so it can fill the panel exactly. Changing the flag
            // hides the window in Qt, hence the show that follows.
            parFinestra->setWindowFlag(Qt::FramelessWindowHint, acoblada);
            if (visible && !parFinestra->isVisible())
                parFinestra->show();
            parFinestra->raise();
            parFinestra->PosaGlifDock();
        }
        PostaMissatgePrincipalM61(kMissatgeActualitzaPantalla, 0);
    }
    if (parFinestra) {
        // Set before the geometry, because Qt never makes a window smaller than its minimum size.
        // While docked there must be no minimum, or a narrow panel would be overrun.
        parFinestra->setMinimumSize(acoblada ? QSize(0, 0) : QSize(260, 200));
        if (!acoblada) {
            const QList<tM61MonitorAjuda> monitors = monitorsAjudaM61();
            // The stored place is turned into a rectangle for the monitors present now. An invalid
            // rectangle, or parAplica false, leaves the window where it is.
            const QRect lloc = DonaLlocAjudaFlotant(M61GLOB->PosicioAjuda, monitors, monitorPrincipalAjudaM61(),
                                                    indexMonitorM61(DonaMonitorActiu()));
            if (parAplica && lloc.isValid())
                posaLimitsExteriorsAjudaM61(parFinestra, lloc);
        } else if (QWidget* panell = principal->findChild<QWidget*>(QStringLiteral("PanelV1024"))) {
            // Docked or not, the help stays a window of its own and is laid over the panel, so the
            // panel's area has to be converted to screen coordinates.
            parFinestra->setGeometry(QRect(panell->mapToGlobal(panell->contentsRect().topLeft()), panell->contentsRect().size()));
        }
        if (visible && !parFinestra->isVisible())
            parFinestra->show();
    }
}

void TM61HELP3F::ColocaAjudaActual(bool parRecoloca, bool parAplica)
{
    // The flush comes first so that a pending reference to a destroyed window is cleared before
    // AjudaPrincipal is read.
    BuidaReferenciesFinestres();
    ColocaAjuda(AjudaPrincipal, parRecoloca, parAplica);
}

void TM61HELP3F::GuardaPosicioAjuda()
{
    // Only a floating position is worth keeping. The last condition also rejects a window that
    // still stands where docking put it although the flag has already changed.
    if (!M61GLOB || AcobladaEnAquesta() || EstatAcoblatColocat)
        return;
    GuardaLlocAjudaFlotant(M61GLOB->PosicioAjuda, geometry(), monitorsAjudaM61(), indexMonitorM61(screen()),
                           monitorPrincipalAjudaM61());
}

void TM61HELP3F::BtnDockClick()
{
    // Must come before the flag changes below: once it says docked, GuardaPosicioAjuda returns
    // without storing the floating position.
    GuardaPosicioAjuda();
    const bool acoblar = !(M61GLOB->AjudaAcoblada || EsSempreFlotant());
    BuidaReferenciesFinestres();
    // A maximized window is restored first, since docking gives it a rectangle of its own.
    if (acoblar && isMaximized())
        showNormal();
    M61GLOB->AjudaAcoblada = acoblar;
    ColocaAjudaActual(false, true);
}

void TM61HELP3F::FormShow()
{
    // The placement of the creation, once the kind of window (dockable or not) is known.
    if (!fColocada) {
        // Set before the call because ColocaAjuda can hide the window and show it again, which
        // comes back here through showEvent.
        fColocada = true;
        ColocaAjuda(this, false, true);
    }
    // The dock button is hidden in module RJ, on a reduced screen, for a window that always floats
    // and while a TPV window is active.
    const bool dock = !(M61GLOB && M61GLOB->CodiModul == u"RJ") && !EsPantallaReduida(DonaPantallaM61()) && !EsSempreFlotant()
                      && !EsFinestraTPVActiva();
    BtnDock->setVisible(dock);
    BtnContingut->setEnabled(true);
    Panel1Resize();
}

void TM61HELP3F::Panel1Resize()
{
    BarraBotons->setGeometry(Panel1->rect());
    // QRect::right() is the last pixel inside, so adding 1 gives the first free position: 104 + 34
    // = 138 for the search button. The rules use it to keep the movable buttons clear of the fixed
    // ones.
    const tM61BarraAjuda barra = DisposaBarraAjuda(Panel1->width(), BtnBuscar->geometry().right() + 1, BtnImpre->width(),
                                                   BtnDock->width());
    BtnDock->move(barra.LeftDock, BtnDock->y());
    BtnImpre->move(barra.LeftImpre, BtnImpre->y());
    BtnTamanyFont->move(barra.LeftFont, BtnTamanyFont->y());
    BtnTamanyFont->setVisible(barra.FontVisible);
}

// ---- Focus, closing, keys and messages

void TM61HELP3F::Timer1Timer()
{
    // Stopping here makes the repeating timer fire once per start. The docked state is tested
    // again because it may have changed during the 200 ms.
    Timer1->stop();
    if (AcobladaEnAquesta())
        QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgeTornaFocusAjuda, 0));
}

void TM61HELP3F::TornaFocusPrograma()
{
    // The focus stays when the user is in the search edit of the docked help, who could not type
    // there otherwise.
    if (ajudaAcobladaM61() && AjudaPrincipal && QApplication::focusWidget() == AjudaPrincipal->EditBusca
        && AjudaPrincipal->EditBusca->isVisible() && AjudaPrincipal->EditBusca->isEnabled())
        return;
    const QWidgetList finestres = QApplication::topLevelWidgets();
    if (finestres.size() <= 1)
        return;
    for (QWidget* finestra : finestres) {
        // Windows whose name begins with M61HELP3F are passed over, so the focus does not go to a
        // help window. The first other visible window is activated.
        if (!finestra->isVisible() || finestra->objectName().startsWith(QStringLiteral("M61HELP3F")))
            continue;
        finestra->activateWindow();
        return;
    }
}

void TM61HELP3F::Cerrar1Click()
{
    if (ajudaAcobladaM61()) {
        BuidaReferenciesFinestres();
        GuardaPosicioAjuda();
        // Closing comes before the flag is cleared, so closeEvent still finds the help docked and
        // does not store the docked rectangle as a floating place. The null window passed
        // afterwards gives the main window its undocked layout back.
        if (AjudaPrincipal)
            AjudaPrincipal->close();
        M61GLOB->AjudaAcoblada = false;
        ColocaAjuda(nullptr, false, true);
        return;
    }
    GuardaPosicioAjuda();
    close();
}

bool TM61HELP3F::FormKeyDown(int parTecla)
{
    // While docked the keys are left alone. When floating, this runs before the focused child, so
    // the arrows scroll the page even from the search edit.
    if (AcobladaEnAquesta())
        return false;
    QScrollBar* vertical = VisorPagina->verticalScrollBar();
    QScrollBar* horitzontal = VisorPagina->horizontalScrollBar();
    switch (parTecla) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_F3:
        if (BtnBuscar->isVisible() && BtnBuscar->isEnabled())
            BtnBuscar->click();
        // The key is consumed even when the button can't be used, so nothing else reacts to it.
        return true;
    case Qt::Key_Up: vertical->setValue(vertical->value() - kPassDesplacamentAjuda); return true;
    case Qt::Key_Down: vertical->setValue(vertical->value() + kPassDesplacamentAjuda); return true;
    case Qt::Key_Left: horitzontal->setValue(horitzontal->value() - kPassDesplacamentAjuda); return true;
    case Qt::Key_Right: horitzontal->setValue(horitzontal->value() + kPassDesplacamentAjuda); return true;
    default: return false;
    }
}

bool TM61HELP3F::eventFilter(QObject* parObjecte, QEvent* event)
{
    // The pop-up menu is a child too, but it is a window of its own, so the test on window()
    // leaves it its arrows and Escape.
    if (event->type() == QEvent::KeyPress && parObjecte->isWidgetType()
        && static_cast<QWidget*>(parObjecte)->window() == this) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        // The form sees the key first (key preview), then the search edit its Enter.
        if (FormKeyDown(tecla))
            return true;
        if (parObjecte == EditBusca && EditBuscaKeyDown(tecla))
            return true;
    }
    return QDialog::eventFilter(parObjecte, event);
}

bool TM61HELP3F::event(QEvent* event)
{
    if (event->type() == TM61MissatgeEvent::Tipus()) {
        const int missatge = static_cast<TM61MissatgeEvent*>(event)->Missatge;
        if (missatge == kMissatgeTornaFocusAjuda) {
            TornaFocusPrograma();
            return true;
        }
        // Enabling is done from a posted message and not inside the EnabledChange event, so it
        // starts after that change is complete.
        if (missatge == kMissatgeReactivaAjuda) {
            setEnabled(true);
            return true;
        }
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        // Handles keys sent to the window itself; those of its children come through eventFilter.
        if (FormKeyDown(static_cast<QKeyEvent*>(event)->key()))
            return true;
        break;
    case QEvent::EnabledChange:
        // Usable over modal windows: disabled, it enables itself again.
        if (!isEnabled())
            QCoreApplication::postEvent(this, new TM61MissatgeEvent(kMissatgeReactivaAjuda, 0));
        break;
    case QEvent::WindowActivate:
        // A docked help that is activated keeps the focus for 200 ms, then the timer has it
        // returned to the program.
        if (AcobladaEnAquesta())
            Timer1->start();
        break;
    case QEvent::WindowDeactivate:
        // The place is stored whenever the window loses activation, so it is up to date even
        // without a close.
        GuardaPosicioAjuda();
        break;
    default:
        break;
    }
    return QDialog::event(event);
}

void TM61HELP3F::keyPressEvent(QKeyEvent* event)
{
    // Escape reaches here only while docked, where the window ignores its keys.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TM61HELP3F::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TM61HELP3F::closeEvent(QCloseEvent* event)
{
    GuardaPosicioAjuda();
    QDialog::closeEvent(event);
}

void TM61HELP3F::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Panel1Resize();
}

void TM61HELP3F::wheelEvent(QWheelEvent* event)
{
    // Wheel turns that reach the window, for instance over the button bar, are passed on to scroll
    // the page.
    QCoreApplication::sendEvent(VisorPagina->viewport(), event);
}
