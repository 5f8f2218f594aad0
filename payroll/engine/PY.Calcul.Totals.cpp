// The payslip's totals: sums of boxes over fixed lists of rows written into the payslip, the
// IRPF amounts withheld and the adjustment of a leave's company complement.

#include "PY.Calcul.h"

#include "PY.Calcul.Conceptes.h"

#include <bit>
#include <initializer_list>
#include <vector>

using namespace conceptespy;

namespace {

// The rows' names as texts made once: a box is asked by its row's name many times a payslip.
const QString cFilesMeritTotals[] = {QStringLiteral("FINVAC"), QStringLiteral("FINPAG"), QStringLiteral("ENFASS"),
                                     QStringLiteral("ENFSS"),  QStringLiteral("ENFEMP"), QStringLiteral("ACCASS"),
                                     QStringLiteral("ACCSS"),  QStringLiteral("ACCEMP"), QStringLiteral("SINRET")};
// The accrued list without SINRET. That row counts in column DEV but is left out of the cash sum,
// so an amount in it ends up in the exempt difference that CalculaBaseExempta works out.
const QString cFilesDinerariTotals[] = {QStringLiteral("FINVAC"), QStringLiteral("FINPAG"), QStringLiteral("ENFASS"),
                                        QStringLiteral("ENFSS"),  QStringLiteral("ENFEMP"), QStringLiteral("ACCASS"),
                                        QStringLiteral("ACCSS"),  QStringLiteral("ACCEMP")};
// FINVAC is missing on purpose: SumaBaseTotals adds that row itself, under a condition. Listing it
// here too would count it twice.
const QString cFilesBasesTotals[] = {QStringLiteral("FINPAG"), QStringLiteral("ENFASS"), QStringLiteral("ENFSS"),
                                     QStringLiteral("ENFEMP"), QStringLiteral("ACCASS"), QStringLiteral("ACCSS"),
                                     QStringLiteral("ACCEMP"), QStringLiteral("MATER"),  QStringLiteral("SINRET")};
// Each of these rows is also in cFilesBasesTotals, so in column C this sum is a part of the one
// SumaConceptesCC writes.
const QString cFilesITTotals[] = {QStringLiteral("ENFASS"), QStringLiteral("ENFSS"), QStringLiteral("ACCASS"),
                                  QStringLiteral("ACCSS"), QStringLiteral("MATER")};

// Beyond these an exempt income is no figure of the payslip.
const Money cExemptaMinimaTotals(-999999);
const Money cExemptaMaximaTotals(9999999);
// The first trial of a price has no earlier difference to be compared with, so it is measured
// against this bound.
const Money cToleranciaInicialTotals(9999999);
// Compared with a counter that starts at 0 and must pass it: the trial numbered 51, the 52nd, is
// the last one.
constexpr int cPassadesBrutFixTotals = 50;
// Decimals of the application's money amounts.
constexpr int cDecimalsMonedaTotals = 2;

template <size_t N>
Money SumaFilesTotals(tPYCalcul& parMotor, const QString (&parFiles)[N], const QString& parColumna)
{
    Money suma;
    for (const QString& fila : parFiles)
        suma += parMotor.CalculaCasella(fila, parColumna);
    return suma;
}

Money SumaConceptesTotals(tPYCalcul& parMotor, const QString& parColumna)
{
    // A column's sum is asked several times a pass: only the concepts that can reach it.
    Money suma;
    // Bit n of the mask stands for concept n. The lowest set bit gives the concept and is then
    // cleared: a mask of 18 (binary 10010) asks for concept 1, leaves 16, asks for concept 4,
    // leaves 0 and ends.
    for (quint32 conceptes = parMotor.ConceptesDeColumna(parColumna); conceptes != 0; conceptes &= conceptes - 1)
        suma += parMotor.CalculaCasellaConcepte(std::countr_zero(conceptes), parColumna);
    return suma;
}

// Tells whether S_PROR_PEX belongs in the accrued and cash totals. Both sums must ask this same
// question, or the amount would fall into the exempt difference between them.
bool ProrrataEnTotals(const tPYCalcul& parMotor)
{
    return tPYCalcul::LlegeixText(parMotor.dPYTRAx, "T_CALC_PEX"_camp).trimmed() == QLatin1String("P")
           || PeriodeNomina(parMotor.dPYSAL) == tpAny;
}

Money PercentatgeACentimsTotals(const Money& parBase, const Money& parPercentatge)
{
    // A base of 1234.56 at 15 per cent gives 185.184, rounded to 185.18. The percentage is a whole
    // figure (15, not 0.15), hence the division by 100.
    const Money import = ArrodoneixCentims(Quocient(Producte(parBase, parPercentatge), Money(100)));
    return TexteAMoneda(FormataNumeroLimitat(10, cDecimalsMonedaTotals, import));
}

}  // namespace

// ---- Accrued totals

Money tPYCalcul::SumaColumnaMeritacions()
{
    // ExecutaCalculTreballador takes this sum from the stored total to get the arrears adjustment,
    // so the adjustment itself is not added here. Outside the arrears case the stored total comes
    // back as it is.
    const tPeriode periode = PeriodeNomina(dPYSAL);
    if (EsPeriodeAtrassosPY(periode) && LlegeixEnter(dPYSAL, "S_EJER_ATR"_camp) >= ExerciciConceptes(*this)) {
        const QString columna = QStringLiteral("DEV");
        return SumaConceptesTotals(*this, columna) + SumaFilesTotals(*this, cFilesMeritTotals, columna)
               + LlegeixMoneda(dPYSAL, "S_PROR_PEX"_camp);
    }
    return LlegeixMoneda(dPYSAL, "S_S_DEVENG"_camp);
}

bool tPYCalcul::HiHaLiquidacioVacances()
{
    // With no vacation amount the answer is known, and the calculation below is spared.
    if (LlegeixMoneda(dPYSAL, "S_FINVA_IM"_camp).isZero())
        return false;
    std::vector<Money> dies;
    std::vector<Money> percentatges;
    return CalculaVacancesFiniquit(dies, 999, percentatges) < Money(1);
}

// Writes the accrued total in S_S_DEVENG. With parMiraFix it also bends the price of concept 4
// until the total meets the fixed gross in S_DEVENGFI. It calls itself with parMiraFix false to
// sum again after each price, which keeps the recursion one level deep.
bool tPYCalcul::SumaMeritacions(tPYCalcul_TipusCalcul parOperacio, bool parMiraFix, tPeriode parPeriodeACalcular)
{
    const QString columna = QStringLiteral("DEV");
    // Each trial of a price goes through here, so the prorated extra pays follow the new price
    // before they are summed. A caller that passes parMiraFix has to bring them up to date first,
    // as CalculaPassosPassada does.
    if (!parMiraFix && (parPeriodeACalcular == tpAny || EsPeriodeMesPY(parPeriodeACalcular)))
        CalculaProrrataPaguesExtra();
    Money total = SumaConceptesTotals(*this, columna) + SumaFilesTotals(*this, cFilesMeritTotals, columna);
    if (ProrrataEnTotals(*this))
        total += LlegeixMoneda(dPYSAL, "S_PROR_PEX"_camp);
    // The arrears adjustment is part of the accrued total, once, whether or not a fixed gross
    // total sets concept 4's price: the fixed gross is what the payslip shows in the end.
    total += fImportAjustEndarreriments;

    // Concept 4 can absorb nothing without a quantity, and the price below is a division by it, so
    // a zero quantity leaves the plain total.
    const Money quantitat4 = LlegeixMoneda(dPYSAL, "S_CANT4"_camp);
    if (!parMiraFix || EsNul(dPYSAL, "S_DEVENGFI"_camp) || LlegeixMoneda(dPYSAL, "S_DEVENGFI"_camp) == total
        || quantitat4.isZero()) {
        PosaMoneda(dPYSAL, "S_S_DEVENG"_camp, total);
        return true;
    }

    // Concept 4 absorbs the difference through its price, pass after pass, while the
    // difference keeps shrinking.
    const Money fix = LlegeixMoneda(dPYSAL, "S_DEVENGFI"_camp);
    Money tolerancia = cToleranciaInicialTotals;
    Money darrerPreuBo = LlegeixMoneda(dPYSAL, "S_VUNIT4"_camp);
    for (int passada = 0;; ++passada) {
        const Money preuActual = LlegeixMoneda(dPYSAL, "S_VUNIT4"_camp);
        // With a fixed gross of 1500, a total of 1400 and 20 units at 10, the rest is 1200 and the
        // new price is (1500 - 1200) / 20 = 15. If nothing else depends on that price, the next
        // sum is 1500 and the loop ends.
        const Money altres = total - Producte(quantitat4, preuActual);
        const Money preuNou = TexteAMoneda(FormataNumeroLimitat(12, 4, Quocient(fix - altres, quantitat4)));
        darrerPreuBo = preuActual;
        PosaMoneda(dPYSAL, "S_VUNIT4"_camp, preuNou);
        SumaMeritacions(parOperacio, false, parPeriodeACalcular);
        const Money diferencia = fix - LlegeixMoneda(dPYSAL, "S_S_DEVENG"_camp);
        if (diferencia.isZero())
            return true;
        const Money absoluta = diferencia < Money() ? -diferencia : diferencia;
        // A difference that has not shrunk means the last price did not help. The price before it
        // is put back and the total summed again, so that S_S_DEVENG agrees with the price left in
        // the payslip.
        if (passada > cPassadesBrutFixTotals || absoluta >= tolerancia) {
            PosaMoneda(dPYSAL, "S_VUNIT4"_camp, darrerPreuBo);
            SumaMeritacions(parOperacio, false, parPeriodeACalcular);
            return true;
        }
        total = LlegeixMoneda(dPYSAL, "S_S_DEVENG"_camp);
        tolerancia = absoluta;
    }
}

// ---- Withholding and contribution sums

void tPYCalcul::SumaIRPFDinerari()
{
    const QString columna = QStringLiteral("D");
    Money total = SumaConceptesTotals(*this, columna) + SumaFilesTotals(*this, cFilesDinerariTotals, columna);
    if (ProrrataEnTotals(*this))
        total += LlegeixMoneda(dPYSAL, "S_PROR_PEX"_camp);
    // The arrears adjustment is also in the accrued total, so it cancels out when
    // CalculaBaseExempta subtracts one from the other.
    PosaMoneda(dPYSAL, "S_BREN_PDI"_camp, total + fImportAjustEndarreriments);
}

void tPYCalcul::SumaIRPFEspecie()
{
    PosaMoneda(dPYSAL, "S_BREN_PES"_camp,
               SumaConceptesTotals(*this, QStringLiteral("E")) + SumaConceptesTotals(*this, QStringLiteral("T")));
}

namespace {

Money SumaBaseTotals(tPYCalcul& parMotor, const QString& parColumna)
{
    Money suma = SumaConceptesTotals(parMotor, parColumna);
    // The company's setting is enough by itself; the vacation settlement is calculated only when
    // the setting is not "M".
    if (tPYCalcul::LlegeixText(parMotor.cPYEMP, "E_CALC_FIN"_camp).trimmed() == QLatin1String("M")
        || parMotor.HiHaLiquidacioVacances())
        suma += parMotor.CalculaCasella(QStringLiteral("FINVAC"), parColumna);
    suma += SumaFilesTotals(parMotor, cFilesBasesTotals, parColumna);
    // Unlike the accrued and cash totals, the bases take the prorated extra pays without asking
    // ProrrataEnTotals; only these three kinds of worker leave them out.
    if (!parMotor.EsFormacion() && !parMotor.EsCotitzacioE() && !parMotor.EsArtis())
        suma += tPYCalcul::LlegeixMoneda(parMotor.dPYSAL, "S_PROR_PEX"_camp);
    return suma;
}

}  // namespace

void tPYCalcul::SumaConceptesCC()
{
    PosaMoneda(dPYSAL, "S_SUMCC"_camp, SumaBaseTotals(*this, QStringLiteral("C")));
}

Money tPYCalcul::SumaConceptesAT() { return SumaBaseTotals(*this, QStringLiteral("A")); }

void tPYCalcul::SumaBaseHoresExtraF()
{
    // Group 0 writes a zero instead of skipping the field, so no earlier base stays in the
    // payslip.
    PosaMoneda(dPYSAL, "S_BASEHE"_camp,
               DonaGrupCotitzacioNomina() != 0 ? SumaConceptesTotals(*this, QStringLiteral("F")) : Money());
}

void tPYCalcul::SumaBaseHoresExtraN()
{
    PosaMoneda(dPYSAL, "S_BASEHN"_camp,
               DonaGrupCotitzacioNomina() != 0 ? SumaConceptesTotals(*this, QStringLiteral("N")) : Money());
}

void tPYCalcul::SumaBaseIT()
{
    PosaMoneda(dPYSAL, "S_BASE_IT"_camp, SumaFilesTotals(*this, cFilesITTotals, QStringLiteral("C")));
}

// Takes the exempt income as what is left of the accrued total, so S_S_DEVENG, S_BREN_PDI and
// S_BREN_PES must already hold this pass's figures.
void tPYCalcul::CalculaBaseExempta()
{
    Money especie;
    if (!LlegeixMoneda(dPYSAL, "S_BREN_PES"_camp).isZero()) {
        // A special percentage of 20 gives 1.2: an amount of 100 keyed E counts as 120, while one
        // keyed T counts as 100.
        const Money increment = Money(1) + Quocient(DonaPercentatgeEspecial(), Money(100));
        for (int n = 1; n <= cNumConceptes; ++n) {
            const QString clau = TextNumerat<"C_CLARE">(dPYTRAx, n);
            const Money import = ImportConcepte(dPYSAL, n);
            // A concept keyed both ways counts twice.
            if (clau.contains(u'E'))
                especie += ArrodoneixCentims(Producte(import, increment));
            if (clau.contains(u'T'))
                especie += import;
        }
    }
    // An accrued total of 2000 with 1700 in cash and 120 in kind leaves 180 exempt.
    const Money exempta = LlegeixMoneda(dPYSAL, "S_S_DEVENG"_camp) - LlegeixMoneda(dPYSAL, "S_BREN_PDI"_camp) - especie;
    // A negative result within the limits is kept; only one beyond them becomes zero.
    const bool dinsLimits = exempta >= cExemptaMinimaTotals && exempta <= cExemptaMaximaTotals;
    PosaMoneda(dPYSAL, "S_BEXENTA"_camp, dinsLimits ? exempta : Money());
}

// Applies the rates standing in the payslip to the bases just summed. It has to run again after
// CalculaIRPFNomina changes a rate or a sum changes a base.
void tPYCalcul::CalculaRetencionsIRPF()
{
    PosaMoneda(
        dPYSAL, "S_RREN_PDI"_camp,
        PercentatgeACentimsTotals(LlegeixMoneda(dPYSAL, "S_BREN_PDI"_camp), LlegeixMoneda(dPYSAL, "S_RET_IRPF"_camp)));
    PosaMoneda(
        dPYSAL, "S_RREN_PES"_camp,
        PercentatgeACentimsTotals(LlegeixMoneda(dPYSAL, "S_BREN_PES"_camp), LlegeixMoneda(dPYSAL, "S_PORCESP"_camp)));
}

// ---- Company complement of a leave

void tPYCalcul::AjustaComplementIT(bool parEsMalaltia, bool parEsAccident)
{
    // With both leaves at once neither flag is set, as each one asks for its own leave without the
    // other.
    const Money souAlta =
        CalculSouDAlta(false, parEsAccident && !parEsMalaltia, parEsMalaltia && !parEsAccident, true);
    const Money exces = LlegeixMoneda(dPYSAL, "S_S_DEVENG"_camp) - souAlta;
    const bool mensual = ComCobra() == QLatin1String("M");
    // A worker paid by the month goes on with a negative excess too, which raises the complement
    // up to the salary. For the others the complement can only come down.
    if (!mensual && exces <= Money())
        return;
    const char* camp = parEsMalaltia ? "S_P_ENFEIM" : "S_P_ACCEIM";
    const Money complement = LlegeixMoneda(dPYSAL, camp);
    // The complement is lowered at most to nothing: the benefit alone may pass the salary.
    Money ajust = exces;
    // An excess of 150 over a complement of 100 takes off 100 and leaves 0. An excess of -50 is
    // not limited: the complement becomes 150. A complement already negative is not lowered
    // further.
    if (ajust > Money())
        ajust = qMin(ajust, qMax(complement, Money()));
    PosaMoneda(dPYSAL, camp, complement - ajust);
    // The accrued total moves by the same amount as the complement, so the two agree without
    // another sum.
    PosaMoneda(dPYSAL, "S_S_DEVENG"_camp, LlegeixMoneda(dPYSAL, "S_S_DEVENG"_camp) - ajust);
}
