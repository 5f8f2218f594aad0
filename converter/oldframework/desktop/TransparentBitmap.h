#pragma once

// Draws a picture leaving out every pixel of one colour, through a mask: at the rectangle's
// top-left corner in the picture's own size, or stretched into the rectangle. The painter's
// clipping applies.

#include <QColor>
#include <QPixmap>
#include <QRect>

class QPainter;

void DibuixaBitmapTransparent(QPainter& parCanvas, const QPixmap& parImatge, const QRect& parRect, bool parEstira,
                              const QColor& parColorTransparent);
