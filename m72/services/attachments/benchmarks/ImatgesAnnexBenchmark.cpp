// The search window's picture column over 200 companies: the column asks the pictures of the
// rows it shows at once (BuscaImatgesAnnexPantalla, as the installed hook does: the company's
// table queried for the marked rows of those records, their X_ANEXO inflated), here all 200 rows, beside a bare
// SELECT of the same 200 X_ANEXO rows inflated by zlib: through the engine's client library
// alone (the bare client, its attachment made outside the clock; once with the code and file
// alone, once with every column the column's search reads of a marked row) and, as before,
// through the database layer's own query. The search of one record at a time (the maintenance windows'
// picture, BuscaFitxerImatgeAnnex: one query each) is timed beside them, and so is the column's own
// search of the 200 codes as parameters (Firebird a branch per code, MariaDB one IN list) read
// and inflated through the database layer: beside the column it leaves the program's own work,
// beside the layer's scan what the engine's search of each code costs over a scan of a table that
// holds only these rows. That same statement with the same codes is also read through the client
// library's plain calls (prepared once, the codes its parameters, every X_ANEXO inflated): the
// fair bare side of the column, whose real work is that search.
// The bare client reads every round in one transaction of its own; the database layer starts
// and commits one for each query outside a caller's transaction, which on Firebird with forced
// writes writes two pages: on that engine the bare read and the bare search are also timed
// followed by their commit and the next transaction's start, the layer's work for a read of its
// own (MariaDB reads outside a transaction on both sides).
// On an embedded Firebird file and on a MariaDB server (TAXORA_TEST_MYSQL_*; without one that
// variant is skipped). Each repetition measures the sides in turn; the counters give the
// seconds of each and their ratios.

#include "AttachmentZlib.h"
#include "BareClient.h"
#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"
#include "DbConnection.h"
#include "DbMetadata.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MariaDbFixture.h"
#include "RecordPicture.h"
#include "WinPaths.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

namespace {

constexpr int cEmpreses = 200;
const QString cTaula = QStringLiteral(
    " (X_TABLA CHAR(5) NOT NULL, X_CODIGO CHAR(13) NOT NULL, X_NOMBRE CHAR(70) NOT NULL, X_EXTENSION CHAR(7),"
    " X_AFICHA CHAR(1), X_FECHA TIMESTAMP, X_ANEXO BLOB, PRIMARY KEY (X_TABLA, X_CODIGO, X_NOMBRE));\r\n");

void Comprova(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "wrong result: %s\n", parQue);
        std::abort();
    }
}

// A 100 x 100 company logo, as the column draws it.
QByteArray Logo(int parN)
{
    QImage imatge(100, 100, QImage::Format_RGB32);
    imatge.fill(QColor::fromHsv(parN % 360, 200, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imatge.save(&buffer, "JPG");
    return bytes;
}

// The company's and the shared attachments tables of one engine: every company a marked logo
// and a plain PDF beside it.
class Annexos {
public:
    explicit Annexos(bool parMariaDb)
    {
        winpaths::setInstallRoot(fCarpeta.path());
        PrepareFirebirdRoot(fCarpeta.path() + QStringLiteral("/firebird"));
        tM72Idioma::PosaIdentitatPrograma(
            {QStringLiteral("TAXORA7"), QStringLiteral("TX"), QStringLiteral("TX"), QStringLiteral("2018"), QString()});
        if (parMariaDb)
            fServidor = std::make_unique<MariaDbCaseDatabases>();
        Crea(parMariaDb, Context.GetConnexioEmpresa(), QStringLiteral("E"), QStringLiteral("CREATE TABLE TXANX") + cTaula);
        Crea(parMariaDb, Context.ConnexioTextesiAnnexes(), QStringLiteral("T"), QStringLiteral("CREATE TABLE ANEXOS") + cTaula);
        DbConnection& c = Context.GetConnexioEmpresa();
        c.StartTransaction();
        for (int n = 1; n <= cEmpreses; ++n) {
            const QString codi = QString::number(n);
            for (const auto& [nom, marca, fitxer] :
                 {std::tuple{QStringLiteral("logo"), QStringLiteral("S"), Logo(n)},
                  std::tuple{QStringLiteral("escritura"), QString(), QByteArray(20000, 'p')}})
                c.ExecSQL(QStringLiteral("INSERT INTO TXANX (X_TABLA, X_CODIGO, X_NOMBRE, X_EXTENSION, X_AFICHA, X_ANEXO)"
                                         " VALUES ('TXEMP', :C, :N, 'jpg', :A, :X)"),
                          DbParams({{QStringLiteral("C"), codi},
                                    {QStringLiteral("N"), nom},
                                    {QStringLiteral("A"), marca},
                                    {QStringLiteral("X"), ComprimeixAnnex(fitxer)}}));
        }
        c.Commit();
        Client = parMariaDb ? BareStatementReader::MariaDbText(fServidor->Prefix() + QStringLiteral("E"))
                            : BareStatementReader::Firebird(fCarpeta.filePath(QStringLiteral("E.GDB")));
    }

    tM72DadesDeThread Context;
    // The company's database through the client library alone.
    std::unique_ptr<BareStatementReader> Client;

private:
    void Crea(bool parMariaDb, DbConnection& parConnexio, const QString& parNom, const QString& parTaula)
    {
        if (parMariaDb) {
            parConnexio.Params() = fServidor->Params(fServidor->Prefix() + parNom);
            parConnexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + fServidor->Prefix() + parNom
                                      + QStringLiteral("` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n")
                                      + QString(parTaula)
                                            .replace(QLatin1String("BLOB"), QLatin1String("LONGBLOB"))
                                            .replace(QLatin1String("TIMESTAMP"), QLatin1String("DATETIME")));
        } else {
            const QString fitxer = fCarpeta.filePath(parNom + QStringLiteral(".GDB"));
            parConnexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + fitxer,
                                    QStringLiteral("User_Name=SYSDBA")};
            parConnexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + fitxer
                                      + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + parTaula);
        }
    }

    QTemporaryDir fCarpeta;
    std::unique_ptr<MariaDbCaseDatabases> fServidor;
};

QStringList Codis()
{
    QStringList codis;
    for (int n = 1; n <= cEmpreses; ++n)
        codis << QString::number(n);
    return codis;
}

// The column's work for its rows: the hook's search of them at once.
qint64 Columna(tM72DadesDeThread& parContext)
{
    static const QStringList codis = Codis();
    qint64 bytes = 0;
    const QHash<QString, tM72ImatgeAnnexTrobada> trobades = BuscaImatgesAnnexPantalla(parContext, QStringLiteral("TXEMP"), codis);
    for (const QString& codi : codis) {
        const tM72ImatgeAnnexTrobada trobada = trobades.value(codi);
        Comprova(trobada.Resultat == 1, "a company without its logo");
        bytes += trobada.Fitxer.size();
    }
    return bytes;
}

// The search of one record at a time, for every row.
qint64 PerFila(tM72DadesDeThread& parContext)
{
    qint64 bytes = 0;
    for (int n = 1; n <= cEmpreses; ++n) {
        const tM72ImatgeAnnexTrobada trobada = BuscaFitxerImatgeAnnex(parContext, QStringLiteral("TXEMP"), QString::number(n));
        Comprova(trobada.Resultat == 1, "a company without its logo");
        bytes += trobada.Fitxer.size();
    }
    return bytes;
}

const char* const cSelectNua = "SELECT X_CODIGO, X_ANEXO FROM TXANX WHERE X_TABLA='TXEMP' AND X_AFICHA='S'";
// The same scan with the columns the column's search reads of each marked row.
const char* const cSelectNuaColumnes =
    "SELECT X_CODIGO, X_AFICHA, CASE WHEN X_AFICHA = 'C' THEN X_NOMBRE ELSE NULL END, X_EXTENSION, X_ANEXO"
    " FROM TXANX WHERE X_TABLA='TXEMP' AND X_AFICHA <> ''";

// One stored picture inflated by zlib: its size.
qint64 Infla(const char* parAnnex, qint64 parMida, QByteArray& parSortida)
{
    uLongf mida = uLongf(parSortida.size());
    Comprova(uncompress(reinterpret_cast<Bytef*>(parSortida.data()), &mida, reinterpret_cast<const Bytef*>(parAnnex),
                        uLong(parMida))
                 == Z_OK,
             "a stored logo zlib refuses");
    return qint64(mida);
}

// A query's rows through the database layer, each X_ANEXO (column parColumna) inflated by zlib:
// their bytes, the query's rows checked to be the 200 companies'.
qint64 InflaConsulta(DbQuery& parConsulta, int parColumna, const char* parQue)
{
    qint64 bytes = 0;
    int files = 0;
    QByteArray sortida(1 << 20, Qt::Uninitialized);
    while (parConsulta.Next()) {
        const QByteArray annex = parConsulta.Value(parColumna).toByteArray();
        bytes += Infla(annex.constData(), annex.size(), sortida);
        ++files;
    }
    Comprova(files == cEmpreses, parQue);
    return bytes;
}

// The same rows read bare through the database layer: one SELECT, each X_ANEXO inflated by zlib.
qint64 Nua(DbConnection& parConnexio)
{
    return InflaConsulta(*parConnexio.Open(QString::fromLatin1(cSelectNua)), 1, "the bare read's rows");
}

// The column's statement, the codes as parameters: the marked rows of each code with the
// columns the column reads, a branch per code on Firebird, one IN list on MariaDB.
struct Cerca {
    QString Sql;
    QVariantList Valors;
};
Cerca CercaCodis(bool parMySql)
{
    static const QStringList codis = Codis();
    const QString columnes = QStringLiteral(
        "SELECT X_CODIGO, X_AFICHA, CASE WHEN X_AFICHA = 'C' THEN X_NOMBRE ELSE NULL END, X_EXTENSION, X_ANEXO"
        " FROM TXANX WHERE (X_TABLA=?) AND (X_AFICHA <> '') AND ");
    Cerca cerca;
    if (parMySql) {
        cerca.Sql = columnes + QStringLiteral("X_CODIGO IN (?") + QStringLiteral(",?").repeated(cEmpreses - 1) + QLatin1Char(')');
        cerca.Valors << QStringLiteral("TXEMP");
    }
    for (const QString& codi : codis) {
        if (!parMySql) {
            cerca.Sql += (cerca.Sql.isEmpty() ? QString() : QStringLiteral(" UNION ALL ")) + columnes
                         + QStringLiteral("(X_CODIGO=?)");
            cerca.Valors << QStringLiteral("TXEMP");
        }
        cerca.Valors << codi;
    }
    return cerca;
}

// That statement through the database layer, made for each read as the column makes it, its
// rows inflated.
qint64 NuaCerca(DbConnection& parConnexio)
{
    const Cerca cerca = CercaCodis(DbIsMySql(parConnexio));
    return InflaConsulta(*parConnexio.OpenPositional(cerca.Sql, cerca.Valors), 4, "the search's rows");
}

// Each row's X_ANEXO (its last column) inflated as the client library hands it over.
class InflaFiles : public BareRowSink {
public:
    void Row(std::span<const BareColumn> parColumnes) override
    {
        const BareColumn& annex = parColumnes.back();
        Comprova(!annex.null, "a marked row without its picture");
        Bytes += Infla(annex.text, annex.size, fSortida);
    }

    qint64 Bytes = 0;

private:
    QByteArray fSortida = QByteArray(1 << 20, Qt::Uninitialized);
};

// The same rows read bare through the client library's plain calls.
qint64 NuaClient(BareStatementReader& parClient, const char* parSelect = cSelectNua)
{
    InflaFiles files;
    Comprova(parClient.Read(parSelect, files) == cEmpreses, "the bare client's rows");
    return files.Bytes;
}

// The same bare read, its transaction committed and the next one started after it.
qint64 NuaClientTransaccio(BareStatementReader& parClient)
{
    const qint64 bytes = NuaClient(parClient);
    parClient.Write({});
    return bytes;
}

// The column's statement and values as the client library takes them (texts' UTF-8 bytes).
struct CercaClient {
    QByteArray Sql;
    std::vector<QByteArray> Valors;
};
CercaClient CercaCodisClient(bool parMySql)
{
    const Cerca cerca = CercaCodis(parMySql);
    CercaClient client{cerca.Sql.toUtf8(), {}};
    for (const QVariant& valor : cerca.Valors)
        client.Valors.push_back(valor.toString().toUtf8());
    return client;
}

// That statement through the client library's plain calls, prepared once and run with the
// codes as its parameters, each X_ANEXO inflated.
qint64 NuaClientCerca(BareStatementReader& parClient, bool parMySql)
{
    static const CercaClient cerques[2] = {CercaCodisClient(false), CercaCodisClient(true)};
    const CercaClient& cerca = cerques[parMySql ? 1 : 0];
    InflaFiles files;
    Comprova(parClient.ReadWithValues(cerca.Sql, cerca.Valors, files) == cEmpreses, "the bare client's search rows");
    return files.Bytes;
}

// The same search, its transaction committed and the next one started after it.
qint64 NuaClientCercaTransaccio(BareStatementReader& parClient)
{
    const qint64 bytes = NuaClientCerca(parClient, false);
    parClient.CommitReadsWithValues();
    return bytes;
}

std::unique_ptr<Annexos>& Base(bool parMariaDb)
{
    static std::unique_ptr<Annexos> bases[2];
    return bases[parMariaDb ? 1 : 0];
}

void BM_ColumnaImatges(benchmark::State& parState)
{
    const bool mariaDb = parState.range(0) == 1;
    if (mariaDb && !MariaDbMissingReason().isEmpty()) {
        parState.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server (TAXORA_TEST_MYSQL_*)").c_str());
        return;
    }
    std::unique_ptr<Annexos>& base = Base(mariaDb);
    if (!base)
        base = std::make_unique<Annexos>(mariaDb);
    tM72DadesDeThread& context = base->Context;
    BareStatementReader& client = *base->Client;
    // Every side warmed once, their results checked equal.
    const qint64 bytesNus = NuaClient(client);
    Comprova(Nua(context.GetConnexioEmpresa()) == bytesNus, "the two bare reads differ");
    Comprova(NuaClient(client, cSelectNuaColumnes) == bytesNus, "the bare reads of two column lists differ");
    Comprova(Columna(context) == bytesNus, "the column and the bare read differ");
    Comprova(PerFila(context) == bytesNus, "the search per record and the bare read differ");
    Comprova(NuaCerca(context.GetConnexioEmpresa()) == bytesNus, "the search of the codes and the bare read differ");
    Comprova(NuaClientCerca(client, mariaDb) == bytesNus, "the bare client's search and the bare read differ");
    if (!mariaDb) {
        Comprova(NuaClientTransaccio(client) == bytesNus, "the bare read with its transaction differs");
        Comprova(NuaClientCercaTransaccio(client) == bytesNus, "the bare client's search with its transaction differs");
    }
    double columna = 0, nua = 0, nuaClient = 0, nuaColumnes = 0, perFila = 0, nuaCerca = 0, nuaTransaccio = 0;
    double nuaClientCerca = 0, nuaClientCercaTransaccio = 0;
    for (auto _ : parState) {
        QElapsedTimer rellotge;
        rellotge.start();
        benchmark::DoNotOptimize(Columna(context));
        const qint64 tColumna = rellotge.nsecsElapsed();
        rellotge.restart();
        benchmark::DoNotOptimize(Nua(context.GetConnexioEmpresa()));
        const qint64 tNua = rellotge.nsecsElapsed();
        rellotge.restart();
        benchmark::DoNotOptimize(NuaClient(client));
        const qint64 tNuaClient = rellotge.nsecsElapsed();
        rellotge.restart();
        benchmark::DoNotOptimize(NuaClient(client, cSelectNuaColumnes));
        const qint64 tNuaColumnes = rellotge.nsecsElapsed();
        rellotge.restart();
        benchmark::DoNotOptimize(PerFila(context));
        const qint64 tPerFila = rellotge.nsecsElapsed();
        rellotge.restart();
        benchmark::DoNotOptimize(NuaCerca(context.GetConnexioEmpresa()));
        const qint64 tNuaCerca = rellotge.nsecsElapsed();
        qint64 tNuaTransaccio = 0;
        if (!mariaDb) {
            rellotge.restart();
            benchmark::DoNotOptimize(NuaClientTransaccio(client));
            tNuaTransaccio = rellotge.nsecsElapsed();
        }
        rellotge.restart();
        benchmark::DoNotOptimize(NuaClientCerca(client, mariaDb));
        const qint64 tNuaClientCerca = rellotge.nsecsElapsed();
        qint64 tNuaClientCercaTransaccio = 0;
        if (!mariaDb) {
            rellotge.restart();
            benchmark::DoNotOptimize(NuaClientCercaTransaccio(client));
            tNuaClientCercaTransaccio = rellotge.nsecsElapsed();
        }
        parState.SetIterationTime(double(tColumna) / 1e9);
        columna += double(tColumna) / 1e9;
        nua += double(tNua) / 1e9;
        nuaClient += double(tNuaClient) / 1e9;
        nuaColumnes += double(tNuaColumnes) / 1e9;
        perFila += double(tPerFila) / 1e9;
        nuaCerca += double(tNuaCerca) / 1e9;
        nuaTransaccio += double(tNuaTransaccio) / 1e9;
        nuaClientCerca += double(tNuaClientCerca) / 1e9;
        nuaClientCercaTransaccio += double(tNuaClientCercaTransaccio) / 1e9;
    }
    const double n = double(parState.iterations());
    parState.counters["columna_s"] = columna / n;
    parState.counters["nua_s"] = nua / n;
    parState.counters["per_fila_s"] = perFila / n;
    parState.counters["rati"] = nua > 0 ? columna / nua : 0;
    parState.counters["per_fila_x_nua"] = nua > 0 ? perFila / nua : 0;
    parState.counters["nua_client_s"] = nuaClient / n;
    parState.counters["columna_x_client"] = nuaClient > 0 ? columna / nuaClient : 0;
    parState.counters["nua_client_columnes_s"] = nuaColumnes / n;
    parState.counters["columna_x_client_columnes"] = nuaColumnes > 0 ? columna / nuaColumnes : 0;
    parState.counters["per_fila_x_client"] = nuaClient > 0 ? perFila / nuaClient : 0;
    parState.counters["nua_cerca_s"] = nuaCerca / n;
    parState.counters["columna_x_cerca"] = nuaCerca > 0 ? columna / nuaCerca : 0;
    parState.counters["cerca_x_nua"] = nua > 0 ? nuaCerca / nua : 0;
    parState.counters["nua_client_cerca_s"] = nuaClientCerca / n;
    parState.counters["columna_x_client_cerca"] = nuaClientCerca > 0 ? columna / nuaClientCerca : 0;
    if (!mariaDb) {
        parState.counters["nua_client_transaccio_s"] = nuaTransaccio / n;
        parState.counters["columna_x_client_transaccio"] = nuaTransaccio > 0 ? columna / nuaTransaccio : 0;
        parState.counters["nua_client_cerca_transaccio_s"] = nuaClientCercaTransaccio / n;
        parState.counters["columna_x_client_cerca_transaccio"] =
            nuaClientCercaTransaccio > 0 ? columna / nuaClientCercaTransaccio : 0;
    }
}

}  // namespace

BENCHMARK(BM_ColumnaImatges)
    ->ArgName("mariadb")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly()
    ->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);

int main(int argc, char** argv)
{
    QCoreApplication aplicacio(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
