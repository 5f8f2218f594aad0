/*
 * Puts the 2017 importers, the draft of 184 and the three windows into the program's registries
 * with a single call.
 */
#include "Informatives2017Install.h"

#include "DeclarationWindowRegistry.h"
#include "TX.Declaracio180.h"
#include "TX.Declaracio184.h"
#include "TX.Declaracio193.h"
#include "TX.Informatives.Finestres2017.h"
#include "TX.Informatives.Importacio2017.h"
#include "TX.Informes.Declaracio184.Esborrany2017.h"

namespace ed2017 {

void InstallaInformatives2017()
{
    InstallaImportadors180i1932017();
    InstallaEsborrany1842017();
    // The same model and operation identifiers as the registry knows, each paired with the 2017
    // window pointer, whose type names the 2017 class.
    RegistraFinestraDeclaracioMDI(QStringLiteral("180"), cOperacioFinestra180, TXMantenimentDeclaracio180MF2017);
    RegistraFinestraDeclaracioMDI(QStringLiteral("184"), cOperacioFinestra184, TXMantenimentDeclaracio184MF2017);
    RegistraFinestraDeclaracioMDI(QStringLiteral("193"), cOperacioFinestra193, TXMantenimentDeclaracio193MF2017);
}

}  // namespace ed2017
