// Centimetres and pixels of the designer's surface, and where the surface puts bands and
// dragged frames.

#include "DesignUnits.h"
#include "DesignerLayout.h"
#include "Llistats.Motor.Informe.h"
#include "ShapeItems.h"
#include "TextItems.h"

#include <gtest/gtest.h>

namespace {

struct CasCm {
    double cm;
    double dpi;
    int zoom;
    int pixels;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CasCm. A failed row is then named by its input, such as "1 cm @96 dpi 78%", and not by its raw
// bytes.
void PrintTo(const CasCm& c, std::ostream* os) { *os << c.cm << " cm @" << c.dpi << " dpi " << c.zoom << "%"; }

class CmAPixelsTest : public ::testing::TestWithParam<CasCm> {};

TEST_P(CmAPixelsTest, RoundsHalvesToEven)
{
    const CasCm& c = GetParam();
    // The pixel count is cm / 2.54 * dpi * zoom / 100, rounded to the nearest integer. For 1 cm at
    // 96 dpi and 78% that is 29.48, so 29. A result halfway between two integers goes to the even
    // one: 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(DesignCmAPixels(c.cm, c.dpi, c.zoom), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Taula, CmAPixelsTest, ::testing::Values(
    CasCm{2.54, 96, 100, 96},
    CasCm{1.0, 96, 100, 38},      // 37.795
    CasCm{1.0, 96, 78, 29},       // 29.480
    CasCm{0.3, 96, 100, 11},      // 11.339
    CasCm{0, 96, 100, 0},
    CasCm{21.0, 96, 78, 619},     // 619.08
    CasCm{2.54, 1, 250, 2},       // exactly 2.5: the even neighbour
    CasCm{2.54, 1, 350, 4},       // exactly 3.5
    CasCm{2.54, 5, 50, 2},
    CasCm{1.0, 120, 100, 47},     // 47.244
    CasCm{29.7, 96, 300, 3368},
    CasCm{29.7, 96, 10, 112},
    CasCm{-1.0, 96, 100, -38}));

struct CasPx {
    int pixels;
    double dpi;
    int zoom;
    double cm;
};

void PrintTo(const CasPx& c, std::ostream* os) { *os << c.pixels << " px @" << c.dpi << " dpi " << c.zoom << "%"; }

class PixelsACmTest : public ::testing::TestWithParam<CasPx> {};

TEST_P(PixelsACmTest, ThreeDecimals)
{
    const CasPx& c = GetParam();
    // The way back is pixels * 2.54 / dpi * 100 / zoom, cut to three decimals by rounding: 29 px
    // at 78% is 0.98370 cm, kept as 0.984. A zoom of 0 has no scale to divide by and gives 0 cm.
    EXPECT_DOUBLE_EQ(DesignPixelsACm(c.pixels, c.dpi, c.zoom), c.cm);
}

INSTANTIATE_TEST_SUITE_P(Taula, PixelsACmTest, ::testing::Values(
    CasPx{96, 96, 100, 2.54},
    CasPx{1, 96, 100, 0.026},     // 0.02646
    CasPx{38, 96, 100, 1.005},    // 1.00542
    CasPx{469, 96, 100, 12.409},  // 12.40896
    CasPx{29, 96, 78, 0.984},     // 0.98370
    CasPx{0, 96, 100, 0},
    CasPx{-96, 96, 100, -2.54},
    CasPx{100, 96, 0, 0}));

// Rounding to three decimals moves a length by at most 0.0005 cm. At 300% one centimetre is about
// 113 pixels, so the error stays near 0.06 pixel, well under the half pixel that would change the
// result. Fewer decimals would break this at high zoom.
TEST(DesignUnits, AWholePixelComesBackAfterAFrameIsWrittenAndRead)
{
    // What the surface writes into an item it must find again when the report is reloaded.
    for (int zoom : {10, 78, 100, 150, 300})
        for (int px = 0; px < 2000; ++px)
            ASSERT_EQ(DesignCmAPixels(DesignPixelsACm(px, 96, zoom), 96, zoom), px) << px << " px at " << zoom;
}

TEST(DesignerLayout, BandZones)
{
    tLLInforme informe;
    // A new report already holds its detail band at index 0. The pointer has to be taken before
    // the letterheads are added, because the first of them takes over index 0.
    tLLBanda* detall = informe.Bandas()->fGetBanda(0);
    tLLBanda* membrete1 = informe.AfegeixBanda(tLLTB_MembretePagina);
    tLLBanda* membrete2 = informe.AfegeixBanda(tLLTB_MembretePagina);
    tLLBanda* peu = informe.AfegeixBanda(tLLTB_PiePagina);
    ASSERT_EQ(informe.Bandas()->fGetBanda(0), membrete1);

    // Two letterhead bands exist but only the first gets a zone, hence three zones for four bands.
    // They come in page order, with the footer aligned to the bottom.
    QList<tLLZonaBandaGenerador> zones = ZonesBandesGenerador(informe);
    ASSERT_EQ(zones.size(), 3);
    EXPECT_EQ(zones[0].Banda, membrete1);
    EXPECT_TRUE(zones[0].ReadOnly);
    EXPECT_EQ(zones[1].Banda, detall);
    EXPECT_FALSE(zones[1].ReadOnly);
    EXPECT_FALSE(zones[1].AlineadaAbaix);
    EXPECT_EQ(zones[2].Banda, peu);
    EXPECT_TRUE(zones[2].AlineadaAbaix);
    for (const tLLZonaBandaGenerador& z : zones)
        EXPECT_NE(z.Banda, membrete2);

    // The switch removes the letterhead zone and leaves its bands in the report, so the detail
    // moves up to index 0 of the list.
    informe.ImprimirMembretes = false;
    zones = ZonesBandesGenerador(informe);
    ASSERT_EQ(zones.size(), 2);
    EXPECT_EQ(zones[0].Banda, detall);
}

TEST(DesignerLayout, ZoneAndFrameSizes)
{
    EXPECT_EQ(AlcadaZonaBanda(0, 96, 100), 1);
    // 0.01 cm at 10% is about 0.04 pixel and would round to 0. The height is held at 1 pixel or
    // more, so that even an empty band has a zone.
    EXPECT_EQ(AlcadaZonaBanda(0.01, 96, 10), 1);
    EXPECT_EQ(AlcadaZonaBanda(2.0, 96, 78), 59);

    tLLLinea horitzontal;
    horitzontal.WidthCm = 5;
    horitzontal.HeightCm = 2;
    // Only the length of a straight line follows its centimetres: 5 cm gives 189 pixels. The other
    // side is 11 pixels, where the 2 cm of HeightCm would have given 76.
    EXPECT_EQ(MidaFrameItem(horitzontal, 96, 100), QSize(189, 11));
    tLLLinea vertical;
    vertical.OrientacionLinea = tLLolVertical;
    vertical.WidthCm = 5;
    vertical.HeightCm = 2;
    EXPECT_EQ(MidaFrameItem(vertical, 96, 100), QSize(11, 76));
    tLLLinea diagonal;
    diagonal.OrientacionLinea = tLLolDiagonal;
    diagonal.WidthCm = 5;
    diagonal.HeightCm = 2;
    // A diagonal needs both sides, so width and height are converted like those of a label.
    EXPECT_EQ(MidaFrameItem(diagonal, 96, 100), QSize(189, 76));
    tLLEtiqueta etiqueta;
    etiqueta.WidthCm = 10;
    etiqueta.HeightCm = 0.8;
    EXPECT_EQ(MidaFrameItem(etiqueta, 96, 78), QSize(295, 24));
}

// y is measured from the top of the band's zone and may lie outside it during a drag, so negative
// values and values beyond alcada are valid input.
struct CasVora {
    bool peu;
    int y;
    int alcada;
    bool vora;
    int novaAlcada;
};

class VoraBandaTest : public ::testing::TestWithParam<CasVora> {};

TEST_P(VoraBandaTest, GripWithinFivePixels)
{
    const CasVora& c = GetParam();
    // The grip of a normal band is at its lower edge and that of a footer at its upper edge. With
    // a height of 60, the normal band answers from y = 56 on and the footer up to y = 4.
    EXPECT_EQ(EsVoraBanda(c.peu, c.y, c.alcada), c.vora);
    // For a normal band the new height is y itself. For a footer it is alcada - y, so dragging to
    // -20 gives 60 + 20 = 80. Neither goes below 0.
    EXPECT_EQ(NovaAlcadaBanda(c.peu, c.y, c.alcada), c.novaAlcada);
}

INSTANTIATE_TEST_SUITE_P(Taula, VoraBandaTest, ::testing::Values(
    CasVora{false, 55, 60, false, 55},
    CasVora{false, 56, 60, true, 56},
    CasVora{false, 59, 60, true, 59},
    CasVora{false, 80, 60, true, 80},   // dragged on below the zone
    CasVora{false, 0, 60, false, 0},
    CasVora{false, -7, 60, false, 0},
    CasVora{true, 4, 60, true, 56},     // the page footer grows upwards
    CasVora{true, 5, 60, false, 55},
    CasVora{true, -20, 60, true, 80},
    CasVora{true, 70, 60, false, 0}));

TEST(DesignerLayout, XStaysInsideTheZone)
{
    EXPECT_EQ(LimitaXFrame(-12, 50, 600), 0);
    EXPECT_EQ(LimitaXFrame(120, 50, 600), 120);
    // The right limit is the zone's width less the frame's, 600 - 50 = 550, so the whole frame
    // stays visible and not just its left edge.
    EXPECT_EQ(LimitaXFrame(580, 50, 600), 550);
}

// Zones of a page: letterhead (read-only), page header, detail, free area, page footer.
QList<tLLZonaGeometria> pagina()
{
    // Each zone starts where the one before ends, for example 70 = 40 + 30. The expected positions
    // in the table below rest on this, so a changed height must be carried through all later tops.
    return {
        {0, 40, true, true, true},      // 0 letterhead
        {40, 30, true, false, false},   // 1 page header
        {70, 60, true, false, false},   // 2 detail
        {130, 700, false, false, false},  // 3 free area
        {830, 50, true, false, false},  // 4 page footer
    };
}

// Zones are indexes into pagina(), and every y counts from the top of its own zone, not from the
// top of the page.
struct CasMoviment {
    const char* nom;
    int zona;
    int yActual;
    int nouY;
    int zonaDesti;
    int yDesti;
};

void PrintTo(const CasMoviment& c, std::ostream* os) { *os << c.nom; }

class DestiVerticalTest : public ::testing::TestWithParam<CasMoviment> {};

TEST_P(DestiVerticalTest, Neighbours)
{
    const CasMoviment& c = GetParam();
    // Crossing an edge recounts the position from the neighbour's top. From the detail, -6 is page
    // row 70 - 6 = 64, which is row 24 of the header at 40. From the header, 31 is page row 71 and
    // becomes row 1 of the detail.
    const tLLDestiVertical desti = DestiVertical(pagina(), c.zona, c.yActual, c.nouY);
    EXPECT_EQ(desti.Zona, c.zonaDesti);
    EXPECT_EQ(desti.Y, c.yDesti);
}

INSTANTIATE_TEST_SUITE_P(Taula, DestiVerticalTest, ::testing::Values(
    CasMoviment{"inside", 2, 10, 25, 2, 25},
    CasMoviment{"last row inside", 2, 10, 59, 2, 59},
    // The letterhead above the page header is not counted: nothing above, the frame stops at 0.
    CasMoviment{"above the first band", 1, 5, -8, 1, 0},
    CasMoviment{"up into the page header", 2, 3, -6, 1, 24},
    CasMoviment{"down into the detail", 1, 20, 31, 2, 1},
    // The free area holds no items: the frame stays in its band at its height - 5.
    CasMoviment{"down into the free area", 2, 40, 60, 2, 55},
    CasMoviment{"up from the footer into the free area", 4, 10, -3, 4, 0}));

TEST(DesignerLayout, AReadOnlyNeighbourKeepsTheFrame)
{
    QList<tLLZonaGeometria> zones = pagina();
    zones[1].ReadOnly = true;
    const tLLDestiVertical desti = DestiVertical(zones, 2, 7, -4);
    EXPECT_EQ(desti.Zona, 2);
    // A read-only neighbour returns the frame to its current y of 7, whereas a missing neighbour
    // pins it to 0.
    EXPECT_EQ(desti.Y, 7);
    // A letterhead is never a neighbour, even when it is the only zone above.
    zones = pagina();
    // With the read-only mark cleared, the letterhead mark alone is left to refuse the move.
    zones[0].ReadOnly = false;
    EXPECT_EQ(DestiVertical(zones, 1, 5, -1).Zona, 1);
}

}  // namespace
