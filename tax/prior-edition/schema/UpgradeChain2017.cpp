/*
 * Compares the data version stored in a company database with the 2017 one and refuses the upgrade
 * when the stored one is newer; otherwise the upgrade chain runs.
 */
#include "UpgradeChain2017.h"

#include "M72.BD.SQL.h"
#include "TX.Defs.VarIni2017.h"
#include "UpgradeChain.h"

namespace ed2017 {

bool EsVersioMesModerna2017(const QString& parGuardada)
{
    const QString guardada = parGuardada.trimmed();
    const int familia = QString::compare(guardada.left(4), cVersioDadesTX2017.left(4));
    if (familia != 0)
        return familia > 0;
    // The step is padded to three digits because the comparison is textual: 99 becomes 099 and
    // sorts below 177. An equal version is not newer.
    const QString pas = guardada.mid(4, 3).trimmed().rightJustified(3, u'0');
    return QString::compare(pas, cVersioDadesTX2017.mid(4, 3)) > 0;
}

tM72VerDades_ResultatTransformacio TransformaVersioDadesTX17(DbConnection& parConnexio, bool parMostraProgres)
{
    // The all-companies process calls the hook without the database layer's version gate.
    tM72ArrayOfVariant valors;
    DonaValorsSQLSimple(QStringLiteral("SELECT I_VERDAT FROM TXINI"), &parConnexio, valors);
    if (!valors.isEmpty() && EsVersioMesModerna2017(valors.first().toString()))
        return tM72Transf_ErrorVerssioMesModerna;
    return TransformaVersioDadesTX16i17(parConnexio, parMostraProgres);
}

}  // namespace ed2017
