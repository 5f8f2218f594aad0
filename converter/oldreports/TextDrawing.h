#pragma once

// The text items' shared drawing routines: a text in a rectangle (justified when it
// qualifies), rotated text, the queue of texts of the label-text mode, and the printer page's
// measures and paper. They draw on a canvas interface the printing side implements on its
// device; everything here is in device units unless said otherwise.

#include "NouControls.h"
#include "TwipsMeasures.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

namespace m61 {

// Text-drawing flags of the platform (the ones the items pass).
enum TFlagsText : quint16 {
    dtLeft = 0x0,
    dtCenter = 0x1,
    dtRight = 0x2,
    dtWordBreak = 0x10,
    dtSingleLine = 0x20,
    dtNoClip = 0x100,
    dtNoPrefix = 0x800,
};

// A device the text routines draw on, with its current font.
class TCanvasText {
public:
    virtual ~TCanvasText() = default;
    // Width of a text in the current font, device units.
    virtual int AmpladaText(const QString& parText) = 0;
    // The system's text drawing in a rectangle with TFlagsText flags.
    virtual void DibuixaTextSistema(const TRect& parRect, const QString& parText, quint16 parFlags) = 0;
    // Characters placed one after the other from parOrigen, each advancing by its entry of
    // parAvancos, clipped to parRetall.
    virtual void EscriuTextColocat(const QPoint& parOrigen, const QString& parText, const QList<int>& parAvancos,
                                   const TRect& parRetall) = 0;
    virtual void EscriuText(const QPoint& parOrigen, const QString& parText) = 0;
    // The current font turned by tenths of a degree (0: upright).
    virtual void PosaEscapament(int parDecimesGrau) = 0;
};

// Number of spaces + 1 of the trimmed text; 0 for an empty one.
int CompteParaules(const QString& parText);
// Justified alignment only: a trimmed text not ending in "." with a space, wider than 85 % of
// the extent and no wider than it.
bool EsTextJustificable(TCanvasText& parCanvas, const QString& parText, int parExtensio, TNouAlignment parAlineacio);
// The advance of each character of the trimmed text so that it fills the extent exactly: the
// room left is shared among the spaces (the first ones take a unit more), never beyond it.
QList<int> AvancosJustificats(TCanvasText& parCanvas, const QString& parText, int parExtensio);
void DibuixaText(TCanvasText& parCanvas, const QString& parText, const TRect& parRect, quint16 parFlags,
                 TNouAlignment parAlineacio, TAnglesRotacionEtiqueta parRotacio);
// Escapement of a rotation in tenths of a degree.
int GirFont(TAnglesRotacionEtiqueta parRotacio);
// Where a rotated text starts inside the rectangle for its alignment: 90° from the bottom edge
// upward, 180° from the right edge, 270° from the top edge downward.
QPoint PosicioTextRotat(TCanvasText& parCanvas, const QString& parText, const TRect& parRect,
                        TNouAlignment parAlineacio, TAnglesRotacionEtiqueta parRotacio);
void DibuixaTextRotat(TAnglesRotacionEtiqueta parRotacio, TCanvasText& parCanvas, const TRect& parRect,
                      quint16 parFlags, TNouAlignment parAlineacio, const QString& parText);

// The queue of the label-text mode: texts drawn after the whole page, top to bottom and, on
// one line, left to right.
struct TRegTextOut {
    const TFontInforme* Font = nullptr;  // not owned
    TRect Rect;
    QString Text;
    quint16 Flags = 0;
    quint8 Transparent = 1;
    qint32 ColorFons = 0;
};
void AfegeixTextOut(const TFontInforme* parFont, const QString& parText, const TRect& parRect, qint32 parColor,
                    bool parTransparent, quint16 parFlags);
// Sorts the queue (by top, then left) and hands every record to the drawing routine.
void DibuixaTextsOut(const std::function<void(const TRegTextOut&)>& parDibuixa);
void BuidaTextsOut();
const QList<TRegTextOut>& TextsOut();

// What the page routines read of a printer device.
struct TMetriquesDispositiu {
    int PixelsPerPolzadaX = 0, PixelsPerPolzadaY = 0;  // LOGPIXELSX / LOGPIXELSY
    int AmpleFisic = 0, AltFisic = 0;                  // PHYSICALWIDTH / PHYSICALHEIGHT (pixels)
    int OffsetX = 0, OffsetY = 0;                      // PHYSICALOFFSETX / Y (pixels)
    int AmpleImprimible = 0, AltImprimible = 0;        // HORZRES / VERTRES (pixels)
    int AmpleMm = 0, AltMm = 0;                        // HORZSIZE / VERTSIZE
};
// Twips of the physical page (y negative).
QPoint MidaFisicaPagina(const TMetriquesDispositiu& parDispositiu);
// Twips of the printable area from the device's millimetres (y negative).
QPoint MidaAreaFisica(const TMetriquesDispositiu& parDispositiu);
// Left and top: the physical offsets; right: the unprintable right band (not below 0);
// bottom: the unprintable bottom band (not above 0).
TRect MarginsNoImprimibles(const TMetriquesDispositiu& parDispositiu);
// The physical page in screen pixels.
QPoint DonaMidaPaginaPantalla(const TMetriquesDispositiu& parDispositiu);

// A paper request: a code (0: a custom size) with its width and length in tenths of mm.
struct TPeticioPaper {
    qint32 Codi = 0;
    qint32 Ample = 0;
    qint32 Llarg = 0;
};
constexpr qint32 kPaperPersonalitzat = 256;

// What the paper routines read and write of a printer.
class TImpressoraPaper {
public:
    virtual ~TImpressoraPaper() = default;
    virtual QString Nom() const = 0;
    virtual bool EsApaisada() const = 0;  // orientation 2
    virtual TPeticioPaper PaperActual() const = 0;
    virtual QList<qint32> CodisPaper() const = 0;
    // Sizes of the listed papers, in tenths of mm, in the order of CodisPaper.
    virtual QList<QSize> MidesPaper() const = 0;
    virtual bool TeFormulari(const QString& parNom) const = 0;
    // A form of that size (thousandths of mm), printable area the whole sheet.
    virtual void AfegeixFormulari(const QString& parNom, const QSize& parMilesimesMm) = 0;
    virtual void PosaPaper(qint32 parCodi, qint32 parAmple, qint32 parLlarg, bool parApaisada) = 0;
};

void LlegeixPaperImpressora(const TImpressoraPaper& parImpressora, bool& parApaisada, TPeticioPaper& parPaper);
// The index in the printer's list of the paper nearest the request: an exact match at once,
// else (from the last to the first, skipping papers narrower than the width less 100) the
// smallest length difference, then the smallest width difference; -1 when none.
int TriaPaperProper(const QList<QSize>& parMides, qint32 parAmple, qint32 parLlarg);
// The name of the form added for a custom size; parCodiContinu is the continuous paper's code
// of the size (2 to 7 name it by its length in inches), any other value names it by its size.
QString NomFormulariPaper(int parCodiContinu, qint32 parAmple, qint32 parLlarg);
// The printer takes the request (a custom size as the nearest paper or an added form when it
// accepts no custom sizes; the printer "/IMPRENOXP:" names always does) and the orientation;
// the code written is returned.
qint32 AssignaPaperImpressora(TImpressoraPaper& parImpressora, const TPeticioPaper& parPaper, bool parApaisada,
                              int parCodiContinu);
// The family of systems whose printers keep forms (this one: yes).
bool EsWindowsNT();

}  // namespace m61
