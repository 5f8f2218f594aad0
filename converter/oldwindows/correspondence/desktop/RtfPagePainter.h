#pragma once

// The pages of an RTF text (platform/rtf's page layout) painted on any painter: the screen's
// preview at a zoom, a printer page or a PDF page. Layout units are 1/96 inch; the painter's
// transformation brings them to the device, and fonts are given in the layout's own units so
// that a 600-dpi printer and a 96-dpi image draw the same page. The sink also keeps, when asked,
// the texts it drew with their rectangles (the preview's search).

#include "Rtf.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class tLLCanvas;
class tLLImpressora;

class TPintorPaginaRTF final : public rtf::PageSink {
public:
    // parRecull: keep the texts drawn (parPintor may then be null: nothing is drawn).
    TPintorPaginaRTF(QPainter* parPintor, bool parRecull = false);
    void Text(const QRectF& parRect, const QString& parText, const QFont& parFont, const QColor& parColour) override;
    void Line(const QPointF& parFrom, const QPointF& parTo, qreal parWidth, const QColor& parColour) override;
    void Picture(const QRectF& parRect, const QImage& parImage) override;
    void Fill(const QRectF& parRect, const QColor& parColour) override;

    struct TTextDibuixat {
        QString Text;
        QRectF Rectangle;
    };
    QList<TTextDibuixat> Textos;

private:
    QPainter* fPintor;
    bool fRecull;
    qreal fFactorFont = 1;
};

// Paints page parPagina (from 0) of the layout, white paper first, into the device rectangle.
void PintaPaginaRTF(const rtf::PageLayout& parPagines, int parPagina, QPainter& parPintor, const QRectF& parDesti);
// Prints pages parDesDe to parFins (from 1; beyond the last: up to the last) of the text on the
// device, parCopies times over the range; false when the device cannot be painted on.
bool ImprimeixPaginesRTF(const rtf::RichText& parText, QPagedPaintDevice& parDispositiu, int parDesDe, int parFins,
                         int parCopies = 1);
// Page parPagina drawn on a report canvas (a printer's), the paper's top left corner at the
// device point parOrigen (a printer's unprintable offset, negated).
void PintaPaginaRTFACanvas(const rtf::PageLayout& parPagines, int parPagina, tLLCanvas& parCanvas, QPoint parOrigen);
// Prints pages parDesDe to parFins (from 1) of the text on the report engine's printer as one
// document titled parTitol, the range parCopies times; the printer's own unprintable margins are
// not added. Raises what the printer raises when the document cannot start.
void ImprimeixPaginesRTF(const rtf::RichText& parText, tLLImpressora& parImpressora, const QString& parTitol,
                         int parDesDe, int parFins, int parCopies = 1);
// The text as a PDF file of its paper; false when the file cannot be written.
bool EscriuPDFRTF(const rtf::RichText& parText, const QString& parFitxer, const QString& parTitol = QString());
