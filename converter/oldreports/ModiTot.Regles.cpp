/*
 * Works out, in whole pixels, where the handles of a selected item stand and what a drag of one
 * does to its rectangle. CalculaRectangle starts from the bounds noted at the press, not from the
 * previous step, so repeated calls during a drag add up no error. AjustaRectangle takes such a
 * result with the same handle, since the small predicates at the top tell from the handle which
 * edges may snap. Apart from that function, which asks the page for its grid, results depend on
 * the arguments alone.
 */
#include "ModiTot.Regles.h"

#include "PlanaDisseny.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMigNansa = 2;  // half of a sizing handle, truncated

// The move handle appears here and in MouDaltNansa but in neither size predicate, so snapping a
// move leaves the size alone.
bool MouEsquerraNansa(TNansa n) { return n == TNansa::Moure || n == TNansa::BaixEsquerra || n == TNansa::EsquerraMig; }
bool MouDaltNansa(TNansa n) { return n == TNansa::Moure || n == TNansa::DaltDreta || n == TNansa::DaltMig; }
bool CanviaAmpleNansa(TNansa n)
{
    return n == TNansa::DaltDreta || n == TNansa::BaixDreta || n == TNansa::BaixEsquerra || n == TNansa::DretaMig ||
           n == TNansa::EsquerraMig;
}
bool CanviaAltNansa(TNansa n)
{
    return n == TNansa::DaltDreta || n == TNansa::BaixDreta || n == TNansa::BaixEsquerra || n == TNansa::DaltMig ||
           n == TNansa::BaixMig;
}

// Top and height of a drag of the top edge: the bottom stays where it was.
void DaltIAlcadaNansa(const TInicisArrossegament& i, int dy, int& top, int& height)
{
    const int T = i.Item.top(), H = i.Item.height();
    // The top stops one pixel above the bottom. With T = 10 and H = 20, dy = 25 gives top 29 and
    // height -5, which CalculaRectangle raises to 1; dy = -15 gives top 0 and height 30.
    top = std::min(T + dy, T + H - 1);
    if (top < 0) {
        top = 0;
        height = T + H;
    } else {
        height = H - dy;
    }
}

// Left and width of a drag of the left edge: the right edge stays where it was.
void EsquerraIAmpleNansa(const TInicisArrossegament& i, int dx, int& left, int& width)
{
    const int L = i.Item.left(), W = i.Item.width();
    // With L = 10 and W = 20, dx = -15 gives left 0 and width 30, while dx = 19 or more gives left
    // 28 and width 1.
    left = std::min(L + dx, L + W - 1);
    if (left < 0) {
        left = 0;
        width = W + L;
    } else if (left > L + W - 2) {
        left = L + W - 2;
        width = 1;
    } else {
        width = W - dx;
    }
}

}  // namespace

const QList<TNansa>& NansesMida()
{
    static const QList<TNansa> nanses{TNansa::DaltDreta, TNansa::BaixDreta, TNansa::BaixEsquerra, TNansa::DaltMig,
                                      TNansa::DretaMig,  TNansa::BaixMig,   TNansa::EsquerraMig};
    return nanses;
}

bool EsNansaCantonada(TNansa parNansa)
{
    return parNansa == TNansa::Moure || parNansa == TNansa::DaltDreta || parNansa == TNansa::BaixDreta ||
           parNansa == TNansa::BaixEsquerra;
}

QRect PosicioNansa(TNansa parNansa, const QRect& parItem)
{
    // The extra -1 centres a handle on the item's last pixel, not one beyond it: for an item at
    // (100, 50) of 40 x 20, the top-right handle starts at x = 137 and its centre is 139.
    const int L = parItem.left(), T = parItem.top(), W = parItem.width(), H = parItem.height(), c = kMigNansa;
    switch (parNansa) {
    case TNansa::Moure: return QRect(L - 3, T - 3, 7, 7);
    case TNansa::DaltDreta: return QRect(L + W - c - 1, T - c, 5, 5);
    case TNansa::BaixDreta: return QRect(L + W - c - 1, T + H - c - 1, 5, 5);
    case TNansa::BaixEsquerra: return QRect(L - c, T + H - c - 1, 5, 5);
    case TNansa::DaltMig: return QRect(L + W / 2 - c, T - c, 5, 5);
    case TNansa::DretaMig: return QRect(L + W - c - 1, T + H / 2 - c, 5, 5);
    case TNansa::BaixMig: return QRect(L + W / 2 - c, T + H - c - 1, 5, 5);
    case TNansa::EsquerraMig: return QRect(L - c, T + H / 2 - c, 5, 5);
    }
    return {};
}

TCursorNansa CursorNansa(TNansa parNansa, bool parImatgeAutoSize)
{
    if (parNansa == TNansa::Moure || parImatgeAutoSize)
        return TCursorNansa::Defecte;
    switch (parNansa) {
    case TNansa::DaltDreta:
    case TNansa::BaixEsquerra: return TCursorNansa::NESO;
    case TNansa::BaixDreta: return TCursorNansa::NOSE;
    case TNansa::DaltMig:
    case TNansa::BaixMig: return TCursorNansa::NS;
    // Only the middles of the left and right edges get here, as the move handle has already
    // returned.
    default: return TCursorNansa::OE;
    }
}

QList<TNansa> NansesLinia(TMyShapeType parShape)
{
    switch (parShape) {
    case TMyShapeType::mstHorzLine: return {TNansa::Moure, TNansa::DaltDreta};
    case TMyShapeType::mstVertLine: return {TNansa::Moure, TNansa::BaixEsquerra};
    case TMyShapeType::mstDiaLine: return {TNansa::Moure, TNansa::BaixDreta};
    case TMyShapeType::mstDiaLine2: return {TNansa::DaltDreta, TNansa::BaixEsquerra};
    default: return {};
    }
}

QRect CalculaRectangle(TNansa parNansa, const TInicisArrossegament& i)
{
    const int L = i.Item.left(), T = i.Item.top(), W = i.Item.width(), H = i.Item.height();
    const int PW = i.Plana.width(), PH = i.Plana.height();
    int dx = i.Desplacament.x(), dy = i.Desplacament.y();
    int left = L, top = T, width = W, height = H;
    switch (parNansa) {
    case TNansa::Moure:
        left = std::max(L + dx, 0);
        top = std::max(T + dy, 0);
        // The far edge is checked after zero, and only for an item smaller than the page; a larger
        // one is held by the zero limit alone. With W = 50 and PW = 200, a left of 170 comes back
        // to 150.
        if (W < PW && PW < left + W)
            left = PW - W;
        if (H < PH && PH < top + H)
            top = PH - H;
        return QRect(left, top, W, H);
    case TNansa::DaltDreta:
        // In normal mode a horizontal line changes only its length by this handle; a vertical line
        // does the same below with dx.
        if (i.ModeNormal && i.LiniaHoritzontal)
            dy = 0;
        DaltIAlcadaNansa(i, dy, top, height);
        // Left plus width stays below the page width: with L = 10 and PW = 200 the width is at
        // most 189.
        width = std::min(W + dx, PW - L - 1);
        break;
    case TNansa::BaixDreta:
        width = std::min(W + dx - 1, PW - L - 1);
        height = std::min(H + dy - 1, PH - T - 1);
        break;
    case TNansa::BaixEsquerra:
        if (i.ModeNormal && i.LiniaVertical)
            dx = 0;
        EsquerraIAmpleNansa(i, dx, left, width);
        height = std::min(H + dy, PH - T - 1);
        break;
    case TNansa::DaltMig: DaltIAlcadaNansa(i, dy, top, height); break;
    case TNansa::DretaMig: width = std::min(W + dx, PW - L - 1); break;
    case TNansa::BaixMig: height = std::min(H + dy, PH - T - 1); break;
    case TNansa::EsquerraMig: EsquerraIAmpleNansa(i, dx, left, width); break;
    }
    // A drag past the opposite edge yields zero or negative sizes, raised here to 1.
    return QRect(left, top, std::max(width, 1), std::max(height, 1));
}

QRect AjustaRectangle(TNansa parNansa, const QRect& parRectangle, const TPlanaDisseny* parPlana)
{
    if (!parPlana || !parPlana->GEnabled)
        return parRectangle;
    const QPoint a = parPlana->AjustaPunt(parRectangle.topLeft()).second;
    // This is the corner just past the last pixel, left + width and top + height, so sizes follow
    // by plain subtraction.
    const QPoint b =
        parPlana->AjustaPunt(QPoint(parRectangle.left() + parRectangle.width(), parRectangle.top() + parRectangle.height()))
            .second;
    int left = parRectangle.left(), top = parRectangle.top();
    int width = parRectangle.width(), height = parRectangle.height();
    if (MouEsquerraNansa(parNansa))
        left = a.x();
    if (MouDaltNansa(parNansa))
        top = a.y();
    // Uses the left chosen above, so a drag of the left edge snaps both sides, and one of the
    // right edge keeps the left as it was.
    if (CanviaAmpleNansa(parNansa))
        width = b.x() - left;
    if (CanviaAltNansa(parNansa)) {
        // A drag of the top edge keeps the bottom unsnapped: a top going from 13 to 12 turns a
        // height of 20 into 21.
        if (parNansa == TNansa::DaltDreta || parNansa == TNansa::DaltMig)
            height = parRectangle.height() + (parRectangle.top() - top);
        else
            height = b.y() - top;
    }
    // The snap is given up as a whole, not edge by edge, when it passes the right or bottom of the
    // page.
    if (parPlana->Width() < left + width || parPlana->Height() < top + height)
        return parRectangle;
    return QRect(left, top, width, height);
}

QSize MidaProporcional(const QSize& parImatge, const QSize& parNova)
{
    const int pw = parImatge.width(), ph = parImatge.height();
    const int nw = parNova.width(), nh = parNova.height();
    // The side that differs more from the picture decides. For a 100 x 50 picture, 120 x 90
    // becomes 180 x 90 and 160 x 60 becomes 160 x 80; a zero side of the picture skips the
    // division.
    if (std::abs(pw - nw) < std::abs(ph - nh))
        return QSize(ph == 0 ? nw : pw * nh / ph, nh);
    return QSize(nw, pw == 0 ? nh : ph * nw / pw);
}

// Integer division cuts downward, so 23 becomes 20 and 3 becomes 0.
qint32 AlcadaMmSencers(qint32 parAlcada) { return parAlcada / 4 * 4; }

QPoint PosicioMultiple(const QRect& parItem, const QPoint& parInici, const QPoint& parFinal, const QSize& parPlana)
{
    // The inner maximum keeps the upper limit from falling below the lower one, which std::clamp
    // requires; an item taller than the page goes to 0.
    const int top = std::clamp(parFinal.y() + parItem.top() - parInici.y(), 0,
                               std::max(0, parPlana.height() - parItem.height()));
    const int left = std::clamp(parFinal.x() + parItem.left() - parInici.x(), 0,
                                std::max(0, parPlana.width() - parItem.width()));
    return QPoint(left, top);
}
