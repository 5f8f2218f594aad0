// Rebuilding an old table of 100,000 records with memos for a new list of added fields (a
// field renamed, copied by position), beside a bare copy loop of the same records through the
// same engine into a table of the same structure, each pair measured in the same iteration.

#include "OldDataFixture.h"

#include "BlobStreams.h"
#include "FieldDictionary.h"
#include "M61MANTC.Regles.h"
#include "M61TAULA.h"
#include "M61VGLOB.h"

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// With the full count the highest code is 99999, which still fits the six characters of C_CODIGO.
const int kRegistresBench = FullOrBrief(100000, 2000);
constexpr int kTaulaBench = 21;

// Ends the whole process with status 1 on failure, so a run that lost records reports no timing
// for them.
void ComprovaBench(bool parCondicio, const char* parQue)
{
    if (!parCondicio) {
        std::fprintf(stderr, "Comprovació fallida: %s\n", parQue);
        std::exit(1);
    }
}

// The order matters: both the bare copy and the comparison with the rebuild go by position. The
// first entry alone also forms the template table.
const QList<M61EstrucCamp> kEstructuraBench{{QStringLiteral("C_CODIGO"), 1, 6, 0},
                                            {QStringLiteral("OTRO"), 1, 5, 0},
                                            {QStringLiteral("NOTAS"), 16, 10, 0}};

// Prepares the names of the table slots, a template and a filled table once. The fixture is a
// member, so it is constructed before the body below, which already uses M61GLOB and the fixture's
// folder.
struct EntornBench {
    OldDataFixture fixture;
    EntornBench()
    {
        TM61GLOB& glob = *M61GLOB;
        glob.Fitxers[17].Nom = QStringLiteral("TXINI");
        glob.Fitxers[kTaulaBench].Nom = QStringLiteral("TXCLI");
        glob.Fitxers[kTaulaBench].Claus = QStringLiteral("C_CODIGO");
        for (int slot = 18; slot < kTaulaBench; ++slot)
            glob.Fitxers[size_t(slot)].Nom = QStringLiteral("TXZ%1").arg(slot);
        // The template holds just C_CODIGO, the one field that FilesBench does not list.
        TM61Taula plantilla;
        plantilla.SetSubdir(OldDataFixture::Carpeta());
        plantilla.SetTableName(QStringLiteral("TXCLINN.DBF"));
        plantilla.CreaTaula({kEstructuraBench.front()});
        plantilla.Close();
        TM61Taula taula;
        taula.SetSubdir(OldDataFixture::Carpeta());
        taula.SetTableName(QStringLiteral("TXCLI01.DBF"));
        taula.CreaTaula(kEstructuraBench);
        const QString nota = QStringLiteral("Observaciones del cliente: visita trimestral, presenta el modelo 303 "
                                            "y el 390 por la sede electrónica; domiciliación en la cuenta habitual.");
        for (int n = 0; n < kRegistresBench; ++n) {
            taula.Insert();
            taula.FieldByName(QStringLiteral("C_CODIGO")).SetAsString(QStringLiteral("%1").arg(n, 6, 10, QChar('0')));
            // The remainder keeps the text within the field's five characters: the longest values
            // are like X9998.
            taula.FieldByName(QStringLiteral("OTRO")).SetAsString(QStringLiteral("X%1").arg(n % 9999));
            taula.FieldByName(QStringLiteral("NOTAS")).SetAsString(nota);
            taula.Post();
        }
        taula.Close();
    }
};

EntornBench& entornBench()
{
    // Built on the first call and kept until the program ends, so later repetitions work on the
    // same table and do not fill it again.
    static std::unique_ptr<EntornBench> instancia = std::make_unique<EntornBench>();
    return *instancia;
}

double SegonsBench(const std::function<void()>& parFeina)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parFeina();
    return rellotge.nsecsElapsed() / 1e9;
}

// The list of added fields handed to the rebuild. Only the name of the first varies; its length
// stays 5, as in kEstructuraBench, so the copied text fits under either name.
QList<TM61FilaCampExtra> FilesBench(const QString& parNom)
{
    TM61FilaCampExtra otro;
    otro.Nom = parNom;
    otro.Tipus = otro.TipusIntern = QStringLiteral("A");
    otro.Longitud = QStringLiteral("5");
    TM61FilaCampExtra notas;
    notas.Nom = QStringLiteral("NOTAS");
    notas.Tipus = notas.TipusIntern = QStringLiteral("M");
    return {otro, notas};
}

// The same records through the engine into a new table of the new structure: the least the
// rebuild's copy can do.
qint64 CopiaNua()
{
    TM61Taula origen;
    origen.SetSubdir(OldDataFixture::Carpeta());
    // Opened before the copy is created, and read from first record to last without changing it.
    origen.SetTableName(QStringLiteral("TXCLI01.DBF"));
    // Both tables for this process alone, as the rebuild holds them.
    origen.Exclusive = true;
    origen.Obre();
    TM61Taula desti;
    desti.Exclusive = true;
    desti.SetSubdir(OldDataFixture::Carpeta());
    desti.SetTableName(QStringLiteral("NUDA.DBF"));
    desti.CreaTaula(kEstructuraBench);
    // By position, as the rebuild copies a renamed field.
    const QStringList camps = origen.FieldNames();
    // The source's second field may be called NUEVO or OTRO, depending on the last rebuild, while
    // the copy always has OTRO. Pairing the names by index works in both cases.
    const QStringList campsDesti = desti.FieldNames();
    qint64 registres = 0;
    for (origen.First(); !origen.Eof(); origen.Next()) {
        desti.Insert();
        for (qsizetype n = 0; n < camps.size(); ++n) {
            TM61Camp font = origen.FieldByName(camps[n]);
            // Memos go through CopiaCampBlob, the other fields as text.
            if (font.IsMemo())
                CopiaCampBlob(font, desti.FieldByName(campsDesti[n]));
            else
                desti.FieldByName(campsDesti[n]).SetAsString(font.AsString());
        }
        desti.Post();
        ++registres;
    }
    origen.Close();
    // Removes the copy's files so that the next iteration creates them afresh. This, like opening
    // and creating the tables, counts in the bare copy's time.
    EsborraFitxersTaula(desti);
    return registres;
}

// Opens the table again after the rebuild, so the count comes from the table as stored and not
// from an object used during the work.
qint64 Registres()
{
    TM61Taula taula;
    taula.SetSubdir(OldDataFixture::Carpeta());
    taula.SetTableName(QStringLiteral("TXCLI01.DBF"));
    taula.Obre();
    const qint64 registres = taula.RecordCount();
    taula.Close();
    return registres;
}

void BM_ReestructuracioContraCopiaNua(benchmark::State& state)
{
    // Called before the loop to keep the filling of the table out of both measurements.
    entornBench();
    double nua = 0;
    double reestructuracio = 0;
    bool renombrat = false;
    for (auto _ : state) {
        qint64 copiats = 0;
        // The bare copy runs first, on the table as the previous rebuild left it; the rebuild then
        // works on that same table, so both handle the same records.
        const double araNua = SegonsBench([&] { copiats = CopiaNua(); });
        renombrat = !renombrat;
        const double araReestructuracio = SegonsBench([&] {
            ReestructuraTaula(QStringLiteral("TXCLI"), OldDataFixture::Carpeta(), kTaulaBench, true,
                              FilesBench(renombrat ? QStringLiteral("NUEVO") : QStringLiteral("OTRO")), 1,
                              QStringLiteral("TX"));
        });
        // Both counts are checked outside the timed functions, so the reopening does not weigh on
        // either figure.
        ComprovaBench(copiats == kRegistresBench && Registres() == kRegistresBench, "copiar tots els registres");
        nua += araNua;
        reestructuracio += araReestructuracio;
        // Only the rebuild's time becomes the benchmark's result; the bare copy shows up in the
        // counters alone.
        state.SetIterationTime(araReestructuracio);
    }
    // Ratio of the summed times: 3 s of rebuilding against 2 s of bare copying gives 1.5.
    state.counters["reestructuracio/copia_nua"] = reestructuracio / nua;
    state.counters["copia_nua_ms"] = 1000 * nua / double(state.iterations());
}

void RepetitBench(benchmark::internal::Benchmark* parBenchmark)
{
    // Manual time is what makes the library use the value given to SetIterationTime. Each
    // repetition is a single iteration, and only the aggregates are printed, with minimum and
    // maximum added to the usual ones.
    parBenchmark->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(BenchmarkRounds(5))
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim);
}

BENCHMARK(BM_ReestructuracioContraCopiaNua)->Apply(RepetitBench);

}  // namespace

BENCHMARK_MAIN();
