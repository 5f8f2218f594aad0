/*
 * Turns the live state of the screen into a tM61Pantalla snapshot and moves windows to the
 * coordinates the layout rules compute from it. The start-up registers the main form first; the
 * snapshot then joins its size, the monitor of the active window and the flags in M61GLOB. Each
 * placing routine takes a fresh snapshot, asks the rules for a left and top edge, and applies
 * them. Without a registered main form the snapshot still works, but placing again all the open
 * windows does nothing.
 */
#include "WindowPlacement.h"

#include "M61VGLOB.h"
#include "M72.Defs.Constants.Escriptori.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

namespace {

// A QPointer turns null by itself when the form is destroyed, so the tests below also hold during
// shutdown.
QPointer<QWidget> finestraPrincipal;

QString ClasseMajuscules(const QObject* parObjecte)
{
    return QString::fromLatin1(parObjecte->metaObject()->className()).toUpper();
}

bool DerivaDe(const QObject* parObjecte, const char* parClasse)
{
    return parObjecte->inherits(parClasse);
}

// The main form does not count as an active form: the rules align with it through its own fields
// in the snapshot.
QWidget* FormaActiva()
{
    QWidget* activa = QApplication::activeWindow();
    return activa && activa != finestraPrincipal ? activa : nullptr;
}

}  // namespace

void PosaFinestraPrincipalM61(QWidget* parFinestra)
{
    finestraPrincipal = parFinestra;
}

QWidget* FinestraPrincipalM61()
{
    return finestraPrincipal;
}

QScreen* DonaMonitorActiu()
{
    // The name is compared in upper case. When the help viewer is active its monitor is passed
    // over, so windows opened from it follow the main form.
    if (QWidget* activa = QApplication::activeWindow(); activa && activa->objectName().toUpper() != u"M61HELP3F" && activa->screen())
        return activa->screen();
    if (finestraPrincipal && finestraPrincipal->screen())
        return finestraPrincipal->screen();
    const QList<QScreen*> monitors = QGuiApplication::screens();
    return monitors.isEmpty() ? nullptr : monitors.first();
}

tM61Pantalla DonaPantallaM61()
{
    // DonaMetriquesPantalla fills the frame and menu sizes; the monitor, work area and main form
    // fields are then overwritten with what is current here.
    tM61Pantalla p;
    p.M = DonaMetriquesPantalla();
    if (QScreen* monitor = DonaMonitorActiu()) {
        p.M.Monitor = monitor->geometry();
        p.M.AreaTreball = monitor->availableGeometry();
    }
    p.M.HiHaFinestraPrincipal = finestraPrincipal != nullptr;
    if (finestraPrincipal) {
        p.M.PrincipalMaximitzada = finestraPrincipal->isMaximized();
        p.M.PrincipalVisible = finestraPrincipal->isVisible();
        p.M.PrincipalExterior = finestraPrincipal->frameGeometry();
        // width() and height() leave out the frame, while frameGeometry() includes it; the rules
        // depend on this difference between client and outer sizes.
        p.M.PrincipalClientAmplada = finestraPrincipal->width();
        p.M.PrincipalClientAlcada = finestraPrincipal->height();
    }
    // Before M61GLOB exists every flag keeps its default of false, which describes an ordinary
    // program on an ordinary screen.
    if (M61GLOB) {
        const TM61GLOB& glob = *M61GLOB;
        p.Complement = !glob.CodiComplement.isEmpty();
        p.M.EsComplement = p.Complement;
        p.M.AjudaAcoblada = glob.AjudaAcoblada;
        p.M.Arguments = glob.Arguments;
        p.ModulPantallaPetita = glob.CodiModul == u"RH" || glob.CodiModul == u"RJ";
        p.Pantalla1024 = glob.Indicadors & kInd1024;
        p.Audiovisual = glob.Indicadors & kIndAudiovisual;
        for (const QString& argument : glob.Arguments)
            if (argument.toUpper().startsWith(u"/RESTAURADA"))
                p.Restaurada = true;
    }
    if (QWidget* activa = FormaActiva()) {
        p.HiHaFormaActiva = true;
        p.FormaActiva = activa->frameGeometry();
        p.FormaActivaClientAmplada = activa->width();
        p.FormaActivaClientAlcada = activa->height();
        p.VoraFormaActiva = TipusVoraFinestra(activa);
    }
    return p;
}

void AjustaProjector(QWidget* parFinestra)
{
    // The exact class is compared in upper case, but inherits() needs the class name spelled as
    // declared and also accepts descendants.
    const QString classe = ClasseMajuscules(parFinestra);
    if (DerivaDe(parFinestra, "TTM61LISR") || classe == u"TM61CSDPF")
        return;
    // Adds 30 pixels on every call, as nothing records that a window was already enlarged.
    parFinestra->resize(parFinestra->width(), parFinestra->height() + 30);
    if (DerivaDe(parFinestra, "TTM61TRAR"))
        if (auto* requadre = parFinestra->findChild<QWidget*>(QStringLiteral("Requadre")))
            requadre->resize(requadre->width(), requadre->height() + 30);
    for (QAbstractButton* boto : parFinestra->findChildren<QAbstractButton*>()) {
        // findChildren also goes down into dialogs owned by this window; their buttons belong to
        // another window and stay where they are.
        if (boto->window() != parFinestra)
            continue;
        // Push buttons with a picture and speed buttons.
        if (!boto->icon().isNull() || qobject_cast<QToolButton*>(boto) || boto->inherits("TM61SpeedBotoQ9") ||
            boto->inherits("TM61BotoQ9") || boto->inherits("TM61BotoQ9Llarg"))
            boto->move(boto->x(), boto->y() + 30);
    }
}

namespace {

// The callers compute both coordinates from the size before AjustaProjector runs, so in projector
// mode the extra 30 pixels extend below the computed bottom edge.
void Coloca(QWidget* parFinestra, int parLeft, int parTop)
{
    if (M61GLOB && (M61GLOB->Indicadors & kIndAudiovisual))
        AjustaProjector(parFinestra);
    parFinestra->move(parLeft, parTop);
}

}  // namespace

void PosicionaFinestra(QWidget* parFinestra)
{
    const tM61Pantalla p = DonaPantallaM61();
    const int vora = TipusVoraFinestra(parFinestra);
    Coloca(parFinestra, LlocEsquerraFinestra(p, parFinestra->width(), vora), LlocSuperiorFinestraPrincipal(p, parFinestra->height(), vora));
}

void PosicionaFinestraActiva(QWidget* parFinestra)
{
    const tM61Pantalla p = DonaPantallaM61();
    const int vora = TipusVoraFinestra(parFinestra);
    Coloca(parFinestra, DonaDretaFinestra(p, parFinestra->width(), vora), LlocSuperiorFinestra(p, parFinestra->height(), vora));
}

void PosaFinestraArea(QWidget* parFinestra, int parAmplada)
{
    const tM61Pantalla p = DonaPantallaM61();
    // The width is used twice, to centre the window and to size it; the height comes only from the
    // main form.
    parFinestra->setGeometry(DesplacamentCentratHoritzontal(p, parAmplada), MargeSuperiorPantallaGran(p), parAmplada,
                             AlcadaUtilFinestraPrincipal(p));
}

void AjustaFinestraAreaPrincipal(QWidget* parFinestra)
{
    PosaFinestraArea(parFinestra, AmpladaFinestraPrincipal(DonaPantallaM61()));
}

int DonaAlcadaFinestraFilla()
{
    return AlcadaFinestraFilla(DonaPantallaM61());
}

void m61::RecolocaFinestres()
{
    if (!finestraPrincipal)
        return;
    // One snapshot serves the whole pass, so every window is placed against the same state.
    const tM61Pantalla p = DonaPantallaM61();
    if (auto* mdi = finestraPrincipal->findChild<QMdiArea*>())
        for (QMdiSubWindow* filla : mdi->subWindowList())
            filla->setGeometry(DesplacamentCentratHoritzontal(p, filla->width()), MargeSuperiorPantallaGran(p), filla->width(),
                               AlcadaUtilFinestraPrincipal(p));
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        const QString classe = ClasseMajuscules(finestra);
        // A TM61MANTGF window inside a QMdiSubWindow was already handled by the loop above; only a
        // floating one is moved here.
        const bool mantFlotant = classe == u"TM61MANTGF" && !qobject_cast<QMdiSubWindow*>(finestra->parentWidget());
        if (!mantFlotant && !DerivaDe(finestra, "TTM61TRAR") && !DerivaDe(finestra, "TTM61LISR") && classe != u"TDUTADEFF" &&
            classe != u"TDUTPDFF")
            continue;
        const int vora = TipusVoraFinestra(finestra);
        // Moves directly instead of through Coloca, so projector mode does not enlarge the window
        // again.
        finestra->move(LlocEsquerraFinestra(p, finestra->width(), vora), LlocSuperiorFinestraPrincipal(p, finestra->height(), vora));
    }
    // The main window lays itself out again (message 1257) when it handles the framework's messages.
}
