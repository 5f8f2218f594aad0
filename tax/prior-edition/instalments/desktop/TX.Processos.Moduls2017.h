#pragma once

// The 2017 modules window: the current "Cálculo de Módulos" window whose navigation buttons move
// one step to an activity (MouActivitat): an activity of a company that cannot be loaded leaves the
// window as it was, with its button bar refreshed.

#include "TX.Processos.Moduls.h"
#include "TX.Processos.Moduls.Moviment2017.h"

#include <QPointer>

namespace ed2017 {

class TTXModuF : public ::TTXModuF {
    Q_OBJECT
public:
    TTXModuF(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);

    // Moves from the activity shown; false when no activity was found (or none is shown).
    bool MouActivitat(tTXModulsMoviments parMoviment);
};

// The open 2017 window, if any.
extern QPointer<TTXModuF> TXModuF2017;

// Opens the 2017 window (or brings it forward); the 2017 install makes it the edition's modules
// window, which the menu item and the report hints' link (TTXModuF::TXMostraActivitat) open.
QWidget* ObreFinestraModuls2017();

}  // namespace ed2017
