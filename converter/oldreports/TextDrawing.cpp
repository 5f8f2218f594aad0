/*
 * Draws label texts on a canvas interface and works out a printer's page measures and paper.
 * DibuixaText and DibuixaTextRotat both ask EsTextJustificable whether a line may be stretched
 * and, if so, take its spacing from AvancosJustificats. Texts held back until the page is done
 * wait in gTextsOut, one list for the whole program; drawing leaves it filled, so BuidaTextsOut
 * must run before the next batch. For paper, AssignaPaperImpressora takes a request in the form
 * LlegeixPaperImpressora yields and uses TriaPaperProper and NomFormulariPaper for custom sizes.
 */
#include "TextDrawing.h"

#include "M61VGLOB.h"
#include "OldUtilities.h"

#include <algorithm>

namespace m61 {
namespace {

// Holds font pointers it does not own, so each font must outlive its record here.
QList<TRegTextOut> gTextsOut;

bool EsRotacioVertical(TAnglesRotacionEtiqueta parRotacio)
{
    return parRotacio == TAnglesRotacionEtiqueta::re90 || parRotacio == TAnglesRotacionEtiqueta::re270;
}

// The room along the reading direction: a text turned 90° or 270° runs along the rectangle's
// height.
int ExtensioText(const TRect& parRect, TAnglesRotacionEtiqueta parRotacio)
{
    return EsRotacioVertical(parRotacio) ? parRect.Bottom - parRect.Top : parRect.Right - parRect.Left;
}

}  // namespace

int CompteParaules(const QString& parText)
{
    const QString text = TreuEspais(parText);
    if (text.isEmpty())
        return 0;
    // Counts spaces, not words: two spaces in a row between two words give 3.
    return int(text.count(u' ')) + 1;
}

bool EsTextJustificable(TCanvasText& parCanvas, const QString& parText, int parExtensio, TNouAlignment parAlineacio)
{
    if (parAlineacio != TNouAlignment::taJustify)
        return false;
    const QString text = TreuEspais(parText);
    if (text.isEmpty() || text.endsWith(u'.') || !text.contains(u' '))
        return false;
    const int amplada = parCanvas.AmpladaText(text);
    // The lower bound is strict. With an extent of 200, a width of 170 is refused, 171 to 200 are
    // accepted and 201 is refused.
    return amplada * 100 > qint64(parExtensio) * 85 && amplada <= parExtensio;
}

QList<int> AvancosJustificats(TCanvasText& parCanvas, const QString& parText, int parExtensio)
{
    const QString text = TreuEspais(parText);
    QList<int> avancos;
    int total = 0;
    // Characters are measured one by one because each is placed by its own advance; their sum, not
    // the width of the whole text, decides the room left.
    for (const QChar caracter : text) {
        avancos.append(parCanvas.AmpladaText(QString(caracter)));
        total += avancos.back();
    }
    const int espais = int(text.count(u' '));
    const int sobrant = parExtensio - total;
    if (espais == 0 || sobrant <= 0)
        return avancos;
    int repartit = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u' ') {
            // With 10 units left and 3 spaces, the first space gets 4 and the other two 3 each, so
            // nothing is lost to the division.
            const int extra = sobrant / espais + (repartit < sobrant % espais ? 1 : 0);
            avancos[i] += extra;
            ++repartit;
        }
    return avancos;
}

void DibuixaText(TCanvasText& parCanvas, const QString& parText, const TRect& parRect, quint16 parFlags,
                 TNouAlignment parAlineacio, TAnglesRotacionEtiqueta parRotacio)
{
    const int extensio = ExtensioText(parRect, parRotacio);
    // The system drawing gets the text untrimmed and obeys parFlags; the justified path below
    // trims it and ignores the flags. The rotation only selects the extent here, as the font is
    // not turned.
    if (!EsTextJustificable(parCanvas, parText, extensio, parAlineacio)) {
        parCanvas.DibuixaTextSistema(parRect, parText, parFlags);
        return;
    }
    parCanvas.EscriuTextColocat(QPoint(parRect.Left, parRect.Top), TreuEspais(parText),
                                AvancosJustificats(parCanvas, parText, extensio), parRect);
}

int GirFont(TAnglesRotacionEtiqueta parRotacio)
{
    // Relies on the enumerators counting quarter turns from 0: re90 must be 1 to give 900.
    return 900 * int(parRotacio);
}

// The alignment offset is measured along the reading direction, then applied to the edge where the
// turned text starts. For re90 in a rectangle from Top 0 to Bottom 200, a right-aligned text 50
// wide is offset by 150 and starts at y 50, running up to 0. Left and justified texts keep offset
// 0.
QPoint PosicioTextRotat(TCanvasText& parCanvas, const QString& parText, const TRect& parRect,
                        TNouAlignment parAlineacio, TAnglesRotacionEtiqueta parRotacio)
{
    const int extensio = ExtensioText(parRect, parRotacio);
    const int amplada = parCanvas.AmpladaText(parText);
    int desplacament = 0;
    if (parAlineacio == TNouAlignment::taRightJustify)
        desplacament = extensio - amplada;
    else if (parAlineacio == TNouAlignment::taCenter)
        desplacament = (extensio - amplada) / 2;
    switch (parRotacio) {
    case TAnglesRotacionEtiqueta::re90: return QPoint(parRect.Left, parRect.Bottom - desplacament);
    case TAnglesRotacionEtiqueta::re180: return QPoint(parRect.Right - desplacament, parRect.Bottom);
    case TAnglesRotacionEtiqueta::re270: return QPoint(parRect.Right, parRect.Top + desplacament);
    case TAnglesRotacionEtiqueta::re0: break;
    }
    return QPoint(parRect.Left + desplacament, parRect.Top);
}

void DibuixaTextRotat(TAnglesRotacionEtiqueta parRotacio, TCanvasText& parCanvas, const TRect& parRect,
                      quint16 parFlags, TNouAlignment parAlineacio, const QString& parText)
{
    const QString text = TreuEspais(parText);
    // Turned before any measuring, so that widths are taken in the font that draws.
    parCanvas.PosaEscapament(GirFont(parRotacio));
    const QPoint origen = PosicioTextRotat(parCanvas, text, parRect, parAlineacio, parRotacio);
    if (parAlineacio == TNouAlignment::taJustify && EsTextJustificable(parCanvas, text, ExtensioText(parRect, parRotacio), parAlineacio))
        parCanvas.EscriuTextColocat(origen, text, AvancosJustificats(parCanvas, text, ExtensioText(parRect, parRotacio)),
                                    parRect);
    else
        parCanvas.EscriuText(origen, text);
    // Goes back to upright, not to whatever escapement was set before the call.
    parCanvas.PosaEscapament(0);
    Q_UNUSED(parFlags);
}

void AfegeixTextOut(const TFontInforme* parFont, const QString& parText, const TRect& parRect, qint32 parColor,
                    bool parTransparent, quint16 parFlags)
{
    // Positional initialisation: the order must follow the fields of TRegTextOut, which differs
    // from the order of the parameters.
    gTextsOut.append({parFont, parRect, parText, parFlags, quint8(parTransparent ? 1 : 0), parColor});
}

void DibuixaTextsOut(const std::function<void(const TRegTextOut&)>& parDibuixa)
{
    // Stable, so records with the same top and left keep the order they were added in and the
    // later one is drawn last.
    std::stable_sort(gTextsOut.begin(), gTextsOut.end(), [](const TRegTextOut& a, const TRegTextOut& b) {
        return a.Rect.Top != b.Rect.Top ? a.Rect.Top < b.Rect.Top : a.Rect.Left < b.Rect.Left;
    });
    // The callback must not add to or empty the queue, as that would invalidate this loop.
    for (const TRegTextOut& registre : gTextsOut)
        parDibuixa(registre);
}

void BuidaTextsOut()
{
    gTextsOut.clear();
}

const QList<TRegTextOut>& TextsOut()
{
    return gTextsOut;
}

QPoint MidaFisicaPagina(const TMetriquesDispositiu& parDispositiu)
{
    return QPoint(MulDiv(parDispositiu.AmpleFisic, 1440, parDispositiu.PixelsPerPolzadaX),
                  -MulDiv(parDispositiu.AltFisic, 1440, parDispositiu.PixelsPerPolzadaY));
}

QPoint MidaAreaFisica(const TMetriquesDispositiu& parDispositiu)
{
    // 14400/254 is the twips in a millimetre. The division truncates, unlike MulDiv: 210 mm gives
    // 11905 (from 11905.5).
    return QPoint(qint32(qint64(parDispositiu.AmpleMm) * 14400 / 254), -qint32(qint64(parDispositiu.AltMm) * 14400 / 254));
}

TRect MarginsNoImprimibles(const TMetriquesDispositiu& parDispositiu)
{
    // What remains of the sheet after the offset and the printable width. For 4960 pixels with
    // offset 100 and 4760 printable, 100 remain, which is 240 twips at 600 per inch.
    const qint32 dreta = parDispositiu.AmpleFisic - parDispositiu.OffsetX - parDispositiu.AmpleImprimible;
    const qint32 baix = parDispositiu.AltFisic - parDispositiu.OffsetY - parDispositiu.AltImprimible;
    return TRect {MulDiv(parDispositiu.OffsetX, 1440, parDispositiu.PixelsPerPolzadaX),
                  MulDiv(parDispositiu.OffsetY, 1440, parDispositiu.PixelsPerPolzadaY),
                  qMax(0, MulDiv(dreta, 1440, parDispositiu.PixelsPerPolzadaX)),
                  qMin(0, -MulDiv(baix, 1440, parDispositiu.PixelsPerPolzadaY))};
}

QPoint DonaMidaPaginaPantalla(const TMetriquesDispositiu& parDispositiu)
{
    // Scales by the ratio of the two resolutions: 4960 printer pixels at 600 per inch become 794
    // on a 96 per inch screen.
    return QPoint(MulDiv(parDispositiu.AmpleFisic, PixelsPerPolzadaX(), parDispositiu.PixelsPerPolzadaX),
                  MulDiv(parDispositiu.AltFisic, PixelsPerPolzadaY(), parDispositiu.PixelsPerPolzadaY));
}

void LlegeixPaperImpressora(const TImpressoraPaper& parImpressora, bool& parApaisada, TPeticioPaper& parPaper)
{
    parApaisada = parImpressora.EsApaisada();
    parPaper = parImpressora.PaperActual();
    // Leaves either a code or a size, never both: code 0 marks a custom size, which is how
    // AssignaPaperImpressora recognises one.
    if (parPaper.Codi == kPaperPersonalitzat)
        parPaper.Codi = 0;
    else
        parPaper.Ample = parPaper.Llarg = 0;
}

int TriaPaperProper(const QList<QSize>& parMides, qint32 parAmple, qint32 parLlarg)
{
    int triat = -1;
    qint64 millorLlarg = 0, millorAmple = 0;
    for (qsizetype i = parMides.size() - 1; i >= 0; --i) {
        const QSize mida = parMides.at(i);
        if (mida.width() == parAmple && mida.height() == parLlarg)
            return int(i);
        // Up to 100 tenths (10 mm) too narrow is tolerated: for a width of 2100, 2000 stays a
        // candidate and 1999 does not.
        if (mida.width() < parAmple - 100)
            continue;
        const qint64 difLlarg = qAbs(qint64(mida.height()) - parLlarg);
        const qint64 difAmple = qAbs(qint64(mida.width()) - parAmple);
        // Strict comparisons, so of two equally near papers the one later in the list wins, as the
        // loop runs backwards.
        if (triat < 0 || difLlarg < millorLlarg || (difLlarg == millorLlarg && difAmple < millorAmple)) {
            triat = int(i);
            millorLlarg = difLlarg;
            millorAmple = difAmple;
        }
    }
    return triat;
}

QString NomFormulariPaper(int parCodiContinu, qint32 parAmple, qint32 parLlarg)
{
    static const int kPolzades[] = {12, 11, 9, 8, 4, 3};
    if (parCodiContinu >= 2 && parCodiContinu <= 7)
        return QString::fromUtf8("Contínuo ") + QString::number(kPolzades[parCodiContinu - 2]).rightJustified(2)
               + u'"';
    // Tenths of a millimetre are cut to whole ones: 2105 is written as 210.
    return QStringLiteral("Veltr %1 x %2 mm").arg(parAmple / 10).arg(parLlarg / 10);
}

qint32 AssignaPaperImpressora(TImpressoraPaper& parImpressora, const TPeticioPaper& parPaper, bool parApaisada,
                              int parCodiContinu)
{
    qint32 codi = parPaper.Codi;
    if (codi == 0) {
        // Without M61GLOB the name is empty and matches no printer.
        const QString senseFormulari = M61GLOB ? M61GLOB->ImpressoraSenseFormulari : QString();
        const bool acceptaMides = (!senseFormulari.isEmpty() && parImpressora.Nom().toUpper() == senseFormulari.toUpper())
                                  || (!EsWindowsNT() && parImpressora.CodisPaper().contains(kPaperPersonalitzat));
        codi = kPaperPersonalitzat;
        if (!acceptaMides) {
            QList<qint32> codis = parImpressora.CodisPaper();
            QList<QSize> mides = parImpressora.MidesPaper();
            int index = TriaPaperProper(mides, parPaper.Ample, parPaper.Llarg);
            const bool exacte = index >= 0 && mides.at(index) == QSize(parPaper.Ample, parPaper.Llarg);
            // A form is added only when no listed paper has exactly the requested size, and only
            // if none has that name yet.
            if (EsWindowsNT() && !exacte) {
                const QString nom = NomFormulariPaper(parCodiContinu, parPaper.Ample, parPaper.Llarg);
                if (!parImpressora.TeFormulari(nom))
                    parImpressora.AfegeixFormulari(nom, QSize(parPaper.Ample * 100, parPaper.Llarg * 100));
                // The lists are read again because the form may have just joined them; the earlier
                // index belongs to the old list.
                codis = parImpressora.CodisPaper();
                mides = parImpressora.MidesPaper();
                index = TriaPaperProper(mides, parPaper.Ample, parPaper.Llarg);
            }
            // With no usable paper the code stays kPaperPersonalitzat and the size itself is sent
            // below.
            if (index >= 0 && index < codis.size())
                codi = codis.at(index);
        }
    }
    if (codi == kPaperPersonalitzat)
        parImpressora.PosaPaper(codi, parPaper.Ample, parPaper.Llarg, parApaisada);
    else
        parImpressora.PosaPaper(codi, 0, 0, parApaisada);
    return codi;
}

bool EsWindowsNT()
{
    // Being true, it makes AssignaPaperImpressora take the form route and leaves the printer's
    // name as the sole way to accept custom sizes directly.
    return true;
}

}  // namespace m61
