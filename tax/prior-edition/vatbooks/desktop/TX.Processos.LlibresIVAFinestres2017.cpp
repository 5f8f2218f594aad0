/*
 * Holds the pointers to the open 2017 windows of 340, 347 and 349 and registers each under its
 * model and operation; being QPointers, they turn null when their window is destroyed.
 */
#include "TX.Processos.LlibresIVAFinestres2017.h"

#include "DeclarationWindowRegistry.h"

namespace ed2017 {

QPointer<TTXMantenimentDeclaracio340MF> TXMantenimentDeclaracio340MF2017;
QPointer<TTXMantenimentDeclaracio347MF> TXMantenimentDeclaracio347MF2017;
QPointer<TTXMantenimentDeclaracio349MF> TXMantenimentDeclaracio349MF2017;

void InstallaFinestresLlibresIVA2017()
{
    RegistraFinestraDeclaracioMDI(QStringLiteral("340"), cOperacioFinestra340, TXMantenimentDeclaracio340MF2017);
    RegistraFinestraDeclaracioMDI(QStringLiteral("347"), cOperacioFinestra347, TXMantenimentDeclaracio347MF2017);
    RegistraFinestraDeclaracioMDI(QStringLiteral("349"), cOperacioFinestra349, TXMantenimentDeclaracio349MF2017);
}

}  // namespace ed2017
