/*
 * Draws the designer's ruler along one axis, from a list of marks worked out afresh in every
 * paint. SetTipus and PosaMarquesExtra store what they are given and ask for a repaint, while the
 * public colour, frame and shift fields are just read at the next paint, so a caller that changes
 * one of them must see to the repaint. The list of the last paint is kept for MarquesPintades.
 */
#include "Regla.h"

#include "TwipsMeasures.h"
#include "render/PainterCanvas.h"

#include <QPainter>
#include <QPaintEvent>

TRegla::TRegla(QWidget* parPare, TTipusRegla parTipus) : QWidget(parPare), fTipus(parTipus)
{
    setGeometry(0, 0, 20, parPare ? parPare->height() : 100);
}

void TRegla::SetTipus(TTipusRegla parTipus)
{
    fTipus = parTipus;
    update();
}

void TRegla::PosaMarquesExtra(const QList<QPair<int, qint32>>& parMarques)
{
    fMarquesExtra = parMarques;
    update();
}

void TRegla::SetBounds(int parLeft, int parTop, int parWidth, int parHeight)
{
    // Taller than 32500 twips: the request is ignored altogether.
    if (parHeight > m61::AmpladaMaximaPixels())
        return;
    setGeometry(parLeft, parTop, parWidth, parHeight);
}

void TRegla::paintEvent(QPaintEvent* parEvent)
{
    QPainter p(this);
    p.fillRect(rect(), Color);
    p.setPen(Qt::black);
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    const bool vertical = fTipus == TTipusRegla::rVertical;
    if (AmbMarc) {
        if (vertical) {
            p.drawLine(17, 0, 17, 5000);
            p.drawLine(0, 0, 17, 0);
        } else {
            p.drawLine(0, 0, 0, 20);
            p.drawLine(0, 19, 5000, 19);
        }
    }
    if (vertical) {
        fMarques = MarquesReglaVertical(height(), logicalDpiY(), DesplacamentVertical);
        // With the frame on, the numbers end at 16 so that they stay clear of its line at column
        // 17.
        const int dretaText = AmbMarc ? 16 : 18;
        for (const TMarcaRegla& m : fMarques) {
            switch (m.Tipus) {
            case TMarcaRegla::Centimetre:
                p.drawLine(0, m.Pixel, 18, m.Pixel);
                p.drawText(QRect(0, m.Pixel, dretaText, 12), Qt::AlignRight | Qt::AlignTop, m.Etiqueta);
                break;
            case TMarcaRegla::MigCentimetre: p.drawLine(9, m.Pixel, 10, m.Pixel); break;
            case TMarcaRegla::DosMm: p.drawLine(0, m.Pixel, 7, m.Pixel); break;
            }
        }
        for (const auto& [fila, color] : fMarquesExtra) {
            p.setPen(ColorDePlataforma(quint32(color)));
            p.drawLine(0, fila, width(), fila);
        }
        // The extra marks are drawn last, over the scale; the vertical ruler ends here so that the
        // horizontal marks do not replace its list.
        return;
    }
    // Holds the right end of the repainted area when it stops short of the ruler's right edge,
    // otherwise -1.
    const int retall = parEvent->rect().right() < rect().right() ? parEvent->rect().right() : -1;
    fMarques = MarquesReglaHoritzontal(width(), logicalDpiX(), retall, OrigenHoritzontal);
    for (const TMarcaRegla& m : fMarques) {
        switch (m.Tipus) {
        case TMarcaRegla::Centimetre:
            p.drawLine(m.Pixel, 0, m.Pixel, 15);
            p.drawText(QPoint(m.Pixel + 2, 4 + 9), m.Etiqueta);
            break;
        case TMarcaRegla::MigCentimetre: p.drawLine(m.Pixel, 9, m.Pixel, 10); break;
        case TMarcaRegla::DosMm: p.drawLine(m.Pixel, 0, m.Pixel, 5); break;
        }
    }
    for (const auto& [columna, color] : fMarquesExtra) {
        p.setPen(ColorDePlataforma(quint32(color)));
        p.drawLine(columna, 0, columna, height());
    }
}
