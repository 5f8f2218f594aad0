// The relation of VAT operations of a month of journal lines on an embedded Firebird accounting
// database and on a MariaDB server (TAXORA_TEST_MYSQL_*; without one that variant is skipped),
// beside a bare read of its invoice-lines query (the same text, every column taken and
// nothing done with it) and bare writes of the relation's rows (one a invoice) into an
// SQLite memory table of the same columns with sqlite3's plain calls: the counters give the
// seconds of each and their ratio. Each repetition measures both sides in turn; the median,
// spread, minimum and maximum are printed.
//
// The line count is the benchmark's argument: 2000 for a quick run, 20000 for the real measure
// (--benchmark_filter=/20000/). A relation without one row per invoice stops the run.

#include "AccountingSchema.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "LG.Calculs.RelacioOperacions.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "Money.h"
#include "WinPaths.h"

#include "BenchmarkComptabilitat.h"
#include "BenchmarkStatistics.h"
#include "MariaDbFixture.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace BenchmarkComptabilitat;

// Compares what building the VAT relation costs with what the same month costs in plain SQL. main
// registers one variant for each engine, and each run asks Bd for the context of a filled
// database, makes the relation with CreaTaulaOperacionsIVA, checks it against the known documents
// and hands its rows to EscriuRelacioNua. The open databases sit in process-wide holders shared by
// the repetitions, so the costly filling is done once for a line count. Closing one engine's
// database clears the main-thread context, and Bd therefore sets or rebuilds it before a measure.
// Both dates are inclusive bounds and agree with the 31-day spread of the documents.
const QDate cInici(2018, 3, 1), cFi(2018, 3, 31);

// The same accounting database on a MariaDB server: the documents of the Firebird one, three
// lines each, spread over the month.
class ComptabilitatMariaDb {
public:
    // Fills a new company database so that its document and sales counts follow from the line
    // count alone; the checks in the measure depend on that arithmetic.
    explicit ComptabilitatMariaDb(qint64 parLinies)
    {
        winpaths::setInstallRoot(fCarpeta.path());
        PrepareFirebirdRoot(fCarpeta.path() + QStringLiteral("/firebird"));
        tM72Idioma::PosaIdentitatPrograma(
            {QStringLiteral("LEDGA7"), QStringLiteral("LG"), QStringLiteral("LG"), QStringLiteral("2018"), QString()});
        // The version and the table-definition hook are set before CreaBDEmpresa, which creates
        // the company's tables further down.
        ConfiguracioContext().VerDat = QStringLiteral("16.A006");
        ConfiguracioContext().OnInicialitzaDefinicioTaulesEmpresa = &DefineixTaulesEmpresaLG;
        Context = std::make_unique<tM72DadesDeThread>();
        Context->Engine = te_MySql;
        Context->IPServidor = fServidor.ServerString();
        Context->PosaLUsuari(QStringLiteral("BENCH"));
        // The process keeps a plain pointer to the context from here on, so the destructor has to
        // withdraw it before the context dies.
        PosaThreadPrincipal(Context.get());
        Comprova(Context->CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                        tM72DriverElementDefs{te_edEstructura, te_edProcessos}),
                 "the accounting database on MariaDB");
        DbConnection& c = Context->GetConnexioEmpresa();
        // The exercise must cover March 2018, the month in which the documents are dated.
        c.ExecSQL(QStringLiteral("UPDATE LGINI SET I_INI_EJER='2018-01-01', I_FIN_EJER='2018-12-31'"));
        QStringList sentencies;
        for (qint64 sbc : {43000001, 70000001, 47700001, 60000001, 47200001, 40000001})
            sentencies << QStringLiteral("INSERT INTO LGSBC (S_NUMERO, S_CONCEPTO) VALUES (%1, 'S%1')").arg(sbc);
        // QString::arg fills the lowest-numbered marker left, so the order of the arg calls below
        // is the order of these markers. The calls with several strings fill theirs in one go: %1
        // and %2 first, later %6, %7 and %8.
        const QString linia = QStringLiteral(
            "INSERT INTO LGASS (A_CODIGO, A_CODIGOBD, A_NUM_DOCE, A_NUM_DOCS, A_NUM_DOCN, A_FECHA, A_LINEA, A_DESCRIP, "
            "A_CL_IVA, A_TC_IVA, A_IMPORTE, A_SUBCNTA, A_DEB_HAB, A_BANCO, A_USUARIO) VALUES ('%1', '%2', '0', 'A', %3, "
            "'%4', %5, '', '%6', %7, %8, %9, '%10', ' ', 'BENCH')");
        struct L {
            qint64 Sbc;
            const char *DH, *Import, *Classe, *Tipus;
        };
        // Both documents balance: 121 = 100 + 21 for the sale and 50 + 10.5 = 60.5 for the
        // purchase. The VAT line is the one with a class, so a document should give one row in the
        // relation.
        const L vendes[] = {{43000001, "D", "121", "", "0"}, {70000001, "H", "100", "", "0"}, {47700001, "H", "21", "O", "21"}};
        const L compres[] = {{60000001, "D", "50", "", "0"}, {47200001, "D", "10.5", "O", "21"}, {40000001, "H", "60.5", "", "0"}};
        // Whole documents are written, so the count is rounded up: 2000 lines give 667 documents
        // and 2001 lines, 334 of them sales and 333 purchases.
        for (qint64 n = 0; 3 * n < parLinies; ++n) {
            const bool venda = n % 2 == 0;
            const L* linies = venda ? vendes : compres;
            for (int i = 0; i < 3; ++i)
                sentencies << linia.arg(venda ? "V" : "C", venda ? "A" : "C")
                                  .arg(n / 2 + 1)
                                  .arg(cInici.addDays(n % 31).toString(Qt::ISODate))
                                  .arg(i + 1)
                                  .arg(QLatin1String(linies[i].Classe), QLatin1String(linies[i].Tipus),
                                       QLatin1String(linies[i].Import))
                                  .arg(linies[i].Sbc)
                                  .arg(QLatin1String(linies[i].DH));
            if (venda)
                ++Vendes;
        }
        // One script holds all the statements; the join puts semicolons between them and the last
        // one is added here.
        c.ExecuteScript(sentencies.join(QStringLiteral(";\n")) + u';');
        Context->RefrescaValorsTaulaINI();
    }
    ~ComptabilitatMariaDb()
    {
        // Closing needs a live context. The pointer of the main thread is cleared before the reset
        // so that it does not dangle. The explicit reset also makes the context go before
        // fServidor: as the first member declared, it would otherwise be destroyed last.
        if (Context)
            Context->TancaBDEmpresa();
        PosaThreadPrincipal(nullptr);
        Context.reset();
    }

    std::unique_ptr<tM72DadesDeThread> Context;
    // Sales documents written, those of even n; the measure expects as many issued rows.
    qint64 Vendes = 0;

private:
    // Holds the install root and the Firebird folder; the directory is deleted with this object.
    QTemporaryDir fCarpeta;
    MariaDbCaseDatabases fServidor;
};

std::unique_ptr<ComptabilitatMariaDb>& BaseMariaDb()
{
    // A static inside the function is built on first use. main empties it by hand, since it would
    // otherwise be destroyed after the QCoreApplication.
    static std::unique_ptr<ComptabilitatMariaDb> base;
    return base;
}

// The context and the sales count of the engine's database of the line count given, its
// documents spread as the measure reads them; one database at a time.
std::pair<tM72DadesDeThread*, qint64> Bd(tM72Engine parMotor, qint64 parLinies)
{
    // Line count of the open MariaDB database, 0 when there is none; another count forces a
    // rebuild.
    static qint64 liniesMariaDb = 0;
    if (parMotor == te_FireBird) {
        BaseMariaDb().reset();
        liniesMariaDb = 0;
        Comptabilitat& bd = BenchmarkComptabilitat::Bd(parLinies, cInici, 31);
        // Set on each call, because destroying a MariaDB database just above leaves the main
        // thread without a context.
        PosaThreadPrincipal(bd.Context.get());
        return {bd.Context.get(), bd.Vendes};
    }
    if (!BaseMariaDb() || liniesMariaDb != parLinies) {
        Comptabilitats().clear();
        // The old database goes before the new one is built. Assigning directly would construct
        // first and destroy after, and the old destructor would then clear the main-thread context
        // that the new constructor had set.
        BaseMariaDb().reset();
        BaseMariaDb() = std::make_unique<ComptabilitatMariaDb>(parLinies);
        // Noted after the construction, so a constructor that throws does not leave a count for a
        // database that is not there.
        liniesMariaDb = parLinies;
    }
    return {BaseMariaDb()->Context.get(), BaseMariaDb()->Vendes};
}

// The invoice lines of the month as the relation reads them, by the same query.
qint64 LlegeixLiniesNues(tM72DadesDeThread& parContext)
{
    // The LEFT JOIN keeps journal lines whose subaccount has no record, so the count returned is
    // that of the journal lines.
    auto query = parContext.GetConnexioEmpresa().Open(
        QStringLiteral("SELECT LGASS.*, S_NUMERO, S_NIF,S_PROIVACJ, S_CODPAIS, S_DOMICIL, S_LOCALID, S_COMENTAR, "
                       "S_NOM_FIS, S_CONCEPTO \r\nFROM LGASS\r\nLEFT JOIN LGSBC ON\r\n(LGASS.A_SUBCNTA=LGSBC.S_NUMERO)\r\n"
                       "WHERE (A_FECHA>= :FECHAI) AND (A_FECHA<=:FECHAF) AND \r\n((A_CODIGOBD='A') OR (A_CODIGOBD='C'))\r\n"
                       "ORDER BY A_CODIGOBD,A_NUM_DOCE,A_NUM_DOCS,A_NUM_DOCN,A_FECHA,A_LINEA"),
        DbParams({{QStringLiteral("FECHAI"), cInici}, {QStringLiteral("FECHAF"), cFi}}));
    qint64 files = 0;
    const int columnes = query->FieldCount();
    while (query->Next()) {
        // Each value is fetched and passed to DoNotOptimize, so the compiler cannot drop the reads
        // as unused.
        for (int i = 0; i < columnes; ++i)
            benchmark::DoNotOptimize(query->Value(i));
        ++files;
    }
    return files;
}

// The relation's rows as it wrote them, to be written again by the bare side.
struct FilesRelacio {
    // Column names in table order; the values of each row follow the same order, and the writing
    // side binds them by position.
    QStringList Columnes;
    std::vector<QVariantList> Files;
};

FilesRelacio LlegeixRelacio(tM72ConnexioTemporal& parConnexio)
{
    FilesRelacio relacio;
    auto q = parConnexio.Open(QStringLiteral("SELECT * FROM LGTEM"));
    for (int i = 0; i < q->FieldCount(); ++i)
        relacio.Columnes << q->FieldName(i);
    while (q->Next())
        relacio.Files.push_back(q->Values());
    return relacio;
}

void ComprovaSqlite(int parResultat, sqlite3* parBd, const char* parQue)
{
    // A finished INSERT answers SQLITE_DONE and the other calls SQLITE_OK, so both pass. The
    // message is put together on failure alone, which keeps it out of the timed path.
    if (parResultat != SQLITE_OK && parResultat != SQLITE_DONE)
        Comprova(false, (std::string(parQue) + ": " + sqlite3_errmsg(parBd)).c_str());
}

// The relation's rows into a new memory table, one prepared INSERT in one transaction.
void EscriuRelacioNua(const FilesRelacio& parRelacio)
{
    sqlite3* bd = nullptr;
    ComprovaSqlite(sqlite3_open(":memory:", &bd), bd, "sqlite3_open");
    // Columns are declared without a type, so SQLite applies no conversion and stores each value
    // as it was bound.
    const QString taula = QStringLiteral("CREATE TABLE LGTEM (") + parRelacio.Columnes.join(u',') + u')';
    ComprovaSqlite(sqlite3_exec(bd, taula.toUtf8().constData(), nullptr, nullptr, nullptr), bd, "CREATE TABLE");
    // Without an explicit transaction each INSERT would be a transaction of its own, and the bare
    // side would measure that too.
    ComprovaSqlite(sqlite3_exec(bd, "BEGIN", nullptr, nullptr, nullptr), bd, "BEGIN");
    // One placeholder a column: three columns would give VALUES (?,?,?).
    const QByteArray insert = (QStringLiteral("INSERT INTO LGTEM VALUES (")
                               + QStringList(parRelacio.Columnes.size(), QStringLiteral("?")).join(u',') + u')')
                                  .toUtf8();
    sqlite3_stmt* sentencia = nullptr;
    ComprovaSqlite(sqlite3_prepare_v2(bd, insert.constData(), int(insert.size()), &sentencia, nullptr), bd, "prepare");
    for (const QVariantList& fila : parRelacio.Files) {
        for (int i = 0; i < fila.size(); ++i) {
            const QVariant& valor = fila.at(i);
            // SQLite numbers its parameters from 1, the list its values from 0.
            const int columna = i + 1;
            // Tested before the types, because a null variant can still carry a type and would be
            // bound as zero or empty text.
            if (valor.isNull())
                sqlite3_bind_null(sentencia, columna);
            else if (valor.typeId() == QMetaType::LongLong || valor.typeId() == QMetaType::Int)
                sqlite3_bind_int64(sentencia, columna, valor.toLongLong());
            else if (valor.typeId() == QMetaType::Double)
                sqlite3_bind_double(sentencia, columna, valor.toDouble());
            else if (valor.canConvert<Money>() && valor.typeId() == qMetaTypeId<Money>())
                sqlite3_bind_int64(sentencia, columna, valor.value<Money>().units());
            else if (valor.typeId() == QMetaType::QDate) {
                // The bytes die at the end of this block, so SQLITE_TRANSIENT makes SQLite take
                // its own copy.
                const QByteArray data = valor.toDate().toString(Qt::ISODate).toLatin1();
                sqlite3_bind_text(sentencia, columna, data.constData(), int(data.size()), SQLITE_TRANSIENT);
            } else {
                const QString text = valor.toString();
                // The length is in bytes, two for each UTF-16 unit.
                sqlite3_bind_text16(sentencia, columna, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
            }
        }
        ComprovaSqlite(sqlite3_step(sentencia), bd, "INSERT");
        // A statement that has been stepped must be reset before it can be bound again. The old
        // bindings stay, and the next row overwrites them.
        sqlite3_reset(sentencia);
    }
    // Finalized before the close, since sqlite3_close refuses a connection that still has
    // statements.
    sqlite3_finalize(sentencia);
    ComprovaSqlite(sqlite3_exec(bd, "COMMIT", nullptr, nullptr, nullptr), bd, "COMMIT");
    sqlite3_close(bd);
}

void BM_RelacioOperacionsMes(benchmark::State& parEstat, tM72Engine parMotor)
{
    if (parMotor == te_MySql && !TestMariaDbServer()) {
        // After SkipWithError the loop below makes no pass, and the return keeps Bd from trying to
        // open the database.
        parEstat.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
        for (auto _ : parEstat) {
        }
        return;
    }
    const auto [context, vendes] = Bd(parMotor, parEstat.range(0));
    // An untimed first read, so that the relation, measured first, does not alone pay for bringing
    // the table into the caches.
    LlegeixLiniesNues(*context);
    double segonsCalcul = 0, segonsSQL = 0;
    // The same rounding up as in the filling loop: (2000 + 2) / 3 = 667.
    const qint64 documents = (parEstat.range(0) + 2) / 3;
    for (auto _ : parEstat) {
        QElapsedTimer rellotge;
        // Started before the connection exists, so creating the temporary database counts as part
        // of the relation's time.
        rellotge.start();
        std::unique_ptr<tM72ConnexioTemporal> connexio;
        CreaTaulaOperacionsIVA(*context, connexio, false, cInici, cFi, false, false);
        segonsCalcul += rellotge.nsecsElapsed() / 1e9;
        tTotalsOperacionsIVA totals;
        DonaTotalsOperacionsIVA(connexio.get(), totals);
        Comprova(totals.NumEmeses == vendes, "one issued row per sales invoice");
        Comprova(totals.NumEmeses + totals.NumRebudes == documents, "one row per invoice");
        // Each sale has a base of 100, so 334 sales must add up to 33,400.
        Comprova(totals.BaseEmeses == Money(100) * vendes, "issued bases");
        // Reading the rows back falls between the two timed stretches and is charged to neither.
        const FilesRelacio relacio = LlegeixRelacio(*connexio);
        Comprova(qint64(relacio.Files.size()) == documents, "the relation's rows read back");

        rellotge.restart();
        const qint64 llegides = LlegeixLiniesNues(*context);
        EscriuRelacioNua(relacio);
        segonsSQL += rellotge.nsecsElapsed() / 1e9;
        // Compared with the documents and not with the argument: for 2000 the lines read are 2001.
        Comprova(llegides == 3 * documents, "bare read of every line");
    }
    parEstat.counters["seconds_relation"] = benchmark::Counter(segonsCalcul, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_bare_sql"] = benchmark::Counter(segonsSQL, benchmark::Counter::kAvgIterations);
    // A ratio of 3 means the relation took three times the bare SQL. It is worked out within each
    // repetition, so the median printed is the median of the ratios, not the ratio of the medians.
    parEstat.counters["ratio"] = segonsSQL > 0 ? segonsCalcul / segonsSQL : 0;
    parEstat.counters["lines"] = double(parEstat.range(0));
}

void Registra(const char* parNom, tM72Engine parMotor)
{
    // One pass a repetition keeps the two sides paired; the five repetitions feed the aggregates,
    // to which Minim and Maxim add the extremes.
    benchmark::RegisterBenchmark(parNom, BM_RelacioOperacionsMes, parMotor)
        ->Arg(2000)
        ->Arg(20000)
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
    Registra("BM_RelacioOperacionsMes", te_FireBird);
    Registra("BM_RelacioOperacionsMes/MariaDB", te_MySql);
    benchmark::Initialize(&argc, argv);
    // A mistyped option ends the program here, before a database has been created.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    // The databases are closed while the application object is still alive.
    BaseMariaDb().reset();
    Comptabilitats().clear();
    benchmark::Shutdown();
    return 0;
}
