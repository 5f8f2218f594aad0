// The VAT totals of a year of entry lines on an embedded Firebird accounting database, beside
// a bare read of the same lines (the same query, every column taken and nothing done with it):
// the counters give the seconds of each and their ratio, the cost of the classification over
// reading the lines (the goal is 1.5). Each repetition measures both sides in turn; the
// median, spread, minimum and maximum of the repetitions are printed.
//
// The line count is the benchmark's argument: 2000 for a quick run, 200000 for the real
// measure (--benchmark_filter=/200000/). A computed total that is not the expected one stops
// the run with a failure.

#include "AccountingSchema.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "LG.Calculs.IVA.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "WinPaths.h"

#include "BenchmarkComptabilitat.h"
#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace BenchmarkComptabilitat;

// The database of the line count given, its documents spread as the measure reads them.
Comptabilitat& Bd(qint64 parLinies)
{
    return BenchmarkComptabilitat::Bd(parLinies, QDate(2018, 1, 1), 365);
}

// The same lines the totals read, by the same query in the same order, every column of each
// row taken from the connection and nothing else done with it.
qint64 LlegeixLiniesNues(Comptabilitat& parBd)
{
    auto query = parBd.Context->GetConnexioEmpresa().Open(
        QStringLiteral("SELECT LGASS.*,LGSBC.S_NUMERO,LGSBC.S_NIF,LGSBC.S_CODPAIS,LGSBC.S_PROIVACJ\nFROM LGASS\n"
                       "LEFT JOIN LGSBC ON\n(LGASS.A_SUBCNTA=LGSBC.S_NUMERO)\n"
                       "WHERE (A_FECHA>= :FECHAI) AND (A_FECHA<=:FECHAF) AND\n(A_CODIGOBD<>'Z')\n"
                       "ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA"),
        DbParams({{QStringLiteral("FECHAI"), QDate(2018, 1, 1)}, {QStringLiteral("FECHAF"), QDate(2018, 12, 31)}}));
    qint64 files = 0;
    const int columnes = query->FieldCount();
    while (query->Next()) {
        for (int i = 0; i < columnes; ++i)
            benchmark::DoNotOptimize(query->Value(i));
        ++files;
    }
    return files;
}

void BM_TotalsIVAAny(benchmark::State& parEstat)
{
    Comptabilitat& bd = Bd(parEstat.range(0));
    // Both sides find the engine's page cache as a read of the lines leaves it.
    LlegeixLiniesNues(bd);
    double segonsCalcul = 0, segonsSQL = 0;
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        rellotge.start();
        std::unique_ptr<tM72ConnexioTemporal> connexio;
        bool caixa = false;
        tM72TaulaMemoria& taula = DonaDadesIVAComptabilitat(*bd.Context, connexio, QStringLiteral("1"), 1, 12,
                                                            QStringLiteral("T"), false, 1, 1, caixa, false);
        taula.First();
        segonsCalcul += rellotge.nsecsElapsed() / 1e9;
        Comprova(Money::fromVariant(taula.FieldValue(QStringLiteral("BI_21"))) == Money(100) * bd.Vendes, "BI_21");
        Comprova(Money::fromVariant(taula.FieldValue(QStringLiteral("IVA_DEV_21"))) == Money(21) * bd.Vendes,
                 "IVA_DEV_21");

        rellotge.restart();
        const qint64 llegides = LlegeixLiniesNues(bd);
        segonsSQL += rellotge.nsecsElapsed() / 1e9;
        Comprova(llegides == 3 * ((parEstat.range(0) + 2) / 3), "bare read of every line");
    }
    parEstat.counters["seconds_totals"] = benchmark::Counter(segonsCalcul, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_bare_sql"] = benchmark::Counter(segonsSQL, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = segonsSQL > 0 ? segonsCalcul / segonsSQL : 0;
    parEstat.counters["lines"] = double(parEstat.range(0));
}
BENCHMARK(BM_TotalsIVAAny)
    ->Arg(2000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    Comptabilitats().clear();
    benchmark::Shutdown();
    return 0;
}
