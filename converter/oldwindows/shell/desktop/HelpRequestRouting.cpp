#include "HelpRequestRouting.h"

#include "M61BOTO.h"
#include "M61HHINT.h"
#include "M61HELP3F.h"
#include "M61VGLOB.h"
#include "M72.Controls.Hint.h"
#include "W21VisorHTML.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QCursor>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>

namespace {

QPointer<TM61HELP3F> gDarrerVisorAjuda;

tM61FinestraAjuda DescriuFinestraAjuda(QWidget* parActiva)
{
    tM61FinestraAjuda finestra;
    finestra.Cap = parActiva == nullptr;
    if (!parActiva)
        return finestra;
    finestra.EsVisorFlotant = AjudaFlotant && parActiva == AjudaFlotant;
    finestra.EsVisorAcoblat = !finestra.EsVisorFlotant && AjudaPrincipal && parActiva == AjudaPrincipal;
    finestra.EsTPV = EsFinestraTPVActiva();
    // A window kept in a plain Qt class carries its old class name as its object name.
    finestra.Classe = QString::fromLatin1(parActiva->metaObject()->className());
    if (finestra.Classe.startsWith(u'Q'))
        finestra.Classe = parActiva->objectName();
    finestra.EsDialegDissenyador = parActiva->inherits("TFPareDia");
    return finestra;
}

// The first control of the window's tab order.
QWidget* PrimerControlTabulacioAjuda(QWidget* parFinestra)
{
    for (QWidget* w = parFinestra->nextInFocusChain(); w && w != parFinestra; w = w->nextInFocusChain())
        if (w->window() == parFinestra && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(parFinestra))
            return w;
    return nullptr;
}

// The context refined by the focused control: the first control of its window asks for its
// page's own number, or for that of the nearest parent that has one.
int ContextRefinatAjuda(QWidget* parActiva, int parContext)
{
    QWidget* control = QApplication::focusWidget();
    const TM72Hint* hint = TM72Hint::Actual();
    if (!control || !parActiva || (hint && hint->isVisible()) || ContextAjuda(control) != parContext
        || QString::fromLatin1(parActiva->metaObject()->className()).toUpper() == u"TM61LLISTF"
        || PrimerControlTabulacioAjuda(control->window()) != control)
        return parContext;
    int context = ContextPaginaAjuda(DonaFitxerPagina(parContext));
    for (QWidget* pare = control->parentWidget(); pare; pare = pare->parentWidget()) {
        if (const int propi = ContextAjuda(pare)) {
            context = propi;
            break;
        }
        if (pare == control->window())
            break;
    }
    return context;
}

TM61HELP3F* VisorDeAjuda(tM61VisorAjuda parVisor, bool& parAcoblat)
{
    parAcoblat = parVisor != tM61VisorAjuda::Flotant && parVisor != tM61VisorAjuda::FlotantActiu;
    switch (parVisor) {
    case tM61VisorAjuda::FlotantActiu:
        return AjudaFlotant;
    case tM61VisorAjuda::AcoblatActiu:
        return AjudaPrincipal;
    case tM61VisorAjuda::Flotant:
        if (!AjudaFlotant)
            AjudaFlotant = new tM61HELP3FObligaNoDocked();
        return AjudaFlotant;
    case tM61VisorAjuda::Principal:
        if (!AjudaPrincipal)
            AjudaPrincipal = new TM61HELP3F();
        return AjudaPrincipal;
    case tM61VisorAjuda::Cap:
        break;
    }
    return nullptr;
}

}  // namespace

int MostraAjudaContext(QWidget* parFinestra, const QString& parFitxer, int parComanda, qintptr parDada)
{
    Q_UNUSED(parFinestra);
    if (parComanda != kComandaAjudaContext)
        return 0;
    QWidget* activa = QApplication::activeWindow();
    bool acoblat = true;
    TM61HELP3F* visor = VisorDeAjuda(TriaVisorAjuda(DescriuFinestraAjuda(activa)), acoblat);
    if (!visor)
        return 0;
    const int context = ContextRefinatAjuda(activa, int(parDada));
    // The outermost window that holds the active form: the main window for none or for a child.
    QWidget* exterior = activa ? activa->window() : FinestraPrincipalM61();
    if (exterior && qobject_cast<QMdiSubWindow*>(exterior->parentWidget()))
        exterior = FinestraPrincipalM61();
    if (visor->isHidden()) {
        const int esquerra = visor->x();
        visor->show();
        visor->move(esquerra, visor->y());
    }
    if (M61GLOB && M61GLOB->AjudaAcoblada && acoblat && exterior)
        exterior->show();
    visor->MostraPaginaAjuda(parFitxer, context, acoblat);
    gDarrerVisorAjuda = visor;
    return 0;
}

int EscalaAlcadaPantalla(int parValor)
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const QSize mida = pantalla ? pantalla->geometry().size() : QSize(1024, 768);
    return EscalaAlcadaPantallaMida(parValor, mida.width(), mida.height());
}

TM61HELP3F* DarrerVisorAjuda()
{
    return gDarrerVisorAjuda;
}

void InstallaAjudaShell()
{
    OnMostraAjudaContext = [](int parContext) {
        // A help hint showing gives way to the help; else the focused control's topic shows first
        // as a hint, unless the hint under the mouse names a page of its own.
        if (HiHaHint()) {
            AlliberaHint();
        } else {
            const QWidget* sota = QApplication::widgetAt(QCursor::pos());
            if (!(sota && sota->toolTip().contains(QLatin1String("+h="))) && MostraHintAjuda())
                return;
        }
        MostraAjudaContext(QApplication::activeWindow(), FitxerAjudaAplicacioM61(), kComandaAjudaContext, parContext);
    };
    OnAjudaAplicacioM61 = [](int parNumero) {
        MostraAjudaContext(QApplication::activeWindow(), FitxerAjudaAplicacioM61(), kComandaAjudaContext, parNumero);
        return true;
    };
}

void TreuAjudaShell()
{
    AlliberaHint();
    OnMostraAjudaContext = nullptr;
    OnAjudaAplicacioM61 = nullptr;
    gDarrerVisorAjuda = nullptr;
}
