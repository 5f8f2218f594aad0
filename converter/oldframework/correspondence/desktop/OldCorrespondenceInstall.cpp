#include "OldCorrespondenceInstall.h"

#include "M61IMTH.Finestra.h"
#include "M61IMTH.h"

#include "CompanyOpening.h"

void InstallaCorrespondenciaAntiga()
{
    // The print queue: its empty list and its hidden window exist from the start.
    InicialitzaCuaImpressio();
    M61FinestresEmpresa.AlliberaTreballImpressio = AlliberaTreballImpressio;
}

void TreuCorrespondenciaAntiga()
{
    M61FinestresEmpresa.AlliberaTreballImpressio = nullptr;
    FinalitzaCuaImpressio();
}
