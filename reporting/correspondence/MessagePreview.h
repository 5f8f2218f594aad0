#pragma once

// A spooler message shown, printed or drawn as a page through a report: tM72Envio lays the
// message of a SPOOLER row out in the master layout "M72CorrespondenciaPreview" (its first part a
// mail-merge part with four texts), the attached PDF files as pages of their own after it, RTF
// attachments as texts of their own, and every other attachment named at the top of the body.

#include "M72.FinestresDef.Llista.h"
#include "ReportRunHooks.h"

#include <QSize>

class tLLCanvas;
class tLLImpressora;

class tM72Envio : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tM72Envio>(); }
    // With the document: fills the first mail-merge part from the row named by the option
    // "S_ID" and adds the attachments' parts; false when the row is gone or the layout lacks its
    // four texts (nothing is laid out then).
    bool Previ(QObject* parPart) const override;
};

// The master layout of the message preview.
inline const QString cDocumentPreviewEnviament = QStringLiteral("M72CorrespondenciaPreview");

// Runs tM72Envio to that destination (printer, screen or first page on a canvas) with the
// options that name the row ("S_ID", or "S_ID" -1 and the in-memory table of PosaFilaSpoolerTemporal);
// the options as the run left them (a preview's "{PreviewEnviarCorrespondencia}").
tM72Opcions ExecutaLlistatEnviament(tM72Opcions parOpcions, tM72DestiLlista parDesti, tLLCanvas* parCanvas = nullptr,
                                    tLLImpressora* parImpressora = nullptr);

// The page of the message detail pane: its zoom steps and where the page stands in its box.
namespace detallenviament {
// Zoom in or out by 10, between 10 and 200 percent.
double ZoomMesGran(double parZoom);
double ZoomMesPetit(double parZoom);
// The page at that zoom, to the nearest pixel.
QSize MidaPlana(const QSize& parPlana, double parZoom);
// Offset that centres a page in its box when smaller (an offset below 18 pixels is none).
int DesplacamentCentrat(int parCaixa, int parPlana);
// The horizontal scroll bar shows only for a page wider than the box's client width plus 32.
bool CalBarraHoritzontal(int parPlana, int parCaixaClient);
// A4 at 96 dots per inch: the page, its metafile and its image.
inline constexpr QSize cMidaPlana{794, 1123};
}  // namespace detallenviament
