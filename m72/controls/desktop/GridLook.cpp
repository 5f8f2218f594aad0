#include "GridLook.h"

#include "ButtonKinds.h"
#include "M72.Defs.Constants.Colors.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

enum class Dibuix { Lupa, Puja, Baixa, LupaPuja, LupaBaixa, Asterisc, U, Ok, Error, Paper, PaperVerd, Sii };

struct Glyph {
    const char* Nom;
    int Amplada;
    int Alcada;
    Dibuix Tipus;
    QColor Color;
    int Numero;
};

// Names and sizes are those of the program's bitmaps; the pictures are drawn here.
const std::array<Glyph, cNombreImatgesReixa> cGlyphs = {{
    {"DBGRIDCERCA", 17, 17, Dibuix::Lupa, Qt::black, 0},
    {"DBGRIDORDREPUJA", 17, 17, Dibuix::Puja, Qt::black, 0},
    {"DBGRIDORDREBAIXA", 17, 17, Dibuix::Baixa, Qt::black, 0},
    {"DBGRIDLUPAORDREPUJA", 17, 17, Dibuix::LupaPuja, Qt::black, 0},
    {"DBGRIDLUPAORDREBAIXA", 17, 17, Dibuix::LupaBaixa, Qt::black, 0},
    {"BOTO_ASTERISK", 42, 21, Dibuix::Asterisc, QColor(200, 0, 0), 0},
    {"BOTO_ASTERISKGRIS", 42, 21, Dibuix::Asterisc, QColor(128, 128, 128), 0},
    {"BOTO_ASTERISK_MIG", 42, 21, Dibuix::Asterisc, QColor(230, 140, 0), 0},
    {"BOTO_U", 32, 19, Dibuix::U, QColor(0, 0, 160), 0},
    {"SGRID_OK", 32, 16, Dibuix::Ok, QColor(0, 140, 0), 0},
    {"SGRID_ERR", 32, 16, Dibuix::Error, QColor(200, 0, 0), 0},
    {"SGRID_PAP", 42, 21, Dibuix::Paper, QColor(90, 90, 90), 0},
    {"SGRID_PAPV", 42, 21, Dibuix::PaperVerd, QColor(0, 140, 0), 0},
    {"SGRID_SII_CON_1", 42, 21, Dibuix::Sii, QColor(0, 140, 0), 1},
    {"SGRID_SII_CON_2", 42, 21, Dibuix::Sii, QColor(230, 140, 0), 2},
    {"SGRID_SII_CON_3", 42, 21, Dibuix::Sii, QColor(200, 0, 0), 3},
    {"SGRID_SII_CON_4", 42, 21, Dibuix::Sii, QColor(0, 0, 160), 4},
    {"SGRID_SII_CON_5", 42, 21, Dibuix::Sii, QColor(128, 128, 128), 5},
}};

void DibuixaFletxa(QPainter& p, const QRectF& r, bool parPuja)
{
    const qreal mig = r.center().x();
    QPainterPath path;
    if (parPuja) {
        path.moveTo(mig, r.top() + 4);
        path.lineTo(r.right() - 3, r.bottom() - 4);
        path.lineTo(r.left() + 3, r.bottom() - 4);
    } else {
        path.moveTo(mig, r.bottom() - 4);
        path.lineTo(r.right() - 3, r.top() + 4);
        path.lineTo(r.left() + 3, r.top() + 4);
    }
    path.closeSubpath();
    p.fillPath(path, QColor(60, 60, 60));
}

void DibuixaLupa(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(r.left() + 2, r.top() + 2, 8, 8));
    p.drawLine(QPointF(r.left() + 9, r.top() + 9), QPointF(r.right() - 2, r.bottom() - 2));
}

// One picture of a glyph into its half (or the whole of a 17-pixel glyph).
void DibuixaMeitat(QPainter& p, const QRectF& r, const Glyph& g, bool parApagat)
{
    const QColor color = parApagat ? QColor(160, 160, 160) : g.Color;
    p.setPen(QPen(color, 2));
    p.setBrush(Qt::NoBrush);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(r.height()) - 4);
    font.setBold(true);
    p.setFont(font);
    const QPointF c = r.center();
    switch (g.Tipus) {
    case Dibuix::Lupa: DibuixaLupa(p, r); break;
    case Dibuix::Puja: DibuixaFletxa(p, r, true); break;
    case Dibuix::Baixa: DibuixaFletxa(p, r, false); break;
    case Dibuix::LupaPuja: DibuixaLupa(p, r); DibuixaFletxa(p, QRectF(r.left() + 6, r.top() + 6, 11, 11), true); break;
    case Dibuix::LupaBaixa: DibuixaLupa(p, r); DibuixaFletxa(p, QRectF(r.left() + 6, r.top() + 6, 11, 11), false); break;
    case Dibuix::Asterisc:
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.translate(c);
            p.rotate(60 * i);
            p.drawLine(QPointF(0, -6), QPointF(0, 6));
            p.restore();
        }
        break;
    case Dibuix::U: p.drawText(r, Qt::AlignCenter, QStringLiteral("U")); break;
    case Dibuix::Ok:
        p.drawPolyline(QList<QPointF>{{c.x() - 6, c.y()}, {c.x() - 2, c.y() + 4}, {c.x() + 6, c.y() - 5}});
        break;
    case Dibuix::Error:
        p.drawLine(QPointF(c.x() - 5, c.y() - 5), QPointF(c.x() + 5, c.y() + 5));
        p.drawLine(QPointF(c.x() + 5, c.y() - 5), QPointF(c.x() - 5, c.y() + 5));
        break;
    case Dibuix::Paper:
    case Dibuix::PaperVerd:
        p.setPen(QPen(color, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - 5, r.top() + 3, 10, r.height() - 6));
        for (int y = int(r.top()) + 6; y < int(r.bottom()) - 4; y += 3)
            p.drawLine(QPointF(c.x() - 3, y), QPointF(c.x() + 3, y));
        break;
    case Dibuix::Sii:
        p.setPen(QPen(color, 1));
        p.setBrush(color);
        p.drawEllipse(c, 8, 8);
        p.setPen(Qt::white);
        font.setPixelSize(11);
        p.setFont(font);
        p.drawText(QRectF(c.x() - 8, c.y() - 8, 16, 16), Qt::AlignCenter, QString::number(g.Numero));
        break;
    }
}

QPixmap DibuixaGlyph(const Glyph& g)
{
    QPixmap pixmap(g.Amplada, g.Alcada);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (g.Amplada == g.Alcada) {
        DibuixaMeitat(p, QRectF(0, 0, g.Amplada, g.Alcada), g, false);
    } else {
        const qreal meitat = g.Amplada / 2.0;
        DibuixaMeitat(p, QRectF(0, 0, meitat, g.Alcada), g, false);
        DibuixaMeitat(p, QRectF(meitat, 0, meitat, g.Alcada), g, true);
    }
    return pixmap;
}

// The pixels that a one-pixel pen outlines a rectangle with (its size plus one), as fills: a
// pen walks a long line pixel by pixel.
void PintaContorn(QPainter& parCanvas, const QRect& parRect, const QColor& parColor)
{
    const int amplada = parRect.width() + 1, alcada = parRect.height() + 1;
    parCanvas.fillRect(QRect(parRect.left(), parRect.top(), amplada, 1), parColor);
    parCanvas.fillRect(QRect(parRect.left(), parRect.top() + alcada - 1, amplada, 1), parColor);
    // The sides without the corners, which a translucent colour would cover twice.
    parCanvas.fillRect(QRect(parRect.left(), parRect.top() + 1, 1, alcada - 2), parColor);
    parCanvas.fillRect(QRect(parRect.left() + amplada - 1, parRect.top() + 1, 1, alcada - 2), parColor);
}

}  // namespace

QPixmap DonaImatgeReixa(int parIndex)
{
    static std::array<QPixmap, cNombreImatgesReixa> imatges;
    if (parIndex < 0 || parIndex >= cNombreImatgesReixa)
        return {};
    if (imatges[parIndex].isNull())
        imatges[parIndex] = DibuixaGlyph(cGlyphs[parIndex]);
    return imatges[parIndex];
}

void PintaOmbraInferior(QPainter& parCanvas, const QRect& parRect, const QColor& parColorPinzell)
{
    const int baix = parRect.bottom();
    const int passos[3] = {10, 25, 40};
    for (int i = 0; i < 3; ++i)
        parCanvas.fillRect(QRect(parRect.left(), baix - 3 + i, parRect.width(), 1),
                           EnfosqueixColor(parColorPinzell, passos[i]));
}

void PintaFonsCeldaFixa(QPainter& parCanvas, const QRect& parRect, const QColor& parColor)
{
    const int l = parRect.left(), t = parRect.top();
    const int r = parRect.left() + parRect.width(), b = parRect.top() + parRect.height();
    const QColor clar = DonaColorClar(parColor);
    parCanvas.fillRect(QRect(QPoint(l, t), QPoint(r - 2, b - 5)), clar);
    PintaOmbraInferior(parCanvas, QRect(QPoint(l, t), QPoint(r - 2, b - 1)), clar);
    parCanvas.fillRect(QRect(l, b - 1, r - l, 1), parColor);
    parCanvas.fillRect(QRect(r - 1, t, 1, b - t), parColor);
    parCanvas.fillRect(QRect(l, t, r - l, 1), Qt::white);
    parCanvas.fillRect(QRect(l, t, 1, b - t), Qt::white);
    parCanvas.fillRect(QRect(l + 1, b - 2, r - l - 2, 1), QColor(160, 160, 164));
    parCanvas.fillRect(QRect(r - 2, t + 1, 1, b - t - 2), QColor(160, 160, 164));
}

void PintaMarcReixa(QPainter& parCanvas, const QRect& parRect, const QColor& parColor)
{
    const QColor clar = DonaColorClar(parColor);
    PintaContorn(parCanvas, parRect.adjusted(0, 0, -1, -1), clar);
    PintaContorn(parCanvas, parRect.adjusted(1, 1, -2, -2), clar);
    PintaContorn(parCanvas, parRect.adjusted(0, 0, -1, -1), parColor);
    PintaCantonsMarc(parCanvas, parRect, parColor);
}

void PintaCantonsMarc(QPainter& parCanvas, const QRect& parRect, const QColor& parColor)
{
    ArrodoneixCantonsRectangle(parCanvas, parRect, parColor);
}

int TeclaQtDeVK(int parVK)
{
    switch (parVK) {
    case VK::Retorn: return Qt::Key_Return;
    case VK::Escapada: return Qt::Key_Escape;
    case VK::Espai: return Qt::Key_Space;
    case VK::RePag: return Qt::Key_PageUp;
    case VK::AvPag: return Qt::Key_PageDown;
    case VK::Fi: return Qt::Key_End;
    case VK::Inici: return Qt::Key_Home;
    case VK::Esquerra: return Qt::Key_Left;
    case VK::Amunt: return Qt::Key_Up;
    case VK::Dreta: return Qt::Key_Right;
    case VK::Avall: return Qt::Key_Down;
    case VK::Insereix: return Qt::Key_Insert;
    case VK::Suprimeix: return Qt::Key_Delete;
    case VK::Tab: return Qt::Key_Tab;
    case VK::Retroces: return Qt::Key_Backspace;
    default: return parVK;  // letters and digits share their codes
    }
}
