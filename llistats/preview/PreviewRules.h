#pragma once

// The preview window's rules that need no window: page numbers, navigation buttons, zoom,
// placing the page, thumbnail geometry, the grey of black-and-white printers, screen units
// and attachment names.

#include "M72.Defs.Tipus.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <climits>

// Where a page change lands before loading: below 1 is 1; beyond the end of a complete
// document its last page.
int PlanaDemanada(int parPlana, bool parTotImpres, int parNumPlanes);

struct tLLBotonsNavegacio {
    bool Primer = false, AntPlana = false, SegPlana = false, Ultim = false;
};
tLLBotonsNavegacio BotonsNavegacio(int parPlanaActual, bool parTotImpres, int parNumPlanes);

// A page change renders under a progress window when the page lies more than one page beyond
// those printed, or (rendering on the main thread) before the last one printed.
bool CalFinestraProgres(int parPlana, int parPlanesImpreses, bool parRenderitzaAqui);

enum tAlgorismeZoom { taz_Cap, taz_Plana, taz_Horitzontal };
constexpr double cZoomMinim = 10;
constexpr double cZoomMaxim = 200;
double ZoomFerGran(double parZoom);
double ZoomFerPetit(double parZoom);
// The zoom of the fitting modes for the box's available size.
double ZoomAjustat(tAlgorismeZoom parModus, QSize parDisponible, QSize parPlana, int parAmpladaBarraScroll,
                   double parZoomActual);
// A landscape page opens fitting the width, a portrait one at 100 %.
tAlgorismeZoom ModeZoomInicial(QSize parPlana);
// The page panel's offset inside a wider box: centred, except 17 pixels or less becomes 0.
int OffsetPagina(int parCaixa, int parImatge);

// Centimetres to screen pixels through twips at the screen's logical pixels per inch.
QPoint CmAPixelsPantalla(double parCmX, double parCmY, double parDpiX, double parDpiY);
// The page size in pixels of a paper in centimetres.
QSize MidaPlanaPixels(double parAmpleCm, double parAltCm, double parDpi);

// Thumbnails.
QSize DonaMidaThumb(int parAmpladaStrip, QSize parImatgePlana);
int ThumbsQueHiQueben(int parAlcadaStrip, int parAlcadaThumb);
int AlcadaBufferThumbs(int parAlcadaThumb, int parAlcadaStrip);
int MaximScrollThumbs(int parPlanesCache, bool parTotImpres);
int PetitCanviScrollThumbs(int parAlcadaThumb);
int OffsetPixelsThumbs(int parAlcadaThumb, int parPosicio);
// The page (from 1) under a strip point.
int PlanaSotaThumb(int parY, int parOffsetPixels, int parAlcadaThumb, int parPrimeraPagina);
// The new scroll position that shows the current page (parPosicio when it already shows).
int PosicioThumbActualVisible(int parPosicio, int parPlanaActual, int parQueHiQueben);
bool AcceptaAmpladaStrip(int parAmplada, int parAmpladaFinestra);

// The window beside the main window: restored, it takes the main window's left, top, width and
// height; with a complement program one menu bar less high. The smallest size it may be
// dragged to is the main window's (same rule); the largest, the monitor's work area.
QRect GeometriaRestauradaPreview(const QRect& parPrincipal, int parAlcadaMenu, bool parAmbComplement);
QSize MidaMinimaPreview(const QSize& parPrincipal, int parAlcadaMenu, bool parAmbComplement,
                        const QSize& parAreaTreball);

// Whether a question field's caret is as wide as the character under it, else 2 pixels: date
// and time fields, and fields up to tSubcompte while the editors' overwrite mode is on; never
// with text selected, at a character field's maximum length (at the end of its text without
// one, parMaxim 0), nor at the end of another field's text.
bool CaretAmplePregunta(tM72TipusDada parTipus, bool parSobreescriure, int parPosicio, int parLongitudText,
                        int parMaxim, bool parSeleccio);

// A black-and-white printer's page: each pixel 0.3 R + 0.59 G + 0.11 B, except the search
// highlight's exact colour.
QImage ConverteixAGrisos(const QImage& parOrigen);

// The attachment name of a link text "(Fichero adjunto : name)" or "(Fitxer adjunt : name)".
QString DonaNomFitxerAdjunt(const QString& parLink);
// The path the save dialog returned, as the attachment is written to it. Kept as chosen:
// upper-casing it (as it used to be) writes elsewhere on a case-sensitive file system.
QString RutaDesaAdjunt(const QString& parTriada);
