#include "M72.Defs.Constants.Colors.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <array>
#include <atomic>

namespace {

std::atomic<bool> estilVisualActiu{false};

QColor colorPaleta(QPalette::ColorRole parRol, const QColor& parSenseAplicacio)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return parSenseAplicacio;
    return QGuiApplication::palette().color(parRol);
}

int dinsByte(int parValor)
{
    return std::clamp(parValor, 0, 255);
}

struct ColorFortiClar {
    QRgb Fort;
    QRgb Clar;
};

// 5, 122, 5 stood twice in the original table with the same tint; the first match wins anyway.
constexpr std::array<ColorFortiClar, 6> coloresClars{{
    {qRgb(128, 64, 0), qRgb(255, 228, 202)},
    {qRgb(5, 122, 5), qRgb(213, 255, 213)},
    {qRgb(234, 0, 0), qRgb(255, 213, 213)},
    {qRgb(128, 0, 128), qRgb(255, 223, 255)},
    {qRgb(0, 117, 234), qRgb(213, 234, 255)},
    {qRgb(0, 0, 0), qRgb(221, 221, 221)},
}};

}  // namespace

QColor ColorDeBGR(quint32 parBGR)
{
    return QColor(int(parBGR & 0xFF), int((parBGR >> 8) & 0xFF), int((parBGR >> 16) & 0xFF));
}

quint32 BGRDeColor(const QColor& parColor)
{
    return quint32(parColor.red()) | (quint32(parColor.green()) << 8) | (quint32(parColor.blue()) << 16);
}

QColor DonaColorPrograma(const QString& parPrograma)
{
    const QString programa = parPrograma.toUpper();
    if (programa == u"NORDIX7")
        return QColor(255, 0, 0);
    for (const char* nom : {"LEDGA7", "PLEXORA7", "SALARO7", "TAXORA7", "BORKA7"})
        if (programa == QLatin1String(nom))
            return QColor(138, 87, 156);
    for (const char* nom : {"KORVA7", "SILVEX7"})
        if (programa == QLatin1String(nom))
            return QColor(238, 134, 0);
    for (const char* nom : {"LUMIA7", "ZENTA7", "DURMA7"})
        if (programa == QLatin1String(nom))
            return QColor(22, 141, 75);
    return colorPaleta(QPalette::WindowText, Qt::black);
}

QColor DonaColorSeleccio()
{
    if (EstilVisualActiu())
        return colorPaleta(QPalette::Highlight, QColor(0, 0, 128));
    return QColor(0, 0, 128);
}

QColor DonaColorClar(const QColor& parColor)
{
    const QRgb rgb = parColor.rgb();
    for (const ColorFortiClar& parell : coloresClars)
        if (parell.Fort == rgb)
            return QColor::fromRgb(parell.Clar);
    return parColor;
}

QColor ColorFonsInactiuDefecte()
{
    return QColor(255, 255, 225);
}

QColor EnfosqueixColor(const QColor& parColor, int parN)
{
    return QColor(dinsByte(parColor.red() - parN), dinsByte(parColor.green() - (parN - 2)),
                  dinsByte(parColor.blue() - parN));
}

QString ColorATexteRGB(const QColor& parColor)
{
    return QStringLiteral("%1%2%3")
        .arg(parColor.red(), 2, 16, QLatin1Char('0'))
        .arg(parColor.green(), 2, 16, QLatin1Char('0'))
        .arg(parColor.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool EstilVisualActiu()
{
    return estilVisualActiu.load();
}

void PosaEstilVisualActiu(bool parActiu)
{
    estilVisualActiu.store(parActiu);
}

bool ComposicioEscriptoriActiva()
{
    return false;
}

bool EstilVistaActiu()
{
    // No Windows 6 family here, so never.
    return false;
}

void DibuixaOmbraInferior(QPainter& parCanvas, const QRect& parRect, const QColor& parColorPinzell)
{
    if (!EstilVisualActiu())
        return;
    // The row two pixels above the (exclusive) bottom edge, then the two rows above it.
    const int filaInferior = parRect.bottom() - 1;
    const std::array<int, 3> enfosquiments{40, 25, 10};
    for (int i = 0; i < 3; ++i)
        parCanvas.fillRect(QRect(parRect.left(), filaInferior - i, parRect.width(), 1),
                           EnfosqueixColor(parColorPinzell, enfosquiments[i]));
}

QList<tM72PixelColor> PixelsCantonsArrodonits(const QRect& parRect, const QColor& parColor,
                                              const QColor& parColorBoto)
{
    // Right and bottom exclusive, as the pattern is written.
    const int l = parRect.left();
    const int t = parRect.top();
    const int r = parRect.left() + parRect.width();
    const int b = parRect.top() + parRect.height();
    const QColor clar = DonaColorClar(parColor);
    QList<tM72PixelColor> pixels;
    for (const QPoint& punt : {QPoint(l + 1, t), QPoint(l, t), QPoint(l, t + 1), QPoint(r - 3, t),
                               QPoint(r - 2, t), QPoint(r - 1, t), QPoint(r - 1, t + 1), QPoint(l, b - 3),
                               QPoint(l, b - 2), QPoint(l, b - 1), QPoint(l + 1, b - 1), QPoint(r - 2, b - 1),
                               QPoint(r - 1, b - 1), QPoint(r - 1, b - 2)})
        pixels.append({punt, parColorBoto});
    for (const QPoint& punt :
         {QPoint(r - 3, t), QPoint(r - 2, t + 1), QPoint(l, b - 3), QPoint(l + 1, b - 2), QPoint(r - 2, b - 2)})
        pixels.append({punt, clar});
    for (const QPoint& punt : {QPoint(l + 1, t + 1), QPoint(r - 3, t + 1), QPoint(l + 1, b - 3)})
        pixels.append({punt, parColor});
    return pixels;
}

void ArrodoneixCantonsRectangle(QPainter& parCanvas, const QRect& parRect, const QColor& parColor)
{
    const QColor boto = colorPaleta(QPalette::Button, QColor(240, 240, 240));
    for (const tM72PixelColor& pixel : PixelsCantonsArrodonits(parRect, parColor, boto)) {
        parCanvas.setPen(pixel.Color);
        parCanvas.drawPoint(pixel.Punt);
    }
}
