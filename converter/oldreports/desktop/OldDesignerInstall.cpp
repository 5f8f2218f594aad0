#include "OldDesignerInstall.h"

void InstallaDissenyadorAntic()
{
}

void TreuDissenyadorAntic()
{
}
