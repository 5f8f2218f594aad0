// Regulatory bases of a leave: the daily bases from the contribution bases of the months
// before it (with the arrears settled later for them), the daily base limits, and the daily
// regulatory bases of a sickness, accident or maternity leave.

#include "PY.Calcul.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Calendaris.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DiesLaborables.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"

using namespace conceptespy;

namespace {

// PYBAS group whose B_MINIMA and B_MAXIMA serve as the general limits here, whatever the worker's
// own group is.
constexpr int cGrupGeneralBasesReg = 12;
// Ceiling of a day divisor: BaseDiariaDeSuma and HoresExtraAnteriorsPerDia divide by 365 at most,
// so 400 counted days still divide by 365.
constexpr int cDiesMaximsBasesReg = 365;
// Turns a monthly amount into a daily one whatever the real length of the month: 1200 gives 40 in
// February as in March. It is a Money so that it can go straight into Quocient.
const Money cTrentaBasesReg(30);

// Relies on the twelve month periods being consecutive values from tpMes1: month 1 gives tpMes1
// itself and month 3 gives tpMes1 + 2. parMes must be 1 to 12.
tPeriode PeriodeDelMesBasesReg(int parMes) { return tPeriode(tpMes1 + parMes - 1); }

// The month goes first in DiesMesSou but the year goes first in QDate; swapping them compiles
// without complaint.
QDate DarrerDiaMesBasesReg(int parAny, int parMes) { return QDate(parAny, parMes, DiesMesSou(parMes, parAny)); }

// A money field of the current row that the table may not have: 0 without it.
Money MonedaSiHiEsBasesReg(const tPYDataSet* parDataSet, const char* parCamp)
{
    // FindField is asked first so that a table without the column yields 0 instead of reaching the
    // read by name.
    if (!tPYCalcul::TeFilaActual(parDataSet) || !parDataSet->FindField(QLatin1String(parCamp)))
        return Money();
    return tPYCalcul::LlegeixMoneda(parDataSet, parCamp);
}

// No current row, no such column and a null value all count as empty. BaseReguladoraBaixa needs
// this apart from the amount, because a stored 0 and a field never filled are handled differently
// there.
bool EsNulSiHiEsBasesReg(const tPYDataSet* parDataSet, const char* parCamp)
{
    return !tPYCalcul::TeFilaActual(parDataSet) || !parDataSet->FindField(QLatin1String(parCamp))
           || parDataSet->FieldByName(parCamp).IsNull();
}

// The caches of one exercise: the payslips, the worker rows and the calendars.
struct tCachesAnyBasesReg {
    // The three pointers are borrowed from the engine and any of them may be null, so they are
    // tested before a walk uses them.
    tPYDataSet* Nomines = nullptr;
    tPYDataSet* Treballadors = nullptr;
    tPYDataSet* Calendaris = nullptr;
    // Tells which exercise the caches belong to. It is passed on to DonaVariacioAnteriorData, so
    // the variation is looked up in the same exercise as the rows that are then read.
    bool Anterior = false;
    int Any = 0;
};

// Both exercises' caches that a walk back over the months reads; their rows are put back as they
// were when the walk ends.
struct tCachesBasesReg {
    // Declare it before the first row is moved: the positions are taken here, from the payslip and
    // worker caches of both exercises. Being a local object, it also puts the rows back on an
    // early return, such as the one for a carried base. The calendar caches' positions are not
    // kept.
    tCachesBasesReg(const tPYCalcul& parMotor, int parExercici)
        : Actual{parMotor.cPYSAL_PV, parMotor.cPYTRAx_V, parMotor.cPYINT_V, false, parExercici},
          Anterior{parMotor.cPYSALAnt_PV, parMotor.cPYTRAxAnt_V, parMotor.cPYINTAnt_V, true, parExercici - 1},
          fNomines(parMotor.cPYSAL_PV), fTreballadors(parMotor.cPYTRAx_V), fNominesAnt(parMotor.cPYSALAnt_PV),
          fTreballadorsAnt(parMotor.cPYTRAxAnt_V)
    {
    }
    const tCachesAnyBasesReg Actual;
    const tCachesAnyBasesReg Anterior;

private:
    // Each of these holds the position of one cache for as long as the walk's object lives.
    tPosicioCachePY fNomines;
    tPosicioCachePY fTreballadors;
    tPosicioCachePY fNominesAnt;
    tPosicioCachePY fTreballadorsAnt;
};

// Steps a walk back over the months a month (from January into the previous exercise's December
// when that one is open); the caches of the month's year, or null where the walk ends.
const tCachesAnyBasesReg* MesAnteriorBasesReg(int& parAny, int& parMes, bool& parEnAnterior, bool parAnteriorObert,
                                              const tCachesAnyBasesReg& parActual, const tCachesAnyBasesReg& parAnterior)
{
    // The step comes before the read, so a walk started at the leave's month never takes that
    // month itself. A leave in March reads February first.
    if (--parMes == 0) {
        // A walk may cross a year's end just once: it stops at January of the previous exercise,
        // or at January of the current one when the previous is not open. parMes is then left at
        // 0, so callers must not use the month after a null result.
        if (parEnAnterior || !parAnteriorObert)
            return nullptr;
        // The three values change together: January 2024 becomes December 2023 with the previous
        // exercise's caches chosen from then on.
        parEnAnterior = true;
        --parAny;
        parMes = 12;
    }
    const tCachesAnyBasesReg& caches = parEnAnterior ? parAnterior : parActual;
    // An exercise without payslips or without worker rows ends the walk; a missing calendar does
    // not.
    return caches.Nomines && caches.Treballadors ? &caches : nullptr;
}

}  // namespace

// ---- Shared by the units of the bases

bool tPYCalcul::ContinuaVariacio(tPYDataSet* parPYTRA, const QDate& parAltaPosterior, const Money& parPorcJornada,
                                 const QString& parClauContracte)
{
    // The row tested is the current one of parPYTRA, the earlier variation; the other arguments
    // describe the later one it should run into. Nothing is moved here, so callers step with
    // Prior() themselves.
    const QDate baixa = LlegeixData(parPYTRA, "T_F_BAJA"_camp);
    // The leaving date must fall on the eve of the later registration: leaving on 14 March
    // continues into 15 March, not into 16 March. The isValid test matters because two invalid
    // dates compare equal in Qt, and a missing leaving date would otherwise match a missing
    // registration date. Working time and contract key must be the same too.
    return TeFilaActual(parPYTRA) && LlegeixEnter(parPYTRA, "T_CAUSABAJ"_camp) == 1 && baixa.isValid()
           && baixa.addDays(1) == parAltaPosterior && LlegeixMoneda(parPYTRA, "T_PORCJORN"_camp) == parPorcJornada
           && LlegeixText(parPYTRA, "T_CLV_CONT"_camp) == parClauContracte;
}

int tPYCalcul::DiesBaseMes(tPYDataSet* parPYTRA, tPYDataSet* parCalendari, int parAny, int parMes)
{
    // Counts the days of the month that fall within the registration of the current row, so the
    // caller must already have placed parPYTRA on the variation wanted.
    const int solapats = DiesSolapats(LlegeixData(parPYTRA, "T_F_ALTA"_camp), LlegeixData(parPYTRA, "T_F_BAJA"_camp),
                                      QDate(parAny, parMes, 1), DarrerDiaMesBasesReg(parAny, parMes));
    // Kept in a named local because a pointer to its text is handed on below; without a calendar
    // that pointer is null.
    const std::optional<QString> dies = DiesCalendariVariacio(parCalendari, LlegeixEnter(parPYTRA, "T_NUMVAR"_camp));
    // Days coded H or R in the calendar are taken off: 30 registered days with 2 such days leave
    // 28.
    const int festius =
        DiesCodisMesPeriode(parAny, dies ? &*dies : nullptr, PeriodeDelMesBasesReg(parMes), QStringLiteral("HR"));
    // Coded days can exceed the registered ones when the variation covers just part of the month,
    // and a negative count would eat into the days of other months.
    return qMax(0, solapats - festius);
}

Money tPYCalcul::CampPYBAS(int parGrup, const char* parCamp)
{
    // Moves cPYBAS to the group's row as a side effect. A group without a row gives 0, which the
    // callers then treat as the amount of the limit.
    return PosicionaPYBAS(parGrup) ? LlegeixMoneda(cPYBAS, parCamp) : Money();
}

Money tPYCalcul::DadaEspecialMoneda(const char* parCodi)
{
    // Reads from the current worker row, dPYTRAx, not from the rows a walk is on.
    return TexteAMonedaPunt(DonaCodiTreballador(tFilaPYDataSet(*dPYTRAx), QLatin1String(parCodi)));
}

Money tPYCalcul::BaseDiariaDeSuma(const Money& parSuma, int parDies)
{
    // Without days there is no daily base: the result is 0 rather than a division by zero.
    if (parDies <= 0)
        return Money();
    // Rounding to cents happens once, after the division: 1000 over 30 days gives 33.33.
    return ArrodoneixCentims(Quocient(parSuma, Money(qMin(parDies, cDiesMaximsBasesReg))));
}

Money tPYCalcul::SumaBasesAtrassosPYLBC(int parTipus, int parNumTra, int parAnyCot, int parMesCot, int parNumVar)
{
    // The query brings the arrears lines of one variation for both arrears periods, whatever month
    // they belong to; the month and year are matched in the loop. It runs once per call, so a walk
    // opens one query for each payslip it adds.
    const std::unique_ptr<DbQuery> consulta = fThread->GetConnexioEmpresa().Open(
        QStringLiteral("SELECT * FROM PYLBC\r\nWHERE (C_NUMTRA=:pC_NUMTRA) AND\r\n(C_NUMVAR=:pC_NUMVAR) AND\r\n"
                       "((C_PERIODO=:pC_PERIODO_A) OR (C_PERIODO=:pC_PERIODO_AA))"),
        DbParams({{QStringLiteral("pC_NUMTRA"), parNumTra},
                  {QStringLiteral("pC_NUMVAR"), parNumVar},
                  {QStringLiteral("pC_PERIODO_A"), TexteCodiPeriodeSou(tpAtrassos)},
                  {QStringLiteral("pC_PERIODO_AA"), TexteCodiPeriodeSou(tpAtrassosAnt)}}));
    // The callers number the kinds in two ways: CalculaBaseReguladoraDiaria passes 2 or 3, the
    // others 0 or 1. Here 0 and 2 select the CC codes and the remaining values the AT codes.
    const bool comuna = parTipus == 0 || parTipus == 2;
    Money suma;
    while (consulta->Next()) {
        const QString tipLiq = consulta->Value(QStringLiteral("C_TIP_LIQ")).toString().trimmed();
        // A line counts when its data type is C, its settlement type is L03 or V03, and its
        // contribution month and year are those asked for. Arrears paid in June for March
        // therefore go to March's base.
        if (consulta->Value(QStringLiteral("C_TIP_DATO")).toString().trimmed() != QLatin1String("C")
            || (tipLiq != QLatin1String("L03") && tipLiq != QLatin1String("V03"))
            || consulta->Value(QStringLiteral("C_MES_COT")).toInt() != parMesCot
            || consulta->Value(QStringLiteral("C_ANO_COT")).toInt() != parAnyCot)
            continue;
        const int codi = consulta->Value(QStringLiteral("C_CODIGO")).toInt();
        // The code test depends on the kind of base, so the same set of lines can give different
        // sums for CC and AT.
        if (comuna ? EsCodiBaseCC(codi) : EsCodiBaseAT(codi))
            suma += TexteAMonedaPunt(consulta->Value(QStringLiteral("C_VALOR")).toString());
    }
    return suma;
}

// ---- Daily base of the earlier months

namespace {

// The criteria amounts of the class ("C" or "A") on the payslip, to cents each, plus its
// prorated extra pays.
Money ImportCriterisBasesReg(tPYCalcul& parMotor, const tPYDataSet* parNomina, QChar parClasse)
{
    // The classes are read from the worker row in dPYTRAx while the amounts come from parNomina,
    // which may be a payslip of the cache. S_PROR_PEX is added once, after the loop, for either
    // class.
    Money suma;
    for (int n = 1; n <= cNumConceptes; ++n)
        if (TextNumerat<"C_CLACO">(parMotor.dPYTRAx, n).contains(parClasse))
            suma += ImportConcepte(parNomina, n);
    return suma + tPYCalcul::LlegeixMoneda(parNomina, "S_PROR_PEX"_camp);
}

// Whether the payslip cache's row is the payslip being calculated.
bool EsNominaEnCalculBasesReg(tPYCalcul& parMotor, const tPYDataSet* parNomina)
{
    // Identity is the variation plus the period, with the period trimmed on both sides so that
    // padding cannot make the same payslip look like another one. Callers use dPYSAL in place of
    // the cache's row when this holds.
    return tPYCalcul::LlegeixEnter(parNomina, "S_NUMVAR"_camp)
               == tPYCalcul::LlegeixEnter(parMotor.dPYSAL, "S_NUMVAR"_camp)
           && tPYCalcul::LlegeixText(parNomina, "S_PERIODO"_camp).trimmed()
                  == tPYCalcul::LlegeixText(parMotor.dPYSAL, "S_PERIODO"_camp).trimmed();
}

}  // namespace

Money tPYCalcul::CalculaBaseReguladoraDiaria(int parTipus, const QDate& parData)
{
    // Kind 3 asks for the AT base and anything else for the CC one. The result is the sum of the
    // bases of up to three earlier months over the sum of their days; when not one month
    // qualifies, the leave's own month is used instead.
    const bool perAT = parTipus == 3;
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    const int variacioActual = LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp);
    const Money jornada = LlegeixMoneda(dPYTRAx, "T_PORCJORN"_camp);
    const QString clau = LlegeixText(dPYTRAx, "T_CLV_CONT"_camp);
    // Decided once from the payslip, with dPYSAL standing in when the cache has no current row. It
    // selects the test each earlier month must pass below.
    const bool c3 = EsClauContracte3Calcul(
        LlegeixText(TeFilaActual(cPYSAL_PV) ? cPYSAL_PV : dPYSAL, "S_CLV_CONT"));
    const int exercici = ExerciciConceptes(*this);
    const bool anteriorObert = fThread->ConnexioEmpresaAnterior().Connected();
    const tCachesBasesReg anys(*this, exercici);
    const tCachesAnyBasesReg& actual = anys.Actual;
    const tCachesAnyBasesReg& anterior = anys.Anterior;

    // A leave dated before the exercise starts its walk directly in the previous exercise's
    // caches.
    bool enAnterior = parData.year() < exercici && anteriorObert;
    int any = parData.year();
    int mes = parData.month();
    Money suma;
    int dies = 0;
    int mesosComptats = 0;
    int variacioEnCurs = variacioActual;
    QDate altaEnCurs = LlegeixData(dPYTRAx, "T_F_ALTA"_camp);
    // The lambda captures any and mes by reference, so it adds the month the walk has reached.
    // Both caches must already stand on the row of parVariacio: the base is read from the payslip
    // and the days from the worker row.
    const auto afegeixMes = [&](const tCachesAnyBasesReg& parCaches, int parVariacio) {
        suma += LlegeixMoneda(parCaches.Nomines, perAT ? "S_BASEAT" : "S_BASECC")
                + SumaBasesAtrassosPYLBC(parTipus, treballador, any, mes, parVariacio);
        dies += DiesBaseMes(parCaches.Treballadors, parCaches.Calendaris, any, mes);
    };
    // Up to three months are taken, and the first one that fails a test ends the walk; a gap is
    // not skipped to reach an older month.
    for (int pas = 0; pas < 3; ++pas) {
        const tCachesAnyBasesReg* cachesMes = MesAnteriorBasesReg(any, mes, enAnterior, anteriorObert, actual, anterior);
        if (!cachesMes)
            break;
        const tCachesAnyBasesReg& caches = *cachesMes;
        const tPeriode periode = PeriodeDelMesBasesReg(mes);
        // Looking at the last day of the month finds the latest variation in it, and the inner
        // loop then goes back from there to the earlier ones.
        const int variacio = DonaVariacioAnteriorData(enAnterior, DarrerDiaMesBasesReg(any, mes));
        if (!PosicionaPYTRA_T(caches.Treballadors, variacio))
            break;
        // The same variation as in the later month needs no check. A different one must run
        // without a gap into the registration date last taken, with the same working time and
        // contract key.
        if (variacio != variacioEnCurs && !ContinuaVariacio(caches.Treballadors, altaEnCurs, jornada, clau))
            break;
        // The month counts only for a worker the daily base is meant for.
        const QString clauFila = LlegeixText(caches.Treballadors, "T_CLV_CONT"_camp);
        // A worker under a class 3 contract key needs that class in the earlier row as well; any
        // other worker needs a non-zero working time percentage there.
        const bool valid =
            c3 ? EsClauContracte3Calcul(clauFila) : !LlegeixMoneda(caches.Treballadors, "T_PORCJORN"_camp).isZero();
        // EsPeriodeACalcular is asked just for months of the current exercise. The payslip is
        // positioned last, and afegeixMes depends on that position.
        if (!valid || (!enAnterior && !EsPeriodeACalcular(periode))
            || !PosicionaPYSAL_T(caches.Nomines, variacio, periode))
            break;
        afegeixMes(caches, variacio);
        ++mesosComptats;
        variacioEnCurs = variacio;
        // Must be read before the inner loop, which moves the worker cache away from this row.
        altaEnCurs = LlegeixData(caches.Treballadors, "T_F_ALTA"_camp);

        // The earlier rows the variation continues add their own payslips of the month.
        QDate altaFila = altaEnCurs;
        // Set when the month also has a payslip of a variation that does not continue. The month
        // already added stays, but the walk goes no further back.
        bool atura = false;
        for (caches.Treballadors->Prior(); !caches.Treballadors->Bof(); caches.Treballadors->Prior()) {
            if (LlegeixEnter(caches.Treballadors, "T_NUMERO"_camp) != treballador)
                break;
            const int variacioFila = LlegeixEnter(caches.Treballadors, "T_NUMVAR"_camp);
            // altaFila moves back with each row accepted, so the chain is checked link by link: a
            // row ending on 9 March fits one starting on 10 March, and the next must end the day
            // before that first row began.
            if (!ContinuaVariacio(caches.Treballadors, altaFila, jornada, clau)) {
                atura = PosicionaPYSAL_T(caches.Nomines, variacioFila, periode);
                break;
            }
            if (PosicionaPYSAL_T(caches.Nomines, variacioFila, periode))
                afegeixMes(caches, variacioFila);
            altaFila = LlegeixData(caches.Treballadors, "T_F_ALTA"_camp);
        }
        if (atura)
            break;
    }

    // Reached when the walk added nothing, for instance when the worker was registered in the
    // month of the leave.
    if (mesosComptats == 0) {
        // The leave's own month.
        const bool delExercici = parData.year() == exercici;
        const tCachesAnyBasesReg& caches = delExercici || !anteriorObert ? actual : anterior;
        suma = Money();
        const int variacio = LlegeixEnter(dPYSAL, "S_NUMVAR"_camp);
        const tPeriode periode = PeriodeDelMesBasesReg(parData.month());
        tPYDataSet* nomina = nullptr;
        if (caches.Nomines && PosicionaPYSAL_T(caches.Nomines, variacio, periode))
            nomina = EsNominaEnCalculBasesReg(*this, caches.Nomines) ? dPYSAL : caches.Nomines;
        // For this contract the month's amount is H times X over 100, from the worker's special
        // data: 800 and 50 give 400. The payslip is then not read for the amount.
        if (EsContracte540AmbXH()) {
            suma = ArrodoneixCentims(Quocient(Producte(DadaEspecialMoneda("H"), DadaEspecialMoneda("X")), Money(100)));
        } else if (nomina && parData != LlegeixData(dPYTRAx, "T_F_ALTA"_camp)) {
            // Has to run before the sum, which reads S_PROR_PEX. It is done just for the payslip
            // being calculated; one from the cache is taken with the value it has.
            if (nomina == dPYSAL)
                CalculaProrrataPaguesExtra();
            suma = ImportCriterisBasesReg(*this, nomina, perAT ? u'A' : u'C');
        } else if (nomina) {
            suma = LlegeixMoneda(nomina, perAT ? "S_BASEAT" : "S_BASECC");
        }
        dies = 0;
        if (caches.Treballadors && PosicionaPYTRA_T(caches.Treballadors, variacio)) {
            const std::optional<QString> calendari = DiesCalendariVariacio(caches.Calendaris, variacio);
            // DiesBaseMes has already removed the H and R days; the days with the other codes come
            // off here. If nothing is left, BaseDiariaDeSuma returns 0.
            dies = DiesBaseMes(caches.Treballadors, caches.Calendaris, parData.year(), parData.month())
                   - DiesCodisMesPeriode(parData.year(), calendari ? &*calendari : nullptr, periode,
                                         QStringLiteral("MBEIOQFATS"));
        }
        // The minimum applies in this branch alone and to the month's amount, before it is divided
        // by days: with a minimum of 1000, a sum of 900 over 25 days gives 40 instead of 36.
        Money minima = BaseMinimaPerHores(perAT ? 3 : 2, true);
        // Special data 7 can raise the minimum but never lower it.
        if (TeBaseEspecial7())
            minima = qMax(minima, DadaEspecialMoneda("7"));
        if (suma < minima)
            suma = minima;
    }
    return BaseDiariaDeSuma(suma, dies);
}

// ---- Averaged daily base of the agrarian scheme

Money tPYCalcul::CalculaBaseReguladoraMitjana(int parTipus, int parMesos, const QDate& parData)
{
    // Kind 1 is AT here, unlike in CalculaBaseReguladoraDiaria where it is 3. This method averages
    // daily amounts worked out month by month, instead of dividing one total by all the days, and
    // then applies the daily maximum.
    const bool perAT = parTipus == 1;
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    const Money jornada = LlegeixMoneda(dPYTRAx, "T_PORCJORN"_camp);
    const QString clau = LlegeixText(dPYTRAx, "T_CLV_CONT"_camp);
    const int exercici = ExerciciConceptes(*this);
    const bool anteriorObert = fThread->ConnexioEmpresaAnterior().Connected();
    const tCachesBasesReg anys(*this, exercici);
    const tCachesAnyBasesReg& actual = anys.Actual;
    const tCachesAnyBasesReg& anterior = anys.Anterior;
    // diaMes walks over the contribution lines, so their position is kept as well; tCachesBasesReg
    // does not cover them.
    tPosicioCachePY posicioLinies(dPYLBC_V);
    const bool agrariJR = EsAgrarioJR();

    // Days d and bases e of one variation's payslip of the month.
    const auto diaMes = [&](const tCachesAnyBasesReg& parCaches, int parVariacio, int parAny, int parMes) {
        // The payslip cache, and for the calendar-day count the worker cache too, must be on the
        // row of parVariacio before the call.
        const tPeriode periode = PeriodeDelMesBasesReg(parMes);
        const std::optional<QString> calendari = DiesCalendariVariacio(parCaches.Calendaris, parVariacio);
        const QString* diesCal = calendari ? &*calendari : nullptr;
        int d = 0;
        if (agrariJR)
            d = DonaQuantitatCriteriC(tFilaPYDataSet(*dPYTRAx), tFilaPYDataSet(*parCaches.Nomines));
        else
            d = DiesSolapats(LlegeixData(parCaches.Treballadors, "T_F_ALTA"_camp),
                             LlegeixData(parCaches.Treballadors, "T_F_BAJA"_camp), QDate(parAny, parMes, 1),
                             DarrerDiaMesBasesReg(parAny, parMes))
                - DiesCodisMesPeriodeSenseMajuscules(parAny, diesCal, periode, QStringLiteral("MBEIOQFATS"));
        Money e;
        if (dPYLBC_V && PosicionaPYLBC_T(dPYLBC_V, treballador, parVariacio, periode, true)) {
            // The lines of one payslip lie together from the position found, so the loop runs
            // until the worker, the variation or the period changes.
            for (; TeFilaActual(dPYLBC_V) && LlegeixEnter(dPYLBC_V, "C_NUMTRA"_camp) == treballador
                   && LlegeixEnter(dPYLBC_V, "C_NUMVAR"_camp) == parVariacio
                   && LlegeixText(dPYLBC_V, "C_PERIODO"_camp) == TexteCodiPeriodeSou(periode);
                 dPYLBC_V->Next()) {
                const int codi = LlegeixEnter(dPYLBC_V, "C_CODIGO"_camp);
                // Ordinary settlement lines, L00, are taken here; the arrears lines are added
                // afterwards through SumaBasesAtrassosPYLBC, so the two sets do not overlap.
                if (LlegeixText(dPYLBC_V, "C_TIP_DATO"_camp) != QLatin1String("C")
                    || LlegeixText(dPYLBC_V, "C_TIP_LIQ"_camp) != QLatin1String("L00")
                    || !(perAT ? EsCodiBaseAT(codi) : EsCodiBaseCC(codi)))
                    continue;
                bool ambIncidencia = false;
                // A line is dropped whole if one of its days carries a leave or absence code in
                // the calendar; no part of its amount is kept. Without a calendar the loop does
                // not run and the line counts.
                for (int dia = LlegeixEnter(dPYLBC_V, "C_DIA_INI"_camp);
                     dia <= LlegeixEnter(dPYLBC_V, "C_DIA_FIN"_camp) && diesCal; ++dia) {
                    // The day is held within the month so that the date is valid: a line ending on
                    // day 31 in a 30-day month looks at day 30 again.
                    const QDate data(parAny, parMes, qBound(1, dia, DiesMesSou(parMes, parAny)));
                    if (QStringLiteral("MBEIOQFATS").contains(LletraDelDia(*diesCal, data.dayOfYear()).toUpper()))
                        ambIncidencia = true;
                }
                if (!ambIncidencia)
                    e += TexteAMonedaPunt(LlegeixText(dPYLBC_V, "C_VALOR"_camp));
            }
        }
        e += SumaBasesAtrassosPYLBC(parTipus, treballador, parAny, parMes, parVariacio);
        // A payslip with no days left adds 0 instead of dividing by zero.
        return d > 0 ? Quocient(e, Money(d)) : Money();
    };

    bool enAnterior = parData.year() < exercici && anteriorObert;
    int any = parData.year();
    int mes = parData.month();
    Money sumaDiaris;
    int mesosComptats = 0;
    for (int pas = 0; pas < parMesos; ++pas) {
        const tCachesAnyBasesReg* cachesMes = MesAnteriorBasesReg(any, mes, enAnterior, anteriorObert, actual, anterior);
        if (!cachesMes)
            break;
        const tCachesAnyBasesReg& caches = *cachesMes;
        const tPeriode periode = PeriodeDelMesBasesReg(mes);
        const int variacio = DonaVariacioAnteriorData(enAnterior, DarrerDiaMesBasesReg(any, mes));
        // The variation must also exist in the current exercise's worker cache, even for a month
        // of the previous exercise. The positions in the month's own caches are taken last, ready
        // for diaMes.
        if (!PosicionaPYTRA_T(cPYTRAx_V, variacio) || (!enAnterior && !EsPeriodeACalcular(periode))
            || !PosicionaPYTRA_T(caches.Treballadors, variacio) || !PosicionaPYSAL_T(caches.Nomines, variacio, periode))
            break;
        sumaDiaris += diaMes(caches, variacio, any, mes);
        ++mesosComptats;
        bool atura = false;
        for (caches.Treballadors->Prior(); !caches.Treballadors->Bof(); caches.Treballadors->Prior()) {
            if (LlegeixEnter(caches.Treballadors, "T_NUMERO"_camp) != treballador)
                break;
            const int variacioFila = LlegeixEnter(caches.Treballadors, "T_NUMVAR"_camp);
            // An earlier row has to share the working time and contract key of the worker's
            // current row; the dates between rows are not compared in this walk.
            const bool mateixes = LlegeixMoneda(caches.Treballadors, "T_PORCJORN"_camp) == jornada
                                  && LlegeixText(caches.Treballadors, "T_CLV_CONT"_camp) == clau;
            if (!mateixes) {
                // A different row stops the whole walk if it has a payslip in this month; without
                // one, the walk can still go on to the month before.
                atura = PosicionaPYSAL_T(caches.Nomines, variacioFila, periode);
                break;
            }
            if (PosicionaPYSAL_T(caches.Nomines, variacioFila, periode))
                sumaDiaris += diaMes(caches, variacioFila, any, mes);
        }
        if (atura)
            break;
    }

    if (mesosComptats == 0) {
        const tCachesAnyBasesReg& caches = parData.year() == exercici || !anteriorObert ? actual : anterior;
        const int variacio = LlegeixEnter(dPYSAL, "S_NUMVAR"_camp);
        const tPeriode periode = PeriodeDelMesBasesReg(parData.month());
        if (caches.Nomines && PosicionaPYSAL_T(caches.Nomines, variacio, periode)) {
            tPYDataSet* nomina = EsNominaEnCalculBasesReg(*this, caches.Nomines) ? dPYSAL : caches.Nomines;
            // When the leave begins on the registration day itself, the base comes from the
            // contribution lines through diaMes; on a later day it comes from the criteria amounts
            // of the payslip.
            if (parData != LlegeixData(dPYTRAx, "T_F_ALTA"_camp)) {
                if (nomina == dPYSAL)
                    CalculaProrrataPaguesExtra();
                const Money e = ImportCriterisBasesReg(*this, nomina, perAT ? u'A' : u'C');
                int d = 0;
                // The divisor follows the way the worker is paid: the criteria quantity for the JR
                // agrarian case, net registered days for part-time pay by the hour, and S_CANT1
                // otherwise.
                if (agrariJR)
                    d = DonaQuantitatCriteriC(tFilaPYDataSet(*dPYTRAx), tFilaPYDataSet(*nomina));
                else if (CobraPerHoresAJornadaParcial(dPYTRAx, nomina))
                    d = DiesAltaNets(caches.Anterior ? false : true, periode, variacio);
                else
                    d = LlegeixEnter(nomina, "S_CANT1"_camp);
                if (d > 0)
                    sumaDiaris += Quocient(e, Money(d));
            } else if (caches.Treballadors && PosicionaPYTRA_T(caches.Treballadors, variacio)) {
                sumaDiaris += diaMes(caches, variacio, parData.year(), parData.month());
            }
        }
    }

    // With no month counted, sumaDiaris holds the daily base of the leave's own month and is used
    // undivided.
    const Money mitjana =
        ArrodoneixCentims(mesosComptats > 0 ? Quocient(sumaDiaris, Money(mesosComptats)) : sumaDiaris);
    Money maxima;
    if (perAT) {
        maxima = Quocient(AjustaImportExercici(CampPYBAS(cGrupGeneralBasesReg, "B_MAXIMA")), cTrentaBasesReg);
    } else if (PosicionaPYBAS(DonaGrupCotitzacioNomina())) {
        // B_MAXAGRJR is used as a daily amount as it stands, while B_MAXAGR is monthly and goes
        // over 30.
        maxima = agrariJR ? AjustaImportExercici(LlegeixMoneda(cPYBAS, "B_MAXAGRJR"_camp))
                          : Quocient(AjustaImportExercici(LlegeixMoneda(cPYBAS, "B_MAXAGR"_camp)), cTrentaBasesReg);
    }
    maxima = AplicaPercentatgePluriocupacio(maxima);
    // The maximum keeps four decimals (a monthly one over 30): the lower one goes to cents.
    return ArrodoneixCentims(qMin(mitjana, maxima));
}

// ---- Daily limits

void tPYCalcul::DonaBasesDiariesMinMax(Money& parMinima, Money& parMinimaCopia, Money& parMaximaTreballador,
                                       Money& parMaximaGeneral)
{
    // The four outputs are cleared first, so training contracts and those of EsCotitzacioE leave
    // with 0 in each of them. Callers must read that as no limits, since no bound has been worked
    // out.
    parMinima = parMinimaCopia = parMaximaTreballador = parMaximaGeneral = Money();
    if (EsFormacion() || EsCotitzacioE())
        return;
    const bool agrariJR = EsAgrarioJR();
    const bool mensual = EsCotitzacioMensual(tFilaPYDataSet(*dPYTRAx), tFilaPYDataSet(*dPYSAL));
    const int grup = DonaGrupCotitzacioNomina();
    const auto camp = [&](int parGrup, const char* parCamp) { return CampPYBAS(parGrup, parCamp); };
    if (agrariJR) {
        // The JR agrarian minimum is the general monthly one over 23 instead of 30: 1150 gives 50
        // a day. It is not reduced by the working time percentage, as the other branch does.
        parMinima = Quocient(camp(cGrupGeneralBasesReg, "B_MINIMA"), Money(23));
    } else {
        parMinima = camp(grup, "B_MINIMA");
        // Groups that contribute by the month have monthly limits in PYBAS; for the others the
        // amount is already daily and must not be divided.
        if (mensual)
            parMinima = Quocient(parMinima, cTrentaBasesReg);
        const Money jornada = LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp);
        // Part time scales the minimum: 50 per cent turns 40 into 20. A percentage of 0 leaves it
        // whole, where applying it would wipe out the minimum.
        if (jornada > Money())
            parMinima = AplicaPercentatge(jornada, parMinima);
    }
    parMinima = AplicaPercentatgePluriocupacio(parMinima);
    // The copy is taken after both reductions, so the two minimums leave this method equal.
    parMinimaCopia = parMinima;

    // Maximums go through AjustaImportExercici, unlike the minimums above, and are not scaled by
    // the working time percentage.
    if (agrariJR)
        parMaximaTreballador = AjustaImportExercici(camp(grup, "B_MAXAGRJR"));
    else if (EsCotitzacioB())
        parMaximaTreballador = Quocient(AjustaImportExercici(camp(grup, "B_MAXAGR")), cTrentaBasesReg);
    else {
        parMaximaTreballador = AjustaImportExercici(camp(grup, "B_MAXIMA"));
        if (mensual)
            parMaximaTreballador = Quocient(parMaximaTreballador, cTrentaBasesReg);
    }
    parMaximaTreballador = AplicaPercentatgePluriocupacio(parMaximaTreballador);
    // Taken from the general group and always over 30, even when the worker's own group has daily
    // limits.
    parMaximaGeneral = AplicaPercentatgePluriocupacio(
        Quocient(AjustaImportExercici(camp(cGrupGeneralBasesReg, "B_MAXIMA")), cTrentaBasesReg));
}

// ---- Daily regulatory bases of a leave

namespace {

// The payslip fields of a kind of leave: stored regulatory base, and the month's leave bases.
struct tCampsBaixaBasesReg {
    // Column that may be absent from the table, so it is read through the helpers that accept a
    // missing field.
    const char* Guardada;
    // Columns added up when the stored base is empty; the list is empty itself where the kind has
    // none for AT.
    std::vector<const char*> BasesMes;
};

tCampsBaixaBasesReg CampsBaixaBasesReg(const QString& parTipusBaixa, bool parPerAT)
{
    // Spaces and case are ignored, so " acc " is read as ACC. Whatever is neither ACC nor MAT
    // falls through to the sickness fields.
    const QString tipus = parTipusBaixa.trimmed().toUpper();
    if (tipus == QLatin1String("ACC"))
        return parPerAT ? tCampsBaixaBasesReg{"S_BR_ACCAT", {}} : tCampsBaixaBasesReg{"S_BR_ACCCC", {"S_P_ACC_CC", "S_P_ACCACC"}};
    if (tipus == QLatin1String("MAT"))
        return parPerAT ? tCampsBaixaBasesReg{"S_BR_MATAT", {"S_P_MAT_AT"}} : tCampsBaixaBasesReg{"S_BR_MATCC", {"S_P_MAT_CC"}};
    return parPerAT ? tCampsBaixaBasesReg{"S_BR_ENFAT", {}} : tCampsBaixaBasesReg{"S_BR_ENFCC", {"S_P_ENF_CC", "S_P_ENFACC"}};
}

}  // namespace

Money tPYCalcul::CalculaBaseReguladoraCC(tPYCalcul_TipusCalcul parOperacio, const QString& parTipusBaixa,
                                         const QDate& parData, bool& parArrossegada, bool& parGuardada)
{
    return BaseReguladoraBaixa(false, parOperacio, parTipusBaixa, parData, parArrossegada, parGuardada);
}

Money tPYCalcul::CalculaBaseReguladoraAT(tPYCalcul_TipusCalcul parOperacio, const QString& parTipusBaixa,
                                         const QDate& parData, bool& parArrossegada, bool& parGuardada)
{
    return BaseReguladoraBaixa(true, parOperacio, parTipusBaixa, parData, parArrossegada, parGuardada);
}

Money tPYCalcul::BaseReguladoraBaixa(bool parPerAT, tPYCalcul_TipusCalcul parOperacio, const QString& parTipusBaixa,
                                     const QDate& parData, bool& parArrossegada, bool& parGuardada)
{
    // Both flags are cleared first because several paths below never touch them. The base is
    // looked for in order: carried from the previous month's payslip, stored on that of the
    // leave's month, and calculated. The training and carried cases do not reach the later
    // sources.
    parArrossegada = false;
    parGuardada = false;
    const tCampsBaixaBasesReg camps = CampsBaixaBasesReg(parTipusBaixa, parPerAT);
    const int exercici = ExerciciConceptes(*this);
    const bool anteriorObert = fThread->ConnexioEmpresaAnterior().Connected();
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    const tCachesBasesReg anys(*this, exercici);
    const tCachesAnyBasesReg& actual = anys.Actual;
    const tCachesAnyBasesReg& anterior = anys.Anterior;
    // Gives null for a year that is neither the exercise nor the open previous one, and callers
    // then skip that source.
    const auto cachesDe = [&](int parAny) -> const tCachesAnyBasesReg* {
        if (parAny == exercici)
            return &actual;
        if (parAny == exercici - 1 && anteriorObert && cPYSALAnt_PV && cPYTRAxAnt_V)
            return &anterior;
        return nullptr;
    };

    Money base;
    const bool formacio = EsFormacion() || EsCotitzacioE();
    if (formacio) {
        const Money minima = CampPYBAS(cGrupGeneralBasesReg, "B_MINIMA");
        // With a general minimum of 1200 the base is 40 times the coefficient. This case skips the
        // carried and stored bases, but still passes through the limits at the end.
        base = Producte(Quocient(minima, cTrentaBasesReg), DonaCoeficientFormacio());
    } else {
        // The base carried from the previous month's payslip.
        const tPeriode periodeNomina = PeriodeNomina(dPYSAL);
        if (EsPeriodeMesPY(periodeNomina)) {
            const int mesNomina = MesDePeriodeSou(periodeNomina);
            const int anyAnt = mesNomina == 1 ? exercici - 1 : exercici;
            const int mesAnt = mesNomina == 1 ? 12 : mesNomina - 1;
            const QDate darrerAnt = DarrerDiaMesBasesReg(anyAnt, mesAnt);
            const tCachesAnyBasesReg* caches = cachesDe(anyAnt);
            // Carrying makes sense just for a leave that had already begun in the earlier month:
            // on a March payslip, a leave of 28 February looks for a carried base if February has
            // 28 days, and one of 1 March does not.
            if (parData <= darrerAnt && caches) {
                const int variacio = DonaVariacioAnteriorData(caches->Anterior, darrerAnt);
                if (PosicionaPYSAL_T(caches->Nomines, variacio, PeriodeDelMesBasesReg(mesAnt))) {
                    const bool buida = EsNulSiHiEsBasesReg(caches->Nomines, camps.Guardada);
                    Money arrossegada = MonedaSiHiEsBasesReg(caches->Nomines, camps.Guardada);
                    // The month's leave bases replace a stored base that was never filled. A
                    // stored 0 is a value, so nothing is added to it.
                    if (buida && !HiHaMesosAcumulatsAtrassos()) {
                        for (const char* camp : camps.BasesMes)
                            arrossegada += MonedaSiHiEsBasesReg(caches->Nomines, camp);
                    }
                    // Set before the amount is tested: a stored 0 marks the base as stored, yet
                    // the method goes on to look for another one.
                    parGuardada = parOperacio == tPYctc_Calcul && !buida;
                    if (!arrossegada.isZero()) {
                        parArrossegada = true;
                        // A carried base returns here and skips the limits below, so it keeps the
                        // amount of the earlier month apart from the rounding.
                        return ArrodoneixCentims(arrossegada);
                    }
                }
            }
        }

        // The base stored on the payslip of the leave's month.
        Money jornada = LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp);
        QString clau = LlegeixText(dPYSAL, "S_CLV_CONT"_camp);
        if (const tCachesAnyBasesReg* caches = cachesDe(parData.year())) {
            const int variacio = DonaVariacioAnteriorData(caches->Anterior, parData);
            if (PosicionaPYSAL_T(caches->Nomines, variacio, PeriodeDelMesBasesReg(parData.month()))) {
                const tPYDataSet* nomina = EsNominaEnCalculBasesReg(*this, caches->Nomines) ? dPYSAL : caches->Nomines;
                jornada = LlegeixMoneda(nomina, "S_PORCJORN"_camp);
                clau = LlegeixText(nomina, "S_CLV_CONT"_camp);
                base = MonedaSiHiEsBasesReg(nomina, camps.Guardada);
            }
        }

        // A stored base other than 0 is kept and nothing is recalculated. Otherwise part time is
        // tested first, so a part-time agrarian worker takes the three-month method.
        if (base.isZero()) {
            const bool parcial = (jornada > Money() || EsClauContracte3Calcul(clau))
                                 && !EsJornadaCompletaOCodiL(clau, tFilaPYDataSet(*dPYTRAx));
            if (parcial) {
                base = CalculaBaseReguladoraDiaria(parPerAT ? 3 : 2, parData);
            } else if (EsRegimAgrari()) {
                // One month is asked for, so the average is simply the daily base of the month
                // before, under the agrarian maximum.
                base = CalculaBaseReguladoraMitjana(parPerAT ? 1 : 0, 1, parData);
            } else {
                const QDate alta = DataAltaContinuada(dPYTRAx);
                // Someone registered on 5 May with a leave on 20 May has no full earlier month to
                // use, so May itself is taken. With a registration on 5 April, April is the
                // reference. The date is that of the continued registration, so a mere change of
                // variation does not count as a new start.
                const bool altaDelMes = alta.year() == parData.year() && alta.month() == parData.month() && alta <= parData;
                base = altaDelMes ? BaseReguladoraMesBaixa(parPerAT, parData)
                                  : BaseReguladoraMesAnterior(parPerAT, parData, treballador);
                if (parPerAT)
                    base += HoresExtraAnteriorsPerDia(parData);
            }
        }
    }

    // Bounds, for a worker registered in the leave's month.
    const bool senseLimits = !LlegeixMoneda(dPYSAL, "S_PORCJORN"_camp).isZero()
                             || !LlegeixMoneda(dPYTRAx, "T_PORCJMAT"_camp).isZero()
                             || EsClauContracte3Calcul(LlegeixText(dPYSAL, "S_CLV_CONT"_camp));
    const QDate altaFila = LlegeixData(dPYTRAx, "T_F_ALTA"_camp);
    // Uses the registration date of the current row, not the continued one used above to choose
    // the month.
    const bool altaDelMes = altaFila.year() == exercici && altaFila.year() == parData.year()
                            && altaFila.month() == parData.month();
    const int grup = DonaGrupCotitzacioNomina();
    if (!senseLimits && parPerAT) {
        const Money minima = AplicaPercentatgePluriocupacio(
            Quocient(CampPYBAS(cGrupGeneralBasesReg, "B_MINIMA"), cTrentaBasesReg));
        const Money maxima = AplicaPercentatgePluriocupacio(Quocient(
            AjustaImportExercici(CampPYBAS(cGrupGeneralBasesReg, "B_MAXIMA")), cTrentaBasesReg));
        // A training contract's professional base knows only the maximum.
        if (altaDelMes && !formacio && base < minima)
            base = minima;
        else if (base > maxima)
            base = maxima;
    } else if (!senseLimits && grup > 0 && altaDelMes) {
        const bool agrariJR = EsAgrarioJR();
        const auto camp = [&](int parGrup, const char* parCamp) { return CampPYBAS(parGrup, parCamp); };
        Money minima;
        Money maxima;
        if (agrariJR) {
            // Rounded to cents before the pluriactivity percentage is applied, unlike the other
            // limits here.
            minima = ArrodoneixMoneda(2, Quocient(camp(cGrupGeneralBasesReg, "B_MINIMA"), Money(23)));
            maxima = AjustaImportExercici(camp(grup, "B_MAXAGRJR"));
        } else if (EsCotitzacioB()) {
            minima = Quocient(camp(grup, "B_MINIMA"), cTrentaBasesReg);
            maxima = Quocient(AjustaImportExercici(camp(grup, "B_MAXAGR")), cTrentaBasesReg);
        } else {
            minima = camp(grup, "B_MINIMA");
            maxima = AjustaImportExercici(camp(grup, "B_MAXIMA"));
            // For groups with daily amounts the limits are used undivided, the same rule as in
            // DonaBasesDiariesMinMax.
            if (EsCotitzacioMensual(tFilaPYDataSet(*dPYTRAx), tFilaPYDataSet(*dPYSAL))) {
                minima = Quocient(minima, cTrentaBasesReg);
                maxima = Quocient(maxima, cTrentaBasesReg);
            }
        }
        minima = AplicaPercentatgePluriocupacio(minima);
        maxima = AplicaPercentatgePluriocupacio(maxima);
        // The CC base is held between both limits just for a registration in the leave's month
        // with a known group; in the other cases it leaves as calculated.
        if (base < minima)
            base = minima;
        else if (base > maxima)
            base = maxima;
    }
    // The intermediate quotients are not rounded by the month methods; cents are settled here,
    // after the limits.
    return ArrodoneixCentims(base);
}

Money tPYCalcul::BaseReguladoraMesAnterior(bool parPerAT, const QDate& parData, int parTreballador)
{
    const int exercici = ExerciciConceptes(*this);
    // A leave in January looks at December of the year before, which belongs to the previous
    // exercise's caches.
    const int any = parData.month() == 1 ? parData.year() - 1 : parData.year();
    const int mes = parData.month() == 1 ? 12 : parData.month() - 1;
    const bool enAnterior = any < exercici;
    // Without the previous exercise at hand the base is 0, and the AT limits may still change it
    // in the caller.
    if (enAnterior && !(fThread->ConnexioEmpresaAnterior().Connected() && cPYSALAnt_PV && cPYTRAxAnt_V))
        return Money();
    tPYDataSet* nomines = enAnterior ? cPYSALAnt_PV : cPYSAL_PV;
    tPYDataSet* treballadors = enAnterior ? cPYTRAxAnt_V : cPYTRAx_V;
    const tPeriode periode = PeriodeDelMesBasesReg(mes);
    const int variacio = DonaVariacioAnteriorData(enAnterior, DarrerDiaMesBasesReg(any, mes));
    Money bases;
    int dies = 0;
    // Adds one variation to the running totals, or nothing if it has no payslip in the month. The
    // caches are left moved; BaseReguladoraBaixa holds the object that puts them back.
    const auto afegeix = [&](int parVariacio) {
        if (!PosicionaPYSAL_T(nomines, parVariacio, periode))
            return;
        dies += DiesAltaNets(!enAnterior, periode, parVariacio);
        bases += LlegeixMoneda(nomines, parPerAT ? "S_BASEAT" : "S_BASECC")
                 + SumaBasesAtrassosPYLBC(parPerAT ? 1 : 0, parTreballador, any, mes, parVariacio);
        // The overtime bases leave the AT total here because the caller adds their daily average
        // through HoresExtraAnteriorsPerDia; without this they would count twice.
        if (parPerAT)
            bases -= LlegeixMoneda(nomines, "S_BASEHE"_camp) + LlegeixMoneda(nomines, "S_BASEHN"_camp);
    };
    afegeix(variacio);
    // Earlier variations continued into it: the leaving date plus one day must be the later
    // row's registration date (the reference moves to each one taken); the first that fails
    // ends the walk.
    if (PosicionaPYTRA_T(treballadors, variacio)) {
        // The comparison values come from the month's last variation, not from dPYTRAx, whose
        // working time may have changed since.
        const Money jornada = LlegeixMoneda(treballadors, "T_PORCJORN"_camp);
        const QString clau = LlegeixText(treballadors, "T_CLV_CONT"_camp);
        QDate referencia = LlegeixData(treballadors, "T_F_ALTA"_camp);
        for (treballadors->Prior(); !treballadors->Bof(); treballadors->Prior()) {
            if (LlegeixEnter(treballadors, "T_NUMERO"_camp) != parTreballador
                || !ContinuaVariacio(treballadors, referencia, jornada, clau))
                break;
            afegeix(LlegeixEnter(treballadors, "T_NUMVAR"_camp));
            // Moves even when the row had no payslip in the month, so that the next row is
            // compared with its direct successor.
            referencia = LlegeixData(treballadors, "T_F_ALTA"_camp);
        }
    }
    // One division over the totals weights each variation by its days: 400 for 10 days and 1000
    // for 20 give 1400 over 30, or 46.67, not the 45 of a plain average.
    return dies == 0 ? Money() : Quocient(bases, Money(dies));
}

Money tPYCalcul::BaseReguladoraMesBaixa(bool parPerAT, const QDate& parData)
{
    const int exercici = ExerciciConceptes(*this);
    const bool enAnterior = parData.year() < exercici;
    tPYDataSet* nomines = enAnterior ? cPYSALAnt_PV : cPYSAL_PV;
    if (!nomines)
        return Money();
    const tPeriode periode = PeriodeDelMesBasesReg(parData.month());
    const int variacio = DonaVariacioAnteriorData(enAnterior, parData);
    if (!PosicionaPYSAL_T(nomines, variacio, periode))
        return Money();
    // The current payslip can stand in just for a row of the current exercise; the previous
    // exercise may hold the same variation and period.
    tPYDataSet* nomina = !enAnterior && EsNominaEnCalculBasesReg(*this, nomines) ? dPYSAL : nomines;
    if (nomina == dPYSAL)
        CalculaProrrataPaguesExtra();
    const QChar classe = parPerAT ? u'A' : u'C';
    Money suma;
    for (int n = 1; n <= cNumConceptes; ++n) {
        const QString clase = TextNumerat<"C_CLACO">(dPYTRAx, n);
        if (!clase.contains(classe))
            continue;
        // A concept whose classes also include X contributes what CalculaExcesConceptesX returns,
        // not its full amount on the payslip.
        suma += clase.contains(u'X') ? CalculaExcesConceptesX(n) : ImportConcepte(nomina, n);
    }
    suma += LlegeixMoneda(nomina, "S_PROR_PEX"_camp);
    const Money quantitat1 = LlegeixMoneda(nomina, "S_CANT1"_camp);
    Money base = suma;
    // S_CANT1 is the usual day divisor. When it is 0 the sum stays undivided; for part-time pay by
    // the hour it is replaced by the net registered days.
    if (!quantitat1.isZero()) {
        if (CobraPerHoresAJornadaParcial(dPYTRAx, nomina)) {
            const int dies = DiesAltaNets(!enAnterior, periode, variacio);
            base = dies == 0 ? Money() : Quocient(suma, Money(dies));
        } else {
            base = Quocient(suma, quantitat1);
        }
    }
    if (parPerAT)
        base -= LlegeixMoneda(cPYSAL_PV, "S_BASEHE"_camp) + LlegeixMoneda(cPYSAL_PV, "S_BASEHN"_camp);
    return base;
}

Money tPYCalcul::HoresExtraAnteriorsPerDia(const QDate& parData)
{
    const int exercici = ExerciciConceptes(*this);
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    Money hores;
    int dies = 0;
    const auto recorre = [&](tPYDataSet* parNomines, tPYDataSet* parTreballadors, int parAny, int parVariacio) {
        // Leaves the worker cache on the starting variation, which the loop handles first and
        // without the tests made on the earlier rows.
        if (!parNomines || !parTreballadors || !PosicionaPYTRA_T(parTreballadors, parVariacio))
            return;
        tPosicioCachePY posicioNomines(parNomines);
        tPosicioCachePY posicioTreballadors(parTreballadors);
        for (;;) {
            const int variacio = LlegeixEnter(parTreballadors, "T_NUMVAR"_camp);
            // The twelve months before the leave's month.
            for (int mes = 1; mes <= 12; ++mes) {
                // With a leave in April of the exercise, January to March come from this year and
                // April to December from the previous one, which makes twelve months.
                const bool dins = parAny == parData.year() ? mes < parData.month() : mes >= parData.month();
                if (!dins || !PosicionaPYSAL_T(parNomines, variacio, PeriodeDelMesBasesReg(mes)))
                    continue;
                hores += LlegeixMoneda(parNomines, "S_BASEHE"_camp) + LlegeixMoneda(parNomines, "S_BASEHN"_camp);
                // Days are added just for months with a payslip, even if it has no overtime, so
                // the average is spread over the whole time worked.
                dies += DiesSolapats(LlegeixData(parTreballadors, "T_F_ALTA"_camp),
                                     LlegeixData(parTreballadors, "T_F_BAJA"_camp), QDate(parAny, mes, 1),
                                     DarrerDiaMesBasesReg(parAny, mes));
            }
            parTreballadors->Prior();
            // Going back needs the same worker, leaving cause 1 and a valid leaving date; the row
            // need not adjoin the later one nor share its working time.
            if (parTreballadors->Bof() || LlegeixEnter(parTreballadors, "T_NUMERO"_camp) != treballador
                || LlegeixEnter(parTreballadors, "T_CAUSABAJ"_camp) != 1
                || !LlegeixData(parTreballadors, "T_F_BAJA"_camp).isValid())
                break;
        }
    };
    // Adds to the same hores and dies as the call for the current exercise, so both years share
    // one average. The start here is the variation found by date, whereas the current exercise
    // starts from the worker's own row.
    if (fThread->ConnexioEmpresaAnterior().Connected())
        recorre(cPYSALAnt_PV, cPYTRAxAnt_V, exercici - 1, DonaVariacioAnteriorData(true, parData));
    recorre(cPYSAL_PV, cPYTRAx_V, exercici, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp));
    if (hores.isZero() || dies == 0)
        return Money();
    // The divisor stops at 365: 366 days in a leap year divide as 365. The result is not rounded
    // here.
    return Quocient(hores, Money(qMin(dies, cDiesMaximsBasesReg)));
}
