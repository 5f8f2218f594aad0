// Switching the company the old program works on through the company list (a split of unit
// M61FEMPL).

#include "M61FEMPL.h"

#include "CompanyOpening.h"
#include "M61AGE.h"
#include "M61CSDP.h"
#include "M61FEMPL.Regles.h"
#include "M61Main.h"
#include "M61VGLOB.h"
#include "OperationAccess.h"
#include "TM61FDLG.Regles.h"
#include "WindowPlacement.h"
#include "WindowRoutines.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// Takes the program from one company to another. ObreEmpresaDeLlista shows the list modally,
// closes the company in use, opens the chosen one and then puts back a screen to work on.
// ObreTancaEmpresa is called with 3 as a question whose false stops everything, with 2 to close
// and with 0 to open. The state shared with the rest of the program is in M61GLOB: CarpetaEmpresa
// and CodiEmpresa name the current company, and a blank CodiEmpresa means there is none.
constexpr int kOperacioAgendaFEMPL = 10199;

// The main window's client area, when it is an MDI frame.
QMdiArea* AreaMDIFEMPL()
{
    QWidget* principal = FinestraPrincipalM61();
    return principal ? principal->findChild<QMdiArea*>() : nullptr;
}

// The focused control of the main window's active child window.
QWidget* ControlActiuFillaMDIFEMPL()
{
    QMdiArea* area = AreaMDIFEMPL();
    QMdiSubWindow* filla = area ? area->activeSubWindow() : nullptr;
    return filla && filla->widget() ? filla->widget()->focusWidget() : nullptr;
}

int FinestresFillesMDIFEMPL()
{
    QMdiArea* area = AreaMDIFEMPL();
    return area ? int(area->subWindowList().size()) : 0;
}

}  // namespace

void TM61FEMPL::ObreEmpresaDeLlista()
{
    if (!ObreTancaEmpresa(3))
        return;
    QApplication::processEvents();
    TM61GLOB& glob = *M61GLOB;
    TM61FEMPL llista(QApplication::activeWindow());
    llista.PosaCarpeta(glob.CarpetaEmpresa);
    if (llista.exec() != m61r::Ok)
        return;
    const QString triada = llista.DonaResultat();
    // The same number in the same folder is no change, so the company stays open. The number alone
    // would not do, since two folders can each hold a company 001.
    if (triada == glob.CodiEmpresa.trimmed() && llista.Carpeta.toUpper() == CarpetaAmbBarra(glob.CarpetaEmpresa).toUpper())
        return;
    // A QPointer turns null if closing the company destroys the control, so the test before the
    // last setFocus stays valid.
    QPointer<QWidget> controlRecordat;
    if (!glob.CodiEmpresa.trimmed().isEmpty()) {
        if (!RecordaDuplicat(false))
            return;
        controlRecordat = ControlActiuFillaMDIFEMPL();
        if (QWidget* focus = controlRecordat.data())
            focus->clearFocus();
        // Closed while CarpetaEmpresa and CodiEmpresa still name the old company; both change only
        // afterwards.
        ObreTancaEmpresa(2);
    }
    QApplication::processEvents();
    glob.CarpetaEmpresa = llista.Carpeta;
    CanviaEmpresaActiva(triada);
    if (glob.CodiEmpresa.trimmed().isEmpty()) {
        TancaEmpresaActiva();
        return;
    }
    // A program that is closing opens no company.
    if (ProgramaAnticTancant())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool oberta = ObreTancaEmpresa(0);
    QApplication::restoreOverrideCursor();
    if (!oberta) {
        TancaEmpresaActiva();
        return;
    }
    auto* inicial = qobject_cast<QAbstractButton*>(glob.BotoInicial);
    // The initial button is pressed only when no child window is left; otherwise the focus goes
    // back to the control that had it.
    if (inicial && FinestresFillesMDIFEMPL() == 0 && inicial->isEnabled())
        inicial->click();
    else if (controlRecordat)
        controlRecordat->setFocus(Qt::OtherFocusReason);
    MostraAgendaEmpresa(DonaNivellAccesOperacio(kOperacioAgendaFEMPL) == 3, true);
}

bool TancaEmpresaActiva()
{
    if (!ObreTancaEmpresa(3))
        return false;
    TancaTotesFinestres();
    if (!RecordaDuplicat(false))
        return false;
    ObreTancaEmpresa(2);
    // Two blanks stand for no company: the tests trim the code before they look whether it is
    // empty.
    M61GLOB->CodiEmpresa = QStringLiteral("  ");
    ActualitzaDadesSessio();
    return true;
}
