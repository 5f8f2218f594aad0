// The return window's walk over one period of 2,000 companies (first return, then every next
// one, each row tested for being a kept hidden return) on an embedded Firebird tax company
// database, beside a bare keyed SELECT of each row of the same period in the same order: the
// counters give the seconds of each and their ratio. Every tenth company keeps the model marked
// "D" without presenting its return, so both sides pass over the same rows; a walk that does
// not visit every visible return stops the run with a failure.

#include "BenchmarkEmpresaTX.h"
#include "DbConnection.h"
#include "DeclarationLogic.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "WinPaths.h"

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

class EmpresaTX {
public:
    explicit EmpresaTX(int parEmpreses) : Empreses(parEmpreses)
    {
        Comprova(IniciaEmpresaTXBenchmark(fCarpeta.path(), Context), "the tax company database");
        QStringList sentencies;
        for (int e = 2; e < 2 + parEmpreses; ++e) {
            const bool marcada = e % 10 == 0;
            sentencies << QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_115) VALUES (%1,'%2')").arg(e).arg(marcada ? "D" : "S")
                       << QStringLiteral("INSERT INTO TX115 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (%1,'2T',0)").arg(e);
            if (!marcada)
                ++Visibles;
        }
        Context->GetConnexioEmpresa().ExecuteScript(sentencies.join(QStringLiteral(";\n")) + u';');
    }
    ~EmpresaTX()
    {
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }
    std::unique_ptr<tM72DadesDeThread> Context;
    int Empreses;
    int Visibles = 0;

private:
    QTemporaryDir fCarpeta;
};

// Each row of the period by its key, and the same hidden-return test, with no table component.
int RecorreSelectsNues(EmpresaTX& parBd)
{
    DbConnection& c = parBd.Context->GetConnexioEmpresa();
    int visibles = 0;
    for (int e = 2; e < 2 + parBd.Empreses; ++e) {
        auto fila = c.Open(QStringLiteral("SELECT * FROM TX115 WHERE D_EMPRESA=:e AND D_PERIODO=:p AND D_NUM_DEC=0"),
                           DbParams({{QStringLiteral("e"), e}, {QStringLiteral("p"), QStringLiteral("2T")}}));
        if (!fila->Next())
            continue;
        benchmark::DoNotOptimize(fila->Values());
        auto amagada = c.Open(QStringLiteral("SELECT E_NUMERO FROM TXEMP WHERE (E_NUMERO=:e) AND (E_115=:d)"),
                              DbParams({{QStringLiteral("e"), e}, {QStringLiteral("d"), QStringLiteral("D")}}));
        if (!amagada->Next())
            ++visibles;
    }
    return visibles;
}

int RecorreMoviments(EmpresaTX& parBd)
{
    tTXMantenimentDeclaracioAbsMF_B logica(nullptr, QStringLiteral("115"), parBd.Context.get());
    logica.ObraTaules();
    const tM72LlistaObj cap;
    int visitades = 0;
    if (logica.Moure(tTXMovDec_Primer, QString(), peTrimestre2, cap)) {
        ++visitades;
        while (logica.Moure(tTXMovDec_Seguent, QString(), peTrimestre2, cap))
            ++visitades;
    }
    logica.TancaTaules();
    return visitades;
}

std::unique_ptr<EmpresaTX>& BaseDades()
{
    static std::unique_ptr<EmpresaTX> bd;
    return bd;
}

void BM_MovimentsDeclaracions(benchmark::State& parEstat)
{
    std::unique_ptr<EmpresaTX>& bd = BaseDades();
    if (!bd || bd->Empreses != parEstat.range(0))
        bd = std::make_unique<EmpresaTX>(int(parEstat.range(0)));
    RecorreSelectsNues(*bd);
    double segonsMoviments = 0, segonsSQL = 0;
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        rellotge.start();
        Comprova(RecorreMoviments(*bd) == bd->Visibles, "the walk visits every visible return");
        segonsMoviments += rellotge.nsecsElapsed() / 1e9;
        rellotge.restart();
        Comprova(RecorreSelectsNues(*bd) == bd->Visibles, "the bare keyed reads");
        segonsSQL += rellotge.nsecsElapsed() / 1e9;
    }
    parEstat.counters["seconds_movements"] = benchmark::Counter(segonsMoviments, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_keyed_selects"] = benchmark::Counter(segonsSQL, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = segonsSQL > 0 ? segonsMoviments / segonsSQL : 0;
    parEstat.counters["companies"] = double(parEstat.range(0));
}
BENCHMARK(BM_MovimentsDeclaracions)
    ->Arg(FullOrBrief(2000, 50))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(BenchmarkRounds(5))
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
    BaseDades().reset();
    benchmark::Shutdown();
    return 0;
}
