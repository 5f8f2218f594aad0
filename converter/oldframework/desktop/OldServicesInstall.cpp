#include "OldServicesInstall.h"

void InstallaServeisAntics()
{
}

void TreuServeisAntics()
{
}
