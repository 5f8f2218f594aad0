#pragma once

// Colours of M72.Defs.Constants (split: the framework's colours and drawing touches).
//
// Colours written in the program's own notation ("$EA7500", or a decimal colour value) hold
// the bytes blue, green, red from high to low; ColorDeBGR and BGRDeColor are the one place
// where that notation meets QColor.

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;

// A colour value in the program's notation ($BBGGRR) as a colour, and back.
QColor ColorDeBGR(quint32 parBGR);
quint32 BGRDeColor(const QColor& parColor);

// The colour of a product by its name ("TAXORA7" purple); the window-text colour for others.
QColor DonaColorPrograma(const QString& parPrograma);
// The highlight colour with a visual style, else navy.
QColor DonaColorSeleccio();
// The pale tint of one of the framework's strong colours; any other colour unchanged.
QColor DonaColorClar(const QColor& parColor);
// Pale yellow: the default background of inactive fields.
QColor ColorFonsInactiuDefecte();
// n off red and blue and n - 2 off green, each kept within 0 to 255.
QColor EnfosqueixColor(const QColor& parColor, int parN);
// Six upper-case hexadecimal digits, red, green, blue.
QString ColorATexteRGB(const QColor& parColor);

// Whether windows draw with the desktop's visual style instead of the classic drawing, the
// reference look. Off unless the start-up switches it on.
bool EstilVisualActiu();
void PosaEstilVisualActiu(bool parActiu);
// There is no desktop composition service here: always false.
bool ComposicioEscriptoriActiva();
bool EstilVistaActiu();

// With a visual style, three darker rows inside the rectangle's bottom edge.
void DibuixaOmbraInferior(QPainter& parCanvas, const QRect& parRect, const QColor& parColorPinzell);

struct tM72PixelColor {
    QPoint Punt;
    QColor Color;
};
// The corner pixels that make a rectangle drawn in parColor look rounded, in painting order
// (later pixels cover earlier ones at the same point).
QList<tM72PixelColor> PixelsCantonsArrodonits(const QRect& parRect, const QColor& parColor,
                                              const QColor& parColorBoto);
void ArrodoneixCantonsRectangle(QPainter& parCanvas, const QRect& parRect, const QColor& parColor);
