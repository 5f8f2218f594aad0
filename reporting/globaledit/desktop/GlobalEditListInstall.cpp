/*
 * Assigns a callback that passes a temporary tM72EGPF and the caller's options on to
 * ObreDefinicioLlistaAmbOpcions.
 */
#include "GlobalEditListInstall.h"

#include "GlobalEditList.h"
#include "M72.Finestres.Llista.h"
#include "MaintenanceWindow.h"

void InstallaLlistaEdGlo()
{
    OnObreLlistaEdGlo = [](int parOperacio, int parHelpContext, const tM72Opcions& parOpcions) {
        ObreDefinicioLlistaAmbOpcions(tM72EGPF(), parOperacio, parHelpContext, parOpcions);
    };
}
