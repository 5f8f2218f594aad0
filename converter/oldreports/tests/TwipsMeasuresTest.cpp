// Twips, centimetres, millimetres, their texts and the screen and designer pixels of old
// reports.

#include "OldUtilities.h"
#include "TwipsMeasures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Declarations, not a using-directive: in a unity build the report engine's own conversions
// of the same names stand beside these.
using m61::AmpladaMaximaPixels, m61::CmATwips, m61::MulDiv, m61::DesplacamentPlana, m61::DesplacamentPlanaDeMides,
    m61::InterseccioRectangles, m61::MmATwips, m61::OnDisposicioFull, m61::PixelsATwips, m61::PlanaTwipsAPixels,
    m61::PosaPixelsPerPolzadaPantalla, m61::ReglesDinsMarges, m61::SeparadorDecimal, m61::TDisposicioFull,
    m61::TRect, m61::TwipsACm, m61::TwipsAMm, m61::TwipsAPixels, m61::TwipsAPixelsExacte, m61::TwipsATextMm,
    m61::TwipsATextMmDecimals;

class TwipsMeasures : public ::testing::Test {
protected:
    void SetUp() override { PosaPixelsPerPolzadaPantalla(96, 96); }
    void TearDown() override
    {
        // The resolution and the designer hook are global to the process, so they are put back for
        // whichever test runs next. The hook set by the last test also captures that test's locals
        // by reference and must not outlive them.
        PosaPixelsPerPolzadaPantalla(96, 96);
        OnDisposicioFull = nullptr;
    }
};

TEST_F(TwipsMeasures, CentimetresAndMillimetresToTwips)
{
    // Twips are length × 1440 / 2.54 for centimetres, rounded to nearest: 1 cm is 566.9 and gives
    // 567, -100 mm is -5669.3 and gives -5669. The 52 cm and 520 mm rows are the same length and
    // must agree.
    struct Cas {
        bool cm;
        double valor;
        qint32 twips;
    } casos[] = {{true, 52, 29480}, {true, 1, 567}, {true, 0, 0}, {true, -1, -567},
                 {false, -100, -5669}, {false, 520, 29480}, {false, 25.4, 1440}, {false, 0.5, 28}};
    for (const Cas& cas : casos)
        EXPECT_EQ(cas.cm ? CmATwips(cas.valor) : MmATwips(cas.valor), cas.twips) << cas.valor;

    // The limit applies to the length, not to the rounded twips: 52.0001 cm would still round to
    // the accepted 29480. NaN has to be refused too, although ordered comparisons with it are
    // false.
    for (const auto& [cm, valor] : {std::pair{true, 52.0001}, {false, 520.001}, {true, 1e300}, {true, -1e12},
                                    {false, std::nan("")}}) {
        try {
            cm ? CmATwips(valor) : MmATwips(valor);
            // Non-fatal, so the remaining values are still tried after one is wrongly accepted.
            ADD_FAILURE() << valor << " converted";
        } catch (const EM72Error& error) {
            EXPECT_EQ(error.Missatge(), QStringLiteral("Conversión demasiado grande")) << valor;
        }
    }
}

TEST_F(TwipsMeasures, TwipsToLengths)
{
    EXPECT_DOUBLE_EQ(TwipsACm(1440), 2.54);
    EXPECT_DOUBLE_EQ(TwipsAMm(1440), 25.4);
    // The expected texts are built with the separator in force, so the test does not depend on the
    // machine's locale.
    const QString coma = SeparadorDecimal();
    // Whole millimetres round to nearest: 28 twips are 0.49 mm and give "0", 29 are 0.51 mm and
    // give "1". With 2 decimals 1440 twips still read 25 and a 4, without a trailing zero.
    struct Cas {
        qint32 twips;
        int decimals;
        QString text;
    } casos[] = {{1440, 0, "25"}, {2880, 0, "51"}, {-1440, 0, "-25"}, {0, 0, "0"}, {28, 0, "0"},
                 {29, 0, "1"}, {1440, 1, "25" + coma + "4"}, {1440, 2, "25" + coma + "4"},
                 {17, 1, "0" + coma + "3"}, {-1440, 1, "-25" + coma + "4"}};
    for (const Cas& cas : casos)
        EXPECT_EQ(cas.decimals == 0 ? TwipsATextMm(cas.twips) : TwipsATextMmDecimals(cas.twips, cas.decimals),
                  cas.text)
            << cas.twips << " " << cas.decimals;
}

TEST_F(TwipsMeasures, PixelsOfTheScreenAndTheDesignerGrid)
{
    // Twips grow upwards and pixels downwards, so y changes sign. Y also goes through whole
    // millimetres at 4 pixels each: -1440 twips are 25.4 mm, so 25 mm and 100 pixels. The rounding
    // is not symmetric: 50.8 mm gives 51 (204 pixels) for -2880 but 50 (-200) for 2880.
    struct Cas {
        QPoint twips;
        QPoint pixels;
    } aPixels[] = {{{1440, -1440}, {96, 100}}, {{0, -2880}, {0, 204}}, {{2880, 2880}, {192, -200}},
                   {{15, 0}, {1, 0}}, {{7, -28}, {0, 0}}, {{8, -29}, {1, 4}}};
    for (const Cas& cas : aPixels)
        EXPECT_EQ(TwipsAPixels(cas.twips), cas.pixels) << cas.twips.x() << "," << cas.twips.y();

    // Y snaps to the nearest millimetre on the way back, hence 0 for pixels -5 to 1 and one
    // millimetre at 2 and at -6. The two directions are not inverses: -1440 twips give 100 pixels,
    // which return as -1417.
    struct CasY {
        int pixel;
        qint32 twips;
    } aTwips[] = {{-5, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, -57}, {-6, 56}, {204, -2891}, {4, -57}, {100, -1417}};
    for (const CasY& cas : aTwips)
        EXPECT_EQ(PixelsATwips(QPoint(0, cas.pixel)).y(), cas.twips) << cas.pixel;
    EXPECT_EQ(PixelsATwips(QPoint(96, 0)).x(), 1440);

    // The exact conversion follows the resolution on both axes, so y gives 96 here where the
    // designer grid gives 100.
    EXPECT_EQ(TwipsAPixelsExacte(QPoint(1440, -1440)), QPoint(96, 96));
    EXPECT_EQ(TwipsAPixelsExacte(QPoint(-1440, 2880)), QPoint(-96, -192));
    EXPECT_EQ(AmpladaMaximaPixels(), 2167);

    // Another screen: x follows it, the designer's y grid does not.
    PosaPixelsPerPolzadaPantalla(120, 120);
    EXPECT_EQ(TwipsAPixels(QPoint(1440, -1440)), QPoint(120, 100));
    EXPECT_EQ(TwipsAPixelsExacte(QPoint(1440, -1440)), QPoint(120, 120));
    // Scaling the rounded 2167 by 120/96 would give 2708.75, so the width has to be worked out
    // afresh for each resolution.
    EXPECT_EQ(AmpladaMaximaPixels(), 2708);
}

// The usual screen's conversions agree with the platform's MulDiv on every value around the
// origin and at the ends of the range, halves rounded away from zero included.
TEST_F(TwipsMeasures, UsualScreenAgreesWithMulDiv)
{
    std::vector<qint32> valors;
    for (qint32 v = -50000; v <= 50000; ++v)
        valors.push_back(v);
    // Products with 1440 pass 32 bits for all four values. For the two divided by 96 the final
    // result still fits; for the two halves, times 15, it does not, so they also compare the
    // behaviour on overflow.
    valors.insert(valors.end(), {INT32_MIN / 96, INT32_MAX / 96, INT32_MIN / 2, INT32_MAX / 2});
    for (qint32 v : valors) {
        ASSERT_EQ(TwipsAPixelsExacte(QPoint(v, 0)).x(), MulDiv(v, 96, 1440)) << v;
        ASSERT_EQ(PixelsATwips(QPoint(v, 0)).x(), MulDiv(v, 1440, 96)) << v;
    }
    // Fixed results that do not lean on MulDiv: -7/15 is -0.47 and gives 0, -8/15 is -0.53 and
    // gives -1, 22/15 is 1.47 and 23/15 is 1.53.
    EXPECT_EQ(TwipsAPixelsExacte(QPoint(-7, 0)).x(), 0);
    EXPECT_EQ(TwipsAPixelsExacte(QPoint(-8, 0)).x(), -1);
    EXPECT_EQ(TwipsAPixelsExacte(QPoint(22, 0)).x(), 1);
    EXPECT_EQ(TwipsAPixelsExacte(QPoint(23, 0)).x(), 2);
}

TEST_F(TwipsMeasures, RectangleIntersection)
{
    EXPECT_EQ(InterseccioRectangles({0, 0, 100, 100}, {50, 20, 200, 80}), (TRect {50, 20, 100, 80}));
    const TRect disjunts = InterseccioRectangles({0, 0, 10, 10}, {20, 30, 40, 50});
    // Disjoint rectangles need only give an empty result; which coordinates it carries is left
    // open.
    EXPECT_FALSE(disjunts.Left < disjunts.Right && disjunts.Top < disjunts.Bottom);
}

TEST_F(TwipsMeasures, PagesInsideAndOutsideTheUserDesigner)
{
    // A bare object is enough, as the hook below recognises the page by its address alone.
    QObject plana;
    // No designer shows the page: the plain conversion and no offset.
    EXPECT_EQ(PlanaTwipsAPixels(&plana, QPoint(1440, -1440)), QPoint(96, 100));
    EXPECT_EQ(DesplacamentPlana(&plana), 0);

    OnDisposicioFull = [&](const QObject* parControl) -> std::optional<TDisposicioFull> {
        // No value means that no designer shows this control, and the conversions then act as if
        // there were no hook.
        if (parControl != &plana)
            return std::nullopt;
        TDisposicioFull disposicio;
        disposicio.EnDissenyUsuari = true;
        disposicio.MarIz = 1440;
        disposicio.AmpleReglaVertical = ReglesDinsMarges(1440, -1440) ? 20 : 0;
        disposicio.EsquerraFull = 8;
        // Top margin 1 inch; above the page a visible header of 500 twips and a hidden one.
        disposicio.DesplacamentPlana = DesplacamentPlanaDeMides(-1440, {{-500, true}, {-700, false}});
        return disposicio;
    };
    // In the designer the left margin is added and the ruler and sheet offset taken away: 96 + 96
    // - 20 - 8 = 164. Y stays at 100, so the page offset of 1940 is not part of this conversion.
    EXPECT_EQ(PlanaTwipsAPixels(&plana, QPoint(1440, -1440)), QPoint(192 - 20 - 8, 100));
    EXPECT_EQ(DesplacamentPlana(&plana), 1940);
    QObject altra;
    EXPECT_EQ(PlanaTwipsAPixels(&altra, QPoint(1440, -1440)), QPoint(96, 100));
    EXPECT_EQ(DesplacamentPlana(&altra), 0);
    // One margin is wide enough in each call, so either narrow margin alone is enough to keep the
    // rulers out.
    EXPECT_FALSE(ReglesDinsMarges(396, -1440));
    EXPECT_FALSE(ReglesDinsMarges(1440, -396));
}

}  // namespace
