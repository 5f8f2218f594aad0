#include "TX.Processos.LlibresIVAFinestres2017.h"

#include "DeclarationWindowRegistry.h"

#include "PassiveControls.h"

namespace ed2017 {

QPointer<TTXMantenimentDeclaracio340MF> TXMantenimentDeclaracio340MF2017;
QPointer<TTXMantenimentDeclaracio347MF> TXMantenimentDeclaracio347MF2017;
QPointer<TTXMantenimentDeclaracio349MF> TXMantenimentDeclaracio349MF2017;

namespace {

// The grid returns' letter of the later return, which the 2017 behaviour keeps from then on: the
// current window, once built, stands on the box returns' "C".
void MarcaSubstitutiva(tM72Label* parMarca)
{
    parMarca->setText(QStringLiteral("S"));
}

}  // namespace

TTXMantenimentDeclaracio340MF::TTXMantenimentDeclaracio340MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbsReixa(aOwner, parNumFinestra, parOpcions)
{
    MarcaSubstitutiva(LComple);
}

TTXMantenimentDeclaracio347MF::TTXMantenimentDeclaracio347MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbsReixa(aOwner, parNumFinestra, parOpcions)
{
    MarcaSubstitutiva(LComple);
}

TTXMantenimentDeclaracio349MF::TTXMantenimentDeclaracio349MF(QWidget* aOwner, int parNumFinestra,
                                                             const tM72Opcions& parOpcions)
    : TTXMantenimentDeclaracioAbsReixa(aOwner, parNumFinestra, parOpcions)
{
    MarcaSubstitutiva(LComple);
}

void InstallaFinestresLlibresIVA2017()
{
    RegistraFinestraDeclaracioMDI(QStringLiteral("340"), cOperacioFinestra340, TXMantenimentDeclaracio340MF2017);
    RegistraFinestraDeclaracioMDI(QStringLiteral("347"), cOperacioFinestra347, TXMantenimentDeclaracio347MF2017);
    RegistraFinestraDeclaracioMDI(QStringLiteral("349"), cOperacioFinestra349, TXMantenimentDeclaracio349MF2017);
}

}  // namespace ed2017
