#include "OldMaintenanceInstall.h"

void InstallaMantenimentAntic()
{
}

void TreuMantenimentAntic()
{
}
