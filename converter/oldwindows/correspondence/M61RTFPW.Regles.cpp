/*
 * Decides how a print preview behaves without touching any widget: the steps of its zoom, which
 * zoom and page buttons are on, the page a typed number leads to, the width accepted for the
 * thumbnails and the window's title. The functions keep no state; the caller passes in the current
 * zoom or page and applies the result. Zoom steps form a ladder in which two automatic modes sit
 * among the fixed percentages, and its two ends match the zooms at which the buttons go off. Pages
 * are counted from 0, while typed numbers count from 1.
 */
#include "M61RTFPW.Regles.h"

#include <QFileInfo>

// Going up runs 66, 75, Plana, 100, Amplada, 200, 250, 400, and 400 stays where it is. A new enum
// value needs a place here and in ZoomRTFAnterior; otherwise it is returned unchanged.
TM61ZoomRTF ZoomRTFSeguent(TM61ZoomRTF parZoom)
{
    switch (parZoom) {
    case TM61ZoomRTF::z66: return TM61ZoomRTF::z75;
    case TM61ZoomRTF::z75: return TM61ZoomRTF::Plana;
    case TM61ZoomRTF::Plana: return TM61ZoomRTF::z100;
    case TM61ZoomRTF::z100: return TM61ZoomRTF::Amplada;
    case TM61ZoomRTF::Amplada: return TM61ZoomRTF::z200;
    case TM61ZoomRTF::z200: return TM61ZoomRTF::z250;
    case TM61ZoomRTF::z250:
    case TM61ZoomRTF::z400: return TM61ZoomRTF::z400;
    }
    return parZoom;
}

TM61ZoomRTF ZoomRTFAnterior(TM61ZoomRTF parZoom)
{
    // Down from 200 and from the page width the ladder lands on 100 (the old preview's steps).
    switch (parZoom) {
    case TM61ZoomRTF::z400: return TM61ZoomRTF::z250;
    case TM61ZoomRTF::z250: return TM61ZoomRTF::z200;
    case TM61ZoomRTF::z200:
    case TM61ZoomRTF::Amplada: return TM61ZoomRTF::z100;
    case TM61ZoomRTF::z100: return TM61ZoomRTF::Plana;
    case TM61ZoomRTF::Plana: return TM61ZoomRTF::z75;
    case TM61ZoomRTF::z75:
    case TM61ZoomRTF::z66: return TM61ZoomRTF::z66;
    }
    return parZoom;
}

int PercentatgeZoomRTF(TM61ZoomRTF parZoom)
{
    switch (parZoom) {
    case TM61ZoomRTF::z66: return 66;
    case TM61ZoomRTF::z75: return 75;
    case TM61ZoomRTF::z100: return 100;
    case TM61ZoomRTF::z200: return 200;
    case TM61ZoomRTF::z250: return 250;
    case TM61ZoomRTF::z400: return 400;
    // 0 stands for no fixed percentage; these are the two modes for which ZoomRTFAutomatic is
    // true.
    case TM61ZoomRTF::Plana:
    case TM61ZoomRTF::Amplada: return 0;
    }
    return 0;
}

bool ZoomRTFAutomatic(TM61ZoomRTF parZoom)
{
    return parZoom == TM61ZoomRTF::Plana || parZoom == TM61ZoomRTF::Amplada;
}

bool PotReduirZoomRTF(TM61ZoomRTF parZoom)
{
    return parZoom != TM61ZoomRTF::z66;
}

bool PotAmpliarZoomRTF(TM61ZoomRTF parZoom)
{
    return parZoom != TM61ZoomRTF::z400;
}

TM61BarresRTF BarresZoomRTF(TM61ZoomRTF parZoom, bool parModeGrafic)
{
    switch (parZoom) {
    case TM61ZoomRTF::z66:
    case TM61ZoomRTF::z75:
    case TM61ZoomRTF::Plana: return {false, false};
    case TM61ZoomRTF::Amplada:
    case TM61ZoomRTF::z100:
    // Only in these three steps does the graphic mode matter: it turns the second value off.
    case TM61ZoomRTF::z200: return {true, !parModeGrafic};
    case TM61ZoomRTF::z250:
    case TM61ZoomRTF::z400: return {true, true};
    }
    return {};
}

TM61BotonsPaginaRTF BotonsPaginaRTF(int parPaginaActual, int parNombrePagines)
{
    TM61BotonsPaginaRTF botons;
    botons.Primer = botons.Anterior = parPaginaActual > 0;
    // A negative page means none is current: the forward buttons then need at least two pages, and
    // the backward ones are off. With 3 pages, page 1 can go forward and page 2 cannot.
    botons.Seguent = botons.Ultim = parPaginaActual < 0 ? parNombrePagines >= 2 : parPaginaActual < parNombrePagines - 1;
    return botons;
}

bool PaginesRTFDesplacen(int parNombrePagines)
{
    return parNombrePagines < 2;
}

int PaginaTecleadaRTF(const QString& parText, int parNombrePagines)
{
    bool ok = false;
    const int pagina = parText.trimmed().toInt(&ok);
    if (!ok || pagina < 1)
        return 0;
    // Numbers past the end go to the last page: "9" of 5 pages gives 4. The inner qMax makes a
    // document without pages give 0 instead of -1.
    return qMin(pagina, qMax(1, parNombrePagines)) - 1;
}

bool AmpladaMiniaturesAcceptada(int parAmplada, int parAmpladaFinestra)
{
    // Both limits are exclusive: in a window 1000 wide, 131 to 499 are accepted.
    return parAmplada > 130 && parAmplada < parAmpladaFinestra / 2;
}

QString TitolPreviewRTF(bool parModeGrafic, const QString& parTexte336, const QString& parTexte337,
                        const QString& parCaption, const QString& parTitolFusio)
{
    if (parModeGrafic)
        return parTexte336 + parCaption.trimmed();
    QString nom = parCaption.trimmed();
    // Cuts after the last separator of either kind. When there is none, both searches give -1 and
    // the cut starts at 0, keeping the whole name.
    nom = nom.mid(qMax(nom.lastIndexOf(QLatin1Char('\\')), nom.lastIndexOf(QLatin1Char('/'))) + 1);
    // A file name starting with "Q9", in any case, gives way to the merge's title if there is one;
    // otherwise the file name itself is shown.
    if (nom.startsWith(QLatin1String("Q9"), Qt::CaseInsensitive) && !parTitolFusio.isEmpty())
        return parTexte337 + parTitolFusio;
    return parTexte337 + nom;
}
