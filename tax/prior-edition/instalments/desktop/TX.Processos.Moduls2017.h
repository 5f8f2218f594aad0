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

// Opens the 2017 window (or brings it forward).
QWidget* ObreFinestraModuls2017();
// Opens the 2017 window on the company's activity of that order (the report hints' link).
void MostraActivitatModuls2017(int parEmpresa, int parOrdre);

}  // namespace ed2017
