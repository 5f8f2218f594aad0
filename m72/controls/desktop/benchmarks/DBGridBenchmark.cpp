// The database grid over MOVIMIENTOS (integer key, text, amount, date) on an embedded
// Firebird database and on a MariaDB server: the time to the first painted screen and to the
// last one (Ctrl+End), and the process's resident memory there, against the bare client
// library reading the same screen (m72/database/benchmarks). Both sides make their attachment
// before their clocks start (first_screen/bare is their ratio; first_rows/bare stops the grid's
// clock when its rows are read, before the paint; the goal of first_screen/bare_and_view is 1.5
// whatever the table's size); the attachment's own time is printed apart
// (attach_s, bare_attach_first_screen_s with it); count_s is how long after the first screen the grid has its exact row count. The
// screens are painted into a picture of the window made before the clock, as a shown window
// paints into its backing store. bare_view_paint_s is a plain Qt table's first paint of the same
// texts in the same window (first_screen/bare_and_view beside the bare read and that paint).
//
// The row count is the argument: 1000 for the brief run of the test command, 10000, 100000 and
// 1000000 for the real measure (--benchmark_filter=/1000000/). Each is repeated five times and
// printed as median, mean, spread, minimum and maximum. The MariaDB variant needs the server of
// TAXORA_TEST_MYSQL_HOST, _PORT, _USER and _PASSWORD; without it it is skipped.

#include "BareClient.h"
#include "MovimentsTable.h"
#include "BenchmarkMain.h"
#include "BenchmarkMemory.h"
#include "BenchmarkStatistics.h"
#include "DBGrid.h"
#include "DbConnection.h"
#include "FirebirdRoot.h"
#include "M72.BD.h"
#include "M72.BD.SQL.h"
#include "MariaDbSession.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QFile>
#include <QHeaderView>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <QProcess>
#include <cstdio>
#include <malloc.h>

#include <map>
#include <memory>
#include <unistd.h>

namespace {

double MemoriaResidentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> camps = statm.readAll().split(' ');
    return camps.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// One database per engine and row count for the whole run.
struct BaseDades {
    DbConnection Connexio;
    tM72DadesDeThread Context;
    QTemporaryDir Carpeta;
    QString Nom;
    bool Buida = true;
};

std::map<std::pair<tM72Engine, qint64>, std::unique_ptr<BaseDades>>& BasesDades()
{
    static std::map<std::pair<tM72Engine, qint64>, std::unique_ptr<BaseDades>> bases;
    return bases;
}

QStringList ParamsMariaDb(const QString& parBaseDades)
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

BaseDades& Base(tM72Engine parEngine, qint64 parFiles)
{
    auto& base = BasesDades()[{parEngine, parFiles}];
    if (base)
        return *base;
    base = std::make_unique<BaseDades>();
    const tM72DefTaula def = DefinicioMoviments();
    if (parEngine == te_FireBird) {
        PrepareFirebirdRoot(base->Carpeta.path() + QStringLiteral("/firebird"));
        base->Nom = base->Carpeta.path() + QStringLiteral("/GRID.GDB");
        base->Connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + base->Nom,
                                   QStringLiteral("User_Name=SYSDBA"), QStringLiteral("CharacterSet=UTF8")};
        base->Connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + base->Nom
                                     + QStringLiteral("' PAGE_SIZE 8192 DEFAULT CHARACTER SET ISO8859_1;"));
    } else {
        base->Nom = QStringLiteral("grid%1x%2").arg(QCoreApplication::applicationPid()).arg(parFiles);
        DbConnection servidor;
        servidor.Params() = ParamsMariaDb(QString());
        servidor.Connect();
        servidor.ExecSQL(QStringLiteral("CREATE DATABASE ") + QuoteMySqlIdentifier(base->Nom)
                         + QStringLiteral(" DEFAULT CHARACTER SET utf8 DEFAULT COLLATE utf8_spanish_ci"));
        base->Connexio.Params() = ParamsMariaDb(base->Nom);
        base->Connexio.Connect();
    }
    base->Context.Engine = parEngine;
    base->Context.Taules.append(def);
    base->Connexio.ExecuteScript(base->Context.DonaDriver().Driver_DonaDDLCrearTaula(def, te_edEstructura | te_edProcessos));
    if (parEngine == te_FireBird) {
        base->Connexio.Disconnect();
        BareFirebirdInsert(base->Nom, parFiles, ValorsFilaMoviment);
        BareFirebirdSweep(base->Nom);
    } else {
        BareMariaDbInsert(base->Nom, parFiles, ValorsFilaMoviment);
    }
    return *base;
}

void EsborraBasesMariaDb()
{
    for (auto& [clau, base] : BasesDades()) {
        if (clau.first != te_MySql)
            continue;
        try {
            base->Connexio.Disconnect();
            DbConnection servidor;
            servidor.Params() = ParamsMariaDb(QString());
            servidor.Connect();
            servidor.ExecSQL(QStringLiteral("DROP DATABASE ") + QuoteMySqlIdentifier(base->Nom));
        } catch (const DbEngineError&) {
        }
    }
    BasesDades().clear();
}

// A plain Qt table (a standard model, Qt's own delegate and grid) showing these texts in the
// same window, fonts, row height and column widths: the time of its first paint into the screen.
double PinturaTaulaNua(const QList<QStringList>& parTexts, const tM72DBGrid& parGrid, QPixmap& parPantalla)
{
    QWidget finestra;
    finestra.resize(parPantalla.size());
    QStandardItemModel model(int(parTexts.size()), parGrid.ColCount());
    for (int r = 0; r < parTexts.size(); ++r)
        for (int c = 0; c < parTexts.at(r).size(); ++c)
            model.setData(model.index(r, c), parTexts.at(r).at(c));
    auto* vista = new QTableView(&finestra);
    vista->setGeometry(finestra.rect());
    vista->setFont(parGrid.Site()->font());
    vista->verticalHeader()->hide();
    vista->verticalHeader()->setDefaultSectionSize(parGrid.DefaultRowHeight());
    vista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    vista->setModel(&model);
    for (int c = 0; c < parGrid.ColCount(); ++c)
        vista->setColumnWidth(c, parGrid.Site()->columnWidth(c));
    finestra.show();
    QCoreApplication::processEvents();
    QElapsedTimer rellotge;
    rellotge.start();
    finestra.render(&parPantalla);
    return rellotge.nsecsElapsed() / 1e9;
}

// The bare client library's read of rows parOffset .. parOffset+40 in key order, on an
// attachment of its own.
BareRead LecturaPantalla(BaseDades& parBase, tM72Engine parEngine, qint64 parOffset)
{
    return parEngine == te_FireBird ? BareFirebirdReadScreen(parBase.Nom, parOffset, 40)
                                    : BareMariaDbReadScreen(parBase.Nom, parOffset, 40);
}

// The first screen with the attachment inside the clock, printed beside the grid's attachment.
BareRead LecturaPrimeraPantallaAmbConnexio(BaseDades& parBase, tM72Engine parEngine)
{
    return parEngine == te_FireBird ? BareFirebirdAttachAndReadScreen(parBase.Nom, 0, 40)
                                    : BareMariaDbConnectAndReadScreen(parBase.Nom, 0, 40);
}

// The grid's columns over MOVIMIENTOS, as the benchmarks' windows set them.
void PosaColumnesMoviments(tM72DBGrid& parGrid)
{
    parGrid.PosaColCount(4);
    parGrid.OnObtePropietatsDBCelda = [](tM72DBGrid*, tM72GridPropietatsCelda& p, int c, const QVariantList&,
                                         const QVariantList&) {
        static const char* const camps[] = {"M_ID", "M_CONCEPTO", "M_IMPORTE", "M_FECHA"};
        static const tM72TipusDada tipus[] = {tNumeric, tCaracter, tMoneda, tData};
        p.CampTaula = QString::fromLatin1(camps[c]);
        p.Tipus = tipus[c];
        p.Visible = true;
    };
}

// Openings of a new grid in the shown window, each on a connection of its own made before its
// clock, timed to its first rows read (before the paint); the seconds of them all.
double ObrePrimeresFiles(BaseDades& parBase, QWidget& parFinestra, int parObertures)
{
    double segons = 0;
    for (int i = 0; i < parObertures; ++i) {
        // The connection before the grid, so that the grid goes first.
        DbConnection connexio;
        connexio.Params() = parBase.Connexio.Params();
        connexio.Connect();
        auto grid = std::make_unique<tM72DBGrid>(&parFinestra);
        grid->setGeometry(0, 0, 800, 600);
        PosaColumnesMoviments(*grid);
        grid->show();
        QElapsedTimer rellotge;
        rellotge.start();
        grid->PosaNomTaula(QStringLiteral("MOVIMIENTOS"));
        grid->PosaConnection(&connexio);
        grid->AplicaColWidthsiTitols(-1);
        grid->PosaActive(true);
        segons += rellotge.nsecsElapsed() / 1e9;
        if (grid->Model().LecturesPagina() == 0)
            return -1;
    }
    return segons;
}

// The bare client's first screen read parLectures times, each on an attachment of its own; the
// seconds of them all, -1 when a read missed rows.
double LecturesPrimeraPantalla(BaseDades& parBase, tM72Engine parEngine, qint64 parFiles, int parLectures)
{
    double segons = 0;
    for (int i = 0; i < parLectures; ++i) {
        const BareRead lectura = LecturaPantalla(parBase, parEngine, 0);
        if (lectura.rows != std::min<qint64>(parFiles, 40))
            return -1;
        segons += lectura.seconds;
    }
    return segons;
}

// One opening is about a third of a millisecond: each sample of the first rows takes the
// openings and bare reads of this many, so that a round's figure is not one opening's noise.
constexpr int cObertresPerMostra = 20;

void BM_DBGrid(benchmark::State& state, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST")) {
        state.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server named").c_str());
        return;
    }
    const qint64 files = state.range(0);
    BaseDades& base = Base(parEngine, files);
    PosaThreadPrincipal(&base.Context);
    for (auto _ : state) {
        QWidget finestra;
        finestra.resize(800, 600);
        auto* grid = new tM72DBGrid(&finestra);
        grid->setGeometry(0, 0, 800, 600);
        PosaColumnesMoviments(*grid);
        finestra.show();
        QCoreApplication::processEvents();
        // The screen the window paints into, as a shown window's backing store: made (and its
        // pages touched) before the clock, so that the paint is timed and not the memory of a
        // new picture of the screen.
        QPixmap pantalla(finestra.size());
        pantalla.fill();
        DbConnection connexio;
        connexio.Params() = base.Connexio.Params();
        const double memoriaInicial = MemoriaResidentMB();
        QElapsedTimer rellotge;
        rellotge.start();
        connexio.Connect();
        const double connexioSegons = rellotge.nsecsElapsed() / 1e9;
        rellotge.restart();
        grid->PosaNomTaula(QStringLiteral("MOVIMIENTOS"));
        grid->PosaConnection(&connexio);
        grid->AplicaColWidthsiTitols(-1);
        grid->PosaActive(true);
        const double pagina = rellotge.nsecsElapsed() / 1e9;  // the rows of the first screen are read
        finestra.render(&pantalla);  // the first paint
        const double primera = rellotge.nsecsElapsed() / 1e9;
        const int lecturesPrimera = grid->Model().LecturesPagina();
        QList<QStringList> textsPrimera;  // the first page's, read already
        for (int r = 0; r < std::min<qint64>(files, 40); ++r) {
            textsPrimera.append(QStringList());
            for (int c = 0; c < grid->ColCount(); ++c)
                textsPrimera.last() << grid->Model().Text(r, c);
        }
        rellotge.restart();
        // The count comes from the event loop after the paint.
        while (!grid->Model().CompteExacte() && rellotge.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!grid->Model().CompteExacte())
            state.SkipWithError("the count never came");
        const double compte = rellotge.nsecsElapsed() / 1e9;
        if (grid->Model().rowCount() != files)
            state.SkipWithError("the count is not the table's");
        rellotge.restart();
        QKeyEvent fi(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(grid->Site(), &fi);
        finestra.render(&pantalla);
        const double ultima = rellotge.nsecsElapsed() / 1e9;
        // Both screens must have read their rows, or nothing was measured.
        if (grid->Row() != files - 1 || lecturesPrimera == 0 || grid->Model().LecturesPagina() == lecturesPrimera)
            state.SkipWithError("the screens were not read");
        state.counters["first_screen_s"] = primera;
        state.counters["count_s"] = compte;
        state.counters["last_screen_s"] = ultima;
        state.counters["attach_s"] = connexioSegons;
        const BareRead primeraAmbConnexio = LecturaPrimeraPantallaAmbConnexio(base, parEngine);
        state.counters["bare_attach_first_screen_s"] = primeraAmbConnexio.seconds;
        const BareRead primeraNua = LecturaPantalla(base, parEngine, 0);
        const BareRead ultimaNua = LecturaPantalla(base, parEngine, std::max<qint64>(0, files - 40));
        if (primeraNua.rows != std::min<qint64>(files, 40) || ultimaNua.rows != std::min<qint64>(files, 40))
            state.SkipWithError("the bare client did not read a whole screen");
        state.counters["first_screen/bare"] = primera / primeraNua.seconds;
        const double pinturaNua = PinturaTaulaNua(textsPrimera, *grid, pantalla);
        state.counters["bare_view_paint_s"] = pinturaNua;
        state.counters["first_screen/bare_and_view"] = primera / (primeraNua.seconds + pinturaNua);
        state.counters["first_rows_s"] = pagina;
        // The first rows: this opening with more of them beside as many bare reads.
        const int obertures = FullOrBrief(cObertresPerMostra, 1);
        const double obertesSegons = ObrePrimeresFiles(base, finestra, obertures - 1);
        const double lecturesSegons = LecturesPrimeraPantalla(base, parEngine, files, obertures - 1);
        if (obertesSegons < 0 || lecturesSegons < 0)
            state.SkipWithError("an opening or a bare read missed its rows");
        state.counters["first_rows/bare"] = (pagina + obertesSegons) / (primeraNua.seconds + lecturesSegons);
        state.counters["bare_first_screen_s"] = primeraNua.seconds;
        state.counters["bare_last_screen_s"] = ultimaNua.seconds;
        state.counters["rss_MB"] = MemoriaResidentMB();
        state.counters["rss_grid_MB"] = MemoriaResidentMB() - memoriaInicial;
        delete grid;
    }
    PosaThreadPrincipal(nullptr);
}

// Many openings of the grid beside as many bare reads of its first screen (over 10,000 rows),
// for a profile of what an opening costs: first_rows/bare over them all.
void BM_DBGridObertures(benchmark::State& state, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST")) {
        state.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server named").c_str());
        return;
    }
    const qint64 files = FullOrBrief<qint64>(10000, 1000);
    const int obertures = int(FullOrBrief<qint64>(state.range(0), 2));
    BaseDades& base = Base(parEngine, files);
    PosaThreadPrincipal(&base.Context);
    QWidget finestra;
    finestra.resize(800, 600);
    finestra.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const double grid = ObrePrimeresFiles(base, finestra, obertures);
        const double nua = LecturesPrimeraPantalla(base, parEngine, files, obertures);
        if (grid < 0 || nua < 0) {
            state.SkipWithError("an opening or a bare read missed its rows");
            break;
        }
        state.counters["first_rows_s"] = grid / obertures;
        state.counters["bare_first_screen_s"] = nua / obertures;
        state.counters["first_rows/bare"] = grid / nua;
    }
    PosaThreadPrincipal(nullptr);
}

BENCHMARK_CAPTURE(BM_DBGridObertures, FireBird, te_FireBird)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DBGridObertures, MySQL, te_MySql)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

void Mides(benchmark::internal::Benchmark* parBenchmark)
{
    parBenchmark->Arg(1000)
        ->Arg(10000)
        ->Arg(100000)
        ->Arg(1000000)
        ->Iterations(1)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim)
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_DBGrid, FireBird, te_FireBird)->Apply(Mides);
BENCHMARK_CAPTURE(BM_DBGrid, MySQL, te_MySql)->Apply(Mides);

// ---- Memory: the grid's peak resident size over 100,000 and 1,000,000 rows, each in a fresh
// process of this binary ("--memoria-graella"): the table filled, the memory the filling freed handed
// back and the peak reset (/proc/self/clear_refs), then the grid opened, its first screen painted,
// the count waited for and the last screen shown; the child prints its VmHWM. The growth from x1 to
// x10 must stay within a buffer, not follow the rows.
using benchmarkmemory::kCreixementMaximMB;
using benchmarkmemory::PicResidentMB;
using benchmarkmemory::ReiniciaPic;

// The grid over the table, first and last screens; false when a screen or the count did not come.
bool RecorreGraella(BaseDades& parBase, qint64 parFiles)
{
    QWidget finestra;
    finestra.resize(800, 600);
    auto* grid = new tM72DBGrid(&finestra);
    grid->setGeometry(0, 0, 800, 600);
    PosaColumnesMoviments(*grid);
    finestra.show();
    QPixmap pantalla(finestra.size());
    DbConnection connexio;
    connexio.Params() = parBase.Connexio.Params();
    connexio.Connect();
    grid->PosaNomTaula(QStringLiteral("MOVIMIENTOS"));
    grid->PosaConnection(&connexio);
    grid->AplicaColWidthsiTitols(-1);
    grid->PosaActive(true);
    finestra.render(&pantalla);
    QElapsedTimer rellotge;
    rellotge.start();
    while (!grid->Model().CompteExacte() && rellotge.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QKeyEvent fi(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(grid->Site(), &fi);
    finestra.render(&pantalla);
    const bool ok = grid->Model().CompteExacte() && grid->Model().rowCount() == parFiles && grid->Row() == parFiles - 1;
    delete grid;
    return ok;
}

int FillMemoriaGraella(qint64 parFiles, tM72Engine parEngine)
{
    BaseDades& base = Base(parEngine, parFiles);
    PosaThreadPrincipal(&base.Context);
    const bool ok = ReiniciaPic() && RecorreGraella(base, parFiles);
    const double pic = PicResidentMB();
    PosaThreadPrincipal(nullptr);
    EsborraBasesMariaDb();
    if (!ok)
        return 1;
    std::printf("vmhwm_mb %.3f\n", pic);
    std::fflush(stdout);
    return 0;
}

double PicGraella(qint64 parFiles, tM72Engine parEngine)
{
    QProcess fill;
    fill.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memoria-graella"), QString::number(parFiles),
                                                         QString::number(parEngine == te_MySql ? 1 : 0)});
    if (!fill.waitForFinished(-1) || fill.exitStatus() != QProcess::NormalExit || fill.exitCode() != 0)
        return -1;
    for (const QByteArray& linia : fill.readAllStandardOutput().split('\n'))
        if (linia.startsWith("vmhwm_mb "))
            return linia.mid(9).toDouble();
    return -1;
}

void BM_MemoriaGraella(benchmark::State& state, tM72Engine parEngine)
{
    if (parEngine == te_MySql && !qEnvironmentVariableIsSet("TAXORA_TEST_MYSQL_HOST")) {
        state.SkipWithError((std::string(cBenchmarkSkipped) + "no MariaDB server named").c_str());
        return;
    }
    const qint64 files = FullOrBrief<qint64>(100000, 1000);
    double x1 = -1, x10 = -1;
    for (auto _ : state) {
        x1 = PicGraella(files, parEngine);
        x10 = PicGraella(files * 10, parEngine);
    }
    if (x1 <= 0 || x10 <= 0) {
        state.SkipWithError("a grid's child failed");
        return;
    }
    state.counters["rows_x10"] = double(files * 10);
    state.counters["peak_rss_x1_MB"] = x1;
    state.counters["peak_rss_x10_MB"] = x10;
    state.counters["growth_MB"] = x10 - x1;
    if (x10 - x1 > kCreixementMaximMB)
        state.SkipWithError("the grid's peak resident size grows with the rows");
}

BENCHMARK_CAPTURE(BM_MemoriaGraella, FireBird, te_FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MemoriaGraella, MySQL, te_MySql)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplicacio(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--memoria-graella")
        return FillMemoriaGraella(QByteArray(argv[2]).toLongLong(), QByteArray(argv[3]) == "1" ? te_MySql : te_FireBird);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    EsborraBasesMariaDb();
    return resultat;
}
