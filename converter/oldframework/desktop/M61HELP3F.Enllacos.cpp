// TM61HELP3F, the links of its pages: the maker's web pages open in the desktop's browser, the
// users list label of the main window is clicked, and go-there links run a menu command of the
// old main window and move to the page, field or button of the window it opens. Links that run
// programs of the other platform (".EXE" objects, the control panel) do nothing here.

#include "M61AjudaEnllacos.h"
#include "M61Edit.h"
#include "M61HELP3F.Regles.h"
#include "M61HELP3F.h"
#include "M61VGLOB.h"
#include "M72.Operacions.ServeisiEines.Logica.h"
#include "W21VisorHTML.h"
#include "WinPaths.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace {

// While a help link's menu command runs, a window it opens modally gets message 2308 with the
// link, as the window opener posts it.
class tM61AvisEnllacAjuda : public QObject {
public:
    explicit tM61AvisEnllacAjuda(const QString* parEnllac)
        : fEnllac(parEnllac)
    {
        qApp->installEventFilter(this);
    }
    ~tM61AvisEnllacAjuda() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        if (event->type() == QEvent::Show && parObjecte->isWidgetType()) {
            auto* finestra = static_cast<QWidget*>(parObjecte);
            if (finestra->isWindow() && finestra->isModal() && AjudaPrincipal && !fEnllac->trimmed().isEmpty())
                QCoreApplication::postEvent(finestra, new TM61MissatgeEvent(kMissatgeEnllacAjuda, qintptr(fEnllac)));
        }
        return false;
    }

private:
    const QString* fEnllac;
};

bool hiHaModalAjudaM61()
{
    return QApplication::activeModalWidget() != nullptr;
}

QWidget* finestraPerTagM61(int parTag, bool parNomesUsables)
{
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (!finestra->isVisible() || finestra->property("Tag").toInt() != parTag)
            continue;
        if (parNomesUsables && hiHaModalAjudaM61() && !finestra->isModal())
            continue;
        return finestra;
    }
    return nullptr;
}

// The menu item with the tag: each top-level item's items in order, each searched below itself
// before the next.
QAction* buscaItemMenuM61(const QList<QAction*>& parItems, int parTag)
{
    for (QAction* item : parItems) {
        if (item->property("Tag").toInt() == parTag)
            return item;
        if (QMenu* submenu = item->menu())
            if (QAction* trobat = buscaItemMenuM61(submenu->actions(), parTag))
                return trobat;
    }
    return nullptr;
}

QAction* itemMenuPrincipalM61(int parTag)
{
    QWidget* principal = FinestraPrincipalM61();
    if (!principal)
        return nullptr;
    QMenuBar* menu = principal->findChild<QMenuBar*>();
    if (!menu)
        return nullptr;
    for (QAction* superior : menu->actions())
        if (QMenu* submenu = superior->menu())
            if (QAction* trobat = buscaItemMenuM61(submenu->actions(), parTag))
                return trobat;
    return nullptr;
}

void vesAEnllacM61(TM61HELP3F& parAjuda, const QString& parOrdre)
{
    const int menu = DonaValorEnllacAjuda(parOrdre, 0);
    const int finestra = DonaValorEnllacAjuda(parOrdre, 1);
    const int pagina = DonaValorEnllacAjuda(parOrdre, 2);
    const int focus = DonaValorEnllacAjuda(parOrdre, 3);
    const int clic = DonaValorEnllacAjuda(parOrdre, 4);
    // The window the link names, when it is open and may be used, is reached directly; else its
    // menu command opens it.
    if (finestra != 0)
        if (QWidget* oberta = finestraPerTagM61(finestra, true)) {
            VesAControlAjuda(oberta, pagina, focus, false, clic);
            return;
        }
    if (!FinestraPrincipalM61() || hiHaModalAjudaM61())
        return;
    QAction* item = itemMenuPrincipalM61(menu);
    if (!item || !item->isVisible() || !item->isEnabled())
        return;
    parAjuda.EnllacPendent = parOrdre;
    {
        const tM61AvisEnllacAjuda avis(&parAjuda.EnllacPendent);
        item->trigger();
    }
    BuidaReferenciesFinestres();
    if (AjudaPrincipal)
        AjudaPrincipal->EnllacPendent.clear();
    parAjuda.EnllacPendent.clear();
    if (hiHaModalAjudaM61() || (focus == 0 && clic == 0))
        return;
    if (QWidget* oberta = finestraPerTagM61(finestra, false))
        VesAControlAjuda(oberta, pagina, focus, true, clic);
}


}  // namespace

QString WebFabricantAjuda()
{
    return tM72AdrecesFabricant::Llegeix(winpaths::installPath(QStringLiteral("FABRICANTE.INI"))).Web;
}

void ObreNavegador(const QString& parAdreca)
{
    QDesktopServices::openUrl(QUrl(parAdreca));
}

bool TM61HELP3F::ClicEnllac(tW21VisorHTML* parVisor, const QString& parAdreca)
{
    const QUrl url(parAdreca);
    // The platform's expansion: an address with a protocol other than "file" stays as written.
    const QString expandida = !url.scheme().isEmpty() && url.scheme() != u"file" ? parAdreca : url.toString();
    const tM61EnllacAjuda enllac =
        InterpretaEnllacAjuda(parAdreca, expandida, parVisor->FontDocument(), WebFabricantAjuda(),
                              M61GLOB ? M61GLOB->CodiIdioma : 1, M61GLOB ? M61GLOB->NomPrograma : QString(), QString());
    switch (enllac.Accio) {
    case tM61AccioEnllac::NoTractat:
        return false;
    case tM61AccioEnllac::Navegador:
        ObreNavegador(enllac.Adreca);
        return true;
    case tM61AccioEnllac::LlistaUsuaris:
        // The users label "LlUsu" of the old main window answers this once that window gives
        // it a click event; a main window without it ignores the link.
        return true;
    case tM61AccioEnllac::VesA:
        vesAEnllacM61(*this, enllac.Ordre.mid(enllac.Ordre.indexOf(QStringLiteral("#?tagmenu="))));
        return true;
    case tM61AccioEnllac::Programa:
    case tM61AccioEnllac::PanellControl:
    case tM61AccioEnllac::CapAccio:
        return true;
    }
    return true;
}
