/*
 * Paints the side panel's background and the header bar straight onto a given painter, and builds
 * the tile frame, the recoloured logo and the menu icons as pictures of their own. A rounded joint
 * is a square of one colour with a circle of the other laid over it, topped by the shaded rings of
 * dibuixaJunta. The painting order therefore matters, since later shapes cover earlier ones.
 * Nothing is kept between calls: sizes and colours come in as arguments, so a change of either
 * means painting again.
 */
#include "MainWindowPictures.h"

#include "ButtonImageTable.h"
#include "M72.Defs.Constants.Colors.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// With these sizes the side panel's two joints are centred at (175 + 16, 16) = (191, 16) and (4 +
// 12, 20 + 12) = (16, 32).
constexpr int cAmpladaBanda = 175;
constexpr int cAlcadaBanda = 20;
constexpr int cAmpladaTira = 4;

// Five concentric quarter rings centred on parCentre, outer first, between the given angles.
void dibuixaJunta(QPainter& parPainter, const QPointF& parCentre, int parRadi, int parAngleInici,
                  const QColor& parCapcalera)
{
    parPainter.setBrush(Qt::NoBrush);
    // Ring i has radius parRadi - i and shade cOmbresJuntes[i], so the count of 5 must match that
    // table. A radius of 16 gives rings from 16 down to 12.
    for (int i = 0; i < 5; ++i) {
        parPainter.setPen(QPen(EnfosqueixColor(parCapcalera, cOmbresJuntes[i]), 1));
        const double radi = parRadi - i;
        // QPainter takes angles in sixteenths of a degree, anticlockwise from three o'clock: a
        // start of 90 draws the upper-left quarter, 270 the lower-right one.
        parPainter.drawArc(QRectF(parCentre.x() - radi, parCentre.y() - radi, 2 * radi, 2 * radi),
                           parAngleInici * 16, 90 * 16);
    }
}

}  // namespace

QImage DibuixaMarcTile(const QColor& parCapcalera)
{
    QImage marc(188, 40, QImage::Format_ARGB32);
    marc.fill(Qt::transparent);
    QPainter p(&marc);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel offsets put the 1-wide pen on whole pixels. The border starts at x 4.5, so
    // the image's first four columns stay transparent.
    const QRectF vora(4.5, 0.5, 183, 39);
    QLinearGradient fons(vora.topLeft(), vora.bottomLeft());
    fons.setColorAt(0, QColor(0xFA, 0xF9, 0xF5));
    fons.setColorAt(0.5, QColor(0xEC, 0xEA, 0xE2));
    fons.setColorAt(1, QColor(0xC8, 0xC4, 0xB8));
    p.setBrush(fons);
    p.setPen(QPen(EnfosqueixColor(parCapcalera, 65), 1));
    p.drawRoundedRect(vora, 7, 7);
    // The glyph's well at the right end, where the tile button sits.
    p.setPen(QPen(EnfosqueixColor(parCapcalera, 25), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(188 - 40 + 2.5, 2.5, 34, 35), 4, 4);
    return marc;
}

void DibuixaFonsBarraLateral(QPainter& parPainter, const QSize& parMida, const QList<QRect>& parImatges,
                             const QList<bool>& parVisibles, const QColor& parCapcalera, const QColor& parEspai)
{
    parPainter.fillRect(QRect(QPoint(0, 0), parMida), parEspai);
    parPainter.fillRect(QRect(0, 0, cAmpladaBanda, cAlcadaBanda), parCapcalera);
    parPainter.fillRect(QRect(0, 0, cAmpladaTira, parMida.height()), parCapcalera);
    parPainter.setRenderHint(QPainter::Antialiasing);
    // The band's lower-right end bends up into the header; the strip bends out of the band.
    parPainter.fillRect(QRect(cAmpladaBanda, 0, 16, 16), parCapcalera);
    parPainter.setPen(Qt::NoPen);
    parPainter.setBrush(parEspai);
    // Of the square just filled, this circle leaves the header colour only outside its upper-left
    // arc; the rest of it falls on workspace colour already there.
    parPainter.drawEllipse(QRectF(cAmpladaBanda, 0, 32, 32));
    dibuixaJunta(parPainter, QPointF(cAmpladaBanda + 16, 16), 16, 90, parCapcalera);
    parPainter.setPen(Qt::NoPen);
    parPainter.setBrush(parCapcalera);
    parPainter.drawRect(QRectF(cAmpladaTira, cAlcadaBanda, 12, 12));
    parPainter.setBrush(parEspai);
    parPainter.drawEllipse(QRectF(cAmpladaTira, cAlcadaBanda, 24, 24));
    dibuixaJunta(parPainter, QPointF(cAmpladaTira + 12, cAlcadaBanda + 12), 12, 90, parCapcalera);
    for (int i = 0; i < 5; ++i) {
        parPainter.setPen(EnfosqueixColor(parCapcalera, cOmbresJuntes[i]));
        parPainter.drawLine(QPointF(16 + 0.5, cAlcadaBanda - i + 0.5), QPointF(cAmpladaBanda, cAlcadaBanda - i + 0.5));
        parPainter.drawLine(QPointF(cAmpladaTira - i + 0.5, cAlcadaBanda + 12), QPointF(cAmpladaTira - i + 0.5, parMida.height()));
    }
    const QImage marc = DibuixaMarcTile(parCapcalera);
    // A tile with no entry in parVisibles counts as visible: with four rectangles and two flags,
    // the last two get their frame too.
    for (qsizetype i = 0; i < parImatges.size(); ++i)
        if (i >= parVisibles.size() || parVisibles[i])
            parPainter.drawImage(parImatges[i].topLeft(), marc);
}

void DibuixaCapcalera(QPainter& parPainter, const QSize& parMida, bool parAmbCanto, const QColor& parCapcalera,
                      const QColor& parEspai)
{
    const int w = parMida.width();
    const int h = parMida.height();
    parPainter.fillRect(QRect(0, 0, w, h), parCapcalera);
    if (!parAmbCanto)
        return;
    parPainter.setRenderHint(QPainter::Antialiasing);
    parPainter.fillRect(QRect(w - 16, h - 16, 16, 16), parEspai);
    parPainter.setPen(Qt::NoPen);
    parPainter.setBrush(parCapcalera);
    // The reverse of the side panel's joint: the circle is in the header's colour, so workspace
    // colour remains only in the square's outer corner.
    parPainter.drawEllipse(QRectF(w - 32, h - 32, 32, 32));
    dibuixaJunta(parPainter, QPointF(w - 16, h - 16), 16, 270, parCapcalera);
    for (int i = 0; i < 5; ++i) {
        parPainter.setPen(EnfosqueixColor(parCapcalera, cOmbresJuntes[i]));
        parPainter.drawLine(QPointF(w - 16 + i + 0.5, 0), QPointF(w - 16 + i + 0.5, h - 16));
    }
    parPainter.setPen(EnfosqueixColor(parCapcalera, 40));
    parPainter.drawLine(QPointF(172, h - 1.5), QPointF(w - 16, h - 1.5));
    parPainter.setPen(EnfosqueixColor(parCapcalera, 25));
    parPainter.drawLine(QPointF(172, h - 2.5), QPointF(w - 16, h - 2.5));
}

QImage FonLogoAmbFons(const QImage& parLogo, const QColor& parColorFons)
{
    if (parLogo.isNull())
        return parLogo;
    // RGB32 holds one QRgb per pixel with full alpha, which the cast of the scan lines and the
    // exact comparison below rely on. The caller's image stays as it was.
    QImage logo = parLogo.convertToFormat(QImage::Format_RGB32);
    const QRgb fons = logo.pixel(0, 0);
    const QRgb nou = parColorFons.rgb();
    for (int y = 0; y < logo.height(); ++y) {
        auto* linia = reinterpret_cast<QRgb*>(logo.scanLine(y));
        for (int x = 0; x < logo.width(); ++x)
            if (linia[x] == fons)
                linia[x] = nou;
    }
    return logo;
}

QRect DonaLlocLogo(const QSize& parArea, const QSize& parLogo)
{
    // A logo wider than the area would get a negative offset: 100 - 160 halves to -30 and becomes
    // 0, so it is cut at the right and not on both sides.
    return QRect(QPoint(std::max((parArea.width() - parLogo.width()) / 2, 0),
                        std::max((parArea.height() - parLogo.height()) / 2, 0)),
                 parLogo);
}

QIcon DonaImatgeMenu(int parNumeroBitmap, bool parColor16, const QColor& parCaraBoto)
{
    const QString nom = NomImatgeMenu(parNumeroBitmap);
    if (parNumeroBitmap < 0 || parNumeroBitmap > 99 || !ExisteixRecursBitmap(nom))
        return QIcon();
    // In high colour the picture whose name has an X in front is preferred, and the plain one,
    // known to exist by now, stands in for it.
    if (!parColor16)
        return QIcon(CarregaBitmapRecurs(ExisteixRecursBitmap(u'X' + nom) ? u'X' + nom : nom));
    QPixmap quadre(16, 16);
    quadre.fill(parCaraBoto);
    QPainter p(&quadre);
    p.drawPixmap(0, 0, CarregaBitmapRecurs(nom));
    p.end();
    return QIcon(quadre);
}
