#pragma once

// The engine's IRPF withholding percentage of one worker and period by the annual method:
// what the worker has earned, contributed and had withheld so far in the exercise, plus what
// is still expected until the end of the year, gives the annual quota (the tax program's
// TractaIRPF, over the worker row); a rise of that quota during the year is limited to the
// rise of the year's earnings, and the quota still to withhold is spread over the earnings
// still to come. Figures and percentage go into the worker row.
//
// Works on the engine's caches, never owning them; nothing is read from the database.

#include "Money.h"
#include "PY.Calcul.h"
#include "PY.CalculIRPF.h"
#include "PY.Periodes.h"

#include <QList>
#include <QString>
#include <QVector>

class tPYDataSet;
class tM72DadesDeThread;

// The worker's annual summary as of a reference period.
struct tResumIRPF {
    Money Meritat;           // earned: T_REF_DEVN
    Money QuotesMeritades;   // contributions of what was earned: T_RSS_DEVN
    Money Retingut;          // withheld: T_CRE_DEVN
    Money Previst;           // still expected: T_REF_PREV
    Money PrevistVariable;   // always 0: T_REV_PREV
    Money QuotesPrevistes;   // contributions still expected: T_RSS_PREV
};

// The quota of a month once a rise during the year is limited to the rise of the year's
// earnings (T1 - T0). Without limit, Quota is parQ1 and Percentatge is not used.
struct tQuotaRegularitzadaIRPF {
    bool Limitada = false;
    Money Quota;
    Money Percentatge;  // (Quota - W1) x 100 / P1 to two decimals; 0 when P1 is 0
};
tQuotaRegularitzadaIRPF LimitaQuotaRegularitzacioIRPF(const Money& parQ0, const Money& parQ1, const Money& parT0,
                                                      const Money& parT1, const Money& parRetingut,
                                                      const Money& parPrevist);
// The percentage kept between 0 and 51, raised to the short-contract minimum (2, or 1 in
// Ceuta and Melilla) when the contract is of less than a year.
Money LimitaPercentatgeIRPF(const Money& parPercentatge, bool parContracteCurt, bool parCeutaMelilla);
// Postal code of Ceuta ("51") or Melilla ("52") at the start of the locality.
bool EsCeutaMelillaIRPF(const QString& parLocalitat);
// The withholdings of earlier payslips (their taxable bases, in order) recomputed at the
// running rate of the remaining quota over the remaining earnings. Once the remaining
// earnings reach 0 the rate is 0 and nothing more is added.
Money RetencionsRecalculadesIRPF(const Money& parQuota, const Money& parRendiments, const QVector<Money>& parBases);
// parDividend x 100 / parDivisor to two decimals (ten-thousandths half to even, then halves
// away from zero); 0 when the divisor is 0.
Money PercentatgeArrodonitIRPF(const Money& parDividend, const Money& parDivisor);

// The worker contributions counted by the withholding (L_CODIGO of the quota lines).
const QList<int>& CodisQuotesObreresIRPF();

class tPYCalculIRPFMotor : public tPYCalculIRPF {
public:
    // The percentage; 0 (nothing written) for a worker that left in an earlier exercise or
    // has no annual payslip, unless the row is a variation ended by a change of conditions.
    // Errors of the datasets and of TractaIRPF rise to the caller.
    static Money CalcIRPF(tM72DadesDeThread* parThread, tPeriode parPeriodeACalcular, tPYDataSet* pardPYTRAx,
                          tPYDataSet* parcPYSAL_PV, tPYDataSet* parcPYTRAx_V, tPYDataSet* parcPYEMP,
                          tPYDataSet* parcPYTRAx999, tPYDataSet* parcPYLCS_PV, tPYDataSet* parcPYLCSI_PV,
                          tPYDataSet* parPYINT, tPYDataSet* parPYINTANT, tPYDataSet* parPYIRP, tPYDataSet* parPYCOT,
                          tPYCalcul_TipusCalcul parOperacio, bool parPintaFin);

    tPYCalculIRPFMotor(tM72DadesDeThread* parThread, tPeriode parPeriodeACalcular, tPYDataSet* pardPYTRAx,
                       tPYDataSet* parcPYTRAx_V, tPYDataSet* parcPYTRAx999, tPYDataSet* parcPYSAL_PV,
                       tPYDataSet* parcPYEMP, tPYDataSet* parcPYLCS_PV, tPYDataSet* parcPYLCSI_PV);

    // -1: the worker's first variation.
    bool PosicionaVariacio(int parVariacio);
    // cPYSAL_PV on the payslip of the worker, variation and period, searching from the
    // current row on (from the first when the current one is not it).
    bool PosicionaNominaPeriode(int parTreballador, int parVariacio, tPeriode parPeriode);
    Money CalculaPercentatgeIRPF(tPYCalcul_TipusCalcul parOperacio, bool parPintaFin, tPYDataSet* parPYCOT,
                                 tPYDataSet* parPYIRP, tPYDataSet* parPYINTANT, tPYDataSet* parPYINT);
    tResumIRPF SumaRendimentsIRPF(tPeriode parPeriode, tPYDataSet* parPYCOT, tPYDataSet* parPYINTANT,
                                  tPYDataSet* parPYINT);
    // The contributions of the codes for the period and the variation cPYTRAx_V stands on.
    Money SumaQuotesLiquidacio(tPeriode parPeriode, int parTipusImport, const QList<int>& parCodis,
                               const QString& parTipusLiquidacio);
    // The forecast of the variation cPYTRAx_V stands on: months 1 to 12, then extra pays 1 to 6.
    tMatriuPagues PrevisioMensualVariacio(tPYDataSet* parPYINTANT, tPYDataSet* parPYINT);

    static Money NoNegatiuPrevist(const Money& parImport) { return NoNegatiu(parImport); }
    static Money NoNegatiuVariable(const Money& parImport) { return NoNegatiu(parImport); }
    static Money NoNegatiuQuotes(const Money& parImport) { return NoNegatiu(parImport); }

private:
    static Money NoNegatiu(const Money& parImport) { return parImport < Money() ? Money() : parImport; }

    // The payslips of the period and of every later month hidden; the filter removed.
    void FiltraNominesAnteriors(tPeriode parPeriode);
    void TreuFiltreNomines();
    Money SumaRetencionsRecalculades(tPeriode parReferencia, const Money& parQuota, const Money& parRendiments);
    void EscriuResum(const tResumIRPF& parResum);
    Money TractaIRPFTreballador(tPYDataSet* parPYIRP, bool parPintaFin, Money* parRA18 = nullptr,
                                Money* parRMinFam = nullptr, Money* parRMinPer = nullptr, Money* parRPDFN = nullptr);

    // The annual summary's parts.
    bool PassaFiltreNomina(tPYDataSet* parFila, tPeriode parReferencia) const;
    Money QuotesObreresPeriode(tPeriode parPeriode);
    bool EsAnyComplet() const;
    bool EsDAltaAlMes(int parMes) const;
    bool EsPagaMeritadaIRPF(tPeriode parPeriode) const;
    bool EsPeriodeMeritatVariacio(tPeriode parPeriode) const;
    Money DiesPaga(int parPaga) const;
    bool EsPagaAplicable(const tPYDataSet* parFila, int parPaga) const;
    Money ProrrataPaguesAnual() const;
    Money PrevistMesosIPagues(const Money& parFinquits, tPYDataSet* parPYINTANT, tPYDataSet* parPYINT);
    Money QuotesPrevistesPerDies(tPYDataSet* parPYINTANT, tPYDataSet* parPYINT);
    tVariacionsTreballadorPY Variacions() const;
    int Exercici() const;

    tM72DadesDeThread* fThread;
    tPeriode fPeriodeACalcular;
    tPYDataSet* dPYTRAx;
    tPYDataSet* cPYTRAx_V;
    tPYDataSet* cPYTRAx999;
    tPYDataSet* cPYSAL_PV;
    tPYDataSet* cPYEMP;
    tPYDataSet* cPYLCS_PV;
    tPYDataSet* cPYLCSI_PV;
};
