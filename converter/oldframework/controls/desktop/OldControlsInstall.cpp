#include "OldControlsInstall.h"

void InstallaControlsAntics()
{
}

void TreuControlsAntics()
{
}
