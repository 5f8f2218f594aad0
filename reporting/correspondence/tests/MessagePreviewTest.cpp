// Where the detail pane puts the first page of a message: zoom steps, the page at a zoom, its
// centring in the box and the horizontal scroll bar.

#include "MessagePreview.h"

#include <gtest/gtest.h>

using namespace detallenviament;

TEST(DetallEnviament, PassosDeZoomIPlanaCentrada)
{
    EXPECT_EQ(ZoomMesGran(100), 110);
    EXPECT_EQ(ZoomMesGran(195), 200);
    EXPECT_EQ(ZoomMesGran(200), 200);
    EXPECT_EQ(ZoomMesPetit(100), 90);
    EXPECT_EQ(ZoomMesPetit(15), 10);
    EXPECT_EQ(ZoomMesPetit(10), 10);

    EXPECT_EQ(MidaPlana(cMidaPlana, 100), QSize(794, 1123));
    EXPECT_EQ(MidaPlana(cMidaPlana, 150), QSize(1191, 1685));  // 1684.5 to the nearest
    EXPECT_EQ(MidaPlana(cMidaPlana, 10), QSize(79, 112));

    struct Cas {
        int Caixa, Plana, Desplacament;
    };
    // Smaller pages centred; an offset below 18 pixels is none; a larger page at the left.
    for (const Cas& cas : {Cas{600, 400, 100}, Cas{435, 400, 0}, Cas{436, 400, 18}, Cas{400, 400, 0}, Cas{300, 794, 0}})
        EXPECT_EQ(DesplacamentCentrat(cas.Caixa, cas.Plana), cas.Desplacament) << cas.Caixa << " " << cas.Plana;

    EXPECT_FALSE(CalBarraHoritzontal(532, 500));
    EXPECT_TRUE(CalBarraHoritzontal(533, 500));
}
