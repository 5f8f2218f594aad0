// The widget-free rules of the designer's window: the user-level sheet from the report's
// paper, orientation and margins, the tool bar's lefts, the libraries without a default
// report, the page new columns go to, and the report's page layout in both designers (title
// bars, footers from the bottom, the ruler's role colours).

#include "Informe.h"
#include "ReportDesignerRules.h"
#include "TwipsMeasures.h"

#include <gtest/gtest.h>

namespace {

struct CasFullaDissenyador {
    const char* Nom;
    int Papel;
    TOrientacion Orientacio;
    qint32 Ample, Alt;   // AnchoPapel, AltoPapel (tenths of mm)
    QSize PareFulla;     // pixels
};

const CasFullaDissenyador kFullesDissenyador[] = {
    // No paper forced: A4, 11906 x 16838 twips, 794 pixels across, 297 mm of 4 pixels.
    {"SensePaperA4", -1, TOrientacion::toNoForzarNinguna, 0, 0, {794, 1188}},
    {"A4Apaisat", 9, TOrientacion::toForzarApaisada, 0, 0, {1123, 4 * 210}},
    // A custom size in landscape takes its width from AltoPapel.
    {"MidaPropiaApaisada", 0, TOrientacion::toForzarApaisada, 1000, 2000, {756, 400}},
    {"MidaPropia", 0, TOrientacion::toNoForzarNinguna, 1000, 2000, {378, 800}},
};

class ReportDesignerSheet : public ::testing::TestWithParam<CasFullaDissenyador> {};

TEST_P(ReportDesignerSheet, ThePaperPanelFollowsThePaperAndOrientation)
{
    const CasFullaDissenyador& cas = GetParam();
    TInforme informe;
    informe.Papel = cas.Papel;
    informe.Orientacion = cas.Orientacio;
    informe.AnchoPapel = cas.Ample;
    informe.AltoPapel = cas.Alt;
    const TFullaDisseny fulla = CalculaFullaDisseny(informe, false, QPoint(18, 20));
    EXPECT_EQ(fulla.PareFulla.size(), cas.PareFulla);
    EXPECT_EQ(fulla.PareFulla.topLeft(), QPoint(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Papers, ReportDesignerSheet, ::testing::ValuesIn(kFullesDissenyador),
                         [](const ::testing::TestParamInfo<CasFullaDissenyador>& parInfo) { return parInfo.param.Nom; });

TEST(ReportDesignerSheetMargins, MarginsOverThreeHundredNinetySixTwipsShiftTheSheetUnderTheRulers)
{
    DissenyLlistatObert = true;
    TInforme informe;
    informe.SetMarIz(1134);   // 2 cm
    informe.SetMarDe(567);
    informe.SetMarSu(-1134);
    informe.SetMarIn(-567);
    EXPECT_TRUE(EsEnPlanaDisseny(&informe));
    const TFullaDisseny dins = CalculaFullaDisseny(informe, true, QPoint(18, 20));
    // 18 pixels fewer across, 5 millimetres fewer down; the printable area starts that much
    // closer to the sheet's origin.
    EXPECT_EQ(dins.PareFulla.size(), QSize(m61::TwipsAPixels(QPoint(11906 - m61::PixelsATwips(QPoint(18, 20)).x(), 0)).x(),
                                           4 * (297 - 5)));
    EXPECT_EQ(dins.Fulla.left(), m61::TwipsAPixels(QPoint(1134 - m61::PixelsATwips(QPoint(18, 0)).x(), 0)).x());
    // 210 mm less 2 cm and 1 cm: 180 mm of printable width, one width for all pages.
    EXPECT_EQ(dins.AmpladaPlanesTwips, m61::MmATwips(180));
    informe.SetMarSu(-396);
    EXPECT_FALSE(EsEnPlanaDisseny(&informe));
    DissenyLlistatObert = false;
    informe.SetMarSu(-1134);
    EXPECT_FALSE(EsEnPlanaDisseny(&informe));  // only in the user-level designer
}

TEST(ReportDesignerToolBar, ButtonsStandFromBothEdges)
{
    constexpr int f = 4, w = 1000;
    EXPECT_EQ(EsquerraBotoDissenyador(TBotoDissenyador::BDefinirPagina, f, w), 4);
    EXPECT_EQ(EsquerraBotoDissenyador(TBotoDissenyador::BGrupos, f, w), 106);
    EXPECT_EQ(EsquerraBotoDissenyador(TBotoDissenyador::BAyuda, f, w), 1000 - 4 - 474);
    EXPECT_EQ(EsquerraBotoDissenyador(TBotoDissenyador::BPegar, f, w), 1000 - 4 - 270);
    EXPECT_EQ(EsquerraBotoDissenyador(TBotoDissenyador::BDefectoIFR, f, w), 1000 - 4 - 220);
    EXPECT_EQ(EsquerraBotoDissenyador(TBotoDissenyador::BCancelar, f, w), 1000 - 4 - 34);
}

TEST(ReportDesignerLibraries, LruAndLfdLibrariesHaveNoDefaultReport)
{
    for (const auto& [nom, sense] : {std::pair{"TXLRU.DBF", true}, std::pair{"TXLFD.DBF", true},
                                     std::pair{"txlru", true}, std::pair{"TXLRD.DBF", false},
                                     std::pair{"LRU", false}})
        EXPECT_EQ(LlibreriaSenseDefecte(QString::fromLatin1(nom)), sense) << nom;
}

TEST(ReportDesignerColumns, NewColumnsGoToTheFirstPageWithAHeight)
{
    TInforme informe;
    informe.InicialitzaDisseny();
    informe.AfegeixGrup();
    for (int i = 0; i < informe.count(); ++i)
        informe.Plana(i)->SetTHeight(0);
    EXPECT_EQ(DonaPlanaColumnes(informe), informe.Detall);
    informe.Plana(informe.Detall - 1)->SetTHeight(-567);
    EXPECT_EQ(DonaPlanaColumnes(informe), informe.Detall - 1);
    informe.Plana(informe.Detall + 1)->SetTHeight(-567);
    EXPECT_EQ(DonaPlanaColumnes(informe), informe.Detall + 1);
    informe.Plana(informe.Detall)->SetTHeight(-567);
    EXPECT_EQ(DonaPlanaColumnes(informe), informe.Detall);
    EXPECT_EQ(DonaPlanaCapPlana(informe), -1);  // InicialitzaDisseny leaves no page header
    informe.SetCapiPeuPlana(true);
    EXPECT_EQ(DonaPlanaCapPlana(informe), informe.CapPlana);
}

// A report laid out by the designer: report and page headers and footers, 10 mm each.
class ReportDesignerPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        informe_.InicialitzaDisseny();
        informe_.SetCapiPeuPlana(true);
        informe_.SetCapiPeuInforme(true);
        for (int i = 0; i < informe_.count(); ++i)
            informe_.Plana(i)->SetTBounds(0, 0, 9000, -567);
        informe_.PosaPareTitols(&pare_);
    }
    void TearDown() override { DissenyLlistatObert = false; }
    QObject pare_;
    TInforme informe_;
};

TEST_F(ReportDesignerPages, TheClassicLayoutPutsEachBarUnderThePageAbove)
{
    informe_.RecolocaPlanes();
    qint32 y = 0;
    for (int i = 0; i < informe_.count(); ++i) {
        EXPECT_EQ(informe_.Titol(i)->Top(), y) << i;
        EXPECT_EQ(informe_.Titol(i)->Cursor, i == 0 ? crDefault : crVSplit);
        y += TInforme::kAlcadaTitol;
        EXPECT_EQ(informe_.Plana(i)->Top(), y);
        y += informe_.Plana(i)->Height();
    }
    EXPECT_EQ(informe_.Titol(informe_.count())->Top(), y);
    EXPECT_FALSE(informe_.TitolArrossegable(0));
    EXPECT_TRUE(informe_.TitolArrossegable(1));
    // The bar under the detail cannot go above the detail's top.
    const TPlanaDisseny& detall = *informe_.Plana(informe_.Detall);
    EXPECT_EQ(informe_.LimitaArrossegamentTitol(informe_.Detall + 1, detall.Top() - 50), detall.Top());
}

TEST_F(ReportDesignerPages, TheSheetStacksFootersFromTheBottomWithTheRoleColours)
{
    DissenyLlistatObert = true;
    informe_.AlcadaZonaDisseny = 1000;
    informe_.DesplacamentZonaDisseny = 20;
    informe_.RecolocaPlanes();
    const qint32 alt = informe_.Plana(0)->Height();
    EXPECT_EQ(alt, 40);  // 10 mm
    EXPECT_EQ(informe_.Plana(informe_.CapInforme)->Top(), 0);
    EXPECT_EQ(informe_.Plana(informe_.CapPlana)->Top(), alt);
    EXPECT_EQ(informe_.Plana(informe_.Detall)->Top(), 2 * alt);
    EXPECT_EQ(informe_.Plana(informe_.PeuPlana)->Top(), 1000 - alt);
    EXPECT_EQ(informe_.Plana(informe_.PeuInforme)->Top(), 1000 - 2 * alt);
    ASSERT_EQ(informe_.MarquesReglaVertical.size(), 5);
    // The report footer has no colour of its own.
    const QList<qint32> colors{0x9595FF, 0xFAC4AF, clBtnShadow, clBtnShadow, 0xBBFFA4};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(informe_.MarquesReglaVertical[k].Color, colors[k]) << k;
    EXPECT_EQ(informe_.MarquesReglaVertical[0].Top, 20);
    // The footer's bar is at its top and sizes it from below, a millimetre at a time.
    const TTitol& barra = *informe_.Titol(informe_.PeuPlana);
    EXPECT_TRUE(barra.DesDeBaix);
    EXPECT_EQ(informe_.LimitaArrossegamentTitol(informe_.PeuPlana, 20 + 1000 - alt - 9), 20 + 1000 - alt - 8);
    informe_.AmollaTitol(informe_.PeuPlana, 20 + 1000 - alt - 8);
    // 48 pixels: 12 mm, -(12 x 14400 + 127) / 254 twips.
    EXPECT_EQ(informe_.Plana(informe_.PeuPlana)->THeight(), -680);
}

TEST_F(ReportDesignerPages, EmptyHeaderAndFooterDisappearWhenBothAreDraggedToNothing)
{
    DissenyLlistatObert = true;
    informe_.AlcadaZonaDisseny = 1000;
    informe_.RecolocaPlanes();
    informe_.Plana(informe_.PeuInforme)->SetTHeight(0);
    informe_.RecolocaPlanes();
    // The bar between the report header and the page header closes the report header.
    informe_.AmollaTitol(informe_.CapPlana, 0);
    EXPECT_FALSE(informe_.CapiPeuInforme());
    EXPECT_EQ(informe_.count(), 3);
}

}  // namespace
