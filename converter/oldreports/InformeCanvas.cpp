// The page surface of an old report run and the run's shared settings and failures.

#include "InformeExecucio.h"

#include <cmath>

bool PeticioObrirDespresExportar = false;
quint8 OpcioPaperPautat = 0;

namespace {

// Rounds to the nearest pixel, halves away from zero, so a length and its negative give the same
// size: at 600 dpi, 566 twips give 236 pixels and -566 give -236.
int TwipsAPixelsDispositiu(qint32 parTwips, double parDpi)
{
    return static_cast<int>(std::lround(double(parTwips) * parDpi / 1440.0));
}

}  // namespace

TCanvasInforme::TCanvasInforme(tLLCanvas& parDispositiu, TTipusCanvasInforme parTipus)
    : fDispositiu(&parDispositiu), fTipus(parTipus)
{
}

QPoint TCanvasInforme::Punt(qint32 parX, qint32 parY) const { return QPoint(PixelsX(parX), PixelsY(parY)); }

int TCanvasInforme::PixelsX(qint32 parTwips) const { return TwipsAPixelsDispositiu(parTwips, fDispositiu->DpiX()); }

// The sign turns over because twips grow upward and pixels downward: y = -1440 at 600 dpi is pixel
// 600 from the top.
int TCanvasInforme::PixelsY(qint32 parTwips) const { return TwipsAPixelsDispositiu(-parTwips, fDispositiu->DpiY()); }

qint32 TCanvasInforme::TwipsX(int parPixels) const
{
    return static_cast<qint32>(std::lround(double(parPixels) * 1440.0 / fDispositiu->DpiX()));
}

QRect TCanvasInforme::Rectangle(const m61::TRect& parTwips) const
{
    // The y turn can swap top and bottom, so the corners are sorted after conversion. QRect counts
    // its second corner as inside, hence the -1: 0 to 1440 twips at 96 dpi becomes pixels 0 to 95,
    // a width of 96.
    const QPoint a = Punt(parTwips.Left, parTwips.Top);
    const QPoint b = Punt(parTwips.Right, parTwips.Bottom);
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
                 QPoint(qMax(a.x(), b.x()) - 1, qMax(a.y(), b.y()) - 1));
}

QRect TCanvasInforme::Rectangle(qint32 parX, qint32 parY, qint32 parAmple, qint32 parAlt) const
{
    // A negative parAlt reaches down the page; the sorting in the other overload makes either sign
    // work.
    return Rectangle(m61::TRect{parX, parY, parX + parAmple, parY + parAlt});
}

m61::TMetriquesDispositiu TEstatImpressio::MetriquesA4(int parDpi)
{
    m61::TMetriquesDispositiu m;
    // Physical and printable sizes are set equal, which leaves no margins. At 600 dpi the sheet is
    // 4961 x 7016 pixels.
    m.PixelsPerPolzadaX = m.PixelsPerPolzadaY = parDpi;
    // 210 x 297 mm: 11906 x 16838 twips.
    m.AmpleFisic = m.AmpleImprimible = static_cast<int>(std::lround(11906.0 * parDpi / 1440.0));
    m.AltFisic = m.AltImprimible = static_cast<int>(std::lround(16838.0 * parDpi / 1440.0));
    m.AmpleMm = 210;
    m.AltMm = 297;
    return m;
}

EInformeAturat::EInformeAturat(const QString& parMissatge, const QString& parCausa, bool parCancellat)
    : EM72Error(parCausa.isEmpty() ? parMissatge : parMissatge + u'\n' + parCausa),
      fCausa(parCausa),
      fCancellat(parCancellat)
{
}

quint32 ColorLL(qint32 parColor)
{
    // A value with a bit set in its top byte is a system colour whose index is the low byte:
    // 0x80000005 takes case 5 and gives white. Other values pass through unchanged.
    if (quint32(parColor) & 0xFF000000u) {
        switch (quint32(parColor) & 0xFFu) {
        case 5: return 0xFFFFFF;   // window
        case 15: return 0xF0F0F0;  // button face
        case 16: return 0xA0A0A0;  // button shadow
        case 10: return 0xB4B4B4;  // active border
        default: return 0x000000;  // window text and the other text colours
        }
    }
    return quint32(parColor) & 0xFFFFFFu;
}

tLLFont FontLL(const TFontInforme& parFont)
{
    tLLFont font;
    font.Name = parFont.Name;
    // A size of zero or less is raised to 1.
    font.Size = qMax(1, parFont.Size());
    font.Bold = parFont.Bold;
    font.Italic = parFont.Italic;
    font.Underline = parFont.Underline;
    font.StrikeOut = parFont.StrikeOut;
    font.Color = ColorLL(parFont.Color);
    return font;
}

int FlagsLL(quint16 parFlags)
{
    int flags = tllTextLeft;
    // Alignment is one choice, not a set of bits: centre wins if both centre and right are set,
    // and left is what remains. The flags below are added to it.
    if (parFlags & m61::dtCenter)
        flags = tllTextCenter;
    else if (parFlags & m61::dtRight)
        flags = tllTextRight;
    if (parFlags & m61::dtNoPrefix)
        flags |= tllTextNoPrefix;
    if (parFlags & m61::dtNoClip)
        flags |= tllTextNoClip;
    if (parFlags & m61::dtWordBreak)
        flags |= tllTextWordBreak;
    return flags;
}

int TCanvasTextInforme::AmpladaText(const QString& parText) { return fDispositiu.TextWidth(parText, fFont); }

void TCanvasTextInforme::DibuixaTextSistema(const m61::TRect& parRect, const QString& parText, quint16 parFlags)
{
    // Right and Bottom of a TRect lie just outside the area, while QRect's second corner is inside
    // it, so both lose one.
    const QRect r(QPoint(parRect.Left, parRect.Top), QPoint(parRect.Right - 1, parRect.Bottom - 1));
    fDispositiu.DrawText(r, parText, fFont, FlagsLL(parFlags));
}

void TCanvasTextInforme::EscriuTextColocat(const QPoint& parOrigen, const QString& parText,
                                           const QList<int>& parAvancos, const m61::TRect& parRetall)
{
    // Each character in its own cell, so that a justified line fills its extent exactly.
    int x = parOrigen.x();
    const int alt = qMax(1, parRetall.Bottom - parRetall.Top);
    // Characters beyond the end of parAvancos use their measured width. Drawing stops at the first
    // cell that starts at or past the right edge of parRetall; blanks are not drawn but still move
    // x.
    for (qsizetype i = 0; i < parText.size(); ++i) {
        const int avanc = i < parAvancos.size() ? parAvancos.at(i) : AmpladaText(parText.mid(i, 1));
        if (x >= parRetall.Right)
            break;
        if (!parText.at(i).isSpace())
            fDispositiu.DrawText(QRect(x, parOrigen.y(), qMax(1, avanc), alt), parText.mid(i, 1), fFont,
                                 tllTextLeft | tllTextNoPrefix | tllTextNoClip);
        x += avanc;
    }
}

void TCanvasTextInforme::EscriuText(const QPoint& parOrigen, const QString& parText)
{
    // The escapement is kept in tenths of a degree and the device takes whole degrees: 900 becomes
    // 90.
    if (fEscapament != 0) {
        fDispositiu.DrawTextRotated(parOrigen, parText, fFont, fEscapament / 10);
        return;
    }
    // The rectangle is as high as the font size, so the no-clip flag goes with it for strokes that
    // reach further. An empty text still gets a rectangle one pixel wide.
    const int ample = qMax(1, AmpladaText(parText));
    fDispositiu.DrawText(QRect(parOrigen, QSize(ample, qMax(1, fFont.Size))), parText, fFont,
                         tllTextLeft | tllTextNoPrefix | tllTextNoClip);
}
