#include "ReportRender.h"

#include "Llistats.Motor.Definicions.h"
#include "PainterCanvas.h"

#include <QPageSize>
#include <QPdfWriter>

#include <cmath>

namespace {

class EscriptorPDF final : public tLLEscriptorPDF {
public:
    explicit EscriptorPDF(QIODevice& parDesti) : fWriter(&parDesti)
    {
        fWriter.setResolution(cLLResolucioPDF);
        fWriter.setPageMargins(QMarginsF(0, 0, 0, 0));
        fWriter.setCreator(QStringLiteral("Taxora7"));
    }

    ~EscriptorPDF() override
    {
        if (fPainter.isActive())
            fPainter.end();
    }

    tLLCanvas* ComencaPlana(double parAmpladaCm, double parAlcadaCm) override
    {
        const QPageSize size(QSizeF(parAmpladaCm * 10, parAlcadaCm * 10), QPageSize::Millimeter, QString(),
                             QPageSize::ExactMatch);
        if (!fPainter.isActive()) {
            fWriter.setPageSize(size);
            if (!fPainter.begin(&fWriter))
                throw ELLError(QStringLiteral("No se puede empezar el documento PDF"));
        } else {
            fWriter.setPageSize(size);
            fWriter.newPage();
        }
        fCanvas = std::make_unique<tLLCanvasPainter>(fPainter);
        return fCanvas.get();
    }

    void AcabaPlana() override { fCanvas.reset(); }

    void Acaba() override
    {
        if (fPainter.isActive() && !fPainter.end())
            throw ELLError(QStringLiteral("No se puede escribir el documento PDF"));
    }

    void Abandona() override
    {
        // Nothing began: the writer leaves its device untouched.
        if (fPainter.isActive())
            fPainter.end();
    }

private:
    QPdfWriter fWriter;
    QPainter fPainter;
    std::unique_ptr<tLLCanvasPainter> fCanvas;
};

}  // namespace

std::unique_ptr<tLLEscriptorPDF> CreaEscriptorPDF(QIODevice& parDesti, const tM72Opcions&)
{
    return std::make_unique<EscriptorPDF>(parDesti);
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
