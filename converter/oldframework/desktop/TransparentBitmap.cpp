/*
 * Paints a picture without one of its colours by putting a mask on a copy, so the caller's pixmap
 * stays unchanged; a null picture draws nothing.
 */
#include "TransparentBitmap.h"

#include <QBitmap>
#include <QPainter>

void DibuixaBitmapTransparent(QPainter& parCanvas, const QPixmap& parImatge, const QRect& parRect, bool parEstira,
                              const QColor& parColorTransparent)
{
    if (parImatge.isNull())
        return;
    QPixmap copia = parImatge;
    copia.setMask(parImatge.createMaskFromColor(parColorTransparent, Qt::MaskInColor));
    if (parEstira)
        parCanvas.drawPixmap(parRect, copia);
    else
        parCanvas.drawPixmap(parRect.topLeft(), copia);
}
