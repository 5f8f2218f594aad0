// The old RTF mail merge of the tax program's companies TXEMP into one PDF (a letter per company:
// the template loaded, both passes of every merge field from the record, the letter laid out and
// its page written through the old report engine's PDF document), against each company's record
// read, its letter filled and laid out and painted into a PDF by platform/rtf and Qt alone, and
// against one letter filled once beforehand laid out and painted 1,000 times (the old floor). The
// company count is the argument: 100 for a quick run, 1000 for the real measure. A merge that
// writes no file, or a PDF without a page per company, stops the run.

#include "StartedFramework.h"

#include "DataServer.h"
#include "M61MERGE.h"
#include "M61TAULA.h"
#include "RichTextControl.h"
#include "Rtf.h"
#include "StoredRtf.h"

#include "BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace {

const QStringList kCampsCarta = {QStringLiteral("0040E_NOMBRE"), QStringLiteral("0040E_PERSONA"),
                                 QStringLiteral("0040E_DOMICIL"), QStringLiteral("0040E_LOCALID")};

// The framework started as the converter starts it, once for the run, with TXEMP01 of a count.
class FrameworkFusio {
public:
    FrameworkFusio()
    {
        QDir().mkpath(CamiLocal(QStringLiteral("C:\\VELTR\\")));
        TFitxerDLL::PosaCarpetaLlibreries(QStringLiteral(TAXORA_TEXTS_DIR));
        PosaCarpetaLlibreriesCB(QStringLiteral(TAXORA_CONVERTER_DIR));
        InicialitzaMarcAntic({});
        BlocPrincipalConvertidor({});
        M61GLOB->NomPrograma = QStringLiteral("TAXORA7");
        M61GLOB->CodiEmpresa = QStringLiteral("01");
        M61GLOB->CarpetaEmpresa = QStringLiteral("C:\\VELTR\\");
    }
    ~FrameworkFusio()
    {
        fEmpreses.reset();
        FinalitzaMarcAntic();
        AlliberaConnexionsCB();
    }

    TM61Taula& Empreses(int parNombre)
    {
        if (fEmpreses && fNombre == parNombre)
            return *fEmpreses;
        fEmpreses.reset();
        fEmpreses = std::make_unique<TM61Taula>();
        fEmpreses->SetSubdir(QStringLiteral("C:\\VELTR\\"));
        fEmpreses->SetTableName(QStringLiteral("TXEMP01.DBF"));
        QFile::remove(CamiLocal(QStringLiteral("C:\\VELTR\\TXEMP01.DBF")));
        fEmpreses->CreaTaula({{QStringLiteral("E_NUMERO"), 2, 5, 0},
                              {QStringLiteral("E_NOMBRE"), 1, 40, 0},
                              {QStringLiteral("E_PERSONA"), 1, 40, 0},
                              {QStringLiteral("E_DOMICIL"), 1, 40, 0},
                              {QStringLiteral("E_LOCALID"), 1, 40, 0}});
        fEmpreses->Obre();
        for (int n = 1; n <= parNombre; ++n) {
            fEmpreses->Append();
            fEmpreses->FieldByName(QStringLiteral("E_NUMERO")).SetAsInteger(n);
            fEmpreses->FieldByName(QStringLiteral("E_NOMBRE")).SetAsString(QStringLiteral("CLIENTE %1, S.L.").arg(n));
            fEmpreses->FieldByName(QStringLiteral("E_PERSONA")).SetAsString(QStringLiteral("Gerencia"));
            fEmpreses->FieldByName(QStringLiteral("E_DOMICIL")).SetAsString(QStringLiteral("C/ Mayor, %1").arg(n));
            fEmpreses->FieldByName(QStringLiteral("E_LOCALID")).SetAsString(QStringLiteral("08001 BARCELONA"));
            fEmpreses->Post();
        }
        fNombre = parNombre;
        return *fEmpreses;
    }

private:
    TempInstallRoot fArrel;
    std::unique_ptr<TM61Taula> fEmpreses;
    int fNombre = 0;
};

std::unique_ptr<FrameworkFusio>& FrameworkCreat()
{
    static std::unique_ptr<FrameworkFusio> framework;
    return framework;
}

FrameworkFusio& Framework()
{
    if (!FrameworkCreat())
        FrameworkCreat() = std::make_unique<FrameworkFusio>();
    return *FrameworkCreat();
}

// The letter: its fields as merge fields, or (for the baseline) already filled with parValors.
rtf::RichText Carta(const QStringList& parValors = {})
{
    rtf::RichText text;
    text.Page = PaginaRTFM61();
    QTextCursor cursor(text.Body.get());
    for (int i = 0; i < kCampsCarta.size(); ++i) {
        QTextCharFormat format;
        if (parValors.isEmpty())
            format.setProperty(rtf::MergeFieldProperty, kCampsCarta[i]);
        cursor.insertText(parValors.isEmpty() ? TextCampFusio(kCampsCarta[i]) : parValors[i], format);
        cursor.insertBlock();
    }
    cursor.insertText(QStringLiteral("Muy señores nuestros: les recordamos que el plazo de presentación del modelo 303 "
                                     "del cuarto trimestre termina el 30 de enero. Quedamos a su disposición."),
                      QTextCharFormat());
    return text;
}

QString PlantillaCarta()
{
    const QString fitxer = CamiLocal(QStringLiteral("C:\\VELTR\\CARTA303.RTF"));
    QFile sortida(fitxer);
    if (sortida.open(QIODevice::WriteOnly))
        sortida.write(rtf::WriteRich(Carta()));
    return fitxer;
}

int PaginesPDF(const QString& parFitxer)
{
    QPdfDocument pdf;
    return pdf.load(parFitxer) == QPdfDocument::Error::None ? pdf.pageCount() : -1;
}

void BM_OldMergeToPDF(benchmark::State& parState)
{
    Framework();
    const int empreses = int(parState.range(0));
    TM61Taula& taula = Framework().Empreses(empreses);
    const QString plantilla = PlantillaCarta();
    const QString pdf = CamiLocal(QStringLiteral("C:\\VELTR\\CARTAS.PDF"));
    for (auto _ : parState) {
        tRTFMerge fusio;
        fusio.Plantilla = plantilla;
        fusio.TaulaRegistres = &taula;
        fusio.ModeFusio = 4;
        fusio.FitxerPDF = pdf;
        if (!fusio.Executa(nullptr) || fusio.RegistresProcessats != empreses) {
            parState.SkipWithError("the merge did not write every letter");
            return;
        }
    }
    if (PaginesPDF(pdf) != empreses)
        parState.SkipWithError("the PDF has not one page per company");
    parState.counters["letters/s"] =
        benchmark::Counter(double(empreses) * double(parState.iterations()), benchmark::Counter::kIsRate);
}

void BM_BareLayoutToPDF(benchmark::State& parState)
{
    Framework();
    const int empreses = int(parState.range(0));
    const rtf::RichText carta = Carta({QStringLiteral("CLIENTE 1, S.L."), QStringLiteral("Gerencia"),
                                       QStringLiteral("C/ Mayor, 1"), QStringLiteral("08001 BARCELONA")});
    const QString pdf = CamiLocal(QStringLiteral("C:\\VELTR\\BASE.PDF"));
    for (auto _ : parState) {
        QPdfWriter escriptor(pdf);
        escriptor.setResolution(96);
        escriptor.setPageSize(QPageSize(QSizeF(carta.Page.PaperWidth / 1440.0 * 25.4, carta.Page.PaperHeight / 1440.0 * 25.4),
                                        QPageSize::Millimeter));
        escriptor.setPageMargins(QMarginsF());
        QPainter pintor(&escriptor);
        rtf::PainterSink sink(pintor);
        for (int n = 0; n < empreses; ++n) {
            if (n > 0)
                escriptor.newPage();
            const rtf::PageLayout pagines(carta);
            pagines.PaintPage(0, sink);
        }
        pintor.end();
    }
    if (PaginesPDF(pdf) != empreses)
        parState.SkipWithError("the PDF has not one page per letter");
    parState.counters["letters/s"] =
        benchmark::Counter(double(empreses) * double(parState.iterations()), benchmark::Counter::kIsRate);
}

// Each company's fields read from its record, its letter filled with them, laid out and painted.
void BM_BareReadFillLayoutToPDF(benchmark::State& parState)
{
    Framework();
    const int empreses = int(parState.range(0));
    TM61Taula& taula = Framework().Empreses(empreses);
    const rtf::PageSetup pagina = PaginaRTFM61();
    const QString pdf = CamiLocal(QStringLiteral("C:\\VELTR\\BASE2.PDF"));
    QStringList darrera;
    for (auto _ : parState) {
        QPdfWriter escriptor(pdf);
        escriptor.setResolution(96);
        escriptor.setPageSize(QPageSize(QSizeF(pagina.PaperWidth / 1440.0 * 25.4, pagina.PaperHeight / 1440.0 * 25.4),
                                        QPageSize::Millimeter));
        escriptor.setPageMargins(QMarginsF());
        QPainter pintor(&escriptor);
        rtf::PainterSink sink(pintor);
        int n = 0;
        for (taula.First(); !taula.Eof(); taula.Next(), ++n) {
            QStringList valors;
            for (const QString& camp : kCampsCarta)
                valors << taula.FieldByName(camp.mid(4)).AsString();
            if (n > 0)
                escriptor.newPage();
            const rtf::RichText carta = Carta(valors);
            const rtf::PageLayout pagines(carta);
            pagines.PaintPage(0, sink);
            darrera = valors;
        }
        pintor.end();
    }
    if (PaginesPDF(pdf) != empreses || darrera.value(0) != QStringLiteral("CLIENTE %1, S.L.").arg(empreses))
        parState.SkipWithError("the PDF has not one page per company");
    parState.counters["letters/s"] =
        benchmark::Counter(double(empreses) * double(parState.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_OldMergeToPDF)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLayoutToPDF)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReadFillLayoutToPDF)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int resultat = RunCheckedBenchmarks(argc, argv);
    // The framework goes while the application is still there.
    FrameworkCreat().reset();
    return resultat;
}
