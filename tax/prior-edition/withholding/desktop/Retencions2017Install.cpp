/*
 * Puts the 2017 edition's withholding parts in place: importers, certificates, the progress window
 * around the converter, and one window for each of the four models.
 */
#include "Retencions2017Install.h"

#include "Certificats2017.h"
#include "ConvertidorRetencions2017.h"
#include "DeclarationWindowRegistry.h"
#include "OperationProgressWindow.h"
#include "TX.Declaracio111.h"
#include "TX.Declaracio115.h"
#include "TX.Declaracio123.h"
#include "TX.Declaracio190.Finestra2017.h"
#include "TX.Declaracio190.h"
#include "TX.FinestresRetencions2017.h"
#include "TX.ImportacioRetencions2017.h"

namespace ed2017 {

void InstallaRetencions2017()
{
    InstallaImportadorsRetencions2017();
    InstallaCertificats2017();
    // parFeina is captured by reference, so it must run before this call returns. Text 111 is
    // shown and false leaves out the cancel button; that 111 is not the model number.
    OperacioEnProcesImportacio2017() = [](int parCaption, const std::function<void()>& parFeina) {
        ExecutaAmbOperacioEnProces(parCaption, 111, false, [&parFeina](TM72OENPRF*) { parFeina(); });
    };
    RegistraFinestraDeclaracioMDI(QStringLiteral("111"), cOperacioFinestra111, TXMantenimentDeclaracio111MF2017);
    RegistraFinestraDeclaracioMDI(QStringLiteral("115"), cOperacioFinestra115, TXMantenimentDeclaracio115MF2017);
    RegistraFinestraDeclaracioMDI(QStringLiteral("123"), cOperacioFinestra123, TXMantenimentDeclaracio123MF2017);
    RegistraFinestraDeclaracioMDI(QStringLiteral("190"), cOperacioFinestra190, TXMantenimentDeclaracio190MF2017);
}

}  // namespace ed2017
