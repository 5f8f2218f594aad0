#pragma once

// The widget-free rules of the old RTF print preview (desktop/M61RTFPW.h): the zoom ladder and
// the scroll bars of each step, the page buttons' enabling and targets, the thumbnail column's
// widths and the window's caption. Qt Core only.

#include <QString>
#include <QtGlobal>

// The zoom steps in ladder order.
enum class TM61ZoomRTF { z66, z75, Plana, z100, Amplada, z200, z250, z400 };

// One step up (FerGran, "+"): 66, 75, page, 100, width, 200, 250, 400; at 400 the same.
TM61ZoomRTF ZoomRTFSeguent(TM61ZoomRTF parZoom);
// One step down (FerPetit, "-"): 400 250, 250 200, 200 100, width 100, 100 page, page 75, 75 66;
// at 66 the same.
TM61ZoomRTF ZoomRTFAnterior(TM61ZoomRTF parZoom);
// The percentage of a fixed step; 0 for page and width (automatic).
int PercentatgeZoomRTF(TM61ZoomRTF parZoom);
bool ZoomRTFAutomatic(TM61ZoomRTF parZoom);
// The zoom buttons: zoom out off at 66 %, zoom in off at 400 %.
bool PotReduirZoomRTF(TM61ZoomRTF parZoom);
bool PotAmpliarZoomRTF(TM61ZoomRTF parZoom);

// The scroll bars of a step: none at 66, 75 and full page; at width, 100 and 200 vertical in
// chart mode and both in merge mode; both at 250 and 400.
struct TM61BarresRTF {
    bool Vertical = false;
    bool Horitzontal = false;
};
TM61BarresRTF BarresZoomRTF(TM61ZoomRTF parZoom, bool parModeGrafic);

// Page buttons: first and previous when the current page is above 0, next and last when it is
// below the last (with no current page, -1: when there are at least two pages).
struct TM61BotonsPaginaRTF {
    bool Primer = false;
    bool Anterior = false;
    bool Seguent = false;
    bool Ultim = false;
};
TM61BotonsPaginaRTF BotonsPaginaRTF(int parPaginaActual, int parNombrePagines);
// With fewer than two pages the page buttons scroll the one page instead of changing page.
bool PaginesRTFDesplacen(int parNombrePagines);
// The page typed into the page box (1-based text), as a page index: at least the first, at most
// the last.
int PaginaTecleadaRTF(const QString& parText, int parNombrePagines);

// The thumbnail splitter takes a width above 130 pixels and below half the window's width.
bool AmpladaMiniaturesAcceptada(int parAmplada, int parAmpladaFinestra);

// The window's caption. Chart mode: text 336 + the trimmed caption. Merge mode: text 337 + the
// merge's title when the caption's file name starts with "Q9" and the title is not empty, else
// text 337 + the trimmed file name of the caption.
QString TitolPreviewRTF(bool parModeGrafic, const QString& parTexte336, const QString& parTexte337,
                        const QString& parCaption, const QString& parTitolFusio);
