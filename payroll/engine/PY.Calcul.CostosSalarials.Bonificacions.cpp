// The contract bonuses of a worker group, the substitution ranges of a covered leave, the
// corrections of the group's bonus lines and the bonus and reduction postings of a bracket.

#include "PY.Calcul.CostosSalarials.Linies.h"

#include "DbConnection.h"
#include "M72.BD.h"
#include "PY.BonificacionsContracte.h"
#include "PY.Calcul.Conceptes.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PY.Periodes.h"
#include "PayrollLookups.h"
#include "PayrollRowValues.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace {

using conceptespy::Producte;
using conceptespy::Quocient;

// Reads a text column trimmed, so that codes stored with padding still compare equal to the
// literals used below.
template <typename tNomCamp>
QString TextBonificacio(const tPYDataSet* parFila, const tNomCamp& parCamp)
{
    return tPYCalcul::LlegeixText(parFila, parCamp).trimmed();
}

template <typename tNomCamp>
QDate DataBonificacio(const tPYDataSet* parFila, const tNomCamp& parCamp)
{
    return tPYCalcul::LlegeixData(parFila, parCamp);
}

// The day of the month of a date in another year, cut to that month's length.
QDate MateixDiaAnyBonificacio(const QDate& parData, int parAny)
{
    // A date of 29 February moved to 2023 becomes 28 February 2023 instead of an invalid date.
    return DonaDiaDelMes(parData.day(), parData.month(), parAny);
}

// Month 0 stands for the whole year and gives 31 December.
QDate DarrerDiaMesBonificacio(int parAny, int parMes)
{
    return parMes == 0 ? QDate(parAny, 12, 31) : QDate(parAny, parMes, DiesMesSou(parMes, parAny));
}

// ---- The quota lines of a worker group

// Day slots of the quota lines, by L_DIA_INI.
constexpr int cSlotsDiesBonificacio = 32;

template <typename tNomCamp>
int EnterLiniaBonificacio(const tPYDataSet* parPYLCS, const tNomCamp& parCamp)
{
    return int(parPYLCS->FieldByName(parCamp).AsInteger());
}

template <typename tNomCamp>
Money QuotaLiniaBonificacio(const tPYDataSet* parPYLCS, const tNomCamp& parCamp)
{
    return parPYLCS->FieldByName(parCamp).AsCurrency();
}

// Adds to the amount already in the column. The callers put the line in edit mode first and post
// it afterwards.
void SumaQuotaLiniaBonificacio(tPYDataSet* parPYLCS, const char* parCamp, const Money& parImport)
{
    tPYCamp& camp = parPYLCS->FieldByName(parCamp);
    camp.SetAsCurrency(camp.AsCurrency() + parImport);
}

// Walks the quota lines of the worker group (any code; only those starting on parDia unless
// it is -1), skipping lines whose first day lies outside the slots. The callback stands on
// each line and may edit it.
void RecorreLiniesGrupBonificacio(tPYDataSet* parPYLCS, const QString& parIdGrup, int parDia,
                                  const std::function<void()>& parFes)
{
    const tClauTramPY clau = DescomposaClauTramPY(parIdGrup);
    parPYLCS->First();
    // Each turn steps past the line just handled and positions again, so the positioning call must
    // search from the current row on. For the same reason a callback must leave the cursor on its
    // line.
    while (tPYCalcul::PosicionaPYLCS_T(parPYLCS, clau.Origen, clau.Periode, clau.NumEmpresa, clau.CCC,
                                       clau.TipusLiquidacio, clau.AnyCot, clau.MesCot, clau.Regim, clau.NASS,
                                       clau.NumTreballador, clau.NumVariacio, false, parDia, -1)) {
        const int dia = EnterLiniaBonificacio(parPYLCS, "L_DIA_INI"_camp);
        // This range test lets the callbacks use L_DIA_INI directly as an index into their arrays
        // of slots.
        if (dia >= 0 && dia < cSlotsDiesBonificacio)
            parFes();
        parPYLCS->Next();
    }
}

}  // namespace

// ---- Contract bonuses of a worker group

void tPYDadesPerBonificacions::RevisaBonificacionsPerContracte(const tPYDataSet* parPYTRA, int parAnyCot,
                                                               int parMesCot)
{
    // Fills in the kind of contract bonus and then either a fixed amount or one or two
    // percentages. The fixed amount is tried first and returns before the percentages are touched.
    // The posting and correction methods below read these fields, so this has to run before them.
    if (!tPYCalcul::TeFilaActual(parPYTRA))
        return;
    const tFilaPYDataSet treballador(*parPYTRA);
    const QString clau = TextBonificacio(parPYTRA, "T_CLV_CONT"_camp);
    // Workers with group 0, contract key 999 or 995, or contribution kind "A" leave with the
    // fields as they were.
    if (tPYCalcul::LlegeixEnter(parPYTRA, "T_GRUPO"_camp) == 0 || clau == QLatin1String("999")
        || clau == QLatin1String("995") || EsCotitzacioTipusA(treballador))
        return;

    // The fixed amount applies only when T_BRD_FECH is set and EsReduccioConversioVigent says no;
    // otherwise the worker goes on to the percentages.
    if (DataBonificacio(parPYTRA, "T_BRD_FECH"_camp).isValid()
        && !EsReduccioConversioVigent(treballador, parAnyCot, parMesCot)) {
        const int colectiu = tPYCalcul::LlegeixEnter(parPYTRA, "T_BRD_COLE"_camp);
        TipusBonificacioContracte = (colectiu == 1813 || colectiu == 1814) ? tbcReduccio : tbcBonificacio;
        // The fixed amount, in proportion to part time.
        const Money jornada = tPYCalcul::LlegeixMoneda(parPYTRA, "T_PORCJORN"_camp);
        const Money import = tPYCalcul::LlegeixMoneda(parPYTRA, "T_BRD_IMP"_camp);
        // A part-time percentage of zero means no proportion is applied, so the amount is taken in
        // full.
        if (jornada.isZero()) {
            ImportFixBonificacioContracte = import;
            return;
        }
        Money percentatge = jornada;
        // Workers who meet the first test without meeting the second keep the plain part-time
        // percentage. The others get a more favourable one that depends on the date.
        if (!EsBonificacioEmprenedors(treballador) || EsContracte150Majors45(treballador)) {
            // Before 8 March 2009 the percentage goes by steps, afterwards it is the working time
            // plus 30 points with a limit of 100. A 60 % contract thus gets 75 % of the amount
            // under the first rule and 90 % under the second; an 80 % contract gets 100 % under
            // both.
            if (DataBonificacio(parPYTRA, "T_BRD_FECH"_camp) < QDate(2009, 3, 8))
                percentatge = jornada >= Money(75)   ? Money(100)
                              : jornada >= Money(50) ? Money(75)
                              : jornada >= Money(25) ? Money(50)
                                                     : Money(25);
            else
                percentatge = std::min(jornada + Money(30), Money(100));
        }
        ImportFixBonificacioContracte = PercentatgeArrodonitPY(import, percentatge);
        return;
    }

    const QDate dataBonificacio = DataBonificacio(parPYTRA, "T_F_BONIF"_camp);
    if (!dataBonificacio.isValid())
        return;
    // Any other text leaves the kind as it was before the call.
    const QString boniRed = TextBonificacio(parPYTRA, "T_BONI_RED"_camp);
    if (boniRed == QLatin1String("R"))
        TipusBonificacioContracte = tbcReduccio;
    else if (boniRed == QLatin1String("B"))
        TipusBonificacioContracte = tbcBonificacio;

    // The percentages in force in the month, and the one from the bonus's anniversary.
    const auto percentatge = [&](const QDate& parData) { return DonaBonificacioTram(treballador, parData); };
    HiHaBonificacioContractePerTPCPartida = false;
    TPCBonificacioContracte2 = Money();
    // Only in the month of the bonus's anniversary can two percentages apply. With month 0 this
    // branch is never taken.
    if (parMesCot != 0 && dataBonificacio.month() == parMesCot) {
        const QDate aniversari = MateixDiaAnyBonificacio(dataBonificacio, parAnyCot);
        const QDate baixa = DataBonificacio(parPYTRA, "T_F_BAJA"_camp);
        // The second percentage makes sense only if the worker is still registered on the
        // anniversary. One who leaves earlier gets a single percentage, the one in force on the
        // leaving date.
        if (!baixa.isValid() || baixa >= aniversari) {
            const QDate alta = DataBonificacio(parPYTRA, "T_F_ALTA"_camp);
            // The first percentage is looked up on the first day the worker is registered in the
            // month: the joining day if it falls in it, else day 1.
            const int dia = (alta.isValid() && alta.year() == parAnyCot && alta.month() == parMesCot) ? alta.day() : 1;
            TPCBonificacioContracte1 = percentatge(QDate(parAnyCot, parMesCot, dia));
            TPCBonificacioContracte2 = percentatge(aniversari);
            // The flag marks a bonus that runs out within the month: it starts with a percentage
            // and has none from the anniversary. CorregeixSiCalBonificacioPerTPC does nothing
            // without it.
            HiHaBonificacioContractePerTPCPartida =
                !TPCBonificacioContracte1.isZero() && TPCBonificacioContracte2.isZero();
        } else {
            TPCBonificacioContracte1 = percentatge(MateixDiaAnyBonificacio(baixa, parAnyCot));
        }
    } else {
        // Outside the anniversary month the percentage is that of the month's last day, or of 31
        // December for a whole year.
        TPCBonificacioContracte1 = percentatge(DarrerDiaMesBonificacio(parAnyCot, parMesCot));
    }
    // Zero in the second percentage means that there is no separate one, so two equal values are
    // reduced to the first.
    if (TPCBonificacioContracte2 == TPCBonificacioContracte1)
        TPCBonificacioContracte2 = Money();
}

// ---- Substitution ranges of a covered maternity or pregnancy-risk leave

void tPYDadesPerBonificacions::OmpleDatesSubstitucioMaternitat_o_Risc(tM72DadesDeThread* parThread,
                                                                      const tPYDataSet* parPYTRA,
                                                                      tPYDataSet* parPYINT, int parAnyCot,
                                                                      int parMesCot)
{
    // Month 0 has no calendar month to examine, so no ranges are looked for.
    if (parMesCot == 0 || !parThread || !tPYCalcul::TeFilaActual(parPYTRA))
        return;
    int rangs = 0;
    const int treballador = tPYCalcul::LlegeixEnter(parPYTRA, "T_NUMERO"_camp);
    const QDate inici(parAnyCot, parMesCot, 1);
    const QDate fi = DarrerDiaMesBonificacio(parAnyCot, parMesCot);
    // Relies on the monthly periods being consecutive values that start at tpMes1: month 3 gives
    // tpMes1 + 2.
    const tPeriode periode = tPeriode(tpMes1 + parMesCot - 1);

    const auto afegeixDatesSubstitucio = [&](const QString& parTipus, const QString& parCauses, bool& parMarca) {
        // For type "M" a positive T_PORCJMAT is enough by itself, even when the calendar has no
        // marked day in the month.
        const bool ambJornadaMaternitat =
            parTipus == QLatin1String("M") && tPYCalcul::LlegeixMoneda(parPYTRA, "T_PORCJMAT"_camp) > Money();
        if (costospy::CompteDiesCalendari(parThread, parPYINT, parPYTRA, inici, fi, parTipus) == 0
            && !ambJornadaMaternitat)
            return;
        // Only the company's rows that substitute this worker.
        const std::unique_ptr<DbQuery> consulta = parThread->ConnexioEmpresa().Open(
            QStringLiteral("SELECT * FROM PYTRA WHERE T_NUMEMP=:T_NUMEMP AND T_NTRA_SUB=:T_NTRA_SUB"),
            DbParams({{QStringLiteral("T_NUMEMP"), tPYCalcul::LlegeixEnter(parPYTRA, "T_NUMEMP"_camp)},
                      {QStringLiteral("T_NTRA_SUB"), treballador}}));
        while (consulta->Next()) {
            const tFilaPYQuery substitut(*consulta);
            const QString causa = TexteCampPY(substitut, QStringLiteral("T_CAUS_SUB")).trimmed();
            // The cause counts by its first character only. The substitute's row must also have
            // accrued in the period.
            if (causa.isEmpty() || !parCauses.contains(causa.at(0))
                || !EsPeriodeMeritat(substitut, substitut, periode, parAnyCot,
                                     {VariacioTreballadorDeFila(substitut)}))
                continue;
            // The counter is declared outside the lambda, so the second call adds its ranges after
            // those of the first.
            ++rangs;
            DatesInicialsMatREmb.resize(rangs);
            DatesFinalsMatRemb.resize(rangs);
            // The two lists are parallel: the same index gives the start and the end of one
            // substitute's range, so they have to grow together.
            DatesInicialsMatREmb[rangs - 1] = DataCampPY(substitut, QStringLiteral("T_F_ALTA"));
            DatesFinalsMatRemb[rangs - 1] = DataCampPY(substitut, QStringLiteral("T_F_BAJA"));
            parMarca = true;
        }
    };
    afegeixDatesSubstitucio(QStringLiteral("M"), QStringLiteral("FGHNO"), MaternitatBonificada);
    afegeixDatesSubstitucio(QStringLiteral("B"), QStringLiteral("GHINO"), RiscEmbarasBonificat);
}

// ---- Corrections of the group's quota lines

void tPYDadesPerBonificacions::CorregeixSiCalBonificacioPerTPC(tM72DadesDeThread* parThread, tPYDataSet* parPYCON,
                                                               tPYDataSet* parPYLCS_T, const tPYDataSet* parPYTRA)
{
    // Runs only when the bonus ends within the month, on quota lines already written for the
    // group. It recalculates the bonus by the days of its line and carries the difference to the
    // totals.
    if (!HiHaBonificacioContractePerTPCPartida || !parPYLCS_T || IdGrupTreballador.isEmpty())
        return;
    const tClauTramPY clau = DescomposaClauTramPY(IdGrupTreballador);
    int dies = costospy::DiesAltaMes(parPYTRA, clau.AnyCot, clau.MesCot);
    // A full month counts as 30 days unless the worker is paid by "D", in which case the real
    // number of days stays. In a 31-day month the divisor is therefore 30 or 31.
    if (tPYCalcul::ComCobraTreballador(parThread, const_cast<tPYDataSet*>(parPYTRA), parPYCON) != QLatin1String("D")
        && dies >= DiesMesSou(clau.MesCot, clau.AnyCot))
        dies = 30;
    // The day count divides the quotas below, so it must be positive.
    if (dies <= 0)
        return;

    const int codiBonificacio = TipusBonificacioContracte == tbcReduccio ? 571 : 760;
    const int codiTotal = TipusBonificacioContracte == tbcReduccio ? 598 : 798;
    // If the kind is neither reduction nor bonus no slot is marked, and no line is changed.
    const bool ambBonificacio = TipusBonificacioContracte == tbcReduccio || TipusBonificacioContracte == tbcBonificacio;
    Money empresaCC;
    Money treballadorCC;
    std::array<bool, cSlotsDiesBonificacio> marcats{};
    RecorreLiniesGrupBonificacio(parPYLCS_T, IdGrupTreballador, -1, [&] {
        const int codi = EnterLiniaBonificacio(parPYLCS_T, "L_CODIGO"_camp);
        // The quotas of codes 500 and 509 are added over the whole month, not by slot, because the
        // new bonus is a share by days of the monthly quota.
        if (codi == 500 || codi == 509) {
            empresaCC += QuotaLiniaBonificacio(parPYLCS_T, "L_CUOTAEMP"_camp);
            treballadorCC += QuotaLiniaBonificacio(parPYLCS_T, "L_CUOTATRA"_camp);
        }
        if (ambBonificacio && codi == codiBonificacio)
            marcats[EnterLiniaBonificacio(parPYLCS_T, "L_DIA_INI"_camp)] = true;
    });

    const Money diesMes(dies);
    for (int slot = 0; slot < cSlotsDiesBonificacio; ++slot) {
        if (!marcats[slot])
            continue;
        // The bonus line before the totals 598, 798 and 998 that carry its difference.
        std::vector<std::pair<QString, QByteArray>> linies;
        RecorreLiniesGrupBonificacio(parPYLCS_T, IdGrupTreballador, slot, [&] {
            // The lines are collected as bookmarks and visited in code order, because the
            // difference must be known before the totals are reached. Padding the code to three
            // digits makes text order the same as numeric order.
            linies.emplace_back(
                QStringLiteral("%1").arg(EnterLiniaBonificacio(parPYLCS_T, "L_CODIGO"_camp), 3, 10, QChar(u'0')),
                parPYLCS_T->GetBookmark());
        });
        std::stable_sort(linies.begin(), linies.end(),
                         [](const auto& parA, const auto& parB) { return parA.first < parB.first; });
        Money diferenciaEmpresa;
        Money diferenciaTreballador;
        for (const auto& [codiText, marca] : linies) {
            parPYLCS_T->GotoBookmark(marca);
            const int codi = codiText.toInt();
            if (codi == codiBonificacio) {
                // Both ends count: a line from day 1 to day 10 has 10 days.
                const Money diesLinia(EnterLiniaBonificacio(parPYLCS_T, "L_DIA_FIN"_camp)
                                      - EnterLiniaBonificacio(parPYLCS_T, "L_DIA_INI"_camp) + 1);
                // With a monthly quota of 300, 30 days, a line of 10 days and 50 %, the new bonus
                // is 300 / 30 x 10 x 50 % = 50. If the line held 150, the difference carried is
                // 100.
                const auto corregeix = [&](const char* parCamp, const Money& parQuotaCC, Money& parDiferencia) {
                    const Money antiga = QuotaLiniaBonificacio(parPYLCS_T, parCamp);
                    // A side that had no bonus is left at zero and adds nothing to the difference.
                    if (antiga.isZero())
                        return;
                    const Money nova = PercentatgeArrodonitPY(Producte(diesLinia, Quocient(parQuotaCC, diesMes)),
                                                              TPCBonificacioContracte1);
                    parDiferencia += antiga - nova;
                    parPYLCS_T->FieldByName(parCamp).SetAsCurrency(nova);
                };
                parPYLCS_T->Edit();
                corregeix("L_CUOTAEMP", empresaCC, diferenciaEmpresa);
                corregeix("L_CUOTATRA", treballadorCC, diferenciaTreballador);
                parPYLCS_T->Post();
            } else if (codi == codiTotal || codi == 998) {
                // The totals move in the opposite direction to the bonus: when it drops from 150
                // to 50, each total rises by 100. The difference is gathered anew for each slot.
                parPYLCS_T->Edit();
                SumaQuotaLiniaBonificacio(parPYLCS_T, "L_CUOTAEMP", diferenciaEmpresa);
                SumaQuotaLiniaBonificacio(parPYLCS_T, "L_CUOTATRA", diferenciaTreballador);
                parPYLCS_T->Post();
            }
        }
    }
}

// Takes back bonuses when the group's employer quotas add up to less than zero. A first pass sums
// the quotas by starting day and marks the slots with a 760 or 765 line; a second pass edits the
// marked slots.
void tPYDadesPerBonificacions::CorregeixSiCalTopallBonificacions(tPYDataSet* parPYLCS_T)
{
    if (!parPYLCS_T || IdGrupTreballador.isEmpty())
        return;
    std::array<Money, cSlotsDiesBonificacio> sumes{};
    std::array<bool, cSlotsDiesBonificacio> marcats{};
    RecorreLiniesGrupBonificacio(parPYLCS_T, IdGrupTreballador, -1, [&] {
        const int codi = EnterLiniaBonificacio(parPYLCS_T, "L_CODIGO"_camp);
        const int slot = EnterLiniaBonificacio(parPYLCS_T, "L_DIA_INI"_camp);
        // The 998 lines enter the sum and are edited later, so the sums have to be complete before
        // the first edit.
        if (codi == 563 || codi == 663 || codi == 735 || codi == 736 || codi == 737 || codi == 998)
            sumes[slot] += QuotaLiniaBonificacio(parPYLCS_T, "L_CUOTAEMP"_camp);
        if (codi == 760 || codi == 765)
            marcats[slot] = true;
    });
    Money total;
    for (const Money& suma : sumes)
        total += suma;
    // The decision is taken on the total of all slots, so one negative slot offset by the others
    // changes nothing. Without a bonus line there is nothing to take back.
    if (total >= Money() || std::none_of(marcats.begin(), marcats.end(), [](bool parMarcat) { return parMarcat; }))
        return;
    // The bonuses give back what the employer quotas of their slot fall below 0.
    for (int slot = 0; slot < cSlotsDiesBonificacio; ++slot) {
        if (!marcats[slot])
            continue;
        RecorreLiniesGrupBonificacio(parPYLCS_T, IdGrupTreballador, slot, [&] {
            const int codi = EnterLiniaBonificacio(parPYLCS_T, "L_CODIGO"_camp);
            if (codi != 760 && codi != 765 && codi != 798 && codi != 998)
                return;
            parPYLCS_T->Edit();
            // The bonus receives the slot's sum and the totals its opposite. With a sum of -20 a
            // bonus of 150 becomes 130, while 798 and 998 rise by 20.
            SumaQuotaLiniaBonificacio(parPYLCS_T, "L_CUOTAEMP", (codi == 760 || codi == 765) ? sumes[slot] : -sumes[slot]);
            parPYLCS_T->Post();
        });
    }
}

// ---- Bonus and reduction postings of a bracket

void tPYSumatorisCostosSalarials::AcumulaBonificacioImportFix(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA,
                                                              int parMesCot, int parAnyCot, bool parAmbIncidencies,
                                                              int parDies, tPYDadesPerBonificacions* parDades,
                                                              const tPYDataSet* parPYLBC)
{
    // The fixed amount is a monthly one: it is shared by thirtieths within a month and multiplied
    // by the number of months when the month is 0.
    const Money import = parDades->ImportFixBonificacioContracte;
    Money quota;
    if (parMesCot != 0) {
        int dies = parDies;
        // February's last bracket counts the month as 30 days, unless the worker joined that
        // February and is registered fewer days than it has.
        const int diesFebrer = DiesMesSou(2, parAnyCot);
        if (parMesCot == 2 && tPYCalcul::LlegeixEnter(parPYLBC, "C_DIA_FIN"_camp) == diesFebrer) {
            const QDate alta = DataBonificacio(parPYTRA, "T_F_ALTA"_camp);
            const bool altaAlFebrer = alta.isValid() && alta.year() == parAnyCot && alta.month() == 2;
            // With February at 28 days, brackets of 14 and 14 days count as 14 and 16, which
            // together make the 30 that divide the amount.
            if (!(altaAlFebrer && costospy::DiesAltaMes(parPYTRA, parAnyCot, 2) < diesFebrer))
                dies += 30 - diesFebrer;
        }
        quota = costospy::ImportPerDies(import, 30, dies);
        if (TextBonificacio(parPYLBC, "C_TIP_LIQ"_camp) == QLatin1String("L00")) {
            // For L00 lines the brackets together may not exceed the monthly amount. A bracket
            // takes all that is left when its share is larger or when EsRestaDeCentims accepts the
            // difference, so rounding leaves nothing behind.
            const Money resta = import - parDades->ImportFixBonificacioJaAplicat;
            if (quota > resta || costospy::EsRestaDeCentims(quota, resta))
                quota = resta;
            // The running total is stored in parDades, so the same object has to be passed for the
            // successive brackets of the month.
            parDades->ImportFixBonificacioJaAplicat += quota;
        }
    } else {
        quota = import * qint64(DonaMesosBonificacio(0, parThread, const_cast<tPYDataSet*>(parPYTRA)));
    }
    if (parDades->TipusBonificacioContracte == tbcReduccio)
        AcumulaReduccio(571, quota, Money());
    else
        AcumulaBonificacio(parAmbIncidencies, parPYTRA, quota, Money());
}

// Applies one percentage to both the employer's and the worker's quota, and posts the result under
// 571 or as a bonus according to the kind.
void tPYSumatorisCostosSalarials::AcumulaBonificacioPercentatge(const tPYDataSet* parPYTRA, const tPYDataSet* parPYLBC,
                                                                int parMesCot, bool parAmbIncidencies,
                                                                const tPYDadesPerBonificacions* parDades,
                                                                const Money& parQuotaEmpresa,
                                                                const Money& parQuotaTreballador)
{
    // In the month of the bonus's anniversary a bracket from that day on takes the percentage
    // in force from it; the brackets before it keep the month's first one.
    const QDate dataBonificacio = DataBonificacio(parPYTRA, "T_F_BONIF"_camp);
    Money percentatge = parDades->TPCBonificacioContracte1;
    // A bonus date on the 15th gives the first percentage to a bracket from 1 to 14 and the second
    // to one that starts on the 15th. A bracket that starts earlier and runs past that day keeps
    // the first for all its days.
    if (!parDades->TPCBonificacioContracte2.isZero() && dataBonificacio.isValid()
        && parMesCot == dataBonificacio.month()
        && tPYCalcul::LlegeixEnter(parPYLBC, "C_DIA_INI"_camp) >= dataBonificacio.day())
        percentatge = parDades->TPCBonificacioContracte2;
    const Money empresa = PercentatgeArrodonitPY(parQuotaEmpresa, percentatge);
    const Money treballador = PercentatgeArrodonitPY(parQuotaTreballador, percentatge);
    if (parDades->TipusBonificacioContracte == tbcReduccio)
        AcumulaReduccio(571, empresa, treballador);
    else
        AcumulaBonificacio(parAmbIncidencies, parPYTRA, empresa, treballador);
}

void tPYSumatorisCostosSalarials::AcumulaBonificacioTarifaReduida(Money& parJaAplicat, const tPYDataSet* parPYTRA,
                                                                  int parAnyCot, int parMesCot, int parDies,
                                                                  const tPYDataSet* parPYLBC,
                                                                  const Money& parImportTarifaReduida)
{
    // What is still to be applied is the starting point, and month 0 posts it whole.
    const Money resta = parImportTarifaReduida - parJaAplicat;
    Money quota = resta;
    if (parMesCot != 0) {
        const int diesMes = DiesMesSou(parMesCot, parAnyCot);
        const int diaFi = tPYCalcul::LlegeixEnter(parPYLBC, "C_DIA_FIN"_camp);
        const QDate baixa = DataBonificacio(parPYTRA, "T_F_BAJA"_camp);
        const bool baixaAlDarrerDia = baixa.isValid() && baixa == DonaDiaDelMes(diaFi, parMesCot, parAnyCot);
        const Money part = costospy::ImportPerDies(parImportTarifaReduida, diesMes, parDies);
        // Only a bracket that does not close the month or the worker's stay is shared by days; the
        // closing one takes the rest. Of 90 in a 30-day month, the bracket from 1 to 10 posts 30
        // and the one from 11 to 30 the remaining 60.
        if (!(parDies == diesMes || baixaAlDarrerDia || diaFi == diesMes || costospy::EsRestaDeCentims(part, resta)))
            quota = part;
    }
    if (quota.isZero())
        return;
    AcumulaReduccio(571, quota, Money());
    // The caller's running total is updated through the reference, and the next bracket's rest
    // depends on it.
    parJaAplicat += quota;
}

// Takes 2.75 % of the base for the employer and posts it through AcumulaBonificacio, not as a
// reduction under 571.
void tPYSumatorisCostosSalarials::AcumulaReduccioAturAgrari(const tPYDataSet* parPYTRA, bool parAmbIncidencies,
                                                            const Money& parBase)
{
    const Money empresa = PercentatgeArrodonitPY(parBase, Money::fromString(u"2.75"));
    if (!empresa.isZero())
        AcumulaBonificacio(parAmbIncidencies, parPYTRA, empresa, Money());
}

void tPYSumatorisCostosSalarials::AcumulaBonificacioFamiliar(tM72DadesDeThread* parThread, const tPYDataSet* parPYTRA,
                                                             int parMesCot, bool parAmbIncidencies,
                                                             const tPYDadesPerBonificacions* parDades,
                                                             const tPYDataSet* parPYCOT, const Money& parBase)
{
    const tFilaPYDataSet treballador(*parPYTRA);
    Money empresa;
    // Training contracts get a fixed amount per month, multiplied by the months covered, instead
    // of a percentage of the base. They get nothing here when the two contract percentages add up
    // to exactly 100.
    if (EsContracteFormacioTreballador(treballador)) {
        if (parDades->TPCBonificacioContracte1 + parDades->TPCBonificacioContracte2 != Money(100))
            empresa = tPYCalcul::LlegeixMoneda(parPYCOT, "C_E_FOR_DES"_camp)
                      * qint64(DonaMesosBonificacio(parMesCot, parThread, const_cast<tPYDataSet*>(parPYTRA)));
    } else {
        const QString desocupacio = DonaCotitzacioDesocupacio(treballador);
        // The unemployment contribution code selects the column with the rate. Any other code
        // leaves no column, so nothing is posted.
        const char* camp = desocupacio == QLatin1String("C")   ? "C_E_COT_DEC"
                           : desocupacio == QLatin1String("I") ? "C_E_COT_DEI"
                           : desocupacio == QLatin1String("P") ? "C_E_COT_DEP"
                                                               : nullptr;
        if (camp)
            empresa = PercentatgeArrodonitPY(parBase, tPYCalcul::LlegeixMoneda(parPYCOT, camp));
    }
    if (!empresa.isZero())
        AcumulaBonificacio(parAmbIncidencies, parPYTRA, empresa, Money());
}

void tPYSumatorisCostosSalarials::AcumulaBonificacioERO(const tPYDataSet* parPYTRA, bool parAmbIncidencies,
                                                        const Money& parQuotaEmpresa)
{
    // The special-condition value is a percentage with its decimals (12.50 is 12.50 %), applied
    // as given to the ten-thousandth.
    const Money percentatge = TexteAMoneda(DonaCodiTreballador(tFilaPYDataSet(*parPYTRA), QStringLiteral("Q")).trimmed());
    // The result keeps four decimals: 12.50 % of 200.10 is 25.0125, not 25.01.
    const Money import = tPYCalcul::AplicaPercentatge(percentatge, parQuotaEmpresa);
    if (!import.isZero())
        AcumulaBonificacio(parAmbIncidencies, parPYTRA, import, Money());
}

void tPYSumatorisCostosSalarials::AcumulaBonificacioCeutaMelilla(const tPYDataSet* parPYTRA, bool parAmbIncidencies,
                                                                 const Money& parQuotaEmpresa)
{
    // Half of the employer's quota, with no rounding to cents at this step.
    const Money import = Producte(parQuotaEmpresa, Money::fromString(u"0.5"));
    if (!import.isZero())
        AcumulaBonificacio(parAmbIncidencies, parPYTRA, import, Money());
}

void tPYSumatorisCostosSalarials::AcumulaBonificacioTurisme(const tPYDataSet* parPYTRA, bool parAmbIncidencies,
                                                            const Money& parQuotaEmpresa)
{
    // The same half, but posted even when it is zero.
    AcumulaBonificacio(parAmbIncidencies, parPYTRA, Producte(parQuotaEmpresa, Money::fromString(u"0.5")), Money());
}

// Shares a period amount among the brackets, writes each share as a quota line of its own under
// parCodi and posts it as a bonus as well. The days that divide the amount come from parDades, not
// from the length of the month.
void tPYSumatorisCostosSalarials::AcumulaBonificacioFormacio(int parCodi, Money& parJaAplicat, int parAnyCot,
                                                             int parMesCot, bool parAmbIncidencies, int parDies,
                                                             const tPYDadesPerBonificacions* parDades,
                                                             tPYDataSet* parPYLCS, const tPYDataSet* parPYLBC,
                                                             const tPYDataSet* parPYTRA,
                                                             const Money& parImportPeriode)
{
    const int diesTotals = parDades->DiesTotalsPerBonificacions;
    const Money resta = parImportPeriode - parJaAplicat;
    Money quota = resta;
    if (parMesCot != 0) {
        const int diaFi = tPYCalcul::LlegeixEnter(parPYLBC, "C_DIA_FIN"_camp);
        const QDate baixa = DataBonificacio(parPYTRA, "T_F_BAJA"_camp);
        const bool baixaAlDarrerDia = baixa.isValid() && baixa == DonaDiaDelMes(diaFi, parMesCot, parAnyCot);
        // A bracket that covers all the bonus days, ends on the leaving date or reaches the end of
        // the month takes everything still unapplied.
        if (!(parDies == diesTotals || baixaAlDarrerDia || diaFi == DiesMesSou(parMesCot, parAnyCot))) {
            // With 20 bonus days in total, a bracket of 5 days takes a quarter of the amount. A
            // total of zero days gives zero, which avoids the division and posts nothing.
            quota = diesTotals == 0 ? Money() : costospy::ImportPerDies(parImportPeriode, diesTotals, parDies);
            if (diesTotals != 0 && costospy::EsRestaDeCentims(quota, resta))
                quota = resta;
        }
    }
    if (quota.isZero())
        return;
    AfegeixLiniaPYLCS(parPYLBC, parPYLCS, parCodi, Money(), Money(), Money(), Money(), quota);
    AcumulaBonificacio(parAmbIncidencies, parPYTRA, quota, Money());
    // The line, the posting and the running total go together; a zero share returns earlier and
    // leaves all three untouched.
    parJaAplicat += quota;
}

void tPYSumatorisCostosSalarials::AcumulaReduccioTipusInterrupcio(const tPYDataSet* parPYCOT,
                                                                  const Money& parTpcEmpresaCC, const Money& parBase)
{
    // The rate is the employer's percentage less C_E_INT_FUN, so the reduction covers only the
    // part above that column: 20 less 5 on a base of 1000 gives 150.
    AcumulaReduccio(
        571, PercentatgeArrodonitPY(parBase, parTpcEmpresaCC - tPYCalcul::LlegeixMoneda(parPYCOT, "C_E_INT_FUN"_camp)),
        Money());
}
