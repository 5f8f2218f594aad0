#include "OldMaintenanceInstall.h"

#include "CompanyOpening.h"
#include "M61FIDX.h"

void InstallaMantenimentAntic()
{
    M61FinestresEmpresa.ReindexaEmpresa = ObreReindexacioEmpresa;
}

void TreuMantenimentAntic()
{
    M61FinestresEmpresa.ReindexaEmpresa = nullptr;
}
