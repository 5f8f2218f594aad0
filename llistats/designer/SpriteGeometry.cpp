/*
 * Computes what a surface of selectable frames needs: handle positions and hits, resize steps,
 * selection marks, rectangle tests, child order and ruler ticks. A handle is reduced to a column
 * and a row, and drawing, hit testing and resizing all build on that pair. Selection changes come
 * back as lists of entries for the caller to apply, while NormalitzaMarquesGrup and MouComponent
 * change what they are given. The only data kept between calls are constant handle lists, and the
 * checks report a broken rule by throwing EM72Error.
 */
#include "SpriteGeometry.h"

#include "M72.Defs.Errors.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int MidaMarca = 5;

bool EsGrup(tLLSpriteTipusMarcatge parMarca)
{
    return parMarca == tLLSpriteSPRM_PrimerGrup || parMarca == tLLSpriteSPRM_Grup;
}

// Column (1 left, 2 centre, 3 right) and row of a handle.
int Columna(tLLSpriteMarcaSeleccio parMarca)
{
    // Anything that is not a handle gives 0, which RectangleMarca turns into a null rectangle and
    // the EsMarca tests into false.
    switch (parMarca) {
    case tLLSpriteSPR_msM11: case tLLSpriteSPR_msM21: case tLLSpriteSPR_msM31: return 1;
    case tLLSpriteSPR_msM12: case tLLSpriteSPR_msM32: return 2;
    case tLLSpriteSPR_msM13: case tLLSpriteSPR_msM23: case tLLSpriteSPR_msM33: return 3;
    default: return 0;
    }
}

int Fila(tLLSpriteMarcaSeleccio parMarca)
{
    switch (parMarca) {
    case tLLSpriteSPR_msM11: case tLLSpriteSPR_msM12: case tLLSpriteSPR_msM13: return 1;
    case tLLSpriteSPR_msM21: case tLLSpriteSPR_msM23: return 2;
    case tLLSpriteSPR_msM31: case tLLSpriteSPR_msM32: case tLLSpriteSPR_msM33: return 3;
    default: return 0;
    }
}

// Round to nearest, halves to even.
qint64 ArrodoneixParell(double parValor)
{
    // This relies on the default floating-point rounding mode: 2.5 becomes 2 and 3.5 becomes 4,
    // whereas qRound64 takes 2.5 to 3.
    return qint64(std::nearbyint(parValor));
}

}  // namespace

const std::vector<tLLSpriteMarcaSeleccio>& MarquesSeleccioEnOrdre()
{
    // The order matters to MarcaSotaPunt, which returns the first hit: on a frame so small that
    // its handles overlap, the earlier one is taken.
    static const std::vector<tLLSpriteMarcaSeleccio> ordre{tLLSpriteSPR_msM11, tLLSpriteSPR_msM12, tLLSpriteSPR_msM13,
                                                           tLLSpriteSPR_msM21, tLLSpriteSPR_msM23, tLLSpriteSPR_msM31,
                                                           tLLSpriteSPR_msM32, tLLSpriteSPR_msM33};
    return ordre;
}

QRect RectangleMarca(const QRect& parSprite, tLLSpriteMarcaSeleccio parMarca)
{
    const int columna = Columna(parMarca);
    const int fila = Fila(parMarca);
    if (columna == 0 || fila == 0)
        return {};
    // Handles straddle the frame's edge. A frame at (10, 20) of 100 x 50 has its columns at x 8,
    // 57 and 106 and its rows at y 18, 42 and 66.
    const int esquerra = parSprite.x() - 2;
    const int dreta = parSprite.x() + parSprite.width() - 4;
    const int centre = esquerra + (dreta - esquerra) / 2;
    const int dalt = parSprite.y() - 2;
    const int baix = parSprite.y() + parSprite.height() - 4;
    const int mig = dalt + (baix - dalt) / 2;
    const int x = columna == 1 ? esquerra : columna == 2 ? centre : dreta;
    const int y = fila == 1 ? dalt : fila == 2 ? mig : baix;
    return QRect(x, y, MidaMarca, MidaMarca);
}

bool PuntSobreMarca(const QRect& parSprite, tLLSpriteMarcaSeleccio parMarca, int parX, int parY)
{
    const QRect marca = RectangleMarca(parSprite, parMarca);
    if (marca.isNull())
        return false;
    // Both ends count, so a handle at x 8 is hit from 8 to 13, one pixel beyond the rectangle's
    // own five.
    return marca.x() <= parX && parX <= marca.x() + MidaMarca && marca.y() <= parY && parY <= marca.y() + MidaMarca;
}

tLLSpriteMarcaSeleccio MarcaSotaPunt(const QRect& parSprite, int parX, int parY)
{
    for (tLLSpriteMarcaSeleccio marca : MarquesSeleccioEnOrdre())
        if (PuntSobreMarca(parSprite, marca, parX, parY))
            return marca;
    return tLLSpriteSPR_msCap;
}

// The restrictions are tested before the kind of mark, so a restricted frame shows the same two
// handles alone or in a group. Both pairs are corner handles; CanviaTamany ignores the direction
// that the restriction forbids. An unrestricted frame shows all eight handles when selected alone
// and the four corners otherwise.
const std::vector<tLLSpriteMarcaSeleccio>& MarquesVisibles(tLLSpriteTipusMarcatge parTipus, bool parNomesM21iM23,
                                                            bool parNomesM12iM32)
{
    // Painted for every frame at every paint: fixed lists, nothing allocated.
    static const std::vector<tLLSpriteMarcaSeleccio> cap;
    static const std::vector<tLLSpriteMarcaSeleccio> horitzontals{tLLSpriteSPR_msM11, tLLSpriteSPR_msM13};
    static const std::vector<tLLSpriteMarcaSeleccio> verticals{tLLSpriteSPR_msM11, tLLSpriteSPR_msM31};
    static const std::vector<tLLSpriteMarcaSeleccio> cantonades{tLLSpriteSPR_msM11, tLLSpriteSPR_msM13,
                                                                tLLSpriteSPR_msM31, tLLSpriteSPR_msM33};
    if (parTipus == tLLSpriteSPRM_No)
        return cap;
    if (parNomesM21iM23)
        return horitzontals;
    if (parNomesM12iM32)
        return verticals;
    if (parTipus == tLLSpriteSPRM_Si)
        return MarquesSeleccioEnOrdre();
    return cantonades;
}

bool EsMarcaSuperior(tLLSpriteMarcaSeleccio parMarca) { return Fila(parMarca) == 1; }
bool EsMarcaInferior(tLLSpriteMarcaSeleccio parMarca) { return Fila(parMarca) == 3; }
bool EsMarcaEsquerra(tLLSpriteMarcaSeleccio parMarca) { return Columna(parMarca) == 1; }
bool EsMarcaDreta(tLLSpriteMarcaSeleccio parMarca) { return Columna(parMarca) == 3; }

// Each step is computed from the position and size at the press, so rounding or refused steps do
// not add up during a drag. Height and width are judged apart: with a corner handle one may change
// while the other is refused, and a refused one keeps the value it has in Sprite.
QRect CanviaTamany(const tLLPasCanviaTamany& parPas)
{
    QRect sprite = parPas.Sprite;
    // A restricted frame changes only in its own direction, whichever handle position is pressed.
    const bool vertical = !parPas.NomesM21iM23;
    const bool horitzontal = !parPas.NomesM12iM32;

    const int dy = parPas.Y - parPas.ZYDown;
    if (vertical && EsMarcaSuperior(parPas.Marca)) {
        // This equals the pointer's Y. Top plus height is ZYDown + HeightDown at every step, so
        // the bottom edge stays still while the top one moves.
        const int dalt = parPas.ZYDown + dy;
        const int alcada = parPas.HeightDown - dy;
        // The frame's middle must stay inside the zone and the height must exceed MinHeight; equal
        // is refused. With ZYDown 50, HeightDown 40 and Y 30, the top is 30 and the height 60, so
        // the middle, 60, must be below ZonaHeight.
        if ((-alcada) / 2 < dalt && dalt + alcada / 2 < parPas.ZonaHeight && alcada > parPas.MinHeight) {
            sprite.moveTop(dalt);
            sprite.setHeight(alcada);
        }
    }
    if (vertical && EsMarcaInferior(parPas.Marca)) {
        // The top does not move here, so only the lower limit of the middle needs testing.
        const int alcada = parPas.HeightDown + dy;
        if (sprite.y() + alcada / 2 < parPas.ZonaHeight && alcada > parPas.MinHeight)
            sprite.setHeight(alcada);
    }

    const int dx = parPas.X - parPas.ZXDown;
    if (horitzontal && EsMarcaEsquerra(parPas.Marca)) {
        // The same scheme as for the top edge: ZXDown + WidthDown fixes the right edge while the
        // left one follows the pointer.
        const int esquerra = parPas.ZXDown + dx;
        const int amplada = parPas.WidthDown - dx;
        if ((-amplada) / 2 < esquerra && esquerra + amplada / 2 < parPas.ZonaWidth && amplada > parPas.MinWidth) {
            sprite.moveLeft(esquerra);
            sprite.setWidth(amplada);
        }
    }
    if (horitzontal && EsMarcaDreta(parPas.Marca)) {
        const int amplada = parPas.WidthDown + dx;
        if (sprite.x() + amplada / 2 < parPas.ZonaWidth && amplada > parPas.MinWidth)
            sprite.setWidth(amplada);
    }
    return sprite;
}

// Leaves exactly one first-of-group mark when there is any group mark, and none otherwise. An
// existing first mark stays where it is, even behind plain group marks: Grup, PrimerGrup,
// PrimerGrup becomes Grup, PrimerGrup, Grup.
void NormalitzaMarquesGrup(std::vector<tLLSpriteTipusMarcatge>& parMarques)
{
    bool primer = false;
    bool grup = false;
    for (tLLSpriteTipusMarcatge& marca : parMarques) {
        if (marca == tLLSpriteSPRM_PrimerGrup) {
            if (primer)
                marca = tLLSpriteSPRM_Grup;
            primer = true;
        }
        grup = grup || EsGrup(marca);
    }
    // A group that has lost its first sprite passes the role to the earliest member in the list.
    if (grup && !primer) {
        const auto primerGrup = std::find(parMarques.begin(), parMarques.end(), tLLSpriteSPRM_Grup);
        if (primerGrup != parMarques.end())
            *primerGrup = tLLSpriteSPRM_PrimerGrup;
    }
}

// Works out the mark changes of a press without applying them. The entries give Grup but never
// PrimerGrup, so after a Ctrl press the list has a first sprite for certain only once
// NormalitzaMarquesGrup has run. The pressed sprite's entry comes last and is the only one whose
// third value is true. An index outside the list means no sprite was pressed: without Ctrl that
// clears every selection mark.
std::vector<tLLCanviMarca> CanvisMarquesPremsa(const std::vector<tLLSpriteTipusMarcatge>& parMarques, int parPremut,
                                               bool parCtrl)
{
    std::vector<tLLCanviMarca> canvis;
    const bool premutValid = parPremut >= 0 && parPremut < int(parMarques.size());
    const bool premutDeGrup = premutValid && EsGrup(parMarques[size_t(parPremut)]);
    for (int i = 0; i < int(parMarques.size()); ++i) {
        if (i == parPremut)
            continue;
        const tLLSpriteTipusMarcatge marca = parMarques[size_t(i)];
        if (parCtrl) {
            // A sprite selected alone becomes a group member, so that the pressed one can join it:
            // Si, No with Ctrl on the second gives Grup, Grup.
            if (marca == tLLSpriteSPRM_Si)
                canvis.push_back({i, tLLSpriteSPRM_Grup, false});
        } else if (marca == tLLSpriteSPRM_Si || (EsGrup(marca) && !premutDeGrup)) {
            // Pressing a member of a group leaves the group whole, so it can be dragged together;
            // CanvisMarquesDeixa may reduce it on release.
            canvis.push_back({i, tLLSpriteSPRM_No, false});
        }
    }
    if (premutValid) {
        const tLLSpriteTipusMarcatge marca = parMarques[size_t(parPremut)];
        // Ctrl toggles: a marked sprite is released, an unmarked one joins the group.
        if (parCtrl)
            canvis.push_back({parPremut, marca != tLLSpriteSPRM_No ? tLLSpriteSPRM_No : tLLSpriteSPRM_Grup, true});
        else if (!premutDeGrup)
            canvis.push_back({parPremut, tLLSpriteSPRM_Si, true});
    }
    return canvis;
}

// Completes a press on a group member at release. Marked sprites flagged in parNoMogut lose their
// mark, except the one under the pointer, which becomes the single selection: PrimerGrup, Grup,
// Grup, all flagged, with the pointer on the second gives No, Si, No. Without a group nothing
// changes.
std::vector<tLLCanviMarca> CanvisMarquesDeixa(const std::vector<tLLSpriteTipusMarcatge>& parMarques,
                                              const std::vector<bool>& parNoMogut, int parSotaPunter, bool parCtrl,
                                              bool parRectangleActiu)
{
    std::vector<tLLCanviMarca> canvis;
    if (parCtrl || parRectangleActiu || std::none_of(parMarques.begin(), parMarques.end(), EsGrup))
        return canvis;
    // A sprite beyond the end of parNoMogut counts as not flagged and keeps its mark.
    for (int i = 0; i < int(parMarques.size()); ++i)
        if (parMarques[size_t(i)] != tLLSpriteSPRM_No && i < int(parNoMogut.size()) && parNoMogut[size_t(i)])
            canvis.push_back({i, i == parSotaPunter ? tLLSpriteSPRM_Si : tLLSpriteSPRM_No, false});
    return canvis;
}

QRect NormalitzaRectangle(int parX1, int parY1, int parX2, int parY2)
{
    // Both corner points belong to the rectangle: x 7 and x 3 give a width of 5, and two equal
    // points give one pixel, not an empty rectangle.
    return QRect(QPoint(std::min(parX1, parX2), std::min(parY1, parY2)),
                 QPoint(std::max(parX1, parX2), std::max(parY1, parY2)));
}

bool RectanglesEsSolapen(const QRect& parA, const QRect& parB)
{
    // right() and bottom() are the last pixels inside, so sharing one column overlaps, while a
    // right of 9 beside a left of 10 does not.
    const bool separats = parA.right() < parB.left() || parB.right() < parA.left() || parA.bottom() < parB.top() ||
                          parB.bottom() < parA.top();
    return !separats;
}

QRect RectangleInclusiu(int parX, int parY, int parWidth, int parHeight)
{
    // The last pixel is at start + size - 1: x 10 with width 5 ends at 14.
    return QRect(QPoint(parX, parY), QPoint(parX + parWidth - 1, parY + parHeight - 1));
}

void MouComponent(QObject* parComponent, int parIndex)
{
    if (!parComponent || parComponent->isWidgetType())
        return;
    QObject* pare = parComponent->parent();
    if (!pare)
        return;
    // A copy is needed, because setParent changes the parent's own list while the loop below runs.
    QObjectList ordre = pare->children();
    const int de = int(ordre.indexOf(parComponent));
    // An index below 0 means the first place and one past the end the last.
    const int a = std::clamp(parIndex, 0, int(ordre.size()) - 1);
    if (de < 0 || de == a)
        return;
    ordre.move(de, a);
    // An object has no way to reorder its children but to take them again: from the first place
    // that changes, each child leaves and joins again at the end, in the new order.
    for (int i = std::min(de, a); i < int(ordre.size()); ++i) {
        // Setting the parent it already has would do nothing, so the child must leave first.
        // Moving D to place 1 in A, B, C, D takes D, B and C out and in again, and A is not
        // touched.
        ordre[i]->setParent(nullptr);
        ordre[i]->setParent(pare);
    }
}

void ComprovaCapaSprite(int parCapa)
{
    // The maximum itself is still accepted.
    if (parCapa > LLSpriteMaxCapes)
        throw EM72Error(QStringLiteral("Capa supera MAXCAPES"));
}

void ComprovaPropietariSprite(bool parEsZona)
{
    if (!parEsZona)
        throw EM72Error(QStringLiteral("Owner ha de ser tLLSpriteZonaAmbSprites"));
}

void ComprovaIndexLlistaSprites(int parIndex, int parCount, bool parEscriptura)
{
    // With an empty list every index throws; parEscriptura only selects the wording.
    if (parIndex >= 0 && parIndex < parCount)
        return;
    throw EM72Error((parEscriptura ? QStringLiteral("tLLSprite: Put,Index=") : QStringLiteral("tLLSprite : Get,Index=")) +
                    QString::number(parIndex));
}

// Positions are tenths of a millimetre, 254 to the inch, drawn at 96 pixels per inch times the
// zoom. Adding 127 before dividing by 254 rounds to nearest: position 100 at zoom 100 gives 9600
// and then pixel 38.
int PixelMarcaRegla(int parPosicio, double parZoom)
{
    const double factor = 96.0 * parZoom / 100.0;
    const qint64 r = ArrodoneixParell(double(parPosicio) * factor);
    return int((r + 127) / 254);
}

int ExtensioRegla(int parPixels, int parDpi, double parZoom, bool parVertical)
{
    // The scale is mapped with x logical units to round(dpi * x / 254) pixels, x the zoom times ten.
    const qint64 unitats = std::max<qint64>(1, ArrodoneixParell(parZoom * 10.0));
    // The minimum of 1 keeps the next division from dividing by zero at tiny zooms. At 96 dpi and
    // zoom 100, 1000 units map to 378 pixels, so 800 pixels span 2116 tenths of a millimetre.
    const qint64 pixels = std::max<qint64>(1, qRound64(double(parDpi) * double(unitats) / 254.0));
    qint64 extensio = qRound64(double(parPixels) * double(unitats) / double(pixels));
    if (parVertical)
        extensio += 100;
    // The cap is the 50 cm at which MarquesRegla also stops.
    return int(std::min<qint64>(extensio, 5000));
}

std::vector<tLLMarcaRegla> MarquesRegla(int parExtensio, double parZoom)
{
    std::vector<tLLMarcaRegla> marques;
    // Of the millimetre steps, only the even ones and the half centimetre get a tick: 0, 20, 40,
    // 50, 60, 80, 100. Whole centimetres are also multiples of 20, so they must be tested first.
    // The end is exclusive, and an extent of 0 gives no ticks.
    for (int q = 0; q < parExtensio && q < 5000; q += 10) {
        tLLTipusMarcaRegla tipus;
        if (q % 100 == 0)
            tipus = tLLTipusMarcaRegla::Centimetre;
        else if (q % 100 == 50)
            tipus = tLLTipusMarcaRegla::MigCentimetre;
        else if (q % 20 == 0)
            tipus = tLLTipusMarcaRegla::Milimetre;
        else
            continue;
        marques.push_back({q, PixelMarcaRegla(q, parZoom), tipus});
    }
    return marques;
}

int LimitAlcadaRegla(int parDpiX)
{
    // The limit grows with the resolution: 96 dpi gives 2167 pixels.
    return int(qRound64(32500.0 * double(parDpiX) / 1440.0));
}
