// The rules of the old RTF preview and output services: the zoom ladder and its scroll bars,
// the page buttons, the thumbnail column's widths, the caption, the paper an RTF page hands to
// the printer configuration, the chart's margins, the print dialog's first page and the export
// names.

#include "M61RTFPW.Regles.h"
#include "RtfOutput.Regles.h"

#include "M72.Defs.Errors.h"
#include "Rtf.h"

#include <gtest/gtest.h>

namespace {

using Z = TM61ZoomRTF;

// The loop records the percentage before each step, so nine passes cover the start at 66, the
// seven steps up, and one extra step from 400 that must stay at 400.
TEST(RtfPreviewRules, ZoomingInClimbsTheLadderAndStopsAt400)
{
    QList<int> passos;
    Z zoom = Z::z66;
    for (int i = 0; i < 9; ++i) {
        passos << PercentatgeZoomRTF(zoom);
        zoom = ZoomRTFSeguent(zoom);
    }
    // 0 marks the two automatic steps: full page after 75, page width after 100.
    EXPECT_EQ(passos, (QList<int>{66, 75, 0, 100, 0, 200, 250, 400, 400}));
    // Both automatic steps report 0 as their percentage, so the list above can't tell them apart;
    // these two checks pin which one follows 75 and which follows 100.
    EXPECT_EQ(ZoomRTFSeguent(Z::z75), Z::Plana);
    EXPECT_EQ(ZoomRTFSeguent(Z::z100), Z::Amplada);
    EXPECT_FALSE(PotAmpliarZoomRTF(Z::z400));
    EXPECT_TRUE(PotAmpliarZoomRTF(Z::z250));
}

// The way down is not the way up reversed. Going in, 100 leads to page width and then 200, but
// going out 200 drops straight to 100, so page width is never reached by zooming out. At 66 the
// step returns 66 again.
TEST(RtfPreviewRules, ZoomingOutLandsOn100FromThePageWidthAndFrom200)
{
    EXPECT_EQ(ZoomRTFAnterior(Z::z400), Z::z250);
    EXPECT_EQ(ZoomRTFAnterior(Z::z250), Z::z200);
    EXPECT_EQ(ZoomRTFAnterior(Z::z200), Z::z100);
    EXPECT_EQ(ZoomRTFAnterior(Z::Amplada), Z::z100);
    EXPECT_EQ(ZoomRTFAnterior(Z::z100), Z::Plana);
    EXPECT_EQ(ZoomRTFAnterior(Z::Plana), Z::z75);
    EXPECT_EQ(ZoomRTFAnterior(Z::z75), Z::z66);
    EXPECT_EQ(ZoomRTFAnterior(Z::z66), Z::z66);
    EXPECT_FALSE(PotReduirZoomRTF(Z::z66));
}

TEST(RtfPreviewRules, ScrollBarsByZoomAndMode)
{
    struct Cas {
        Z Zoom;
        bool Grafic;
        bool Vertical, Horitzontal;
    };
    // Only 100 % is listed in both modes, because there the mode decides: a document gets both
    // bars, a chart just the vertical one. The full page and the steps below it have no bars, and
    // from 200 up both appear.
    const QList<Cas> casos {{Z::z66, false, false, false}, {Z::z75, true, false, false}, {Z::Plana, false, false, false},
                            {Z::z100, false, true, true},  {Z::z100, true, true, false}, {Z::Amplada, true, true, false},
                            {Z::z200, false, true, true},  {Z::z250, true, true, true},  {Z::z400, false, true, true}};
    for (const Cas& cas : casos) {
        const TM61BarresRTF barres = BarresZoomRTF(cas.Zoom, cas.Grafic);
        EXPECT_EQ(barres.Vertical, cas.Vertical) << int(cas.Zoom) << " " << cas.Grafic;
        EXPECT_EQ(barres.Horitzontal, cas.Horitzontal) << int(cas.Zoom) << " " << cas.Grafic;
    }
}

// Pages are counted from 0 here, so page 4 of 5 is the last one.
TEST(RtfPreviewRules, PageButtonsAndTheTypedPage)
{
    const TM61BotonsPaginaRTF primera = BotonsPaginaRTF(0, 5);
    EXPECT_FALSE(primera.Primer);
    EXPECT_FALSE(primera.Anterior);
    EXPECT_TRUE(primera.Seguent);
    EXPECT_TRUE(primera.Ultim);
    const TM61BotonsPaginaRTF darrera = BotonsPaginaRTF(4, 5);
    EXPECT_TRUE(darrera.Anterior);
    EXPECT_FALSE(darrera.Ultim);
    // A current page of -1 gives the same answer as page 0 would: there is a next page when the
    // document has two, and none when it has one.
    EXPECT_TRUE(BotonsPaginaRTF(-1, 2).Seguent);
    EXPECT_FALSE(BotonsPaginaRTF(-1, 1).Seguent);
    // With a single page the page buttons scroll inside it instead of changing page; from two
    // pages on they don't.
    EXPECT_TRUE(PaginesRTFDesplacen(1));
    EXPECT_FALSE(PaginesRTFDesplacen(2));
    // The typed number counts from 1 and the result from 0, so "3" gives 2. Text that isn't a
    // number and "0" fall to the first page, and "9" of 5 is held at the last, index 4.
    EXPECT_EQ(PaginaTecleadaRTF(QStringLiteral("3"), 5), 2);
    EXPECT_EQ(PaginaTecleadaRTF(QStringLiteral("0"), 5), 0);
    EXPECT_EQ(PaginaTecleadaRTF(QStringLiteral("x"), 5), 0);
    EXPECT_EQ(PaginaTecleadaRTF(QStringLiteral("9"), 5), 4);
}

// Both limits are exclusive: in a window of 1000 the accepted widths run from 131 to 499.
TEST(RtfPreviewRules, TheThumbnailColumnIsWiderThan130AndNarrowerThanHalfTheWindow)
{
    EXPECT_FALSE(AmpladaMiniaturesAcceptada(130, 1000));
    EXPECT_TRUE(AmpladaMiniaturesAcceptada(131, 1000));
    EXPECT_TRUE(AmpladaMiniaturesAcceptada(499, 1000));
    EXPECT_FALSE(AmpladaMiniaturesAcceptada(500, 1000));
}

// The name is trimmed before it joins its prefix. A document's title replaces the file name for
// the Q9 file but not for CARTA.RTF, and a Q9 file with no title still shows its file name. The
// folder is dropped with either kind of slash.
TEST(RtfPreviewRules, Caption)
{
    EXPECT_EQ(TitolPreviewRTF(true, QStringLiteral("Gráfico: "), QStringLiteral("Documento "), QStringLiteral(" Ventas "), QString()),
              QStringLiteral("Gráfico: Ventas"));
    EXPECT_EQ(TitolPreviewRTF(false, QString(), QStringLiteral("Doc "), QStringLiteral("C:\\TEXTOS\\Q9TMP001.RTF"), QStringLiteral("Carta")),
              QStringLiteral("Doc Carta"));
    EXPECT_EQ(TitolPreviewRTF(false, QString(), QStringLiteral("Doc "), QStringLiteral("C:\\TEXTOS\\CARTA.RTF"), QStringLiteral("Carta")),
              QStringLiteral("Doc CARTA.RTF"));
    EXPECT_EQ(TitolPreviewRTF(false, QString(), QStringLiteral("Doc "), QStringLiteral("/t/Q9A.RTF"), QString()),
              QStringLiteral("Doc Q9A.RTF"));
}

// Takes millimetres, while the conversion wants centimetres, hence the division by 10. The page
// counts as landscape only when it is strictly wider than high, so a square one is portrait.
TM61PaginaRTF PaginaMm(double parAmplada, double parAlcada)
{
    TM61PaginaRTF pagina;
    pagina.AmpladaTwips = rtf::CmToTwips(parAmplada / 10);
    pagina.AlcadaTwips = rtf::CmToTwips(parAlcada / 10);
    pagina.Apaisada = pagina.AmpladaTwips > pagina.AlcadaTwips;
    return pagina;
}

// One configuration goes through all the calls, so each result must also overwrite the one before:
// the paper code goes from 9 to 256 and back to 9. Sizes are kept in tenths of a millimetre, 297
// mm being 2970.
TEST(RtfOutputRules, ThePaperOfAnRtfPageInThePrinterConfiguration)
{
    TW14ConfiguracioImpressora config;
    AplicaPaginaRTFAConfiguracio(PaginaMm(210, 297), config);
    EXPECT_EQ(config.Paper, 9);
    EXPECT_EQ(config.LlargadaPaper, 2970);
    EXPECT_EQ(config.AmpladaPaper, 2100);
    EXPECT_EQ(config.Orientacio, 1);
    AplicaPaginaRTFAConfiguracio(PaginaMm(200, 300), config);
    EXPECT_EQ(config.Paper, 256);
    EXPECT_EQ(config.LlargadaPaper, 3000);
    EXPECT_EQ(config.AmpladaPaper, 2000);
    // A width 6 mm over 210 is still matched to paper 9 rather than treated as a custom size.
    AplicaPaginaRTFAConfiguracio(PaginaMm(216, 297), config);
    EXPECT_EQ(config.Paper, 9);
    // The sides swapped keep the same paper code; only the orientation tells the landscape page
    // apart.
    AplicaPaginaRTFAConfiguracio(PaginaMm(297, 210), config);
    EXPECT_EQ(config.Paper, 9);
    EXPECT_EQ(config.Orientacio, 2);
}

// In tenths of a millimetre 6553.6 mm is 65536, one more than an unsigned 16-bit value holds,
// while 6553.4 mm gives 65534 and fits. The length left by the earlier valid call must survive the
// throw.
TEST(RtfOutputRules, APaperOf6553Point6MillimetresIsARangeErrorAndChangesNothing)
{
    TW14ConfiguracioImpressora config;
    AplicaPaginaRTFAConfiguracio(PaginaMm(210, 297), config);
    EXPECT_THROW(AplicaPaginaRTFAConfiguracio(PaginaMm(210, 6553.6), config), EM72Error);
    EXPECT_EQ(config.LlargadaPaper, 2970);
    EXPECT_NO_THROW(AplicaPaginaRTFAConfiguracio(PaginaMm(210, 6553.4), config));
    EXPECT_EQ(config.LlargadaPaper, 65534);
}

TEST(RtfOutputRules, ChartMarginsAreCutToWholeMillimetres)
{
    // 397 twips is 7.003 mm: 7 mm back is 397 twips; 850 twips (14.99 mm) is cut to 14 mm.
    EXPECT_EQ(ArrodoneixMargeGraficTwips(397), (7 * 14400 + 128) / 254);
    // The sign is dropped as well as the fraction: -850 becomes 14 mm, and (201600 + 128) / 254
    // gives 794 twips. Adding 128 before the integer division rounds to the nearest twip.
    EXPECT_EQ(ArrodoneixMargeGraficTwips(-850), (14 * 14400 + 128) / 254);
    EXPECT_EQ(ArrodoneixMargeGraficTwips(0), 0);
}

// A page of -1 opens the dialog on page 1, and a page of 3 is passed on unchanged.
TEST(RtfOutputRules, PrintDialogPageAndExportNames)
{
    EXPECT_EQ(PaginaInicialDialegRTF(-1), 1);
    EXPECT_EQ(PaginaInicialDialegRTF(3), 3);
    // An extension already there is replaced, even when it differs only in case; a name without
    // one gets it appended. The dot in the folder "x.d" must not be taken for the start of an
    // extension.
    EXPECT_EQ(NomFitxerExportacioRTF(QStringLiteral("/x/informe.pdf"), QStringLiteral(".PDF")), QStringLiteral("/x/informe.PDF"));
    EXPECT_EQ(NomFitxerExportacioRTF(QStringLiteral("/x/informe"), QStringLiteral(".PDF")), QStringLiteral("/x/informe.PDF"));
    EXPECT_EQ(NomFitxerExportacioRTF(QStringLiteral("/x.d/informe"), QStringLiteral(".RTF")), QStringLiteral("/x.d/informe.RTF"));
    // The flag picks the language of the filter text, Catalan for true and Spanish for false.
    EXPECT_TRUE(FiltreExportacioGraficRTF(true).startsWith(QStringLiteral("Document RTF")));
    EXPECT_TRUE(FiltreExportacioGraficRTF(true).contains(QStringLiteral("Document PDF")));
    EXPECT_TRUE(FiltreExportacioGraficRTF(false).startsWith(QStringLiteral("Documento RTF")));
    // A title of nothing but spaces counts as empty, so the file name takes its place; a real
    // title is trimmed and wins over the file name.
    EXPECT_EQ(TitolExecucioFusioRTF(QStringLiteral("Documento "), QStringLiteral("  "), QStringLiteral("CARTA.RTF")),
              QStringLiteral("Documento CARTA.RTF"));
    EXPECT_EQ(TitolExecucioFusioRTF(QStringLiteral("Documento "), QStringLiteral(" Aviso "), QStringLiteral("CARTA.RTF")),
              QStringLiteral("Documento Aviso"));
}

}  // namespace
