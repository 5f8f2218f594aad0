/*
 * Keeps the main window's menu of external programs and runs the chosen one while the application
 * waits. CarregaMenuComplements replaces the tagged items with those LlegeixComplements answers,
 * and each item's triggered signal leads to ExecutaComplement. That routine closes the company if
 * the item is exclusive, disables the main window, writes the handover file, waits for the program
 * and then undoes these steps. The window position and size given to the program come from
 * SessioComplement.
 */
#include "M61ComplementsMenu.h"

#include "CompanyOpening.h"
#include "DataServer.h"
#include "M72.Defs.FuncionsEscriptori.h"
#include "M61VGLOB.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {

// The menu is found by its "Tag" property, not by its caption, so a translated caption does not
// matter. An action without that property reads as 0.
QMenu* MenuComplementsPrincipal()
{
    QWidget* principal = FinestraPrincipalM61();
    auto* barra = principal ? principal->findChild<QMenuBar*>() : nullptr;
    if (!barra)
        return nullptr;
    for (QAction* accio : barra->actions())
        if (accio->property("Tag").toInt() == kTagMenuComplements && accio->menu())
            return accio->menu();
    return nullptr;
}

TM61SessioComplement SessioComplement(QWidget* parPrincipal)
{
    TM61SessioComplement sessio;
    const QScreen* pantallaPrincipal = QGuiApplication::primaryScreen();
    // The active window decides which screen is used, while the coordinates come from the main
    // window.
    QWidget* activa = QApplication::activeWindow() ? QApplication::activeWindow() : parPrincipal;
    const QScreen* pantalla = activa->screen();
    const bool maximitzada = parPrincipal->isMaximized();
    sessio.Left = parPrincipal->frameGeometry().left();
    sessio.Top = parPrincipal->frameGeometry().top();
    // A screen counts as the second when it starts at or beyond the primary's width: beside a
    // primary 1920 wide, a screen with left 1920 qualifies and one with left -1280 does not.
    if (pantalla && pantallaPrincipal && pantalla->geometry().left() >= pantallaPrincipal->geometry().width()) {
        sessio.Pantalla2 = true;
        if (maximitzada) {
            sessio.Left = pantalla->geometry().left();
            sessio.Top = pantalla->geometry().top();
        }
    }
    // Equal heights mean no panel takes vertical room on that screen. Top then moves down by the
    // height of the window's frame and title: a frame of 1080 around a client area of 1050 adds
    // 30.
    if (maximitzada && pantalla && pantalla->availableGeometry().height() == pantalla->geometry().height())
        sessio.Top += parPrincipal->frameGeometry().height() - parPrincipal->geometry().height();
    sessio.ClientWidth = pantalla ? pantalla->availableGeometry().width() : parPrincipal->width();
    sessio.ClientHeight = parPrincipal->frameGeometry().height();
    sessio.Restaurada = !maximitzada && !parPrincipal->isMinimized();
    return sessio;
}

}  // namespace

TM61SubMenu::TM61SubMenu(const QString& parCaption, QObject* parPare) : QAction(parCaption, parPare) {}

void CarregaMenuComplements()
{
    QMenu* menu = MenuComplementsPrincipal();
    if (!menu)
        return;
    // actions() answers a list by value, so deleting while looping does not disturb it, and a
    // deleted action leaves the menu by itself. Entries tagged outside the range stay.
    for (QAction* accio : menu->actions()) {
        const int tag = accio->property("Tag").toInt();
        if (tag >= kPrimerTagComplement && tag <= kDarrerTagComplement)
            delete accio;
    }
    int tag = kPrimerTagComplement;
    for (const TM61Complement& complement : LlegeixComplements()) {
        auto* item = new TM61SubMenu(complement.Descripcio, menu);
        item->Modul = complement.Modul;
        item->Exclusiu = complement.Exclusiu;
        item->setProperty("Tag", tag++);
        QObject::connect(item, &QAction::triggered, item, [item] { ExecutaComplement(item); });
        menu->addAction(item);
    }
}

void ExecutaComplement(TM61SubMenu* parItem)
{
    QWidget* principal = FinestraPrincipalM61();
    const QString programa = DonaProgramaComplement(parItem->Modul);
    if (!principal || programa.isEmpty())
        return;
    bool reobre = false;
    if (parItem->Exclusiu) {
        if (!ObreTancaEmpresa(3))
            return;
        // Read before the company is closed, so that afterwards it is reopened only if one was
        // open.
        reobre = M61GLOB->CodiEmpresa.trimmed().size() > 0;
        ObreTancaEmpresa(1);
    }
    principal->setEnabled(false);
    QWidget* activa = QApplication::activeWindow();
    parItem->ControlDesactivat = activa ? activa->focusWidget() : nullptr;
    if (parItem->ControlDesactivat)
        parItem->ControlDesactivat->setEnabled(false);
    // The handover file must exist before the program starts and is removed once the wait ends.
    GravaFitxerTraspasComplement(quint64(principal->winId()));
    ExecutaIEsperaPrograma(CamiLocal(programa), ArgumentsComplementAntic(SessioComplement(principal)));
    EsborraFitxerTraspasComplement();
    // The main window is enabled before the control, since a widget inside a disabled window
    // cannot take the focus. ControlDesactivat turns null if its control was destroyed meanwhile,
    // and the restoring is then skipped.
    principal->setEnabled(true);
    if (parItem->ControlDesactivat) {
        parItem->ControlDesactivat->setEnabled(true);
        parItem->ControlDesactivat->setFocus();
    }
    if (reobre)
        ObreTancaEmpresa(0);
    principal->activateWindow();
}
