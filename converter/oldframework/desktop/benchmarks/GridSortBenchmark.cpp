// Sorting the old string grid by an amount column (20,000 company rows: key lines built from the
// cells, sorted, written back, the cursor relocated) against a plain QTableWidget doing the same
// reads, keys, sort and writes with Qt's own calls, and against the sort of prebuilt key lines alone
// (the old floor, which reads and writes nothing).

#include "M61SGRID.h"

#include <QApplication>
#include <QCollator>
#include <QSignalBlocker>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

// The number of rows that each of the three benchmarks sorts. The grid and table runs put the
// cursor on row 10000 and expect it to end on the row whose first cell is files[10000][0],
// "10001".
constexpr int kFiles = 20000;
constexpr int kColumnaImport = 4;

// The fixed seed gives the same rows on each call, so the benchmarks sort equal data. Names are
// numbered backwards (the first row is "Empresa 20000, S.L."), and amounts run from -50000,00 to
// 500000,00.
QList<QStringList> FilesEmpreses()
{
    std::mt19937 atzar(107);
    std::uniform_int_distribution<int> cents(-5000000, 50000000);
    QList<QStringList> files;
    files.reserve(kFiles);
    for (int i = 0; i < kFiles; ++i) {
        // The amount is drawn in cents and written with a decimal comma: -123456 gives "-1234,56",
        // and 705 gives "7,05" because the remainder is padded to two digits.
        const int import = cents(atzar);
        files << QStringList{QString::number(i + 1), QStringLiteral("Empresa %1, S.L.").arg(kFiles - i),
                             QStringLiteral("B%1").arg(50000000 + i), QStringLiteral("31/12/2017"),
                             QStringLiteral("%1,%2").arg(import / 100).arg(std::abs(import % 100), 2, 10, QLatin1Char('0')),
                             QStringLiteral("0")};
    }
    return files;
}

// Shared by the grid's callback, the prebuilt key lines and the bare key, so that the three build
// keys of the same width and decimals.
TSTipusCella TipusImport()
{
    TSTipusCella tipus;
    tipus.Tipus = TM61TipusEdit::tMoneda;
    tipus.Longitud = 14;
    tipus.Decimals = 2;
    return tipus;
}

// Data row f goes to grid row f + 1, which is why the row count is one more than the data; row 0
// is left unwritten.
void Omple(TM61SGrid& parGrid, const QList<QStringList>& parFiles)
{
    parGrid.PosaRowCount(int(parFiles.size()) + 1);
    for (int f = 0; f < parFiles.size(); ++f)
        for (int c = 0; c < parFiles[f].size(); ++c)
            parGrid.PosaCells(c, f + 1, parFiles[f][c]);
}

void BM_OrdenaGridPerImport(benchmark::State& state)
{
    const QList<QStringList> files = FilesEmpreses();
    TM61SGrid grid;
    grid.PosaColumnes(5, 1);
    grid.resize(800, 600);
    grid.OnGetEditType = [](TM61SGrid*, int parCol, int, TSTipusCella& parTipus) {
        if (parCol == kColumnaImport)
            parTipus = TipusImport();
    };
    for (auto _ : state) {
        // Each iteration leaves the grid sorted, so it is refilled and the cursor put back with
        // the clock stopped; otherwise a second pass would time sorted input.
        state.PauseTiming();
        Omple(grid, files);
        grid.setCurrentCell(kFiles / 2, 1);
        state.ResumeTiming();
        grid.OrdenaPerColumna(kColumnaImport, false);
    }
    // The first column holds unique numbers, so this one cell proves that the cursor followed its
    // row through the sort.
    if (grid.Cells(0, grid.Row()) != files[kFiles / 2][0])
        state.SkipWithError("the cursor lost its row");
}

void BM_OrdenacioNuaLiniesClau(benchmark::State& state)
{
    const QList<QStringList> files = FilesEmpreses();
    QStringList linies;
    for (const QStringList& fila : files)
        linies << m61sgrid::LiniaOrdenacio(m61sgrid::ClauOrdenacio(TipusImport(), fila[kColumnaImport]), fila);
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (auto _ : state) {
        state.PauseTiming();
        // The copy shares its data with linies until the non-const begin() below detaches it, so
        // linies keeps its unsorted order for another iteration.
        QStringList copia = linies;
        state.ResumeTiming();
        std::stable_sort(copia.begin(), copia.end(),
                         [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
        benchmark::DoNotOptimize(copia);
    }
}

// The amount's key as the old grid lays it out: thousands grouped, two decimals, right-aligned.
QString ClauImportNua(const QString& parCella, int parLongitud)
{
    // The cell must contain a comma, as the generated amounts do. With length 14, "-1234,56"
    // becomes "-1.234,56" behind five spaces.
    const qsizetype coma = parCella.indexOf(u',');
    QString enters = parCella.left(coma);
    const bool negatiu = enters.startsWith(u'-');
    // The sign is taken off before grouping; left in place, "-123" would count as four characters
    // and become "-.123".
    if (negatiu)
        enters.remove(0, 1);
    // Working from the right keeps the positions still to come valid: "1234567" gets its first dot
    // at 4 and the next at 1, giving "1.234.567".
    for (qsizetype i = enters.size() - 3; i > 0; i -= 3)
        enters.insert(i, u'.');
    QString clau = (negatiu ? QStringLiteral("-") : QString()) + enters + u',' + parCella.mid(coma + 1);
    return QString(parLongitud - clau.size(), u' ') + clau;
}

// Writes into existing items, so the table must already have one in each cell; item() returns null
// for a cell that was never given one.
void OmpleTaula(QTableWidget& parTaula, const QList<QStringList>& parFiles)
{
    for (int f = 0; f < parFiles.size(); ++f)
        for (int c = 0; c < parFiles[f].size(); ++c)
            parTaula.item(f, c)->setText(parFiles[f][c]);
}

void BM_OrdenacioNuaTaulaQt(benchmark::State& state)
{
    const QList<QStringList> files = FilesEmpreses();
    // The comparison is fair only if both sides sort by the same key, so a single differing key
    // ends the benchmark before anything is timed.
    for (const QStringList& fila : files)
        if (ClauImportNua(fila[kColumnaImport], TipusImport().Longitud) !=
            m61sgrid::ClauOrdenacio(TipusImport(), fila[kColumnaImport])) {
            state.SkipWithError("the bare key differs from the grid's");
            return;
        }
    const int columnes = int(files.first().size());
    QTableWidget taula(kFiles, columnes);
    taula.resize(800, 600);
    for (int f = 0; f < kFiles; ++f)
        for (int c = 0; c < columnes; ++c)
            taula.setItem(f, c, new QTableWidgetItem);
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const QChar separador(2);
    for (auto _ : state) {
        state.PauseTiming();
        OmpleTaula(taula, files);
        taula.setCurrentCell(kFiles / 2, 1);
        state.ResumeTiming();
        const int filaActual = taula.currentRow();
        QStringList linies;
        QList<QStringList> celles;
        linies.reserve(kFiles);
        celles.reserve(kFiles);
        for (int f = 0; f < kFiles; ++f) {
            QStringList fila;
            fila.reserve(columnes);
            for (int c = 0; c < columnes; ++c)
                fila << taula.item(f, c)->text();
            // The cells follow the key in the line, so rows with equal amounts are decided by the
            // text after it, beginning with the row number.
            QString linia = ClauImportNua(fila.at(kColumnaImport), TipusImport().Longitud) + separador;
            for (const QString& cella : fila)
                linia += cella + separador;
            linies << linia;
            celles << std::move(fila);
        }
        // ordre[i] is the old row that belongs at new row i. Sorting indices leaves linies and
        // celles in place, so one index serves both.
        QList<qsizetype> ordre(kFiles);
        std::iota(ordre.begin(), ordre.end(), qsizetype(0));
        std::stable_sort(ordre.begin(), ordre.end(), [&](qsizetype a, qsizetype b) {
            return collator.compare(linies.at(a), linies.at(b)) < 0;
        });
        int novaFila = filaActual;
        {
            // With the model's signals blocked, the 120,000 setText calls below do not each notify
            // the view.
            const QSignalBlocker silenci(taula.model());
            for (int i = 0; i < kFiles; ++i) {
                // The texts come from celles, not from the table, because rows written earlier in
                // this loop have already lost their old contents.
                for (int c = 0; c < columnes; ++c)
                    taula.item(i, c)->setText(celles.at(ordre.at(i)).at(c));
                if (ordre.at(i) == filaActual)
                    novaFila = i;
            }
        }
        // This must stay outside the blocker's scope, or the signal would be dropped and the view
        // would not learn of the new texts.
        emit taula.model()->dataChanged(taula.model()->index(0, 0), taula.model()->index(kFiles - 1, columnes - 1));
        taula.setCurrentCell(novaFila, 1);
    }
    if (taula.item(taula.currentRow(), 0)->text() != files[kFiles / 2][0])
        state.SkipWithError("the cursor lost its row");
}

double Minim(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Maxim(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// One iteration per repetition, seven repetitions: the minimum and maximum are taken over seven
// timings, so Minim and Maxim do not meet an empty vector.
void Repeticions(benchmark::internal::Benchmark* parBenchmark)
{
    parBenchmark->Iterations(1)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", Minim)
        ->ComputeStatistics("max", Maxim)
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_OrdenaGridPerImport)->Apply(Repeticions);
BENCHMARK(BM_OrdenacioNuaLiniesClau)->Apply(Repeticions);
BENCHMARK(BM_OrdenacioNuaTaulaQt)->Apply(Repeticions);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is built, so this has to come first. A
    // platform already set in the environment is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplicacio(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
