// The old cell-border dialog's rules on a cell's attributes: reading them back, the dotted width,
// the border flags a release of every side takes away, one border colour for four equal ones, and
// the RTF layer's borders and shading the attributes give.

#include "M61RTFED.Regles.h"
#include "M61WPBORD.Regles.h"
#include "Rtf.h"

#include <gtest/gtest.h>

#include <QTextTableCellFormat>

namespace {

TEST(RtfDialogsRules, DottedWidthsAndTheBorderFlagsOfAllSidesReleased)
{
    TM61ValorsVoraWP valors;
    valors.Amplada = 40;
    MarcaPunteatWP(valors, true);
    EXPECT_EQ(valors.Amplada, 20);
    valors.Amplada = 39;
    valors.Doble = true;
    MarcaPunteatWP(valors, true);
    EXPECT_EQ(valors.Amplada, 39);
    EXPECT_FALSE(valors.Doble);
    MarcaDobleWP(valors, true);
    EXPECT_FALSE(valors.Punteat);

    QTextTableCellFormat cella;
    PosaAtributWP(cella, 90, 1 | 2 | 4 | 8 | 512 | 16);
    TM61ValorsVoraWP tots = ValorsVoraDeCellaWP(cella);
    ASSERT_TRUE(tots.Costats[kCostatWPSuperior] && tots.Costats[kCostatWPEsquerre] && tots.Costats[kCostatWPDret] &&
                tots.Costats[kCostatWPInferior]);
    for (bool& costat : tots.Costats)
        costat = false;
    tots.Marc = false;
    AplicaValorsVoraWP(tots, cella);
    EXPECT_EQ(AtributWP(cella, 90), 16) << "only the flags of the sides and the box go";
    EXPECT_EQ(cella.intProperty(rtf::CellBordersProperty), 0);
}

TEST(RtfDialogsRules, FourEqualColoursAreOneBorderColour)
{
    QTextTableCellFormat cella;
    TM61ValorsVoraWP valors;
    for (bool& costat : valors.Costats)
        costat = true;
    TriaColorWP(valors, -1, 4);
    AplicaValorsVoraWP(valors, cella);
    EXPECT_EQ(AtributWP(cella, 89, -1), 4);
    for (int a = 72; a <= 75; ++a)
        EXPECT_FALSE(TeAtributWP(cella, a)) << a;
    TriaColorWP(valors, kCostatWPEsquerre, 1);
    TriaColorWP(valors, kCostatWPDret, 16);  // no choice: nothing changes
    AplicaValorsVoraWP(valors, cella);
    EXPECT_EQ(AtributWP(cella, 72, -1), 1);  // left
    EXPECT_EQ(AtributWP(cella, 73, -1), 4);  // top
    EXPECT_EQ(AtributWP(cella, 74, -1), 4);  // right
    EXPECT_EQ(AtributWP(cella, 75, -1), 4);  // bottom
    EXPECT_TRUE(cella.colorProperty(rtf::CellBorderColourProperty(rtf::CellLeft)).isValid());
    EXPECT_EQ(cella.intProperty(rtf::CellBordersProperty), 15);
}

TEST(RtfDialogsRules, SpacingShadingAndWhatAnRtfCellReadsAs)
{
    QTextTableCellFormat cella;
    TM61ValorsVoraWP valors;
    valors.Espai = 60;
    valors.Amplada = 30;
    TriaOmbraWP(valors, 7);
    valors.Percentatge = 50;
    AplicaValorsVoraWP(valors, cella);
    for (int a = 24; a <= 27; ++a)
        EXPECT_EQ(AtributWP(cella, a), 60) << a;
    EXPECT_EQ(AtributWP(cella, 50), 7);
    EXPECT_EQ(AtributWP(cella, 51), 7);
    EXPECT_EQ(AtributWP(cella, 52), 50);
    EXPECT_EQ(cella.intProperty(rtf::CellBorderSpaceProperty), 60);
    EXPECT_TRUE(rtf::CellShading(cella).isValid());
    const TM61ValorsVoraWP llegits = ValorsVoraDeCellaWP(cella);
    EXPECT_EQ(llegits.Espai, 60);
    EXPECT_EQ(llegits.Amplada, 30);
    EXPECT_EQ(llegits.IndexOmbra, 7);
    // Shading 0 takes the colour and its percentage away.
    TriaOmbraWP(valors, 0);
    EXPECT_EQ(valors.Percentatge, 0);
    valors.Percentatge = kNoDefinitWP;
    AplicaValorsVoraWP(valors, cella);
    EXPECT_FALSE(TeAtributWP(cella, 50));
    EXPECT_FALSE(TeAtributWP(cella, 52));
    EXPECT_FALSE(rtf::CellShading(cella).isValid());

    // A cell read from an RTF file (the RTF layer's borders only) shows them in the dialog.
    QTextTableCellFormat rtfCella;
    rtfCella.setProperty(rtf::CellBordersProperty, rtf::CellTop | rtf::CellBottom);
    rtfCella.setProperty(rtf::CellBorderTypeProperty, rtf::CellBorderDouble);
    rtfCella.setProperty(rtf::CellBorderWidthProperty, 15);
    const TM61ValorsVoraWP deRtf = ValorsVoraDeCellaWP(rtfCella);
    EXPECT_TRUE(deRtf.Costats[kCostatWPSuperior] && deRtf.Costats[kCostatWPInferior]);
    EXPECT_FALSE(deRtf.Costats[kCostatWPEsquerre] || deRtf.Costats[kCostatWPDret]);
    EXPECT_TRUE(deRtf.Doble);
    EXPECT_EQ(deRtf.Amplada, 15);
}

}  // namespace
