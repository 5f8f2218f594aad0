// Rows written and read back through the table component against the same rows written
// and read by the engine's client library alone with one prepared statement, on an
// embedded Firebird database and on a MariaDB server. Each side writes into an emptied table,
// in both orders, and takes each row's generated key back, as a table that keeps its rows must;
// then both read the rows there in turns. Each write and each read is on a fresh connection,
// and each read comes after the allocator has handed back what came before it (outside the
// clocks), so both start from the same memory state. The counters give rows per second of
// each, the ratios (the component's time over the bare client's; the goal is 1.2 for both)
// and the time to the first row of each.
//
// The MariaDB variant runs on the server that TAXORA_TEST_MYSQL_HOST, _PORT, _USER and
// _PASSWORD name (scripts/mariadb-private.sh starts one); without them it is skipped.
//
// The row count is the benchmark's argument: 1000 for a quick run, 100000 for the real
// measure (--benchmark_filter=/100000/). BM_InsercioAmplaContraClientNu writes the rows of a
// 28-column table (WideTable.h) both ways: 1000 rows briefly, 20000 for the real measure.
//
// One run of the bare read takes a few tens of milliseconds, so a single figure is noise:
// each measure is repeated and only the median, mean, spread, minimum and maximum of its
// repetitions are printed; the median ratio is the one to judge by.

#include "BareClient.h"
#include "BenchDatabases.h"
#include "BenchMariaDb.h"
#include "MovimentsTable.h"
#include "WideTable.h"
#include "BenchmarkMain.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.Defs.Taula.h"
#include "MariaDbSession.h"
#include "Money.h"

#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <malloc.h>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace {

// Row i's amount, made alike for both sides so that neither pays for building it in a way the
// other does not.
Money Import(qint64 parFila)
{
    return Money::fromUnits(CentimsMoviment(parFila) * (Money::UnitsPerWhole / 100));
}

QDate Data(qint64 parFila)
{
    return QDate(2018, 1, 1).addDays(parFila % 365);
}

// Row i's values for the bare client: the same as the component writes.

// The wide table's columns as the bare client writes them: every one but the generated key.
std::span<const BareWideColumn> ColumnesNues()
{
    static const std::vector<BareWideColumn> columnes = [] {
        std::vector<BareWideColumn> llista;
        for (std::size_t i = 1; i < cColumnesAmples.size(); ++i)
            llista.push_back({cColumnesAmples[i].Nom, cColumnesAmples[i].Tipus});
        return llista;
    }();
    return columnes;
}

void ValorNu(std::int64_t parFila, int parColumna, QString& parText, std::int64_t& parNombre)
{
    ValorAmple(parFila, parColumna + 1, parText, parNombre);
}

// One database per engine for the whole run.
class BaseDades {
public:
    virtual ~BaseDades() = default;

    void CreaTaula()
    {
        for (const tM72DefTaula& def : {DefinicioMoviments(), DefinicioAmpla()}) {
            Context.Taules.append(def);
            Connexio.ExecuteScript(Context.DonaDriver().Driver_DonaDDLCrearTaula(def, te_edEstructura | te_edProcessos));
        }
    }

    // Empties the table and has its deleted rows collected, so that neither side of a
    // measure pays for clearing the other's rows (nor reads past their index entries).
    virtual void Buida(const QString& parTaula = QStringLiteral("MOVIMIENTOS"))
    {
        Connexio.ExecSQL(QStringLiteral("DELETE FROM ") + parTaula);
        Connexio.Open(QStringLiteral("SELECT COUNT(*) FROM ") + parTaula)->Next();
    }

    virtual double InsercioNua(qint64 parFiles) = 0;
    virtual double InsercioAmplaNua(qint64 parFiles) = 0;
    virtual BareRead LecturaNua() = 0;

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

    double InsercioNua(qint64 parFiles) override { return BareFirebirdInsert(Fitxer(), parFiles, ValorsFilaMoviment); }
    double InsercioAmplaNua(qint64 parFiles) override
    {
        return BareFirebirdInsertWide(Fitxer(), "TX347A", "R_ID", ColumnesNues(), parFiles, ValorNu);
    }
    BareRead LecturaNua() override { return BareFirebirdRead(Fitxer()); }
    // The full read only hands the deleted rows to a background collector; a sweep
    // removes them before the clock starts.
    void Buida(const QString& parTaula) override
    {
        BaseDades::Buida(parTaula);
        BareFirebirdSweep(Fitxer());
    }

private:
    QString Fitxer() const { return fCarpeta.path() + QStringLiteral("/BENCH.GDB"); }

    QTemporaryDir fCarpeta;
};

// A database of its own on the server, dropped at the end of the run.
class BaseDadesMariaDb : public BaseDades {
public:
    static bool HiHaServidor() { return BenchMariaDb::HiHaServidor(); }

    BaseDadesMariaDb() : fServidor(QStringLiteral("bench"))
    {
        Connexio.Params() = BenchMariaDb::Params(fServidor.Nom());
        Connexio.Connect();
        Context.Engine = te_MySql;
        CreaTaula();
    }

    // Detached before the database is dropped.
    ~BaseDadesMariaDb() override { Connexio.Disconnect(); }

    // Emptied by making the table again: the rows a DELETE leaves are purged by the server in
    // the background, during whichever measure comes next.
    void Buida(const QString& parTaula) override { Connexio.ExecSQL(QStringLiteral("TRUNCATE TABLE ") + parTaula); }

    double InsercioNua(qint64 parFiles) override { return BareMariaDbInsert(fServidor.Nom(), parFiles, ValorsFilaMoviment); }
    double InsercioAmplaNua(qint64 parFiles) override
    {
        return BareMariaDbInsertWide(fServidor.Nom(), "TX347A", ColumnesNues(), parFiles, ValorNu);
    }
    BareRead LecturaNua() override { return BareMariaDbRead(fServidor.Nom()); }

private:
    BenchMariaDb fServidor;
};

BaseDades& Bd(tM72Engine parEngine)
{
    return BaseDadesDelMotor<BaseDades, BaseDadesFireBird, BaseDadesMariaDb>(parEngine);
}

// The benchmark's database, or nullptr with the round skipped and the reason told.
BaseDades* BdOSalta(benchmark::State& parState, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !BaseDadesMariaDb::HiHaServidor()) {
        parState.SkipWithError("skipped: MariaDB: no server named (TAXORA_TEST_MYSQL_HOST and _PORT are not set; "
                               "'source scripts/mariadb-private.sh start' first)");
        return nullptr;
    }
    try {
        return &Bd(parEngine);
    } catch (const DbEngineError& error) {
        parState.SkipWithError(("the database could not be made: " + error.Missatge()).toStdString().c_str());
        return nullptr;
    }
}

// Both reads start from the same memory state: whatever the writes before them left to the
// allocator is handed back to the system outside every clock, so that neither read pays for
// faulting in pages the other one finds ready.
void IgualaMemoria()
{
    malloc_trim(0);
}

// Every row in one transaction, as the bare client writes them, so that the ratio is the
// component's. On a connection of its own, made before the clock starts, as the bare client
// writes; the clock stops when the rows are committed, before the table that kept them goes,
// as it does for the reads.
double InsereixPerTaula(BaseDades& parBd, qint64 parFiles)
{
    DbConnection connexio;
    connexio.Params() = parBd.Connexio.Params();
    connexio.Connect();
    QElapsedTimer rellotge;
    rellotge.start();
    tM72Taula taula(&parBd.Context);
    taula.Connection = &connexio;
    taula.TableName = QStringLiteral("MOVIMIENTOS");
    connexio.StartTransaction();
    taula.Open();
    for (qint64 i = 0; i < parFiles; ++i) {
        taula.Append();
        taula.SetFieldByName(QStringLiteral("M_CONCEPTO"), ConcepteMoviment(i));
        taula.SetFieldByName(QStringLiteral("M_IMPORTE"), QVariant::fromValue(Import(i)));
        taula.SetFieldByName(QStringLiteral("M_FECHA"), Data(i));
        taula.Post();
    }
    connexio.Commit();
    return rellotge.nsecsElapsed() / 1e9;
}

struct Insercions {
    double nua = 0;
    double taula = 0;
};

// Each side writes into the emptied table twice, the bare client first in one pair and the
// table first in the next: whichever writes second finds the engine still busy with the
// first one's rows (flushing their pages, dropping the emptied table), and with both orders
// in every measure that falls on both sides alike.
Insercions InsereixEnTotsDosOrdres(BaseDades& parBd, qint64 parFiles)
{
    Insercions insercions;
    const auto insereixNua = [&] {
        parBd.Buida();
        insercions.nua += parBd.InsercioNua(parFiles) / 2;
    };
    const auto insereixTaula = [&] {
        parBd.Buida();
        insercions.taula += InsereixPerTaula(parBd, parFiles) / 2;
    };
    insereixNua();
    insereixTaula();
    insereixTaula();
    insereixNua();
    return insercions;
}

struct LecturaTaula {
    double segons = 0;
    double segonsPrimeraFila = 0;
};

// On a connection of its own, made before the clock starts, as the bare client reads: the
// first statement after a long insert on the same connection costs more whatever it is.
LecturaTaula LlegeixPerTaula(BaseDades& parBd, qint64 parFiles, benchmark::State& parState)
{
    DbConnection connexio;
    connexio.Params() = parBd.Connexio.Params();
    connexio.Connect();
    QElapsedTimer rellotge;
    rellotge.start();
    tM72Taula taula(&parBd.Context);
    taula.Connection = &connexio;
    taula.TableName = QStringLiteral("MOVIMIENTOS");
    taula.Open();
    benchmark::DoNotOptimize(taula.FieldByName(QStringLiteral("M_CONCEPTO")));
    const double primeraFila = rellotge.nsecsElapsed() / 1e9;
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
    return {segons, primeraFila};
}

// The same rows read by each side in turns, the bare client first in one pair and the table
// in the next, so that whatever the server still does after the writes (flushing pages,
// purging) and any drift of the machine fall on both sides alike. A single read takes a few
// tens of milliseconds; the sums over every turn make the ratio.
constexpr int cTornsLectura = 6;

struct Lectures {
    double nua = 0;
    double primeraFilaNua = 0;
    double taula = 0;
    double primeraFilaTaula = 0;
};

bool LlegeixAlternant(BaseDades& parBd, qint64 parFiles, benchmark::State& parState, Lectures& parLectures)
{
    const auto llegeixNua = [&] {
        IgualaMemoria();
        const BareRead nua = parBd.LecturaNua();
        if (nua.rows != parFiles) {
            parState.SkipWithError("the bare client did not give back every row");
            return false;
        }
        parLectures.nua += nua.seconds;
        parLectures.primeraFilaNua += nua.secondsToFirstRow;
        return true;
    };
    const auto llegeixTaula = [&] {
        IgualaMemoria();
        const LecturaTaula taula = LlegeixPerTaula(parBd, parFiles, parState);
        parLectures.taula += taula.segons;
        parLectures.primeraFilaTaula += taula.segonsPrimeraFila;
        return !parState.error_occurred();
    };
    for (int torn = 0; torn < cTornsLectura; ++torn) {
        const bool ambDues = torn % 2 == 0 ? llegeixNua() && llegeixTaula() : llegeixTaula() && llegeixNua();
        if (!ambDues)
            return false;
    }
    // Per read, as the insert's figures are per insert.
    parLectures.nua /= cTornsLectura;
    parLectures.primeraFilaNua /= cTornsLectura;
    parLectures.taula /= cTornsLectura;
    parLectures.primeraFilaTaula /= cTornsLectura;
    return true;
}

void BM_TaulaContraClientNu(benchmark::State& parState, tM72Engine parEngine)
{
    BaseDades* base = BdOSalta(parState, parEngine);
    if (!base)
        return;
    BaseDades& bd = *base;
    const qint64 files = parState.range(0);
    double insercioNua = 0;
    double lecturaNua = 0;
    double primeraFilaNua = 0;
    double insercio = 0;
    double lectura = 0;
    double primeraFila = 0;
    try {
        for (auto _ : parState) {
            const Insercions insercions = InsereixEnTotsDosOrdres(bd, files);
            Lectures lectures;
            if (!LlegeixAlternant(bd, files, parState, lectures))
                break;
            insercioNua += insercions.nua;
            insercio += insercions.taula;
            lecturaNua += lectures.nua;
            primeraFilaNua += lectures.primeraFilaNua;
            lectura += lectures.taula;
            primeraFila += lectures.primeraFilaTaula;
            parState.SetIterationTime(insercions.taula + lectures.taula);
        }
    } catch (const DbEngineError& error) {
        parState.SkipWithError(error.Missatge().toStdString().c_str());
    }
    if (parState.error_occurred())
        return;
    const double total = double(files) * double(parState.iterations());
    const double iteracions = double(parState.iterations());
    parState.counters["nu_insercio_files/s"] = total / insercioNua;
    parState.counters["taula_insercio_files/s"] = total / insercio;
    parState.counters["nu_lectura_files/s"] = total / lecturaNua;
    parState.counters["taula_lectura_files/s"] = total / lectura;
    // How many times the bare client's time the component takes.
    parState.counters["insercio_taula/nu"] = insercio / insercioNua;
    parState.counters["lectura_taula/nu"] = lectura / lecturaNua;
    parState.counters["primera_fila_nu_ms"] = 1000 * primeraFilaNua / iteracions;
    parState.counters["primera_fila_taula_ms"] = 1000 * primeraFila / iteracions;
    parState.counters["primera_fila_taula/nu"] = primeraFila / primeraFilaNua;
}

double SegonsProcessador()
{
    timespec ara{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ara);
    return double(ara.tv_sec) + double(ara.tv_nsec) / 1e9;
}

// The wide table's rows through the table component, as a window's logic half writes a
// return's detail lines: every field set by name, then posted; all in one transaction, on a
// connection made before the clock starts.
double InsereixAmplaPerTaula(BaseDades& parBd, qint64 parFiles)
{
    DbConnection connexio;
    connexio.Params() = parBd.Connexio.Params();
    connexio.Connect();
    QStringList noms;
    for (const ColumnaAmpla& columna : cColumnesAmples)
        noms << QString::fromLatin1(columna.Nom);
    QElapsedTimer rellotge;
    rellotge.start();
    tM72Taula taula(&parBd.Context);
    taula.Connection = &connexio;
    taula.TableName = QStringLiteral("TX347A");
    connexio.StartTransaction();
    taula.Open();
    QString text;
    for (qint64 i = 0; i < parFiles; ++i) {
        taula.Append();
        for (int c = 1; c < int(cColumnesAmples.size()); ++c) {
            std::int64_t nombre = 0;
            ValorAmple(i, c, text, nombre);
            switch (cColumnesAmples[std::size_t(c)].Tipus) {
            case 'C': taula.SetFieldByName(noms.at(c), text); break;
            case 'N': taula.SetFieldByName(noms.at(c), qint64(nombre)); break;
            default: taula.SetFieldByName(noms.at(c), QVariant::fromValue(Money::fromUnits(nombre * (Money::UnitsPerWhole / 100))));
            }
        }
        taula.Post();
        if (taula.FieldByName(noms.at(0)).isNull())
            throw DbEngineError(ekOther, 0, QStringLiteral("La fila no ha recibido su clave generada"));
    }
    connexio.Commit();
    return rellotge.nsecsElapsed() / 1e9;
}

// Both sides in both orders, as for the narrow table.
void BM_InsercioAmplaContraClientNu(benchmark::State& parState, tM72Engine parEngine)
{
    BaseDades* base = BdOSalta(parState, parEngine);
    if (!base)
        return;
    BaseDades& bd = *base;
    const qint64 files = parState.range(0);
    const QString taula = QStringLiteral("TX347A");
    double nua = 0;
    double component = 0;
    // This process's own processor time on each side (the server's is not in it).
    double cpuNua = 0;
    double cpuComponent = 0;
    try {
        for (auto _ : parState) {
            double nuaAra = 0;
            double componentAra = 0;
            const auto insereixNua = [&] {
                bd.Buida(taula);
                const double cpu = SegonsProcessador();
                nuaAra += bd.InsercioAmplaNua(files) / 2;
                cpuNua += SegonsProcessador() - cpu;
            };
            const auto insereixTaula = [&] {
                bd.Buida(taula);
                const double cpu = SegonsProcessador();
                componentAra += InsereixAmplaPerTaula(bd, files) / 2;
                cpuComponent += SegonsProcessador() - cpu;
            };
            insereixNua();
            insereixTaula();
            insereixTaula();
            insereixNua();
            nua += nuaAra;
            component += componentAra;
            parState.SetIterationTime(componentAra);
        }
    } catch (const DbEngineError& error) {
        parState.SkipWithError(error.Missatge().toStdString().c_str());
    }
    if (parState.error_occurred())
        return;
    const double total = double(files) * double(parState.iterations());
    parState.counters["nu_insercio_files/s"] = total / nua;
    parState.counters["taula_insercio_files/s"] = total / component;
    parState.counters["insercio_taula/nu"] = component / nua;
    parState.counters["cpu_nu_us/fila"] = 1e6 * cpuNua / (2 * total);
    parState.counters["cpu_taula_us/fila"] = 1e6 * cpuComponent / (2 * total);
}

const int cRepeticions = BenchmarkRounds(5);

void Repetit(benchmark::internal::Benchmark* parBenchmark)
{
    parBenchmark->Arg(1000)
        ->Arg(100000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(cRepeticions)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

BENCHMARK_CAPTURE(BM_TaulaContraClientNu, FireBird, te_FireBird)->Apply(Repetit);
BENCHMARK_CAPTURE(BM_TaulaContraClientNu, MariaDB, te_MySql)->Apply(Repetit);

void RepetitAmple(benchmark::internal::Benchmark* parBenchmark)
{
    parBenchmark->Arg(1000)
        ->Arg(20000)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(cRepeticions)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

BENCHMARK_CAPTURE(BM_InsercioAmplaContraClientNu, FireBird, te_FireBird)->Apply(RepetitAmple);
BENCHMARK_CAPTURE(BM_InsercioAmplaContraClientNu, MariaDB, te_MySql)->Apply(RepetitAmple);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    BasesDadesPerMotor<BaseDades>().clear();
    return resultat;
}
