/*
 * Shows a report page by page in a dialog with a tool bar, a thumbnail strip and a zoomable page
 * image. IniciaPreview binds an execution and a report, builds the page source (d->Font), the
 * metafiles and the caches, and loads page 1; from then on navigation sets FPlanaActual and
 * MostraPlanaActual loads that page through CarregaPlana and paints it into Bitmap. A background
 * thread can produce pages ahead from the same page source, so it has to be stopped before that
 * source is replaced or freed. Long loops let events run, and the flags Imprimiendo, Dibuixa and
 * ThumbsDibuixa, together with the dialog result, keep those events from disturbing the work.
 * Closing through done() ends the run but keeps the window, which a later IniciaPreview can use
 * again.
 */
#include "PREVIEW.h"

#include "PREVIEW.Widgets.h"

#include "DataServer.h"
#include "Informe.h"
#include "InformeImpressio.h"
#include "M61BOTO.h"
#include "M61Edit.h"
#include "M61VGLOB.h"
#include "OperationAccess.h"
#include "M61PRNDL.Regles.h"
#include "OperationInProgress.h"
#include "WindowPlacement.h"
#include "ResourceLibrary.h"
#include "StdDialog.h"
#include "TextDrawing.h"

#include "M72.Defs.Impressores.h"

#include "CurrentFrameworkBridge.h"
#include "Llistats.Preview.FontPlanes.h"
#include "PreviewKeys.h"
#include "PreviewToolbar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace {
// The shared window: set by FPreviewCreat or PosaFPreview, and cleared by the destructor when it
// still points to the window being destroyed.
TFPreview* gFPreview = nullptr;

// The main window the preview takes its place from: the application's first visible main
// window, none in a program without one.
QWidget* FinestraPrincipalPreview()
{
    if (QWidget* principal = FinestraPrincipalM61())
        return principal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}
}  // namespace

// Switched between 0 and 1 by Ctrl+Alt+D, and only where PermetModeProgramador allows it.
quint8 ModeProgramador = 0;
// While true, page clicks and mouse moves serve the hints: a click no longer changes the zoom or
// opens an attachment.
bool ModeHintPreview = false;
bool ImpresDesDePreview = false;
// Object name of the active MDI window, read again at each show; empty when there is no main
// window, MDI area or active window.
QString NomFinestraActivaPreview;
tDonaContingutHintPreview DonaContingutHintPreview;

TFPreview* DonaFPreview()
{
    return gFPreview;
}

// Only the pointer changes: the former window is not deleted here, and its destructor will leave
// the new pointer alone.
void PosaFPreview(TFPreview* parFinestra)
{
    gFPreview = parFinestra;
}

// The window is made without a parent at the first request and then kept between runs. Once it is
// destroyed the pointer is null again, so the next call makes a new one.
TFPreview& FPreviewCreat()
{
    if (!gFPreview)
        gFPreview = new TFPreview();
    return *gFPreview;
}

// A code made of spaces alone counts as none, and so does a program without M61GLOB.
bool PrefixModulFitxers()
{
    return M61GLOB && !M61GLOB->CodiModulFitxers.trimmed().isEmpty();
}

QString CodiLlibreriaPreview()
{
    return M61GLOB ? M61GLOB->CodiModulFitxers : QString();
}

QString ProgramaPreview()
{
    return M61GLOB ? M61GLOB->NomPrograma : QString();
}

// Leaves a window with no report bound to it. The controls have to exist before the access rules
// below can disable some of them.
TFPreview::TFPreview(QWidget* parPare) : QDialog(parPare), d(std::make_unique<tPrivat>())
{
    setObjectName(QStringLiteral("FPreview"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(CarregaImatgeBotoEstandard(QStringLiteral("BOTO_PREVIEW_PLANA"), false)));
    creaControls();
    // M61BotoF2: not in KESTRO7, and only for a user who may run operation 10232.
    M61BotoF2->setEnabled(ProgramaPreview() != QLatin1String("KESTRO7") && DonaNivellAccesOperacio(10232) > 0);
    // Decided once for the life of the window. distribueixBarra combines it with SenseHints at
    // each layout, so a direct change of the button's state would last only until the next resize.
    d->HintPermesCreacio = !PrefixModulFitxers() && ProgramaPreview() != QLatin1String("PLEXORA7");
    BotoHint->setEnabled(d->HintPermesCreacio);
    Zoom = 100;
    AlgorismeZoom = taz_Horitzontal;
    // The thumbnails' idle turn: a redraw queued by a page change runs when the window is idle.
    d->Inactiu = new QTimer(this);
    // The timer is only prepared here: IniciaPreview starts it and done() stops it. Besides the
    // thumbnails, it polls for an error left by the thread, so the message is shown from the
    // window's own thread.
    d->Inactiu->setInterval(30);
    connect(d->Inactiu, &QTimer::timeout, this, [this] {
        mostraErrorFil();
        if (ThumbsDibuixa && ThumbsPendentDibuixar) {
            // Lowered before the drawing, so a request raised while the strip is drawn stays for
            // the next tick.
            ThumbsPendentDibuixar = false;
            DibuixaMiniatures(true);
        }
    });
    resize(1000, 700);
}

TFPreview::~TFPreview()
{
    qApp->removeEventFilter(this);
    // The thread works with d->Font and the caches, so it must have stopped and gone before the
    // members are destroyed.
    AturaFil();
    d->Thread.reset();
    if (gFPreview == this)
        gFPreview = nullptr;
}

QString TFPreview::Text(int parNumero) const
{
    return DonaTitolORecurs(fFitxerIdioma, parNumero);
}

QString TFPreview::HintText(int parNumero) const
{
    return DonaHintORecurs(fFitxerIdioma, parNumero);
}

// The pointer is kept, not a copy: the file must outlive the texts and hints asked for later. Null
// is passed on as it is to the title and hint lookups.
void TFPreview::PosaFitxerIdioma(const TFitxerDLL* parFitxer)
{
    fFitxerIdioma = parFitxer;
}

// ---- Creation

QToolButton* TFPreview::boto(const QString& parNom, const QString& parHint, const char* parGlif)
{
    QToolButton* b = BotoPlaPreview(BarraEines, parNom);
    b->setFixedSize(34, 34);
    b->setIconSize(QSize(20, 20));
    b->setToolTip(parHint);
    PosaGlif(b, parGlif);
    return b;
}

// The name is stored in the "Glyph" property even when no picture is found. In that case the
// former icon stays, and a new button stays without one, which is what the search arrows test for.
void TFPreview::PosaGlif(QToolButton* parBoto, const char* parNom)
{
    parBoto->setProperty("Glyph", QString::fromLatin1(parNom));
    const QPixmap imatge = CarregaImatgeBotoEstandard(QString::fromLatin1(parNom), false);
    if (!imatge.isNull())
        parBoto->setIcon(QIcon(imatge));
}

// Runs once, from the constructor. The tool bar comes first because boto() makes its buttons as
// children of it; it has no layout, and distribueixBarra places its contents by hand.
void TFPreview::creaControls()
{
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);

    BarraEines = new QWidget(this);
    BarraEines->setObjectName(QStringLiteral("BarraEines"));
    BarraEines->setFixedHeight(52);
    BarraEines->setAutoFillBackground(true);
    principal->addWidget(BarraEines);

    DefinirLlistat = boto(QStringLiteral("DefinirLlistat"), QString(), "BOTO_REDEF_DOC");
    Config = boto(QStringLiteral("Config"), QString(), "BOTO_PREVIEW_CONFIG");
    MarcImpressores = new QFrame(BarraEines);
    MarcImpressores->setObjectName(QStringLiteral("MarcImpressores"));
    static_cast<QFrame*>(MarcImpressores)->setFrameShape(QFrame::StyledPanel);
    QFont fontImpressora(QStringLiteral("VeltronaPR9"), 9);
    auto etiqueta = [&](const QString& parNom, const QString& parText) {
        auto* l = new QLabel(parText, MarcImpressores);
        l->setObjectName(parNom);
        l->setFont(fontImpressora);
        return l;
    };
    LImp = etiqueta(QStringLiteral("LImp"), QStringLiteral("Impresora"));
    LblNomImpressora = etiqueta(QStringLiteral("LblNomImpressora"), QString());
    LPaper = etiqueta(QStringLiteral("LPaper"), QStringLiteral("Papel"));
    LblPaper = etiqueta(QStringLiteral("LblPaper"), QString());
    LblOrientacio = etiqueta(QStringLiteral("LblOrientacio"), QString());
    LblQualitat = etiqueta(QStringLiteral("LblQualitat"), QString());

    BotoThumbs = boto(QStringLiteral("BotoThumbs"), QString(), "BOTOTHUMBSBLANC");
    BotoPautat = boto(QStringLiteral("BotoPautat"), QString(), "BOTOPAUTATBLANC");
    BotoHint = boto(QStringLiteral("BotoHint"), QString(), "BOTOHINTBLANC");
    FerPetit = boto(QStringLiteral("FerPetit"), QString(), "BOTO_PREVIEW_FPETIT");
    FerGran = boto(QStringLiteral("FerGran"), QStringLiteral("Zoom aumenta"), "BOTO_PREVIEW_FGRAN");
    Plana = boto(QStringLiteral("Plana"), QString(), "BOTO_PREVIEW_PLANA");
    Amplada = boto(QStringLiteral("Amplada"), QStringLiteral("Línea completa"), "BOTO_PREVIEW_AMPLADA");
    Real = boto(QStringLiteral("Real"), QString(), "BOTO_PREVIEW_REAL");
    Primer = boto(QStringLiteral("Primer"), QString(), "BOTO_PREVIEW_PRIMER");
    AntPlana = boto(QStringLiteral("AntPlana"), QString(), "BOTO_PREVIEW_ANTERIOR");
    SegPlana = boto(QStringLiteral("SegPlana"), QString(), "BOTO_PREVIEW_SEGUENT");
    Ultim = boto(QStringLiteral("Ultim"), QString(), "BOTO_PREVIEW_ULTIM");

    // A starting text: IniciaPreview replaces it, like the search label, with the one from the
    // language file.
    LabelPag = new QLabel(QStringLiteral("Página"), BarraEines);
    LabelPag->setObjectName(QStringLiteral("LabelPag"));
    Edit1 = new TM61Edit(BarraEines);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedSize(54, 22);
    Edit1->setAlignment(Qt::AlignRight);

    M61BotoF1 = new TM61BotoF1(BarraEines);
    M61BotoF1->setObjectName(QStringLiteral("M61BotoF1"));
    M61BotoF2 = new TM61BotoF2(BarraEines);
    M61BotoF2->setObjectName(QStringLiteral("M61BotoF2"));
    M61BotoF3 = new TM61BotoF3(BarraEines);
    M61BotoF3->setObjectName(QStringLiteral("M61BotoF3"));
    M61BotoF4 = new TM61BotoF4(BarraEines);
    M61BotoF4->setObjectName(QStringLiteral("M61BotoF4"));
    M61BotoF4->PosaTipusImatge(tBoto_F4_Exportar);
    Imprimir = new TM61BotoFIN(BarraEines);
    Imprimir->setObjectName(QStringLiteral("Imprimir"));
    Imprimir->PosaTipusImatge(tBoto_FIN_Impres);
    Cancelar = new TM61BotoFn(BarraEines);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    Cancelar->setFixedSize(34, 34);
    Cancelar->PosaImatge(tBoto_ESC_Salir);
    // Without focus of their own, these buttons leave it where it was when clicked, so a question
    // or the page box keeps its cursor and selection.
    for (QWidget* w : std::initializer_list<QWidget*>{M61BotoF1, M61BotoF2, M61BotoF3, M61BotoF4, Imprimir, Cancelar})
        w->setFocusPolicy(Qt::NoFocus);

    auto* edit2 = new QLineEdit(QStringLiteral("150"), this);
    edit2->setObjectName(QStringLiteral("Edit2"));
    edit2->hide();
    Edit2 = edit2;
    // Enter in it: real size, the text selected again.
    connect(edit2, &QLineEdit::returnPressed, this, [this, edit2] {
        RealClick();
        edit2->setFocus();
        edit2->selectAll();
    });

    // The search panel lies on the tool bar over the zoom and view buttons when shown.
    PanelBuscar = new QFrame(BarraEines);
    PanelBuscar->setObjectName(QStringLiteral("PanelBuscar"));
    PanelBuscar->setAutoFillBackground(true);
    LabelBusca = new QLabel(QStringLiteral("Buscar"), PanelBuscar);
    LabelBusca->setObjectName(QStringLiteral("LabelBusca"));
    EditBusca = new TM61Edit(PanelBuscar);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    BotoBuscaAnt = BotoPlaPreview(PanelBuscar, QStringLiteral("BotoBuscaAnt"));
    PosaGlif(BotoBuscaAnt, "BOTO_ARRIBA");
    BotoBuscaSeg = BotoPlaPreview(PanelBuscar, QStringLiteral("BotoBuscaSeg"));
    PosaGlif(BotoBuscaSeg, "BOTO_ABAJO");
    // Without a picture the button would be blank, so a plain arrow takes its place.
    if (BotoBuscaAnt->icon().isNull())
        BotoBuscaAnt->setArrowType(Qt::UpArrow);
    if (BotoBuscaSeg->icon().isNull())
        BotoBuscaSeg->setArrowType(Qt::DownArrow);
    // Although hidden, the panel gets its place from distribueixBarra at each layout, so it is
    // already positioned when a search opens it.
    PanelBuscar->hide();

    ThumbsSplitter = SeparadorMiniaturesPreview(this, principal);

    ThumbsPanel = new QWidget(ThumbsSplitter);
    ThumbsPanel->setObjectName(QStringLiteral("ThumbsPanel"));
    auto* graella = new QGridLayout(ThumbsPanel);
    graella->setContentsMargins(0, 0, 0, 0);
    graella->setSpacing(0);
    ThumbsTitol = new QLabel(QStringLiteral("  Total Páginas"), ThumbsPanel);
    ThumbsTitol->setObjectName(QStringLiteral("ThumbsTitol"));
    ThumbsTitol->setFixedHeight(20);
    ThumbsTitolLinea = new QLabel(ThumbsPanel);
    ThumbsTitolLinea->setObjectName(QStringLiteral("ThumbsTitolLinea"));
    ThumbsTitolLinea->setFrameShape(QFrame::HLine);
    ThumbsTitolLinea->setFixedHeight(2);
    ThumbsImage = new TFPreviewThumbs(this, ThumbsPanel);
    ThumbsScrollBarV = new QScrollBar(Qt::Vertical, ThumbsPanel);
    ThumbsScrollBarV->setObjectName(QStringLiteral("ThumbsScrollBarV"));
    graella->addWidget(ThumbsTitol, 0, 0, 1, 2);
    graella->addWidget(ThumbsTitolLinea, 1, 0, 1, 2);
    graella->addWidget(ThumbsImage, 2, 0);
    graella->addWidget(ThumbsScrollBarV, 2, 1);
    // A child of the strip, so its position is in the strip's coordinates and it lies over the
    // thumbnails.
    MarcEnfocThumb = new TPWEnfocThumb(ThumbsImage);
    MarcEnfocThumb->hide();
    ThumbsPanel->hide();

    PanelDreta = new QWidget(ThumbsSplitter);
    PanelDreta->setObjectName(QStringLiteral("PanelDreta"));
    auto* dreta = new QVBoxLayout(PanelDreta);
    dreta->setContentsMargins(0, 0, 0, 0);
    Contenedor = new QScrollArea(PanelDreta);
    Contenedor->setObjectName(QStringLiteral("Contenedor"));
    // PosaMidaImatge sets the size of the content by hand; with a resizable widget the scroll area
    // would stretch it to the viewport and spoil the zoom.
    Contenedor->setWidgetResizable(false);
    Contenedor->setBackgroundRole(QPalette::Dark);
    Contenedor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dreta->addWidget(Contenedor);
    // Made without a parent because setWidget below hands its ownership to the scroll area.
    ConteImatge = new QWidget();
    ConteImatge->setObjectName(QStringLiteral("ConteImatge"));
    Imatge = new TFPreviewImatge(this, ConteImatge);
    Contenedor->setWidget(ConteImatge);
    // Index 1 is PanelDreta, the second child made in the splitter: extra width goes to the page
    // and not to the thumbnails.
    ThumbsSplitter->setStretchFactor(1, 1);

    PopUpMenuFitxerAdjunt = new QMenu(this);
    PopUpMenuFitxerAdjunt->setObjectName(QStringLiteral("PopUpMenuFitxerAdjunt"));
    PopUpMenuFitxerAdjunt->addAction(QStringLiteral("Guardar Datos Adjuntos"));

    connect(DefinirLlistat, &QToolButton::clicked, this, [this] { DefinirLlistatClick(); });
    connect(Config, &QToolButton::clicked, this, [this] { Configurar(); });
    connect(BotoThumbs, &QToolButton::clicked, this, [this] { BotoThumbsClick(); });
    connect(BotoPautat, &QToolButton::clicked, this, [this] { BotoPautatClick(); });
    connect(BotoHint, &QToolButton::clicked, this, [this] { BotoHintClick(); });
    connect(FerPetit, &QToolButton::clicked, this, [this] { FerPetitClick(); });
    connect(FerGran, &QToolButton::clicked, this, [this] { FerGranClick(); });
    connect(Plana, &QToolButton::clicked, this, [this] { PlanaClick(); });
    connect(Amplada, &QToolButton::clicked, this, [this] { AmpladaClick(); });
    connect(Real, &QToolButton::clicked, this, [this] { RealClick(); });
    connect(Primer, &QToolButton::clicked, this, [this] { PrimerClick(); });
    connect(AntPlana, &QToolButton::clicked, this, [this] { AntPlanaClick(); });
    connect(SegPlana, &QToolButton::clicked, this, [this] { SegPlanaClick(); });
    connect(Ultim, &QToolButton::clicked, this, [this] { UltimClick(); });
    connect(M61BotoF2, &QToolButton::clicked, this, [this] { TractamentFAX_MAIL(); });
    connect(M61BotoF3, &QToolButton::clicked, this, [this] { M61BotoF3Click(); });
    connect(M61BotoF4, &QToolButton::clicked, this, [this] { TractamentExportacio(); });
    // Pressed with Shift, Alt and Ctrl held, the exported file is opened afterwards.
    M61BotoF4->installEventFilter(this);
    connect(Imprimir, &QToolButton::clicked, this, [this] { ImprimirClick(); });
    connect(Cancelar, &QToolButton::clicked, this, [this] { CancelarClick(); });
    connect(EditBusca, &QLineEdit::textChanged, this, [this](const QString& parText) {
        // Text made of spaces alone leaves both search buttons disabled.
        BotoBuscaSeg->setEnabled(!parText.trimmed().isEmpty());
        BotoBuscaAnt->setEnabled(BotoBuscaSeg->isEnabled());
    });
    connect(BotoBuscaSeg, &QToolButton::clicked, this, [this] { Busca(2); });
    connect(BotoBuscaAnt, &QToolButton::clicked, this, [this] { Busca(1); });
    connect(ThumbsScrollBarV, &QScrollBar::valueChanged, this, [this] {
        DibuixaMiniatures(false);
        // Lets the strip repaint while the bar is still being dragged.
        QCoreApplication::processEvents();
    });
    connect(ThumbsSplitter, &QSplitter::splitterMoved, this, [this](int parPos) {
        // A refused width goes back to the last accepted one, 150 at the start: in a window 1000
        // wide the panes return to 150 and 850. The lower limit of 1 keeps a width for the page in
        // a very narrow window.
        if (!AcceptaAmpladaStrip(parPos, width()))
            ThumbsSplitter->setSizes({d->AmpleThumbsAcceptat, std::max(1, width() - d->AmpleThumbsAcceptat)});
        else
            d->AmpleThumbsAcceptat = parPos;
        FormResize();
    });
    connect(PopUpMenuFitxerAdjunt->actions().first(), &QAction::triggered, this, [this] { GuardarDatosAdjuntos(); });
}

// ---- A run

void TFPreview::IniciaPreview(TInforme& parInforme)
{
    // Here the window owns the execution; in the other overload it belongs to the caller.
    d->ExecucioPropia = std::make_unique<TExecucioDInforme>(parInforme);
    IniciaPreview(*d->ExecucioPropia, parInforme);
}

// Starts a run, or restarts one on a window already in use. The execution and the report are kept
// as plain pointers, so both must live until done() drops them.
void TFPreview::IniciaPreview(TExecucioInforme& parExecucio, TInforme& parInforme)
{
    // A restart keeps the thumbnails as they were.
    const bool thumbsAbans = ThumbsPanel->isVisible();
    // d->Font and d->Thread are replaced further down, and a thread still running would go on
    // using the old page source.
    AturaFil();
    // The flag keeps a restart from hooking the application again; done() undoes both steps and
    // clears it.
    if (!d->IdleEnganxat) {
        qApp->installEventFilter(this);
        d->Inactiu->start();
        d->IdleEnganxat = true;
    }
    ThumbsTitol->clear();
    ThumbsImage->Reinicia();
    AmagaCerca();
    Zoom = 100;
    LabelBusca->setText(Text(357));
    BotoBuscaAnt->setToolTip(HintText(355));
    BotoBuscaSeg->setToolTip(HintText(356));
    LabelPag->setText(Text(361));
    // Makes the next showEvent treat the window as new: it sets the BotoPautat state, fits the
    // page and paints it.
    PrimeraActivacio = false;
    const bool conteVisible = ConteImatge->isVisible();
    ConteImatge->hide();

    fExecucio = &parExecucio;
    fInforme = &parInforme;
    setWindowTitle(CaptionPreviewAntic(Text(335), parInforme.TitolInforme));
    // The title has just been written anew without the record count, so the count may be added
    // again in this run.
    d->RegistresAlCaption = false;
    PreparaPlanesSimple(parInforme);
    // Without a printer, or with one that gives no usable paper size, the metrics already held by
    // the execution stay as they are.
    if (Impressora && Impressora->MidaFisicaTwips().isValid() && !Impressora->MidaFisicaTwips().isEmpty()) {
        // The page geometry of the report's printer as the report engine reads it (600 dots per inch).
        parExecucio.Estat().MetriquesImpressora = MetriquesDispositiu(*Impressora, 600, 600);
        parExecucio.Estat().ImpressoraVertical = !Impressora->Apaisada();
    }
    // TamanyPlana is the page in pixels at zoom 100, and the other zooms are calculated from it.
    // It has to be read after the printer metrics above have been set.
    const QPoint mida = m61::DonaMidaPaginaPantalla(parExecucio.Estat().MetriquesImpressora);
    TamanyPlana = QSize(mida.x(), mida.y());

    d->Font = CreaFontPlanesPreview(parExecucio, parInforme);
    if (!Meta)
        Meta = std::make_unique<tM72Metafile>();
    else
        Meta->EsborraLinksAdjunts();
    // The metafiles survive from one run to the next, so what the last report left in them is
    // removed here.
    if (!MetaPautat)
        MetaPautat = std::make_unique<tM72Metafile>();
    Meta->Buida();
    MetaPautat->Buida();
    // A borrowed pointer: done() sets it to null before it frees the page source.
    Meta->Font = d->Font.get();
    // Each marker reported here places the edit of its question. PintaPlana deletes the edits
    // before it draws the page and looks for them again by number afterwards.
    Meta->OnMarcaPregunta = [this](const tLLMarcaPregunta& parMarca, const QRect& parRect) {
        colocaPregunta(parMarca.NumPregunta, parRect);
    };
    if (!Cache) {
        Cache = std::make_unique<TCacheStream>(QStringLiteral("Q9TMP"));
        CachePautat = std::make_unique<TCacheStream>(QStringLiteral("Q9TMP"));
        CacheHintInfo = std::make_unique<TCacheStream>(QStringLiteral("Q9TMP"));
    } else {
        // Pages are looked up by number, so pages left from the former report would be taken for
        // pages of this one.
        buidaCaches();
    }
    d->Caches = tLLCachesPreview{Cache.get(), CachePautat.get(), CacheHintInfo.get()};
    Meta->EsPreviewCorrespondencia = EsInformeCorreu();
    // One pixel less than the page each way, the coordinate of its last pixel: a page of 800 by
    // 1100 gives 799 by 1099.
    Meta->Mida = MetaPautat->Mida = TamanyPlana - QSize(1, 1);
    Bitmap = QImage(TamanyPlana, QImage::Format_RGB32);
    Bitmap.fill(Qt::white);
    ConteImatge->resize(TamanyPlana);
    Imatge->resize(TamanyPlana);

    const QSize pantalla = screen() ? screen()->geometry().size() : QSize(1024, 768);
    // The mode has to be chosen before FormResize, which works out the zoom from it.
    AlgorismeZoom = ModeZoomInicialAntic(TamanyPlana, pantalla.width());
    MostraImpressora();
    FormResize();
    FPlanaActual = 1;
    parExecucio.ObreExecucio();
    Contenedor->horizontalScrollBar()->setValue(0);
    Contenedor->verticalScrollBar()->setValue(0);
    BotoThumbs->setEnabled(true);
    // Page 1 has nothing before it. Whether anything follows is not known yet, so the forward
    // buttons stay enabled until MostraPlanaActual can tell.
    Primer->setEnabled(false);
    AntPlana->setEnabled(false);
    SegPlana->setEnabled(true);
    Ultim->setEnabled(true);
    ThumbsScrollBarV->setValue(0);
    // A result left by the last close would make the page loops, which stop at any result other
    // than 0, end at once.
    setResult(0);

    // Prepared but not started: ReprenFil starts it, and uses this same object if it has not
    // finished.
    d->Thread = std::make_unique<tM72PreviewThread>(this, d->Font.get(), d->Caches);
    d->Thread->NumPlana = 1;
    fThreadCalParar = false;
    if (thumbsAbans) {
        ReprenFil();
        const bool dibuixa = Dibuixa;
        // With the strip open the thread is started first, and page 1 is then loaded without
        // painting, since PintaPlana returns at once while Dibuixa is false. The saved value is
        // put back, not simply true.
        Dibuixa = false;
        MostraPlanaActual();
        Dibuixa = dibuixa;
    } else {
        MostraPlanaActual();
    }
    // The page stays hidden only when the window is on the screen and the page was hidden before;
    // for a window not shown yet it is made ready to appear.
    ConteImatge->setVisible(conteVisible || !isVisible());
}

void TFPreview::PosaAmbNumRegistres(bool parValor)
{
    d->AmbNumRegistres = parValor;
}

void TFPreview::PosaSenseHints(bool parValor)
{
    d->SenseHints = parValor;
}

// The caches are emptied and not destroyed, because d->Caches holds plain pointers to them. Cache
// must exist; the other two are made together with it.
void TFPreview::buidaCaches()
{
    try {
        Cache->EsborraTot();
        CachePautat->EsborraTot();
        CacheHintInfo->EsborraTot();
    } catch (const EM72Error&) {
        // A failure skips the remaining resets.
    }
}

bool TFPreview::EsInformeCorreu() const
{
    return EsIdentitatInformeCorreu(TextIdentitat, CodiLlibreriaPreview());
}

// The labels describe ConfiguracioImpressoraM61(), while the page geometry in IniciaPreview is
// taken from Impressora.
void TFPreview::MostraImpressora()
{
    TW14InfoPrinter info;
    OmpleInfoImpressora(ConfiguracioImpressoraM61(), info, [this](int parNumero) { return Text(parNumero); });
    LblNomImpressora->setText(info.NomImpressora);
    LblOrientacio->setText(info.Orientacio);
    LblPaper->setText(info.Paper);
    LblQualitat->setText(info.Qualitat);
}

// ---- Thread

bool TFPreview::ThreadEnMarxa() const
{
    return d->Thread && ::ThreadEnMarxa(d->Thread.get());
}

// Starts or resumes production after the last page produced: with 7 pages done, the thread starts
// at page 8. Nothing happens when threads are turned off, the cache is missing or off, the thread
// is already running, there is no page source, or the report is complete.
void TFPreview::ReprenFil()
{
    if (!ThreadActivat || !Cache || !Cache->Activada() || ThreadEnMarxa() || !d->Font || d->Font->EsComplet())
        return;
    fThreadCalParar = false;
    const int seguent = d->Font->PlanesProduides() + 1;
    // A finished thread is replaced by a new one, whose error may be reported again. One that is
    // prepared but not started is used as it is.
    if (!d->Thread || d->Thread->isFinished()) {
        d->Thread = std::make_unique<tM72PreviewThread>(this, d->Font.get(), d->Caches);
        d->ErrorFilMostrat = false;
    }
    // The start page and the cleared stop flag must be in place before Arrenca, since the thread
    // begins its work from them.
    d->Thread->NumPlana = seguent;
    d->Thread->AvisCalParar = false;
    d->Thread->Arrenca();
}

// Asks the thread to stop through the flag and waits for it; an error it left behind is shown
// straight away. Without a running thread it does nothing, not even touch the flag.
void TFPreview::AturaFil()
{
    if (!ThreadEnMarxa())
        return;
    fThreadCalParar = true;
    EsperaMentre(d->Thread.get(), [] { return false; });
    mostraErrorFil();
}

// The stronger stop, used on closing: the execution is also asked to abort. The request is
// withdrawn only once the thread has stopped, since clearing it sooner could let the work go on.
void TFPreview::InterrompFil()
{
    if (!ThreadEnMarxa())
        return;
    if (fExecucio)
        fExecucio->Estat().PeticioAvortar = true;
    AturaFil();
    if (fExecucio)
        fExecucio->Estat().PeticioAvortar = false;
}

// A page the thread could not render ended it: the user is told why the pages stopped.
void TFPreview::mostraErrorFil()
{
    if (!d->Thread || !d->Thread->isFinished() || d->ErrorFilMostrat)
        return;
    const QString error = d->Thread->UltimError();
    if (error.isEmpty())
        return;
    // Set before the message opens: the timer calls this method every 30 ms and would otherwise
    // repeat the same error. ReprenFil clears it for a new thread.
    d->ErrorFilMostrat = true;
    MostraMissatge(error);
}

void TFPreview::ThumbsActualitzats(int parNumPlana)
{
    ThumbsTitol->setText(Text(353) + QString::number(parNumPlana));
    // The bar counts 1000 units per page, so a value of 4000 means page 5 is the first in view.
    const int primera = ThumbsScrollBarV->value() / 1000 + 1;
    // Passes true only when the new page falls within the view or close after it: from page 5 with
    // room for 6 thumbnails, up to page 13.
    DibuixaMiniatures(primera + ThumbsQueHiQueben + 2 >= parNumPlana);
}

// The strip shows cached pages, so without the cache it is closed and its button disabled.
void TFPreview::CacheDesactivada()
{
    BotoThumbs->setEnabled(false);
    if (ThumbsPanel->isVisible())
        MostraMiniatures(false);
}

void TFPreview::MostraHintThread()
{
    if (Imatge->underMouse())
        BuclePreviewBuscaDadesHintFormula(QCursor::pos());
}

bool TFPreview::HintActiu() const
{
    return ModeHintPreview;
}

// ---- Pages

bool TFPreview::CarregaPlana(int parPlana, bool parExtres)
{
    // There is no page source before IniciaPreview or after done(); the load then fails without a
    // message.
    if (!d->Font)
        return false;
    tLLCarregaPlana carrega;
    carrega.Font = d->Font.get();
    carrega.Caches = &d->Caches;
    carrega.Thread = d->Thread.get();
    carrega.ThreadActivat = ThreadActivat;
    carrega.Meta = Meta.get();
    carrega.MetaPautat = MetaPautat.get();
    carrega.CampsPlanaMostrada = &AreesPlanaMostrada;
    carrega.TeResultatModal = [this] { return result() != 0; };
    carrega.CacheApagada = [this] { CacheDesactivada(); };
    carrega.OblidaHint = [this] { HintUltimCampMostrat = -1; };
    carrega.ErrorPlana = [this](const QString& parMissatge) { MostraMissatge(parMissatge); };
    const bool antic = Imprimiendo;
    // Marks the window as busy: navigation, zoom and page clicks are ignored, and the keyboard
    // keeps only Escape. The former value is restored rather than false, so a load nested in
    // another does not release the window too early.
    Imprimiendo = true;
    bool ok = false;
    try {
        ok = ::CarregaPlana(carrega, parPlana, parExtres);
    } catch (const EM72Error& e) {
        // Restored before the message, so the window is no longer marked as busy while the user
        // reads it.
        Imprimiendo = antic;
        MostraMissatge(e.Missatge());
        return false;
    }
    Imprimiendo = antic;
    return ok;
}

void TFPreview::MostraMissatge(const QString& parText, int parTitol)
{
    MostraMissatgeStd(Text(parTitol), parText, fFitxerIdioma);
}

// The last page among those produced so far, so it grows until InformeComplet() is true; 0 without
// a page source.
int TFPreview::UltimaPlanaFull() const
{
    return d->Font ? UltimaPlanaAntiga(fInforme ? fInforme->PlanesPerFull : 1, d->Font->PlanesProduides()) : 0;
}

bool TFPreview::InformeComplet() const
{
    return d->Font && d->Font->EsComplet();
}

void TFPreview::MostraPlanaActual()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Forgets the field whose hint was shown last, so a field with the same number on the new page
    // is not taken for the same one.
    HintUltimCampMostrat = -1;
    const bool ok = CarregaPlana(FPlanaActual, true);
    QApplication::restoreOverrideCursor();
    if (ok) {
        // In a hidden window the page is only loaded; showEvent does the painting.
        if (isVisible())
            PintaPlana();
        Primer->setEnabled(FPlanaActual > 1);
        AntPlana->setEnabled(FPlanaActual > 1);
        // Until the report is complete its last page is unknown, so the forward buttons remain
        // enabled even on the last page produced.
        const bool darrera = InformeComplet() && FPlanaActual >= UltimaPlanaFull();
        SegPlana->setEnabled(!darrera);
        Ultim->setEnabled(!darrera);
    }
    // Written even when the load fails, so the box matches FPlanaActual in both cases.
    Edit1->setText(QString::number(FPlanaActual));
}

void TFPreview::EnfocaPagina()
{
    QWidget* focus = QApplication::focusWidget();
    // A question being answered keeps the focus while the pages turn; otherwise the page box takes
    // it.
    if (!qobject_cast<tPreguntaFormulaAntiga*>(focus))
        Edit1->setFocus();
}

void TFPreview::scrollAlPrincipi()
{
    Contenedor->horizontalScrollBar()->setValue(0);
    Contenedor->verticalScrollBar()->setValue(0);
}

void TFPreview::PrimerClick()
{
    if (Imprimiendo)
        return;
    EnfocaPagina();
    FPlanaActual = 1;
    MostraPlanaActual();
    scrollAlPrincipi();
}

void TFPreview::AntPlanaClick()
{
    if (Imprimiendo)
        return;
    EnfocaPagina();
    // Counts from the number in the box, not from the page shown: with 8 typed and not confirmed,
    // this button goes to page 7.
    const int plana = NumeroCaixaPlana(Edit1->text());
    if (plana > 1) {
        FPlanaActual = plana - 1;
        // Keeps PintaPlana from redrawing the strip during the page change. The strip is then only
        // synchronized, and the timer redraws it when idle, so turning pages quickly does not wait
        // for the thumbnails.
        ThumbsDibuixa = false;
        MostraPlanaActual();
        ThumbsDibuixa = true;
        SincronitzaMiniatures();
        ThumbsPendentDibuixar = true;
    }
    scrollAlPrincipi();
}

void TFPreview::SegPlanaClick()
{
    if (Imprimiendo)
        return;
    EnfocaPagina();
    const int plana = NumeroCaixaPlana(Edit1->text());
    const int darrera = UltimaPlanaFull();
    // Going past the last page produced is allowed while the report is incomplete: with 5 pages
    // done and page 5 in the box, page 6 is asked for and produced. Once the report is complete,
    // the last page is the limit.
    if (!(plana == darrera && InformeComplet())) {
        FPlanaActual = plana + 1;
        ThumbsDibuixa = false;
        MostraPlanaActual();
        ThumbsDibuixa = true;
        SincronitzaMiniatures();
        ThumbsPendentDibuixar = true;
        scrollAlPrincipi();
    }
    if (plana == darrera)
        afegeixRegistresCaption();
}

void TFPreview::afegeixRegistresCaption()
{
    // Added once per run, and only if PosaAmbNumRegistres asked for it; without the flag each
    // later visit would add the count to the title again.
    if (d->RegistresAlCaption || !fInforme || !d->AmbNumRegistres)
        return;
    d->RegistresAlCaption = true;
    setWindowTitle(windowTitle() + DonaTitolFormat(fFitxerIdioma, 40560, {QString::number(fInforme->RegistresAvancats)}));
}

void TFPreview::UltimClick()
{
    // An open process window means that a long operation is already running, and a second one must
    // not start inside it.
    if (Imprimiendo || FinestraProcesM61())
        return;
    EnfocaPagina();
    ExecutaPreviewAmbFinestraProces([this] { avancaFinsUltima(); });
    afegeixRegistresCaption();
}

void TFPreview::avancaFinsUltima()
{
    const bool dibuixa = Dibuixa;
    Dibuixa = false;
    // The short way: the whole report is finished and cached, so its last page is loaded directly.
    // Otherwise pages are loaded one after the other, since the end is only found by reaching it.
    if (InformeComplet() && Cache->Activada() && Cache->UltimaPagina() >= UltimaPlanaFull() && UltimaPlanaFull() > 0) {
        FPlanaActual = Cache->UltimaPagina();
        MostraPlanaActual();
    } else {
        bool primer = true;
        while (primer || !InformeComplet()) {
            if (!primer && FinestraProcesM61() && FinestraProcesM61()->result() != 0)
                break;
            if (primer && InformeComplet() && FPlanaActual >= UltimaPlanaFull())
                break;
            primer = false;
            ++FPlanaActual;
            Edit1->setText(QString::number(FPlanaActual));
            MostraPlanaActual();
            // The end may be discovered by asking for a page too many: in a report of 12 pages,
            // asking for page 13 completes it, and page 12 is loaded again. A report without pages
            // stays at 1.
            if (InformeComplet() && FPlanaActual > UltimaPlanaFull()) {
                FPlanaActual = std::max(1, UltimaPlanaFull());
                MostraPlanaActual();
            }
            scrollAlPrincipi();
            // Lets the process window take a cancel and this window a close; both results are
            // tested before another page is loaded.
            QCoreApplication::processEvents();
            if (result() != 0)
                break;
        }
    }
    Dibuixa = dibuixa;
    // The pages passed on the way were loaded without painting, so the final one is painted here,
    // once Dibuixa has its value back.
    PintaPlana();
    Edit1->selectAll();
}

void TFPreview::VesAPlana()
{
    if (Imprimiendo)
        return;
    ExecutaPreviewAmbFinestraProces([this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        avancaFinsPlana();
        QApplication::restoreOverrideCursor();
    });
}

void TFPreview::avancaFinsPlana()
{
    int objectiu = NumeroCaixaPlana(Edit1->text());
    // A number past the end of a complete report becomes its last page; while it is incomplete the
    // loop below finds the limit.
    if (InformeComplet())
        objectiu = std::min(objectiu, std::max(1, UltimaPlanaFull()));
    // A cached target, before or after the current page, is shown directly without loading the
    // pages between.
    if (Cache->Activada() && Cache->UltimaPagina() >= objectiu) {
        FPlanaActual = objectiu;
        MostraPlanaActual();
        return;
    }
    const bool dibuixa = Dibuixa;
    Dibuixa = false;
    // With page 3 shown, 10 typed and the cache reaching only page 6, pages 4 to 10 are loaded in
    // turn. If the report turns out to end at page 8, the loop stops there.
    while (FPlanaActual < objectiu) {
        ++FPlanaActual;
        MostraPlanaActual();
        if (InformeComplet() && FPlanaActual >= UltimaPlanaFull()) {
            FPlanaActual = std::max(1, std::min(FPlanaActual, UltimaPlanaFull()));
            break;
        }
        QCoreApplication::processEvents();
        if (result() != 0 || (FinestraProcesM61() && FinestraProcesM61()->result() != 0))
            break;
    }
    Dibuixa = dibuixa;
    // Loads the final page once more, now with painting restored; the passes of the loop painted
    // nothing.
    MostraPlanaActual();
}

void TFPreview::ExecutaPreviewAmbFinestraProces(const std::function<void()>& parOperacio)
{
    ExecutaAmbFinestraProces(109, 45030, false, [&](TM61OENPRF&) { parOperacio(); });
    QCoreApplication::processEvents();
}

// Returns true when the key is used up and must not reach the edit.
bool TFPreview::teclaEdit1(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    // A fully selected text also counts as being at its start, so Backspace then leaves for the
    // search box or the last question instead of deleting the number.
    const bool alPrincipi = Edit1->cursorPosition() == 0 || Edit1->selectedText() == Edit1->text();
    if (tecla == Qt::Key_Backspace && alPrincipi) {
        if (PanelBuscar->isVisible())
            EditBusca->setFocus();
        else
            EnfocaUltimaPregunta();
        return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        const int plana = NumeroCaixaPlana(Edit1->text());
        if (plana > 0) {
            if (plana != FPlanaActual)
                VesAPlana();
            scrollAlPrincipi();
            Edit1->selectAll();
        } else {
            // Anything that gives no page above 0 is discarded, and the box shows the current page
            // again.
            Edit1->setText(QString::number(FPlanaActual));
        }
        return true;
    }
    const QString text = parTecla->text();
    // Swallows typed characters that the page box does not accept. Control and Alt combinations,
    // Backspace and Delete go on to the edit.
    if (!text.isEmpty() && !(parTecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        tecla != Qt::Key_Backspace && tecla != Qt::Key_Delete && !CaracterCaixaPlana(text.front()))
        return true;
    return false;
}

// ---- Zoom

void TFPreview::ActualitzaBotonsZoom()
{
    FerPetit->setEnabled(Zoom > cZoomMinim);
    FerGran->setEnabled(Zoom < cZoomMaxim);
}

void TFPreview::FerPetitClick()
{
    if (Imprimiendo)
        return;
    // Turns off automatic fitting, so a later resize does not replace the zoom chosen here.
    AlgorismeZoom = taz_Cap;
    Zoom = ZoomFerPetit(Zoom);
    const QSize mida = MidaImatgeZoom(TamanyPlana, Zoom);
    PosaMidaImatge(mida.width(), mida.height());
    ActualitzaBotonsZoom();
}

void TFPreview::FerGranClick()
{
    if (Imprimiendo)
        return;
    AlgorismeZoom = taz_Cap;
    Zoom = ZoomFerGranAntic(Zoom, TamanyPlana);
    const QSize mida = MidaImatgeZoom(TamanyPlana, Zoom);
    PosaMidaImatge(mida.width(), mida.height());
    ActualitzaBotonsZoom();
}

void TFPreview::RealClick()
{
    if (Imprimiendo)
        return;
    AlgorismeZoom = taz_Cap;
    Zoom = 100;
    PosaMidaImatge(TamanyPlana.width(), TamanyPlana.height());
    ActualitzaBotonsZoom();
}

void TFPreview::PlanaClick()
{
    if (Imprimiendo)
        return;
    // Only the mode changes here; FormResize works out the zoom, and goes on doing so whenever the
    // window size changes.
    AlgorismeZoom = taz_Plana;
    FormResize();
}

void TFPreview::AmpladaClick()
{
    if (Imprimiendo)
        return;
    AlgorismeZoom = taz_Horitzontal;
    FormResize();
}

// The common path for any change of space: window, splitter or fitting mode. The bar is laid out
// again, the page is fitted, and the number of thumbnails that fit is counted anew.
void TFPreview::FormResize()
{
    distribueixBarra();
    ajustaImatge();
    ThumbsQueHiQueben = ::ThumbsQueHiQueben(AlcadaStripMiniatures(), DonaMidaMiniatura().height());
}

void TFPreview::ajustaImatge()
{
    // The constructor already resizes the window, before a report has given the page a size.
    if (TamanyPlana.isEmpty())
        return;
    // Room for the frames: with a frame 1 pixel wide, a container of 800 leaves 796 for the page.
    const int vora = 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize disponible(Contenedor->width() - vora, Contenedor->height() - vora);
    if (AlgorismeZoom == taz_Plana || AlgorismeZoom == taz_Horitzontal) {
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        Zoom = ZoomAjustat(AlgorismeZoom, disponible, TamanyPlana, barra, Zoom);
    } else {
        const QSize pantalla = screen() ? screen()->geometry().size() : QSize(1024, 768);
        const int dpi = screen() ? int(screen()->logicalDotsPerInchX()) : 96;
        const double lliure = ZoomLliureAntic(Imatge->size(), fInforme ? int(fInforme->ComoMostrarPreview) : 0,
                                              pantalla.width(), dpi);
        // A result of 0 or less means no change, and the current zoom stays.
        if (lliure > 0)
            Zoom = lliure;
    }
    Zoom = std::clamp(Zoom, cZoomMinim, cZoomMaxim);
    const QSize mida = MidaImatgeZoom(TamanyPlana, Zoom);
    // Hidden while its size and place change, so no intermediate state is drawn.
    Imatge->hide();
    PosaMidaImatge(mida.width(), mida.height());
    Imatge->show();
    ActualitzaBotonsZoom();
}

void TFPreview::PosaMidaImatge(int parAmple, int parAlt)
{
    scrollAlPrincipi();
    const QSize abans = ConteImatge->size();
    const int client = Contenedor->viewport()->width();
    const int marge = OffsetPagina(client, parAmple);
    // The content holds the page and its left margin: a page of 500 with a margin of 40 needs 540.
    // A negative margin never makes it narrower than the page.
    ConteImatge->resize(std::max(parAmple + marge, parAmple), parAlt);
    Imatge->setGeometry(marge, 0, parAmple, parAlt);
    // The bar appears only when the page is more than 32 pixels wider than the viewport: with a
    // viewport of 800, not at 832 but from 833 on.
    Contenedor->setHorizontalScrollBarPolicy(client < parAmple - 32 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Painting the page is the expensive part, so it is skipped when neither the content nor the
    // bitmap changes size; the thumbnails are still brought up to date.
    if (abans != QSize(parAmple + marge, parAlt) || Bitmap.size() != QSize(parAmple, parAlt))
        PintaPlana();
    else {
        SincronitzaMiniatures();
        DibuixaMiniatures(false);
    }
}

void TFPreview::BotoPautatClick()
{
    if (!fInforme)
        return;
    // Mode 1 becomes 2 and other values become 1. PintaPlana draws MetaPautat only in mode 1.
    fInforme->SetModePautat(fInforme->ModePautat == 1 ? 2 : 1);
    posaEstatPautat();
    PintaPlana();
}

void TFPreview::posaEstatPautat()
{
    // Mode 0, or no report, disables the button; modes 1 and 2 differ only in the picture it
    // shows.
    const quint8 mode = fInforme ? fInforme->ModePautat : 0;
    BotoPautat->setEnabled(mode != 0);
    PosaGlif(BotoPautat, mode == 1 ? "BOTOPAUTAT" : "BOTOPAUTATBLANC");
}

// ---- Drawing

void TFPreview::PintaPlana()
{
    // Callers turn Dibuixa off to load several pages without painting; before the first run there
    // is no metafile to draw.
    if (!Dibuixa || !Meta)
        return;
    if (ThumbsDibuixa) {
        SincronitzaMiniatures();
        DibuixaMiniatures(false);
    }
    const QSize mida = Imatge->size().isEmpty() ? TamanyPlana : Imatge->size();
    if (Bitmap.size() != mida)
        Bitmap = QImage(mida, QImage::Format_RGB32);
    Bitmap.fill(Qt::white);
    // The control to focus again afterwards, and a question's selection.
    QWidget* focus = Edit1->text() == QString::number(FPlanaActual) ? QApplication::focusWidget() : Edit1;
    auto* pregunta = qobject_cast<tPreguntaFormulaAntiga*>(focus);
    // The question's edit is about to be deleted, so its number, selection and cursor are noted
    // now; the pointer must not be used after EsborraPreguntes.
    const int pregunta_id = pregunta ? pregunta->IDPreg : -1;
    const int selInici = pregunta ? pregunta->selectionStart() : 0;
    const int selLong = pregunta ? int(pregunta->selectedText().size()) : 0;
    const int cursor = pregunta ? pregunta->cursorPosition() : 0;
    EsborraPreguntes();
    {
        // The inner block ends the painter before the bitmap is used for the window.
        QPainter painter(&Bitmap);
        const QRect desti(QPoint(), Bitmap.size());
        // Drawn first, so the contents of the page lie on top of it.
        if (fInforme && fInforme->ModePautat == 1)
            MetaPautat->Draw(painter, desti);
        Meta->Draw(painter, desti);
    }
    // Mouse positions come in pixels of the zoomed page, so the attachment areas must follow the
    // zoom for LinkEnPunt to match them.
    if (EsInformeCorreu())
        RecalculaCoordenadesLinks(Meta->Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia, Zoom);
    reescalaPreguntes();
    Imatge->update();
    if (pregunta_id >= 0) {
        // The new edit with the same number takes over the focus. If the page has changed and no
        // longer has that question, nothing is focused here.
        for (tPreguntaFormulaAntiga* p : Preguntes())
            if (p->IDPreg == pregunta_id) {
                p->setFocus();
                if (selLong > 0)
                    p->setSelection(selInici, selLong);
                else
                    p->setCursorPosition(cursor);
            }
    } else if (focus && focus->isVisible()) {
        focus->setFocus();
    }
}

// ---- Layout

void TFPreview::distribueixBarra()
{
    // The buttons are placed from the right edge towards the left, so the order of the calls is
    // the order on the bar. DefinirLlistat, Config and the printer frame then start from the left.
    tColocadorBarraPreview barra(*BarraEines, style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    barra.Posa({Cancelar, Imprimir});
    barra.Espai(16);
    barra.Posa({M61BotoF4, M61BotoF3, M61BotoF2, M61BotoF1});
    barra.Espai(16);
    barra.PosaPlanes(Ultim, SegPlana, Edit1, LabelPag, AntPlana, Primer);
    // The space between this point and the one read after the zoom and view buttons is what the
    // search panel covers.
    const int dretaBusca = barra.Esquerra();
    barra.Posa({Real, Amplada, Plana, FerGran, FerPetit, BotoHint, BotoPautat, BotoThumbs});
    const int esquerraBusca = barra.Esquerra();
    const int y = barra.Y();
    // The left side runs 4, 38, 89: two buttons 34 wide and a gap of 17 before the printer frame.
    // The frame gets what is left up to 17 pixels before BotoThumbs, or 0 in a narrow window.
    int xe = 4;
    DefinirLlistat->move(xe, y);
    xe += 34;
    Config->move(xe, y);
    xe += 34 + 17;
    const tMidesImpressoresPreview mides =
        ColocaImpressoresPreview({MarcImpressores, LImp, LPaper, LblNomImpressora, LblPaper, LblOrientacio}, xe, y,
                                 std::max(0, BotoThumbs->x() - 17 - xe));
    LblQualitat->setGeometry(mides.Columna2, 2, 0, 0);
    LblQualitat->hide();
    ColocaCercaPreview({PanelBuscar, LabelBusca, EditBusca, BotoBuscaAnt, BotoBuscaSeg}, esquerraBusca, dretaBusca, y);
    BotoHint->setEnabled(d->HintPermesCreacio && !d->SenseHints);
}

// ---- Events

void TFPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TFPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Cleared first, so the name from an earlier show does not remain when no active window is
    // found.
    NomFinestraActivaPreview.clear();
    if (auto* principal = FinestraPrincipalPreview()) {
        if (auto* mdi = principal->findChild<QMdiArea*>())
            if (QMdiSubWindow* activa = mdi->activeSubWindow())
                NomFinestraActivaPreview = activa->widget() ? activa->widget()->objectName() : activa->objectName();
        const bool prefix = PrefixModulFitxers();
        QRect geometria = principal->geometry();
        // A module program parks its main window 10000 pixels up: the preview comes down by
        // as much (a main window on the screen keeps its place).
        const QRect area = principal->screen() ? principal->screen()->availableGeometry() : geometria;
        const QRect mogut = geometria.translated(0, OffsetSuperiorPreview(prefix, principal->isMaximized(), false, 0));
        // The shifted place is used only if part of it falls on the screen; otherwise the main
        // window's own place is kept.
        if (area.intersects(mogut))
            geometria = mogut;
        // Never smaller than the main window, never larger than the work area of its monitor.
        const QSize minima = MidaMinimaPreview(principal->size(), 0, prefix, area.size());
        setMinimumSize(minima.boundedTo(area.size()));
        setMaximumSize(area.size());
        if (principal->isMaximized())
            showMaximized();
        else
            setGeometry(geometria);
    }
    ConteImatge->show();
    // MostraPlanaActual does not paint in a hidden window, so the first show of each run fits and
    // paints the page that IniciaPreview loaded.
    if (!PrimeraActivacio) {
        PrimeraActivacio = true;
        posaEstatPautat();
        FormResize();
        PintaPlana();
    }
    ReavaluaDefinirLlistat();
    AmagaFinestraProces();
    EnfocaPrimeraPregunta();
    // The focus starts on the first question, or on the page box when the page has none.
    if (Preguntes().isEmpty())
        Edit1->setFocus();
}

void TFPreview::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (M61GLOB)
        M61GLOB->ReferenciesFinestres.clear();
}

void TFPreview::closeEvent(QCloseEvent* event)
{
    // Closed from its frame: result 2.
    event->ignore();
    // The event is ignored because done() decides: it can refuse while a page is being rendered,
    // and otherwise it hides the window itself.
    done(2);
}

void TFPreview::CancelarClick()
{
    done(4);
}

// Ends the run. The results used here are 2 for the window frame, 4 for Escape or Cancelar, and 8
// for a click on a frozen hint list.
void TFPreview::done(int parResultat)
{
    QCoreApplication::processEvents();
    QToolTip::hideText();
    HintActual.clear();
    if (parResultat == 8) {
        // Result 8 only stops the thread and closes the dialog: the report, the page source and
        // the caches stay in place.
        AturaFil();
        QDialog::done(parResultat);
        return;
    }
    if (!ThreadEnMarxa() && Imprimiendo)
        return;  // a page is being rendered here: the close is refused
    // Set early because page loops further up the call stack test result() and must stop before
    // the run they use is taken apart.
    setResult(parResultat);
    HintUltimCampMostrat = -1;
    LlistaCongeladaTaula = 0;
    LlistaCongeladaClau.clear();
    if (Meta) {
        Meta->Buida();
        Meta->EsborraLinksAdjunts();
    }
    if (MetaPautat)
        MetaPautat->Buida();
    EsborraPreguntes();
    ImprimirEsAcceptar = false;
    // The order matters: the thread stops and is destroyed, then the execution is stopped, and
    // only then is the page source freed, since the thread works from it.
    InterrompFil();
    d->Thread.reset();
    if (fExecucio)
        fExecucio->Atura();
    fExecucio = nullptr;
    fInforme = nullptr;
    // Meta stays for the next run, so it must not keep a pointer to the page source freed on the
    // next line.
    Meta->Font = nullptr;
    d->Font.reset();
    if (Cache)
        buidaCaches();
    CacheHintAPreviewNOMS.clear();
    CacheHintAPreviewCAMPS.clear();
    if (d->IdleEnganxat) {
        // Outside a run the window must not see the events of the whole program, nor keep the
        // timer ticking.
        qApp->removeEventFilter(this);
        d->Inactiu->stop();
        d->IdleEnganxat = false;
    }
    QDialog::done(parResultat);
}

void TFPreview::keyPressEvent(QKeyEvent* event)
{
    if (!ProcessaTecla(event))
        QDialog::keyPressEvent(event);
}

// During a run this filter is set on the application and sees the events of all its windows, so
// keys and the wheel are limited to widgets of this window. Returning true keeps the event from
// its target.
bool TFPreview::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    auto* widget = qobject_cast<QWidget*>(parObjecte);
    if (parObjecte == M61BotoF4 && parEvent->type() == QEvent::MouseButtonPress) {
        const Qt::KeyboardModifiers tres = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;
        // All three keys must be held; each press writes the flag again, so an earlier request
        // does not last.
        PeticioObrirDespresExportar = (static_cast<QMouseEvent*>(parEvent)->modifiers() & tres) == tres;
    }
    if (parEvent->type() == QEvent::KeyPress && widget && widget->window() == this && isVisible()) {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        if (ProcessaTecla(tecla))
            return true;
    }
    if (parEvent->type() == QEvent::ShortcutOverride && widget && widget->window() == this) {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        if (tecla->key() == Qt::Key_Escape) {
            // Accepting the override makes Qt deliver Escape as an ordinary key press instead of a
            // shortcut, and ProcessaTecla then receives it.
            tecla->accept();
            return false;
        }
    }
    // Taken before the scroll area handles it, so the wheel over the page moves by the steps of
    // rodaRatoli.
    if (parEvent->type() == QEvent::Wheel && widget && widget->window() == this && isVisible() &&
        (widget == Imatge || widget == Contenedor->viewport())) {
        if (rodaRatoli(static_cast<QWheelEvent*>(parEvent)))
            return true;
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}

void TFPreview::wheelEvent(QWheelEvent* event)
{
    if (!rodaRatoli(event))
        QDialog::wheelEvent(event);
}

bool TFPreview::rodaRatoli(QWheelEvent* parRoda)
{
    // With Alt held the wheel is left to the default handling.
    if (parRoda->modifiers() & Qt::AltModifier)
        return false;
    const bool avall = parRoda->angleDelta().y() < 0;
    if ((parRoda->modifiers() & Qt::ShiftModifier) && ThumbsPanel->isVisible()) {
        QScrollBar* barra = ThumbsScrollBarV;
        const int nou = barra->value() + (avall ? barra->pageStep() : -barra->pageStep());
        // Stops one view before the end of the range: with a maximum of 20000 and a page step of
        // 6000, the highest value is 14000.
        barra->setValue(std::clamp(nou, 0, std::max(0, barra->maximum() - barra->pageStep())));
        return true;
    }
    QScrollBar* v = Contenedor->verticalScrollBar();
    // One single step per wheel event, however large the turn.
    v->setValue(std::clamp(v->value() + (avall ? v->singleStep() : -v->singleStep()), 0, v->maximum()));
    return true;
}

// The window's keys first (busy: only Escape), then the form's table.
bool TFPreview::ProcessaTecla(QKeyEvent* parTecla)
{
    const int tecla = parTecla->key();
    const Qt::KeyboardModifiers mods = parTecla->modifiers();
    if (tecla == Qt::Key_Escape) {
        // Must come before done(), which drops the execution. The run is marked as cancelled only
        // if it allows cancelling, but the window is closed in either case.
        if (fExecucio)
            fExecucio->Estat().Cancellat = fExecucio->Estat().CancelacioPermesa;
        done(4);
        return true;
    }
    // While a page is loading, keys are used up without effect, except Shift, Control and Alt,
    // which pass through.
    if (Imprimiendo)
        return tecla != Qt::Key_Shift && tecla != Qt::Key_Control && tecla != Qt::Key_Alt;
    const bool ctrlAlt = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier);
    if (ctrlAlt && tecla == Qt::Key_Z) {
        setWindowTitle(TextIdentitat);
        return true;
    }
    if (ctrlAlt && tecla == Qt::Key_D) {
        if (PermetModeProgramador)
            ModeProgramador = ModeProgramador == 1 ? 0 : 1;
        return true;
    }
    QWidget* focus = QApplication::focusWidget();
    auto* pregunta = qobject_cast<tPreguntaFormulaAntiga*>(focus);
    const bool focusEditable = focus == EditBusca || pregunta;
    // The field with the focus has the first word: the page box, then the search box, then a
    // question. Only what they leave reaches the zoom keys and the table below.
    if (focus == Edit1 && teclaEdit1(parTecla))
        return true;
    if (focus == EditBusca && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
        Busca(0);
        Edit1->setFocus();
        return true;
    }
    if (pregunta && pregunta->ProcessaTecla(parTecla))
        return true;
    const QString text = parTecla->text();
    // Compared as text, so the main keyboard and the keypad both work; in the search box or a
    // question the signs are typed instead.
    if (!focusEditable && (text == QLatin1String("+") || text == QLatin1String("-"))) {
        if (text == QLatin1String("+"))
            FerGranClick();
        else
            FerPetitClick();
        return true;
    }
    const int pasBase = Contenedor->horizontalScrollBar()->singleStep();
    const int pas = PasScrollPreview(pasBase, mods, Contenedor->viewport()->width(), Contenedor->viewport()->height());
    switch (tecla) {
    case Qt::Key_Space:
        if (focusEditable)
            return false;
        // Space acts as a left click on the top left corner of the page, which normally switches
        // between the whole page and another zoom.
        clicPagina(QPoint(0, 0), Qt::LeftButton);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const bool avall = tecla == Qt::Key_PageDown;
        // Shift moves the strip, Control goes to the first or last page, and no modifier turns one
        // page. Keypad keys carry a modifier of their own and count as none; other combinations
        // are used up without effect.
        if (mods == Qt::ShiftModifier) {
            if (ThumbsPanel->isVisible())
                ThumbsScrollBarV->setValue(ThumbsScrollBarV->value() +
                                           (avall ? ThumbsScrollBarV->pageStep() : -ThumbsScrollBarV->pageStep()));
        } else if (mods == Qt::ControlModifier) {
            avall ? UltimClick() : PrimerClick();
        } else if (mods == Qt::NoModifier || mods == Qt::KeypadModifier) {
            avall ? SegPlanaClick() : AntPlanaClick();
        }
        return true;
    }
    case Qt::Key_Home:
        if (focus == Edit1 || focusEditable)
            return false;
        EnfocaPrimeraPregunta();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // In whole page mode there is nothing to scroll sideways, and in a text field these keys
        // move the cursor.
        if (AlgorismeZoom == taz_Plana || focusEditable || focus == Edit1)
            return false;
        Contenedor->horizontalScrollBar()->setValue(Contenedor->horizontalScrollBar()->value() +
                                                    (tecla == Qt::Key_Right ? pas : -pas));
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool avall = tecla == Qt::Key_Down;
        // An edit of several lines needs the arrows for its own cursor.
        if (pregunta && pregunta->EsMemo)
            return false;
        // With the search panel open the arrows look for the previous or next match, and the focus
        // returns to the search text so the key can be repeated.
        if (PanelBuscar->isVisible()) {
            Busca(avall ? 2 : 1);
            EditBusca->setFocus();
        } else if (AlgorismeZoom == taz_Plana) {
            avall ? SegPlanaClick() : AntPlanaClick();
        } else {
            Contenedor->verticalScrollBar()->setValue(Contenedor->verticalScrollBar()->value() + (avall ? pas : -pas));
        }
        return true;
    }
    case Qt::Key_F3:
        M61BotoF3Click();
        return true;
    case Qt::Key_F5:
        // The keys call the action directly, so the button's state has to be tested here; the key
        // is used up even when the button is disabled.
        if (BotoThumbs->isEnabled())
            BotoThumbsClick();
        return true;
    case Qt::Key_F6:
        if (BotoPautat->isEnabled())
            BotoPautatClick();
        return true;
    case Qt::Key_F7:
        if (BotoHint->isEnabled())
            BotoHintClick();
        return true;
    case Qt::Key_F2:
        if (M61BotoF2->isEnabled())
            TractamentFAX_MAIL();
        return true;
    case Qt::Key_F4:
        if (M61BotoF4->isEnabled())
            TractamentExportacio();
        return true;
    default:
        return false;
    }
}

// ---- Page clicks

void TFPreview::clicPagina(const QPoint& parPunt, Qt::MouseButton parBoto)
{
    if (Imprimiendo)
        return;
    // In hint mode a click never changes the zoom: the left button closes with result 8 if a list
    // is frozen, and the right one opens the choice of fields.
    if (ModeHintPreview) {
        if (parBoto == Qt::LeftButton && LlistaCongeladaTaula != 0)
            done(8);
        else if (parBoto == Qt::RightButton)
            ObreTriaCampsHint();
        return;
    }
    if (parBoto != Qt::LeftButton)
        return;
    if (EsInformeCorreu()) {
        // Attachments are tried before the zoom, so a click on one opens it and leaves the zoom
        // alone.
        const int link = LinkEnPunt(Meta->Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia, parPunt);
        if (link >= 0) {
            ObreAdjunt(link);
            return;
        }
    }
    if (AlgorismeZoom == taz_Plana) {
        // Kept because RealClick sets Zoom to 100, and the click has to be converted from the old
        // scale.
        const double zoomAbans = Zoom;
        RealClick();
        // The clicked point is brought to the centre: at zoom 50 a click at 200, 300 is point 400,
        // 600 at real size, and a viewport of 800 by 500 scrolls to 0 and 350. The bars are set
        // after RealClick, which scrolls back to the start.
        const QPoint real(int(parPunt.x() * 100 / zoomAbans), int(parPunt.y() * 100 / zoomAbans));
        Contenedor->horizontalScrollBar()->setValue(real.x() - Contenedor->viewport()->width() / 2);
        Contenedor->verticalScrollBar()->setValue(real.y() - Contenedor->viewport()->height() / 2);
    } else {
        PlanaClick();
    }
}

void TFPreview::mouPagina(const QPoint& parPunt)
{
    // No hint is searched from here while the thread is working.
    if (!ThreadEnMarxa() && ModeHintPreview && BotoHint->isEnabled())
        BuclePreviewBuscaDadesHintFormula(Imatge->mapToGlobal(parPunt));
    if (!EsInformeCorreu())
        return;
    auto& links = Meta->Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia;
    // Updated at each move, with a negative number when the pointer is on no attachment; the hand
    // cursor and the context menu depend on it.
    links.NumeroAdjuntSeleccionat = LinkEnPunt(links, parPunt);
    Imatge->setCursor(links.NumeroAdjuntSeleccionat >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Imatge->setContextMenuPolicy(links.NumeroAdjuntSeleccionat >= 0 ? Qt::CustomContextMenu : Qt::NoContextMenu);
}
