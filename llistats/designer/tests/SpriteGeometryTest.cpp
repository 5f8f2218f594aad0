// The frame zone's arithmetic with no window: handles, one resize step, group marks, what a press
// and a release mark, the rubber band, the order of the data objects, the refusals and the ruler.

#include "SpriteGeometry.h"

#include "Llistats.Motor.Banda.h"
#include "M72.Defs.Errors.h"
#include "TextItems.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using K = tLLSpriteTipusMarcatge;
constexpr K No = tLLSpriteSPRM_No;
constexpr K Si = tLLSpriteSPRM_Si;
constexpr K Primer = tLLSpriteSPRM_PrimerGrup;
constexpr K Grup = tLLSpriteSPRM_Grup;

TEST(SpriteGeometry, HandleRectanglesOfAFrame)
{
    // Frame at (10, 20), 100 x 50: columns 8, 57, 106 and rows 18, 42, 66.
    const QRect frame(10, 20, 100, 50);
    const struct {
        tLLSpriteMarcaSeleccio Marca;
        QPoint Origen;
    } casos[] = {{tLLSpriteSPR_msM11, {8, 18}},  {tLLSpriteSPR_msM12, {57, 18}}, {tLLSpriteSPR_msM13, {106, 18}},
                 {tLLSpriteSPR_msM21, {8, 42}},  {tLLSpriteSPR_msM23, {106, 42}}, {tLLSpriteSPR_msM31, {8, 66}},
                 {tLLSpriteSPR_msM32, {57, 66}}, {tLLSpriteSPR_msM33, {106, 66}}};
    for (const auto& cas : casos) {
        SCOPED_TRACE(int(cas.Marca));
        EXPECT_EQ(RectangleMarca(frame, cas.Marca), QRect(cas.Origen, QSize(5, 5)));
        // Hit on all four edges, inclusive: a 6 x 6 area.
        EXPECT_TRUE(PuntSobreMarca(frame, cas.Marca, cas.Origen.x(), cas.Origen.y()));
        EXPECT_TRUE(PuntSobreMarca(frame, cas.Marca, cas.Origen.x() + 5, cas.Origen.y() + 5));
        EXPECT_FALSE(PuntSobreMarca(frame, cas.Marca, cas.Origen.x() + 6, cas.Origen.y()));
        EXPECT_FALSE(PuntSobreMarca(frame, cas.Marca, cas.Origen.x(), cas.Origen.y() - 1));
        EXPECT_EQ(MarcaSotaPunt(frame, cas.Origen.x() + 2, cas.Origen.y() + 2), cas.Marca);
    }
    EXPECT_TRUE(RectangleMarca(frame, tLLSpriteSPR_msCap).isNull());
    EXPECT_EQ(MarcaSotaPunt(frame, 40, 30), tLLSpriteSPR_msCap);
    // On a tiny frame the handles overlap and the first in press order wins.
    EXPECT_EQ(MarcaSotaPunt(QRect(10, 10, 4, 4), 10, 10), tLLSpriteSPR_msM11);
}

TEST(SpriteGeometry, HandlesShownByMarkAndRestriction)
{
    using V = std::vector<tLLSpriteMarcaSeleccio>;
    EXPECT_EQ(MarquesVisibles(Si, false, false).size(), 8u);
    EXPECT_EQ(MarquesVisibles(Grup, false, false),
              (V{tLLSpriteSPR_msM11, tLLSpriteSPR_msM13, tLLSpriteSPR_msM31, tLLSpriteSPR_msM33}));
    EXPECT_EQ(MarquesVisibles(Si, true, true), (V{tLLSpriteSPR_msM11, tLLSpriteSPR_msM13}));
    EXPECT_EQ(MarquesVisibles(Primer, false, true), (V{tLLSpriteSPR_msM11, tLLSpriteSPR_msM31}));
    EXPECT_TRUE(MarquesVisibles(No, false, false).empty());
}

// A press on a handle of the frame (50, 50, 100, 100) in a 400 x 300 zone, then moves.
struct CasPas {
    const char* Nom;
    tLLSpriteMarcaSeleccio Marca;
    QPoint Premsa;
    std::vector<QPoint> Moviments;
    QRect Esperat;
    int MinHeight = 15;
    bool NomesM21iM23 = false;
};

TEST(SpriteGeometry, ResizeSteps)
{
    const QRect frame(50, 50, 100, 100);
    const CasPas casos[] = {
        {"bottom to 16, then 15 is refused", tLLSpriteSPR_msM32, {100, 146}, {{100, 62}, {100, 61}}, {50, 50, 100, 16}},
        {"never 15 or less, even far beyond", tLLSpriteSPR_msM32, {100, 146}, {{100, 0}}, frame},
        {"minimum 30 stops at 31", tLLSpriteSPR_msM32, {100, 146}, {{100, 80}, {100, 77}, {100, 76}}, {50, 50, 100, 31},
         30},
        {"top pressed 2 px low, 10 up", tLLSpriteSPR_msM12, {100, 52}, {{100, 42}}, {50, 42, 100, 110}},
        {"top: centre reaching the zone's top is refused", tLLSpriteSPR_msM12, {100, 50}, {{100, -148}, {100, -150}},
         {50, -148, 100, 298}},
        {"bottom: centre beyond the zone's height is refused", tLLSpriteSPR_msM32, {100, 150}, {{100, 549}, {100, 650}},
         {50, 50, 100, 499}},
        {"corner changes both", tLLSpriteSPR_msM33, {150, 150}, {{170, 160}}, {50, 50, 120, 110}},
        {"left edge", tLLSpriteSPR_msM21, {48, 100}, {{28, 140}}, {28, 50, 120, 100}},
        {"horizontal-only: M11 moves the left edge, never the top", tLLSpriteSPR_msM11, {48, 48}, {{38, 20}},
         {38, 50, 110, 100}, 15, true},
        {"horizontal-only: a bottom handle position changes nothing", tLLSpriteSPR_msM31, {50, 146}, {{50, 200}}, frame,
         15, true},
    };
    for (const CasPas& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        QRect actual = frame;
        for (const QPoint& moviment : cas.Moviments) {
            tLLPasCanviaTamany pas;
            pas.Marca = cas.Marca;
            pas.Sprite = actual;
            pas.NomesM21iM23 = cas.NomesM21iM23;
            pas.ZXDown = cas.Premsa.x();
            pas.ZYDown = cas.Premsa.y();
            pas.WidthDown = frame.width();
            pas.HeightDown = frame.height();
            pas.X = moviment.x();
            pas.Y = moviment.y();
            pas.ZonaWidth = 400;
            pas.ZonaHeight = 300;
            pas.MinHeight = cas.MinHeight;
            actual = CanviaTamany(pas);
        }
        EXPECT_EQ(actual, cas.Esperat);
    }
}

TEST(SpriteGeometry, GroupMarkNormalisation)
{
    const struct {
        std::vector<K> Abans, Despres;
    } casos[] = {
        {{Grup, Primer}, {Grup, Primer}},           // an existing first member stays
        {{Grup, Grup}, {Primer, Grup}},             // none: the first in list order
        {{Primer, Si, Primer}, {Primer, Si, Grup}}, // only one first member
        {{No, Si}, {No, Si}},
        {{}, {}},
    };
    for (const auto& cas : casos) {
        std::vector<K> marques = cas.Abans;
        NormalitzaMarquesGrup(marques);
        EXPECT_EQ(marques, cas.Despres);
    }
}

// Applies the changes of a press or release the way the zone does, one mark at a time, each
// followed by the normalisation.
void Aplica(std::vector<K>& parMarques, const std::vector<tLLCanviMarca>& parCanvis)
{
    for (const tLLCanviMarca& canvi : parCanvis) {
        parMarques[size_t(canvi.Index)] = canvi.Marca;
        NormalitzaMarquesGrup(parMarques);
    }
}

TEST(SpriteGeometry, CtrlClicksMakeTheFirstClickedTheFirstMember)
{
    for (const auto& ordre : {std::pair{0, 1}, std::pair{1, 0}}) {
        std::vector<K> marques{No, No};
        Aplica(marques, CanvisMarquesPremsa(marques, ordre.first, true));
        Aplica(marques, CanvisMarquesPremsa(marques, ordre.second, true));
        EXPECT_EQ(marques[size_t(ordre.first)], Primer);
        EXPECT_EQ(marques[size_t(ordre.second)], Grup);
    }
    // Ctrl on a marked frame unmarks it and tells the host; a single mark elsewhere joins the group.
    EXPECT_EQ(CanvisMarquesPremsa({Si, Grup}, 1, true),
              (std::vector<tLLCanviMarca>{{0, Grup, false}, {1, No, true}}));
}

TEST(SpriteGeometry, PressAndReleaseWithoutCtrl)
{
    // A press on a group member keeps the group (to drag it) ...
    std::vector<K> marques{Primer, Grup, Grup, No};
    EXPECT_TRUE(CanvisMarquesPremsa(marques, 1, false).empty());
    // ... and a release that did not move it leaves only it marked.
    Aplica(marques, CanvisMarquesDeixa(marques, {true, true, true, false}, 1, false, false));
    EXPECT_EQ(marques, (std::vector<K>{No, Si, No, No}));

    // A dragged group stays a group.
    std::vector<K> arrossegat{Primer, Grup};
    EXPECT_TRUE(CanvisMarquesDeixa(arrossegat, {false, false}, 1, false, false).empty());
    // Ctrl held, or a rubber band, keeps it too.
    EXPECT_TRUE(CanvisMarquesDeixa(arrossegat, {true, true}, 1, true, false).empty());
    EXPECT_TRUE(CanvisMarquesDeixa(arrossegat, {true, true}, 1, false, true).empty());

    // A press on an unmarked frame ends the group and marks it alone.
    std::vector<K> altre{Primer, Grup, No};
    Aplica(altre, CanvisMarquesPremsa(altre, 2, false));
    EXPECT_EQ(altre, (std::vector<K>{No, No, Si}));
    // A press on empty space unmarks everything.
    std::vector<K> buit{Si, No};
    Aplica(buit, CanvisMarquesPremsa(buit, -1, false));
    EXPECT_EQ(buit, (std::vector<K>{No, No}));
}

TEST(SpriteGeometry, RubberBand)
{
    EXPECT_EQ(NormalitzaRectangle(50, 60, 10, 20), QRect(QPoint(10, 20), QPoint(50, 60)));
    const QRect banda(QPoint(10, 10), QPoint(20, 20));
    const struct {
        QRect Sprite;
        bool Solapa;
    } casos[] = {
        {RectangleInclusiu(0, 0, 11, 11), true},    // touches the corner (10, 10)
        {RectangleInclusiu(0, 0, 10, 10), false},   // ends at 9
        {RectangleInclusiu(21, 12, 5, 5), false},   // right of it
        {RectangleInclusiu(12, 21, 5, 5), false},   // below it
        {RectangleInclusiu(0, 0, 100, 100), true},  // around it
        {RectangleInclusiu(14, 14, 2, 2), true},    // inside it
    };
    for (const auto& cas : casos)
        EXPECT_EQ(RectanglesEsSolapen(banda, cas.Sprite), cas.Solapa) << cas.Sprite.x() << "," << cas.Sprite.y();
}

TEST(SpriteGeometry, OrderOfTheDataObjectsAmongTheirOwnersItems)
{
    tLLBanda banda;
    auto* a = new tLLEtiqueta(&banda);
    auto* b = new tLLEtiqueta(&banda);
    auto* c = new tLLEtiqueta(&banda);
    MouComponent(c, 0);
    EXPECT_EQ(banda.Items(), (QList<tLLfItem*>{c, a, b}));
    MouComponent(c, 100000);   // clamped to the last place
    EXPECT_EQ(banda.Items(), (QList<tLLfItem*>{a, b, c}));
    MouComponent(a, 1);
    EXPECT_EQ(banda.Items(), (QList<tLLfItem*>{b, a, c}));
    tLLEtiqueta solta;
    MouComponent(&solta, 0);   // no owner: nothing
    MouComponent(nullptr, 0);
    EXPECT_EQ(solta.parent(), nullptr);
    EXPECT_EQ(banda.Items().size(), 3);
}

TEST(SpriteGeometry, Refusals)
{
    const struct {
        const char* Missatge;
        std::function<void()> Crida;
    } casos[] = {
        {"Capa supera MAXCAPES", [] { ComprovaCapaSprite(4); }},
        {"Owner ha de ser tLLSpriteZonaAmbSprites", [] { ComprovaPropietariSprite(false); }},
        {"tLLSprite : Get,Index=2", [] { ComprovaIndexLlistaSprites(2, 2, false); }},
        {"tLLSprite : Get,Index=-1", [] { ComprovaIndexLlistaSprites(-1, 2, false); }},
        {"tLLSprite: Put,Index=5", [] { ComprovaIndexLlistaSprites(5, 2, true); }},
    };
    for (const auto& cas : casos) {
        try {
            cas.Crida();
            ADD_FAILURE() << "no refusal: " << cas.Missatge;
        } catch (const EM72Error& e) {
            EXPECT_EQ(e.Missatge(), QString::fromLatin1(cas.Missatge));
        }
    }
    EXPECT_NO_THROW(ComprovaCapaSprite(3));
    EXPECT_NO_THROW(ComprovaCapaSprite(-1));   // kept, but never painted
    EXPECT_NO_THROW(ComprovaIndexLlistaSprites(1, 2, true));
}

TEST(SpriteGeometry, RulerMarks)
{
    const struct {
        int Posicio;
        double Zoom;
        int Pixel;
    } casos[] = {{0, 100, 0},      {100, 100, 38},  {200, 100, 76}, {1000, 100, 378},
                 {5000, 100, 1890}, {100, 78, 29},  {1000, 78, 295}, {20, 100, 8}};
    for (const auto& cas : casos)
        EXPECT_EQ(PixelMarcaRegla(cas.Posicio, cas.Zoom), cas.Pixel) << cas.Posicio << " at " << cas.Zoom;

    // A 4000 px horizontal ruler at 96 dpi ends with the silver tick of 498 mm.
    const std::vector<tLLMarcaRegla> horitzontal = MarquesRegla(ExtensioRegla(4000, 96, 100, false), 100);
    ASSERT_FALSE(horitzontal.empty());
    EXPECT_EQ(horitzontal.back().Posicio, 4980);
    EXPECT_EQ(horitzontal.back().Tipus, tLLTipusMarcaRegla::Milimetre);
    EXPECT_EQ(horitzontal.front().Posicio, 0);
    EXPECT_EQ(horitzontal.front().Tipus, tLLTipusMarcaRegla::Centimetre);
    // 2000 px of vertical ruler are more than 50 cm: the same end.
    EXPECT_EQ(MarquesRegla(ExtensioRegla(2000, 96, 100, true), 100).back().Posicio, 4980);
    // Odd millimetres draw nothing; 5 mm is a half centimetre.
    const std::vector<tLLMarcaRegla> curt = MarquesRegla(ExtensioRegla(40, 96, 100, false), 100);
    std::vector<int> posicions;
    for (const tLLMarcaRegla& marca : curt)
        posicions.push_back(marca.Posicio);
    EXPECT_EQ(posicions, (std::vector<int>{0, 20, 40, 50, 60, 80, 100}));
    EXPECT_EQ(curt[3].Tipus, tLLTipusMarcaRegla::MigCentimetre);
    // A vertical ruler reaches one centimetre beyond its height.
    EXPECT_EQ(ExtensioRegla(378, 96, 100, true), ExtensioRegla(378, 96, 100, false) + 100);
    EXPECT_EQ(LimitAlcadaRegla(96), 2167);
}

}  // namespace
