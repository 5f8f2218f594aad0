#pragma once

// Lengths of the old report engine: twips (1440 per inch), centimetres, millimetres, their
// display texts and screen pixels. Report y grows upward, so points below a page's origin have
// negative y. Horizontal pixels follow the screen's pixels per inch; vertical pixels of the
// designer are 4 per millimetre on every screen.

#include "M72.Defs.Errors.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QObject;

namespace m61 {

// A rectangle as the platform keeps one: right and bottom are the edges, not the last pixel.
struct TRect {
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;

    bool operator==(const TRect&) const = default;
};

// The screen's pixels per inch across and down (96 × 96 until the program sets them from its
// screen).
void PosaPixelsPerPolzadaPantalla(int parX, int parY);
int PixelsPerPolzadaX();
int PixelsPerPolzadaY();

// The platform's MulDiv: a × b / c in 64 bits, rounded half away from zero (0 when c is 0).
// Inline: with constant factors the compiler turns the division into a multiplication.
constexpr qint32 MulDiv(qint64 parA, qint64 parB, qint64 parC)
{
    if (parC == 0)
        return 0;
    const qint64 producte = parA * parB;
    const qint64 meitat = (parC < 0 ? -parC : parC) / 2;
    const qint64 ajust = ((producte < 0) != (parC < 0)) ? -meitat : meitat;
    return qint32((producte + ajust) / parC);
}

// The largest twips coordinate an item may have.
constexpr qint32 kMaximTwips = 32500;

double TwipsACm(qint32 parTwips);
double TwipsAMm(qint32 parTwips);
// Raise EM72Error "Conversión demasiado grande" above 52 cm (520 mm); ties round to even. A
// value that does not fit the twips range (or is not a number) raises the same error.
qint32 CmATwips(double parCm);
qint32 MmATwips(double parMm);
// The length in whole millimetres (halves away from zero), with the user's decimal separator.
QString TwipsATextMm(qint32 parTwips);
QString TwipsATextMmDecimals(qint32 parTwips, int parDecimals);

namespace detall {

// The screen's pixels per inch across, as PosaPixelsPerPolzadaPantalla left it: read by the
// conversions below, inline as items convert at every bound they take.
extern int gPixelsPerPolzadaX;
constexpr qint32 kTwipsPerPolzada = 1440;
constexpr int kPixelsPerPolzadaHabituals = 96;

// Logical to device units of the twips mapping across: window extent 1440, viewport extent
// the pixels per inch.
inline qint32 TwipsAPixelX(qint32 parX)
{
    if (gPixelsPerPolzadaX == kPixelsPerPolzadaHabituals)
        return MulDiv(parX, kPixelsPerPolzadaHabituals, kTwipsPerPolzada);
    return MulDiv(parX, gPixelsPerPolzadaX, kTwipsPerPolzada);
}

inline qint32 PixelATwipsX(qint32 parX)
{
    if (gPixelsPerPolzadaX == kPixelsPerPolzadaHabituals)
        return MulDiv(parX, kTwipsPerPolzada, kPixelsPerPolzadaHabituals);
    return MulDiv(parX, kTwipsPerPolzada, gPixelsPerPolzadaX);
}

}  // namespace detall

// x through the screen mapping, y on the designer's 4-pixel millimetre grid.
inline QPoint TwipsAPixels(const QPoint& parTwips)
{
    // Whole millimetres rounded half up below the origin, four pixels each.
    const qint64 mm = (qint64(parTwips.y()) * 254 - 7200) / 14400;
    return QPoint(detall::TwipsAPixelX(parTwips.x()), qint32(-4 * mm));
}
// The inverse: y comes back snapped to whole millimetres.
inline QPoint PixelsATwips(const QPoint& parPixels)
{
    const qint64 mm = (qint64(parPixels.y()) + 2) / 4;
    return QPoint(detall::PixelATwipsX(parPixels.x()), qint32(-((mm * 14400 + 127) / 254)));
}
// Both coordinates through the screen mapping (pictures and formulas).
QPoint TwipsAPixelsExacte(const QPoint& parTwips);
// The screen pixel x of kMaximTwips.
int AmpladaMaximaPixels();

// Left and top the larger, right and bottom the smaller; not normalised: the caller tests
// Left < Right and Top < Bottom.
TRect InterseccioRectangles(const TRect& parA, const TRect& parB);

// Where the user-level designer lays a page out: how much its points move on the sheet
// (the report's left margin in twips, the pixels that the vertical ruler and the sheet panel
// take) and how far the page's top lies below the sheet's top edge. Items outside that
// designer have no layout: the conversions then are the plain ones and the offset 0.
struct TDisposicioFull {
    bool EnDissenyUsuari = false;
    qint32 MarIz = 0;
    int AmpleReglaVertical = 0;  // 0 when the margins leave no room for the rulers
    int EsquerraFull = 0;
    qint32 DesplacamentPlana = 0;
};

// The designer's pixel position of a point of a layout.
QPoint PlanaTwipsAPixels(const TDisposicioFull& parDisposicio, const QPoint& parTwips);

// The user-level designer window answers with the layout of the items and pages it shows;
// unset, or for a control it does not show, there is none.
extern std::function<std::optional<TDisposicioFull>(const QObject* parControl)> OnDisposicioFull;
// The pixel position of a point of an item or page (plain TwipsAPixels outside that designer).
QPoint PlanaTwipsAPixels(const QObject* parControl, const QPoint& parTwips);
// Distance from the sheet's top edge to the page's top in the user-level designer, else 0.
qint32 DesplacamentPlana(const QObject* parPlana);
// The offset from the sheet's top edge to a page's top: −MarSu minus the THeight of every
// visible page above it in the page table (the heights are negative).
qint32 DesplacamentPlanaDeMides(qint32 parMarSu, const QList<std::pair<qint32, bool>>& parPlanesAnteriors);
// The designer's ruler room rule: rulers fit inside the sheet when both margins exceed 396
// twips.
bool ReglesDinsMarges(qint32 parMarIz, qint32 parMarSu);

}  // namespace m61
