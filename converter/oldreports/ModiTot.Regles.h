#pragma once

// The widget-free rules of the designer's selection frames (TModiTot): where the eight handles
// stand around an item, which of them a line shows, the rectangle a drag of each handle gives
// (limited to the page), its snapping to the page's millimetre grid, and how a release applies
// it. All values are pixels of the item's page.

#include "NouShape.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class TPlanaDisseny;

enum class TNansa {
    Moure,         // 7 x 7 at the top-left corner: moves the item
    DaltDreta,     // top-right corner
    BaixDreta,     // bottom-right corner
    BaixEsquerra,  // bottom-left corner
    DaltMig,       // middle of the top edge
    DretaMig,      // middle of the right edge
    BaixMig,       // middle of the bottom edge
    EsquerraMig,   // middle of the left edge
};
// The seven sizing handles in creation order.
const QList<TNansa>& NansesMida();
// Corners are drawn black with the red mark of the first selected frame; edge middles never red.
bool EsNansaCantonada(TNansa parNansa);
// The handle's rectangle around an item at (L, T) of W x H pixels.
QRect PosicioNansa(TNansa parNansa, const QRect& parItem);

enum class TCursorNansa { Defecte, NESO, NOSE, NS, OE };
// The cursor over a handle (an image fitted to its picture keeps the default on all of them).
TCursorNansa CursorNansa(TNansa parNansa, bool parImatgeAutoSize);

// The handles a line shape shows on a frame with sizing handles: horizontal move and top-right,
// vertical move and bottom-left, descending move and bottom-right, ascending top-right and
// bottom-left (no move handle). Empty for figures (all shown).
QList<TNansa> NansesLinia(TMyShapeType parShape);

// What a drag of a handle starts from.
struct TInicisArrossegament {
    QRect Item;        // L, T, W, H at the press
    QSize Plana;       // PW, PH of the outline's page
    QPoint Desplacament;  // dx, dy
    bool ModeNormal = true;        // the designer's normal mode (level 0)
    bool LiniaHoritzontal = false;  // an item of class exactly TNouShape, mstHorzLine
    bool LiniaVertical = false;
};
// The new rectangle for the handle, kept inside the page and at least 1 x 1.
QRect CalculaRectangle(TNansa parNansa, const TInicisArrossegament& parInicis);
// Snaps its corners through the page's AjustaPunt (pixel results) when the page snaps; the
// unsnapped rectangle stays when the snapped one would leave the page. Null page: unchanged.
QRect AjustaRectangle(TNansa parNansa, const QRect& parRectangle, const TPlanaDisseny* parPlana);
// A Shift-drag of an image's corner: the outline keeps the picture's proportions.
QSize MidaProporcional(const QSize& parImatge, const QSize& parNova);
// The height a single item is given on release: cut down to whole millimetres (4 pixels).
qint32 AlcadaMmSencers(qint32 parAlcada);
// Where one item of a multiple selection goes when the selection's bounding rectangle, noted
// at the press at parInici, ends at parFinal: its own offset kept, inside the page.
QPoint PosicioMultiple(const QRect& parItem, const QPoint& parInici, const QPoint& parFinal, const QSize& parPlana);
