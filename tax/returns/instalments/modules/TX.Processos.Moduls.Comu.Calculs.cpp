/*
 * Works out an activity's IRPF yield and VAT quotas under the modules scheme, with the payments on
 * account of each quarter. CalculaRegistreIRPF and CalculaRegistreIVA take a record and fill in
 * its results, and later steps read fields that earlier ones wrote, so the order of the steps
 * matters. CalculSobreReal splits both: a forecast ends in quarterly payments, real figures in
 * annual amounts. Both spread a base over the quarters through the same two helpers, which work
 * from the days of activity.
 */
#include "TX.Processos.Moduls.Comu.Calculs.h"

#include "M72.Defs.Funcions.h"
#include "ModulesCents.h"

namespace {

// Products and quotients of the yield chain: four decimals, ties to even.
Money Per(const Money& a, const Money& b)
{
    return a.multipliedBy(b, MoneyRounding::HalfToEven);
}

Money Entre(const Money& a, const Money& b)
{
    return a.dividedBy(b, MoneyRounding::HalfToEven);
}

Money Index(const QString& parText)
{
    return IndexDeTexte(parText);
}

int Exercici(int parExercici)
{
    // Year 0 in a record stands for the current modules year.
    return parExercici != 0 ? parExercici : ExerciciModuls();
}

// Days of the three months of a quarter; February counts 29 in years divisible by 4.
int DiesTrimestre(int parTrimestre, int parAny)
{
    // The first quarter has 91 days in 2024 and 90 in 2025; the default branch is the fourth
    // quarter.
    switch (parTrimestre) {
    case 1:
        return 31 + (parAny % 4 == 0 ? 29 : 28) + 31;
    case 2:
        return 30 + 31 + 30;
    case 3:
        return 31 + 31 + 30;
    default:
        return 31 + 30 + 31;
    }
}

// Days of activity by quarter and season. Temporada 0 means that no season is given, and a value
// of DiesAny or more means the whole year.
struct tDiesActivitat {
    std::array<int, 4> Trimestre{};
    int Temporada = 0;
    int DiesAny = 365;
};

tDiesActivitat DiesActivitat(tEstat parEstat, const tTXActivitatDades& parDades, int parAny)
{
    tDiesActivitat dies;
    dies.DiesAny = DiesAny(parAny);
    // In this state the whole year counts. The quarters can stay 0 because PartTrimestre does not
    // look at them for a whole season.
    if (parEstat == etAlta) {
        dies.Temporada = dies.DiesAny;
        return dies;
    }
    bool algun = false;
    for (int q = 0; q < 4; ++q) {
        // The choice is made quarter by quarter: M_A_DIAnTP fills in only where M_A_DIAnTR is 0.
        dies.Trimestre[q] = parDades.M_A_DIAnTR[q] != 0 ? parDades.M_A_DIAnTR[q] : parDades.M_A_DIAnTP[q];
        algun = algun || dies.Trimestre[q] != 0;
    }
    dies.Temporada = parDades.M_A_DIASAN;
    // No days and no season at all means the whole year. If there are days but no season,
    // Temporada stays 0 and PartTrimestre measures against the quarter's own length.
    if (!algun && dies.Temporada == 0)
        dies.Temporada = dies.DiesAny;
    return dies;
}

// The share of an annual base that falls in quarter q (from 0) by the activity's days.
Money PartTrimestre(const Money& parBase, const tDiesActivitat& parDies, int q, int parAny)
{
    const int d = parDies.Trimestre[q];
    if (parDies.Temporada != 0 && parDies.Temporada >= parDies.DiesAny)
        return ArrodoneixCentims(parBase);
    if (d == 0)
        return Money();
    // A base of 400.00 with a season of 200 days and 50 days in the quarter gives 2 x 50 = 100.00.
    // Without a season, 45 of the 90 days of a first quarter give 4.4444 x 45 = 199.998, hence
    // 200.00. The quotient is rounded to four decimals first, so multiplying before dividing could
    // change the cents.
    const int divisor = parDies.Temporada != 0 ? parDies.Temporada : DiesTrimestre(q + 1, parAny);
    return ArrodoneixCentims(Per(Entre(parBase, Money(divisor)), Money(d)));
}

}  // namespace

Money CalculaIncentiuOcupacio(tEstat parEstat, const tTXActivitatDades& parDades, bool parSobreReal,
                              const tModulsLinies& parModuls, const tUnitatsLinies& parRendiments,
                              const tUnitatsLinies& parUniR, const tUnitatsLinies& parUniP)
{
    const Money s = CalculaUnitatsPersonalAssalariat(parSobreReal, parUniP, parModuls, parUniR);
    const Money anterior = parEstat == etAlta ? Money() : parDades.M_A_UPASAN;
    Money t, w;
    // Builds the average yield of a salaried unit: yields weighted by units over the lines of
    // modules 1, 15 and 16, divided by those units.
    for (int i = 0; i < cLiniesIRPF; ++i) {
        if (parModuls[i] != 1 && parModuls[i] != 15 && parModuls[i] != 16)
            continue;
        const Money u = parSobreReal ? parUniR[i] : parUniP[i];
        t += Per(parRendiments[i], u);
        w += u;
    }
    // Guards the division; with no units the average is 0 and so is the incentive.
    const Money perUnitat = w > Money() ? Entre(t, w) : Money();
    Money k;
    Money resta = s;
    // With real figures, the units above the earlier M_A_UPASAN earn 0.40 each and only the
    // earlier ones go through the scale. With 4 units against 2, k is 0.80 for the increase plus
    // 0.10 + 0.15 for the other two, 1.05 in all; at 1000.00 a unit the incentive is 1050.00.
    if (parSobreReal && !s.isZero() && s > anterior) {
        k = Per(Cent(40), s - anterior);
        resta = anterior;
    }
    // Marginal scale: bands up to 1, 3, 5 and 8 units, then the rest.
    struct tTram {
        Money Fins;
        Money Coeficient;
    };
    const tTram trams[] = {{Money(1), Cent(10)}, {Money(3), Cent(15)}, {Money(5), Cent(20)}, {Money(8), Cent(25)}};
    Money inici;
    // inici is the lower edge of the band, so each coefficient applies just to the units inside
    // it. Ten units give 0.10 + 0.30 + 0.40 + 0.75 here, and 0.60 more for the two above 8.
    for (const tTram& tram : trams) {
        if (resta <= inici)
            break;
        const Money fins = resta < tram.Fins ? resta : tram.Fins;
        k += Per(tram.Coeficient, fins - inici);
        inici = tram.Fins;
    }
    if (resta > Money(8))
        k += Per(Cent(30), resta - Money(8));
    return ArrodoneixCentims(Per(k, perUnitat));
}

Money CalculaExcesIdxCorr(tRegistreCalculIRPF& r)
{
    // The excess exists only for an epigraph with a maximum, and it is ruled out by an index for
    // small businesses in IdxCorrEmpPetDim.
    if (!(r.ImportMaxEpigraf > Money()) || !Index(r.IdxCorrEmpPetDim).isZero())
        return Money();
    // Repeats the indices that the net yield applies, so that the limit is compared with the
    // corrected amount.
    Money b = r.RendimentMinorat;
    for (const QString* idx : {&r.IdxCorrEspecial, &r.IdxCorrTemporada})
        if (!Index(*idx).isZero())
            b = Per(b, Index(*idx));
    const Money d = ArrodoneixCentims(b) - r.ImportMaxEpigraf;
    if (!(d > Money()))
        return Money();
    r.IdxCorrExces = TexteIndex(Cent(130));
    // Only the extra 0.30 is returned, since the caller's yield already holds the excess once;
    // together they make the 1.30 noted in the record. A corrected yield of 32000.00 over a
    // maximum of 30000.00 returns 600.00.
    return ArrodoneixCentims(Per(d, Cent(30)));
}

void CalculaRegistreIRPF(tRegistreCalculIRPF& r)
{
    const int any = Exercici(r.Exercici);
    const bool alta = r.Estat == etAlta;
    const tTXActivitatDades& a = r.TXActivitatDades;
    r.IncentiuOcupacio = CalculaIncentiuOcupacio(r.Estat, a, r.CalculSobreReal, r.NumModulos, r.RendimentsUnitaris,
                                                 r.UniR, r.UniP);
    r.IncentiuInversio = alta ? Money() : (r.CalculSobreReal ? a.M_A_ININVR : a.M_A_ININVP);
    DonaIdxCorrEspecial(r.Epigraf, r.Estat, a, r.IdxCorrEspecial, r.CalculSobreReal);
    DonaIdxCorrEmpPetDim(r.Epigraf, r.Nif, r.Estat, r.IdxCorrEmpPetDim, r.NumModulos, r.UniR, r.UniP,
                         r.CalculSobreReal, a);
    DonaIdxCorrTemporada(r.Estat, a, r.IdxCorrTemporada);
    DonaIdxCorrNovaActiv(r.Estat, a, r.IdxCorrNovaActiv, any);
    // The incentives can exceed the yield; the result then stops at 0. This and the indices above
    // must be in the record before CalculaExcesIdxCorr reads them.
    r.RendimentMinorat = ArrodoneixCentims(r.RendimentPrevi - r.IncentiuOcupacio - r.IncentiuInversio);
    if (r.RendimentMinorat < Money())
        r.RendimentMinorat = Money();
    const Money exces = CalculaExcesIdxCorr(r);
    Money n = r.RendimentMinorat;
    // An index of 0 means that it does not apply and is skipped; multiplying by it would wipe out
    // the yield.
    for (const QString* idx : {&r.IdxCorrEspecial, &r.IdxCorrEmpPetDim, &r.IdxCorrTemporada})
        if (!Index(*idx).isZero())
            n = Per(n, Index(*idx));
    // The excess goes in after these three indices and before the new-activity one, which
    // therefore applies to it as well.
    n += exces;
    if (!Index(r.IdxCorrNovaActiv).isZero())
        n = Per(n, Index(r.IdxCorrNovaActiv));
    r.RendimentNet = n;
    const Money reduccio = alta || EsMarcaSi(a.M_A_RED5) ? Per(n, Cent(5)) : Money();
    r.RendimentNet = ArrodoneixCentims(n - reduccio);
    // A share of 50 halves the yield. A share of 0 counts as not given and leaves the yield whole.
    const Money participacio = alta ? Money() : Entre(a.M_A_PROPAR, Money(100));
    if (!participacio.isZero())
        r.RendimentNet = ArrodoneixCentims(Per(r.RendimentNet, participacio));
    r.RendimentAnual = r.CalculSobreReal ? r.RendimentNet : Money();
    if (r.CalculSobreReal)
        return;

    const int persones = alta ? 0 : a.M_A_PERS;
    // The percentage follows the number of salaried persons: 2 for none, 3 for one, 4 for two or
    // more. The mark below halves it.
    r.TpcPagFraccionat = persones >= 2 ? Money(4) : persones == 1 ? Money(3) : Money(2);
    if (!alta && EsMarcaSi(a.M_A_DEDCM))
        r.TpcPagFraccionat = Entre(r.TpcPagFraccionat, Money(2));
    // This is one full quarter's payment, not a year's amount to divide by four: 20000.00 at 4
    // gives 800.00, and a whole season pays that in each quarter.
    const Money base = Entre(Per(r.RendimentNet, r.TpcPagFraccionat), Money(100));
    const tDiesActivitat dies = DiesActivitat(r.Estat, a, any);
    for (int q = 0; q < 4; ++q)
        r.PagFrac[q] = PartTrimestre(base, dies, q, any);
}

void CalculaIngressosACompteIVA(tEstat parEstat, const tTXActivitatDades& parDades, const std::array<Money, 3>& parBases,
                                const std::array<Money, 3>& parComissions, const Money& parCoefComissions,
                                std::array<Money, 3>& parPagaments, int parExercici)
{
    const int any = Exercici(parExercici);
    const tDiesActivitat dies = DiesActivitat(parEstat, parDades, any);
    for (int q = 0; q < 3; ++q) {
        // A whole season pays each quarter's base as it stands.
        parPagaments[q] = dies.Temporada != 0 && dies.Temporada >= dies.DiesAny
                              ? parBases[q]
                              : PartTrimestre(parBases[q], dies, q, any);
        // Commissions are added by quarter whatever the days, so a quarter without activity days
        // can still have a payment.
        parPagaments[q] += ArrodoneixCentims(parComissions[q] * parCoefComissions);
    }
}

Money QuotaLiniaIVA(const tLiniaIVA& parLinia, bool parSobreReal)
{
    return ArrodoneixCentims(parLinia.QuotaUnitat * (parSobreReal ? parLinia.UnitatsR : parLinia.UnitatsP));
}

void CalculaRegistreIVA(tRegistreCalculIVA& r)
{
    for (int i = 0; i < cLiniesIRPF; ++i)
        r.QuotesLinies[i] = QuotaLiniaIVA(r.Linies[i], r.CalculSobreReal);
    Money g, h;
    std::array<Money, 3> bases{};
    r.SumaQuotes = Money();
    // Without matching modules, and with no description on the second line, the VAT part is
    // emptied. The bases then stay 0, though the quarterly commissions still reach the payments
    // below.
    r.SenseModuls = !r.ModulsIRPFIVAIguals && !r.Linies[1].TeDescripcio;
    if (r.SenseModuls) {
        r.IdxTemporada.clear();
        r.QuotaCorregida = r.BaseACompte = r.PagamentPrevi = r.Comissio = Money();
    } else {
        Money especial;
        for (int i = 0; i < cLiniesIRPF; ++i) {
            r.SumaQuotes += r.QuotesLinies[i];
            if (r.Linies[i].Modul == 59 || r.Linies[i].Modul == 60)
                especial += r.QuotesLinies[i];
        }
        DonaIdxCorrTemporada(r.Estat, r.TXActivitatDades, r.IdxTemporada);
        // Lines of modules 59 and 60 are kept apart in h because they pay on account at another
        // rate; the season index corrects both parts alike.
        g = r.SumaQuotes - especial;
        h = especial;
        const Money idx = IndexDeTexte(r.IdxTemporada);
        if (!idx.isZero()) {
            g = g * idx;
            h = h * idx;
        }
        r.QuotaCorregida = g + h;
        // Lines of modules 59 and 60 pay 1 % on account instead of the epigraph's percentage.
        r.BaseACompte = ArrodoneixCentims(r.TpcACompte / Money(100) * g + Cent(1) * h);
        bases = {r.BaseACompte, r.BaseACompte, r.BaseACompte};
        r.PagamentPrevi = r.CalculSobreReal ? Money() : r.BaseACompte;
        Money suma;
        for (const Money& c : r.Comissions)
            suma += c;
        r.Comissio = r.TpcComissionsEpigraf.isZero() ? Money() : ArrodoneixCentims(suma * r.TpcComissionsEpigraf);
    }
    // 1 % of the accrued quota stands for input VAT that is hard to justify.
    r.IVAOperacionsCorrents = r.IVASuportatTeclejat + (r.SumaQuotes + r.Comissio).percentInCents(Money(1));
    // Both groups of results are cleared first, so that the one the branch below does not compute
    // is left at 0.
    r.Pagaments = {};
    r.QuotaMinima = r.QuotaAnual = Money();
    if (!r.CalculSobreReal) {
        // Only the first three quarters have a payment on account here, whereas r.Comissio above
        // adds up all the commissions.
        CalculaIngressosACompteIVA(r.Estat, r.TXActivitatDades, bases, {r.Comissions[0], r.Comissions[1], r.Comissions[2]},
                                   r.TpcComissionsEpigraf, r.Pagaments, r.Exercici);
        r.QuotaCorregida = g + h;
    } else {
        tQuotaIVAModul quota;
        CalculaQuotaIVAModul(r.Estat, r.TXActivitatDades, quota, r.DevolucioIVAEstranger, r.IVAOperacionsCorrents,
                             r.TpcQuotaMinima, r.Comissio, r.SumaQuotes, r.Exercici);
        r.QuotaMinima = quota.Minima;
        r.QuotaAnual = quota.Anual;
    }
}
