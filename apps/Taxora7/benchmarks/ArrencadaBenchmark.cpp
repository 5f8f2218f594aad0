// Taxora7 from its start to its main window shown, beside a bare Qt main window from its start
// to its window shown: both started as programs, in turns, logged in from the command line on
// a common database prepared once. The ratio is what the program's start-up adds (the goal is
// 3). Run it under a display (xvfb-run -a) for the real measure; offscreen it runs too.
//
// The log-in's password check is slow on purpose (a salted hash of many iterations, against
// guessing) and alone takes more than the bare window; the program overlaps it with building
// its windows. Each turn also starts the program on a second root whose stored hash has one
// iteration: the second ratio is that time over the bare window's, what the rest of the
// start-up adds. One check of the password, timed here, is printed beside them.

#include "M72.BD.h"
#include "M72.GLOB.h"
#include "PasswordHash.h"

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

bool gFallat = false;

QProcessEnvironment Entorn(const QString& parArrel)
{
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : entorn.keys())
        if (variable.startsWith(QLatin1String("TAXORA_")))
            entorn.remove(variable);
    entorn.insert(QStringLiteral("TAXORA_ROOT"), parArrel);
    if (!entorn.contains(QStringLiteral("DISPLAY")) && !entorn.contains(QStringLiteral("QT_QPA_PLATFORM")))
        entorn.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return entorn;
}

// Seconds from the start of the program to its "mostrada"; negative when it never came.
double Mesura(const QString& parPrograma, const QStringList& parArguments, const QProcessEnvironment& parEntorn)
{
    QProcess programa;
    programa.setProcessEnvironment(parEntorn);
    QElapsedTimer rellotge;
    rellotge.start();
    programa.start(parPrograma, parArguments);
    QByteArray sortida;
    while (!sortida.contains("mostrada") && programa.waitForReadyRead(60000))
        sortida += programa.readAllStandardOutput();
    const double segons = rellotge.nsecsElapsed() / 1e9;
    // It ends by itself once it has shown its window.
    if (!programa.waitForFinished(60000)) {
        programa.kill();
        programa.waitForFinished();
    }
    if (!sortida.contains("mostrada")) {
        std::fprintf(stderr, "%s did not show its window: %s\n", qPrintable(parPrograma),
                     programa.readAllStandardError().constData());
        return -1;
    }
    return segons;
}

// The edition folder of texts beside the built program, copied into the root: an installation
// has it, and the program loads its texts from there before its first window.
bool CopiaTextos(const QString& parArrel)
{
    const QDir origen(QFileInfo(QStringLiteral(TAXORA7_MESURAT)).dir().filePath(QStringLiteral(TAXORA7_EDICIO)));
    const QDir desti(QDir(parArrel).filePath(QStringLiteral(TAXORA7_EDICIO)));
    if (!QDir().mkpath(desti.path()))
        return false;
    const QStringList fitxers = origen.entryList(QDir::Files);
    for (const QString& fitxer : fitxers)
        if (!QFile::copy(origen.filePath(fitxer), desti.filePath(fitxer)))
            return false;
    return !fitxers.isEmpty();
}

// A root with the program's texts, whose common database exists and whose supervisor "X" has
// a password stored with parIteracions.
struct Arrel {
    explicit Arrel(int parIteracions)
    {
        if (!CopiaTextos(Carpeta.path()))
            return;
        // The first run of the program makes the common database; without a user it ends with 1.
        QProcess primera;
        primera.setProcessEnvironment(Entorn(Carpeta.path()));
        primera.start(QStringLiteral(TAXORA7_MESURAT), {QStringLiteral("/COPIA:") + Carpeta.path()});
        primera.waitForFinished(120000);
        qputenv("TAXORA_ROOT", Carpeta.path().toLocal8Bit());
        tM72GLOB glob{QStringList{}};
        glob.PosaPrograma(QStringLiteral("TAXORA7"));
        glob.PosaPrograma2(QStringLiteral("TX"));
        glob.PosaPrograma2B(QStringLiteral("TX"));
        Preparada = glob.ThreadPrincipal->ObraBDComu() && glob.ThreadPrincipal->ConnexioComu().Connected();
        const int iteracions = IteracionsHashClau();
        PosaIteracionsHashClau(parIteracions);
        if (Preparada)
            GravaClauUsuari(glob.ThreadPrincipal->ConnexioComu(), QStringLiteral("X"), QStringLiteral("clave1"));
        PosaIteracionsHashClau(iteracions);
        qunsetenv("TAXORA_ROOT");
    }

    QTemporaryDir Carpeta;
    bool Preparada = false;
};

void ArrencadaContraFinestraNua(benchmark::State& parEstat)
{
    static Arrel arrel(IteracionsHashClau());
    static Arrel arrelUnaIteracio(1);
    if (!arrel.Preparada || !arrelUnaIteracio.Preparada) {
        gFallat = true;
        parEstat.SkipWithError("the root could not be prepared (the texts or the common database)");
        return;
    }
    const QProcessEnvironment entorn = Entorn(arrel.Carpeta.path());
    const QProcessEnvironment entornUnaIteracio = Entorn(arrelUnaIteracio.Carpeta.path());
    const QStringList entrada = {QStringLiteral("X"), QStringLiteral("/PSW=clave1")};
    static const QString clauGuardada = DonaHashClauUsuari(QStringLiteral("clave1"));
    double programa = 0, programaUnaIteracio = 0, nua = 0, comprovacio = 0;
    for (auto _ : parEstat) {
        const double segonsPrograma = Mesura(QStringLiteral(TAXORA7_MESURAT), entrada, entorn);
        const double segonsNua = Mesura(QStringLiteral(FINESTRA_NUA), {}, entorn);
        const double segonsUnaIteracio = Mesura(QStringLiteral(TAXORA7_MESURAT), entrada, entornUnaIteracio);
        if (segonsPrograma < 0 || segonsNua < 0 || segonsUnaIteracio < 0) {
            gFallat = true;
            parEstat.SkipWithError("a window did not show");
            return;
        }
        QElapsedTimer rellotge;
        rellotge.start();
        const bool correcta = ComprovaClauUsuari(clauGuardada, QStringLiteral("clave1")) == tM72ComprovacioClau::Correcta;
        const double segonsComprovacio = rellotge.nsecsElapsed() / 1e9;
        if (!correcta) {
            gFallat = true;
            parEstat.SkipWithError("the password check refused the right password");
            return;
        }
        programa += segonsPrograma;
        programaUnaIteracio += segonsUnaIteracio;
        nua += segonsNua;
        comprovacio += segonsComprovacio;
        parEstat.SetIterationTime(segonsPrograma);
    }
    parEstat.counters["seconds_taxora7"] = benchmark::Counter(programa, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_taxora7_one_iteration"] =
        benchmark::Counter(programaUnaIteracio, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_bare_window"] = benchmark::Counter(nua, benchmark::Counter::kAvgIterations);
    parEstat.counters["seconds_password_check"] = benchmark::Counter(comprovacio, benchmark::Counter::kAvgIterations);
    parEstat.counters["taxora7/bare"] = programa / nua;
    parEstat.counters["taxora7_one_iteration/bare"] = programaUnaIteracio / nua;
}

// Several runs, of which the median, spread, minimum and maximum are printed. Each run starts
// the programs five times in turns and divides the sums: on a busy machine one start of the bare
// window may take half as long again as the next, and a ratio of single starts varies as much.
BENCHMARK(ArrencadaContraFinestraNua)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(FullOrBrief(5, 1))
    ->Repetitions(BenchmarkRounds(9))
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gFallat ? 1 : 0;
}
