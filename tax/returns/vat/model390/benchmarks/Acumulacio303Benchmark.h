#pragma once

// What the benchmarks of the 390's walk over the year's 303 returns share, in every edition:
// many companies of twelve monthly returns each and their 390 to fill on a new embedded-Firebird
// tax company database, the bare SELECT of the same rows walked to their end, the counters and
// the runs (100 companies for a quick run, 1000 for the real measure). Header-only.

#include "BenchmarkEmpresaTX.h"
#include "BenchmarkStatistics.h"
#include "DbConnection.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace bench303 {

// What an edition differs in: its year, the schema it puts in place once the program has
// started, and the amounts of each monthly 303 (columns after D_NUM_DEC and their values).
struct Edicio303 {
    QString Exercici;
    std::function<void()> Esquema;
    QString Columnes303;
    QString Valors303;
    const char* QueBase;  // what a failed set-up names
};

class Bases {
public:
    Bases(int parEmpreses, const Edicio303& parEdicio) : Empreses(parEmpreses)
    {
        Comprova(IniciaEmpresaTXBenchmark(fCarpeta.path(), Context, parEdicio.Exercici, QStringLiteral("1"),
                                          parEdicio.Esquema),
                 parEdicio.QueBase);
        Context->PosaExercici(parEdicio.Exercici);
        Context->PosaNumEmpresa(QStringLiteral("1"));
        QStringList sentencies;
        for (int e = 1; e <= parEmpreses; ++e) {
            sentencies << QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_303,E_390) VALUES (%1,'S','S')").arg(e);
            // The 390 to fill, without results yet.
            sentencies << QStringLiteral("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (%1,'AN',0)").arg(e);
            for (int m = 1; m <= 12; ++m)
                sentencies << QStringLiteral("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,%1) VALUES (%2,'%3',0,%4)")
                                  .arg(parEdicio.Columnes303)
                                  .arg(e)
                                  .arg(m, 2, 10, QLatin1Char('0'))
                                  .arg(parEdicio.Valors303);
        }
        Context->GetConnexioEmpresa().ExecuteScript(sentencies.join(QStringLiteral(";\n")) + u';');
    }
    ~Bases()
    {
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }

    int Empreses;
    std::unique_ptr<tM72DadesDeThread> Context;

private:
    QTemporaryDir fCarpeta;
};

inline std::map<int, std::unique_ptr<Bases>>& Totes()
{
    static std::map<int, std::unique_ptr<Bases>> bases;
    return bases;
}

// One database at a time: a run of another company count drops the last one.
inline Bases& Bd(int parEmpreses, const Edicio303& parEdicio)
{
    auto& bases = Totes();
    if (!bases.count(parEmpreses)) {
        bases.clear();
        bases[parEmpreses] = std::make_unique<Bases>(parEmpreses, parEdicio);
    }
    return *bases[parEmpreses];
}

// One company's 303 rows read in the walk's order; how many there were.
inline qint64 LlegeixFiles303(DbConnection& parConnexio, int parEmpresa)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT * FROM TX303 WHERE (D_EMPRESA=:par0) ORDER BY "
                                                 "D_EMPRESA,D_PERIODO,D_NUM_DEC DESC"),
                                  DbParams({{QStringLiteral("par0"), parEmpresa}}));
    qint64 files = 0;
    while (query->Next())
        ++files;
    return files;
}

// The floor: every company's 303 rows read in the walk's order; the seconds it took.
inline double SegonsSelect(DbConnection& parConnexio, int parEmpreses)
{
    QElapsedTimer rellotge;
    rellotge.start();
    qint64 files = 0;
    for (int e = 1; e <= parEmpreses; ++e)
        files += LlegeixFiles303(parConnexio, e);
    const double segons = rellotge.nsecsElapsed() / 1e9;
    Comprova(files == 12LL * parEmpreses, "the rows");
    return segons;
}

inline void PosaComptadors(benchmark::State& parEstat, const std::string& parComptador, double parSegonsMesura,
                           double parSegonsSelect)
{
    parEstat.counters[parComptador] = benchmark::Counter(parSegonsMesura, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_select"] = benchmark::Counter(parSegonsSelect, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = parSegonsSelect > 0 ? parSegonsMesura / parSegonsSelect : 0;
    parEstat.counters["companies"] = double(parEstat.range(0));
}

inline void Runs(benchmark::internal::Benchmark* parBenchmark)
{
    parBenchmark->Arg(100)
        ->Arg(1000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

// The benchmarks run, then the databases close before the program ends.
inline int Executa(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    Totes().clear();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench303
