/*
 * Derives the two computed boxes of model 123 from the current row.
 */
#include "TX.Declaracio123.h"

tCasellesDerivades CasellesDerivades123(const tCasellaDeclaracio& parCasella)
{
    const Money parcial = parCasella(QStringLiteral("D_003")) + parCasella(QStringLiteral("D_005"));
    // [08] uses the fresh sum, since the row may still hold an old [06].
    return {{QStringLiteral("D_006"), parcial}, {QStringLiteral("D_008"), parcial - parCasella(QStringLiteral("D_007"))}};
}

bool Recalcula123(tM72Taula& parTaulaDeclaracio)
{
    return RecalculaFila(parTaulaDeclaracio, &CasellesDerivades123);
}
