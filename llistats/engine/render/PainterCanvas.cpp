#include "PainterCanvas.h"

#include <QFontMetrics>
#include <QPaintDevice>

#include <cmath>

QColor ColorDePlataforma(quint32 parColor)
{
    return QColor(int(parColor & 0xFF), int((parColor >> 8) & 0xFF), int((parColor >> 16) & 0xFF));
}

namespace {

QFont qfont(const tLLFont& parFont, double parDpi)
{
    QFont font(parFont.Name);
    // Pixel size at the device's resolution, so that frames and text agree on any device.
    font.setPixelSize(std::max(1, int(std::lround(parFont.Size * parDpi / 72.0))));
    font.setBold(parFont.Bold);
    font.setItalic(parFont.Italic);
    font.setUnderline(parFont.Underline);
    font.setStrikeOut(parFont.StrikeOut);
    return font;
}

int qtFlags(int parFlags)
{
    int flags = Qt::AlignTop;
    if (parFlags & tllTextRight)
        flags |= Qt::AlignRight;
    else if (parFlags & tllTextCenter)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    if (parFlags & tllTextWordBreak)
        flags |= Qt::TextWordWrap;
    if (parFlags & tllTextNoClip)
        flags |= Qt::TextDontClip;
    return flags;
}

}  // namespace

tLLCanvasPainter::tLLCanvasPainter(QPainter& parPainter) : fPainter(parPainter) {}

double tLLCanvasPainter::DpiX() const
{
    return fPainter.device()->logicalDpiX();
}

double tLLCanvasPainter::DpiY() const
{
    return fPainter.device()->logicalDpiY();
}

QFont tLLCanvasPainter::fontDe(const tLLFont& parFont) const
{
    return qfont(parFont, DpiY());
}

void tLLCanvasPainter::FillRect(const QRect& parRect, quint32 parColor)
{
    fPainter.fillRect(parRect, ColorDePlataforma(parColor));
}

void tLLCanvasPainter::DrawText(const QRect& parRect, const QString& parText, const tLLFont& parFont, int parFlags)
{
    if (parText.isEmpty())
        return;
    fPainter.save();
    fPainter.setFont(fontDe(parFont));
    fPainter.setPen(ColorDePlataforma(parFont.Color));
    if (!(parFlags & tllTextNoClip))
        fPainter.setClipRect(parRect);
    fPainter.drawText(parRect, qtFlags(parFlags), parText);
    fPainter.restore();
}

void tLLCanvasPainter::DrawTextRotated(const QPoint& parOrigin, const QString& parText, const tLLFont& parFont,
                                       int parAngle)
{
    fPainter.save();
    fPainter.setFont(fontDe(parFont));
    fPainter.setPen(ColorDePlataforma(parFont.Color));
    fPainter.translate(parOrigin);
    fPainter.rotate(-parAngle);
    fPainter.drawText(QPoint(0, 0), parText);
    fPainter.restore();
}

int tLLCanvasPainter::TextWidth(const QString& parText, const tLLFont& parFont)
{
    return QFontMetrics(fontDe(parFont), fPainter.device()).horizontalAdvance(parText);
}

int MesuraTexteReal(const QString& parText, const tLLFont& parFont, double parDpi)
{
    // The font's size is in pixels of that resolution, so its metrics are too.
    return QFontMetrics(qfont(parFont, parDpi)).horizontalAdvance(parText);
}

void ReprodueixPagina(const tLLPaginaGravada& parPagina, double parDpiGravat, QPainter& parPainter)
{
    tLLCanvasPainter canvas(parPainter);
    const double scale = canvas.DpiX() / parDpiGravat;
    auto scaled = [scale](const QRect& r) {
        return QRect(int(std::lround(r.x() * scale)), int(std::lround(r.y() * scale)),
                     int(std::lround(r.width() * scale)), int(std::lround(r.height() * scale)));
    };
    for (const tLLDrawRecord& record : parPagina) {
        switch (record.Type) {
        case tLLDrawRecord::Fill:
            canvas.FillRect(scaled(record.Rect), record.Color);
            break;
        case tLLDrawRecord::Text:
            canvas.DrawText(scaled(record.Rect), record.Texte, record.Font, record.Flags);
            break;
        case tLLDrawRecord::RotatedText:
            canvas.DrawTextRotated(scaled(record.Rect).topLeft(), record.Texte, record.Font, record.Angle);
            break;
        }
    }
}
