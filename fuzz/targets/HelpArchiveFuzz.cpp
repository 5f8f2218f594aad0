// The help archive (compiled HTML help): opened, its string table read into the page map, and
// one page and one picture taken out.
#include "FuzzTargets.h"

#include "FuzzSupport.h"
#include "HelpArchive.h"

int FuzzArxiuAjuda(const uint8_t* parDades, size_t parMida)
{
    TancaArxiuAjuda();
    PosaFitxerAjuda(FitxerFuzz(QStringLiteral("AJUDA.CHM"), parDades, parMida));
    (void)DonaPaginaIDH(19010);
    QByteArray pagina;
    (void)LlegeixFitxerArxiuAjuda(QStringLiteral("idh_00100.htm"), pagina);
    (void)LlegeixFitxerArxiuAjuda(QStringLiteral("IDH_01200.htm#x"), pagina);
    TancaArxiuAjuda();
    return 0;
}
