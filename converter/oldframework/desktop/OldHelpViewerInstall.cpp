#include "OldHelpViewerInstall.h"

#include "HelpArchive.h"
#include "M61HELP3F.h"

// The help windows are created by the old shell's help handler when help is first asked for;
// nothing is waiting for them at start-up.
void InstallaVisorAjudaAntic()
{
    AjudaPrincipal = nullptr;
    AjudaFlotant = nullptr;
}

// The help windows go before the global module they keep their place in, and the help file is
// closed.
void TreuVisorAjudaAntic()
{
    delete AjudaFlotant;
    delete AjudaPrincipal;
    AjudaFlotant = nullptr;
    AjudaPrincipal = nullptr;
    TancaArxiuAjuda();
    PosaFitxerAjuda(QString());
}
