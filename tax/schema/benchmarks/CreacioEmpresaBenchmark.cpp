// The creation of a tax company database as the program makes it (every table of the tax
// schema, the first rows), on embedded Firebird with forced writes as a real installation
// has them, and on a MariaDB server, beside the same empty database made through the client
// library alone (BareClient.h): `creacio/nua`. The common database is open before the clock, as
// it is when a user adds a company. Each round creates the company and deletes it again.
//
// The MariaDB variant runs on the server that TAXORA_TEST_MYSQL_HOST, _PORT, _USER and
// _PASSWORD name (scripts/mariadb-private.sh starts one); without them it is skipped.

#include "BenchmarkStatistics.h"
#include "BareClient.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "FirebirdSession.h"
#include "M72.BD.Driver.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MariaDbFixture.h"
#include "ProgramaTXProva.h"
#include "TX.Defs.VarTX.h"
#include "TempInstallRoot.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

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

// The statements of every table of a company, as the program's script splits them.
QStringList SentenciesTaulesEmpresa(tM72DadesDeThread& parContext, const QString& parPrograma2)
{
    parContext.InicialitzaDefinicioTaules(QString(), false);
    QStringList sentencies;
    for (const tM72DefTaula& taula : parContext.Taules) {
        if (taula.TipusBaseDades != tM72BD_Empresa || !taula.Nom.startsWith(parPrograma2, Qt::CaseInsensitive))
            continue;
        const QString script = parContext.DonaDriver().Driver_DonaDDLCrearTaula(
            taula, tM72DriverElementDefs{te_edEstructura, te_edProcessos});
        sentencies += SplitSqlScript(script, parContext.Engine == te_MySql);
    }
    return sentencies;
}

// A round's surroundings: an install root of its own with its embedded Firebird (forced writes,
// as a real installation's databases wait for the disk once complete), the program started, and
// the main context on parEngine (on a MariaDB server, databases of the case's own prefix).
struct EntornCreacio {
    explicit EntornCreacio(tM72Engine parEngine)
    {
        EnsureFirebirdRoot();
        SetFirebirdForcedWrites(true);
        IniciaPrograma();
        context.Engine = parEngine;
        if (parEngine == te_MySql) {
            mysql = std::make_unique<MariaDbCaseDatabases>();
            context.IPServidor = mysql->ServerString();
        }
        context.PosaLUsuari(QStringLiteral("PROVES"));
        PosaThreadPrincipal(&context);
    }
    ~EntornCreacio() { PosaThreadPrincipal(nullptr); }
    EntornCreacio(const EntornCreacio&) = delete;
    EntornCreacio& operator=(const EntornCreacio&) = delete;

    const TempInstallRoot arrel;
    std::unique_ptr<MariaDbCaseDatabases> mysql;
    tM72DadesDeThread context;
};

// Whether the case can run: a MariaDB case is skipped without a server.
bool PotCorrer(benchmark::State& parState, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !TestMariaDbServer()) {
        parState.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
        return false;
    }
    return true;
}

void BM_CreacioEmpresaContraNua(benchmark::State& parState, tM72Engine parEngine)
{
    if (!PotCorrer(parState, parEngine))
        return;
    EntornCreacio entorn(parEngine);
    const TempInstallRoot& arrel = entorn.arrel;
    tM72DadesDeThread& context = entorn.context;
    const QString programa2 = QStringLiteral("TX");
    try {
        context.ObraBDComu();
        const QStringList sentencies = SentenciesTaulesEmpresa(context, programa2);
        double segonsPrograma = 0;
        double segonsNu = 0;
        for (auto _ : parState) {
            QElapsedTimer rellotge;
            rellotge.start();
            const bool creada = context.CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                                      tM72DriverElementDefs{te_edEstructura, te_edProcessos});
            const double segons = rellotge.nsecsElapsed() / 1e9;
            parState.SetIterationTime(segons);
            segonsPrograma += segons;
            if (!creada) {
                parState.SkipWithError("the company database could not be created");
                break;
            }
            context.TancaBDEmpresa();
            if (!context.EsborraBDEmpresa(programa2, QStringLiteral("2018"), QStringLiteral("1"))) {
                parState.SkipWithError("the company database could not be deleted");
                break;
            }
            if (parEngine == te_FireBird) {
                const QString fitxer = arrel.file(QStringLiteral("DATOS/NUA.GDB"));
                segonsNu += BareFirebirdCreation(fitxer, sentencies);
                QFile::remove(fitxer);
            } else {
                segonsNu += BareMariaDbCreation(entorn.mysql->Prefix() + QStringLiteral("nua"), sentencies);
            }
        }
        parState.counters["nua_ms"] = 1000 * segonsNu / double(parState.iterations());
        parState.counters["creacio/nua"] = segonsPrograma / segonsNu;
        parState.counters["sentencies"] = double(sentencies.size());
    } catch (const EM72Error& error) {
        parState.SkipWithError(error.Missatge().toStdString().c_str());
    }
}

// The common database made at a first start: opened where there is none, every table of the
// program's common database and its first rows, then deleted again after the clock.
void BM_CreacioBDComuna(benchmark::State& parState, tM72Engine parEngine)
{
    if (!PotCorrer(parState, parEngine))
        return;
    EntornCreacio entorn(parEngine);
    tM72DadesDeThread& context = entorn.context;
    try {
        for (auto _ : parState) {
            QElapsedTimer rellotge;
            rellotge.start();
            const bool oberta = context.ObraBDComu() && context.ConnexioComu().Connected();
            parState.SetIterationTime(rellotge.nsecsElapsed() / 1e9);
            if (!oberta) {
                parState.SkipWithError("the common database could not be created");
                break;
            }
            context.ConnexioComu().ExecuteScript(QStringLiteral("DROP DATABASE"));
            context.TancaBDComu();
        }
    } catch (const EM72Error& error) {
        parState.SkipWithError(error.Missatge().toStdString().c_str());
    }
}

BENCHMARK_CAPTURE(BM_CreacioBDComuna, FireBird, te_FireBird)->Apply(RepeticionsTempsManual);
BENCHMARK_CAPTURE(BM_CreacioBDComuna, MariaDB, te_MySql)->Apply(RepeticionsTempsManual);
BENCHMARK_CAPTURE(BM_CreacioEmpresaContraNua, FireBird, te_FireBird)->Apply(RepeticionsTempsManual);
BENCHMARK_CAPTURE(BM_CreacioEmpresaContraNua, MariaDB, te_MySql)->Apply(RepeticionsTempsManual);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
