#pragma once

// The contribution settlement's sums, splits, bonus data and agrarian reduction: worker 10 of
// company 7 (see LinesFixture.h) prepared for a month of 2018 with the regime's rates
// (23.60 / 4.70 common contingencies unless a case gives others), his base lines written into
// the engine's cache by the engine itself and his quota lines read back from the cache or
// from PYLCS.

#include "LinesFixture.h"

#include "PY.Calcul.CostosSalarials.h"

#include <QStringList>

// An accumulated code as "code base tpcE quotaE tpcT quotaT" (amounts as Money prints them).
inline QString CostSumesPY(const tPYCostSalarial& parCost)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(parCost.Codi)
        .arg(parCost.BaseCalcul.toString(), parCost.TpcEmpresa.toString(), parCost.QuotaEmpresa.toString(),
             parCost.TpcTreballador.toString(), parCost.QuotaTreballador.toString());
}

inline QStringList CostosSumesPY(const tPYSumatorisCostosSalarials& parSumes)
{
    QStringList costos;
    for (const tPYCostSalarial& cost : parSumes.SumesCostos)
        costos << CostSumesPY(cost);
    return costos;
}

class tSettlementSumsTest : public tLinesTest {
protected:
    // The worker's payslip of the month prepared, the rates written before.
    void PreparaMes(tPeriode parPeriode, const tValorsFilaPY& parTreballador = {},
                    const tValorsFilaPY& parCotitzacions = {}, const QDate& parDesDe = QDate(),
                    const QString& parLletres = QString())
    {
        Empresa().Cotitzacions(parCotitzacions);
        PreparaLinies(parPeriode, parTreballador, {}, parDesDe, parLletres);
        ASSERT_TRUE(tPYCalcul::TeFilaActual(motor->cPYCOT));
    }

    // A base line of the month, left current in the cache.
    void Base(int parMes, int parIni, int parFi, int parCodi, const char* parValor, const char* parDada = "C")
    {
        motor->AfegeixLiniaPYLBC(parMes, parIni, parFi, QString::fromLatin1(parDada), parCodi,
                                 QString::fromLatin1(parValor), false);
    }

    // The cache on the worker's line of that code and first day.
    void VesALinia(int parCodi, int parIni)
    {
        tPYDataSet* c = motor->dPYLBC_V;
        for (c->First(); !c->Eof(); c->Next())
            if (Enter(c, "C_CODIGO") == parCodi && Enter(c, "C_DIA_INI") == parIni)
                return;
        FAIL() << "no base line " << parCodi << " from day " << parIni;
    }

    // A quota line as "code first-last base tpcE quotaE tpcT quotaT".
    static QString Quota(int parCodi, int parIni, int parFi, const Money& parBase, const Money& parTpcE,
                         const Money& parQuotaE, const Money& parTpcT, const Money& parQuotaT)
    {
        return QStringLiteral("%1 %2-%3 %4 %5 %6 %7 %8")
            .arg(parCodi)
            .arg(parIni)
            .arg(parFi)
            .arg(parBase.toString(), parTpcE.toString(), parQuotaE.toString(), parTpcT.toString(),
                 parQuotaT.toString());
    }

    // The quota lines of the engine's cache, in order.
    QStringList QuotesCache()
    {
        QStringList quotes;
        tPYDataSet* c = motor->dPYLCS_V;
        for (c->First(); !c->Eof(); c->Next())
            quotes << Quota(Enter(c, "L_CODIGO"), Enter(c, "L_DIA_INI"), Enter(c, "L_DIA_FIN"), Moneda(c, "L_BASE"),
                            Moneda(c, "L_TPC_EMP"), Moneda(c, "L_CUOTAEMP"), Moneda(c, "L_TPC_TRA"),
                            Moneda(c, "L_CUOTATRA"));
        return quotes;
    }
};
