// The old report designer's surface rules without windows: grid steps, the rubber band and the
// items it creates, selection by clicks and bands, the move threshold, field drops, the
// selection frames' handle geometry and the rulers' marks.

#include "Etiqueta.h"
#include "Formula.h"
#include "Informe.h"
#include "ModiTot.Regles.h"
#include "NouShape.h"
#include "Regla.Regles.h"
#include "TableList.h"

#include <gtest/gtest.h>

namespace {

// A frame that records what the page asks of it.
class MarcProva : public TMarcSeleccio {
public:
    using TMarcSeleccio::TMarcSeleccio;
    void PremItem(const QPoint&) override { ++Premsats; }
    void IniciaMovimentItem(const QPoint& parPunt) override { Moviments.append(parPunt); }
    int Premsats = 0;
    QList<QPoint> Moviments;
};

class DesignGeometryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NivellDisseny = 0;
        DissenyLlistatObert = false;
        fInforme.InicialitzaDisseny();
        fLlista.CreaMarc = [](TItemInforme& parItem, bool parHabilitat) -> TMarcSeleccio* {
            return new MarcProva(parItem, parHabilitat);
        };
        fInforme.SetLlistaSeleccio(&fLlista);
        Plana().SetPaleta(&fPaleta);
        Plana().SetBoundsPlataforma(0, 0, 600, 300);
    }

    TPlanaDisseny& Plana() { return *fInforme.Plana(fInforme.Detall); }

    // A press, a drag and a release of the left button with the current tool.
    void Arrossega(const QPoint& parDe, const QPoint& parA, bool parShift = false)
    {
        Plana().PlanaMouseDown(TBotoRatoli::Esquerre, parShift, parDe);
        Plana().PlanaMouseMove(parShift, parA);
        Plana().PlanaMouseUp(TBotoRatoli::Esquerre, parShift, parA);
    }

    TItemInforme* Dibuixa(int parEina, const QPoint& parDe, const QPoint& parA)
    {
        const int abans = int(Plana().Controls().size());
        fPaleta.SetEinaActual(parEina);
        Arrossega(parDe, parA);
        return int(Plana().Controls().size()) > abans ? dynamic_cast<TItemInforme*>(Plana().Controls().last()) : nullptr;
    }

    TInforme fInforme;
    TLlistaSeleccio fLlista;
    TEstatPaleta fPaleta;
};

TEST_F(DesignGeometryTest, GridStepsUpToTenAreIgnoredAndStepsBelowTwentyFiveHideTheGrid)
{
    TPlanaDisseny& plana = Plana();
    plana.SetGVisible(true);
    ASSERT_TRUE(plana.GVisible);
    plana.SetGSizeX(10);
    EXPECT_EQ(plana.GSizeX, 283);
    EXPECT_TRUE(plana.GVisible);
    plana.SetGSizeX(24);
    EXPECT_EQ(plana.GSizeX, 24);
    EXPECT_FALSE(plana.GVisible);
    plana.SetGVisible(true);
    EXPECT_FALSE(plana.GVisible) << "stays hidden while a step is below 25";
    plana.SetGSizeX(25);
    plana.SetGVisible(true);
    EXPECT_TRUE(plana.GVisible);
}

TEST_F(DesignGeometryTest, SnappingRoundsToTheGridAcrossAndWholeMillimetresDown)
{
    TPlanaDisseny& plana = Plana();
    const auto [twips, pixels] = plana.AjustaPunt(QPoint(37, 13));
    EXPECT_EQ(twips.x() % 283, 0);
    EXPECT_EQ(pixels.y(), 12);
    EXPECT_EQ(twips.y(), m61::PixelsATwips(QPoint(0, 12)).y());
    // 37 px is 9.79 mm: the ruler's millimetre 10 falls at pixel 38.
    EXPECT_EQ(pixels.x(), 38);
    plana.Tag = -1;
    EXPECT_EQ(plana.AjustaPunt(QPoint(37, 13)).second, QPoint(37, 13));
}

TEST_F(DesignGeometryTest, TheUserLevelDesignerSnapsToHalfTheGridStep)
{
    EXPECT_EQ(Plana().AjustaAReixa(QPoint(100, -50)), QPoint(0, -50));
    EXPECT_EQ(Plana().AjustaAReixa(QPoint(142, 0)).x(), 283);
    DissenyLlistatObert = true;
    ASSERT_TRUE(EsDissenyUsuari());
    EXPECT_EQ(Plana().AjustaAReixa(QPoint(100, 0)).x(), 141);
    EXPECT_EQ(Plana().AjustaAReixa(QPoint(60, 0)).x(), 0);
    DissenyLlistatObert = false;
}

TEST_F(DesignGeometryTest, TheBandTakesItsEdgesFromTheDragInAnyDirection)
{
    TPlanaDisseny& plana = Plana();
    plana.PlanaMouseDown(TBotoRatoli::Esquerre, false, QPoint(100, 100));
    plana.PlanaMouseMove(false, QPoint(60, 40));
    EXPECT_EQ(plana.Banda().Rect, (m61::TRect{60, 40, 100, 101}));
    plana.PlanaMouseMove(false, QPoint(900, 900));
    EXPECT_EQ(plana.Banda().Rect, (m61::TRect{100, 100, 601, 301})) << "limited to the page";
    plana.PlanaMouseUp(TBotoRatoli::Esquerre, false, QPoint(900, 900));
    EXPECT_FALSE(plana.Banda().Activa);
}

struct CasLinia {
    const char* Nom;
    QPoint De, A;
    TMyShapeType Tipus;
};

class DesignGeometryLinesTest : public DesignGeometryTest, public ::testing::WithParamInterface<CasLinia> {};

TEST_P(DesignGeometryLinesTest, ALineTakesItsKindFromTheBand)
{
    Plana().GEnabled = false;
    auto* shape = dynamic_cast<TNouShape*>(Dibuixa(2, GetParam().De, GetParam().A));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->Shape(), GetParam().Tipus);
    EXPECT_TRUE(fPaleta.EsPunter()) << "every creation puts the pointer back";
}

// The band of a drag to (x, y) ends at x + 1, y + 1: 20 x 15 is a drag of 19 by 14. The press
// of a creation tool snaps to whole millimetres, so the cases start on millimetre points.
INSTANTIATE_TEST_SUITE_P(Kinds, DesignGeometryLinesTest,
                         ::testing::Values(CasLinia{"Flat20x15", {0, 0}, {19, 14}, TMyShapeType::mstHorzLine},
                                           CasLinia{"Steep20x16", {0, 0}, {19, 15}, TMyShapeType::mstDiaLine},
                                           CasLinia{"Upright15x40", {0, 0}, {14, 39}, TMyShapeType::mstVertLine},
                                           CasLinia{"UpRightShallow", {0, 80}, {99, 40}, TMyShapeType::mstDiaLine2},
                                           CasLinia{"UpRightSteep", {0, 120}, {39, 8}, TMyShapeType::mstDiaLine2},
                                           CasLinia{"DownLeft", {102, 8}, {40, 70}, TMyShapeType::mstDiaLine2}),
                         [](const auto& parInfo) { return std::string(parInfo.param.Nom); });

TEST_F(DesignGeometryTest, AClickWithACreationToolMakesAnItemAHundredPixelsWide)
{
    Plana().GEnabled = false;
    TItemInforme* etiqueta = Dibuixa(0, QPoint(40, 20), QPoint(40, 20));
    ASSERT_NE(dynamic_cast<TETiqueta*>(etiqueta), nullptr);
    EXPECT_EQ(etiqueta->Width(), 100);
    EXPECT_EQ(etiqueta->Left(), 40);
    EXPECT_EQ(etiqueta->Font, TFontInforme::Amb(QStringLiteral("Arial"), 9));
    TItemInforme* codi = Dibuixa(5, QPoint(200, 100), QPoint(239, 140));
    ASSERT_NE(codi, nullptr);
    EXPECT_EQ(codi->Width(), 100) << "a barcode drawn 40 pixels wide keeps its own size";
    EXPECT_EQ(codi->Height(), 40);
}

TEST_F(DesignGeometryTest, ATallItemMakesThePageGrow)
{
    TPlanaDisseny& plana = Plana();
    plana.SetTBounds(0, 0, 4000, -100);
    plana.SetBoundsPlataforma(0, 0, 600, 300);
    TItemInforme* figura = Dibuixa(3, QPoint(10, 10), QPoint(200, 280));
    ASSERT_NE(figura, nullptr);
    EXPECT_EQ(plana.THeight(), figura->TTop() + figura->THeight());
    EXPECT_LT(plana.THeight(), -3000);
}

TEST_F(DesignGeometryTest, AToolWithoutARegisteredClassCreatesNothing)
{
    fPaleta.SetEinaActual(9);
    Plana().PlanaMouseDown(TBotoRatoli::Esquerre, false, QPoint(5, 5));
    EXPECT_THROW(Plana().PlanaMouseUp(TBotoRatoli::Esquerre, false, QPoint(5, 5)), EM72Error);
    EXPECT_FALSE(Plana().Banda().Activa);
}

TEST_F(DesignGeometryTest, ClicksAndBandsSelectAsTheOldDesignerDid)
{
    Plana().GEnabled = false;
    TItemInforme* a = Dibuixa(0, QPoint(10, 10), QPoint(110, 30));
    TItemInforme* b = Dibuixa(0, QPoint(10, 60), QPoint(110, 80));
    TItemInforme* c = Dibuixa(0, QPoint(10, 120), QPoint(110, 140));
    int canvis = 0;
    Plana().OnCanviSeleccio = [&](TPlanaDisseny&) { ++canvis; };

    Plana().SeleccionaControl(*a, TBotoRatoli::Esquerre, false, QPoint(2, 2));
    ASSERT_EQ(fLlista.count(), 1);
    EXPECT_TRUE(fLlista.Marc(0)->Habilitat());
    Plana().SeleccionaControl(*b, TBotoRatoli::Esquerre, true, QPoint(2, 2));
    Plana().SeleccionaControl(*c, TBotoRatoli::Esquerre, true, QPoint(2, 2));
    ASSERT_EQ(fLlista.Items(), (QList<TItemInforme*>{a, b, c}));
    EXPECT_FALSE(fLlista.Marc(0)->Habilitat()) << "the first frame loses its handles";
    EXPECT_EQ(canvis, 3);

    Plana().SeleccionaControl(*b, TBotoRatoli::Esquerre, false, QPoint(2, 2));
    EXPECT_EQ(fLlista.Items(), QList<TItemInforme*>{b}) << "a click on one of several keeps only it";
    Plana().SeleccionaControl(*b, TBotoRatoli::Esquerre, true, QPoint(2, 2));
    EXPECT_TRUE(fLlista.isEmpty()) << "Shift-click on the only selected item deselects it";

    Arrossega(QPoint(0, 0), QPoint(50, 70));
    EXPECT_EQ(fLlista.Items(), (QList<TItemInforme*>{a, b}));
    Arrossega(QPoint(300, 200), QPoint(300, 200));
    EXPECT_TRUE(fLlista.isEmpty()) << "a click without dragging clears the selection";
    delete c;
    Arrossega(QPoint(0, 0), QPoint(500, 290));
    EXPECT_EQ(fLlista.count(), 2) << "a frame leaves the list with its item";
}

TEST_F(DesignGeometryTest, AMoveStartsBeyondThreePixels)
{
    Plana().GEnabled = false;
    TItemInforme* item = Dibuixa(0, QPoint(10, 10), QPoint(110, 30));
    Plana().SeleccionaControl(*item, TBotoRatoli::Esquerre, false, QPoint(20, 8));
    auto* marc = static_cast<MarcProva*>(fLlista.Marc(0));
    EXPECT_EQ(marc->Premsats, 1);
    Plana().ItemMouseMove(*item, false, QPoint(23, 5));
    EXPECT_TRUE(marc->Moviments.isEmpty());
    EXPECT_TRUE(Plana().MovimentPendent());
    Plana().ItemMouseMove(*item, false, QPoint(24, 8));
    EXPECT_EQ(marc->Moviments, QList<QPoint>{QPoint(20, 8)});
    EXPECT_FALSE(Plana().MovimentPendent());
}

TEST_F(DesignGeometryTest, AFieldWithABlankIsDroppedBetweenBrackets)
{
    CreaM61GLOB();
    M61GLOB->Fitxers[5].Nom = QStringLiteral("CLIEN");
    M61GLOB->Fitxers[5].Camps = std::make_unique<TCampoDefs>();
    M61GLOB->Fitxers[5].Camps->Afegeix(QStringLiteral("C_CODIGO"), 6, 0, 0, 1);
    M61GLOB->Fitxers[5].Camps->Afegeix(QStringLiteral("C_NOMBRE"), 40, 0, 0, 2);

    TFormula* blanc = Plana().DeixaCamp(QStringLiteral("A B"), QPoint(30, 30));
    EXPECT_EQ(blanc->Text, QStringLiteral("[A B]"));
    EXPECT_EQ(blanc->CoordenadaExport, 0);
    TFormula* camp = Plana().DeixaCamp(QStringLiteral("CLIEN.C_NOMBRE"), QPoint(30, 60));
    EXPECT_EQ(camp->Text, QStringLiteral("CLIEN.C_NOMBRE"));
    EXPECT_EQ(camp->CoordenadaExport, 41);
    EXPECT_EQ(camp->Pare(), &Plana());
    int taula = 0;
    EXPECT_EQ(PosicioCampDiccionari(QStringLiteral("CLIEN"), taula), -1);
    EXPECT_EQ(PosicioCampDiccionari(QStringLiteral("NOHAY.C_NOMBRE"), taula), -1);
    // The module's display table is named but has no slot of the dictionary.
    M61GLOB->CodiModul = QStringLiteral("TX");
    EXPECT_EQ(PosicioCampDiccionari(QStringLiteral("TXDSP.C_NOMBRE"), taula), -1);
    EXPECT_EQ(taula, -1);
    EXPECT_EQ(Plana().DeixaCamp(QStringLiteral("TXDSP.C_NOMBRE"), QPoint(30, 90))->CoordenadaExport, 0);
    EXPECT_EQ(PosicioCampDiccionari(QStringLiteral("CLIEN.C_CODIGO"), taula), 0);
    EXPECT_EQ(taula, 5);
    AlliberaM61GLOB();
}

// ---- Selection frames.

TInicisArrossegament InicisNansaProva(const QRect& parItem, const QPoint& parD, const QSize& parPlana = QSize(400, 200))
{
    TInicisArrossegament i;
    i.Item = parItem;
    i.Desplacament = parD;
    i.Plana = parPlana;
    return i;
}

TEST(DesignGeometryFrames, HandlesStandAroundTheItem)
{
    const QRect item(100, 50, 80, 20);
    EXPECT_EQ(PosicioNansa(TNansa::Moure, item), QRect(97, 47, 7, 7));
    EXPECT_EQ(PosicioNansa(TNansa::DaltDreta, item), QRect(177, 48, 5, 5));
    EXPECT_EQ(PosicioNansa(TNansa::BaixDreta, item), QRect(177, 67, 5, 5));
    EXPECT_EQ(PosicioNansa(TNansa::BaixEsquerra, item), QRect(98, 67, 5, 5));
    EXPECT_EQ(PosicioNansa(TNansa::DaltMig, item), QRect(138, 48, 5, 5));
    EXPECT_EQ(PosicioNansa(TNansa::EsquerraMig, item), QRect(98, 58, 5, 5));
    EXPECT_EQ(NansesLinia(TMyShapeType::mstDiaLine2), (QList<TNansa>{TNansa::DaltDreta, TNansa::BaixEsquerra}));
    EXPECT_EQ(CursorNansa(TNansa::BaixDreta, true), TCursorNansa::Defecte);
}

TEST(DesignGeometryFrames, DragsStayInsideThePage)
{
    const QRect item(100, 50, 80, 20);
    EXPECT_EQ(CalculaRectangle(TNansa::DretaMig, InicisNansaProva(item, {500, 0})), QRect(100, 50, 299, 20))
        << "the right edge stops one pixel inside the page";
    EXPECT_EQ(CalculaRectangle(TNansa::DaltDreta, InicisNansaProva(item, {0, 30})), QRect(100, 69, 80, 1))
        << "the bottom edge stays";
    EXPECT_EQ(CalculaRectangle(TNansa::Moure, InicisNansaProva(item, {-200, 300})), QRect(0, 180, 80, 20));
    EXPECT_EQ(CalculaRectangle(TNansa::EsquerraMig, InicisNansaProva(item, {-150, 0})), QRect(0, 50, 180, 20));
    EXPECT_EQ(CalculaRectangle(TNansa::EsquerraMig, InicisNansaProva(item, {90, 0})), QRect(178, 50, 1, 20));

    TInicisArrossegament linia = InicisNansaProva(QRect(10, 10, 100, 5), {20, 30});
    linia.LiniaHoritzontal = true;
    EXPECT_EQ(CalculaRectangle(TNansa::DaltDreta, linia), QRect(10, 10, 120, 5)) << "only the length";
    linia.ModeNormal = false;
    EXPECT_EQ(CalculaRectangle(TNansa::DaltDreta, linia), QRect(10, 14, 120, 1));
}

TEST(DesignGeometryFrames, ReleasesApplyWholeMillimetresAndKeepMultipleSelectionsInside)
{
    EXPECT_EQ(AlcadaMmSencers(37), 36);
    EXPECT_EQ(AlcadaMmSencers(40), 40);
    EXPECT_EQ(MidaProporcional(QSize(200, 100), QSize(150, 60)), QSize(150, 75));
    EXPECT_EQ(MidaProporcional(QSize(200, 100), QSize(190, 40)), QSize(80, 40));
    // The selection's corner goes from (10, 10) to (300, 10): the item 80 wide at 320 stops at the edge.
    EXPECT_EQ(PosicioMultiple(QRect(320, 10, 80, 20), QPoint(10, 10), QPoint(300, 10), QSize(400, 200)),
              QPoint(320, 10));
    EXPECT_EQ(PosicioMultiple(QRect(10, 40, 50, 20), QPoint(10, 10), QPoint(300, 10), QSize(400, 200)),
              QPoint(300, 40));
}

// ---- Rulers.

TEST(DesignGeometryRulers, AFourHundredPixelRulerMarksTo115Millimetres)
{
    const QList<TMarcaRegla> marques = MarquesReglaVertical(400, 96);
    ASSERT_FALSE(marques.isEmpty());
    EXPECT_EQ(marques.last().Decimes, 1150);
    QStringList etiquetes;
    for (const TMarcaRegla& m : marques)
        if (m.Tipus == TMarcaRegla::Centimetre)
            etiquetes.append(m.Etiqueta + QLatin1Char('@') + QString::number(m.Pixel));
    EXPECT_EQ(etiquetes.first(), QStringLiteral("0@0"));
    EXPECT_TRUE(etiquetes.contains(QStringLiteral("9@360")));
    EXPECT_TRUE(etiquetes.contains(QStringLiteral("10@400"))) << "label 10 starts just below the ruler";
    EXPECT_EQ(MarquesReglaVertical(100000, 96).last().Decimes, 4980) << "no ruler beyond 500 mm";
}

TEST(DesignGeometryRulers, HorizontalMarksFallAtNinetySixDotsPerInch)
{
    const QList<TMarcaRegla> a96 = MarquesReglaHoritzontal(400, 96);
    const QList<TMarcaRegla> a120 = MarquesReglaHoritzontal(400, 120);
    ASSERT_GT(a96.size(), a120.size()) << "the extent follows the real resolution";
    EXPECT_EQ(a96[5].Pixel, a120[5].Pixel);
    EXPECT_EQ(ColumnaMarcaHoritzontal(100), 38);
}

}  // namespace
