// The creation of a tax company database as the program makes it (every table of the tax
// schema, the first rows), on embedded Firebird with forced writes as a real installation
// has them, and on a MariaDB server. Each iteration creates the company and deletes it again.
//
// The MariaDB variant runs on the server that TAXORA_TEST_MYSQL_HOST, _PORT, _USER and
// _PASSWORD name (scripts/mariadb-private.sh starts one); without them it is skipped.

#include "BenchmarkMain.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "FirebirdSession.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MariaDbFixture.h"
#include "ProgramaTXProva.h"
#include "TX.Defs.VarTX.h"
#include "TempInstallRoot.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

// The program's start-up, once for the run.
void IniciaPrograma()
{
    static const bool iniciat = [] {
        IniciaProgramaTXProva(QStringLiteral("17.B18B"));
        return true;
    }();
    (void)iniciat;
}

void BM_CreacioEmpresa(benchmark::State& parState, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !TestMariaDbServer()) {
        parState.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
        return;
    }
    const TempInstallRoot arrel;
    EnsureFirebirdRoot();
    // A real installation's databases wait for the disk once complete.
    SetFirebirdForcedWrites(true);
    IniciaPrograma();
    std::unique_ptr<MariaDbCaseDatabases> mysql;
    tM72DadesDeThread context;
    context.Engine = parEngine;
    if (parEngine == te_MySql) {
        mysql = std::make_unique<MariaDbCaseDatabases>();
        context.IPServidor = mysql->ServerString();
    }
    context.PosaLUsuari(QStringLiteral("PROVES"));
    PosaThreadPrincipal(&context);
    const QString programa2 = QStringLiteral("TX");
    try {
        for (auto _ : parState) {
            QElapsedTimer rellotge;
            rellotge.start();
            const bool creada = context.CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                                      tM72DriverElementDefs{te_edEstructura, te_edProcessos});
            parState.SetIterationTime(rellotge.nsecsElapsed() / 1e9);
            if (!creada) {
                parState.SkipWithError("the company database could not be created");
                break;
            }
            context.TancaBDEmpresa();
            if (!context.EsborraBDEmpresa(programa2, QStringLiteral("2018"), QStringLiteral("1"))) {
                parState.SkipWithError("the company database could not be deleted");
                break;
            }
        }
    } catch (const EM72Error& error) {
        parState.SkipWithError(error.Missatge().toStdString().c_str());
    }
    PosaThreadPrincipal(nullptr);
}

BENCHMARK_CAPTURE(BM_CreacioEmpresa, FireBird, te_FireBird)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreacioEmpresa, MariaDB, te_MySql)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
