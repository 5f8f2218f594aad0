/*
 * Runs the on-screen help: it decides whether a request for help gives a small hint under the
 * field or a help window, and which window. InicialitzaVisorAjuda creates the single viewer and
 * connects it to the help hooks, the event filters and the placement handler; until then requests
 * for a context or the user guide do nothing. F1 reaches CridaHelpContext, which may stop at the
 * hint or go on to DisplayHelpByContext. The viewer, the hint and the placement are file-level
 * state, and quitting the application releases the first two while Qt is still running.
 */
#include "M72.HTMLQ9HelpViewer.h"

#include "HelpArchive.h"
#include "HelpHooks.h"
#include "HelpPages.h"
#include "HelpPlacement.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.Defs.Missatges.h"
#include "M72.GLOB.h"
#include "M72.Controls.Idioma.h"
#include "M72.VisorHTML.h"
#include "M72HELP3F.h"
#include "WindowOpeningRules.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <memory>

namespace {

std::unique_ptr<THTMLQ9HelpViewer> visorAjuda;
tM72PosicioAjuda posicioAjuda;
// The handler found in OnPosaPosicioAjuda before InicialitzaVisorAjuda replaced it; placements are
// passed on to it.
tM72PosaPosicioAjuda desaPosicioPrincipal;

// The hint window of help hints: the paragraph of a field's help page, under the field.
class tHintAjuda : public QWidget {
public:
    tHintAjuda()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
    {
        setObjectName(QStringLiteral("HintAjuda"));
        // The field must keep the focus while its hint shows, as MostraHintAjudaControlActiu finds
        // the control through the focus.
        setAttribute(Qt::WA_ShowWithoutActivating);
        Visor = new TM72VisorHTML(this);
        Visor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Visor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Visor->setFrameShape(QFrame::Box);
    }
    void Mostra(const QPoint& parPosicio, const QString& parHint)
    {
        Html = parHint.startsWith(QStringLiteral("++")) ? parHint.mid(2) : parHint;
        Visor->CarregaHtml(Html);
        // The height is only known once the text has been wrapped to a width, so the width is set
        // before the size is read. The window adds 8 pixels each way.
        Visor->document()->setTextWidth(360);
        const QSize mida(368, int(Visor->document()->size().height()) + 8);
        QRect r(parPosicio, mida);
        if (QScreen* monitor = QGuiApplication::screenAt(parPosicio)) {
            const QRect area = monitor->availableGeometry();
            // The inner max keeps the upper bound from falling below the lower one when the hint
            // is larger than the screen area; std::clamp is undefined for reversed bounds.
            r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width())));
            r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - r.height())));
        }
        setGeometry(r);
        Visor->setGeometry(rect());
        show();
    }
    TM72VisorHTML* Visor;
    QString Html;
};

// The hint exists only while it is shown: HiHaHintAjuda tests this pointer and AmagaHintAjuda
// destroys the window.
std::unique_ptr<tHintAjuda> hintAjuda;

// Once the application is gone its windows can no longer be deleted: whatever is still held at
// the process's end (no quit ran to close it) is left to the exit.
struct tAlliberaSenseAplicacio {
    // Being declared after both pointers, this object is destroyed before them, in time to empty
    // them.
    ~tAlliberaSenseAplicacio()
    {
        if (QCoreApplication::instance())
            return;
        (void)visorAjuda.release();
        (void)hintAjuda.release();
    }
} alliberaSenseAplicacio;

// Keys hide a help hint: Esc is consumed doing so, F1 goes on to open the help window.
class tFiltreHintAjuda : public QObject {
protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        // Installed on the application, so it sees key presses for every widget, whichever has the
        // focus.
        if (parEvent->type() == QEvent::KeyPress && HiHaHintAjuda()) {
            const int tecla = static_cast<QKeyEvent*>(parEvent)->key();
            if (tecla == Qt::Key_Escape) {
                AmagaHintAjuda();
                return true;
            }
            // F1 must leave the hint in place, because CridaHelpContext reads its presence as the
            // sign to open the window this time.
            if (tecla != Qt::Key_F1)
                AmagaHintAjuda();
        }
        return QObject::eventFilter(parObjecte, parEvent);
    }
};

// The docked help follows the main window's size and place.
class tFiltrePrincipal : public QObject {
protected:
    bool eventFilter(QObject* parObjecte, QEvent* parEvent) override
    {
        // The move is put off to the event loop, so the help is placed after the main window has
        // handled its own event.
        if ((parEvent->type() == QEvent::Resize || parEvent->type() == QEvent::Move)
            && ModeHelp() == tM72ModeHelp::tM72ModeHelp_Docked && FinestraAjuda())
            QTimer::singleShot(0, [] {
                // The help window may have gone between the event and the timer.
                if (FinestraAjuda())
                    TM72HELP3F::PosicionaFinestraAjuda(FinestraAjuda(), true, true);
            });
        return QObject::eventFilter(parObjecte, parEvent);
    }
};

QMainWindow* finestraPrincipal()
{
    return qobject_cast<QMainWindow*>(FinestraPrincipalPantalla());
}

bool esFinestraFlotantObligada(const QWidget* parFinestra)
{
    if (!parFinestra)
        return false;
    // Matches the exact class name, ignoring case, so a class derived from one of these is not
    // matched unless it is listed too.
    const QString classe = QString::fromLatin1(parFinestra->metaObject()->className()).toUpper();
    return classe == u"TLLPREVIEWF" || classe == u"TLLGENERADORF" || classe == u"TM72EDITORRTF"
           || classe == u"TM72FINESTRAEDITORRTF";
}

int contextControl(const QWidget* parControl)
{
    if (!parControl)
        return 0;
    const int propi = parControl->property(PropietatHelpContext).toInt();
    if (propi != 0)
        return propi;
    // A radio button takes its group's context, a grid's editor its grid's, a question's edit
    // its question's.
    const QWidget* pare = parControl->parentWidget();
    // Looks at most three parents up. The first group, question or grid met decides, even when its
    // own context is 0.
    for (int nivell = 0; pare && nivell < 3; ++nivell, pare = pare->parentWidget()) {
        const QString classe = QString::fromLatin1(pare->metaObject()->className()).toUpper();
        if (classe == u"TM72RADIOGROUP" || classe == u"TM72PREG" || classe == u"TM72STRINGGRID")
            return pare->property(PropietatHelpContext).toInt();
    }
    return 0;
}

// The help context of a form: its own, else that of the menu item of its operation.
int contextFinestra(const QWidget* parFinestra)
{
    if (!parFinestra)
        return 0;
    if (const int propi = parFinestra->property(PropietatHelpContext).toInt())
        return propi;
    // A form with no context of its own takes that of the current tab of its "PageControl"; 0
    // means that neither has one.
    if (auto* pagines = parFinestra->findChild<QTabWidget*>(QStringLiteral("PageControl")))
        if (QWidget* pagina = pagines->currentWidget())
            if (const int context = pagina->property(PropietatHelpContext).toInt())
                return context;
    return 0;
}

QWidget* formulariActiu()
{
    QWidget* activa = QApplication::activeWindow();
    // When the main window is active, the form meant is the one in its active MDI sub-window. The
    // result is null while the application has no active window.
    if (auto* principal = finestraPrincipal(); activa && activa == principal) {
        if (QMdiArea* area = principal->findChild<QMdiArea*>())
            if (QMdiSubWindow* sub = area->activeSubWindow())
                return sub->widget();
    }
    return activa;
}

QAction* accioMenu(QMenu* parMenu, int parTag)
{
    for (QAction* accio : parMenu->actions()) {
        // An item is tested before its submenu is searched, so an outer match wins over those
        // nested in it.
        if (accio->property(tM72Idioma::PropietatTag).toInt() == parTag)
            return accio;
        if (QMenu* submenu = accio->menu())
            if (QAction* trobada = accioMenu(submenu, parTag))
                return trobada;
    }
    return nullptr;
}

bool hiHaModal()
{
    return QApplication::activeModalWidget() != nullptr;
}

}  // namespace

QList<tM72MonitorAjuda> MonitorsAjuda()
{
    QList<tM72MonitorAjuda> monitors;
    // Keeps the order of screens(), which MonitorPrincipalAjuda also uses for its index.
    for (QScreen* pantalla : QGuiApplication::screens())
        monitors.append({pantalla->geometry(), pantalla->availableGeometry()});
    return monitors;
}

int MonitorPrincipalAjuda()
{
    QWidget* principal = FinestraPrincipalPantalla();
    // indexOf gives -1 for a screen not in the list; that becomes the first monitor.
    return principal ? std::max(0, int(QGuiApplication::screens().indexOf(principal->screen()))) : 0;
}

tM72PosicioAjuda& PosicioAjudaActual()
{
    return posicioAjuda;
}

// The placement goes to the main window, which stores it for the user when it closes.
void DesaPosicioAjuda()
{
    // The docked flag is taken from the current mode at this moment, so callers need only keep the
    // rectangle data up to date.
    posicioAjuda.Acoblada = ModeHelp() == tM72ModeHelp::tM72ModeHelp_Docked;
    if (desaPosicioPrincipal)
        desaPosicioPrincipal(posicioAjuda);
}

void DemanaContextAjuda(int parContext)
{
    if (visorAjuda)
        visorAjuda->DisplayHelpByContext(parContext);
}

THTMLQ9HelpViewer::THTMLQ9HelpViewer(const TDadesHelp& parDadesHelp)
    : DadesHelp(parDadesHelp)
{
    PosaFitxerAjuda(DadesHelp.FitxerAjudaLocal());
}

THTMLQ9HelpViewer::~THTMLQ9HelpViewer()
{
    ShutDown();
}

void THTMLQ9HelpViewer::ShutDown()
{
    // Deletes whichever help windows still exist. The destructor calls this too, so the viewer
    // must go while the application object is alive.
    if (TM72HELP3F* finestra = FinestraAjuda())
        delete finestra;
    if (TM72HELP3F* finestra = FinestraAjudaFlotant())
        delete finestra;
    FInitialized = false;
}

void THTMLQ9HelpViewer::DisplayHelpByContext(int parContextId, const QString&)
{
    if (!FinestraAjuda())
        FInitialized = false;
    FInitialized = true;
    PosaFitxerAjuda(DadesHelp.FitxerAjudaLocal());
    // Context 1 is shown as context 0, the contents page.
    const int context = parContextId == 1 ? 0 : parContextId;
    QWidget* activa = QApplication::activeWindow();
    TM72HELP3F* desti = nullptr;
    bool ambEnllacos = true;
    auto* finestraHelp = qobject_cast<TM72HELP3F*>(activa);
    // The active window chooses the target. A floating help window keeps the request to itself,
    // and the main help window does likewise. The preview, generator and text editor windows get
    // the floating one, created on first need. Anything else, or a target that no longer exists,
    // falls through to the main help window. Pages in the floating window are loaded with
    // ambEnllacos false.
    if (finestraHelp && finestraHelp->ObligaNoDocked()) {
        desti = FinestraAjudaFlotant();
        ambEnllacos = false;
    } else if (finestraHelp) {
        desti = FinestraAjuda();
    } else if (esFinestraFlotantObligada(activa) || esFinestraFlotantObligada(formulariActiu())) {
        if (!FinestraAjudaFlotant()) {
            PosaFinestraAjudaFlotant(new tM72HELP3FObligaNoDocked(nullptr, DadesHelp));
            FinestraAjudaFlotant()->show();
            TM72HELP3F::PosicionaFinestraAjuda(FinestraAjudaFlotant(), false, true);
        }
        desti = FinestraAjudaFlotant();
        ambEnllacos = false;
    }
    if (!desti) {
        if (!FinestraAjuda()) {
            PosaFinestraAjuda(new TM72HELP3F(nullptr, DadesHelp));
            FinestraAjuda()->show();
            TM72HELP3F::PosicionaFinestraAjuda(FinestraAjuda(), false, true);
        }
        desti = FinestraAjuda();
    }
    if (!desti)
        return;
    if (!desti->isVisible())
        desti->show();
    desti->raise();
    // Docked help appears beside the main window, which gets the activation back so that work
    // there goes on; a floating window takes it instead.
    if (ModeHelp() == tM72ModeHelp::tM72ModeHelp_Docked && !desti->ObligaNoDocked()) {
        TM72HELP3F::PosicionaFinestraAjuda(desti, false, true);
        if (QWidget* principal = FinestraPrincipalPantalla())
            principal->activateWindow();
    } else {
        desti->activateWindow();
    }
    desti->CarregaHelpContext(QStringLiteral("MK:@MSITSTORE:") + FitxerAjuda().toLower(), context, ambEnllacos);
}

void THTMLQ9HelpViewer::ShowTableOfContents()
{
    PosaFitxerAjuda(DadesHelp.FitxerAjudaLocal());
    // The guide's modal loop can outlast the help window. The QPointer turns null if that window
    // is deleted meanwhile, so the last lines do not touch a dead object.
    QPointer<TM72HELP3F> principal = FinestraAjuda();
    if (principal)
        principal->setEnabled(false);
    auto* guia = new tM72HELP3FTableOfContents(nullptr, DadesHelp);
    // Registered as the floating window, so ShutDown deletes it if it is still there.
    PosaFinestraAjudaFlotant(guia);
    guia->CarregaHelpContext(QString(), 5, false);
    // Placed before its modal loop shows it (its frame is not known yet).
    TM72HELP3F::PosicionaFinestraAjuda(guia, false, true);
    guia->MostraContingut();
    // Returns only when the guide closes; until then the main help window stays disabled.
    guia->exec();
    if (principal)
        principal->setEnabled(true);
}

void THTMLQ9HelpViewer::CridaHelpContext(int parHelpContext)
{
    // With help closed, F1 works in two steps. The first press shows the hint of the focused
    // control and returns; the second finds that hint, removes it and goes on to the window. The
    // hint step is skipped when HintAplicacio contains "+h=", and a control without hint text goes
    // straight to the window.
    TM72HELP3F* finestra = FinestraAjuda();
    const bool ajudaOberta = ModeHelp() == tM72ModeHelp::tM72ModeHelp_Docked || (finestra && finestra->isVisible());
    if (!ajudaOberta) {
        if (HiHaHintAjuda()) {
            AmagaHintAjuda();
            // postEvent takes ownership of the message and deletes it after delivery, so it has to
            // be allocated with new.
            if (QWidget* principal = FinestraPrincipalPantalla())
                QCoreApplication::postEvent(principal, new tM72Missatge(M72MSG_AmagaHintAjuda));
        } else if (!HintAplicacio().contains(QStringLiteral("+h=")) && MostraHintAjudaControlActiu()) {
            return;
        }
    }
    int context = parHelpContext;
    // F1 on a control without help of its own: the page of its window.
    if (context == 0)
        context = contextFinestra(formulariActiu());
    DisplayHelpByContext(context);
}

THTMLQ9HelpViewer* VisorAjuda()
{
    return visorAjuda.get();
}

void CridaGuiaUsuari()
{
    if (visorAjuda)
        visorAjuda->CridaGuiaUsuari();
}

void InicialitzaVisorAjuda()
{
    const tM72IdentitatPrograma& identitat = tM72Idioma::IdentitatPrograma();
    tM72GLOB* glob = GLOB();
    // Without the global object or its language the viewer still starts, with an empty description
    // and language 1.
    const QString descripcio = glob && glob->Idioma ? glob->Idioma->LlegeixSenseHint(1) : QString();
    const int idioma = glob && glob->Idioma ? glob->Idioma->NumIdioma : 1;
    visorAjuda = std::make_unique<THTMLQ9HelpViewer>(DonaDadesHelp(identitat, descripcio, idioma));
    ConfiguracioAjuda().MostraContext = [](int parContext) { visorAjuda->CridaHelpContext(parContext); };
    ConfiguracioAjuda().MostraContextPopup = [](int parContext, const QPoint&) {
        visorAjuda->CridaHelpContext(parContext);
    };
    // Both filters are static because Qt keeps only their pointers: they must outlive this
    // function.
    static tFiltreHintAjuda filtre;
    qApp->installEventFilter(&filtre);
    static tFiltrePrincipal filtrePrincipal;
    if (QWidget* principal = FinestraPrincipalPantalla())
        principal->installEventFilter(&filtrePrincipal);
    // The log-in hands the user's placement over; the main window keeps it to store it back.
    if (glob) {
        // The previous handler is saved before it is replaced, so the main window must have set
        // its own before this function runs.
        desaPosicioPrincipal = glob->OnPosaPosicioAjuda;
        glob->OnPosaPosicioAjuda = [](const tM72PosicioAjuda& parPosicio) {
            posicioAjuda = parPosicio;
            PosaModeHelp(parPosicio.Acoblada ? tM72ModeHelp::tM72ModeHelp_Docked : tM72ModeHelp::tM72ModeHelp_Normal);
            if (desaPosicioPrincipal)
                desaPosicioPrincipal(parPosicio);
        };
    }
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        // The viewer goes first, taking its windows with it, and the archive is closed last, once
        // no help window is left to show its pages.
        visorAjuda.reset();
        hintAjuda.reset();
        TancaArxiuAjuda();
    });
}

QString DonaTexteHintAjuda(int parContext)
{
    QByteArray pagina;
    // The archive reads a context's page without its anchor.
    if (!LlegeixFitxerArxiuAjuda(DonaPaginaIDH(parContext), pagina))
        return QString();
    // Latin-1 maps each byte to one character, so no byte of the page can fail to decode.
    return TexteHintAjudaDePagina(QString::fromLatin1(pagina), parContext);
}

bool MostraHintAjudaControlActiu()
{
    QWidget* control = QApplication::focusWidget();
    if (!control)
        return false;
    // An open list drops down in the same place as the hint, so it is closed first.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->hidePopup();
    const int context = contextControl(control);
    if (context == 0)
        return false;
    QString text = DonaTexteHintAjuda(context);
    if (text.trimmed().isEmpty())
        return false;
    // Operation links are turned into HTML comments, so the hint does not display them.
    if (TeEnllacosOperacio(text))
        text = AmagaEnllacosOperacio(text);
    if (!hintAjuda)
        hintAjuda = std::make_unique<tHintAjuda>();
    // The hint starts at the control's lower left corner, 2 pixels further left; Mostra then
    // shifts it to fit the screen.
    hintAjuda->Mostra(control->mapToGlobal(QPoint(-2, control->height())), text);
    return true;
}

void AmagaHintAjuda()
{
    hintAjuda.reset();
}

bool HiHaHintAjuda()
{
    return hintAjuda != nullptr;
}

QString TexteHintAjudaMostrat()
{
    return hintAjuda ? hintAjuda->Html : QString();
}

void ActivaFinestraNoAjuda()
{
    TM72HELP3F* finestra = FinestraAjuda();
    // While the user types in the search box of the docked help, the focus is left there.
    if (ModeHelp() == tM72ModeHelp::tM72ModeHelp_Docked && finestra && QApplication::focusWidget() == static_cast<QWidget*>(finestra->EditBusca))
        return;
    // Activates the first visible top-level window that is neither a help window nor a tooltip.
    // The object name is compared as well, which excludes windows named as help that are not of
    // that class.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !qobject_cast<TM72HELP3F*>(w) && !(w->windowFlags() & Qt::ToolTip)
            && w->objectName().left(9).toUpper() != u"M72HELP3F") {
            w->activateWindow();
            return;
        }
}

void ObreEnllacOperacio(const QString& parEnllac)
{
    // Field 0 of the link is the tag of a menu item and field 1 the tag of a window. Fields 2 to 4
    // name positions inside that window; if all are 0, opening it is enough.
    const int tagFinestra = DonaTagEnllac(parEnllac, 1);
    const bool posicions = DonaTagEnllac(parEnllac, 2) != 0 || DonaTagEnllac(parEnllac, 3) != 0
                           || DonaTagEnllac(parEnllac, 4) != 0;
    auto aplica = [&parEnllac](QWidget* parFinestra) {
        if (!parFinestra)
            return;
        parFinestra->raise();
        parFinestra->activateWindow();
        // The message lives on the stack and carries the address of parEnllac. That works only
        // because sendEvent delivers it before returning; a posted event would read both too late.
        tM72Missatge missatge(M72MSG_MostraControlEnllac, 0, reinterpret_cast<qintptr>(&parEnllac));
        QCoreApplication::sendEvent(parFinestra, &missatge);
    };
    if (tagFinestra != 0) {
        // A window already open is reused rather than opened again through the menu. It must be a
        // top-level window or the content of an MDI sub-window, and while a modal window is up
        // only a modal one qualifies.
        for (QWidget* w : QApplication::allWidgets())
            if (w->isVisible() && w->property(tM72Idioma::PropietatTag).toInt() == tagFinestra
                && (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                && (!hiHaModal() || w->isModal())) {
                aplica(w);
                return;
            }
    }
    QMainWindow* principal = finestraPrincipal();
    // While a modal window is up the menu is not triggered.
    if (!principal || hiHaModal())
        return;
    QAction* item = nullptr;
    for (QAction* menu : principal->menuBar()->actions()) {
        if (menu->property(tM72Idioma::PropietatTag).toInt() == DonaTagEnllac(parEnllac, 0)) {
            item = menu;
            break;
        }
        // Each top-level menu is checked by its own tag and then searched in depth, and the first
        // match ends the search.
        if (menu->menu())
            if ((item = accioMenu(menu->menu(), DonaTagEnllac(parEnllac, 0))))
                break;
    }
    // A disabled or hidden item opens nothing, and no other item is tried.
    if (!item || !item->isVisible() || !item->isEnabled())
        return;
    // The link is held in UltimaURL only while the menu item runs, so the code it triggers can
    // read it there. The window is looked up again afterwards, since the operation may have closed
    // it.
    if (TM72HELP3F* finestra = FinestraAjuda())
        finestra->UltimaURL = parEnllac;
    item->trigger();
    if (TM72HELP3F* finestra = FinestraAjuda())
        finestra->UltimaURL.clear();
    // A modal window still open, or a link without positions, leaves nothing to point at;
    // otherwise the newly active form gets the link.
    if (hiHaModal() || !posicions)
        return;
    aplica(formulariActiu());
}
