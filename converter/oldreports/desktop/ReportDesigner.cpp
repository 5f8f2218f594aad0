/*
 * Runs the report designer window: it opens a report from a stream, a file or a library row, shows
 * its pages beside rulers, and saves or drops the changes on closing. The openers build the
 * window, hand it the report it will own and then create the view; edits go through Refresca,
 * which places the pages and synchronises the view. Buttons that end the work set ModalResult and
 * call close(), and closeEvent decides whether the window may go. As the window deletes itself,
 * its result is left in globals. User-level and classic design share this code and differ in
 * layout.
 */
#include "ReportDesigner.h"

#include "PaperForcat.h"

#include "ALINEA.h"
#include "DesignerClipboard.h"
#include "DesignerGlyphs.h"
#include "Formula.h"
#include "Informe.h"
#include "InformeStreaming.h"
#include "InformeVariables.h"
#include "LlistaSeleccio.h"
#include "M61BOTO.h"
#include "M61TAULA.h"
#include "Noutable.h"
#include "M61VGLOB.h"
#include "LanguageTexts.h"
#include "TM61FDLG.h"
#include "ModiTot.h"
#include "NouPanel.h"
#include "OperationInProgress.h"
#include "PaletaComponents.h"
#include "Regla.h"
#include "ReportDesignerBars.h"
#include "ReportDesignerRules.h"
#include "ResourceLibrary.h"
#include "StdDialog.h"
#include "VistaPlanaDisseny.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"
#include "AliasDef.h"
#include "DCONFIG2.h"
#include "DiaGrup.h"
#include "FLLCAMPS.h"
#include "INFORME3.Regles.h"
#include "InformeImpressio.h"
#include "M61Controls.h"
#include "M61PREGI.h"
#include "M61PRNDL.h"
#include "M72.Defs.Impressores.h"
#include "OperationAccess.h"
#include "PREVIEW.h"
#include "ReportDesignerSettings.h"
#include "WizCol.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QSaveFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>

// A QPointer, so it turns null by itself when the preview is destroyed along with the designer
// that is its parent. BPantallaClick creates the preview on first use and then reuses it.
QPointer<QWidget> PreviewDissenyador;
// Path chosen by BImportarClick, meaningful when the window closed with result 5. It is a global
// because the window deletes itself on closing.
QString FitxerImportar;
// ModalResult of the last designer closed: 1 after a save or after the row was deleted for the
// default report, 3 when the cancel button was followed by No, 5 for an import. closeEvent writes
// it before the window goes.
int ResultatDarrerDissenyador = 0;

namespace {

QList<TFInforme*>& LlistaFinestresDissenyador()
{
    // Each window adds itself in its constructor and takes itself out in its destructor, so the
    // list holds plain pointers and owns nothing.
    static QList<TFInforme*> llista;
    return llista;
}

// The report a page or an item belongs to (itself for a report).
const TInforme* InformeDeControlDissenyador(const QObject* parControl)
{
    // Climbs from an item to its parent, or to its owner when it has no parent, until a TInforme
    // turns up. An object that is not a TComponentInforme ends the climb with null, as does a null
    // argument.
    for (const QObject* o = parControl; o; ) {
        if (const auto* informe = dynamic_cast<const TInforme*>(o))
            return informe;
        const auto* component = dynamic_cast<const TComponentInforme*>(o);
        if (!component)
            return nullptr;
        o = component->Pare() ? static_cast<const QObject*>(component->Pare()) : component->Owner();
    }
    return nullptr;
}

// The hourglass for the span of an opening.
class TCursorEsperaDissenyador {
public:
    // Qt keeps override cursors on a stack, so the destructor takes off the one put here, also
    // when the opening throws.
    TCursorEsperaDissenyador() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEsperaDissenyador() { QApplication::restoreOverrideCursor(); }
};

QWidget* CreaSeguidorDissenyador(QWidget* parPare, const QColor& parColor, int parAmple, int parAlt)
{
    // A plain widget filled with one colour serves as a line: 1 by 20 on the horizontal ruler, 16
    // by 1 on the vertical one. It starts hidden, and its parent deletes it.
    auto* seguidor = new QWidget(parPare);
    seguidor->setAutoFillBackground(true);
    QPalette paleta = seguidor->palette();
    paleta.setColor(QPalette::Window, parColor);
    seguidor->setPalette(paleta);
    seguidor->resize(parAmple, parAlt);
    seguidor->hide();
    return seguidor;
}

void PosaHintBotoDissenyador(QWidget* parBoto, const TFitxerDLL* parFitxer, int parNumero)
{
    QString hint = DonaHintORecurs(parFitxer, parNumero);
    parBoto->setToolTip(hint);
    // AplicaIdioma reads this number back to find the caption of a button that has no picture.
    parBoto->setProperty("Tag", parNumero);
}

}  // namespace

// ---- Creation

TFInforme::TFInforme(QWidget* parPare) : QWidget(parPare, Qt::Window)
{
    setObjectName(QStringLiteral("TFInforme"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    // close() destroys the window once closeEvent accepts, so a pointer returned by the openers is
    // good only until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setProperty("HelpContext", 24300);
    LlistaFinestresDissenyador().append(this);
    // The children come first, since the glyphs, the enabling and the layout below all use them.
    CreaComponents();
    CarregaGlifs();
    BDefectoIFR->setEnabled(true);
    BotoWizardColumna->setVisible(true);
    EsDissenyador = true;
    ModalResult = 0;
    setWindowIcon(QIcon(DonaRecursBitmap(QStringLiteral("BOTO_PREVIEW"))));
    resize(1000, 700);
    // Called by hand because Qt holds back the resize event of a hidden window until it is shown.
    ColocaBarraEines();
    // Filtering the whole application lets TractaTecla see a key typed in any child of the window
    // before that child does; the destructor removes the filter.
    qApp->installEventFilter(this);
}

TFInforme::~TFInforme()
{
    qApp->removeEventFilter(this);
    // Out of the list before the report dies, so that a lookup made while it is torn down finds no
    // half-destroyed window.
    LlistaFinestresDissenyador().removeAll(this);
    // The page and item windows go before the report they show.
    delete VistaInforme;
    VistaInforme = nullptr;
    fInformePropi.reset();
    Informe = nullptr;
    BuidaReferenciesFinestres();
}

// Builds the children for both kinds of design and lets EsDissenyUsuari() choose which are
// visible. The final positions come from resizeEvent and AjustaFullaPaper, once the opener has set
// the report.
void TFInforme::CreaComponents()
{
    const bool usuari = EsDissenyUsuari();
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setAutoFillBackground(true);

    // The buttons take no focus, so a click on the bar leaves it with the item being edited.
    const auto speed = [&](TM61SpeedBotoQ9*& parBoto, const char* parNom) {
        parBoto = new TBotoGlifDissenyador<TM61SpeedBotoQ9>(Panel1);
        parBoto->setObjectName(QString::fromLatin1(parNom));
        parBoto->setFocusPolicy(Qt::NoFocus);
    };
    const auto fn = [&](TM61BotoFn*& parBoto, const char* parNom) {
        parBoto = new TBotoGlifDissenyador<TM61BotoFn>(Panel1);
        parBoto->setObjectName(QString::fromLatin1(parNom));
        parBoto->setFocusPolicy(Qt::NoFocus);
    };
    speed(BDefinirPagina, "BDefinirPagina");
    speed(BActivacionBandas, "BActivacionBandas");
    speed(BOrden, "BOrden");
    speed(BGrupos, "BGrupos");
    BAyuda = new TM61BotoF1(Panel1);
    BAyuda->setObjectName(QStringLiteral("BAyuda"));
    speed(BCuadricula, "BCuadricula");
    speed(BotoWizardColumna, "BotoWizardColumna");
    speed(BAlineaciones, "BAlineaciones");
    fn(BCortar, "BCortar");
    fn(BCopiar, "BCopiar");
    fn(BPegar, "BPegar");
    fn(BDefectoIFR, "BDefectoIFR");
    fn(BImportar, "BImportar");
    fn(BExportar, "BExportar");
    BPantalla = new TM61BotoPantalla(Panel1);
    BPantalla->setObjectName(QStringLiteral("BPantalla"));
    BGuardar = new TM61BotoAceptar(Panel1);
    BGuardar->setObjectName(QStringLiteral("BGuardar"));
    BCancelar = new TM61BotoSalir(Panel1);
    BCancelar->setObjectName(QStringLiteral("BCancelar"));
    // Each dialog's button: a refusal or fault of the dialog is shown, the designer stays.
    const auto dialeg = [this](QAbstractButton* parBoto, void (TFInforme::*parAccio)()) {
        // The fault is caught inside the slot, since Qt does not support exceptions that leave a
        // slot through its signal.
        connect(parBoto, &QAbstractButton::clicked, this, [this, parAccio] {
            try {
                (this->*parAccio)();
            } catch (const EM72Error& e) {
                MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma, 40002), e.Missatge(), FitxerIdioma);
            }
        });
    };
    dialeg(BDefinirPagina, &TFInforme::mDefinirPaginaClick);
    dialeg(BActivacionBandas, &TFInforme::BActivacionBandasClick);
    dialeg(BOrden, &TFInforme::BOrdenClick);
    dialeg(BGrupos, &TFInforme::BGruposClick);
    dialeg(BCuadricula, &TFInforme::mCuadriculaClick);
    dialeg(BotoWizardColumna, &TFInforme::BotoWizardColumnaClick);
    dialeg(BPantalla, &TFInforme::BPantallaClick);
    BCortar->setEnabled(false);
    BCopiar->setEnabled(false);
    // Paste follows the clipboard and not the selection, so items copied before this window opened
    // can be pasted at once. CanviSeleccio checks it again later.
    BPegar->setEnabled(QApplication::clipboard()->mimeData() &&
                       QApplication::clipboard()->mimeData()->hasFormat(QString::fromLatin1(kMimeComponentsDisseny)));

    connect(BCortar, &QAbstractButton::clicked, this, [this] { mCortarClick(); });
    connect(BCopiar, &QAbstractButton::clicked, this, [this] { mCopiarClick(); });
    connect(BPegar, &QAbstractButton::clicked, this, [this] { mPegarClick(); });
    connect(BAlineaciones, &QAbstractButton::clicked, this, [this] { mAlineacionesClick(); });
    connect(BDefectoIFR, &QAbstractButton::clicked, this, [this] { BDefectoIFRClick(); });
    connect(BImportar, &QAbstractButton::clicked, this, [this] { BImportarClick(); });
    connect(BExportar, &QAbstractButton::clicked, this, [this] {
        try {
            BExportarClick();
        } catch (const EM72Error& e) {
            MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma, 40002), e.Missatge(), FitxerIdioma);
        }
    });
    connect(BGuardar, &QAbstractButton::clicked, this, [this] {
        try {
            BGuardarClick(BGuardar);
        } catch (const EM72Error& e) {
            MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma, 40002), e.Missatge(), FitxerIdioma);
        }
    });
    connect(BCancelar, &QAbstractButton::clicked, this, [this] { BCancelarClick(); });

    ParePlana = new QScrollArea(this);
    ParePlana->setObjectName(QStringLiteral("ParePlana"));
    ParePlana->setFrameShape(QFrame::NoFrame);
    // The content keeps the size given by AjustaFullaPaper or resizeEvent; a resizable area would
    // fit it to the viewport and override that size.
    ParePlana->setWidgetResizable(false);
    ParePlana->setBackgroundRole(QPalette::Dark);
    ParePlana->verticalScrollBar()->setSingleStep(20);
    ParePlana->horizontalScrollBar()->setSingleStep(20);
    ContingutParePlana = new QWidget;
    ContingutParePlana->setObjectName(QStringLiteral("ContingutParePlana"));
    ParePlana->setWidget(ContingutParePlana);

    MiniGestorPareFulla = new TNouPanel(ContingutParePlana);
    MiniGestorPareFulla->setObjectName(QStringLiteral("MiniGestorPareFulla"));
    MiniGestorPareFulla->setAutoFillBackground(true);
    QPalette blanc = MiniGestorPareFulla->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    MiniGestorPareFulla->setPalette(blanc);
    MiniGestorPareFulla->setStyleSheet(QStringLiteral("#MiniGestorPareFulla { background-color: white; }"));
    MiniGestorPareFulla->OnPosChange = [this](TNouPanel&) { MiniGestorPareFullaPosChange(); };
    MiniGestorFulla = new QFrame(MiniGestorPareFulla);
    MiniGestorFulla->setObjectName(QStringLiteral("MiniGestorFulla"));
    MiniGestorFulla->setFrameShape(QFrame::NoFrame);
    MiniGestorFulla->setAutoFillBackground(true);
    MiniGestorFulla->setPalette(blanc);
    MiniGestorFulla->setCursor(Qt::ForbiddenCursor);
    MiniGestorFulla->installEventFilter(this);
    // The dotted frame lets the mouse through and is lowered under its siblings, so it does not
    // take a click meant for the sheet.
    MarcMiniGestorFulla = new QFrame(MiniGestorPareFulla);
    MarcMiniGestorFulla->setObjectName(QStringLiteral("MarcMiniGestorFulla"));
    MarcMiniGestorFulla->setAttribute(Qt::WA_TransparentForMouseEvents);
    MarcMiniGestorFulla->setStyleSheet(QStringLiteral("#MarcMiniGestorFulla { border: 1px dotted #808080; }"));
    MarcMiniGestorFulla->lower();
    MiniGestorPareFulla->setVisible(usuari);
    MarcMiniGestorFulla->setVisible(usuari);

    PareRegla = new QWidget(this);
    PareRegla->setObjectName(QStringLiteral("PareRegla"));
    PareRegla->setAutoFillBackground(true);
    PareRegla->setPalette(blanc);
    Regla1 = new TRegla(PareRegla);
    Regla1->setObjectName(QStringLiteral("Regla1"));
    Regla1->SetTipus(TTipusRegla::rHoritzontal);
    // Starts at 18, the width of the vertical ruler, and slides left as the page scrolls. The
    // cover created next lies above it and hides what slides into the corner.
    Regla1->SetBounds(18, 0, 2500, 20);
    TapaReglaHoritzontal = new QWidget(PareRegla);
    TapaReglaHoritzontal->setObjectName(QStringLiteral("TapaReglaHoritzontal"));
    TapaReglaHoritzontal->setAutoFillBackground(true);
    TapaReglaHoritzontal->setPalette(blanc);
    TapaReglaHoritzontal->setGeometry(0, 0, 18, 20);
    PareRegles1 = new QWidget(this);
    PareRegles1->setObjectName(QStringLiteral("PareRegles1"));
    PareRegles1->setAutoFillBackground(true);
    PareRegles1->setPalette(blanc);
    // PareRegles1 is the fixed window and this tall strip moves inside it, so that scrolling
    // shifts the ruler and its trackers together.
    PareRegles = new QWidget(PareRegles1);
    PareRegles->setObjectName(QStringLiteral("PareRegles"));
    PareRegles->setGeometry(0, 0, 18, 20000);
    ReglaVertical = new TRegla(PareRegles);
    ReglaVertical->setObjectName(QStringLiteral("ReglaVertical"));
    ReglaVertical->SetTipus(TTipusRegla::rVertical);
    // The height must stay within what SetBounds accepts, or the call would change nothing: at 96
    // pixels an inch, 32500 twips are 2166 pixels.
    ReglaVertical->SetBounds(0, 0, 18, 2000);
    ReglaVertical->raise();

    SeguidorCursorH = CreaSeguidorDissenyador(PareRegla, Qt::red, 1, 20);
    SeguidorCursorV = CreaSeguidorDissenyador(PareRegles, Qt::red, 16, 1);
    SeguidorCuadreH = CreaSeguidorDissenyador(PareRegla, Qt::blue, 1, 20);
    SeguidorCuadreH2 = CreaSeguidorDissenyador(PareRegla, Qt::blue, 1, 20);
    SeguidorCuadreV = CreaSeguidorDissenyador(PareRegles, Qt::blue, 16, 1);
    SeguidorCuadreV2 = CreaSeguidorDissenyador(PareRegles, Qt::blue, 16, 1);
    // A value of 1 makes TimerSeguidorCursorTimer show the red line of that ruler; another value
    // hides it.
    TagSeguidorCursorH = TagSeguidorCursorV = 1;
    PareRegla->setVisible(usuari);
    PareRegles1->setVisible(usuari);

    // The pointer is polled every 10 milliseconds, because its moves over the page's widgets go to
    // those widgets and not to this window. Classic design hides these rulers, so the timer is not
    // started there.
    TimerSeguidorCursor = new QTimer(this);
    TimerSeguidorCursor->setInterval(10);
    connect(TimerSeguidorCursor, &QTimer::timeout, this, [this] { TimerSeguidorCursorTimer(); });
    if (usuari)
        TimerSeguidorCursor->start();
    connect(ParePlana->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { MiniGestorPareFullaPosChange(); });
    connect(ParePlana->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MiniGestorPareFullaPosChange(); });
}

void TFInforme::CarregaGlifs()
{
    const QList<QPair<QAbstractButton*, const char*>> glifs{
        {BDefinirPagina, "AJUSTAR_PAGINA"}, {BActivacionBandas, "ACTIVAR_SECCIONES"}, {BOrden, "ORDEN_SELECCION"},
        {BGrupos, "GRUPOS"}, {BCuadricula, "CUADRICULA"}, {BotoWizardColumna, "WIZARD_COLUMNA"},
        {BAlineaciones, "ALINEACIONES"}, {BDefectoIFR, "BOTO_DEFECTOIFR"}, {BCortar, "BOTO_CORTAR"},
        {BCopiar, "BOTO_COPIAR"}, {BPegar, "BOTO_PEGAR"}, {BImportar, "BOTO_IMPRT"}, {BExportar, "BOTO_EXPRT"}};
    // A missing picture is remembered on the button, and AplicaIdioma then gives that button a
    // short caption; so the glyphs have to be loaded before the language is applied.
    for (const auto& [boto, nom] : glifs)
        if (!PosaGlifDissenyadorInforme(boto, QString::fromLatin1(nom)))
            boto->setProperty("SenseGlif", true);
}

// ---- Language

void TFInforme::AplicaIdioma(TFitxerDLL* parFitxer)
{
    // A null file changes nothing: the texts and the language file set earlier stay.
    if (!parFitxer)
        return;
    FitxerIdioma = parFitxer;
    setWindowTitle(DonaTitolORecurs(parFitxer, 50002));
    const QList<QPair<QWidget*, int>> hints{
        {BDefinirPagina, 44020}, {BActivacionBandas, 44021}, {BOrden, 44022}, {BGrupos, 44023}, {BAyuda, 157},
        {BCuadricula, 44024}, {BAlineaciones, 44025}, {BotoWizardColumna, 44026}, {BCortar, 339}, {BCopiar, 118},
        {BPegar, 340}, {BImportar, EsDissenyador ? 341 : 96}, {BExportar, EsDissenyador ? 342 : 97},
        {BDefectoIFR, 347}, {BPantalla, 105}, {BGuardar, 98}, {BCancelar, 166}};
    // Has to come before the captions below, which read the Tag set here: BOrden without a picture
    // shows the first five characters of text 44022.
    for (const auto& [boto, text] : hints)
        PosaHintBotoDissenyador(boto, parFitxer, text);
    // Buttons whose picture is missing show the caption of their text instead.
    for (auto* boto : {static_cast<QAbstractButton*>(BDefinirPagina), static_cast<QAbstractButton*>(BActivacionBandas),
                       static_cast<QAbstractButton*>(BOrden), static_cast<QAbstractButton*>(BGrupos),
                       static_cast<QAbstractButton*>(BCuadricula), static_cast<QAbstractButton*>(BotoWizardColumna),
                       static_cast<QAbstractButton*>(BAlineaciones), static_cast<QAbstractButton*>(BCortar),
                       static_cast<QAbstractButton*>(BDefectoIFR), static_cast<QAbstractButton*>(BImportar),
                       static_cast<QAbstractButton*>(BExportar)})
        if (boto->property("SenseGlif").toBool())
            boto->setText(DonaTitolORecurs(parFitxer, boto->property("Tag").toInt()).left(5));
}

void TFInforme::PosaTitolInforme(const QString& parNom)
{
    // Replaces the general title that AplicaIdioma set. Folders are left out, so a path ending in
    // /ventas.ifr shows ventas.ifr after text 40562.
    setWindowTitle(DonaTitolORecurs(FitxerIdioma, 40562) + QLatin1Char(' ') + QFileInfo(parNom).fileName());
}

// ---- Layout

void TFInforme::ColocaBarraEines()
{
    // The frame height is both the top of the buttons and, with the window width, an input to the
    // rule that gives each button's left edge, so this runs again at each resize.
    const int f = DonaAlcadaMarcDialeg(DonaPantallaM61());
    const int w = width();
    const QList<QPair<QWidget*, TBotoDissenyador>> botons{
        {BDefinirPagina, TBotoDissenyador::BDefinirPagina}, {BActivacionBandas, TBotoDissenyador::BActivacionBandas},
        {BOrden, TBotoDissenyador::BOrden}, {BGrupos, TBotoDissenyador::BGrupos}, {BAyuda, TBotoDissenyador::BAyuda},
        {BCuadricula, TBotoDissenyador::BCuadricula}, {BotoWizardColumna, TBotoDissenyador::BotoWizardColumna},
        {BAlineaciones, TBotoDissenyador::BAlineaciones}, {BCortar, TBotoDissenyador::BCortar},
        {BCopiar, TBotoDissenyador::BCopiar}, {BPegar, TBotoDissenyador::BPegar},
        {BDefectoIFR, TBotoDissenyador::BDefectoIFR}, {BImportar, TBotoDissenyador::BImportar},
        {BExportar, TBotoDissenyador::BExportar}, {BPantalla, TBotoDissenyador::BPantalla},
        {BGuardar, TBotoDissenyador::BGuardar}, {BCancelar, TBotoDissenyador::BCancelar}};
    for (const auto& [boto, tipus] : botons)
        boto->setGeometry(EsquerraBotoDissenyador(tipus, f, w), f, kMidaBotoDissenyador, kMidaBotoDissenyador);
    // A palette handed in by the caller may live in another window; only one that sits on this bar
    // is moved.
    if (PaletaComponents && PaletaComponents->parentWidget() == Panel1)
        PaletaComponents->move(kEsquerraPaletaDissenyador, f);
}

void TFInforme::resizeEvent(QResizeEvent* parEvent)
{
    // parEvent may be null: ObreDissenyador calls this directly to lay out a window not yet shown,
    // so the sizes are read from the window and not from the event.
    QWidget::resizeEvent(parEvent);
    const int w = width(), h = height();
    constexpr int alcadaPanell = 42;
    Panel1->setGeometry(0, h - alcadaPanell, w, alcadaPanell);
    const bool usuari = EsDissenyUsuari();
    // User-level design gives up 20 pixels at the top and 18 at the left to the rulers: a window
    // of 1000 by 700 leaves the page area 982 by 638 above the panel of 42.
    const int dalt = usuari ? 20 : 0, esquerra = usuari ? 18 : 0;
    PareRegla->setGeometry(0, 0, w, 20);
    PareRegles1->setGeometry(0, dalt, 18, qMax(0, h - alcadaPanell - dalt));
    ParePlana->setGeometry(esquerra, dalt, qMax(0, w - esquerra), qMax(0, h - alcadaPanell - dalt));
    ColocaBarraEines();
    // The 1200 extra pixels leave room to scroll sideways beyond the window; a report wider than
    // that gets its own width.
    if (!usuari && Informe)
        ContingutParePlana->resize(qMax(ParePlana->viewport()->width() + 1200, Informe->Width()), Informe->Height());
}

void TFInforme::AjustaFullaPaper()
{
    // Only user-level design shows a paper sheet; the classic one sizes its content in
    // resizeEvent.
    if (!EsDissenyUsuari() || !Informe)
        return;
    const bool enPlana = EsEnPlanaDisseny(Informe);
    const TFullaDisseny fulla = CalculaFullaDisseny(*Informe, enPlana, ParePlana->pos());
    // The sheet is laid out from the unscrolled position. If a bar moves here, its signal also
    // realigns the rulers.
    ParePlana->horizontalScrollBar()->setValue(0);
    ParePlana->verticalScrollBar()->setValue(0);
    MiniGestorPareFulla->setGeometry(fulla.PareFulla);
    ContingutParePlana->resize(fulla.PareFulla.size());
    MiniGestorFulla->setGeometry(fulla.Fulla);
    MiniGestorFullaResize();
    // A negative width means that the pages keep their own; otherwise each page gets this same
    // width in twips.
    if (fulla.AmpladaPlanesTwips >= 0)
        for (int i = 0; i < Informe->count(); ++i)
            Informe->Plana(i)->SetTWidth(fulla.AmpladaPlanesTwips);
    // The report holds copies of the sheet's height and top, so they must be written again after
    // each change of the sheet.
    Informe->AlcadaZonaDisseny = fulla.Fulla.height();
    Informe->DesplacamentZonaDisseny = fulla.Fulla.top();
    // The sheet moved: the horizontal ruler counts from its printable area.
    Regla1->OrigenHoritzontal = 0;
}

void TFInforme::MiniGestorPareFullaPosChange()
{
    // The rulers lie outside the scrolled area and are moved to match it: a scroll of 100 right
    // and 40 down puts the horizontal ruler at 18 - 100 = -82 and the vertical strip at -40.
    Regla1->move(PareRegles1->width() - ParePlana->horizontalScrollBar()->value(), 0);
    PareRegles->move(0, -ParePlana->verticalScrollBar()->value());
    Regla1->repaint();
    PareRegles->repaint();
}

void TFInforme::MiniGestorFullaResize()
{
    const QRect r = MiniGestorFulla->geometry();
    // One pixel wider and taller than the sheet that lies over it, so the dotted line shows at the
    // right and bottom edges.
    MarcMiniGestorFulla->setGeometry(r.left(), r.top(), r.width() + 1, r.height() + 1);
}

void TFInforme::TimerSeguidorCursorTimer()
{
    const QPoint cursor = QCursor::pos();
    if (TagSeguidorCursorV == 1) {
        SeguidorCursorV->raise();
        // Measured in PareRegles, the strip that scrolls, so the line stays level with the pointer
        // at any scroll position.
        SeguidorCursorV->move(0, PareRegles->mapFromGlobal(cursor).y());
        SeguidorCursorV->show();
    } else {
        SeguidorCursorV->hide();
    }
    if (TagSeguidorCursorH == 1) {
        const int x = PareRegla->mapFromGlobal(cursor).x();
        SeguidorCursorH->move(x, 0);
        // Columns 0 to 17 are the corner beside the vertical ruler, where there is nothing to
        // measure.
        SeguidorCursorH->setVisible(x > 17);
        SeguidorCursorH->raise();
    } else {
        SeguidorCursorH->hide();
    }
}

void TFInforme::wheelEvent(QWheelEvent* parEvent)
{
    QScrollBar* barra = ParePlana->verticalScrollBar();
    // One event is one step of 20 pixels, however large its angle.
    barra->triggerAction(parEvent->angleDelta().y() >= 0 ? QAbstractSlider::SliderSingleStepSub
                                                         : QAbstractSlider::SliderSingleStepAdd);
    parEvent->accept();
}

void TFInforme::Refresca()
{
    if (!Informe)
        return;
    // Every page, also one made since, tells the window when its selection changes.
    for (int i = 0; i < Informe->count(); ++i)
        if (TPlanaDisseny* plana = Informe->Plana(i); plana && !plana->OnCanviSeleccio)
            plana->OnCanviSeleccio = [this](TPlanaDisseny&) { CanviSeleccio(); };
    // Placing comes first, so that the view is not synchronised with old positions.
    Informe->RecolocaPlanes();
    if (VistaInforme)
        VistaInforme->Sincronitza();
}

void TFInforme::CanviSeleccio()
{
    const bool hiHa = Informe && !Informe->LlistaSeleccioPropia().isEmpty();
    BCortar->setEnabled(hiHa);
    BCopiar->setEnabled(hiHa);
    // The clipboard is read again because another program may have replaced its content since the
    // last check.
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    BPegar->setEnabled(mime && mime->hasFormat(QString::fromLatin1(kMimeComponentsDisseny)));
}

void TFInforme::RecalculaLimitsPantalla()
{
    // Sets the pixel bounds from the twips at a fixed 96 pixels an inch, so that what is saved
    // does not depend on this screen. The division drops fractions: 1000 twips give 96000 / 1440 =
    // 66 pixels. A caller that keeps the designer open afterwards must undo it with
    // RestauraLimitsItems.
    if (!Informe)
        return;
    for (TComponentInforme* c : Informe->Components()) {
        auto* item = dynamic_cast<TItemInforme*>(c);
        // A page is an item too, but its size is left alone.
        if (!item || dynamic_cast<TPlanaDisseny*>(item))
            continue;
        auto* formula = dynamic_cast<TFormula*>(item);
        // Kept aside and written back, so that setting the bounds cannot alter the formula's
        // export coordinate.
        const qint32 exportacio = formula ? formula->CoordenadaExport : 0;
        item->SetBoundsPlataforma(item->TLeft() * 96 / 1440, item->TTop() * 96 / 1440, item->TWidth() * 96 / 1440,
                                  item->THeight() * 96 / 1440);
        if (formula)
            formula->CoordenadaExport = exportacio;
    }
}

// ---- Placement over the main window

void TFInforme::ColocaSobrePrincipal()
{
    QWidget* principal = FinestraPrincipalM61();
    // A maximised designer already fills its monitor, so it is given no other place.
    if (!principal || (windowState() & Qt::WindowMaximized))
        return;
    const tM61Pantalla pantalla = DonaPantallaM61();
    const int menu = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect lloc = LlocDissenyador(principal->geometry(), principal->size(), pantalla.Complement,
                                       M61GLOB && M61GLOB->CodiModul.isEmpty(), menu);
    // Not smaller than the main window (parked above the screen, less its menu), not larger
    // than the monitor's work area.
    if (pantalla.Complement)
        setMinimumSize(principal->width(), qMax(0, principal->height() - menu));
    // expandedTo keeps the maximum from falling below the minimum when the main window is larger
    // than the work area.
    if (const QScreen* monitor = DonaMonitorActiu())
        setMaximumSize(monitor->availableGeometry().size().expandedTo(minimumSize()));
    // The flag tells moveEvent that this move is wanted; without it the designer would try to
    // correct its own placement.
    fColocant = true;
    setGeometry(lloc);
    fColocant = false;
}

void TFInforme::moveEvent(QMoveEvent* parEvent)
{
    QWidget::moveEvent(parEvent);
    if (fColocant || !isVisible())
        return;
    // Moves are overridden: over the main window, or at the monitor's corner when maximised.
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return;
    QPoint lloc;
    if (windowState() & Qt::WindowMaximized) {
        const QScreen* monitor = DonaMonitorActiu();
        if (!monitor)
            return;
        lloc = monitor->geometry().topLeft();
    } else {
        const tM61Pantalla pantalla = DonaPantallaM61();
        const int v = DesplacamentVerticalDissenyador(pantalla.Complement, false, false, 0);
        lloc = QPoint(principal->x(), principal->y() - v);
    }
    // Moving from inside a move event can bring another one, which fColocant stops. A window
    // already in place is not moved again.
    if (pos() != lloc) {
        fColocant = true;
        move(lloc);
        fColocant = false;
    }
}

void TFInforme::changeEvent(QEvent* parEvent)
{
    QWidget::changeEvent(parEvent);
    if (parEvent->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Activat();
        else
            FormDeactivate();
    } else if (parEvent->type() == QEvent::WindowStateChange) {
        // A maximised designer is not restored (the caption's double click does nothing).
        const auto* canvi = static_cast<QWindowStateChangeEvent*>(parEvent);
        // Undoes only the step from maximised to not maximised, and does so on the next turn of
        // the event loop, when the change being reported is over.
        if ((canvi->oldState() & Qt::WindowMaximized) && !(windowState() & Qt::WindowMaximized))
            QTimer::singleShot(0, this, [this] { setWindowState(windowState() | Qt::WindowMaximized); });
    }
}

void TFInforme::Activat()
{
    AmagaFinestraProces();
    // Placed again at each activation, in case the main window has moved meanwhile.
    if (!(windowState() & Qt::WindowMaximized))
        ColocaSobrePrincipal();
    if (BPantalla->isEnabled() && BPantalla->isVisible())
        BPantalla->setFocus();
}

void TFInforme::FormDeactivate()
{
    // fTancant keeps the close question, which also takes the activation away, from starting a
    // second close.
    if (fTancant || !isVisible())
        return;
    // Another window of the program became active: the designer closes through its question;
    // its own modal dialogs and the help window do not count.
    QTimer::singleShot(0, this, [finestra = QPointer<TFInforme>(this)] {
        // Checked on the next turn of the event loop, when the new active window is known; by then
        // the designer may be gone, closing or active again.
        if (!finestra || finestra->fTancant || !finestra->isVisible() || finestra->isActiveWindow())
            return;
        QWidget* activa = QApplication::activeWindow();
        // No active window means that the user went to another program, and the designer then
        // stays open.
        if (!activa || QApplication::activeModalWidget())
            return;
        if (QString::fromLatin1(activa->metaObject()->className()).toUpper().startsWith(QLatin1String("TM61HELP3F")) ||
            activa->objectName().toUpper().startsWith(QLatin1String("TM61HELP3F")))
            return;
        // A window whose chain of parents leads here belongs to the designer and does not close
        // it.
        for (QWidget* w = activa; w; w = w->parentWidget())
            if (w == finestra)
                return;
        if (dynamic_cast<TFAlineacions*>(activa))
            return;
        finestra->BCancelarClick();
    });
}

// ---- Keys

bool TFInforme::eventFilter(QObject* parObjecte, QEvent* parEvent)
{
    // The filter sees the keys of the whole application, so it keeps to controls of this window
    // and steps back while a modal dialog is open. Returning true stops the key before its control
    // gets it.
    if (parEvent->type() == QEvent::KeyPress) {
        auto* control = qobject_cast<QWidget*>(parObjecte);
        if (control && control->window() == this && !QApplication::activeModalWidget())
            return TractaTecla(static_cast<QKeyEvent*>(parEvent));
    }
    return QWidget::eventFilter(parObjecte, parEvent);
}

void TFInforme::keyPressEvent(QKeyEvent* parEvent)
{
    if (!TractaTecla(parEvent))
        QWidget::keyPressEvent(parEvent);
}

bool TFInforme::TractaTecla(QKeyEvent* parEvent)
{
    // The keypad flag is dropped and what remains must be Ctrl alone, so Ctrl+Shift+C does not
    // copy. A shortcut whose button is disabled goes on to the code after the switch.
    const Qt::KeyboardModifiers mods = parEvent->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    switch (parEvent->key()) {
    case Qt::Key_X:
        if (ctrl && BCortar->isEnabled()) {
            mCortarClick();
            return true;
        }
        break;
    case Qt::Key_C:
        if (ctrl && BCopiar->isEnabled()) {
            mCopiarClick();
            return true;
        }
        break;
    case Qt::Key_V:
        if (ctrl && BPegar->isEnabled()) {
            mPegarClick();
            return true;
        }
        break;
    case Qt::Key_Escape:
        BCancelarClick();
        return true;
    case Qt::Key_Delete:
        EsborraSeleccio();
        return true;
    default:
        break;
    }
    // Typing goes to the one label or formula selected.
    if (!Informe || Informe->LlistaSeleccioPropia().count() != 1)
        return false;
    // A text item that already has the focus keeps it, so that typing in it is not disturbed.
    const auto* focus = dynamic_cast<TVistaItemDisseny*>(QApplication::focusWidget());
    if (focus && dynamic_cast<TNouCustomEdit*>(focus->Item()))
        return false;
    TItemInforme* item = Informe->LlistaSeleccioPropia().Items().value(0);
    if (!dynamic_cast<TNouCustomEdit*>(item))
        return false;
    // Only the focus moves here. The method still returns false, so the key goes on its normal
    // way.
    if (auto* plana = TVistaPlanaDisseny::De(dynamic_cast<TPlanaDisseny*>(item->Pare())))
        if (TVistaItemDisseny* vista = plana->VistaItem(item))
            vista->setFocus();
    return false;
}

// ---- Saving and closing

void TFInforme::GuardaLlibreria()
{
    // A report opened without a library table has no row, and nothing is written here.
    if (!Llibreria || !Informe)
        return;
    // The table belongs to the caller and may stand on another row by now; the edit has to hit the
    // row the report came from.
    if (MarcaLlibreria)
        Llibreria->RestauraPosicio(*MarcaLlibreria);
    Llibreria->Edit();
    try {
        // Compressed, because ObreDissenyadorLlibreria decompresses this same field when it opens
        // the report.
        Llibreria->FieldByName(QStringLiteral("INFORME")).SetAsBytes(ComprimeixZlib(Informe->GuardaEnStream()));
        Llibreria->Post();
    } catch (...) {
        // Takes the row out of edit mode before the fault goes on to the caller, which shows the
        // message.
        Llibreria->Cancel();
        Refresca();
        throw;
    }
    Refresca();
}

void TFInforme::BGuardarClick(QObject*)
{
    // The bounds are set first because the stream is written from them. If the write fails they go
    // back and the window stays open; after a success they need no repair, since the window
    // closes.
    RecalculaLimitsPantalla();
    try {
        GuardaLlibreria();
    } catch (...) {
        RestauraLimitsItems();
        throw;
    }
    // 10 tells FormCloseQuery to close without asking; it becomes 1 there.
    ModalResult = 10;
    close();
}

void TFInforme::RestauraLimitsItems()
{
    if (!Informe)
        return;
    // Giving each item its own twips again makes its pixel bounds follow this screen once more,
    // after RecalculaLimitsPantalla fixed them at 96 pixels an inch.
    for (TComponentInforme* c : Informe->Components())
        if (auto* item = dynamic_cast<TItemInforme*>(c); item && !dynamic_cast<TPlanaDisseny*>(item))
            item->SetTBounds(item->TLeft(), item->TTop(), item->TWidth(), item->THeight());
    Refresca();
}

void TFInforme::BCancelarClick()
{
    // This only requests the close: the question and a possible save come from closeEvent, through
    // FormCloseQuery.
    ModalResult = 3;
    close();
}

// Answers whether the window may close. An import (5) and a finished save or deletion (10) pass
// without a question. Otherwise Yes (6) saves and gives 1, No (7) closes and leaves the result as
// it is, and another answer keeps the window open.
bool TFInforme::FormCloseQuery()
{
    if (ModalResult == 5)
        return true;
    if (ModalResult == 10) {
        ModalResult = 1;
        return true;
    }
    const QString nom = Informe ? Informe->NomInforme.trimmed() : QString();
    const int resposta = MostraPreguntaStd(DonaTitolORecurs(FitxerIdioma, 40000),
                                           DonaTitolFormat(FitxerIdioma, 50081, {nom + QLatin1Char(' ')}),
                                           bsSi | bsNo, FitxerIdioma);
    if (resposta == 7)
        return true;
    if (resposta != 6)
        return false;
    // Yes: saved as the save button does, and closed by it.
    try {
        RecalculaLimitsPantalla();
        GuardaLlibreria();
    } catch (const EM72Error& e) {
        RestauraLimitsItems();
        MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma, 40002), e.Missatge(), FitxerIdioma);
        return false;
    }
    ModalResult = 1;
    return true;
}

void TFInforme::closeEvent(QCloseEvent* parEvent)
{
    // While the question is on screen a second close request is ignored, so that only one question
    // runs.
    if (fTancant) {
        parEvent->ignore();
        return;
    }
    fTancant = true;
    const bool tanca = FormCloseQuery();
    if (!tanca) {
        fTancant = false;
        // The 3 of the cancel button is cleared when the close is refused, so that a later close
        // from the caption starts from 0 again.
        if (ModalResult == 3)
            ModalResult = 0;
        parEvent->ignore();
        return;
    }
    if (Llibreria) {
        // The row mark is of use only while the table is open, so it goes first.
        MarcaLlibreria.reset();
        Llibreria->Close();
    }
    // Hidden and not deleted, as the palette may be the caller's.
    if (PaletaComponents)
        PaletaComponents->hide();
    // The preview is a child of this window and dies with it, so the next designer has to make its
    // own.
    PreviewDissenyador = nullptr;
    // Stored here because the window, and ModalResult with it, is destroyed after this event.
    ResultatDarrerDissenyador = ModalResult;
    QApplication::restoreOverrideCursor();
    parEvent->accept();
}

// ---- Default report, import, export

void TFInforme::BDefectoIFRClick()
{
    const QString nom = Informe ? Informe->NomInforme.trimmed() : QString();
    const int resposta = MostraPreguntaStd(DonaTitolORecurs(FitxerIdioma, 40000),
                                           DonaTitolFormat(FitxerIdioma, 50096, {nom}), bsSi | bsNo, FitxerIdioma);
    // Only Yes deletes the user's copy (closing the question keeps it).
    if (resposta != 6)
        return;
    if (Llibreria) {
        // The deletion must hit the row the report came from, wherever the table stands now.
        if (MarcaLlibreria)
            Llibreria->RestauraPosicio(*MarcaLlibreria);
        Llibreria->Delete();
    }
    // Closes as after a save: there is no point in asking about changes to a copy that has just
    // been deleted.
    ModalResult = 10;
    close();
}

void TFInforme::BImportarClick()
{
    const QString nom = QFileDialog::getOpenFileName(this, DonaTitolORecurs(FitxerIdioma, 50075), QStringLiteral("*.ifr"),
                                                     DonaTitolORecurs(FitxerIdioma, 50078), nullptr,
                                                     QFileDialog::DontUseNativeDialog);
    if (nom.isEmpty())
        return;
    // The name as chosen: the folders and files of this system tell letter cases apart, so an
    // upper-cased path would name no file for the caller to open.
    FitxerImportar = nom;
    // 5 closes without the question, and FitxerImportar names the report chosen to take the place
    // of this one.
    ModalResult = 5;
    close();
}

void TFInforme::BExportarClick()
{
    QFileDialog dialeg(this, DonaTitolORecurs(FitxerIdioma, 50077), QString(), DonaTitolORecurs(FitxerIdioma, 50078));
    dialeg.setOptions(QFileDialog::DontUseNativeDialog);
    dialeg.setAcceptMode(QFileDialog::AcceptSave);
    dialeg.setFileMode(QFileDialog::AnyFile);
    dialeg.setDefaultSuffix(QStringLiteral("ifr"));
    dialeg.selectFile(QStringLiteral("*.ifr"));
    if (dialeg.exec() != QDialog::Accepted || dialeg.selectedFiles().isEmpty())
        return;
    // The name as chosen: on a disk that tells letter cases apart an upper-cased name would be
    // another file than the one the overwrite question was about.
    const QString nom = dialeg.selectedFiles().first();
    // Written aside and put in place whole: a failed write leaves an earlier export as it was.
    QSaveFile fitxer(nom);
    if (!fitxer.open(QIODevice::WriteOnly))
        throw EM72Error(fitxer.errorString() + QStringLiteral(": ") + nom);
    // Written with the same screen-free bounds a save gives the library row, so that the file
    // and the row hold the same definition.
    RecalculaLimitsPantalla();
    const QByteArray dades = Informe->GuardaEnStream();
    // Put back before the bytes are written, so that the throw below leaves the designer's bounds
    // right too.
    RestauraLimitsItems();
    // commit() puts the finished temporary file in place under the chosen name. A short write
    // throws before that, so the name keeps its earlier content.
    if (fitxer.write(dades) != dades.size() || !fitxer.commit())
        throw EM72Error(fitxer.errorString() + QStringLiteral(": ") + nom);
}

// ---- Clipboard and deletion

void TFInforme::mCopiarClick()
{
    if (!Informe)
        return;
    // No value means that there is nothing to place, and the clipboard keeps what it had.
    const std::optional<QByteArray> entrada = EscriuItemsPortapapers(Informe->LlistaSeleccioPropia().Items());
    if (!entrada)
        return;
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kMimeComponentsDisseny), *entrada);
    // The clipboard takes over the object, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    BPegar->setEnabled(true);
}

void TFInforme::mCortarClick()
{
    if (!Informe)
        return;
    // More than 200 selected: copy refuses them, and nothing is deleted either.
    if (Informe->LlistaSeleccioPropia().count() > kMaximItemsPortapapers)
        return;
    mCopiarClick();
    EsborraSeleccio();
}

void TFInforme::EsborraSeleccio()
{
    if (!Informe)
        return;
    // A separate list, since deleting items changes the selection it was read from.
    const QList<TItemInforme*> items = Informe->LlistaSeleccioPropia().Items();
    if (items.isEmpty())
        return;
    // The callback asks about one identifier and agrees only on Yes. Without the global object or
    // its language the question is still asked, with no text.
    EsborraItemsSeleccionats(items, [](const QString& parIdentificador) {
        const QString text = M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixSenseHint(40446) : QString();
        const QString titol = M61GLOB && M61GLOB->Idioma ? M61GLOB->Idioma->LlegeixSenseHint(170) : QString();
        return MostraMissatge(QString(text).arg(parIdentificador), m61Confirmacio, m61b::Si | m61b::No, 0, titol) ==
               m61r::Si;
    });
    // The user may have refused some items, so the buttons follow what is still selected.
    BCortar->setEnabled(!Informe->LlistaSeleccioPropia().isEmpty());
    BCopiar->setEnabled(!Informe->LlistaSeleccioPropia().isEmpty());
    Refresca();
}

void TFInforme::mPegarClick()
{
    // Pasting needs a current page; an index outside 0 to count() - 1 means that there is none.
    if (!Informe || Informe->PlanaActual() < 0 || Informe->PlanaActual() >= Informe->count())
        return;
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasFormat(QString::fromLatin1(kMimeComponentsDisseny)))
        return;
    TPlanaDisseny& plana = *Informe->Plana(Informe->PlanaActual());
    EnganxaItemsPortapapers(mime->data(QString::fromLatin1(kMimeComponentsDisseny)), *Informe, plana);
    Refresca();
}

void TFInforme::mAlineacionesClick()
{
    // Created on first use and then kept. The window is not modal, so the user can go on working
    // in the designer beside it, and FormDeactivate does not close the designer when it becomes
    // active.
    if (!FAlineacions)
        FAlineacions = new TFAlineacions(this);
    FAlineacions->show();
    FAlineacions->raise();
}

// ---- Openers

QWidget* DonaPareInforme(const TFInforme& parFinestra)
{
    // User-level pages lie on the paper sheet, classic ones directly on the scrolled content.
    return EsDissenyUsuari() ? static_cast<QWidget*>(parFinestra.MiniGestorFulla) : parFinestra.ContingutParePlana;
}

TFInforme* DonaDissenyadorInforme(const TInforme* parInforme)
{
    // Without this test a null argument would match a window whose report is not set yet.
    if (!parInforme)
        return nullptr;
    for (TFInforme* f : LlistaFinestresDissenyador())
        if (f->Informe == parInforme)
            return f;
    return nullptr;
}

TFInforme* DonaDissenyador(const QWidget* parControl)
{
    // The climb starts at the control itself, so a designer window passed in is its own answer.
    for (const QWidget* w = parControl; w; w = w->parentWidget())
        if (auto* f = dynamic_cast<const TFInforme*>(w))
            return const_cast<TFInforme*>(f);
    return nullptr;
}

// Returns a copy, so a caller may close windows while going through it.
QList<TFInforme*> DissenyadorsOberts() { return LlistaFinestresDissenyador(); }

std::optional<m61::TDisposicioFull> DisposicioFullDissenyador(const QObject* parControl)
{
    const TInforme* informe = InformeDeControlDissenyador(parControl);
    TFInforme* finestra = DonaDissenyadorInforme(informe);
    // There is a sheet to measure only at user level and with a window open on the report;
    // otherwise the caller gets no value.
    if (!finestra || !EsDissenyUsuari())
        return std::nullopt;
    m61::TDisposicioFull disposicio;
    disposicio.EnDissenyUsuari = true;
    disposicio.MarIz = informe->MarIz();
    disposicio.AmpleReglaVertical = EsEnPlanaDisseny(informe) ? finestra->PareRegles1->width() : 0;
    disposicio.EsquerraFull = finestra->MiniGestorFulla->x();
    if (const auto* plana = dynamic_cast<const TPlanaDisseny*>(parControl)) {
        QList<std::pair<qint32, bool>> anteriors;
        // Collects the height and visibility of the pages before this one: a page with Tag 2 takes
        // those of pages 0 and 1, and its offset is worked out from them and MarSu.
        for (int i = 0; i < plana->Tag && i < informe->count(); ++i)
            if (const TPlanaDisseny* p = informe->Plana(i))
                anteriors.append({p->THeight(), p->Visible});
        disposicio.DesplacamentPlana = m61::DesplacamentPlanaDeMides(informe->MarSu(), anteriors);
    }
    return disposicio;
}

// Opens a designer on parStream or, when that is null, on the file named parNom. The unique
// pointers free the report and the window if a step throws; on success the window is released to
// the caller and deletes itself on closing. It is not shown here.
TFInforme* ObreDissenyador(const QByteArray* parStream, TFitxerDLL* parFitxer, TPaletaComponents* parPaleta,
                           TLlistaAliases* parAliases, const QString& parNom)
{
    std::unique_ptr<TFInforme> finestra;
    {
        TCursorEsperaDissenyador espera;
        auto informe = std::make_unique<TInforme>();
        informe->SetFitxerIdioma(parFitxer);
        if (parAliases)
            informe->SetLlistaAliasesExterna(parAliases);
        if (parStream) {
            informe->LlegeixDeStream(*parStream, parNom);
        } else {
            QFile fitxer(parNom);
            if (!fitxer.open(QIODevice::ReadOnly))
                throw EM72Error(fitxer.errorString() + QStringLiteral(": ") + parNom);
            informe->LlegeixDeStream(fitxer.readAll(), parNom);
        }
        PosaVariablesInforme(*informe, informe->Orientacion == TOrientacion::toForzarApaisada);

        finestra = std::make_unique<TFInforme>();
        if (QWidget* principal = FinestraPrincipalM61())
            finestra->setWindowState(principal->windowState() & Qt::WindowMaximized);
        finestra->ColocaSobrePrincipal();
        // From here on the window owns the report, and Informe is the plain pointer the other
        // methods use. The layout below needs it: AjustaFullaPaper does nothing without a report.
        finestra->fInformePropi = std::move(informe);
        finestra->Informe = finestra->fInformePropi.get();
        finestra->AplicaIdioma(parFitxer);
        // The hidden window has had no resize event, so the layout is run by hand. It comes before
        // AjustaFullaPaper, which reads the position of ParePlana.
        finestra->resizeEvent(nullptr);
        finestra->AjustaFullaPaper();
        if (parAliases)
            finestra->Informe->SetLlistaAliasesExterna(parAliases);
        finestra->Panel1->show();

        // Without a palette from the caller the window makes one on its own bar, which then owns
        // it; ColocaBarraEines below moves it into place.
        if (!parPaleta) {
            parPaleta = new TPaletaComponents(finestra->Panel1);
            parPaleta->SetFitxerIdioma(parFitxer);
            parPaleta->show();
        }
        finestra->PaletaComponents = parPaleta;
        finestra->ColocaBarraEines();

        TInforme& informeObert = *finestra->Informe;
        informeObert.LlistaSeleccioPropia().CreaMarc = &TModiTot::Crea;
        informeObert.SetEstatDisseny(parPaleta);
        informeObert.NomInforme = informeObert.NomFitxerInforme = parNom;
        informeObert.TitolsAlsRegles = EsDissenyUsuari();
        informeObert.PosaPareTitols(finestra.get());
        // Comes after the settings above, so that the view is built on a report already prepared
        // for design.
        finestra->VistaInforme = new TVistaInforme(informeObert, DonaPareInforme(*finestra), finestra->PareRegles);
        finestra->Refresca();
        finestra->PosaTitolInforme(parNom);
    }
    finestra->ParePlana->horizontalScrollBar()->setValue(0);
    finestra->ParePlana->verticalScrollBar()->setValue(0);
    if (!EsDissenyUsuari())
        finestra->ContingutParePlana->resize(finestra->ParePlana->viewport()->width() + 1200,
                                             finestra->Informe->Height());
    // Lets pending events run before the view goes to the corner and the pages are placed once
    // more.
    QApplication::processEvents();
    finestra->VistaInforme->move(0, 0);
    finestra->Refresca();
    return finestra.release();
}

TFInforme* ObreDissenyadorLlibreria(TFitxerDLL* parFitxer, TPaletaComponents* parPaleta, TM61Taula& parLlibreria,
                                    TLlistaAliases* parAliases)
{
    const QString nom = parLlibreria.FieldByName(QStringLiteral("NOMBRE")).AsString();
    // A row without a name opens nothing, so callers must expect null.
    if (nom.trimmed().isEmpty())
        return nullptr;
    const QByteArray definicio =
        DescomprimeixZlib(parLlibreria.FieldByName(QStringLiteral("INFORME")).AsBytes());
    TFInforme* finestra = ObreDissenyador(&definicio, parFitxer, parPaleta, parAliases, nom);
    // The mark and the plain pointer tie the window to this row. parLlibreria must outlive the
    // window, which returns to the row to save or delete it and closes the table at the end.
    finestra->MarcaLlibreria = std::make_unique<TPosicioTaula>(parLlibreria.DonaPosicio());
    finestra->Llibreria = &parLlibreria;
    // The button deletes the row, so it is switched off for the tables that LlibreriaSenseDefecte
    // picks out.
    if (LlibreriaSenseDefecte(parLlibreria.TableName()))
        finestra->BDefectoIFR->setEnabled(false);
    return finestra;
}

void RevisaImatgesInforme(TFInforme& parFinestra)
{
    if (!parFinestra.PaletaComponents || !parFinestra.Informe)
        return;
    QToolButton* boto = parFinestra.PaletaComponents->Boto(7);
    if (!boto)
        return;
    // Off until a table proves otherwise: the button comes on when at least one open table has a
    // field of type C under the name derived from its first field.
    boto->setEnabled(false);
    try {
        const TAvaluadorBasic* avaluador = parFinestra.Informe->Avaluador();
        const TLlistaAliases* aliases = avaluador ? avaluador->LlistaAliases() : nullptr;
        if (!aliases)
            return;
        for (const TLlistaAliasItem& alias : aliases->Lista) {
            auto* taula = dynamic_cast<NouTTableInforme*>(alias.Taula.data());
            if (!taula || !taula->Oberta() || !taula->Taula())
                continue;
            const QStringList camps = taula->Taula()->FieldNames();
            if (camps.isEmpty())
                continue;
            const QString nom = NomCampImatgeDissenyador(camps.first());
            // The name is looked up first, so FieldByName is not asked for a field the table
            // lacks.
            if (camps.contains(nom, Qt::CaseInsensitive) && taula->Taula()->FieldByName(nom).DataType() == QLatin1Char('C'))
                boto->setEnabled(true);
        }
    } catch (const EM72Error&) {
        // The button stays as it was when the fault came.
    }
}

// ---- The tool bar's dialogs

void TFInforme::mDefinirPaginaClick() { EditaPaginaInforme(*this); }

void TFInforme::BActivacionBandasClick() { EditaSeccionsInforme(*this); }

void TFInforme::mCuadriculaClick() { EditaReixa(*this); }

TAliasDef& TFInforme::DonaAliasPrincipal() const
{
    // Case is ignored in the comparison. A missing report or alias ends in an exception, so
    // callers get a reference they can use and need no null test.
    const QString nom = Informe ? Informe->NomTaulaPrincipal.toUpper() : QString();
    if (Informe)
        for (const auto& [alias, definicio] : Informe->NomsAlias)
            if (definicio && definicio->Alias.toUpper() == nom)
                return *definicio;
    // The list's index error, in the words the run uses for the same fault.
    throw EM72Error(QStringLiteral("No hay tabla principal"));
}

void TFInforme::BOrdenClick()
{
    if (!Informe)
        return;
    TAliasDef& principal = DonaAliasPrincipal();
    TAvaluadorBasic& avaluador = Informe->AvaluadorPropi();
    TLlistaAliases* aliases = avaluador.LlistaAliases();
    // Stays 0 when the main alias is not in the list.
    int posicio = 0;
    if (aliases)
        for (int i = 0; i < aliases->Lista.size(); ++i)
            if (aliases->Lista[i].Alias().compare(principal.Alias, Qt::CaseInsensitive) == 0) {
                posicio = i;
                break;
            }
    TFDconfig2 dialeg(this);
    dialeg.SetFitxerIdioma(FitxerIdioma);
    dialeg.PreparaOrdre(principal, avaluador, this, aliases, posicio);
    dialeg.exec();
}

void TFInforme::BGruposClick()
{
    if (!Informe)
        return;
    TDiaGrup dialeg(*Informe, this);
    OmpleGrups(dialeg, Informe->NumeroGrups);
    // Runs when the dialog is about to close, and caNone holds it open. The local dialog can be
    // captured by reference because exec() returns before it goes out of scope.
    dialeg.Valors().OnClose = [this, &dialeg](TValorsPareDia&, TAccioTanca& parAccio) {
        if (!TancaGrups(dialeg))
            parAccio = TAccioTanca::caNone;
    };
    dialeg.SetFitxerIdioma(FitxerIdioma);
    dialeg.Valors().Avaluador = &Informe->AvaluadorPropi();
    dialeg.exec();
    Refresca();
}

void TFInforme::OmpleGrups(TDiaGrup& parDialeg, int parNivell)
{
    const int n = Informe->NumeroGrups;
    parDialeg.Grupo->clear();
    // The list runs from level n down to 1, so index 0 is level n: with 2 groups and Detall 4 it
    // shows the captions of pages 2 and 3.
    for (int k = n; k >= 1; --k)
        parDialeg.Grupo->addItem(Informe->Plana(Informe->Detall - k)->Caption);
    parDialeg.Grupo->setCurrentIndex(n > 0 ? 0 : -1);
    // A level outside 1 to n shows no record, which covers a report with no groups.
    if (parNivell >= 1 && parNivell <= n) {
        const TCampsGrup grup = parDialeg.Grups.LlegeixGrup(parNivell);
        parDialeg.MostraRegistre(grup, grup.Titol);
    }
}

void TFInforme::AplicaGrups(TDiaGrup& parDialeg)
{
    const int resultat = parDialeg.Valors().ModalResult;
    if (resultat != mrOk && resultat != mrRetry)
        return;
    // The destructor adjusts the heights even when AplicaGrups throws halfway, since the groups
    // applied until then stay in the report.
    struct TAjustaAlcada {
        TInforme* Informe;
        ~TAjustaAlcada() { Informe->AjustaAlcada(); }
    } ajusta{Informe};
    parDialeg.Grups.AplicaGrups();
}

bool TFInforme::TancaGrups(TDiaGrup& parDialeg)
{
    const int resultat = parDialeg.Valors().ModalResult;
    bool tanca = true;
    try {
        AplicaGrups(parDialeg);
    } catch (const EM72Error& e) {
        // What was applied before the fault stays; the dialog stays open with the message.
        MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma, 40002), e.Missatge(), FitxerIdioma);
        tanca = false;
    }
    // Groups added in the dialog are dropped again on cancel; AplicaGrups has changed nothing for
    // that result.
    if (resultat == mrCancel)
        parDialeg.Grups.CancelaAfegits();
    Refresca();
    // mrRetry applies the groups and keeps the dialog open for more; 3 keeps it open without
    // applying.
    if (resultat == 3 || resultat == mrRetry)
        tanca = false;
    if (!tanca)
        parDialeg.ActivaControls(parDialeg.ZonaFocus);
    return tanca;
}

void TFInforme::BotoWizardColumnaClick()
{
    if (!Informe)
        return;
    TWizColF assistent(*this, this);
    TFLlistaCamps::ExecutaAssistentColumnes(assistent, &Informe->AvaluadorPropi(),
                                            M61GLOB && M61GLOB->Idioma ? &M61GLOB->Idioma->Fitxer : nullptr);
    Refresca();
}

tM72Printer& TFInforme::ImpressoraDissenyador(TFPreview& parPreview)
{
    // A printer set on the window goes before the preview's own.
    return Impressora ? *Impressora : parPreview.ImpressoraInforme();
}

void TFInforme::BPantallaClick()
{
    if (!Informe)
        return;
    // Made once and kept for later presses. If the set-up throws, the half-made preview is
    // deleted, so that the next press starts anew.
    if (!PreviewDissenyador) {
        auto* preview = new TFPreview(this);
        try {
            preview->setObjectName(QStringLiteral("PreviewDissenyador"));
            preview->PermetModeProgramador = false;
            if (FitxerIdioma)
                preview->PosaFitxerIdioma(FitxerIdioma);
            preview->setEnabled(true);
            preview->TextIdentitat = LiniaIdentificacioPreview(Llibreria ? Llibreria->TableName() : QString(),
                                                               Informe->NomInforme, QString());
        } catch (...) {
            delete preview;
            PreviewDissenyador = nullptr;
            throw;
        }
        PreviewDissenyador = preview;
    }
    // The cast relies on the global holding nothing but a TFPreview.
    auto* preview = static_cast<TFPreview*>(PreviewDissenyador.data());
    tM72Printer& impressora = ImpressoraDissenyador(*preview);
    // No usable printer: the message and no preview.
    if (impressora.Printers().isEmpty() || !impressora.ModeDispositiu()) {
        MostraMissatgeIdioma(221, m61Informacio, m61b::Ok, 0, 5102);
        return;
    }
    preview->Impressora = &impressora;
    // The report's forced paper on the preview's printer, and in the framework's printer
    // settings, for the span of the preview; the printer gets back its own after.
    PaperForcat paper(impressora, *Informe);
    if (paper.Actiu())
        EscriuPaperConfiguracio(paper.Aplicat);

    // For the run, the main alias's first filter is replaced by the condition as evaluated, and
    // afterwards a saved one is put back, also when the run fails. The evaluation works on a copy,
    // so a refusal there leaves the filter untouched.
    TAliasDef* principal = nullptr;
    QString condicioDesada;
    try {
        principal = &DonaAliasPrincipal();
        condicioDesada = principal->Filtre.value(0);
        QString condicio = condicioDesada;
        if (!AvaluaCondicioPregunta(condicio, Informe->AvaluadorPropi().LlistaAliases(), Informe->AvaluadorPropi()))
            return;
        if (!principal->Filtre.isEmpty())
            principal->Filtre[0] = condicio;
        ExecutaPreviewDissenyador(*preview);
    } catch (const EM72Error& e) {
        if (principal && !condicioDesada.isEmpty() && !principal->Filtre.isEmpty())
            principal->Filtre[0] = condicioDesada;
        delete PreviewDissenyador.data();
        PreviewDissenyador = nullptr;
        // A failed preview tells why once the designer is back as it was.
        MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma, 40002), e.Missatge(), FitxerIdioma);
        return;
    }
    if (principal && !condicioDesada.isEmpty() && !principal->Filtre.isEmpty())
        principal->Filtre[0] = condicioDesada;
}

void TFInforme::ExecutaPreviewDissenyador(TFPreview& parPreview)
{
    TInforme& informe = *Informe;
    informe.TitolInforme = DonaTitolORecurs(FitxerIdioma, 40561);
    // Paired with RestauraAlcadaPlanaPostDetall in posaDisseny, so that a height changed by the
    // run does not stay in the design.
    informe.GuardaAlcadaPlanaPostDetall();
    if (TLlistaAliases* aliases = informe.AvaluadorPropi().LlistaAliases())
        for (const TLlistaAliasItem& alias : aliases->Lista)
            if (auto* taula = dynamic_cast<NouTTableInforme*>(alias.Taula.data());
                taula && taula->Oberta() && taula->Taula())
                CopiaRang(*taula->Taula(), *taula->Taula());
    parPreview.MostraMiniatures(false);
    // Takes the report from its run back to design. The run is stopped before the variables, the
    // sheet and the pages are set up again. Each way out of the try block below goes through here,
    // with or without a fault.
    const auto posaDisseny = [this, &informe] {
        informe.RestauraAlcadaPlanaPostDetall();
        informe.Atura();
        PosaVariablesInforme(informe, informe.Orientacion == TOrientacion::toForzarApaisada);
        AjustaFullaPaper();
        informe.RecolocaPlanes();
        PreparaPlanesSimple(informe);
    };
    try {
        parPreview.IniciaPreview(informe);
        parPreview.BotoHint->setEnabled(false);
        if (!parPreview.Execucio() || parPreview.Execucio()->PlanesGenerades() == 0) {
            // No record to print; a run that failed has said why already.
            const bool senseDades = informe.SenseDades();
            // senseDades is read before this call because posaDisseny stops the run; the message
            // waits until the designer is back on screen.
            posaDisseny();
            Refresca();
            if (senseDades)
                MostraMissatgeStd(DonaTitolORecurs(FitxerIdioma, 40002), DonaTitolORecurs(FitxerIdioma, 45019),
                                  FitxerIdioma);
            return;
        }
        // These three stay off while a design is previewed. RestauraDespresPreview has to turn
        // them on again, also after a fault, because the same preview object is used for the next
        // press.
        parPreview.Imprimir->setEnabled(false);
        parPreview.M61BotoF2->setEnabled(false);
        parPreview.M61BotoF4->setEnabled(false);
        try {
            parPreview.exec();
        } catch (...) {
            RestauraDespresPreview(parPreview);
            throw;
        }
        RestauraDespresPreview(parPreview);
        posaDisseny();
    } catch (...) {
        posaDisseny();
        Refresca();
        throw;
    }
    // The margins the report was designed with, whatever the run made of them.
    informe.SetMarSu(informe.DonaMarSuOriginal());
    informe.SetMarIn(informe.DonaMarInOriginal());
    informe.SetMarDe(informe.DonaMarDeOriginal());
    informe.SetMarIz(informe.DonaMarIzOriginal());
    Refresca();
}

void TFInforme::RestauraDespresPreview(TFPreview& parPreview)
{
    // M61BotoF2 comes back only when the user has access to operation 10232; the other two come
    // back without a condition. The printer pointer is cleared because it is meant for one run,
    // and BPantallaClick sets it at each press.
    parPreview.Imprimir->setEnabled(true);
    parPreview.M61BotoF4->setEnabled(true);
    parPreview.M61BotoF2->setEnabled(DonaNivellAccesOperacio(10232) != 0);
    parPreview.Impressora = nullptr;
}
