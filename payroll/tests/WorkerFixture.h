#pragma once

// The worker calculation's cases: company 7 of 2018 on agreement 1 (a monthly base salary that contributes and is money income,
// level "A" of 40.00 a day), group 1 limits and rates, and workers of group 1 registered
// since March 2017 without incidences; calculated standalone or prepared for the whole
// company, and the rows the calculation wrote read back by plain SQL.

#include "EngineFixture.h"

#include "DbConnection.h"
#include "PY.Calcul.h"

class tWorkerTest : public tNominaProvaTest {
protected:
    void SetUp() override
    {
        tNominaProvaTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        const tEmpresaNominaProva empresa = Empresa();
        empresa.Conveni(1, {{QStringLiteral("C_STACR1"), QStringLiteral("M")},
                            {QStringLiteral("C_CLACO1"), QStringLiteral("CA")},
                            {QStringLiteral("C_CLARE1"), QStringLiteral("D")},
                            {QStringLiteral("C_STACR2"), QString()}});
        empresa.Nivell(1, QStringLiteral("A"), QStringLiteral("40.00"));
        empresa.Empresa(7, 1);
        empresa.ParametresEmpresa(7, 1);
        empresa.BasesGrup(1, QStringLiteral("1199.10"), QStringLiteral("3803.70"));
        empresa.Cotitzacions();
        for (int treballador : {1, 2})
            Treballador(treballador, 999);
    }

    void Treballador(int parTreballador, int parVariacio, const tValorsFilaPY& parExtra = {},
                     const QDate& parAlta = QDate(2017, 3, 1), const QString& parCalendari = QString(366, u' '))
    {
        Empresa().Treballador(parTreballador, parVariacio, 7, 1, parAlta, parExtra);
        Empresa().Calendari(parTreballador, parVariacio, parCalendari);
    }

    // One worker variation calculated standalone by an engine of its own.
    void CalculaAutonom(int parTreballador, int parVariacio, tPeriode parPeriode,
                        tPYCalcul_TipusCalcul parOperacio = tPYctc_Calcul, bool parSonEndarreriments = false)
    {
        tPYCalcul motorAutonom;
        motorAutonom.CalculTreballador(context, parOperacio, parPeriode, parTreballador, parVariacio, {}, QString(),
                                       false, false, false, parSonEndarreriments);
    }

    // The company's workers prepared and calculated by one engine, then written.
    void CalculaPreparat(const std::vector<std::pair<int, int>>& parVariacions, tPeriode parPeriode,
                         tPYCalcul_TipusCalcul parOperacio = tPYctc_Calcul)
    {
        tPYCalcul motorPreparat;
        motorPreparat.CreaQuerysPerPrepararCaches(context, parPeriode, 7, -1, 0);
        for (const auto& [treballador, variacio] : parVariacions) {
            motorPreparat.PreparaCaches(context, parPeriode, parOperacio, treballador, variacio);
            motorPreparat.CalculTreballador(context, parOperacio, parPeriode, treballador, variacio, {}, QString(),
                                            false, false, false, false);
        }
        motorPreparat.EscriuResultatsCalcul(parOperacio);
    }

    // A value of the stored payslip (null when there is none).
    QVariant ValorNomina(int parTreballador, int parVariacio, const char* parPeriode, const char* parCamp)
    {
        const std::unique_ptr<DbQuery> q = Connexio().Open(
            QStringLiteral("SELECT %1 FROM PYSAL WHERE S_NUMTRA = :T AND S_NUMVAR = :V AND S_PERIODO = :P")
                .arg(QLatin1String(parCamp)),
            DbParams({{"T", parTreballador}, {"V", parVariacio}, {"P", QString::fromLatin1(parPeriode)}}));
        return q->Next() ? q->Value(0) : QVariant();
    }

    Money MonedaNomina(int parTreballador, int parVariacio, const char* parPeriode, const char* parCamp)
    {
        const QVariant valor = ValorNomina(parTreballador, parVariacio, parPeriode, parCamp);
        return valor.isNull() ? Money() : Money::fromVariant(valor);
    }

    qint64 Compta(const QString& parSQL) { return Empresa().Compta(parSQL); }
};
