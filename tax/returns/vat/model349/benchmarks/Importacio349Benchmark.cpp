// The model 349 import of a first quarter from an accounting database of intra-community customers
// (embedded Firebird), one subaccount each with one invoice of three lines, beside a bare read of
// the import's two queries (the same texts, every column taken and nothing done with it): the
// counters give the seconds of each and their ratio. The subaccount count is the argument: 500
// for a quick run, 5000 for the real measure. A wrong imported row count stops the run.

#include "BenchmarkEmpresaTX.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "M72.Defs.Funcions.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.ImportacioGermans.h"
#include "TX.Processos.Declaracio349.Importacio.h"
#include "WinPaths.h"

#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// The same number goes into the accounting database, TXEMP and TX349, so the import finds its
// company and header.
constexpr int cEmpresa = 702;

// A temporary tax database with a sibling accounting database, filled once and then reused by the
// repetitions of one size.
class Bases {
public:
    // The order matters: the sibling context is made from the tax context, and its INI values are
    // refreshed after Omple has inserted the LGINI row they come from. The TX349 header is
    // inserted without boxes, for the import to set.
    explicit Bases(qint64 parSubcomptes)
    {
        Comprova(IniciaEmpresaTXBenchmark(fCarpeta.path(), Context), "the tax company database");
        Context->PosaExercici(QStringLiteral("2018"));
        Context->PosaNumEmpresa(QStringLiteral("1"));
        Context->ObraBDComu();
        InstallaEsquemesGermans();
        Germa = CreaContextGerma(QStringLiteral("LG"), *Context);
        DbConnection& lg = Germa->GetConnexioEmpresa();
        CreaBDComptabilitatBenchmark(*Germa, cEmpresa, lg);
        Germa->Programa2Forcat = QStringLiteral("LG");
        Omple(lg, parSubcomptes);
        Germa->RefrescaValorsTaulaINI();
        DbConnection& tx = Context->GetConnexioEmpresa();
        tx.ExecSQL(QStringLiteral("INSERT INTO TXEMP (E_NUMERO,E_349) VALUES (:e,'S')"), DbParams({{"e", cEmpresa}}));
        tx.ExecSQL(QStringLiteral("INSERT INTO TX349 (D_EMPRESA,D_PERIODO,D_NUM_DEC) VALUES (:e,'1T',0)"),
                   DbParams({{"e", cEmpresa}}));
    }
    // Takes down in reverse: the sibling first, since it was created from Context, then the
    // main-thread pointer, then Context. The folder, a member, is removed after this body, once
    // both contexts are gone.
    ~Bases()
    {
        Germa.reset();
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }

    std::unique_ptr<tM72DadesDeThread> Context;
    std::unique_ptr<tTXDadesDeThread> Germa;

private:
    // Writes parSubcomptes customers with three lines each, plus two counter-accounts shared by
    // the invoices: 500 customers give 502 subaccounts and 1500 lines.
    static void Omple(DbConnection& parLg, qint64 parSubcomptes)
    {
        QStringList sentencies;
        sentencies << QStringLiteral("INSERT INTO LGINI (I_ID, I_INI_EJER, I_FIN_EJER, I_IVACAJA) VALUES "
                                     "(1, '2018-01-01', '2018-12-31', 'N')");
        for (qint64 sbc : {70000001, 47700001})
            sentencies << QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO) VALUES (%1, 'S%1')").arg(sbc);
        // Successive arg calls fill the lowest marker left, so the calls below must follow the
        // order %1 to %7; the two-argument call fills %4 and %5 together.
        const QString linia = QStringLiteral(
            "INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, A_LINEA, A_DESCRIP, "
            "A_CL_IVA, A_TC_IVA, A_IMPORTE, A_SUBCNTA, A_DEB_HAB, A_BANCO, A_USUARIO) VALUES ('V', 'A', '0', 'A', %1, "
            "'%2', %3, '', '%4', 0, %5, %6, '%7', ' ', 'BENCH')");
        for (qint64 n = 1; n <= parSubcomptes; ++n) {
            // Up to 99999 customers the number stays in account group 430; beyond that it would
            // run into 431.
            const qint64 client = 43000000 + n;
            // The customer number padded to 11 digits makes each community number distinct
            // (FR00000000001 for the first), so the import cannot merge two customers into one
            // row.
            sentencies << QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO, S_NIF, S_CODPAIS, S_NOM_FIS) VALUES "
                                         "(%1, 'CLIENTE %1', 'FR%2', 'F', 'CLIENT %1')")
                              .arg(client)
                              .arg(n, 11, 10, QChar(u'0'));
            // n % 90 runs from 0 to 89, that is from 1 January to 31 March 2018, so the invoices
            // fall inside the imported quarter.
            const QString data = QDate(2018, 1, 1).addDays(n % 90).toString(Qt::ISODate);
            sentencies << linia.arg(n).arg(data).arg(1).arg(QString(), QStringLiteral("100")).arg(client).arg(QStringLiteral("D"))
                       << linia.arg(n).arg(data).arg(2).arg(QStringLiteral("C"), QStringLiteral("100")).arg(70000001).arg(QStringLiteral("H"))
                       << linia.arg(n).arg(data).arg(3).arg(QStringLiteral("O"), QStringLiteral("0")).arg(47700001).arg(QStringLiteral("H"));
        }
        parLg.ExecuteScript(sentencies.join(QStringLiteral(";\n")) + u';');
    }
    QTemporaryDir fCarpeta;
};

// The map lives in a function so that main can empty it at a chosen moment instead of leaving it
// to static destruction.
std::map<qint64, std::unique_ptr<Bases>>& Totes()
{
    static std::map<qint64, std::unique_ptr<Bases>> bases;
    return bases;
}

// Keeps one size at a time. The old databases are cleared before the new ones are built, because
// the destructor of Bases resets the main-thread context and would otherwise wipe the one just
// installed.
Bases& Bd(qint64 parSubcomptes)
{
    auto& bases = Totes();
    if (!bases.count(parSubcomptes)) {
        bases.clear();
        bases[parSubcomptes] = std::make_unique<Bases>(parSubcomptes);
    }
    return *bases[parSubcomptes];
}

// Fetches each column of each row; DoNotOptimize keeps the compiler from dropping values nobody
// uses.
qint64 LlegeixNu(DbQuery& parQuery)
{
    qint64 files = 0;
    const int columnes = parQuery.FieldCount();
    while (parQuery.Next()) {
        for (int i = 0; i < columnes; ++i)
            benchmark::DoNotOptimize(parQuery.Value(i));
        ++files;
    }
    return files;
}

// The two queries of the import, read to the end and nothing done with their rows.
qint64 LlegeixConsultesNues(DbConnection& parLg)
{
    // Opening the queries happens inside the caller's timed stretch, so their execution counts as
    // well as the fetching.
    auto subcomptes = parLg.Open(ConsultaSubcomptes349());
    auto linies = parLg.Open(ConsultaLinies349(), DbParams({{QStringLiteral("INICI"), QDate(2018, 1, 1)},
                                                           {QStringLiteral("FI"), QDate(2018, 3, 31)}}));
    return LlegeixNu(*subcomptes) + LlegeixNu(*linies);
}

// Building the databases happens before the loop and stays out of the times. The loop's own time
// also covers the checks and the bare read, so the import's cost is in seconds_import.
void BM_Importacio349PrimerTrimestre(benchmark::State& parEstat)
{
    Bases& bd = Bd(parEstat.range(0));
    DbConnection& tx = bd.Context->GetConnexioEmpresa();
    double segonsImportacio = 0, segonsSQL = 0;
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        rellotge.start();
        // Running this again on the same database is sound because the import replaces the
        // company's rows, so the checks below expect the same figures at each repetition.
        Comprova(tTX72ProcessosImportacio349::ImportaComptabilitat(*bd.Germa, cEmpresa, peTrimestre1, 0), "the import");
        segonsImportacio += rellotge.nsecsElapsed() / 1e9;
        auto query = tx.Open(QStringLiteral("SELECT D_001, D_002 FROM TX349 WHERE D_EMPRESA=:e AND D_PERIODO='1T'"),
                             DbParams({{"e", cEmpresa}}));
        // With 500 customers [01] must be 500 and [02] 500 * 100 = 50000.
        Comprova(query->Next() && query->Value(0).toLongLong() == parEstat.range(0), "one operation per customer");
        Comprova(Money::fromVariant(query->Value(1)) == Money(100) * parEstat.range(0), "[02]");
        // Releases the check's query before the clock restarts.
        query.reset();

        rellotge.restart();
        const qint64 files = LlegeixConsultesNues(bd.Germa->GetConnexioEmpresa());
        segonsSQL += rellotge.nsecsElapsed() / 1e9;
        // Four rows per customer, its subaccount and three invoice lines: 2000 for 500 customers.
        Comprova(files == 4 * parEstat.range(0), "bare read of every subaccount and line");
    }
    parEstat.counters["seconds_import"] = benchmark::Counter(segonsImportacio, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_bare_sql"] = benchmark::Counter(segonsSQL, benchmark::Counter::kAvgIterations);
    // Both totals cover the same iterations, so their quotient needs no averaging; the test avoids
    // dividing by zero.
    parEstat.counters["ratio"] = segonsSQL > 0 ? segonsImportacio / segonsSQL : 0;
    parEstat.counters["subaccounts"] = double(parEstat.range(0));
}

// One fixed iteration stops the library from choosing its own count; the spread comes from three
// repetitions, reported as aggregates with the least and greatest added.
BENCHMARK(BM_Importacio349PrimerTrimestre)
    ->Arg(500)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);

}  // namespace

int main(int argc, char** argv)
{
    // The Qt application object must exist before the databases are opened and outlive them.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    // Closes the databases and deletes their folder while the application object is still alive.
    Totes().clear();
    benchmark::Shutdown();
    return 0;
}
