/*
 * Builds the 2017 SII tables by letting the 2018 routine append its own and then deleting the
 * fields that CampsSIIVersio11 names for a table's suffix. What remains keeps the 2018 order and
 * attributes.
 */
#include "SII.Defs.Varini2017.h"

#include "SII.Defs.Varini.h"

namespace ed2017 {

QStringList CampsSIIVersio11(const QString& parSufix)
{
    if (parSufix == QLatin1String("SIIA"))
        return {QStringLiteral("R_REF_EXT"), QStringLiteral("R_FS_72_73"), QStringLiteral("R_D_PLAZO"),
                QStringLiteral("R_MER_GAS"), QStringLiteral("R_CON"), QStringLiteral("R_PER_IVA")};
    if (parSufix == QLatin1String("SIIB"))
        return {QStringLiteral("R_REF_EXT"), QStringLiteral("R_FS_72_73"), QStringLiteral("R_D_PLAZO"),
                QStringLiteral("R_PER_IVA")};
    if (parSufix == QLatin1String("SIIF"))
        return {QStringLiteral("R_REF_EXT"), QStringLiteral("R_REG_ACU")};
    if (parSufix == QLatin1String("SIIG"))
        return {QStringLiteral("R_REF_EXT"), QStringLiteral("R_REG_ACU"), QStringLiteral("R_D_PLAZO")};
    return {};
}

void DefineixTaulesSII2017(tM72DefTaules& parTaules, tM72DadesDeThread* parThread, const QString& parPrograma)
{
    // Tables already in the list stay untouched: after the 39 tax tables primera is 39, and the
    // loop starts at the first SII table.
    const int primera = int(parTaules.size());
    DefineixTaulesSII(parTaules, parThread, parPrograma);
    const QString prefix = DonaPrefixTaulesSII();
    for (int i = primera; i < parTaules.size(); ++i) {
        tM72DefinicioCamps& camps = *parTaules[i].DefCamps;
        // Cutting the prefix off the table name leaves the suffix, such as SIIA.
        for (const QString& camp : CampsSIIVersio11(parTaules[i].Nom.mid(prefix.size())))
            camps.Delete(camps.IndexOf(camp));
    }
}

}  // namespace ed2017
