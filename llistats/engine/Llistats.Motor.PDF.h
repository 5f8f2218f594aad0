#pragma once

// An embedded PDF part of a report document: a ready-made PDF document whose pages print,
// preview and export as pages of the document between its other parts. The bytes are kept
// inside the stored document ("Contenido"). Pages are drawn through the PDF reader the render
// library installs; a PDF export carries them in unchanged.

#include "Llistats.Motor.Part.h"

#include <memory>

class DbConnection;
class tLLEscriptorPDF;
class tLLImpressora;
class tLLLectorPDF;

// The largest PDF document a report document may carry.
constexpr qsizetype cLLMidaMaximaPDF = 12 * 1024 * 1024;

class tLLPDF : public tLLPartDocument {
public:
    explicit tLLPDF(QObject* parOwner = nullptr);
    ~tLLPDF() override;
    QString NomClasse() const override { return QStringLiteral("tLLPDF"); }

    // --- Stored
    QString Titulo;
    QString FormulaCondicionImpresion;

    // --- Run-time
    tM72Opcions Opcions;
    tLLTipusDestiImpressio TipusDestiImpressio = tLLTDIPreview;
    tLLEscriptorPDF* ExportPDF = nullptr;
    tLLImpressora* Impressora = nullptr;
    tLLFuncioPrevi Previ;

    const QByteArray& Contingut() const { return fContingut; }
    // Replaces the document; raises ELLError with the reason (in Spanish) when the bytes are
    // over the bound or no PDF document.
    void PosaContingut(const QByteArray& parPdf);
    // Pages of the document (0 when no reader is installed or it holds none).
    int NombrePlanes();

    // The file's document becomes the part's; false with the reason in parError.
    bool ImportarPDF(const QString& parFn, QString* parError = nullptr);
    bool ExportarPDF(const QString& parFn) const;

    bool InicialitzaImprimirPDF(DbConnection* parConnexioSQL, const tM72Opcions& parOpcions, QIODevice* parStreamDesti,
                                tLLEscriptorPDF* parExportPDF, tLLImpressora* parImpressora,
                                tLLTipusDestiImpressio parTipusDestiImpressio);
    void FinalitzaImprimirPDF();
    bool ImprimirPlanaPDF(int parNumPlana, tLLCanvas* parCanvasPreview);
    bool CompleixCondicioPDF(const tM72Opcions& parOpcions);

    bool IniciaPartDocument(tLLDocument& parDocument) override;
    bool ImprimeixPlanaPartDocument(int parNumPlana, tLLCanvas* parCanvas, tLLCanvas*) override
    {
        return ImprimirPlanaPDF(parNumPlana, parCanvas);
    }
    void FinalitzaPartDocument() override { FinalitzaImprimirPDF(); }
    bool PartImpresa(tLLDocument& parDocument) override;
    QChar LletraPart() const override { return u'P'; }

    void EscriuPropietats(tLLEscriptorPropietats& parEscriptor) const override;
    bool LlegeixPropietat(const QString& parNom, const tLLValorStream& parValor) override;

private:
    bool esCondicioSQL() const;
    tLLLectorPDF* lector();
    void dibuixa(int parPlana, tLLCanvas& parCanvas, QPointF parDesplacament);

    QByteArray fContingut;
    std::unique_ptr<tLLLectorPDF> fLector;
    bool fLectorProvat = false;
};
