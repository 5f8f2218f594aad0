#include "OldDevicesInstall.h"

void InstallaDispositiusAntics()
{
}

void TreuDispositiusAntics()
{
}
