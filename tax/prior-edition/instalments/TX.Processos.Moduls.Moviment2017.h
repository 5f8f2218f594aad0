#pragma once

// The 2017 move of the modules window to an activity: one step for every movement. When the
// activity found belongs to a company other than the one shown and that company cannot be loaded,
// nothing of the activity is shown and the window's data stay as they were; the current edition
// would instead go on to the next company in the same direction.

#include "TX.Processos.Moduls.Estat.h"

namespace ed2017 {

enum class tTXPasActivitat {
    NoTrobada,           // no activity for the movement
    EmpresaNoCarregada,  // its company cannot be loaded: nothing changed
    Preparada,           // its company is the state's: the current edition's move takes one step
};

// The first step of a move from the company, epigraph and order given (the window's fields): the
// activity of the movement looked for, and its company loaded into the state when it is another.
tTXPasActivitat PreparaMouActivitat(tTXEstatModuls& parEstat, tTXModulsMoviments parMoviment, int parEmpresa,
                                    const QString& parEpigraf, int parOrdre);

}  // namespace ed2017
