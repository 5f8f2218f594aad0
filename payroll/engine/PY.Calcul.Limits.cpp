// Contribution limits and the bases of their own: artists (daily brackets by year), exempt
// extra-salary concepts, the daily clamp of a leave's base, hourly minimums, unpaid leave and
// the base of the registered days.

#include "PY.Calcul.h"

#include "PY.Calcul.Conceptes.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DiesLaborables.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"

#include <bit>
#include <vector>

using namespace conceptespy;

namespace {

// Computes contribution floors, ceilings and minimum bases for one payslip from its row (dPYSAL),
// the worker's row (dPYTRAx) and the base table cPYBAS. Amounts of the base table are reached by
// moving its shared cursor with PosicionaPYBAS and then reading the field, so a value needed after
// another positioning has to be copied first. Where no row is found, the methods go on with a zero
// amount or return zero. Monthly amounts become daily ones by dividing by 30, and the unpaid-leave
// methods derive their days from the registered days less the paid and coded ones.
constexpr int cGrupGeneralLimits = 12;
// Row of cPYBAS whose B_MINIMA serves as the reference amount for the exemption in
// CalculaExcesConceptesX.
constexpr int cGrupConceptesXLimits = 13;
// First and last year of the bracket table. They must match its columns: 2017 - 2008 + 1 gives the
// ten values of each row.
constexpr int cPrimerAnyTramsLimits = 2008;
constexpr int cDarrerAnyTramsLimits = 2017;

// Daily amounts of the artists' brackets, 2008 to 2017, in ten-thousandths.
constexpr qint64 cTramsArtistaLimits[3][10] = {
    {3480000, 3580000, 3620000, 3660000, 3700000, 3890000, 4080000, 4090000, 4130000, 4250000},
    {6260000, 6450000, 6510000, 6580000, 6650000, 6980000, 7330000, 7350000, 7420000, 7640000},
    {10470000, 10780000, 10890000, 11000000, 11110000, 11670000, 12250000, 12280000, 12400000, 12771000},
};

const Money cCentLimits(100);
const Money cTrentaLimits(30);

bool EsGrupMensualLimits(tPYDataSet* parTreballador, tPYDataSet* parNomina)
{
    return EsCotitzacioMensual(tFilaPYDataSet(*parTreballador), tFilaPYDataSet(*parNomina));
}

// The days of the payslip's month; 30 for a period that is no month.
int DiesMesNominaLimits(const tPYCalcul& parMotor)
{
    // MesDePeriodeSou yields 0 for a period that is no month, so the month has to be tested before
    // its length is asked for.
    const int mes = MesDePeriodeSou(PeriodeNomina(parMotor.dPYSAL));
    return mes > 0 ? DiesMesSou(mes, ExerciciConceptes(parMotor)) : 30;
}

// The payslip's days inside the registration of the month; 30 when it covers the whole month.
int DiesRegistreMesLimits(const tPYCalcul& parMotor)
{
    const int mes = MesDePeriodeSou(PeriodeNomina(parMotor.dPYSAL));
    // Unlike DiesMesNominaLimits, a period that is no month gives 0 days here, not 30.
    if (mes == 0)
        return 0;
    const int any = ExerciciConceptes(parMotor);
    const QDate inici(any, mes, 1);
    const QDate fi(any, mes, DiesMesSou(mes, any));
    const int dies = DiesSolapats(tPYCalcul::LlegeixData(parMotor.dPYTRAx, "T_F_ALTA"_camp),
                                  tPYCalcul::LlegeixData(parMotor.dPYTRAx, "T_F_BAJA"_camp), inici, fi);
    // A fully registered month counts as 30 whatever its length: 28 days of a 28-day February give
    // 30, while 27 of them stay 27.
    return dies >= DiesMesSou(mes, any) ? 30 : dies;
}

}  // namespace

// ---- Base table and small rules

bool tPYCalcul::PosicionaPYBAS(int parGrup)
{
    // Without an open base table no group is found, and the callers fall back to their zero
    // amounts.
    if (!cPYBAS || !cPYBAS->Active())
        return false;
    // The scan leaves the cursor on the first row of the group, which is what the callers read
    // next. When nothing matches, the cursor is left at the end, so no field may be read after a
    // false result.
    for (cPYBAS->First(); !cPYBAS->Eof(); cPYBAS->Next())
        if (LlegeixEnter(cPYBAS, "B_GRUPCOT"_camp) == parGrup)
            return true;
    return false;
}

Money tPYCalcul::DonaTramBaseArtista(int parAny, int parNumTram)
{
    // Brackets are numbered from 0 to 2 here, while CalculaBaseArtista turns them into rows 1 to 3
    // of the base table.
    if (parNumTram < 0 || parNumTram > 2)
        return Money();
    // Years outside the table take its nearest end: 2005 uses column 0 (2008) and 2020 uses column
    // 9 (2017).
    const int columna = qBound(cPrimerAnyTramsLimits, parAny, cDarrerAnyTramsLimits) - cPrimerAnyTramsLimits;
    // The table holds ten-thousandths, so 3480000 units are 348.
    return Money::fromUnits(cTramsArtistaLimits[parNumTram][columna]);
}

Money tPYCalcul::SumaConceptesCotitzables()
{
    // A concept whose key carries several of the letters C, A and X is added once, because the
    // letters are tested in a single condition.
    Money suma;
    for (int n = 1; n <= cNumConceptes; ++n) {
        const QString clau = TextNumerat<"C_CLACO">(dPYTRAx, n);
        if (clau.contains(u'C') || clau.contains(u'A') || clau.contains(u'X'))
            suma += ImportConcepte(dPYSAL, n);
    }
    return suma;
}

Money tPYCalcul::BaseMinimaFormacio()
{
    // Reads the minimum of the general row, or gives zero when that row is absent.
    return PosicionaPYBAS(cGrupGeneralLimits) ? LlegeixMoneda(cPYBAS, "B_MINIMA"_camp) : Money();
}

// A constant 1, which leaves any amount multiplied by it unchanged.
Money tPYCalcul::DonaCoeficientFormacio() { return Money(1); }

Money tPYCalcul::AplicaPercentatge(const Money& parPercentatge, const Money& parImport)
{
    // Multiplies before dividing, so 20 per cent of 50 is 1000 / 100 = 10. The result is not
    // brought to cents here; callers that need cents round it themselves.
    return Quocient(Producte(parImport, parPercentatge), cCentLimits);
}

bool tPYCalcul::TeBaseEspecial7()
{
    const QString clau = LlegeixText(dPYSAL, "S_CLV_CONT"_camp).trimmed();
    // Both conditions are needed: one of the two contract keys and a non-empty code "7" of the
    // worker.
    return (clau == QLatin1String("441") || clau == QLatin1String("541"))
           && !DonaCodiTreballador(tFilaPYDataSet(*dPYTRAx), QStringLiteral("7")).isEmpty();
}

bool tPYCalcul::EsContracte540AmbXH()
{
    const tFilaPYDataSet treballador(*dPYTRAx);
    // The contract key alone is not enough; the worker needs both code "X" and code "H".
    // DescomptaBasesSenseRetribucio relies on this to leave the bases untouched.
    return LlegeixText(dPYSAL, "S_CLV_CONT"_camp).trimmed() == QLatin1String("540")
           && !DonaCodiTreballador(treballador, QStringLiteral("X")).isEmpty()
           && !DonaCodiTreballador(treballador, QStringLiteral("H")).isEmpty();
}

void tPYCalcul::SumaConceptesEstatC(Money& parQuantitat, Money& parImport)
{
    // Both results are overwritten, so totals the caller brings in are lost.
    parQuantitat = Money();
    parImport = Money();
    // One bit per concept, where bit n stands for concept n without any shift.
    const quint32 estatC = ConceptesAmbLletra(tClauConcepte::Estat, u'C');
    // Each turn clears the lowest set bit. For concepts 3 and 5 the mask is 40: the first turn
    // gives n = 3 and leaves 40 & 39 = 32, the second gives n = 5 and leaves 0.
    for (quint32 conceptes = estatC; conceptes != 0; conceptes &= conceptes - 1) {
        const int n = std::countr_zero(conceptes);
        const Money quantitat = MonedaNumerada<"S_CANT">(dPYSAL, n);
        parQuantitat += quantitat;
        // Each quantity is priced with its own unit value before adding, since the total quantity
        // cannot be multiplied by one price.
        parImport += Producte(quantitat, MonedaNumerada<"S_VUNIT">(dPYSAL, n));
    }
}

// ---- Artists

Money tPYCalcul::CalculaBaseArtista(bool parPerAT)
{
    // The daily average over these days picks the bracket, and the same days later multiply the
    // daily amount, so both steps must use the same count.
    const int dies = DiesStatusR();
    const Money mitjana = Quocient(SumaConceptesCotitzables(), Money(dies));
    const int any = ExerciciConceptes(*this);
    // Row 4 applies when the average exceeds all three bracket amounts.
    int tram = 4;
    for (int n = 0; n < 3; ++n)
        if (mitjana <= DonaTramBaseArtista(any, n)) {
            // Brackets count from 0 and rows from 1. In 2017 an average of 500 is above 425 but
            // not above 764, so n = 1 and row 2 is used.
            tram = n + 1;
            break;
        }
    if (!PosicionaPYBAS(tram))
        return Money();
    const Money diariTram = LlegeixMoneda(cPYBAS, "B_ARTDIA"_camp);
    // Only the first bracket can go below the row's daily amount: it takes the lower of the two.
    // With B_ARTDIA at 250, an average of 200 gives 200 and one of 300 gives 250. The other
    // brackets take B_ARTDIA as it is.
    const Money diari = tram != 1 || mitjana >= diariTram ? diariTram : mitjana;
    const Money base = ArrodoneixCentims(Producte(Money(dies), diari));

    Money maxima;
    Money minima;
    if (parPerAT) {
        // For AT both limits come from the general row, whatever the worker's group.
        if (PosicionaPYBAS(cGrupGeneralLimits)) {
            maxima = AjustaImportExercici(LlegeixMoneda(cPYBAS, "B_MAXIMA"_camp));
            minima = LlegeixMoneda(cPYBAS, "B_MINIMA"_camp);
        }
    } else {
        const int grup = DonaGrupCotitzacioNomina();
        Money minimaGrup;
        if (PosicionaPYBAS(grup)) {
            maxima = AjustaImportExercici(LlegeixMoneda(cPYBAS, "B_MAXIMA"_camp));
            // From group 8 on the ceiling is held per day, so it is raised to a month before being
            // compared with a monthly base.
            if (grup >= 8)
                maxima = maxima * 30;
            // Read now because the search for row 6 below moves the cursor away from the worker's
            // group.
            minimaGrup = LlegeixMoneda(cPYBAS, "B_MINIMA"_camp);
        }
        // Groups under 3 keep their own minimum. The rest take thirty times the daily amount of
        // row 6, and fall back to their own minimum when that row is missing.
        if (grup < 3)
            minima = minimaGrup;
        else if (PosicionaPYBAS(6))
            minima = AjustaImportExercici(LlegeixMoneda(cPYBAS, "B_ARTDIA"_camp)) * 30;
        else
            minima = minimaGrup;
    }
    minima = ArrodoneixCentims(minima);
    // Only the minimum is scaled to the days worked, and over 30 whatever the month: a minimum of
    // 900 with 10 days becomes 300. With 30 days in a 31-day month it stays whole.
    if (dies < DiesMesNominaLimits(*this))
        minima = ArrodoneixCentims(Quocient(Producte(minima, Money(dies)), cTrentaLimits));
    // The ceiling is tested before the minimum, so it wins if the two should cross.
    if (maxima < base)
        return maxima;
    return qMax(base, minima);
}

// ---- Exempt extra-salary concepts

Money tPYCalcul::CalculaExcesConceptesX(int parConcepte)
{
    // Kept in concept order, because the exemption is used up in that order further down.
    std::vector<std::pair<int, Money>> conceptesX;
    Money suma;
    for (int n = 1; n <= cNumConceptes; ++n)
        if (TextNumerat<"C_CLACO">(dPYTRAx, n).contains(u'X')) {
            conceptesX.emplace_back(n, ImportConcepte(dPYSAL, n));
            suma += conceptesX.back().second;
        }
    // With nothing to exempt, the day counts and the base table are not consulted.
    if (suma.isZero())
        return Money();

    // The days that earn the exemption depend on the period: those registered in the year, those
    // of the extra pay less its incidences, or those registered in the month.
    const tPeriode periode = PeriodeNomina(dPYSAL);
    Money dies;
    if (periode == tpAny)
        dies = Money(DiesAltaAny(false, fThread, dPYTRAx, cPYTRAx_V, dPYSAL, dPYTRAx));
    else if (EsPeriodePagaPY(periode))
        dies = DiesAltaPaga(NumeroPagaExtra(periode)) - Money(DiesIncidenciaPaga());
    else
        dies = Money(DiesRegistreMesLimits(*this));
    // With a reference of 900 and 30 days, the daily part is 30, the days make 900 and the exempt
    // amount is 180.
    const Money referencia = PosicionaPYBAS(cGrupConceptesXLimits) ? LlegeixMoneda(cPYBAS, "B_MINIMA"_camp) : Money();
    // A fifth of the reference amount per day is exempt.
    Money exempt =
        ArrodoneixCentims(AplicaPercentatge(Money(20), Producte(Quocient(referencia, cTrentaLimits), dies)));
    // A total under the exempt amount leaves no excess in any concept.
    if (suma < exempt)
        return Money();
    // The exemption is spent concept by concept, so the earlier ones must be walked even though
    // only one is asked for. With 180 exempt and concepts of 100 and 120, the first leaves 0 and
    // 80 of exemption, the second leaves 40.
    for (const auto& [n, import] : conceptesX) {
        Money queda;
        if (exempt >= import) {
            exempt -= import;
        } else {
            queda = import - exempt;
            exempt = Money();
        }
        if (n == parConcepte)
            return queda;
    }
    // Reached when the concept asked for does not carry the X key.
    return Money();
}

// ---- Daily clamp and hourly minimum

Money tPYCalcul::LimitaBaseDiaria(const QString& parTipus, bool parBaseFixada, const Money& parBase)
{
    // The base goes through unclamped for arrears, a base already fixed, training workers, code
    // "E" workers, and whenever the working-day or the maternity percentage is not zero.
    if (EsPeriodeAtrassosPY(PeriodeNomina(dPYSAL)) || parBaseFixada || EsFormacion() || EsCotitzacioE()
        || !LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp).isZero() || !LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp).isZero())
        return parBase;
    const bool perAT = parTipus == QLatin1String("AT");
    const int grupNomina = DonaGrupCotitzacioNomina();
    // The minimum comes from the general row for AT and for agrarian JR workers, and from the
    // worker's own group otherwise.
    const int grup = perAT || EsAgrarioJR() ? cGrupGeneralLimits : grupNomina;
    Money minima = PosicionaPYBAS(grup) ? LlegeixMoneda(cPYBAS, "B_MINIMA"_camp) : Money();
    Money maxima;
    if (EsAgrarioJR()) {
        // The monthly minimum is spread over 23 days here instead of 30: 1035 becomes 45. The
        // ceiling B_MAXAGRJR is used undivided and is read from the worker's group, which moves
        // the cursor after the minimum has been taken.
        minima = ArrodoneixCentims(Quocient(minima, Money(23)));
        maxima = PosicionaPYBAS(grupNomina) ? AjustaImportExercici(LlegeixMoneda(cPYBAS, "B_MAXAGRJR"_camp)) : Money();
    } else if (EsCotitzacioB()) {
        maxima = PosicionaPYBAS(grup)
                     ? Quocient(AjustaImportExercici(LlegeixMoneda(cPYBAS, "B_MAXAGR"_camp)), cTrentaLimits)
                     : Money();
        minima = Quocient(minima, cTrentaLimits);
    } else {
        maxima = PosicionaPYBAS(grup) ? AjustaImportExercici(LlegeixMoneda(cPYBAS, "B_MAXIMA"_camp)) : Money();
        // Amounts of monthly groups, and those of the general row used for AT, are divided by 30;
        // the other groups' amounts are used as they stand.
        if (EsGrupMensualLimits(dPYTRAx, dPYSAL) || perAT) {
            maxima = Quocient(maxima, cTrentaLimits);
            minima = Quocient(minima, cTrentaLimits);
        }
    }
    // The minimum is tested first, so here the floor wins over the ceiling if they cross, the
    // reverse of CalculaBaseArtista.
    if (parBase <= minima)
        return minima;
    if (parBase >= maxima)
        return maxima;
    return parBase;
}

Money tPYCalcul::BaseMinimaPerHores(int parTipus, bool parModeDies)
{
    // Working days times contract hours, rounded before the concept hours are added: 20 days of
    // 7.5 hours give 150.
    Money hores = ArrodoneixMoneda(
        0, Producte(Money(DiesLaborablesPeriode(true, parModeDies)), LlegeixMoneda(dPYSAL, "S_HOR_CONT"_camp)));
    // The quantities of concepts in state C count as further hours.
    for (int n = 1; n <= cNumConceptes; ++n)
        if (TextNumerat<"C_STACR">(dPYTRAx, n).contains(u'C'))
            hores += MonedaNumerada<"S_CANT">(dPYSAL, n);
    const int grup = parTipus == 3 ? cGrupGeneralLimits : DonaGrupCotitzacioNomina();
    return PosicionaPYBAS(grup) ? Producte(hores, LlegeixMoneda(cPYBAS, "B_MINHOR"_camp)) : Money();
}

// ---- Unpaid leave

void tPYCalcul::CalculaBasesSenseRetribucio(Money& parBaseCC, Money& parBaseAT)
{
    // Both bases are cleared first, so every early exit leaves them at zero.
    parBaseCC = Money();
    parBaseAT = Money();
    int dies = DiesCodisMes(*this, QStringLiteral("S"));
    const int grup = DonaGrupCotitzacioNomina();
    if (dies == 0 || grup == 0)
        return;
    const Money reduccioMaternitat = LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp);
    // With a maternity reduction the days coded "S" are used directly. Otherwise they are rebuilt
    // from the registered days: 30 registered less 20 of base salary, 3 coded H or R and 2 of
    // benefit leave 5.
    if (reduccioMaternitat <= Money()) {
        const tFilaPYDataSet treballador(*dPYTRAx);
        const int registrats = LlegeixEnter(dPYSAL, "S_DIASALTA"_camp) - DiesSalariBase();
        const int d = EsJornadaParcialDies(&treballador) || EsJornadaParcialIrregular(&treballador)
                          ? registrats - DiesCodisMes(*this, QStringLiteral("EFIOQATMBHR"), true)
                          : registrats - DiesCodisMes(*this, QStringLiteral("HR")) - DiesPrestacio(QString());
        dies = d;
        // A 31-day month paid as 30 has one more unpaid day than the registered days show.
        if (d <= 30 && ComCobra() == QLatin1String("M") && EsPeriodeMesPY(PeriodeNomina(dPYSAL))
            && LlegeixEnter(dPYSAL, "S_DIASALTA"_camp) == 30 && DiesMesNominaLimits(*this) == 31)
            dies = d + 1;
    }
    // The subtraction can reach zero or less, and then no base is due.
    if (dies <= 0)
        return;
    const bool mensual = EsGrupMensualLimits(dPYTRAx, dPYSAL);
    const Money jornada = LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp);
    // The order matters for the cents: maternity reduction, division by 30, days and rounding,
    // then working-day percentage and a second rounding. A minimum of 900 over 10 days at 50 per
    // cent goes 30, 300, 150.
    const auto base = [&](const Money& parMinima, bool parDividaSempre) {
        Money b = parMinima;
        if (reduccioMaternitat > Money())
            b = AplicaPercentatge(cCentLimits - reduccioMaternitat, b);
        // The general row holds a monthly amount, so the AT base is divided even when the worker's
        // own group is daily.
        if (mensual || parDividaSempre)
            b = Quocient(b, cTrentaLimits);
        b = ArrodoneixCentims(Producte(b, Money(dies)));
        if (!jornada.isZero())
            b = ArrodoneixCentims(AplicaPercentatge(jornada, b));
        return b;
    };
    if (PosicionaPYBAS(grup))
        parBaseCC = base(LlegeixMoneda(cPYBAS, "B_MINIMA"_camp), false);
    if (PosicionaPYBAS(cGrupGeneralLimits))
        parBaseAT = base(LlegeixMoneda(cPYBAS, "B_MINIMA"_camp), true);
}

void tPYCalcul::DescomptaBasesSenseRetribucio(Money& parBaseCC, Money& parBaseAT, Money& parImportAT,
                                              Money& parImportCC, int& parDies)
{
    // The amounts and the days are pure results, cleared before any exit, while the two bases come
    // in with values and are reduced in place.
    parImportAT = Money();
    parImportCC = Money();
    parDies = 0;
    // A payslip without a contribution group is treated as having no leave days.
    const int s = DonaGrupCotitzacioNomina() == 0 ? 0 : DiesCodisMes(*this, QStringLiteral("S"));
    if (s < 1)
        return;
    const int diesMes = DiesMesNominaLimits(*this);
    if (LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp) > Money()) {
        parDies = s;
    } else {
        const tFilaPYDataSet treballador(*dPYTRAx);
        const int registrats = LlegeixEnter(dPYSAL, "S_DIASALTA"_camp) - DiesSalariBase();
        if (EsJornadaParcialDies(&treballador) || EsJornadaParcialIrregular(&treballador)) {
            parDies = registrats - DiesCodisMes(*this, QStringLiteral("EFIOQATMBHR"), true);
        } else {
            const int prestacio = DiesPrestacio(QString());
            const int vacances = DiesCodisMes(*this, QStringLiteral("HR"));
            parDies = registrats - vacances - prestacio;
            // A 31st day is added back for a monthly group only when there are days coded H or R
            // and no benefit days.
            if (EsGrupMensualLimits(dPYTRAx, dPYSAL) && diesMes == 31 && prestacio == 0 && vacances > 0)
                ++parDies;
        }
    }
    // A single leave day in a 31-day month paid as 30 vanishes in the subtraction: 30 registered
    // less 30 of base salary is 0. It is restored here.
    if (parDies == 0 && s == 1 && ComCobra() == QLatin1String("M") && diesMes == 31
        && LlegeixEnter(dPYSAL, "S_DIASALTA"_camp) == 30)
        parDies = 1;
    parImportCC = CalculaCasella(QStringLiteral("SINRET"), QStringLiteral("C"));
    parImportAT = CalculaCasella(QStringLiteral("SINRET"), QStringLiteral("A"));
    // For this contract the two amounts and the days are still handed back, but the bases are not
    // reduced.
    if (!EsContracte540AmbXH()) {
        parBaseCC -= parImportCC;
        parBaseAT -= parImportAT;
    }
}

// ---- Base of the registered days

Money tPYCalcul::ProrrateigaBasePerDiesAlta(const Money& parBase)
{
    const Money arrodonida = ArrodoneixCentims(parBase);
    const tPeriode periode = PeriodeNomina(dPYSAL);
    const int mes = MesDePeriodeSou(periode);
    const int any = ExerciciConceptes(*this);
    // Stays zero unless the worker left in this very month with a leaving cause of 2 or more.
    Money extra;
    const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
    if (LlegeixEnter(dPYTRAx, "T_CAUSABAJ"_camp) >= 2 && mes > 0 && baixa.isValid() && baixa.year() == any
        && baixa.month() == mes) {
        // The holidays a leaving settles are contributed as days of registration.
        std::vector<Money> diesVariacio;
        std::vector<Money> percentatges;
        Money vacances = CalculaVacancesFiniquit(diesVariacio, 999, percentatges);
        // A fraction of a holiday counts as a full day, so 0.3 becomes 1 instead of being lost in
        // the rounding below.
        if (vacances > Money() && vacances < Money(1))
            vacances = Money(1);
        extra = ArrodoneixMoneda(0, vacances);
    }
    const Money dies = Money(LlegeixEnter(dPYSAL, "S_DIASALTA"_camp)) + extra;
    // A completed month keeps the whole base, as does any period that is neither a month nor the
    // year. The year goes on to the proration.
    if ((mes > 0 && dies >= Money(DiesMesSou(mes, any))) || (mes == 0 && periode != tpAny))
        return arrodonida;
    // Takes the unrounded base so that cents are rounded once: 1500 with 10 registered days and 2
    // of holidays gives 12 x 50 = 600.
    return ArrodoneixCentims(Producte(dies, Quocient(parBase, cTrentaLimits)));
}
