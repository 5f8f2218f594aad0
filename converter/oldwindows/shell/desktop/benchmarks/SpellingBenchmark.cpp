// Checking while typing in an old memo of 5,000 words: the old spelling service with the memo
// registered and checking while typing on marks every wrong word of the memo again (what it does
// after a change of words or options), beside a bare hunspell loop that spells the same words
// with Debian's Spanish dictionary; both measured in the same iteration.

#include "OldDataFixture.h"

#include "M61Controls.h"
#include "M61SPEL.h"
#include "M61VGLOB.h"
#include "SpellingLiveMarks.h"

#include "BenchmarkStatistics.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>

#include <hunspell/hunspell.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr int kParaulesMemoBench = 5000;

// A Spanish tax text of 5,000 words, about one in thirty misspelt, in lines of twelve words.
QString TextMemoBench()
{
    // Two spellings of the same term stand side by side on purpose: "impuesto" and "impuestto".
    // The benchmark later looks for "impuestto" among the marked words and for "trimestre" among
    // the unmarked ones, so both must stay in this list.
    static const char* const paraules[] = {
        "la", "declaración", "del", "impuesto", "sobre", "el", "valor", "añadido", "se", "presenta", "cada",
        "trimestre", "ante", "la", "agencia", "tributaria", "con", "las", "retenciones", "practicadas", "a",
        "los", "trabajadores", "y", "profesionales", "de", "la", "empresa", "impuestto", "declaracion", "cuota",
        "resultado", "liquidación", "ejercicio", "sociedades", "base", "imponible", "deducible", "retencion"};
    constexpr int nombre = int(sizeof(paraules) / sizeof(paraules[0]));
    QStringList linies;
    QStringList linia;
    for (int i = 0; i < kParaulesMemoBench; ++i) {
        // With 39 entries and a step of 7, which shares no factor with 39, each run of 39 words
        // uses every entry once; i / nombre shifts the next run by one. So i = 0 gives entry 0, i
        // = 1 entry 7, and i = 39 gives 274 % 39 = 1. The text is the same on every run.
        linia << QString::fromUtf8(paraules[(i * 7 + i / nombre) % nombre]);
        if (linia.size() == 12) {
            linies << linia.join(u' ');
            linia.clear();
        }
    }
    // 5,000 words make 416 full lines and leave 8 words, which would be lost without this last
    // short line.
    if (!linia.isEmpty())
        linies << linia.join(u' ');
    return linies.join(u'\n');
}

// QApplication keeps references to argc and argv, so they are members declared before it and
// outlive it. Members are destroyed in reverse order, so the memo goes before the application it
// needs as a widget.
struct EntornCorrectorBench {
    int argc = 1;
    char nom[16] = "spelling_bench";
    char* argv[2] = {nom, nullptr};
    std::unique_ptr<QApplication> aplicacio;
    OldDataFixture fixture;
    std::unique_ptr<TM61Memo> memo;
    std::unique_ptr<Hunspell> hunspell;
    QString text;
    QStringList paraules;

    EntornCorrectorBench()
    {
        aplicacio = std::make_unique<QApplication>(argc, argv);
        // The installation's main dictionaries in the program folder.
        M61GLOB->CarpetaPrograma = QDir(QStringLiteral(OLDSHELL_DATA_DIR)).absolutePath() + u'/';
        M61GLOB->LletraUsuari = QLatin1Char('A');
        text = TextMemoBench();
        // Splitting on any white space also cuts at the line breaks, so the bare loop spells
        // exactly the words the memo holds.
        paraules = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        memo = std::make_unique<TM61Memo>();
        memo->setPlainText(text);
        tW23CorrectorOrtografic* servei = DonaCorrector();
        servei->RegistraControl(memo.get(), false);
        servei->PosaCorreccioViva(true);
        hunspell = std::make_unique<Hunspell>("/usr/share/hunspell/es_ES.aff", "/usr/share/hunspell/es_ES.dic");
    }
};

EntornCorrectorBench& entornCorrectorBench()
{
    // Built on the first call and kept until the process ends, so loading dictionaries and filling
    // the memo stay outside the measured times and repetitions share one memo.
    static std::unique_ptr<EntornCorrectorBench> instancia = std::make_unique<EntornCorrectorBench>();
    return *instancia;
}

double SegonsCorrectorBench(const std::function<void()>& parFeina)
{
    QElapsedTimer rellotge;
    rellotge.start();
    parFeina();
    return rellotge.nsecsElapsed() / 1e9;
}

// Repeated words are spelled again each time, and the conversion to UTF-8 falls inside the
// measured time.
int ErradesNues(Hunspell& parHunspell, const QStringList& parParaules)
{
    int errades = 0;
    for (const QString& paraula : parParaules)
        errades += !parHunspell.spell(paraula.toStdString());
    return errades;
}

void BM_CorreccioVivaMemoContraHunspellNu(benchmark::State& state)
{
    EntornCorrectorBench& entorn = entornCorrectorBench();
    tW23CorrectorOrtografic* servei = DonaCorrector();
    // Without an engine or live marks on the memo, RefrescaMarques would have nothing to measure,
    // so the process ends with an error instead of reporting a figure.
    if (!servei->Motor() || !TeMarquesOrtografiques(entorn.memo.get())) {
        std::fprintf(stderr, "El memo no es revisa mentre s'escriu\n");
        std::exit(1);
    }
    double nua = 0;
    double viva = 0;
    for (auto _ : state) {
        int errades = 0;
        nua += SegonsCorrectorBench([&] { errades = ErradesNues(*entorn.hunspell, entorn.paraules); });
        const double ara = SegonsCorrectorBench([&] { servei->RefrescaMarques(); });
        // Checked after both times are taken, so its cost is in neither: the bare loop must find
        // errors, the misspelt word must be marked and the correct one must not.
        if (errades == 0 || !TeMarcaOrtografica(entorn.memo.get(), QStringLiteral("impuestto"))
            || TeMarcaOrtografica(entorn.memo.get(), QStringLiteral("trimestre"))) {
            std::fprintf(stderr, "Comprovació fallida: %d errades nues\n", errades);
            std::exit(1);
        }
        viva += ara;
        // The reported time is the service's alone; the bare loop appears just in the counters.
        state.SetIterationTime(ara);
    }
    // A ratio of the sums over all iterations, not a mean of ratios: 0.06 s against 0.02 s gives
    // 3.
    state.counters["viva/hunspell_nu"] = viva / nua;
    state.counters["hunspell_nu_ms"] = 1000 * nua / double(state.iterations());
    state.counters["paraules"] = double(entorn.paraules.size());
}

BENCHMARK(BM_CorreccioVivaMemoContraHunspellNu)->Apply(RepeticionsTempsManual);

}  // namespace

BENCHMARK_MAIN();
