#pragma once

// The arithmetic of the designer's surface that needs no window: which bands of a report get
// a zone and which of them is read-only, zone and frame sizes in pixels, the grip of a band's
// edge, and where a dragged frame goes when it leaves its band's zone.

#include <QList>
#include <QSize>

class tLLBanda;
class tLLfItem;
class tLLInforme;

// A band shown on the surface, in band order.
struct tLLZonaBandaGenerador {
    tLLBanda* Banda = nullptr;
    bool ReadOnly = false;      // the letterhead band: shown, never edited
    bool AlineadaAbaix = false;  // the page footer sits at the bottom of the printable area
};

// Only the first letterhead band is shown, and only when the report prints letterheads.
QList<tLLZonaBandaGenerador> ZonesBandesGenerador(const tLLInforme& parInforme);

// A band's zone height: its height in pixels, at least 1.
int AlcadaZonaBanda(double parHeightCm, double parDpi, int parZoom);

// The frame of an item in pixels: a horizontal line is 0.3 cm high, a vertical one 0.3 cm
// wide; every other item (diagonal lines too) takes its width and height.
QSize MidaFrameItem(const tLLfItem& parItem, double parDpi, int parZoom);

// The grip of a band's height: within 5 pixels of its bottom edge (of its top edge for the
// page footer, which grows upwards).
bool EsVoraBanda(bool parPeuPagina, int parY, int parAlcadaZona);
// The band's new height in pixels for the pointer at parY.
int NovaAlcadaBanda(bool parPeuPagina, int parY, int parAlcadaZona);

// A new X of a dragged frame, kept inside its zone.
int LimitaXFrame(int parNouX, int parAmpleFrame, int parAmpleZona);

// A zone as a dragged frame's vertical move sees it (coordinates of the printable area).
struct tLLZonaGeometria {
    int Top = 0;
    int Height = 0;
    bool EsBanda = true;      // false for the free area below the bands
    bool EsMembrete = false;
    bool ReadOnly = false;
};

struct tLLDestiVertical {
    int Zona = -1;  // the zone the frame ends in (its own when it stays)
    int Y = 0;      // its Y in that zone
};

// Where a frame of zone parZona at parYActual goes for a new Y of parNouY. Inside its zone it
// takes it. Out of it the nearest zone above (letterheads not counted) or below is the
// neighbour: none, or the free area below the bands, stops it at 0 above or at the zone
// height - 5 below; a read-only neighbour keeps it where it was; a band takes it with its Y
// carried into the neighbour's coordinates.
tLLDestiVertical DestiVertical(const QList<tLLZonaGeometria>& parZones, int parZona, int parYActual, int parNouY);
