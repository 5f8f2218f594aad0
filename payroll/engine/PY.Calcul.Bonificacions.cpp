// The days on which a contribution-bonus tranche of the worker ends: the day ranges of the
// contribution data are cut there.

#include "PY.Calcul.h"

#include "M72.BD.h"
#include "PY.BonificacionsContracte.h"
#include "PY.Classificacio.h"
#include "PY.Contractes.h"
#include "PY.DataSet.h"
#include "PY.Calcul.Conceptes.h"

namespace {

// Tells whether a contribution-bonus tranche ends on a given day. DonaLimitsBonificacio reads the
// worker's row and the payslip into a tLimitsBonificacio, and the EsDiaBonificat overload that
// takes it answers for the day asked, so a loop over days can build the limits a single time. The
// kinds of ending are tried in order: the 3262 collective, the youth guarantee, a conversion and
// the four-year bonus, the last two alongside the 35-year date. The substitution contracts of
// bonified leaves are tested before the limits, from date lists held in tPYCalcul.
bool EsSubstitucioQueTancaBON(const QDate& parDia, const QVector<QDateTime>& parInicis, const QVector<QDateTime>& parFins,
                              const QDateTime& parIniciPermis, const QDateTime& parFiPermis)
{
    // A contract that starts on the 11th closes the 10th, unless the leave itself starts on the
    // 11th.
    for (const QDateTime& inici : parInicis)
        if (inici.date() == parDia.addDays(1) && inici.date() != parIniciPermis.date())
            return true;
    for (const QDateTime& fi : parFins)
        if (fi.date() == parDia && fi.date() != parFiPermis.date())
            return true;
    return false;
}

// The bonus ends on its last day, or on the leaving day when the worker left earlier.
QDate FiBonificacioBON(const QDate& parFiPrevist, const QDate& parBaixa)
{
    return parBaixa.isValid() && parBaixa < parFiPrevist ? parBaixa : parFiPrevist;
}

struct tMesBonificacioBON {
    bool EsMes = false;
    QDate PrimerDia;
};

tMesBonificacioBON MesNominaBON(const tPYCalcul& parMotor)
{
    const tPeriode periode = conceptespy::PeriodeNomina(parMotor.dPYSAL);
    if (!EsPeriodeMesPY(periode))
        return {};
    // Months count from tpMes1, so tpMes1 + 2 gives month 3.
    return {true, QDate(conceptespy::ExerciciConceptes(parMotor), periode - tpMes1 + 1, 1)};
}

// A part-timer needs at least half the working time.
bool JornadaSuficientBON(const Money& parPercentatge)
{
    // A percentage of zero or less passes as well; 49.99 fails and 50 passes.
    return !(parPercentatge > Money()) || !(parPercentatge < Money(50));
}

bool EsBonificacioColectiu3262(const tPYCalcul& parMotor)
{
    const tPYDataSet* t = parMotor.dPYTRAx;
    if (tPYCalcul::LlegeixEnter(t, "T_BRD_COLE"_camp) != 3262
        || !JornadaSuficientBON(tPYCalcul::LlegeixMoneda(parMotor.dPYSAL, "S_PORCJORN"_camp)))
        return false;
    const tMesBonificacioBON mes = MesNominaBON(parMotor);
    const QDate baixa = tPYCalcul::LlegeixData(t, "T_F_BAJA"_camp);
    if (!mes.EsMes || (baixa.isValid() && baixa < mes.PrimerDia))
        return false;
    const QDate alta = tPYCalcul::LlegeixData(t, "T_F_ALTA"_camp);
    // Hired on 15 March 2021 with 3 years gives 15 March 2024: March 2024 still qualifies, April
    // 2024 does not.
    return alta.isValid() && !(alta.addMonths(12 * tPYCalcul::LlegeixEnter(t, "T_BRD_ANYS"_camp)) < mes.PrimerDia);
}

QDate IniciGarantiaJuvenilBON(const tPYDataSet* parTreballador)
{
    const QDate antiguitat = tPYCalcul::LlegeixData(parTreballador, "T_F_ANTIG"_camp);
    const QDate alta = tPYCalcul::LlegeixData(parTreballador, "T_F_ALTA"_camp);
    // An invalid hire date compares below any valid one, so it is returned as it is and the
    // isValid test of EsBonificacioGarantiaJuvenil turns the worker down.
    return antiguitat.isValid() && antiguitat < alta ? antiguitat : alta;
}

bool EsBonificacioGarantiaJuvenil(const tPYCalcul& parMotor)
{
    const tPYDataSet* t = parMotor.dPYTRAx;
    const int beneficiari = tPYCalcul::LlegeixEnter(t, "T_BEN_SGJ"_camp);
    // The percentage comes from the worker's row here, whereas the 3262 check reads the payslip's.
    if ((beneficiari != 1 && beneficiari != 11) || !JornadaSuficientBON(tPYCalcul::LlegeixMoneda(t, "T_PORCJORN"_camp)))
        return false;
    static const QStringList claus{QStringLiteral("100"), QStringLiteral("130"), QStringLiteral("150"),
                                   QStringLiteral("200"), QStringLiteral("230"), QStringLiteral("250"),
                                   QStringLiteral("300"), QStringLiteral("330"), QStringLiteral("350")};
    const QString clau = tPYCalcul::LlegeixText(parMotor.dPYSAL, "S_CLV_CONT"_camp).trimmed();
    if (!claus.contains(clau))
        return false;
    // These three keys lose the bonus when T_BONIF_1 is already 100; the other six do not look at
    // it.
    if ((clau == QLatin1String("100") || clau == QLatin1String("200") || clau == QLatin1String("300"))
        && tPYCalcul::LlegeixMoneda(t, "T_BONIF_1"_camp) == Money(100))
        return false;
    const tMesBonificacioBON mes = MesNominaBON(parMotor);
    const QDate baixa = tPYCalcul::LlegeixData(t, "T_F_BAJA"_camp);
    if (!mes.EsMes || (baixa.isValid() && baixa < mes.PrimerDia))
        return false;
    const QDate inici = IniciGarantiaJuvenilBON(t);
    return inici.isValid() && !(inici.addMonths(6) < mes.PrimerDia);
}

}  // namespace

bool tPYCalcul::EsDiaBonificat(const QDate& parDia)
{
    return EsDiaBonificat(parDia, DonaLimitsBonificacio());
}

tPYCalcul::tLimitsBonificacio tPYCalcul::DonaLimitsBonificacio()
{
    tLimitsBonificacio limits;
    const QDate baixa = LlegeixData(dPYTRAx, "T_F_BAJA"_camp);
    if (EsBonificacioColectiu3262(*this)) {
        const QDate alta = LlegeixData(dPYTRAx, "T_F_ALTA"_camp);
        limits.NomesUnDia = true;
        // Hired on 15 March 2021 with 3 years ends on 14 March 2024, or on the leaving day if that
        // is earlier.
        limits.Dia = FiBonificacioBON(alta.addMonths(12 * LlegeixEnter(dPYTRAx, "T_BRD_ANYS"_camp)).addDays(-1), baixa);
        return limits;
    }
    if (EsBonificacioGarantiaJuvenil(*this)) {
        limits.NomesUnDia = true;
        limits.Dia = FiBonificacioBON(IniciGarantiaJuvenilBON(dPYTRAx).addMonths(6).addDays(-1), baixa);
        return limits;
    }

    const tMesBonificacioBON mes = MesNominaBON(*this);
    const int any = conceptespy::ExerciciConceptes(*this);
    const tFilaPYDataSet treballador(*dPYTRAx);
    // The worker's row carries the agreement's columns: no agreement there is none in PYCON either.
    const tLlegeixEstatCriteri1PY senseConveni = [](int) { return QString(); };
    // A payslip that is not monthly passes month 0 here, while the conversion check below takes
    // month 12.
    limits.Data35 = DonaDataCotitzacio35Anys(treballador, &treballador, senseConveni, any,
                                             mes.EsMes ? mes.PrimerDia.month() : 0);

    const QDate inicianual = LlegeixData(dPYTRAx, "T_BRD_FECH"_camp);
    const int anys = LlegeixEnter(dPYTRAx, "T_BRD_ANYS"_camp);
    const int mesCot = mes.EsMes ? mes.PrimerDia.month() : 12;
    if (inicianual.isValid() && !LlegeixMoneda(dPYTRAx, "T_BRD_IMP"_camp).isZero() && anys != 0
        && !EsReduccioConversioVigent(treballador, any, mesCot)) {
        // IniciQuatreAnys stays unset on this path, but Data35 is kept and still counts.
        limits.AmbConversio = true;
        limits.DiaConversio = inicianual.addMonths(12 * anys).addDays(-1);
        return limits;
    }
    limits.IniciQuatreAnys = LlegeixData(dPYTRAx, "T_F_BONIF"_camp);
    return limits;
}

bool tPYCalcul::EsDiaBonificat(const QDate& parDia, const tLimitsBonificacio& parLimits)
{
    // A substitute's contract that starts or ends inside a bonified leave.
    if (fEsMaternitatBonificada && !fDataIniSubstMaternitat.isEmpty()
        && EsSubstitucioQueTancaBON(parDia, fDataIniSubstMaternitat, fDataFiSubstMaternitat, fDataIniciMaternitat,
                                    fDataFinalMaternitat))
        return true;
    if (fEsRiscPerEmbarasBonificat && !fDataIniSubstRiscEmbaras.isEmpty()
        && EsSubstitucioQueTancaBON(parDia, fDataIniSubstRiscEmbaras, fDataFiSubstRiscEmbaras, fDataIniciRiscPerEmbaras,
                                    fDataFinalRiscPerEmbaras))
        return true;
    // With a single closing day neither the 35-year date nor the tranches are consulted.
    if (parLimits.NomesUnDia)
        return parDia == parLimits.Dia;

    // The day before the 35-years-contributed exemption starts.
    if (parLimits.Data35.isValid() && parLimits.Data35 == parDia.addDays(1))
        return true;
    if (parLimits.AmbConversio)
        return parDia == parLimits.DiaConversio;

    // The four-year bonus: a tranche ends the day before its percentage changes.
    const QDate& iniciBonif = parLimits.IniciQuatreAnys;
    // A start on 10 May 2020 gives a window up to 9 May 2024; without a valid start there is no
    // tranche to cut.
    if (!iniciBonif.isValid() || !(parDia < iniciBonif.addMonths(48)))
        return false;
    const tFilaPYDataSet treballador(*dPYTRAx);
    const Money avui = DonaBonificacioTram(treballador, parDia);
    // A day with no bonus never closes a tranche, so the step from zero to a percentage is not
    // reported here.
    return !avui.isZero() && avui != DonaBonificacioTram(treballador, parDia.addDays(1));
}
