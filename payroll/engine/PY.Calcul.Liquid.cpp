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

// The cache's visible lines added to parLinies; without a list the cache is only walked, as
// the reading walks it.
void AfegeixLinies(tPYDataSet* parCache, tLiniesCotitzacioPY* parLinies)
{
    if (!parCache || !parCache->Active())
        return;
    for (parCache->First(); tPYCalcul::TeFilaActual(parCache); parCache->Next())
        if (parLinies)
            parLinies->push_back(
            {tPYCalcul::LlegeixText(parCache, "L_ORIGEN"_camp), tPYCalcul::LlegeixText(parCache, "L_PERIODO"_camp),
             tPYCalcul::LlegeixText(parCache, "L_TIP_LIQ"_camp), tPYCalcul::LlegeixEnter(parCache, "L_CODIGO"_camp),
             tPYCalcul::LlegeixMoneda(parCache, "L_CUOTATRA"_camp),
             tPYCalcul::LlegeixMoneda(parCache, "L_CUOTAEMP"_camp)});
}

// The filter of the lines of the worker's own variation over the view's own filter; the view
// must be open.
QString FiltreVariacio(tPYCalcul& m)
{
    const QString filtreAnterior = m.dPYLCS_V->Filter();
    const QString variacio =
        QStringLiteral("(L_NUMVAR=") + QString::number(tPYCalcul::LlegeixEnter(m.dPYTRAx, "T_NUMVAR"_camp)) + u')';
    return filtreAnterior.trimmed().isEmpty() ? variacio : filtreAnterior + QStringLiteral(" AND ") + variacio;
}

// The period's lines of the view narrowed to the worker's own variation and the lines entered
// by hand (origin "I") under the same filter; none without the view. The views' filters are
// left as they were found. parFiltre, when given, is FiltreVariacio's. Without parLlegeix the
// views are filtered and walked the same way and no line is read (an empty list).
std::optional<tLiniesCotitzacioPY> LiniesQuotesVariacio(tPYCalcul& m, const QString* parFiltre = nullptr,
                                                        bool parLlegeix = true)
{
    if (!m.dPYLCS_V || !m.dPYLCS_V->Active())
        return std::nullopt;
    const QString filtreAnterior = m.dPYLCS_V->Filter();
    const QString filtre = parFiltre ? *parFiltre : FiltreVariacio(m);
    tLiniesCotitzacioPY linies;
    for (tPYDataSet* cache : {m.cPYLCSI_PV, m.dPYLCS_V}) {
        if (!cache || !cache->Active())
            continue;
        cache->SetFiltered(false);
        cache->SetFilter(filtre);
        cache->SetFiltered(true);
        AfegeixLinies(cache, parLlegeix ? &linies : nullptr);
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

tPYCalcul::tQuotesLiquid::tVista tPYCalcul::VistaQuotesLiquid(const tPYDataSet* parVista)
{
    tQuotesLiquid::tVista vista;
    vista.Vista = parVista;
    if (!parVista || !parVista->Active())
        return vista;
    const tPYDataSet::tMarcaRegistre marca = parVista->MarcaRegistre();
    vista.Activa = true;
    vista.Dades = marca.Dades;
    vista.Versio = marca.Versio;
    vista.Estructura = parVista->Estructura();
    return vista;
}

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
    const tQuotesLiquid::tVista liniesAra = VistaQuotesLiquid(dPYLCS_V), manualsAra = VistaQuotesLiquid(cPYLCSI_PV);
    const int vincleFamiliar = LlegeixEnter(dPYTRAx, "T_VINC_FAM"_camp);
    tQuotesLiquid& q = fQuotesLiquid;
    const QString filtre = liniesAra.Activa ? FiltreVariacio(*this) : QString();
    const bool mateixesLinies = q.Valides && q.Linies == liniesAra && q.Manuals == manualsAra
                                && q.VincleFamiliar == vincleFamiliar && liniesAra.Activa && q.Filtre == filtre;
    if (mateixesLinies) {
        // The views are still filtered and walked as the reading leaves them.
        LiniesQuotesVariacio(*this, &filtre, false);
    } else {
        // The lines are read once for the three sums.
        q.Valides = liniesAra.Activa;
        q.Filtre = filtre;
        const std::optional<tLiniesCotitzacioPY> linies =
            LiniesQuotesVariacio(*this, &filtre);
        const auto quotes = [&](const QList<int>& parCodis) {
            return linies ? CalculaImportPeriodesNomina(*linies, vincleFamiliar, 0, parCodis, QString()) : Money();
        };
        q.Linies = liniesAra;
        q.Manuals = manualsAra;
        q.VincleFamiliar = vincleFamiliar;
        q.Treballador = quotes(cQuotesTreballador);
        q.Reduccions = quotes(cReduccionsQuota);
        q.VincleFamiliarQuota = vincleFamiliar != 3 ? quotes(cQuotaVincleFamiliar) : Money();
    }
    liquid = liquid - q.Treballador + q.Reduccions;
    if (vincleFamiliar != 3)
        liquid += q.VincleFamiliarQuota;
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
