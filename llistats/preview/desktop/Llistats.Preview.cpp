/*
 * Runs the modal preview of a document: builds the window, renders the current page into a bitmap
 * and answers the tool bar, keys, wheel and mouse. ShowModalInicial needs FDocument set; it
 * prepares the caches, page size and zoom, and draws the first page before entering the event
 * loop. Page size passes from CalculaTamanyPlana to Redistribueix, which settles the zoom, and on
 * to DibuixaPlanaActual, which fills the Bitmap shown by the page widget. The strip's thread
 * shares the document and the caches, so a restart stops it first. Closing goes through done,
 * whose number becomes the result of ShowModalInicial.
 */
#include "Llistats.Preview.h"

#include "Llistats.Preview.Widgets.h"
#include "ButtonImageTable.h"
#include "Buttons.h"
#include "HelpHooks.h"
#include "M72.Controls.InfoImpre.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "OperationProgressWindow.h"
#include "TextItems.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolTip>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// One set of hooks for the whole process, created on the first call. A hook may be empty, so
// callers test it before calling it.
tLLServeisPreview& ServeisPreview()
{
    static tLLServeisPreview serveis;
    return serveis;
}

TLLPreviewF::TLLPreviewF(QWidget* parent, std::shared_ptr<tM72ServeiImpressores> parServei) : QDialog(parent)
{
    setObjectName(QStringLiteral("TLLPreviewF"));
    setProperty(PropietatHelpContext, 24200);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Built without a parent because the tool bar does not exist yet; creaControls gives it to
    // BarraEines and therefore has to run after this line.
    InfoImpre = new tM72InfoImpre(nullptr, std::move(parServei));
    creaControls();
    InfoImpre->OnCanviadaConfiguracio = [this](QObject*, tM72InfoImpreConfiguracionsImpressoraCanviades parCanvis) {
        // Orientation or dialog changes restart the document; a colour change only redraws.
        if (!FDocument || !isVisible())
            return;
        // A change that carries both kinds of bits takes this branch alone, since the restart
        // draws the page again anyway.
        if (parCanvis & (tcic_orientacio | tcic_dialeg))
            ReinicialitzaImpressio();
        else if (parCanvis & tcic_color)
            VesAPlana(FPlanaActual);
    };
    MostraMissatge = [this](int parText) { missatge(parText); };
}

TLLPreviewF::~TLLPreviewF()
{
    // The filter goes first so that no event reaches a half-destroyed window. The thread must end
    // here, in the body, because it holds pointers to the caches, which are destroyed with the
    // members.
    qApp->removeEventFilter(this);
    AturaThread();
    ThreadCache.reset();
}

tM72Printer& TLLPreviewF::Impressora()
{
    return InfoImpre->Impressora();
}

// The tool bar's buttons are pictures: their texts are the hints, and the translated caption
// is not painted beside the picture (the bar must fit a 1024-pixel screen).
QToolButton* TLLPreviewF::boto(const QString& parNom, int parText, const char* parIcona)
{
    auto* b = new QToolButton(BarraEines);
    b->setObjectName(parNom);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setFixedSize(34, 34);
    b->setIconSize(QSize(18, 18));
    b->setText(parNom);
    if (parText)
        PosaTagTexte(b, parText);
    PosaGlif(b, parIcona);
    return b;
}

tM72SpeedButton* TLLPreviewF::botoFuncio(const QString& parNom, int parText, int parTipus, int parImatge)
{
    auto* b = new tM72SpeedButton(BarraEines);
    b->setObjectName(parNom);
    b->PosaTipusBoto(static_cast<tM72SpeedButtonTipusBoto>(parTipus));
    b->PosaTipusImatge(static_cast<tM72TipusImatge>(parImatge));
    PosaTagTexte(b, parText);
    return b;
}

void TLLPreviewF::PosaGlif(QToolButton* parBoto, const char* parNom)
{
    // The picture's name is kept as a property, so the state of a two-picture button can be read
    // back, such as BOTOHINT against BOTOHINTBLANC.
    parBoto->setProperty("Glyph", QString::fromLatin1(parNom));
    parBoto->setIcon(QIcon(CarregaBitmapPreferit(QString::fromLatin1(parNom))));
}

// Creates the controls and connects them. The widgets belong to their Qt parents and are not
// deleted by hand. BarraEines has to exist before boto and botoFuncio are called, as both create
// their buttons inside it.
void TLLPreviewF::creaControls()
{
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);

    ThumbsSplitter = new QSplitter(Qt::Horizontal, this);
    ThumbsSplitter->setObjectName(QStringLiteral("ThumbsSplitter"));
    ThumbsSplitter->setHandleWidth(4);
    ThumbsSplitter->setChildrenCollapsible(false);
    ThumbsPanel = new QWidget(ThumbsSplitter);
    ThumbsPanel->setObjectName(QStringLiteral("ThumbsPanel"));
    auto* thumbsLayout = new QGridLayout(ThumbsPanel);
    thumbsLayout->setContentsMargins(0, 0, 0, 0);
    thumbsLayout->setSpacing(0);
    ThumbsTitol = new QLabel(QStringLiteral("  Total Páginas"), ThumbsPanel);
    ThumbsTitol->setFixedHeight(20);
    auto* linia = new QFrame(ThumbsPanel);
    linia->setFrameShape(QFrame::HLine);
    linia->setFixedHeight(1);
    ThumbsImage = new tLLThumbsImage(this, ThumbsPanel);
    ThumbsScrollBarV = new QScrollBar(Qt::Vertical, ThumbsPanel);
    ThumbsScrollBarV->setObjectName(QStringLiteral("ThumbsScrollBarV"));
    thumbsLayout->addWidget(ThumbsTitol, 0, 0, 1, 2);
    thumbsLayout->addWidget(linia, 1, 0, 1, 2);
    thumbsLayout->addWidget(ThumbsImage, 2, 0);
    thumbsLayout->addWidget(ThumbsScrollBarV, 2, 1);
    ThumbsPanel->hide();
    connect(ThumbsScrollBarV, &QScrollBar::valueChanged, this, [this] { DibuixaThumbs(false); });
    // A width that AcceptaAmpladaStrip refuses is replaced by 150 for the strip and the rest for
    // the page: 150 and 850 in a window 1000 pixels wide.
    connect(ThumbsSplitter, &QSplitter::splitterMoved, this, [this](int parPos) {
        if (!AcceptaAmpladaStrip(parPos, width())) {
            ThumbsSplitter->setSizes({150, std::max(1, width() - 150)});
            return;
        }
        Redistribueix();
    });

    PanelDreta = new QWidget(ThumbsSplitter);
    auto* dreta = new QVBoxLayout(PanelDreta);
    dreta->setContentsMargins(0, 0, 0, 0);
    Contenedor = new QScrollArea(PanelDreta);
    Contenedor->setObjectName(QStringLiteral("Contenedor"));
    // The area must not resize its content, because Redistribueix gives ConteImatge the exact size
    // of the zoomed page.
    Contenedor->setWidgetResizable(false);
    Contenedor->setBackgroundRole(QPalette::Dark);
    Contenedor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Created without a parent: setWidget below hands it over to the scroll area, which then owns
    // it.
    ConteImatge = new QWidget;
    ConteImatge->setObjectName(QStringLiteral("ConteImatge"));
    ConteImatge->setAutoFillBackground(true);
    QPalette blanc = ConteImatge->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    ConteImatge->setPalette(blanc);
    Imatge = new tLLImatgePagina(this, ConteImatge);
    Contenedor->setWidget(ConteImatge);
    dreta->addWidget(Contenedor);
    ThumbsSplitter->addWidget(ThumbsPanel);
    ThumbsSplitter->addWidget(PanelDreta);
    // Extra width goes to the page side, so the strip keeps its width when the window grows.
    ThumbsSplitter->setStretchFactor(1, 1);
    principal->addWidget(ThumbsSplitter, 1);

    BarraEines = new QWidget(this);
    BarraEines->setObjectName(QStringLiteral("BarraEines"));
    BarraEines->setFixedHeight(42);
    auto* barra = new QHBoxLayout(BarraEines);
    barra->setContentsMargins(2, 0, 4, 0);
    barra->setSpacing(0);
    DefinirLlistat = boto(QStringLiteral("DefinirLlistat"), 5038, "BOTO_REDEF_DOC");
    Config = boto(QStringLiteral("Config"), 5041, "BOTO_PREVIEW_CONFIG");
    InfoImpre->setParent(BarraEines);
    InfoImpre->setMaximumWidth(320);
    InfoImpre->setMinimumWidth(160);
    BotoThumbs = boto(QStringLiteral("BotoThumbs"), 19411, "BOTOTHUMBSBLANC");
    BotoPautat = boto(QStringLiteral("BotoPautat"), 19412, "BOTOPAUTATBLANC");
    BotoHint = boto(QStringLiteral("BotoHint"), 19413, "BOTOHINTBLANC");
    FerPetit = boto(QStringLiteral("FerPetit"), 19402, "BOTO_PREVIEW_FPETIT");
    FerGran = boto(QStringLiteral("FerGran"), 19403, "BOTO_PREVIEW_FGRAN");
    Plana = boto(QStringLiteral("Plana"), 19404, "BOTO_PREVIEW_PLANA");
    Amplada = boto(QStringLiteral("Amplada"), 19405, "BOTO_PREVIEW_AMPLADA");
    Real = boto(QStringLiteral("Real"), 19406, "BOTO_PREVIEW_REAL");
    Primer = boto(QStringLiteral("Primer"), 19407, "BOTO_PREVIEW_PRIMER");
    AntPlana = boto(QStringLiteral("AntPlana"), 19408, "BOTO_PREVIEW_ANTERIOR");
    auto* pagina = new QWidget(BarraEines);
    auto* paginaLayout = new QVBoxLayout(pagina);
    paginaLayout->setContentsMargins(8, 2, 8, 2);
    paginaLayout->setSpacing(0);
    LabelPag = new QLabel(QStringLiteral("Página"), pagina);
    EditNumPag = new QLineEdit(pagina);
    EditNumPag->setObjectName(QStringLiteral("EditNumPag"));
    EditNumPag->setMaxLength(5);
    EditNumPag->setFixedWidth(56);
    EditNumPag->setAlignment(Qt::AlignRight);
    EditNumPag->installEventFilter(this);
    paginaLayout->addWidget(LabelPag);
    paginaLayout->addWidget(EditNumPag);
    SegPlana = boto(QStringLiteral("SegPlana"), 19409, "BOTO_PREVIEW_SEGUENT");
    Ultim = boto(QStringLiteral("Ultim"), 19410, "BOTO_PREVIEW_ULTIM");
    M72BotoF1 = botoFuncio(QStringLiteral("M72BotoF1"), 5002, tM72TSB_F1, tBoto_F1);
    M72BotoF2 = botoFuncio(QStringLiteral("M72BotoF2"), 5048, tM72TSB_F2, tBoto_F2_EMailFax);
    M72BotoF3 = botoFuncio(QStringLiteral("M72BotoF3"), 5005, tM72TSB_F3, tBoto_F3);
    M72BotoF4 = botoFuncio(QStringLiteral("M72BotoF4"), 5053, tM72TSB_F4, tBoto_F4_Exportar);
    Imprimir = botoFuncio(QStringLiteral("Imprimir"), 19224, tM72TSB_FIN, tBoto_FIN_Impres);
    Cancelar = botoFuncio(QStringLiteral("Cancelar"), 5023, tM72TSB_ESC, tBoto_ESC_Salir);
    // F2 is the window's own (send by e-mail or fax), not a command linked to the button.
    M72BotoF2->OnClickPrestat = [this] { done(13); };

    PanelBuscar = new QWidget(BarraEines);
    PanelBuscar->setObjectName(QStringLiteral("PanelBuscar"));
    auto* busca = new QHBoxLayout(PanelBuscar);
    busca->setContentsMargins(0, 0, 0, 0);
    BotoBuscaAnt = new QToolButton(PanelBuscar);
    BotoBuscaAnt->setObjectName(QStringLiteral("BotoBuscaAnt"));
    PosaTagTexte(BotoBuscaAnt, 19415);
    PosaGlif(BotoBuscaAnt, "BOTO_ARRIBA");
    auto* centre = new QWidget(PanelBuscar);
    auto* centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    centreLayout->setSpacing(0);
    LabelBusca = new QLabel(centre);
    EditBusca = new QLineEdit(centre);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    centreLayout->addWidget(LabelBusca);
    centreLayout->addWidget(EditBusca);
    BotoBuscaSeg = new QToolButton(PanelBuscar);
    BotoBuscaSeg->setObjectName(QStringLiteral("BotoBuscaSeg"));
    PosaTagTexte(BotoBuscaSeg, 19414);
    PosaGlif(BotoBuscaSeg, "BOTO_ABAJO");
    busca->addWidget(BotoBuscaAnt);
    busca->addWidget(centre, 1);
    busca->addWidget(BotoBuscaSeg);
    PanelBuscar->hide();
    BotoBuscaAnt->setEnabled(false);
    BotoBuscaSeg->setEnabled(false);

    barra->addWidget(DefinirLlistat);
    barra->addWidget(Config);
    barra->addWidget(InfoImpre, 1);
    barra->addSpacing(5);
    for (QWidget* w : std::initializer_list<QWidget*>{BotoThumbs, BotoPautat, BotoHint, FerPetit, FerGran, Plana, Amplada, Real})
        barra->addWidget(w);
    barra->addWidget(PanelBuscar, 1);
    barra->addSpacing(16);
    barra->addWidget(Primer);
    barra->addWidget(AntPlana);
    barra->addWidget(pagina);
    barra->addWidget(SegPlana);
    barra->addWidget(Ultim);
    barra->addSpacing(16);
    for (QWidget* w : std::initializer_list<QWidget*>{M72BotoF1, M72BotoF2, M72BotoF3, M72BotoF4})
        barra->addWidget(w);
    barra->addSpacing(16);
    barra->addWidget(Imprimir);
    barra->addWidget(Cancelar);
    principal->addWidget(BarraEines);

    PopUpMenuFitxerAdjunt = new QMenu(this);
    QAction* guardar = PopUpMenuFitxerAdjunt->addAction(QStringLiteral("Guardar Datos Adjuntos"));
    guardar->setObjectName(QStringLiteral("GuardarDatosAdjuntos"));
    connect(guardar, &QAction::triggered, this, [this] { GuardarDatosAdjuntos(); });

    connect(Cancelar, &QToolButton::clicked, this, [this] { done(4); });
    connect(DefinirLlistat, &QToolButton::clicked, this, [this] { done(6); });
    // A document whose {PreviewTipoDocumento} is 1 is not printed from here: the window closes
    // with 14 and the action is left to the caller. Other documents are printed with the preview
    // still open.
    connect(Imprimir, &QToolButton::clicked, this, [this] {
        if (FDocument && FDocument->Opcions.fBuscaValorOpcio(QStringLiteral("{PreviewTipoDocumento}")).toString()
                             == QLatin1String("1")) {
            done(14);
            return;
        }
        ExecutaDocumentDesDePreview(tLLDestiDesDePreview::Impressora);
    });
    connect(M72BotoF4, &QToolButton::clicked, this, [this] { ExecutaDocumentDesDePreview(tLLDestiDesDePreview::Exporta); });
    // The dialog is refused while a page is being rendered, because accepting it restarts the
    // document that is in use.
    connect(Config, &QToolButton::clicked, this, [this] {
        if (Imprimiendo)
            return;
        EditNumPag->setFocus();
        if (InfoImpre->DialegConfigImpressora())
            ReinicialitzaImpressio();
    });
    // The page buttons do not check limits themselves: from page 1 AntPlana asks for page 0, and
    // Ultim asks for INT_MAX because the number of pages may still be unknown.
    connect(Primer, &QToolButton::clicked, this, [this] { VesAPlana(1); });
    connect(AntPlana, &QToolButton::clicked, this, [this] { VesAPlana(EditNumPag->text().toInt() - 1); });
    connect(SegPlana, &QToolButton::clicked, this, [this] { VesAPlana(EditNumPag->text().toInt() + 1); });
    connect(Ultim, &QToolButton::clicked, this, [this] { VesAPlana(INT_MAX); });
    // A fixed zoom goes with taz_Cap and its own factor. The fitted modes pass the current Zoom
    // merely as a starting value, as ZoomAjustat works out the factor from the mode.
    connect(FerGran, &QToolButton::clicked, this, [this] { AplicaZoom(taz_Cap, ZoomFerGran(Zoom)); });
    connect(FerPetit, &QToolButton::clicked, this, [this] { AplicaZoom(taz_Cap, ZoomFerPetit(Zoom)); });
    connect(Real, &QToolButton::clicked, this, [this] { AplicaZoom(taz_Cap, 100); });
    connect(Plana, &QToolButton::clicked, this, [this] { AplicaZoom(taz_Plana, Zoom); });
    connect(Amplada, &QToolButton::clicked, this, [this] { AplicaZoom(taz_Horitzontal, Zoom); });
    // Without an active cache there are no pages for the strip, so the button can hide it but not
    // show it.
    connect(BotoThumbs, &QToolButton::clicked, this, [this] {
        MostrarThumbs(Cache && Cache->Activada() ? !ThumbsPanel->isVisible() : false);
    });
    // Switches between Si and No and writes the choice to the document's options, S or an empty
    // value, so that a later run of the document finds it there. The Desactivat state is left
    // alone.
    connect(BotoPautat, &QToolButton::clicked, this, [this] {
        if (MostrarPautat == t_pautatPreviewDesactivat)
            return;
        MostrarPautat = MostrarPautat == t_pautatPreviewSi ? t_pautatPreviewNo : t_pautatPreviewSi;
        if (FDocument)
            FDocument->Opcions.fPosaValorOpcio(QStringLiteral("{Pautado}"),
                                               MostrarPautat == t_pautatPreviewSi ? QStringLiteral("S") : QString());
        PosaGlif(BotoPautat, MostrarPautat == t_pautatPreviewSi ? "BOTOPAUTAT" : "BOTOPAUTATBLANC");
        DibuixaPlanaActual();
    });
    connect(BotoHint, &QToolButton::clicked, this, [this] { CommutaHint(); });
    connect(M72BotoF3, &QToolButton::clicked, this, [this] { ObreTancaBusca(); });
    connect(EditBusca, &QLineEdit::textChanged, this, [this](const QString& parText) {
        // Text made only of spaces counts as no text, so both search buttons stay off.
        const bool hiHa = !parText.trimmed().isEmpty();
        BotoBuscaAnt->setEnabled(hiHa);
        BotoBuscaSeg->setEnabled(hiHa);
    });
    // BuscaTextPlanes is told where the search comes from: 0 for Enter, 1 for the previous button
    // and 2 for the next one.
    connect(EditBusca, &QLineEdit::returnPressed, this, [this] {
        BuscaTextPlanes(0);
        EnfocaNumPagina();
    });
    connect(BotoBuscaAnt, &QToolButton::clicked, this, [this] { BuscaTextPlanes(1); });
    connect(BotoBuscaSeg, &QToolButton::clicked, this, [this] { BuscaTextPlanes(2); });
}

void TLLPreviewF::missatge(int parText)
{
    MissatgeDlgNum(parText, mtInformation, mbOK, 0, 114, mbdOK);
}

bool TLLPreviewF::EsPreviewCorrespondencia() const
{
    return FDocument && FDocument->Opcions.fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString()
                            == QLatin1String("M72CorrespondenciaPreview");
}

// The caches are created on the first opening and emptied on later ones, so the objects stay the
// same for as long as the window lives.
void TLLPreviewF::buidaCaches()
{
    for (auto* c : {&Cache, &CachePautat, &CacheHintInfo}) {
        if (!*c)
            *c = std::make_unique<TCacheStream>();
        else
            (*c)->EsborraTot();
    }
}

// Prepares everything for a new opening and returns the result given to done, or 3 when there is
// no document or no page to show. The window is reused between openings, so state from the last
// one is reset here.
int TLLPreviewF::ShowModalInicial()
{
    if (!FDocument)
        return 3;
    // Installed on the application to see the keys and wheel of the child controls before they do.
    // Each installation needs its removal, made by done or by the early return further down.
    qApp->installEventFilter(this);
    ThumbsPanel->hide();
    ThumbsImage->Reinicia();
    TancaPanellBusca();
    Zoom = 100;
    // Makes showEvent repeat its first layout and focus for this opening.
    PrimeraActivacio = false;
    Meta.EsborraLinksAdjunts();
    buidaCaches();
    Meta.EsPreviewCorrespondencia = EsPreviewCorrespondencia();
    Meta.Document = FDocument;
    // Question fields are placed by this callback while Meta draws the page, which is why
    // DibuixaPlanaActual removes the old ones before drawing.
    Meta.OnMarcaPregunta = [this](const tLLMarcaPregunta& parMarca, const QRect& parRect) { colocaPregunta(parMarca, parRect); };
    // With no hook, mail counts as allowed; the button still needs the ExecutaDocument hook to be
    // enabled.
    const bool correu = ServeisPreview().PotEnviarCorreu ? ServeisPreview().PotEnviarCorreu() : true;
    M72BotoF2->setEnabled(correu && !Meta.EsPreviewCorrespondencia && ServeisPreview().ExecutaDocument != nullptr);
    M72BotoF3->setEnabled(!Meta.EsPreviewCorrespondencia);
    DefinirLlistat->setEnabled(PotDefinirLlistat());
    const QString hint = FDocument->Opcions.fBuscaValorOpcio(QStringLiteral("{HintAPreview}")).toString();
    const bool ambComplement = GLOB() && !tM72GLOB::DonaProgramaComple().isEmpty();
    const bool plexora = GLOB() && GLOB()->Programa().compare(QLatin1String("PLEXORA7"), Qt::CaseInsensitive) == 0;
    // Hints are available by default: only the value N, in either case, turns them off through the
    // option, so an empty one leaves them on.
    BotoHint->setEnabled(hint.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0 && !ambComplement && !plexora &&
                         !Meta.EsPreviewCorrespondencia);
    if (Meta.EsPreviewCorrespondencia)
        MostrarPautat = t_pautatPreviewDesactivat;
    BotoPautat->setEnabled(MostrarPautat != t_pautatPreviewDesactivat);
    // The page size comes first: the initial zoom mode is chosen from it, and Redistribueix
    // returns without doing anything while it is empty.
    CalculaTamanyPlana();
    AlgorismeZoom = ModeZoomInicial(TamanyPlana);
    FPlanaActual = 1;
    BotoThumbs->setEnabled(true);
    const bool correuDocument =
        FDocument->Opcions.fBuscaValorOpcio(QStringLiteral("{PreviewTipoDocumento}")).toString() == QLatin1String("1");
    PosaTagTexte(Imprimir, correuDocument ? 19223 : 19224);
    Imprimir->PosaTipusImatge(correuDocument ? tBoto_FIN_eMail : tBoto_FIN_Impres);
    setResult(0);
    fThreadCalParar = false;
    Redistribueix();
    MostraPlanaActual();
    // Page 0 in the box or a document with no pages means nothing was printed. The window was not
    // executed, so done will not run and the filter has to be removed here.
    if (EditNumPag->text().toInt() == 0 || FDocument->NumPlanaDocument() == 0) {
        qApp->removeEventFilter(this);
        return 3;
    }
    DibuixaPlanaActual();
    // The run's progress window gives way to the preview.
    AmagaOperacioEnProces();
    const int resultat = exec();
    return resultat;
}

namespace {

// The main window and the height of its menu bar, the preview's measures for its size.
QWidget* finestraPrincipal()
{
    // Null when there is no GLOB or its main form is not a widget; callers then leave out the
    // measures that depend on it.
    return GLOB() ? qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()) : nullptr;
}

int alcadaMenuPrincipal(QWidget* parPrincipal)
{
    auto* principal = qobject_cast<QMainWindow*>(parPrincipal);
    // Counts as 0 for a window that is not a QMainWindow or has no menu bar.
    return principal && principal->menuWidget() ? principal->menuWidget()->height() : 0;
}

bool ambComplement()
{
    return GLOB() && !tM72GLOB::DonaProgramaComple().isEmpty();
}

}  // namespace

// Limits the window to the free area of the screen, and its minimum size to what follows from the
// main window. Without a main window the minimum stays as it was.
void TLLPreviewF::PosaMidesSeguiment()
{
    // The monitor of the active window; this one's own while it is the active one.
    QWidget* activa = QApplication::activeWindow();
    QScreen* pantalla = activa && activa != this ? activa->screen() : screen();
    // With no screen known, Qt's own largest size is used, which amounts to no limit.
    const QSize area = pantalla ? pantalla->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMaximumSize(area);
    if (QWidget* principal = finestraPrincipal())
        setMinimumSize(MidaMinimaPreview(principal->size(), alcadaMenuPrincipal(principal), ambComplement(), area));
}

void TLLPreviewF::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // By now windowState() gives the new state, so the old one has to come from the event. Going
    // from maximised to minimised is not a restore and leaves the geometry alone.
    const auto anterior = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    // Restored from maximised: beside the main window, as large as it.
    if ((anterior & Qt::WindowMaximized) && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        if (QWidget* principal = finestraPrincipal())
            setGeometry(GeometriaRestauradaPreview(principal->geometry(), alcadaMenuPrincipal(principal),
                                                   ambComplement()));
}

bool TLLPreviewF::PotDefinirLlistat()
{
    return ServeisPreview().PotDefinirLlistat && ServeisPreview().PotDefinirLlistat();
}

void TLLPreviewF::showEvent(QShowEvent* event)
{
    PosaMidesSeguiment();
    QDialog::showEvent(event);
    if (FDocument)
        setWindowTitle(TextPrograma(4000) +
                       FDocument->Opcions.fBuscaValorOpcio(QStringLiteral("DescripcionDocumento")).toString());
    // With this option set, DefinirLlistat is enabled only if Shift, Ctrl and Alt are all held as
    // the window appears; testFlags asks for the three together. The keyboard is queried directly
    // because the last event handled may be out of date.
    if (FDocument && !FDocument->Opcions.fBuscaValorOpcio(QStringLiteral("{PreviewBotonDefinirListaDesactivado}"))
                          .toString()
                          .isEmpty()) {
        const auto mods = QGuiApplication::queryKeyboardModifiers();
        DefinirLlistat->setEnabled(PotDefinirLlistat()
                                   && mods.testFlags(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    }
    // Qt also sends show events when a window comes back from being minimised; the flag limits
    // this work to the first one of each opening.
    if (!PrimeraActivacio) {
        PrimeraActivacio = true;
        // Waits for the event loop, when the layouts have given Contenedor its final size; the
        // zoom worked out before that could fit a box of another size.
        QTimer::singleShot(0, this, [this] {
            Redistribueix();
            EnfocaPrimeraPregunta();
        });
    }
}

// Takes the paper of the first part for the whole preview; with no parts the default of 794 by
// 1123 pixels remains. FDocument and the printer must be ready, as the paper's measures may depend
// on the printer.
void TLLPreviewF::CalculaTamanyPlana()
{
    const double dpi = DpiPreview();
    QSize mida(794, 1123);
    const QList<tLLInforme*> parts = FDocument ? FDocument->Parts() : QList<tLLInforme*>();
    if (!parts.isEmpty()) {
        const tLLPapel& paper = parts.first()->Papel;
        mida = MidaPlanaPixels(paper.AnchoCm(&Impressora()), paper.AltoCm(&Impressora()), dpi);
    }
    TamanyPlana = mida;
    // Mida is one pixel less each way than the page: 794 by 1123 gives 793 by 1122, its last
    // column and row.
    Meta.Mida = MetaPautat.Mida = QSize(mida.width() - 1, mida.height() - 1);
}

// Records the mode and factor and lets Redistribueix apply them. Ignored during rendering, when
// the page must not be laid out again.
void TLLPreviewF::AplicaZoom(tAlgorismeZoom parModus, double parZoom)
{
    if (Imprimiendo)
        return;
    EnfocaNumPagina();
    AlgorismeZoom = parModus;
    Zoom = parZoom;
    Redistribueix();
}

void TLLPreviewF::ActualitzaBotonsZoom()
{
    FerPetit->setEnabled(Zoom > cZoomMinim);
    FerGran->setEnabled(Zoom < cZoomMaxim);
}

void TLLPreviewF::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Redistribueix();
}

// Works out the zoom for the current box, sizes and aligns the page, and redraws it only when its
// size has changed. It always goes back to the top left corner, so a caller that wants another
// position has to scroll afterwards.
void TLLPreviewF::Redistribueix()
{
    // Done before the early return, so the number of thumbnails that fit follows the window even
    // while a page is being rendered.
    ThumbsQueHiQueben = ::ThumbsQueHiQueben(ThumbsImage->height(), DonaMidaThumb().height());
    if (Imprimiendo || !FDocument || TamanyPlana.isEmpty())
        return;
    const int vora = Contenedor->frameWidth();
    const QSize disponible(Contenedor->width() - 4 * vora, Contenedor->height() - 4 * vora);
    Zoom = ZoomAjustat(AlgorismeZoom, disponible, TamanyPlana, Contenedor->verticalScrollBar()->sizeHint().width(), Zoom);
    // Rounded to the nearest pixel: at 50 per cent a page of 794 by 1123 becomes 397 by 562.
    const QSize imatge(int(std::lround(TamanyPlana.width() * Zoom / 100)),
                       int(std::lround(TamanyPlana.height() * Zoom / 100)));
    Imatge->hide();
    // Compared before the resize, which would make both sizes equal and hide the change.
    const bool canvia = ConteImatge->size() != imatge;
    ConteImatge->resize(imatge);
    Imatge->setGeometry(0, 0, imatge.width(), imatge.height());
    Contenedor->horizontalScrollBar()->setValue(0);
    Contenedor->verticalScrollBar()->setValue(0);
    // Up to 32 pixels of excess width are tolerated without a horizontal bar: in a viewport of 800
    // a page of 832 shows none and one of 833 may.
    Contenedor->setHorizontalScrollBarPolicy(Contenedor->viewport()->width() < imatge.width() - 32 ? Qt::ScrollBarAsNeeded
                                                                                                  : Qt::ScrollBarAlwaysOff);
    // Centred in a wider box, except when it is 35 pixels narrower or less: then at the left.
    const int offset = OffsetPagina(Contenedor->viewport()->width(), imatge.width());
    const int offsetY = OffsetPagina(Contenedor->viewport()->height(), imatge.height());
    Contenedor->setAlignment((offset > 0 ? Qt::AlignHCenter : Qt::AlignLeft) | (offsetY > 0 ? Qt::AlignVCenter : Qt::AlignTop));
    Imatge->show();
    ActualitzaBotonsZoom();
    // DibuixaPlanaActual refreshes the strip as well, so the strip is updated on its own only when
    // the page needs no redraw.
    if (canvia || Bitmap.size() != imatge)
        DibuixaPlanaActual();
    else if (Dibuixa && ThumbsDibuixa)
        MostraThumbActual(false);
}

// Renders the current page again into Bitmap at the size of ConteImatge. The question fields are
// deleted and created anew on the way, so focus, selection and cursor are saved before and
// restored after.
void TLLPreviewF::DibuixaPlanaActual()
{
    if (!Dibuixa || !FDocument)
        return;
    if (ThumbsDibuixa && ThumbsPanel->isVisible())
        MostraThumbActual(false);
    const QSize mida = ConteImatge->size();
    // An empty size would give a null image that cannot be painted, so one pixel is used.
    Bitmap = QImage(mida.isEmpty() ? QSize(1, 1) : mida, QImage::Format_RGB32);
    Bitmap.fill(Qt::white);
    // A page box that differs from FPlanaActual means the page is changing: focus then goes to the
    // box, as the old page's fields will be gone.
    QWidget* enfocat = EditNumPag->text().toInt() == FPlanaActual ? QApplication::focusWidget() : EditNumPag;
    auto* pregunta = qobject_cast<tPreguntaFormula*>(enfocat);
    const int selInici = pregunta ? pregunta->selectionStart() : -1;
    const int selLlarg = pregunta ? int(pregunta->selectedText().size()) : 0;
    const int cursor = pregunta ? pregunta->cursorPosition() : 0;
    const int idPregunta = pregunta ? pregunta->Comptador : 0;
    // The fields go before Draw creates the new ones, and the counter restarts so that a question
    // gets the same number on each drawing; the search by Comptador below depends on it.
    EsborraPreguntesFormula();
    fComptadorPreguntes = 0;
    QPainter painter(&Bitmap);
    const QRect desti(QPoint(0, 0), Bitmap.size());
    // The ruling is painted first so that the page's contents lie on top of it.
    if (MostrarPautat == t_pautatPreviewSi)
        MetaPautat.Draw(painter, desti);
    Meta.Draw(painter, desti);
    // The painter has to let go of Bitmap before the image is replaced by its grey version.
    painter.end();
    if (!Impressora().EstaColorActivat())
        Bitmap = ConverteixAGrisos(Bitmap);
    // The link rectangles must follow the zoom, because LinkEnPunt compares them with mouse
    // positions in the zoomed page.
    if (Meta.EsPreviewCorrespondencia)
        RecalculaCoordenadesLinks(Meta.Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia, Zoom);
    for (tPreguntaFormula* p : Preguntes())
        p->PosaAZoom(Zoom);
    Imatge->update();
    if (idPregunta > 0) {
        for (tPreguntaFormula* p : Preguntes())
            if (p->Comptador == idPregunta) {
                p->setFocus();
                // Setting a selection also moves the cursor, so the cursor is restored by itself
                // only when nothing was selected.
                if (selInici >= 0 && selLlarg > 0)
                    p->setSelection(selInici, selLlarg);
                else
                    p->setCursorPosition(cursor);
            }
    } else if (enfocat && enfocat != QApplication::focusWidget() && isAncestorOf(enfocat)) {
        enfocat->setFocus();
    }
}

// Sets the options for the chosen destination, adds the answers to the questions and starts the
// run through the ExecutaDocument hook. The options stay in the document after it.
void TLLPreviewF::ExecutaDocumentDesDePreview(tLLDestiDesDePreview parDesti)
{
    if (!FDocument)
        return;
    if (parDesti == tLLDestiDesDePreview::Impressora) {
        FDocument->Opcions.fPosaValorOpcio(QStringLiteral("{ImprimirConPrintDialog}"), QStringLiteral("S"));
        // The range offered is the page on screen: on page 7 the value is 7-7-.
        FDocument->Opcions.fPosaValorOpcio(QStringLiteral("{ImprimirRangoPaginas}"),
                                           QStringLiteral("%1-%1-").arg(FPlanaActual));
    } else {
        // Shift held while exporting asks for the file to be shown afterwards.
        if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier)
            FDocument->Opcions.fPosaValorOpcio(QStringLiteral("{MostrarFicheroDespuesExportar}"), QStringLiteral("S"));
        FDocument->Opcions.fPosaValorOpcio(QStringLiteral("{PDF_Apaisado}"),
                                           Impressora().Apaisada() ? QStringLiteral("S") : QStringLiteral("N"));
    }
    tLLRespostesPreguntes individuals;
    tLLRespostesPreguntes globals;
    FDocument->AfegeixPreguntes_a_Opcions(FDocument->Opcions, individuals, globals);
    // Printing uses the preview's printer with its current settings; an export gets a null
    // printer.
    if (ServeisPreview().ExecutaDocument)
        ServeisPreview().ExecutaDocument(FDocument, parDesti,
                                         parDesti == tLLDestiDesDePreview::Impressora ? &Impressora() : nullptr);
    // The run's own progress window has gone: the preview is in front again, the run that opened
    // it kept out of sight.
    AmagaOperacioEnProces();
    raise();
    activateWindow();
}

// Prints the document again from the start, with the same connection and options, after a change
// of printer settings. The preview goes back to page 1 and to the initial zoom.
void TLLPreviewF::ReinicialitzaImpressio()
{
    if (!FDocument)
        return;
    const bool strip = ThumbsPanel->isVisible();
    // The thread works on the document and the caches, so it has to finish before they are
    // restarted and emptied.
    if (strip)
        AturaThread();
    FDocument->FinalitzaImprimir();
    FDocument->InicialitzaImprimir(FDocument->ConnexioSQL, FDocument->Opcions, &Impressora(), tLLTDIPreview);
    for (TCacheStream* c : {Cache.get(), CachePautat.get(), CacheHintInfo.get()})
        if (c)
            c->EsborraTot();
    // The box and FPlanaActual are set together, because DibuixaPlanaActual takes a difference
    // between them for a page change and moves the focus.
    EditNumPag->setText(QStringLiteral("1"));
    FPlanaActual = 1;
    CalculaTamanyPlana();
    Zoom = 100;
    AlgorismeZoom = ModeZoomInicial(TamanyPlana);
    MostraPlanaActual();
    // The first page is shown before the thread starts again, since ArrencaThreadPreview begins
    // after the pages the document already has.
    Redistribueix();
    if (strip)
        ArrencaThreadPreview();
}

// Result 12, given by a click on a hint's field, keeps the page, the caches and the frozen table
// and key, so they can still be read after closing. Other results empty them all.
void TLLPreviewF::done(int parResultat)
{
    // Closing while a page is rendered on the main thread is refused silently.
    if (Imprimiendo && parResultat != 12 && !ThreadEnMarxa())
        return;
    Tancant = true;
    QToolTip::hideText();
    if (parResultat == 12) {
        AturaThread();
    } else {
        LlistaCongeladaTaula = 0;
        LlistaCongeladaClau.clear();
        Meta.Buida();
        MetaPautat.Buida();
        EsborraPreguntesFormula();
        // The thread has to be finished before the caches it writes to are emptied.
        AturaThread();
        ThreadCache.reset();
        for (TCacheStream* c : {Cache.get(), CachePautat.get(), CacheHintInfo.get()}) {
            // A failure while emptying one cache is swallowed so that the others are still emptied
            // and the window closes.
            try {
                if (c)
                    c->EsborraTot();
            } catch (...) {
            }
        }
        // Destroying the QTemporaryFile objects deletes the opened attachments from disk.
        FitxersAdjuntsOberts.clear();
    }
    qApp->removeEventFilter(this);
    Tancant = false;
    QDialog::done(parResultat);
}

// The event is ignored so that done alone decides: it may refuse during rendering, and otherwise
// closes with 4, like Cancelar.
void TLLPreviewF::closeEvent(QCloseEvent* event)
{
    event->ignore();
    done(4);
}

// --- Hints

bool TLLPreviewF::HintActiu() const
{
    return GLOB() && GLOB()->HintAPreviewActiu;
}

// The switch lives in GLOB, not in the window, so it outlasts this preview. Turning it off also
// takes away the hint on screen.
void TLLPreviewF::CommutaHint()
{
    if (!GLOB())
        return;
    GLOB()->HintAPreviewActiu = !GLOB()->HintAPreviewActiu;
    if (!GLOB()->HintAPreviewActiu) {
        Imatge->setToolTip(QString());
        QToolTip::hideText();
    }
    PosaGlif(BotoHint, GLOB()->HintAPreviewActiu ? "BOTOHINT" : "BOTOHINTBLANC");
}

void TLLPreviewF::oblidaHint()
{
    // -1 matches no field, so the next movement over a field counts as a new one.
    HintUltimCampMostrat = -1;
}

void TLLPreviewF::MostraHintThread()
{
    BuclePreviewBuscaDadesHintFormula(Imatge->mapFromGlobal(QCursor::pos()));
}

// Finds the field under the pointer, prepares its hint and remembers the table and key that a
// click would open. With no field there, everything is cleared, so a click cannot use the previous
// field.
void TLLPreviewF::BuclePreviewBuscaDadesHintFormula(const QPoint& parRelatiu)
{
    tLLDadesHintAPreview dades;
    // Fields are stored in page coordinates, so the mouse position has to be freed of the zoom
    // first.
    const QPoint punt = PuntHintPagina(parRelatiu, Zoom);
    const int camp = BuscaCampHint(vLlistaCamps, punt, dades);
    if (camp < 0) {
        LlistaCongeladaTaula = 0;
        LlistaCongeladaClau.clear();
        Imatge->setToolTip(QString());
        HintUltimCampMostrat = -1;
        QToolTip::hideText();
        return;
    }
    TaulaiCampsPerDefecteHintAPreview = dades.NomsCamps.join(u';');
    HintAPreviewIcona = dades.Icona;
    SeparaIconaTitol(dades.Titol, HintAPreviewIcona);
    HintApreviewLinksActivats = dades.Links;
    HintAPreviewColor = dades.Color;
    QString text = dades.Titol;
    // Without captions the hint is just the title; with them, HtmlHintAPreview measures texts in
    // both fonts through the function passed to it.
    if (!dades.Captions.isEmpty()) {
        QFont negreta(QStringLiteral("Tahoma"), 8);
        negreta.setBold(true);
        const QFont normal(QStringLiteral("Tahoma"), 8);
        text = HtmlHintAPreview(dades, HintAPreviewIcona, [&](const QString& t, bool parNegreta) {
            return QFontMetrics(parNegreta ? negreta : normal, this).horizontalAdvance(t);
        });
    }
    LlistaCongeladaTaula = dades.TaulaObrir;
    LlistaCongeladaClau = dades.ClauObrir;
    if (!isVisible())
        return;
    // Asked on each mouse movement, so the hint is sent again only for another field or when
    // CalReMostrarHint finds the pointer has moved enough sideways.
    if (CalReMostrarHint(camp, parRelatiu.x(), HintUltimCampMostrat, HintUltimCP.x())) {
        HintUltimCampMostrat = camp;
        HintUltimCP = parRelatiu;
        Imatge->setToolTip(QStringLiteral("+*") + text);
        // The program's hint window answers tooltip requests.
        QHelpEvent* peticio = new QHelpEvent(QEvent::ToolTip, parRelatiu, Imatge->mapToGlobal(parRelatiu));
        // postEvent takes ownership of the event, which therefore must be created with new and not
        // deleted here.
        QCoreApplication::postEvent(Imatge, peticio);
    }
}

// Follows the pointer over the page: marks the attachment link under it and looks for a field
// hint.
void TLLPreviewF::mouPagina(const QPoint& parPunt)
{
    // Reset on each movement, so that the custom menu is available only while a link is under the
    // pointer.
    Imatge->setContextMenuPolicy(Qt::DefaultContextMenu);
    if (Meta.EsPreviewCorrespondencia) {
        Imatge->setCursor(Qt::ArrowCursor);
        auto& links = Meta.Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia;
        const int link = LinkEnPunt(links, parPunt);
        if (link >= 0) {
            // GuardarDatosAdjuntos, called from the menu, has no position of its own and works on
            // the link remembered here.
            links.NumeroAdjuntSeleccionat = link;
            Imatge->setContextMenuPolicy(Qt::CustomContextMenu);
            Imatge->setCursor(Qt::PointingHandCursor);
        }
    }
    // Hints wait until the strip's thread has finished.
    if (!ThreadEnMarxa() && HintActiu() && BotoHint->isEnabled())
        BuclePreviewBuscaDadesHintFormula(parPunt);
}

// Decides a click in order: with hints on it may open the field's list, in correspondence with
// attachments it opens one, and otherwise the left button switches between whole page and 100 per
// cent. The first two cases return, so they never change the zoom.
void TLLPreviewF::clicPagina(const QPoint& parPunt, Qt::MouseButton parBoto)
{
    if (Imprimiendo || !HintApreviewLinksActivats)
        return;
    if (HintActiu()) {
        if (parBoto == Qt::LeftButton && LlistaCongeladaTaula != 0 && !LlistaCongeladaClau.isEmpty())
            done(12);
        return;
    }
    auto& links = Meta.Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia;
    if (Meta.EsPreviewCorrespondencia && !links.DescripcioFitxerAdjunt.isEmpty()) {
        if (parBoto == Qt::LeftButton && LinkEnPunt(links, parPunt) >= 0) {
            links.NumeroAdjuntSeleccionat = LinkEnPunt(links, parPunt);
            ObreAdjuntSeleccionat();
        }
        return;
    }
    if (parBoto != Qt::LeftButton)
        return;
    Imatge->hide();
    if (AlgorismeZoom == taz_Plana) {
        // The clicked point is kept as a fraction of the page, because AplicaZoom changes the
        // page's size. A click at 300 of 600 gives 0.5; on a page 794 wide that is 397, and with a
        // viewport of 500 the bar goes to 147.
        const double fx = double(parPunt.x()) / std::max(1, ConteImatge->width());
        const double fy = double(parPunt.y()) / std::max(1, ConteImatge->height());
        AplicaZoom(taz_Cap, 100);
        // Scrolling has to follow AplicaZoom, since Redistribueix puts both bars at 0. Values out
        // of range are brought back by the bar itself.
        Contenedor->horizontalScrollBar()->setValue(int(fx * ConteImatge->width()) - Contenedor->viewport()->width() / 2);
        Contenedor->verticalScrollBar()->setValue(int(fy * ConteImatge->height()) - Contenedor->viewport()->height() / 2);
    } else {
        AplicaZoom(taz_Plana, Zoom);
    }
    Imatge->show();
}

// --- Attachment links

void TLLPreviewF::ObreAdjuntSeleccionat()
{
    auto& links = Meta.Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia;
    const int link = links.NumeroAdjuntSeleccionat;
    if (link < 0 || link >= links.DescripcioFitxerAdjunt.size() || !ServeisPreview().ExtreuFitxerAdjunt)
        return;
    const QString nom = DonaNomFitxerAdjunt(links.DescripcioFitxerAdjunt.at(link));
    const QString extensio = QFileInfo(nom).suffix();
    // QTemporaryFile replaces the X's to get a unique name and keeps the extension, by which the
    // desktop chooses the viewer.
    auto fitxer = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/Q9TXXXXXX.") + extensio);
    if (!fitxer->open())
        return;
    // Closed so that the hook can write to it by name; the file stays on disk as long as the
    // object lives.
    fitxer->close();
    // The list counts from 0 and the hook from 1: link 0 is attachment 1. If extraction fails,
    // leaving the method destroys the object and removes the file.
    if (!ServeisPreview().ExtreuFitxerAdjunt(FDocument, link + 1, nom, fitxer->fileName()))
        return;
    // The viewer cannot be waited for: the file stays until the window closes.
    QProcess::startDetached(QStringLiteral("xdg-open"), {fitxer->fileName()});
    FitxersAdjuntsOberts.push_back(std::move(fitxer));
}

void TLLPreviewF::GuardarDatosAdjuntos()
{
    auto& links = Meta.Parametres_LinkAdjunt_METAFILE_EnviosCorrespondencia;
    const int link = links.NumeroAdjuntSeleccionat;
    if (links.DescripcioFitxerAdjunt.isEmpty() || link < 0 || link >= links.DescripcioFitxerAdjunt.size())
        return;
    const QString nom = DonaNomFitxerAdjunt(links.DescripcioFitxerAdjunt.at(link));
    const QString extensio = QFileInfo(nom).suffix().toLower();
    // The file filter comes from the attachment's extension: PDF gives (*.pdf), and a name without
    // one gives (*).
    QFileDialog dialeg(this, TextPrograma(398), nom,
                       TextPrograma(399).arg(nom) + QStringLiteral(" (*") +
                           (extensio.isEmpty() ? QString() : QStringLiteral(".") + extensio) + QStringLiteral(")"));
    dialeg.setAcceptMode(QFileDialog::AcceptSave);
    dialeg.setDefaultSuffix(extensio);
    dialeg.setObjectName(QStringLiteral("DialegGuardarAdjunt"));
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return;
    if (ServeisPreview().ExtreuFitxerAdjunt)
        ServeisPreview().ExtreuFitxerAdjunt(FDocument, link + 1, nom, RutaDesaAdjunt(dialeg.selectedFiles().first()));
}

// --- Keys

bool TLLPreviewF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    auto* widget = qobject_cast<QWidget*>(parObjecte);
    // Key preview: keys of this window's own controls (other windows are never descendants).
    const bool meu = widget && (widget == this || isAncestorOf(widget)) && isVisible();
    if (meu && parEvent->type() == QEvent::KeyPress) {
        if (ProcessaTecla(static_cast<QKeyEvent*>(parEvent)))
            return true;
    }
    if (meu && parEvent->type() == QEvent::Wheel && RodaRatoli(static_cast<QWheelEvent*>(parEvent)))
        return true;
    if (parObjecte == EditNumPag && parEvent->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        if (Imprimiendo)
            return true;
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // Empty text converts to 0, which is passed to VesAPlana like any other number.
            const int plana = EditNumPag->text().toInt();
            if (plana != FPlanaActual) {
                VesAPlana(plana);
                Contenedor->horizontalScrollBar()->setValue(0);
                Contenedor->verticalScrollBar()->setValue(0);
            }
            EditNumPag->selectAll();
            return true;
        }
        // Backspace with everything selected, or at the start of the box, goes back to the search
        // box or else to the last question. An empty box qualifies too, as both texts are then
        // empty.
        if (tecla->key() == Qt::Key_Backspace && (EditNumPag->selectedText() == EditNumPag->text() ||
                                                  EditNumPag->cursorPosition() == 0)) {
            if (PanelBuscar->isVisible())
                EditBusca->setFocus();
            else
                EnfocaDarreraPregunta();
            return !EditNumPag->text().isEmpty() || PanelBuscar->isVisible() || !Preguntes().isEmpty();
        }
        const QString text = tecla->text();
        // Printable characters other than digits and the space are swallowed. Control characters,
        // such as that of Ctrl+C, are not printable and go through.
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit() && text.at(0) != u' ')
            return true;
    }
    // A number typed but not confirmed with Enter is dropped when the box loses focus.
    if (parObjecte == EditNumPag && parEvent->type() == QEvent::FocusOut)
        EditNumPag->setText(QString::number(FPlanaActual));
    return QDialog::eventFilter(parObjecte, parEvent);
}

// Returns true when the wheel has been used, which includes Alt, where it is swallowed without
// scrolling. With no bar to move the event goes on to the control.
bool TLLPreviewF::RodaRatoli(QWheelEvent* parRoda)
{
    if (parRoda->modifiers() & Qt::AltModifier)
        return true;
    // Shift turns the wheel into a horizontal one on some systems: either delta counts.
    const int delta = parRoda->angleDelta().y() != 0 ? parRoda->angleDelta().y() : parRoda->angleDelta().x();
    if (delta == 0)
        return false;
    // A negative delta moves forward, towards higher scroll values.
    const int sentit = delta < 0 ? 1 : -1;
    QScrollBar* barra = nullptr;
    int pas = 0;
    // Shift moves the strip by its page step of 1000, one thumbnail per event; with the strip
    // hidden, it scrolls the page like the plain wheel.
    if ((parRoda->modifiers() & Qt::ShiftModifier) && ThumbsPanel->isVisible()) {
        barra = ThumbsScrollBarV;
        pas = barra->pageStep();
    } else if (Contenedor->verticalScrollBar()->isVisible()) {
        barra = Contenedor->verticalScrollBar();
        pas = barra->singleStep();
    }
    if (!barra)
        return false;
    barra->setValue(std::clamp(barra->value() + sentit * pas, 0, barra->maximum()));
    return true;
}

// Looks up the key first and, only if that gives no action, the character it types. False leaves
// the key to the focused control, which is how text still reaches the editable fields described in
// the context.
bool TLLPreviewF::ProcessaTecla(QKeyEvent* parTecla)
{
    QWidget* focus = QApplication::focusWidget();
    auto* pregunta = qobject_cast<tPreguntaFormula*>(focus);
    tLLContextTecla context;
    context.Imprimiendo = Imprimiendo;
    context.StripVisible = ThumbsPanel->isVisible();
    context.FocusEditable = focus == EditBusca || pregunta;
    context.FocusPreguntaMemo = pregunta && pregunta->EsMemo;
    context.ModePlana = AlgorismeZoom == taz_Plana;
    context.BarraBuscaOberta = PanelBuscar->isVisible();
    tLLAccioTecla accio = AccioTeclaPreview(parTecla->key(), parTecla->modifiers(), context);
    if (accio == tLLAccioTecla::Cap && !parTecla->text().isEmpty())
        accio = AccioCaracterPreview(parTecla->text().at(0), context);
    if (accio == tLLAccioTecla::Cap)
        return false;
    executaAccio(accio, parTecla->modifiers());
    return true;
}

void TLLPreviewF::executaAccio(tLLAccioTecla parAccio, Qt::KeyboardModifiers parModificadors)
{
    using A = tLLAccioTecla;
    // Shortcuts go through the button, so one that is disabled blocks its key as well.
    auto clica = [](QToolButton* b) {
        if (b->isEnabled())
            b->click();
    };
    QScrollBar* h = Contenedor->horizontalScrollBar();
    QScrollBar* v = Contenedor->verticalScrollBar();
    const int pas = PasScrollPreview(h->singleStep(), parModificadors, Contenedor->viewport()->width(),
                                     Contenedor->viewport()->height());
    switch (parAccio) {
    case A::Cap:
        return;
    case A::CaptionNomDocument:
        // The title changes only until the next showEvent, which writes the description again.
        if (FDocument)
            setWindowTitle(FDocument->Opcions.fBuscaValorOpcio(QStringLiteral("NombreDocumento")).toString());
        return;
    case A::Cancelar:
        clica(Cancelar);
        return;
    case A::ClicPagina:
        // From the keyboard the click falls on the top left corner: leaving whole page mode, the
        // fraction is 0 and the page is shown from its start.
        clicPagina(QPoint(0, 0), Qt::LeftButton);
        return;
    case A::StripAmunt:
        ThumbsScrollBarV->setValue(ThumbsScrollBarV->value() - ThumbsScrollBarV->pageStep());
        return;
    case A::StripAvall:
        ThumbsScrollBarV->setValue(ThumbsScrollBarV->value() + ThumbsScrollBarV->pageStep());
        return;
    case A::PlanaAnterior:
        clica(AntPlana);
        return;
    case A::PrimeraPlana:
        clica(Primer);
        return;
    case A::PlanaSeguent:
        clica(SegPlana);
        return;
    case A::UltimaPlana:
        clica(Ultim);
        return;
    case A::Imprimir:
        clica(Imprimir);
        return;
    case A::PrimeraPregunta:
        EnfocaPrimeraPregunta();
        return;
    case A::ScrollEsquerra:
        h->setValue(h->value() - pas);
        return;
    case A::ScrollDreta:
        h->setValue(h->value() + pas);
        return;
    case A::ScrollAmunt:
        v->setValue(v->value() - pas);
        return;
    case A::ScrollAvall:
        v->setValue(v->value() + pas);
        return;
    case A::BuscaAnterior:
    case A::BuscaSeguent:
        // With nothing focused, the search box takes the focus before the search; otherwise the
        // focus stays where it was.
        if (!QApplication::focusWidget())
            EditBusca->setFocus();
        clica(parAccio == A::BuscaAnterior ? BotoBuscaAnt : BotoBuscaSeg);
        return;
    case A::BotoF2:
        clica(M72BotoF2);
        return;
    case A::BotoF3:
        clica(M72BotoF3);
        return;
    case A::BotoF4:
        clica(M72BotoF4);
        return;
    case A::BotoThumbs:
        clica(BotoThumbs);
        return;
    case A::BotoPautat:
        clica(BotoPautat);
        return;
    case A::BotoHint:
        clica(BotoHint);
        return;
    case A::ZoomMes:
        clica(FerGran);
        return;
    case A::ZoomMenys:
        clica(FerPetit);
        return;
    }
}
