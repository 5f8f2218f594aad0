// What a leaving settles: the share of each extra pay earned and not yet paid, and the
// vacation owed with its contribution lines for the days after the leaving day.

#include "PY.Calcul.h"

#include "M72.Defs.Funcions.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Contractes.h"
#include "PY.DiesLaborables.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"

#include <vector>

using namespace conceptespy;

namespace {

// Settles a leaving on the current payslip: the extra pays go to S_FINPE_IM and the vacation to
// S_FINVA_IM, and a fixed amount on the payslip takes the place of the calculation. Both sums
// value days at the payslip's unit prices, one part for each registration in the worker's chain,
// and convert each part from the current working-time percentage to that registration's own.
// CalculaDiesMeritatsPaga supplies the parts for the extra pays by walking the chain backwards.
// GravaBasesVacancesCreta runs last, as it reads the vacation amount just written and spreads it
// over the days after the leaving.
constexpr int cMaximVariacionsFiniquit = 1000;
const Money cCentFiniquit(100);

// The date parMesos months before the accrual date: its month's last day stays a last day,
// any other day is cut to the earlier month's length.
QDate DataMesosAbansFiniquit(const QDate& parData, int parMesos)
{
    // Going back 6 months from 30 June gives month 0, which becomes 12 of the year before, and the
    // last day stays last: 31 December. Going back 6 from 30 August is cut to the end of February.
    int mes = parData.month() - parMesos;
    int any = parData.year();
    while (mes < 1) {
        mes += 12;
        --any;
    }
    const int dia = parData.day() == parData.daysInMonth() ? DiesMesSou(mes, any) : qMin(parData.day(), DiesMesSou(mes, any));
    return QDate(any, mes, dia);
}

bool EsBaixaDelMesFiniquit(tPYCalcul& parMotor)
{
    // A cause of 1 is no leaving here: CalculaDiesMeritatsPaga treats it as the link between two
    // registrations of the same worker.
    const QDate baixa = tPYCalcul::LlegeixData(parMotor.dPYTRAx, "T_F_BAJA"_camp);
    const int mes = MesDePeriodeSou(PeriodeNomina(parMotor.dPYSAL));
    return tPYCalcul::LlegeixEnter(parMotor.dPYTRAx, "T_CAUSABAJ"_camp) > 1 && baixa.isValid() && mes > 0
           && baixa.year() == ExerciciConceptes(parMotor) && baixa.month() == mes;
}

// The sum of the payslip's unit prices of the concept digits of a list (up to 9).
Money SumaPreusLlistaFiniquit(const tPYDataSet* parNomina, const QString& parLlista)
{
    // The list "125" adds S_VUNIT 1, 2 and 5. Other characters add nothing but use up one of the
    // nine places, and a repeated digit is added again.
    Money suma;
    for (const QChar digit : parLlista.left(9))
        if (digit >= u'1' && digit <= u'9')
            suma += MonedaNumerada<"S_VUNIT">(parNomina, digit.unicode() - u'0');
    return suma;
}

}  // namespace

// ---- Extra pays

void tPYCalcul::CalculaFiniquitPagues()
{
    const tPeriode periode = PeriodeNomina(dPYSAL);
    if (periode == tpAny || EsPeriodeAtrassosPY(periode)
        || LlegeixText(dPYTRAx, "T_CALC_PEX"_camp).trimmed() == QLatin1String("P")) {
        PosaMoneda(dPYSAL, "S_FINPE_IM"_camp, Money());
        return;
    }
    // A fixed amount, even a zero one, switches the calculation off, and so does a payslip that is
    // not of the leaving month.
    if (!EsNul(dPYSAL, "S_FINPEXFI"_camp) || !EsBaixaDelMesFiniquit(*this)) {
        PosaMoneda(dPYSAL, "S_FINPE_IM"_camp, LlegeixMoneda(dPYSAL, "S_FINPEXFI"_camp));
        return;
    }
    const QString clau = DonaClauTarifaPaga();
    const Money actual = PercentatgeJornadaPY(dPYTRAx, LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp));
    Money total;
    for (int paga = 1; paga <= 6; ++paga) {
        const int mesos = LlegeixEnter(dPYTRAx, NomCampNumeratPY("C_PEPCOMP", paga));
        const Money diesPaga = MonedaNumerada(dPYTRAx, clau == QLatin1String("8") ? "C_PEG8DI" : "C_PEG1DI", paga);
        const QString llista = TextNumerat(dPYTRAx, clau == QLatin1String("8") ? "C_PEG8CO" : "C_PEG1CO", paga).trimmed();
        Money base;
        bool importNivell = false;
        // The level's amount N_IMPPAG counts just when the concept list is empty. A list without
        // months or days leaves the base at zero and the pay is skipped, with no fall back to the
        // level.
        if (!llista.isEmpty()) {
            if (mesos > 0 && diesPaga > Money())
                base = SumaPreusLlistaFiniquit(dPYSAL, llista);
        } else if (!MonedaNumerada<"N_IMPPAG">(dPYTRAx, paga).isZero()) {
            base = MonedaNumerada<"N_IMPPAG">(dPYTRAx, paga);
            importNivell = true;
        }
        if (base.isZero())
            continue;
        for (const tPartPagaFiniquit& part : CalculaDiesMeritatsPaga(paga, mesos, diesPaga)) {
            Money import;
            // The level's amount is taken as full time and cut to the part's percentage: 50.00 at
            // 50% for 10 days is 250.00.
            if (importNivell && part.Percentatge > Money()) {
                import = Producte(Quocient(Producte(base, part.Percentatge), cCentFiniquit), part.Dies);
            } else if (part.Percentatge != actual) {
                // Payslip prices are taken as already at the current percentage, so they are
                // scaled from it to the part's: 40.00 at a current 50% for 10 days worked at 100%
                // is 40 * 10 * 100 / 50 = 800.00. A percentage of zero stands for 100 on either
                // side, which also keeps the divisor from being zero.
                const Money variacio = part.Percentatge.isZero() ? cCentFiniquit : part.Percentatge;
                const Money referencia = importNivell || actual.isZero() ? cCentFiniquit : actual;
                import = Quocient(Producte(Producte(base, part.Dies), variacio), referencia);
            } else {
                import = Producte(base, part.Dies);
            }
            total += ArrodoneixCentims(import);
        }
    }
    PosaMoneda(dPYSAL, "S_FINPE_IM"_camp, total);
}

std::vector<tPYCalcul::tPartPagaFiniquit> tPYCalcul::CalculaDiesMeritatsPaga(int parPaga, int parMesos,
                                                                             const Money& parDiesPaga)
{
    // The parts come newest first, the first being the current registration. The result is empty
    // when the cache, the worker's row or the accrual dates are lacking.
    std::vector<tPartPagaFiniquit> parts;
    if (!cPYTRAx_V)
        return parts;
    tPosicioCachePY posicio(cPYTRAx_V);
    if (!PosicionaPYTRA_T(cPYTRAx_V, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp)))
        return parts;
    const int exercici = ExerciciConceptes(*this);
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    const bool ambExclosos = !LlegeixText(cPYEMP, "E_CALC_EXT"_camp).trimmed().isEmpty();
    const QDate pagament = DataNumeradaPY(dPYTRAx, "C_PEFPA", parPaga);
    const tPeriode periodePaga = tPeriode(tpExtra1 + parPaga - 1);
    tVariacionsTreballadorPY variacions;
    {
        // The inner block ends this position guard before the walk below, which has to start from
        // the row PosicionaPYTRA_T found and not from the end of the cache.
        tPosicioCachePY posicioVariacions(cPYTRAx_V);
        for (cPYTRAx_V->First(); TeFilaActual(cPYTRAx_V); cPYTRAx_V->Next())
            variacions.push_back(VariacioTreballadorDeFila(tFilaPYDataSet(*cPYTRAx_V)));
    }
    const auto diesNets = [&](const QDate& parInici, const QDate& parFi, const QDate& parAlta, const QDate& parBaixa) {
        // An invalid leaving date means the registration is still open, so the window's own end
        // applies. The excluded days are looked up just when some days overlap, since otherwise i
        // could fall after f.
        const QDate i = qMax(parInici, parAlta);
        const QDate f = parBaixa.isValid() ? qMin(parFi, parBaixa) : parFi;
        int dies = DiesSolapats(parAlta, parBaixa, parInici, parFi);
        if (ambExclosos && dies > 0)
            dies -= DiesMenysPaga(i, f);
        return dies;
    };

    QDate inici;
    QDate fi;
    // One month marks a pay earned by calendar year: the window is the whole year before, and this
    // year's days are added further down. Other pays look back from their accrual date: 6 months
    // from 30 June is 1 January to 30 June.
    if (parMesos == 1) {
        inici = QDate(exercici - 1, 1, 1);
        fi = QDate(exercici - 1, 12, 31);
    } else {
        fi = DataNumeradaPY(dPYTRAx, "C_PEFDEV", parPaga);
        inici = DataMesosAbansFiniquit(fi, parMesos).addDays(1);
    }
    if (!inici.isValid() || !fi.isValid())
        return parts;
    const Money llargada(inici.daysTo(fi) + 1);
    for (int n = 0; n < cMaximVariacionsFiniquit && TeFilaActual(cPYTRAx_V); ++n) {
        const QDate alta = LlegeixData(cPYTRAx_V, "T_F_ALTA"_camp);
        const QDate baixa = LlegeixData(cPYTRAx_V, "T_F_BAJA"_camp);
        const int variacio = LlegeixEnter(cPYTRAx_V, "T_NUMVAR"_camp);
        // Someone who leaves on or after the payment date has had this window paid, so its days
        // drop to zero and just the days after it count. For a 12-month pay of 30 days accrued and
        // paid on 30 June, a leaving on 31 October earns 123 days of the next window: 30 * 123 /
        // 365 = 10.11.
        bool guanya = !(baixa.isValid() && pagament.isValid() && baixa >= pagament);
        // A registration ended by a mere change earns the window only if a later one continues it
        // and it has no payslip of its own for this extra pay, so that the same days are not paid
        // twice.
        if (guanya && variacio < 999 && LlegeixEnter(cPYTRAx_V, "T_CAUSABAJ"_camp) == 1) {
            tPosicioCachePY posicioNomines(cPYSAL_PV);
            const bool ambNomina = cPYSAL_PV && PosicionaPYSAL_T(cPYSAL_PV, variacio, periodePaga);
            guanya = HiHaContinuacioPosterior(tFilaPYDataSet(*cPYTRAx_V), tFilaPYDataSet(*dPYTRAx), periodePaga, variacions)
                     && !ambNomina;
        }
        int dies = guanya ? diesNets(inici, fi, alta, baixa) : 0;
        Money part;
        if (parMesos == 1) {
            part = ArrodoneixMoneda(2, Quocient(Producte(parDiesPaga, Money(dies)), llargada));
            if (!baixa.isValid() || baixa.year() >= exercici) {
                // This year's days count whether or not last year's window was paid. With 30 days
                // a year, leaving on 31 March of a common year gives 30 * 90 / 365 = 7.40.
                const int diesAny = diesNets(QDate(exercici, 1, 1), QDate(exercici, 12, 31), alta, baixa);
                part += ArrodoneixMoneda(
                    2, Quocient(Producte(Money(diesAny), parDiesPaga), Money(QDate::isLeapYear(exercici) ? 366 : 365)));
            }
        } else {
            // The same window a year on, as far as the registration reaches it.
            const int seguent = diesNets(inici.addMonths(12), fi.addMonths(12), alta, baixa);
            if (seguent > 0)
                dies += seguent;
            part = ArrodoneixMoneda(2, Quocient(Producte(parDiesPaga, Money(dies)), llargada));
        }
        // Excluded days can outnumber the days worked, and a negative part would take from what
        // the other registrations earned.
        if (part < Money())
            part = Money();
        // The current registration takes its percentage from the payslip, the earlier ones from
        // their own row.
        const Money jornada =
            n == 0 ? LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp) : LlegeixMoneda(cPYTRAx_V, "T_PORCJORN"_camp);
        parts.push_back({part, PercentatgeJornadaPY(n == 0 ? dPYTRAx : cPYTRAx_V, jornada)});

        // The chain goes back only through rows of the same worker that were closed with cause 1
        // and a valid date; a real leaving breaks it, so earlier employments are not settled
        // again.
        cPYTRAx_V->Prior();
        if (cPYTRAx_V->Bof() || LlegeixEnter(cPYTRAx_V, "T_NUMERO"_camp) != treballador
            || LlegeixEnter(cPYTRAx_V, "T_CAUSABAJ"_camp) != 1 || !LlegeixData(cPYTRAx_V, "T_F_BAJA"_camp).isValid())
            break;
    }
    return parts;
}

// ---- Vacation

void tPYCalcul::CalculaFiniquitVacances()
{
    if (EsPeriodeAtrassosPY(PeriodeNomina(dPYSAL))) {
        PosaMoneda(dPYSAL, "S_FINVA_IM"_camp, Money());
        return;
    }
    const bool baixaDelMes = EsBaixaDelMesFiniquit(*this);
    std::vector<Money> diesVariacio;
    std::vector<Money> percentatges;
    Money dies;
    // The days are worked out in the leaving month alone. With a fixed amount they serve just for
    // the contribution lines, and a fixed zero falls through to the last branch, which writes
    // zero.
    if (EsNul(dPYSAL, "S_FINVACFI"_camp) && baixaDelMes) {
        dies = ArrodoneixMoneda(2, CalculaVacancesFiniquit(diesVariacio, cMaximVariacionsFiniquit - 1, percentatges));
        const Money base = SumaPreusLlistaFiniquit(dPYSAL, DonaConceptesVacances().trimmed());
        const Money actual = PercentatgeJornadaPY(dPYTRAx, LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp));
        Money total;
        if (!base.isZero())
            for (size_t n = 0; n < diesVariacio.size(); ++n) {
                // The two lists run in parallel, one entry for each registration. At a price of
                // 60.00 and a current 100%, 5 days earned at 50% come to 60 * 5 * 50 / 100 =
                // 150.00.
                if (diesVariacio[n].isZero())
                    continue;
                Money import = Producte(base, diesVariacio[n]);
                if (percentatges[n] != actual)
                    import = Quocient(Producte(import, percentatges[n].isZero() ? cCentFiniquit : percentatges[n]),
                                      actual.isZero() ? cCentFiniquit : actual);
                total += ArrodoneixCentims(import);
            }
        PosaMoneda(dPYSAL, "S_FINVA_IM"_camp, total);
    } else if (!LlegeixMoneda(dPYSAL, "S_FINVACFI"_camp).isZero()) {
        if (baixaDelMes)
            dies = CalculaVacancesFiniquit(diesVariacio, cMaximVariacionsFiniquit - 1, percentatges);
        PosaMoneda(dPYSAL, "S_FINVA_IM"_camp, LlegeixMoneda(dPYSAL, "S_FINVACFI"_camp));
    } else {
        PosaMoneda(dPYSAL, "S_FINVA_IM"_camp, Money());
    }
    // Under one day no lines are written, which also keeps the whole number of days that divides
    // the amount from being zero.
    if (!LlegeixMoneda(dPYSAL, "S_FINVA_IM"_camp).isZero() && LlegeixText(cPYEMP, "E_CALC_FIN"_camp).trimmed().isEmpty()
        && dies >= Money(1))
        GravaBasesVacancesCreta(dies);
}

void tPYCalcul::GravaBasesVacancesCreta(const Money& parDies)
{
    const int codiCC = DonaCodiBaseCC(0);
    const int codiAT = DonaCodiBaseAT(0);
    Money minima, minimaCopia, maximaTreballador, maximaGeneral;
    DonaBasesDiariesMinMax(minima, minimaCopia, maximaTreballador, maximaGeneral);
    const bool formacio = EsFormacion() || EsCotitzacioE();
    Money base = LlegeixMoneda(dPYSAL, "S_FINVA_IM"_camp);
    // A training contract ignores the vacation amount: its base is a monthly one, fixed on the
    // payslip or worked out from the minimum, and is later divided by 30 for each day.
    if (formacio)
        base = EsNul(dPYSAL, "S_BASECCFI"_camp)
                   ? ArrodoneixCentims(Producte(BaseMinimaFormacio(), DonaCoeficientFormacio()))
                   : LlegeixMoneda(dPYSAL, "S_BASECCFI"_camp);
    const int d = int(ArrodoneixMoneda(0, parDies).units() / Money(1).units());
    const QString clau = LlegeixText(dPYSAL, "S_CLV_CONT"_camp).trimmed();
    const bool ambLinies =
        LlegeixEnter(dPYSAL, "S_GRUPO"_camp) != 0 && clau != QLatin1String("999") && clau != QLatin1String("995");
    const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);

    int queden = d;
    QDate mes(baixa.year(), baixa.month(), 1);
    // The days fill the rest of the leaving month and then whole months. After a leaving on 20
    // January, 15 days and 600.00 become 21 to 31 January with 440.00 and 1 to 4 February with
    // 160.00. A leaving on the month's last day gives n = 0 and moves on to the next month.
    for (bool primer = true; queden > 0; primer = false, mes = mes.addMonths(1)) {
        const int primerDia = primer ? baixa.day() + 1 : 1;
        const int n = qMin(queden, mes.daysInMonth() - primerDia + 1);
        if (n <= 0)
            continue;
        queden -= n;
        // A training contract's days of the leaving month go without lines.
        if (formacio && primer)
            continue;
        const Money baseMes = ArrodoneixCentims(formacio ? Producte(Quocient(base, Money(30)), Money(n))
                                                         : Quocient(Producte(base, Money(n)), Money(d)));
        if (baseMes <= Money() || !ambLinies)
            continue;
        Money comuna = baseMes;
        Money professional = baseMes;
        if (!formacio) {
            // Each month's base is held between the daily limits times its own days. The upper
            // limit is raised to the lower one if it falls below, because qBound needs them in
            // order.
            comuna = qBound(ArrodoneixCentims(Producte(Money(n), minima)), comuna,
                            qMax(ArrodoneixCentims(Producte(Money(n), minima)), ArrodoneixCentims(Producte(Money(n), maximaTreballador))));
            // The second base has its own limits; the maximum is applied last and wins if the two
            // cross.
            professional = qMax(professional, ArrodoneixCentims(Producte(Money(n), minimaCopia)));
            professional = qMin(professional, ArrodoneixCentims(Producte(Money(n), maximaGeneral)));
        }
        const int diaFi = primerDia + n - 1;
        // Both lines cover the same days and differ in contribution code and base.
        if (comuna > Money())
            AfegeixLiniaPYLBC(mes.month(), primerDia, diaFi, QStringLiteral("C"), codiCC, MonedaATextePunt(comuna), false);
        if (professional > Money())
            AfegeixLiniaPYLBC(mes.month(), primerDia, diaFi, QStringLiteral("C"), codiAT, MonedaATextePunt(professional),
                              false);
    }
}
