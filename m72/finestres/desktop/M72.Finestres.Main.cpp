/*
 * Builds the main window (header, side panel, tiles, menus and document area) and routes its
 * commands. Commands are numbers: fAccions maps each to its menu action and fAccionsComanda to the
 * function it runs, so clicks on tiles and labels, function keys and posted messages end in the
 * same functions. The constructor creates the widgets, then the menus, then the actions, and
 * installs hooks that hold this window; the destructor clears them. ColocaControls recomputes the
 * layout as a whole whenever size, screen or title may have changed. The global object may be
 * absent, so its users test for it.
 */
#include "M72.Finestres.Main.h"

#include "ButtonBarWindow.h"

#include "Buttons.h"
#include "ButtonImageTable.h"
#include "Calculator.h"
#include "M72.BD.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.Configuracions.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "M72.Operacions.CopiaSeguretatDialegs.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "M72.Operacions.SeleccioServidor.h"
#include "MainWindowClosing.h"
#include "MainWindowEdition.h"
#include "MainWindowPictures.h"
#include "MainWindowReportGroups.h"
#include "MainWindowReports.h"
#include "MessageBox.h"
#include "UserLogin.h"
#include "PassiveControls.h"
#include "TypedEdit.h"
#include "WindowOpening.h"

#include "HelpHooks.h"
#include "HelpPlacement.h"

#include <QScopeGuard>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTimer>

// Set by FormClose once closing is decided. Layout, screen changes and focus handling return early
// when it is true, so they do not touch a window that is on its way out.
bool TancantPrograma = false;

namespace {

constexpr int cTextSortirDelPrograma = 1049;

constexpr int cAmpladaLogo = 120;
constexpr int cAlcadaLogo = 26;
const QColor cColorBlauFosc(0, 0, 128);
// The year and date that differ from today's show on the pale tint of this red.
const QColor cColorRemarca(234, 0, 0);
// Characters of a log-in code (U_CODIGO).
constexpr int cLongitudCodiUsuari = 10;

tM72Idioma* textsIdioma()
{
    return GLOB() && GLOB()->Idioma ? GLOB()->Idioma.get() : nullptr;
}

// A missing language object and a number without text both give parDefecte, so captions can be
// built before the texts are loaded.
QString textIdioma(int parNumero, const QString& parDefecte = QString())
{
    tM72Idioma* texts = textsIdioma();
    const QString text = texts ? texts->LlegeixSenseHint(parNumero) : QString();
    return text.isEmpty() ? parDefecte : text;
}

QColor colorCapcalera()
{
    return QColor(0xD4, 0xD0, 0xC8);
}

QColor colorEspaiTreball()
{
    return QColor(0x80, 0x80, 0x80);
}

// The header bar: the header colour and a lower-right curved corner toward the workspace.
class tBarraCapcalera : public QWidget {
public:
    explicit tBarraCapcalera(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }
    // ColocaControls sets it to whether the side panel shows, as the curved corner joins the
    // header to that panel.
    bool AmbCanto = true;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        DibuixaCapcalera(p, size(), AmbCanto, colorCapcalera(), colorEspaiTreball());
    }
};

// The side panel: header-coloured band at the top, the workspace below it and the tile frames.
class tPanellLateral : public QWidget {
public:
    explicit tPanellLateral(QWidget* parent) : QWidget(parent) {}
    QList<QRect> Imatges;
    // Entry 0 belongs to image 8, the first help tile. ColocaControls writes it together with
    // Imatges and then asks for a repaint.
    std::array<bool, 4> AjudesVisibles{};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QList<bool> visibles(Imatges.size(), true);
        // The first eight images are always drawn; images 8 to 11 follow the help flags, so image
        // 9 takes AjudesVisibles[1]. The size test covers the time before the first layout, when
        // Imatges is still empty.
        for (qsizetype i = 8; i < visibles.size() && i < 12; ++i)
            visibles[i] = AjudesVisibles[i - 8];
        DibuixaFonsBarraLateral(p, size(), Imatges, visibles, colorCapcalera(), colorEspaiTreball());
    }
};

QLabel* creaEtiqueta(QWidget* parPare, const QString& parNom, const QColor& parColor)
{
    auto* etiqueta = new QLabel(parPare);
    etiqueta->setObjectName(parNom);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, parColor);
    etiqueta->setPalette(paleta);
    return etiqueta;
}

}  // namespace

TM72MainF::TM72MainF(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("M72MainF"));
    // ExecutaComandaPrograma reads the keys through this function. It asks for the keys held at
    // that moment, not those of the last event handled, which matters when the command comes from
    // a posted message.
    Modificadors = [] { return QGuiApplication::queryKeyboardModifiers(); };
    Rellotge = [] { return QDateTime::currentDateTime(); };
    fCentre = new QWidget(this);
    fCentre->setObjectName(QStringLiteral("Centre"));
    setCentralWidget(fCentre);
    fAreaMDI = new QMdiArea(fCentre);
    fAreaMDI->setObjectName(QStringLiteral("AreaMDI"));
    fAreaMDI->setBackground(colorEspaiTreball());
    fAreaMDI->setFrameShape(QFrame::NoFrame);
    CreaCapcalera();
    CreaPanellLateral();
    // The menus come before the actions: each PosaAccioComanda recomputes the visibility over the
    // finished tree. With the tree still empty nothing would be hidden, and items without an
    // action would stay on show.
    CreaMenus();
    InstallaAccionsFramework();
    setMinimumSize(AmpladaPantallaReferencia, 600);
    PosaFinestraPrincipalPantalla(this);
    if (GLOB()) {
        GLOB()->PosaFormulariPrincipal(this);
        InstallaHooksIdentificacio();
    }
    // This hook and the ones below capture the window, so each needs its matching reset in the
    // destructor.
    ConfiguracioDretsAcces().OnDonaControlsFinestraPrincipal = [this](tM72ControlsFinestraPrincipal& parControls) {
        return DonaControlsDretsAcces(parControls);
    };
    PosaOnDonaIconaOperacio([this](int parOperacio) {
        QAction* accio = AccioMenu(parOperacio);
        return accio ? accio->icon() : QIcon();
    });
    if (GLOB())
        GLOB()->OnAplicaColorsFinestres = [this] { AplicaColorsFinestres(); };
    // An F2 button of a window's bar that links to a programmed command shows that command's icon.
    PosaOnObteDefinicionsIconesBotonsPrograma([this] {
        QString defecte;
        QList<tM72DefinicioIconaBoto> definicions;
        // The default string is not needed here; only the command and the picture number of each
        // definition are passed on.
        for (const tM72DeficinioIcono& icona : OnObteDefinicionsIconesBotonsPrograma(defecte))
            definicions.append({icona.TagAccess, icona.NumeroBitmap});
        return definicions;
    });
    // Process windows take their caption from the command's menu group.
    PosaOnTextGrupMenu([this](int parComanda) { return textIdioma(DonaTagGrupMenu(parComanda)); });
    connect(fAreaMDI, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* parFinestra) {
        MarcaFinestraActiva();
        // Once the window has placed its own focus.
        if (fMissatgesSenseUsuari > 0)
            QTimer::singleShot(0, this, [this, finestra = QPointer<QMdiSubWindow>(parFinestra)] {
                // The guarded pointer becomes null if the window closes before the timer fires,
                // and the call then does nothing.
                DonaTeclatAFinestraActivada(finestra);
            });
    });
    // The messages that open windows with nobody at the keys: watched before a derived window
    // takes them.
    installEventFilter(this);
    InstallaHookAplicacio();
    PreparaTilesiImatges();
    VigilaCanvisPantalla();
    ActualitzaCapcalera();
}

TM72MainF::~TM72MainF()
{
    // These functions capture this window, and the global object may outlive it: a later log-in
    // would call into a destroyed object. OnMostraAvis can stay, because it captures nothing.
    if (GLOB()) {
        GLOB()->OnCarregaIconesiShortCuts = nullptr;
        GLOB()->OnPosaPosicioFinestraPrincipal = nullptr;
        GLOB()->OnDonaInfoPantalles = nullptr;
        GLOB()->OnPosaPosicioAjuda = nullptr;
        GLOB()->OnAplicaColorsFinestres = nullptr;
    }
    // The MDI area outlives these members and still signals while its children go.
    disconnect(fAreaMDI, nullptr, this, nullptr);
    ConfiguracioDretsAcces().OnDonaControlsFinestraPrincipal = nullptr;
    PosaOnDonaIconaOperacio(nullptr);
    PosaOnTextGrupMenu(nullptr);
    PosaOnObteDefinicionsIconesBotonsPrograma(nullptr);
    // Cleared only while this window is the registered one, so a main window that has taken its
    // place is kept. The global object gets the same test below.
    if (FinestraPrincipalPantalla() == this)
        PosaFinestraPrincipalPantalla(nullptr);
    if (GLOB() && GLOB()->FormulariPrincipal() == this)
        GLOB()->PosaFormulariPrincipal(nullptr);
}

// The user's field colours to this window and every MDI child: a description that does not use
// colours of its own takes the inactive text colour again, and every control is painted anew (the
// edits, grids and descriptions paint their backgrounds from the global colours).
void TM72MainF::AplicaColorsFinestres()
{
    const QColor text = GLOB() ? QColor::fromRgba(GLOB()->InactiuFontColor) : QColor(Qt::black);
    for (tM72Descripcio* descripcio : findChildren<tM72Descripcio*>()) {
        // A description with its own colours, such as a year or date that differs from today's,
        // must keep them.
        if (descripcio->UsarColorsIndicats)
            continue;
        QPalette paleta = descripcio->palette();
        paleta.setColor(QPalette::WindowText, text);
        descripcio->setPalette(paleta);
    }
    // update() just queues a repaint, so the controls are painted after the loop, with the new
    // colours already in place.
    for (QWidget* control : findChildren<QWidget*>())
        control->update();
}

// ---- Creation

// What the log-in asks of the main window: its tiles, its placement, the screens.
void TM72MainF::InstallaHooksIdentificacio()
{
    // Dereferenced without a test: the constructor calls this method only when the global object
    // exists.
    tM72GLOB& glob = *GLOB();
    glob.OnCarregaIconesiShortCuts = [this](const QString& parIcones) { CarregaIconesiShortCuts(parIcones); };
    glob.OnPosaPosicioFinestraPrincipal = [this](const tM72PosicioFinestraPrincipal& parPosicio) {
        PosaPosicioGuardada(parPosicio);
    };
    glob.OnDonaInfoPantalles = [this](tM72InfoPantalles& parInfo) {
        const QList<QScreen*> pantalles = QGuiApplication::screens();
        // Without a screen there is nothing to describe, and false tells the caller that parInfo
        // was not filled.
        if (pantalles.isEmpty())
            return false;
        // Reset first, so that monitors from an earlier call do not add up.
        parInfo = tM72InfoPantalles();
        QRect escriptori;
        for (QScreen* pantalla : pantalles) {
            parInfo.Monitors << tM72Monitor{pantalla->geometry(), pantalla->availableGeometry()};
            // The union of the screens gives the desktop's width: two screens of 1920 side by side
            // give 3840. The active monitor is the index of the entry just added, hence size minus
            // one.
            escriptori |= pantalla->geometry();
            if (pantalla == screen())
                parInfo.MonitorActiu = static_cast<int>(parInfo.Monitors.size()) - 1;
        }
        parInfo.AmpleEscriptori = escriptori.width();
        parInfo.ShiftPremut = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
        return true;
    };
    // No help viewer yet: the placement is only kept, to be stored back unchanged.
    glob.OnPosaPosicioAjuda = [this](const tM72PosicioAjuda& parPosicio) { fPosicioAjuda = parPosicio; };
    // A notice function that the program installed earlier has priority.
    if (!glob.OnMostraAvis)
        glob.OnMostraAvis = [](const QString& parText, const QString& parTitol) {
            MissatgeDlg(parText, mtWarning, mbOK, 0, parTitol, mbdOK);
        };
}

// The stored placement is the client rectangle of the normal state (normalGeometry), so it is
// put back as a client rectangle: moving the frame there would shift it by the frame each run.
void TM72MainF::PosaPosicioGuardada(const tM72PosicioFinestraPrincipal& parPosicio)
{
    // Size before position, because centring needs the final width and height. A stored zero keeps
    // the current size.
    if (parPosicio.Width > 0 && parPosicio.Height > 0)
        resize(parPosicio.Width, parPosicio.Height);
    if (parPosicio.Centrada && screen()) {
        // The centre less half the window: in an area of 1920 by 1040 at the origin, a window of
        // 1024 by 600 goes to 959 - 512 = 447 and 519 - 300 = 219. A placement that stores only
        // the size, or a maximised one, leaves the position alone.
        const QRect area = screen()->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    } else if (!parPosicio.NomesMida && !parPosicio.Maximitzada) {
        setGeometry(parPosicio.Left, parPosicio.Top, width(), height());
    }
    // Maximised: the size above is the one it comes back to; the screen is the window manager's.
    if (parPosicio.Maximitzada)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Creates the header's controls without placing them; ColocaControls gives them their positions.
// Labels and descriptions have no click of their own here, so the event filter installed on them
// turns a mouse release into a command.
void TM72MainF::CreaCapcalera()
{
    auto* barra = new tBarraCapcalera(fCentre);
    BarraBotons = barra;
    BarraBotons->setObjectName(QStringLiteral("BarraBotons"));
    ImageLogo = new QLabel(BarraBotons);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setCursor(Qt::PointingHandCursor);
    ImageLogo->installEventFilter(this);
    const QStringList noms = {QStringLiteral("NumEmp"), QStringLiteral("Empresa"), QStringLiteral("Any"),
                              QStringLiteral("Data"), QStringLiteral("Usuari"), QStringLiteral("NomUsu")};
    // Each caption is two labels with the same text. The white one is created first and so lies
    // under the blue one; ColocaControls shifts it by one pixel to make the raised look.
    for (int i = 0; i < 6; ++i) {
        fEtiquetesBlanc[i] = creaEtiqueta(BarraBotons, QStringLiteral("L%1Blanc").arg(noms[i]), Qt::white);
        fEtiquetesBlau[i] = creaEtiqueta(BarraBotons, QStringLiteral("L%1Blau").arg(noms[i]), cColorBlauFosc);
    }
    auto camp = [this](const QString& parNom) {
        auto* d = new tM72Descripcio(BarraBotons);
        d->setObjectName(parNom);
        QFont font(QStringLiteral("Arial"), 10, QFont::Bold);
        d->setFont(font);
        d->setCursor(Qt::PointingHandCursor);
        d->installEventFilter(this);
        return d;
    };
    DNumEmp = camp(QStringLiteral("DNumEmp"));
    DNomEmp = camp(QStringLiteral("DNomEmp"));
    DExercici = camp(QStringLiteral("DExercici"));
    DData = camp(QStringLiteral("DData"));
    DlUsuari = camp(QStringLiteral("DlUsuari"));
    DNomUsuari = camp(QStringLiteral("DNomUsuari"));
    for (int n = cPrimerTile; n <= cDarrerTile; ++n) {
        auto* tile = new tM72SpeedButton(BarraBotons);
        tile->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
        // Counts on the button kinds following the function keys without gaps from F5 on: the
        // first tile takes F5's kind and the third F7's.
        tile->PosaTipusBoto(static_cast<tM72SpeedButtonTipusBoto>(tM72TSB_F5 + (n - cPrimerTile)));
        // Tag 0 means that the tile has no command yet. CarregaIconesiShortCuts changes the tag
        // later, so the click handler reads it at each click instead of capturing a number.
        tile->setProperty(tM72Idioma::PropietatTag, 0);
        connect(tile, &QAbstractButton::clicked, this,
                [this, tile] { ExecutaComandaPrograma(tile->property(tM72Idioma::PropietatTag).toInt(), nullptr); });
        fTiles[n - cPrimerTile] = tile;
    }
}

void TM72MainF::CreaPanellLateral()
{
    auto* panell = new tPanellLateral(fCentre);
    PanelV1024 = panell;
    PanelV1024->setObjectName(QStringLiteral("PanelV1024"));
    // The strip the docked help window covers, left of the documents.
    auto* franjaAjuda = new QWidget(fCentre);
    // ColocaControls finds the strip by this name, so both places must change together.
    franjaAjuda->setObjectName(QStringLiteral("PanelV1024Separador"));
    franjaAjuda->hide();
    // Twelve labels share one array: 0 to 7 go with the function key tiles and 8 to 11 with the
    // help tiles, whose texts are set in the loop below.
    for (int i = 0; i < 12; ++i) {
        const int n = cPrimerTile + i;
        QLabel* etiqueta = creaEtiqueta(PanelV1024, QStringLiteral("BarraBotoLabelF%1").arg(n), Qt::black);
        QFont font(QStringLiteral("DejaVu Sans"), 9);
        etiqueta->setFont(font);
        etiqueta->setCursor(Qt::PointingHandCursor);
        etiqueta->installEventFilter(this);
        fEtiquetesTiles[i] = etiqueta;
    }
    const int textsAjuda[] = {1022, 1023, 1024, 1025};
    const QString ajudaDefecte[] = {QStringLiteral("Guía del Usuario"), QStringLiteral("Últimas Mejoras"),
                                    QStringLiteral("Servicios"), QStringLiteral("Información Prog.")};
    // Parallel to the texts above: entry i of each array belongs to the same help tile.
    // ColocaControls also counts on these commands being consecutive from 1060.
    const int comandesAjuda[] = {1060, 1061, 1062, 1063};
    for (int i = 0; i < 4; ++i) {
        fEtiquetesTiles[8 + i]->setText(textIdioma(textsAjuda[i], ajudaDefecte[i]));
        auto* tile = new tM72SpeedButton(PanelV1024);
        tile->setObjectName(QStringLiteral("SpeedButton%1").arg(13 + i));
        tile->setProperty(tM72Idioma::PropietatTag, comandesAjuda[i]);
        const int comanda = comandesAjuda[i];
        // Help tiles have a fixed command and go straight to ExecutaComandaMenu, so Ctrl and Shift
        // do not change what they open.
        connect(tile, &QAbstractButton::clicked, this, [this, comanda] { ExecutaComandaMenu(comanda, nullptr); });
        fTilesAjuda[i] = tile;
    }
}

void TM72MainF::CreaMenus()
{
    fMenu = DonaMenuPrincipalFramework();
    const bool mySql = GLOB() && GLOB()->ThreadPrincipal && GLOB()->ThreadPrincipal->Engine == te_MySql;
    // The tree is adapted to the database engine before any menu is built from it. Without an open
    // context it is treated as not MySQL.
    AplicaMotorAMenu(fMenu, mySql);
    menuBar()->clear();
    for (const tM72ItemMenu& item : fMenu) {
        QMenu* menu = menuBar()->addMenu(item.Caption);
        menu->setObjectName(item.Nom);
        menu->menuAction()->setProperty(tM72Idioma::PropietatTag, item.Tag);
        // The menu and its action are both registered under the tag: fMenus serves to add items,
        // fAccions to show, hide or enable the whole menu.
        fMenus[item.Tag] = menu;
        fAccions[item.Tag] = menu->menuAction();
        AfegeixItems(menu, item.Fills);
    }
}

void TM72MainF::AfegeixItems(QMenu* parMenu, const QList<tM72ItemMenu>& parItems)
{
    AfegeixItems(parMenu, parItems, nullptr);
}

// Turns tree items into menu actions and registers each under its tag. Plain items and separators
// go before parAbansDe; a null parAbansDe puts them at the end.
void TM72MainF::AfegeixItems(QMenu* parMenu, const QList<tM72ItemMenu>& parItems, QAction* parAbansDe)
{
    for (const tM72ItemMenu& item : parItems) {
        if (item.Separador) {
            parMenu->insertSeparator(parAbansDe)->setObjectName(item.Nom);
            continue;
        }
        if (!item.Fills.isEmpty()) {
            QMenu* submenu = parMenu->addMenu(item.Caption);
            submenu->setObjectName(item.Nom);
            fMenus[item.Tag] = submenu;
            fAccions[item.Tag] = submenu->menuAction();
            AfegeixItems(submenu, item.Fills);
            continue;
        }
        auto* accio = new QAction(item.Caption, parMenu);
        parMenu->insertAction(parAbansDe, accio);
        accio->setObjectName(item.Nom);
        accio->setProperty(tM72Idioma::PropietatTag, item.Tag);
        accio->setProperty(PropietatHelpContext, item.ContextAjuda);
        const int tag = item.Tag;
        // The function is looked up when the item is chosen, not when the menu is built, so one
        // registered later is found. An item without a function is tried as a report group.
        connect(accio, &QAction::triggered, this, [this, tag, context = item.ContextAjuda] {
            // A window the command opens without a help context of its own takes the item's.
            const QVariant anterior = property(PropietatContextAjudaComanda);
            setProperty(PropietatContextAjudaComanda, context);
            // The earlier context is put back on every way out, also when the command throws or
            // when one command runs inside another.
            auto restaura = qScopeGuard([this, anterior] { setProperty(PropietatContextAjudaComanda, anterior); });
            if (auto accioComanda = fAccionsComanda.value(tag))
                accioComanda(nullptr);
            else
                ObreGrupLlistesDelMenu(tag);
        });
        fAccions[tag] = accio;
    }
}

// Registers the commands that the framework itself offers. A program can replace any of them
// afterwards with PosaAccioComanda, since the last function set for a number is the one kept.
void TM72MainF::InstallaAccionsFramework()
{
    // Leaving through the menu uses close(), so the questions and the storing in closeEvent are
    // not bypassed.
    PosaAccioComanda(1018, [this](QObject*) { close(); });
    PosaAccioComanda(1043, [](QObject*) {
        TM72Calculadora::MostraCalculadora(GLOB() ? GLOB()->DecimalsMoneda : 2, QString(), 0);
    });
    PosaAccioComanda(1051, [](QObject*) { TancaTotesFinestresMDI(); });
    PosaAccioComanda(cComandaVolverUltimaLista, [](QObject*) {
        if (OnContinuaPreviewAnterior)
            OnContinuaPreviewAnterior();
    });
    // Company selection and creation on the main context's server.
    const auto servidor = [] {
        // Read when the command runs, because the context and its server may not exist yet, or may
        // change, after the menus are built.
        return GLOB() && GLOB()->ThreadPrincipal ? GLOB()->ThreadPrincipal->IPServidor : QString();
    };
    PosaAccioComanda(cComandaSeleccionarEmpresa, [servidor](QObject*) { ObreSeleccioEmpresa(servidor(), false); });
    PosaAccioComanda(1017, [servidor](QObject*) { ObreSeleccioEmpresa(servidor(), true); });
    PosaAccioComanda(1010, [](QObject*) { ObreSeleccioServidor(false); });
    // Until the users' search window exists a supervisor also changes user through the log-in.
    PosaAccioComanda(1015, [](QObject*) { DemanaIdentificacio(QString(), QString(), true); });
    // The backup commands register themselves through this function, so they get the same
    // visibility handling as the others.
    InstallaComandesCopiaSeguretat([this](int parTag, std::function<void(QObject*)> parAccio) {
        PosaAccioComanda(parTag, std::move(parAccio));
    });
}

// Adds program items to an existing menu, both in the tree and on screen. The two must keep the
// same order, since later insertions look up a position in each. An unknown menu is left
// untouched.
void TM72MainF::AfegeixItemsPrograma(int parTagMenu, const QList<tM72ItemMenu>& parItems, int parDespresDe)
{
    tM72ItemMenu* pare = BuscaItemMenu(fMenu, parTagMenu);
    QMenu* menu = fMenus.value(parTagMenu);
    if (!pare || !menu)
        return;
    qsizetype posicio = pare->Fills.size();
    QAction* abansDe = nullptr;
    if (parDespresDe != 0)
        for (qsizetype i = 0; i < pare->Fills.size(); ++i)
            if (!pare->Fills[i].Separador && pare->Fills[i].Tag == parDespresDe) {
                // In a menu A, B, C with parDespresDe at A, the tree position is 1 and the new
                // actions go before B's. When the item found is the last, abansDe stays null and
                // they are appended, as they are when it is not found.
                posicio = i + 1;
                const QList<QAction*> accions = menu->actions();
                const qsizetype index = accions.indexOf(fAccions.value(parDespresDe));
                abansDe = index >= 0 && index + 1 < accions.size() ? accions[index + 1] : nullptr;
            }
    // The position grows with i, so the new items keep their own order.
    for (qsizetype i = 0; i < parItems.size(); ++i)
        pare->Fills.insert(posicio + i, parItems[i]);
    AfegeixItems(menu, parItems, abansDe);
    ActualitzaVisibilitatMenus();
}

void TM72MainF::AmagaItemMenu(int parTag)
{
    // The mark goes into the tree and not onto the action, because each recomputation sets the
    // actions' visibility from the tree again.
    if (tM72ItemMenu* item = BuscaItemMenu(fMenu, parTag))
        item->Visible = false;
    ActualitzaVisibilitatMenus();
}

void TM72MainF::PosaComandesNoDisponibles(const QSet<int>& parComandes)
{
    // Remembered and not just applied: the visibility rule shows these items greyed, and the
    // access rights must not enable them again.
    fComandesNoDisponibles = parComandes;
    for (int tag : parComandes)
        if (QAction* accio = fAccions.value(tag))
            accio->setEnabled(false);
    for (tM72SpeedButton* tile : fTiles)
        if (parComandes.contains(tile->property(tM72Idioma::PropietatTag).toInt()))
            tile->setEnabled(false);
    ActualitzaVisibilitatMenus();
}

void TM72MainF::PosaAccioComanda(int parTag, std::function<void(QObject*)> parAccio)
{
    // Replaces any earlier function of the same command.
    fAccionsComanda[parTag] = std::move(parAccio);
    // Its window is there now.
    fComandesNoDisponibles.remove(parTag);
    ActualitzaVisibilitatMenus();
}

// An item shows when the tree lets it and it has an action, a menu when something in it shows.
void TM72MainF::ActualitzaVisibilitatMenus()
{
    // Works from the leaves up and returns whether anything in the list shows. It is a
    // std::function because the lambda has to call itself for the submenus.
    std::function<bool(const QList<tM72ItemMenu>&)> aplica = [&](const QList<tM72ItemMenu>& parItems) {
        bool algun = false;
        for (const tM72ItemMenu& item : parItems) {
            if (item.Separador)
                continue;
            QAction* accio = fAccions.value(item.Tag);
            bool visible = item.Visible;
            // A leaf shows when it has a function or is listed as unavailable, then greyed. For a
            // submenu the recursive call stands first in the condition: the other way round, a
            // hidden menu would skip its children and leave their state out of date.
            if (item.Fills.isEmpty())
                visible = visible && (fAccionsComanda.contains(item.Tag) || fComandesNoDisponibles.contains(item.Tag));
            else
                visible = aplica(item.Fills) && visible;
            if (accio)
                accio->setVisible(visible);
            algun = algun || visible;
        }
        return algun;
    };
    aplica(fMenu);
    // "Ventanas" always lists the open windows.
    if (QAction* ventanas = fAccions.value(1008))
        ventanas->setVisible(true);
}

// ---- Menus and commands

QAction* TM72MainF::AccioMenu(int parTag) const
{
    return fAccions.value(parTag);
}

QMenu* TM72MainF::MenuDeTag(int parTag) const
{
    return fMenus.value(parTag);
}

// The result tells whether the command exists in the menus, not whether it ran: a hidden or
// disabled item, or one without a function, returns true and does nothing. Tiles and labels
// therefore obey the same limits as the menu.
bool TM72MainF::ExecutaComandaMenu(int parComanda, QObject* parSender)
{
    QAction* accio = fAccions.value(parComanda);
    if (!accio)
        return false;
    const auto accioComanda = fAccionsComanda.value(parComanda);
    if (accio->isVisible() && accio->isEnabled() && accioComanda)
        accioComanda(parSender);
    return true;
}

// The way in for tiles and posted commands, where Ctrl or Shift may exchange the command for
// another one of the same definition. A result of 0 means there is nothing to run.
void TM72MainF::ExecutaComandaPrograma(int parComanda, QObject* parSender)
{
    const Qt::KeyboardModifiers modificadors = Modificadors();
    QString defecte;
    const int comanda = DonaComandaAExecutar(OnObteDefinicionsIconesBotonsPrograma(defecte), parComanda,
                                             modificadors.testFlag(Qt::ControlModifier),
                                             modificadors.testFlag(Qt::ShiftModifier));
    if (comanda != 0)
        ExecutaComandaMenu(comanda, parSender);
}

tM72ArrayDeficinioIconos TM72MainF::OnObteDefinicionsIconesBotonsPrograma(QString& parCadenaDefecte) const
{
    return DefinicionsIconesFramework(parCadenaDefecte);
}

// Hands the access rights the menus and tiles as plain entries with functions to read and set
// their state, so the rights need not know the widgets.
bool TM72MainF::DonaControlsDretsAcces(tM72ControlsFinestraPrincipal& parControls)
{
    parControls.TeMenuPrincipal = true;
    parControls.MenuPrincipal = DonaEntradesAccesMenu(
        fMenu,
        [this](int parTag) {
            QAction* accio = fAccions.value(parTag);
            // A tag without an action counts as enabled.
            return !accio || accio->isEnabled();
        },
        [this](int parTag, bool parActiva) {
            // A right can only take away: a command marked as unavailable stays disabled even when
            // the user is allowed to use it.
            if (QAction* accio = fAccions.value(parTag))
                accio->setEnabled(parActiva && !fComandesNoDisponibles.contains(parTag));
        });
    for (tM72SpeedButton* tile : fTiles) {
        tM72BotoAcces boto;
        boto.Nom = tile->objectName();
        boto.Tag = tile->property(tM72Idioma::PropietatTag).toInt();
        // The tag is read again when the right is applied, because the tile may have received
        // another command since the entry was made.
        boto.PosaActiu = [this, tile](bool parActiu) {
            tile->setEnabled(parActiu && !fComandesNoDisponibles.contains(tile->property(tM72Idioma::PropietatTag).toInt()));
        };
        parControls.Botons << boto;
    }
    return true;
}

int TM72MainF::DonaTagGrupMenu(int parComanda) const
{
    // The double colon reaches the free functions; DonaTagGrupMenu has the same name as this
    // method and would otherwise hide it. Language 1 is used when no texts are loaded.
    const int idioma = ::textsIdioma() ? ::textsIdioma()->NumIdioma : 1;
    return ::DonaTagGrupMenu(fMenu, parComanda, idioma, textIdioma(parComanda));
}

void TM72MainF::PosaIconaFinestra(QWidget* parFinestra, int parComanda)
{
    QAction* accio = fAccions.value(parComanda);
    // A command without a picture leaves the window's own icon in place.
    if (parFinestra && accio && !accio->icon().isNull())
        parFinestra->setWindowIcon(accio->icon());
}

// ---- Tiles

QString TM72MainF::CarregaIconesiShortCuts(const QString& parCadenaUsuari)
{
    QString defecte;
    const tM72ArrayDeficinioIconos definicions = OnObteDefinicionsIconesBotonsPrograma(defecte);
    PosaIconesMenus(definicions, true);
    // From here on the string in use is the user's or the default one, as DonaCadenaIconesUsada
    // decides. It is kept for FinestraInicial and returned to the caller.
    fCadenaIconesUsuari = DonaCadenaIconesUsada(parCadenaUsuari, defecte);
    for (int n = cPrimerTile; n <= cDarrerTile; ++n) {
        tM72SpeedButton* tile = Tile(n);
        QLabel* etiqueta = fEtiquetesTiles[n - cPrimerTile];
        const tM72DeficinioIcono* definicio =
            BuscaDefinicioBitmap(definicions, DonaNumeroBitmapTile(fCadenaIconesUsuari, n));
        // A tile without a definition is emptied completely. The tag must go back to 0 as well, or
        // a click would still run the command of the previous user.
        if (!definicio) {
            tile->setIcon(QIcon());
            tile->setToolTip(QString());
            tile->setProperty(tM72Idioma::PropietatTag, 0);
            etiqueta->setText(QString());
            etiqueta->setProperty(tM72Idioma::PropietatTag, 0);
            continue;
        }
        tile->setIcon(QIcon(CarregaBitmapPreferit(NomGlyphTile(definicio->NumeroBitmap))));
        tile->setCheckable(false);
        tile->setDown(false);
        tile->setProperty(tM72Idioma::PropietatTag, definicio->TagAccess);
        tM72Idioma* texts = textsIdioma();
        const QString text = texts ? texts->LlegeixSenseHint(definicio->TagAccess) : QString();
        const QString hint = texts ? texts->LlegeixHint(definicio->TagAccess) : QString();
        const QFontMetrics metriques(etiqueta->font());
        // The caption depends on the width available, so the choice is given a function that
        // measures in the label's own font.
        const QString caption = DonaCaptionTile(text, hint, [&](const QString& t) { return metriques.horizontalAdvance(t); });
        etiqueta->setText(caption);
        etiqueta->setProperty(tM72Idioma::PropietatTag, definicio->TagAccess);
        tile->setToolTip(caption);
        // The menu shows the key; the key itself goes through the tile (keyPressEvent), which
        // a document window being active stops.
        const QKeySequence tecla(Qt::Key_F1 + (n - 1));
        // Key codes are consecutive, so tile 5 gives Key_F1 + 4, which is F5.
        if (QAction* accio = fAccions.value(definicio->TagAccess)) {
            accio->setShortcut(tecla);
            accio->setShortcutContext(Qt::WidgetShortcut);
        }
        // The Ctrl command is optional, and 0 means none. Its item shows the same key with Ctrl.
        if (QAction* accio = definicio->TagAccessCTRL ? fAccions.value(definicio->TagAccessCTRL) : nullptr) {
            accio->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_F1 + (n - 1))));
            accio->setShortcutContext(Qt::WidgetShortcut);
        }
    }
    return fCadenaIconesUsuari;
}

// Returns whether the key was used; on false the caller lets it go on as an ordinary key.
bool TM72MainF::TeclaFuncio(int parTecla)
{
    const int n = parTecla - Qt::Key_F1 + 1;
    // Key_F7 gives 7; letters and keys without a tile fall outside the range. The test must come
    // before Tile(n), which needs a valid number.
    if (n < cPrimerTile || n > cDarrerTile)
        return false;
    tM72SpeedButton* tile = Tile(n);
    // The choice depends on whether a document window is active and whether the tile can be
    // clicked; 0 leaves the key unused.
    const int clica = DonaTileTecla(n, fAreaMDI->activeSubWindow() != nullptr, tile->isVisible() && tile->isEnabled());
    if (clica == 0)
        return false;
    tile->click();
    return true;
}

void TM72MainF::FinestraInicial()
{
    const int n = DonaTileInici(fCadenaIconesUsuari);
    if (n == 0)
        return;
    tM72SpeedButton* tile = Tile(n);
    // A start tile that holds the company selection is not clicked here.
    if (tile->isEnabled() && tile->property(tM72Idioma::PropietatTag).toInt() != cComandaSeleccionarEmpresa)
        tile->click();
}

// ---- Header

void TM72MainF::ActualitzaCapcalera()
{
    if (TancantPrograma)
        return;
    // Without the global object the title stays as it is, but the controls are still placed.
    if (const tM72GLOB* glob = GLOB())
        setWindowTitle(DonaCaptionPrincipal(textIdioma(1), glob->Programa(), glob->RevisioPrograma(),
                                            DonaCaptionEdicio(glob->EsProgramaHistoric, glob->RevisioProgramaAny(),
                                                              ::textsIdioma() ? ::textsIdioma()->NumIdioma : 1)));
    ColocaControls();
}

// Measures the window and the texts into e, lets DisposaCapcalera compute every rectangle and then
// applies them. Nothing is adjusted step by step, so it can be called at any time and as often as
// needed. It must run after the header, the side panel and the menus exist.
void TM72MainF::ColocaControls()
{
    const QRect area = screen() ? screen()->availableGeometry() : QRect();
    // A maximised window takes the width of the screen's free area; otherwise, or without a valid
    // screen, the central widget's width counts.
    const int amplada = isMaximized() && area.isValid() ? area.width() : fCentre->width();
    tM72EntradaCapcalera e;
    e.Amplada = amplada;
    e.AlcadaClient = fCentre->height();
    e.AjudaAcoblada = AjudaAcoblada();
    // Docked help forces the compact form however wide the window is.
    e.Compacta = amplada < AmpladaMinimaPantallaAmple || e.AjudaAcoblada;
    e.MonitorBaix = screen() && screen()->geometry().height() < AlcadaPantallaReferencia;
    e.AmpladaLogo = cAmpladaLogo;
    e.AlcadaLogo = cAlcadaLogo;
    e.WidthPeriode = fWidthPeriode;
    e.WidthPeriodeBotonsAdalt = fWidthPeriodeBotonsAdalt;
    e.WidthARestarNomEmpresa = fWidthARestarNomEmpresa;
    QFont fontEtiquetes(QStringLiteral("DejaVu Sans"), 9);
    const QFontMetrics metriques(fontEtiquetes);
    // The captions are measured in the current language, with 2 pixels added, so a longer
    // translation moves the fields instead of being cut.
    e.AmpladaLEmpresa = metriques.horizontalAdvance(textIdioma(1091, QStringLiteral("Empresa"))) + 2;
    e.AmpladaLAny = metriques.horizontalAdvance(textIdioma(1092, QStringLiteral("Año"))) + 2;
    e.AmpladaLData = metriques.horizontalAdvance(textIdioma(1093, QStringLiteral("Fecha"))) + 2;
    e.AmpladaLUsuari = metriques.horizontalAdvance(textIdioma(1095, QStringLiteral("Usuario"))) + 2;
    // Any code fits: ten of the widest capital, and the field's inner margins.
    e.AmpladaCodiUsuari = QFontMetrics(DlUsuari->font()).horizontalAdvance(QString(cLongitudCodiUsuari, u'W')) + 6;
    fDisposicio = DisposaCapcalera(e);
    const tM72DisposicioCapcalera& d = fDisposicio;

    // Compact headers are 39 high unless help is docked; the other cases take 31 on a low monitor
    // and 48 elsewhere. Docked help on a low monitor therefore gives 31.
    const int alcadaCapcalera = e.Compacta && !e.AjudaAcoblada ? 39 : (e.MonitorBaix ? 31 : 48);
    BarraBotons->setGeometry(0, 0, fCentre->width(), alcadaCapcalera);
    static_cast<tBarraCapcalera*>(BarraBotons)->AmbCanto = d.PanellLateralVisible;
    PanelV1024->setVisible(d.PanellLateralVisible);
    int leftMDI = d.PanellLateralVisible ? cAmpladaPanellLateral : 0;
    // The lower limit of 0 avoids a negative height when the window is lower than its header.
    PanelV1024->setGeometry(0, alcadaCapcalera, cAmpladaPanellLateral, std::max(fCentre->height() - alcadaCapcalera, 0));
    // Docked help: the documents keep 1,024 pixels (and a margin) on the right, the help the rest.
    if (auto* franjaAjuda = fCentre->findChild<QWidget*>(QStringLiteral("PanelV1024Separador"), Qt::FindDirectChildrenOnly)) {
        const int ampladaFranja = e.AjudaAcoblada ? std::max(DonaAmpladaFranjaAcoblada(fCentre->width()), 0) : 0;
        franjaAjuda->setVisible(ampladaFranja > 0);
        franjaAjuda->setGeometry(0, alcadaCapcalera, ampladaFranja, std::max(fCentre->height() - alcadaCapcalera, 0));
        if (ampladaFranja > 0)
            leftMDI = ampladaFranja;
    }
    fAreaMDI->setGeometry(leftMDI, alcadaCapcalera, std::max(fCentre->width() - leftMDI, 0),
                          std::max(fCentre->height() - alcadaCapcalera, 0));
    static_cast<tPanellLateral*>(PanelV1024)->Imatges = d.ImatgesTiles;

    ImageLogo->setGeometry(d.Logo);
    for (int i = 0; i < 8; ++i) {
        tM72SpeedButton* tile = fTiles[i];
        // Moving a widget to another parent hides it, so the show() below is needed each time the
        // tiles change between header and side panel.
        tile->setParent(d.TilesALaCapcalera ? BarraBotons : PanelV1024);
        tile->SetBounds(d.Tiles[i].left(), d.Tiles[i].top(), d.Tiles[i].width(), d.Tiles[i].height());
        tile->setGeometry(d.Tiles[i]);
        tile->show();
    }
    // A help tile shows only when there is room and its help window exists.
    auto ajudaVisible = [&](int parIndex) {
        // The help commands run from 1060 to 1063 in tile order. The action's visibility comes
        // from ActualitzaVisibilitatMenus, so a help tile without a registered command stays
        // hidden.
        QAction* accio = fAccions.value(1060 + parIndex);
        return d.BotonsAjudaVisibles && accio && accio->isVisible();
    };
    std::array<bool, 4> ajudes{};
    for (int i = 0; i < 4; ++i)
        ajudes[i] = ajudaVisible(i);
    // The panel paints the frames from this copy; it must agree with the labels and buttons below,
    // or an empty frame would be drawn.
    static_cast<tPanellLateral*>(PanelV1024)->AjudesVisibles = ajudes;
    for (int i = 0; i < 12; ++i) {
        const QRect& imatge = d.ImatgesTiles[i];
        fEtiquetesTiles[i]->setGeometry(imatge.left() + 12, imatge.top() + 10, 125, 20);
        fEtiquetesTiles[i]->setVisible(i < 8 || ajudaVisible(i - 8));
    }
    for (int i = 0; i < 4; ++i) {
        const QRect& imatge = d.ImatgesTiles[8 + i];
        // A small button at the right end of the image: for one of 150 by 41 it starts at 150 - 41
        // + 3 = 112 and measures 34 by 34.
        fTilesAjuda[i]->setGeometry(imatge.width() - imatge.height() + 3, imatge.top() + 3, imatge.height() - 7, 34);
        fTilesAjuda[i]->setVisible(ajudaVisible(i));
    }

    const std::array<QRect, 6> etiquetes = {d.LNumEmp, d.LEmpresa, d.LAny, d.LData, d.LUsuari, d.LNomUsu};
    const int textsEtiquetes[] = {1090, 1091, 1092, 1093, 1095, 1095};
    const QString defectes[] = {QStringLiteral("Nº"), QStringLiteral("Empresa"), QStringLiteral("Año"),
                                QStringLiteral("Fecha"), QStringLiteral("Usuario"), QString()};
    QFont font(QStringLiteral("DejaVu Sans"), d.MidaFontEtiquetes);
    font.setBold(true);
    for (int i = 0; i < 6; ++i) {
        // The single line shows no "Nº" and no caption over the user's name.
        const bool visible = d.UnaLinia ? (i >= 1 && i <= 4) : (i != 5 || d.NomUsuariVisible);
        // Entry 5, over the user's name, stays blank; the number in its place in the table is not
        // used.
        const QString text = i == 5 ? QString() : textIdioma(textsEtiquetes[i], defectes[i]);
        for (QLabel* etiqueta : {fEtiquetesBlanc[i], fEtiquetesBlau[i]}) {
            etiqueta->setFont(font);
            etiqueta->setText(text);
            etiqueta->setVisible(visible && !etiquetes[i].isNull());
        }
        QRect r = etiquetes[i];
        // In the single line each caption gets 20 more pixels and never fewer than 20: a width of
        // 45 becomes 65, and an empty rectangle gets 20.
        if (d.UnaLinia)
            r.setWidth(std::max(r.width() + 20, 20));
        fEtiquetesBlau[i]->setGeometry(r);
        fEtiquetesBlanc[i]->setGeometry(r.translated(1, 1));
    }
    DNumEmp->setGeometry(d.DNumEmp);
    DNomEmp->setGeometry(d.DNomEmp);
    DExercici->setGeometry(d.DExercici);
    DData->setGeometry(d.DData);
    DlUsuari->setGeometry(d.DlUsuari);
    DNomUsuari->setGeometry(d.DNomUsuari);
    DNomUsuari->setVisible(d.NomUsuariVisible);
    BarraBotons->update();
    PanelV1024->update();
}

void TM72MainF::RefrescaCapcalera()
{
    if (!GLOB())
        return;
    tM72DadesDeThread* context = GLOB()->ThreadPrincipal.get();
    // A company number made only of blanks counts as no open company. The test on context comes
    // first, so the year below is not read through a null pointer.
    const bool empresaOberta = context && !context->NumEmpresa().trimmed().isEmpty();
    DNumEmp->PosaCaption(context ? context->NumEmpresa() : QString());
    DNomEmp->PosaCaption(context ? context->NomEmpresa() : QString());
    DExercici->PosaCaption(context ? context->Exercici() : QString());
    // With 2023 open while today is in 2024 the year stands out in the pale red; with no company
    // open it does not.
    DExercici->UsarColorsIndicats =
        empresaOberta && context->Exercici() != QString::number(QDate::currentDate().year());
    DExercici->Color = DonaColorClar(cColorRemarca);
    DExercici->PosaColorMarc(QColor(0xC0, 0xC0, 0xC0));
    DlUsuari->PosaCaption(GLOB()->LUsuari());
    DNomUsuari->PosaCaption(GLOB()->NomUsuari());
    RefrescaData();
}

void TM72MainF::RefrescaData()
{
    // Without the global object the date is invalid, which leaves the field blank and not
    // highlighted.
    const QDateTime data = GLOB() ? GLOB()->DonaDataUsuari() : QDateTime();
    DData->PosaCaption(data.isValid() ? data.toString(QStringLiteral("dd/MM/yy")) : QString());
    DData->UsarColorsIndicats = data.isValid() && data.date() != QDate::currentDate();
    DData->Color = DonaColorClar(cColorRemarca);
    DData->PosaColorMarc(QColor(0xC0, 0xC0, 0xC0));
    DData->update();
}

// ---- Messages

namespace {

std::optional<tM72EditActiu> editActiu()
{
    auto* edit = qobject_cast<tM72Edit*>(QApplication::focusWidget());
    // With the focus elsewhere than in one of the program's edits there is nothing to fill in, and
    // the caller gets no value.
    if (!edit)
        return std::nullopt;
    // The question boxes move the focus: the edit is held from the start.
    QPointer<tM72Edit> desti(edit);
    // Carries the text as it was at the start and a function that writes the answer back. That
    // function does nothing if the edit has been destroyed meanwhile; a text that is not valid
    // also returns the focus to the edit for correction.
    return tM72EditActiu{edit->text(), [desti](const QString& parText, bool parValid) {
                             if (!desti)
                                 return;
                             desti->setText(parText);
                             if (!parValid && desti->isEnabled() && desti->isVisible())
                                 desti->setFocus();
                         }};
}

}  // namespace

// Gathers what the message handling needs from the window as functions, so the rules do not depend
// on the widgets. It is built anew for each message and used inside event(), while the window is
// alive.
tM72ServeisPrincipal TM72MainF::Serveis()
{
    tM72ServeisPrincipal s;
    s.MostraMissatge = [](const QString& t, const QString& c, tM72TipusMissatge k, tM72BotonsDlg b,
                          tM72BotoDefecteDlg d) { return MissatgeDlg(t, k, b, 0, c, d); };
    s.Text = [](int n) { return textIdioma(n); };
    s.EsMySql = [] { return GLOB() && GLOB()->ThreadPrincipal && GLOB()->ThreadPrincipal->Engine == te_MySql; };
    // The control with the focus goes along as the sender, read when the command runs.
    s.ExecutaComanda = [this](int c) { ExecutaComandaPrograma(c, QApplication::focusWidget()); };
    s.RefrescaCapcalera = [this] { RefrescaCapcalera(); };
    s.PrimeraEmpresa = [this] { PrimeraEmpresa(); };
    s.FinestraPredefinida = [this] { FinestraInicial(); };
    s.ObreAgenda = [this] { ExecutaComandaMenu(1020, nullptr); };
    s.ActualitzaCapcalera = [this] { ActualitzaCapcalera(); };
    s.Correspondencia = [this] {
        if (OnTestCorrespondenciaPendent)
            OnTestCorrespondenciaPendent();
    };
    s.ObreEdicioExercici = [this](int parAny, qintptr) { CanviaExercici(parAny); };
    s.RefaMenuFinestres = [this] { RefaMenuFinestres(); };
    s.MarcaFinestraActiva = [this] { MarcaFinestraActiva(); };
    s.CanviPreview = [this] {
        // Going back to the last listing needs both a preview still open and a registered
        // function. This sets the action directly, outside the general visibility rule.
        if (QAction* accio = fAccions.value(cComandaVolverUltimaLista))
            accio->setVisible(GLOB() && GLOB()->FinestraPreview() && fAccionsComanda.contains(cComandaVolverUltimaLista));
    };
    s.ObreLlistaCongelada = [] {
        if (OnObreLlistaCongeladaPreview && GLOB() && GLOB()->FinestraPreview())
            OnObreLlistaCongeladaPreview(GLOB()->FinestraPreview());
    };
    // The message's first parameter is the key code, and the result tells whether a tile took it.
    s.TeclaControl = [this](qintptr parWParam, qintptr) { return TeclaFuncio(static_cast<int>(parWParam)); };
    s.EditActiu = editActiu;
    s.Busca = [this](tM72Missatge& parMissatge) { Busca(parMissatge); };
    return s;
}

bool TM72MainF::event(QEvent* event)
{
    if (event->type() == tM72Missatge::Tipus()) {
        auto* missatge = static_cast<tM72Missatge*>(event);
        // The flag is passed by reference and needs a variable to refer to; without the global
        // object a local one serves for this message alone.
        bool sensGlobal = false;
        bool& semafor = GLOB() ? GLOB()->SemaforImpedirDestruccioFillaMDI : sensGlobal;
        const bool processat = ProcessaMissatgePrincipal(*missatge, Serveis(), semafor);
        return processat || QMainWindow::event(event);
    }
    return QMainWindow::event(event);
}

// Another year's edition takes over: started with the user's code (its log-in then asks for the
// password and opens the company stored in his row), this run ends. When it is not installed
// the user is told why, and the open company stays open.
void TM72MainF::CanviaExercici(int parAny)
{
    tM72GLOB* glob = GLOB();
    if (!glob)
        return;
    const tM72EdicioExercici edicio = DonaEdicioExercici(glob->Programa(), parAny);
    const QString ruta = QDir::toNativeSeparators(edicio.Executable);
    // Both failures return before close(), so this run ends only after the other edition has
    // started.
    if (!EdicioInstal_lada(edicio)) {
        // The year fills the first placeholder of the text and the path the second.
        MissatgeDlg(TextPrograma(576).arg(edicio.Any).arg(ruta), mtWarning, mbOK, 0, glob->Programa(), mbdOK);
        return;
    }
    // Started detached, so the new process does not end with this one. The user's code is its one
    // argument.
    if (!QProcess::startDetached(edicio.Executable, {glob->LUsuari()})) {
        MissatgeDlg(TextPrograma(577).arg(edicio.Any).arg(ruta), mtWarning, mbOK, 0, glob->Programa(), mbdOK);
        return;
    }
    // An ordinary close, with its questions about unsaved changes and pending prints.
    close();
}

void TM72MainF::PrimeraEmpresa()
{
    // Lets the events already waiting, such as painting the window just shown, run before a dialog
    // takes over.
    QCoreApplication::processEvents();
    QAction* crear = fAccions.value(1017);
    const bool potCrear = crear && crear->isVisible() && crear->isEnabled();
    tM72DadesDeThread* context = GLOB() ? GLOB()->ThreadPrincipal.get() : nullptr;
    // Creation is offered only when the user may create, the common database is connected and no
    // company year is listed. The connection is tested before the list is asked for; in any other
    // case the selection opens.
    const bool capEmpresa = potCrear && context && context->ConnexioComu().Connected()
                            && context->DonaLlistaExercicis(GLOB()->Programa2(), QString()).isEmpty();
    if (capEmpresa)
        ExecutaComandaMenu(1017, nullptr);
    else
        ExecutaComandaMenu(cComandaSeleccionarEmpresa, nullptr);
}

void TM72MainF::RefaMenuFinestres()
{
    QMenu* ventanas = fMenus.value(1008);
    if (!ventanas)
        return;
    // A copy of the list, so removing actions does not disturb the loop. The first
    // cItemsFixosVentanas entries are fixed and stay.
    const QList<QAction*> accions = ventanas->actions();
    for (int i = cItemsFixosVentanas; i < accions.size(); ++i) {
        ventanas->removeAction(accions[i]);
        // Deleted later and not at once, because the rebuild can be set off by one of these very
        // actions.
        accions[i]->deleteLater();
    }
    const QString activa = fAreaMDI->activeSubWindow()
                               ? DonaCaptionLlistaFinestres(fAreaMDI->activeSubWindow()->windowTitle())
                               : QString();
    for (QMdiSubWindow* filla : fAreaMDI->subWindowList()) {
        const QString caption = DonaCaptionLlistaFinestres(filla->windowTitle());
        QAction* accio = ventanas->addAction(caption);
        accio->setCheckable(true);
        accio->setChecked(!activa.isEmpty() && caption == activa);
        // The item keeps the caption and not a pointer, so a window closed since then is simply
        // not found. showNormal comes first, so a minimised window is restored before it is
        // activated.
        connect(accio, &QAction::triggered, this, [this, caption] {
            for (QMdiSubWindow* f : fAreaMDI->subWindowList())
                if (DonaCaptionLlistaFinestres(f->windowTitle()) == caption) {
                    f->showNormal();
                    fAreaMDI->setActiveSubWindow(f);
                    return;
                }
        });
    }
}

// Changes just the check marks, which is enough when another window becomes active;
// RefaMenuFinestres rebuilds the list itself. With no active window nothing is checked.
void TM72MainF::MarcaFinestraActiva()
{
    QMenu* ventanas = fMenus.value(1008);
    if (!ventanas)
        return;
    const QString activa = fAreaMDI->activeSubWindow()
                               ? DonaCaptionLlistaFinestres(fAreaMDI->activeSubWindow()->windowTitle())
                               : QString();
    const QList<QAction*> accions = ventanas->actions();
    for (int i = cItemsFixosVentanas; i < accions.size(); ++i)
        accions[i]->setChecked(!activa.isEmpty() && DonaCaptionLlistaFinestres(accions[i]->text()) == activa);
}

// A window that a posted message opens (the start-up's start tile, the initial data after a
// company is created, the agenda) while none of the program's is active (the log-in or a modal
// dialog just gone) would leave the keys to nobody, and the first Escape would reach the main
// window and end the program: the main window becomes active and the new window takes the focus,
// on the field it chose or else on its first one.
void TM72MainF::DonaTeclatAFinestraActivada(QMdiSubWindow* parFinestra)
{
    // Any of these leaves the focus alone: the window is gone or no longer the active one, the
    // main window is hidden or closing, or some window of the program already has the keys.
    if (!parFinestra || parFinestra != fAreaMDI->activeSubWindow() || !parFinestra->widget() || !isVisible()
        || TancantPrograma || QApplication::activeModalWidget() || QApplication::activeWindow())
        return;
    activateWindow();
    CampInicialFinestra(parFinestra->widget())->setFocus(Qt::ActiveWindowFocusReason);
}

// ---- Mail timer

void TM72MainF::AvisCorrepondenciaPendent(const QString& parHora)
{
    // No value means that this request needs no change to the timer; otherwise it is the wait in
    // milliseconds.
    const std::optional<int> interval = fPeticionsCorrespondencia.Avis(parHora, Rellotge());
    if (!interval)
        return;
    if (!fTimerCorrespondencia) {
        fTimerCorrespondencia = new QTimer(this);
        fTimerCorrespondencia->setSingleShot(true);
        connect(fTimerCorrespondencia, &QTimer::timeout, this, [this] { TimerCorrespondenciaTimer(); });
    }
    // A new interval replaces the one still running, so there is never more than one wait pending.
    fTimerCorrespondencia->stop();
    fTimerCorrespondencia->start(*interval);
}

int TM72MainF::IntervalTimerCorrespondencia() const
{
    // -1 tells that no wait is pending, which a real interval cannot be.
    return fTimerCorrespondencia && fTimerCorrespondencia->isActive() ? fTimerCorrespondencia->interval() : -1;
}

void TM72MainF::TimerCorrespondenciaTimer()
{
    fTimerCorrespondencia->stop();
    // The request is marked as served before the hook runs, so a notice that arrives from inside
    // the hook is judged against the new state.
    fPeticionsCorrespondencia.TimerDisparat();
    if (OnTestCorrespondenciaPendent)
        OnTestCorrespondenciaPendent();
}

// ---- Window events

void TM72MainF::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Start-up work belongs to the first showing only; later ones, such as coming back from
    // minimised, end here. The flag is cleared before anything else can show the window again.
    if (!fArrancantPrograma)
        return;
    fArrancantPrograma = false;
    // The log-in dialog had the keyboard: the window manager need not hand it over to a window
    // shown after it, so the main window asks for it, for the window the start-up opens in it.
    raise();
    activateWindow();
    ActualitzaCapcalera();
    RefrescaCapcalera();
    tM72DadesDeThread* context = GLOB() ? GLOB()->ThreadPrincipal.get() : nullptr;
    if (!context)
        return;
    // The company's setting is read only over an open connection; otherwise an empty value goes to
    // the decision.
    const bool connectada = context->ConnexioEmpresa().Connected();
    const int missatge = DonaMissatgePrimeraMostra(
        context->NumEmpresa(), connectada,
        connectada ? context->ValorINI(QStringLiteral("I_AGENDA")).toString() : QString());
    // Posted, not called, so that the window finishes showing before a dialog or document opens.
    // The event queue takes ownership of the message.
    if (missatge != 0)
        QCoreApplication::postEvent(this, new tM72Missatge(missatge));
}

void TM72MainF::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (TancantPrograma)
        return;
    // The document area gets its new size first, because the windows are then placed again within
    // it.
    ActualitzaCapcalera();
    RecolocaFinestres();
}

void TM72MainF::VigilaCanvisPantalla()
{
    // Queued: a monitor being removed is still listed while its signal runs.
    const auto recoloca = [this] {
        QTimer::singleShot(0, this, [this] {
            if (TancantPrograma)
                return;
            ActualitzaCapcalera();
            RecolocaFinestres();
        });
    };
    // Each screen is watched on its own: the ones present now and, through screenAdded, those
    // connected later. A change in the free area, such as a moved taskbar, also places everything
    // again.
    const auto vigila = [this, recoloca](QScreen* parPantalla) {
        connect(parPantalla, &QScreen::availableGeometryChanged, this, recoloca);
    };
    for (QScreen* pantalla : QGuiApplication::screens())
        vigila(pantalla);
    connect(qApp, &QGuiApplication::screenAdded, this, [vigila, recoloca](QScreen* parPantalla) {
        vigila(parPantalla);
        recoloca();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, recoloca);
}

void TM72MainF::closeEvent(QCloseEvent* event)
{
    // The question comes before FormClose, which stores the placements and sets TancantPrograma;
    // neither may happen if the user decides to stay.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TM72MainF::keyPressEvent(QKeyEvent* event)
{
    // Escape is used up whatever the answer, so it does not reach the base class. With a modifier
    // held it is treated like any other key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (PreguntaSortirAmbEscape())
            close();
        return;
    }
    // The keypad flag is dropped, so it does not count as a modifier.
    const Qt::KeyboardModifiers modificadors = event->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+F6 clicks the F6 tile, and ExecutaComandaPrograma then sees Ctrl and picks the second
    // command. With Shift or Alt the key goes on to the base class.
    if ((modificadors == Qt::NoModifier || modificadors == Qt::ControlModifier) && TeclaFuncio(event->key()))
        return;
    QMainWindow::keyPressEvent(event);
}

// A stray Escape must not end the program: it asks first (No is the default), unless closing asks nothing.
bool TM72MainF::PreguntaSortirAmbEscape()
{
    tM72GLOB* glob = GLOB();
    // True without asking when closing asks nothing anyway; without the global object there is no
    // program to ask about.
    if (!glob || TancamentSensePreguntes(*glob, TancarProgramaSenseCapPregunta))
        return true;
    const QString pregunta = TextProgramaODefecte(cTextSortirDelPrograma, QStringLiteral("¿Desea salir del programa?"));
    return MissatgeDlg(pregunta, mtConfirmation, mbYes | mbNo, 0, glob->Programa(), mbdNo) == mr::Yes;
}

bool TM72MainF::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == tM72Missatge::Tipus()) {
        const int numero = static_cast<tM72Missatge*>(event)->Numero();
        if (numero == M72MSG_ExecutaComanda || numero == M72MSG_ObreFinestraPredefinida || numero == M72MSG_ObreAgenda) {
            // Raises the count while the message runs and lowers it on every way out, also after
            // an exception. It is a count and not a flag, because a message may run a loop of its
            // own in which another one arrives.
            struct Compta {
                int& n;
                ~Compta() { --n; }
            } compta{++fMissatgesSenseUsuari};
            // Handled here, while the count is raised, so that a window activated meanwhile gets
            // the keys. A true result stops Qt from delivering the message a second time.
            return this->event(event);
        }
    }
    if (event->type() == QEvent::Resize && watched == fAreaMDI->viewport())
        CentraLogo();
    if (event->type() == QEvent::MouseButtonRelease) {
        // A click on a label counts as a click on its tile, with the same command and the same
        // limits. A disabled tile ignores it.
        for (int i = 0; i < 8; ++i)
            if (watched == fEtiquetesTiles[i] && fTiles[i]->isEnabled()) {
                fTiles[i]->click();
                return true;
            }
        for (int i = 0; i < 4; ++i)
            if (watched == fEtiquetesTiles[8 + i] && fTilesAjuda[i]->isEnabled()) {
                fTilesAjuda[i]->click();
                return true;
            }
        if (watched == DNumEmp || watched == DNomEmp) {
            ExecutaComandaMenu(cComandaSeleccionarEmpresa, nullptr);
            return true;
        }
        if (watched == DlUsuari || watched == DNomUsuari) {
            ExecutaComandaMenu(1015, nullptr);
            return true;
        }
        if (watched == DData) {
            ExecutaComandaMenu(1019, nullptr);
            return true;
        }
        const auto* ratoli = static_cast<QMouseEvent*>(event);
        // Just the left button changes the year here; the right one arrives as a context menu
        // event and opens the list of years below.
        if (watched == DExercici && ratoli->button() == Qt::LeftButton) {
            DExerciciClick();
            return true;
        }
        // Every button released on the logo is used up, but only the left one does something.
        if (watched == ImageLogo) {
            if (ratoli->button() == Qt::LeftButton)
                ImageLogoClick(ratoli->modifiers());
            return true;
        }
    }
    if (event->type() == QEvent::ContextMenu && watched == DExercici) {
        PopupMenuExerciciPopup();
        // The menu has just been refilled; with no year to offer nothing opens, yet the event
        // still counts as handled.
        if (!PopupMenuExercici->isEmpty())
            PopupMenuExercici->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
