// The backup of a table of 1,000 and 100,000 rows and its restore, against the engine's bare
// client: the backup (structure, rows to the archive's data member, the archive written) is set
// against a bare read of every row; the restore (rows loaded from the archive in one
// transaction) against a bare insert of every row in one transaction. Embedded Firebird, and
// MariaDB when a server is named. The counters give both times and the ratios.

#include "BareClient.h"
#include "BenchDatabases.h"
#include "BenchMariaDb.h"
#include "BenchmarkMain.h"
#include "CopiaSeguretatArxiu.h"
#include "CopiaSeguretatRecuperacio.h"
#include "DbConnection.h"
#include "MariaDbSession.h"
#include "FirebirdRoot.h"
#include "MovimentsTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

// Owns what a backup and restore need for one engine: the connection, the thread context and a
// temporary folder. The derived classes create the database and supply the bare client's times.
// Members are destroyed in reverse order, the folder first and the connection last, so each
// derived destructor disconnects before that begins.
class BaseDades {
public:
    virtual ~BaseDades() = default;
    // Called at the end of each derived constructor, after Context.Engine is set and the
    // connection's parameters are in place.
    void CreaTaula()
    {
        const tM72DefTaula def = DefinicioMoviments();
        Context.Taules.append(def);
        Connexio.ExecuteScript(Context.DonaDriver().Driver_DonaDDLCrearTaula(def, te_edEstructura | te_edProcessos));
    }
    void Buida() { Connexio.ExecSQL(QStringLiteral("DELETE FROM MOVIMIENTOS")); }
    virtual double InsercioNua(qint64 parFiles) = 0;
    virtual BareRead LecturaNua() = 0;
    DbConnection Connexio;
    tM72DadesDeThread Context;
    QTemporaryDir Carpeta;
};

class BaseDadesFireBird : public BaseDades {
public:
    // The root is prepared before anything else uses Firebird. The script creates the same file
    // that the Database parameter names, so both take the path from Fitxer().
    BaseDadesFireBird()
    {
        PrepareFirebirdRoot(Carpeta.path() + QStringLiteral("/firebird"));
        Connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + Fitxer(),
                             QStringLiteral("User_Name=SYSDBA"), QStringLiteral("CharacterSet=UTF8")};
        Connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + Fitxer()
                               + QStringLiteral("' PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1;"));
        Context.Engine = te_FireBird;
        CreaTaula();
    }
    ~BaseDadesFireBird() override { Connexio.Disconnect(); }
    double InsercioNua(qint64 parFiles) override
    {
        // The program's own connection is detached while the bare client works on the file. It
        // reconnects after the seconds have been returned, so neither step counts as bare insert
        // time.
        Connexio.Disconnect();
        const double segons = BareFirebirdInsert(Fitxer(), parFiles, ValorsFilaMoviment);
        Connexio.Connect();
        return segons;
    }
    BareRead LecturaNua() override { return BareFirebirdRead(Fitxer()); }

private:
    QString Fitxer() const { return Carpeta.path() + QStringLiteral("/BENCH.GDB"); }
};

class BaseDadesMariaDb : public BaseDades {
public:
    static bool HiHaServidor() { return BenchMariaDb::HiHaServidor(); }

    // fServidor is built before the body runs, so its name is ready for the connection's
    // parameters.
    BaseDadesMariaDb() : fServidor(QStringLiteral("benchcopia"))
    {
        Connexio.Params() = BenchMariaDb::Params(fServidor.Nom());
        Connexio.Connect();
        Context.Engine = te_MySql;
        CreaTaula();
    }

    // Detached before the database is dropped.
    ~BaseDadesMariaDb() override { Connexio.Disconnect(); }

    double InsercioNua(qint64 parFiles) override { return BareMariaDbInsert(fServidor.Nom(), parFiles, ValorsFilaMoviment); }
    BareRead LecturaNua() override { return BareMariaDbRead(fServidor.Nom()); }

private:
    BenchMariaDb fServidor;
};

BaseDades& Bd(tM72Engine parEngine)
{
    return BaseDadesDelMotor<BaseDades, BaseDadesFireBird, BaseDadesMariaDb>(parEngine);
}

// Returns -1 when the query gives no row, a value that cannot match the expected count.
qint64 Files(DbConnection& parConnexio)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM MOVIMIENTOS"));
    return query->Next() ? query->Value(0).toLongLong() : -1;
}

// Each iteration fills the table with the bare insert, and those same rows are then read bare,
// backed up, deleted and restored. The order matters, since every step works on what the previous
// one left.
void BM_CopiaContraClientNu(benchmark::State& parState, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !BaseDadesMariaDb::HiHaServidor()) {
        parState.SkipWithError("skipped: MariaDB: no server named (TAXORA_TEST_MYSQL_HOST and _PORT are not set; "
                               "'source scripts/mariadb-private.sh start' first)");
        return;
    }
    const qint64 files = parState.range(0);
    BaseDades& bd = Bd(parEngine);
    const QString arxiu = bd.Carpeta.path() + QStringLiteral("/TX_2018_0001_20180101_000000.ZIP");
    double copia = 0, lectura = 0, recuperacio = 0, insercio = 0;
    for (auto _ : parState) {
        // Clears rows left by an earlier run: after the 1,000 row case, the 100,000 row case would
        // otherwise hold 101,000 and fail the count below.
        bd.Buida();
        insercio = bd.InsercioNua(files);
        lectura = bd.LecturaNua().seconds;

        QElapsedTimer rellotge;
        rellotge.start();
        EscriuCopiaTaules(bd.Connexio, {QStringLiteral("MOVIMIENTOS")}, QString(), arxiu, QString(), {},
                          QDateTime::currentDateTime());
        copia = rellotge.nsecsElapsed() / 1e9;

        // The table is emptied before the clock restarts, so the delete is not charged to the
        // restore.
        bd.Buida();
        rellotge.restart();
        // Opening the archive and checking it are inside the restore's clock, along with the load.
        tM72ArxiuCopiaLectura lector(arxiu, ClauArxiuCopia());
        const auto taules = ComprovaArxiuCopia(lector, arxiu);
        QHash<qint64, qint64> mapa;
        // The backup above was given a single table, so the first checked entry is that of
        // MOVIMIENTOS.
        CarregaDadesTaula(lector, bd.Connexio, QStringLiteral("MOVIMIENTOS"), taules.first().second, mapa);
        recuperacio = rellotge.nsecsElapsed() / 1e9;
        if (Files(bd.Connexio) != files) {
            parState.SkipWithError("the restore did not bring back every row");
            return;
        }
        // Manual time covers only the program's backup and restore; the bare runs, the deletes and
        // the count stay outside it.
        parState.SetIterationTime(copia + recuperacio);
    }
    // The variables hold the last iteration's times, and Mides asks for just one. A backup of 0.3
    // s against a bare read of 0.1 s gives copia_x_nu = 3; a bare time of zero gives 0 instead of
    // a division.
    parState.counters["copia_s"] = copia;
    parState.counters["nu_lectura_s"] = lectura;
    parState.counters["copia_x_nu"] = lectura > 0 ? copia / lectura : 0;
    parState.counters["recuperacio_s"] = recuperacio;
    parState.counters["nu_insercio_s"] = insercio;
    parState.counters["recuperacio_x_nu"] = insercio > 0 ? recuperacio / insercio : 0;
}

void Mides(benchmark::internal::Benchmark* parBenchmark)
{
    parBenchmark->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK_CAPTURE(BM_CopiaContraClientNu, FireBird, te_FireBird)->Apply(Mides);
BENCHMARK_CAPTURE(BM_CopiaContraClientNu, MariaDB, te_MySql)->Apply(Mides);

}  // namespace

void TancaEmpresesBenchmark();

int FillMemoriaCopia(int parDivisor, bool parMariaDb);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The memory benchmark starts this same binary as a child with these arguments, so they are
    // handled before the benchmark library sees them. A divisor of 10 leaves 10,000 of the 100,000
    // rows in the largest table.
    if (argc == 4 && QByteArray(argv[1]) == "--memoria-copia")
        return FillMemoriaCopia(QByteArray(argv[2]).toInt(), QByteArray(argv[3]) == "1");
    const int resultat = RunCheckedBenchmarks(argc, argv);
    // Both sets of databases are closed while the QCoreApplication still exists; left to static
    // destruction, they would go after it.
    BasesDadesPerMotor<BaseDades>().clear();
    TancaEmpresesBenchmark();
    return resultat;
}
