#pragma once

// The arithmetic of the designer's frame zone, with no window: handle rectangles and hit tests,
// one resize step, group-mark normalisation, the rubber band and the ruler's marks. The zone
// (Llistats.Generador.Sprite.h) and the ruler (Llistats.Generador.Regla.h) call these.

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

// The zone's operation mode.
enum tLLSpriteOperacioDefinicioZona : std::uint8_t {
    tLLSpriteOPZ_NoEdicio,
    tLLSpriteOPZ_Seleccio,
    tLLSpriteOPZ_Alta
};

// Mark kind of a frame.
enum tLLSpriteTipusMarcatge : std::uint8_t {
    tLLSpriteSPRM_No,
    tLLSpriteSPRM_Si,
    tLLSpriteSPRM_PrimerGrup,
    tLLSpriteSPRM_Grup
};

// A handle of a marked frame (row, column), or none; there is no centre handle.
enum tLLSpriteMarcaSeleccio : std::uint8_t {
    tLLSpriteSPR_msCap,
    tLLSpriteSPR_msM11,
    tLLSpriteSPR_msM12,
    tLLSpriteSPR_msM13,
    tLLSpriteSPR_msM21,
    tLLSpriteSPR_msM23,
    tLLSpriteSPR_msM31,
    tLLSpriteSPR_msM32,
    tLLSpriteSPR_msM33
};

// Layers run from 0 to this.
constexpr int LLSpriteMaxCapes = 3;

// The eight handles in the order presses and cursors test them.
const std::vector<tLLSpriteMarcaSeleccio>& MarquesSeleccioEnOrdre();

// The 5 x 5 rectangle of a handle of a frame (right and bottom edges exclusive); empty for msCap.
QRect RectangleMarca(const QRect& parSprite, tLLSpriteMarcaSeleccio parMarca);
// Whether a point lies on a handle, all four edges inclusive (a 6 x 6 area); false for msCap.
bool PuntSobreMarca(const QRect& parSprite, tLLSpriteMarcaSeleccio parMarca, int parX, int parY);
// The first handle under the point in the order of MarquesSeleccioEnOrdre(), msCap when none.
tLLSpriteMarcaSeleccio MarcaSotaPunt(const QRect& parSprite, int parX, int parY);
// The handles a frame shows for its mark kind and restrictions (none when not marked).
const std::vector<tLLSpriteMarcaSeleccio>& MarquesVisibles(tLLSpriteTipusMarcatge parTipus, bool parNomesM21iM23,
                                                            bool parNomesM12iM32);

bool EsMarcaSuperior(tLLSpriteMarcaSeleccio parMarca);
bool EsMarcaInferior(tLLSpriteMarcaSeleccio parMarca);
bool EsMarcaEsquerra(tLLSpriteMarcaSeleccio parMarca);
bool EsMarcaDreta(tLLSpriteMarcaSeleccio parMarca);

// What one resize step needs: the press, the frame now, and the zone.
struct tLLPasCanviaTamany {
    tLLSpriteMarcaSeleccio Marca = tLLSpriteSPR_msCap;
    QRect Sprite;                 // the frame before the step
    bool NomesM21iM23 = false;    // horizontal-only frame
    bool NomesM12iM32 = false;    // vertical-only frame
    int ZXDown = 0, ZYDown = 0;   // pointer at the press
    int WidthDown = 0, HeightDown = 0;
    int X = 0, Y = 0;             // pointer now
    int ZonaWidth = 0, ZonaHeight = 0;
    int MinHeight = 15, MinWidth = 15;
};
// The frame after one step: each side moves only when the frame's centre stays inside the zone
// and the new size is above the minimum; otherwise that direction keeps its last value.
QRect CanviaTamany(const tLLPasCanviaTamany& parPas);

// Group-mark normalisation over the kinds of a zone's frames in list order: the first
// PrimerGrup stays, later ones become Grup; with group marks but no first member, the first
// Grup becomes PrimerGrup.
void NormalitzaMarquesGrup(std::vector<tLLSpriteTipusMarcatge>& parMarques);

// One change of mark that a press or a release asks for, in the order it is to be applied.
struct tLLCanviMarca {
    int Index = -1;
    tLLSpriteTipusMarcatge Marca = tLLSpriteSPRM_No;
    bool Esdeveniment = false;   // the host is told (when the frame really got or lost the mark)
    bool operator==(const tLLCanviMarca&) const = default;
};
// The marks a left (or middle) press in selection mode changes, once no handle was hit:
// the other frames first (Ctrl turns a single mark into a group mark; without Ctrl single
// marks go, and group marks go unless the pressed frame is a group member), then the pressed
// frame (-1 for none): Ctrl toggles it between unmarked and Grup, no Ctrl marks it Si unless
// it is a group member.
std::vector<tLLCanviMarca> CanvisMarquesPremsa(const std::vector<tLLSpriteTipusMarcatge>& parMarques, int parPremut,
                                               bool parCtrl);
// The marks a release changes: with some group mark, no rubber band and no Ctrl, every marked
// frame that did not move since the press is marked Si when it is the one under the pointer
// and unmarked otherwise.
std::vector<tLLCanviMarca> CanvisMarquesDeixa(const std::vector<tLLSpriteTipusMarcatge>& parMarques,
                                              const std::vector<bool>& parNoMogut, int parSotaPunter, bool parCtrl,
                                              bool parRectangleActiu);

// The rubber band with left <= right and top <= bottom (corners kept as given, inclusive).
QRect NormalitzaRectangle(int parX1, int parY1, int parX2, int parY2);
// Whether two rectangles given by inclusive corners (left, top, right, bottom) overlap: they are
// apart only when one lies wholly left of, right of, above or below the other.
bool RectanglesEsSolapen(const QRect& parA, const QRect& parB);
// A frame's rectangle with inclusive corners, as the rubber band tests it.
QRect RectangleInclusiu(int parX, int parY, int parWidth, int parHeight);

// Moves an object to a position among its parent's children (the order in which an owner keeps,
// stores and prints its components), clamped to the last position; nothing without a parent.
void MouComponent(QObject* parComponent, int parIndex);

// Messages of the zone's refusals (plain EM72Error).
void ComprovaCapaSprite(int parCapa);                       // "Capa supera MAXCAPES"
void ComprovaPropietariSprite(bool parEsZona);              // "Owner ha de ser tLLSpriteZonaAmbSprites"
void ComprovaIndexLlistaSprites(int parIndex, int parCount, bool parEscriptura);  // Get / Put messages

// Ruler: one mark every millimetre, in tenths of a millimetre (q = 0, 10, 20 ...).
enum class tLLTipusMarcaRegla { Centimetre, MigCentimetre, Milimetre };
struct tLLMarcaRegla {
    int Posicio = 0;   // tenths of a millimetre
    int Pixel = 0;     // offset from the ruler's left or top edge
    tLLTipusMarcaRegla Tipus = tLLTipusMarcaRegla::Milimetre;
};
// The pixel offset of a position at the zoom (96 pixels per inch at zoom 100).
int PixelMarcaRegla(int parPosicio, double parZoom);
// The extent of the scale in tenths of a millimetre for a ruler of parPixels device pixels at
// parDpi pixels per inch (the zoom only rounds the mapping); the vertical ruler reaches one
// centimetre further. Never beyond 5000 (50 cm).
int ExtensioRegla(int parPixels, int parDpi, double parZoom, bool parVertical);
// The marks drawn: every even millimetre below the extent, in order (odd millimetres draw nothing).
std::vector<tLLMarcaRegla> MarquesRegla(int parExtensio, double parZoom);
// The ruler's height limit: the pixels of 32,500 twips at the screen's horizontal resolution.
int LimitAlcadaRegla(int parDpiX);
