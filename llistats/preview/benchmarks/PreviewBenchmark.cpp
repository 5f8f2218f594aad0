// The preview's page cache on a list of 5,000 pages: pages per second rendered into the cache
// beside the engine's bare page loop on a recording canvas; cached pages shown per second
// beside the bare replay of the same page from memory; and the check that memory does not
// grow with the pages (beyond each cache's first 32 KB, only 8 bytes of index a page stay in
// memory).

#include "BenchmarkMain.h"
#include "Llistats.Motor.Document.h"
#include "Llistats.Preview.Thread.h"
#include "M72.Defs.TaulaTemporal.h"
#include "PainterCanvas.h"
#include "TextItems.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

namespace {

constexpr int kPages = 5000;

// Connects and fills the table on the first call only; the later calls, from each benchmark's
// Document(), get the same connection. Row X holds X in N and X * 1.25 in IMPORTE, so row 4 has 5.
tM72ConnexioTemporal& Database()
{
    static tM72ConnexioTemporal db;
    if (!db.Connected()) {
        db.Connect();
        db.ExecuteScript(QStringLiteral(
            "CREATE TABLE L (N INTEGER, NOMBRE VARCHAR(40), IMPORTE DOUBLE);\n"
            "INSERT INTO L WITH RECURSIVE S(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM S WHERE X < %1) "
            "SELECT X, 'Cliente número ' || X, X * 1.25 FROM S;\n").arg(kPages));
    }
    return db;
}

// One row a page: a band taller than half the sheet.
std::unique_ptr<tLLDocument> Document()
{
    auto document = std::make_unique<tLLDocument>();
    auto* informe = new tLLInforme(document.get());
    informe->SQL = QStringLiteral("SELECT * FROM L ORDER BY N");
    informe->Papel.Tipo = tLLTP_DINA4;
    tLLBanda* banda = informe->Bandas()->fGetBanda(0);
    // Two such bands would need 32 cm, more than the 29.7 cm height of an A4 sheet, so each row
    // starts a page and kPages rows give kPages pages.
    banda->HeightCm = 16;
    for (int i = 0; i < 3; ++i) {
        auto* f = new tLLFormula(banda);
        f->Formula = i == 0 ? QStringLiteral("N") : i == 1 ? QStringLiteral("NOMBRE") : QStringLiteral("IMPORTE");
        f->TipoCampo = i == 1 ? tLLtcpCaracter : tLLtcpNumerico;
        // The three fields step down the band diagonally, at 0, 5 and 10 cm from the left and 0, 1
        // and 2 cm from the top.
        f->LeftCm = i * 5;
        f->TopCm = i;
        f->WidthCm = 5;
        f->HeightCm = 0.5;
    }
    document->InicialitzaImprimir(&Database(), {}, static_cast<tLLImpressora*>(nullptr), tLLTDIPreview);
    return document;
}

// The second number of statm is the resident size in memory pages, counted here as 4096 bytes
// each. Where the file can't be opened the result is 0, and a growth computed from two such
// readings is 0 too.
long ResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> camps = status.readAll().split(' ');
    return camps.size() > 1 ? camps.at(1).toLong() * 4096 : 0;
}

// Renders the whole document into three fresh caches, then checks the page count and the memory
// growth before it reports pages per second.
void PagesIntoTheCache(benchmark::State& parState)
{
    for (auto _ : parState) {
        auto document = Document();
        TCacheStream cache, cachePautat, cacheHint;
        tLLCachesPreview caches{&cache, &cachePautat, &cacheHint};
        tM72Metafile meta, metaPautat;
        long residentA1000 = 0;
        int n = 1;
        while (!document->EstaTotImpres() && RenderitzaPlanaACache(n, document.get(), meta, caches, metaPautat)) {
            // The baseline is taken after 1000 pages, so what the first pages allocate once is not
            // counted as growth; the remaining 4000 pages are what is measured.
            if (n == 1000)
                residentA1000 = ResidentBytes();
            ++n;
        }
        if (cache.UltimaPagina() != kPages) {
            parState.SkipWithError("the cache does not hold every page");
            return;
        }
        const long creixement = ResidentBytes() - residentA1000;
        const qint64 bytesCache = cache.MidaFitxer() + cachePautat.MidaFitxer() + cacheHint.MidaFitxer();
        parState.counters["cache_MB"] = double(bytesCache) / 1e6;
        parState.counters["rss_growth_MB"] = double(creixement) / 1e6;
        // The address sanitizer keeps freed blocks resident (its quarantine): the growth says
        // nothing there.
#if !defined(__SANITIZE_ADDRESS__)
        if (creixement >= bytesCache / 10) {
            parState.SkipWithError("resident memory grows with the cached pages");
            return;
        }
#endif
        document->FinalitzaImprimir();
    }
    parState.SetItemsProcessed(parState.iterations() * kPages);
}
// One iteration already renders 5000 pages, so the library is not left to choose a repeat count.
BENCHMARK(PagesIntoTheCache)->Unit(benchmark::kMillisecond)->Iterations(1);

void BarePageLoop(benchmark::State& parState)
{
    for (auto _ : parState) {
        auto document = Document();
        for (int n = 1; !document->EstaTotImpres(); ++n) {
            // Both canvases are new for each page, so the records of one page are released before
            // the next is printed.
            tLLCanvasGravador canvas(96, MesuraTexteReal);
            tLLCanvasGravador pautat(96, MesuraTexteReal);
            // A false return alone does not end the loop: it stops only if the document's page
            // count did not reach n either, which also keeps it from running on without progress.
            if (!document->ImprimirPlana(n, &canvas, &pautat) && document->NumPlanaDocument() < n)
                break;
        }
        if (document->NumPlanaDocument() != kPages) {
            parState.SkipWithError("the bare loop did not print every page");
            return;
        }
        document->FinalitzaImprimir();
    }
    parState.SetItemsProcessed(parState.iterations() * kPages);
}
BENCHMARK(BarePageLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first 200 pages, cached once, then shown from the cache again and again.
struct Cached {
    Cached()
    {
        document = Document();
        // The struct points at its own caches, so an instance must stay where it was built; both
        // users keep it in a static.
        caches = {&cache, &cachePautat, &cacheHint};
        tM72Metafile metaPautat;
        for (int n = 1; n <= 200; ++n)
            RenderitzaPlanaACache(n, document.get(), meta, caches, metaPautat);
        // An A4 sheet at 96 pixels per inch measures 793.7 by 1122.5 pixels; the whole part is
        // taken.
        meta.Mida = QSize(793, 1122);
    }
    std::unique_ptr<tLLDocument> document;
    TCacheStream cache, cachePautat, cacheHint;
    tLLCachesPreview caches;
    tM72Metafile meta;
};

void CachedPagesShown(benchmark::State& parState)
{
    // Static, so that the 200 pages are rendered once even when the library calls this function
    // several times to settle the iteration count.
    static Cached dades;
    QImage imatge(794, 1123, QImage::Format_RGB32);
    int n = 0;
    for (auto _ : parState) {
        // Cycles through 1 to 200: 0 gives 1, 199 gives 200, and 200 gives 1 again.
        n = n % 200 + 1;
        if (!dades.cache.PosicionaLecturaEnPagina(n) || !dades.cache.LlegeixPagina(dades.meta.Registres, dades.meta.Dpi)) {
            parState.SkipWithError("page not in the cache");
            return;
        }
        imatge.fill(Qt::white);
        QPainter painter(&imatge);
        dades.meta.Draw(painter, imatge.rect());
    }
    parState.SetItemsProcessed(parState.iterations());
}
BENCHMARK(CachedPagesShown);

void BareReplayFromMemory(benchmark::State& parState)
{
    static Cached dades;
    // The page is read before the timed loop, so the iterations measure only the fill and the
    // replay. The difference from CachedPagesShown is therefore mostly the cost of reading the
    // cache.
    dades.cache.PosicionaLecturaEnPagina(100);
    tLLPaginaGravada pagina;
    double dpi = 96;
    dades.cache.LlegeixPagina(pagina, dpi);
    QImage imatge(794, 1123, QImage::Format_RGB32);
    for (auto _ : parState) {
        imatge.fill(Qt::white);
        QPainter painter(&imatge);
        ReprodueixPagina(pagina, dpi, painter);
    }
    parState.SetItemsProcessed(parState.iterations());
}
BENCHMARK(BareReplayFromMemory);

}  // namespace

int main(int argc, char** argv)
{
    // Painting text on a QImage needs the font system, which exists only while a QGuiApplication
    // does, so it is created before the benchmarks run.
    QGuiApplication app(argc, argv);
    return RunCheckedBenchmarks(argc, argv);
}
