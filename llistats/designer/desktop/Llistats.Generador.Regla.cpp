/*
 * Paints a ruler from the marks that MarquesRegla computes for the current length and zoom. The
 * setters store a value and ask for a repaint, and paintEvent works the whole scale out again, so
 * no derived state has to be kept in step. The constructor's maximum height and the check in
 * SetBounds share one limit.
 */
#include "Llistats.Generador.Regla.h"

#include "SpriteGeometry.h"

#include <QPainter>

namespace {

const QColor ColorMilimetreRegla(0xC0, 0xC0, 0xC0);

}  // namespace

tLLRegla::tLLRegla(QWidget* AOwner) : QWidget(AOwner)
{
    // Qt then skips erasing the background, so paintEvent has to fill the whole rectangle before
    // drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Layouts cannot make it taller than SetBounds allows.
    setMaximumHeight(LimitAlcada());
    resize(20, 2000);
}

void tLLRegla::PosaTipus(tLLReglaTipus parTipus)
{
    FTipus = parTipus;
    if (FTipus == rHoritzontal)
        resize(4000, height());
    update();
}

void tLLRegla::PosaZoom(double parZoom)
{
    if (parZoom == FZoom)
        return;
    FZoom = parZoom;
    update();
}

void tLLRegla::PosaColor(const QColor& parColor)
{
    fColor = parColor;
    update();
}

int tLLRegla::LimitAlcada() const
{
    return LimitAlcadaRegla(logicalDpiX());
}

bool tLLRegla::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (AHeight > LimitAlcada())
        return false;
    setGeometry(ALeft, ATop, AWidth, AHeight);
    return true;
}

void tLLRegla::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    canvas.fillRect(rect(), fColor);
    canvas.setPen(QPen(Qt::black, 0));
    const QFontMetrics metriques = canvas.fontMetrics();
    const bool horitzontal = FTipus == rHoritzontal;
    const int extensio = horitzontal ? ExtensioRegla(width(), logicalDpiX(), FZoom, false)
                                     : ExtensioRegla(height(), logicalDpiY(), FZoom, true);
    // Lines leave out their end point, so each one stops a pixel short of the far coordinate.
    for (const tLLMarcaRegla& marca : MarquesRegla(extensio, FZoom)) {
        const int p = marca.Pixel;
        switch (marca.Tipus) {
        case tLLTipusMarcaRegla::Centimetre: {
            // Posicio 300 is labelled 3.
            const QString numero = QString::number(marca.Posicio / 100);
            if (horitzontal) {
                canvas.drawText(QPoint(p + 2, -1 + metriques.ascent()), numero);
                canvas.drawLine(p, 4, p, 14);
            } else {
                // The number ends at x = 13 whatever its width, and hangs below its mark.
                canvas.drawText(QPoint(13 - metriques.horizontalAdvance(numero), p + metriques.ascent()), numero);
                canvas.drawLine(7, p, 17, p);
            }
            break;
        }
        case tLLTipusMarcaRegla::MigCentimetre:
            canvas.drawPoint(horitzontal ? QPoint(p, 9) : QPoint(9, p));
            break;
        case tLLTipusMarcaRegla::Milimetre:
            // Grey serves this mark alone: black must be back before the next mark, since numbers
            // and centimetre lines draw with the current pen.
            canvas.setPen(QPen(ColorMilimetreRegla, 0));
            if (horitzontal)
                canvas.drawLine(p, 12, p, 14);
            else
                canvas.drawLine(15, p, 17, p);
            canvas.setPen(QPen(Qt::black, 0));
            break;
        }
    }
}
