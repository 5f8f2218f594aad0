#include "M72.Defs.Constants.Colors.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(Colours, ProgramNotationIsBlueGreenRed)
{
    EXPECT_EQ(ColorDeBGR(0xEA7500), QColor(0, 117, 234));
    EXPECT_EQ(BGRDeColor(QColor(255, 228, 202)), 13296895u);
    EXPECT_EQ(ColorATexteRGB(QColor(0x12, 0xAB, 0xEF)), QStringLiteral("12ABEF"));
}

TEST(Colours, PaleTintsOfTheStrongColours)
{
    EXPECT_EQ(BGRDeColor(DonaColorClar(ColorDeBGR(16512))), 13296895u);
    EXPECT_EQ(BGRDeColor(DonaColorClar(QColor(0, 0, 0))), 14540253u);
    EXPECT_EQ(DonaColorClar(QColor(5, 122, 5)), QColor(213, 255, 213));
    EXPECT_EQ(DonaColorClar(QColor(234, 0, 0)), QColor(255, 213, 213));
    // Only 234, 0, 0 is in the table.
    EXPECT_EQ(DonaColorClar(QColor(255, 0, 0)), QColor(255, 0, 0));
}

TEST(Colours, DarkeningKeepsEachChannelInRange)
{
    EXPECT_EQ(EnfosqueixColor(Qt::white, 40), QColor(215, 217, 215));
    EXPECT_EQ(EnfosqueixColor(Qt::black, 40), QColor(0, 0, 0));
    EXPECT_EQ(EnfosqueixColor(QColor(10, 1, 200), -100), QColor(110, 103, 255));
}

TEST(Colours, ProductColoursAndFixedColours)
{
    EXPECT_EQ(DonaColorPrograma(QStringLiteral("TAXORA7")), QColor(138, 87, 156));
    EXPECT_EQ(DonaColorPrograma(QStringLiteral("NORDIX7")), QColor(255, 0, 0));
    EXPECT_EQ(DonaColorPrograma(QStringLiteral("SILVEX7")), QColor(238, 134, 0));
    EXPECT_EQ(DonaColorPrograma(QStringLiteral("DURMA7")), QColor(22, 141, 75));
    EXPECT_EQ(ColorFonsInactiuDefecte(), QColor(255, 255, 225));
    PosaEstilVisualActiu(false);
    EXPECT_EQ(DonaColorSeleccio(), QColor(0, 0, 128));
    EXPECT_FALSE(ComposicioEscriptoriActiva());
}

TEST(Colours, RoundedCornerPixelsTakeTheLaterColour)
{
    const QColor boto(240, 240, 240);
    const QColor color(128, 0, 128);
    QImage imatge(20, 10, QImage::Format_RGB32);
    imatge.fill(Qt::white);
    for (const tM72PixelColor& pixel : PixelsCantonsArrodonits(QRect(0, 0, 20, 10), color, boto))
        imatge.setPixelColor(pixel.Punt, pixel.Color);
    const QColor clar(255, 223, 255);
    EXPECT_EQ(imatge.pixelColor(0, 0), boto);
    EXPECT_EQ(imatge.pixelColor(17, 0), clar);   // (r-3, t): face, then tint
    EXPECT_EQ(imatge.pixelColor(1, 1), color);
    EXPECT_EQ(imatge.pixelColor(0, 7), clar);    // (l, b-3)
    EXPECT_EQ(imatge.pixelColor(1, 7), color);
    EXPECT_EQ(imatge.pixelColor(18, 8), clar);   // (r-2, b-2)
    EXPECT_EQ(imatge.pixelColor(19, 9), boto);
    EXPECT_EQ(imatge.pixelColor(5, 5), QColor(Qt::white));
}

TEST(Colours, BottomShadowOnlyWithAVisualStyle)
{
    QImage imatge(10, 10, QImage::Format_RGB32);
    imatge.fill(Qt::white);
    {
        QPainter p(&imatge);
        PosaEstilVisualActiu(false);
        DibuixaOmbraInferior(p, imatge.rect(), Qt::white);
    }
    EXPECT_EQ(imatge.pixelColor(3, 8), QColor(Qt::white));
    {
        QPainter p(&imatge);
        PosaEstilVisualActiu(true);
        DibuixaOmbraInferior(p, imatge.rect(), Qt::white);
        PosaEstilVisualActiu(false);
    }
    EXPECT_EQ(imatge.pixelColor(3, 9), QColor(Qt::white));
    EXPECT_EQ(imatge.pixelColor(3, 8), EnfosqueixColor(Qt::white, 40));
    EXPECT_EQ(imatge.pixelColor(3, 7), EnfosqueixColor(Qt::white, 25));
    EXPECT_EQ(imatge.pixelColor(3, 6), EnfosqueixColor(Qt::white, 10));
}

}  // namespace
