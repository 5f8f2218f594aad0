#include "OldMacrosInstall.h"

void InstallaMacrosAntics()
{
}

void TreuMacrosAntics()
{
}
