#include "OldHelpViewerInstall.h"

void InstallaVisorAjudaAntic()
{
}

void TreuVisorAjudaAntic()
{
}
