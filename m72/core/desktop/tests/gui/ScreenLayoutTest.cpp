#include "M72.Defs.Constants.Pantalla.h"

#include <gtest/gtest.h>

namespace {

// A main window of the given client size on a monitor of the given size, not maximised.
tM72MetriquesPantalla pantalla(int parMonitorAmplada, int parMonitorAlcada, int parClientAmplada,
                               int parClientAlcada)
{
    tM72MetriquesPantalla m;
    m.Monitor = QRect(0, 0, parMonitorAmplada, parMonitorAlcada);
    m.AreaTreball = QRect(0, 0, parMonitorAmplada, parMonitorAlcada - 40);
    m.AmpladaPantalla = parMonitorAmplada;
    m.HiHaFinestraPrincipal = true;
    m.PrincipalVisible = true;
    m.PrincipalExterior = QRect(0, 0, parClientAmplada + 8, parClientAlcada + 30);
    m.PrincipalClientAmplada = parClientAmplada;
    m.PrincipalClientAlcada = parClientAlcada;
    m.AmpladaMonitorPrincipal = parMonitorAmplada;
    return m;
}

TEST(ScreenLayout, NarrowBelow1251PixelsOfTheMainWindowOrItsMonitor)
{
    EXPECT_TRUE(EsPantallaEstreta(pantalla(1920, 1080, 1250, 900)));
    EXPECT_FALSE(EsPantallaEstreta(pantalla(1920, 1080, 1251, 900)));
    // Maximised, the monitor decides.
    tM72MetriquesPantalla maximitzada = pantalla(1250, 1024, 1400, 900);
    maximitzada.PrincipalMaximitzada = true;
    EXPECT_TRUE(EsPantallaEstreta(maximitzada));
    // Without a main window, the work area.
    tM72MetriquesPantalla senseFinestra;
    senseFinestra.AreaTreball = QRect(0, 0, 1251, 700);
    EXPECT_FALSE(EsPantallaEstreta(senseFinestra));
    senseFinestra.AreaTreball.setWidth(1250);
    EXPECT_TRUE(EsPantallaEstreta(senseFinestra));
}

TEST(ScreenLayout, HeaderHeights)
{
    EXPECT_EQ(DonaAlcadaCapcalera(tM72MetriquesPantalla()), 0);
    EXPECT_EQ(DonaAlcadaCapcalera(pantalla(1024, 768, 1016, 700)), 39);
    EXPECT_EQ(DonaAlcadaCapcalera(pantalla(1280, 1024, 1280, 950)), 48);
    EXPECT_EQ(DonaAlcadaCapcalera(pantalla(1366, 700, 1300, 650)), 31);
    tM72MetriquesPantalla acoblada = pantalla(1024, 768, 1016, 700);
    acoblada.AjudaAcoblada = true;
    EXPECT_EQ(DonaAlcadaCapcalera(acoblada), 48);
}

TEST(ScreenLayout, MdiAreaOfAWideTallMainWindowKeepsATopMargin)
{
    const tM72MetriquesPantalla alta = pantalla(1280, 1024, 1280, 950);
    EXPECT_EQ(DonaMargeSuperiorMDI(alta), 16);
    EXPECT_EQ(DonaAlcadaClientMDI(alta), 950 - 48 - 32);
    const tM72MetriquesPantalla baixa = pantalla(1280, 1024, 1280, 800);
    EXPECT_EQ(DonaMargeSuperiorMDI(baixa), 0);
    EXPECT_EQ(DonaAlcadaClientMDI(baixa), 800 - 48);
    // Maximised but not shown yet: the client height it will have (plus 16 for the MDI area).
    tM72MetriquesPantalla pendent = pantalla(1280, 1024, 1000, 600);
    pendent.PrincipalMaximitzada = true;
    pendent.PrincipalVisible = false;
    EXPECT_EQ(DonaAlcadaClientMDI(pendent), (984 + 600 - 630 + 16) - 48 - 32);
    EXPECT_EQ(DonaAmpladaClientPrincipal(pendent), 1280 + 1000 - 1008 + 16);
}

TEST(ScreenLayout, MdiChildrenAreCentredBesideTheSidePanel)
{
    // Exactly 1024 wide: always at the left edge.
    for (int amplada : {100, 600, 1200})
        EXPECT_EQ(DonaLeftMDI(pantalla(1024, 768, 1016, 700), amplada), 0) << amplada;
    const tM72MetriquesPantalla ampla = pantalla(1280, 1024, 1280, 950);
    EXPECT_EQ(DonaAmpladaPanellLateral(ampla), 191);
    EXPECT_EQ(DonaLeftMDI(ampla, 1024), (1280 - 4 - 191 - 1024) / 2);
    EXPECT_EQ(DonaLeftMDI(ampla, 1200), 0);
    EXPECT_EQ(DonaAmpladaPanellLateral(pantalla(1024, 768, 1016, 700)), 0);
}

TEST(ScreenLayout, ReferenceHeightByMonitor)
{
    tM72MetriquesPantalla m = pantalla(1024, 768, 1016, 700);
    EXPECT_EQ(DonaAlcadaReferencia(m), 728);
    m = pantalla(1280, 1024, 1280, 900);
    EXPECT_EQ(DonaAlcadaReferencia(m), 768 + 8);
    m = pantalla(1366, 768, 1366, 700);
    EXPECT_EQ(DonaAlcadaReferencia(m), 729);
    m = pantalla(1366, 700, 1366, 650);
    EXPECT_EQ(DonaAlcadaReferencia(m), 660);
}

TEST(ScreenLayout, DialogsSitInTheBottomRightCornerOfTheWorkingArea)
{
    const tM72MetriquesPantalla m = pantalla(1280, 1024, 1280, 950);
    // 30 (MDI left of 1024) + 191 (panel) + 1024 is the working area's right edge.
    EXPECT_EQ(DonaLeftFinestra(m, 400, tvDialeg) + 3 + 400, 30 + 191 + 1024);
    EXPECT_EQ(DonaLeftFinestra(m, 400, tvCap), 845);
    // Header 48, menu 19, margin 16 and the MDI area 870: the bottom edge at 953.
    EXPECT_EQ(DonaTopFinestra(m, 300, tvRedimensionable), 953 - 300 - 4);
    tM72MetriquesPantalla complement = m;
    complement.EsComplement = true;
    complement.PrincipalMaximitzada = true;
    EXPECT_EQ(DonaTopFinestra(complement, 300, tvCap), 10000 + 48 - 19 + 16 + 870 + 2 - 300 - 2);
}

TEST(ScreenLayout, AnAddOnStartedRestoredIsNotMaximised)
{
    tM72MetriquesPantalla m = pantalla(1280, 1024, 1280, 950);
    EXPECT_FALSE(FinestraPrincipalMaximitzada(m));
    m.PrincipalMaximitzada = true;
    EXPECT_TRUE(FinestraPrincipalMaximitzada(m));
    m.EsComplement = true;
    m.PrincipalMaximitzada = false;
    EXPECT_TRUE(FinestraPrincipalMaximitzada(m));
    m.Arguments = {QStringLiteral("-s"), QStringLiteral("/restauradaXY")};
    EXPECT_FALSE(FinestraPrincipalMaximitzada(m));
}

TEST(ScreenLayout, MaximumWindowHeightAndTaskbar)
{
    tM72MetriquesPantalla m = pantalla(1280, 1024, 1280, 950);
    EXPECT_EQ(DonaAjustBarraTasques(m), 0);
    EXPECT_EQ(DonaAlcadaMaximaFinestra(m), 720 - 16 - 17 - 19 - 48);
    m.PosicioBarraTasquesConeguda = false;
    m.BarraTasquesAutoAmagada = true;
    EXPECT_EQ(DonaAjustBarraTasques(m), -2);
    const tM72MetriquesPantalla baixa = pantalla(1024, 768, 1016, 400);
    EXPECT_EQ(DonaAlcadaMaximaFinestra(baixa), 400 - 39);
}

}  // namespace
