// Rows written and read back through the table component against the same rows loaded
// by one script of INSERT statements, on an embedded Firebird database and on a MariaDB
// server. The counters give rows per second of each and their ratio: the component's cost
// over the bare engine.
//
// The MariaDB variant runs on the server that TAXORA_TEST_MYSQL_HOST, _PORT, _USER and
// _PASSWORD name (scripts/mariadb-private.sh starts one); without them it is skipped.
//
// The row count is the benchmark's argument: 1000 for a quick run, 100000 for the real
// measure (--benchmark_filter=/100000/).

#include "BenchmarkMain.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Defs.Taula.h"
#include "MariaDbSession.h"
#include "Money.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

tM72DefTaula DefinicioMoviments()
{
    tM72DefTaula def;
    def.Nom = QStringLiteral("MOVIMIENTOS");
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    tM72DefinicioCamps& c = *def.DefCamps;
    c.Add("M_ID", tNumeric, tcPrimaryKeyGenerator, 9, 0, d_Total);
    c.Add("M_CONCEPTO", tCaracter, tcNormal, 40, 0, d_Total);
    c.Add("M_IMPORTE", tMoneda, tcNormal, 15, 2, d_Total);
    c.Add("M_FECHA", tData, tcNormal, 8, 0, d_Total);
    return def;
}

QString Concepte(qint64 parFila)
{
    return QStringLiteral("Factura %1").arg(parFila);
}

Money Import(qint64 parFila)
{
    return Money::fromString(QStringLiteral("%1.%2").arg(parFila % 100000).arg(parFila % 100, 2, 10, QLatin1Char('0')));
}

QDate Data(qint64 parFila)
{
    return QDate(2018, 1, 1).addDays(parFila % 365);
}

// One database per engine for the whole run.
class BaseDades {
public:
    virtual ~BaseDades() = default;

    void CreaTaula()
    {
        const tM72DefTaula def = DefinicioMoviments();
        Context.Taules.append(def);
        Connexio.ExecuteScript(Context.DonaDriver().Driver_DonaDDLCrearTaula(def, te_edEstructura | te_edProcessos));
    }

    void Buida() { Connexio.ExecSQL(QStringLiteral("DELETE FROM MOVIMIENTOS")); }

    DbConnection Connexio;
    tM72DadesDeThread Context;
};

class BaseDadesFireBird : public BaseDades {
public:
    BaseDadesFireBird()
    {
        PrepareFirebirdRoot(fCarpeta.path() + QStringLiteral("/firebird"));
        const QString fitxer = fCarpeta.path() + QStringLiteral("/BENCH.GDB");
        Connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + fitxer,
                             QStringLiteral("User_Name=SYSDBA"), QStringLiteral("CharacterSet=UTF8")};
        Connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + fitxer
                               + QStringLiteral("' PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1;"));
        Context.Engine = te_FireBird;
        CreaTaula();
    }

    // Detached before its folder goes.
    ~BaseDadesFireBird() override { Connexio.Disconnect(); }

private:
    QTemporaryDir fCarpeta;
};

// A database of its own on the server, dropped at the end of the run.
class BaseDadesMariaDb : public BaseDades {
public:
    static bool HiHaServidor()
    {
        return qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST") && qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_PORT");
    }

    BaseDadesMariaDb() : fNom(QStringLiteral("bench%1").arg(QCoreApplication::applicationPid()))
    {
        DbConnection servidor;
        servidor.Params() = Params(QString());
        servidor.Connect();
        servidor.ExecSQL(QStringLiteral("CREATE DATABASE ") + QuoteMySqlIdentifier(fNom)
                         + QStringLiteral(" DEFAULT CHARACTER SET utf8 DEFAULT COLLATE utf8_spanish_ci"));
        Connexio.Params() = Params(fNom);
        Connexio.Connect();
        Context.Engine = te_MySql;
        CreaTaula();
    }

    ~BaseDadesMariaDb() override
    {
        try {
            Connexio.Disconnect();
            DbConnection servidor;
            servidor.Params() = Params(QString());
            servidor.Connect();
            servidor.ExecSQL(QStringLiteral("DROP DATABASE ") + QuoteMySqlIdentifier(fNom));
        } catch (const std::exception&) {
            // A server that went away took the database with it.
        }
    }

private:
    static QStringList Params(const QString& parBaseDades)
    {
        QStringList params{QStringLiteral("DriverID=") + QLatin1String(cMySqlDriverId),
                           QStringLiteral("Server=") + qEnvironmentVariable("TAXORA_TEST_MYSQL_HOST"),
                           QStringLiteral("Port=") + qEnvironmentVariable("TAXORA_TEST_MYSQL_PORT"),
                           QStringLiteral("Protocol=TCPIP"),
                           QStringLiteral("User_Name=") + qEnvironmentVariable("TAXORA_TEST_MYSQL_USER"),
                           QStringLiteral("Password=") + qEnvironmentVariable("TAXORA_TEST_MYSQL_PASSWORD")};
        if (!parBaseDades.isEmpty())
            params.append(QStringLiteral("Database=") + parBaseDades);
        return params;
    }

    QString fNom;
};

// Made on first use, gone before the application object.
std::map<tM72Engine, std::unique_ptr<BaseDades>>& BasesDades()
{
    static std::map<tM72Engine, std::unique_ptr<BaseDades>> bases;
    return bases;
}

BaseDades& Bd(tM72Engine parEngine)
{
    std::unique_ptr<BaseDades>& bd = BasesDades()[parEngine];
    if (!bd) {
        if (parEngine == te_MySql)
            bd = std::make_unique<BaseDadesMariaDb>();
        else
            bd = std::make_unique<BaseDadesFireBird>();
    }
    return *bd;
}

double CarregaPerScript(BaseDades& parBd, qint64 parFiles)
{
    QStringList sentencies;
    sentencies.reserve(parFiles);
    for (qint64 i = 0; i < parFiles; ++i)
        sentencies << QStringLiteral("INSERT INTO MOVIMIENTOS (M_CONCEPTO,M_IMPORTE,M_FECHA) VALUES ('%1',%2,'%3')")
                          .arg(Concepte(i), Import(i).toString(), Data(i).toString(Qt::ISODate));
    QElapsedTimer rellotge;
    rellotge.start();
    parBd.Connexio.ExecuteScript(sentencies.join(QStringLiteral(";\r\n")));
    return rellotge.nsecsElapsed() / 1e9;
}

// Every row in one transaction, as the script runs, so that the ratio is the component's.
double InsereixPerTaula(BaseDades& parBd, qint64 parFiles)
{
    QElapsedTimer rellotge;
    rellotge.start();
    tM72Taula taula(&parBd.Context);
    taula.Connection = &parBd.Connexio;
    taula.TableName = QStringLiteral("MOVIMIENTOS");
    parBd.Connexio.StartTransaction();
    taula.Open();
    for (qint64 i = 0; i < parFiles; ++i) {
        taula.Append();
        taula.SetFieldByName(QStringLiteral("M_CONCEPTO"), Concepte(i));
        taula.SetFieldByName(QStringLiteral("M_IMPORTE"), QVariant::fromValue(Import(i)));
        taula.SetFieldByName(QStringLiteral("M_FECHA"), Data(i));
        taula.Post();
    }
    parBd.Connexio.Commit();
    return rellotge.nsecsElapsed() / 1e9;
}

double LlegeixPerTaula(BaseDades& parBd, qint64 parFiles, benchmark::State& parState)
{
    QElapsedTimer rellotge;
    rellotge.start();
    tM72Taula taula(&parBd.Context);
    taula.Connection = &parBd.Connexio;
    taula.TableName = QStringLiteral("MOVIMIENTOS");
    taula.Open();
    qint64 files = 0;
    Money total;
    for (taula.First(); !taula.Eof(); taula.Next()) {
        total = total + taula.FieldByName(QStringLiteral("M_IMPORTE")).value<Money>();
        benchmark::DoNotOptimize(taula.FieldByName(QStringLiteral("M_CONCEPTO")));
        ++files;
    }
    const double segons = rellotge.nsecsElapsed() / 1e9;
    if (files != parFiles)
        parState.SkipWithError("the table did not give back every row");
    return segons;
}

void BM_TaulaContraScript(benchmark::State& parState, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !BaseDadesMariaDb::HiHaServidor()) {
        parState.SkipWithError("skipped: MariaDB: no server named (TAXORA_TEST_MYSQL_HOST and _PORT are not set; "
                               "'source scripts/mariadb-private.sh start' first)");
        return;
    }
    BaseDades* base = nullptr;
    try {
        base = &Bd(parEngine);
    } catch (const DbEngineError& error) {
        parState.SkipWithError(("the database could not be made: " + error.Missatge()).toStdString().c_str());
        return;
    }
    BaseDades& bd = *base;
    const qint64 files = parState.range(0);
    double script = 0;
    double insercio = 0;
    double lectura = 0;
    for (auto _ : parState) {
        bd.Buida();
        script += CarregaPerScript(bd, files);
        bd.Buida();
        const double insercioAra = InsereixPerTaula(bd, files);
        const double lecturaAra = LlegeixPerTaula(bd, files, parState);
        if (parState.error_occurred())
            break;
        insercio += insercioAra;
        lectura += lecturaAra;
        parState.SetIterationTime(insercioAra + lecturaAra);
    }
    if (parState.error_occurred())
        return;
    const double total = double(files) * double(parState.iterations());
    parState.counters["script_files/s"] = total / script;
    parState.counters["taula_insercio_files/s"] = total / insercio;
    parState.counters["taula_lectura_files/s"] = total / lectura;
    // How many times the script's time the component takes to write the same rows.
    parState.counters["taula/script"] = insercio / script;
}

BENCHMARK_CAPTURE(BM_TaulaContraScript, FireBird, te_FireBird)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TaulaContraScript, MariaDB, te_MySql)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    BasesDades().clear();
    return resultat;
}
