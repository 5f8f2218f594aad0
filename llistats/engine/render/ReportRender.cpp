/*
 * Gives the report engine its PDF output and PDF input, and registers them in one factory with the
 * makers of workbooks. A PDF is drawn in memory through a canvas that begins the real page at its
 * first call, while pages taken from other PDFs are only noted in their place in the page list.
 * When the document ends, the drawn PDF and the noted ones are joined if there are such pages,
 * encrypted if asked, and written to the destination in one go. The reader loads a PDF from bytes
 * and renders its pages over white.
 */
#include "ReportRender.h"

#include "Llistats.Motor.Definicions.h"
#include "PainterCanvas.h"

#include "ModulPdf.h"

#include "M72.Defs.Funcions.h"
#include "WinPaths.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <cmath>

QByteArray XifratNoRectificable(const QByteArray& parPdf)
{
    // Two 64-bit numbers in base 36 take at most 13 characters each, so the password has at most
    // 26.
    const QByteArray owner = QByteArray::number(QRandomGenerator::system()->generate64(), 36)
                             + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    QByteArray xifrat;
    if (!ModulPdf().XifraNoRectificable(parPdf, owner, xifrat))
        throw ELLError(QStringLiteral("No se puede proteger el documento PDF"));
    return xifrat;
}

namespace {

// The marker file whose presence makes "{PDFNoRectificable}" exports unchangeable.
const QString kMarcaNoRectificar = QStringLiteral("C:\\ZLINE72\\M72_NO_RECTIFICAR_PDF.TXT");

// fPlanes gets one pair for each page of the result: the document and the page in it, both from 0,
// where document 0 is the one drawn here. Two drawn pages with page 4 of another PDF between them
// give (0, 0), (1, 4), (0, 1).
class EscriptorPDF final : public tLLEscriptorPDF {
public:
    // The document is built in memory and written to parDesti when it ends.
    EscriptorPDF(QIODevice& parDesti, bool parNoRectificable)
        : fDesti(parDesti), fNoRectificable(parNoRectificable), fWriter(&fMemoria)
    {
        // The buffer has to be open before Plana() begins the painter, which writes to it through
        // fWriter.
        fMemoria.open(QIODevice::WriteOnly);
        fWriter.setResolution(cLLResolucioPDF);
        fWriter.setPageMargins(QMarginsF(0, 0, 0, 0));
        fWriter.setCreator(QStringLiteral("Taxora7"));
    }

    ~EscriptorPDF() override
    {
        // Covers a writer dropped without Acaba or Abandona, for instance by an exception: the
        // painter must end while fWriter still exists. Nothing reaches fDesti this way.
        if (fPainter.isActive())
            fPainter.end();
    }

    // The page is begun at the canvas's first call: a part with no rows asks for a page and
    // draws nothing on it, and the PDF gets no blank page for it.
    tLLCanvas* ComencaPlana(double parAmpladaCm, double parAlcadaCm) override
    {
        // Centimetres become millimetres: 21 by 29.7 gives 210 by 297. ExactMatch keeps the size
        // from snapping to a standard one that is merely near.
        fMidaPendent = QPageSize(QSizeF(parAmpladaCm * 10, parAlcadaCm * 10), QPageSize::Millimeter, QString(),
                                 QPageSize::ExactMatch);
        // With fCanvas empty, the next drawing call begins a new page. The canvas returned belongs
        // to this object and is gone after AcabaPlana or the next ComencaPlana.
        fCanvas.reset();
        fDiferit = std::make_unique<CanvasDiferit>(*this);
        return fDiferit.get();
    }

    void AcabaPlana() override
    {
        fDiferit.reset();
        fCanvas.reset();
    }

    bool AfegeixPlanaPDF(const QByteArray& parPdf, int parPlana) override
    {
        if (parPdf.isEmpty() || parPlana < 0)
            return false;
        qsizetype document = -1;
        // The search starts at 1 because place 0 is held for the pages drawn here. Comparing
        // addresses first spares a comparison of whole documents when the bytes are shared; equal
        // bytes elsewhere also count as the same document, so its pages refer to one copy.
        for (qsizetype i = 1; i < fDocuments.size() && document < 0; ++i)
            if (fDocuments[i].constData() == parPdf.constData() || fDocuments[i] == parPdf)
                document = i;
        if (document < 0) {
            fDocuments << parPdf;
            document = fDocuments.size() - 1;
        }
        fPlanes.append({int(document), parPlana});
        return true;
    }

    void Acaba() override
    {
        // Ending the painter writes the closing part of the PDF, so fMemoria is complete only
        // after this.
        if (fPainter.isActive() && !fPainter.end())
            throw ELLError(QStringLiteral("No se puede escribir el documento PDF"));
        QByteArray own = fMemoria.data();
        if (fDocuments.size() > 1) {
            // The embedded documents' pages go in unchanged, in their places among the report's.
            fDocuments[0] = own;
            QByteArray joined;
            if (!ModulPdf().Empalma(fDocuments, fPlanes, joined))
                throw ELLError(QStringLiteral("No se pueden unir las páginas de los documentos PDF del informe"));
            own = joined;
        }
        // Encryption comes after the join, so that it covers the embedded pages as well as the
        // drawn ones.
        const QByteArray pdf = fNoRectificable ? XifratNoRectificable(own) : own;
        if (fDesti.write(pdf) != pdf.size())
            throw ELLError(QStringLiteral("No se puede escribir el documento PDF: ") + fDesti.errorString());
    }

    void Abandona() override
    {
        // Nothing began: the writer leaves its device untouched.
        if (fPainter.isActive())
            fPainter.end();
    }

private:
    // Every call goes through Plana(), the measuring ones included: asking only for DpiX or
    // TextWidth also begins the page.
    class CanvasDiferit final : public tLLCanvas {
    public:
        explicit CanvasDiferit(EscriptorPDF& parEscriptor) : fEscriptor(parEscriptor) {}
        double DpiX() const override { return fEscriptor.Plana().DpiX(); }
        double DpiY() const override { return fEscriptor.Plana().DpiY(); }
        void FillRect(const QRect& parRect, quint32 parColor) override { fEscriptor.Plana().FillRect(parRect, parColor); }
        void DrawText(const QRect& parRect, const QString& parText, const tLLFont& parFont, int parFlags) override
        {
            fEscriptor.Plana().DrawText(parRect, parText, parFont, parFlags);
        }
        void DrawTextRotated(const QPoint& parOrigin, const QString& parText, const tLLFont& parFont,
                             int parAngle) override
        {
            fEscriptor.Plana().DrawTextRotated(parOrigin, parText, parFont, parAngle);
        }
        int TextWidth(const QString& parText, const tLLFont& parFont) override
        {
            return fEscriptor.Plana().TextWidth(parText, parFont);
        }
        void DrawTextRepartit(const QRect& parRect, const QString& parText, const tLLFont& parFont,
                              int parFlags) override
        {
            fEscriptor.Plana().DrawTextRepartit(parRect, parText, parFont, parFlags);
        }
        void DrawLine(const QPoint& parDe, const QPoint& parA, const tLLPloma& parPloma) override
        {
            fEscriptor.Plana().DrawLine(parDe, parA, parPloma);
        }
        void DrawShape(tLLFormaCanvas parForma, const QRect& parRect, const QSize& parCantonada,
                       const tLLPloma& parPloma, const tLLPinzell& parPinzell) override
        {
            fEscriptor.Plana().DrawShape(parForma, parRect, parCantonada, parPloma, parPinzell);
        }
        void DrawPolygon(const QPolygon& parPunts, const tLLPloma& parPloma, const tLLPinzell& parPinzell) override
        {
            fEscriptor.Plana().DrawPolygon(parPunts, parPloma, parPinzell);
        }
        void DrawImage(const QRect& parRect, const QImage& parImatge) override
        {
            fEscriptor.Plana().DrawImage(parRect, parImatge);
        }

    private:
        EscriptorPDF& fEscriptor;
    };

    // The page asked for, begun now when it is not yet.
    tLLCanvasPainter& Plana()
    {
        if (!fCanvas) {
            // The size counts for the page started next, so it is set before begin() or newPage().
            // begin() opens the first page itself; a newPage() right after it would leave a blank
            // one.
            fWriter.setPageSize(fMidaPendent);
            if (!fPainter.isActive()) {
                if (!fPainter.begin(&fWriter))
                    throw ELLError(QStringLiteral("No se puede empezar el documento PDF"));
            } else {
                fWriter.newPage();
            }
            fPlanes.append({0, fPlanesPropies++});
            fCanvas = std::make_unique<tLLCanvasPainter>(fPainter, &fLinies);
        }
        return *fCanvas;
    }

    QIODevice& fDesti;
    bool fNoRectificable;
    // The buffer, writer, painter and canvas each use the ones declared before them. Members are
    // destroyed in reverse order, so this order has to stay.
    QBuffer fMemoria;
    QPdfWriter fWriter;
    QPainter fPainter;
    QPageSize fMidaPendent;
    // The lines laid out on this document's pages: a merged letter's words come again on every
    // letter.
    tLLCanvasPainter::LiniesDisposades fLinies;
    std::unique_ptr<tLLCanvasPainter> fCanvas;
    std::unique_ptr<CanvasDiferit> fDiferit;
    // The documents whose pages make the result (the first: the pages drawn here) and the
    // pages in order.
    QList<QByteArray> fDocuments{QByteArray()};
    QList<QPair<int, int>> fPlanes;
    int fPlanesPropies = 0;
};

class LectorPDF final : public tLLLectorPDF {
public:
    bool Obre(const QByteArray& parPdf, QString& parError)
    {
        fBytes = parPdf;
        fBuffer.setData(fBytes);
        fBuffer.open(QIODevice::ReadOnly);
        fDocument.load(&fBuffer);
        // A document that loads but has no pages is refused too, with the default message.
        if (fDocument.status() != QPdfDocument::Status::Ready || fDocument.pageCount() <= 0) {
            switch (fDocument.error()) {
            case QPdfDocument::Error::IncorrectPassword: parError = QStringLiteral("está protegido con contraseña"); break;
            case QPdfDocument::Error::UnsupportedSecurityScheme:
                parError = QStringLiteral("su protección no se puede leer");
                break;
            default: parError = QStringLiteral("no se puede leer como documento PDF"); break;
            }
            return false;
        }
        return true;
    }
    int NombrePlanes() const override { return fDocument.pageCount(); }
    QSizeF MidaPlanaCm(int parPlana) const override
    {
        // A PDF point is 1/72 inch: a width of 595 points gives 595 * 2.54 / 72 = 20.99 cm.
        const QSizeF points = fDocument.pagePointSize(parPlana);
        return {points.width() * 2.54 / 72.0, points.height() * 2.54 / 72.0};
    }
    QImage Renderitza(int parPlana, const QSize& parMidaPixels) override
    {
        QImage image = fDocument.render(parPlana, parMidaPixels);
        // Transparent paper prints white.
        QImage white(image.size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        QPainter painter(&white);
        painter.drawImage(0, 0, image);
        return white;
    }

private:
    QByteArray fBytes;
    // The document goes on reading from this buffer after load(), so the buffer is a member and is
    // declared before it, to be destroyed after it.
    QBuffer fBuffer;
    QPdfDocument fDocument;
};

}  // namespace

std::unique_ptr<tLLEscriptorPDF> CreaEscriptorPDF(QIODevice& parDesti, const tM72Opcions& parOpcions)
{
    // Both the option and the marker file are needed; either one alone gives an ordinary PDF. They
    // are looked up once, when the writer is created. parDesti is kept by reference and must
    // outlive the writer.
    const bool locked = parOpcions.ExisteixOpcio(QStringLiteral("{PDFNoRectificable}"))
                        && QFileInfo::exists(winpaths::toLocal(kMarcaNoRectificar));
    return std::make_unique<EscriptorPDF>(parDesti, locked);
}

void RegistraExportacionsRender()
{
    tLLFabricaExportacions fabrica;
    fabrica.PDF = CreaEscriptorPDF;
    // A null reader means that the PDF was refused, with the reason in parError.
    fabrica.LectorPDF = [](const QByteArray& parPdf, QString& parError) -> std::unique_ptr<tLLLectorPDF> {
        auto reader = std::make_unique<LectorPDF>();
        if (!reader->Obre(parPdf, parError))
            return nullptr;
        return reader;
    };
    fabrica.LlibreCalcul = [](bool parExcel97, const QString& parPrimeraFulla) {
        return parExcel97 ? CreaLlibreXLS97(parPrimeraFulla) : CreaLlibreXLSX(parPrimeraFulla);
    };
    PosaFabricaExportacions(fabrica);
}
