#pragma once

// A report run to the preview and exported from it with the preview's export button, as the
// user does it; the PDF written is read back with QtPdf.

#include <QPointF>
#include <QString>
#include <QStringList>

class TLLPreviewF;
class TM72LISRF;

namespace programtest {

// What one export from the preview met: the PDF's text page by page, the messages shown, and
// what was in front once the export had returned.
struct tExportacio {
    QStringList Planes;
    QStringList Missatges;
    bool PreviewDavant = false;
    bool ProgresVisible = true;
    qint64 Milisegons = 0;
    // Where the first page's text begins, in points from the paper's left and top edges.
    QPointF IniciText;
};

// Presses the preview's export button, answers its dialog with parFitxer and reads back the PDF.
tExportacio ExportaDesDePreview(TLLPreviewF* parPreview, const QString& parFitxer);

// In a report's options window: runs the report (INT with no question focused), then closes the
// options window once the report's own window is answered.
void ExecutaITancaOpcions(TM72LISRF* parOpcions);

// In a report's options window: runs the preview (INT with no question focused), grabs it as
// parCaptura, exports it to <parCarpeta>/<parCaptura>.pdf and closes it; then closes the options.
void PreviewIExporta(TM72LISRF* parOpcions, const QString& parCarpeta, const QString& parCaptura,
                     tExportacio& parExportacio, bool& parPreviewMostrada);

// The checks every good export passes: no message, a PDF holding parText, the preview in front,
// no progress window left, within 10 s, and the page's margin kept.
void EsperaExportacioCorrecta(const tExportacio& parExportacio, const QString& parText);

}  // namespace programtest
