// TM61MainF's commands on the installation's users (a split of unit M61Main): creating and
// deleting users, a terminal's settings and the users' access to the operations.

#include "M61Main.h"

#include "M61ACCUS.h"
#include "M61CUSMF.h"
#include "M61NUSMF.h"
#include "M61VGLOB.h"
#include "WindowOpening.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// A users window whose frame is taller or wider than the work area is brought inside it, so
// that its button bar shows.
void CapAreaTreballUsuaris(QWidget* parFinestra)
{
    auto* marc = parFinestra ? qobject_cast<QMdiSubWindow*>(parFinestra->parentWidget()) : nullptr;
    QMdiArea* area = marc ? marc->mdiArea() : nullptr;
    if (!area)
        return;
    const QSize lliure = area->viewport()->size();
    if (marc->width() <= lliure.width() && marc->height() <= lliure.height())
        return;
    parFinestra->setMinimumSize(0, 0);
    marc->setGeometry(std::max(0, std::min(marc->x(), lliure.width() - marc->width())), 0, std::min(marc->width(), lliure.width()),
                      std::min(marc->height(), lliure.height()));
}

}  // namespace

void TM61MainF::CrearBorrarUsuario1Click()
{
    QAction* item = ItemMenu(9904);
    MostraFinestraMDI(FinestraNouUsuari, item ? item->property("Tag").toInt() : 9904);
    CapAreaTreballUsuaris(FinestraNouUsuari);
}

void TM61MainF::ConfiguracionUsuarioGClick()
{
    if (QAction* item = ItemMenu(9613); item && !item->isEnabled())
        return;
    MostraFinestraMDI(FinestraConfiguracioUsuari, 9613);
    CapAreaTreballUsuaris(FinestraConfiguracioUsuari);
    if (EsUsuariSupervisor())
        return;
    BuidaReferenciesFinestres();
    if (FinestraConfiguracioUsuari)
        PosicionaUsuariActual(FinestraConfiguracioUsuari);
}

void TM61MainF::AccesoOperacionesGClick()
{
    MostraAccesUsuaris();
}
