// The next-year rollover of a tax company database holding 5,000 client companies (each filing
// 303 quarterly and 111 monthly) on embedded Firebird and on a MariaDB server (TAXORA_TEST_MYSQL_*;
// without one that variant is skipped), beside the bare client inserting the same rows into the
// new year: the companies' rows and their empty returns, one prepared statement a table in one
// transaction. Each round measures both in turn; the counters give the seconds of each and their
// ratio, with the median, spread, fastest and slowest of five rounds. A rollover or a bare run
// that leaves the new year without every company and return stops with a failure.

#include "BenchmarkEmpresaTX.h"
#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "MariaDbFixture.h"
#include "DbConnection.h"
#include "DbTransactionScope.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "NextYearRollover.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "WinPaths.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString cExercici = QStringLiteral("2018");
const QString cSeguent = QStringLiteral("2019");
const QString cEmpresa = QStringLiteral("1");
constexpr int cTrimestres = 4;
constexpr int cMesos = 12;

class EmpresaTX {
public:
    EmpresaTX(tM72Engine parMotor, int parEmpreses) : Motor(parMotor), Empreses(parEmpreses)
    {
        if (parMotor == te_MySql) {
            // The program started as for Firebird, the company database on the server.
            IniciaEmpresaTXBenchmark(fCarpeta.path(), Context, cExercici, cEmpresa);
            Context->EsborraBDEmpresa(QStringLiteral("TX"), cExercici, cEmpresa);
            Context = std::make_unique<tM72DadesDeThread>();
            Context->Engine = te_MySql;
            fServidor = std::make_unique<MariaDbCaseDatabases>();
            Context->IPServidor = fServidor->ServerString();
            Context->PosaLUsuari(QStringLiteral("BENCH"));
            PosaThreadPrincipal(Context.get());
            Creada = Context->CreaBDEmpresa(cExercici, cEmpresa, false,
                                            tM72DriverElementDefs{te_edEstructura, te_edProcessos});
        } else {
            Creada = IniciaEmpresaTXBenchmark(fCarpeta.path(), Context, cExercici, cEmpresa);
        }
        if (!Creada)
            return;
        QStringList sentencies;
        for (int e = 1; e <= parEmpreses; ++e)
            sentencies << QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_303,E_303_PER,E_111,E_111_PER) "
                                         "VALUES (%1,'EMPRESA %1 SL','B%2','S','T','S','M')")
                              .arg(e)
                              .arg(e, 8, 10, QLatin1Char('0'));
        Context->GetConnexioEmpresa().ExecuteScript(sentencies.join(QStringLiteral(";\n")) + u';');
    }
    ~EmpresaTX()
    {
        if (Context)
            Context->TancaBDEmpresa();
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }
    // The new year's database as the rollover left it.
    void ObreSeguent(DbConnection& parConnexio) const
    {
        Context->ObraBDEmpresaDeterminada(QStringLiteral("TX"), cSeguent, cEmpresa, parConnexio);
    }
    // Every company and each one's empty returns are in the new year.
    bool Complet(DbConnection& parSeguent) const
    {
        const auto compta = [&](const char* parSQL) {
            auto q = parSeguent.Open(QLatin1String(parSQL));
            return q->Next() ? q->Value(0).toInt() : -1;
        };
        return compta("SELECT COUNT(*) FROM TXEMP") == Empreses && compta("SELECT COUNT(*) FROM TX303") == Empreses * cTrimestres
               && compta("SELECT COUNT(*) FROM TX111") == Empreses * cMesos;
    }
    void EsborraSeguent() const { Context->EsborraBDEmpresa(QStringLiteral("TX"), cSeguent, cEmpresa); }

    std::unique_ptr<tM72DadesDeThread> Context;
    tM72Engine Motor;
    int Empreses;
    bool Creada = false;

private:
    QTemporaryDir fCarpeta;
    std::unique_ptr<MariaDbCaseDatabases> fServidor;
};

// The same rows with bare statements: this year's companies read and inserted as they are, and
// each one's empty returns, one prepared statement a table in one transaction.
void InsereixAmbSentenciesNues(EmpresaTX& parBd, DbConnection& parSeguent)
{
    for (const char* taula : {"TX111", "TX303", "TXEMP"})
        parSeguent.ExecSQL(QStringLiteral("DELETE FROM ") + QLatin1String(taula));
    DbConnection& actual = parBd.Context->GetConnexioEmpresa();
    DbTransactionScope transaccio(parSeguent);
    QList<int> empreses;
    {
        auto q = actual.Open(QStringLiteral("SELECT E_NUMERO,E_NOMBRE,E_NIF,E_303,E_303_PER,E_111,E_111_PER FROM TXEMP"));
        const QString sql = QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_NOMBRE,E_NIF,E_303,E_303_PER,E_111,E_111_PER) "
                                           "VALUES (?,?,?,?,?,?,?)");
        while (q->Next()) {
            QVariantList fila;
            for (int i = 0; i < 7; ++i)
                fila << q->Value(i);
            parSeguent.ExecSQLPositional(sql, fila);
            empreses << q->Value(0).toInt();
        }
    }
    for (const int e : empreses)
        for (int t = 1; t <= cTrimestres; ++t)
            parSeguent.ExecSQLPositional(QStringLiteral("INSERT INTO TX303 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (?,?,0)"),
                                         {e, QStringLiteral("%1T").arg(t)});
    for (const int e : empreses)
        for (int m = 1; m <= cMesos; ++m)
            parSeguent.ExecSQLPositional(QStringLiteral("INSERT INTO TX111 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (?,?,0)"),
                                         {e, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))});
    transaccio.Commit();
}

std::unique_ptr<EmpresaTX>& BaseDades()
{
    static std::unique_ptr<EmpresaTX> bd;
    return bd;
}

void BM_TancamentExercici(benchmark::State& parEstat, tM72Engine parMotor)
{
    if (parMotor == te_MySql && !TestMariaDbServer()) {
        parEstat.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
        for (auto _ : parEstat) {
        }
        return;
    }
    std::unique_ptr<EmpresaTX>& bd = BaseDades();
    if (!bd || bd->Motor != parMotor || bd->Empreses != parEstat.range(0)) {
        bd.reset();
        bd = std::make_unique<EmpresaTX>(parMotor, int(parEstat.range(0)));
    }
    if (!bd->Creada) {
        parEstat.SkipWithError("the tax company database could not be created");
        return;
    }
    double segonsTancament = 0, segonsSQL = 0, segonsTaules = 0;
    for (auto _ : parEstat) {
        bd->EsborraSeguent();
        tTXCICIProces proces(*bd->Context);
        QElapsedTimer rellotge;
        // The stage that creates the tables and copies the rows, up to the engine-side processes.
        QList<qint64> etapes;
        proces.OnProgres = [&](const QString&) { etapes << rellotge.nsecsElapsed(); };
        rellotge.start();
        const bool fet = proces.FerProcesPrimerTancament();
        segonsTancament += rellotge.nsecsElapsed() / 1e9;
        if (etapes.size() >= 4)
            segonsTaules += (etapes[3] - etapes[2]) / 1e9;
        DbConnection seguent;
        if (fet)
            bd->ObreSeguent(seguent);
        if (!fet || !bd->Complet(seguent)) {
            parEstat.SkipWithError("the rollover did not carry every company and its returns");
            return;
        }
        rellotge.restart();
        InsereixAmbSentenciesNues(*bd, seguent);
        segonsSQL += rellotge.nsecsElapsed() / 1e9;
        if (!bd->Complet(seguent)) {
            parEstat.SkipWithError("the bare statements did not insert every company and its returns");
            return;
        }
        seguent.Disconnect();
    }
    bd->EsborraSeguent();
    parEstat.counters["seconds_rollover"] = benchmark::Counter(segonsTancament, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_tables_and_rows"] = benchmark::Counter(segonsTaules, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_bare_statements"] = benchmark::Counter(segonsSQL, benchmark::Counter::kAvgIterations);
    parEstat.counters["ratio"] = segonsSQL > 0 ? segonsTancament / segonsSQL : 0;
    parEstat.counters["companies"] = double(parEstat.range(0));
}
// 5,000 companies, five rounds; the test command's brief run takes the small case once on Firebird.
void Registra(const char* parNom, tM72Engine parMotor)
{
    benchmark::RegisterBenchmark(parNom, BM_TancamentExercici, parMotor)
        ->Arg(200)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(1);
    benchmark::RegisterBenchmark(parNom, BM_TancamentExercici, parMotor)
        ->Arg(5000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Registra("BM_TancamentExercici", te_FireBird);
    Registra("BM_TancamentExercici/MariaDB", te_MySql);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    BaseDades().reset();
    return resultat;
}
