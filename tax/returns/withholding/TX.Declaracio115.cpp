/*
 * Computes the result box of model 115 and, apart from any row, the withholding on a typed base.
 */
#include "TX.Declaracio115.h"

#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"
#include "TX.CasellesDerivades.h"

tCasellesDerivades CasellesDerivades115(const tCasellaDeclaracio& parCasella)
{
    return {{QStringLiteral("D_005"), parCasella(QStringLiteral("D_003")) - parCasella(QStringLiteral("D_004"))}};
}

bool Recalcula115(tM72Taula& parTaulaDeclaracio)
{
    return RecalculaFila(parTaulaDeclaracio, &CasellesDerivades115);
}

Money RetencioBase115(const QString& parTextBase)
{
    // A base of 10.10 gives 1.919, rounded to 1.92.
    return ArrodoneixCentims(TexteAMoneda(parTextBase) * Money::fromString(u"0.19"));
}
