#include "PagamentsFraccionats2017Install.h"

#include "DeclarationWindowRegistry.h"
#include "TX.Declaracio130.h"
#include "TX.Declaracio131.h"
#include "TX.PagamentsFraccionats.Finestres2017.h"
#include "TX.PagamentsFraccionats.Importacio2017.h"
#include "TX.Processos.Moduls.h"
#include "TX.Processos.Moduls2017.h"

namespace ed2017 {

void InstallaPagamentsFraccionats2017()
{
    InstallaImportadors130i1312017();
    RegistraFinestraDeclaracioMDI(QStringLiteral("130"), cOperacioFinestra130, TXMantenimentDeclaracio130MF2017);
    RegistraFinestraDeclaracioMDI(QStringLiteral("131"), cOperacioFinestra131, TXMantenimentDeclaracio131MF2017);
    // The menu item and the report hints that open an activity open the 2017 modules window.
    OnObreFinestraModulsEdicio() = [] { return ObreFinestraModuls2017(); };
}

}  // namespace ed2017
