// The layout rules of the old framework's windows on snapshots of a screen and main window.

#include "WindowPlacementRules.h"

#include <gtest/gtest.h>

namespace {

// A 1280 x 1024 monitor, the main window maximised with a 1272 x 900 client area.
tM61Pantalla Pantalla1280(int parAmpladaClient = 1272)
{
    tM61Pantalla p;
    p.M.Monitor = QRect(0, 0, 1280, 1024);
    p.M.AreaTreball = QRect(0, 0, 1280, 994);
    p.M.AmpladaPantalla = 1280;
    p.M.HiHaFinestraPrincipal = true;
    p.M.PrincipalMaximitzada = true;
    p.M.PrincipalExterior = QRect(-4, -4, parAmpladaClient + 8, 990);
    p.M.PrincipalClientAmplada = parAmpladaClient;
    p.M.PrincipalClientAlcada = 900;
    return p;
}

TEST(WindowPlacementRules, LargeScreenOutsideComplementMode)
{
    const tM61Pantalla p = Pantalla1280();
    EXPECT_FALSE(EsPantallaReduida(p));
    EXPECT_EQ(AmpladaPanellEsquerre(p), 191);
    EXPECT_EQ(MargeSuperiorPantallaGran(p), 16);
    EXPECT_EQ(MargeInferiorPantallaGran(p), 12);
    EXPECT_EQ(DesplacamentVerticalFinestres(p), 48);
    EXPECT_EQ(AlcadaUtilFinestraPrincipal(p), 900 - 48 - 16 - 12);
    EXPECT_EQ(AmpladaFinestraMant(p), 800);
    // The work column (1020) centred in what the panel leaves: (1272 - 4 - 191 - 1020) / 2.
    EXPECT_EQ(DesplacamentCentratHoritzontal(p, 1020), 28);
    // A 400-pixel dialog with a dialog border, flush with the column's right edge and the
    // usable area's bottom (menu bar 19 below the top).
    EXPECT_EQ(LlocEsquerraFinestra(p, 400, tvDialeg), -4 + 28 + 191 + 1020 - 400 - 2);
    EXPECT_EQ(LlocSuperiorFinestraPrincipal(p, 200, tvDialeg), -4 + 19 + 48 + 16 + 824 - 2 - 200);
}

struct TCasAmplada {
    int AmpladaClient;
    bool Reduida;
    int Panell;
    int Marge;
};

class ClientWidth : public ::testing::TestWithParam<TCasAmplada> {};

TEST_P(ClientWidth, BelowTwelveFiftyOneTheScreenIsReduced)
{
    const TCasAmplada& cas = GetParam();
    const tM61Pantalla p = Pantalla1280(cas.AmpladaClient);
    EXPECT_EQ(EsPantallaReduida(p), cas.Reduida);
    EXPECT_EQ(AmpladaPanellEsquerre(p), cas.Panell);
    EXPECT_EQ(MargeSuperiorPantallaGran(p), cas.Marge);
    EXPECT_EQ(MarcReduitHoritzontal(p), cas.Reduida ? 2 : 0);
    EXPECT_EQ(DesplacamentVerticalFinestres(p), cas.Reduida ? 39 : 48);
}

INSTANTIATE_TEST_SUITE_P(Widths, ClientWidth,
                         ::testing::Values(TCasAmplada{1250, true, 0, 0}, TCasAmplada{1251, false, 191, 16},
                                           TCasAmplada{1272, false, 191, 16}));

TEST(WindowPlacementRules, CentringNeverGoesNegativeAndIsZeroOnA1024Monitor)
{
    tM61Pantalla p = Pantalla1280();
    EXPECT_EQ(DesplacamentCentratHoritzontal(p, 1200), 0);
    p.M.Monitor = QRect(0, 0, 1024, 768);
    p.M.PrincipalClientAmplada = 1024;
    EXPECT_EQ(DesplacamentCentratHoritzontal(p, 300), 0);
}

TEST(WindowPlacementRules, ComplementModeAddsTheTenThousandPixelsBack)
{
    tM61Pantalla p = Pantalla1280();
    p.Complement = true;
    p.M.AreaTreball = p.M.Monitor;
    p.M.PrincipalExterior.moveTop(-10000);
    const int top = LlocSuperiorFinestraPrincipal(p, 200, tvDialeg);
    EXPECT_GT(top, 0);
    EXPECT_LT(top + 200, 1024);
    // The menu bar is not there: it counts upwards.
    EXPECT_EQ(top, -10000 + 10000 + 4 - 19 + 48 + 16 + 824 - 2 - 200);
}

TEST(WindowPlacementRules, DialogFromAFixedBorderDialogAlignsWithItsClientArea)
{
    tM61Pantalla p = Pantalla1280();
    p.M.PrincipalMaximitzada = false;
    p.HiHaFormaActiva = true;
    p.FormaActiva = QRect(300, 200, 500, 400);
    p.FormaActivaClientAmplada = 494;
    p.FormaActivaClientAlcada = 380;
    p.VoraFormaActiva = tvDialeg;
    EXPECT_EQ(DonaDretaFinestra(p, 200, tvDialeg), 300 + 494 - 200);
    EXPECT_EQ(LlocSuperiorFinestra(p, 100, tvDialeg), 200 + 380 - 100);
}

}  // namespace
