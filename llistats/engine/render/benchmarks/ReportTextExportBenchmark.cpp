// A 2,000-row list of six fields exported to CSV and to TXT, beside the same list exported
// to an Excel 97 workbook: text files convert every field to the OEM code page, and must
// not cost more than the workbook for it. ExportaCSVContraXLS97 runs both in each iteration
// and gives the ratio (the goal: at most 1).

#include "Llistats.Motor.Document.h"
#include "M72.Defs.TaulaTemporal.h"
#include "TextItems.h"

#include "BenchmarkMain.h"
#include "BenchmarkStatistics.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>

// A failed check fails the run (read by main()).
bool gExportacioTexteFallada = false;

namespace {

const int kFiles = FullOrBrief(2000, 100);

void Falla(benchmark::State& parState, const char* parWhy)
{
    gExportacioTexteFallada = true;
    parState.SkipWithError(parWhy);
}

tM72ConnexioTemporal& Dades()
{
    static tM72ConnexioTemporal db;
    if (!db.Connected()) {
        db.Connect();
        db.ExecuteScript(QStringLiteral(
            "CREATE TABLE M (N INTEGER, NOMBRE VARCHAR(40), CONCEPTO VARCHAR(40), IMPORTE DOUBLE, FECHA DATE);\n"
            "INSERT INTO M WITH RECURSIVE S(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM S WHERE X < %1) "
            "SELECT X, 'Peña Muñoz ' || X, 'Cuota – 5 €', X * 1.25, '2018-03-05' FROM S;\n").arg(kFiles));
    }
    return db;
}

void Llistat(tLLDocument& parDocument)
{
    auto* informe = new tLLInforme(&parDocument);
    informe->SQL = QStringLiteral("SELECT * FROM M ORDER BY N");
    informe->Papel.Tipo = tLLTP_DINA4;
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    band->HeightCm = 0.5;
    const struct {
        const char* formula;
        tLLTipoCampoFormula tipus;
        int amplada;
    } camps[] = {{"N", tLLtcpNumerico, 6},           {"NOMBRE", tLLtcpCaracter, 30},
                 {"CONCEPTO", tLLtcpCaracter, 20}, {"IMPORTE", tLLtcpMonedaPrograma, 12},
                 {"FECHA", tLLtcpFecha, 10},       {"N * 2", tLLtcpNumerico, 8}};
    double left = 0;
    for (const auto& camp : camps) {
        auto* formula = new tLLFormula(band);
        formula->Formula = QString::fromLatin1(camp.formula);
        formula->TipoCampo = camp.tipus;
        formula->AnchuraAlExportar = camp.amplada;
        formula->LeftCm = left;
        formula->WidthCm = 3;
        left += 3.2;
    }
}

// One export of the list; the bytes written, or -1 (the state failed) for a wrong output.
qint64 UnaExportacio(benchmark::State& state, tLLDocument& parDocument, tLLTipusDestiImpressio parDesti)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!parDocument.InicialitzaImprimir(&Dades(), {}, &buffer, parDesti)) {
        Falla(state, "the export did not start");
        return -1;
    }
    for (int n = parDocument.DonaSeguentPlanaaImprimir(); !parDocument.EstaTotImpres() && n != -1;
         n = parDocument.DonaSeguentPlanaaImprimir())
        parDocument.ImprimirPlana(n);
    parDocument.FinalitzaImprimir();
    const bool text = parDesti == tLLTDIExportCSV || parDesti == tLLTDIExportTXT;
    if ((text && buffer.data().count("\r\n") != kFiles) || buffer.size() == 0 || !parDocument.UltimError.isEmpty()) {
        Falla(state, "wrong output");
        return -1;
    }
    return buffer.size();
}

void Exporta(benchmark::State& state, tLLTipusDestiImpressio parDesti)
{
    tLLDocument document;
    Llistat(document);
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = UnaExportacio(state, document, parDesti);
        if (bytes < 0)
            return;
    }
    state.counters["rows_per_second"] = benchmark::Counter(double(kFiles) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["bytes"] = double(bytes);
}

// CSV and Excel 97 one after the other in each iteration, so that both meet the same load;
// the time is the CSV export's.
void ExportaCSVContraXLS97(benchmark::State& state)
{
    tLLDocument document;
    Llistat(document);
    double csv = 0;
    double xls = 0;
    for (auto _ : state) {
        QElapsedTimer rellotge;
        rellotge.start();
        if (UnaExportacio(state, document, tLLTDIExportCSV) < 0)
            return;
        const double araCsv = rellotge.nsecsElapsed() / 1e9;
        rellotge.restart();
        if (UnaExportacio(state, document, tLLTDIExportXLS97) < 0)
            return;
        xls += rellotge.nsecsElapsed() / 1e9;
        csv += araCsv;
        state.SetIterationTime(araCsv);
    }
    state.counters["csv/xls97"] = csv / xls;
    state.counters["xls97_ms"] = 1000 * xls / double(state.iterations());
}

void ExportaCSV(benchmark::State& state)
{
    Exporta(state, tLLTDIExportCSV);
}
void ExportaTXT(benchmark::State& state)
{
    Exporta(state, tLLTDIExportTXT);
}
void ExportaXLS97(benchmark::State& state)
{
    Exporta(state, tLLTDIExportXLS97);
}
BENCHMARK(ExportaCSV)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportaTXT)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportaXLS97)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportaCSVContraXLS97)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(BenchmarkRounds(5))
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", Minim)
    ->ComputeStatistics("max", Maxim);

}  // namespace
