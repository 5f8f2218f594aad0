// A 2,000-row list of six fields exported to CSV and to TXT, beside the same list exported
// to an Excel 97 workbook: text files convert every field to the OEM code page, and must
// not cost more than the workbook for it.

#include "Llistats.Motor.Document.h"
#include "M72.Defs.TaulaTemporal.h"
#include "TextItems.h"

#include <benchmark/benchmark.h>

#include <QBuffer>

// A failed check fails the run (read by main()).
bool gExportacioTexteFallada = false;

namespace {

constexpr int kFiles = 2000;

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

void Exporta(benchmark::State& state, tLLTipusDestiImpressio parDesti)
{
    tLLDocument document;
    Llistat(document);
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        if (!document.InicialitzaImprimir(&Dades(), {}, &buffer, parDesti)) {
            Falla(state, "the export did not start");
            return;
        }
        for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
             n = document.DonaSeguentPlanaaImprimir())
            document.ImprimirPlana(n);
        document.FinalitzaImprimir();
        bytes = buffer.size();
        const bool text = parDesti == tLLTDIExportCSV || parDesti == tLLTDIExportTXT;
        if ((text && buffer.data().count("\r\n") != kFiles) || bytes == 0 || !document.UltimError.isEmpty()) {
            Falla(state, "wrong output");
            return;
        }
    }
    state.counters["rows_per_second"] = benchmark::Counter(double(kFiles) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["bytes"] = double(bytes);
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

}  // namespace
