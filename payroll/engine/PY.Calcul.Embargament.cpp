// The seizure of pay: a court's debt (salary value of concept 30) paid off month by month by
// the legal scale over the monthly minimum wage.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PY.DataSet.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"

#include <array>

namespace {

// Works out how much of a month's net goes to an open seizure and writes it to the payslip as
// S_IMP_EMB. CalculaEmbargament settles the month, finds the worker's open value of concept 30,
// takes from its total what SumaImportsEmbargats adds up from the cached payslips, and seizes the
// smaller of that remainder and the legal maximum. The search leaves dPYVSL_V on the row it found,
// and the later reads and the closing date depend on that position. Operations other than
// tPYctc_Calcul leave the amount alone and touch just the end date.
constexpr int cConcepteEmbargament = 30;

// The monthly minimum wage, which is never seized, and the brackets above it: their upper
// bounds and the percentage seized of the part of the net inside each.
struct tEscalaEmbargament {
    Money SalariMinim;
    std::array<Money, 5> Limits;
    std::array<Money, 5> Percentatges;
};

const tEscalaEmbargament& EscalaEmbargament(int parAny)
{
    const auto m = [](const char16_t* parText) { return Money::fromString(parText); };
    static const std::array<Money, 5> percentatges{Money(30), Money(50), Money(60), Money(75), Money(90)};
    static const tEscalaEmbargament escala2017{
        m(u"707.70"), {m(u"1415.40"), m(u"2123.10"), m(u"2830.80"), m(u"3538.50"), m(u"99999999")}, percentatges};
    static const tEscalaEmbargament escala2018{
        m(u"735.90"), {m(u"1471.80"), m(u"2207.70"), m(u"2943.60"), m(u"3679.50"), m(u"99999999")}, percentatges};
    // The years before have the first scale kept, the years after the last one.
    return parAny <= 2017 ? escala2017 : escala2018;
}

// The legal maximum seized of what the net leaves over the minimum wage.
Money MaximEmbargable(const tEscalaEmbargament& parEscala, const Money& parBase)
{
    // Each bracket's part is rounded to cents before it is added. With the 2018 scale and a base
    // of 2000.00, the first bracket gives 30% of 735.90 = 220.77 and the second 50% of 528.20 =
    // 264.10, so 484.87 in all.
    const Money centim = Money::fromString(u"0.01");
    Money total;
    Money anterior = parEscala.SalariMinim;
    for (std::size_t n = 0; n < parEscala.Limits.size(); ++n) {
        const Money& limit = parEscala.Limits[n];
        if (parBase > limit) {
            total += ArrodoneixCentims(tPYCalcul::AplicaPercentatge(parEscala.Percentatges[n], limit - anterior));
            anterior = limit;
            continue;
        }
        // A base under the minimum wage also lands here on the first turn, fails the test and
        // leaves the total at zero.
        if (parBase >= anterior + centim)
            total += ArrodoneixCentims(tPYCalcul::AplicaPercentatge(parEscala.Percentatges[n], parBase - anterior));
        break;
    }
    return total;
}

QDate DarrerDiaDelMes(int parAny, int parMes) { return QDate(parAny, parMes, DiesMesSou(parMes, parAny)); }

}  // namespace

void tPYCalcul::CalculaEmbargament(tPYCalcul_TipusCalcul parOperacio, int parMesIRPF)
{
    // The year and the arrears have no month to seize in.
    if (fPeriodeACalcular == tpAny || EsPeriodeAtrassosPY(fPeriodeACalcular) || !dPYVSL_V || !dPYVSL_V->Active())
        return;
    int mes = parMesIRPF;
    if (mes == -1)
        mes = EsPeriodePagaPY(fPeriodeACalcular) ? LlegeixEnter(dPYSAL, "S_MES_IRPF"_camp)
                                                 : TexteAEnter(TexteCodiPeriodeSou(fPeriodeACalcular));
    if (mes < 1 || mes > 12)
        return;
    const int any = fThread->Exercici().toInt();
    const QDate primerDia(any, mes, 1);
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);

    // The open seizure among every value of the cache: its order (V_ID) mixes the company-wide
    // values with the worker's own.
    bool trobat = false;
    for (dPYVSL_V->First(); TeFilaActual(dPYVSL_V); dPYVSL_V->Next()) {
        if (dPYVSL_V->FieldByName(QStringLiteral("V_NUMTRA")).IsNull()
            || LlegeixEnter(dPYVSL_V, "V_NUMTRA"_camp) != treballador
            || LlegeixEnter(dPYVSL_V, "V_CONCEPTO"_camp) != cConcepteEmbargament
            || LlegeixData(dPYVSL_V, "V_FECH_FIN"_camp).isValid())
            continue;
        // A start inside the month waits for the next one: a seizure from 15 March is first taken
        // in April, one from 1 March in March itself.
        const QDate inici = LlegeixData(dPYVSL_V, "V_FECH_INI"_camp);
        if (inici.isValid() && inici > primerDia)
            continue;
        trobat = true;
        break;
    }
    if (!trobat)
        return;
    const Money total = LlegeixMoneda(dPYVSL_V, "V_IMPORTE"_camp);
    if (total.isZero())
        return;
    const QDate inici = LlegeixData(dPYVSL_V, "V_FECH_INI"_camp);
    // The sum runs through mes itself, so an amount already cached for this month counts as paid.
    const Money pendent = total - SumaImportsEmbargats(inici, mes);
    const auto tanca = [&] { PosaCampPY(dPYVSL_V, QStringLiteral("V_FECH_FIN"), DarrerDiaDelMes(any, mes)); };

    if (parOperacio != tPYctc_Calcul) {
        if (pendent <= Money())
            tanca();
        else if (!dPYVSL_V->FieldByName(QStringLiteral("V_FECH_FIN")).IsNull())
            PosaCampPY(dPYVSL_V, QStringLiteral("V_FECH_FIN"), QVariant());
        return;
    }

    const tEscalaEmbargament& escala = EscalaEmbargament(any);
    const Money liquid = LlegeixMoneda(dPYSAL, "S_LIQUIDO"_camp);
    if (liquid <= escala.SalariMinim)
        return;
    // The share of the extra pays comes off the base and so widens the part left untouched. A 2018
    // net of 800.00 with two extra pays gives 800.00 - 122.65 = 677.35, under the minimum wage:
    // the maximum is zero although the net passed the test above.
    const Money maxim = MaximEmbargable(escala, liquid - DonaProrrataSMIPagues());
    // The last instalment: with 300.00 pending and a maximum of 484.87, 300.00 is seized and the
    // seizure ends on the month's last day.
    if (maxim >= pendent) {
        conceptespy::PosaMoneda(dPYSAL, QStringLiteral("S_IMP_EMB"), pendent);
        tanca();
    } else {
        conceptespy::PosaMoneda(dPYSAL, QStringLiteral("S_IMP_EMB"), maxim);
    }
    CalculLiquid();
}

Money tPYCalcul::SumaImportsEmbargats(const QDate& parIniciEmbargament, int parMes)
{
    if (!cPYSAL_PV || !cPYSAL_PV->Active())
        return Money();
    tPosicioCachePY posicio(cPYSAL_PV);
    const int any = fThread->Exercici().toInt();
    // A seizure begun in an earlier year, or with no start date, counts from January; one begun
    // this year counts from its own month.
    const int primerMes = !parIniciEmbargament.isValid() || parIniciEmbargament.year() < any ? 1
                                                                                              : parIniciEmbargament.month();
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    const int variacio = LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp);
    const auto delTreballador = [&] {
        return TeFilaActual(cPYSAL_PV) && LlegeixEnter(cPYSAL_PV, "S_NUMTRA"_camp) == treballador;
    };
    const auto delAny = [&] { return PeriodeSouDeCodi(LlegeixText(cPYSAL_PV, "S_PERIODO"_camp).trimmed()) == tpAny; };
    // Both loops stop at the first row of another worker, so this worker's rows must stand
    // together at the head of the cache. Rows of other variations in between are passed over.
    cPYSAL_PV->First();
    while (delTreballador() && (LlegeixEnter(cPYSAL_PV, "S_NUMVAR"_camp) != variacio || delAny()))
        cPYSAL_PV->Next();
    Money suma;
    for (; delTreballador(); cPYSAL_PV->Next()) {
        const int mes = LlegeixEnter(cPYSAL_PV, "S_MES_IRPF"_camp);
        if (LlegeixEnter(cPYSAL_PV, "S_NUMVAR"_camp) == variacio && mes >= primerMes && mes <= parMes)
            suma += LlegeixMoneda(cPYSAL_PV, "S_IMP_EMB"_camp);
    }
    return suma;
}

Money tPYCalcul::DonaProrrataSMIPagues()
{
    if (LlegeixText(dPYTRAx, "T_CALC_PEX"_camp) != QLatin1String("P"))
        return Money();
    // One twelfth of the minimum wage for each extra pay that has an accrual date: two pays in
    // 2018 give 735.90 * 2 / 12 = 122.65.
    int pagues = 0;
    for (int n = 1; n <= 6; ++n)
        if (DataNumeradaPY(dPYTRAx, "C_PEFDEV", n).isValid())
            ++pagues;
    return conceptespy::Quocient(EscalaEmbargament(fThread->Exercici().toInt()).SalariMinim * pagues, Money(12));
}
