/*
 * Implements the designer window: it shows one part of a document at a time and writes the edits
 * back. A report is drawn as zones of sprites over a sheet with rulers, a text goes to the RTF
 * editor and a PDF to a viewer; loading one kind hides the others and clears their pointers. Sizes
 * in centimetres are turned into pixels with the current zoom and laid out again whenever the
 * zoom, paper or a band changes. The structure dialog's tree drives which part is shown. While the
 * window runs modally it also filters the application's events to catch its own keys.
 */
#include "Llistats.Generador.Principal.h"

#include "DesignerFiles.h"
#include "DesignerLayout.h"
#include "DocumentStorage.h"
#include "Llistats.Generador.DlgEstructura.h"
#include "Llistats.Generador.DlgPropietats.h"
#include "Llistats.Generador.Fitxers.h"
#include "Llistats.Generador.Rtf.h"
#include "Llistats.Generador.Regla.h"
#include "Llistats.Generador.ScrollBox.h"
#include "Llistats.Generador.Sprite.h"
#include "Llistats.Motor.Dlg.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.PDF.h"
#include "Llistats.Motor.Rtf.h"
#include "Llistats.Preview.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Impressores.h"
#include "M72.GLOB.h"
#include "ButtonImageTable.h"
#include "ButtonKinds.h"
#include "MessageBox.h"
#include "RichTextEditor.h"

#include <QApplication>
#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kMidaBoto = 34;
// The gap in pixels around the sheet. The sheet's position, the rulers' origin and the red marks
// all add it, so they stay aligned only while they share this value.
constexpr int kMargePaper = 8;
constexpr int cTextFormulaBuida = 4658, cTextFormulaIncorrecta = 4659;

// The tool buttons' pictures, drawn: the program's picture set has none for report items.
QIcon iconaEina(int parEina)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tinta(40, 40, 40);
    p.setPen(QPen(tinta, 1.5));
    switch (parEina) {
    case 0: {  // selection arrow
        const QPointF fletxa[] = {{6, 3}, {6, 19}, {10, 15}, {13, 21}, {15, 20}, {12, 14}, {18, 14}};
        p.setBrush(Qt::white);
        p.drawPolygon(fletxa, 7);
        break;
    }
    case 1: {  // label
        QFont font = p.font();
        font.setPixelSize(16);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("A"));
        break;
    }
    case 2: {  // formula
        QFont font = p.font();
        font.setPixelSize(13);
        font.setItalic(true);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("f(x)"));
        break;
    }
    case 3:  // line
        p.setPen(QPen(tinta, 2));
        p.drawLine(4, 19, 20, 5);
        break;
    case 4:  // figure
        p.setBrush(QColor(200, 220, 240));
        p.drawRect(4, 6, 16, 12);
        break;
    case 5:  // image
    case 6:  // variable image
        p.setBrush(QColor(220, 235, 255));
        p.drawRect(3, 5, 18, 14);
        p.setBrush(QColor(90, 150, 90));
        p.drawPolygon(QPolygonF({QPointF(5, 17), QPointF(10, 10), QPointF(14, 15), QPointF(17, 12), QPointF(20, 17)}));
        // The variable image shares the plain image's drawing and only adds the question mark on
        // top.
        if (parEina == 6) {
            QFont font = p.font();
            font.setPixelSize(9);
            font.setBold(true);
            p.setFont(font);
            p.setPen(QPen(Qt::darkRed));
            p.drawText(QRect(12, 0, 12, 10), Qt::AlignCenter, QStringLiteral("?"));
        }
        break;
    case 7:  // barcode
        p.setRenderHint(QPainter::Antialiasing, false);
        // The step and the width both come from i: the bars start at x = 4, 6, 9, 13, 15 and 18
        // with widths 1, 2, 1, 2, 1, 2. The next start would be 22, which ends the loop.
        // Antialiasing is off so that the edges stay sharp.
        for (int x = 4, i = 0; x < 20; x += (i % 3) + 2, ++i)
            p.fillRect(x, 5, (i % 2) + 1, 14, tinta);
        break;
    case 8:  // chart
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(5, 12, 4, 8, QColor(70, 110, 180));
        p.fillRect(10, 6, 4, 14, QColor(200, 90, 60));
        p.fillRect(15, 9, 4, 11, QColor(90, 160, 90));
        p.drawLine(3, 20, 21, 20);
        break;
    case 9: {  // import: an arrow into a sheet
        p.setBrush(Qt::white);
        p.drawRect(8, 3, 12, 17);
        p.setPen(QPen(QColor(30, 110, 40), 2));
        p.drawLine(2, 12, 13, 12);
        p.drawLine(9, 8, 13, 12);
        p.drawLine(9, 16, 13, 12);
        break;
    }
    default:
        break;
    }
    return QIcon(pixmap);
}

// Sets only the Window role, which a plain widget paints solely when autoFillBackground is on; the
// callers switch that on themselves.
QPalette fons(const QColor& parColor)
{
    QPalette palette;
    palette.setColor(QPalette::Window, parColor);
    return palette;
}

// Null is accepted, because qobject_cast of null is null: no focused widget counts as no text
// editor.
bool esEditorText(QWidget* parWidget)
{
    return qobject_cast<QLineEdit*>(parWidget) || qobject_cast<QTextEdit*>(parWidget)
           || qobject_cast<QPlainTextEdit*>(parWidget);
}

}  // namespace

// Builds the window on the stack, fills it from the entry and runs it; the result is true only
// when the user accepted. Without a document in the entry the window edits the empty one it made
// for itself.
bool ObreGeneradorLlistats(const tLLGeneradorEntrada& parEntrada)
{
    tLLGeneradorF finestra(parEntrada.Pare);
    tM72Idioma* idioma = parEntrada.Idioma;
    int mode = parEntrada.IdiomaMostraIDEnllocLang;
    // The program's language is a fallback for a caller that gave none. Its display mode is taken
    // along with it, so the mode of the entry counts only together with the entry's own language.
    if (!idioma && GLOB() && GLOB()->Idioma) {
        idioma = GLOB()->Idioma.get();
        mode = idioma->MostraIDEnllocLang();
    }
    finestra.IdiomaDLLHInstance = idioma;
    finestra.IdiomaMostraIDEnllocLang = mode;
    finestra.OnMostraConstructorExpressions = parEntrada.OnMostraConstructorExpressions;
    if (parEntrada.Document) {
        // A connection the document already has is kept; the entry's only fills a gap.
        if (parEntrada.Connexio && !parEntrada.Document->ConnexioSQL)
            parEntrada.Document->ConnexioSQL = parEntrada.Connexio;
        finestra.PosaDocument(parEntrada.Document);
    }
    finestra.PosaOpcions(parEntrada.Opcions);
    finestra.NomDocumentEditant = parEntrada.NomDocumentEditant;
    finestra.PosaEditantMembrete(parEntrada.EditantMembrete);
    finestra.StreamMembretesLlistes = parEntrada.MembreteLlistes;
    finestra.StreamMembretesTextes = parEntrada.MembreteTextes;
    // Comes after PosaEditantMembrete, which sets the button's state from its mode. In the
    // opposite order an ordinary document would get the preview button enabled again.
    if (parEntrada.DesactivaPreview)
        finestra.BotoPreview->setEnabled(false);
    return finestra.ShowModal() == QDialog::Accepted;
}

// The order matters: the widgets come first, then the zones and rulers that live in them, then the
// first zoom, which uses all of these, and the dialogs at the end.
tLLGeneradorF::tLLGeneradorF(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("tLLGeneradorF"));
    setWindowTitle(QStringLiteral("Generador de Listados"));
    setMinimumSize(1020, 300);
    setSizeGripEnabled(true);
    fDpi = logicalDpiX() > 0 ? logicalDpiX() : 96;

    // An empty document of the window's own, so that fDocument already points to something while
    // the components are built. PosaDocument frees it when a caller's document takes its place.
    fDocumentPropi = std::make_unique<tLLDocument>();
    fDocument = fDocumentPropi.get();
    creaComponents();
    PosaEditantMembrete(tLLem_No);

    // The printable area: a zone that holds the background's frames and the bands' zones.
    PanelInforme = new tLLSpriteZonaAmbSprites(FullInforme);
    PanelInforme->setObjectName(QStringLiteral("PanelInforme"));
    PanelInforme->PosaOperacioCursor(tLLSpriteOPZ_Seleccio);
    PanelInforme->DibuixarRectangleMultiMarcatge = false;
    lligaEventsZona(PanelInforme, tLLTipusZona::Fons);

    ReglaH = new tLLRegla(PanelReglaH);
    ReglaH->setObjectName(QStringLiteral("ReglaH"));
    ReglaH->PosaTipus(rHoritzontal);
    ReglaH->SetBounds(kMargePaper, 0, ReglaH->width(), PanelReglaH->height());
    // Must exist before the first PosaZoom below, because disposaZones raises it above the zones.
    RectangleMarcatge = creaRectangleMarcatge(PanelInforme);
    ReglaV = new tLLRegla(PanelReglaV);
    ReglaV->setObjectName(QStringLiteral("ReglaV"));
    ReglaV->PosaTipus(rVertical);
    ReglaV->SetBounds(0, kMargePaper, PanelReglaV->width(), std::min(ReglaV->height(), ReglaV->LimitAlcada()));

    // With the semaphore up, ZoomTrackBarChange ignores the slider's signal, and the zoom is
    // applied once, by the explicit call that follows.
    fSemafor = true;
    ZoomTrackBar->setValue(78);
    fSemafor = false;
    PosaZoom(78);

    // The window opens over the main form. If there is no main form, or it is not a widget, the
    // geometry stays Qt's own choice.
    if (GLOB())
        if (auto* principal = qobject_cast<QWidget*>(GLOB()->FormulariPrincipal()))
            setGeometry(principal->geometry());
    creaDialegs();
}

// The filter is removed here as well as in ShowModal, which would not reach its own removal if
// exec let an exception out.
tLLGeneradorF::~tLLGeneradorF()
{
    qApp->removeEventFilter(this);
    // The dialogs go first: they clear their references in the window as they go.
    fDialegPropietats.reset();
    fDialegEstructura.reset();
    buidaPanelInforme();
    // The PDF view's document is closed while the view still stands: closing it signals the view.
    if (auto* vista = PanellPDF ? PanellPDF->findChild<QPdfView*>(QStringLiteral("PDFView")) : nullptr) {
        QPdfDocument* document = vista->document();
        vista->setDocument(nullptr);
        delete document;
    }
}

void tLLGeneradorF::creaComponents()
{
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);

    SplitterV = new QSplitter(Qt::Horizontal, this);
    SplitterV->setObjectName(QStringLiteral("SplitterV"));
    SplitterV->setChildrenCollapsible(false);
    principal->addWidget(SplitterV, 1);

    ContenidorInformeiRegles = new QWidget(SplitterV);
    ContenidorInformeiRegles->setObjectName(QStringLiteral("ContenidorInformeiRegles"));
    // The container has no layout for its rulers and scroll box: eventFilter catches its resize
    // and disposaContenidor places them by hand. The geometry given below only holds until the
    // first resize.
    ContenidorInformeiRegles->installEventFilter(this);
    PanelReglaH = new QWidget(ContenidorInformeiRegles);
    PanelReglaH->setObjectName(QStringLiteral("PanelReglaH"));
    PanelReglaH->setAutoFillBackground(true);
    PanelReglaH->setPalette(fons(Qt::white));
    PanelReglaV = new QWidget(ContenidorInformeiRegles);
    PanelReglaV->setObjectName(QStringLiteral("PanelReglaV"));
    PanelReglaV->setAutoFillBackground(true);
    PanelReglaV->setPalette(fons(Qt::white));
    PanelReglaH->setGeometry(18, 0, 100, 15);
    PanelReglaV->setGeometry(0, 15, 18, 100);

    ScrollBoxInforme = new tLLScrollBox(ContenidorInformeiRegles);
    ScrollBoxInforme->setObjectName(QStringLiteral("ScrollBoxInforme"));
    // The content is not stretched to the box; RecalculaMidaPaperiMarges gives it the size of the
    // paper plus its gap, and the scroll bars follow from that.
    ScrollBoxInforme->setWidgetResizable(false);
    ScrollBoxInforme->setFrameShape(QFrame::NoFrame);
    ScrollBoxInforme->setBackgroundRole(QPalette::Dark);
    ScrollBoxInforme->OnScrollH = [this](tLLScrollBox*) { mouReglesAScroll(); };
    ScrollBoxInforme->OnScrollV = [this](tLLScrollBox*) { mouReglesAScroll(); };
    // Made without a parent because setWidget hands it over to the scroll box, which deletes it.
    auto* contingut = new QWidget;
    contingut->setObjectName(QStringLiteral("ContingutScrollBox"));
    contingut->setAutoFillBackground(false);
    ScrollBoxInforme->setWidget(contingut);
    PanelPeuPagina = new QWidget(contingut);
    PanelPeuPagina->setObjectName(QStringLiteral("PanelPeuPagina"));
    PanelPeuPagina->setAutoFillBackground(true);
    FullInforme = new QWidget(contingut);
    FullInforme->setObjectName(QStringLiteral("FullInforme"));
    // A child takes its parent's background role unless told: the scroll box's is the workspace's.
    FullInforme->setBackgroundRole(QPalette::Window);
    FullInforme->setAutoFillBackground(true);
    FullInforme->setPalette(fons(Qt::white));
    FullInforme->move(kMargePaper, kMargePaper);
    // Without tracking, Qt sends move events only while a button is held, and the ruler marks
    // would not follow the bare pointer. The events reach the window through the filter installed
    // next.
    FullInforme->setMouseTracking(true);
    FullInforme->installEventFilter(this);

    MarcaReglaH = new QFrame(ContenidorInformeiRegles);
    MarcaReglaH->setObjectName(QStringLiteral("MarcaReglaH"));
    MarcaReglaH->setAutoFillBackground(true);
    MarcaReglaH->setPalette(fons(Qt::red));
    // The marks lie over the rulers and the pointer may cross them; mouse events pass through to
    // what is underneath.
    MarcaReglaH->setAttribute(Qt::WA_TransparentForMouseEvents);
    MarcaReglaH->hide();
    MarcaReglaV = new QFrame(ContenidorInformeiRegles);
    MarcaReglaV->setObjectName(QStringLiteral("MarcaReglaV"));
    MarcaReglaV->setAutoFillBackground(true);
    MarcaReglaV->setPalette(fons(Qt::red));
    MarcaReglaV->setAttribute(Qt::WA_TransparentForMouseEvents);
    MarcaReglaV->hide();

    // The dock panel of the structure and property dialogs (Llistats.Generador.Dock.cpp).
    creaPanelDock();
    SplitterV->setStretchFactor(0, 1);
    SplitterV->setStretchFactor(1, 0);
    SplitterV->setSizes({700, 320});
    // Shown once the structure and property dialogs are docked in it.
    PanelPerDockDialegs->hide();

    PanelPeuPropietats = new QFrame(this);
    PanelPeuPropietats->setObjectName(QStringLiteral("PanelPeuPropietats"));
    PanelPeuPropietats->setFixedHeight(1);
    PanelPeuPropietats->setFrameShape(QFrame::HLine);
    PanelPeuPropietats->setFrameShadow(QFrame::Sunken);
    principal->addWidget(PanelPeuPropietats);

    PanelPeu = new QWidget(this);
    PanelPeu->setObjectName(QStringLiteral("PanelPeu"));
    PanelPeu->setFixedHeight(40);
    PanelPeu->installEventFilter(this);
    principal->addWidget(PanelPeu);

    PanelBotonsInforme = new QWidget(PanelPeu);
    PanelBotonsInforme->setObjectName(QStringLiteral("PanelBotonsInforme"));
    auto* eines = new QHBoxLayout(PanelBotonsInforme);
    eines->setContentsMargins(4, 3, 4, 3);
    eines->setSpacing(1);
    GrupEines = new QButtonGroup(this);
    GrupEines->setExclusive(true);
    // Builds one tool button and stores it in the member given by reference. The click lambda
    // copies the pointer, so the connection has to come after parBoto is assigned; each button
    // then passes itself to EinaClick.
    auto eina = [&](QToolButton*& parBoto, const char* parNom, int parIcona) {
        parBoto = new QToolButton(PanelBotonsInforme);
        parBoto->setObjectName(QString::fromLatin1(parNom));
        parBoto->setCheckable(true);
        parBoto->setAutoRaise(true);
        // A click leaves the keyboard focus where it was. Handlers that need a field to finish its
        // edit therefore move the focus themselves.
        parBoto->setFocusPolicy(Qt::NoFocus);
        parBoto->setFixedSize(kMidaBoto, kMidaBoto);
        parBoto->setIcon(iconaEina(parIcona));
        parBoto->setIconSize(QSize(24, 24));
        GrupEines->addButton(parBoto);
        eines->addWidget(parBoto);
        connect(parBoto, &QToolButton::clicked, this, [this, parBoto] { EinaClick(parBoto); });
    };
    eina(BotoFletxa, "BotoFletxa", 0);
    eina(BotoEtiqueta, "BotoEtiqueta", 1);
    eina(BotoFormula, "BotoFormula", 2);
    eina(BotoLinea, "BotoLinea", 3);
    eina(BotoFigura, "BotoFigura", 4);
    eina(BotoImatge, "BotoImatge", 5);
    eina(BotoImatgeVariaBLE, "BotoImatgeVariaBLE", 6);
    eina(BotoCodigoBarras, "BotoCodigoBarras", 7);
    eina(BotoGrafico, "BotoGrafico", 8);
    BotoFletxa->setChecked(true);
    eines->addSpacing(12);
    // The label and the slider are created under PanelPeu, but adding them to this layout makes
    // them children of PanelBotonsInforme, so they also go when that panel is hidden.
    LZoom = new QLabel(QStringLiteral("Zoom"), PanelPeu);
    LZoom->setObjectName(QStringLiteral("LZoom"));
    eines->addWidget(LZoom);
    ZoomTrackBar = new QSlider(Qt::Horizontal, PanelPeu);
    ZoomTrackBar->setObjectName(QStringLiteral("ZoomTrackBar"));
    // Raising the minimum from 0 to 10 already changes the slider's value and emits valueChanged.
    // The connection is made further down, so PosaZoom is not called while the rulers and
    // PanelInforme are still missing.
    ZoomTrackBar->setRange(10, 300);
    ZoomTrackBar->setFixedWidth(180);
    ZoomTrackBar->setTickPosition(QSlider::TicksBelow);
    ZoomTrackBar->setTickInterval(10);
    ZoomTrackBar->setPageStep(10);
    eines->addWidget(ZoomTrackBar);
    connect(ZoomTrackBar, &QSlider::valueChanged, this, &tLLGeneradorF::ZoomTrackBarChange);
    // PanelPeu has no layout of its own, so this panel must take the size its contents need by
    // itself.
    PanelBotonsInforme->adjustSize();
    PanelBotonsInforme->move(0, 0);

    // Makes a button without a position; disposaBotonsPeu sets it, measuring from the right edge.
    auto boto = [&](QToolButton*& parBoto, const char* parNom, const QIcon& parIcona) {
        parBoto = new QToolButton(PanelPeu);
        parBoto->setObjectName(QString::fromLatin1(parNom));
        parBoto->setAutoRaise(true);
        parBoto->setFocusPolicy(Qt::NoFocus);
        parBoto->setFixedSize(kMidaBoto, kMidaBoto);
        parBoto->setIcon(parIcona);
        parBoto->setIconSize(QSize(24, 24));
    };
    boto(BotoDefectoInforme, "BotoDefectoInforme", QIcon(CarregaBitmapPreferit(QStringLiteral("BOTO_REDEF_DOC"))));
    boto(BotoImportar, "BotoImportar", iconaEina(9));
    boto(BotoExportar, "BotoExportar", QIcon(CarregaBitmapPreferit(QStringLiteral("BOTO_F4_EXPORTAR"))));
    boto(BotoPreview, "BotoPreview", QIcon(CarregaBitmapPreferit(QStringLiteral("BOTO_INT_PANTALLA"))));
    boto(BotoINT, "BotoINT", QIcon(CarregaBitmapPreferit(QStringLiteral("BOTO_INT_ACEPTAR"))));
    boto(BotoESC, "BotoESC", QIcon(CarregaBitmapPreferit(QStringLiteral("BOTO_ESC_SALIR"))));
    connect(BotoDefectoInforme, &QToolButton::clicked, this, &tLLGeneradorF::BotoDefectoInformeClick);
    connect(BotoImportar, &QToolButton::clicked, this, &tLLGeneradorF::BotoImportarClick);
    connect(BotoExportar, &QToolButton::clicked, this, &tLLGeneradorF::BotoExportarClick);
    connect(BotoPreview, &QToolButton::clicked, this, &tLLGeneradorF::BotoPreviewClick);
    connect(BotoINT, &QToolButton::clicked, this, [this] {
        // The button takes no focus when clicked, so the field being edited is left here by hand,
        // before accept() checks the formulas and stores the text.
        setFocus(Qt::OtherFocusReason);
        accept();
    });
    connect(BotoESC, &QToolButton::clicked, this, [this] { reject(); });

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    PopUpItemAlinearVertical = PopupMenu->addAction(QStringLiteral("Alinear Verticalmente"));
    PopUpItemAlinearVertical->setObjectName(QStringLiteral("PopUpItemAlinearVertical"));
    PopUpItemAlinearHorizontal = PopupMenu->addAction(QStringLiteral("Alinear Horizontalmente"));
    PopUpItemAlinearHorizontal->setObjectName(QStringLiteral("PopUpItemAlinearHorizontal"));
    PopupMenu->addSeparator();
    PopUpItemCopiar = PopupMenu->addAction(QStringLiteral("Copiar"));
    PopUpItemCopiar->setObjectName(QStringLiteral("PopUpItemCopiar"));
    PopUpItemPegar = PopupMenu->addAction(QStringLiteral("Pegar"));
    PopUpItemPegar->setObjectName(QStringLiteral("PopUpItemPegar"));
    PopupMenu->addSeparator();
    PopUpItemBringToFront = PopupMenu->addAction(QStringLiteral("Traer al frente"));
    PopUpItemBringToFront->setObjectName(QStringLiteral("PopUpItemBringToFront"));
    PopUpItemSendToBack = PopupMenu->addAction(QStringLiteral("Enviar detrás"));
    PopUpItemSendToBack->setObjectName(QStringLiteral("PopUpItemSendToBack"));
    connect(PopUpItemAlinearVertical, &QAction::triggered, this, [this] { PopUpAlinea(true); });
    connect(PopUpItemAlinearHorizontal, &QAction::triggered, this, [this] { PopUpAlinea(false); });
    // The sprite under the menu is forgotten after the action, so that a later action does not
    // work on one that may have been deleted since.
    connect(PopUpItemCopiar, &QAction::triggered, this, [this] {
        CopiaObjectesMarcats();
        SpritePopUp = nullptr;
    });
    connect(PopUpItemPegar, &QAction::triggered, this, [this] {
        EnganxaObjectes();
        SpritePopUp = nullptr;
    });
    connect(PopUpItemBringToFront, &QAction::triggered, this, [this] { PopUpOrdre(true); });
    connect(PopUpItemSendToBack, &QAction::triggered, this, [this] { PopUpOrdre(false); });
}

// Options set from outside win; otherwise the current document's own are used, looked up at each
// call, so they follow a change of document.
tM72Opcions* tLLGeneradorF::Opcions() const
{
    return fOpcions ? fOpcions : &fDocument->Opcions;
}

// The panel is emptied and the three shown pointers cleared while the former document still
// exists, because the sprites and zones point into it. Setting the same document again does
// nothing, and what is on screen stays. A caller's document is held by plain pointer and remains
// the caller's.
void tLLGeneradorF::PosaDocument(tLLDocument* parDocument)
{
    if (parDocument == fDocument)
        return;
    buidaPanelInforme();
    InformeMostrat = nullptr;
    RTFMostrat = nullptr;
    PDFMostrat = nullptr;
    fDocument = parDocument ? parDocument : fDocumentPropi.get();
    // The own document is freed only once fDocument has moved off it.
    if (fDocument != fDocumentPropi.get())
        fDocumentPropi.reset();
}

// Preview and charts are available only when an ordinary document is edited. Each call sets both
// buttons anew, so a state set before it is lost.
void tLLGeneradorF::PosaEditantMembrete(tLLEditantMembrete parMode)
{
    fEditantMembrete = parMode;
    BotoPreview->setEnabled(parMode == tLLem_No);
    BotoGrafico->setEnabled(parMode == tLLem_No);
}

// Shows the first part that can be shown, builds the tree and marks the same part in it, and only
// then starts the modal loop. The buttons must already exist, and the document, options and mode
// should have been set before.
int tLLGeneradorF::ShowModal()
{
    BotoDefectoInforme->setVisible(!NomDocumentEditant.isEmpty());
    mostraPrimeraPart();
    if (DialegEstructura) {
        DialegEstructura->ConstrueixArbre();
        // At most one of the three is set, as each loader clears the other two; all are null for a
        // document with nothing to show. The tree is then built but no node is marked.
        QObject* mostrat = InformeMostrat ? static_cast<QObject*>(InformeMostrat) : RTFMostrat ? RTFMostrat : PDFMostrat;
        if (mostrat) {
            DialegEstructura->MarcaTreeNode(mostrat);
            DialegEstructura->CanviatTreeNodeActiu();
        }
    }
    disposaBotonsPeu();
    // The filter covers the whole application only during the loop, so keys are seen before the
    // focused control gets them.
    qApp->installEventFilter(this);
    const int resultat = exec();
    qApp->removeEventFilter(this);
    return resultat;
}

// Takes the parts in document order and stops at the first that can be shown. For a document
// holding an empty merge part followed by a report, the merge part is skipped and the report is
// shown. If nothing fits, only the captions are set, which a report would otherwise do while
// loading.
void tLLGeneradorF::mostraPrimeraPart()
{
    for (tLLPartDocument* part : fDocument->PartsDocument()) {
        if (auto* informe = dynamic_cast<tLLInforme*>(part)) {
            CarregaInformeAPanelInforme(informe);
        } else if (auto* fusio = dynamic_cast<tLLFusionRTF*>(part)) {
            tLLRTF* texte = nullptr;
            // Only the first child that is a report component counts: if it is not an RTF text,
            // the part is passed over even when a text comes later.
            for (QObject* fill : fusio->children())
                if (dynamic_cast<tLLComponent*>(fill)) {
                    texte = dynamic_cast<tLLRTF*>(fill);
                    break;
                }
            if (!texte)
                continue;
            CarregaRTFAPanelRTF(texte);
        } else if (auto* pdf = dynamic_cast<tLLPDF*>(part)) {
            CarregaPDFAPanelPDF(pdf);
        } else {
            continue;
        }
        if (DialegEstructura)
            DialegEstructura->MarcaTreeNode(part);
        return;
    }
    posaCaptions();
}

// Every way of closing the dialog ends here, including Escape and the window's close button, which
// Qt turns into a rejection. Returning without calling QDialog::done keeps the window open and the
// modal loop running.
void tLLGeneradorF::done(int parResultat)
{
    if (parResultat != QDialog::Accepted
        && MostraDialegLlistats(4003, mtConfirmation, lbYes | lbNo, lbdNo, 0, 0) != mr::Yes)
        return;
    if (parResultat == QDialog::Accepted) {
        if (!formulesCorrectes())
            return;
        // Stored only after the formulas have passed. A cancelled dialog skips this, so what was
        // typed in the editor since the last store does not reach the text.
        guardaRTFMostrat();
    }
    QDialog::done(parResultat);
}

// A blank formula, or one that does not compile, would be stored and break every run of the
// report: the user is shown the first one and the designer stays open.
bool tLLGeneradorF::formulesCorrectes()
{
    // Reports are taken in order, and within each one a blank formula is looked for before one
    // that does not compile. If the first report has a wrong formula and the second a blank one,
    // the user gets text 4659 for the first. After correcting it the next attempt to accept finds
    // the other.
    for (tLLInforme* informe : fDocument->Parts()) {
        tLLFormula* formula = PrimeraFormulaBuida(*informe);
        const int text = formula ? cTextFormulaBuida : cTextFormulaIncorrecta;
        if (!formula)
            formula = PrimeraFormulaQueNoCompila(*informe);
        if (!formula)
            continue;
        // Marking the formula in the tree and reacting to the new node brings its report on screen
        // before the message appears.
        if (DialegEstructura) {
            DialegEstructura->SeleccionaComponents({formula});
            DialegEstructura->CanviatTreeNodeActiu();
        }
        MostraDialegLlistats(text, mtError, lbOK, lbdOK, 0, 0);
        return false;
    }
    return true;
}

// ---- Zoom and rulers

void tLLGeneradorF::ZoomTrackBarChange(int parPosicio)
{
    if (fSemafor)
        return;
    fSemafor = true;
    PosaZoom(parPosicio);
    fSemafor = false;
}

// fZoom is stored first because the steps below measure with it. The paper comes before the zones,
// which take their width from PanelInforme. The final disposaZones is needed although
// RecalculaMidaPaperiMarges already runs one: that one still stacked the bands at their old
// heights.
void tLLGeneradorF::PosaZoom(int parZoom)
{
    if (parZoom == fZoom)
        return;
    fZoom = parZoom;
    ReglaH->PosaZoom(parZoom);
    ReglaV->PosaZoom(parZoom);
    mouReglesAScroll();
    RecalculaMidaPaperiMarges(InformeMostrat);
    disposaZonaAZoom(PanelInforme);
    for (tLLSpriteZonaAmbSprites* zona : fZones)
        disposaZonaAZoom(zona);
    disposaZones();
}

// PanelInforme takes its size from the paper, and the free zone, which has no DadesPtr, takes what
// disposaZones leaves; both only have their sprites updated here. Any other zone must point to a
// band, and the exception reports one that does not. A zone of the background gets a height here
// too, but disposaZones then stretches it over the whole panel.
void tLLGeneradorF::disposaZonaAZoom(tLLSpriteZonaAmbSprites* parZona)
{
    if (parZona != PanelInforme && parZona->DadesPtr) {
        auto* banda = dynamic_cast<tLLBanda*>(parZona->DadesPtr);
        if (!banda)
            throw ELLError(QStringLiteral("tLLGeneradorF : DadesPtr no es tLLBanda"));
        parZona->resize(parZona->width(), AlcadaZonaBanda(banda->HeightCm, fDpi, fZoom));
    }
    for (tLLSprite* sprite : parZona->LlistaSprites)
        if (sprite != parZona->SpriteCursor && dynamic_cast<tLLfItem*>(sprite->DadesPtr))
            CarregaPropietatsASprite(sprite);
    parZona->update();
}

// Moves the rulers against the scrolling: scrolled 30 pixels to the right, the horizontal ruler
// starts at 8 - 30 = -22 inside its panel, which cuts off the rest.
void tLLGeneradorF::mouReglesAScroll()
{
    ReglaH->SetBounds(kMargePaper - ScrollBoxInforme->horizontalScrollBar()->value(), 0, ReglaH->width(),
                      ReglaH->height());
    ReglaV->SetBounds(0, kMargePaper - ScrollBoxInforme->verticalScrollBar()->value(), ReglaV->width(),
                      ReglaV->height());
}

// Takes a point of the sheet and places the marks in the container's coordinates. For x = 100,
// with the ruler panel at 18 and a scroll of 30, the mark stands at 100 + 18 - 30 + 8 = 96.
void tLLGeneradorF::MouMarquesRegla(int parX, int parY)
{
    MarcaReglaH->setGeometry(parX + PanelReglaH->x() - ScrollBoxInforme->horizontalScrollBar()->value() + kMargePaper,
                             PanelReglaH->y(), 1, PanelReglaH->height());
    MarcaReglaV->setGeometry(PanelReglaV->x(),
                             parY + PanelReglaV->y() - ScrollBoxInforme->verticalScrollBar()->value() + kMargePaper,
                             PanelReglaV->width(), 1);
    MarcaReglaH->show();
    MarcaReglaV->show();
    // Raised at each move, because the rulers, the scroll box and the panels are siblings that
    // could lie above them.
    MarcaReglaH->raise();
    MarcaReglaV->raise();
}

// The rulers take a strip of 18 pixels on the left and 15 on top: a container of 800 by 600 leaves
// a scroll box of 782 by 585. The text and PDF panels cover the whole area, rulers included. Sizes
// are held at zero or more for a container smaller than the strips.
void tLLGeneradorF::disposaContenidor()
{
    const int w = ContenidorInformeiRegles->width();
    const int h = ContenidorInformeiRegles->height();
    PanelReglaH->setGeometry(18, 0, std::max(0, w - 18), 15);
    PanelReglaV->setGeometry(0, 15, 18, std::max(0, h - 15));
    ScrollBoxInforme->setGeometry(18, 15, std::max(0, w - 18), std::max(0, h - 15));
    for (QWidget* panell : {PanellRTF, PanellPDF})
        if (panell)
            panell->setGeometry(0, 0, w, h);
}

// ---- Paper and zones

void tLLGeneradorF::RecalculaMidaPaperiMarges(tLLInforme* parInforme)
{
    if (!parInforme || parInforme != InformeMostrat)
        return;
    const tLLPapel& paper = parInforme->Papel;
    tLLImpressora* impressora = fDocument->Impressora;
    const int ample = CmAPixels(paper.AnchoCm(impressora));
    const int alt = CmAPixels(paper.AltoCm(impressora));
    FullInforme->resize(ample, alt);
    const int esquerre = CmAPixels(paper.MargenIzquierdoCm);
    const int superior = CmAPixels(paper.MargenSuperiorCm);
    // The printable area is the paper less its margins: 600 pixels wide with margins of 50 and 40
    // gives 510. Margins that take up the whole paper leave one pixel instead of a negative size.
    PanelInforme->setGeometry(esquerre, superior,
                              std::max(1, ample - esquerre - CmAPixels(paper.MargenDerechoCm)),
                              std::max(1, alt - superior - CmAPixels(paper.MargenInferiorCm)));
    QWidget* contingut = ScrollBoxInforme->widget();
    // The content leaves 8 pixels on each side of the sheet: a sheet of 600 by 850 needs 616 by
    // 866, and PanelPeuPagina fills the last strip from y = 858.
    contingut->resize(ample + 2 * kMargePaper, alt + 2 * kMargePaper);
    PanelPeuPagina->setGeometry(0, alt + kMargePaper, contingut->width(), kMargePaper);
    disposaZones();
}

// Stacks the zones in the order of fZones, changing their position and width but not the heights
// already set. Bands aligned to the bottom are placed first, upwards, so the first of them ends up
// lowest. The others go down from the top, and the free zone gets the gap. With a height of 500, a
// bottom band of 60 and top bands of 100 and 80, the free zone starts at 180 and is 260 high.
void tLLGeneradorF::disposaZones()
{
    const int ample = PanelInforme->width();
    const int alt = PanelInforme->height();
    // The background is edited over the full printable area, so nothing is stacked.
    if (EditantFondo) {
        for (tLLSpriteZonaAmbSprites* zona : fZones)
            zona->setGeometry(0, 0, ample, alt);
        return;
    }
    int top = 0;
    int bottom = alt;
    for (tLLSpriteZonaAmbSprites* zona : fZones)
        if (fZonesAbaix.contains(zona)) {
            bottom -= zona->height();
            zona->setGeometry(0, bottom, ample, zona->height());
        }
    for (tLLSpriteZonaAmbSprites* zona : fZones) {
        if (fZonesAbaix.contains(zona) || zona == fZonaLliure)
            continue;
        zona->setGeometry(0, top, ample, zona->height());
        top += zona->height();
    }
    // Bands that together exceed the page would give a negative height; the free zone is then left
    // with none.
    if (fZonaLliure)
        fZonaLliure->setGeometry(0, top, ample, std::max(0, bottom - top));
    RectangleMarcatge->raise();
}

// Must run before the objects behind the view are replaced or deleted, as the sprites and zones
// hold plain pointers to them. It may be called again on an empty panel. InformeMostrat is not
// touched, so the callers set it themselves.
void tLLGeneradorF::buidaPanelInforme()
{
    if (!PanelInforme)
        return;
    SpritePopUp = nullptr;
    // Deletes from the end until the list is empty; the loop relies on DeleteSprite taking the
    // sprite off the list.
    while (PanelInforme->LlistaSprites.Count() > 0)
        PanelInforme->DeleteSprite(PanelInforme->LlistaSprites.Get(PanelInforme->LlistaSprites.Count() - 1));
    PanelInforme->SpriteCursor = nullptr;
    for (tLLSpriteZonaAmbSprites* zona : fZones) {
        // A zone may be handling the event that led here: it goes once the event is over.
        zona->hide();
        zona->DadesPtr = nullptr;
        while (zona->LlistaSprites.Count() > 0)
            zona->DeleteSprite(zona->LlistaSprites.Get(zona->LlistaSprites.Count() - 1));
        zona->deleteLater();
    }
    fZones.clear();
    fZonesAbaix.clear();
    fZonaLliure = nullptr;
    PanelInforme->DadesPtr = nullptr;
    fItemsCursor.clear();
}

// Adds the zone at the end of fZones, so the order of the calls is the order on the page. The name
// uses the count before the zone is added: the first zone ends in 0, the second in 1. A null band
// gives the free zone.
tLLSpriteZonaAmbSprites* tLLGeneradorF::creaZona(tLLBanda* parBanda, tLLTipusZona parTipus)
{
    auto* zona = new tLLSpriteZonaAmbSprites(PanelInforme);
    zona->setObjectName(parBanda ? QStringLiteral("Zona") + parBanda->NomClasse() + QString::number(fZones.size())
                                 : QStringLiteral("ZonaLliure"));
    zona->DadesPtr = parBanda;
    zona->PosaOperacioCursor(tLLSpriteOPZ_Seleccio);
    // The window draws the rubber band across zones and needs their move events while it does.
    zona->DibuixarRectangleMultiMarcatge = false;
    zona->ReadOnly = parTipus == tLLTipusZona::Membrete;
    zona->setMouseTracking(true);
    lligaEventsZona(zona, parTipus);
    fZones << zona;
    zona->show();
    return zona;
}

// The editor's text is stored first, because RTFMostrat is cleared further down and the edit would
// be lost with it. A null report leaves the panel empty, with captions and buttons in place.
void tLLGeneradorF::CarregaInformeAPanelInforme(tLLInforme* parInforme)
{
    guardaRTFMostrat();
    amagaPanellsRTFiPDF();
    // Shown before disposaBotonsPeu, which decides the layout of the bottom panel from which of
    // the two toolbars is hidden.
    PanelBotonsInforme->show();
    disposaBotonsPeu();

    RTFMostrat = nullptr;
    PDFMostrat = nullptr;
    buidaPanelInforme();
    InformeMostrat = parInforme;
    posaCaptions();
    if (!parInforme)
        return;

    // In background mode a single zone holds the background's items and can be edited like a band.
    // The method returns here, so no bands are built and the report is not started for painting.
    if (EditantFondo) {
        PanelInforme->DadesPtr = parInforme->Fondo();
        tLLSpriteZonaAmbSprites* zona = creaZona(parInforme->Fondo(), tLLTipusZona::Fons);
        for (tLLfItem* item : parInforme->Fondo()->Items())
            PosaItemAZona(zona, item);
        RecalculaMidaPaperiMarges(parInforme);
        return;
    }

    for (tLLfItem* item : parInforme->Fondo()->Items())
        PosaItemAZona(PanelInforme, item);
    // The paper is measured before the bands are built, since each zone below takes its width from
    // PanelInforme.
    RecalculaMidaPaperiMarges(parInforme);
    for (const tLLZonaBandaGenerador& z : ZonesBandesGenerador(*parInforme)) {
        tLLSpriteZonaAmbSprites* zona =
            creaZona(z.Banda, z.ReadOnly ? tLLTipusZona::Membrete : tLLTipusZona::Banda);
        zona->resize(PanelInforme->width(), AlcadaZonaBanda(z.Banda->HeightCm, fDpi, fZoom));
        if (z.AlineadaAbaix)
            fZonesAbaix << zona;
        for (tLLfItem* item : z.Banda->Items())
            PosaItemAZona(zona, item);
    }
    // Created after the bands; disposaZones then gives it the space between the top and bottom
    // ones.
    fZonaLliure = creaZona(nullptr, tLLTipusZona::Lliure);
    fZonaLliure->ColorFons = Qt::white;
    disposaZones();

    preparaInformePerPintar(parInforme);
}

// Formulas are painted with real values: the part is started for printing when it has no data
// open, and its expressions compiled on the evaluator they will be evaluated on.
void tLLGeneradorF::preparaInformePerPintar(tLLInforme* parInforme)
{
    parInforme->ConnexioSQL = fDocument->ConnexioSQL;
    if (!parInforme->Cursor()) {
        parInforme->Previ = fDocument->Previ;
        try {
            if (parInforme->InicialitzaImprimirInforme(fDocument->ConnexioSQL, *Opcions(), tLLTDIPreview,
                                                       fDocument->Impressora, nullptr, nullptr,
                                                       fDocument->ExportStream))
                parInforme->fSalta(tLLS_Primer);
        } catch (const EM72Error&) {
            // Shown without data.
        }
    }
    VerificaExpressionsCorrectes(*parInforme);
}

// ---- Texts and PDF parts

void tLLGeneradorF::guardaRTFMostrat()
{
    if (auto* texte = dynamic_cast<tLLRTF*>(RTFMostrat); texte && EditorRTF)
        texte->RTF = EditorRTF->TextRic().Clone();
}

void tLLGeneradorF::amagaPanellsRTFiPDF()
{
    if (PanellRTF)
        PanellRTF->hide();
    if (BarraBotonsRTF)
        BarraBotonsRTF->hide();
    if (PanellPDF)
        PanellPDF->hide();
    ScrollBoxInforme->show();
    PanelReglaH->show();
    PanelReglaV->show();
}

// The former text is stored even when the same one is loaded again, so edits survive the reload.
// The panel, the editor and the toolbar are built on first use and kept; the toolbar's mode flags
// are set on each call.
void tLLGeneradorF::CarregaRTFAPanelRTF(tLLRTF* parTexte)
{
    guardaRTFMostrat();
    if (!parTexte)
        return;
    const bool primer = !PanellRTF;
    if (primer) {
        PanellRTF = new QWidget(ContenidorInformeiRegles);
        PanellRTF->setObjectName(QStringLiteral("PanellRTF"));
        auto* layout = new QVBoxLayout(PanellRTF);
        layout->setContentsMargins(0, 0, 0, 0);
        EditorRTF = new tM72EditorRTF(PanellRTF);
        EditorRTF->setObjectName(QStringLiteral("EditorRTF"));
        layout->addWidget(EditorRTF);
        BarraBotonsRTF = CreaBarraBotonsRTF(PanelPeu);
        BarraBotonsRTF->setObjectName(QStringLiteral("barrabotonsrtf"));
        BarraBotonsRTF->PropietariGenerador = true;
        BarraBotonsRTF->OnMostraConstructorExpressions = OnMostraConstructorExpressions;
    }
    const tLLEditantMembrete mode = fEditantMembrete;
    BarraBotonsRTF->EditantMembrete = mode;
    BarraBotonsRTF->FusioEditada = dynamic_cast<tLLFusionRTF*>(parTexte->parent());
    // A letterhead of texts or letters, or the e-mail footer, has no page set-up or letterhead.
    BarraBotonsRTF->PaginaIMembreteActius =
        mode != tLLem_MembreteTextes && mode != tLLem_MembreteCartes && mode != tLLem_PeuEmail;
    BarraBotonsRTF->MostrarNomesTaulaINI = mode == tLLem_MembreteTextes;
    BarraBotonsRTF->MostrarNomesTaulaINIiUSU = mode == tLLem_MembreteCartes || mode == tLLem_PeuEmail;
    BarraBotonsRTF->MostrarTaula = mode == tLLem_MembreteCartes ? QStringLiteral("SPOOLER") : QString();

    buidaPanelInforme();
    InformeMostrat = nullptr;
    if (PanellPDF)
        PanellPDF->hide();
    ScrollBoxInforme->hide();
    PanelReglaH->hide();
    PanelReglaV->hide();
    MarcaReglaH->hide();
    MarcaReglaV->hide();
    // The content goes into the editor before the toolbar is attached to it, and RTFMostrat
    // changes only afterwards: until then it still names the former text, which was stored at the
    // top.
    EditorRTF->PosaTextRic(parTexte->RTF);
    BarraBotonsRTF->PosaEditorRTF(EditorRTF);
    PanellRTF->setGeometry(ContenidorInformeiRegles->rect());
    PanellRTF->show();
    PanellRTF->raise();
    PanelBotonsInforme->hide();
    BarraBotonsRTF->show();
    // Called once the two toolbars have been swapped, because their hidden state decides the
    // height of the bottom panel.
    disposaBotonsPeu();
    RTFMostrat = parTexte;
    PDFMostrat = nullptr;

    // Merge fields show the first record's values: the part is started the first time.
    if (auto* fusio = dynamic_cast<tLLFusionRTF*>(parTexte->parent()); fusio && primer && !fusio->Avaluador) {
        fusio->Previ = fDocument->Previ;
        try {
            if (fusio->InicialitzaImprimirFusionRTF(fDocument->ConnexioSQL, *Opcions(), fDocument->ExportStream,
                                                    nullptr, fDocument->Impressora, tLLTDIPreview))
                fusio->fSalta(tLLS_Primer);
        } catch (const EM72Error&) {
            // Shown without data.
        }
    }
}

// The viewer is built once and later found by its object name, here and in the destructor, so
// "PDFView" must stay the same in all three places. A null part leaves the current view as it is.
void tLLGeneradorF::CarregaPDFAPanelPDF(tLLPDF* parPDF)
{
    guardaRTFMostrat();
    if (!parPDF)
        return;
    if (!PanellPDF) {
        PanellPDF = new QWidget(ContenidorInformeiRegles);
        PanellPDF->setObjectName(QStringLiteral("PanellPDF"));
        auto* layout = new QVBoxLayout(PanellPDF);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* vista = new QPdfView(PanellPDF);
        vista->setObjectName(QStringLiteral("PDFView"));
        vista->setPageMode(QPdfView::PageMode::MultiPage);
        vista->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        vista->setDocument(new QPdfDocument(vista));
        layout->addWidget(vista);
    }
    buidaPanelInforme();
    InformeMostrat = nullptr;
    if (PanellRTF)
        PanellRTF->hide();
    if (BarraBotonsRTF)
        BarraBotonsRTF->hide();
    PanelBotonsInforme->hide();
    ScrollBoxInforme->hide();
    PanelReglaH->hide();
    PanelReglaV->hide();
    disposaBotonsPeu();
    auto* vista = PanellPDF->findChild<QPdfView*>(QStringLiteral("PDFView"));
    // A part shown again (its pages imported anew) leaves the viewer's former document and its
    // bytes first: the viewer reads from the buffer it was given.
    vista->document()->close();
    qDeleteAll(vista->document()->findChildren<QBuffer*>(QString(), Qt::FindDirectChildrenOnly));
    // The buffer is a child of the viewer's document: it lives as long as the document reads from
    // it, and the next load finds it among the direct children to delete it. It has to be open
    // before load() can read it.
    auto* buffer = new QBuffer(vista->document());
    buffer->setData(parPDF->Contingut());
    buffer->open(QIODevice::ReadOnly);
    vista->document()->load(buffer);
    PanellPDF->setGeometry(ContenidorInformeiRegles->rect());
    PanellPDF->show();
    PanellPDF->raise();
    PDFMostrat = parPDF;
    RTFMostrat = nullptr;
}

// Only the kinds of item listed here get a sprite; for others the result is null and nothing is
// added. The position given to AddSprite is set again, along with the size, by
// CarregaPropietatsASprite.
tLLSprite* tLLGeneradorF::PosaItemAZona(tLLSpriteZonaAmbSprites* parZona, tLLfItem* parItem)
{
    const bool teFrame = dynamic_cast<tLLEtiqueta*>(parItem) || dynamic_cast<tLLFormula*>(parItem)
                         || dynamic_cast<tLLLinea*>(parItem) || dynamic_cast<tLLFigura*>(parItem)
                         || dynamic_cast<tLLImagen*>(parItem) || dynamic_cast<tLLCodigoBarras*>(parItem)
                         || dynamic_cast<tLLGrafico*>(parItem);
    if (!teFrame)
        return nullptr;
    tLLSprite* sprite = parZona->AddSprite(nullptr, 0, CmAPixels(parItem->LeftCm), CmAPixels(parItem->TopCm));
    sprite->DadesPtr = parItem;
    // The painting callback holds the window's pointer, so no sprite may outlive the window; the
    // destructor empties the panel for that reason.
    sprite->OnDibuixaSprite = [this](tLLSprite* parSprite, QPainter& parCanvas) {
        return DibuixaSprite(parSprite, parCanvas);
    };
    // A horizontal line keeps only its marks M21 and M23 and a vertical one only M12 and M32; a
    // line with another orientation is not restricted.
    if (auto* linea = dynamic_cast<tLLLinea*>(parItem)) {
        sprite->NomesMarquesM21iM23 = linea->OrientacionLinea == tLLolHorizontal;
        sprite->NomesMarquesM12iM32 = linea->OrientacionLinea == tLLolVertical;
    }
    CarregaPropietatsASprite(sprite);
    return sprite;
}

// Brings the sprite in line with its item after a change of the item or the zoom. The centimetres
// of the item are the source and the pixels are always worked out from them, so repeated zooming
// adds up no rounding errors. A sprite without an item is left alone.
void tLLGeneradorF::CarregaPropietatsASprite(tLLSprite* parSprite)
{
    auto* item = dynamic_cast<tLLfItem*>(parSprite->DadesPtr);
    if (!item)
        return;
    parSprite->PosaX(CmAPixels(item->LeftCm));
    parSprite->PosaY(CmAPixels(item->TopCm));
    const QSize mida = MidaFrameItem(*item, fDpi, fZoom);
    parSprite->PosaWidth(mida.width());
    parSprite->PosaHeight(mida.height());
    if (auto* formula = dynamic_cast<tLLFormula*>(item))
        parSprite->Visible = formula->CalMostrarFormulaaGenerador();
}

// For a band whose height has changed: resizing one zone shifts its neighbours, so all are laid
// out again. The free zone has no band and is ignored.
void tLLGeneradorF::CarregaPropietatsAZonaSprites(tLLSpriteZonaAmbSprites* parZona)
{
    if (auto* banda = dynamic_cast<tLLBanda*>(parZona->DadesPtr)) {
        parZona->resize(parZona->width(), AlcadaZonaBanda(banda->HeightCm, fDpi, fZoom));
        disposaZones();
    }
}

// Looks first among the sprites placed directly on the panel, which are the background's, and then
// in each zone. Null means that the item is not on screen, for example because another part is
// shown.
tLLSprite* tLLGeneradorF::BuscaSprite(const QObject* parItem) const
{
    for (tLLSprite* sprite : PanelInforme->LlistaSprites)
        if (sprite->DadesPtr == parItem)
            return sprite;
    for (tLLSpriteZonaAmbSprites* zona : fZones)
        for (tLLSprite* sprite : zona->LlistaSprites)
            if (sprite->DadesPtr == parItem)
                return sprite;
    return nullptr;
}

tLLBanda* tLLGeneradorF::GAfegeixBanda(tLLInforme* parInforme, tLLTipoBanda parTipus)
{
    return parInforme->AfegeixBanda(parTipus);
}

tLLGrupo* tLLGeneradorF::GAfegeixGrup(tLLInforme* parInforme)
{
    return parInforme->AfegeixGrup();
}

QString tLLGeneradorF::GCanviaNomGrup(tLLInforme* parInforme, tLLGrupo* parGrup, const QString& parNom)
{
    // The local copy goes to the report and is what the caller gets back, so callers should go on
    // with the returned name and not with the one they passed.
    QString nom = parNom;
    parInforme->CanviaNomGrup(parGrup, nom);
    return nom;
}

// ---- Texts

QString tLLGeneradorF::textSencer(int parNumero, bool parHint) const
{
    if (!IdiomaDLLHInstance)
        return {};
    const int numero = std::abs(parNumero);
    const QString entrada = IdiomaDLLHInstance->LlegeixTextiHint(numero, false).left(1000);
    const qsizetype separador = entrada.indexOf(u'|');
    if (parHint)
        return separador < 0 ? QString() : entrada.mid(separador + 1);
    const QString text = separador < 0 ? entrada : entrada.left(separador);
    // The display mode affects captions only, as hints have returned above. For number 4652 with
    // the text "Copiar", mode 1 gives "4652", mode 2 "4652 Copiar" and other modes just "Copiar".
    if (IdiomaMostraIDEnllocLang == 1)
        return QString::number(numero);
    if (IdiomaMostraIDEnllocLang == 2)
        return QString::number(numero) + u' ' + text;
    return text;
}

QString tLLGeneradorF::LlegeixText(int parNumero) const
{
    return textSencer(parNumero, false);
}

QString tLLGeneradorF::LlegeixHint(int parNumero) const
{
    return textSencer(parNumero, true);
}

// Without a language the Spanish captions set when the menu was built remain.
void tLLGeneradorF::posaCaptions()
{
    if (!IdiomaDLLHInstance)
        return;
    setWindowTitle(LlegeixText(4100));
    posaTitolsDock();
    PopUpItemAlinearHorizontal->setText(LlegeixText(4650));
    PopUpItemAlinearVertical->setText(LlegeixText(4651));
    PopUpItemCopiar->setText(LlegeixText(4652));
    PopUpItemPegar->setText(LlegeixText(4653));
    PopUpItemBringToFront->setText(LlegeixText(4654));
    PopUpItemSendToBack->setText(LlegeixText(4655));
    // The order must match the numbering of the hints, which run without gaps from 19501 for the
    // arrow to 19509 for the chart.
    const QList<QToolButton*> eines = {BotoFletxa, BotoEtiqueta, BotoFormula, BotoLinea, BotoFigura,
                                       BotoImatge, BotoImatgeVariaBLE, BotoCodigoBarras, BotoGrafico};
    for (int i = 0; i < eines.size(); ++i)
        eines[i]->setToolTip(LlegeixHint(19501 + i));
    const bool membrete = fEditantMembrete != tLLem_No;
    BotoImportar->setToolTip(LlegeixHint(membrete ? 19514 : 19513));
    BotoExportar->setToolTip(LlegeixHint(membrete ? 19511 : 19510));
    BotoPreview->setToolTip(LlegeixHint(19231));
    BotoINT->setToolTip(LlegeixHint(19512));
    BotoESC->setToolTip(LlegeixHint(5023));
}

// ---- Bottom buttons

void tLLGeneradorF::disposaBotonsPeu()
{
    // isHidden() is asked rather than isVisible(), because this also runs before the window is
    // shown, when isVisible() is false for everything in it.
    const bool eines = !PanelBotonsInforme->isHidden();
    // Under an RTF text the bottom panel is as high as the toolbar, which takes its left part.
    const bool barra = !eines && BarraBotonsRTF && !BarraBotonsRTF->isHidden();
    const int alt = barra ? std::max(40, BarraBotonsRTF->height()) : 40;
    if (PanelPeu->height() != alt)
        PanelPeu->setFixedHeight(alt);
    // The buttons are chained from the right edge, each placed from the one before. In a panel
    // 1020 wide they stand at 984, 950, 916, 878, 844 and 810, the gap of 4 lying between preview
    // and export. The RTF toolbar then gets 806 pixels, and never less than zero.
    BotoESC->move(PanelPeu->width() - 36, 4);
    LZoom->setVisible(eines);
    ZoomTrackBar->setVisible(eines);
    BotoINT->move(BotoESC->x() - BotoINT->width(), BotoESC->y());
    BotoPreview->move(BotoINT->x() - BotoPreview->width(), BotoESC->y());
    BotoExportar->move(BotoPreview->x() - BotoPreview->width() - 4, BotoESC->y());
    BotoImportar->move(BotoExportar->x() - BotoPreview->width(), BotoESC->y());
    BotoDefectoInforme->move(BotoImportar->x() - BotoImportar->width(), BotoESC->y());
    if (barra)
        BarraBotonsRTF->setGeometry(0, 0, std::max(0, BotoDefectoInforme->x() - 4), BarraBotonsRTF->height());
}

void tLLGeneradorF::resizeEvent(QResizeEvent* parEvent)
{
    QDialog::resizeEvent(parEvent);
    disposaBotonsPeu();
}

// ---- Buttons

void tLLGeneradorF::BotoPreviewClick()
{
    // The table numbers kept from an earlier preview are cleared, as they belong to that run.
    for (tLLInforme* informe : fDocument->Parts())
        for (tLLFormula* formula : informe->FormulesBandes())
            formula->fHintAPreviewCacheNumTaula = -1;
    setFocus(Qt::OtherFocusReason);
    // The preview and its printer ask the printers of the document's own printer.
    tLLImpressora* anterior = fDocument->Impressora;
    const bool anteriorPropia = fDocument->OwnsImpressora;
    auto* m72 = dynamic_cast<tM72Printer*>(anterior);
    const std::shared_ptr<tM72ServeiImpressores> servei = m72 ? m72->Servei() : ServeiImpressoresSistema();
    TLLPreviewF preview(this, servei);
    preview.HintApreviewLinksActivats = false;
    // Reports, merge parts and PDF parts alike.
    for (tLLPartDocument* part : fDocument->PartsDocument())
        part->EstatProcesImpressio = tLLepi_Pendent;
    // Changed in the document itself and before the copy of the options is taken below, so the run
    // already sees "N". It is not set back afterwards.
    if (fDocument->Opcions.fBuscaValorOpcio(QStringLiteral("{MostrarGenerador}")).toString() == QLatin1String("S"))
        fDocument->Opcions.fPosaValorOpcio(QStringLiteral("{MostrarGenerador}"), QStringLiteral("N"));

    auto impressora = std::make_unique<tM72Printer>(servei);
    if (m72)
        impressora->CopiaCaracteristiques(*m72);
    // The printer of the run belongs to the unique_ptr here, so the document must not count it as
    // its own. The former flag is kept and given back together with the former printer.
    fDocument->OwnsImpressora = false;
    try {
        const tM72Opcions opcions = fDocument->Opcions;
        if (fDocument->InicialitzaImprimir(fDocument->ConnexioSQL, opcions, impressora.get(), tLLTDIPreview)) {
            preview.Impressora().CopiaCaracteristiques(*impressora);
            preview.PosaDocument(fDocument);
            preview.ShowModalInicial();
            // Ending the run frees each report's data and evaluator: the reports are started and
            // verified again afterwards, so that the expression numbers their items keep belong
            // to the evaluator the designer goes on painting with.
            fDocument->FinalitzaImprimir();
            // Restored already at this point because preparaInformePerPintar starts the reports on
            // fDocument->Impressora, which must be the document's own printer again.
            fDocument->Impressora = anterior;
            fDocument->OwnsImpressora = anteriorPropia;
            for (tLLInforme* informe : fDocument->Parts())
                preparaInformePerPintar(informe);
        }
    } catch (const EM72Error& error) {
        fDocument->AbandonaImpressio();
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
    }
    // Covers the paths that skipped the restoration above: a start that returned false and one
    // that threw. After a complete run it only repeats it.
    fDocument->Impressora = anterior;
    fDocument->OwnsImpressora = anteriorPropia;
}

// The master is read in full before anything on screen is cleared, so an error while reading it
// leaves the current design in place.
void tLLGeneradorF::BotoDefectoInformeClick()
{
    if (NomDocumentEditant.isEmpty() || !GLOB())
        return;
    QByteArray master;
    try {
        std::unique_ptr<QIODevice> stream = GLOB()->DonaStreamLlistatMaster(NomDocumentEditant);
        if (stream)
            master = stream->readAll();
    } catch (const EM72Error& error) {
        MissatgeDlg(error.Missatge(), mtError, mbOK, 0, QString(), mbdOK);
        return;
    }
    // The view lets go of the old parts before the load replaces them. RTFMostrat in particular
    // must be null, or the next guardaRTFMostrat would write the editor's former content into a
    // text of the old document.
    buidaPanelInforme();
    InformeMostrat = nullptr;
    RTFMostrat = nullptr;
    PDFMostrat = nullptr;
    CarregaDocumentDefinicio(*fDocument, master, nullptr, true);
    reconstrueixDespresDeCarregar();
}

// With a tree, selecting its second node and reacting to the change makes the structure dialog
// show the part. Used after an import as well as after going back to the master.
void tLLGeneradorF::reconstrueixDespresDeCarregar()
{
    if (DialegEstructura) {
        DialegEstructura->ConstrueixArbre();
        DialegEstructura->SeleccionaNode(1);
        DialegEstructura->CanviatTreeNodeActiu();
        return;
    }
    // Without the tree nothing would show a part again: the first one is shown as on opening.
    EditantFondo = false;
    mostraPrimeraPart();
}

// Built anew for each click, so the node and the options are those of that moment. The callbacks
// hold this and the selected PDF part by plain pointer: the context is meant to be used at once
// and not kept.
tLLContextFitxers tLLGeneradorF::contextFitxers()
{
    tLLContextFitxers context;
    context.Pare = this;
    context.Document = fDocument;
    context.Opcions = Opcions();
    context.EditantMembrete = fEditantMembrete;
    // Without the structure dialog the node stays at Altre, and the buttons exchange the whole
    // document.
    if (DialegEstructura)
        context.Node = DialegEstructura->NodeSeleccionatEsRTF()   ? tLLNodeFitxers::RTF
                       : DialegEstructura->NodeSeleccionatEsPDF() ? tLLNodeFitxers::PDF
                                                                  : tLLNodeFitxers::Altre;
    // Runs just before the document is reloaded, for the same reason as in
    // BotoDefectoInformeClick: nothing in the window may go on pointing to the old parts.
    context.BuidaPartMostrada = [this] {
        buidaPanelInforme();
        InformeMostrat = nullptr;
        RTFMostrat = nullptr;
        PDFMostrat = nullptr;
    };
    context.ReconstrueixArbre = [this] { reconstrueixDespresDeCarregar(); };
    // An RTF text is imported and exported by its toolbar.
    context.ImportaRTF = [this] {
        if (BarraBotonsRTF)
            BarraBotonsRTF->ImportaArxiu();
    };
    context.ExportaRTF = [this] {
        if (BarraBotonsRTF)
            BarraBotonsRTF->ExportaArxiu();
    };
    // A PDF part exchanges its own file; an import shows it again with its new pages.
    tLLPDF* pdf = DialegEstructura ? dynamic_cast<tLLPDF*>(DialegEstructura->ComponentNodeSeleccionat()) : nullptr;
    if (pdf) {
        context.ExportaPDF = [this, pdf] { ExportaPartPDF(this, *pdf); };
        context.ImportaPDF = [this, pdf] {
            if (ImportaPartPDF(this, *pdf))
                CarregaPDFAPanelPDF(pdf);
        };
    }
    return context;
}

void tLLGeneradorF::BotoExportarClick()
{
    // The button took no focus, so it is moved here to end a pending edit before the context is
    // built. The leading colons below are needed because inside the class the same name means the
    // button.
    setFocus(Qt::OtherFocusReason);
    ::BotoExportar(contextFitxers());
}

void tLLGeneradorF::BotoImportarClick()
{
    setFocus(Qt::OtherFocusReason);
    ::BotoImportar(contextFitxers());
}

// ---- Keys: the window sees them before its controls.

bool tLLGeneradorF::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    if (parObjecte == ContenidorInformeiRegles && parEvent->type() == QEvent::Resize)
        disposaContenidor();
    if (parObjecte == PanelPeu && parEvent->type() == QEvent::Resize)
        disposaBotonsPeu();
    if (parObjecte == FullInforme) {
        if (parEvent->type() == QEvent::MouseMove) {
            const QPoint p = static_cast<QMouseEvent*>(parEvent)->position().toPoint();
            MouMarquesRegla(p.x(), p.y());
        } else if (parEvent->type() == QEvent::Leave) {
            MarcaReglaH->hide();
            MarcaReglaV->hide();
        }
    }
    if (parEvent->type() == QEvent::KeyPress || parEvent->type() == QEvent::ShortcutOverride) {
        // Qt first delivers keys to the native window object, which is not a widget; those pass,
        // and the key is handled when it comes to a widget.
        auto* widget = qobject_cast<QWidget*>(parObjecte);
        // Only keys of this window itself, not of a window it opened (the preview).
        if (!widget || widget->window() != this || !isActiveWindow())
            return QDialog::eventFilter(parObjecte, parEvent);
        auto* tecla = static_cast<QKeyEvent*>(parEvent);
        QWidget* focus = QApplication::focusWidget();
        const bool editor = esEditorText(focus);
        // The keypad flag is removed so that a key of the numeric keypad compares equal to the
        // plain one.
        const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
        // A text editor keeps its own copy and paste. Elsewhere Ctrl+C and Ctrl+V act on the
        // marked objects. Qt asks with ShortcutOverride before it sends the KeyPress: accepting
        // the first claims the key from any shortcut, and the work is done only at the second, so
        // it happens once.
        if (mods == Qt::ControlModifier && (tecla->key() == Qt::Key_C || tecla->key() == Qt::Key_V) && !editor) {
            if (parEvent->type() == QEvent::KeyPress) {
                if (tecla->key() == Qt::Key_C)
                    CopiaObjectesMarcats();
                else
                    EnganxaObjectes();
            }
            tecla->accept();
            return true;
        }
        if (tecla->key() == Qt::Key_Delete && mods == Qt::NoModifier && parEvent->type() == QEvent::KeyPress) {
            const bool arbre = DialegEstructura && DialegEstructura->TeFocus();
            // Delete removes objects only when the focus is nowhere, on the window, on the zoom
            // slider or in the tree. With the focus in any other control the key goes on to it, so
            // deleting a character in a field does not delete the marked objects.
            if (!focus || focus == this || focus == ZoomTrackBar || arbre) {
                if (DialegEstructura)
                    DialegEstructura->EsborraObjectesMarcats();
                return true;
            }
        }
    }
    return QDialog::eventFilter(parObjecte, parEvent);
}
