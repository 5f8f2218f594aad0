// TM61MainF: creation, layout of the header bar, the side bar and the logo for the screen modes,
// and their painting. Menus are in M61Main.Menus.cpp, messages and closing in M61Main.Missatges.cpp.

#include "M61Main.h"

#include "CurrentFrameworkBridge.h"
#include "DataServer.h"
#include "DeveloperExportButtons.h"
#include "M61BOTO.h"
#include "M61HELP3F.h"
#include "M61Main.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Missatges.h"
#include "MainWindowPictures.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// The old windows' colour of frames and titles ($EA7500) is the header's and the side bar's.
const QColor kColorCapcaleraMain(0x00, 0x75, 0xEA);
// This colour fills the MDI background, the side panel and the corners that the painters cut out,
// and the logo's background is blended into it. These places have to share one value, or the
// rounded corners and the logo would show as patches.
const QColor kColorTreballMain(171, 171, 171);
const QColor kColorBlauMariMain(0x00, 0x00, 0x80);
const QColor kOmbraEtiquetaBarraMain(0x00, 0x00, 0x8C);
// The side bar's interior is five pixels narrower than this: 191 - 5 = 186. The 188 pixel button
// images are therefore clipped by two pixels at their right end.
constexpr int kAmpladaBarraLateralMain = 191;
constexpr int kAmpladaImatgeBarraMain = 188;
constexpr int kAlcadaImatgeBarraMain = 40;

// Set at the end of TM61MainF's constructor and cleared by its destructor, so it is null whenever
// no such window exists.
TM61MainF* gFinestraPrincipalAntiga = nullptr;
bool gProgramaAnticTancant = false;

// A plain widget painted by its owner.
class TM61PaintBoxMain : public QWidget {
public:
    // parPinta may be null, and the widget then paints nothing. PaintBoxMarcHelpDocked is made
    // that way. A callback that captures the main window is valid only as long as that window,
    // which holds through the parent chain.
    TM61PaintBoxMain(QWidget* parPare, std::function<void(QWidget*)> parPinta)
        : QWidget(parPare), fPinta(std::move(parPinta))
    {
        // Without this the paint box, which covers its whole bar, would take the mouse events
        // meant for the bar behind it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (fPinta)
            fPinta(this);
    }

private:
    std::function<void(QWidget*)> fPinta;
};

// The label belongs to parPare, which deletes it. Callers keep the pointer only to move, restyle
// or hide it.
QLabel* EtiquetaCapcaleraMain(QWidget* parPare, const QString& parNom, const QString& parText, const QColor& parColor)
{
    auto* etiqueta = new QLabel(parText, parPare);
    etiqueta->setObjectName(parNom);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setPointSize(9);
    etiqueta->setFont(font);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, parColor);
    etiqueta->setPalette(paleta);
    etiqueta->setAttribute(Qt::WA_TransparentForMouseEvents);
    return etiqueta;
}

}  // namespace

TM61MainF* FinestraPrincipalAntiga()
{
    return gFinestraPrincipalAntiga;
}

bool ProgramaAnticTancant()
{
    return gProgramaAnticTancant;
}

void PosaProgramaAnticTancant(bool parTancant)
{
    gProgramaAnticTancant = parTancant;
}

TM61CampCapcaleraF::TM61CampCapcaleraF(QWidget* parPare) : TM61ImatgeBarraF(parPare)
{
    // A QLabel does not fill its background by itself. Without this the white Window colour set
    // below would not show and the header's blue would come through.
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setIndent(3);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(true);
    font.setPointSize(9);
    setFont(font);
}

TM61ImatgeBarraF::TM61ImatgeBarraF(QWidget* parPare) : QLabel(parPare)
{
    setCursor(Qt::PointingHandCursor);
}

void TM61ImatgeBarraF::mousePressEvent(QMouseEvent* parEvent)
{
    // The signal goes out on the press, not on the release, and only for the left button. The
    // other buttons just follow QLabel's normal handling.
    if (parEvent->button() == Qt::LeftButton)
        emit Clicat();
    QLabel::mousePressEvent(parEvent);
}

// M61GLOB must exist before the window is built, because its flags are read here without a check.
// The header, the side bar and the menus are created before TradueixTextos runs at the end, since
// that method reads the function buttons' tooltips and the menu items.
TM61MainF::TM61MainF(QWidget* parPare) : QMainWindow(parPare)
{
    setObjectName(QStringLiteral("M61MainF"));
    setWindowTitle(QStringLiteral(" Programa "));
    setProperty("HelpContext", 19000);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientPrincipal"));
    setCentralWidget(client);
    ClientMDI = new QMdiArea(client);
    ClientMDI->setObjectName(QStringLiteral("ClientMDI"));
    ClientMDI->setBackground(kColorTreballMain);
    ClientMDI->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ClientMDI->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The logo is a child of the MDI area's viewport, not of the area itself, so it shares a
    // stacking order with the subwindows and lower() can keep it behind them.
    ImageLogoHotitzontal = new QLabel(ClientMDI->viewport());
    ImageLogoHotitzontal->setObjectName(QStringLiteral("ImageLogoHotitzontal"));
    // The logo's own background blends into the workspace.
    const QImage logo = CarregaImatgeBotoEstandard(QStringLiteral("M72LH"), M61GLOB->Indicadors & kIndColor16).toImage();
    ImageLogoHotitzontal->setPixmap(QPixmap::fromImage(FonLogoAmbFons(logo, kColorTreballMain))
                                        .scaled(600, 193, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ImageLogoHotitzontal->setAlignment(Qt::AlignCenter);
    // The label keeps 600 x 193 even when the aspect ratio leaves the picture smaller. CentraLogo
    // measures the label, and the centred alignment places the picture inside it.
    ImageLogoHotitzontal->resize(600, 193);
    ImageLogoHotitzontal->setAttribute(Qt::WA_TransparentForMouseEvents);
    ImageLogoHotitzontal->lower();
    BotoNil = new QPushButton(client);
    BotoNil->setObjectName(QStringLiteral("BotoNil"));
    // A button without size, there to hold the keyboard focus while no subwindow is open;
    // showEvent gives it the focus.
    BotoNil->setGeometry(0, 0, 0, 0);
    BotoNil->setFlat(true);

    CreaCapcalera();
    CreaBarraLateral();
    // The two developer buttons stay hidden, as designed.
    CreaBotonsExportacio(BarraBotons);
    CreaMenus();
    ConnectaDrecera();

    // Window size: the framework's work area; no border below 640 pixels.
    const tM61Pantalla pantalla = DonaPantallaM61();
    // The lower bounds of 320 and 240 keep a usable window if the work area comes out as zero or
    // very small.
    resize(std::max(AmpladaAreaTreball(pantalla), 320), std::max(AlcadaAreaTreball(pantalla), 240));
    if (pantalla.M.Monitor.width() < 640)
        setWindowFlag(Qt::FramelessWindowHint);
    // Tracking limits: a fixed window in the 1024 mode; otherwise never narrower than that mode
    // nor lower than the framework's window height, within the monitor.
    if (!EsMode1024()) {
        const QSize monitor = pantalla.M.AreaTreball.size();
        // Both limits are capped by the monitor's work area. With a mode width of 1024 on an area
        // 800 wide the minimum is 800, so the window can still fit.
        setMinimumSize(std::min(AmpladaMode1024(pantalla), monitor.width()), std::min(AlcadaMaximaFinestra(pantalla), monitor.height()));
    }
    ProgramaAIniciar.clear();
    AnyACrear = 0;
    Transformar = false;
    gFinestraPrincipalAntiga = this;
    PosaProgramaAnticTancant(false);
    // The old program's main form while it runs; the converter's form, which holds it, takes
    // over again when it closes, and frees it when it goes first.
    fFinestraPrincipalAnterior = FinestraPrincipalM61();
    // The connection has this window as its context, so it disappears if this window is destroyed
    // first and the lambda cannot run on a dead object.
    if (fFinestraPrincipalAnterior)
        connect(fFinestraPrincipalAnterior, &QObject::destroyed, this, [this] { delete this; });
    PosaFinestraPrincipalM61(this);
    // The filter sees the events of every object in the application, so it is installed only when
    // all the widgets above exist.
    qApp->installEventFilter(this);
    TradueixTextos();
}

TM61MainF::~TM61MainF()
{
    // Removed before the rest of the teardown, so that events raised during it do not reach a
    // half-destroyed window. qApp is null if the application object has already gone.
    if (qApp)
        qApp->removeEventFilter(this);
    // The letterheads' runner and table belong to this window's run of the framework.
    AlliberaMembretsPrincipal();
    // Cleared only if it still points here. If a newer window has registered itself, its pointer
    // must survive this destructor; the same goes for the main form below.
    if (gFinestraPrincipalAntiga == this)
        gFinestraPrincipalAntiga = nullptr;
    if (FinestraPrincipalM61() == this)
        PosaFinestraPrincipalM61(fFinestraPrincipalAnterior);
}

// The field is always written. With no company code, an inactive table or no I_EJERCIC field it
// becomes empty, so the year of the previous company does not linger.
void TM61MainF::MostraAnyEmpresa()
{
    QString any;
    if (M61GLOB && !M61GLOB->CodiEmpresa.trimmed().isEmpty()) {
        TM61Taula& ini = M61GLOB->TaulaEmpresa();
        if (ini.Active() && ini.DonaCampMotor(QStringLiteral("I_EJERCIC")))
            any = ini.FieldByName(QStringLiteral("I_EJERCIC")).AsString().trimmed();
    }
    AnyEmpresa->setText(any);
}

void TM61MainF::CreaCapcalera()
{
    BarraBotons = new QWidget(centralWidget());
    BarraBotons->setObjectName(QStringLiteral("BarraBotons"));
    BarraBotons->setAutoFillBackground(true);
    QPalette paleta = BarraBotons->palette();
    paleta.setColor(QPalette::Window, kColorCapcaleraMain);
    BarraBotons->setPalette(paleta);
    // Created before the labels and fields, because later siblings are stacked above earlier ones
    // and the painting has to lie underneath them.
    PaintBoxBarraH = new TM61PaintBoxMain(BarraBotons, [this](QWidget* parPaintBox) { PintaCapcalera(parPaintBox); });
    PaintBoxBarraH->setObjectName(QStringLiteral("PaintBoxBarraH"));

    const QStringList textsEtiquetes {QStringLiteral("Nº"), QStringLiteral("Empresa"), QStringLiteral("Año"),
                                      QStringLiteral("Fecha"), QStringLiteral("Tr."), QStringLiteral("Usuario")};
    const QStringList nomsEtiquetes {QStringLiteral("LNumEmp"), QStringLiteral("LEmpresa"), QStringLiteral("LAny"),
                                     QStringLiteral("LData"), QStringLiteral("LUsuari"), QStringLiteral("LNomUsu")};
    // Text numbers by label position. Zero means no number: the first label, "Nº", gets no Tag
    // property and keeps its literal text.
    const std::array<int, 6> textsNumero {0, 39502, 39503, 39504, 39505, 39507};
    for (int i = 0; i < 6; ++i) {
        // Each caption exists twice, in white and in navy. DisposaCapcaleraCamps puts the white
        // copy one pixel right and down of the navy one, which gives the raised look, so any
        // change of text or font must reach both copies.
        EtiquetesBlanc[i] = EtiquetaCapcaleraMain(BarraBotons, nomsEtiquetes[i] + QStringLiteral("Blanc"), textsEtiquetes[i], Qt::white);
        EtiquetesBlau[i] = EtiquetaCapcaleraMain(BarraBotons, nomsEtiquetes[i] + QStringLiteral("Blau"), textsEtiquetes[i], kColorBlauMariMain);
        if (textsNumero[i]) {
            EtiquetesBlanc[i]->setProperty("Tag", textsNumero[i]);
            EtiquetesBlau[i]->setProperty("Tag", textsNumero[i]);
        }
    }
    const QStringList nomsCamps {QStringLiteral("NumEmp"), QStringLiteral("NomEmp"), QStringLiteral("AnyEmpresa"),
                                 QStringLiteral("Data"), QStringLiteral("LlUsu"), QStringLiteral("NomUsu")};
    // The order is the same as that of the labels above and of the array in DisposaCapcaleraCamps.
    // The index alone ties a field to its caption, so the three lists must change together.
    std::array<TM61CampCapcaleraF*, 6> camps {};
    for (int i = 0; i < 6; ++i) {
        camps[i] = new TM61CampCapcaleraF(BarraBotons);
        camps[i]->setObjectName(nomsCamps[i]);
    }
    NumEmp = camps[0];
    NomEmp = camps[1];
    AnyEmpresa = camps[2];
    Data = camps[3];
    LlUsu = camps[4];
    NomUsu = camps[5];
    AnyEmpresa->setAlignment(Qt::AlignCenter);
    LlUsu->setAlignment(Qt::AlignCenter);
    NumEmp->setAlignment(Qt::AlignCenter);

    ImageLogo = new QLabel(BarraBotons);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setCursor(Qt::PointingHandCursor);
    ImageLogo->setPixmap(CarregaImatgeBotoEstandard(QStringLiteral("M72LOGO"), M61GLOB->Indicadors & kIndColor16)
                             .scaled(150, 30, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ImageLogo->setAlignment(Qt::AlignCenter);
    ImageLogo->resize(150, 30);
    // Its click reaches the window through the application-wide message filter, once.

    for (int i = 0; i < 8; ++i) {
        auto* boto = new TM61BotoFn(BarraBotons);
        // The names run from SpeedButton5 to SpeedButton12. CreaBarraLateral continues the series
        // with 13 to 16 for its four tool buttons.
        boto->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 5));
        boto->setEnabled(false);
        boto->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The eight pictures are taken as consecutive tImatgeaPosar values, 97 for the first
        // button to 104 for the last, so that enumeration must keep them together and in this
        // order.
        boto->PosaImatge(tImatgeaPosar(97 + i));
        BotonsFn[i] = boto;
    }
}

void TM61MainF::CreaBarraLateral()
{
    PanelV1024 = new QWidget(centralWidget());
    PanelV1024->setObjectName(QStringLiteral("PanelV1024"));
    PanelV1024->setAutoFillBackground(true);
    QPalette paleta = PanelV1024->palette();
    paleta.setColor(QPalette::Window, kColorTreballMain);
    PanelV1024->setPalette(paleta);
    // The panel starts hidden. ActualitzaPantalla decides whether the module and the screen have a
    // side bar, and shows it then.
    PanelV1024->hide();
    PaintBoxMarcHelpDocked = new TM61PaintBoxMain(PanelV1024, nullptr);
    PaintBoxMarcHelpDocked->setObjectName(QStringLiteral("PaintBoxMarcHelpDocked"));
    PanelV1024Interior = new QWidget(PanelV1024);
    PanelV1024Interior->setObjectName(QStringLiteral("PanelV1024Interior"));
    // Made before the button images and labels so that it stays below them in the stacking order.
    PaintBoxV1024 = new TM61PaintBoxMain(PanelV1024Interior, [this](QWidget* parPaintBox) { PintaBarraLateral(parPaintBox); });
    PaintBoxV1024->setObjectName(QStringLiteral("PaintBoxV1024"));

    const std::array<int, kNombreBotonsBarra> tops = TopsImatgesBarra();
    const QPixmap fons = QPixmap::fromImage(DibuixaMarcTile(kColorCapcaleraMain));
    QFont font = QFont(TemesActius() ? QStringLiteral("Trebuchet MS") : QStringLiteral("MS Sans Serif"));
    font.setPointSize(TemesActius() ? 10 : 8);
    font.setBold(true);
    // The smaller font used without themes sits three pixels lower to look centred. For an image
    // at top 100 the label starts at 110 with themes and at 113 without.
    const int baixaEtiqueta = TemesActius() ? 0 : 3;
    for (int i = 0; i < kNombreBotonsBarra; ++i) {
        // Index 0 is F5 and index 11 is F16. Indexes 0 to 7 match BotonsFn, and 8 to 11 match
        // BotonsLaterals shifted by eight; the layout, the texts and BarraBotoClick all rely on
        // this numbering.
        const int f = i + 5;
        auto* imatge = new TM61ImatgeBarraF(PanelV1024Interior);
        imatge->setObjectName(QStringLiteral("BarraBotoF%1").arg(f));
        imatge->setPixmap(fons);
        imatge->setGeometry(0, tops[i], kAmpladaImatgeBarraMain, kAlcadaImatgeBarraMain);
        auto* ombra = new TM61ImatgeBarraF(PanelV1024Interior);
        ombra->setObjectName(QStringLiteral("BarraBotoLabelF%1B").arg(f));
        auto* etiqueta = new TM61ImatgeBarraF(PanelV1024Interior);
        etiqueta->setObjectName(QStringLiteral("BarraBotoLabelF%1").arg(f));
        // The buttons' background is the light one of the newer systems: black labels, not bold,
        // without their shadows.
        QFont fontClar = font;
        fontClar.setBold(false);
        for (QLabel* text : {static_cast<QLabel*>(ombra), static_cast<QLabel*>(etiqueta)}) {
            text->setFont(fontClar);
            QPalette colors = text->palette();
            colors.setColor(QPalette::WindowText, text == etiqueta ? QColor(Qt::black) : kOmbraEtiquetaBarraMain);
            text->setPalette(colors);
        }
        etiqueta->setGeometry(8, tops[i] + 10 + baixaEtiqueta, 140, 20);
        // One pixel right and down of the label, as a shadow. ActualitzaPantalla keeps these
        // copies hidden, though their text and font are still kept up to date.
        ombra->setGeometry(9, tops[i] + 11 + baixaEtiqueta, 140, 20);
        BarraBoto[i] = imatge;
        BarraBotoLabel[i] = etiqueta;
        BarraBotoLabelB[i] = ombra;
        // The image and its labels are overlapping siblings, and a press reaches only the topmost
        // one. Each is connected with the same index, so a click on the text works like a click on
        // the picture.
        for (TM61ImatgeBarraF* clicable : {imatge, etiqueta, ombra})
            connect(clicable, &TM61ImatgeBarraF::Clicat, this, [this, i] { BarraBotoClick(i); });
    }
    for (int i = 0; i < 4; ++i) {
        auto* boto = new QToolButton(PanelV1024Interior);
        boto->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 13));
        boto->setAutoRaise(true);
        BotonsLaterals[i] = boto;
        // The four tool buttons take the indexes after the eight function buttons, 8 to 11, so
        // each one runs the same command as the image and label behind it.
        connect(boto, &QToolButton::clicked, this, [this, i] { BarraBotoClick(8 + i); });
    }
    // The help buttons' own pictures, unless 16 colours are asked for.
    if (!(M61GLOB->Indicadors & kIndColor16)) {
        CarregaBitmapDeRecurs(BotonsLaterals[1], QStringLiteral("BOTOF14"));
        CarregaBitmapDeRecurs(BotonsLaterals[0], QStringLiteral("BOTOF13"));
    }
    for (QToolButton* boto : BotonsLaterals)
        boto->setIconSize(QSize(24, 24));
}

// Two separate cases give the compact layout: a reduced screen or docked help. Docked help does
// not remove the side bar, so code that needs to tell the cases apart tests EsPantallaReduida or
// AjudaAcoblada itself.
bool TM61MainF::EsDisposicioCompacta()
{
    return EsPantallaReduida(DonaPantallaM61()) || (M61GLOB && M61GLOB->AjudaAcoblada);
}

bool TM61MainF::EsMode1024()
{
    return M61GLOB && (M61GLOB->Indicadors & kInd1024);
}

bool TM61MainF::CabenBotonsInferiors() const
{
    const QRect imatge = BarraBoto[11]->geometry();
    // The leading :: selects the free function; without it the name would find this method.
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: an image at top 500 and
    // 40 high has bottom() 539 and ends at 540.
    return ::CabenBotonsInferiors(EsDisposicioCompacta(), imatge.bottom() + 1, PaintBoxV1024->height(), PaintBoxV1024->y());
}

// Lays out the whole window again from the current screen data. It runs on each resize and on the
// first show, and returns at once while M61GLOB is null; the layout methods it calls read M61GLOB
// without a check of their own.
void TM61MainF::ActualitzaPantalla()
{
    if (!M61GLOB)
        return;
    const tM61Pantalla pantalla = DonaPantallaM61();
    const bool compacta = EsDisposicioCompacta();
    const bool ajudaAcoblada = M61GLOB->AjudaAcoblada;
    const QString modul = M61GLOB->CodiModul;
    // The framework's window offset is 0 until the snapshot knows the main form: the low header then.
    const int alcadaCapcalera = std::max(DesplacamentVerticalFinestres(pantalla), 31);
    // The condition groups as (compacta && !ajudaAcoblada), so 0 is set only for a reduced screen
    // without docked help, and 1000 in the other cases.
    qApp->setProperty("Tag", compacta && !ajudaAcoblada ? 0 : 1000);

    // The top never above the taskbar's limit (the taskbar is what the work area leaves of the monitor).
    if (const QScreen* monitor = DonaMonitorActiu(); monitor && !isMaximized() && !isFullScreen()) {
        const QRect total = monitor->geometry();
        const QRect area = monitor->availableGeometry();
        // The rectangle is relative to the monitor. With a monitor 1080 high and a work area
        // ending at row 1039 it becomes y = 1040, height 40. A bar at the left or right leaves it
        // empty, since it does not take height from the work area.
        std::optional<QRect> barra;
        if (area.top() > total.top())
            barra = QRect(0, 0, total.width(), area.top() - total.top());
        else if (area.bottom() < total.bottom())
            barra = QRect(0, area.bottom() + 1 - total.top(), total.width(), total.bottom() - area.bottom());
        // The limit is worked out relative to the monitor, so the monitor's own top is added
        // before comparing it with pos(), which is in desktop coordinates. Without it a monitor
        // placed above or below the main one would get a wrong limit.
        const int limit = total.top() + LimitSuperiorFinestra(AjustMarcVertical(pantalla), total.height(), area.height(), barra, false);
        if (pos().y() < limit)
            move(x(), limit);
    }

    TM61EntradaTitol titol;
    titol.TitolPrograma = QStringLiteral("Programa");
    titol.NomPrograma = M61GLOB->NomPrograma;
    titol.Versio = M61GLOB->VersionsPrograma[2];
    titol.DataVersio = M61GLOB->VersionsPrograma[3];
    titol.Historic = M61GLOB->EsProgramaHistoric();
    titol.AnyHistoric = M61GLOB->ExerciciHistoricCorrecte();
    titol.Idioma = M61GLOB->CodiIdioma;
    titol.ServidorDades = DadesClientServidor;
    titol.CodiModul = modul;
    // With /HELPCONTEXT among the arguments, in upper or lower case, the title is left as it is.
    if (!M61GLOB->Arguments.contains(QStringLiteral("/HELPCONTEXT"), Qt::CaseInsensitive))
        setWindowTitle(DonaTitolFinestraPrincipal(titol));

    // Side bar: not in the modules without one nor in the reduced layout.
    const bool barra = !EsModulSenseBarra(modul) && !EsPantallaReduida(pantalla);
    const QRect client = centralWidget()->rect();
    BarraBotons->setGeometry(0, 0, client.width(), alcadaCapcalera);
    PaintBoxBarraH->setGeometry(BarraBotons->rect());
    PanelV1024->setVisible(barra);
    PaintBoxV1024->setVisible(barra);
    // Without the bar the MDI area starts at the left edge. With it, a client 1000 wide gives the
    // area x = 191 and width 809.
    const int costat = barra ? kAmpladaBarraLateralMain : 0;
    PanelV1024->setGeometry(0, alcadaCapcalera, kAmpladaBarraLateralMain, std::max(0, client.height() - alcadaCapcalera));
    PaintBoxMarcHelpDocked->setGeometry(kAmpladaBarraLateralMain - 5, 0, 5, PanelV1024->height());
    PanelV1024Interior->setGeometry(0, 0, kAmpladaBarraLateralMain - 5, PanelV1024->height());
    PaintBoxV1024->setGeometry(PanelV1024Interior->rect());
    ClientMDI->setGeometry(costat, alcadaCapcalera, std::max(0, client.width() - costat),
                           std::max(0, client.height() - alcadaCapcalera));
    // When the help window is docked and exists, the panel itself stays visible but its buttons
    // are hidden, leaving the place to the help.
    const bool mostraInteriors = barra && !(ajudaAcoblada && AjudaPrincipal);
    for (int i = 0; i < kNombreBotonsBarra; ++i) {
        BarraBoto[i]->setVisible(mostraInteriors);
        BarraBotoLabel[i]->setVisible(mostraInteriors);
        BarraBotoLabelB[i]->setVisible(false);
    }
    for (QToolButton* boto : BotonsLaterals)
        boto->setVisible(mostraInteriors);
    // The order matters. The buttons read the panel's visibility, set above; the header fields
    // read where the last function button ended up; and the logo reads the MDI area's position and
    // the header's height.
    DisposaBotons();
    DisposaCapcaleraCamps();
    if (barra)
        PaintBoxV1024->update();
    CentraLogo();
}

// The eight function buttons are one set of widgets that moves between two parents: the header in
// the compact layout and in the 1024 mode, the side bar's interior otherwise.
void TM61MainF::DisposaBotons()
{
    const tM61Pantalla pantalla = DonaPantallaM61();
    const bool compacta = EsDisposicioCompacta() || EsMode1024();
    const int alcadaMonitor = pantalla.M.Monitor.height();
    if (compacta) {
        const TM61BotonsCapcalera botons = DisposaBotonsCapcalera(alcadaMonitor, M61GLOB->AjudaAcoblada);
        for (int i = 0; i < 8; ++i) {
            // Qt hides a widget when its parent changes, so the parent is set only when it
            // differs, and the explicit show() below is needed after a move.
            if (BotonsFn[i]->parentWidget() != BarraBotons)
                BotonsFn[i]->setParent(BarraBotons);
            BotonsFn[i]->setGeometry(botons.Botons[i]);
            BotonsFn[i]->setProperty("Marge", botons.Marge);
            // On the header the buttons stand without a label beside them, so the hint is turned
            // on; in the side bar, where BarraBotoLabel gives the text, it is turned off.
            BotonsFn[i]->setProperty("MostraHint", true);
            BotonsFn[i]->show();
        }
        return;
    }
    const TM61BotonsBarra botons = DisposaBotonsBarra(kAmpladaImatgeBarraMain, kAlcadaImatgeBarraMain, alcadaMonitor, false);
    for (int i = 0; i < 8; ++i) {
        if (BotonsFn[i]->parentWidget() != PanelV1024Interior)
            BotonsFn[i]->setParent(PanelV1024Interior);
        BotonsFn[i]->setGeometry(botons.Botons[i]);
        BotonsFn[i]->setProperty("Marge", botons.Marge);
        BotonsFn[i]->setProperty("MostraHint", false);
        // isVisible() is false while the main window itself is not shown, so a layout done before
        // that hides these buttons. The layout run from showEvent brings them out.
        BotonsFn[i]->setVisible(PanelV1024->isVisible());
        // The buttons share their parent with the wide images and labels, and must be raised to
        // lie above them and receive the clicks.
        BotonsFn[i]->raise();
    }
    for (int i = 0; i < 4; ++i) {
        BotonsLaterals[i]->setGeometry(botons.Botons[8 + i]);
        BotonsLaterals[i]->raise();
    }
}

void TM61MainF::DisposaCapcaleraCamps()
{
    const tM61Pantalla pantalla = DonaPantallaM61();
    TM61EntradaCapcalera entrada;
    entrada.Compacta = EsDisposicioCompacta();
    entrada.Mode1024 = EsMode1024();
    entrada.AjudaAcoblada = M61GLOB->AjudaAcoblada;
    entrada.BarraLateralVisible = PaintBoxV1024->isVisible();
    entrada.AlcadaMonitor = pantalla.M.Monitor.height();
    entrada.AmpladaClient = centralWidget()->width();
    entrada.AmpladaCapcalera = BarraBotons->width();
    // Zero tells the layout that no button takes room on the header, because they are in the side
    // bar. Otherwise it is the first free column: a button at x = 300 and 40 wide gives 340.
    entrada.DretaUltimBoto = BotonsFn[7]->parentWidget() == BarraBotons ? BotonsFn[7]->geometry().right() + 1 : 0;
    entrada.MidaLogo = ImageLogo->size();
    // Before the window is shown the user name field counts as visible, so the first layout
    // reserves its place.
    entrada.NomUsuVisible = NomUsu->isVisibleTo(this) || !isVisible();
    // The label widths in the variant's font.
    const bool duesLinies = entrada.Compacta && !(entrada.AlcadaMonitor < 768 && entrada.AmpladaClient == 1280);
    // The compact layout uses 7 points, except on a monitor under 768 high with a client exactly
    // 1280 wide. So 1280 x 720 in compact layout keeps 9 points, while a height of 768 takes 7.
    const int mida = duesLinies ? 7 : 9;
    for (int i = 0; i < 6; ++i) {
        // The font is set and the label resized before DisposaCapcalera is called, since that
        // calculation needs the widths in the final font.
        for (QLabel* etiqueta : {EtiquetesBlau[i], EtiquetesBlanc[i]}) {
            QFont font = etiqueta->font();
            font.setPointSize(mida);
            etiqueta->setFont(font);
            etiqueta->adjustSize();
        }
        entrada.AmpladesEtiquetes[i] = EtiquetesBlanc[i]->width();
    }
    const TM61DisposicioCapcalera disposicio = DisposaCapcalera(entrada);
    const std::array<TM61CampCapcaleraF*, 6> camps {NumEmp, NomEmp, AnyEmpresa, Data, LlUsu, NomUsu};
    for (int i = 0; i < 6; ++i) {
        camps[i]->setGeometry(disposicio.Camps[i]);
        EtiquetesBlau[i]->move(disposicio.Etiquetes[i]);
        EtiquetesBlanc[i]->move(disposicio.Etiquetes[i] + QPoint(1, 1));
        // Positions 0 and 4 are the captions "Nº" and "Tr.". They are the only ones the layout can
        // drop; the other four are always shown.
        const bool visible = disposicio.EtiquetesNumTrVisibles || (i != 0 && i != 4);
        EtiquetesBlau[i]->setVisible(visible);
        EtiquetesBlanc[i]->setVisible(visible);
        EtiquetesBlanc[i]->raise();
        // Raised after the white copy so that the navy text ends on top and the white shows only
        // as its edge.
        EtiquetesBlau[i]->raise();
    }
    ImageLogo->setGeometry(disposicio.Logo);
}

void TM61MainF::CentraLogo()
{
    const tM61Pantalla pantalla = DonaPantallaM61();
    TM61EntradaLogo entrada;
    entrada.Mode1024 = EsMode1024();
    entrada.BarraLateral = PanelV1024->isVisible();
    entrada.AmpladaBarraLateral = kAmpladaBarraLateralMain;
    entrada.AmpladaClient = centralWidget()->width();
    entrada.AlcadaClient = centralWidget()->height();
    entrada.AmpladaFinestra = width();
    entrada.AlcadaFinestra = height();
    entrada.AmpladaAreaTreball = AmpladaAreaTreball(pantalla);
    entrada.AlcadaAreaTreball = AlcadaAreaTreball(pantalla);
    entrada.AlcadaCapcalera = BarraBotons->height();
    entrada.AmpladaLogo = ImageLogoHotitzontal->width();
    entrada.AlcadaLogo = ImageLogoHotitzontal->height();
    const QPoint lloc = PosicioLogoCentrat(entrada);
    // The logo lives in the client area beside the side bar and under the header.
    ImageLogoHotitzontal->move(lloc.x() - ClientMDI->x(), lloc.y());
    // Repeated after each move so that the logo stays behind any subwindow opened meanwhile.
    ImageLogoHotitzontal->lower();
}

// Fills the tooltips, the side labels and the enabled state of two lower buttons from the current
// language and menus. It can be run again, and needs the menus and the function buttons' tooltips
// to be ready.
void TM61MainF::TradueixTextos()
{
    if (!M61GLOB)
        return;
    NumEmp->setToolTip(HintM61(400));
    NomEmp->setToolTip(HintM61(400));
    Data->setToolTip(HintM61(1150));
    if (!EsModulSenseBarra(M61GLOB->CodiModul)) {
        AnyEmpresa->setToolTip(HintM61(414));
        LlUsu->setToolTip(HintM61(11161));
        NomUsu->setToolTip(HintM61(11161));
        ImageLogo->setToolTip(HintM61(11225).isEmpty() ? TexteSenseHintM61(11225).trimmed() : HintM61(11225));
    }
    for (int i = 0; i < 8; ++i) {
        // The text is copied from the button's tooltip as it is now, so a tooltip that changes
        // later does not reach the label by itself.
        BarraBotoLabel[i]->setText(BotonsFn[i]->toolTip());
        BarraBotoLabelB[i]->setText(BotonsFn[i]->toolTip());
    }
    // Menu texts mark their shortcut letter with &, which would be wrong in a tooltip: "&Abrir"
    // becomes "Abrir". The text is taken by value, so the menu item keeps its mark.
    auto sensePunt = [](QString parText) { return parText.remove(QLatin1Char('&')); };
    // A menu item that does not exist gives an empty text instead of a null access. The four
    // entries follow the order of BotonsLaterals.
    const std::array<QString, 4> laterals {ItemMenu(9612) ? sensePunt(ItemMenu(9612)->text()) : QString(),
                                           ItemMenu(9615) ? sensePunt(ItemMenu(9615)->text()) : QString(),
                                           TexteSenseHintM61(651), TexteSenseHintM61(650)};
    for (int i = 0; i < 4; ++i) {
        BarraBotoLabel[8 + i]->setText(laterals[i]);
        BarraBotoLabelB[8 + i]->setText(laterals[i]);
        BotonsLaterals[i]->setToolTip(laterals[i]);
    }
    // A label longer than the room before its button takes a smaller size of the same font.
    for (int i = 0; i < kNombreBotonsBarra; ++i) {
        QFont font = BarraBotoLabel[i]->font();
        // Each run starts again from the full size. Otherwise a label shrunk for a long text in
        // one language would stay small after changing to a shorter one.
        font.setPointSize(TemesActius() ? 10 : 8);
        const int lloc = BarraBotoLabel[i]->width();
        // With themes the sizes tried go from 10 down to 6 points. At 6 the loop stops even if the
        // text is still too wide, which also guarantees that it ends.
        while (font.pointSize() > 6 && QFontMetrics(font).horizontalAdvance(BarraBotoLabel[i]->text()) > lloc)
            font.setPointSize(font.pointSize() - 1);
        BarraBotoLabel[i]->setFont(font);
        BarraBotoLabelB[i]->setFont(font);
    }
    // The button follows its menu item. If the item does not exist, the button's state is left
    // untouched.
    if (QAction* versions = ItemMenu(9615))
        BotonsLaterals[1]->setEnabled(versions->isEnabled());
    if (QAction* serveis = ItemMenu(10259))
        BotonsLaterals[2]->setEnabled(serveis->isEnabled());
}

void TM61MainF::resizeEvent(QResizeEvent* parEvent)
{
    QMainWindow::resizeEvent(parEvent);
    ActualitzaPantalla();
    if (AjudaPrincipal)
        m61::RecolocaFinestres();
}

void TM61MainF::showEvent(QShowEvent* parEvent)
{
    QMainWindow::showEvent(parEvent);
    // Posted, not sent, so the windows menu is rebuilt once control returns to the event loop. The
    // queue owns the message and deletes it. This happens on every show, not only the first.
    QCoreApplication::postEvent(this, new tM72Missatge(M72MSG_RefaMenuFinestres));
    if (fPrimeraActivacio) {
        // Cleared before showNormal() and the resizing, so that a show event they cause does not
        // enter this block again.
        fPrimeraActivacio = false;
        // The 1024 mode: a normal window of the work area's size (frame included), fixed.
        if (EsMode1024()) {
            showNormal();
            const tM61Pantalla pantalla = DonaPantallaM61();
            // setFixedSize takes the size without the frame, so the frame is measured and
            // subtracted. For a work area of 1024 x 740 and a frame adding 16 x 38, the fixed size
            // is 1008 x 702.
            const QSize marc = frameGeometry().size() - size();
            setFixedSize(AmpladaAreaTreball(pantalla) - marc.width(), AlcadaAreaTreball(pantalla) - marc.height());
            move(pantalla.M.AreaTreball.topLeft());
        }
        ActualitzaPantalla();
    }
    if (ClientMDI->subWindowList().isEmpty())
        BotoNil->setFocus();
}

void TM61MainF::PintaCapcalera(QWidget* parPaintBox)
{
    // Without the side bar the header stays a plain band: its corner, its shadow and the joint are
    // drawn only together with the bar.
    if (!PaintBoxV1024->isVisible())
        return;
    QPainter pintor(parPaintBox);
    pintor.setRenderHint(QPainter::Antialiasing);
    const int w = parPaintBox->width();
    const int h = parPaintBox->height();
    const bool acoblada = M61GLOB && M61GLOB->AjudaAcoblada;
    // Darkening steps passed to EnfosqueixColor. Index 0 is the plain header colour, and the
    // higher indexes make the edge of the shadow.
    const std::array<int, 5> ombres {0, 10, 25, 40, 65};
    // The right end's rounded corner in the workspace colour, with its shades.
    pintor.fillRect(QRect(w - 16, h - 15, 16, 15), kColorTreballMain);
    pintor.save();
    // The inner circle spans w - 28 to w - 4, so its centre is at w - 16. The clip starts there
    // and leaves only the lower right quarter, which forms the corner.
    pintor.setClipRect(QRect(w - 16, h - 16, 16, 16));
    for (int n = 4; n >= 0; --n) {
        pintor.setPen(EnfosqueixColor(kColorCapcaleraMain, ombres[n]));
        // Only the innermost ellipse is filled, and it is drawn last, so the wider outlines remain
        // around it as shading.
        pintor.setBrush(n == 0 ? QBrush(kColorCapcaleraMain) : Qt::NoBrush);
        pintor.drawEllipse(QRect(QPoint(w - n - 28, h - n - 28), QPoint(w + n - 4, h + n - 4)));
    }
    pintor.restore();
    for (int n = 0; n < 5; ++n) {
        pintor.setPen(EnfosqueixColor(kColorCapcaleraMain, ombres[4 - n]));
        pintor.drawLine(w + n - 5 - 5, 0, w + n - 5 - 5, h - 14);
    }
    // The old four-line shadow along the bottom, darkest at the edge.
    const std::array<int, 4> inferiors {65, 40, 25, 10};
    for (int i = 0; i < 4; ++i) {
        pintor.setPen(EnfosqueixColor(kColorCapcaleraMain, inferiors[i]));
        // Without docked help the shadow starts at 172, because the stretch to its left is where
        // the header runs into the side bar and must show no edge.
        pintor.drawLine(acoblada ? 0 : 172, h - 1 - i, w - 16, h - 1 - i);
    }
    if (!acoblada) {
        // The joint with the side bar.
        pintor.save();
        pintor.setClipRect(QRect(0, 0, 174, h));
        pintor.fillRect(QRect(0, h - 4, 174, 4), kColorCapcaleraMain);
        for (int n = 4; n >= 0; --n) {
            pintor.setPen(EnfosqueixColor(kColorCapcaleraMain, ombres[n]));
            pintor.setBrush(Qt::NoBrush);
            // Nearly all of this ellipse falls below the header and is cut off. Only the tops of
            // the wider ones appear, in the last rows, and PintaBarraLateral carries the curve on
            // at its own top. The two sets of coordinates have to be changed together.
            pintor.drawEllipse(QRect(QPoint(154 - n, h - n), QPoint(193 + n, h + 38 + n)));
        }
        pintor.restore();
    }
}

void TM61MainF::PintaBarraLateral(QWidget* parPaintBox)
{
    // With the help docked and present its window takes this place, so neither the shape nor the
    // buttons' visibility is touched.
    if (!PaintBoxV1024->isVisible() || (M61GLOB && M61GLOB->AjudaAcoblada && AjudaPrincipal))
        return;
    QPainter pintor(parPaintBox);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The shape is measured from the bottom, so a minimum of 640 keeps the body and foot from
    // collapsing. In a bar 500 high it is painted as for 640 and the lower part is simply cut off.
    const int h = std::max(parPaintBox->height(), 640);
    const std::array<int, 5> ombres {0, 10, 25, 40, 65};
    // The cap that joins the header bar.
    pintor.fillRect(QRect(0, 0, 174, 19), kColorCapcaleraMain);
    pintor.save();
    pintor.setClipRect(QRect(0, 0, 173, 19));
    for (int n = 4; n >= 0; --n) {
        pintor.setPen(EnfosqueixColor(kColorCapcaleraMain, ombres[n]));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawEllipse(QRect(QPoint(156 - n, -1 - n), QPoint(195 + n, 38 + n)));
    }
    pintor.restore();
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(kColorTreballMain);
    // An ellipse in the workspace colour hollows out the cap, so that the header appears to curve
    // down into the bar. It relies on the pen being off, or it would get an outline.
    pintor.drawEllipse(QRect(QPoint(157, 0), QPoint(195, 37)));
    // The body and its slanted foot.
    pintor.fillRect(QRect(0, 19, 157, h - 130 - 19), kColorCapcaleraMain);
    QPolygon peu;
    // The foot starts four rows above the end of the body, which leaves no gap between them. With
    // h = 640 it starts at 506 and slopes from 522 at the right to 568 at the left edge.
    peu << QPoint(0, h - 134) << QPoint(145, h - 134) << QPoint(145, h - 118) << QPoint(0, h - 72);
    pintor.setBrush(kColorCapcaleraMain);
    pintor.drawPolygon(peu);
    for (int n = 0; n < 5; ++n) {
        pintor.setPen(EnfosqueixColor(kColorCapcaleraMain, ombres[n]));
        pintor.drawLine(152 + n, 19, 152 + n, h - 129);
        pintor.drawLine(145, h + n - 120, -1, h + n - 76);
    }
    pintor.save();
    pintor.setClipRect(QRect(QPoint(145, h - 138), QPoint(162, h)));
    pintor.setBrush(Qt::NoBrush);
    for (int n = 0; n < 5; ++n) {
        pintor.setPen(EnfosqueixColor(kColorCapcaleraMain, ombres[n]));
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
        // at 270 and spanning 90 draws the lower right quarter, which joins the vertical edge to
        // the slanted one.
        pintor.drawArc(QRect(QPoint(131 + n, h - 150 + n), QPoint(157 + n, h - 124 + n)), 270 * 16, 90 * 16);
    }
    pintor.restore();
    const bool caben = CabenBotonsInferiors();
    // fCabenInferiors remembers the last answer, so the labels of the four lower buttons are
    // switched only when the available room changes from enough to not enough or back.
    if (caben != fCabenInferiors) {
        fCabenInferiors = caben;
        for (int i = 8; i < 12; ++i) {
            BarraBotoLabel[i]->setVisible(caben);
        }
    }
    for (int i = 8; i < 12; ++i) {
        // Setting the visibility a widget already has does nothing in Qt, so this can run in each
        // painting without setting off an endless series of repaints.
        BarraBoto[i]->setVisible(caben);
        BotonsLaterals[i - 8]->setVisible(caben);
    }
}
