// Contribution bases of the payslip: common contingencies from S_SUMCC and professional
// contingencies from the "A" boxes, within the limits of the base table over the days
// contributed, the multiple-employment bases and the agreement of the base lines with them.

#include "PY.Calcul.h"

#include "PY.Calcul.Conceptes.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DiesLaborables.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"

using namespace conceptespy;

namespace {

// Group whose table row gives the minimum of the professional base, and its maximum outside the
// agrarian limits, except under contribution code "B", which uses the payslip's own group. The
// common base takes only its minimum here, and only for agrarian workers of real days.
constexpr int cGrupGeneralBasesCot = 12;
const Money cTrentaBasesCot(30);
const Money cVintITresBasesCot(23);

// What the limits of both bases read of the worker and the payslip.
struct tPerfilBaseCot {
    // Group 0 gives a zero base in both calculations unless a fixed base is stored in the payslip.
    int Grup = 0;
    bool AgrariJR = false;
    bool CotitzacioB = false;
    bool ParcialDies = false;  // part time with a weekly day pattern
    bool FixDiscontinu = false;
    // When false, the common base takes the group's maximum undivided, as an amount that is
    // already daily; when true, a thirtieth of it.
    bool Mensual = false;
    bool Contracte540XH = false;
    bool SetmanaCompleta = false;
    // These payslips spread the sum over working days, while the maximum still counts contribution
    // days. Both counts therefore travel side by side in the two base calculations.
    bool ParcialOFixDiscontinu() const { return ParcialDies || FixDiscontinu; }
};

// The limits of both bases on the agrarian special scheme (the minimum a 23rd) and on contribution
// code "B" (a thirtieth of each); false for any other payslip, whose limits each base sets by its
// own rule.
bool LimitsAgraris(tPYCalcul& parMotor, const tPerfilBaseCot& parPerfil, Money& parMinima, Money& parMaxima)
{
    // Tested before code "B", so a payslip with both marks takes these limits. The minimum is
    // rounded here, and B_MAXAGRJR is used undivided as a daily maximum.
    if (parPerfil.AgrariJR) {
        parMinima = ArrodoneixCentims(Quocient(parMinima, cVintITresBasesCot));
        parMaxima = parMotor.AjustaImportExercici(parMotor.CampPYBAS(parPerfil.Grup, "B_MAXAGRJR"));
        return true;
    }
    if (parPerfil.CotitzacioB) {
        parMaxima = Quocient(parMotor.AjustaImportExercici(parMotor.CampPYBAS(parPerfil.Grup, "B_MAXAGR")), cTrentaBasesCot);
        parMinima = Quocient(parMinima, cTrentaBasesCot);
        return true;
    }
    // The minimum is left as received and the maximum is not set, so the caller has to fill it in
    // before using it.
    return false;
}

// Gathers once what both bases ask of the worker and the payslip, so that they decide on the same
// marks. Both callers place cPYINT on the worker's variation first.
tPerfilBaseCot PerfilBaseCot(tPYCalcul& parMotor)
{
    const tFilaPYDataSet treballador(*parMotor.dPYTRAx);
    tPerfilBaseCot perfil;
    perfil.Grup = parMotor.DonaGrupCotitzacioNomina();
    perfil.AgrariJR = parMotor.EsAgrarioJR();
    perfil.CotitzacioB = parMotor.EsCotitzacioB();
    perfil.ParcialDies = EsJornadaParcialDies(&treballador) || EsJornadaParcialIrregular(&treballador);
    perfil.FixDiscontinu =
        tPYCalcul::EsClauContracte3Calcul(tPYCalcul::LlegeixText(parMotor.dPYSAL, "S_CLV_CONT"_camp));
    perfil.Mensual = EsCotitzacioMensual(treballador, tFilaPYDataSet(*parMotor.dPYSAL));
    perfil.Contracte540XH = parMotor.EsContracte540AmbXH();
    perfil.SetmanaCompleta = parMotor.TeSetmanaCompleta();
    return perfil;
}

// Contribution days N (days coded "R" for agrarian workers of real days) and leave days h.
struct tDiesBaseCot {
    // N divides the sum for the daily average and bounds the result; h selects the leave formulas
    // and may be rewritten by DiariBaseCot.
    int N = 0;
    int h = 0;
};

tDiesBaseCot DiesBaseCot(tPYCalcul& parMotor, const tPerfilBaseCot& parPerfil)
{
    const tPeriode periode = PeriodeNomina(parMotor.dPYSAL);
    tDiesBaseCot dies;
    if (parPerfil.AgrariJR) {
        dies.N = parMotor.DiesStatusR();
    } else if (parPerfil.CotitzacioB) {
        const int codis = DiesCodisMes(parMotor, QStringLiteral("MBEIFOQAT"), true);
        dies.N = qMax(0, parMotor.DiesAltaNets(true, periode, -9999) - codis);
        const int mes = MesDePeriodeSou(periode);
        // A month with such days is counted as of 30 days.
        if (mes > 0 && codis > 0 && dies.N > 0 && dies.N < 30) {
            // Reached only when the period gives a month number, some days are coded and N is
            // between 1 and 29. An N of 26 becomes 27 in a month of 31 days, 24 in one of 28 and
            // 25 in one of 29, and stays 26 in one of 30.
            const int diesMes = DiesMesSou(mes, ExerciciConceptes(parMotor));
            if (diesMes == 31)
                ++dies.N;
            else if (diesMes == 28)
                dies.N = qMax(0, dies.N - 2);
            else if (diesMes == 29)
                dies.N = qMax(0, dies.N - 1);
        }
    } else {
        dies.N = parMotor.DiesAltaNets(true, periode, -9999);
    }
    dies.h = parMotor.DiesPrestacio(QString());
    return dies;
}

// Working days of the period less, in a month, the working days coded "H" or "R"; at least 1.
int DiesLaborablesNetsBaseCot(tPYCalcul& parMotor)
{
    const tPeriode periode = PeriodeNomina(parMotor.dPYSAL);
    int dies = parMotor.DiesLaborablesPeriode(true, true);
    if (EsPeriodeMesPY(periode))
        dies -= parMotor.DiesLaborablesAmbCodis(parMotor.cPYINT, false, false, periode, QStringLiteral("HR"),
                                                parMotor.dPYTRAx, parMotor.cPYEMP);
    // Zero becomes 1 because the callers divide the sum by this count.
    return dies == 0 ? 1 : dies;
}

// The leave rows' boxes of one column: what the leave days already carry.
Money CasellesBaixaBaseCot(tPYCalcul& parMotor, const QString& parColumna)
{
    // Column "C" is asked for by the common base and "A" by the professional one, so each base
    // takes out only its own leave amounts.
    Money suma;
    for (const char* fila : {"ENFASS", "ENFSS", "ACCASS", "ACCSS", "MATER"})
        suma += parMotor.CalculaCasella(QLatin1String(fila), parColumna);
    return suma;
}

// Special data "H" × "X" / 100 of a 540 contract, to cents; else the box sum.
Money ImportBaseCot(tPYCalcul& parMotor, const tPerfilBaseCot& parPerfil, const Money& parSuma)
{
    // With "H" at 120 and "X" at 50 the contract gives 120 × 50 / 100 = 60.00. This amount feeds
    // only the daily base U; the average T keeps using the box sum.
    if (!parPerfil.Contracte540XH)
        return parSuma;
    return ArrodoneixCentims(
        Quocient(Producte(parMotor.DadaEspecialMoneda("H"), parMotor.DadaEspecialMoneda("X")), Money(100)));
}

// The daily base, its average and the leave boxes of the days (steps shared by both bases).
struct tDiariBaseCot {
    // R holds the leave boxes and stays zero unless there are leave days on a part-time or
    // contract-key payslip. T is the sum per contribution day, compared with the maximum. U is the
    // daily base, compared with the minimum.
    Money R;
    Money T;
    Money U;
    bool RebaixaMinima = false;  // the minimum comes down to U
};

// parDies is also an output: h can change here and the callers read it afterwards to choose the
// formula, so this call has to come before that choice.
tDiariBaseCot DiariBaseCot(tPYCalcul& parMotor, const tPerfilBaseCot& parPerfil, tDiesBaseCot& parDies,
                           const Money& parSuma, int parDivisor, const QString& parColumna)
{
    tDiariBaseCot diari;
    // Without contribution days all amounts stay zero. The callers pass a zero divisor in that
    // case, so this return also avoids dividing by it.
    if (parDies.N == 0)
        return diari;
    const Money a = ImportBaseCot(parMotor, parPerfil, parSuma);
    // The leave boxes are taken out before the rest is spread over working days. An amount of 900
    // with 300 in leave boxes and 12 working days gives U = 600 / 12 = 50.
    if (parDies.h > 0 && parPerfil.ParcialOFixDiscontinu()) {
        diari.R = CasellesBaixaBaseCot(parMotor, parColumna);
        diari.U = Quocient(a - diari.R, Money(parMotor.DiesLaborablesPeriode(true, false)));
    } else {
        diari.U = Quocient(a, Money(parDivisor));
    }
    // The whole sum counts here, leave boxes included, over contribution days and not over
    // parDivisor.
    diari.T = Quocient(parSuma, Money(parDies.N));
    if ((parPerfil.ParcialDies && parPerfil.SetmanaCompleta) || parPerfil.Contracte540XH) {
        const int diesAlta = tPYCalcul::LlegeixEnter(parMotor.dPYSAL, "S_DIASALTA"_camp);
        // With a positive T_PORCJMAT and no leave days, the registered days not coded "H" or "R"
        // are taken as leave. This happens after R was worked out, so R stays zero and the later
        // formula charges the days at Q.
        if (parDies.h == 0 && tPYCalcul::LlegeixMoneda(parMotor.dPYTRAx, "T_PORCJMAT"_camp) > Money())
            parDies.h = diesAlta - DiesCodisMes(parMotor, QStringLiteral("HR"));
        // The minimum comes down only when leave covers all the registered days: 30 of 30 lowers
        // it, 26 of 30 does not.
        diari.RebaixaMinima = parDies.h >= diesAlta;
    }
    return diari;
}

// Q: the minimum when the daily base does not reach it, else the daily base while the maximum
// is above the daily average, else the maximum (capped).
Money QuantitatDiariaBaseCot(const Money& parMinima, const Money& parMaxima, const tDiariBaseCot& parDiari,
                             bool& parTopada)
{
    // The minimum is tested against U but the maximum against T. With limits 40 and 150, U = 35
    // gives 40; U = 180 with T = 130 gives 180, above the maximum, which the callers bound later
    // over the total days; U = 200 with T = 160 gives 150 and marks the cap.
    parTopada = false;
    if (parMinima >= parDiari.U)
        return parMinima;
    if (parMaxima > parDiari.T)
        return parDiari.U;
    parTopada = true;
    return parMaxima;
}

// R plus the rest of the days at Q, nothing when the leave boxes are the whole sum.
Money BaseAmbBaixesBaseCot(const Money& parSuma, const tDiariBaseCot& parDiari, const Money& parQ, int parDies)
{
    // With R = 300, Q = 50 and 10 days the result is 800. If the sum is exactly 300, it stays 300
    // and no day is added at Q. A count of zero days adds one Q.
    if (parSuma == parDiari.R)
        return parDiari.R;
    return parDiari.R + (parDies != 0 ? Producte(parQ, Money(parDies)) : parQ);
}

// The cap of agrarian workers of real days: the group's monthly agrarian maximum (a year's
// on the annual payslip).
Money TopallAgrariBaseCot(tPYCalcul& parMotor, int parGrup)
{
    Money topall = parMotor.AjustaImportExercici(parMotor.CampPYBAS(parGrup, "B_MAXAGR"));
    if (PeriodeNomina(parMotor.dPYSAL) == tpAny)
        topall = topall * 12;
    return topall;
}

}  // namespace

// ---- Common contingencies

void tPYCalcul::CalculaBaseCC()
{
    // The day counts below work with cPYINT, so it is placed on the worker's variation before
    // anything is read; a closed or absent cache is skipped.
    if (cPYINT && cPYINT->Active())
        PosicionaPYINT_T(cPYINT, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp));
    const tPerfilBaseCot perfil = PerfilBaseCot(*this);
    const Money suma = LlegeixMoneda(dPYSAL, "S_SUMCC"_camp);

    // The order of the cases matters. A stored fixed base wins even for group 0, and it is
    // recognised by not being null, so a stored 0 fixes the base at zero. None of these cases goes
    // through the limits below.
    std::optional<Money> especial;
    if (!EsNul(dPYSAL, "S_BASECCFI"_camp))
        especial = LlegeixMoneda(dPYSAL, "S_BASECCFI"_camp);
    else if (perfil.Grup == 0)
        especial = Money();
    else if (EsArtis())
        especial = suma;
    else if (EsFormacion() || EsCotitzacioE())
        especial = ArrodoneixCentims(Producte(ProrrateigaBasePerDiesAlta(BaseMinimaFormacio()), DonaCoeficientFormacio()));
    if (especial) {
        PosaMoneda(dPYSAL, "S_BASECC"_camp, ArrodoneixCentims(*especial));
        return;
    }

    // Limits of the group.
    const int grupLimits = perfil.AgrariJR ? cGrupGeneralBasesCot : perfil.Grup;
    Money minima = CampPYBAS(grupLimits, "B_MINIMA");
    // The minimum by hours replaces the table's before LimitsAgraris runs, so the agrarian
    // divisions apply to it too.
    if (LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp) > Money() || perfil.FixDiscontinu)
        minima = BaseMinimaPerHores(2, true);
    Money maxima;
    if (!LimitsAgraris(*this, perfil, minima, maxima)) {
        maxima = AjustaImportExercici(CampPYBAS(perfil.Grup, "B_MAXIMA"));
        if (perfil.ParcialOFixDiscontinu()) {
            // Minimum and maximum become daily amounts of different kinds of day: a minimum of
            // 1200 over 20 working days is 60, while a monthly maximum of 4500 is 150 per
            // contribution day.
            minima = Quocient(minima, Money(DiesLaborablesPeriode(true, true)));
            if (perfil.Mensual)
                maxima = Quocient(maxima, cTrentaBasesCot);
        } else if (perfil.Mensual) {
            minima = Quocient(minima, cTrentaBasesCot);
            maxima = Quocient(maxima, cTrentaBasesCot);
        }
    }
    // The multiple-employment share is applied to limits that are already daily, before they are
    // compared with the daily amounts.
    minima = AplicaPercentatgePluriocupacio(minima);
    maxima = AplicaPercentatgePluriocupacio(maxima);

    // The days and the daily amounts.
    tDiesBaseCot dies = DiesBaseCot(*this, perfil);
    const int divisor = dies.N == 0 ? 0 : perfil.ParcialOFixDiscontinu() ? DiesLaborablesNetsBaseCot(*this) : dies.N;
    const tDiariBaseCot diari = DiariBaseCot(*this, perfil, dies, suma, divisor, QStringLiteral("C"));
    // A daily base below the minimum is accepted when leave fills the registered days: with a
    // minimum of 60 and U = 45 the minimum becomes 45, and Q with it.
    if (diari.RebaixaMinima && minima > diari.U)
        minima = diari.U;
    // Comes after the lowering so that special data "7" can raise the minimum again: 45 with a "7"
    // of 50 ends at 50. A lower value changes nothing.
    if (TeBaseEspecial7()) {
        const Money especial7 = DadaEspecialMoneda("7");
        if (especial7 > minima)
            minima = especial7;
    }
    bool topada = false;
    const Money q = QuantitatDiariaBaseCot(minima, maxima, diari, topada);

    Money base;
    // A plain monthly case with 30 days, a sum of 2400 and limits 1200 and 4500: the daily limits
    // are 40 and 150, U and T are 80, Q is 80 and the base is 30 × 80 = 2400.
    if (!perfil.ParcialOFixDiscontinu()) {
        base = perfil.Contracte540XH && dies.h > 0 ? BaseAmbBaixesBaseCot(suma, diari, q, divisor)
                                                   : Producte(Money(divisor), q);
    } else if (topada && !perfil.SetmanaCompleta) {
        // The capped Q is a maximum per contribution day, so it is multiplied by N and not by the
        // working days: 30 × 150 = 4500.
        base = Producte(Money(dies.N), q);
    } else if (dies.h > 0) {
        base = BaseAmbBaixesBaseCot(suma, diari, q, DiesLaborablesPeriode(false, false));
    } else {
        base = Producte(Money(divisor), q);
    }

    // Bounds: a daily group's 31-day month contributes as 30 days.
    if (base < Producte(minima, Money(divisor)))
        base = Producte(minima, Money(divisor));
    else if (!perfil.Mensual && dies.N == 31 && base > Producte(cTrentaBasesCot, maxima))
        base = Producte(cTrentaBasesCot, maxima);
    else if (base > Producte(Money(dies.N), maxima))
        base = Producte(Money(dies.N), maxima);
    // Applied after the bounds, so this cap prevails even over the minimum.
    if (perfil.AgrariJR)
        base = qMin(base, TopallAgrariBaseCot(*this, perfil.Grup));
    // The only rounding of the base on this path; the divided limits and Q keep their decimals
    // until here, apart from the agrarian minimum.
    PosaMoneda(dPYSAL, "S_BASECC"_camp, ArrodoneixCentims(base));
}

// Adds the values of contribution lines to bases already stored, so both have to be calculated
// before it, and a second call would add the same values again. A base fixed in the payslip keeps
// its amount, each base being tested on its own.
void tPYCalcul::AfegeixBasesAddicionals()
{
    const bool aplica = DonaGrupCotitzacioNomina() != 0 && !EsContracte540AmbXH();
    if (!aplica)
        return;
    if (EsNul(dPYSAL, "S_BASECCFI"_camp))
        PosaMoneda(dPYSAL, "S_BASECC"_camp, LlegeixMoneda(dPYSAL, "S_BASECC"_camp) + DonaValorLiniaCotitzacio(500));
    if (EsNul(dPYSAL, "S_BASEATFI"_camp))
        PosaMoneda(dPYSAL, "S_BASEAT"_camp,
                   LlegeixMoneda(dPYSAL, "S_BASEAT"_camp) + DonaValorLiniaCotitzacio(601)
                       + DonaValorLiniaCotitzacio(603));
}

// ---- Professional contingencies

namespace {

// One professional base: the main one or a multiple-employment one, with its own limits.
struct tBaseATCot {
    Money Minima;
    Money Maxima;
    Money Q;
    // Q was taken from the maximum; on part-time payslips without a full week this changes the
    // days it is multiplied by.
    bool Topada = false;
};

}  // namespace

void tPYCalcul::CalculaBaseAT()
{
    // Cleared before any return, so a payslip that ends early or has no percentages does not keep
    // the derived bases of the previous one.
    fPluriocupacio_BaseAT_FOGASA = Money();
    fPluriocupacio_BaseAT_ATUR = Money();
    fPluriocupacio_BaseAT_FP = Money();
    if (cPYINT && cPYINT->Active())
        PosicionaPYINT_T(cPYINT, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp));
    const tPerfilBaseCot perfil = PerfilBaseCot(*this);

    // The percentages of the limits of the wage-guarantee, unemployment and training bases.
    std::array<Money, 3> percentatges{};
    // Unless both worker fields are filled in, the three percentages stay zero, and a zero
    // percentage means that the derived base is not calculated.
    if (!LlegeixText(dPYTRAx, "T_PLURIEMP"_camp).trimmed().isEmpty()
        && !LlegeixMoneda(dPYTRAx, "T_PLURITPC"_camp).isZero())
        percentatges = {DadaEspecialMoneda("2"), DadaEspecialMoneda("3"),
                        DadaEspecialMoneda("4")};
    // Same order as the percentages: wage guarantee, unemployment, training. The loops below pair
    // both arrays by index, so they have to change together.
    std::array<Money*, 3> derivades{&fPluriocupacio_BaseAT_FOGASA, &fPluriocupacio_BaseAT_ATUR,
                                    &fPluriocupacio_BaseAT_FP};
    const auto posaDerivades = [&](const Money& parBase) {
        for (size_t i = 0; i < derivades.size(); ++i)
            if (!percentatges[i].isZero())
                *derivades[i] = parBase;
    };

    std::optional<Money> especial;
    if (!EsNul(dPYSAL, "S_BASEATFI"_camp)) {
        especial = LlegeixMoneda(dPYSAL, "S_BASEATFI"_camp);
    } else if (perfil.Grup == 0) {
        // Leaves without calling posaDerivades, so the derived bases stay at zero too.
        PosaMoneda(dPYSAL, "S_BASEAT"_camp, Money());
        return;
    } else if (EsArtis()) {
        especial = SumaConceptesAT();
    } else if (EsFormacion() || EsCotitzacioE()) {
        especial = ArrodoneixCentims(Producte(ProrrateigaBasePerDiesAlta(BaseMinimaFormacio()), DonaCoeficientFormacio()));
    }
    if (especial) {
        // The derived bases receive the special amount before rounding and with no percentage
        // applied; only S_BASEAT is rounded to cents.
        posaDerivades(*especial);
        PosaMoneda(dPYSAL, "S_BASEAT"_camp, ArrodoneixCentims(*especial));
        return;
    }

    // Limits: group 12's, the payslip group's for contribution code "B".
    const int grupLimits = perfil.CotitzacioB ? perfil.Grup : cGrupGeneralBasesCot;
    Money minima = CampPYBAS(grupLimits, "B_MINIMA");
    if (LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp) > Money() || perfil.FixDiscontinu)
        minima = BaseMinimaPerHores(3, true);
    Money maxima;
    if (!LimitsAgraris(*this, perfil, minima, maxima)) {
        // The maximum is divided by thirty whether or not the group contributes monthly, unlike in
        // the common base. The minimum follows the working days on part-time payslips: 1200 over
        // 20 days is 60, against 40 over 30.
        const int d = perfil.ParcialOFixDiscontinu() ? DiesLaborablesPeriode(true, true) : 30;
        minima = Quocient(minima, Money(d));
        maxima = Quocient(AjustaImportExercici(CampPYBAS(grupLimits, "B_MAXIMA")), cTrentaBasesCot);
    }
    tBaseATCot principal;
    std::array<tBaseATCot, 3> derivada;
    // Each derived base takes its percentage of the full daily limits, not of the main base's
    // limits, which are reduced separately below.
    for (size_t i = 0; i < derivada.size(); ++i) {
        derivada[i].Minima = AplicaPercentatge(percentatges[i], minima);
        derivada[i].Maxima = AplicaPercentatge(percentatges[i], maxima);
    }
    principal.Minima = AplicaPercentatgePluriocupacio(minima);
    principal.Maxima = AplicaPercentatgePluriocupacio(maxima);

    // The days and the daily amounts.
    const Money suma = SumaConceptesAT();
    tDiesBaseCot dies = DiesBaseCot(*this, perfil);
    // n0 keeps the contribution days, needed when the maximum caps the base, while n may turn into
    // working days. A zero n is left at zero so that DiariBaseCot returns before dividing.
    const int n0 = dies.N;
    int n = dies.N;
    if (n != 0 && perfil.ParcialOFixDiscontinu())
        n = DiesLaborablesNetsBaseCot(*this);
    const tDiariBaseCot diari = DiariBaseCot(*this, perfil, dies, suma, n, QStringLiteral("A"));
    if (diari.RebaixaMinima) {
        if (principal.Minima > diari.U)
            principal.Minima = diari.U;
        // U is common to the four bases but their minimums differ, so each is lowered only if it
        // is above U.
        for (tBaseATCot& base : derivada)
            if (base.Minima > diari.U)
                base.Minima = diari.U;
    }
    // Raises only the main minimum; the derived bases keep theirs.
    if (TeBaseEspecial7()) {
        const Money especial7 = DadaEspecialMoneda("7");
        if (especial7 > principal.Minima)
            principal.Minima = especial7;
    }
    principal.Q = QuantitatDiariaBaseCot(principal.Minima, principal.Maxima, diari, principal.Topada);
    // The same day can be capped in one base and not in another: with U and T at 80, a main
    // maximum of 150 gives Q = 80, while a derived maximum of 75 gives 75 and is marked as capped.
    for (tBaseATCot& base : derivada)
        base.Q = QuantitatDiariaBaseCot(base.Minima, base.Maxima, diari, base.Topada);

    // The base of the daily amount over the days, within the month's contribution days.
    const int d30 = DiesCotitzatsMes();
    // Works on the days left by DiariBaseCot, including a rewritten h. A result below the minimum
    // returns at once, without being compared with the maximum.
    const auto limitaBaseATPerDies = [&](const tBaseATCot& parBase) {
        Money b;
        if (!perfil.ParcialOFixDiscontinu()) {
            b = perfil.Contracte540XH && dies.h > 0 ? BaseAmbBaixesBaseCot(suma, diari, parBase.Q, n)
                                                    : Producte(parBase.Q, Money(n));
            // The floor counts the month's contribution days, not n: with 30 days and a minimum of
            // 40, a base of 1100 rises to 1200.
            if (b < Producte(Money(d30), parBase.Minima))
                return Producte(Money(d30), parBase.Minima);
        } else {
            // The floor below uses the days that the base was built on, so the leave branch
            // changes this count together with its formula.
            int diesBase = n;
            if (parBase.Topada && !perfil.SetmanaCompleta) {
                b = Producte(parBase.Q, Money(n0));
            } else if (dies.h > 0) {
                diesBase = DiesLaborablesPeriode(false, false);
                b = BaseAmbBaixesBaseCot(suma, diari, parBase.Q, diesBase);
            } else {
                b = Producte(parBase.Q, Money(n));
            }
            if (b < Producte(parBase.Minima, Money(diesBase)))
                return Producte(parBase.Minima, Money(diesBase));
        }
        return qMin(b, Producte(Money(d30), parBase.Maxima));
    };
    Money base = limitaBaseATPerDies(principal);
    std::array<Money, 3> basesDerivades{};
    for (size_t i = 0; i < derivada.size(); ++i)
        if (!percentatges[i].isZero())
            basesDerivades[i] = limitaBaseATPerDies(derivada[i]);
    // The derived bases are held to the same whole cap as the main one, with no percentage applied
    // to it.
    if (perfil.AgrariJR) {
        const Money topall = TopallAgrariBaseCot(*this, perfil.Grup);
        base = qMin(base, topall);
        for (size_t i = 0; i < derivada.size(); ++i)
            if (!percentatges[i].isZero())
                basesDerivades[i] = qMin(basesDerivades[i], topall);
    }
    // Entries without a percentage write zero. The derived bases keep their decimals; only
    // S_BASEAT is rounded.
    for (size_t i = 0; i < derivada.size(); ++i)
        *derivades[i] = basesDerivades[i];
    PosaMoneda(dPYSAL, "S_BASEAT"_camp, ArrodoneixCentims(base));
}

// ---- Base lines of a payslip without salary days

void tPYCalcul::AjustaBasesLiniesPYLBC()
{
    // Makes the base lines add up to the stored bases by moving the difference into one line of
    // each kind, so the bases have to be in the payslip already. It acts only when the payslip has
    // no salary days.
    if (DiesSalariBase() != 0 || EsAgrarioJR() || !dPYLBC_V || !dPYLBC_V->Active())
        return;
    Money c;
    Money a;
    QStringList files;
    for (int n = 1; n <= cNumConceptes; ++n)
        files << QStringLiteral("C%1").arg(n);
    files << QStringLiteral("FINVAC") << QStringLiteral("FINPAG");
    // These totals serve only as a test of whether the concepts carry anything to each base; their
    // amounts do not enter the lines.
    for (const QString& fila : files) {
        c += CalculaCasella(fila, QStringLiteral("C"));
        a += CalculaCasella(fila, QStringLiteral("A"));
    }
    if (c.isZero() && a.isZero())
        return;

    const int treballador = LlegeixEnter(dPYSAL, "S_NUMTRA"_camp);
    const int variacio = LlegeixEnter(dPYSAL, "S_NUMVAR"_camp);
    const QString periode = TexteCodiPeriodeSou(PeriodeNomina(dPYSAL));
    Money lc;
    Money la;
    // Bookmarks of the first row with code 500 and the first with 601; an empty one means there is
    // no line to correct. Later rows of the same code still count in the sums.
    QByteArray fila500;
    QByteArray fila601;
    {
        // The block ends this position object before ajusta creates its own on the same cache.
        tPosicioCachePY posicio(dPYLBC_V);
        for (dPYLBC_V->First(); TeFilaActual(dPYLBC_V); dPYLBC_V->Next()) {
            if (LlegeixEnter(dPYLBC_V, "C_NUMTRA"_camp) != treballador
                || LlegeixEnter(dPYLBC_V, "C_NUMVAR"_camp) != variacio
                || LlegeixText(dPYLBC_V, "C_PERIODO"_camp).trimmed() != periode.trimmed()
                || LlegeixText(dPYLBC_V, "C_TIP_DATO"_camp) != QLatin1String("C")
                || LlegeixText(dPYLBC_V, "C_TIP_LIQ"_camp) != QLatin1String("L00"))
                continue;
            const int codi = LlegeixEnter(dPYLBC_V, "C_CODIGO"_camp);
            const Money valor = TexteAMonedaPunt(LlegeixText(dPYLBC_V, "C_VALOR"_camp));
            // All the codes of a base enter its sum, not just the one that will be corrected;
            // otherwise the difference would count the other lines twice.
            if (EsCodiBaseCC(codi)) {
                lc += valor;
                if (codi == 500 && fila500.isEmpty())
                    fila500 = dPYLBC_V->GetBookmark();
            } else if (EsCodiBaseAT(codi)) {
                la += valor;
                if (codi == 601 && fila601.isEmpty())
                    fila601 = dPYLBC_V->GetBookmark();
            }
        }
    }
    const auto ajusta = [&](const QByteArray& parFila, const Money& parCaselles, const char* parBase,
                            const Money& parSumaLinies) {
        const Money base = LlegeixMoneda(dPYSAL, parBase);
        // Nothing is written without a line to carry the difference, without amounts in the boxes,
        // or when lines and base already agree.
        if (parFila.isEmpty() || parCaselles.isZero() || base == parSumaLinies)
            return;
        tPosicioCachePY posicio(dPYLBC_V);
        dPYLBC_V->GotoBookmark(parFila);
        // With a base of 1000 and lines of 700 and 250, the sum is 950 and the marked line becomes
        // 700 + 1000 - 950 = 750, so the lines add up to 1000.
        const Money valor = TexteAMonedaPunt(LlegeixText(dPYLBC_V, "C_VALOR"_camp)) + base - parSumaLinies;
        PosaCampPY(dPYLBC_V, QStringLiteral("C_VALOR"), MonedaATextePunt(valor));
    };
    ajusta(fila500, c, "S_BASECC", lc);
    ajusta(fila601, a, "S_BASEAT", la);
}
