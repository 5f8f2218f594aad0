// The walk of the year's 303 returns that the 390 accumulates (Verifica303 in import mode) for
// many companies of twelve monthly returns each (embedded Firebird), beside one bare SELECT of
// the same rows walked to their end. The counters give the seconds of each and their ratio. The
// company count is the argument: 100 for a quick run, 1000 for the real measure. A wrong sum
// stops the run with a failure. Each company has its 390 to fill, as an accumulation finds it.

#include "BenchmarkEmpresaTX.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Processos.Declaracio390.Importacio.h"
#include "WinPaths.h"

#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

class Bases {
public:
    explicit Bases(int parEmpreses) : Empreses(parEmpreses)
    {
        Comprova(IniciaEmpresaTXBenchmark(fCarpeta.path(), Context), "the tax company database");
        Context->PosaExercici(QStringLiteral("2018"));
        Context->PosaNumEmpresa(QStringLiteral("1"));
        QStringList sentencies;
        for (int e = 1; e <= parEmpreses; ++e) {
            sentencies << QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_303,E_390) VALUES (%1,'S','S')").arg(e);
            // The 390 to fill, without results yet.
            sentencies << QStringLiteral("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (%1,'AN',0)").arg(e);
            for (int m = 1; m <= 12; ++m)
                sentencies << QStringLiteral("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_004,D_005,D_006,D_028,"
                                             "D_028_21,D_029,D_029_21,D_069) VALUES (%1,'%2',0,100,21,21,50,50,10.5,10.5,"
                                             "10.5)")
                                  .arg(e)
                                  .arg(m, 2, 10, QLatin1Char('0'));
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

std::map<int, std::unique_ptr<Bases>>& Totes()
{
    static std::map<int, std::unique_ptr<Bases>> bases;
    return bases;
}

Bases& Bd(int parEmpreses)
{
    auto& bases = Totes();
    if (!bases.count(parEmpreses)) {
        bases.clear();
        bases[parEmpreses] = std::make_unique<Bases>(parEmpreses);
    }
    return *bases[parEmpreses];
}

void BM_Verifica303(benchmark::State& parEstat)
{
    Bases& bd = Bd(int(parEstat.range(0)));
    DbConnection& connexio = bd.Context->GetConnexioEmpresa();
    double segonsVerifica = 0, segonsSelect = 0;
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        rellotge.start();
        for (int e = 1; e <= bd.Empreses; ++e) {
            tM72Opcions sumes;
            Comprova(tTX72ProcessosImportacio390::Verifica303(*bd.Context, e, peAnual, 0, false, sumes), "the walk");
            if (e == 1)
                Comprova(Money::fromVariant(sumes.fBuscaValorOpcio(QStringLiteral("D_006"))) == Money(252), "[06]");
        }
        segonsVerifica += rellotge.nsecsElapsed() / 1e9;

        rellotge.restart();
        qint64 files = 0;
        for (int e = 1; e <= bd.Empreses; ++e) {
            auto query = connexio.Open(QStringLiteral("SELECT * FROM TX303 WHERE (D_EMPRESA=:par0) ORDER BY "
                                                      "D_EMPRESA,D_PERIODO,D_NUM_DEC DESC"),
                                       DbParams({{QStringLiteral("par0"), e}}));
            while (query->Next())
                ++files;
        }
        segonsSelect += rellotge.nsecsElapsed() / 1e9;
        Comprova(files == 12LL * bd.Empreses, "the rows");
    }
    parEstat.counters["seconds_verifica303"] = benchmark::Counter(segonsVerifica, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_select"] = benchmark::Counter(segonsSelect, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = segonsSelect > 0 ? segonsVerifica / segonsSelect : 0;
    parEstat.counters["companies"] = double(parEstat.range(0));
}

BENCHMARK(BM_Verifica303)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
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
    Totes().clear();
    benchmark::Shutdown();
    return 0;
}
