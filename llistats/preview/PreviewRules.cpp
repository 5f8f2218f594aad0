/*
 * Holds the preview's arithmetic and decisions: page navigation, zoom, centimetres to pixels,
 * thumbnail strip layout, window sizes, caret width, grey conversion and attachment names. The
 * functions keep no state and work only on their arguments. The strip functions share one scale
 * that must stay in step: a scroll position counts 1000 units per page, and a thumbnail occupies
 * its height plus 30 pixels.
 */
#include "PreviewRules.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

int PlanaDemanada(int parPlana, bool parTotImpres, int parNumPlanes)
{
    int n = std::max(1, parPlana);
    // The upper limit applies only once the total is known: page 9 of 5 becomes 5 when all is
    // printed, but stays 9 while pages are still being made. The inner max keeps page 1 for an
    // empty document.
    if (parTotImpres && n > parNumPlanes)
        n = std::max(1, parNumPlanes);
    return n;
}

tLLBotonsNavegacio BotonsNavegacio(int parPlanaActual, bool parTotImpres, int parNumPlanes)
{
    tLLBotonsNavegacio b;
    b.Primer = b.AntPlana = parPlanaActual > 1;
    // Until printing is complete a further page may still come, so next and last stay enabled even
    // on the newest page.
    b.SegPlana = b.Ultim = !(parTotImpres && parPlanaActual >= parNumPlanes);
    return b;
}

bool CalFinestraProgres(int parPlana, int parPlanesImpreses, bool parRenderitzaAqui)
{
    // With 3 pages printed, page 4 is simply the next one and needs no window, while page 5 does.
    if (parPlana > parPlanesImpreses + 1)
        return true;
    return parRenderitzaAqui && parPlana < parPlanesImpreses;
}

double ZoomFerGran(double parZoom)
{
    return std::min(cZoomMaxim, parZoom + 10);
}

double ZoomFerPetit(double parZoom)
{
    return std::max(cZoomMinim, parZoom - 10);
}

double ZoomAjustat(tAlgorismeZoom parModus, QSize parDisponible, QSize parPlana, int parAmpladaBarraScroll,
                   double parZoomActual)
{
    // An empty page size would divide by zero below, so the current zoom is kept.
    if (parModus == taz_Cap || parPlana.width() <= 0 || parPlana.height() <= 0)
        return parZoomActual;
    const double perAmplada = double(parDisponible.width()) * 100 / parPlana.width();
    const double perAlcada = double(parDisponible.height()) * 100 / parPlana.height();
    // For 800x600 available and a page of 800x1200, width allows 100 and height 50. taz_Plana
    // takes 50; the other modes fill the width, and since the page is then taller than the box, a
    // 20 pixel scroll bar is deducted, giving 97.5.
    if (perAmplada <= perAlcada)
        return perAmplada;
    if (parModus == taz_Plana)
        return perAlcada;
    return double(parDisponible.width() - parAmpladaBarraScroll) * 100 / parPlana.width();
}

tAlgorismeZoom ModeZoomInicial(QSize parPlana)
{
    return parPlana.height() < parPlana.width() ? taz_Horitzontal : taz_Cap;
}

int OffsetPagina(int parCaixa, int parImatge)
{
    if (parImatge >= parCaixa)
        return 0;
    const int offset = (parCaixa - parImatge) / 2;
    // Small margins are dropped: a box of 900 gives 0 for an image of 866 (half the gap is 17) but
    // 18 for one of 864.
    return offset <= 17 ? 0 : offset;
}

namespace {

qint64 cmATwips(double parCm)
{
    return std::llrint(parCm * 1440 / 2.54);  // the default rounding mode: halves to even
}

}  // namespace

QPoint CmAPixelsPantalla(double parCmX, double parCmY, double parDpiX, double parDpiY)
{
    // Rounds twice, first to whole twips and then to pixels: 21 cm is 11906 twips, which at 96 dpi
    // is 794 pixels.
    return QPoint(int(std::lround(cmATwips(parCmX) * parDpiX / 1440)), int(std::lround(cmATwips(parCmY) * parDpiY / 1440)));
}

QSize MidaPlanaPixels(double parAmpleCm, double parAltCm, double parDpi)
{
    const QPoint p = CmAPixelsPantalla(parAmpleCm, parAltCm, parDpi, parDpi);
    return QSize(p.x(), p.y());
}

QSize DonaMidaThumb(int parAmpladaStrip, QSize parImatgePlana)
{
    const int w = parAmpladaStrip - 40;
    // A side of 1 would leave a zero divisor or a flat thumbnail, so a fixed size is returned
    // instead. For a strip of 200 and a page of 794x1123 the result is 160x226.
    if (w <= 0 || parImatgePlana.width() <= 1 || parImatgePlana.height() <= 1)
        return QSize(100, 100);
    return QSize(w, (parImatgePlana.height() - 1) * w / (parImatgePlana.width() - 1));
}

int ThumbsQueHiQueben(int parAlcadaStrip, int parAlcadaThumb)
{
    return std::max(0, (parAlcadaStrip - 20) / (parAlcadaThumb + 30));
}

int AlcadaBufferThumbs(int parAlcadaThumb, int parAlcadaStrip)
{
    return 2 * parAlcadaThumb + parAlcadaStrip + 60;
}

int MaximScrollThumbs(int parPlanesCache, bool parTotImpres)
{
    // While printing goes on, there is room for one page beyond those cached: 5 pages give 6000,
    // then 5000 once complete.
    return parPlanesCache * 1000 + (parTotImpres ? 0 : 1000);
}

int PetitCanviScrollThumbs(int parAlcadaThumb)
{
    return (1000 / (parAlcadaThumb + 30)) * 3;
}

int OffsetPixelsThumbs(int parAlcadaThumb, int parPosicio)
{
    // The part of a page scrolled past, in pixels: position 2500 with thumbnails of 226 gives 256
    // * 500 / 1000 = 128.
    return (parAlcadaThumb + 30) * (parPosicio % 1000) / 1000;
}

int PlanaSotaThumb(int parY, int parOffsetPixels, int parAlcadaThumb, int parPrimeraPagina)
{
    // parPrimeraPagina counts the pages before the first slot, so 1 is added to get a page number.
    // With offset 128, height 226 and first page 2, y 150 falls in slot 1, which is page 4.
    return (parY + parOffsetPixels - 10) / (parAlcadaThumb + 30) + parPrimeraPagina + 1;
}

int PosicioThumbActualVisible(int parPosicio, int parPlanaActual, int parQueHiQueben)
{
    // Rounded up, so a page cut at the top doesn't count as visible. At position 2500 with room
    // for 2, pages 4 and 5 leave the position alone, page 2 moves it to 1000 and page 8 to 6000,
    // where it is the last one shown.
    const int c = (parPosicio + 999) / 1000;
    if (c <= parPlanaActual - 1 && parPlanaActual <= c + parQueHiQueben)
        return parPosicio;
    if (parPlanaActual - 1 < c)
        return std::max(0, (parPlanaActual - 1) * 1000);
    return std::max(0, (parPlanaActual - parQueHiQueben) * 1000);
}

bool AcceptaAmpladaStrip(int parAmplada, int parAmpladaFinestra)
{
    return parAmplada > 130 && parAmplada < parAmpladaFinestra / 2;
}

QRect GeometriaRestauradaPreview(const QRect& parPrincipal, int parAlcadaMenu, bool parAmbComplement)
{
    return QRect(parPrincipal.topLeft(),
                 QSize(parPrincipal.width(), parPrincipal.height() - (parAmbComplement ? parAlcadaMenu : 0)));
}

QSize MidaMinimaPreview(const QSize& parPrincipal, int parAlcadaMenu, bool parAmbComplement,
                        const QSize& parAreaTreball)
{
    // With a menu taller than the window the height would be negative; the final expandedTo raises
    // it to 0.
    const QSize minima(parPrincipal.width(), parPrincipal.height() - (parAmbComplement ? parAlcadaMenu : 0));
    // A minimum beyond the work area would make the window larger than the largest it may be.
    return minima.boundedTo(parAreaTreball).expandedTo(QSize(0, 0));
}

bool CaretAmplePregunta(tM72TipusDada parTipus, bool parSobreescriure, int parPosicio, int parLongitudText,
                        int parMaxim, bool parSeleccio)
{
    // The comparison with tSubcompte relies on the order of the enumeration, so a type inserted
    // before it would join the overwriting ones.
    const bool ample = parTipus == tData || parTipus == tHora || (parTipus <= tSubcompte && parSobreescriure);
    if (!ample || parSeleccio)
        return false;
    // Text may be overwritten up to its maximum length, past its current end: with 4 characters
    // and a maximum of 10, positions 0 to 9 are wide. The other types stop at the last character.
    if (parTipus == tCaracter)
        return parPosicio < (parMaxim > 0 ? parMaxim : parLongitudText);
    return parPosicio < parLongitudText;
}

QImage ConverteixAGrisos(const QImage& parOrigen)
{
    QImage imatge = parOrigen.convertToFormat(QImage::Format_RGB32);
    const QRgb remarcat = qRgb(51, 153, 254);
    for (int y = 0; y < imatge.height(); ++y) {
        auto* linia = reinterpret_cast<QRgb*>(imatge.scanLine(y));
        for (int x = 0; x < imatge.width(); ++x) {
            // The top byte is forced to opaque so that the comparison with the highlight colour
            // depends on red, green and blue only. Highlighted pixels keep their colour, so the
            // match stays recognisable in grey.
            const QRgb p = linia[x] | 0xFF000000u;
            if (p == remarcat)
                continue;
            const int g = int(std::lround(0.3 * qRed(p) + 0.59 * qGreen(p) + 0.11 * qBlue(p)));
            linia[x] = qRgb(g, g, g);
        }
    }
    return imatge;
}

QString DonaNomFitxerAdjunt(const QString& parLink)
{
    qsizetype pos = parLink.indexOf(QLatin1String("(Fichero adjunto :"));
    // The length of the marker just searched for, 18 or 16 characters; it must change together
    // with the text.
    qsizetype llargada = 18;
    if (pos < 0) {
        pos = parLink.indexOf(QLatin1String("(Fitxer adjunt :"));
        llargada = 16;
    }
    if (pos < 0)
        return {};
    QString nom = parLink.mid(pos + llargada).trimmed();
    nom.remove(u')');
    // Backslashes become slashes so that QFileInfo splits a Windows path on any platform:
    // "C:\docs\factura.pdf" gives "factura.pdf".
    nom.replace(u'\\', u'/');
    return QFileInfo(nom).fileName().trimmed();
}

QString RutaDesaAdjunt(const QString& parTriada)
{
    return parTriada;
}
