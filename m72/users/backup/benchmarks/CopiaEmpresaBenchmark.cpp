// The backup and the restore of a whole tax company (every table of the tax schema; 100,000 rows
// in the largest, the VAT book TX340A) beside the engine's own tools over the same company in
// the same round: the program's archive against "gbak -b" and "mariadb-dump", its restore
// (through the temporary database, into a new company number) against "gbak -c" and loading the
// dump with the "mariadb" client into a new database. Each round runs all four; the counters of
// the aggregates give the median, fastest and slowest round of each time and ratio.
//
// The tools are processes: their attach is inside their clock, as the program's restore makes
// its own connections inside its clock; the program's backup reads through a connection made
// before its clock, opened as the program opens a company for its backup. The dump's empty
// database is made before its clock.

#include "BenchMariaDb.h"
#include "BenchmarkMemory.h"
#include "BenchmarkStatistics.h"
#include "CopiaSeguretatEscriptor.h"
#include "CopiaSeguretatRecuperacio.h"
#include "DbConnection.h"
#include "DbMetadata.h"
#include "DbTransactionScope.h"
#include "FirebirdRoot.h"
#include "FirebirdSession.h"
#include "M72.BD.h"
#include "M72.Controls.Idioma.h"
#include "MariaDbFixture.h"
#include "MariaDbSession.h"
#include "Money.h"
#include "ProgramaTXProva.h"
#include "TX.Defs.DadesInicials.h"
#include "TX.Defs.VarTX.h"
#include "WinPaths.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <malloc.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

// The company's rows: the largest table and a few more beside the rows a new company has.
struct TaulaOmplerta {
    const char* Nom;
    int Files;
    const char* Clau;  // a column given a value of its own per row; nullptr when none
};
// The memory measure's children divide the rows of the tables without a key of their own.
int gDivisorFiles = 1;

qint64 FilesDe(const TaulaOmplerta& parTaula)
{
    return parTaula.Clau ? parTaula.Files : parTaula.Files / gDivisorFiles;
}

constexpr TaulaOmplerta cTaules[] = {{"TXEMP", 100, "E_NUMERO"},
                                     {"TXCNF", 50, "C_IDENT"},
                                     {"TX340A", 100000, nullptr},
                                     {"TX340B", 20000, nullptr},
                                     {"TX347A", 10000, nullptr}};

[[noreturn]] void Falla(const QString& parQue)
{
    throw std::runtime_error(parQue.toStdString());
}

// Runs a tool; its standard input from parEntrada when given. Fails on a non-zero exit.
void Executa(const QString& parPrograma, const QStringList& parArguments, const QString& parEntrada = QString())
{
    QProcess proces;
    proces.setProgram(parPrograma);
    proces.setArguments(parArguments);
    proces.setProcessChannelMode(QProcess::MergedChannels);
    if (!parEntrada.isEmpty())
        proces.setStandardInputFile(parEntrada);
    proces.start();
    if (!proces.waitForFinished(600000) || proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
        Falla(parPrograma + QStringLiteral(" failed: ") + QString::fromLocal8Bit(proces.readAll()));
}

// The value of row parFila for a column, as the program's tables take it.
QVariant ValorColumna(const DbColumnInfo& parColumna, qint64 parFila, bool parClau)
{
    const QString tipus = parColumna.TypeName;
    const bool text = tipus.contains(QLatin1String("char"));
    if (parClau)
        return text ? QVariant(QStringLiteral("K%1").arg(parFila)) : QVariant(parFila + 1);
    // Detail rows belong to one of the companies of TXEMP.
    if (parColumna.Name.endsWith(QLatin1String("_EMPRESA")))
        return parFila % 100 + 1;
    if (parColumna.Nullable && parFila % 11 == 3)
        return QVariant();
    if (text) {
        if (parFila % 4 == 2)
            return QString();
        static const QString cTextos[] = {QStringLiteral("Peña Martínez, S.L. %1"), QStringLiteral("B%1"),
                                          QString(), QStringLiteral("Calle \"Mayor\" %1, 2º")};
        return cTextos[parFila % 4].arg(parFila).left(qMax(parColumna.Length, 1));
    }
    if (tipus == QLatin1String("date"))
        return QDate(2018, 1, 1).addDays(parFila % 365);
    if (tipus == QLatin1String("timestamp") || tipus == QLatin1String("datetime"))
        return QDateTime(QDate(2018, 1, 1).addDays(parFila % 365), QTime(9, 30, int(parFila % 60)));
    if (tipus == QLatin1String("time"))
        return QTime(10, int(parFila % 60), 5);
    if (tipus.contains(QLatin1String("blob")) || tipus.contains(QLatin1String("text")))
        return QStringLiteral("Observación %1\r\nsegunda línea").arg(parFila);
    const int enters = (parColumna.Precision > 0 ? parColumna.Precision : 9) - parColumna.Scale;
    qint64 maxim = 1;
    for (int i = 0; i < qMin(enters, 9); ++i)
        maxim *= 10;
    if (tipus == QLatin1String("smallint"))
        maxim = qMin<qint64>(maxim, 30000);
    if (parColumna.Scale > 0)
        return Money::fromUnits((parFila * 7919 % maxim) * Money::UnitsPerWhole
                                + (parFila % 100) * (Money::UnitsPerWhole / 100))
            .toVariant();
    return parFila * 7919 % maxim;
}

void OmpleTaula(DbConnection& parConnexio, const TaulaOmplerta& parTaula)
{
    const QString taula = QLatin1String(parTaula.Nom);
    QList<DbColumnInfo> columnes;
    for (const DbColumnInfo& columna : DbTableColumns(parConnexio, taula))
        if (!columna.AutoIncrement && !EsColumnaAutoinc(taula, columna.Name))
            columnes << columna;
    QStringList noms;
    for (const DbColumnInfo& columna : columnes)
        noms << columna.Name;
    const QString insert = QStringLiteral("INSERT INTO ") + taula + QStringLiteral(" (") + noms.join(u',')
                           + QStringLiteral(") VALUES (") + QStringList(noms.size(), QStringLiteral("?")).join(u',')
                           + u')';
    DbTransactionScope transaccio(parConnexio);
    parConnexio.ExecSQL(QStringLiteral("DELETE FROM ") + taula);
    QVariantList valors(columnes.size());
    for (qint64 fila = 0; fila < FilesDe(parTaula); ++fila) {
        for (int i = 0; i < columnes.size(); ++i)
            valors[i] = ValorColumna(columnes.at(i), fila,
                                     parTaula.Clau && columnes.at(i).Name == QLatin1String(parTaula.Clau));
        parConnexio.ExecSQLPositional(insert, valors);
    }
    transaccio.Commit();
}

qint64 Files(DbConnection& parConnexio, const QString& parTaula)
{
    auto query = parConnexio.Open(QStringLiteral("SELECT COUNT(*) FROM ") + parTaula);
    return query->Next() ? query->Value(0).toLongLong() : -1;
}

// The tax program started on an install root of its own, and company 1 of 2018 filled.
class Empresa {
public:
    explicit Empresa(tM72Engine parEngine) : fEngine(parEngine)
    {
        winpaths::setInstallRoot(fArrel.path());
        PrepareFirebirdRoot(fArrel.path() + QStringLiteral("/firebird"));
        // A real installation's databases wait for the disk once complete.
        SetFirebirdForcedWrites(true);
        static const bool iniciat = [] {
            IniciaProgramaTXProva();
            return true;
        }();
        (void)iniciat;
        Context.Engine = parEngine;
        if (parEngine == te_MySql) {
            fMariaDb = std::make_unique<MariaDbCaseDatabases>();
            Context.IPServidor = fMariaDb->ServerString();
        }
        Context.PosaLUsuari(QStringLiteral("BENCH"));
        PosaThreadPrincipal(&Context);
        if (!Context.ObraBDComu())
            Falla(QStringLiteral("the common database"));
        if (!Context.CreaBDEmpresa(QStringLiteral("2018"), QStringLiteral("1"), false,
                                   tM72DriverElementDefs{te_edEstructura, te_edProcessos}))
            Falla(QStringLiteral("the tax company database"));
        Context.TancaBDEmpresa();
        ObraBDEmpresaCopia(Context, QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("1"), Connexio);
        if (!Connexio.Connected())
            Falla(QStringLiteral("company 1 does not open"));
        for (const TaulaOmplerta& taula : cTaules)
            OmpleTaula(Connexio, taula);
        Taules = DbUserTables(Connexio);
        if (parEngine == te_MySql) {
            const MariaDbServer servidor = *TestMariaDbServer();
            QFile opcions(Carpeta(QStringLiteral("client.cnf")));
            if (!opcions.open(QIODevice::WriteOnly))
                Falla(QStringLiteral("the client options"));
            opcions.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            opcions.write(QStringLiteral("[client]\nhost=%1\nport=%2\nuser=%3\npassword=%4\n")
                              .arg(servidor.host, servidor.port, servidor.user, servidor.password)
                              .toUtf8());
        }
    }

    ~Empresa()
    {
        Connexio.Disconnect();
        PosaThreadPrincipal(nullptr);
    }

    void Obre(const QString& parEmpresa, DbConnection& parConnexio)
    {
        Context.ObraBDEmpresaDeterminada(QStringLiteral("TX"), QStringLiteral("2018"), parEmpresa, parConnexio);
        if (!parConnexio.Connected())
            Falla(QStringLiteral("company ") + parEmpresa + QStringLiteral(" does not open"));
    }

    QString Carpeta(const QString& parNom) const { return fArrel.path() + u'/' + parNom; }
    QString Opcions() const { return QStringLiteral("--defaults-extra-file=") + Carpeta(QStringLiteral("client.cnf")); }
    // The company database as the tools name it: its file, or its database on the server.
    QString BaseDades() const { return Connexio.Param(QStringLiteral("Database")); }

    tM72Engine fEngine;
    tM72DadesDeThread Context;
    DbConnection Connexio;
    QStringList Taules;

private:
    QTemporaryDir fArrel;
    std::unique_ptr<MariaDbCaseDatabases> fMariaDb;
};

std::map<tM72Engine, std::unique_ptr<Empresa>>& Empreses()
{
    static std::map<tM72Engine, std::unique_ptr<Empresa>> empreses;
    return empreses;
}

// The restored company has every row of every table of the original.
void ComprovaRecuperada(Empresa& parEmpresa)
{
    DbConnection recuperada;
    parEmpresa.Obre(QStringLiteral("2"), recuperada);
    if (DbUserTables(recuperada) != parEmpresa.Taules)
        Falla(QStringLiteral("the restored company lacks tables"));
    for (const TaulaOmplerta& taula : cTaules)
        if (Files(recuperada, QLatin1String(taula.Nom)) != FilesDe(taula))
            Falla(QStringLiteral("the restored company lacks rows of ") + QLatin1String(taula.Nom));
}

void BM_CopiaEmpresaContraEines(benchmark::State& parState, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !TestMariaDbServer()) {
        parState.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
        return;
    }
    try {
        std::unique_ptr<Empresa>& creada = Empreses()[parEngine];
        if (!creada)
            creada = std::make_unique<Empresa>(parEngine);
        Empresa& empresa = *creada;
        const bool fireBird = parEngine == te_FireBird;
        const QString carpeta = empresa.Carpeta(QStringLiteral("copias"));
        QDir().mkpath(carpeta);
        const QString bolcat = empresa.Carpeta(fireBird ? QStringLiteral("copia.fbk") : QStringLiteral("copia.sql"));
        const QString recuperadaEina = empresa.Carpeta(QStringLiteral("RECUPERADA.GDB"));
        const QString baseEina = QStringLiteral("benchrec") + QString::number(QCoreApplication::applicationPid());
        double copia = 0, copiaEina = 0, recuperacio = 0, recuperacioEina = 0;
        for (auto _ : parState) {
            QDir(carpeta).removeRecursively();
            QDir().mkpath(carpeta);
            QFile::remove(bolcat);
            QFile::remove(recuperadaEina);
            empresa.Context.EsborraBDEmpresa(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("2"));
            DbConnection servidor;
            if (!fireBird) {
                servidor.Params() = BenchMariaDb::Params(QString());
                servidor.Connect();
                servidor.ExecSQL(QStringLiteral("DROP DATABASE IF EXISTS ") + baseEina);
                servidor.ExecSQL(QStringLiteral("CREATE DATABASE ") + baseEina
                                 + QStringLiteral(" DEFAULT CHARACTER SET utf8 DEFAULT COLLATE utf8_spanish_ci"));
            }

            QElapsedTimer rellotge;
            rellotge.start();
            const QString arxiu = CreaCopiaEmpresa(empresa.Connexio, QStringLiteral("TX"), QStringLiteral("2018"),
                                                   QStringLiteral("1"), carpeta + u'/', QString(),
                                                   QDateTime(QDate(2018, 10, 15), QTime(9, 30, 12)));
            copia = rellotge.nsecsElapsed() / 1e9;
            if (arxiu.isEmpty())
                Falla(QStringLiteral("the backup was not written"));

            rellotge.restart();
            if (fireBird)
                Executa(QStringLiteral("gbak"), {QStringLiteral("-b"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                                 empresa.BaseDades(), bolcat});
            else
                Executa(QStringLiteral("mariadb-dump"), {empresa.Opcions(), QStringLiteral("--result-file=") + bolcat,
                                                         empresa.BaseDades()});
            copiaEina = rellotge.nsecsElapsed() / 1e9;

            rellotge.restart();
            if (!RecuperaDadesEmpresa(empresa.Context, arxiu, QStringLiteral("2")))
                Falla(QStringLiteral("the restore did not end"));
            recuperacio = rellotge.nsecsElapsed() / 1e9;
            ComprovaRecuperada(empresa);

            rellotge.restart();
            if (fireBird)
                Executa(QStringLiteral("gbak"), {QStringLiteral("-c"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                                 bolcat, recuperadaEina});
            else
                Executa(QStringLiteral("mariadb"), {empresa.Opcions(), baseEina}, bolcat);
            recuperacioEina = rellotge.nsecsElapsed() / 1e9;
            if (!fireBird)
                servidor.ExecSQL(QStringLiteral("DROP DATABASE ") + baseEina);
            parState.SetIterationTime(copia + recuperacio);
        }
        QFile::remove(bolcat);
        QFile::remove(recuperadaEina);
        empresa.Context.EsborraBDEmpresa(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("2"));
        parState.counters["copia_s"] = copia;
        parState.counters["eina_copia_s"] = copiaEina;
        parState.counters["copia_x_eina"] = copiaEina > 0 ? copia / copiaEina : 0;
        parState.counters["recuperacio_s"] = recuperacio;
        parState.counters["eina_recuperacio_s"] = recuperacioEina;
        parState.counters["recuperacio_x_eina"] = recuperacioEina > 0 ? recuperacio / recuperacioEina : 0;
    } catch (const EM72Error& error) {
        parState.SkipWithError(error.Missatge().toStdString().c_str());
    } catch (const std::exception& error) {
        parState.SkipWithError(error.what());
    }
}

void Rondes(benchmark::internal::Benchmark* parBenchmark)
{
    parBenchmark->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly()
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

BENCHMARK_CAPTURE(BM_CopiaEmpresaContraEines, FireBird, te_FireBird)->Apply(Rondes);
BENCHMARK_CAPTURE(BM_CopiaEmpresaContraEines, MariaDB, te_MySql)->Apply(Rondes);

// ---- Memory: the peak resident size of the backup and of the restore of the company with
// 10,000 and 100,000 rows in its largest table, each size in a fresh process of this binary
// ("--memoria-copia"): the company filled, the memory the filling freed handed back and the peak
// reset (/proc/self/clear_refs) before each of the two, whose VmHWM the child prints. The growth
// from x1 to x10 must stay within a buffer.
using benchmarkmemory::kCreixementMaximMB;
using benchmarkmemory::PicResidentMB;

void ReiniciaPic()
{
    if (!benchmarkmemory::ReiniciaPic())
        Falla(QStringLiteral("the peak resident size cannot be reset"));
}

struct PicsCopia {
    double Copia = -1;
    double Recuperacio = -1;
};

PicsCopia PicsDe(int parDivisor, tM72Engine parEngine)
{
    QProcess fill;
    fill.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memoria-copia"), QString::number(parDivisor),
                                                         QString::number(parEngine == te_MySql ? 1 : 0)});
    PicsCopia pics;
    if (!fill.waitForFinished(-1) || fill.exitStatus() != QProcess::NormalExit || fill.exitCode() != 0)
        return pics;
    for (const QByteArray& linia : fill.readAllStandardOutput().split('\n')) {
        if (linia.startsWith("copia_mb "))
            pics.Copia = linia.mid(9).toDouble();
        if (linia.startsWith("recuperacio_mb "))
            pics.Recuperacio = linia.mid(15).toDouble();
    }
    return pics;
}

void BM_MemoriaCopiaEmpresa(benchmark::State& parState, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !TestMariaDbServer()) {
        parState.SkipWithError((QStringLiteral("skipped: MariaDB: ") + MariaDbMissingReason()).toStdString().c_str());
        return;
    }
    const int divisorX10 = FullOrBrief(1, 100);
    PicsCopia x1, x10;
    for (auto _ : parState) {
        x1 = PicsDe(divisorX10 * 10, parEngine);
        x10 = PicsDe(divisorX10, parEngine);
    }
    if (x1.Copia <= 0 || x1.Recuperacio <= 0 || x10.Copia <= 0 || x10.Recuperacio <= 0) {
        parState.SkipWithError("a backup's child failed");
        return;
    }
    parState.counters["rows_x10"] = 100000.0 / divisorX10;
    parState.counters["backup_peak_x1_MB"] = x1.Copia;
    parState.counters["backup_peak_x10_MB"] = x10.Copia;
    parState.counters["restore_peak_x1_MB"] = x1.Recuperacio;
    parState.counters["restore_peak_x10_MB"] = x10.Recuperacio;
    if (x10.Copia - x1.Copia > kCreixementMaximMB || x10.Recuperacio - x1.Recuperacio > kCreixementMaximMB)
        parState.SkipWithError("the backup's or the restore's peak resident size grows with the rows");
}

BENCHMARK_CAPTURE(BM_MemoriaCopiaEmpresa, FireBird, te_FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MemoriaCopiaEmpresa, MariaDB, te_MySql)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The child of the memory measure: the divisor of the rows and the engine (0 Firebird, 1 MariaDB).
int FillMemoriaCopia(int parDivisor, bool parMariaDb)
{
    gDivisorFiles = parDivisor;
    try {
        Empresa empresa(parMariaDb ? te_MySql : te_FireBird);
        const QString carpeta = empresa.Carpeta(QStringLiteral("copias"));
        QDir().mkpath(carpeta);
        ReiniciaPic();
        const QString arxiu = CreaCopiaEmpresa(empresa.Connexio, QStringLiteral("TX"), QStringLiteral("2018"),
                                               QStringLiteral("1"), carpeta + u'/', QString(),
                                               QDateTime(QDate(2018, 10, 15), QTime(9, 30, 12)));
        if (arxiu.isEmpty())
            Falla(QStringLiteral("the backup was not written"));
        std::printf("copia_mb %.3f\n", PicResidentMB());
        ReiniciaPic();
        if (!RecuperaDadesEmpresa(empresa.Context, arxiu, QStringLiteral("2")))
            Falla(QStringLiteral("the restore did not end"));
        std::printf("recuperacio_mb %.3f\n", PicResidentMB());
        ComprovaRecuperada(empresa);
        empresa.Context.EsborraBDEmpresa(QStringLiteral("TX"), QStringLiteral("2018"), QStringLiteral("2"));
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

// Before the application object goes (the main() of the binary calls it).
void TancaEmpresesBenchmark()
{
    Empreses().clear();
}
