// The help routing's rules: the viewer a request goes to by the active window, the context a
// topic page stands for, and the small-screen scaling of the log-in's layouts.

#include "HelpRouting.h"

#include <gtest/gtest.h>

namespace {

// The rules are pure functions: each test fills in its input by hand and compares the returned
// value, so no window or help page is opened. Finestra sets just the class name, and a test then
// adds a flag to the result. For TFPreview this shows that a flag outranks the class: alone it
// gives Flotant, with EsVisorFlotant FlotantActiu, with EsTPV Cap.
tM61FinestraAjuda Finestra(const char* parClasse)
{
    tM61FinestraAjuda finestra;
    finestra.Classe = QString::fromLatin1(parClasse);
    return finestra;
}

TEST(HelpRoutingRules, TheActiveWindowChoosesTheViewer)
{
    tM61FinestraAjuda cap;
    cap.Cap = true;
    EXPECT_EQ(TriaVisorAjuda(cap), tM61VisorAjuda::Principal);
    for (const char* classe : {"TFPreview", "TFINFORME", "TFInformeCap", "TM61RTFPWF", "TM61FLPRO3", "TM61RTFEDF"})
        EXPECT_EQ(TriaVisorAjuda(Finestra(classe)), tM61VisorAjuda::Flotant) << classe;
    tM61FinestraAjuda dialeg = Finestra("TFPROPTEXT");
    dialeg.EsDialegDissenyador = true;
    EXPECT_EQ(TriaVisorAjuda(dialeg), tM61VisorAjuda::Flotant);
    EXPECT_EQ(TriaVisorAjuda(Finestra("TM61MainF")), tM61VisorAjuda::Principal);
    tM61FinestraAjuda flotant = Finestra("TFPreview");
    flotant.EsVisorFlotant = true;
    EXPECT_EQ(TriaVisorAjuda(flotant), tM61VisorAjuda::FlotantActiu);
    tM61FinestraAjuda acoblat = Finestra("TM61HELP3F");
    acoblat.EsVisorAcoblat = true;
    EXPECT_EQ(TriaVisorAjuda(acoblat), tM61VisorAjuda::AcoblatActiu);
    tM61FinestraAjuda tpv = Finestra("TFPreview");
    tpv.EsTPV = true;
    EXPECT_EQ(TriaVisorAjuda(tpv), tM61VisorAjuda::Cap);
}

TEST(HelpRoutingRules, ThePageNamesItsContext)
{
    EXPECT_EQ(ContextPaginaAjuda(QStringLiteral("idh_00042.htm")), 42);
    // The number is read before the "#", as decimal despite its leading zeros: 01200 gives 1200,
    // and the anchor's 1201 is ignored.
    EXPECT_EQ(ContextPaginaAjuda(QStringLiteral("idh_01200.htm#idh_01201")), 1200);
    EXPECT_EQ(ContextPaginaAjuda(QString()), 0);
}

TEST(HelpRoutingRules, SmallScreensScaleFromA480PixelDesign)
{
    EXPECT_EQ(EscalaAlcadaPantallaMida(182, 320, 240), 182);
    // 182 x 768 / 480 = 291.2, cut to 291. Below 480 lines nothing shrinks: at 240 the size stays
    // 182, not 91.
    EXPECT_EQ(EscalaAlcadaPantallaMida(182, 1024, 768), 291);
    EXPECT_EQ(EscalaAlcadaPantallaMida(182, 640, 480), 182);
}

}  // namespace
