/*
 * Opens an operation's window either as a modal dialog or inside the main window's MDI area. Each
 * way has a preparing call, which records the operation in M61GLOB, and a finishing call, which
 * shows the window and has its controller open the tables. PreparaFinestraMDI pauses a macro and
 * MostraFinestraCreada resumes it, so the second must follow the first even when the window
 * already existed. While a new MDI window is opening, its Tag is kept negative for TeTagNegatiu to
 * detect.
 */
#include "WindowOpening.h"

#include "FormTranslation.h"
#include "M61CTTAU.h"
#include "M61MACRO.Motor.h"
#include "WindowOpeningRules.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>

namespace {

bool EsComplement()
{
    return !M61GLOB->CodiComplement.isEmpty();
}

// The form's table controller, when it has one, opens its tables.
void ObreTaulesControlador(QWidget* parFinestra)
{
    if (auto* controlador = parFinestra->findChild<M61CtrlTaules*>(QStringLiteral("M61CtrlTaules")))
        controlador->ObreTaulesFormulari();
}

// For these positions the dialog keeps its own size; for others ExecutaFinestraCreada sizes it
// from the area and the main window.
bool PosicioAmbMidaPropia(int parPosicio)
{
    return parPosicio == poDesigned || parPosicio == poDefaultPosOnly || parPosicio == poScreenCenter || parPosicio == poMainFormCenter;
}

QMdiArea* AreaMDI()
{
    QWidget* principal = FinestraPrincipalM61();
    return principal ? principal->findChild<QMdiArea*>() : nullptr;
}

}  // namespace

std::function<void(QWidget*)> OnFinestraMostrada;

void ColocaFinestraPrincipalComplement()
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return;
    const tM72PosicioComplement posicio = LlegeixPosicioComplement(M61GLOB->Arguments);
    // Only ever switched on here: arguments without it leave an earlier true in place.
    if (posicio.AjudaAcoblada)
        M61GLOB->AjudaAcoblada = true;
    QSize client = principal->size();
    QPoint lloc = principal->frameGeometry().topLeft();
    if (posicio.TePosicio()) {
        // Each missing value keeps the current one: with only a Left of 100, the window moves
        // sideways and retains its top and size.
        lloc = {posicio.Left.value_or(lloc.x()), posicio.Top.value_or(lloc.y())};
        client = {posicio.ClientWidth.value_or(client.width()), posicio.ClientHeight.value_or(client.height())};
    } else {
        const tM61Pantalla p = DonaPantallaM61();
        const QRect area = p.M.AreaTreball;
        // The frame starts one border outside the work area, so the contents begin at its edge:
        // with the area at 0 and a border of 8, x is -8.
        lloc.setX(area.left() - p.M.MarcRedimensionableX);
        lloc.setY(area.top() - kDesplacamentComplement - (area.height() == p.M.Monitor.height() ? 0 : p.M.MarcRedimensionableY));
        client = area.size();
    }
    principal->resize(client);
    // resize takes the size without the frame and move the position with it, which is why the
    // border was subtracted from the place only.
    principal->move(lloc);
}

void PreparaFinestraModal(int parOperacio)
{
    M61GLOB->OperacioActual = quint16(parOperacio);
    if (EsComplement())
        ColocaFinestraPrincipalComplement();
}

int ExecutaFinestraCreada(QDialog* parDialeg)
{
    CreaMenuModeNumeros(parDialeg);
    ObreTaulesControlador(parDialeg);
    if (!PosicioAmbMidaPropia(parDialeg->property("Position").toInt())) {
        PosaFinestraArea(parDialeg, parDialeg->width());
        // Replaces the height PosaFinestraArea left: a main window 768 high gives a dialog of 732.
        if (QWidget* principal = FinestraPrincipalM61())
            parDialeg->resize(parDialeg->width(), principal->height() - 36);
    }
    PosicionaFinestra(parDialeg);
    // Changing a window flag hides a visible window, so this comes before exec.
    parDialeg->setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    BuidaReferenciesFinestres();
    const int resultat = parDialeg->exec();
    // The dialog must be created with new and is given up here: the caller may still read its
    // fields right after the return, but must not delete it or keep the pointer.
    parDialeg->deleteLater();
    return resultat;
}

void PreparaFinestraMDI(int parOperacio)
{
    BuidaReferenciesFinestres();
    M61GLOB->OperacioActual = quint16(parOperacio);
    // A macro being played waits until the window is shown (MostraFinestraCreada).
    PausaMacro();
}

void MostraFinestraCreada(QWidget* parFinestra, bool parNova)
{
    QMdiArea* mdi = AreaMDI();
    if (!parNova) {
        // Inside the MDI area it is the frame around the form that must be shown and raised, not
        // the form.
        QWidget* marc = mdi && qobject_cast<QMdiSubWindow*>(parFinestra->parentWidget()) ? parFinestra->parentWidget() : parFinestra;
        marc->show();
        marc->raise();
        if (mdi && marc != parFinestra)
            mdi->setActiveSubWindow(static_cast<QMdiSubWindow*>(marc));
    } else {
        MarcaTagNegatiu(parFinestra, true);
        CreaMenuModeNumeros(parFinestra);
        QWidget* marc = parFinestra;
        if (mdi) {
            // Read before the new window is added, since that one becomes the active window once
            // shown.
            const QMdiSubWindow* activa = mdi->activeSubWindow();
            const bool maximitzada = activa && activa->isMaximized();
            // Saved before addSubWindow puts the form in a frame and changes its geometry.
            const QRect lloc = parFinestra->geometry();
            marc = mdi->addSubWindow(parFinestra);
            marc->show();
            // The child keeps the place and size its creation gave it, inside its frame.
            const QMargins marges = marc->contentsMargins();
            const int titol = marc->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, marc);
            // The title height is added only if the top margin does not already include it. A form
            // of 400 by 300 with margins of 4 and a title of 24 gets a frame of 408 by 332.
            marc->setGeometry(lloc.x(), lloc.y(), lloc.width() + marges.left() + marges.right(),
                              lloc.height() + marges.top() + marges.bottom() + (marges.top() < titol ? titol : 0));
            if (maximitzada)
                marc->setWindowState(Qt::WindowMaximized);
        }
        marc->show();
        parFinestra->setFocus();
        // Lets the window be painted before its tables open, which may take time.
        QCoreApplication::processEvents();
        ObreTaulesControlador(parFinestra);
        if (OnFinestraMostrada)
            OnFinestraMostrada(parFinestra);
    }
    MarcaTagNegatiu(parFinestra, false);
    ReprenMacro();
}

void MarcaTagNegatiu(QObject* parComponent, bool parNegatiu)
{
    // Taking the absolute value first makes repeated calls harmless: 120 becomes -120 and stays so
    // until it is unmarked. A Tag of 0 cannot be marked.
    const int tag = std::abs(parComponent->property("Tag").toInt());
    parComponent->setProperty("Tag", parNegatiu ? -tag : tag);
}

bool TeTagNegatiu(const QObject* parComponent)
{
    return parComponent && parComponent->property("Tag").toInt() < 0;
}
