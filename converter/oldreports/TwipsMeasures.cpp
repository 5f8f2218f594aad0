/*
 * Converts report lengths between twips, centimetres, millimetres, display text and screen pixels,
 * and places page points in the user-level designer. The screen resolution is shared state, so
 * PosaPixelsPerPolzadaPantalla should run before any pixel conversion whose result is kept. Layout
 * questions go through the OnDisposicioFull callback; when it is unset or has no answer, the plain
 * conversions apply.
 */
#include "TwipsMeasures.h"

#include "OldUtilities.h"

#include <cmath>
#include <limits>

namespace m61 {

int detall::gPixelsPerPolzadaX = 96;

namespace {

int gPixelsPerPolzadaY = 96;

using detall::gPixelsPerPolzadaX;
using detall::kTwipsPerPolzada;
using detall::TwipsAPixelX;

qint32 TwipsAPixelY(qint32 parY)
{
    // The negative factor turns upward report y into downward pixels: at 96 per inch, -1440
    // becomes 96.
    return MulDiv(parY, -gPixelsPerPolzadaY, kTwipsPerPolzada);
}

qint32 ArrodoneixTwips(long double parTwips)
{
    // The default rounding mode takes a tie to the even integer, as the old engine's Round.
    const long double arrodonit = std::nearbyint(parTwips);
    // Written as a negated test so that a NaN, for which both comparisons are false, is rejected
    // too.
    if (!(arrodonit >= std::numeric_limits<qint32>::min() && arrodonit <= std::numeric_limits<qint32>::max()))
        throw EM72Error(QStringLiteral("Conversión demasiado grande"));
    return qint32(arrodonit);
}

qint32 ConverteixATwips(double parValor, double parLimit, long double parUnitatsPerPolzada)
{
    // Only the upper side is limited here; a large negative length is stopped by the range check
    // in ArrodoneixTwips.
    if (!(parValor <= parLimit))
        throw EM72Error(QStringLiteral("Conversión demasiado grande"));
    return ArrodoneixTwips((long double)parValor * kTwipsPerPolzada / parUnitatsPerPolzada);
}

QString TextMmArrodonit(qint32 parTwips, int parDecimals)
{
    long double mm = (long double)TwipsACm(parTwips) * 10;
    // Clears the floating-point noise at the ninth decimal.
    mm = std::trunc(mm * 1e9L + 0.5L) / 1e9L;
    // The amount is held in ten-thousandths, hence at most 4 decimals. 1440 twips are 25.4 mm,
    // held as 254000 and shown as 25 with no decimals.
    const qint64 import = qint64(std::nearbyint(mm * 10000));
    return MonedaATexte(ArrodoneixMoneda(quint16(qBound(0, parDecimals, 4)), import));
}

}  // namespace

void PosaPixelsPerPolzadaPantalla(int parX, int parY)
{
    gPixelsPerPolzadaX = parX > 0 ? parX : 96;
    gPixelsPerPolzadaY = parY > 0 ? parY : 96;
}

int PixelsPerPolzadaX()
{
    return gPixelsPerPolzadaX;
}

int PixelsPerPolzadaY()
{
    return gPixelsPerPolzadaY;
}

double TwipsACm(qint32 parTwips)
{
    return double((long double)parTwips * 2.54L / kTwipsPerPolzada);
}

double TwipsAMm(qint32 parTwips)
{
    return double((long double)parTwips * 2.54L / kTwipsPerPolzada * 10);
}

qint32 CmATwips(double parCm)
{
    return ConverteixATwips(parCm, 52, 2.54L);
}

qint32 MmATwips(double parMm)
{
    return ConverteixATwips(parMm, 520, 25.4L);
}

QString TwipsATextMm(qint32 parTwips)
{
    return TextMmArrodonit(parTwips, 0);
}

QString TwipsATextMmDecimals(qint32 parTwips, int parDecimals)
{
    return TextMmArrodonit(parTwips, parDecimals);
}

QPoint TwipsAPixelsExacte(const QPoint& parTwips)
{
    // Here y follows the screen resolution, not the 4-pixel millimetre grid: at 96 per inch, -1440
    // gives 96, where TwipsAPixels gives 100.
    return QPoint(TwipsAPixelX(parTwips.x()), TwipsAPixelY(parTwips.y()));
}

int AmpladaMaximaPixels()
{
    return TwipsAPixelX(kMaximTwips);
}

TRect InterseccioRectangles(const TRect& parA, const TRect& parB)
{
    return TRect {qMax(parA.Left, parB.Left), qMax(parA.Top, parB.Top), qMin(parA.Right, parB.Right),
                  qMin(parA.Bottom, parB.Bottom)};
}

QPoint PlanaTwipsAPixels(const TDisposicioFull& parDisposicio, const QPoint& parTwips)
{
    if (!parDisposicio.EnDissenyUsuari)
        return TwipsAPixels(parTwips);
    // The margin is added in twips before converting, so the sum is rounded once; the ruler and
    // panel are already pixels and come off afterwards.
    QPoint pixels = TwipsAPixels(QPoint(parTwips.x() + parDisposicio.MarIz, parTwips.y()));
    pixels.rx() -= parDisposicio.AmpleReglaVertical + parDisposicio.EsquerraFull;
    return pixels;
}

std::function<std::optional<TDisposicioFull>(const QObject* parControl)> OnDisposicioFull;

QPoint PlanaTwipsAPixels(const QObject* parControl, const QPoint& parTwips)
{
    if (!OnDisposicioFull)
        return TwipsAPixels(parTwips);
    // No answer becomes a default layout, whose EnDissenyUsuari is false, and so the plain
    // conversion.
    return PlanaTwipsAPixels(OnDisposicioFull(parControl).value_or(TDisposicioFull {}), parTwips);
}

qint32 DesplacamentPlana(const QObject* parPlana)
{
    if (!OnDisposicioFull)
        return 0;
    const std::optional<TDisposicioFull> disposicio = OnDisposicioFull(parPlana);
    return disposicio && disposicio->EnDissenyUsuari ? disposicio->DesplacamentPlana : 0;
}

qint32 DesplacamentPlanaDeMides(qint32 parMarSu, const QList<std::pair<qint32, bool>>& parPlanesAnteriors)
{
    // Margin and heights are negative, so the result is positive: margin -567 with a visible page
    // of -2835 above gives 3402, and a hidden page adds nothing.
    qint32 desplacament = -parMarSu;
    for (const auto& [alcada, visible] : parPlanesAnteriors)
        if (visible)
            desplacament -= alcada;
    return desplacament;
}

bool ReglesDinsMarges(qint32 parMarIz, qint32 parMarSu)
{
    return parMarIz > 396 && -parMarSu > 396;
}

}  // namespace m61
