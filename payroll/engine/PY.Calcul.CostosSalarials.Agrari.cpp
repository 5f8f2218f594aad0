// The agrarian contribution reduction of a worker of the agrarian special system (code 586): the
// yearly constants, the reduction of a bracket or of the whole period and its posting. A split
// of the unit PY.Calcul.CostosSalarials.

#include "PY.Calcul.CostosSalarials.h"

#include "PayrollSettlementRows.h"
#include "PY.Calcul.Conceptes.h"

#include <algorithm>

namespace {

using conceptespy::Producte;
using conceptespy::Quocient;

}  // namespace

using namespace costossalarialspy;

// ---- The agrarian period rate

namespace {
// Moves the base lines to the worker's own line for the month, copies its bracket key, then scans
// the dataset from the first row for a line that matches that key in everything compared but the
// variation number. It needs an active dataset and answers false when the own line is not found.
bool HiHaAltraVariacioAlTramCS(const tArgumentsBonificacionsCS& parArg)
{
    // A contribution year before the company's exercise is never treated as split between
    // variations.
    if (!parArg.Thread || parArg.AnyCot < parArg.Thread->Exercici().toInt())
        return false;
    tPYDataSet* bases = parArg.PYLBC_V;
    if (!bases || !bases->Active())
        return false;
    const tPosicioCachePY posicio(bases);
    const tPeriode periode = PeriodeSouDeCodi(QString::number(parArg.MesCot));
    if (!tPYCalcul::PosicionaPYLBC_T(bases, parArg.Treballador(), parArg.Variacio(), periode, true))
        return false;
    // The key is taken as a copy before the loop, because the loop moves the same cursor away from
    // the worker's line.
    const tClauTramPY propia = ClauTramDeLiniaPYLBC(bases);
    for (bases->First(); tPYCalcul::TeFilaActual(bases); bases->Next()) {
        const tClauTramPY altra = ClauTramDeLiniaPYLBC(bases);
        if (altra.Periode == propia.Periode && altra.NumEmpresa == propia.NumEmpresa && altra.CCC == propia.CCC
            && altra.TipusLiquidacio == propia.TipusLiquidacio && altra.AnyCot == propia.AnyCot
            && altra.MesCot == propia.MesCot && NassCS(altra.NASS) == NassCS(propia.NASS)
            && altra.NumTreballador == propia.NumTreballador && altra.NumVariacio != propia.NumVariacio)
            return true;
    }
    return false;
}

bool HiHaIncidenciesAlMesCS(const tArgumentsBonificacionsCS& parArg)
{
    return DiesMarcatsCS(parArg.Calendari(), parArg.PrimerDiaMes(), parArg.DarrerDiaMes(), cCodisIncidenciaCS) > 0;
}

// Days C_DIA_INI..C_DIA_FIN of the current base line marked as incidences in the calendar of
// the line's variation (the worker row's when it has none).
bool HiHaIncidenciesAlTramCS(const tArgumentsBonificacionsCS& parArg, const tPYDataSet* parPYLBC)
{
    const int primer = EnterCS(parPYLBC, "C_DIA_INI"_camp);
    const int darrer = EnterCS(parPYLBC, "C_DIA_FIN"_camp);
    // A line with no usable day range (first day below 1, or last before first) counts as free of
    // incidences.
    if (primer < 1 || darrer < primer)
        return false;
    std::optional<QString> dies =
        DiesCalendariCS(parArg.PYINT, parArg.Treballador(), EnterCS(parPYLBC, "C_NUMVAR"_camp));
    if (!dies)
        dies = parArg.Calendari();
    // Both ends are cut to the month's length so that QDate stays valid: a line running to day 31
    // in April is checked up to 30 April.
    const int diesMes = DiesMesSou(parArg.MesCot, parArg.AnyCot);
    return DiesMarcatsCS(dies, QDate(parArg.AnyCot, parArg.MesCot, std::min(primer, diesMes)),
                         QDate(parArg.AnyCot, parArg.MesCot, std::min(darrer, diesMes)), cCodisIncidenciaCS)
           > 0;
}

// Walks the worker's variations from the current row 999 back, the worker row left where it was.
template <typename tFes>
void RecorreVariacionsCS(tPYDataSet* parPYTRA_V, int parTreballador, tFes&& parFes)
{
    if (!parPYTRA_V || !parPYTRA_V->Active() || parPYTRA_V->IsEmpty())
        return;
    const tPosicioCachePY posicio(parPYTRA_V);
    // When row 999 is not found the walk starts from whatever row is current, and from the last
    // row only if there is none.
    if (!tPYCalcul::PosicionaPYTRA_T(parPYTRA_V, cVariacioActualPY) && !tPYCalcul::TeFilaActual(parPYTRA_V))
        parPYTRA_V->Last();
    while (tPYCalcul::TeFilaActual(parPYTRA_V) && EnterCS(parPYTRA_V, "T_NUMERO"_camp) == parTreballador) {
        parFes(parPYTRA_V);
        parPYTRA_V->Prior();
        // Without this test the loop could stay on the first row of the dataset, where Prior has
        // nowhere further to go.
        if (parPYTRA_V->Bof())
            break;
    }
}

// Adds the real workdays of the month over the worker's variations, each counted against its own
// calendar read from the company, with 1 to 31 covering a month of any length.
int SumaJornadesRealsAgrariesCS(const tArgumentsBonificacionsCS& parArg)
{
    int dies = 0;
    RecorreVariacionsCS(parArg.PYTRA_V, parArg.Treballador(), [&](tPYDataSet* parVariacio) {
        const QString calendari = DiesCalendariBDCS(parArg.Thread, EnterCS(parVariacio, "T_NUMERO"_camp),
                                                    EnterCS(parVariacio, "T_NUMVAR"_camp));
        dies += JornadesRealsCS(parVariacio, calendari, parArg.AnyCot, parArg.MesCot, 1, 31);
    });
    return dies;
}

}  // namespace

// Works out one reduction rate for the whole month from the days and bases of the worker's
// variations together. It returns a rate, not an amount, and zero when no period rate applies.
Money costossalarialspy::CalculaReduccioSEAPeriodeCS(const tArgumentsBonificacionsCS& parArg)
{
    tPYDataSet* bases = parArg.PYLBC_V;
    if (!bases || !bases->Active())
        return {};
    const tPosicioCachePY posicio(bases);
    const tSenseFiltreCS senseFiltre(bases);
    const bool tipusB = EsCotitzacioTipusB(tFilaPYDataSet(*parArg.PYTRA));
    // A period rate is needed only when the month is split: by another variation in the same
    // bracket or, for workers not of kind "B", by incidences in the month.
    if (!HiHaAltraVariacioAlTramCS(parArg) && (tipusB || !HiHaIncidenciesAlMesCS(parArg)))
        return {};

    const tPeriode periode = PeriodeSouDeCodi(QString::number(parArg.MesCot));
    const QString codiPeriode = TexteCodiPeriodeSou(periode);
    const int treballador = parArg.Treballador();
    int dies = 0;
    Money baseIncidencies, baseSense;
    RecorreVariacionsCS(parArg.PYTRA_V, treballador, [&](tPYDataSet* parVariacio) {
        const int variacio = EnterCS(parVariacio, "T_NUMVAR"_camp);
        // The kind is read from each variation's own row, not from the worker row. Kind "B"
        // variations add calendar days here; for workers not of kind "B" the real workdays are
        // added after the walk.
        if (EsCotitzacioTipusB(tFilaPYDataSet(*parVariacio)))
            dies += DiesSolapats(DataCS(parVariacio, "T_F_ALTA"_camp), DataCS(parVariacio, "T_F_BAJA"_camp),
                                 parArg.PrimerDiaMes(), parArg.DarrerDiaMes());
        // The previous variation's scan leaves the cursor at the end of the dataset, so the search
        // restarts from the top.
        bases->First();
        if (!tPYCalcul::PosicionaPYLBC_T(bases, treballador, variacio, periode, true))
            return;
        for (; tPYCalcul::TeFilaActual(bases); bases->Next()) {
            // Lines that do not match are skipped instead of ending the scan, so the result does
            // not depend on the variation's lines being contiguous.
            if (EnterCS(bases, "C_NUMTRA"_camp) != treballador || EnterCS(bases, "C_NUMVAR"_camp) != variacio
                || TextCS(bases, "C_PERIODO"_camp) != codiPeriode || !EsBaseCCBonificableCS(bases))
                continue;
            const Money valor = TexteAMonedaPunt(TextCS(bases, "C_VALOR"_camp));
            // The two sums are kept apart because the rate is derived from both together, while a
            // month whose base without incidences is zero gets no rate.
            if (HiHaIncidenciesAlTramCS(parArg, bases))
                baseIncidencies += valor;
            else
                baseSense += valor;
        }
    });
    if (baseSense.isZero())
        return {};
    // A whole February counts as a 30-day month: 28 registered days in a 28-day February become
    // 30, but 27 stay 27.
    if (tipusB && parArg.MesCot == 2 && dies == DiesMesSou(2, parArg.AnyCot))
        dies = 30;
    if (!tipusB)
        dies += SumaJornadesRealsAgrariesCS(parArg);
    // Exactly 23 days give no period rate. For workers not of kind "B" a higher count is then cut
    // to 23, so 24 days pass this test and are calculated as 23.
    if (dies <= 23)
        return {};
    if (!tipusB)
        dies = 23;
    // Only the rate is kept. The floors applied inside change the amount and not the rate, so they
    // have no effect on this result.
    return CalculaReduccioAgrariaSEA(parArg.Thread, parArg.PYTRA, parArg.PYCOT, cModeSEANormal, 0, parArg.DataCot35A(),
                                     EnterCS(parArg.PYTRA, "T_GRUPO"_camp), dies, baseIncidencies + baseSense, dies,
                                     baseSense)
        .Tipus;
}

// ---- Agrarian reduction

tTopallsReduccioAgrariaPY DonaTopallsReduccioAgraria(int parExercici)
{
    // The limits are tested from the newest exercise down, and exercises before 2015 share the
    // last pair. In each pair the first amount is about 23 times the second: 3.55 x 23 = 81.65
    // against 81.67.
    if (parExercici >= 2018)
        return {Money::fromString(u"81.67"), Money::fromString(u"3.55")};
    if (parExercici >= 2016)
        return {Money::fromString(u"70.51"), Money::fromString(u"3.07")};
    if (parExercici == 2015)
        return {Money::fromString(u"65.11"), Money::fromString(u"2.83")};
    return {Money::fromString(u"60.25"), Money::fromString(u"2.62")};
}

tTipusReduccioAgrariaPY DonaTipusReduccioAgraria(int parExercici)
{
    static const char16_t* const taula[][2]
        = {{u"13.20", u"6.15"}, {u"13.65", u"6.33"}, {u"14.10", u"6.50"}, {u"14.55", u"6.68"}, {u"15.00", u"6.83"},
           {u"15.45", u"6.97"}, {u"15.90", u"7.11"}, {u"16.35", u"7.20"}, {u"16.80", u"7.29"}, {u"17.25", u"7.36"},
           {u"17.49", u"7.40"}, {u"17.73", u"7.40"}, {u"17.97", u"7.40"}, {u"18.21", u"7.40"}, {u"18.45", u"7.40"},
           {u"18.93", u"7.60"}, {u"19.41", u"7.75"}, {u"19.89", u"7.90"}, {u"20.37", u"8.00"}, {u"20.85", u"8.10"}};
    // The index is the exercise less 2012, so 2016 reads row 4 (15.00 and 6.83). The range test
    // keeps the index inside the 20 rows; an exercise after 2031 stays on row 19.
    const bool dinsTaula = parExercici >= 2012 && parExercici <= 2031;
    const auto& fila = taula[dinsTaula ? parExercici - 2012 : 19];
    return {Money::fromString(fila[0]), Money::fromString(fila[1])};
}

namespace {

const Money cTipusGrup1SEA = Money::fromString(u"8.10");
// The daily and monthly amounts agree over 23 days: 12.13 x 23 = 278.99, against 279.
const Money cTopallDiariGrup1SEA = Money::fromString(u"12.13");
const Money cTopallMensualGrup1SEA = Money(279);

Money PercentatgeSEA(const Money& parImport, const Money& parTipus)
{
    return PercentatgeArrodonitPY(parImport, parTipus);
}

// TB x (1 + 6.15 / TB x 2.52 x (B - llindar) / B), rounded; TB below the threshold.
Money TipusFormulaSEA(const Money& parTB, const Money& parBase, const Money& parLlindar)
{
    // The zero tests also protect the two divisions below, by the rate and by the base.
    if (parBase < parLlindar || parBase.isZero() || parTB.isZero())
        return parTB;
    // With TB 6.15, threshold 32.89 and base 65.78 the factor is 1 x 2.52 x 32.89 / 65.78 = 1.26,
    // and the rate 6.15 x 2.26 = 13.899, rounded to 13.90. At the threshold itself the factor is 0
    // and the rate is TB.
    const Money factor
        = Quocient(Producte(Producte(Quocient(Money::fromString(u"6.15"), parTB), Money::fromString(u"2.52")),
                            parBase - parLlindar),
                   parBase);
    return ArrodoneixCentims(Producte(parTB, Money(1) + factor));
}

// A floor never turns the reduction into a surcharge.
Money NoNegatiuSEA(const Money& parImport) { return parImport < Money() ? Money() : parImport; }

}  // namespace

namespace {

// The arguments of one reduction, as the routine's steps read them.
struct tCasReduccioSEA {
    // The case is built by position in CalculaReduccioAgrariaSEAExercici, so the order of these
    // fields must match that list.
    int Mode = cModeSEANormal;
    int DiesDefecte = 0;
    // Zero means that no period was given, and the steps then work on the bracket's own days and
    // base.
    int DiesPeriode = 0;
    Money BasePeriode;
    int Dies = 0;
    Money Base;
    bool TipusB = false;
    bool AmbPeriode() const { return DiesPeriode != 0; }
};

// Group 1: 8.10 % of the base, raised so that the employer quota left is not above the floor.
tReduccioAgrariaPY ReduccioGrup1SEA(const tCasReduccioSEA& parCas, const tPYDataSet* parPYCOT)
{
    tReduccioAgrariaPY r{PercentatgeSEA(parCas.Base, cTipusGrup1SEA), cTipusGrup1SEA};
    const Money tipusCC1 = MonedaCS(parPYCOT, "C_E_AGR_CC1"_camp);
    // The quota, and the days of the floor: the period's when one is given.
    const bool delPeriode = parCas.AmbPeriode() && (parCas.TipusB || parCas.Mode != cModeSEALiquidacioL13);
    const Money w = PercentatgeSEA(delPeriode ? parCas.BasePeriode : parCas.Base, tipusCC1);
    // With incidences the plain percentage stands and no floor is applied.
    if (parCas.Mode == cModeSEAIncidencies)
        return r;
    Money topall;
    if (parCas.TipusB) {
        const int n = parCas.AmbPeriode() ? parCas.DiesPeriode : parCas.Dies;
        // The monthly floor is shared out by thirtieths: 10 days give 279 x 10 / 30 = 93. With a
        // base of 1000 and a quota of 200 the 8.10 % is 81, which leaves 119, so the reduction
        // rises to 200 - 93 = 107.
        topall = Quocient(Producte(Money(n), cTopallMensualGrup1SEA), Money(30));
        if (w - r.Import > topall)
            r.Import = NoNegatiuSEA(w - topall);
        return r;
    }
    const int n = parCas.Mode == cModeSEALiquidacioL13
                      ? parCas.Dies
                      : (parCas.AmbPeriode() ? parCas.DiesPeriode : parCas.DiesDefecte);
    // Up to 23 days the floor is daily, so 10 days give 121.30; from 24 days it is the monthly
    // 279.
    topall = n > 23 ? cTopallMensualGrup1SEA : Producte(Money(n), cTopallDiariGrup1SEA);
    if (w - r.Import > topall)
        r.Import = NoNegatiuSEA(ArrodoneixCentims(w - topall));
    return r;
}

// The rate of groups 2 and above: TA with incidences, else the formula on the daily (or, for
// kind "B" from 30 days, monthly) base. J comes back with the days the floor counts.
Money TipusAltresGrupsSEA(const tCasReduccioSEA& parCas, const tTipusReduccioAgrariaPY& parTipus, int& parJ)
{
    const int n0 = parCas.AmbPeriode() ? parCas.DiesPeriode : parCas.Dies;
    if (parCas.TipusB) {
        parJ = n0;
        if (parCas.Mode == cModeSEAIncidencies)
            return parTipus.TA;
        // A zero rate makes the caller's amount zero, and it returns before any floor. The test
        // also keeps the division below from a zero day count.
        if (parJ == 0)
            return {};
        // The monthly threshold is 30 times the daily one used below: 32.89 x 30 = 986.70.
        if (parJ >= 30)
            return TipusFormulaSEA(parTipus.TB, parCas.AmbPeriode() ? parCas.BasePeriode : parCas.Base,
                                   Money::fromString(u"986.70"));
        const Money diaria = parCas.AmbPeriode() ? Quocient(parCas.BasePeriode, Money(parCas.DiesPeriode))
                                                 : Quocient(parCas.Base, Money(parJ));
        return TipusFormulaSEA(parTipus.TB, diaria, Money::fromString(u"32.89"));
    }
    parJ = parCas.Mode == cModeSEALiquidacioL13 ? parCas.Dies
                                                : (parCas.AmbPeriode() ? parCas.DiesPeriode : parCas.DiesDefecte);
    if (parCas.Mode == cModeSEAIncidencies)
        return parTipus.TA;
    if (parJ == 0)
        return {};
    // The cut to 23 reaches the caller through parJ, so the daily floor never counts more than 23
    // days. The threshold of 42.90 fits it: 42.90 x 23 = 986.70.
    parJ = std::min(parJ, 23);
    const Money diaria = Quocient(parCas.BasePeriode.isZero() ? parCas.Base : parCas.BasePeriode, Money(parJ));
    return TipusFormulaSEA(parTipus.TB, diaria, Money::fromString(u"42.90"));
}

tReduccioAgrariaPY ReduccioAltresGrupsSEA(int parExercici, const tCasReduccioSEA& parCas, const tPYDataSet* parPYCOT)
{
    int j = 0;
    tReduccioAgrariaPY r;
    r.Tipus = TipusAltresGrupsSEA(parCas, DonaTipusReduccioAgraria(parExercici), j);
    r.Import = PercentatgeSEA(parCas.Base, r.Tipus);
    if (r.Import.isZero() || parCas.Mode == cModeSEAIncidencies)
        return r;
    const tTopallsReduccioAgrariaPY topalls = DonaTopallsReduccioAgraria(parExercici);
    const Money u =
        PercentatgeSEA(parCas.AmbPeriode() ? parCas.BasePeriode : parCas.Base, MonedaCS(parPYCOT, "C_E_AGR_CC2"_camp));
    if (parCas.TipusB) {
        const Money topall = Quocient(Producte(Money(j), topalls.Mensual), Money(30));
        // Here the floor works the other way from group 1: the reduction is lowered so that the
        // employer keeps paying at least the floor. With a floor of 81.67, a quota of 200 and a
        // reduction of 130, only 70 would be left, so the reduction becomes 118.33.
        if (topall > u - r.Import)
            r.Import = NoNegatiuSEA(ArrodoneixCentims(u - topall));
        return r;
    }
    const int n0 = parCas.AmbPeriode() ? parCas.DiesPeriode : parCas.Dies;
    // For exercise 2018, 22 days give 22 x 3.55 = 78.10, and from 23 days the monthly 81.67
    // applies.
    const Money topall = n0 < 23 ? Producte(Money(j), topalls.Diari) : topalls.Mensual;
    if (u - r.Import < topall)
        r.Import = NoNegatiuSEA(ArrodoneixCentims(u - topall));
    return r;
}

}  // namespace

tReduccioAgrariaPY CalculaReduccioAgrariaSEAExercici(int parExercici, const tPYDataSet* parPYTRA,
                                                     const tPYDataSet* parPYCOT, int parMode, int parDiesDefecte,
                                                     const QDate& parDataCot35A, int parGrup, int parDiesPeriode,
                                                     const Money& parBasePeriode, int parDies, const Money& parBase)
{
    if (!tPYCalcul::TeFilaActual(parPYTRA))
        return {};
    const tFilaPYDataSet treballador(*parPYTRA);
    if (!EsCotitzacioTipusAoB(treballador))
        return {};
    // A valid date replaces the whole calculation: the C_E_INT_FUN rate applies to the bracket's
    // base whatever the mode or group, with no floor.
    if (parDataCot35A.isValid()) {
        const Money tipus = MonedaCS(parPYCOT, "C_E_INT_FUN"_camp);
        return {PercentatgeSEA(parBase, tipus), tipus};
    }
    const tCasReduccioSEA cas{
        parMode, parDiesDefecte, parDiesPeriode, parBasePeriode, parDies, parBase, EsCotitzacioTipusB(treballador)};
    return parGrup == 1 ? ReduccioGrup1SEA(cas, parPYCOT) : ReduccioAltresGrupsSEA(parExercici, cas, parPYCOT);
}

tReduccioAgrariaPY CalculaReduccioAgrariaSEA(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA,
                                             const tPYDataSet* parPYCOT, int parMode, int parDiesDefecte,
                                             const QDate& parDataCot35A, int parGrup, int parDiesPeriode,
                                             const Money& parBasePeriode, int parDies, const Money& parBase)
{
    // The yearly constants are those of the company's exercise, not of the contribution year.
    const int exercici = parThread ? parThread->Exercici().toInt() : 0;
    return CalculaReduccioAgrariaSEAExercici(exercici, parPYTRA, parPYCOT, parMode, parDiesDefecte, parDataCot35A,
                                             parGrup, parDiesPeriode, parBasePeriode, parDies, parBase);
}

// Posts the reduction of one bracket under code 586, to the employer's side only. The days depend
// on the worker's kind, and the amount comes from the mode or from a period rate worked out
// beforehand.
void tPYSumatorisCostosSalarials::AcumulaReduccioSEA(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA,
                                                     const QDate& parDataCot35A, const Money& parBase, int parAnyCot,
                                                     int parMesCot, bool parAmbIncidencies, int parDies,
                                                     const tPYDadesPerBonificacions* parDades,
                                                     const tPYDataSet* parPYCOT, tPYDataSet* parPYINT,
                                                     const tPYDataSet* parPYLBC)
{
    if (!tPYCalcul::TeFilaActual(parPYTRA))
        return;
    const int primer = EnterCS(parPYLBC, "C_DIA_INI"_camp);
    const int darrer = EnterCS(parPYLBC, "C_DIA_FIN"_camp);
    int dies = 0;
    int diesDefecte = 0;
    if (EsCotitzacioTipusA(tFilaPYDataSet(*parPYTRA))) {
        // Real workdays of the bracket: the calendar dataset's row when it is the worker's
        // variation, else the variation's row read from the company.
        const int treballador = EnterCS(parPYTRA, "T_NUMERO"_camp);
        const int variacio = EnterCS(parPYTRA, "T_NUMVAR"_camp);
        const QString calendari = tPYCalcul::TeFilaActual(parPYINT) && EnterCS(parPYINT, "I_NUMVAR"_camp) == variacio
                                      ? TextCS(parPYINT, "I_DIAS"_camp)
                                      : DiesCalendariBDCS(parThread, treballador, variacio);
        dies = parMesCot != 0 ? JornadesRealsCS(parPYTRA, calendari, parAnyCot, parMesCot, primer, darrer) : 0;
        diesDefecte = dies;
    } else {
        dies = parDies;
        // A bracket that fills the month counts as 30 days, whether the month has 28 or 31, which
        // is what selects the monthly base in TipusAltresGrupsSEA.
        if (parMesCot != 0 && dies == DiesMesSou(parMesCot, parAnyCot))
            dies = 30;
    }
    const int grup = EnterCS(parPYTRA, "T_GRUPO"_camp);
    const auto calcula = [&](int parMode) {
        // Zero period days and an empty period base make the calculation use only this bracket's
        // figures.
        return CalculaReduccioAgrariaSEA(parThread, parPYTRA, parPYCOT, parMode, diesDefecte, parDataCot35A, grup, 0,
                                         Money(), dies, parBase)
            .Import;
    };
    Money import;
    // Incidences take precedence over the settlement type, so an L13 line with incidences is still
    // calculated in the incidence mode.
    if (parAmbIncidencies) {
        import = calcula(cModeSEAIncidencies);
    } else if (TextCS(parPYLBC, "C_TIP_LIQ"_camp).trimmed() != QLatin1String("L13")) {
        // A period rate other than zero is applied straight to the bracket's base, without a
        // floor; zero or no data falls back to the bracket's own calculation.
        const Money tipusPeriode = parDades ? parDades->TipusReduccioSEAPeriode : Money();
        import = tipusPeriode.isZero() ? calcula(cModeSEANormal) : PercentatgeArrodonitPY(parBase, tipusPeriode);
    } else {
        import = calcula(cModeSEALiquidacioL13);
    }
    if (!import.isZero())
        AcumulaReduccio(586, import, Money());
}
