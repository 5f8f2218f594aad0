#include "Model303Install2017.h"

#include "DeclarationWindowRegistry.h"
#include "FilingBase2017.h"
#include "TX.Informes.Formularis2017.h"
#include "TX.Processos.Declaracio303.Calcul.h"
#include "TX.Processos.Declaracio303.Importacio2017.h"
#include "TX.Processos.Declaracio303Finestra2017.h"

namespace ed2017 {

void InstallaDeclaracions2017()
{
    InstallaImportador303();
    RegistraFinestraDeclaracioMDI(QStringLiteral("303"), cOperacioFinestra303, TXMantenimentDeclaracio303MF2017);
    // The filing kinds' 2017 dialogs for every model, the 2017 form identifiers, model 303's
    // 2017 writer and the printed forms without presentation date.
    InstallaTelematic2017();
    InstallaFormularis2017();
}

}  // namespace ed2017
