// 100,000 withholding records into a counted temporary table whose temporary index is active
// while they are appended (as the converter's imports fill one), beside two baselines through the
// same engine: bare appends into a plain table with no index, and the plain table's records put
// in key order afterwards by the table class's own ordering (NouTTable's sort expression).

#include "OldDataFixture.h"

#include "M61TAULA.h"
#include "M61VGLOB.h"
#include "Noutable.h"
#include "TemporaryTables.h"

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The fill, the search for the expected first key and the record checks all read this count, so
// they stay consistent when it changes.
const int kRegistresTemporal = FullOrBrief(100000, 2000);
// The identifier fills its nine characters and STR pads the number to five, so text comparison
// orders by identifier first and by number only among equal identifiers.
const QString kClauTemporal = QStringLiteral("L_NIF+STR(L_ORDRE,5)");
const QList<M61EstrucCamp> kCampsTemporal{{QStringLiteral("L_NIF"), 1, 9, 0},
                                          {QStringLiteral("L_ORDRE"), 3, 5, 0},
                                          {QStringLiteral("L_IMPORTE"), 6, 14, 2}};

// Ends the whole process with status 1, so a run that walked the wrong records reports no time.
void ComprovaTemporal(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "Comprovació fallida: %s\n", parQue);
        std::exit(1);
    }
}

// Built on the first call and kept until the process ends. The benchmarks call it before their
// loops, which keeps the set-up out of the measured time.
OldDataFixture& EntornTemporal()
{
    static std::unique_ptr<OldDataFixture> fixture = std::make_unique<OldDataFixture>();
    return *fixture;
}

// The same pseudo-random identifiers in every run: keys arrive out of order.
QString NifTemporal(int parN)
{
    // The unsigned product wraps at 32 bits, which is defined behaviour. For parN = 1 the value is
    // 2654435761: its last eight digits are 54435761 and its remainder by 23 is 11, so the result
    // is "54435761B". For parN = 0 it is "00000000T".
    const quint32 x = quint32(parN) * 2654435761u;
    return QStringLiteral("%1").arg(x % 100000000u, 8, 10, QLatin1Char('0')) + QLatin1Char("TRWAGMYFPDXBNJZSQVHLCKE"[x % 23]);
}

void OmpleTemporal(TM61Taula& parTaula)
{
    for (int n = 0; n < kRegistresTemporal; ++n) {
        parTaula.Append();
        parTaula.FieldByName(QStringLiteral("L_NIF")).SetAsString(NifTemporal(n));
        parTaula.FieldByName(QStringLiteral("L_ORDRE")).SetAsInteger(n % 7);
        // Multiples of 1.25 need at most two decimals (n = 3 gives 3.75), so the field holds them
        // unrounded.
        parTaula.FieldByName(QStringLiteral("L_IMPORTE")).SetAsFloat(n * 1.25);
        parTaula.Post();
    }
}

// The first key in the table's order, and the count of records walked.
QPair<QString, int> RecorreTemporal(TM61Taula& parTaula)
{
    int registres = 0;
    parTaula.First();
    // Read before the loop, which leaves the table at its end.
    const QString primer = parTaula.FieldByName(QStringLiteral("L_NIF")).AsString();
    for (; !parTaula.Eof(); parTaula.Next())
        ++registres;
    return {primer, registres};
}

// Works the expected first key out from the generator alone, without the table engine that is
// being checked. All identifiers have the same length, so plain text comparison suits them.
QString PrimerNifTemporal()
{
    QString minim = NifTemporal(0);
    for (int n = 1; n < kRegistresTemporal; ++n)
        minim = std::min(minim, NifTemporal(n));
    return minim;
}

// Answers seconds, the unit SetIterationTime takes: 250,000,000 ns gives 0.25.
double SegonsTemporal(const std::function<void()>& parFeina)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parFeina();
    return rellotge.nsecsElapsed() / 1e9;
}

void BM_TaulaTemporalAmbIndex(benchmark::State& state)
{
    EntornTemporal();
    const QString primer = PrimerNifTemporal();
    for (auto _ : state) {
        QPair<QString, int> recorregut;
        const double segons = SegonsTemporal([&] {
            TM61TaulaAmbTemporal* taula = nullptr;
            CreaTaulaAmbTemporalExclusiva(taula, QStringLiteral("PYVIR"), nullptr, kCampsTemporal);
            // Activated before the fill, so the cost of keeping the index up to date on every
            // append is part of the measured time.
            taula->ActivaIndexTemporal(kClauTemporal, 6);
            OmpleTemporal(*taula);
            ObreCompartidaTemporal(taula);
            recorregut = RecorreTemporal(*taula);
            // The index goes first because AlliberaTaulaTemporal frees the object and clears the
            // variable. These releases match the single use counted by each creation, so the files
            // go and the next repetition starts anew.
            AlliberaIndexTemporal(*taula);
            AlliberaTaulaTemporal(taula);
        });
        ComprovaTemporal(recorregut.first == primer && recorregut.second == kRegistresTemporal, "ordre de l'índex");
        state.SetIterationTime(segons);
    }
}

void BM_AfegitsNusSenseIndex(benchmark::State& state)
{
    EntornTemporal();
    for (auto _ : state) {
        QPair<QString, int> recorregut;
        const double segons = SegonsTemporal([&] {
            TM61Taula taula;
            taula.Exclusive = true;
            taula.SetSubdir(OldDataFixture::Carpeta());
            taula.SetTableName(QStringLiteral("NUS.DBF"));
            taula.CreaTaula(kCampsTemporal);
            OmpleTemporal(taula);
            recorregut = RecorreTemporal(taula);
            // Timed too, as the file deletion in the temporary table's last release is.
            EsborraFitxersTaula(taula);
        });
        // Without an index the walk follows the order of appending, so the first key must be that
        // of record 0.
        ComprovaTemporal(recorregut.first == NifTemporal(0) && recorregut.second == kRegistresTemporal, "ordre físic");
        state.SetIterationTime(segons);
    }
}

void BM_AfegitsIOrdreDeLaTaula(benchmark::State& state)
{
    EntornTemporal();
    const QString primer = PrimerNifTemporal();
    for (auto _ : state) {
        QPair<QString, int> recorregut;
        const double segons = SegonsTemporal([&] {
            NouTTable taula;
            taula.Exclusive = true;
            taula.SetSubdir(OldDataFixture::Carpeta());
            taula.SetTableName(QStringLiteral("ORDRE.DBF"));
            taula.CreaTaula(kCampsTemporal);
            OmpleTemporal(taula);
            // Set once all records are in, so the appends themselves pay for no ordering.
            taula.SetExpresioOrdre(kClauTemporal);
            recorregut = RecorreTemporal(taula);
            taula.SetExpresioOrdre(QString());
            EsborraFitxersTaula(taula);
        });
        ComprovaTemporal(recorregut.first == primer && recorregut.second == kRegistresTemporal, "ordre de la taula");
        state.SetIterationTime(segons);
    }
}

void RepetitTemporal(benchmark::internal::Benchmark* parBenchmark)
{
    // Manual time makes the library report the seconds given to SetIterationTime. Each repetition
    // does one complete fill, and the minimum and maximum are taken across repetitions.
    parBenchmark->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(BenchmarkRounds(5))
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

BENCHMARK(BM_TaulaTemporalAmbIndex)->Apply(RepetitTemporal);
BENCHMARK(BM_AfegitsNusSenseIndex)->Apply(RepetitTemporal);
BENCHMARK(BM_AfegitsIOrdreDeLaTaula)->Apply(RepetitTemporal);

}  // namespace

BENCHMARK_MAIN();
