// TM61MainF's commands on the installation's users (a split of unit M61Main): creating and
// deleting users, a terminal's settings and the users' access to the operations.

#include "M61Main.h"

#include "M61ACCUS.h"
#include "M61CUSMF.h"
#include "M61NUSMF.h"
#include "M61VGLOB.h"
#include "WindowOpening.h"

#include <QAction>

void TM61MainF::CrearBorrarUsuario1Click()
{
    QAction* item = ItemMenu(9904);
    MostraFinestraMDI(FinestraNouUsuari, item ? item->property("Tag").toInt() : 9904);
}

void TM61MainF::ConfiguracionUsuarioGClick()
{
    if (QAction* item = ItemMenu(9613); item && !item->isEnabled())
        return;
    MostraFinestraMDI(FinestraConfiguracioUsuari, 9613);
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
