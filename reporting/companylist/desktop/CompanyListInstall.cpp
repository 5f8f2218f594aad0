/*
 * Fills the OnObreLlistaEmpreses hook with a lambda that opens a new list definition using the
 * caller's operation, help context and options.
 */
#include "CompanyListInstall.h"

#include "M72.Finestres.Llista.h"
#include "M72.Llistes.Empreses.h"
#include "M72.Operacions.SeleccioEmpresa.h"

void InstallaLlistaEmpreses()
{
    OnObreLlistaEmpreses = [](int parOperacio, int parHelpContext, const tM72Opcions& parOpcions) {
        ObreDefinicioLlistaAmbOpcions(tM72LlistaEmpresesF(), parOperacio, parHelpContext, parOpcions);
    };
}
