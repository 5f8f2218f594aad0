// The old preview's rules without a window: zoom steps and the 5001-pixel return, the first view
// mode by screen and page, free zoom on small and dense screens, the last page of a sheet, the
// page box, the pinned offset, question markers, types and scaling, and the redefine rules.

#include "PREVIEW.Regles.h"

#include <gtest/gtest.h>

namespace {

const QSize kA4(794, 1123);
const QSize kA4Apaisat(1123, 794);

TEST(PreviewRulesTest, ZoomStepsStopAtTenAndTwoHundredAndASideOf5001PixelsReturnsTo100)
{
    EXPECT_EQ(ZoomFerPetit(15), 10);
    EXPECT_EQ(ZoomFerPetit(10), 10);
    EXPECT_EQ(ZoomFerGranAntic(195, kA4), 200);
    EXPECT_EQ(ZoomFerGranAntic(200, kA4), 200);
    // 2501 x 200 % = 5002 pixels: back to 100.
    EXPECT_EQ(ZoomFerGranAntic(190, QSize(2501, 1000)), 100);
    // 2500 x 200 % = 5000: still allowed.
    EXPECT_EQ(ZoomFerGranAntic(190, QSize(2500, 1000)), 200);
    EXPECT_EQ(MidaImatgeZoom(kA4, 50), QSize(397, 561));
}

TEST(PreviewRulesTest, TheFirstViewFitsALandscapePageToTheWidthExceptOnA640PixelScreen)
{
    struct Cas {
        QSize Plana;
        int Pantalla;
        tAlgorismeZoom Mode;
    };
    for (const Cas& c : {Cas{kA4Apaisat, 1024, taz_Horitzontal}, Cas{kA4, 1024, taz_Cap},
                         Cas{kA4Apaisat, 640, taz_Cap}, Cas{kA4, 640, taz_Cap}}) {
        SCOPED_TRACE(c.Pantalla);
        EXPECT_EQ(ModeZoomInicialAntic(c.Plana, c.Pantalla), c.Mode);
    }
    // Free zoom: 81 on small or dense screens (landscape always, portrait with preview mode 0
    // or a dense screen), else the image stays (-1).
    EXPECT_EQ(ZoomLliureAntic(kA4Apaisat, 1, 640, 96), 81);
    EXPECT_EQ(ZoomLliureAntic(kA4, 0, 640, 96), 81);
    EXPECT_EQ(ZoomLliureAntic(kA4, 1, 640, 96), 100);
    EXPECT_EQ(ZoomLliureAntic(kA4, 1, 1280, 120), 81);
    EXPECT_EQ(ZoomLliureAntic(kA4, 0, 1024, 96), -1);
    EXPECT_EQ(ZoomLliureAntic(kA4, 0, 700, 120), -1);
}

TEST(PreviewRulesTest, PagesBoxAndSheetsOfLogicalPages)
{
    EXPECT_EQ(UltimaPlanaAntiga(1, 7), 7);
    EXPECT_EQ(UltimaPlanaAntiga(0, 7), 7);
    // Two pages a sheet: 3 pages produced are on 2 sheets.
    EXPECT_EQ(UltimaPlanaAntiga(2, 3), 2);
    EXPECT_EQ(UltimaPlanaAntiga(2, 4), 2);
    EXPECT_EQ(NumeroCaixaPlana(QStringLiteral("12")), 12);
    EXPECT_EQ(NumeroCaixaPlana(QStringLiteral("-3")), 0);
    EXPECT_EQ(NumeroCaixaPlana(QStringLiteral("x")), 0);
    // A strip 700 pixels high holds four thumbnails 120 pixels high ((700 - 20) div 150).
    EXPECT_EQ(ThumbsQueHiQueben(700, 120), 4);
    EXPECT_FALSE(AcceptaAmpladaStrip(130, 1000));
    EXPECT_FALSE(AcceptaAmpladaStrip(500, 1000));
    EXPECT_TRUE(AcceptaAmpladaStrip(131, 1000));
    EXPECT_TRUE(CaracterCaixaPlana(u'7'));
    EXPECT_TRUE(CaracterCaixaPlana(QChar(8)));
    EXPECT_FALSE(CaracterCaixaPlana(u'+'));
    EXPECT_FALSE(CaracterCaixaPlana(u' '));
    EXPECT_EQ(CaptionPreviewAntic(QStringLiteral("Vista: "), QStringLiteral(" TX - Clientes ")),
              QStringLiteral("Vista: Clientes"));
    EXPECT_EQ(CaptionPreviewAntic(QStringLiteral("Vista: "), QStringLiteral("Clientes")), QStringLiteral("Vista: Clientes"));
}

TEST(PreviewRulesTest, TheWindowIsPinned10000PixelsUpOnlyWithAModuleFilePrefix)
{
    EXPECT_EQ(OffsetSuperiorPreview(false, true, true, 30), 0);
    EXPECT_EQ(OffsetSuperiorPreview(true, false, true, 30), 10000);
    EXPECT_EQ(OffsetSuperiorPreview(true, true, false, 30), 10000);
    EXPECT_EQ(OffsetSuperiorPreview(true, true, true, 30), 9970);
}

TEST(PreviewRulesTest, QuestionMarkersTypesByFormatAndScaling)
{
    EXPECT_EQ(NumeroMarcaPregunta(QStringLiteral("XIDENTIFXQUENTAROXPREGX0")), 0);
    EXPECT_EQ(NumeroMarcaPregunta(QStringLiteral("XIDENTIFXQUENTAROXPREGX17")), 17);
    EXPECT_EQ(NumeroMarcaPregunta(QStringLiteral("XIDENTIFXQUENTAROXPREGX")), -1);
    EXPECT_EQ(NumeroMarcaPregunta(QStringLiteral("XIDENTIFXQUENTAROXPREGX1a")), -1);
    EXPECT_EQ(NumeroMarcaPregunta(QStringLiteral("Cliente 1")), -1);

    struct Cas {
        const char* Format;
        TM61TipusEdit Tipus;
        int Decimals;
    };
    for (const Cas& c : {Cas{"", TM61TipusEdit::tCaracter, -1}, Cas{"###.###M", TM61TipusEdit::tMoneda, 0},
                         Cas{"m", TM61TipusEdit::tMoneda, 0}, Cas{"9.99n", TM61TipusEdit::tNumeric, -1},
                         Cas{"d", TM61TipusEdit::tNumeric, -1}, Cas{"h", TM61TipusEdit::tHora, -1},
                         Cas{"dd/mm/yyx", TM61TipusEdit::tData, -1}, Cas{"@!", TM61TipusEdit::tCaracter, -1}}) {
        SCOPED_TRACE(c.Format);
        const tTipusPregunta t = TipusPreguntaPerFormato(QString::fromLatin1(c.Format));
        EXPECT_EQ(t.Tipus, c.Tipus);
        EXPECT_EQ(t.Decimals, c.Decimals);
    }
    // At 10 % a font of size 8 is 1 (trunc 0.8, raised to 1); at 200 % it doubles.
    EXPECT_EQ(MidaFontPreguntaZoom(8, 10), 1);
    EXPECT_EQ(MidaFontPreguntaZoom(8, 200), 16);
    EXPECT_EQ(MidaFontPreguntaZoom(9, 50), 4);
    EXPECT_EQ(EscalaPreguntaZoom(101, 50), 51);
    EXPECT_EQ(AlcadaPreguntaMemo(40, 103, 100), 41);
    EXPECT_EQ(AlcadaPreguntaMemo(40, 103, 0), 40);
}

TEST(PreviewRulesTest, RedefineStaysForSupervisorsOnRedefinableReportsAndNeverOnAMasterUserReport)
{
    const QString prefix = PrefixRedefinir(QString(), QStringLiteral("TX"), QStringLiteral("TX"));
    EXPECT_EQ(prefix, QStringLiteral("TX"));
    EXPECT_EQ(PrefixRedefinir(QStringLiteral("NORDIX7"), QStringLiteral("DU"), QStringLiteral("TX")), QStringLiteral("DU"));
    struct Cas {
        const char* Identitat;
        bool Supervisor;
        bool Redefinible;
        bool Activat;
    };
    for (const Cas& c : {Cas{"TXLRM.DBF - VENTAS", true, true, true}, Cas{"TXLRM.DBF - VENTAS", false, true, false},
                         Cas{"TXLRM.DBF - VENTAS", true, false, false},
                         // The user's own reports stay whoever looks.
                         Cas{"TXLRU.DBF - VENTAS", false, false, true}, Cas{"TXLFD.DBF - FACTURA", false, false, true},
                         // ... except a master one (characters 19 on).
                         Cas{"TXLRU.DBF - 000001MASTER", true, true, false},
                         Cas{"TXLRU.DBF - 000001master", false, true, false}}) {
        SCOPED_TRACE(c.Identitat);
        EXPECT_EQ(DefinirLlistatPermes(true, QString::fromLatin1(c.Identitat), prefix, QStringLiteral("TX"), c.Supervisor,
                                       c.Redefinible),
                  c.Activat);
    }
    // A button the caller disabled stays so.
    EXPECT_FALSE(DefinirLlistatPermes(false, QStringLiteral("TXLRU.DBF - VENTAS"), prefix, QStringLiteral("TX"), true, true));

    // A library report is redefinable unless the library holds a row named by characters 15 to 18.
    const auto busca = [](const QString& parClau) {
        return parClau == QLatin1String("VENT") ? QStringLiteral("VENTAS") : QStringLiteral("ZZZZ");
    };
    EXPECT_FALSE(EsIdentitatRedefinible(QStringLiteral("TXLRM.DBF - 00VENTAS"), QStringLiteral("TX"), true, busca));
    EXPECT_TRUE(EsIdentitatRedefinible(QStringLiteral("TXLRM.DBF - 00COMPRA"), QStringLiteral("TX"), true, busca));
    EXPECT_TRUE(EsIdentitatRedefinible(QStringLiteral("TXLRM.DBF - 00VENTAS"), QStringLiteral("TX"), false, busca));
    EXPECT_TRUE(EsIdentitatRedefinible(QStringLiteral("TXLRU.DBF - VENTAS"), QStringLiteral("TX"), true, busca));
    EXPECT_TRUE(EsIdentitatInformeCorreu(QStringLiteral("TXLRM.DBF - M61MAILI"), QStringLiteral("TX")));
    EXPECT_FALSE(EsIdentitatInformeCorreu(QStringLiteral("TXLRM.DBF - VENTAS"), QStringLiteral("TX")));
}

}  // namespace
