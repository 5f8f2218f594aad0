#include "TX.Declaracio115.h"

#include "M72.Defs.Funcions.h"
#include "M72.Defs.Taula.h"

namespace {

Money Casella(const tM72Taula& parTaula, const char* parCamp)
{
    const QVariant valor = parTaula.FieldByName(QLatin1String(parCamp));
    return valor.isNull() ? Money() : Money::fromVariant(valor);
}

}  // namespace

bool Recalcula115(tM72Taula& parTaulaDeclaracio)
{
    const bool editava = parTaulaDeclaracio.State() == dsEdit || parTaulaDeclaracio.State() == dsInsert;
    const Money resultat = Casella(parTaulaDeclaracio, "D_003") - Casella(parTaulaDeclaracio, "D_004");
    if (!parTaulaDeclaracio.FieldByName(QStringLiteral("D_005")).isNull()
        && Casella(parTaulaDeclaracio, "D_005") == resultat)
        return false;
    if (!editava)
        parTaulaDeclaracio.Edit();
    parTaulaDeclaracio.SetFieldByName(QStringLiteral("D_005"), resultat.toVariant());
    if (!editava)
        parTaulaDeclaracio.Post();
    return true;
}

Money RetencioBase115(const QString& parTextBase)
{
    return ArrodoneixCentims(TexteAMoneda(parTextBase) * Money::fromString(u"0.19"));
}
