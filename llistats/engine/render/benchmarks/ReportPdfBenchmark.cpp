// Pages per second of a plain banded list of 10,000 rows exported to PDF, beside the bare
// QPdfWriter drawing the same texts at the same places, and the two measured in turns in the
// same run: the ratio is what the report engine adds (the goal is 1.5).

#include "Llistats.Motor.Document.h"
#include "M72.Defs.TaulaTemporal.h"
#include "ReportRender.h"
#include "TextItems.h"

#include "BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <ctime>
#include <vector>

extern bool gExportacioTexteFallada;
bool MergeBenchmarkFailed();

namespace {

const int kRows = FullOrBrief(10000, 200);
// A failed check fails the run, not only the benchmark's line.
bool gFailed = false;

void Fail(benchmark::State& parState, const char* parWhy)
{
    gFailed = true;
    parState.SkipWithError(parWhy);
}
constexpr double kLineCm = 0.5;

tM72ConnexioTemporal& Database()
{
    static tM72ConnexioTemporal db;
    if (!db.Connected()) {
        db.Connect();
        db.ExecuteScript(QStringLiteral(
            "CREATE TABLE L (N INTEGER, NOMBRE VARCHAR(40), IMPORTE DOUBLE);\n"
            "INSERT INTO L WITH RECURSIVE S(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM S WHERE X < %1) "
            "SELECT X, 'Cliente número ' || X, X * 1.25 FROM S;\n").arg(kRows));
    }
    return db;
}

// The list of 10,000 rows, three formulas a line, on A4.
struct Llistat {
    Llistat()
    {
        auto* informe = new tLLInforme(&Document);
        informe->SQL = QStringLiteral("SELECT * FROM L ORDER BY N");
        informe->Papel.Tipo = tLLTP_DINA4;
        tLLBanda* band = informe->Bandas()->fGetBanda(0);
        band->HeightCm = kLineCm;
        const char* formulas[] = {"N", "NOMBRE", "IMPORTE"};
        for (int i = 0; i < 3; ++i) {
            auto* formula = new tLLFormula(band);
            formula->Formula = QString::fromLatin1(formulas[i]);
            formula->LeftCm = 1 + i * 6;
            formula->WidthCm = 5.5;
            formula->TipoCampo = i == 2 ? tLLtcpMonedaPrograma : tLLtcpCaracter;
        }
    }

    // The PDF's page count, or 0 when the export failed or wrote no PDF.
    int Exporta()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!Document.InicialitzaImprimir(&Database(), {}, &buffer, tLLTDIExportPDF))
            return 0;
        for (int n = Document.DonaSeguentPlanaaImprimir(); !Document.EstaTotImpres() && n != -1;
             n = Document.DonaSeguentPlanaaImprimir())
            Document.ImprimirPlana(n);
        const int pages = Document.NumPlanaDocument();
        Document.FinalitzaImprimir();
        Bytes = buffer.data().size();
        return buffer.data().startsWith("%PDF") ? pages : 0;
    }

    tLLDocument Document;
    qint64 Bytes = 0;
};

const int kPages = (kRows + 58) / 59;

void ReportToPdf(benchmark::State& state)
{
    Llistat llistat;
    int pages = 0;
    for (auto _ : state) {
        pages = llistat.Exporta();
        if (pages != kPages) {
            Fail(state, "wrong page count or no PDF");
            return;
        }
    }
    state.counters["pages"] = pages;
    state.counters["pdf_bytes"] = double(llistat.Bytes);
    state.counters["pages_per_second"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(ReportToPdf)->Unit(benchmark::kMillisecond);

// The same texts at the same places straight onto QPdfWriter; the page count.
int BarePdf(qint64& parBytes)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int pages = 1;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(cLLResolucioPDF);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(10 * cLLResolucioPDF / 72);
        painter.setFont(font);
        const int line = int(kLineCm / 2.54 * cLLResolucioPDF);
        const int width = int(5.5 / 2.54 * cLLResolucioPDF);
        int y = 0;
        for (int row = 1; row <= kRows; ++row) {
            if (y + line > int(29.7 / 2.54 * cLLResolucioPDF)) {
                writer.newPage();
                ++pages;
                y = 0;
            }
            const QString texts[] = {QString::number(row), QStringLiteral("Cliente número %1").arg(row),
                                     QString::number(row * 1.25, 'f', 2)};
            for (int i = 0; i < 3; ++i)
                painter.drawText(QRect(int((1 + i * 6) / 2.54 * cLLResolucioPDF), y, width, line),
                                 Qt::AlignLeft | Qt::AlignTop, texts[i]);
            y += line;
        }
        painter.end();
    }
    parBytes = buffer.data().size();
    return pages;
}

void BareQPdfWriter(benchmark::State& state)
{
    int pages = 0;
    qint64 bytes = 0;
    for (auto _ : state)
        pages = BarePdf(bytes);
    state.counters["pages"] = pages;
    state.counters["pdf_bytes"] = double(bytes);
    state.counters["pages_per_second"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BareQPdfWriter)->Unit(benchmark::kMillisecond);

// The thread's processor time: other builds on the machine slow the wall clock of either side.
double Processador()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

// The list and the bare writer in turns, each pair in the same iteration; the iteration's time
// is the list's.
void ReportAgainstBare(benchmark::State& state)
{
    Llistat llistat;
    qint64 bareBytes = 0;
    if (llistat.Exporta() != kPages || BarePdf(bareBytes) != kPages) {  // fonts and pages warmed up
        Fail(state, "wrong page count or no PDF");
        return;
    }
    double report = 0, bare = 0;
    for (auto _ : state) {
        double start = Processador();
        const int pages = llistat.Exporta();
        const double reportTime = Processador() - start;
        start = Processador();
        BarePdf(bareBytes);
        bare += Processador() - start;
        report += reportTime;
        if (pages != kPages) {
            Fail(state, "wrong page count or no PDF");
            return;
        }
        state.SetIterationTime(reportTime);
    }
    state.counters["report/bare"] = report / bare;
    state.counters["report_bytes/bare_bytes"] = double(llistat.Bytes) / double(bareBytes);
}

double minimum(const std::vector<double>& parValues)
{
    return *std::min_element(parValues.begin(), parValues.end());
}
double maximum(const std::vector<double>& parValues)
{
    return *std::max_element(parValues.begin(), parValues.end());
}
// Several runs, of which the median, spread, minimum and maximum are printed.
BENCHMARK(ReportAgainstBare)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(FullOrBrief(3, 1))
    ->Repetitions(BenchmarkRounds(5))
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", minimum)
    ->ComputeStatistics("max", maximum);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    RegistraExportacionsRender();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return gFailed || gExportacioTexteFallada || MergeBenchmarkFailed() ? 1 : 0;
}
