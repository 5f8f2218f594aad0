#include "ReportRender.h"

#include "Llistats.Motor.Definicions.h"
#include "PainterCanvas.h"

#include "ModulPdf.h"

#include "M72.Defs.Funcions.h"
#include "WinPaths.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QRandomGenerator>

#include <cmath>

namespace {

// The marker file whose presence makes "{PDFNoRectificable}" exports unchangeable.
const QString kMarcaNoRectificar = QStringLiteral("C:\\ZLINE72\\M72_NO_RECTIFICAR_PDF.TXT");

// The PDF encrypted so that it can be printed and copied from but not changed. The owner
// password is random and kept nowhere: nobody can lift the restriction afterwards.
QByteArray XifratNoRectificable(const QByteArray& parPdf)
{
    const QByteArray owner = QByteArray::number(QRandomGenerator::system()->generate64(), 36)
                             + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    QByteArray xifrat;
    if (!ModulPdf().XifraNoRectificable(parPdf, owner, xifrat))
        throw ELLError(QStringLiteral("No se puede proteger el documento PDF"));
    return xifrat;
}

class EscriptorPDF final : public tLLEscriptorPDF {
public:
    // The document is built in memory and written to parDesti when it ends.
    EscriptorPDF(QIODevice& parDesti, bool parNoRectificable)
        : fDesti(parDesti), fNoRectificable(parNoRectificable), fWriter(&fMemoria)
    {
        fMemoria.open(QIODevice::WriteOnly);
        fWriter.setResolution(cLLResolucioPDF);
        fWriter.setPageMargins(QMarginsF(0, 0, 0, 0));
        fWriter.setCreator(QStringLiteral("Taxora7"));
    }

    ~EscriptorPDF() override
    {
        if (fPainter.isActive())
            fPainter.end();
    }

    // The page is begun at the canvas's first call: a part with no rows asks for a page and
    // draws nothing on it, and the PDF gets no blank page for it.
    tLLCanvas* ComencaPlana(double parAmpladaCm, double parAlcadaCm) override
    {
        fMidaPendent = QPageSize(QSizeF(parAmpladaCm * 10, parAlcadaCm * 10), QPageSize::Millimeter, QString(),
                                 QPageSize::ExactMatch);
        fCanvas.reset();
        fDiferit = std::make_unique<CanvasDiferit>(*this);
        return fDiferit.get();
    }

    void AcabaPlana() override
    {
        fDiferit.reset();
        fCanvas.reset();
    }

    void Acaba() override
    {
        if (fPainter.isActive() && !fPainter.end())
            throw ELLError(QStringLiteral("No se puede escribir el documento PDF"));
        const QByteArray pdf = fNoRectificable ? XifratNoRectificable(fMemoria.data()) : fMemoria.data();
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
            fWriter.setPageSize(fMidaPendent);
            if (!fPainter.isActive()) {
                if (!fPainter.begin(&fWriter))
                    throw ELLError(QStringLiteral("No se puede empezar el documento PDF"));
            } else {
                fWriter.newPage();
            }
            fCanvas = std::make_unique<tLLCanvasPainter>(fPainter);
        }
        return *fCanvas;
    }

    QIODevice& fDesti;
    bool fNoRectificable;
    QBuffer fMemoria;
    QPdfWriter fWriter;
    QPainter fPainter;
    QPageSize fMidaPendent;
    std::unique_ptr<tLLCanvasPainter> fCanvas;
    std::unique_ptr<CanvasDiferit> fDiferit;
};

}  // namespace

std::unique_ptr<tLLEscriptorPDF> CreaEscriptorPDF(QIODevice& parDesti, const tM72Opcions& parOpcions)
{
    const bool locked = parOpcions.ExisteixOpcio(QStringLiteral("{PDFNoRectificable}"))
                        && QFileInfo::exists(winpaths::toLocal(kMarcaNoRectificar));
    return std::make_unique<EscriptorPDF>(parDesti, locked);
}

void RegistraExportacionsRender()
{
    tLLFabricaExportacions fabrica;
    fabrica.PDF = CreaEscriptorPDF;
    fabrica.LlibreCalcul = [](bool parExcel97, const QString& parPrimeraFulla) {
        return parExcel97 ? CreaLlibreXLS97(parPrimeraFulla) : CreaLlibreXLSX(parPrimeraFulla);
    };
    PosaFabricaExportacions(fabrica);
}
