/*
 * Keeps an embedded PDF as bytes and hands its pages to the printer, a preview canvas or a PDF
 * export as pages of the surrounding report document. A run starts in IniciaPartDocument, which
 * tests the print condition and stores the destination, goes on page by page through
 * ImprimirPlanaPDF and ends in FinalitzaImprimirPDF. EstatProcesImpressio and fNumPlanaActual
 * carry the progress between those calls. The reader that counts and draws pages is opened from
 * fContingut on first need and dropped when the bytes are replaced.
 */
#include "Llistats.Motor.PDF.h"

#include "ExportOutputs.h"
#include "Llistats.Motor.Avaluador.h"
#include "Llistats.Motor.Document.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// One decimal and a decimal comma for the Spanish messages: 12582912 bytes give 12,0.
QString megabytesPDF(qsizetype parBytes)
{
    return QString::number(double(parBytes) / (1024 * 1024), 'f', 1).replace(u'.', u',');
}

}  // namespace

tLLPDF::tLLPDF(QObject* parOwner) : tLLPartDocument(parOwner) {}

// Defined here because the header only forward-declares tLLLectorPDF, and the unique_ptr needs the
// full type to delete it.
tLLPDF::~tLLPDF() = default;

// Both checks come before the assignment, so a refused document leaves the present one and its
// reader in place. Empty bytes pass and clear the part.
void tLLPDF::PosaContingut(const QByteArray& parPdf)
{
    if (parPdf.size() > cLLMidaMaximaPDF)
        throw ELLError(QStringLiteral("El documento PDF ocupa %1 MB y un informe admite como máximo %2 MB")
                           .arg(megabytesPDF(parPdf.size()), megabytesPDF(cLLMidaMaximaPDF)));
    // The signature may stand anywhere in the first 1024 bytes, so a file with some leading bytes
    // before it is accepted.
    if (!parPdf.isEmpty() && !parPdf.left(1024).contains("%PDF-"))
        throw ELLError(QStringLiteral("El contenido no es un documento PDF"));
    fContingut = parPdf;
    // The reader was opened on the old bytes; clearing fLectorProvat as well lets lector() try the
    // new ones.
    fLector.reset();
    fLectorProvat = false;
}

tLLLectorPDF* tLLPDF::lector()
{
    // One attempt per content: bytes the reader refuses are not opened again for each page. The
    // attempt is only marked once a reader factory is installed, so a call made before that does
    // not use it up.
    if (!fLectorProvat && !fContingut.isEmpty() && FabricaExportacions().LectorPDF) {
        fLectorProvat = true;
        QString error;
        fLector = FabricaExportacions().LectorPDF(fContingut, error);
    }
    return fLector.get();
}

int tLLPDF::NombrePlanes()
{
    tLLLectorPDF* reader = lector();
    return reader ? reader->NombrePlanes() : 0;
}

bool tLLPDF::ImportarPDF(const QString& parFn, QString* parError)
{
    auto fail = [&](const QString& parReason) {
        if (parError)
            *parError = parReason;
        return false;
    };
    QFile file(parFn);
    // Checked before reading, so that an oversized file is not brought into memory just to be
    // refused.
    if (file.size() > cLLMidaMaximaPDF)
        return fail(QStringLiteral("El fichero %1 ocupa %2 MB y un informe admite documentos PDF de %3 MB como máximo")
                        .arg(QFileInfo(parFn).fileName(), megabytesPDF(file.size()), megabytesPDF(cLLMidaMaximaPDF)));
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("No se puede leer el fichero %1: %2").arg(parFn, file.errorString()));
    // One byte over the bound is enough for PosaContingut to refuse a file that grew after the
    // size check.
    const QByteArray bytes = file.read(cLLMidaMaximaPDF + 1);
    // A trial opening whose reader is discarded at once; it catches files that carry the signature
    // but cannot be read. Without an installed reader only the checks of PosaContingut apply.
    if (FabricaExportacions().LectorPDF) {
        QString error;
        if (!FabricaExportacions().LectorPDF(bytes, error))
            return fail(QStringLiteral("El fichero %1 no es un documento PDF válido: %2")
                            .arg(QFileInfo(parFn).fileName(), error));
    }
    try {
        PosaContingut(bytes);
    } catch (const EM72Error& error) {
        return fail(error.Missatge());
    }
    return true;
}

bool tLLPDF::ExportarPDF(const QString& parFn) const
{
    QFile file(parFn);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write or a failed flush, as on a full disk, reports false.
    return file.write(fContingut) == fContingut.size() && file.flush();
}

bool tLLPDF::esCondicioSQL() const
{
    // Leading blanks and letter case do not matter, but a space must follow the keyword: a
    // condition with a line break right after SELECT is taken as an expression.
    return FormulaCondicionImpresion.trimmed().toUpper().startsWith(QLatin1String("SELECT "));
}

// Answers for expression conditions only; a query gives true here and is tested in
// IniciaPartDocument, which has the document's connection. An expression that fails to compile or
// evaluate prints the part.
bool tLLPDF::CompleixCondicioPDF(const tM72Opcions& parOpcions)
{
    if (esCondicioSQL())
        return true;
    if (FormulaCondicionImpresion.trimmed().isEmpty())
        return true;
    tLLAvaluador evaluator(this);
    const QString condition = evaluator.AdaptaExpressioSegonsOpcions(FormulaCondicionImpresion, parOpcions);
    // A condition that was written but adapts to nothing under these options skips the part,
    // unlike one left blank in the design.
    if (condition.trimmed().isEmpty())
        return false;
    int number = -1;
    try {
        number = evaluator.Compila(condition);
    } catch (const EM72Error&) {
        return true;
    }
    try {
        evaluator.Avalua(number);
        return evaluator.Resultat(number).toBool();
    } catch (const EM72Error&) {
        return true;
    }
}

bool tLLPDF::IniciaPartDocument(tLLDocument& parDocument)
{
    // Taken before the initialisation, which calls it.
    Previ = parDocument.Previ;
    if (!InicialitzaImprimirPDF(parDocument.ConnexioSQL, parDocument.Opcions, parDocument.ExportStream,
                                parDocument.ExportPDFDocument.get(), parDocument.Impressora,
                                parDocument.TipusDestiImpressio))
        return false;
    // A query condition without rows skips the part wherever it stands.
    return !esCondicioSQL() || ConsultaDocumentTeFiles(parDocument, FormulaCondicionImpresion);
}

bool tLLPDF::InicialitzaImprimirPDF(DbConnection*, const tM72Opcions& parOpcions, QIODevice*,
                                    tLLEscriptorPDF* parExportPDF, tLLImpressora* parImpressora,
                                    tLLTipusDestiImpressio parTipusDestiImpressio)
{
    if (Previ && !Previ(this))
        return false;
    const bool holds = CompleixCondicioPDF(parOpcions);
    if (holds) {
        Opcions = parOpcions;
        TipusDestiImpressio = parTipusDestiImpressio;
        EstatProcesImpressio = tLLepi_Pendent;
        Impressora = parImpressora;
        ExportPDF = parExportPDF;
        // One before the part's first page: nothing has been produced yet.
        fNumPlanaActual = OffsetNumPlanaDocument - 1;
    }
    return holds;
}

void tLLPDF::FinalitzaImprimirPDF()
{
    EstatProcesImpressio = tLLepi_Finalitzat;
    // The export belongs to the document; the part only borrows it for the run.
    ExportPDF = nullptr;
}

// Draws one page, counted from 0, at its real size with its corner at the given pixel offset. An
// index outside the document, or no reader, draws nothing.
void tLLPDF::dibuixa(int parPlana, tLLCanvas& parCanvas, QPointF parDesplacament)
{
    tLLLectorPDF* reader = lector();
    if (!reader || parPlana < 0 || parPlana >= reader->NombrePlanes())
        return;
    const QSizeF cm = reader->MidaPlanaCm(parPlana);
    const QSize pixels(int(std::lround(cm.width() / 2.54 * parCanvas.DpiX())),
                       int(std::lround(cm.height() / 2.54 * parCanvas.DpiY())));
    // Drawn at most at 300 per inch and stretched over the page: a 600-dpi printer page would
    // be a picture of over a hundred megabytes.
    const double scale = std::min(1.0, 300.0 / std::max(parCanvas.DpiX(), parCanvas.DpiY()));
    // An A4 width of 21 cm at 600 dpi is 4961 pixels; the scale of 0.5 renders 2481 and DrawImage
    // stretches them back over 4961. The minimum of 1 keeps a tiny page from asking for an empty
    // picture.
    const QSize rendered(std::max(1, int(std::lround(pixels.width() * scale))),
                         std::max(1, int(std::lround(pixels.height() * scale))));
    const QImage image = reader->Renderitza(parPlana, rendered);
    parCanvas.DrawImage(QRect(QPoint(int(std::lround(parDesplacament.x())), int(std::lround(parDesplacament.y()))),
                              pixels),
                        image);
}

bool tLLPDF::ImprimirPlanaPDF(int parNumPlana, tLLCanvas* parCanvasPreview)
{
    // From document numbering to the reader's count from 0: with an offset of 5, document page 7
    // is page 2 of the PDF.
    const int page = parNumPlana - OffsetNumPlanaDocument;
    const bool withPages = TipusDestiImpressio == tLLTDIImpressora || TipusDestiImpressio == tLLTDIExportPDF
                           || EsDestiPreview(TipusDestiImpressio);
    if (withPages && page >= NombrePlanes()) {
        // A preview jumping ahead asks a page past the document's last: the part ends on its
        // last page and the page asked belongs to the parts after it.
        fNumPlanaActual = OffsetNumPlanaDocument + NombrePlanes() - 1;
        EstatProcesImpressio = tLLepi_Finalitzat;
        return false;
    }
    switch (TipusDestiImpressio) {
    case tLLTDIImpressora: {
        const int first = DonaSeguentPlanaDelRang(0, Opcions);
        if (Impressora) {
            // Pages after the range's first each ask for a new sheet; that first one goes on the
            // sheet already current.
            if (first > 0 && parNumPlana > first)
                Impressora->NovaPlana();
            // The canvas starts at the printable corner, so the page is moved back by the margin:
            // 240 twips at 600 dpi shift it by -100 pixels.
            const QPoint origin = Impressora->OrigenImprimibleTwips();
            tLLCanvas* canvas = Impressora->Canvas();
            if (canvas)
                dibuixa(page, *canvas,
                        QPointF(-origin.x() * canvas->DpiX() / 1440.0, -origin.y() * canvas->DpiY() / 1440.0));
        }
        break;
    }
    case tLLTDIPreview:
    case tLLTDIPreview1SolaFulla:
        if (parCanvasPreview)
            dibuixa(page, *parCanvasPreview, QPointF());
        break;
    case tLLTDIExportPDF:
        // The export is first offered the original page; only when it declines is the page drawn
        // on a new export page of the same size.
        if (ExportPDF && !ExportPDF->AfegeixPlanaPDF(fContingut, page)) {
            tLLLectorPDF* reader = lector();
            if (reader && page >= 0 && page < reader->NombrePlanes()) {
                const QSizeF cm = reader->MidaPlanaCm(page);
                tLLCanvas* canvas = ExportPDF->ComencaPlana(cm.width(), cm.height());
                dibuixa(page, *canvas, QPointF());
                ExportPDF->AcabaPlana();
            }
        }
        break;
    default:
        // Spreadsheets, texts, the serialised export and electronic invoices have no pages
        // of a PDF: the part ends at once.
        EstatProcesImpressio = tLLepi_Finalitzat;
        return false;
    }
    fNumPlanaActual = parNumPlana;
    const int count = NombrePlanes();
    // False here means that no page follows, although this last one has been produced.
    if (page >= count - 1) {
        EstatProcesImpressio = tLLepi_Finalitzat;
        return false;
    }
    EstatProcesImpressio = tLLepi_Processant;
    return true;
}

bool tLLPDF::PartImpresa(tLLDocument& parDocument)
{
    if (EstatProcesImpressio == tLLepi_Finalitzat)
        return true;
    // A query without rows counts the part as printed before its turn, in agreement with
    // IniciaPartDocument, which would skip it.
    return esCondicioSQL() && !ConsultaDocumentTeFiles(parDocument, FormulaCondicionImpresion);
}

void tLLPDF::EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const
{
    tLLComponent::EscriuPropietats(parEscriptor);
    parEscriptor.Texte(QStringLiteral("Titulo"), Titulo);
    parEscriptor.Texte(QStringLiteral("FormulaCondicionImpresion"), FormulaCondicionImpresion);
    parEscriptor.Binari(QStringLiteral("Contenido"), fContingut);
}

bool tLLPDF::LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor)
{
    if (parNom == QLatin1String("Titulo")) {
        Titulo = parValor.ComTexte();
    } else if (parNom == QLatin1String("FormulaCondicionImpresion")) {
        FormulaCondicionImpresion = parValor.ComTexte();
    } else if (parNom == QLatin1String("Contenido")) {
        if (parValor.Kind != tLLValorStream::Binari)
            throw ELLError(QStringLiteral("el contenido PDF no es un bloque binario"));
        // Stored bytes pass the same size and signature checks as a new document, so loading can
        // raise ELLError.
        PosaContingut(parValor.Bytes);
    } else {
        return tLLComponent::LlegeixPropietat(parNom, parValor);
    }
    return true;
}
