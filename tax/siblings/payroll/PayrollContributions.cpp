/*
 * Loads the liquidation lines of one worker variation and period, then adds up the contribution
 * shares they carry. ObreLiquidacionsCotitzacio returns lines of a single origin, and its vector
 * is what CalculaImportPeriodesNomina takes as input. The calculation picks the origin again for
 * each period, so it can also be given lines of several periods joined together. Neither function
 * keeps state between calls.
 */
#include "PayrollContributions.h"

#include "DbConnection.h"

#include <map>

tLiniesCotitzacioPY ObreLiquidacionsCotitzacio(DbConnection& parConnexio, int parTreballador, int parVariacio,
                                               tPeriode parPeriode)
{
    tM72Opcions parametres;
    parametres.fPosaValorOpcio(QStringLiteral("TREBALLADOR"), parTreballador);
    parametres.fPosaValorOpcio(QStringLiteral("VARIACIO"), parVariacio);
    parametres.fPosaValorOpcio(QStringLiteral("PERIODE"), TexteCodiPeriodeSou(parPeriode));
    const auto query = parConnexio.Open(
        QStringLiteral("SELECT L_ORIGEN, L_PERIODO, L_TIP_LIQ, L_CODIGO, L_CUOTATRA, L_CUOTAEMP FROM PYLCS "
                       "WHERE L_NUMTRA=:TREBALLADOR AND L_NUMVAR=:VARIACIO AND L_PERIODO=:PERIODE "
                       "ORDER BY L_ORIGEN DESC, L_TIP_LIQ, L_ANO_COT, L_MES_COT, L_DIA_INI, L_CODIGO"),
        parametres);
    tLiniesCotitzacioPY linies;
    while (query->Next()) {
        tLiniaCotitzacioPY l{query->Value(0).toString(),       query->Value(1).toString(),
                             query->Value(2).toString(),       query->Value(3).toInt(),
                             Money::fromVariant(query->Value(4)), Money::fromVariant(query->Value(5))};
        // The descending sort on L_ORIGEN puts equal origins together, so the first different
        // origin ends the wanted block and the rest need not be read.
        if (!linies.empty() && l.Origen != linies.front().Origen)
            break;
        linies.push_back(l);
    }
    return linies;
}

Money CalculaImportPeriodesNomina(const tLiniesCotitzacioPY& parLinies, int parVincleFamiliar, int parTipusImport,
                                  const QList<int>& parCodis, QString parTipusLiquidacio)
{
    if (parLinies.empty())
        return Money();
    // The first line alone decides this default, which then applies to the whole vector.
    if (parLinies.front().Periode.contains(QLatin1Char('A')) && parTipusLiquidacio.isEmpty())
        parTipusLiquidacio = QStringLiteral("L03");
    const bool reglaFamiliar = parTipusImport == 0 && parCodis == QList<int>{998} && parVincleFamiliar == 3;
    // A period with any "I" line counts only its "I" lines.
    std::map<QString, QString> origens;
    for (const tLiniaCotitzacioPY& l : parLinies) {
        QString& origen = origens[l.Periode];
        if (origen.isEmpty())
            origen = QStringLiteral("C");
        if (l.Origen == QLatin1String("I"))
            origen = QStringLiteral("I");
    }
    Money total;
    for (const tLiniaCotitzacioPY& l : parLinies) {
        if (l.Origen != origens[l.Periode])
            continue;
        const tPeriode periode = PeriodeSouDeCodi(l.Periode);
        // A month counts just its L00 and L13 lines, so asking for "L03" adds nothing from a
        // month.
        if (periode >= tpMes1 && periode <= tpMes12 && l.TipusLiq != QLatin1String("L00")
            && l.TipusLiq != QLatin1String("L13"))
            continue;
        const bool tipusAcceptat = parTipusLiquidacio.isEmpty() || l.TipusLiq == parTipusLiquidacio
                                   || (parTipusLiquidacio == QLatin1String("L03") && l.TipusLiq == QLatin1String("V03"));
        if (!tipusAcceptat)
            continue;
        // This is a count and not a yes or no: a code listed twice is added twice. Under the
        // family rule the list is [998], so code 760 goes from 0 to 1.
        int vegades = int(parCodis.count(l.Codi));
        if (reglaFamiliar && l.Codi == 760)
            ++vegades;
        for (int i = 0; i < vegades; ++i)
            total += parTipusImport == 0   ? l.QuotaTreballador
                     : parTipusImport == 1 ? l.QuotaEmpresa
                                           : l.QuotaTreballador + l.QuotaEmpresa;
    }
    return total;
}
