// Pages per second of a plain banded list of 10,000 rows exported to PDF, beside the bare
// QPdfWriter drawing the same texts at the same places.

#include "Llistats.Motor.Document.h"
#include "M72.Defs.TaulaTemporal.h"
#include "ReportRender.h"
#include "TextItems.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

extern bool gExportacioTexteFallada;

namespace {

constexpr int kRows = 10000;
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

void ReportToPdf(benchmark::State& state)
{
    tLLDocument document;
    auto* informe = new tLLInforme(&document);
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
    int pages = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!document.InicialitzaImprimir(&Database(), {}, &buffer, tLLTDIExportPDF)) {
            Fail(state, "the export did not start");
            return;
        }
        for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
             n = document.DonaSeguentPlanaaImprimir())
            document.ImprimirPlana(n);
        pages = document.NumPlanaDocument();
        document.FinalitzaImprimir();
        if (pages != (kRows + 58) / 59 || !buffer.data().startsWith("%PDF")) {
            Fail(state, "wrong page count or no PDF");
            return;
        }
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(ReportToPdf)->Unit(benchmark::kMillisecond);

void BareQPdfWriter(benchmark::State& state)
{
    int pages = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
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
        pages = 1;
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
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BareQPdfWriter)->Unit(benchmark::kMillisecond);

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
    return gFailed || gExportacioTexteFallada ? 1 : 0;
}
