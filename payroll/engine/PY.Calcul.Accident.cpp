// Work-accident leave of the payslip being calculated: the month's accident periods in the
// worker's day calendar, their days in the two tranches of the agreement's accident table, the
// benefit the company advances and its complement, the accident fields of the payslip, the day
// ranges and contribution data lines of the accident days.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PY.Calcul.Baixes.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Calendaris.h"
#include "PY.Classificacio.h"
#include "PY.DataSet.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"
#include "PayrollLookups.h"

namespace {

constexpr const char* cPrefixosTramsAccident[4] = {"C_PACCDI", "C_PACCSS", "C_PACCG", "C_PACHG"};

using baixespy::LletraMajuscula;

bool EsCodiAccidentAcc(QChar parLletra) { return parLletra == u'A' || parLletra == u'T'; }

}  // namespace

// One object works out one payslip. Calcula zeroes the accident fields, loads the calendar and the
// agreement's tranches, and calls CalculaPeriodeAccident once for each run of accident days in the
// month. Each call adds to the month's members and to the payslip fields. Tanca then reconciles
// the day total with the rest of the payslip and writes the contribution lines, so it has to run
// last.
class tPYCalcul::tCalculAccident {
public:
    tCalculAccident(tPYCalcul& parMotor, tPYCalcul_TipusCalcul parOperacio) : m(parMotor), fOperacio(parOperacio) {}

    // Returns the full-complement verdict of the last period that had tranche days, and false when
    // the payslip is left without calculating.
    bool Calcula();

private:
    // Hospital is the part of Dies whose letter is T, not an addition to it: the days A A T give
    // Dies 3 and Hospital 1.
    struct tTramAccident {
        int Dies = 0;
        int Hospital = 0;
    };

    void LlegeixConveni();
    void CalculaPeriodeAccident(const QDate& parDia);
    // The "T" days of the calendar from day of the year parPosicio over parDies days.
    int ComptaDiesCodiT(int parPosicio, int parDies) const;
    Money LimitaBaseDiariaAccident(const Money& parImport, int parDies);
    int AjustaDiesAccidentA30(int parDies) const;
    void PreparaTramsCretaAccident(int parPrimer, int parDies);
    void Tanca();

    bool EsJornadaParcial() const { return baixespy::EsJornadaParcialNomina(m.dPYSAL); }
    int Enter(const char* parCamp) const { return LlegeixEnter(m.dPYSAL, parCamp); }
    void PosaEnter(const char* parCamp, int parValor) { PosaCampPY(m.dPYSAL, parCamp, parValor); }
    void PosaMoneda(const char* parCamp, const Money& parValor) { conceptespy::PosaMoneda(m.dPYSAL, parCamp, parValor); }
    void Suma(const char* parCamp, const Money& parValor) { PosaMoneda(parCamp, LlegeixMoneda(m.dPYSAL, parCamp) + parValor); }
    // Rounds once, after multiplying: 33.333 over 3 days is 99.999 and so 100.00, not three times
    // 33.33.
    Money Producte(const Money& parBase, int parDies) const
    {
        return ArrodoneixCentims(conceptespy::Producte(parBase, Money(parDies)));
    }
    bool EsCotitzacioMensualAcc() { return EsCotitzacioMensual(tFilaPYDataSet(*m.dPYTRAx), tFilaPYDataSet(*m.dPYSAL)); }

    tPYCalcul& m;
    tPYCalcul_TipusCalcul fOperacio;
    int fAny = 0;
    int fMes = 0;
    QDate fPrimerDia, fDarrerDia;
    QString fCalendari;
    // Indexed by tranche number, 1 and 2; position 0 stays unused. A start of 0 means that the
    // agreement lacks that tranche.
    int fInicis[3]{}, fSS[3]{}, fFG[3]{}, fHG[3]{};

    Money fComplementMes, fPrestacioMes;
    int fDiesAccident = 0;
    Money fTotalCC, fTotalAT;
    // The bases of the last period calculated. Tanca prices the whole month with them when it has
    // to correct the days.
    Money fDarreraBaseCC, fDarreraBaseAT;
    // True when a B or M day follows the last accident run of the month. A A B B sets it, while B
    // B A A leaves it false because each accident run clears it. It blocks the corrections in
    // Tanca.
    bool fAltresBaixes = false;
    bool fComplementComplet = false;
    int fTramsCretaMes = 0;
};

bool tPYCalcul::CalculAccident(tPYCalcul_TipusCalcul parOperacio)
{
    return tCalculAccident(*this, parOperacio).Calcula();
}

bool tPYCalcul::tCalculAccident::Calcula()
{
    // Zeroed before the early returns, so a payslip that leaves here keeps no accident values, and
    // because the periods add their days and benefit onto these fields.
    PosaZerosPY(m.dPYSAL, "S_P_ACC_DI"_camp, "S_P_ACC_IM"_camp, "S_P_ACC_CC"_camp, "S_P_ACC_AT"_camp, "S_P_ACCADI"_camp,
                "S_P_ACCAIM"_camp, "S_P_ACCACC"_camp, "S_P_ACCAAT"_camp, "S_P_ACCEIM"_camp);
    if (m.fPeriodeACalcular == tpAtrassos)
        return false;
    // Tanca reads this table up to the first range whose start day is 0, so ranges of a previous
    // calculation must not remain in it.
    m.fTramsCreta = {};
    fAny = m.fThread->Exercici().toInt();
    fMes = TexteAEnter(m.LlegeixText(m.dPYSAL, "S_PERIODO"_camp));
    if (fMes < 1 || fMes > 12)
        return false;
    std::optional<QString> dies;
    {
        const tPosicioCachePY posicio(m.cPYINT_V);
        dies = DiesCalendariVariacio(m.cPYINT_V, Enter("S_NUMVAR"));
    }
    if (!dies)
        return false;
    fCalendari = OmpleCalendariAny(fAny, *dies);
    fPrimerDia = QDate(fAny, fMes, 1);
    fDarrerDia = QDate(fAny, fMes, DiesMesSou(fMes, fAny));
    LlegeixConveni();

    const int posicioPrimer = fPrimerDia.dayOfYear();
    const auto lletraDelDia = [&](const QDate& parDia) {
        return baixespy::LletraMajusculaDesDe(fCalendari, fPrimerDia, posicioPrimer, parDia);
    };
    // The loop has no step of its own: each branch moves dia forward. For the letters A A T, a
    // working day and A, the period is calculated twice, at the first and the fifth day, since A
    // and T belong to the same run.
    for (QDate dia = fPrimerDia; dia <= fDarrerDia;) {
        const QChar lletra = lletraDelDia(dia);
        if (!EsCodiAccidentAcc(lletra)) {
            if (lletra == u'B' || lletra == u'M')
                fAltresBaixes = true;
            dia = dia.addDays(1);
            continue;
        }
        fAltresBaixes = false;
        CalculaPeriodeAccident(dia);
        while (dia <= fDarrerDia && EsCodiAccidentAcc(lletraDelDia(dia)))
            dia = dia.addDays(1);
    }
    Tanca();
    return fComplementComplet;
}

void tPYCalcul::tCalculAccident::LlegeixConveni()
{
    const baixespy::tCampsTramsBaixa& camps =
        baixespy::CampsTramsBaixa<cPrefixosTramsAccident>(m.DonaClauGrupNominaActual());
    for (int k = 1; k <= 2; ++k) {
        fInicis[k] = LlegeixEnter(m.dPYTRAx, camps.Inicis[size_t(k)]->Camp());
        fSS[k] = LlegeixEnter(m.dPYTRAx, camps.SS[size_t(k)]->Camp());
        fFG[k] = LlegeixEnter(m.dPYTRAx, camps.FG[size_t(k)]->Camp());
        fHG[k] = LlegeixEnter(m.dPYTRAx, camps.HG[size_t(k)]->Camp());
    }
}

int tPYCalcul::tCalculAccident::ComptaDiesCodiT(int parPosicio, int parDies) const
{
    int dies = 0;
    for (int i = 0; i < parDies; ++i)
        dies += LletraMajuscula(fCalendari, parPosicio + i) == u'T' ? 1 : 0;
    return dies;
}

void tPYCalcul::tCalculAccident::CalculaPeriodeAccident(const QDate& parDia)
{
    const QDate inici = m.BusIniAcc(parDia);
    const QDate fi = m.BusFinAcc(parDia);
    // The leave can begin before the month and end after it, so the paid stretch is cut to the
    // month and to T_F_ALTA. The tranches below are still counted from inici, the real first day
    // of the leave.
    QDate desDe = qMax(inici, fPrimerDia);
    const QDate alta = LlegeixData(m.dPYTRAx, "T_F_ALTA"_camp);
    if (alta.isValid())
        desDe = qMax(desDe, alta);
    const QDate finsA = qMin(fi, fDarrerDia);
    const bool agrariJR = m.EsAgrarioJR();

    tTramAccident trams[3];
    int diesTram1Propis = 0;  // tranche 1's own count, the length of its day ranges
    int posicio = parDia.dayOfYear();
    if (fInicis[1] != 0) {
        // Starts are day numbers of the leave, counted from 1. With starts 1 and 16 and a leave
        // from 10 March, tranche 1 covers 10 to 24 March and tranche 2 begins on the 25th; up to
        // 31 March that makes 15 and 7 days. Without a second start, 999 leaves tranche 1
        // practically open.
        const int fins = fInicis[2] != 0 ? fInicis[2] : 999;
        trams[1].Dies = qMax(0, DiesSolapats(inici.addDays(fInicis[1] - 1), inici.addDays(fins - 2), desDe, finsA));
        trams[1].Hospital = ComptaDiesCodiT(posicio, trams[1].Dies);
        // Moves past the days of tranche 1, so that the T days of tranche 2 are counted from its
        // own first day.
        posicio += trams[1].Dies;
        diesTram1Propis = trams[1].Dies;
        // Here the days are replaced by the A days of the whole stretch, leaving out the T days.
        // The count can then be shorter than the calendar range, which is why diesTram1Propis is
        // taken first.
        if (agrariJR) {
            trams[1].Dies = 0;
            for (QDate d = desDe; d <= finsA; d = d.addDays(1))
                trams[1].Dies += LletraDelDia(fCalendari, d.dayOfYear()) == u'A' ? 1 : 0;
        }
    }
    if (fInicis[2] != 0 && !agrariJR) {
        trams[2].Dies = qMax(0, DiesSolapats(inici.addDays(fInicis[2] - 1), inici.addDays(999), desDe, finsA));
        trams[2].Hospital = ComptaDiesCodiT(posicio, trams[2].Dies);
    }
    const int dies = trams[1].Dies + trams[2].Dies;

    const Money sou = m.CalculSouDAlta(true, false, true, false);
    bool guardadaCC = false, guardadaAT = false;
    const Money baseCC =
        m.BaseReguladoraDiariaBaixa(false, fOperacio, QStringLiteral("ACC"), inici, "S_BR_ACCCC", guardadaCC);
    Money baseAT = m.BaseReguladoraDiariaBaixa(true, fOperacio, QStringLiteral("ACC"), inici, "S_BR_ACCAT", guardadaAT);
    // Only the AT base falls back on the daily salary; a CC base of zero stays zero.
    if (m.EsCotitzacioB() && baseAT.isZero())
        baseAT = sou;

    Money prestacio;
    // The full-complement flag: the period's first tranche with days sets it, the second keeps it.
    bool primerTram = true;
    if (!m.EsRegimAgrari()) {
        for (int k = 1; k <= 2; ++k) {
            if (trams[k].Dies == 0)
                continue;
            const baixespy::tDinersTram diners =
                baixespy::DinersTramBaixa(fFG[k], fHG[k], fSS[k], trams[k].Dies, trams[k].Hospital, sou, baseAT);
            fComplementMes += diners.Complement;
            prestacio += diners.Prestacio;
            const bool complet = baixespy::EsTramSouComplet(fFG[k], fHG[k], trams[k].Dies, trams[k].Hospital);
            // A full first tranche followed by a partial second one gives false. A later period
            // starts again from its own first tranche instead of combining with this result.
            fComplementComplet = primerTram ? complet : fComplementComplet && complet;
            primerTram = false;
        }
    }
    // Placed after the tranche loop so that only the benefit is dropped: the complement has
    // already been added to the month.
    if (m.EsOcupacioBRelacio500() || m.EsContracte540AmbXH())
        prestacio = Money();

    const bool codiB = m.EsCotitzacioB();
    // The adjusted count prices the contribution bases only. The days shown on the payslip and the
    // benefit keep the unadjusted count.
    const int diesBase = codiB ? AjustaDiesAccidentA30(dies) : dies;
    const int diesAltres = conceptespy::DiesCodisMes(m, QStringLiteral("MBEIOQF"));
    // The month counts as whole when the accident days and the other listed codes fill the days of
    // employment, such as 19 and 12 in a month of 31, or all of February.
    const bool mesSencer =
        !codiB && (diesAltres + dies >= m.DiesAltaNets(true, conceptespy::PeriodeNomina(m.dPYSAL), -9999)
                   || (fMes == 2 && diesAltres + dies >= DiesMesSou(2, fAny)));
    Money importCC = Producte(
        m.LimitaBaseDiaria(QStringLiteral("CC"), !conceptespy::EsNul(m.dPYSAL, "S_BR_ACCCC"_camp), baseCC), diesBase);
    if (mesSencer)
        importCC = LimitaBaseDiariaAccident(importCC, diesBase);

    // A leave begun in this month goes to the S_P_ACC_ fields and an earlier one to the S_P_ACCA
    // fields: one begun on 28 January is in the second set on the February payslip. Days and
    // benefit add up over the periods, while the bases are those of the last one.
    const bool nou = inici.year() == fAny && inici.month() == fMes;
    if (nou) {
        PosaMoneda("S_P_ACC_CC", baseCC);
        PosaMoneda("S_P_ACC_AT", baseAT);
        PosaEnter("S_P_ACC_DI", Enter("S_P_ACC_DI") + dies);
        Suma("S_P_ACC_IM", prestacio);
    } else {
        // A base already on the payslip is kept; an empty field is filled only when the lookup
        // raised its flag.
        if (conceptespy::EsNul(m.dPYSAL, "S_BR_ACCCC"_camp) && guardadaCC)
            PosaMoneda("S_BR_ACCCC", baseCC);
        if (conceptespy::EsNul(m.dPYSAL, "S_BR_ACCAT"_camp) && guardadaAT)
            PosaMoneda("S_BR_ACCAT", baseAT);
        PosaMoneda("S_P_ACCACC", baseCC);
        PosaMoneda("S_P_ACCAAT", baseAT);
        PosaEnter("S_P_ACCADI", Enter("S_P_ACCADI") + dies);
        Suma("S_P_ACCAIM", prestacio);
    }
    // Evaluated after the branch above, so an S_BR_ACCAT filled there already counts as not null
    // here. The CC amount was worked out before it.
    const Money importAT = LimitaBaseDiariaAccident(
        Producte(m.LimitaBaseDiaria(QStringLiteral("AT"), !conceptespy::EsNul(m.dPYSAL, "S_BR_ACCAT"_camp), baseAT),
                 diesBase),
        diesBase);

    // Two benefit percentages, two day ranges.
    const int primer = desDe.day();
    // From day 10 with tranches of 15 and 7 days the ranges are 10 to 24 and 25 to 31. With equal
    // percentages, or one of them 0, a single range covers both.
    if (trams[1].Dies > 0 && trams[2].Dies > 0 && fSS[1] != 0 && fSS[2] != 0 && fSS[1] != fSS[2]) {
        PreparaTramsCretaAccident(primer, trams[1].Dies);
        PreparaTramsCretaAccident(primer + trams[1].Dies, trams[2].Dies);
    } else {
        PreparaTramsCretaAccident(primer, agrariJR ? diesTram1Propis : dies);
    }
    fTotalCC += importCC;
    fTotalAT += importAT;
    fDarreraBaseCC = baseCC;
    fDarreraBaseAT = baseAT;

    if (!prestacio.isZero() && !agrariJR)
        m.AfegeixLiniaPYLBC(fMes, primer, primer + dies - 1, QStringLiteral("C"), 663, MonedaATextePunt(prestacio),
                            false);
    fPrestacioMes += prestacio;
    fDiesAccident += dies;
}

// A 31-day amount of a contribution group within the group 12 monthly maximum.
Money tPYCalcul::tCalculAccident::LimitaBaseDiariaAccident(const Money& parImport, int parDies)
{
    // The limit applies to exactly 31 days. If group 12 has no row the maximum stays zero, which
    // means no limit.
    if (m.DonaGrupCotitzacioNomina() <= 0 || m.EsFormacion() || m.EsCotitzacioE() || parDies != 31)
        return parImport;
    const Money topall =
        m.PosicionaPYBAS(12) ? m.AjustaImportExercici(LlegeixMoneda(m.cPYBAS, "B_MAXIMA"_camp)) : Money();
    return !topall.isZero() && parImport > topall ? topall : parImport;
}

// Brings the accident days to a month of 30. A worker with fewer days than the month's length,
// real when paid by "D" and 30 otherwise, keeps the count as it is. Otherwise 31 days become 30,
// and 28 days of a 28-day February become 28 + 30 - 28 = 30.
int tPYCalcul::tCalculAccident::AjustaDiesAccidentA30(int parDies) const
{
    const int diesMes = DiesMesSou(fMes, fAny);
    const int llargada = m.ComCobra() == QLatin1String("D") ? diesMes : 30;
    const int diesAlta = Enter("S_DIASALTA");
    if (diesAlta > 0 && diesAlta < llargada)
        return parDies;
    if (diesMes == 31 && parDies > 0)
        return parDies - 1;
    if (fMes == 2)
        return parDies + 30 - diesMes;
    return parDies;
}

void tPYCalcul::tCalculAccident::PreparaTramsCretaAccident(int parPrimer, int parDies)
{
    fTramsCretaMes += m.AfegeixTramsCretaBaixa(parPrimer, parPrimer + parDies - 1, 0);
}

void tPYCalcul::tCalculAccident::Tanca()
{
    const bool mensual = EsCotitzacioMensualAcc();
    const bool mes31 = DiesMesSou(fMes, fAny) == 31;
    // The days left for the accident once salary days and the other absences are taken from
    // S_DIASALTA. With 30 days and 9 of salary it is 21.
    int xifra = 0;
    if (fDiesAccident > 0) {
        xifra = Enter("S_DIASALTA") - m.DiesSalariBase() - conceptespy::DiesCodisMes(m, QStringLiteral("HSMBR"))
                - m.DiesPrestacio(QStringLiteral("E"));
        if (mensual && mes31 && m.DiesPrestacio(QStringLiteral("E")) == 0
            && conceptespy::DiesCodisMes(m, QStringLiteral("HSR")) > 0)
            ++xifra;
    }
    PosaMoneda("S_P_ACCEIM", fComplementMes);

    const bool ajustable = !EsJornadaParcial() && !fAltresBaixes;
    // The difference goes to the current month's field if it has days, otherwise to the earlier
    // leave's. With 22 accident days and xifra 21, a field of 22 becomes 21.
    if (ajustable && xifra != fDiesAccident) {
        const char* campDies = Enter("S_P_ACC_DI") != 0 ? "S_P_ACC_DI" : "S_P_ACCADI";
        PosaEnter(campDies, Enter(campDies) + xifra - fDiesAccident);
        // A field left without days loses its benefit too, except for a single accident day in a
        // 31-day month, whose benefit stays although its day is taken away.
        if (!(mensual && mes31 && xifra == 0 && fDiesAccident == 1)) {
            if (Enter("S_P_ACC_DI") == 0)
                PosaMoneda("S_P_ACC_IM", Money());
            if (Enter("S_P_ACCADI") == 0)
                PosaMoneda("S_P_ACCAIM", Money());
        }
    }
    if (ajustable && !m.EsAgrarioJR() && !m.EsArtis() && fDiesAccident != 0 && fDiesAccident != xifra) {
        // Replaces the sum of the periods instead of adding to it: xifra days at the last period's
        // bases.
        fTotalCC = Producte(
            m.LimitaBaseDiaria(QStringLiteral("CC"), !conceptespy::EsNul(m.dPYSAL, "S_BR_ACCCC"_camp), fDarreraBaseCC),
            xifra);
        fTotalAT = Producte(
            m.LimitaBaseDiaria(QStringLiteral("AT"), !conceptespy::EsNul(m.dPYSAL, "S_BR_ACCAT"_camp), fDarreraBaseAT),
            xifra);
    }

    // With both totals at zero there is nothing to record, except for groups above 7 paid by "M",
    // whose lines go out even then.
    if (fTotalCC.isZero() && fTotalAT.isZero() && !(Enter("S_GRUPO") > 7 && m.ComCobra() == QLatin1String("M")))
        return;
    const int codiCC =
        m.EsRegimAgrari() || m.EsOcupacioBRelacio500() || m.EsContracte540AmbXH() ? 509 : m.DonaCodiBaseCC(2);
    const int codiAT = m.DonaCodiBaseAT(2);
    // Read back from the payslip, so it includes the correction made above.
    const int diesTotals = Enter("S_P_ACC_DI") + Enter("S_P_ACCADI");
    // Declared outside the loop because the running sums carry over from one range to the next.
    Money sumaAT, sumaCC;
    int gravats = 0;
    for (const auto& tram : m.fTramsCreta) {
        if (tram[kCretaDiaI] == 0)
            break;
        m.GravaBasesTramCreta(tram[kCretaDiaI], tram[kCretaDiaF], false, false, codiAT, codiCC, sumaAT, sumaCC,
                              gravats, diesTotals, fTramsCretaMes, fTotalAT, fTotalCC);
    }
}
