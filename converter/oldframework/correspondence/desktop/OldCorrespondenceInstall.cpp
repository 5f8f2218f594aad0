#include "OldCorrespondenceInstall.h"

void InstallaCorrespondenciaAntiga()
{
}

void TreuCorrespondenciaAntiga()
{
}
