// Single figures of the calculation: the holidays owed when a contract ends, the
// multiple-employment share of an amount, a contribution-base value of the month, and the
// prorated extra pays and the working days of a code used by the salary of registration.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "M72.Defs.Funcions.h"
#include "PY.Calendaris.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PY.Periodes.h"
#include "PayrollEngineRows.h"

#include <QSet>

namespace {

int DiesDeLAny(int parAny) { return QDate::isLeapYear(parAny) ? 366 : 365; }

// The working-time percentage of the variation row the cursor stands on.
Money AplicaJornadaParcialVariacio(const tPYDataSet* parVariacio)
{
    return PercentatgeJornadaPY(parVariacio, tPYCalcul::LlegeixMoneda(parVariacio, "T_PORCJORN"_camp));
}

}  // namespace

// The total is built by walking cPYTRAx_V backwards from the worker's current variation. Both
// lists are filled in step with that walk: entry 0 is the current variation and higher entries are
// older ones. Each entry holds accrued days less holidays taken, later evened out against its
// neighbours.
Money tPYCalcul::CalculaVacancesFiniquit(std::vector<Money>& parDiesVariacio, int parIndexMaxim,
                                         std::vector<Money>& parPercentatgesJornada)
{
    // parIndexMaxim is the last index wanted, so a limit of 2 gives three entries and a negative
    // one gives empty lists and a zero result. The lists are sized before the cache is tested, so
    // without a cache they still come back filled with zeros.
    const std::size_t entrades = std::size_t(std::max(parIndexMaxim + 1, 0));
    parDiesVariacio.assign(entrades, Money());
    parPercentatgesJornada.assign(entrades, Money());
    if (entrades == 0 || !cPYTRAx_V)
        return Money();
    tPosicioCachePY posicio(cPYTRAx_V);
    PosicionaPYTRA_T(cPYTRAx_V, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp));
    const int any = fThread->Exercici().toInt();
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    Money total;

    const tPYCamp& diesFiniquit = dPYSAL->FieldByName(QStringLiteral("S_DIASVAFI"));
    // Null and zero differ here: null has the days worked out from the variations, while a given
    // zero settles the holidays at none and leaves both lists at zero.
    if (!diesFiniquit.IsNull()) {
        // The days the payslip was given settle the holidays: no variation is looked at.
        if (!diesFiniquit.AsCurrency().isZero()) {
            total = diesFiniquit.AsCurrency();
            parDiesVariacio[0] = total;
            parPercentatgesJornada[0] = AplicaJornadaParcialVariacio(cPYTRAx_V);
        }
    } else {
        bool baixaDespresMeritacio = false;
        for (std::size_t index = 0; index < entrades && TeFilaActual(cPYTRAx_V); ++index) {
            const QDate baixa = LlegeixData(cPYTRAx_V, "T_F_BAJA"_camp);
            // A variation that ended in any other year, or has not ended, adds no days, but its
            // working-time percentage is still stored and the walk may go on past it.
            if (baixa.isValid() && (baixa.year() == any || baixa.year() == any - 1)) {
                const Money diesAny =
                    Money(LlegeixEnter(dPYSAL, "S_GRUPO"_camp) > 7 ? LlegeixEnter(cPYTRAx_V, "C_VACG8DI"_camp)
                                                                   : LlegeixEnter(cPYTRAx_V, "C_VACG1DI"_camp));
                const QDate meritacio = LlegeixData(cPYTRAx_V, "C_VACFEDEV"_camp);
                // Once a newer variation has ended after its accrual date, an older one that ended
                // on or before its own date is left out, because its days would belong to the
                // accrual year before the one being settled.
                if (meritacio.isValid() && !(baixaDespresMeritacio && baixa <= meritacio)) {
                    QDate inici;
                    QDate fi;
                    // The accrual year is the one in which the variation ended. With 2024 and an
                    // accrual date of 31 May 2024, an end on 30 September gives 1 June 2024 to 31
                    // May 2025, and an end on 31 March gives 1 June 2023 to 31 May 2024.
                    if (baixa > meritacio) {
                        inici = meritacio.addDays(1);
                        fi = meritacio.addDays(DiesDeLAny(any + 1));
                    } else {
                        inici = meritacio.addDays(1 - DiesDeLAny(any));
                        fi = meritacio;
                    }
                    const int registrats = DiesSolapats(inici, fi, LlegeixData(cPYTRAx_V, "T_F_ALTA"_camp), baixa);
                    // Yearly days are prorated by the registered days inside the window: 122 days
                    // at 30 a year in 2024 give 122 * 30 / 366 = 10.
                    const Money meritats =
                        ArrodoneixMoneda(2, conceptespy::Quocient(conceptespy::Producte(Money(registrats), diesAny), Money(DiesDeLAny(any))));
                    int gaudits = 0;
                    if (cPYINT_V && cPYINT_V->Active()) {
                        tPosicioCachePY posicioCalendari(cPYINT_V);
                        if (PosicionaPYINT_T(cPYINT_V, LlegeixEnter(cPYTRAx_V, "T_NUMVAR"_camp)))
                            gaudits = AbsenTotal(QStringLiteral("V"), inici, fi);
                    }
                    // This may go below zero when more holidays were taken than accrued; the
                    // negative entry is kept for the evening out below.
                    const Money deguts = meritats - Money(gaudits);
                    total += deguts;
                    parDiesVariacio[index] = deguts;
                    baixaDespresMeritacio = baixa > meritacio;
                }
            }
            parPercentatgesJornada[index] = AplicaJornadaParcialVariacio(cPYTRAx_V);

            // On to the earlier variation, while it ended by a change of conditions.
            cPYTRAx_V->Prior();
            // The walk needs the rows of one worker to be adjacent, with older variations first.
            // Bof is tested first because Prior may have found no earlier row to read.
            if (cPYTRAx_V->Bof() || LlegeixEnter(cPYTRAx_V, "T_NUMERO"_camp) != treballador
                || !LlegeixData(cPYTRAx_V, "T_F_BAJA"_camp).isValid()
                || LlegeixEnter(cPYTRAx_V, "T_CAUSABAJ"_camp) != 1)
                break;
        }
    }

    if (total < Money())
        total = Money();
    // A variation that took more holidays than it accrued takes them off the older ones.
    Money pendent;
    for (Money& entrada : parDiesVariacio) {
        // A zero total clears every entry, so 5 and -5 do not leave 5 days on one variation.
        if (total.isZero()) {
            entrada = Money();
        } else if (entrada >= Money()) {
            // Entries of -3, 2 and 5 become 0, 0 and 4: the 2 absorbs part of the 3 pending and
            // the last entry absorbs the remaining 1.
            if (entrada >= pendent) {
                entrada -= pendent;
                pendent = Money();
            } else {
                pendent -= entrada;
                entrada = Money();
            }
        } else {
            pendent = -entrada;
            entrada = Money();
        }
    }
    return total;
}

Money tPYCalcul::AplicaPercentatgePluriocupacio(const Money& parImport)
{
    const Money percentatge = LlegeixMoneda(dPYTRAx, "T_PLURITPC"_camp);
    // A zero percentage counts as not set, so the amount is returned whole instead of being
    // reduced to nothing.
    if (LlegeixText(dPYTRAx, "T_PLURIEMP"_camp).trimmed().isEmpty() || percentatge.isZero())
        return parImport;
    return AplicaPercentatge(percentatge, parImport);
}

// The value of the first matching line is returned; further matches are not added up. Zero stands
// for no match, no current row or the tpAny period.
Money tPYCalcul::DonaValorLiniaCotitzacio(int parCodi)
{
    if (!TeFilaActual(dPYLBC_V) || fPeriodeACalcular == tpAny)
        return Money();
    tPosicioCachePY posicio(dPYLBC_V);
    const int variacio = LlegeixEnter(dPYSAL, "S_NUMVAR"_camp);
    const auto esLiniaDeBase = [&](int parCodiLinia) {
        return LlegeixEnter(dPYLBC_V, "C_NUMVAR"_camp) == variacio
               && LlegeixText(dPYLBC_V, "C_TIP_DATO"_camp) == QLatin1String("C")
               && LlegeixText(dPYLBC_V, "C_TIP_LIQ"_camp) == QLatin1String("L00")
               && LlegeixEnter(dPYLBC_V, "C_CODIGO"_camp) == parCodiLinia;
    };
    // The two days are padded to form a fixed-width key, so days 1 to 15 give "0115".
    const auto tram = [&] {
        return QStringLiteral("%1%2")
            .arg(LlegeixEnter(dPYLBC_V, "C_DIA_INI"_camp), 2, 10, QLatin1Char('0'))
            .arg(LlegeixEnter(dPYLBC_V, "C_DIA_FIN"_camp), 2, 10, QLatin1Char('0'));
    };
    // Code 603 counts only over the day ranges of the common base (500).
    QSet<QString> trams;
    // The ranges are gathered in a pass of their own because a 603 line may come before its 500
    // line. The match is exact: a 603 line for 0115 does not count when the base line covers 0131.
    if (parCodi == 603)
        for (dPYLBC_V->First(); TeFilaActual(dPYLBC_V); dPYLBC_V->Next())
            if (esLiniaDeBase(500))
                trams.insert(tram());
    for (dPYLBC_V->First(); TeFilaActual(dPYLBC_V); dPYLBC_V->Next())
        if (esLiniaDeBase(parCodi) && (parCodi != 603 || trams.contains(tram())))
            return TexteAMonedaPunt(LlegeixText(dPYLBC_V, "C_VALOR"_camp));
    return Money();
}

// The calendar holds one character per day, the first being day 1. Days are counted by unbroken
// runs of the code, and a calendar shorter than the month ends the count early.
int tPYCalcul::ComptaDiesCodiMes(const QString& parCalendariMes, QChar parCodi)
{
    const int any = fThread->Exercici().toInt();
    const int mes = TexteAEnter(LlegeixText(dPYSAL, "S_PERIODO"_camp));
    if (mes < 1 || mes > 12)
        return 0;
    int dies = 0;
    const int diesMes = std::min<int>(int(parCalendariMes.size()), DiesMesSou(mes, any));
    for (int dia = 1; dia <= diesMes; ++dia) {
        if (parCalendariMes.at(dia - 1) != parCodi)
            continue;
        int darrer = dia;
        // As darrer counts from 1, at(darrer) reads the following day. In "TTVVVT" the run of V
        // starts at day 3 and stops at 5; setting dia to 5 then makes the loop resume at day 6.
        while (darrer < diesMes && parCalendariMes.at(darrer) == parCodi)
            ++darrer;
        dies += DiesLaborablesEntreDates(false, false, false, QDate(any, mes, darrer), QDate(any, mes, dia));
        dia = darrer;
    }
    return dies;
}

Money tPYCalcul::DonaImportPaguesExtraAltaMes(int parDiesMB, int parDiesE, int parDiesA, bool parDescomptarMalaltia,
                                              bool parDescomptarAccident)
{
    int dies = 0;
    {
        // The calendar is placed on the worker's variation before the registered days are counted,
        // and posicio lives only for this block, ending before DiesPrestacio is called.
        tPosicioCachePY posicio(cPYINT_V);
        PosicionaPYINT_T(cPYINT_V, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp));
        dies = DiesAltaMes(fThread, dPYTRAx, cPYTRAx_V, dPYSAL, dPYTRAx, cPYINT_V, cPYINTAnt_V);
    }
    dies -= parDiesMB + parDiesE + parDiesA;
    const QString lletresPagues = LlegeixText(cPYEMP, "E_CALC_EXT"_camp);
    // The E days come off here only when the flag is false and the company's letters include E; a
    // true flag leaves them in the count. The A days below follow the same rule.
    if (!parDescomptarMalaltia && lletresPagues.contains(u'E'))
        dies -= DiesPrestacio(QStringLiteral("E"));
    if (!parDescomptarAccident && lletresPagues.contains(u'A'))
        dies -= DiesPrestacio(QStringLiteral("A"));
    const Money pagues = SumaPaguesExtra(conceptespy::PreusDeNomina());
    // The product is formed before the division and rounded at the end: extra pays of 3600 over 30
    // days, with a 360-day year, give 300.
    return ArrodoneixCentims(conceptespy::Quocient(pagues * dies, Money(Dies_Any())));
}
