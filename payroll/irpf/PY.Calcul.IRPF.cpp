/*
 * Works out the income tax (IRPF) percentage of a worker's payslip and writes it, with the yearly
 * figures behind it, into the worker's record dPYTRAx. The static call builds a calculator over
 * the caches, checks that the worker counts for the year and hands over to CalculaPercentatgeIRPF.
 * That method adds up what is earned, withheld and still expected in the year, puts the summary in
 * the record, has the tax worked out from that record, and turns the tax still due into a limited
 * percentage. The methods share the caches' cursors and filters: many read the row on which an
 * earlier call left cPYSAL_PV or cPYTRAx_V, so the order of calls matters.
 */
#include "PY.Calcul.IRPF.h"

#include "M72.Defs.Funcions.h"
#include "M72.BD.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PayrollContributions.h"
#include "PayrollRowValues.h"

#include <array>

namespace {

const Money cCentIRPF = Money(100);
// The highest percentage LimitaPercentatgeIRPF lets through.
const Money cTopallPercentatgeIRPF = Money(51);

// The engine's readings of a cache's current row (no row: empty, 0, no date).
constexpr auto TeFilaIRPF = &tPYCalcul::TeFilaActual;
constexpr QString (*TextIRPF)(const tPYDataSet*, const char*) = &tPYCalcul::LlegeixText;
constexpr int (*EnterIRPF)(const tPYDataSet*, const char*) = &tPYCalcul::LlegeixEnter;
constexpr Money (*MonedaIRPF)(const tPYDataSet*, const char*) = &tPYCalcul::LlegeixMoneda;
constexpr QDate (*DataIRPF)(const tPYDataSet*, const char*) = &tPYCalcul::LlegeixData;

// The record must already be in edit or insert state; CalculaPercentatgeIRPF sees to that before
// its first write.
void PosaMonedaIRPF(tPYDataSet* parDataSet, const char* parCamp, const Money& parValor)
{
    parDataSet->FieldByName(parCamp).SetAsCurrency(parValor);
}

tPeriode PeriodeNominaIRPF(const tPYDataSet* parNomina)
{
    return PeriodeSouDeCodi(TextIRPF(parNomina, "S_PERIODO").trimmed());
}

bool EsMesFebrerADesembreIRPF(tPeriode parPeriode)
{
    // Relies on the month periods being consecutive and in order. January gives false, so it goes
    // without the before-and-after comparison that these months get.
    return parPeriode >= tpMes2 && parPeriode <= tpMes12;
}

// Stored at the nearest ten-thousandth, ties to even.
Money DivideixIRPF(const Money& parDividend, const Money& parDivisor)
{
    // The divisor must not be zero: the callers here test it first or divide by the constant 100.
    return parDividend.dividedBy(parDivisor, MoneyRounding::HalfToEven);
}

Money MultiplicaIRPF(const Money& parA, const Money& parB)
{
    return parA.multipliedBy(parB, MoneyRounding::HalfToEven);
}

// A view of a cache's rows with a cursor of its own, for routines that walk the variations
// while the caller's cursor stays on one.
class tVistaCacheIRPF {
public:
    // A null cache leaves the view unbound, and the call operator then gives null instead of a
    // data set.
    explicit tVistaCacheIRPF(tPYDataSet* parCache)
    {
        if (parCache)
            fVista.VinculaAmbPYDataSet(parCache);
    }
    // The pointer belongs to this object and may be null, so it must neither outlive the view nor
    // be used untested.
    tPYDataSet* operator()() { return fVista.Active() ? &fVista : nullptr; }

private:
    tPYDataSet fVista;
};

}  // namespace

// ---- Rules of the percentage

tQuotaRegularitzadaIRPF LimitaQuotaRegularitzacioIRPF(const Money& parQ0, const Money& parQ1, const Money& parT0,
                                                      const Money& parT1, const Money& parRetingut,
                                                      const Money& parPrevist)
{
    // Keeps a rise in tax from exceeding the rise in income that caused it. Tax going from 1000 to
    // 1500 while income goes from 20000 to 20300 is a rise of 500 against 300, so the tax becomes
    // 1000 + 300 = 1300. With 400 withheld and 9000 still expected, the percentage is 900 * 100 /
    // 9000 = 10.
    tQuotaRegularitzadaIRPF r;
    r.Quota = parQ1;
    const Money pujaQuota = parQ1 - parQ0;
    const Money pujaRendiments = parT1 - parT0;
    // Both must have risen: when income stays level or falls, the new tax stands as it is.
    if (pujaQuota > Money() && pujaRendiments > Money() && pujaQuota > pujaRendiments) {
        r.Limitada = true;
        r.Quota = parQ0 + pujaRendiments;
        // Set only when the limit applies, so callers must look at Limitada before using
        // Percentatge.
        r.Percentatge = PercentatgeArrodonitIRPF(r.Quota - parRetingut, parPrevist);
    }
    return r;
}

Money PercentatgeArrodonitIRPF(const Money& parDividend, const Money& parDivisor)
{
    // Nothing to spread the tax over gives 0 instead of a division by zero.
    if (parDivisor.isZero())
        return Money();
    // For example 1000 over 7000 gives 100000 / 7000 = 14.2857, which is rounded to 14.29. A
    // negative dividend gives a negative percentage, which LimitaPercentatgeIRPF later raises to
    // 0.
    return ArrodoneixMoneda(2, DivideixIRPF(parDividend * 100, parDivisor));
}

Money LimitaPercentatgeIRPF(const Money& parPercentatge, bool parContracteCurt, bool parCeutaMelilla)
{
    // The steps run in this order: negatives to 0, then the cap, then the minimum. So -3.5 becomes
    // 0, and with a short contract it ends as 2, or as 1 in Ceuta and Melilla; 63.2 becomes 51.
    Money p = parPercentatge < Money() ? Money() : parPercentatge;
    if (p > cTopallPercentatgeIRPF)
        p = cTopallPercentatgeIRPF;
    // The minimum matters only for short contracts; without one, a percentage of 0 is kept.
    const Money minim = Money(parCeutaMelilla ? 1 : 2);
    if (parContracteCurt && p < minim)
        p = minim;
    return p;
}

bool EsCeutaMelillaIRPF(const QString& parLocalitat)
{
    // Only the first two characters count, the postal prefixes 51 for Ceuta and 52 for Melilla.
    // The text is not trimmed, so a leading blank gives false.
    return parLocalitat.startsWith(QLatin1String("51")) || parLocalitat.startsWith(QLatin1String("52"));
}

Money RetencionsRecalculadesIRPF(const Money& parQuota, const Money& parRendiments, const QVector<Money>& parBases)
{
    // Replays the year payslip by payslip: each base is taxed at the tax left over the income
    // left, and both are then reduced. Tax 1000 on income 6000 with bases 1000 and 2000: 16.67 %
    // gives 166.70; then 833.30 over 5000 is again 16.67 % and gives 333.40; the sum is 500.10.
    // The order of the bases can therefore change the result by cents.
    Money quotaRestant = parQuota;
    Money rendimentsRestants = parRendiments;
    Money suma;
    for (const Money& base : parBases) {
        // With nothing left to earn there is no rate left to apply.
        if (rendimentsRestants <= Money())
            break;
        const Money tipus = PercentatgeArrodonitIRPF(quotaRestant, rendimentsRestants);
        // Rounded to cents before it is subtracted, so the tax left goes down by exactly the
        // amount added to the sum.
        const Money import = ArrodoneixCentims(DivideixIRPF(MultiplicaIRPF(base, tipus), cCentIRPF));
        quotaRestant -= import;
        rendimentsRestants -= base;
        suma += import;
    }
    return suma;
}

const QList<int>& CodisQuotesObreresIRPF()
{
    // Built once, on the first call, and shared by reference afterwards.
    static const QList<int> codis{500, 594, 595, 596, 701, 702, 703, 708, 709, 710, 711, 712, 713, 501, 502};
    return codis;
}

// ---- The call

Money tPYCalculIRPFMotor::CalcIRPF(tM72DadesDeThread* parThread, tPeriode parPeriodeACalcular,
                                   tPYDataSet* pardPYTRAx, tPYDataSet* parcPYSAL_PV, tPYDataSet* parcPYTRAx_V,
                                   tPYDataSet* parcPYEMP, tPYDataSet* parcPYTRAx999, tPYDataSet* parcPYLCS_PV,
                                   tPYDataSet* parcPYLCSI_PV, tPYDataSet* parPYINT, tPYDataSet* parPYINTANT,
                                   tPYDataSet* parPYIRP, tPYDataSet* parPYCOT, tPYCalcul_TipusCalcul parOperacio,
                                   bool parPintaFin)
{
    // The constructor takes the caches in another order than this call does, and they all have the
    // same pointer type, so the compiler would not notice two of them swapped.
    tPYCalculIRPFMotor calcul(parThread, parPeriodeACalcular, pardPYTRAx, parcPYTRAx_V, parcPYTRAx999, parcPYSAL_PV,
                              parcPYEMP, parcPYLCS_PV, parcPYLCSI_PV);
    const QDate baixa = DataIRPF(pardPYTRAx, "T_F_BAJA");
    // A variation numbered below the current one and closed with cause 1 is still calculated, even
    // if its leaving date lies in an earlier year or it has no annual payslip.
    const bool canviCondicions =
        EnterIRPF(pardPYTRAx, "T_NUMVAR") < cVariacioActualPY && EnterIRPF(pardPYTRAx, "T_CAUSABAJ") == 1;
    // With exercise year 2024, a worker who left in 2023 is skipped, while one who left during
    // 2024 or has no leaving date goes on.
    const bool actiu = !baixa.isValid() || baixa.year() >= calcul.Exercici() || canviCondicions;
    if (!actiu)
        return Money();
    // Also leaves cPYSAL_PV on the annual payslip when there is one.
    const bool teNominaAnual =
        calcul.PosicionaNominaPeriode(EnterIRPF(pardPYTRAx, "T_NUMERO"), EnterIRPF(pardPYTRAx, "T_NUMVAR"), tpAny);
    if (!teNominaAnual && !canviCondicions)
        return Money();
    // The previous PYINTANT goes before PYINT here, the reverse of this method's own parameter
    // order.
    return calcul.CalculaPercentatgeIRPF(parOperacio, parPintaFin, parPYCOT, parPYIRP, parPYINTANT, parPYINT);
}

tPYCalculIRPFMotor::tPYCalculIRPFMotor(tM72DadesDeThread* parThread, tPeriode parPeriodeACalcular,
                                       tPYDataSet* pardPYTRAx, tPYDataSet* parcPYTRAx_V, tPYDataSet* parcPYTRAx999,
                                       tPYDataSet* parcPYSAL_PV, tPYDataSet* parcPYEMP, tPYDataSet* parcPYLCS_PV,
                                       tPYDataSet* parcPYLCSI_PV)
    : fThread(parThread),
      fPeriodeACalcular(parPeriodeACalcular),
      dPYTRAx(pardPYTRAx),
      cPYTRAx_V(parcPYTRAx_V),
      cPYTRAx999(parcPYTRAx999),
      cPYSAL_PV(parcPYSAL_PV),
      cPYEMP(parcPYEMP),
      cPYLCS_PV(parcPYLCS_PV),
      cPYLCSI_PV(parcPYLCSI_PV)
{
}

int tPYCalculIRPFMotor::Exercici() const
{
    // Without a thread the year is 0, which the date comparisons take as an ordinary year.
    return fThread ? fThread->Exercici().toInt() : 0;
}

bool tPYCalculIRPFMotor::PosicionaVariacio(int parVariacio)
{
    // The loops in this class pass -1 to start a walk over the variations and go on with Next; a
    // variation number is passed to stand on that one.
    return tPYCalcul::PosicionaPYTRA_T(cPYTRAx_V, parVariacio);
}

bool tPYCalculIRPFMotor::PosicionaNominaPeriode(int parTreballador, int parVariacio, tPeriode parPeriode)
{
    // Moves the shared cursor of cPYSAL_PV and sees only the rows its current filter lets through.
    // Code that is walking the same cache must not call it without keeping its place.
    const QString codi = TexteCodiPeriodeSou(parPeriode);
    const auto esLaNomina = [&] {
        return EnterIRPF(cPYSAL_PV, "S_NUMTRA") == parTreballador && EnterIRPF(cPYSAL_PV, "S_NUMVAR") == parVariacio
               && TextIRPF(cPYSAL_PV, "S_PERIODO") == codi;
    };
    // The current row is tried first, so asking again for the same payslip costs no search.
    if (!TeFilaIRPF(cPYSAL_PV) || !esLaNomina())
        cPYSAL_PV->First();
    while (TeFilaIRPF(cPYSAL_PV) && !esLaNomina())
        cPYSAL_PV->Next();
    // False means the scan ran off the end, and cPYSAL_PV then has no current row.
    return TeFilaIRPF(cPYSAL_PV) && esLaNomina();
}

void tPYCalculIRPFMotor::FiltraNominesAnteriors(tPeriode parPeriode)
{
    // Hides the monthly payslips from the given month to December. For tpMes11 the filter has two
    // conditions, for months 11 and 12, joined with AND. Extra pays and the annual payslip stay
    // visible, and a period that is no month gives an empty filter, which shows all rows.
    QStringList condicions;
    if (parPeriode >= tpMes1 && parPeriode <= tpMes12)
        for (int p = parPeriode; p <= tpMes12; ++p)
            condicions << QStringLiteral("(S_PERIODO<>'") + TexteCodiPeriodeSou(p) + QStringLiteral("')");
    const QString filtre = condicions.join(QStringLiteral(" AND "));
    // Switched off before the text is replaced and switched on again only if there is a condition
    // to apply.
    cPYSAL_PV->SetFiltered(false);
    cPYSAL_PV->SetFilter(filtre);
    if (!filtre.isEmpty())
        cPYSAL_PV->SetFiltered(true);
}

void tPYCalculIRPFMotor::TreuFiltreNomines()
{
    // Drops whatever filter the payslips had; no earlier one is restored.
    cPYSAL_PV->SetFiltered(false);
    cPYSAL_PV->SetFilter(QString());
}

void tPYCalculIRPFMotor::EscriuResum(const tResumIRPF& parResum)
{
    // TractaIRPFTreballador hands this same record to the tax calculation, so the summary has to
    // be written before that call. Each call overwrites the summary of the one before.
    PosaMonedaIRPF(dPYTRAx, "T_REF_DEVN", parResum.Meritat);
    PosaMonedaIRPF(dPYTRAx, "T_RSS_DEVN", parResum.QuotesMeritades);
    PosaMonedaIRPF(dPYTRAx, "T_CRE_DEVN", parResum.Retingut);
    PosaMonedaIRPF(dPYTRAx, "T_REF_PREV", parResum.Previst);
    PosaMonedaIRPF(dPYTRAx, "T_REV_PREV", Money());
    // Expected contributions can come out negative when more has been paid than the annual figure,
    // so they go through NoNegatiuQuotes before they are stored.
    PosaMonedaIRPF(dPYTRAx, "T_RSS_PREV", NoNegatiuQuotes(parResum.QuotesPrevistes));
}

Money tPYCalculIRPFMotor::TractaIRPFTreballador(tPYDataSet* parPYIRP, bool parPintaFin, Money* parRA18,
                                                Money* parRMinFam, Money* parRMinPer, Money* parRPDFN)
{
    // A table that already stands on a row is left there; only one without a current row is moved
    // to its first.
    if (!TeFilaIRPF(parPYIRP))
        parPYIRP->First();
    Money ra18, minFam, minPer, rpdfn, quota, base;
    TractaIRPF(fThread, tFilaPYDataSet(*dPYTRAx), ra18, minFam, minPer, rpdfn, quota, parPintaFin, base,
               tFilaPYDataSet(*parPYIRP));
    // The four pointers go together: only the first is tested, so pass all of them or none.
    if (parRA18) {
        *parRA18 = ra18;
        *parRMinFam = minFam;
        *parRMinPer = minPer;
        *parRPDFN = rpdfn;
    }
    return quota;
}

Money tPYCalculIRPFMotor::CalculaPercentatgeIRPF(tPYCalcul_TipusCalcul parOperacio, bool parPintaFin,
                                                 tPYDataSet* parPYCOT, tPYDataSet* parPYIRP, tPYDataSet* parPYINTANT,
                                                 tPYDataSet* parPYINT)
{
    // A payslip being removed: the summary as of the month before, without it and the later ones.
    tPeriode referencia = fPeriodeACalcular;
    // Removing the payslip of tpMes5 makes tpMes4 the reference, and the filter hides tpMes4 to
    // tpMes12. For tpMes1 and tpMes2 the reference stays the period itself and no filter is set
    // here.
    if (parOperacio == tPYctc_Esborrar && fPeriodeACalcular >= tpMes3 && fPeriodeACalcular <= tpMes12) {
        referencia = tPeriode(fPeriodeACalcular - 1);
        FiltraNominesAnteriors(referencia);
    }
    // Summed under the filter set just above, if any, so this call has to come before the next
    // filter change.
    tResumIRPF actual = SumaRendimentsIRPF(referencia, parPYCOT, parPYINTANT, parPYINT);
    actual.Previst = NoNegatiuPrevist(actual.Previst);
    actual.PrevistVariable = NoNegatiuVariable(actual.PrevistVariable);

    const bool ambRegularitzacio = EsMesFebrerADesembreIRPF(fPeriodeACalcular);
    tResumIRPF abans;
    if (ambRegularitzacio) {
        // The second summary leaves out the payslips from the reference month on, giving the year
        // as it looked before them. When a payslip is being removed the same filter is already in
        // place, so both summaries see the same rows.
        FiltraNominesAnteriors(referencia);
        abans = SumaRendimentsIRPF(referencia, parPYCOT, parPYINTANT, parPYINT);
        abans.Previst = NoNegatiuPrevist(abans.Previst);
    }
    // Done for all periods, so the later steps and the caller find the payslips unfiltered.
    TreuFiltreNomines();

    // The state on entry is remembered because the record is posted at the end and has to be
    // handed back as it was found.
    const tM72EstatTaula estat = dPYTRAx->State();
    const bool editant = estat == dsEdit || estat == dsInsert;
    if (!editant)
        dPYTRAx->Edit();

    Money q0;
    // The earlier situation goes through the record first and the present one second, so the
    // record ends up holding the present figures.
    if (ambRegularitzacio) {
        EscriuResum(abans);
        q0 = TractaIRPFTreballador(parPYIRP, parPintaFin);
    }
    EscriuResum(actual);
    Money ra18, minFam, minPer, rpdfn;
    // Only this second call asks for the reductions, so those stored below belong to the present
    // situation.
    Money q1 = TractaIRPFTreballador(parPYIRP, parPintaFin, &ra18, &minFam, &minPer, &rpdfn);

    // Outside February to December it stays as constructed, and the percentage below is then taken
    // from the tax pending.
    tQuotaRegularitzadaIRPF limit;
    if (ambRegularitzacio) {
        // Income of the whole year is what is earned plus what is expected, before and now.
        limit = LimitaQuotaRegularitzacioIRPF(q0, q1, abans.Meritat + abans.Previst, actual.Meritat + actual.Previst,
                                              actual.Retingut, actual.Previst);
        q1 = limit.Quota;
    }

    PosaMonedaIRPF(dPYTRAx, "T_RED_RA18", ra18);
    PosaMonedaIRPF(dPYTRAx, "T_RED_MPF", minFam + minPer);
    PosaMonedaIRPF(dPYTRAx, "T_RES_RED", MonedaIRPF(dPYTRAx, "T_PEN_COMP") + rpdfn);

    const bool ceutaMelilla = EsCeutaMelillaIRPF(TextIRPF(dPYTRAx, "T_LOCALIDA"));
    const Money rendimentsAny = actual.Meritat + actual.Previst;
    // In Ceuta and Melilla the tax already withheld is replaced by the amount that replaying the
    // payslips at the present tax would give; elsewhere the amount really withheld is used.
    const Money pendent = ceutaMelilla ? q1 - SumaRetencionsRecalculades(referencia, q1, rendimentsAny)
                                       : q1 - actual.Retingut;
    PosaMonedaIRPF(dPYTRAx, "T_CRE_PREV", pendent);

    Money p;
    // Read back from the record, so the divisor is the value the field holds.
    const Money previst = MonedaIRPF(dPYTRAx, "T_REF_PREV");
    // With nothing expected the percentage stays 0 here, though a short contract still raises it
    // to its minimum below.
    if (!previst.isZero()) {
        try {
            // A limited tax brings its own percentage, already worked out from the tax really
            // withheld.
            p = limit.Limitada ? limit.Percentatge : PercentatgeArrodonitIRPF(pendent, previst);
        } catch (const EMoneyError&) {
            // A quotient beyond the money's range: no percentage rather than a failed payslip.
            p = Money();
        }
    }
    const bool contracteCurt =
        TextIRPF(dPYTRAx, "T_CT_INF_1").trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
    p = LimitaPercentatgeIRPF(p, contracteCurt, ceutaMelilla);

    // Replaces the pending tax stored above, now that the final percentage is known. With income
    // of 20000 for the year, 8 % and 700 withheld, it stores 1600 - 700 = 900.
    if (ceutaMelilla)
        PosaMonedaIRPF(dPYTRAx, "T_CRE_PREV",
                   ArrodoneixCentims(DivideixIRPF(MultiplicaIRPF(rendimentsAny, p), cCentIRPF)) - actual.Retingut);

    Money fix;
    // When the worker has a fixed percentage the field keeps its value, but the calculated one is
    // still returned.
    if (!tPYCalcul::TpcRetFixTreballador(fPeriodeACalcular, dPYTRAx, cPYTRAx_V, fix))
        PosaMonedaIRPF(dPYTRAx, "T_RET_IRPF", p);

    // Posting ends the edit state, so a caller who came in editing gets the record reopened. A
    // record that was being inserted comes back in edit state, already stored.
    dPYTRAx->Post();
    if (editant)
        dPYTRAx->Edit();
    return p;
}

Money tPYCalculIRPFMotor::SumaRetencionsRecalculades(tPeriode parReferencia, const Money& parQuota,
                                                     const Money& parRendiments)
{
    const bool ambRegularitzacio = EsMesFebrerADesembreIRPF(fPeriodeACalcular);
    // From February on, the payslips from the reference month to December stay out; otherwise only
    // an open reference payslip and the annual one do.
    if (ambRegularitzacio)
        FiltraNominesAnteriors(parReferencia);
    const bool referenciaMes = parReferencia >= tpMes1 && parReferencia <= tpMes12;
    // Both caches need a current row; without one the reference period is not taken as open.
    const bool referenciaOberta =
        TeFilaIRPF(cPYEMP) && TeFilaIRPF(cPYTRAx_V)
        && EsPeriodeComputable(tFilaPYDataSet(*cPYEMP), tFilaPYDataSet(*cPYTRAx_V), parReferencia);
    QVector<Money> bases;
    for (cPYSAL_PV->First(); TeFilaIRPF(cPYSAL_PV); cPYSAL_PV->Next()) {
        const tPeriode periode = PeriodeNominaIRPF(cPYSAL_PV);
        // The annual payslip would repeat the income of the others.
        if (periode == tpAny)
            continue;
        if (ambRegularitzacio && referenciaMes && periode >= parReferencia && periode <= tpMes12)
            continue;
        if (periode == parReferencia && referenciaOberta)
            continue;
        // Collected in the cache's own order, which is the order in which the tax is replayed.
        bases << MonedaIRPF(cPYSAL_PV, "S_BREN_PES") + MonedaIRPF(cPYSAL_PV, "S_BREN_PDI");
    }
    // Leaves the payslips unfiltered, whichever path was taken above.
    if (cPYSAL_PV->Filtered())
        TreuFiltreNomines();
    return RetencionsRecalculadesIRPF(parQuota, parRendiments, bases);
}

// ---- The annual summary

tVariacionsTreballadorPY tPYCalculIRPFMotor::Variacions() const
{
    tVariacionsTreballadorPY variacions;
    // Walks a view of its own because callers are usually halfway through cPYTRAx_V, and moving
    // that cursor would break their loop.
    tVistaCacheIRPF vista(cPYTRAx_V);
    if (tPYDataSet* v = vista())
        for (v->First(); TeFilaIRPF(v); v->Next())
            variacions.push_back(VariacioTreballadorDeFila(tFilaPYDataSet(*v)));
    return variacions;
}

bool tPYCalculIRPFMotor::PassaFiltreNomina(tPYDataSet* parFila, tPeriode parReferencia) const
{
    // Judges the payslip cPYSAL_PV stands on; parFila is the variation it belongs to and serves
    // only for the last test.
    const tPeriode periode = PeriodeNominaIRPF(cPYSAL_PV);
    if (periode == tpAny)
        return false;
    // January counts only once the company has accumulated it; until then PrevistMesosIPagues
    // takes it as forecast.
    if (periode == tpMes1 && !EsPeriodeAcumulat(TextIRPF(cPYEMP, "E_MESACUM"), tpMes1))
        return false;
    // Arrears belonging to an earlier year are left out when the company's E_CALC_AT is D.
    if (EsPeriodeAtrassosPY(periode) && EnterIRPF(cPYSAL_PV, "S_EJER_ATR") < Exercici()
        && TextIRPF(cPYEMP, "E_CALC_AT").trimmed() == QLatin1String("D"))
        return false;
    // The reference payslip, while open, is added later by SumaRendimentsIRPF as expected income;
    // letting it pass here would count it twice.
    if (periode == parReferencia && TeFilaIRPF(parFila)
        && EsPeriodeComputable(tFilaPYDataSet(*cPYEMP), tFilaPYDataSet(*parFila), periode))
        return false;
    return true;
}

Money tPYCalculIRPFMotor::SumaQuotesLiquidacio(tPeriode parPeriode, int parTipusImport, const QList<int>& parCodis,
                                               const QString& parTipusLiquidacio)
{
    // The variation comes from the row cPYTRAx_V stands on, so callers must place it first. For
    // variation 3 the second condition reads (L_NUMVAR=3).
    const QString filtre = QStringLiteral("(L_PERIODO='") + TexteCodiPeriodeSou(parPeriode)
                           + QStringLiteral("') AND (L_NUMVAR=") + QString::number(EnterIRPF(cPYTRAx_V, "T_NUMVAR"))
                           + u')';
    tLiniesCotitzacioPY linies;
    // The lines of both caches are gathered into one list before the amount is worked out; a null
    // cache simply adds none.
    for (tPYDataSet* cache : {cPYLCSI_PV, cPYLCS_PV}) {
        if (!cache)
            continue;
        cache->SetFiltered(false);
        cache->SetFilter(filtre);
        cache->SetFiltered(true);
        for (cache->First(); TeFilaIRPF(cache); cache->Next())
            linies.push_back({TextIRPF(cache, "L_ORIGEN"), TextIRPF(cache, "L_PERIODO"), TextIRPF(cache, "L_TIP_LIQ"),
                              EnterIRPF(cache, "L_CODIGO"), MonedaIRPF(cache, "L_CUOTATRA"),
                              MonedaIRPF(cache, "L_CUOTAEMP")});
    }
    const Money suma = CalculaImportPeriodesNomina(linies, EnterIRPF(cPYTRAx_V, "T_VINC_FAM"), parTipusImport, parCodis,
                                                   parTipusLiquidacio);
    for (tPYDataSet* cache : {cPYLCSI_PV, cPYLCS_PV}) {
        if (!cache)
            continue;
        // Both caches are left without a filter, and any that was set before the call is lost.
        cache->SetFiltered(false);
        cache->SetFilter(QString());
    }
    return suma;
}

// The worker's contributions of the period for the variation cPYTRAx_V stands on.
Money tPYCalculIRPFMotor::QuotesObreresPeriode(tPeriode parPeriode)
{
    Money quotes = SumaQuotesLiquidacio(parPeriode, 0, CodisQuotesObreresIRPF(), QString());
    const tFilaPYDataSet fila(*cPYTRAx_V);
    if (EsCotitzacioTipusE(fila))
        quotes -= SumaQuotesLiquidacio(parPeriode, 0, {760}, QString());
    if (EsContracteFormacioTreballador(fila))
        quotes -= SumaQuotesLiquidacio(parPeriode, 0, {760, 571}, QString());
    return quotes;
}

bool tPYCalculIRPFMotor::EsAnyComplet() const
{
    const int exercici = Exercici();
    const QDate baixa = DataIRPF(cPYTRAx999, "T_F_BAJA");
    // A worker who leaves in June of the year needs payslips only up to month 6; the others need
    // them up to 12.
    const int darrerMes = baixa.isValid() && baixa.year() == exercici ? baixa.month() : 12;
    const int variacio = EnterIRPF(cPYTRAx999, "T_NUMVAR");
    const int treballador = EnterIRPF(cPYTRAx999, "T_NUMERO");
    // Indexed directly by month and by extra pay number, so position 0 of both arrays stays
    // unused.
    std::array<bool, 13> mesos{};
    std::array<bool, 7> pagues{};
    // Moves the shared payslip cursor and leaves it past the last row.
    for (cPYSAL_PV->First(); TeFilaIRPF(cPYSAL_PV); cPYSAL_PV->Next()) {
        if (EnterIRPF(cPYSAL_PV, "S_NUMVAR") != variacio || EnterIRPF(cPYSAL_PV, "S_NUMTRA") != treballador)
            continue;
        const tPeriode periode = PeriodeNominaIRPF(cPYSAL_PV);
        if (EsPeriodeMesPY(periode))
            mesos[MesDePeriodeSou(periode)] = true;
        else if (periode >= tpExtra1 && periode <= tpExtra6)
            pagues[NumeroPagaExtra(periode)] = true;
    }
    // Steps back to the latest month with a payslip. With June as the last month and payslips up
    // to April it stops at 4, and the year is not complete. A gap before the latest payslip is not
    // noticed.
    int r = darrerMes;
    while (r > 0 && !mesos[r])
        --r;
    if (TextIRPF(cPYTRAx999, "T_CALC_PEX").trimmed() != QLatin1String("P"))
        for (int n = 1; n <= 6; ++n) {
            if (!EsPagaAplicable(cPYTRAx999, n))
                continue;
            const int mesPagament = MesPagamentPagaExtra(tFilaPYDataSet(*cPYTRAx999), n);
            // An extra pay due in that last stretch and still without a payslip makes the year
            // incomplete: r becomes 0, which never equals the last month.
            if (mesPagament >= r && mesPagament <= darrerMes && !pagues[n])
                r = 0;
        }
    return r == darrerMes;
}

bool tPYCalculIRPFMotor::EsDAltaAlMes(int parMes) const
{
    const QDate baixa = DataIRPF(cPYTRAx_V, "T_F_BAJA");
    // A leaving date in a later year is the same as none for this year.
    if (!baixa.isValid() || baixa.year() > Exercici())
        return true;
    // For someone leaving on 10 June, months 1 to 6 give true and 7 onwards false. The starting
    // date is not looked at.
    if (baixa.month() < parMes)
        return false;
    // Reached also by leaving dates in earlier years, which give false here.
    return baixa.year() == Exercici();
}

bool tPYCalculIRPFMotor::EsPeriodeMeritatVariacio(tPeriode parPeriode) const
{
    const tFilaPYDataSet fila(*cPYTRAx_V);
    return EsPeriodeMeritat(fila, fila, parPeriode, Exercici(), Variacions());
}

bool tPYCalculIRPFMotor::EsPagaMeritadaIRPF(tPeriode parPeriode) const
{
    if (EsPeriodeMeritatVariacio(parPeriode))
        return true;
    // An extra pay not accrued by the general rule still counts if its accrual began before the
    // worker left.
    const QDate baixa = DataIRPF(cPYTRAx_V, "T_F_BAJA");
    if (!baixa.isValid())
        return false;
    const tFilaPYDataSet fila(*cPYTRAx_V);
    return DataIniciMeritacioPaga(fila, fila, NumeroPagaExtra(parPeriode), Exercici()) < baixa;
}

bool tPYCalculIRPFMotor::EsPagaAplicable(const tPYDataSet* parFila, int parPaga) const
{
    // Groups above 7 have a field family of their own: for group 8 and extra pay 2 the fields read
    // are N_IMPPAG2 and C_PEG8CO2. An amount other than zero or a text that is not blank is
    // enough.
    const char* prefix = EnterIRPF(parFila, "T_GRUPO") > 7 ? "C_PEG8CO" : "C_PEG1CO";
    return !MonedaCampPY(tFilaPYDataSet(*parFila), CampNumeratPY("N_IMPPAG", parPaga)).isZero()
           || !TexteCampPY(tFilaPYDataSet(*parFila), CampNumeratPY(prefix, parPaga)).trimmed().isEmpty();
}

Money tPYCalculIRPFMotor::DiesPaga(int parPaga) const
{
    if (!EsPagaAplicable(cPYTRAx_V, parPaga))
        return Money();
    // The same split by group as in EsPagaAplicable; the two must stay in step.
    const char* prefix = EnterIRPF(cPYTRAx_V, "T_GRUPO") > 7 ? "C_PEG8DI" : "C_PEG1DI";
    return MonedaCampPY(tFilaPYDataSet(*cPYTRAx_V), CampNumeratPY(prefix, parPaga));
}

// The extra pays prorated into the annual payslip, unless the worker's months carry them.
Money tPYCalculIRPFMotor::ProrrataPaguesAnual() const
{
    if (TextIRPF(cPYTRAx_V, "T_CALC_PEX").trimmed() == QLatin1String("P"))
        return Money();
    // Read from the row cPYSAL_PV stands on, which the caller has already set to the annual
    // payslip.
    return MonedaIRPF(cPYSAL_PV, "S_PROR_PEX");
}

tMatriuPagues tPYCalculIRPFMotor::PrevisioMensualVariacio(tPYDataSet* parPYINTANT, tPYDataSet* parPYINT)
{
    // Positions 0 to 11 hold the months and 12 to 17 the six extra pays. A variation without an
    // annual payslip returns all zeros.
    tMatriuPagues previsio{};
    if (!PosicionaNominaPeriode(EnterIRPF(cPYTRAx_V, "T_NUMERO"), EnterIRPF(cPYTRAx_V, "T_NUMVAR"), tpAny))
        return previsio;
    const int exercici = Exercici();
    const tFilaPYDataSet fila(*cPYTRAx_V);
    const Money prorrata = ProrrataPaguesAnual();
    // The prorated extra pays are taken out here because they are shared out separately below;
    // left in, they would be forecast twice.
    const Money mensual = MonedaIRPF(cPYSAL_PV, "S_BREN_PDI") + MonedaIRPF(cPYSAL_PV, "S_BREN_PES") - prorrata;
    const QString estatCriteri1 = TextIRPF(cPYTRAx_V, "C_STACR1");
    const QDate alta = DataIRPF(cPYTRAx_V, "T_F_ALTA");
    const QDate baixa = DataIRPF(cPYTRAx_V, "T_F_BAJA");
    Money quantitat = MonedaIRPF(cPYSAL_PV, "S_CANT1");
    // When the quantity is in hours it cannot be divided by days, so it is replaced by the days of
    // the contract that fall within the year.
    if (estatCriteri1.contains(u'H') && MonedaIRPF(cPYSAL_PV, "S_PORCJORN") > Money()
        && MonedaIRPF(cPYSAL_PV, "S_HOR_CONT") > Money())
        quantitat = Money(DiesSolapats(alta, baixa, QDate(exercici, 1, 1), QDate(exercici, 12, 31)));
    const bool cotitzacioMensual = EsCotitzacioMensual(fila, tFilaPYDataSet(*cPYSAL_PV));

    tVistaCacheIRPF variacions(cPYTRAx_V);
    for (int mes = 1; mes <= 12; ++mes) {
        const QDate primer(exercici, mes, 1);
        int dies = DiesSolapats(alta, baixa, primer, QDate(exercici, mes, primer.daysInMonth()));
        dies = tPYCalcul::AdaptaSumaQuantA30(fThread, cPYTRAx_V, variacions(), cPYSAL_PV, cPYTRAx_V, dies, mes);
        // A full month paid by the month counts as 30 days, so February and March get the same
        // amount. With 18000 for the year over a quantity of 360, each gives 18000 * 30 / 360 =
        // 1500.
        if (dies >= primer.daysInMonth() && (estatCriteri1.trimmed() == QLatin1String("M") || cotitzacioMensual))
            dies = 30;
        if (dies != 0 && !quantitat.isZero())
            previsio[mes - 1] = ArrodoneixCentims(DivideixIRPF(mensual * dies, quantitat));
    }

    // Indexed by extra pay number from 1, unlike the result, where extra pay n goes to position 12
    // + n - 1.
    std::array<Money, 7> meritats{};
    Money diesTotals;
    Money sumaMeritats;
    for (int n = 1; n <= 6; ++n) {
        meritats[n] = tPYCalcul::DiesAltaPagaParametres(fThread, n, cPYEMP, cPYTRAx_V, parPYINT, parPYINTANT,
                                                        cPYTRAx_V, cPYSAL_PV);
        // Only extra pays with some accrued days add their own days to the total that sets the
        // value of a day.
        if (meritats[n] > Money())
            diesTotals += DiesPaga(n);
        sumaMeritats += meritats[n];
    }
    const Money valorDia = diesTotals.isZero() ? Money() : DivideixIRPF(prorrata, diesTotals);
    const Money importPagues = MultiplicaIRPF(valorDia, diesTotals);
    // Shared out by accrued days. With 3000 to share and 180 and 90 days accrued, the parts are
    // 0.6667 and 0.3333, giving 2000.10 and 999.90. With no accrued days the extra pays stay at 0.
    if (!sumaMeritats.isZero())
        for (int n = 1; n <= 6; ++n)
            previsio[12 + n - 1] =
                ArrodoneixCentims(MultiplicaIRPF(DivideixIRPF(meritats[n], sumaMeritats), importPagues));
    return previsio;
}

// The forecast of every variation for the months and extra pays still without a payslip.
Money tPYCalculIRPFMotor::PrevistMesosIPagues(const Money& parFinquits, tPYDataSet* parPYINTANT, tPYDataSet* parPYINT)
{
    Money previst;
    const bool generAcumulat = EsPeriodeAcumulat(TextIRPF(cPYEMP, "E_MESACUM"), tpMes1);
    for (PosicionaVariacio(-1); TeFilaIRPF(cPYTRAx_V); cPYTRAx_V->Next()) {
        // Moves only the payslip cursor; the variations are read through a separate view, so this
        // loop keeps its place.
        const tMatriuPagues previsio = PrevisioMensualVariacio(parPYINTANT, parPYINT);
        const int treballador = EnterIRPF(cPYTRAx_V, "T_NUMERO");
        const int variacio = EnterIRPF(cPYTRAx_V, "T_NUMVAR");
        for (int mes = 1; mes <= 12; ++mes) {
            // January's payslip is no payment while the company has not accumulated it.
            if (mes == 1 && !generAcumulat) {
                // Added without looking for a payslip, matching PassaFiltreNomina, which leaves
                // that payslip out of the earned income.
                previst += previsio[0];
                continue;
            }
            // A month that has a payslip is already counted as earned or as the open period, so it
            // is not forecast again.
            if (PosicionaNominaPeriode(treballador, variacio, tPeriode(tpMes1 + mes - 1)))
                continue;
            if (EsDAltaAlMes(mes))
                previst += previsio[mes - 1];
        }
        // With a settlement in the open payslip no extra pays are forecast for any variation; the
        // months still are.
        if (!parFinquits.isZero())
            continue;
        for (int n = 1; n <= 6; ++n) {
            const tPeriode paga = tPeriode(tpExtra1 + n - 1);
            if (EsPagaMeritadaIRPF(paga) && !PosicionaNominaPeriode(treballador, variacio, paga))
                previst += previsio[12 + n - 1];
        }
    }
    return previst;
}

// The annual payslip's contributions for the days of the year still without a monthly payslip.
Money tPYCalculIRPFMotor::QuotesPrevistesPerDies(tPYDataSet* parPYINTANT, tPYDataSet* parPYINT)
{
    Money quotes;
    const int exercici = Exercici();
    tVistaCacheIRPF variacions(cPYTRAx_V);
    for (PosicionaVariacio(-1); TeFilaIRPF(cPYTRAx_V); cPYTRAx_V->Next()) {
        const int treballador = EnterIRPF(cPYTRAx_V, "T_NUMERO");
        const int variacio = EnterIRPF(cPYTRAx_V, "T_NUMVAR");
        if (!PosicionaNominaPeriode(treballador, variacio, tpAny))
            continue;
        const QDate alta = DataIRPF(cPYTRAx_V, "T_F_ALTA");
        const QDate baixa = DataIRPF(cPYTRAx_V, "T_F_BAJA");
        const int primerMes = alta.isValid() && alta.year() == exercici ? alta.month() : 1;
        const int darrerMes = baixa.isValid() && baixa.year() == exercici ? baixa.month() : 12;
        // The search for monthly payslips moves the cursor away from the annual one, which the
        // count of the year's days needs, so its place is kept and restored.
        const QByteArray posicio = cPYSAL_PV->GetBookmark();
        int diesPagats = 0;
        // Each month found leaves cPYSAL_PV on its payslip, and the days are counted from that
        // row.
        for (int mes = primerMes; mes <= darrerMes; ++mes)
            if (PosicionaNominaPeriode(treballador, variacio, tPeriode(tpMes1 + mes - 1)))
                diesPagats += tPYCalcul::DiesAltaMes(fThread, cPYTRAx_V, variacions(), cPYSAL_PV, cPYTRAx_V, parPYINT,
                                                     parPYINTANT);
        cPYSAL_PV->GotoBookmark(posicio);
        const int diesAny = tPYCalcul::DiesAltaAny(false, fThread, cPYTRAx_V, variacions(), cPYSAL_PV, cPYTRAx_V);
        if (diesAny == 0)
            continue;
        const Money perDia = DivideixIRPF(QuotesObreresPeriode(tpAny), Money(diesAny));
        // Annual contributions of 1800 over 360 days are 5 a day; with 210 days already paid, the
        // 150 left give 750.
        quotes += ArrodoneixCentims(perDia * (diesAny - diesPagats));
    }
    return quotes;
}

tResumIRPF tPYCalculIRPFMotor::SumaRendimentsIRPF(tPeriode parPeriode, tPYDataSet* parPYCOT, tPYDataSet* parPYINTANT,
                                                  tPYDataSet* parPYINT)
{
    tResumIRPF r;
    // Taken first because it walks the payslip cache to its end, which would cut short any loop
    // below.
    const bool anyComplet = EsAnyComplet();
    const int variacioActual = EnterIRPF(dPYTRAx, "T_NUMVAR");
    // Needs cPYSAL_PV on the payslip and cPYTRAx_V on its variation, since the contributions are
    // filtered by the latter.
    const auto sumaNomina = [&] {
        r.Meritat += MonedaIRPF(cPYSAL_PV, "S_BREN_PDI") + MonedaIRPF(cPYSAL_PV, "S_BREN_PES");
        r.QuotesMeritades += QuotesObreresPeriode(PeriodeNominaIRPF(cPYSAL_PV));
        r.Retingut += MonedaIRPF(cPYSAL_PV, "S_RREN_PDI") + MonedaIRPF(cPYSAL_PV, "S_RREN_PES");
    };

    // The other variations' payslips, each with its own row.
    for (PosicionaVariacio(-1); TeFilaIRPF(cPYTRAx_V); cPYTRAx_V->Next()) {
        const int variacio = EnterIRPF(cPYTRAx_V, "T_NUMVAR");
        // The variation being calculated is left to the next loop, where it is tested against
        // dPYTRAx, the record being worked on, instead of its cached row.
        if (variacio == variacioActual)
            continue;
        for (cPYSAL_PV->First(); TeFilaIRPF(cPYSAL_PV); cPYSAL_PV->Next())
            if (EnterIRPF(cPYSAL_PV, "S_NUMVAR") == variacio && PassaFiltreNomina(cPYTRAx_V, parPeriode))
                sumaNomina();
    }
    // The variation being calculated.
    for (cPYSAL_PV->First(); TeFilaIRPF(cPYSAL_PV); cPYSAL_PV->Next())
        if (EnterIRPF(cPYSAL_PV, "S_NUMVAR") == variacioActual && PassaFiltreNomina(dPYTRAx, parPeriode)) {
            // The walk above ended past the last variation; without this the contributions would
            // not be looked up for the right one.
            PosicionaVariacio(variacioActual);
            sumaNomina();
        }

    // The payslip of the period itself, while still open, is expected rather than earned.
    Money meritacioPeriode;
    Money finiquits;
    Money quotesPeriode;
    // The same test by which PassaFiltreNomina leaves this payslip out, so it counts either as
    // earned or as expected.
    if (parPeriode != tpAny && EsPeriodeComputable(tFilaPYDataSet(*cPYEMP), tFilaPYDataSet(*dPYTRAx), parPeriode)) {
        for (PosicionaVariacio(-1); TeFilaIRPF(cPYTRAx_V); cPYTRAx_V->Next()) {
            if (!EsPeriodeMeritatVariacio(parPeriode)
                || !PosicionaNominaPeriode(EnterIRPF(cPYTRAx_V, "T_NUMERO"), EnterIRPF(cPYTRAx_V, "T_NUMVAR"),
                                           parPeriode))
                continue;
            meritacioPeriode += MonedaIRPF(cPYSAL_PV, "S_S_DEVENG");
            for (int j = 1; j <= 18; ++j) {
                const QString claus = TexteCampPY(tFilaPYDataSet(*cPYTRAx_V), CampNumeratPY("C_CLARE", j));
                // Lines whose key has a D, an E or a T stay in the total, and the others are
                // subtracted. From 2000 accrued, one line of 1.5 units at 40 without those letters
                // leaves 1940.
                if (claus.contains(u'D') || claus.contains(u'E') || claus.contains(u'T'))
                    continue;
                const tFilaPYDataSet nomina(*cPYSAL_PV);
                meritacioPeriode -= ArrodoneixCentims(MultiplicaIRPF(MonedaCampPY(nomina, CampNumeratPY("S_VUNIT", j)),
                                                                     MonedaCampPY(nomina, CampNumeratPY("S_CANT", j))));
            }
            finiquits += MonedaIRPF(cPYSAL_PV, "S_FINPE_IM");
            quotesPeriode += QuotesObreresPeriode(parPeriode);
        }
    }

    const Money retribucioFixa = MonedaIRPF(cPYTRAx999, "T_RET_FIJA");
    // The open period is subtracted here because it is added back below in all cases. With 30000
    // fixed, 12000 earned and 2500 in the open payslip, the forecast is 15500 + 2500 = 18000.
    if (!retribucioFixa.isZero())
        r.Previst = retribucioFixa - r.Meritat - meritacioPeriode;
    else if (!anyComplet)
        r.Previst = PrevistMesosIPagues(finiquits, parPYINTANT, parPYINT);
    // With the year complete and no fixed pay, this is all that remains to be expected.
    r.Previst += meritacioPeriode;

    const Money quotesAnuals = MonedaIRPF(cPYTRAx999, "T_REV_DEVN");
    const QString clau = TextIRPF(cPYTRAx999, "T_CLV_CONT").trimmed();
    // In these cases the annual figure is taken whole, without subtracting what has been paid.
    if (EnterIRPF(cPYTRAx999, "T_GRUPO") == 0 || clau == QLatin1String("999") || clau == QLatin1String("995")) {
        r.QuotesPrevistes = quotesAnuals;
    } else if (!quotesAnuals.isZero()) {
        // May come out negative; EscriuResum deals with that when it stores the summary.
        r.QuotesPrevistes = quotesAnuals - r.QuotesMeritades;
    } else if (!retribucioFixa.isZero()) {
        if (anyComplet) {
            r.QuotesPrevistes = quotesPeriode;
        } else {
            if (!TeFilaIRPF(parPYCOT))
                parPYCOT->First();
            const Money tipus =
                MonedaIRPF(parPYCOT, "C_T_COT_CC") + MonedaIRPF(parPYCOT, "C_T_COT_DEI")
                + MonedaIRPF(parPYCOT, "C_T_COT_FP");
            // Contributions estimated as a share of the expected income: 18000 at rates adding up
            // to 6.35 gives 1143.
            r.QuotesPrevistes = ArrodoneixCentims(DivideixIRPF(MultiplicaIRPF(r.Previst, tipus), cCentIRPF));
        }
    } else {
        if (!anyComplet)
            r.QuotesPrevistes = QuotesPrevistesPerDies(parPYINTANT, parPYINT);
        // The open payslip's contributions are added whether or not other days of the year are
        // still to be forecast.
        r.QuotesPrevistes += quotesPeriode;
    }
    return r;
}
