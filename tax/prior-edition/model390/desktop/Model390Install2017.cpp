/*
 * Installs the 2017 importer and telematic filing of model 390, then registers its MDI window
 * under "390" with its operation and the global window pointer.
 */
#include "Model390Install2017.h"

#include "DeclarationWindowRegistry.h"
#include "TX.Informes.Declaracio390.Telematic2017.h"
#include "TX.Processos.Declaracio390.Calcul.h"
#include "TX.Processos.Declaracio390.Importacio2017.h"
#include "TX.Processos.Declaracio390Finestra2017.h"

namespace ed2017 {

void InstallaModel3902017()
{
    InstallaImportador390();
    InstallaTelematic390();
    RegistraFinestraDeclaracioMDI(QStringLiteral("390"), cOperacioFinestra390, TXMantenimentDeclaracio390MF2017);
}

}  // namespace ed2017
