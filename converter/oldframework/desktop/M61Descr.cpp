/*
 * Paints one line of text in a frame and decides during that painting whether the text fits. The
 * setters only store a value and ask for a repaint, so the cut text and the hint follow when the
 * widget is next drawn.
 */
#include "M61Descr.h"

#include "M61Edit.h"
#include "WindowRoutines.h"

#include <QPainter>

TM61Descripcio::TM61Descripcio(QWidget* parPare) : QWidget(parPare)
{
    resize(121, 21);
    setFocusPolicy(Qt::NoFocus);
    Color = ColorFonsDesactivatM61();
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, ColorTextDesactivatM61());
    setPalette(paleta);
    setFont(FontEdicioM61());
}

void TM61Descripcio::PosaCaption(const QString& parCaption)
{
    fCaption = parCaption;
    update();
}

void TM61Descripcio::PosaColorVora(const QColor& parColor)
{
    ColorVora = parColor;
    update();
}

QColor TM61Descripcio::ColorMarc() const
{
    // With ColorsGlobals off, the widget's own ColorVora applies whatever the theme or the
    // parent's colour.
    if (!ColorsGlobals)
        return ColorVora;
    if (TemesActius())
        return palette().color(QPalette::Inactive, QPalette::Highlight);
    // On a grey parent a grey frame would vanish.
    const QWidget* pare = parentWidget();
    const bool pareGris = pare && pare->palette().color(pare->backgroundRole()) == QColor(0x80, 0x80, 0x80);
    return pareGris ? palette().color(QPalette::Button) : QColor(Qt::gray);
}

void TM61Descripcio::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    canvas.fillRect(rect(), ColorsGlobals ? ColorFonsDesactivatM61() : Color);
    canvas.setPen(ColorMarc());
    canvas.drawRect(rect().adjusted(0, 0, -1, -1));

    QRect area = rect();
    if (Alignment & Qt::AlignLeft)
        area.adjust(2, 0, 0, 0);
    else if (Alignment & Qt::AlignRight)
        area.adjust(0, 0, -2, 0);
    const QFontMetrics metriques(font());
    // The cut is judged against this text with spaces for tabs, so a replaced tab alone does not
    // count as one; the hint gets the caption as it was set.
    const QString sencer = QString(fCaption).replace(u'\t', u' ');
    fTextMostrat = TallaAmbPunts ? metriques.elidedText(sencer, Qt::ElideRight, area.width()) : sencer;
    canvas.setPen(palette().color(QPalette::WindowText));
    canvas.setClipRect(area);
    canvas.drawText(area, int(Alignment) | Qt::TextSingleLine, fTextMostrat);

    const bool tallat = TallaAmbPunts && fTextMostrat != sencer;
    const QString hint = tallat ? fCaption : (MantenirHint ? toolTip() : QString());
    // Set only on a change, since this runs at every repaint.
    if (toolTip() != hint)
        setToolTip(hint);
}
