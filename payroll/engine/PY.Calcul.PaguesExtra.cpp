// Extra pays: the amount of a concept over the agreement's six pays (the concepts each pay
// includes, the days it pays of them, the level's amount per day for concept 1), and the
// proration S_PROR_PEX that a payslip carries.

#include "PY.Calcul.h"

#include "PY.Calcul.Conceptes.h"
#include "PY.Contractes.h"
#include "PayrollEngineRows.h"

using namespace conceptespy;

namespace {

constexpr int cNumPaguesExtra = 6;

bool SonPaguesProrratejades(const tPYDataSet* parTreballador)
{
    return tPYCalcul::LlegeixText(parTreballador, "T_CALC_PEX"_camp).trimmed() == QLatin1String("P");
}

bool EsNominaAnualPagues(const tPYDataSet* parNomina)
{
    return tPYCalcul::LlegeixText(parNomina, "S_PERIODO"_camp).trimmed() == QLatin1String("0");
}

// The earlier variation chained to the one at the cursor: it ended by a change of conditions.
bool EsAnteriorEncadenadaPagues(const tPYDataSet* parAnterior)
{
    return tPYCalcul::LlegeixData(parAnterior, "T_F_BAJA"_camp).isValid()
           && tPYCalcul::LlegeixEnter(parAnterior, "T_CAUSABAJ"_camp) == 1;
}

// How many days of a pay count for the concepts, and whether earlier variations of another
// working percentage share them.
struct tDiesPagaPagues {
    Money Dies;
    bool JornadaMixta = false;
    tPYCalcul::tDadesPerVariacio DiesVariacio{};
    tPYCalcul::tDadesPerVariacio Percentatges{};
};

// The days of a pay for its concepts. The annual payslip of pays not prorated counts what the
// worker earned: the agreement's days when the variation stands alone and earned them all,
// the chained variations' days when he joined in an earlier year, else the days earned.
tDiesPagaPagues DiesPagaPagues(tPYCalcul& parMotor, int parPaga)
{
    tDiesPagaPagues r;
    const Money diesConveni(
        EnterPaga(parMotor.dPYTRAx, tPYCalcul::DonaClauGrupNomina(parMotor.dPYSAL), "DI", parPaga));
    if (!EsNominaAnualPagues(parMotor.dPYSAL) || SonPaguesProrratejades(parMotor.dPYTRAx)) {
        r.Dies = diesConveni;
        return r;
    }
    const bool continuada = parMotor.EsVariacio999Continuada();
    const QDate alta = tPYCalcul::LlegeixData(parMotor.dPYTRAx, "T_F_ALTA"_camp);
    if (continuada && diesConveni <= parMotor.DiesAltaPaga(parPaga)) {
        r.Dies = diesConveni;
    } else if (alta.isValid() && alta.year() < ExerciciConceptes(parMotor) && !continuada) {
        r.Dies = parMotor.DonaDiesPagaPerVariacio(parPaga, r.DiesVariacio, r.Percentatges);
        const Money jornada = tPYCalcul::LlegeixMoneda(parMotor.dPYTRAx, "T_PORCJORN"_camp);
        for (const Money& percentatge : r.Percentatges)
            r.JornadaMixta = r.JornadaMixta || percentatge != jornada;
    } else {
        r.Dies = parMotor.DiesAltaPaga(parPaga);
    }
    return r;
}

// Days earned at another working percentage are paid at that percentage of the full-time
// price (the whole full-time price for a full-time variation, percentage 0).
Money ImportJornadaMixtaPagues(const Money& parPreu, const Money& parJornada, const tDiesPagaPagues& parDies)
{
    Money import = ArrodoneixCentims(Producte(parPreu, parDies.DiesVariacio[0]));
    const Money preuComplet = parJornada.isZero() ? parPreu : Producte(Quocient(parPreu, parJornada), Money(100));
    for (size_t k = 1; k < parDies.DiesVariacio.size(); ++k) {
        if (parDies.DiesVariacio[k].isZero())
            continue;
        const Money percentatge = parDies.Percentatges[k];
        const Money preu =
            percentatge.isZero() ? preuComplet : tPYCalcul::AplicaPercentatge(percentatge, preuComplet);
        import += ArrodoneixCentims(Producte(preu, parDies.DiesVariacio[k]));
    }
    return import;
}

// Concept 1 of a pay that lists no concept: the level's amount per day, to the payslip's
// working percentage and less a reduced-hours maternity.
Money ImportNivellPagues(tPYCalcul& parMotor, int parPaga)
{
    const Money importNivell =
        tPYCalcul::LlegeixMoneda(parMotor.dPYTRAx, NomCampNumeratPY("N_IMPPAG", parPaga));
    if (importNivell.isZero())
        return Money();
    Money import = Producte(importNivell, DiesPagaPagues(parMotor, parPaga).Dies);
    const Money jornada = tPYCalcul::LlegeixMoneda(parMotor.dPYSAL, "S_PORCJORN"_camp);
    const Money reduccio = tPYCalcul::LlegeixMoneda(parMotor.dPYTRAx, "T_PORCJMAT"_camp);
    const bool redueixMaternitat =
        reduccio > Money() && (jornada.isZero() || parMotor.TeCodiOTreballador());
    if (!jornada.isZero())
        import = ArrodoneixCentims(tPYCalcul::AplicaPercentatge(jornada, import));
    if (redueixMaternitat)
        import = ArrodoneixCentims(tPYCalcul::AplicaPercentatge(Money(100) - reduccio, import));
    return import;
}

// The concepts each pay includes: the agreement's list of pay n for the payslip's pay group.
using tLlistesConceptesPagues = std::array<QString, cNumPaguesExtra>;

tLlistesConceptesPagues LlistesConceptesPagues(const tPYCalcul& parMotor)
{
    tLlistesConceptesPagues llistes;
    for (int paga = 1; paga <= cNumPaguesExtra; ++paga)
        llistes[size_t(paga - 1)] =
            TextPaga(parMotor.dPYTRAx, tPYCalcul::DonaClauGrupNomina(parMotor.dPYSAL), "CO", paga);
    return llistes;
}

// A concept over the six pays, at its entry of parImports (cPreuDeNomina: the payslip's price).
Money ConceptePagaExtraPagues(tPYCalcul& parMotor, int parConcepte, const tMatriuPagues& parImports,
                              const tLlistesConceptesPagues& parLlistes)
{
    if (parConcepte < 1 || parConcepte > cNumConceptes)
        return Money();
    const Money preuNomina = MonedaNumerada<"S_VUNIT">(parMotor.dPYSAL, parConcepte);
    const Money entrada = parImports[size_t(parConcepte - 1)];
    Money total;
    const QString numero = QString::number(parConcepte);
    for (int paga = 1; paga <= cNumPaguesExtra; ++paga) {
        const QString& conceptes = parLlistes[size_t(paga - 1)];
        // The list is searched as text, so concept 1 is also found in "10".
        if (conceptes.contains(numero)
            && !(entrada == cPreuDeNomina && preuNomina.isZero())) {
            const tDiesPagaPagues dies = DiesPagaPagues(parMotor, paga);
            if (entrada != cPreuDeNomina)
                total += ArrodoneixCentims(Producte(entrada, dies.Dies));
            else if (dies.JornadaMixta)
                total += ImportJornadaMixtaPagues(preuNomina,
                                                  tPYCalcul::LlegeixMoneda(parMotor.dPYTRAx, "T_PORCJORN"_camp), dies);
            else
                total += ArrodoneixCentims(Producte(preuNomina, dies.Dies));
        }
        if (parConcepte == 1 && conceptes.trimmed().isEmpty())
            total += ImportNivellPagues(parMotor, paga);
    }
    return total;
}

// Prorated pays on the annual payslip: the year's pays shared among the worker's variations
// of the exercise by their days, over the span from the first registration to the last day.
Money ProrrataVariacionsAnyPagues(tPYCalcul& parMotor, const Money& parImport)
{
    tPYDataSet* variacions = parMotor.cPYTRAx_V;
    const int variacio = tPYCalcul::LlegeixEnter(parMotor.dPYTRAx, "T_NUMVAR"_camp);
    const int treballador = tPYCalcul::LlegeixEnter(parMotor.dPYTRAx, "T_NUMERO"_camp);
    const int any = ExerciciConceptes(parMotor);
    int comptades = 0;
    QDate primer(any, 12, 31);
    QDate darrer(any, 1, 1);
    const auto compta = [&](tPYDataSet* parFila) {
        if (parMotor.DiesVariacioDinsAny(parFila) <= 0
            || tPYCalcul::LlegeixEnter(parFila, "T_NUMERO"_camp) != treballador)
            return false;
        ++comptades;
        const QDate alta = tPYCalcul::LlegeixData(parFila, "T_F_ALTA"_camp);
        const QDate baixa = tPYCalcul::LlegeixData(parFila, "T_F_BAJA"_camp);
        primer = qMin(primer, alta.isValid() && alta > QDate(any, 1, 1) ? alta : QDate(any, 1, 1));
        darrer = qMax(darrer, baixa.isValid() && baixa < QDate(any, 12, 31) ? baixa : QDate(any, 12, 31));
        return true;
    };
    if (variacions) {
        tPosicioCachePY posicio(variacions);
        if (tPYCalcul::PosicionaPYTRA_T(variacions, variacio)) {
            const QByteArray actual = variacions->GetBookmark();
            compta(variacions);
            for (variacions->Prior(); !variacions->Bof() && compta(variacions); variacions->Prior()) {
            }
            variacions->GotoBookmark(actual);
            for (variacions->Next(); !variacions->Eof() && compta(variacions); variacions->Next()) {
            }
        }
    }
    if (comptades < 2)
        return parMotor.ProrrateigaPerDiesAny(parImport);
    const int span = int(primer.daysTo(darrer)) + 1;
    if (span <= 0)
        return parImport;
    return ArrodoneixCentims(
        Quocient(Producte(parImport, Money(parMotor.DiesVariacioDinsAny(parMotor.dPYTRAx))), Money(span)));
}

}  // namespace

bool tPYCalcul::EsVariacio999Continuada()
{
    if (LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp) != 999 || !cPYTRAx_V)
        return false;
    tPosicioCachePY posicio(cPYTRAx_V);
    if (!PosicionaPYTRA_T(cPYTRAx_V, 999))
        return true;
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    cPYTRAx_V->Prior();
    if (cPYTRAx_V->Bof() || LlegeixEnter(cPYTRAx_V, "T_NUMERO"_camp) != treballador)
        return true;
    return !EsAnteriorEncadenadaPagues(cPYTRAx_V);
}

Money tPYCalcul::DonaDiesPagaPerVariacio(int parPaga, tDadesPerVariacio& parDies, tDadesPerVariacio& parPercentatges,
                                         int parIndexMaxim)
{
    parDies.fill(Money());
    parPercentatges.fill(Money());
    if (!cPYTRAx_V)
        return Money();
    tPosicioCachePY posicio(cPYTRAx_V);
    if (!PosicionaPYTRA_T(cPYTRAx_V, LlegeixEnter(dPYTRAx, "T_NUMVAR"_camp)))
        return Money();
    const int treballador = LlegeixEnter(dPYTRAx, "T_NUMERO"_camp);
    const int maxim = qBound(0, parIndexMaxim, int(parDies.size()) - 1);
    Money total;
    for (int k = 0; k <= maxim; ++k) {
        const Money dies =
            DiesAltaPagaParametres(fThread, parPaga, cPYEMP, dPYTRAx, cPYINT_V, cPYINTAnt_V, cPYTRAx_V, dPYSAL);
        if (dies.isZero())
            break;
        parDies[size_t(k)] = dies;
        parPercentatges[size_t(k)] = LlegeixMoneda(cPYTRAx_V, "T_PORCJORN"_camp);
        total += dies;
        cPYTRAx_V->Prior();
        if (cPYTRAx_V->Bof() || LlegeixEnter(cPYTRAx_V, "T_NUMERO"_camp) != treballador
            || !EsAnteriorEncadenadaPagues(cPYTRAx_V))
            break;
    }
    return total;
}

int tPYCalcul::DiesVariacioDinsAny(tPYDataSet* parPYTRA)
{
    const int any = ExerciciConceptes(*this);
    return DiesSolapats(LlegeixData(parPYTRA, "T_F_ALTA"_camp), LlegeixData(parPYTRA, "T_F_BAJA"_camp),
                        QDate(any, 1, 1), QDate(any, 12, 31));
}

Money tPYCalcul::CalculaConceptePagaExtra(int parConcepte, tMatriuPagues& parImports)
{
    return ConceptePagaExtraPagues(*this, parConcepte, parImports, LlistesConceptesPagues(*this));
}

Money tPYCalcul::SumaPaguesExtra(tMatriuPagues parImports)
{
    // The pays' concept lists stay as they are while the concepts are summed.
    const tLlistesConceptesPagues llistes = LlistesConceptesPagues(*this);
    Money suma;
    for (int concepte = 1; concepte <= 9; ++concepte)
        suma += ConceptePagaExtraPagues(*this, concepte, parImports, llistes);
    return suma;
}

Money tPYCalcul::ProrrateigaPerDiesAny(const Money& parImport)
{
    const Money dies(EsAgrarioJR() ? DiesStatusR() : DiesSalariBase());
    int diesAny = 0;
    if (SonPaguesProrratejades(dPYTRAx))
        diesAny = Dies_Any();
    else
        diesAny = DiesAltaAny(ComCobra() == QLatin1String("M"), fThread, dPYTRAx, cPYTRAx_V, dPYSAL, dPYTRAx);
    // A worker whose rows give no day of the year has nothing to prorate.
    if (diesAny == 0)
        return Money();
    return ArrodoneixCentims(Quocient(Producte(parImport, dies), Money(diesAny)));
}

void tPYCalcul::CalculaProrrataPaguesExtra()
{
    if (!EsNul(dPYSAL, "S_PRORPEFI"_camp)) {
        PosaMoneda(dPYSAL, "S_PROR_PEX"_camp, LlegeixMoneda(dPYSAL, "S_PRORPEFI"_camp));
        return;
    }
    const Money dies(EsAgrarioJR() ? DiesStatusR() : DiesSalariBase());
    const tMatriuPagues preus = PreusDeNomina();
    Money prorrata;
    if (PeriodeNomina(dPYSAL) == tpAny) {
        prorrata = ArrodoneixCentims(SumaPaguesExtra(preus));
        if (!SonPaguesProrratejades(dPYTRAx)) {
            if (EsVariacio999Continuada())
                prorrata = ProrrateigaPerDiesAny(prorrata);
        } else {
            prorrata = ProrrataVariacionsAnyPagues(*this, prorrata);
        }
    } else {
        prorrata = ArrodoneixCentims(Quocient(Producte(SumaPaguesExtra(preus), dies), Money(Dies_Any())));
    }
    PosaMoneda(dPYSAL, "S_PROR_PEX"_camp, prorrata);
}
