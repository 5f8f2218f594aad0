// The relation of VAT operations of a month of journal lines on an embedded Firebird accounting
// database, beside a bare read of its invoice-lines query (the same text, every column taken and
// nothing done with it): the counters give the seconds of each and their ratio. Each repetition
// measures both sides in turn; the median, spread, minimum and maximum are printed.
//
// The line count is the benchmark's argument: 2000 for a quick run, 20000 for the real measure
// (--benchmark_filter=/20000/). A relation without one row per invoice stops the run.

#include "AccountingSchema.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "LG.Calculs.RelacioOperacions.h"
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
    return BenchmarkComptabilitat::Bd(parLinies, QDate(2018, 3, 1), 31);
}

const QDate cInici(2018, 3, 1), cFi(2018, 3, 31);

// The invoice lines of the month as the relation reads them, by the same query.
qint64 LlegeixLiniesNues(Comptabilitat& parBd)
{
    auto query = parBd.Context->GetConnexioEmpresa().Open(
        QStringLiteral("SELECT LGASS.*, S_NUMERO, S_NIF,S_PROIVACJ, S_CODPAIS, S_DOMICIL, S_LOCALID, S_COMENTAR, "
                       "S_NOM_FIS, S_CONCEPTO \r\nFROM LGASS\r\nLEFT JOIN LGSBC ON\r\n(LGASS.A_SUBCNTA=LGSBC.S_NUMERO)\r\n"
                       "WHERE (A_FECHA>= :FECHAI) AND (A_FECHA<=:FECHAF) AND \r\n((A_CODIGOBD='A') OR (A_CODIGOBD='C'))\r\n"
                       "ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA"),
        DbParams({{QStringLiteral("FECHAI"), cInici}, {QStringLiteral("FECHAF"), cFi}}));
    qint64 files = 0;
    const int columnes = query->FieldCount();
    while (query->Next()) {
        for (int i = 0; i < columnes; ++i)
            benchmark::DoNotOptimize(query->Value(i));
        ++files;
    }
    return files;
}

void BM_RelacioOperacionsMes(benchmark::State& parEstat)
{
    Comptabilitat& bd = Bd(parEstat.range(0));
    LlegeixLiniesNues(bd);
    double segonsCalcul = 0, segonsSQL = 0;
    const qint64 documents = (parEstat.range(0) + 2) / 3;
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        rellotge.start();
        std::unique_ptr<tM72ConnexioTemporal> connexio;
        CreaTaulaOperacionsIVA(*bd.Context, connexio, false, cInici, cFi, false, false);
        segonsCalcul += rellotge.nsecsElapsed() / 1e9;
        tTotalsOperacionsIVA totals;
        DonaTotalsOperacionsIVA(connexio.get(), totals);
        Comprova(totals.NumEmeses == bd.Vendes, "one issued row per sales invoice");
        Comprova(totals.NumEmeses + totals.NumRebudes == documents, "one row per invoice");
        Comprova(totals.BaseEmeses == Money(100) * bd.Vendes, "issued bases");

        rellotge.restart();
        const qint64 llegides = LlegeixLiniesNues(bd);
        segonsSQL += rellotge.nsecsElapsed() / 1e9;
        Comprova(llegides == 3 * documents, "bare read of every line");
    }
    parEstat.counters["seconds_relation"] = benchmark::Counter(segonsCalcul, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_bare_sql"] = benchmark::Counter(segonsSQL, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = segonsSQL > 0 ? segonsCalcul / segonsSQL : 0;
    parEstat.counters["lines"] = double(parEstat.range(0));
}
BENCHMARK(BM_RelacioOperacionsMes)
    ->Arg(2000)
    ->Arg(20000)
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
