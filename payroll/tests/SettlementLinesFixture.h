#pragma once

// The quotas of base lines and the worker's settlement: worker 10 of company 7 prepared for a
// month of 2018 (see SettlementSumsFixture.h), his base lines in the engine's cache, each
// computed with the settlement's own sums, split and bonus data.

#include "SettlementSumsFixture.h"

#include "PY.Calcul.CostosSalarials.Linies.h"

class tSettlementLinesTest : public tSettlementSumsTest {
protected:
    // The current base line computed as the settlement computes it, its bracket the sums'.
    void CalculaLinia()
    {
        sumes.IdGrupSuma = ConstrueixClauTramPY(ClauTramDeLiniaPYLBC(motor->dPYLBC_V));
        CalculaLiniaBase(context, motor->dPYTRAx, motor->cPYTRAx_V, proporcionals, sumes, dades, motor->dPYLCS_V,
                         motor->dPYLBC_V, motor->cPYCOT, motor->cPYINT, motor->dPYTRAx, motor->cPYEMP);
    }

    // Every base line of the cache computed in order.
    void CalculaLinies()
    {
        tPYDataSet* c = motor->dPYLBC_V;
        for (c->First(); !c->Eof(); c->Next()) {
            const QByteArray marca = c->GetBookmark();
            CalculaLinia();
            c->GotoBookmark(marca);
        }
    }

    // The whole settlement of the worker on the engine's caches.
    void CalculaSettlement(tPeriode parPeriode)
    {
        tPYCalcul::CalculaCostosSalarials(context, parPeriode, motor->dPYTRAx, motor->dPYLCS_V, motor->dPYLBC_V,
                                          motor->cPYTRAx_V, motor->cPYCOT, motor->cPYINT, motor->dPYTRAx,
                                          motor->cPYEMP);
    }

    void Treballador(const char* parCamp, const QVariant& parValor) { Canvia(motor->dPYTRAx, parCamp, parValor); }
    void Tipus(const char* parCamp, const char* parValor) { Canvia(motor->cPYCOT, parCamp, Import(parValor)); }

    QStringList Sumes() const { return CostosSumesPY(sumes); }

    // The quota lines of one code.
    QStringList QuotesCodi(int parCodi)
    {
        QStringList quotes;
        for (const QString& quota : QuotesCache())
            if (quota.startsWith(QString::number(parCodi) + u' '))
                quotes << quota;
        return quotes;
    }

    tPYSumatorisCostosSalarials sumes;
    tPYSumatorisProporcionals proporcionals;
    tPYDadesPerBonificacions dades;
};
