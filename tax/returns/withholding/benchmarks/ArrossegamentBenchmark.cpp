// Carrying 5,000 model 190 payees of the previous exercise into the current one's first return,
// beside the same rows written by bare prepared INSERTs in one transaction, on embedded Firebird
// and on a MariaDB server (TAXORA_TEST_MYSQL_*; without one the MariaDB variant is skipped).
// Each iteration empties the current return first; a carry-over that does not leave the 5,000
// entries stops the run with a failure.

#include "BenchmarkMain.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MariaDbFixture.h"
#include "ProgramaTXProva.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "TX.Perceptors.Arrossega.h"
#include "TempInstallRoot.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

// The row count for the previous exercise's fill, the bare INSERTs and the check after each
// carry-over, so all three stay in step when it changes.
constexpr int cPerceptors = 5000;

// The static local runs its initialiser on the first call only, so the program set-up happens once
// per process although the benchmark function is entered for both engines and possibly several
// times for each.
void IniciaPrograma()
{
    static const bool iniciat = [] {
        IniciaProgramaTXProva();
        return true;
    }();
    (void)iniciat;
}

// Gives -1 when no row comes back, a value that can't equal cPerceptors, so the check after the
// carry-over then fails too.
qint64 Compta(DbConnection& parConnexio)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM TX190A WHERE R_EMPRESA=1"));
    return query->Next() ? query->Value(0).toLongLong() : -1;
}

// Builds a 2017 database with the payees and an empty 2018 one, then measures the copy from one to
// the other. The reported time is what SetIterationTime receives; the time of the bare INSERTs
// goes only into the counters.
void BM_Arrossegament190(benchmark::State& parState, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !TestMariaDbServer()) {
        parState.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
        return;
    }
    const TempInstallRoot arrel;
    EnsureFirebirdRoot();
    IniciaPrograma();
    // Declared before the context so that it is destroyed after it: the MariaDB databases outlast
    // the object that connects to them. Stays null for Firebird.
    std::unique_ptr<MariaDbCaseDatabases> mysql;
    tM72DadesDeThread context;
    context.Engine = parEngine;
    if (parEngine == te_MySql) {
        mysql = std::make_unique<MariaDbCaseDatabases>();
        context.IPServidor = mysql->ServerString();
    }
    context.PosaLUsuari(QStringLiteral("BENCH"));
    // Code that is given no context falls back on the main thread's, so this local one is
    // installed here and taken out again at the end.
    PosaThreadPrincipal(&context);
    const tM72DriverElementDefs elements{te_edEstructura, te_edProcessos};
    if (!context.CreaBDEmpresa(QStringLiteral("2017"), QStringLiteral("1"), false, elements)) {
        parState.SkipWithError("the previous exercise's database could not be created");
        return;
    }
    {
        // The block ends the transaction scope before TancaBDEmpresa closes the database it works
        // on.
        DbConnection& anterior = context.GetConnexioEmpresa();
        DbTransactionScope transaccio(anterior);
        anterior.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO) VALUES (1)"));
        anterior.ExecSQL(QStringLiteral("INSERT INTO TX190 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (1,'AN',0)"));
        // The number padded to nine digits gives each payee its own R_NIF_DEC: 42 becomes
        // "000000042" and 4999 becomes "000004999".
        for (int i = 0; i < cPerceptors; ++i)
            anterior.ExecSQLPositional(QStringLiteral("INSERT INTO TX190A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,R_CLAVE,"
                                                      "R_SUBCLAVE,R_EJER_DEV,R_NOMBRE,R_PROVIN) VALUES (1,'AN',0,?,'A',0,0,?,8)"),
                                       {QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0')), QStringLiteral("PERCEPTOR %1").arg(i)});
        transaccio.Commit();
    }
    context.TancaBDEmpresa();
    if (!context.CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false, elements)) {
        parState.SkipWithError("the company database could not be created");
        return;
    }
    DbConnection& connexio = context.GetConnexioEmpresa();
    connexio.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO) VALUES (1)"));
    // Reopens 2017 on the connection for the previous exercise, while the main company connection
    // stays on 2018. The carry-over needs both at once.
    context.ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2017"), QStringLiteral("1"),
                                     context.ConnexioEmpresaAnterior());
    double arrossegament = 0;
    double insercions = 0;
    for (auto _ : parState) {
        // The emptying comes before the stopwatch starts, so its cost isn't counted.
        connexio.ExecSQL(QStringLiteral("DELETE FROM TX190A WHERE R_EMPRESA=1"));
        QElapsedTimer rellotge;
        rellotge.start();
        const tResultatArrossegament r = ImportaPerceptors190(1, context);
        // Nanoseconds to seconds, the unit SetIterationTime expects: 250,000,000 ns is 0.25 s.
        const double segons = rellotge.nsecsElapsed() / 1e9;
        arrossegament += segons;
        parState.SetIterationTime(segons);
        // Checked before the bare INSERTs, which would fill the table with the same number of rows
        // and hide a short carry-over. After SkipWithError the loop must be left by hand.
        if (!r.Correcte || Compta(connexio) != cPerceptors) {
            parState.SkipWithError(("the carry-over did not write every payee: " + r.Error.toStdString()).c_str());
            break;
        }
        // The same rows by bare prepared INSERTs in one transaction.
        parState.PauseTiming();
        // Removes the carried rows, so that the INSERTs start from an empty return as the
        // carry-over did.
        connexio.ExecSQL(QStringLiteral("DELETE FROM TX190A WHERE R_EMPRESA=1"));
        parState.ResumeTiming();
        rellotge.restart();
        {
            DbTransactionScope transaccio(connexio);
            for (int i = 0; i < cPerceptors; ++i)
                connexio.ExecSQLPositional(QStringLiteral("INSERT INTO TX190A (R_EMPRESA,R_PERIODO,R_NUM_DEC,R_NIF_DEC,"
                                                          "R_CLAVE,R_SUBCLAVE,R_EJER_DEV,R_NOMBRE,R_PROVIN) VALUES "
                                                          "(1,'AN',0,?,'A',0,0,?,8)"),
                                           {QStringLiteral("%1").arg(i, 9, 10, QLatin1Char('0')),
                                            QStringLiteral("PERCEPTOR %1").arg(i)});
            transaccio.Commit();
        }
        // Read after the block closes, so the commit counts as part of the bare INSERTs' time.
        insercions += rellotge.nsecsElapsed() / 1e9;
    }
    // Both times are totals over the iterations, not averages. The ratio is the carry-over's cost
    // against the INSERTs: 3 s against 2 s gives 1.5. It is 0 when the loop broke off before any
    // INSERT was timed.
    parState.counters["arrossegament_s"] = arrossegament;
    parState.counters["insercions_s"] = insercions;
    parState.counters["rati"] = insercions > 0 ? arrossegament / insercions : 0;
    context.ConnexioEmpresaAnterior().Disconnect();
    // The context is a local object about to be destroyed, so the global pointer to it is cleared
    // first.
    PosaThreadPrincipal(nullptr);
}

BENCHMARK_CAPTURE(BM_Arrossegament190, FireBird, te_FireBird)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Arrossegament190, MariaDB, te_MySql)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
