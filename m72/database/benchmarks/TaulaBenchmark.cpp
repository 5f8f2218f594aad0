// Rows written and read back through the table component against the same rows loaded
// by one script of INSERT statements, on an embedded Firebird database. The counters give
// rows per second of each and their ratio: the component's cost over the bare engine.
//
// The row count is the benchmark's argument: 1000 for a quick run, 100000 for the real
// measure (--benchmark_filter=/100000/).

#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Defs.Taula.h"
#include "Money.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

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

// One database for the whole run.
class BaseDades {
public:
    BaseDades()
    {
        PrepareFirebirdRoot(fCarpeta.path() + QStringLiteral("/firebird"));
        const QString fitxer = fCarpeta.path() + QStringLiteral("/BENCH.GDB");
        Connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + fitxer,
                             QStringLiteral("User_Name=SYSDBA"), QStringLiteral("CharacterSet=UTF8")};
        Connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + fitxer
                               + QStringLiteral("' PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1;"));
        const tM72DefTaula def = DefinicioMoviments();
        Context.Taules.append(def);
        Connexio.ExecuteScript(Context.DonaDriver().Driver_DonaDDLCrearTaula(def, te_edEstructura | te_edProcessos));
    }

    void Buida() { Connexio.ExecSQL(QStringLiteral("DELETE FROM MOVIMIENTOS")); }

    QTemporaryDir fCarpeta;
    DbConnection Connexio;
    tM72DadesDeThread Context;
};

BaseDades& Bd()
{
    static BaseDades bd;
    return bd;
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

void BM_TaulaContraScript(benchmark::State& parState)
{
    BaseDades& bd = Bd();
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
        insercio += insercioAra;
        lectura += lecturaAra;
        parState.SetIterationTime(insercioAra + lecturaAra);
    }
    const double total = double(files) * double(parState.iterations());
    parState.counters["script_files/s"] = total / script;
    parState.counters["taula_insercio_files/s"] = total / insercio;
    parState.counters["taula_lectura_files/s"] = total / lectura;
    // How many times the script's time the component takes to write the same rows.
    parState.counters["taula/script"] = insercio / script;
}

BENCHMARK(BM_TaulaContraScript)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
