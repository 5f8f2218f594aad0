// The payslip's net pay, and the fixed net reached through the price of concept 4.

#include "PY.Calcul.h"

#include "M72.Defs.Funcions.h"
#include "PY.DataSet.h"
#include "PY.Periodes.h"
#include "PayrollContributions.h"
#include "PayrollEngineRows.h"

#include <optional>

namespace {

// The worker's own social-security quotas of the contribution lines, what lowers them, and
// the quota of a worker with a family link to the employer, which the company bears.
const QList<int> cQuotesTreballador{500, 594, 595, 596, 701, 702, 703, 708, 709, 710, 711, 712, 713, 501, 502, 735, 736};
const QList<int> cReduccionsQuota{571, 586};
const QList<int> cQuotaVincleFamiliar{760};

// The best difference outside a fixed-net adjustment.
const Money cSenseDiferenciaLiquid(99999999);
constexpr int cMaximPassadesLiquid = 50;

void AfegeixLinies(tPYDataSet* parCache, tLiniesCotitzacioPY& parLinies)
{
    if (!parCache || !parCache->Active())
        return;
    for (parCache->First(); tPYCalcul::TeFilaActual(parCache); parCache->Next())
        parLinies.push_back(
            {tPYCalcul::LlegeixText(parCache, "L_ORIGEN"_camp), tPYCalcul::LlegeixText(parCache, "L_PERIODO"_camp),
             tPYCalcul::LlegeixText(parCache, "L_TIP_LIQ"_camp), tPYCalcul::LlegeixEnter(parCache, "L_CODIGO"_camp),
             tPYCalcul::LlegeixMoneda(parCache, "L_CUOTATRA"_camp),
             tPYCalcul::LlegeixMoneda(parCache, "L_CUOTAEMP"_camp)});
}

// The period's lines of the view narrowed to the worker's own variation and the lines entered
// by hand (origin "I") under the same filter; none without the view. The views' filters are
// left as they were found.
std::optional<tLiniesCotitzacioPY> LiniesQuotesVariacio(tPYCalcul& m)
{
    if (!m.dPYLCS_V || !m.dPYLCS_V->Active())
        return std::nullopt;
    const QString filtreAnterior = m.dPYLCS_V->Filter();
    const QString variacio =
        QStringLiteral("(L_NUMVAR=") + QString::number(tPYCalcul::LlegeixEnter(m.dPYTRAx, "T_NUMVAR"_camp)) + u')';
    const QString filtre = filtreAnterior.trimmed().isEmpty() ? variacio : filtreAnterior + QStringLiteral(" AND ") + variacio;
    tLiniesCotitzacioPY linies;
    for (tPYDataSet* cache : {m.cPYLCSI_PV, m.dPYLCS_V}) {
        if (!cache || !cache->Active())
            continue;
        cache->SetFiltered(false);
        cache->SetFilter(filtre);
        cache->SetFiltered(true);
        AfegeixLinies(cache, linies);
    }
    if (m.cPYLCSI_PV && m.cPYLCSI_PV->Active()) {
        m.cPYLCSI_PV->SetFiltered(false);
        m.cPYLCSI_PV->SetFilter(QString());
    }
    m.dPYLCS_V->SetFiltered(false);
    m.dPYLCS_V->SetFilter(filtreAnterior);
    m.dPYLCS_V->SetFiltered(true);
    m.dPYLCS_V->First();
    return linies;
}

}  // namespace

Money tPYCalcul::SumaQuotesPYLCS(tPeriode parPeriode, int parTipusQuota, const QList<int>& parCodis,
                                 const QString& parTipusLiquidacio)
{
    Q_UNUSED(parPeriode)
    const std::optional<tLiniesCotitzacioPY> linies = LiniesQuotesVariacio(*this);
    if (!linies)
        return Money();
    return CalculaImportPeriodesNomina(*linies, LlegeixEnter(dPYTRAx, "T_VINC_FAM"_camp), parTipusQuota, parCodis,
                                       parTipusLiquidacio);
}

Money tPYCalcul::DonaQuantitatConcepte4()
{
    const Money quantitat = LlegeixMoneda(dPYSAL, "S_CANT4"_camp);
    return quantitat.isZero() ? Money(1) : quantitat;
}

bool tPYCalcul::CalculLiquid()
{
    const auto import = [this](const char* parCamp) { return LlegeixMoneda(dPYSAL, parCamp); };
    Money liquid = import("S_S_DEVENG") - import("S_RREN_PES") - import("S_RREN_PDI");
    // The lines are read once for the three sums.
    const std::optional<tLiniesCotitzacioPY> linies = LiniesQuotesVariacio(*this);
    const auto quotes = [&](const QList<int>& parCodis) {
        return linies ? CalculaImportPeriodesNomina(*linies, LlegeixEnter(dPYTRAx, "T_VINC_FAM"_camp), 0, parCodis,
                                                    QString())
                      : Money();
    };
    liquid = liquid - quotes(cQuotesTreballador) + quotes(cReduccionsQuota);
    if (LlegeixEnter(dPYTRAx, "T_VINC_FAM"_camp) != 3)
        liquid += quotes(cQuotaVincleFamiliar);
    // Income in kind is not paid in money.
    liquid -= import("S_BREN_PES");
    liquid -= SumaImportCriterisP(ConceptesAmbLletra(tClauConcepte::Retencio, u'P'), tFilaPYDataSet(*dPYSAL));
    liquid -= import("S_IMP_ODED") + import("S_IMP_ANTI");
    liquid -= import("S_IMP_EMB");

    const tPYCamp& fix = dPYSAL->FieldByName(QStringLiteral("S_LIQUIDFI"));
    constexpr quint32 concepte4 = quint32(1) << 4;
    const bool conceptePreuLliure = !((ConceptesAmbLletra(tClauConcepte::Retencio, u'E')
                                       | ConceptesAmbLletra(tClauConcepte::Retencio, u'T')
                                       | ConceptesAmbLletra(tClauConcepte::Retencio, u'P'))
                                      & concepte4);
    if (EsPeriodeMesPY(fPeriodeACalcular) && !fix.IsNull() && fix.AsCurrency() != liquid && conceptePreuLliure) {
        const Money liquidFix = fix.AsCurrency();
        ++fNumeroPassada;
        const Money millor = fDiferenciaLiquid;
        Money diferencia = liquidFix - liquid;
        if (diferencia < Money())
            diferencia = -diferencia;
        if (fNumeroPassada <= cMaximPassadesLiquid && millor > diferencia) {
            fDiferenciaLiquid = diferencia;
            const Money actual =
                conceptespy::Producte(LlegeixMoneda(dPYSAL, "S_CANT4"_camp), LlegeixMoneda(dPYSAL, "S_VUNIT4"_camp));
            const Money preu = conceptespy::Quocient(liquidFix - liquid + actual, DonaQuantitatConcepte4());
            conceptespy::PosaMoneda(dPYSAL, QStringLiteral("S_VUNIT4"), TexteAMoneda(FormataNumeroLimitat(12, 4, preu)));
            return false;
        }
    }
    conceptespy::PosaMoneda(dPYSAL, QStringLiteral("S_LIQUIDO"), liquid);
    fNumeroPassada = 0;
    fDiferenciaLiquid = cSenseDiferenciaLiquid;
    return true;
}
