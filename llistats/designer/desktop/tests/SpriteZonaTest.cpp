// The designer's frame zone driven with the mouse: a page zone holding one band zone with three
// frames whose data are the items of a band. Marks, handles, sizes, order and the events the host
// hears; grabs of single and group marks.

#include "CapturaFinestres.h"
#include "Llistats.Generador.Sprite.h"
#include "Llistats.Motor.Banda.h"
#include "M72.Defs.Errors.h"
#include "TextItems.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor ColorPagina(255, 255, 224);

struct Zones {
    std::unique_ptr<tLLSpriteZonaAmbSprites> Pagina = std::make_unique<tLLSpriteZonaAmbSprites>();
    tLLSpriteZonaAmbSprites* Banda = nullptr;
    tLLBanda DadesBanda;
    tLLEtiqueta* ItemA = new tLLEtiqueta(&DadesBanda);
    tLLEtiqueta* ItemB = new tLLEtiqueta(&DadesBanda);
    tLLEtiqueta* ItemC = new tLLEtiqueta(&DadesBanda);
    tLLSprite* A = nullptr;
    tLLSprite* B = nullptr;
    tLLSprite* C = nullptr;
    QStringList Esdeveniments;

    Zones()
    {
        Pagina->resize(600, 400);
        Pagina->ColorFons = ColorPagina;
        Banda = new tLLSpriteZonaAmbSprites(Pagina.get());
        Banda->setGeometry(20, 30, 500, 250);
        Banda->DadesPtr = &DadesBanda;
        Banda->PosaOperacioCursor(tLLSpriteOPZ_Seleccio);
        A = Frame(50, 50, 100, 60, ItemA, QColor(120, 160, 220));
        B = Frame(200, 50, 100, 60, ItemB, QColor(120, 200, 140));
        C = Frame(350, 150, 80, 40, ItemC, QColor(220, 170, 120));
        Banda->OnMarcaSprite = [this](tLLSprite* s, tLLSpriteTipusMarcatge m) {
            Esdeveniments << QStringLiteral("marca %1 %2").arg(Nom(s)).arg(int(m));
        };
        Banda->OnMouseDown = [this](tLLSpriteZonaAmbSprites*, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers,
                                    int X, int Y) { Esdeveniments << QStringLiteral("down %1,%2").arg(X).arg(Y); };
        Banda->OnMouseUp = [this](tLLSpriteZonaAmbSprites*, Qt::MouseButton, Qt::MouseButtons, Qt::KeyboardModifiers,
                                  int X, int Y) { Esdeveniments << QStringLiteral("up %1,%2").arg(X).arg(Y); };
        Pagina->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Pagina.get()));
    }

    tLLSprite* Frame(int x, int y, int w, int h, tLLEtiqueta* item, const QColor& color)
    {
        tLLSprite* s = Banda->AddSprite(nullptr, 0, x, y);
        s->PosaWidth(w);
        s->PosaHeight(h);
        s->DadesPtr = item;
        s->ColorFons = color;
        return s;
    }

    QString Nom(const tLLSprite* s) const { return s == A ? "A" : s == B ? "B" : s == C ? "C" : "?"; }

    void Premsa(QPoint p, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(Banda, b, m, p);
    }
    void Mou(QPoint p) { QTest::mouseMove(Banda, p); }
    void Deixa(QPoint p, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(Banda, b, m, p);
    }
    void Clic(QPoint p, Qt::KeyboardModifiers m = {})
    {
        Premsa(p, m);
        Deixa(p, m);
    }
    // The pixel of the band zone at a point of its own, as the screen shows it.
    QColor Pixel(QPoint p) { return Pagina->grab().toImage().pixelColor(Banda->pos() + p); }
};

QPoint Centre(const QRect& r) { return r.center(); }
QPoint CentreMarca(const tLLSprite* s, tLLSpriteMarcaSeleccio m) { return RectangleMarca(s->Rect(), m).topLeft() + QPoint(2, 2); }

TEST(SpriteZona, FramesListAndRefusals)
{
    Zones z;
    QObject alie;
    try {
        tLLSprite s(&alie);
        ADD_FAILURE() << "a frame owned by a plain object";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), "Owner ha de ser tLLSpriteZonaAmbSprites");
    }
    try {
        z.Banda->AddSprite(nullptr, 4, 0, 0);
        ADD_FAILURE() << "layer 4 accepted";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), "Capa supera MAXCAPES");
    }
    EXPECT_EQ(z.Banda->LlistaSprites.Count(), 3);
    try {
        z.Banda->LlistaSprites.Get(3);
        ADD_FAILURE() << "read past the end";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), "tLLSprite : Get,Index=3");
    }
    try {
        z.Banda->LlistaSprites.Put(-1, z.A);
        ADD_FAILURE() << "write before the start";
    } catch (const EM72Error& e) {
        EXPECT_EQ(e.Missatge(), "tLLSprite: Put,Index=-1");
    }

    const QImage dibuix(30, 20, QImage::Format_RGB32);
    tLLSprite* ambDibuix = z.Banda->AddSprite(&dibuix, 2, 5, 6);
    EXPECT_EQ(ambDibuix->Rect(), QRect(5, 6, 30, 20));
    EXPECT_EQ(z.Banda->LlistaSprites.Get(3)->Rect(), ambDibuix->Rect());
    // The cursor frame stays last whatever is added after it.
    tLLSprite* cursor = z.Banda->PosaSpriteaCursor(nullptr, 3);
    tLLSprite* despres = z.Banda->AddSprite(nullptr, 1, 0, 0);
    EXPECT_EQ(despres->Rect(), QRect(0, 0, 100, 100));
    EXPECT_EQ(z.Banda->LlistaSprites.Get(z.Banda->LlistaSprites.Count() - 1), cursor);
    EXPECT_FALSE(cursor->Visible);
    // Changing the mode takes the cursor frame away.
    z.Banda->PosaOperacioCursor(tLLSpriteOPZ_Seleccio);
    EXPECT_EQ(z.Banda->SpriteCursor, nullptr);
    EXPECT_EQ(z.Banda->LlistaSprites.IndexOf(cursor), -1);
    EXPECT_EQ(z.Banda->LlistaSprites.Count(), 5);
}

TEST(SpriteZona, ClicksMarkAndThePageZoneTakesNoPress)
{
    Zones z;
    z.Clic(Centre(z.A->Rect()));
    EXPECT_EQ(z.A->EstaSpriteMarcat(), tLLSpriteSPRM_Si);
    EXPECT_EQ(z.Esdeveniments, (QStringList{"marca A 1", "down 99,79", "up 99,79"}));

    // Another frame takes the mark; empty space takes every mark away.
    z.Clic(Centre(z.B->Rect()));
    EXPECT_EQ(z.A->EstaSpriteMarcat(), tLLSpriteSPRM_No);
    EXPECT_EQ(z.B->EstaSpriteMarcat(), tLLSpriteSPRM_Si);
    z.Clic(QPoint(20, 220));
    EXPECT_EQ(z.B->EstaSpriteMarcat(), tLLSpriteSPRM_No);
    EXPECT_EQ(z.B->EdicioMarquesSeleccio, nullptr);

    // The page zone: frames of its own are never marked and no event is raised.
    tLLSprite* dePagina = z.Pagina->AddSprite(nullptr, 0, 540, 300);
    int pressions = 0;
    z.Pagina->PosaOperacioCursor(tLLSpriteOPZ_Seleccio);
    z.Pagina->OnMouseDown = [&](auto...) { ++pressions; };
    z.Pagina->OnMarcaSprite = [&](auto...) { ++pressions; };
    QTest::mousePress(z.Pagina.get(), Qt::LeftButton, {}, QPoint(560, 320));
    QTest::mouseRelease(z.Pagina.get(), Qt::LeftButton, {}, QPoint(560, 320));
    EXPECT_EQ(dePagina->EstaSpriteMarcat(), tLLSpriteSPRM_No);
    EXPECT_EQ(pressions, 0);

    // A read-only band marks nothing and tells nothing.
    z.Esdeveniments.clear();
    z.Banda->ReadOnly = true;
    z.Clic(Centre(z.C->Rect()));
    EXPECT_EQ(z.C->EstaSpriteMarcat(), tLLSpriteSPRM_No);
    EXPECT_FALSE(z.Esdeveniments.join(' ').contains("marca"));
}

TEST(SpriteZona, ResizeByHandles)
{
    Zones z;
    QList<QList<bool>> canvis;
    QList<tLLSprite*> canviats;
    z.Banda->OnCanviadaPosiciooMida = [&](tLLSprite* s, bool x, bool y, bool w, bool h) {
        canviats << s;
        canvis << QList<bool>{x, y, w, h};
    };
    z.Clic(Centre(z.A->Rect()));   // A: (50, 50) 100 x 60, marked alone

    // Bottom handle: up until 16, then never 15.
    QPoint p = CentreMarca(z.A, tLLSpriteSPR_msM32);
    z.Premsa(p);
    EXPECT_EQ(z.A->EdicioMarquesSeleccio->fQuadratActiu, tLLSpriteSPR_msM32);
    z.Mou(p - QPoint(0, 44));
    EXPECT_EQ(z.A->Height(), 16);
    z.Mou(p - QPoint(0, 45));
    EXPECT_EQ(z.A->Height(), 16);
    z.Mou(p - QPoint(0, 200));
    EXPECT_EQ(z.A->Height(), 16);
    z.Deixa(p - QPoint(0, 200));
    EXPECT_EQ(z.A->EdicioMarquesSeleccio->fQuadratActiu, tLLSpriteSPR_msCap);
    EXPECT_EQ(canvis.first(), (QList<bool>{false, false, false, true}));
    EXPECT_EQ(canvis.last(), (QList<bool>{false, false, false, false}));

    // A host minimum of 30 stops at 31.
    z.Banda->OnObteMinMaxInfoSprite = [](tLLSprite*, int& minHeight, int&, int&, int&) { minHeight = 30; };
    z.A->PosaHeight(60);
    p = CentreMarca(z.A, tLLSpriteSPR_msM32);
    z.Premsa(p);
    z.Mou(p - QPoint(0, 100));
    z.Mou(p - QPoint(0, 29));
    EXPECT_EQ(z.A->Height(), 31);
    z.Mou(p - QPoint(0, 30));
    EXPECT_EQ(z.A->Height(), 31);
    z.Deixa(p - QPoint(0, 30));
    z.Banda->OnObteMinMaxInfoSprite = nullptr;

    // Top handle pressed 2 px below the top edge, moved 10 up: the top at the pointer, 10 px taller.
    z.A->PosaHeight(60);
    const QPoint dalt(100, 52);   // M12 spans 97..102 x 48..53
    ASSERT_EQ(MarcaSotaPunt(z.A->Rect(), dalt.x(), dalt.y()), tLLSpriteSPR_msM12);
    canvis.clear();
    z.Premsa(dalt);
    z.Mou(dalt - QPoint(0, 10));
    EXPECT_EQ(z.A->Y(), 42);
    EXPECT_EQ(z.A->Height(), 70);
    EXPECT_EQ(canvis.last(), (QList<bool>{false, true, false, true}));
    z.Deixa(dalt - QPoint(0, 10));
    EXPECT_EQ(canviats.count(z.A), canviats.size());

    // A frame lying over the bottom-right handle of the frame marked alone: the handle is taken.
    z.A->PosaHeight(60);
    z.C->PosaX(z.A->X() + z.A->Width() - 10);
    z.C->PosaY(z.A->Y() + z.A->Height() - 10);
    z.C->BringToFront();
    const QPoint cantonada = CentreMarca(z.A, tLLSpriteSPR_msM33);
    ASSERT_EQ(z.Banda->SpriteaPosicio(cantonada.x(), cantonada.y()), z.C);
    const int ampla = z.A->Width();
    z.Premsa(cantonada);
    z.Mou(cantonada + QPoint(38, 0));
    z.Deixa(cantonada + QPoint(38, 0));
    EXPECT_EQ(z.A->Width(), ampla + 38);
    EXPECT_EQ(z.A->EstaSpriteMarcat(), tLLSpriteSPRM_Si);
    EXPECT_EQ(z.C->EstaSpriteMarcat(), tLLSpriteSPRM_No);
    z.C->PosaX(350);
    z.C->PosaY(150);

    // A horizontal-only frame: west-east cursor on M11, and dragging it never moves the top.
    z.B->NomesMarquesM21iM23 = true;
    z.Clic(Centre(z.B->Rect()));
    const QPoint m11 = CentreMarca(z.B, tLLSpriteSPR_msM11);
    z.Mou(m11);
    EXPECT_EQ(z.Banda->cursor().shape(), Qt::SizeHorCursor);
    z.Premsa(m11);
    z.Mou(m11 + QPoint(-20, -30));
    EXPECT_EQ(z.B->X(), m11.x() - 20);
    EXPECT_EQ(z.B->Y(), 50);
    EXPECT_EQ(z.B->Height(), 60);
    z.Deixa(m11 + QPoint(-20, -30));
}

TEST(SpriteZona, CursorsOverHandlesAndDrops)
{
    Zones z;
    // Empty space shows the default cursor, not the page's.
    z.Pagina->setCursor(Qt::WaitCursor);
    z.Mou(QPoint(20, 220));
    EXPECT_EQ(z.Banda->cursor().shape(), Qt::ArrowCursor);
    z.Clic(Centre(z.A->Rect()));
    const struct {
        tLLSpriteMarcaSeleccio Marca;
        Qt::CursorShape Cursor;
    } casos[] = {{tLLSpriteSPR_msM11, Qt::SizeFDiagCursor}, {tLLSpriteSPR_msM33, Qt::SizeFDiagCursor},
                 {tLLSpriteSPR_msM13, Qt::SizeBDiagCursor}, {tLLSpriteSPR_msM31, Qt::SizeBDiagCursor},
                 {tLLSpriteSPR_msM12, Qt::SizeVerCursor},   {tLLSpriteSPR_msM32, Qt::SizeVerCursor},
                 {tLLSpriteSPR_msM21, Qt::SizeHorCursor},   {tLLSpriteSPR_msM23, Qt::SizeHorCursor}};
    for (const auto& cas : casos) {
        z.Mou(CentreMarca(z.A, cas.Marca));
        EXPECT_EQ(z.Banda->cursor().shape(), cas.Cursor) << int(cas.Marca);
    }
    z.Mou(Centre(z.B->Rect()));
    EXPECT_EQ(z.Banda->cursor().shape(), Qt::PointingHandCursor);
    z.Mou(QPoint(20, 220));
    EXPECT_EQ(z.Banda->cursor().shape(), Qt::ArrowCursor);

    // Dragging a marked frame asks the host where it may go.
    QList<tLLSprite*> preguntes;
    z.Banda->OnDragOver = [&](tLLSpriteZonaAmbSprites*, tLLSprite* s, int, int Y, bool& accepta) {
        preguntes << s;
        accepta = Y < 200;
    };
    int moviments = 0;
    z.Banda->OnMouseMove = [&](auto...) { ++moviments; };
    z.Premsa(Centre(z.A->Rect()));
    z.Mou(Centre(z.A->Rect()) + QPoint(5, 0));
    EXPECT_EQ(z.Banda->cursor().shape(), Qt::PointingHandCursor);
    z.Mou(QPoint(20, 220));   // empty space below: no source, refused
    EXPECT_EQ(z.Banda->cursor().shape(), Qt::ForbiddenCursor);
    z.Deixa(QPoint(20, 220));
    EXPECT_EQ(preguntes, (QList<tLLSprite*>{z.A, nullptr}));
    EXPECT_EQ(moviments, 2);
}

TEST(SpriteZona, CtrlClicksGroupsAndAStillClickReducesTheGroup)
{
    for (bool primerB : {true, false}) {
        SCOPED_TRACE(primerB ? "B first" : "A first");
        Zones z;
        tLLSprite* primer = primerB ? z.B : z.A;
        tLLSprite* segon = primerB ? z.A : z.B;
        z.Clic(Centre(primer->Rect()), Qt::ControlModifier);
        z.Clic(Centre(segon->Rect()), Qt::ControlModifier);
        EXPECT_EQ(primer->EstaSpriteMarcat(), tLLSpriteSPRM_PrimerGrup);
        EXPECT_EQ(segon->EstaSpriteMarcat(), tLLSpriteSPRM_Grup);
        // Red corners for the first member, grey for the other; group members show no side handles.
        EXPECT_EQ(z.Pixel(CentreMarca(primer, tLLSpriteSPR_msM33)), QColor(0xFF, 0, 0));
        EXPECT_EQ(z.Pixel(CentreMarca(segon, tLLSpriteSPR_msM11)), QColor(0x80, 0x80, 0x80));
        EXPECT_EQ(z.Pixel(CentreMarca(segon, tLLSpriteSPR_msM32)), segon->ColorFons);
        if (primerB)
            CapturaFinestra(z.Pagina.get(), QStringLiteral("zona_grup"));

        // Pressing a member keeps the group (the host may drag it) ...
        z.Premsa(Centre(segon->Rect()));
        EXPECT_EQ(primer->EstaSpriteMarcat(), tLLSpriteSPRM_PrimerGrup);
        EXPECT_EQ(segon->EstaSpriteMarcat(), tLLSpriteSPRM_Grup);
        // ... and releasing it where it was leaves it alone, marked with its eight black handles.
        z.Deixa(Centre(segon->Rect()));
        EXPECT_EQ(segon->EstaSpriteMarcat(), tLLSpriteSPRM_Si);
        EXPECT_EQ(primer->EstaSpriteMarcat(), tLLSpriteSPRM_No);
        EXPECT_EQ(z.Pixel(CentreMarca(segon, tLLSpriteSPR_msM23)), QColor(Qt::black));

        // Ctrl on a marked frame unmarks it and says so.
        z.Esdeveniments.clear();
        z.Clic(Centre(segon->Rect()), Qt::ControlModifier);
        EXPECT_EQ(segon->EstaSpriteMarcat(), tLLSpriteSPRM_No);
        EXPECT_TRUE(z.Esdeveniments.contains(QStringLiteral("marca %1 0").arg(z.Nom(segon))));
    }
}

TEST(SpriteZona, HostDragsTheGroupFromTheRecordedPositions)
{
    Zones z;
    // The host's move handler, as the designer moves marked frames.
    z.Banda->OnMouseMove = [&](tLLSpriteZonaAmbSprites* zona, Qt::MouseButtons botons, Qt::KeyboardModifiers, int X,
                               int Y) {
        if (!botons.testFlag(Qt::LeftButton))
            return;
        for (tLLSprite* s : zona->LlistaSprites)
            if (s->EdicioMarquesSeleccio) {
                s->PosaX(s->EdicioMarquesSeleccio->fSpriteXDown + X - zona->fZXDown);
                s->PosaY(s->EdicioMarquesSeleccio->fSpriteYDown + Y - zona->fZYDown);
            }
    };
    z.Clic(Centre(z.A->Rect()), Qt::ControlModifier);
    z.Clic(Centre(z.C->Rect()), Qt::ControlModifier);
    const QPoint des = Centre(z.C->Rect());
    z.Premsa(des);
    z.Mou(des + QPoint(-10, -20));
    z.Deixa(des + QPoint(-10, -20));
    EXPECT_EQ(z.A->Rect().topLeft(), QPoint(40, 30));
    EXPECT_EQ(z.C->Rect().topLeft(), QPoint(340, 130));
    // Moved: still the group.
    EXPECT_EQ(z.A->EstaSpriteMarcat(), tLLSpriteSPRM_PrimerGrup);
    EXPECT_EQ(z.C->EstaSpriteMarcat(), tLLSpriteSPRM_Grup);
    EXPECT_EQ(z.B->EstaSpriteMarcat(), tLLSpriteSPRM_No);
}

TEST(SpriteZona, RubberBandReplacesTheMarks)
{
    for (Qt::KeyboardModifiers tecles : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ControlModifier}}) {
        Zones z;
        z.Clic(Centre(z.C->Rect()));
        z.Esdeveniments.clear();
        // From empty space below A and B, up over both of them.
        z.Premsa(QPoint(30, 200), tecles);
        z.Mou(QPoint(120, 150));
        z.Mou(QPoint(260, 100));
        EXPECT_TRUE(z.Banda->fDownAZonaBuidaEnEdicio);
        // The dotted band shows while it is drawn, along its top edge from the press's corner.
        const QImage vista = z.Pagina->grab().toImage();
        int negres = 0;
        for (int x = 30; x < 45; ++x)
            negres += vista.pixelColor(z.Banda->pos() + QPoint(x, 100)) == QColor(Qt::black);
        EXPECT_GE(negres, 4);
        EXPECT_EQ(vista.pixelColor(z.Banda->pos() + QPoint(35, 105)), ColorPagina);
        if (!tecles)
            CapturaFinestra(z.Pagina.get(), QStringLiteral("zona_rectangle"));
        z.Deixa(QPoint(260, 100), tecles);
        EXPECT_FALSE(z.Banda->fDownAZonaBuidaEnEdicio);
        EXPECT_EQ(z.A->EstaSpriteMarcat(), tLLSpriteSPRM_PrimerGrup);
        EXPECT_EQ(z.B->EstaSpriteMarcat(), tLLSpriteSPRM_Grup);
        EXPECT_EQ(z.C->EstaSpriteMarcat(), tLLSpriteSPRM_No);
        EXPECT_TRUE(z.Esdeveniments.contains("marca A 3"));
        EXPECT_TRUE(z.Esdeveniments.contains("marca B 3"));
        EXPECT_EQ(z.A->EdicioMarquesSeleccio->fSpriteXDown, 50);
    }
}

TEST(SpriteZona, OrderFollowsPressesAndMovesTheItems)
{
    Zones z;
    // A left press brings the frame to the front, and its item last among the band's items.
    z.Clic(Centre(z.A->Rect()));
    EXPECT_EQ(z.Banda->LlistaSprites.Get(2), z.A);
    EXPECT_EQ(z.DadesBanda.Items(), (QList<tLLfItem*>{z.ItemB, z.ItemC, z.ItemA}));
    // A right press with no pop-up handler sends it to the back, and its item to index 0.
    z.Premsa(Centre(z.C->Rect()), {}, Qt::RightButton);
    z.Deixa(Centre(z.C->Rect()), {}, Qt::RightButton);
    EXPECT_EQ(z.Banda->LlistaSprites.Get(0), z.C);
    EXPECT_EQ(z.DadesBanda.Items().first(), z.ItemC);
    EXPECT_FALSE(z.Esdeveniments.contains(QStringLiteral("down 389,169")));

    // With a pop-up handler: the handler is asked, nothing moves, and a left press keeps the order.
    QList<tLLSprite*> popups;
    z.Banda->OnPopUp = [&](tLLSpriteZonaAmbSprites*, int, int, tLLSprite* s) { popups << s; };
    const QList<tLLfItem*> ordre = z.DadesBanda.Items();
    z.Premsa(Centre(z.B->Rect()), {}, Qt::RightButton);
    z.Deixa(Centre(z.B->Rect()), {}, Qt::RightButton);
    z.Premsa(QPoint(20, 220), {}, Qt::RightButton);
    z.Deixa(QPoint(20, 220), {}, Qt::RightButton);
    z.Clic(Centre(z.C->Rect()));
    EXPECT_EQ(popups, (QList<tLLSprite*>{z.B, nullptr}));
    EXPECT_EQ(z.DadesBanda.Items(), ordre);
    EXPECT_EQ(z.C->EstaSpriteMarcat(), tLLSpriteSPRM_Si);
}

TEST(SpriteZona, DoubleClickAddingModeAndNoEditing)
{
    Zones z;
    QList<tLLSprite*> propietats;
    z.Banda->OnDefineixPropietats = [&](tLLSpriteZonaAmbSprites* zona, tLLSprite* s) {
        EXPECT_EQ(zona, z.Banda);
        propietats << s;
    };
    QTest::mouseDClick(z.Banda, Qt::LeftButton, {}, Centre(z.B->Rect()));
    QTest::mouseDClick(z.Banda, Qt::LeftButton, {}, QPoint(20, 220));
    EXPECT_EQ(propietats, (QList<tLLSprite*>{z.B, nullptr}));
    EXPECT_FALSE(z.Banda->fDownAZonaBuidaEnEdicio);

    // Adding: the pointer disappears and the cursor frame follows it, centred.
    QList<QPoint> altes;
    z.Banda->OnOperacioAlta = [&](tLLSpriteZonaAmbSprites*, Qt::MouseButton b, Qt::KeyboardModifiers, int X, int Y) {
        EXPECT_EQ(b, Qt::LeftButton);
        altes << QPoint(X, Y);
    };
    z.Banda->PosaOperacioCursor(tLLSpriteOPZ_Alta);
    tLLSprite* cursor = z.Banda->PosaSpriteaCursor(nullptr, 3);
    cursor->PosaWidth(40);
    cursor->PosaHeight(20);
    cursor->ColorFons = QColor(200, 0, 200);
    z.Mou(QPoint(240, 200));
    EXPECT_EQ(z.Banda->cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(cursor->Visible);
    EXPECT_EQ(cursor->Rect().topLeft(), QPoint(220, 190));
    EXPECT_EQ(z.Pixel(QPoint(240, 200)), cursor->ColorFons);
    z.Premsa(QPoint(240, 200));
    z.Deixa(QPoint(240, 200));
    EXPECT_EQ(altes, (QList<QPoint>{{240, 200}}));
    EXPECT_EQ(z.B->EstaSpriteMarcat(), tLLSpriteSPRM_No);
    // Leaving the zone hides it.
    QEvent surt(QEvent::Leave);
    QApplication::sendEvent(z.Banda, &surt);
    EXPECT_FALSE(cursor->Visible);
    EXPECT_EQ(z.Pixel(QPoint(240, 200)), ColorPagina);

    // No editing: presses mark nothing, the frame's own cursor shows, and a release is a click.
    QList<tLLSprite*> clics;
    z.Banda->OnClick = [&](tLLSpriteZonaAmbSprites*, tLLSprite* s) { clics << s; };
    z.Banda->PosaOperacioCursor(tLLSpriteOPZ_NoEdicio);
    z.A->CursorNoEdicio = Qt::IBeamCursor;
    z.Mou(Centre(z.A->Rect()));
    EXPECT_EQ(z.Banda->cursor().shape(), Qt::IBeamCursor);
    z.Clic(Centre(z.A->Rect()));
    z.Clic(QPoint(20, 220));
    EXPECT_EQ(clics, (QList<tLLSprite*>{z.A, nullptr}));
    EXPECT_EQ(z.A->EstaSpriteMarcat(), tLLSpriteSPRM_No);
}

TEST(SpriteZona, PaintingLayersInvisibleFramesAndDeletion)
{
    Zones z;
    // The band shows the page behind it (here a frame of the page's own), what the host paints
    // on that background, its frames in layer order, then the marks.
    EXPECT_EQ(z.Pixel(QPoint(20, 220)), ColorPagina);
    tLLSprite* dePagina = z.Pagina->AddSprite(nullptr, 0, 25, 235);
    dePagina->ColorFons = QColor(0, 128, 0);
    z.Banda->OnPintaFondoZona = [](tLLSpriteZonaAmbSprites* zona) {
        zona->CanvasWorkSpace()->fillRect(QRect(0, 240, zona->width(), 10), QColor(230, 230, 230));
    };
    z.Pagina->update();
    EXPECT_EQ(z.Pixel(QPoint(10, 210)), QColor(0, 128, 0));
    EXPECT_EQ(z.Pixel(QPoint(60, 245)), QColor(230, 230, 230));
    EXPECT_EQ(z.Pixel(QPoint(200, 230)), ColorPagina);
    EXPECT_EQ(z.Pagina->CanvasWorkSpace(), nullptr);
    tLLSprite* sota = z.Banda->AddSprite(nullptr, 1, 60, 60);   // added later, layer 1: over A
    sota->PosaWidth(20);
    sota->PosaHeight(20);
    sota->ColorFons = QColor(10, 10, 10);
    tLLSprite* baix = z.Banda->AddSprite(nullptr, 0, 70, 70);   // layer 0, last in the list
    baix->PosaWidth(20);
    baix->PosaHeight(20);
    baix->ColorFons = QColor(250, 0, 0);
    EXPECT_EQ(z.Pixel(QPoint(75, 75)), QColor(10, 10, 10));
    EXPECT_EQ(z.Banda->SpriteaPosicio(75, 75), sota);
    // The body leaves out its last column and row.
    EXPECT_EQ(z.Pixel(QPoint(148, 80)), z.A->ColorFons);
    EXPECT_EQ(z.Pixel(QPoint(149, 80)), ColorPagina);

    // A custom painter replaces the body but not the handles.
    z.B->OnDibuixaSprite = [](tLLSprite* s, QPainter& canvas) {
        canvas.fillRect(s->Rect(), QColor(0, 0, 255));
        return true;
    };
    z.Clic(Centre(z.B->Rect()));
    EXPECT_EQ(z.Pixel(Centre(z.B->Rect())), QColor(0, 0, 255));
    EXPECT_EQ(z.Pixel(CentreMarca(z.B, tLLSpriteSPR_msM12)), QColor(Qt::black));
    CapturaFinestra(z.Pagina.get(), QStringLiteral("zona_marcat"));

    // An invisible frame is hit and marked but nothing of it is painted.
    z.C->Visible = false;
    z.Clic(Centre(z.C->Rect()));
    EXPECT_EQ(z.C->EstaSpriteMarcat(), tLLSpriteSPRM_Si);
    EXPECT_EQ(z.Pixel(Centre(z.C->Rect())), ColorPagina);
    EXPECT_EQ(z.Pixel(CentreMarca(z.C, tLLSpriteSPR_msM11)), ColorPagina);

    z.Clic(Centre(z.A->Rect()), Qt::ControlModifier);
    z.Banda->DeleteSpritesMarcats();
    EXPECT_EQ(z.Banda->LlistaSprites.IndexOf(z.A), -1);
    EXPECT_EQ(z.Banda->LlistaSprites.IndexOf(z.C), -1);
    EXPECT_EQ(z.Banda->LlistaSprites.Count(), 3);
    EXPECT_EQ(z.Pixel(QPoint(100, 100)), ColorPagina);

    // A frame of a negative layer is neither painted nor found, but a rubber band marks it.
    tLLSprite* negativa = z.Banda->AddSprite(nullptr, -1, 400, 20);
    negativa->PosaWidth(30);
    negativa->PosaHeight(20);
    EXPECT_EQ(z.Banda->SpriteaPosicio(410, 25), nullptr);
    EXPECT_EQ(z.Pixel(QPoint(410, 25)), ColorPagina);
    z.Banda->MarcaObjectesDeRectangle(QRect(QPoint(420, 30), QPoint(395, 10)));
    EXPECT_EQ(negativa->EstaSpriteMarcat(), tLLSpriteSPRM_PrimerGrup);
    EXPECT_EQ(z.B->EstaSpriteMarcat(), tLLSpriteSPRM_No);
}

}  // namespace
