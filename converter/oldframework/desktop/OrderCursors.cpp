/*
 * Draws the column-order cursors once and keeps them in one shared list, from which they are
 * handed out and later recognised. CarregaCursorsOrdre must run first: before it, lookups give the
 * plain arrow and no cursor is recognised.
 */
#include "OrderCursors.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QHash<int, QCursor>& LlistaCursors()
{
    static QHash<int, QCursor> llista;
    return llista;
}

// The pointer arrow with the order's sign below its right: a triangle pointing up (ascending),
// down (descending), or a bar (natural order).
QCursor DibuixaCursorOrdre(int parNumero)
{
    QPixmap imatge(32, 32);
    imatge.fill(Qt::transparent);
    QPainter pintor(&imatge);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    const QPolygon fletxa({{0, 0}, {0, 16}, {4, 12}, {7, 19}, {9, 18}, {6, 11}, {11, 11}});
    pintor.setPen(Qt::black);
    pintor.setBrush(Qt::white);
    pintor.drawPolygon(fletxa);
    pintor.setBrush(Qt::black);
    if (parNumero == kCursorOrdreAscendent)
        pintor.drawPolygon(QPolygon({{18, 24}, {23, 17}, {28, 24}}));
    else if (parNumero == kCursorOrdreDescendent)
        pintor.drawPolygon(QPolygon({{18, 18}, {28, 18}, {23, 25}}));
    else
        pintor.drawRect(17, 20, 11, 2);
    // The painter must let go of the pixmap before the cursor takes it; the hot spot 0, 0 is the
    // arrow's tip.
    pintor.end();
    return QCursor(imatge, 0, 0);
}

}  // namespace

void CarregaCursorsOrdre()
{
    for (const int numero : {kCursorOrdreAscendent, kCursorOrdreDescendent, kCursorOrdreNatural})
        if (!LlistaCursors().contains(numero))
            LlistaCursors().insert(numero, DibuixaCursorOrdre(numero));
}

QCursor CursorPantalla(int parNumero) { return LlistaCursors().value(parNumero, QCursor(Qt::ArrowCursor)); }

bool EsCursorPantalla(const QCursor& parCursor, int parNumero)
{
    const auto trobat = LlistaCursors().constFind(parNumero);
    // Copies of a cursor share the pixmap's key, so equal keys mean the same loaded image.
    return trobat != LlistaCursors().constEnd() && parCursor.shape() == Qt::BitmapCursor
           && parCursor.pixmap().cacheKey() == trobat->pixmap().cacheKey();
}
