/*
 * Draws laid-out RTF pages through two sinks that the page layout calls back with texts, lines,
 * pictures and fills: one on a QPainter, the other on the report engine's canvas. The QPainter
 * route scales the whole painter to the target rectangle, while the canvas route converts each
 * coordinate itself. Both print loops take pages counted from 1, limit them to the pages that
 * exist and pass them on counted from 0. The paper is set before painting or the document starts,
 * because the page size depends on it.
 */
#include "RtfPagePainter.h"

#include "Llistats.Motor.Canvas.h"
#include "Llistats.Motor.Item.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

// With no painter, or a device reporting no resolution, the factor stays 1. At 600 dpi it is 0.16:
// a 12-point font becomes 1.92 points, which that device resolves to 16 pixels, the 16 layout
// units that 12 points take at 96 per inch. The painter's scale then enlarges text and geometry
// alike.
TPintorPaginaRTF::TPintorPaginaRTF(QPainter* parPintor, bool parRecull) : fPintor(parPintor), fRecull(parRecull)
{
    // A font's points are resolved against the device's resolution; the layout's unit is 1/96".
    if (fPintor && fPintor->device() && fPintor->device()->logicalDpiY() > 0)
        fFactorFont = 96.0 / fPintor->device()->logicalDpiY();
}

void TPintorPaginaRTF::Text(const QRectF& parRect, const QString& parText, const QFont& parFont, const QColor& parColour)
{
    // Collected before the painter is checked, so a sink without a painter still gathers the
    // page's texts.
    if (fRecull)
        Textos.append({parText, parRect});
    if (!fPintor)
        return;
    QFont font = parFont;
    // A font sized in pixels reports -1 here and keeps its size, since pixels do not depend on the
    // device's resolution.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * fFactorFont);
    fPintor->setFont(font);
    fPintor->setPen(parColour);
    fPintor->drawText(parRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, parText);
}

void TPintorPaginaRTF::Line(const QPointF& parFrom, const QPointF& parTo, qreal parWidth, const QColor& parColour)
{
    if (!fPintor)
        return;
    fPintor->setPen(QPen(parColour, parWidth));
    fPintor->drawLine(parFrom, parTo);
}

void TPintorPaginaRTF::Picture(const QRectF& parRect, const QImage& parImage)
{
    if (fPintor)
        fPintor->drawImage(parRect, parImage);
}

void TPintorPaginaRTF::Fill(const QRectF& parRect, const QColor& parColour)
{
    if (fPintor)
        fPintor->fillRect(parRect, parColour);
}

void PintaPaginaRTF(const rtf::PageLayout& parPagines, int parPagina, QPainter& parPintor, const QRectF& parDesti)
{
    const QSizeF paper = parPagines.PaperSize();
    if (paper.isEmpty())
        return;
    // The caller's transformation, clip and hints come back at restore, so the same painter can
    // serve page after page.
    parPintor.save();
    parPintor.fillRect(parDesti, Qt::white);
    parPintor.setClipRect(parDesti);
    // The translation comes before the scale so that the target's corner is taken in the caller's
    // units. Width and height are scaled separately: a target of other proportions stretches the
    // page.
    parPintor.translate(parDesti.topLeft());
    parPintor.scale(parDesti.width() / paper.width(), parDesti.height() / paper.height());
    parPintor.setRenderHint(QPainter::Antialiasing);
    parPintor.setRenderHint(QPainter::SmoothPixmapTransform);
    TPintorPaginaRTF pintor(&parPintor);
    parPagines.PaintPage(parPagina, pintor);
    parPintor.restore();
}

namespace {

QPageLayout PaginaDispositiuRTF(const rtf::PageSetup& parPagina)
{
    // Twips to points, 20 to one: 11906 twips give 595.3 points. ExactMatch keeps these sides
    // instead of snapping to a near standard size.
    const QPageSize paper(QSizeF(parPagina.PaperWidth / 20.0, parPagina.PaperHeight / 20.0), QPageSize::Point, QString(),
                          QPageSize::ExactMatch);
    // Portrait even for a wide page, because the width already holds the longer side and Landscape
    // would swap the two. The margins are zero as the layout's positions count from the paper's
    // corner.
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF());
}

// True means that painting could begin, not that a page was drawn: a range starting beyond the
// last page also answers true.
bool PintaPaginesDispositiuRTF(const rtf::RichText& parText, QPagedPaintDevice& parDispositiu, int parDesDe, int parFins,
                               int parCopies)
{
    const rtf::PageLayout pagines(parText);
    parDispositiu.setPageLayout(PaginaDispositiuRTF(parText.Page));
    const int primera = qMax(1, parDesDe);
    const int darrera = qMin(parFins, pagines.PageCount());
    QPainter pintor;
    if (!pintor.begin(&parDispositiu))
        return false;
    const QRectF desti(QPointF(0, 0), QSizeF(parDispositiu.width(), parDispositiu.height()));
    bool primeraPagina = true;
    for (int copia = 0; copia < qMax(1, parCopies); ++copia)
        for (int pagina = primera; pagina <= darrera; ++pagina) {
            // Beginning the painter already opens the first page, so a new one is asked for only
            // between pages. The mark outlives each copy: pages 2 to 3 twice come out as 2, 3, 2,
            // 3 with three calls.
            if (!primeraPagina)
                parDispositiu.newPage();
            primeraPagina = false;
            PintaPaginaRTF(pagines, pagina - 1, pintor, desti);
        }
    pintor.end();
    return true;
}

}  // namespace

bool ImprimeixPaginesRTF(const rtf::RichText& parText, QPagedPaintDevice& parDispositiu, int parDesDe, int parFins,
                         int parCopies)
{
    return PintaPaginesDispositiuRTF(parText, parDispositiu, parDesDe, parFins, parCopies);
}

bool EscriuPDFRTF(const rtf::RichText& parText, const QString& parFitxer, const QString& parTitol)
{
    QPdfWriter pdf(parFitxer);
    // Set before painting begins, since the device's width and height and the font factor (96 /
    // 300 = 0.32) follow from it.
    pdf.setResolution(300);
    pdf.setTitle(parTitol);
    pdf.setCreator(QStringLiteral("TAXORA7"));
    return PintaPaginesDispositiuRTF(parText, pdf, 1, INT_MAX, 1);
}

namespace {

quint32 ColorPlataformaRTF(const QColor& parColor)
{
    // Red goes in the lowest byte and alpha is dropped: red 255, green 128, blue 0 gives 0x0080FF.
    return quint32(parColor.red()) | (quint32(parColor.green()) << 8) | (quint32(parColor.blue()) << 16);
}

// Layout units (96 per inch) to the canvas's pixels.
class TPaginaRTFACanvas final : public rtf::PageSink {
public:
    TPaginaRTFACanvas(tLLCanvas& parCanvas, QPoint parOrigen)
        : fCanvas(parCanvas), fOrigen(parOrigen), fEscalaX(parCanvas.DpiX() / 96.0), fEscalaY(parCanvas.DpiY() / 96.0)
    {
    }
    void Text(const QRectF& parRect, const QString& parText, const QFont& parFont, const QColor& parColour) override
    {
        tLLFont font;
        font.Name = parFont.family();
        // The size stays in real points, without the painter sink's factor, and is rounded to a
        // whole one: 10.5 becomes 11. A font without a point size is drawn at 10.
        font.Size = int(std::lround(parFont.pointSizeF() > 0 ? parFont.pointSizeF() : 10));
        font.Bold = parFont.bold();
        font.Italic = parFont.italic();
        font.Underline = parFont.underline();
        font.StrikeOut = parFont.strikeOut();
        font.Color = ColorPlataformaRTF(parColour);
        fCanvas.DrawText(Rectangle(parRect), parText, font, tllTextLeft | tllTextNoPrefix | tllTextNoClip);
    }
    void Line(const QPointF& parFrom, const QPointF& parTo, qreal parWidth, const QColor& parColour) override
    {
        tLLPloma ploma;
        ploma.Color = ColorPlataformaRTF(parColour);
        ploma.AmpladaTwips = rtf::UnitsToTwips(parWidth);
        fCanvas.DrawLine(Punt(parFrom), Punt(parTo), ploma);
    }
    void Picture(const QRectF& parRect, const QImage& parImage) override { fCanvas.DrawImage(Rectangle(parRect), parImage); }
    void Fill(const QRectF& parRect, const QColor& parColour) override
    {
        fCanvas.FillRect(Rectangle(parRect), ColorPlataformaRTF(parColour));
    }

private:
    QPoint Punt(const QPointF& parPunt) const
    {
        return fOrigen + QPoint(int(std::lround(parPunt.x() * fEscalaX)), int(std::lround(parPunt.y() * fEscalaY)));
    }
    // Both corners are rounded from their place on the page, not the size, so rectangles that meet
    // in the layout share the same rounded edge.
    QRect Rectangle(const QRectF& parRect) const { return QRect(Punt(parRect.topLeft()), Punt(parRect.bottomRight())); }

    tLLCanvas& fCanvas;
    QPoint fOrigen;
    qreal fEscalaX, fEscalaY;
};

}  // namespace

void PintaPaginaRTFACanvas(const rtf::PageLayout& parPagines, int parPagina, tLLCanvas& parCanvas, QPoint parOrigen)
{
    TPaginaRTFACanvas canvas(parCanvas, parOrigen);
    parPagines.PaintPage(parPagina, canvas);
}

void ImprimeixPaginesRTF(const rtf::RichText& parText, tLLImpressora& parImpressora, const QString& parTitol,
                         int parDesDe, int parFins, int parCopies)
{
    const rtf::PageLayout pagines(parText);
    const int primera = qMax(1, parDesDe);
    const int darrera = qMin(parFins, pagines.PageCount());
    const rtf::PageSetup& paper = parText.Page;
    const bool apaisat = paper.PaperWidth > paper.PaperHeight;
    // The printer takes the paper in tenths of a millimetre.
    const int amplada = int(std::lround(qMin(paper.PaperWidth, paper.PaperHeight) / 5.66929));
    const int alcada = int(std::lround(qMax(paper.PaperWidth, paper.PaperHeight) / 5.66929));
    // Half a millimetre of tolerance on each side absorbs the rounding of papers stored in twips.
    const bool a4 = std::abs(amplada - 2100) <= 5 && std::abs(alcada - 2970) <= 5;
    parImpressora.SeleccionaPaper(a4 ? 9 : 256, apaisat, amplada, alcada);
    // Outside the try: a document that failed to start is not abandoned.
    parImpressora.ComencaDocument(parTitol);
    try {
        bool primeraPagina = true;
        for (int copia = 0; copia < qMax(1, parCopies); ++copia)
            for (int pagina = primera; pagina <= darrera; ++pagina) {
                if (!primeraPagina)
                    parImpressora.NovaPlana();
                primeraPagina = false;
                // Asked for again on each page, after NovaPlana, rather than kept from the page
                // before.
                tLLCanvas& canvas = *parImpressora.Canvas();
                const QPoint desplacament = parImpressora.OrigenImprimibleTwips();
                // Shifts the drawing back by the unprintable offset so that positions count from
                // the paper's edge: 240 twips at 600 dpi give -100 pixels.
                const QPoint origen(-int(std::lround(desplacament.x() * canvas.DpiX() / 1440.0)),
                                    -int(std::lround(desplacament.y() * canvas.DpiY() / 1440.0)));
                PintaPaginaRTFACanvas(pagines, pagina - 1, canvas, origen);
            }
    } catch (...) {
        // An error on any page gives up the document instead of ending it normally, and the caller
        // still receives the exception.
        parImpressora.AbandonaDocument();
        throw;
    }
    parImpressora.AcabaDocument();
}
