#include "WindowOpening.h"

#include "HelpHooks.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Constants.Escriptori.h"
#include "M72.GLOB.h"
#include "MdiChild.h"
#include "PassiveControls.h"
#include "QuestionControl.h"
#include "StringGrid.h"
#include "TypedEdit.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace {

std::function<void()> pausaMacro;
std::function<void()> reprenMacro;

bool reproduintMacro()
{
    return GLOB() && GLOB()->MacrosEstat == tme_Reprodint;
}

}  // namespace

void PosaHooksMacroObertura(std::function<void()> parPausa, std::function<void()> parRepren)
{
    pausaMacro = std::move(parPausa);
    reprenMacro = std::move(parRepren);
}

namespace {

QWidget* finestraPrincipal()
{
    QWidget* principal = FinestraPrincipalPantalla();
    if (!principal)
        if (GLOB())
            principal = qobject_cast<QWidget*>(GLOB()->FormulariPrincipal());
    return principal;
}

constexpr const char* cPropietatCodiForcat = "CodiForcarPerEnllacF2";

// The control a command was run from as the record window sees it: the question around its
// editor, the edit, or the grid site of an in-place editor; none for anything else.
QObject* controlCridador(QObject* parCridador)
{
    for (QObject* o = parCridador; o; o = o->parent()) {
        if (auto* pregunta = qobject_cast<tM72Preg*>(o))
            return pregunta;
        if (qobject_cast<tM72FillaMDIF*>(o) || (o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()))
            return nullptr;
        if (auto* site = qobject_cast<tQ9GridSite*>(o))
            return site;
        if (auto* edit = qobject_cast<tM72Edit*>(o)) {
            // An edit inside a question stands for the question.
            for (QObject* p = edit->parent(); p && !qobject_cast<tM72FillaMDIF*>(p); p = p->parent())
                if (auto* pregunta = qobject_cast<tM72Preg*>(p))
                    return pregunta->Editor() == edit ? pregunta : static_cast<QObject*>(edit);
            return edit;
        }
    }
    return nullptr;
}

}  // namespace

QMdiArea* AreaMDI()
{
    QWidget* principal = finestraPrincipal();
    return principal ? principal->findChild<QMdiArea*>() : nullptr;
}

QWidget* CampInicialFinestra(QWidget* parFinestra)
{
    QWidget* propi = parFinestra->focusWidget();
    if (propi && propi != parFinestra && parFinestra->isAncestorOf(propi) && propi->isVisible() && propi->isEnabled())
        return propi;
    QWidget* primer = DonaSeguentControl(parFinestra, nullptr, true);
    return primer ? primer : parFinestra;
}

namespace WindowOpeningDetail {

void ProcessaMissatgesSiNoMacro()
{
    if (!reproduintMacro())
        QCoreApplication::processEvents();
}

void PausaMacro()
{
    if (pausaMacro)
        pausaMacro();
}

void ReprenMacro()
{
    if (reprenMacro)
        reprenMacro();
}

void MostraNovaFinestraMDI(QWidget* parFinestra)
{
    QMdiArea* area = AreaMDI();
    if (area) {
        const QMdiSubWindow* activa = area->activeSubWindow();
        const bool maximitzada = activa && activa->isMaximized();
        // System menu and minimise box, no maximise box.
        QMdiSubWindow* sub = area->addSubWindow(parFinestra, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                                 | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        if (maximitzada)
            sub->showMaximized();
        else
            sub->showNormal();
        parFinestra->show();
        area->setActiveSubWindow(sub);
    } else {
        parFinestra->show();
        parFinestra->activateWindow();
    }
    // The window itself takes no keys: the field it chose while it was built gets them.
    CampInicialFinestra(parFinestra)->setFocus(Qt::ActiveWindowFocusReason);
}

void MostraFinestraOberta(QWidget* parFinestra)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parFinestra->parentWidget())) {
        sub->show();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
    parFinestra->show();
    parFinestra->raise();
    parFinestra->activateWindow();
}

void AplicaCridador(QWidget* parFinestra, QObject* parCridador)
{
    auto* filla = qobject_cast<tM72FillaMDIF*>(parFinestra);
    if (!filla)
        return;
    QWidget* principal = finestraPrincipal();
    const QString forcat = principal ? principal->property(cPropietatCodiForcat).toString() : QString();
    QObject* cridador = controlCridador(parCridador);
    if (cridador || !forcat.isEmpty())
        filla->ObertaDesDe(cridador, forcat);
}

void BuidaCodiForcat()
{
    if (QWidget* principal = finestraPrincipal())
        if (!principal->property(cPropietatCodiForcat).toString().isEmpty())
            principal->setProperty(cPropietatCodiForcat, QString());
}

void PosaContextAjudaComanda(QWidget* parFinestra)
{
    if (parFinestra->property(PropietatHelpContext).toInt() != 0)
        return;
    if (QWidget* principal = finestraPrincipal())
        if (const int context = principal->property(PropietatContextAjudaComanda).toInt())
            parFinestra->setProperty(PropietatHelpContext, context);
}

void AfegeixDrecera(QWidget* parFinestra)
{
    auto* accio = new QAction(parFinestra);
    accio->setObjectName(QStringLiteral("AccioMostraNumerosTexte"));
    accio->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z));
    accio->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(accio, &QAction::triggered, parFinestra, [] {
        if (GLOB() && GLOB()->Idioma)
            GLOB()->Idioma->VariaMostraIDEnllocLang(nullptr);
    });
    parFinestra->addAction(accio);
}

// An add-on's main window is placed from its command line, or covers the work area of the
// active monitor, 10000 pixels above the visible area.
void ColocaFinestraPrincipalComplement()
{
    QWidget* principal = FinestraPrincipalPantalla();
    if (!principal || tM72GLOB::DonaProgramaComple().isEmpty())
        return;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const tM72PosicioComplement posicio = LlegeixPosicioComplement(arguments);
    if (posicio.AjudaAcoblada)
        PosaAjudaAcoblada(true);
    const int marcX = (principal->frameGeometry().width() - principal->width()) / 2;
    const int marcY = principal->geometry().top() - principal->frameGeometry().top();
    if (posicio.TePosicio()) {
        principal->move(posicio.Left.value_or(principal->x()), posicio.Top.value_or(principal->y()));
        principal->resize(posicio.ClientWidth.value_or(principal->width()),
                          posicio.ClientHeight.value_or(principal->height()));
        return;
    }
    QScreen* monitor = DonaMonitorFinestraActiva();
    if (!monitor)
        return;
    const QRect area = monitor->availableGeometry();
    const int top = area.height() == monitor->geometry().height() ? area.top() - 10000 : area.top() - marcY - 10000;
    principal->move(area.left() - marcX, top);
    principal->resize(area.size());
}

void PreparaFinestraCreada(QWidget* parFinestra)
{
    ColocaFinestraPrincipalComplement();
    // A window polished now translates itself (its creation handler) before it is placed.
    parFinestra->ensurePolished();
    AfegeixDrecera(parFinestra);
    PosaContextAjudaComanda(parFinestra);
    CentraFinestra(parFinestra);
    parFinestra->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    AnullaPuntersRegistrats();
}

}  // namespace WindowOpeningDetail

void TancaTotesFinestresMDI()
{
    if (!GLOB())
        return;
    const QList<QObject*> filles = GLOB()->FillesMDI();
    for (qsizetype i = filles.size() - 1; i >= 0; --i) {
        QPointer<QObject> filla(filles.at(i));
        QCoreApplication::processEvents();
        if (auto* finestra = qobject_cast<QWidget*>(filla.data()))
            finestra->close();
    }
    QCoreApplication::processEvents();
}

QWidget* BuscaFinestraMDIPerNom(const QString& parNom)
{
    if (parNom.isEmpty() || !GLOB())
        return nullptr;
    for (QObject* filla : GLOB()->FillesMDI())
        if (filla->objectName() == parNom)
            return qobject_cast<QWidget*>(filla);
    return nullptr;
}
