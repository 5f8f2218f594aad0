// The previous-period copy of model 349 for every company of a period (1,000 companies, each a
// header and five detail rows) on an embedded Firebird tax company database, beside the same
// work done with bare statements: per company one UPDATE of the header from its origin row, one
// DELETE and one INSERT ... SELECT of its detail rows, in one transaction per company. The
// counters give the seconds of each and their ratio; a copy that does not leave every
// destination with its five rows and its origin's amount stops the run with a failure.

#include "BenchmarkEmpresaTX.h"
#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.ProcessosImportacio.h"
#include "WinPaths.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int cFilesDetall = 5;

class EmpresaTX {
public:
    explicit EmpresaTX(int parEmpreses) : Empreses(parEmpreses)
    {
        Creada = IniciaEmpresaTXBenchmark(fCarpeta.path(), Context);
        if (!Creada)
            return;
        QStringList sentencies;
        for (int e = 2; e < 2 + parEmpreses; ++e) {
            sentencies << QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_349) VALUES (%1,'S')").arg(e)
                       << QStringLiteral("INSERT INTO TX349 (D_EMPRESA,D_PERIODO,D_NUM_DEC,D_002) VALUES (%1,'01',0,%2)")
                              .arg(e)
                              .arg(e * 10)
                       << QStringLiteral("INSERT INTO TX349 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (%1,'02',0)").arg(e);
            for (int r = 0; r < cFilesDetall; ++r)
                sentencies << QStringLiteral("INSERT INTO TX349A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_PAIS,R_NIF_COM,R_IMPORTE) "
                                             "VALUES (%1,'01',0,'FR','NIF%2',%3)")
                                  .arg(e)
                                  .arg(r)
                                  .arg(r * 100);
        }
        Context->GetConnexioEmpresa().ExecuteScript(sentencies.join(QStringLiteral(";\n")) + u';');
    }
    ~EmpresaTX()
    {
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }
    // Every destination holds its five rows and its origin's amount.
    bool Copiada() const
    {
        DbConnection& c = Context->GetConnexioEmpresa();
        auto files = c.Open(QStringLiteral("SELECT COUNT(*) FROM TX349A WHERE R_PERIODO='02'"));
        auto imports = c.Open(QStringLiteral("SELECT COUNT(*) FROM TX349 WHERE D_PERIODO='02' AND D_002=D_EMPRESA*10"));
        return files->Next() && files->Value(0).toInt() == Empreses * cFilesDetall && imports->Next()
               && imports->Value(0).toInt() == Empreses;
    }
    void BuidaDesti() const
    {
        Context->GetConnexioEmpresa().ExecuteScript(
            QStringLiteral("DELETE FROM TX349A WHERE R_PERIODO='02';\nUPDATE TX349 SET D_002=0 WHERE D_PERIODO='02';"));
    }

    std::unique_ptr<tM72DadesDeThread> Context;
    int Empreses;
    bool Creada = false;

private:
    QTemporaryDir fCarpeta;
};

void CopiaAmbSentenciesNues(EmpresaTX& parBd)
{
    DbConnection& c = parBd.Context->GetConnexioEmpresa();
    for (int e = 2; e < 2 + parBd.Empreses; ++e) {
        const tM72Opcions params = DbParams({{QStringLiteral("e"), e}});
        DbTransactionScope transaccio(c);
        c.ExecSQL(QStringLiteral("UPDATE TX349 SET D_002=(SELECT O.D_002 FROM TX349 O WHERE O.D_EMPRESA=:e AND "
                                 "O.D_PERIODO='01' AND O.D_NUM_DEC=0) WHERE D_EMPRESA=:e AND D_PERIODO='02' AND D_NUM_DEC=0"),
                  params);
        c.ExecSQL(QStringLiteral("DELETE FROM TX349A WHERE R_EMPRESA=:e AND R_PERIODO='02' AND R_NUM_DEC=0"), params);
        c.ExecSQL(QStringLiteral("INSERT INTO TX349A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_PAIS,R_NIF_COM,R_IMPORTE) "
                                 "SELECT R_EMPRESA,'02',0,R_PAIS,R_NIF_COM,R_IMPORTE FROM TX349A "
                                 "WHERE R_EMPRESA=:e AND R_PERIODO='01' AND R_NUM_DEC=0"),
                  params);
        transaccio.Commit();
    }
}

std::unique_ptr<EmpresaTX>& BaseDades()
{
    static std::unique_ptr<EmpresaTX> bd;
    return bd;
}

void BM_CopiaPeriodeTotesLesEmpreses(benchmark::State& parEstat)
{
    std::unique_ptr<EmpresaTX>& bd = BaseDades();
    if (!bd || bd->Empreses != parEstat.range(0))
        bd = std::make_unique<EmpresaTX>(int(parEstat.range(0)));
    if (!bd->Creada) {
        parEstat.SkipWithError("the tax company database could not be created");
        return;
    }
    const tTXProcessosImportacio importador(QStringLiteral("tTX72ProcessosImportacio349"));
    DbConnection& c = bd->Context->GetConnexioEmpresa();
    double segonsCopia = 0, segonsSQL = 0;
    for (auto _ : parEstat) {
        bd->BuidaDesti();
        QElapsedTimer rellotge;
        rellotge.start();
        const bool resposta = importador.ImportaDePeriode(*bd->Context, -1, peMes01, tdi_Ultima, c, peMes02, tdi_Ultima, 0, 1);
        segonsCopia += rellotge.nsecsElapsed() / 1e9;
        if (!resposta || !bd->Copiada()) {
            parEstat.SkipWithError("the copy did not fill every destination");
            return;
        }
        bd->BuidaDesti();
        rellotge.restart();
        CopiaAmbSentenciesNues(*bd);
        segonsSQL += rellotge.nsecsElapsed() / 1e9;
        if (!bd->Copiada()) {
            parEstat.SkipWithError("the bare statements did not fill every destination");
            return;
        }
    }
    parEstat.counters["seconds_copy"] = benchmark::Counter(segonsCopia, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_bare_statements"] = benchmark::Counter(segonsSQL, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = segonsSQL > 0 ? segonsCopia / segonsSQL : 0;
    parEstat.counters["companies"] = double(parEstat.range(0));
}
BENCHMARK(BM_CopiaPeriodeTotesLesEmpreses)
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
    const int resultat = RunCheckedBenchmarks(argc, argv);
    BaseDades().reset();
    return resultat;
}
