// The 2017 accumulation of the year's 303 returns into the 390 (ImportaAcumula303: the walk, the
// 7, 8, 16 and 18 % split, the UPDATE and the 2017 computation) for many companies of twelve
// monthly returns each on a 2017 company database (embedded Firebird), beside one bare SELECT of
// the same rows walked to their end. The counters give the seconds of each and their ratio. The
// company count is the argument: 100 for a quick run, 1000 for the real measure. A wrong sum
// stops the run with a failure.

#include "BenchmarkEmpresaTX.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarIni2017.h"
#include "TX.Processos.Declaracio390.Importacio2017.h"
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

void IniciaEmpresaTX2017(const QString& parCarpeta, std::unique_ptr<tM72DadesDeThread>& parContext)
{
    winpaths::setInstallRoot(parCarpeta);
    PrepareFirebirdRoot(parCarpeta + QStringLiteral("/firebird"));
    tM72IdentitatPrograma identitat;
    identitat.Programa = QStringLiteral("TAXORA7");
    identitat.RevisioProgramaAny = QStringLiteral("2017");
    tM72Idioma::PosaIdentitatPrograma(identitat);
    InicialitzaProgramaTX();
    ed2017::FixaPosicionsTaulesEmpresaTX();
    ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = ed2017::DefineixTaulesEmpresaTX;
    ConfiguracioContext().OnInicialitzaTaulesEmpresa = ed2017::InicialitzaTaulesEmpresaTX;
    ConfiguracioContext().VerDat = ed2017::cVersioDadesTX2017;
    parContext = std::make_unique<tM72DadesDeThread>();
    parContext->Engine = te_FireBird;
    parContext->PosaLUsuari(QStringLiteral("BENCH"));
    PosaThreadPrincipal(parContext.get());
    Comprova(parContext->CreaBDEmpresa(QStringLiteral("2017"), QStringLiteral("1"), false,
                                       tM72DriverElementDefs{te_edEstructura, te_edProcessos}),
             "the 2017 tax company database");
}

class Bases {
public:
    explicit Bases(int parEmpreses) : Empreses(parEmpreses)
    {
        // The program of 2018 with the 2017 schema in place, as the 2017 start-up sets it.
        IniciaEmpresaTX2017(fCarpeta.path(), Context);
        Context->PosaExercici(QStringLiteral("2017"));
        Context->PosaNumEmpresa(QStringLiteral("1"));
        QStringList sentencies;
        for (int e = 1; e <= parEmpreses; ++e) {
            sentencies << QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_303,E_390) VALUES (%1,'S','S')").arg(e);
            // The 390 to fill, without results yet.
            sentencies << QStringLiteral("INSERT INTO TX390 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (%1,'AN',0)").arg(e);
            for (int m = 1; m <= 12; ++m)
                sentencies << QStringLiteral("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_004,D_005,D_006,D_028,"
                                             "D_028_21,D_029,D_029_21,D_028_7,D_029_7,D_069) VALUES (%1,'%2',0,100,21,21,"
                                             "60,50,11.2,10.5,10,0.7,9.8)")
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

void BM_Acumula303(benchmark::State& parEstat)
{
    Bases& bd = Bd(int(parEstat.range(0)));
    DbConnection& connexio = bd.Context->GetConnexioEmpresa();
    const ed2017::tTX72ProcessosImportacio390 importador;
    double segonsVerifica = 0, segonsSelect = 0;
    for (auto _ : parEstat) {
        // Each run finds the 390s without results, as a first accumulation does.
        connexio.ExecSQL(QStringLiteral("UPDATE TX390 SET D_047=0,D_065=0,D_1J_00=0,D_2J_00=0,D_3J_00=0,D_4J_00=0,"
                                        "D_079=0,D_083=0,D_084=0,D_095=0,D_099=0"));
        QElapsedTimer rellotge;
        rellotge.start();
        for (int e = 1; e <= bd.Empreses; ++e)
            Comprova(importador.ImportaAcumula303(*bd.Context, e, peAnual, false, 0), "the accumulation");
        segonsVerifica += rellotge.nsecsElapsed() / 1e9;
        auto q = connexio.Open(QStringLiteral("SELECT D_006,D_192,D_193,D_048 FROM TX390 WHERE D_EMPRESA=1"));
        Comprova(q->Next() && Money::fromVariant(q->Value(0)) == Money(252) && Money::fromVariant(q->Value(1)) == Money(120)
                     && Money::fromVariant(q->Value(2)) == Money::fromString(u"8.4")
                     && Money::fromVariant(q->Value(3)) == Money(720),
                 "[06] [192] [193] [48]");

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
    parEstat.counters["seconds_acumula303"] = benchmark::Counter(segonsVerifica, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_select"] = benchmark::Counter(segonsSelect, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = segonsSelect > 0 ? segonsVerifica / segonsSelect : 0;
    parEstat.counters["companies"] = double(parEstat.range(0));
}

BENCHMARK(BM_Acumula303)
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
