/*
 * Sums the withholding boxes of model 111 and takes [29] off.
 */
#include "TX.Declaracio111.h"

tCasellesDerivades CasellesDerivades111(const tCasellaDeclaracio& parCasella)
{
    Money parcial;
    for (const char* camp : {"D_003", "D_006", "D_009", "D_012", "D_015", "D_018", "D_027"})
        parcial += parCasella(QLatin1String(camp));
    // With a sum of 500 and [29] at 120, [30] gets 380, without rereading [28].
    return {{QStringLiteral("D_028"), parcial}, {QStringLiteral("D_030"), parcial - parCasella(QStringLiteral("D_029"))}};
}

bool Recalcula111(tM72Taula& parTaulaDeclaracio)
{
    return RecalculaFila(parTaulaDeclaracio, &CasellesDerivades111);
}
