// The maintenance bar's search by typed values over an old table of 100,000 records (a name
// pattern that matches no record, so every record is tested, and a date), beside a bare loop
// of the same engine over the same records applying the same tests, each pair measured in the
// same iteration.

#include "OldDataFixture.h"

#include "M61MANTB.Regles.h"
#include "M61TAULA.h"
#include "OldUtilities.h"

#include "BenchmarkStatistics.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Also the read count that the bare loop has to report, which proves that it reached the last
// record.
constexpr int kRegistresCerca = 100000;

void ComprovaCerca(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "Comprovació fallida: %s\n", parQue);
        std::exit(1);
    }
}

// The fixture is a member, so it is constructed before the constructor body writes the table, and
// it lives for as long as the table is searched.
struct EntornCerca {
    OldDataFixture fixture;
    EntornCerca()
    {
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXCLI01.DBF"));
        taula.CreaTaula({{QStringLiteral("C_CODIGO"), 1, 6, 0},
                         {QStringLiteral("C_NOMBRE"), 1, 30, 0},
                         {QStringLiteral("C_FECHA"), 9, 8, 0},
                         {QStringLiteral("C_IMPORTE"), 6, 12, 2}});
        const char* noms[] = {"Asesoría Peña", "Gestoría Álvarez", "Transportes Ibáñez", "Construcciones Núñez"};
        for (int n = 0; n < kRegistresCerca; ++n) {
            taula.Insert();
            taula.FieldByName(QStringLiteral("C_CODIGO")).SetAsString(QStringLiteral("%1").arg(n, 6, 10, QChar('0')));
            taula.FieldByName(QStringLiteral("C_NOMBRE")).SetAsString(QString::fromUtf8(noms[n % 4]) + QString::number(n));
            // The dates run through the 365 days of 2026 and start again, so each one recurs about
            // 274 times in the table; it is the name that rules every record out.
            taula.FieldByName(QStringLiteral("C_FECHA")).SetAsDate(QDate(2026, 1, 1).addDays(n % 365));
            taula.FieldByName(QStringLiteral("C_IMPORTE")).SetAsFloat(n % 1000);
            taula.Post();
        }
        taula.Close();
    }
};

EntornCerca& entornCerca()
{
    // Built on the first call and kept for the process, so that later runs search the same table
    // and don't pay for the inserts.
    static std::unique_ptr<EntornCerca> instancia = std::make_unique<EntornCerca>();
    return *instancia;
}

double SegonsCerca(const std::function<void()>& parFeina)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parFeina();
    return rellotge.nsecsElapsed() / 1e9;
}

// The same records read through the engine with the same two tests written out: the least the
// search can do.
qint64 BuclNu(TM61Taula& parTaula, const QString& parPatro, m61::TDateTime parData)
{
    // Drops the leading asterisk and looks for the rest anywhere in the name: "*zzz" becomes
    // "zzz". The pattern loses its accents once, the names one by one.
    const QString patro = m61::TreuAccents(parPatro).mid(1);
    qint64 llegits = 0;
    for (parTaula.First(); !parTaula.Eof(); parTaula.Next()) {
        ++llegits;
        if (!m61::TreuAccents(parTaula.FieldByName(QStringLiteral("C_NOMBRE")).AsString()).contains(patro))
            continue;
        // A match ends the loop with a negative count: a hit on the third record gives -3, which
        // cannot be mistaken for a full pass.
        if (m61::DataADies(parTaula.FieldByName(QStringLiteral("C_FECHA")).AsDate()) == parData)
            return -llegits;
    }
    return llegits;
}

void BM_CercaPerValorsContraBuclNu(benchmark::State& state)
{
    // Called before the timed loop, so that creating the table stays out of the measurements.
    entornCerca();
    TM61Taula taula;
    taula.SetSubdir(OldDataFixture::Carpeta());
    taula.SetTableName(QStringLiteral("TXCLI01.DBF"));
    taula.Obre();
    const QStringList camps{QStringLiteral("C_NOMBRE"), QStringLiteral("C_FECHA")};
    const QStringList valors{QStringLiteral("*zzz"), QStringLiteral("01/03/26")};
    double nu = 0;
    double cerca = 0;
    for (auto _ : state) {
        qint64 llegits = 0;
        const double araNu = SegonsCerca([&] { llegits = BuclNu(taula, valors[0], m61::TexteADataDef(valors[1], 0)); });
        bool trobat = true;
        // The bare loop leaves the table past its last record; the rewind is done outside the
        // timed part.
        taula.First();
        const double araCerca = SegonsCerca([&] { trobat = BuscaRegistrePerValors(0, camps, valors, taula); });
        // Checked on each iteration before its times are added, so that a pass cut short by a
        // match ends the program instead of giving a flattering figure.
        ComprovaCerca(llegits == kRegistresCerca && !trobat, "recórrer tots els registres sense trobar-ne cap");
        nu += araNu;
        cerca += araCerca;
        // Only the search counts as the benchmark's time; the bare loop shows up in the counters
        // alone.
        state.SetIterationTime(araCerca);
    }
    taula.Close();
    // A ratio of summed times: 0.30 s of search against 0.20 s of bare loop gives 1.5.
    state.counters["cerca/bucle_nu"] = cerca / nu;
    state.counters["bucle_nu_ms"] = 1000 * nu / double(state.iterations());
}

BENCHMARK(BM_CercaPerValorsContraBuclNu)->Apply(RepeticionsTempsManual)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
