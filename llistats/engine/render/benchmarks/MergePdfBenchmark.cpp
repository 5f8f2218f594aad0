// A letter of ten merge fields over 1,000 rows exported to PDF, beside the same letter (its
// fields already filled) laid out and drawn 1,000 times onto a bare QPdfWriter: the ratio is what
// the merge adds (query, evaluator, field rules, copies of the text). The bare letters are drawn
// through the report canvas (merge/bare) and, in the same rounds, with QPainter's own calls alone
// (merge/bare_painter: each run's font made once and each run drawn by drawText, as the canvas did
// before it kept its laid-out lines). And the same 1,000 letters run by the engine from the letter
// already filled, the same pages without merging.

#include "Llistats.Motor.Document.h"
#include "Llistats.Motor.Rtf.h"
#include "M72.Defs.TaulaTemporal.h"
#include "PainterCanvas.h"
#include "ReportRender.h"

#include "BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <ctime>
#include <functional>

namespace merge_benchmark {

const int kCartes = FullOrBrief(1000, 20);
bool gMergeFailed = false;

const char* const kFields[] = {"N", "NOMBRE", "NIF", "DOMICILIO", "CP", "POBLACION", "PROVINCIA", "IMPORTE", "FECHA", "REF"};

tM72ConnexioTemporal& BaseCartes()
{
    static tM72ConnexioTemporal db;
    if (!db.Connected()) {
        db.Connect();
        db.ExecuteScript(QStringLiteral(
            "CREATE TABLE CARTAS (N INTEGER, NOMBRE VARCHAR(40), NIF VARCHAR(9), DOMICILIO VARCHAR(40), CP VARCHAR(5), "
            "POBLACION VARCHAR(30), PROVINCIA VARCHAR(20), IMPORTE DOUBLE, FECHA DATE, REF VARCHAR(12));\n"
            "INSERT INTO CARTAS WITH RECURSIVE S(X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM S WHERE X < %1) "
            "SELECT X, 'Cliente número ' || X, printf('%08dA', X), 'Calle Mayor ' || X, '28001', 'Madrid', 'Madrid', "
            "X * 1.25, '2026-03-05', 'REF-' || X FROM S;\n")
                             .arg(kCartes));
    }
    return db;
}

// The letter: a paragraph around each field, on A4.
QByteArray Letter(bool parFilled)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\margl1134\\margr1134"
                     "\\margt1134\\margb1134\r\n\\pard\\f0\\fs22 ";
    for (const char* field : kFields) {
        rtf += QByteArray("Dato ") + field + ": ";
        if (parFilled)
            rtf += QByteArray("valor de ") + field;
        else
            rtf += QByteArray("{\\field{\\*\\fldinst MERGEFIELD 0030") + field + "}{\\fldrslt x}}";
        rtf += ". Le rogamos compruebe este dato en su pr\\'f3xima visita al despacho.\\par ";
    }
    return rtf + "}";
}

double ProcessadorCartes()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

int MergeToPdf(tLLDocument& parDocument, qint64& parBytes)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!parDocument.InicialitzaImprimir(&BaseCartes(), {}, &buffer, tLLTDIExportPDF))
        return 0;
    for (int n = parDocument.DonaSeguentPlanaaImprimir(); !parDocument.EstaTotImpres() && n != -1;
         n = parDocument.DonaSeguentPlanaaImprimir())
        parDocument.ImprimirPlana(n);
    const int pages = parDocument.NumPlanaDocument();
    parDocument.FinalitzaImprimir();
    parBytes = buffer.data().size();
    return buffer.data().startsWith("%PDF") ? pages : 0;
}

// The bare letters drawn with QPainter's calls alone: a run's font made once, each run drawn
// from its frame's corner.
class PainterSink final : public rtf::PageSink {
public:
    explicit PainterSink(QPainter& parPainter) : fPainter(parPainter), fDpi(parPainter.device()->logicalDpiY()) {}
    void Text(const QRectF& r, const QString& t, const QFont& f, const QColor&) override
    {
        const int size = int(f.pointSizeF());
        if (!fTeFont || f.family() != fFamilia || size != fMida) {
            QFont font(f.family());
            font.setPixelSize(std::max(1, int(std::lround(size * fDpi / 72.0))));
            fPainter.setFont(font);
            fFamilia = f.family();
            fMida = size;
            fTeFont = true;
        }
        const double scale = cLLResolucioPDF / 96.0;
        fPainter.drawText(QRect(int(r.left() * scale), int(r.top() * scale), int(r.width() * scale),
                                int(r.height() * scale)),
                          Qt::AlignTop | Qt::AlignLeft | Qt::TextDontClip, t);
    }
    void Line(const QPointF&, const QPointF&, qreal, const QColor&) override {}
    void Picture(const QRectF&, const QImage&) override {}

private:
    QPainter& fPainter;
    double fDpi;
    bool fTeFont = false;
    QString fFamilia;
    int fMida = 0;
};

// Paints the letters on the sink it is given.
using tPintaCartes = std::function<void(rtf::PageSink&)>;

// The bare sides' PDF of kCartes letters, each a copy of the prefilled text laid out and painted
// on an A4 page of its own without margins at the engine's PDF resolution, through the sink
// parAmbSink makes on the painter; its size in parBytes.
int CartesBaresAPDF(const rtf::RichText& parText, qint64& parBytes,
                    const std::function<void(QPainter&, const tPintaCartes&)>& parAmbSink)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(cLLResolucioPDF);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        parAmbSink(painter, [&](rtf::PageSink& parSink) {
            for (int i = 0; i < kCartes; ++i) {
                if (i > 0)
                    writer.newPage();
                const rtf::RichText copy = parText.Clone();
                const rtf::PageLayout layout(copy);
                layout.PaintPage(0, parSink);
            }
        });
        painter.end();
    }
    parBytes = buffer.data().size();
    return kCartes;
}

int BareLayoutsPainter(const rtf::RichText& parText, qint64& parBytes)
{
    return CartesBaresAPDF(parText, parBytes, [](QPainter& parPainter, const tPintaCartes& parPinta) {
        PainterSink sink(parPainter);
        parPinta(sink);
    });
}

int BareLayouts(const rtf::RichText& parText, qint64& parBytes)
{
    return CartesBaresAPDF(parText, parBytes, [](QPainter& parPainter, const tPintaCartes& parPinta) {
        tLLCanvasPainter canvas(parPainter);
        struct Sink : rtf::PageSink {
            tLLCanvas* Canvas = nullptr;
            double Scale = cLLResolucioPDF / 96.0;
            void Text(const QRectF& r, const QString& t, const QFont& f, const QColor&) override
            {
                tLLFont font;
                font.Name = f.family();
                font.Size = int(f.pointSizeF());
                Canvas->DrawText(QRect(int(r.left() * Scale), int(r.top() * Scale), int(r.width() * Scale),
                                       int(r.height() * Scale)),
                                 t, font, tllTextNoPrefix | tllTextNoClip);
            }
            void Line(const QPointF&, const QPointF&, qreal, const QColor&) override {}
            void Picture(const QRectF&, const QImage&) override {}
        } sink;
        sink.Canvas = &canvas;
        parPinta(sink);
    });
}

void MergeLetterAgainstBareLayouts(benchmark::State& state)
{
    tLLDocument document;
    auto* merge = new tLLFusionRTF(&document);
    merge->SQL = QStringLiteral("SELECT * FROM CARTAS ORDER BY N");
    auto* text = new tLLRTF(merge);
    rtf::RichText filled;
    if (!text->CarregaTexte(Letter(false)) || !rtf::ReadRich(Letter(true), filled)) {
        gMergeFailed = true;
        state.SkipWithError("the letter does not read");
        return;
    }
    qint64 mergeBytes = 0, bareBytes = 0, painterBytes = 0;
    if (MergeToPdf(document, mergeBytes) != kCartes || BareLayouts(filled, bareBytes) != kCartes
        || BareLayoutsPainter(filled, painterBytes) != kCartes) {
        gMergeFailed = true;
        state.SkipWithError("wrong page count or no PDF");
        return;
    }
    // The two bare drawings write PDFs of the same size.
    if (painterBytes != bareBytes) {
        gMergeFailed = true;
        state.SkipWithError("the bare letters drawn by QPainter alone are not the size of the canvas's");
        return;
    }
    double merged = 0, bare = 0, painter = 0;
    for (auto _ : state) {
        double start = ProcessadorCartes();
        const int pages = MergeToPdf(document, mergeBytes);
        const double mergeTime = ProcessadorCartes() - start;
        start = ProcessadorCartes();
        BareLayouts(filled, bareBytes);
        bare += ProcessadorCartes() - start;
        start = ProcessadorCartes();
        BareLayoutsPainter(filled, painterBytes);
        painter += ProcessadorCartes() - start;
        merged += mergeTime;
        if (pages != kCartes) {
            gMergeFailed = true;
            state.SkipWithError("wrong page count");
            return;
        }
        state.SetIterationTime(mergeTime);
    }
    state.counters["merge/bare"] = merged / bare;
    state.counters["merge/bare_painter"] = merged / painter;
    state.counters["pages"] = kCartes;
    state.counters["merge_bytes/bare_bytes"] = double(mergeBytes) / double(bareBytes);
}

double minimumMerge(const std::vector<double>& parValues)
{
    return *std::min_element(parValues.begin(), parValues.end());
}
double maximumMerge(const std::vector<double>& parValues)
{
    return *std::max_element(parValues.begin(), parValues.end());
}
BENCHMARK(MergeLetterAgainstBareLayouts)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(BenchmarkRounds(5))
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", minimumMerge)
    ->ComputeStatistics("max", maximumMerge);

// The same letters through the same engine and query, once merged from the text with its fields
// and once from the text already filled: the ratio is what merging itself costs in the run.
bool LetterDocument(tLLDocument& parDocument, bool parFilled)
{
    auto* merge = new tLLFusionRTF(&parDocument);
    merge->SQL = QStringLiteral("SELECT * FROM CARTAS ORDER BY N");
    auto* text = new tLLRTF(merge);
    return text->CarregaTexte(Letter(parFilled));
}

void MergeLetterAgainstUnmergedRun(benchmark::State& state)
{
    tLLDocument merged;
    tLLDocument unmerged;
    if (!LetterDocument(merged, false) || !LetterDocument(unmerged, true)) {
        gMergeFailed = true;
        state.SkipWithError("the letter does not read");
        return;
    }
    qint64 mergedBytes = 0, unmergedBytes = 0;
    double mergeTotal = 0, unmergedTotal = 0;
    for (auto _ : state) {
        double start = ProcessadorCartes();
        const int mergedPages = MergeToPdf(merged, mergedBytes);
        const double mergeTime = ProcessadorCartes() - start;
        start = ProcessadorCartes();
        const int unmergedPages = MergeToPdf(unmerged, unmergedBytes);
        unmergedTotal += ProcessadorCartes() - start;
        mergeTotal += mergeTime;
        if (mergedPages != kCartes || unmergedPages != kCartes) {
            gMergeFailed = true;
            state.SkipWithError("wrong page count or no PDF");
            return;
        }
        state.SetIterationTime(mergeTime);
    }
    state.counters["merge/unmerged"] = mergeTotal / unmergedTotal;
    state.counters["pages"] = kCartes;
    state.counters["merge_bytes/unmerged_bytes"] = double(mergedBytes) / double(unmergedBytes);
}
BENCHMARK(MergeLetterAgainstUnmergedRun)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(BenchmarkRounds(5))
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", minimumMerge)
    ->ComputeStatistics("max", maximumMerge);

}  // namespace merge_benchmark

bool MergeBenchmarkFailed()
{
    return merge_benchmark::gMergeFailed;
}
