#include "OldReportsInstall.h"

void InstallaInformesAntics()
{
}

void TreuInformesAntics()
{
}
