// The quantities of the agreement's criteria on the payslip: days of registration, working
// days, hours, months, vacation days, the caller's day-status amounts or an extra pay's days.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "PY.Calendaris.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PY.DiesLaborables.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"

namespace {

// Scans the records in order and returns the first whose agreement, concept and status all match,
// so a later duplicate is ignored. The pointer leads into parDies itself and lasts only as long as
// that array; with no match it is null, which the callers turn into a zero amount.
const tPYCalc_DiesStatusRegistre* BuscaDiesStatus(const tPYCalc_ArrayDiesStatus& parDies, int parConveni, int parConcepte,
                                                   const QString& parStatus)
{
    for (const tPYCalc_DiesStatusRegistre& registre : parDies)
        if (registre.Conveni == parConveni && registre.Concepte == parConcepte && registre.Status == parStatus)
            return &registre;
    return nullptr;
}

}  // namespace

// Group 7 still takes C_VACG1CO; group 8 is the first to take C_VACG8CO. The text is a list of
// concepts searched with TeConcepteLlistaPY, and under the days rule it decides which criteria get
// the vacation days back.
QString tPYCalcul::DonaConceptesVacances()
{
    return LlegeixText(dPYTRAx, LlegeixEnter(dPYSAL, "S_GRUPO"_camp) > 7 ? "C_VACG8CO" : "C_VACG1CO");
}

// Chooses between the same two lists as DonaConceptesVacances, but by the kind of contribution and
// not by the group number, so do not swap one method for the other.
QString tPYCalcul::DonaConceptesVacancesDiaries()
{
    return LlegeixText(dPYTRAx, EsCotitzacioMensual(tFilaPYDataSet(*dPYTRAx), tFilaPYDataSet(*dPYSAL)) ? "C_VACG1CO"
                                                                                                      : "C_VACG8CO");
}

// The D and the M must stand in two different criteria. A lone "DM" gives false, while "DM" in
// criterion 1 and "D" in criterion 2 gives true, found with diari at 2 and mensual at 1.
bool tPYCalcul::TeConceptesDiarisIMensuals()
{
    for (int diari = 1; diari <= 18; ++diari) {
        if (!conceptespy::TextNumerat<"C_STACR">(dPYTRAx, diari).contains(u'D'))
            continue;
        for (int mensual = 1; mensual <= 18; ++mensual)
            if (mensual != diari && conceptespy::TextNumerat<"C_STACR">(dPYTRAx, mensual).contains(u'M'))
                return true;
    }
    return false;
}

// Splits at the same group as DonaConceptesVacances: the monthly amount up to 7, the daily one
// from 8.
Money tPYCalcul::ImportDiesStatus(const tPYCalc_DiesStatusRegistre& parRegistre)
{
    return LlegeixEnter(dPYSAL, "S_GRUPO"_camp) > 7 ? parRegistre.Diaris : parRegistre.Mensuals;
}

// Reads the status of each of the 18 criteria, picks one rule and writes the result to the S_CANT
// of the same number. The rules are tried in a fixed order, so outside extra pays "DL" is counted
// as working days and not as D. Concept 1 must go first, because its outcome decides whether a
// recalculation touches the later day criteria. In a manual operation only status R under
// EsCotitzacioB can change a quantity.
void tPYCalcul::OmpleQuantitatsConceptes(tPYCalcul_TipusCalcul parOperacio,
                                         const tPYCalc_ArrayDiesStatus& parArrayDiesStatus)
{
    const int any = fThread->Exercici().toInt();
    const tPeriode periode = fPeriodeACalcular;
    const int mes = MesDePeriodeSou(periode);
    const bool esMes = EsPeriodeMesPY(periode);
    const bool esPaga = EsPeriodePagaPY(periode);
    const int paga = esPaga ? NumeroPagaExtra(periode) : 0;
    const bool manual = parOperacio == tPYctc_Manual;
    const bool recalcul = parOperacio == tPYctc_ReCalcul;
    const QString llistaPaga =
        esPaga ? conceptespy::TextPaga(dPYTRAx, DonaClauGrupNominaActual(), "CO", paga)
               : QString();
    const bool llistaBuida = llistaPaga.trimmed().isEmpty();

    const tFilaPYDataSet treballador(*dPYTRAx);
    const bool parcial = EsJornadaParcialDies(&treballador) || EsJornadaParcialIrregular(&treballador);
    const std::optional<QString> calendari =
        TeFilaActual(cPYINT) ? std::optional<QString>(LlegeixText(cPYINT, "I_DIAS"_camp)) : std::nullopt;
    // Points into calendari, which therefore has to outlive the counting lambdas; it is null when
    // cPYINT has no current row.
    const QString* dies = calendari ? &*calendari : nullptr;
    const auto codisMes = [&](const char* parCodis) { return DiesCodisMesPeriode(any, dies, periode, QLatin1String(parCodis)); };
    const auto codisMesSenseMaj = [&](const char* parCodis) {
        return DiesCodisMesPeriodeSenseMajuscules(any, dies, periode, QLatin1String(parCodis));
    };
    int incidencies = 0;
    int vacances = 0;
    // Both counts stay zero for the whole year, so an annual quantity loses no incident or
    // vacation days under the days rule.
    if (periode != tpAny) {
        incidencies = codisMesSenseMaj("MBEIOQFATS");
        vacances = EsJornadaParcialIrregular(&treballador) ? codisMesSenseMaj("V") : codisMes("V");
    }
    const int diesMes = mes > 0 ? DiesMesSou(mes, any) : 0;
    const int diesHR = codisMes("HR");
    const QString cobra = ComCobra();
    const QDate alta = LlegeixData(dPYTRAx, "T_F_ALTA"_camp);
    const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
    const Money diesAlta(LlegeixEnter(dPYSAL, "S_DIASALTA"_camp));
    const QString conceptesVacances = DonaConceptesVacances();
    const QString conceptesVacancesDiaries = DonaConceptesVacancesDiaries();
    int diesSalariBase = DiesSalariBase();
    bool recalculaDies = true;
    Money quantitat1Anterior;

    // The incident days can exceed the days earned: 20 days less 25 gives 0, not -5.
    const auto diesPaga = [&] {
        const Money quantitat = DiesAltaPaga(paga) - Money(DiesIncidenciaPaga());
        return quantitat < Money() ? Money() : quantitat;
    };
    // Depends on the criterion, since a concept in the vacation list is passed on as a flag to the
    // discount; the result cannot be shared between values of n.
    const auto laborablesParcial = [&](int parN) {
        return DiesLaborablesPeriode(false, true)
               - DiesLaborablesAmbCodis(cPYINT, false, TeConcepteLlistaPY(conceptesVacances, parN), periode,
                                        QStringLiteral("MBEIOQFATSHR"), dPYTRAx, cPYEMP);
    };

    for (int n = 1; n <= 18; ++n) {
        const QString estat = conceptespy::TextNumerat<"C_STACR">(dPYTRAx, n);
        const tPYNomCamp& camp = *tPYNomsNumerats<"S_CANT">::De(n);
        const Money actual = LlegeixMoneda(dPYSAL, camp);

        if (esPaga) {
            if (n > 9)
                continue;
            // Only a first calculation leaves here; a recalculation goes on to the days rule,
            // which also leaves unlisted concepts alone but has to settle recalculaDies. An empty
            // list does not skip, because concept 1 must still receive the pay's days.
            if (parOperacio == tPYctc_Calcul && !llistaBuida && !TeConcepteLlistaPY(llistaPaga, n)) {
                if (n == 1) {
                    conceptespy::PosaMoneda(dPYSAL, QStringLiteral("S_IMP_ANTI"), Money());
                    conceptespy::PosaMoneda(dPYSAL, QStringLiteral("S_IMP_ODED"), Money());
                }
                continue;
            }
        }
        const bool criteriDies = estat.contains(u'D') || estat.contains(u'M');
        // Keeps the stored days of the later D and M criteria when concept 1 showed that nothing
        // they depend on has moved. A status with L is still recounted.
        if (recalcul && n >= 2 && criteriDies && !estat.contains(u'L') && !recalculaDies)
            continue;

        // Starting from the stored value means that a status no rule covers is written back
        // unchanged.
        Money quantitat = actual;
        bool intacte = false;
        const bool regles = !manual && !esPaga;
        if (regles && (estat.contains(u'L') || estat.contains(u'S'))) {
            if (periode == tpAny || esMes)
                quantitat = Money(DiesLaborablesEntreDates(true, !estat.contains(u'L'),
                                                           TeConcepteLlistaPY(conceptesVacances, n), baixa, alta));
        } else if (regles && estat.contains(u'H')) {
            // With 4 contract hours, 20 working days and 2 of them under a discounted code, a
            // part-timer gets 4 x 18 = 72 hours. The annual count discounts no codes, and a
            // full-timer gets zero.
            if (parcial) {
                const int laborables = periode == tpAny ? DiesLaborablesPeriode(false, true) : laborablesParcial(n);
                quantitat = conceptespy::Producte(LlegeixMoneda(dPYSAL, "S_HOR_CONT"_camp), Money(laborables));
            } else {
                quantitat = Money();
            }
        } else if (!manual && (estat == QLatin1String("D") || estat == QLatin1String("M") || estat == QLatin1String("DM")
                               || esPaga)) {
            // The days rule.
            if (esMes && incidencies == diesMes) {
                // Incidents fill the whole month, so no day is left; this test comes before the
                // rounding to 30 days below.
                quantitat = Money();
            } else if (esPaga || EsPeriodeAtrassosPY(periode)) {
                // For arrears calcula is false whatever the lists say, so their quantities stay as
                // stored.
                const bool calcula = esPaga && ((n == 1 && llistaBuida) || TeConcepteLlistaPY(llistaPaga, n));
                if (!calcula) {
                    // This false lasts for the rest of the loop: an untouched criterion leaves the
                    // iteration before the decision taken after the write.
                    if (recalcul && n == 1)
                        recalculaDies = false;
                    intacte = true;
                } else {
                    if (recalcul && n == 1)
                        quantitat1Anterior = actual;
                    quantitat = diesPaga();
                }
            } else {
                // A partial month keeps its days, 20 giving 20, and a full 31-day month becomes
                // 30. A full February of 28 days stays 28 when the pay code is M, or when code and
                // status are both D; otherwise it becomes 30.
                if (periode == tpAny || (cobra == QLatin1String("D") && estat == QLatin1String("D")))
                    quantitat = diesAlta;
                else if (diesAlta < Money(diesMes))
                    quantitat = diesAlta;
                else if (cobra != QLatin1String("M"))
                    quantitat = Money(30);
                else
                    quantitat = mes == 2 ? diesAlta : Money(30);

                const bool baixaAbansDel31 = baixa.isValid() && baixa.year() == any && baixa.month() == mes
                                             && baixa.day() < 31;
                bool buit = false;
                // A 30 may stand for a month of another length, so incidents are taken from the
                // real days. In a 31-day month with 5 incidents the result is 31 - 5 = 26; for a
                // worker registered on the 2nd it is 31 - 5 - 1 = 25. One who left before the 31st
                // starts from 30, giving 25.
                if (quantitat == Money(30) && (incidencies > 0 || diesHR > 0)) {
                    if (incidencies == 30 && diesMes == 31 && baixaAbansDel31) {
                        quantitat = Money();
                        buit = true;
                    } else if (diesMes == 31 && baixaAbansDel31) {
                        quantitat = Money(30 - incidencies);
                    } else {
                        const bool altaDelMes = alta.isValid() && alta.year() == any && alta.month() == mes;
                        quantitat = Money(diesMes - incidencies - (altaDelMes ? alta.day() - 1 : 0));
                    }
                    if (!buit)
                        quantitat -= Money(diesHR + vacances);
                } else {
                    // The count is already in real days here: 20 registered less 3 of incidents
                    // and 2 of vacation leaves 15.
                    quantitat -= Money(diesHR + vacances + incidencies);
                }
                // The floor comes before the vacation days are returned, so that these count in
                // full and do not fill a negative balance.
                if (quantitat < Money())
                    quantitat = Money();
                if (TeConcepteLlistaPY(conceptesVacances, n) && (recalcul || vacances != 0)) {
                    // Gives back the days subtracted above to concepts that are also paid during
                    // vacation: the 15 of the former example becomes 17.
                    quantitat += Money(vacances);
                    if (!recalcul)
                        diesSalariBase = -999;
                }
            }
        } else if (recalcul && estat == QLatin1String("0") && n <= 9 && esMes
                   && TeConcepteLlistaPY(conceptesVacancesDiaries, n) && vacances != 0) {
            quantitat = Money(vacances);
        } else if (estat == QLatin1String("R") && EsCotitzacioB()) {
            // A part-timer's month is always recounted. Outside a month a stored quantity wins,
            // and only an empty one is filled, from the year's working days or the registered
            // days.
            if (parcial) {
                if (esMes)
                    quantitat = Money(laborablesParcial(n));
                else if (!actual.isZero() || manual)
                    quantitat = actual;
                else
                    quantitat = periode == tpAny ? Money(DiesLaborablesPeriode(false, true)) : diesAlta;
            } else {
                Money base;
                if (esMes)
                    base = Money(DiesSolapats(alta, baixa, QDate(any, mes, 1), QDate(any, mes, diesMes)));
                else
                    base = actual.isZero() && !manual ? diesAlta : actual;
                // The codes differ from those of the incidents count: J is discounted here and S
                // is not.
                quantitat = base - Money(codisMesSenseMaj("MBEIOQFATJ"));
            }
        } else if (parOperacio == tPYctc_Calcul || (recalcul && periode == tpAny && estat == QLatin1String("1"))) {
            const bool digit = estat.size() == 1 && estat.at(0) >= u'2' && estat.at(0) <= u'9';
            bool reconegut = true;
            if (estat == QLatin1String("C")) {
                quantitat = Money();
            } else if (estat == QLatin1String("0")) {
                quantitat = Money();
                if (n <= 9 && TeConcepteLlistaPY(conceptesVacancesDiaries, n) && vacances != 0) {
                    quantitat += Money(vacances);
                    diesSalariBase = -999;
                }
            } else if (estat == QLatin1String("1")) {
                quantitat = periode == tpAny ? Money(MesosAlta(fThread, dPYTRAx)) : Money(1);
            } else if (estat == QLatin1String("R")) {
                if (parcial) {
                    quantitat = Money(DiesLaborablesPeriode(false, true));
                } else {
                    const tPYCalc_DiesStatusRegistre* registre =
                        BuscaDiesStatus(parArrayDiesStatus, LlegeixEnter(dPYTRAx, "T_NUMCON"_camp), n, estat);
                    // The caller's amount for this agreement, concept and status, zero when there
                    // is no record, less the J days.
                    quantitat = (registre ? ImportDiesStatus(*registre) : Money()) - Money(codisMesSenseMaj("J"));
                }
            } else if (digit) {
                const tPYCalc_DiesStatusRegistre* registre =
                    BuscaDiesStatus(parArrayDiesStatus, LlegeixEnter(dPYTRAx, "T_NUMCON"_camp), n, estat);
                quantitat = registre ? ImportDiesStatus(*registre) : Money();
            } else {
                // An unknown status keeps its stored quantity and must not receive vacation days
                // below.
                reconegut = false;
            }
            // Status 0 is left out because its branch has already added the vacation days; without
            // this test they would count twice.
            if (reconegut && esMes && n <= 9 && estat != QLatin1String("0")
                && TeConcepteLlistaPY(conceptesVacancesDiaries, n) && vacances != 0) {
                quantitat += Money(vacances);
                diesSalariBase = -999;
            }
        }

        if (intacte)
            continue;
        conceptespy::PosaMoneda(dPYSAL, camp, quantitat);

        if (recalcul && n == 1) {
            // Runs after concept 1 is written, so this DiesSalariBase call can be compared with
            // the one made before the loop. A difference, a mix of daily and monthly criteria, or
            // a changed pay reopens the later day criteria; failing these, they are recounted only
            // if concept 1 is in the vacation list.
            if (DiesSalariBase() != diesSalariBase || TeConceptesDiarisIMensuals()
                || (esPaga && quantitat1Anterior != diesPaga()))
                recalculaDies = true;
            else
                recalculaDies = TeConcepteLlistaPY(conceptesVacances, 1);
        }
    }
}
