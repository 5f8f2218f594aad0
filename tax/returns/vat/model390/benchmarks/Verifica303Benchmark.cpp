// The walk of the year's 303 returns that the 390 accumulates (Verifica303 in import mode) for
// many companies of twelve monthly returns each (embedded Firebird), beside one bare SELECT of
// the same rows walked to their end. The counters give the seconds of each and their ratio. The
// company count is the argument: 100 for a quick run, 1000 for the real measure. A wrong sum
// stops the run with a failure. Each company has its 390 to fill, as an accumulation finds it.

#include "Acumulacio303Benchmark.h"
#include "TX.Processos.Declaracio390.Importacio.h"

namespace {

using namespace bench303;

const Edicio303& Edicio()
{
    static const Edicio303 edicio{QStringLiteral("2018"), {},
                                  QStringLiteral("D_004,D_005,D_006,D_028,D_028_21,D_029,D_029_21,D_069"),
                                  QStringLiteral("100,21,21,50,50,10.5,10.5,10.5"), "the tax company database"};
    return edicio;
}

void BM_Verifica303(benchmark::State& parEstat)
{
    Bases& bd = Bd(int(parEstat.range(0)), Edicio());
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
        segonsSelect += SegonsSelect(connexio, bd.Empreses);
    }
    PosaComptadors(parEstat, "seconds_verifica303", segonsVerifica, segonsSelect);
}

BENCHMARK(BM_Verifica303)->Apply(Runs);

}  // namespace

int main(int argc, char** argv)
{
    return Executa(argc, argv);
}
