#include "Model390Install2017.h"

#include "DeclarationWindowRegistry.h"
#include "TX.Informes.Declaracio390.Telematic2017.h"
#include "TX.Processos.Declaracio390.Calcul.h"
#include "TX.Processos.Declaracio390.Importacio2017.h"
#include "TX.Processos.Declaracio390Finestra2017.h"
#include "WindowOpening.h"

namespace ed2017 {

void InstallaModel3902017()
{
    InstallaImportador390();
    InstallaTelematic390();
    RegistraFinestraDeclaracio(QStringLiteral("390"), {cOperacioFinestra390, []() -> QWidget* {
                                                           ObreFinestraMDISimple(TXMantenimentDeclaracio390MF2017,
                                                                                 cOperacioFinestra390);
                                                           return TXMantenimentDeclaracio390MF2017.data();
                                                       }});
}

}  // namespace ed2017
