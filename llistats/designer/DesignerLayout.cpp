/*
 * Turns bands, lines and pointer positions into whole-pixel sizes and places for the design
 * surface. Lengths in centimetres pass through DesignCmAPixels with the dpi and zoom, and the drag
 * functions work on pixels alone. Nothing is stored or applied here, so the caller has to act on
 * each result.
 */
#include "DesignerLayout.h"

#include "DesignUnits.h"
#include "Llistats.Motor.Informe.h"
#include "ShapeItems.h"

#include <algorithm>

QList<tLLZonaBandaGenerador> ZonesBandesGenerador(const tLLInforme& parInforme)
{
    QList<tLLZonaBandaGenerador> zones;
    if (!parInforme.Bandas())
        return zones;
    bool membreteVist = false;
    for (tLLBanda* banda : parInforme.Bandas()->Llista()) {
        if (banda->TipoBanda == tLLTB_MembretePagina) {
            const bool primer = !membreteVist;
            membreteVist = true;
            if (!primer || !parInforme.ImprimirMembretes)
                continue;
            zones << tLLZonaBandaGenerador{banda, true, false};
            continue;
        }
        zones << tLLZonaBandaGenerador{banda, false, banda->TipoBanda == tLLTB_PiePagina};
    }
    return zones;
}

int AlcadaZonaBanda(double parHeightCm, double parDpi, int parZoom)
{
    // A band of height 0 still gets one row of pixels, so EsVoraBanda can grip it and it can be
    // pulled open again.
    return std::max(1, DesignCmAPixels(parHeightCm, parDpi, parZoom));
}

QSize MidaFrameItem(const tLLfItem& parItem, double parDpi, int parZoom)
{
    double width = parItem.WidthCm;
    double height = parItem.HeightCm;
    if (const auto* linea = dynamic_cast<const tLLLinea*>(&parItem)) {
        if (linea->OrientacionLinea == tLLolHorizontal)
            height = 0.3;
        else if (linea->OrientacionLinea == tLLolVertical)
            width = 0.3;
    }
    return QSize(DesignCmAPixels(width, parDpi, parZoom), DesignCmAPixels(height, parDpi, parZoom));
}

bool EsVoraBanda(bool parPeuPagina, int parY, int parAlcadaZona)
{
    // In a zone 100 high the grip starts at Y 96; for the page footer it is Y 4 and less.
    return parPeuPagina ? parY < 5 : parY > parAlcadaZona - 5;
}

int NovaAlcadaBanda(bool parPeuPagina, int parY, int parAlcadaZona)
{
    // The footer's top edge follows the pointer: from height 100, Y -20 gives 120 and Y 30 gives
    // 70.
    if (parPeuPagina)
        return std::max(0, parAlcadaZona - parY);
    return parY < 1 ? 0 : parY;
}

int LimitaXFrame(int parNouX, int parAmpleFrame, int parAmpleZona)
{
    int x = parNouX;
    if (x < 0)
        x = 0;
    if (x + parAmpleFrame > parAmpleZona)
        x = parAmpleZona - parAmpleFrame;
    return x;
}

tLLDestiVertical DestiVertical(const QList<tLLZonaGeometria>& parZones, int parZona, int parYActual, int parNouY)
{
    const tLLZonaGeometria& zona = parZones.at(parZona);
    if (parNouY >= 0 && parNouY < zona.Height)
        return {parZona, parNouY};
    const bool amunt = parNouY < 0;
    int veina = -1;
    for (int i = 0; i < parZones.size(); ++i) {
        const tLLZonaGeometria& z = parZones.at(i);
        if (i == parZona || z.EsMembrete)
            continue;
        // Neighbours are found by Top, not by their place in the list.
        if (amunt ? z.Top >= zona.Top : z.Top <= zona.Top)
            continue;
        if (veina < 0 || (amunt ? z.Top > parZones.at(veina).Top : z.Top < parZones.at(veina).Top))
            veina = i;
    }
    // The free area below the bands holds no items: a frame stops at its band's edge.
    if (veina < 0 || !zona.EsBanda || !parZones.at(veina).EsBanda)
        return {parZona, amunt ? 0 : zona.Height - 5};
    const tLLZonaGeometria& desti = parZones.at(veina);
    if (desti.ReadOnly)
        return {parZona, parYActual};
    // Going up, Y -10 into a band 80 high gives 70. Going down, Y 110 from a zone at 100 into one
    // at 200 gives 10.
    return {veina, amunt ? parNouY + desti.Height : parNouY + zona.Top - desti.Top};
}
