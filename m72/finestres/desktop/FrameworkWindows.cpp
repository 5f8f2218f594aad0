/*
 * Ties the main window to the windows and engines that answer it. InstallaFinestresFramework
 * registers callbacks for the menu commands, puts a filter on the window for the numbered messages
 * and hands the macro engine its callbacks before its keyboard hook is activated. From then on
 * control comes back through those callbacks: a change of macro state refreshes the menu item and
 * the indicator. The message filter and ControlsCorrectorRegistrats share one static list of
 * controls.
 */
#include "FrameworkWindows.h"

#include "DeviceInput.h"
#include "FrameworkWindowCommands.h"
#include "M72.Controls.Hint.h"
#include "M72.HTMLQ9HelpViewer.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.CuaImpressio.h"
#include "M72.Finestres.Main.h"
#include "M72.GLOB.h"
#include "M72.Macros.Motor.h"
#include "M72.Menu.Complements.Escriptori.h"
#include "M72.Operacions.CanviData.h"
#include "M72.Operacions.ImprimirPantalla.h"
#include "M72.Operacions.MacrosFinestra.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "M72.Operacions.ServeisiEines.h"
#include "M72.Operacions.UltimesMillores.h"
#include "Buttons.h"
#include "WindowOpening.h"

#include <QAction>
#include <QStatusBar>
#include <QStyle>
#include <QSystemTrayIcon>

namespace {

constexpr int cComandaGuiaUsuari = 1060;
constexpr int cTagTeclesProgramables = 1045;

// The list does not own its controls: a QPointer turns null when its object is destroyed, which is
// why the users of the list purge null entries.
QList<QPointer<QObject>>& controlsCorrector()
{
    static QList<QPointer<QObject>> controls;
    return controls;
}

// The messages of these windows, seen before the main window's own handling.
class tMissatgesFinestresFramework : public QObject {
public:
    explicit tMissatgesFinestresFramework(QObject* parPare) : QObject(parPare) {}

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        // Returning true below ends the message here; a number without a case returns false and
        // goes on to the window.
        if (event->type() != tM72Missatge::Tipus())
            return QObject::eventFilter(parObjecte, event);
        auto* missatge = static_cast<tM72Missatge*>(event);
        switch (missatge->Numero()) {
        case M72MSG_RefrescaCuaImpressio:
            tM72FinestraCuaImpressio::RefrescaInfoImprimint();
            return true;
        case M72MSG_AmagaHintAjuda:
            if (TM72Hint* hint = TM72Hint::Actual())
                hint->hide();
            return true;
        case M72MSG_CorrectorAfegeixControl: {
            // WParam carries an address as a number. It must be that of a QObject still alive at
            // this point, because the append builds a QPointer from it.
            auto* control = reinterpret_cast<QObject*>(missatge->WParam());
            QList<QPointer<QObject>>& controls = controlsCorrector();
            // Dead entries go first; a control registered twice is kept once, so one
            // M72MSG_CorrectorTreuControl is enough to take it out.
            controls.removeAll(nullptr);
            if (control && !controls.contains(control))
                controls.append(control);
            return true;
        }
        case M72MSG_CorrectorTreuControl:
            controlsCorrector().removeAll(reinterpret_cast<QObject*>(missatge->WParam()));
            controlsCorrector().removeAll(nullptr);
            return true;
        default:
            return false;
        }
    }
};

void actualitzaMenuMacros(TM72MainF& parPrincipal)
{
    QAction* item = parPrincipal.AccioMenu(cComandaMacros);
    // Until the access rights are there the item keeps the state it has.
    if (!item || !GLOB() || !GLOB()->DretsAcces)
        return;
    item->setEnabled(GLOB()->DretsAcces->QuinAccesHiHa(cComandaMacros, true) != AcNingun);
}

constexpr int cTextGravantMacro = 1110;
constexpr int cTextReproduintMacro = 1111;

// The macro's state where the user sees it: the notification area's icon where the desktop has
// one, else the main window's status line; nothing while no macro is active.
void actualitzaIndicadorMacros(TM72MainF& parPrincipal)
{
    const tM72MotorMacros& motor = tM72MotorMacros::Instancia();
    // Without GLOB the state counts as inactive. The text then stays empty, and an empty text is
    // what takes the indicator away further down.
    const tM72MacrosEstat estat = GLOB() ? GLOB()->MacrosEstat : tme_Inactiu;
    const bool pausat = motor.Pausat();
    QString text;
    if (estat != tme_Inactiu && GLOB() && GLOB()->Idioma)
        text = GLOB()->Idioma->LlegeixSenseHint(estat == tme_Gravant ? cTextGravantMacro : cTextReproduintMacro)
               + u' ' + GLOB()->Programa2();
    auto* icona = parPrincipal.findChild<QSystemTrayIcon*>(QStringLiteral("IndicadorMacros"));
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        if (text.isEmpty()) {
            // The icon is looked up by object name at each call, so no pointer can go stale;
            // deleting a null one does nothing.
            delete icona;
            return;
        }
        if (!icona) {
            icona = new QSystemTrayIcon(&parPrincipal);
            icona->setObjectName(QStringLiteral("IndicadorMacros"));
        }
        // The pause wins over the state: a paused recording shows the pause picture while its
        // tooltip still carries the recording text.
        const QStyle::StandardPixmap imatge = pausat                  ? QStyle::SP_MediaPause
                                              : estat == tme_Gravant ? QStyle::SP_DialogNoButton
                                                                     : QStyle::SP_MediaPlay;
        icona->setIcon(parPrincipal.style()->standardIcon(imatge));
        icona->setToolTip(text);
        icona->show();
        return;
    }
    if (text.isEmpty()) {
        // The line shows only while a macro is active: the window keeps its height otherwise.
        if (QStatusBar* barra = parPrincipal.findChild<QStatusBar*>(QStringLiteral("LiniaEstatMacros")))
            barra->hide();
        return;
    }
    QStatusBar* barra = parPrincipal.statusBar();
    // statusBar() creates the bar when the window has none. The name lets the branch above find it
    // again without creating one just to hide it.
    barra->setObjectName(QStringLiteral("LiniaEstatMacros"));
    barra->showMessage(text);
    barra->show();
}

}  // namespace

QList<QPointer<QObject>> ControlsCorrectorRegistrats()
{
    controlsCorrector().removeAll(nullptr);
    return controlsCorrector();
}

void InstallaFinestresFramework(TM72MainF& parPrincipal)
{
    parPrincipal.PosaAccioComanda(cComandaCanviData, [&parPrincipal](QObject*) {
        ObreCanviData();
        parPrincipal.RefrescaCapcalera();
    });
    parPrincipal.PosaAccioComanda(cComandaLlistaEmpreses, [](QObject*) {
        // Tested when the command arrives, so the handler may be set after this installation;
        // without one the command does nothing.
        if (OnObreLlistaEmpreses)
            OnObreLlistaEmpreses(cComandaLlistaEmpreses, cHelpLlistaEmpreses, tM72Opcions());
    });
    parPrincipal.PosaAccioComanda(cComandaMacros, [](QObject*) { ObreMacrosFinestra(); });
    parPrincipal.PosaAccioComanda(cComandaMillores, [](QObject*) { ObreUltimesMillores(); });
    parPrincipal.PosaAccioComanda(cComandaServeis, [](QObject*) { ObreServeisiEines(); });
    parPrincipal.PosaAccioComanda(cComandaInformacio, [](QObject*) { ObreInformacioPrograma(); });
    // The program's help viewer answers F1 and the help buttons; "Guia del Usuario" opens its guide.
    InicialitzaVisorAjuda();
    parPrincipal.PosaAccioComanda(cComandaGuiaUsuari, [](QObject*) { CridaGuiaUsuari(); });
    parPrincipal.installEventFilter(new tMissatgesFinestresFramework(&parPrincipal));
    OmplirMenuComplements(parPrincipal);

    tM72MotorMacros& motor = tM72MotorMacros::Instancia();
    // The engine is a single shared instance that can outlive the window, so its callbacks hold a
    // guarded pointer and test it before use.
    QPointer<TM72MainF> principal(&parPrincipal);
    motor.TileProgramable = [principal](int parN) {
        // Tiles 5 to 12 qualify: 4 or 13 is refused before the lookup. A tile in range must also
        // exist and carry the tag 1045.
        if (!principal || parN < 5 || parN > 12)
            return false;
        tM72SpeedButton* tile = principal->Tile(parN);
        return tile && tile->property(tM72Idioma::PropietatTag).toInt() == cTagTeclesProgramables;
    };
    motor.OnImprimirPantalla = [] { ObreImprimirPantalla(); };
    motor.OnInfoTeclesProgramables = [] { ObreInfoTeclesProgramables(); };
    motor.OnCanviEstat = [principal] {
        if (!principal)
            return;
        actualitzaMenuMacros(*principal);
        actualitzaIndicadorMacros(*principal);
    };
    // The first callback pauses a macro and the second resumes it; they are handed over as a pair,
    // in that order.
    PosaHooksMacroObertura([] { tM72MotorMacros::Instancia().PausaMacroPerObertura(); },
                           [] { tM72MotorMacros::Instancia().ReprenMacroDespresObertura(); });
    InstallaEntradaDispositius();
    motor.ActivaHookTeclat();
}
