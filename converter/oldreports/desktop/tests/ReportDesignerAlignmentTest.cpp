// The designer's alignment palette: the nine commands over the selection in selection order
// (the first selected item the reference), the spread that shares whole millimetres of the
// gaps out, the format copy that keeps every size; and the palette itself, opened from the
// designer's button, working on the items the user clicked, hidden and shown again in place.

#include "ReportDesignerSteps.h"

#include "ALINEA.h"
#include "NouShape.h"

#include <QToolButton>

namespace {

// A rectangle shape (lines keep a fixed thickness) on the report's first page.
TNouShape* RectangleAlineacio(TInforme& parInforme, qint32 parLeft, qint32 parTop, qint32 parWidth, qint32 parHeight)
{
    auto* forma = new TNouShape(&parInforme);
    forma->SetShape(TMyShapeType::mstRectangle);
    forma->SetPare(parInforme.Plana(0));
    forma->SetTBounds(parLeft, parTop, parWidth, parHeight);
    return forma;
}

struct CasAlineacio {
    const char* Nom;
    TComandaAlineacio Comanda;
    // TLeft, TTop, TWidth, THeight of the second item afterwards; the first keeps its own.
    qint32 Left, Top, Width, Height;
    bool Reenganxa;
};

// Reference (first selected): 1000, -200, 2000, -300. Second: 3000, -800, 1000, -500.
const CasAlineacio kCasosAlineacioDissenyador[] = {
    {"Esquerra", TComandaAlineacio::Esquerra, 1000, -800, 1000, -500, true},
    {"Dreta", TComandaAlineacio::Dreta, 2000, -800, 1000, -500, true},
    {"AlAmple", TComandaAlineacio::AlAmple, 3000, -800, 2000, -500, false},
    {"ADalt", TComandaAlineacio::ADalt, 3000, -200, 1000, -500, true},
    {"ABaix", TComandaAlineacio::ABaix, 3000, 0, 1000, -500, true},
    {"AlAlt", TComandaAlineacio::AlAlt, 3000, -800, 1000, -300, false},
};

class ReportDesignerAlignmentRules : public ::testing::TestWithParam<CasAlineacio> {};

TEST_P(ReportDesignerAlignmentRules, TheFirstSelectedItemIsTheReference)
{
    const CasAlineacio& cas = GetParam();
    TInforme informe;
    informe.InicialitzaDisseny();
    TNouShape* a = RectangleAlineacio(informe, 1000, -200, 2000, -300);
    TNouShape* b = RectangleAlineacio(informe, 3000, -800, 1000, -500);
    QList<int> reenganxats;
    AplicaComandaAlineacio(cas.Comanda, {a, b}, nullptr, [&](int i) { reenganxats.append(i); });
    EXPECT_EQ(QList<qint32>({a->TLeft(), a->TTop(), a->TWidth(), a->THeight()}), QList<qint32>({1000, -200, 2000, -300}));
    EXPECT_EQ(QList<qint32>({b->TLeft(), b->TTop(), b->TWidth(), b->THeight()}),
              QList<qint32>({cas.Left, cas.Top, cas.Width, cas.Height}));
    EXPECT_EQ(reenganxats, cas.Reenganxa ? QList<int>({0, 1}) : QList<int>());
}

INSTANTIATE_TEST_SUITE_P(Comandes, ReportDesignerAlignmentRules, ::testing::ValuesIn(kCasosAlineacioDissenyador),
                         [](const ::testing::TestParamInfo<CasAlineacio>& parInfo) { return parInfo.param.Nom; });

struct CasRepartiment {
    const char* Nom;
    QList<qint32> Esquerres;  // three items 1000 wide, in selection order
    QList<qint32> Resultat;
};

const CasRepartiment kRepartimentsDissenyador[] = {
    // Gaps 100 and 300: m = 7, p = 3, e = 1, P = 170; the middle one at the first's right + 226.
    {"Gaps100i300", {0, 1100, 2400}, {0, 1000 + 226, 2400}},
    // Overlaps of -100 in all: m = -1, p = 0, e = -1; the middle one at the first's right edge.
    {"Solapament", {0, 900, 1900}, {0, 1000, 1900}},
    // Selected out of order: sorted by right edge, the middle one by position moves.
    {"Desordenats", {2400, 0, 1100}, {2400, 0, 1000 + 226}},
};

class ReportDesignerSpread : public ::testing::TestWithParam<CasRepartiment> {};

TEST_P(ReportDesignerSpread, WholeMillimetresOfTheGapsAreSharedOut)
{
    const CasRepartiment& cas = GetParam();
    TInforme informe;
    informe.InicialitzaDisseny();
    QList<TItemInforme*> items;
    for (qint32 esquerra : cas.Esquerres) {
        items.append(RectangleAlineacio(informe, esquerra, -100, 1000, -200));
    }
    AplicaComandaAlineacio(TComandaAlineacio::ReparHor, items, nullptr, nullptr);
    QList<qint32> esquerres;
    for (TItemInforme* item : items)
        esquerres.append(item->TLeft());
    EXPECT_EQ(esquerres, cas.Resultat);
}

INSTANTIATE_TEST_SUITE_P(Casos, ReportDesignerSpread, ::testing::ValuesIn(kRepartimentsDissenyador),
                         [](const ::testing::TestParamInfo<CasRepartiment>& parInfo) { return parInfo.param.Nom; });

TEST(ReportDesignerAlignmentFormat, TheFirstTextItemIsTheModelAndSizesStay)
{
    TInforme informe;
    informe.InicialitzaDisseny();
    auto* forma = new TNouShape(&informe);
    forma->SetPare(informe.Plana(0));
    forma->Color = 0x00FF00;
    auto* formula = new TFormula(&informe);
    formula->SetPare(informe.Plana(0));
    formula->SetTBounds(0, 0, 2000, -300);
    formula->Font = TFontInforme::Amb(QStringLiteral("Courier New"), 14);
    formula->Color = 0x0000FF;
    formula->TransParent = true;
    auto* etiqueta = new TETiqueta(&informe);
    etiqueta->SetPare(informe.Plana(0));
    etiqueta->SetTBounds(0, -400, 900, -250);
    const QPoint midaEtiqueta(etiqueta->TWidth(), etiqueta->THeight());
    AplicaComandaAlineacio(TComandaAlineacio::AlFormat, {forma, formula, etiqueta}, nullptr, nullptr);
    EXPECT_EQ(etiqueta->Font, formula->Font);
    EXPECT_EQ(etiqueta->Color, 0x0000FF);
    EXPECT_TRUE(etiqueta->TransParent);
    EXPECT_EQ(QPoint(etiqueta->TWidth(), etiqueta->THeight()), midaEtiqueta);
    EXPECT_EQ(forma->Color, 0x00FF00);
}

class ReportDesignerAlignmentTest : public ReportDesignerSteps {};

TEST_F(ReportDesignerAlignmentTest, ThePaletteSpreadsTheClickedItemsAndReopensInPlace)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    TInforme& informe = *finestra->Informe;
    TPlanaDisseny& detall = *informe.Plana(informe.Detall);
    QList<TItemInforme*> items;
    for (qint32 esquerra : {6000, 7100, 8400}) {
        auto* item = new TETiqueta(&informe);
        item->SetText(QStringLiteral("Campo"));
        item->SetPare(&detall);
        item->SetTBounds(esquerra, -57, 1000, -283);
        items.append(item);
    }
    finestra->Refresca();
    ClicaItem(*finestra, *items[0], Qt::NoModifier);
    ClicaItem(*finestra, *items[2], Qt::ShiftModifier);
    ClicaItem(*finestra, *items[1], Qt::ShiftModifier);
    ASSERT_EQ(informe.LlistaSeleccioPropia().count(), 3);

    QTest::mouseClick(finestra->BAlineaciones, Qt::LeftButton);
    ASSERT_TRUE(FAlineacions);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FAlineacions));
    EXPECT_EQ(FAlineacions->size(), QSize(107, 108));
    EXPECT_EQ(FAlineacions->windowTitle(), QStringLiteral("Alineaciones"));
    EXPECT_EQ(FAlineacions->ReparHor->toolTip(), QStringLiteral("Repartir horizontalmente"));
    QTest::mouseClick(FAlineacions->ReparHor, Qt::LeftButton);
    EXPECT_EQ(items[1]->TLeft(), 7000 + 226);
    EXPECT_EQ(items[0]->TLeft(), 6000);
    EXPECT_EQ(items[2]->TLeft(), 8400);
    CapturaFinestra(FAlineacions, QStringLiteral("TFAlineacions"));
    Captura(finestra, QStringLiteral("TFInforme_alineaciones"));

    // The close box only hides it; the button shows the same window where it was.
    TFAlineacions* paleta = FAlineacions;
    const QPoint lloc = paleta->pos();
    paleta->close();
    EXPECT_FALSE(paleta->isVisible());
    QTest::mouseClick(finestra->BAlineaciones, Qt::LeftButton);
    EXPECT_EQ(FAlineacions, paleta);
    EXPECT_TRUE(paleta->isVisible());
    EXPECT_EQ(paleta->pos(), lloc);

    // Align top on the first clicked item.
    items[2]->SetTTop(-400);
    QTest::mouseClick(FAlineacions->ADalt, Qt::LeftButton);
    EXPECT_EQ(items[2]->TTop(), items[0]->TTop());
    EXPECT_EQ(items[1]->TTop(), items[0]->TTop());
}

TEST_F(ReportDesignerAlignmentTest, TextLinesOfDifferentFontsLineUpOnTheFirstItemsLine)
{
    TFInforme* finestra = Obre(QStringLiteral("TXLRD.DBF"));
    TInforme& informe = *finestra->Informe;
    TPlanaDisseny& detall = *informe.Plana(informe.Detall);
    auto* petita = new TETiqueta(&informe);
    petita->SetPare(&detall);
    petita->Font = TFontInforme::Amb(QStringLiteral("Arial"), 8);
    petita->SetTBounds(6000, -57, 1000, -283);
    auto* gran = new TETiqueta(&informe);
    gran->SetPare(&detall);
    gran->Font = TFontInforme::Amb(QStringLiteral("Arial"), 20);
    gran->SetTBounds(7500, -300, 1500, -450);
    finestra->Refresca();
    ClicaItem(*finestra, *petita, Qt::NoModifier);
    ClicaItem(*finestra, *gran, Qt::ShiftModifier);
    QTest::mouseClick(finestra->BAlineaciones, Qt::LeftButton);
    QTest::mouseClick(FAlineacions->AlText, Qt::LeftButton);
    EXPECT_EQ(petita->TTop() + DesplacamentTextItem(*petita), gran->TTop() + DesplacamentTextItem(*gran));
    EXPECT_EQ(petita->TTop(), -57);
    // The larger font's top stands higher (y grows upward).
    EXPECT_GT(gran->TTop(), petita->TTop());
}

}  // namespace
