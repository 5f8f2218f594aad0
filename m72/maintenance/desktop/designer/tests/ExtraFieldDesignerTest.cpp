// The extra-fields designer's rules (moves, resizes, memo heights, handle colours, new field
// names, the property checks) and its surface over a small host window: handles, moves and
// resizes with the mouse, additions from the tool buttons, the configuration file read back
// by Python's ElementTree and a wrong file refused.

#include "CapturaFinestres.h"
#include "ExtraFieldDesignRules.h"
#include "ExtraFieldTabs.h"
#include "M72.CampsExtra.Dialegs.h"
#include "M72.CampsExtra.Frame.h"
#include "M72.GLOB.h"
#include "Memo.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TypedEdit.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QDomDocument>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

// An existing global object is reused; without one, a function-local static is built on the first
// call from an empty argument list and returned by later calls that still find GLOB() null. SetUp
// calls this before it loads the texts.
tM72GLOB& Glob()
{
    if (GLOB())
        return *GLOB();
    static tM72GLOB glob{QStringList{}};
    return glob;
}

// ---- Rules

TEST(ExtraFieldDesignRules, MemoHeightsSnapToFifteenPlusEight)
{
    // Heights have the form 15·n + 8 and the nearest one wins. 45 is 7 above 38 and 8 below 53, so
    // it goes down; 46 is 8 above 38 and 7 below 53, so it goes up. 10 would be nearest to 8, yet
    // it gives 23: the result never drops below one step.
    const std::pair<int, int> casos[] = {{41, 38}, {46, 53}, {53, 53}, {38, 38}, {45, 38}, {10, 23}, {23, 23}};
    for (const auto& [alcada, esperada] : casos)
        EXPECT_EQ(AjustaAlcadaMemo(alcada), esperada) << alcada;
}

TEST(ExtraFieldDesignRules, AMoveOfTheSelectionPassesOnlyWhenEveryObjectStaysInside)
{
    // The two lists run in parallel: each rectangle is checked against the container width at the
    // same index. The left object sets the limit to the left (10 - 10 = 0) and the right one the
    // limit to the right (100 + 80 + 120 = 300), so each refusal below comes from a single object.
    const QList<QRect> seleccio{QRect(10, 10, 50, 20), QRect(100, 40, 80, 20)};
    const QList<int> amplades{300, 300};
    EXPECT_TRUE(MouSeleccioPermes(seleccio, amplades, QPoint(-10, -10)));
    EXPECT_FALSE(MouSeleccioPermes(seleccio, amplades, QPoint(-11, 0))) << "a left below 0";
    EXPECT_FALSE(MouSeleccioPermes(seleccio, amplades, QPoint(0, -11))) << "a top above 0";
    EXPECT_TRUE(MouSeleccioPermes(seleccio, amplades, QPoint(120, 0))) << "right edge reached exactly";
    EXPECT_FALSE(MouSeleccioPermes(seleccio, amplades, QPoint(121, 0))) << "the second passes the right edge";
    EXPECT_TRUE(MouSeleccioPermes(seleccio, amplades, QPoint(0, 5000))) << "no bottom limit";
}

TEST(ExtraFieldDesignRules, AResizeToFortyPixelsOrLessOrPastAnEdgeIsRefused)
{
    // The arguments after the rectangle are the handle kind, the horizontal and vertical travel,
    // and the container width. Kinds run clockwise from the top left corner: 0 corner, 1 top, 2
    // top right, 3 right, 4 bottom right, 5 bottom, 7 left. A refusal comes back as a result that
    // tests false, not as the old rectangle.
    const QRect memo(20, 20, 100, 60);
    EXPECT_EQ(RedimensionaAmbNode(memo, 4, 10, 10, 300), QRect(20, 20, 110, 70));
    EXPECT_EQ(RedimensionaAmbNode(memo, 0, -5, -5, 300), QRect(15, 15, 105, 65));
    EXPECT_EQ(RedimensionaAmbNode(memo, 3, -59, 0, 300), QRect(20, 20, 41, 60));
    EXPECT_FALSE(RedimensionaAmbNode(memo, 3, -60, 0, 300)) << "40 wide";
    EXPECT_FALSE(RedimensionaAmbNode(memo, 5, 0, -20, 300)) << "40 high";
    // The side limits are stricter than for a move: a left of 20 - 20 = 0 and a right edge of 20 +
    // 100 + 180 = 300 are both refused here, while MouSeleccioPermes accepts an object that
    // touches either side.
    EXPECT_FALSE(RedimensionaAmbNode(memo, 7, -20, 0, 300)) << "left 0";
    EXPECT_FALSE(RedimensionaAmbNode(memo, 1, 0, -21, 300)) << "top below 0";
    EXPECT_FALSE(RedimensionaAmbNode(memo, 2, 180, 0, 300)) << "right at the width";
    // A handle's own corner lies 2 pixels before the point it marks. For kind 4 the far corner is
    // 20 + 101 = 121 and 20 + 61 = 81, giving (119, 79); for kind 1 the middle is 20 + 101 / 2 =
    // 70, giving 68. Kind -1, the one the label carries in the surface tests, sits where kind 0
    // does.
    EXPECT_EQ(PosicioNodeMarcatge(4, QRect(20, 20, 101, 61)), QPoint(119, 79));
    EXPECT_EQ(PosicioNodeMarcatge(1, QRect(20, 20, 101, 61)), QPoint(68, 18));
    EXPECT_EQ(PosicioNodeMarcatge(-1, QRect(20, 20, 101, 61)), QPoint(18, 18));
}

TEST(ExtraFieldDesignRules, NewFieldNamesAndThePropertyChecks)
{
    tM72cExtraEstructura estructura;
    EXPECT_EQ(NomNouCampExtra(estructura, "CAMPO"), "CAMPO1");
    // The lower case name is deliberate: it still occupies CAMPO1, so the search for a free number
    // ignores case and goes on to 3 once CAMPO2 is taken as well.
    estructura.append({"campo1", u'A', 10, 0, {}});
    estructura.append({"CAMPO2", u'A', 10, 0, {}});
    EXPECT_EQ(NomNouCampExtra(estructura, "CAMPO"), "CAMPO3");

    // Text is the number of the message for a refusal, and 0 means the name is accepted.
    struct Cas {
        const char* Nom;
        int Text;
    };
    // A_B is refused while NUEVO_1 passes, so an underscore alone is not what 3723 rejects. A
    // letter outside the plain alphabet and a blank share 3726, and both spellings of CAMPO2 count
    // as a repetition.
    const Cas noms[] = {{"A_B", 3723}, {"AÑO", 3726}, {"1234", 3734}, {"", 3722}, {"MI CAMPO", 3726},
                        {"CAMPO2", 3720}, {"Campo2", 3720}, {"NUEVO_1", 0}, {"X", 0}};
    for (const Cas& cas : noms) {
        // Declared inside the loop so that a name left by one case cannot satisfy the check of the
        // next. For a repetition it receives the name of the clashing field, CAMPO2 even when
        // Campo2 was typed.
        QString repetit;
        EXPECT_EQ(ValidaNomCampExtra(QString::fromUtf8(cas.Nom), estructura, "campo1", &repetit), cas.Text) << cas.Nom;
        if (cas.Text == 3720)
            EXPECT_EQ(repetit, "CAMPO2");
    }
    // The third argument is the current name of the field being edited, which is left out of the
    // search for repetitions. The match ignores case here too: CAMPO1 is accepted for campo1.
    EXPECT_EQ(ValidaNomCampExtra("CAMPO1", estructura, "campo1"), 0) << "its own name";

    // Arguments are the typed length, the type, the typed decimals and the least length allowed. A
    // number needs at least two positions more than its decimals, so 3 with 2 decimals fails and 4
    // passes. The last argument is what stops a field of length 10 from going to 9.
    EXPECT_EQ(ValidaLongitudCampExtra("16", u'N', "0", 1), 3728);
    EXPECT_EQ(ValidaLongitudCampExtra("3", u'N', "2", 1), 3730);
    EXPECT_EQ(ValidaLongitudCampExtra("4", u'N', "2", 1), 0);
    EXPECT_EQ(ValidaLongitudCampExtra("256", u'A', "0", 1), 3729);
    EXPECT_EQ(ValidaLongitudCampExtra("", u'A', "0", 1), 3722);
    EXPECT_EQ(ValidaLongitudCampExtra("9", u'A', "0", 10), 3733) << "a field of the initial structure cannot shrink";
    // The same gap of two seen from the other side: with length 5, 4 decimals are refused and 3
    // accepted. The last argument is the least number of decimals, so 1 against an initial 2 gives
    // 3735.
    EXPECT_EQ(ValidaDecimalsCampExtra("4", u'N', "5", 0), 3731);
    EXPECT_EQ(ValidaDecimalsCampExtra("3", u'N', "5", 0), 0);
    EXPECT_EQ(ValidaDecimalsCampExtra("1", u'N', "8", 2), 3735);
    EXPECT_EQ(ValidaDecimalsCampExtra("9", u'A', "5", 0), 0) << "only numbers have decimals";
    // The second argument is the row being edited, which is not compared with itself. "01" in row
    // 2 repeats row 0 and fails; an empty value in row 2 passes although row 1 is empty too, so
    // blanks are not repetitions.
    EXPECT_EQ(ValidaValorLlistaCampExtra({"01", "02", ""}, 2, "01"), 3721);
    EXPECT_EQ(ValidaValorLlistaCampExtra({"01", "", ""}, 2, ""), 0);
    EXPECT_EQ(ValidaValorLlistaCampExtra({"01", "02"}, 0, "01"), 0) << "its own row";
}

// The dialogs window beside the window designed: a host inside the main window (its place in
// the main window's client area, the header and side panel counted in by the rule) and a modal
// host, on their own and past the screen's right edge.
TEST(ExtraFieldDesignRules, TheDialogsWindowGoesBesideTheHost)
{
    // Host is the designed window's rectangle, Pantalla the screen width, Lateral the side panel's
    // width, and Esperat the rectangle the dialogs window should take with a width of 330.
    struct Cas {
        const char* Nom;
        bool Modal;
        QRect Host;
        int Pantalla;
        int Lateral;
        QRect Esperat;
    };
    // Inside the main window the left is host left + panel + host width: 100 + 191 + 800 = 1091.
    // If 330 more passes the screen, the window goes to the host's left: 400 + 191 - 330 = 261. In
    // the third case that would be 60 + 191 - 330 = -79, and the result is 670, which equals 1000
    // - 330. In the fourth 1400 - 330 = 1070 lies beyond a 1024 screen, so 1024 - 330 = 694. A
    // modal host leaves the panel out: 100 + 600 = 700.
    const Cas casos[] = {
        {"inside, room on the right", false, {100, 70, 800, 700}, 1920, 191, {1091, 118, 330, 700}},
        {"inside, past the edge: to its left", false, {400, 70, 700, 650}, 1280, 191, {261, 118, 330, 650}},
        {"inside, past the edge, a negative left", false, {60, 70, 1000, 650}, 1280, 191, {670, 118, 330, 650}},
        {"inside, far past the edge: at the screen's edge", false, {1400, 70, 200, 500}, 1024, 0, {694, 118, 330, 500}},
        {"modal, room on the right", true, {100, 50, 600, 400}, 1920, 191, {700, 94, 330, 900}},
        {"modal, past the edge: to its left", true, {1500, 50, 600, 400}, 1920, 191, {1170, 94, 330, 900}},
    };
    for (const Cas& cas : casos) {
        // These measures decide the vertical part. Inside the main window the top is the host's 70
        // plus the 48 of margin, 118, and the height is the host's. For a modal host the top is
        // 94, which equals 48 + 16 + 30, and the height is the usable 900 whatever the host's own
        // height.
        tM72MesuresFinestraDialegs m;
        m.AmpladaPantalla = cas.Pantalla;
        m.MargeSuperiorMDI = 48;
        m.DesplacamentSuperiorMDI = 16;
        m.AlcadaUtilMDI = 900;
        m.AmpladaPanellLateral = cas.Lateral;
        m.TopClientPrincipal = 30;
        EXPECT_EQ(LlocFinestraDialegsCampsExtra(cas.Modal, cas.Host, 330, m), cas.Esperat) << cas.Nom;
    }
}

// A handle is red only when all four conditions meet: it belongs to the first selected object, its
// kind is 0 or -1, at least two objects are selected and no frame is among them. Each refusal
// below breaks exactly one of them.
TEST(ExtraFieldDesignRules, HandleColours)
{
    EXPECT_TRUE(NodeMarcatgeVermell(true, 0, 2, false));
    EXPECT_TRUE(NodeMarcatgeVermell(true, -1, 2, false));
    EXPECT_FALSE(NodeMarcatgeVermell(true, 1, 2, false));
    EXPECT_FALSE(NodeMarcatgeVermell(false, 0, 2, false));
    EXPECT_FALSE(NodeMarcatgeVermell(true, 0, 1, false));
    EXPECT_FALSE(NodeMarcatgeVermell(true, 0, 3, true));
}

// ---- The surface over a host window

class Amfitrio : public QWidget {
public:
    // Builds the window the surface is laid over, with two pages and a button that carry object
    // names. Qt parenting owns everything created here: the page control and the button have this
    // widget as parent and addTab takes over the pages, so nothing is deleted by hand.
    Amfitrio()
    {
        resize(900, 600);
        Pagines = new tM72Pagecontrol(this);
        Pagines->setObjectName("PageControl");
        Pagines->setGeometry(4, 40, 892, 556);
        auto* mant = new QWidget;
        mant->setObjectName("Mant");
        Pagines->addTab(mant, "Mantenimiento");
        auto* edglo = new QWidget;
        edglo->setObjectName("EdGlo");
        Pagines->addTab(edglo, "Edición Global");
        auto* config = new QToolButton(this);
        config->setObjectName("BotoConfig");
        config->setGeometry(8, 6, 30, 30);
    }
    // Not an owning pointer: it is valid as long as the host lives. The Ctrl+PageDown test sends
    // its key here and reads the result from the surface's fPageControl.
    tM72Pagecontrol* Pagines;
};

class Superficie : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The texts have to be loaded first because later comparisons read them by number. If
        // loading fails, the assertion ends SetUp, the test body is skipped and TearDown runs with
        // the pointers still null.
        ASSERT_TRUE(Glob().Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        // A global hook, set before the surface is built and cleared in TearDown so that it does
        // not stay behind for tests outside this fixture.
        OnTextIdiomaCampsExtra = [](int n) { return GLOB()->Idioma->LlegeixSenseHint(n); };
        model = std::make_unique<tM72cExtraControls>("TXPRU", 3, 0, 0);
        // Each entry gives name, type, length and decimals. IMPORTE gets no object on a tab, which
        // is what lets the tree test check that unplaced fields are listed too.
        model->EstructuraBD.append({"NOTA", u'A', 10, 0, {}});
        model->EstructuraBD.append({"IMPORTE", u'N', 12, 2, {}});
        model->EstructuraBD.append({"OBSERV", u'M', 0, 0, {}});
        // The tests address the objects of this tab by the order they are added: 0 label, 1 field
        // NOTA, 2 memo, 3 frame. Adding one in between shifts the indices used with ControlDe and
        // Control throughout the fixture.
        tM72cExtraControlScrollbox& hoja = model->Pestanya(0);
        hoja.Texte = "Datos propios";
        auto& etiqueta = hoja.AfegeixControl<tM72cExtraControlStaticText>();
        etiqueta.Texte = "Nota";
        etiqueta.x = 10;
        etiqueta.y = 12;
        auto& nota = hoja.AfegeixControl<tM72cExtraControlEdit>();
        nota.Camp = "NOTA";
        nota.x = 120;
        nota.y = 10;
        auto& memo = hoja.AfegeixControl<tM72cExtraControlMemo>();
        memo.Camp = "OBSERV";
        memo.x = 120;
        memo.y = 60;
        memo.Amplada = 300;
        // 83 is 5 · 15 + 8, already a valid memo height, so the memo keeps it until a test drags a
        // handle.
        memo.Alcada = 83;
        auto& marc = hoja.AfegeixControl<tM72cExtraControlMarc>();
        marc.Texte = "Grupo";
        marc.x = 450;
        marc.y = 10;
        marc.Amplada = 200;
        marc.Alcada = 150;
        // The host exists and is shown before the surface is created on it, and Prepara receives
        // plain pointers to both host and model, which therefore have to outlive the surface.
        amfitrio = std::make_unique<Amfitrio>();
        amfitrio->show();
        disseny = new TM72cExtraFrameDisseny(amfitrio.get());
        disseny->Prepara(amfitrio.get(), model.get(), QColor(0, 128, 64), 3, false, true);
        disseny->CanviaEventsFormContenidora();
        // Lets the pending show and layout events run, so that the tests read settled positions
        // and sizes.
        QApplication::processEvents();
    }
    // The order matters: the surface holds pointers to the host and the model, so it goes first.
    // Deleting it is harmless when SetUp stopped early, since the pointer is then null.
    void TearDown() override
    {
        delete disseny;
        amfitrio.reset();
        model.reset();
        OnTextIdiomaCampsExtra = nullptr;
    }
    // Searches by object name inside the active tab's contents, so an object on another tab gives
    // null. Field controls are named CAMPO_EXTRA_ plus the field name.
    QWidget* Control(const char* parNom) const
    {
        return ContenidorScrollBox(disseny->ScrollBoxActiu())->findChild<QWidget*>(parNom);
    }
    // Goes from the model's first tab to the widget that represents the object, whatever tab is
    // active. The result is null if the object has no widget at that moment.
    QWidget* ControlDe(int parIndex) const
    {
        return qobject_cast<QWidget*>(model->Pestanya(0).Control(parIndex).fPtrControl.data());
    }
    // The mouse pressed on a control, moved through the displacements given (from the press
    // point) and released at the last; the moves reach the control from the screen position.
    void Arrossega(QWidget* parControl, const QList<QPoint>& parPassos, Qt::KeyboardModifiers parTecles = Qt::NoModifier)
    {
        // A memo is a scroll area, and its mouse events arrive at the viewport, not at the memo
        // itself.
        QWidget* diana = qobject_cast<tM72Memo*>(parControl) ? static_cast<tM72Memo*>(parControl)->viewport() : parControl;
        // The press point is kept in screen coordinates because the control moves under the mouse
        // during the drag. Each step is mapped back to local coordinates just before it is sent,
        // from wherever the control is by then. Steps are offsets from the press, not from the
        // previous step: {15, 10} and {30, 20} end 30 right and 20 down. The list must not be
        // empty.
        const QPoint inici = diana->mapToGlobal(QPoint(5, 5));
        QTest::mousePress(diana, Qt::LeftButton, parTecles, QPoint(5, 5));
        for (const QPoint& pas : parPassos) {
            QMouseEvent moviment(QEvent::MouseMove, diana->mapFromGlobal(inici + pas), inici + pas, Qt::NoButton,
                                 Qt::LeftButton, parTecles);
            QApplication::sendEvent(diana, &moviment);
        }
        const QPoint final = inici + parPassos.last();
        QMouseEvent amunt(QEvent::MouseButtonRelease, diana->mapFromGlobal(final), final, Qt::LeftButton, Qt::NoButton,
                          parTecles);
        QApplication::sendEvent(diana, &amunt);
    }
    // A mouse event on a widget at a screen position.
    static void Envia(QWidget* parWidget, QEvent::Type parTipus, QPoint parGlobal)
    {
        // Follows Qt's convention for the two button arguments: a move has no causing button but
        // the left one held, a release has the left one as cause and none held any more.
        QMouseEvent event(parTipus, parWidget->mapFromGlobal(parGlobal), parGlobal,
                          parTipus == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          parTipus == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(parWidget, &event);
    }
    void ArrossegaNode(tNodeMarcatge* parNode, QPoint parDesplacament)
    {
        // Taken once before the press, since the handle itself shifts while its object is resized.
        // The handle passed must exist, so the object has to be selected beforehand.
        const QPoint inici = parNode->mapToGlobal(QPoint(2, 2));
        Envia(parNode, QEvent::MouseButtonPress, inici);
        Envia(parNode, QEvent::MouseMove, inici + parDesplacament);
        Envia(parNode, QEvent::MouseButtonRelease, inici + parDesplacament);
    }
    // Finds the handle of one object by its kind. Empty entries in the list are skipped, and null
    // comes back when the object has no such handle, for example because it is not selected.
    tNodeMarcatge* Node(QWidget* parControl, int parTipus) const
    {
        for (const auto& node : disseny->NodesMarcatge())
            if (node && node->Objecte() == parControl && node->TipusResize == parTipus)
                return node;
        return nullptr;
    }

    std::unique_ptr<tM72cExtraControls> model;
    std::unique_ptr<Amfitrio> amfitrio;
    // Owned by the fixture and deleted in TearDown, before the host it was created on.
    TM72cExtraFrameDisseny* disseny = nullptr;
};

TEST_F(Superficie, TheSurfaceShowsTheTabsAndTheirObjectsInert)
{
    ASSERT_NE(disseny->fPageControl, nullptr);
    EXPECT_EQ(disseny->fPageControl->count(), 5);
    // Page 0 of the surface is a disabled one, so the model's tab 0 is page 1, which is also the
    // page shown at the start.
    EXPECT_FALSE(disseny->fPageControl->isTabEnabled(0));
    EXPECT_TRUE(disseny->fPageControl->isTabEnabled(1));
    EXPECT_EQ(disseny->fPageControl->tabText(1), "Datos propios");
    EXPECT_EQ(disseny->fPageControl->tabText(2), TextPrograma(3801));
    EXPECT_EQ(disseny->fPageControl->currentIndex(), 1);
    auto* nota = qobject_cast<tM72Edit*>(Control("CAMPO_EXTRA_NOTA"));
    ASSERT_NE(nota, nullptr);
    EXPECT_TRUE(nota->isReadOnly());
    EXPECT_EQ(nota->pos(), QPoint(120, 10));
    ASSERT_NE(qobject_cast<tM72Memo*>(Control("CAMPO_EXTRA_OBSERV")), nullptr);
    ASSERT_NE(disseny->FinestraObjectes, nullptr) << "the companion dialogs open with the surface";
    EXPECT_TRUE(disseny->FinestraObjectes->isVisible());
    // Top-level node 2 holds the fields, in the order of the structure; other tests reach IMPORTE
    // as its child 1 and rely on this.
    auto* arbre = disseny->FinestraObjectes->DlgEstructura->TreeView;
    ASSERT_EQ(arbre->topLevelItemCount(), 3);
    EXPECT_EQ(arbre->topLevelItem(2)->childCount(), 3) << "every field, placed or not";
    EXPECT_EQ(arbre->topLevelItem(2)->child(1)->text(0), "IMPORTE");
    EXPECT_TRUE(disseny->FinestraObjectes->DlgEstructura->EsIndependent(
        disseny->FinestraObjectes->DlgEstructura->ObjecteDeNode(arbre->topLevelItem(2)->child(1))));
    CapturaFinestra(amfitrio.get(), "Superficie");
    CapturaFinestra(disseny->FinestraObjectes, "Contenidor");
}

// Ctrl+PageDown skips disabled pages, ten at most: the page reached then is taken even disabled.
TEST_F(Superficie, CtrlPageDownTakesThePageReachedAfterTenDisabledOnes)
{
    tM72Pagecontrol* pagines = disseny->fPageControl;
    ASSERT_NE(pagines, nullptr);
    // Five pages at this point. The loops add 5 to 16 and disable 2 to 16, so nothing enabled lies
    // ahead of page 1, and four pages remain beyond 12: it is the step limit that ends the walk,
    // not the last page.
    const int abans = pagines->count();
    for (int i = 0; i < 12; ++i) {
        const int index = pagines->addTab(new QWidget, QStringLiteral("Inactiva %1").arg(i));
        pagines->setTabEnabled(index, false);
    }
    for (int i = 2; i < abans; ++i)
        pagines->setTabEnabled(i, false);
    pagines->setCurrentIndex(1);
    QKeyEvent tecla(QEvent::KeyPress, Qt::Key_PageDown, Qt::ControlModifier);
    QApplication::sendEvent(amfitrio->Pagines, &tecla);
    // From page 1: page 2 and ten more disabled ones passed, the twelfth step's page taken.
    EXPECT_EQ(pagines->currentIndex(), 12);
    EXPECT_FALSE(pagines->isTabEnabled(pagines->currentIndex()));
}

TEST_F(Superficie, MovesPastAnEdgeAreRefusedAndThatTravelIsLost)
{
    QWidget* nota = ControlDe(1);
    QWidget* etiqueta = ControlDe(0);
    // From (120, 10) to (150, 30), the last offset and not the sum of both. The model has to
    // follow the widget, which is why its coordinates are checked too.
    Arrossega(nota, {QPoint(15, 10), QPoint(30, 20)});
    EXPECT_EQ(nota->pos(), QPoint(150, 30));
    EXPECT_EQ(model->Pestanya(0).Control(1).x, 150);
    EXPECT_EQ(model->Pestanya(0).Control(1).y, 30);
    // 40 up passes the top: refused, and that travel is lost (the next 10 down count from there).
    Arrossega(nota, {QPoint(0, -40), QPoint(0, -30)});
    // The refused step still moves the reference point: from -40 to -30 is 10 down, and 30 + 10 =
    // 40. Measured from the press point the result would have been 30 - 30 = 0.
    EXPECT_EQ(nota->pos(), QPoint(150, 40));
    // Past the right edge of the scroll box.
    const int ample = disseny->ScrollBoxActiu()->viewport()->width();
    // One pixel beyond what fits, refused whole rather than cut to the edge. The next drag is one
    // pixel shorter and puts the right side exactly on the viewport's width.
    Arrossega(nota, {QPoint(ample - 150 - nota->width() + 1, 0)});
    EXPECT_EQ(nota->pos(), QPoint(150, 40));
    Arrossega(nota, {QPoint(ample - 150 - nota->width(), 0)});
    EXPECT_EQ(nota->x() + nota->width(), ample) << "up to the edge";
    // With the label in the selection the group moves only when both fit.
    Arrossega(nota, {QPoint(-(nota->x() - 150), 0)});
    QTest::mouseClick(etiqueta, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
    ASSERT_EQ(disseny->ComptaObjectesSeleccionats(false), 2);
    // Pressing a member of the selection without Shift keeps the group for the drag. The label
    // would end at 10 - 11 = -1, so the field stays where it is as well. With -10 the label
    // reaches 0 and both move, the field to 150 - 10 = 140 and 40 + 900 = 940.
    Arrossega(nota, {QPoint(-11, 0)});
    EXPECT_EQ(etiqueta->x(), 10) << "the label would pass the left edge";
    EXPECT_EQ(nota->x(), 150);
    Arrossega(nota, {QPoint(-10, 900)});
    EXPECT_EQ(etiqueta->pos(), QPoint(0, 912)) << "down has no limit";
    EXPECT_EQ(nota->pos(), QPoint(140, 940));
    EXPECT_EQ(model->Pestanya(0).Control(0).y, 912);
}

TEST_F(Superficie, TheFirstSelectedHandleIsRedUntilAFrameJoins)
{
    QWidget* etiqueta = ControlDe(0);
    QWidget* nota = ControlDe(1);
    QWidget* marc = ControlDe(3);
    QTest::mouseClick(nota, Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(disseny->ComptaObjectesSeleccionats(false), 1);
    EXPECT_FALSE(Node(nota, 0)->EsVermell()) << "one object: black";
    QTest::mouseClick(etiqueta, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
    ASSERT_EQ(disseny->ComptaObjectesSeleccionats(false), 2);
    EXPECT_TRUE(Node(nota, 0)->EsVermell());
    EXPECT_FALSE(Node(nota, 4)->EsVermell());
    // The label has a single marking kind, -1, which could be red, but it was selected second; the
    // field clicked first holds the red handle.
    EXPECT_FALSE(Node(etiqueta, -1)->EsVermell());
    QTest::mouseClick(marc, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
    EXPECT_EQ(disseny->ComptaObjectesSeleccionats(false), 3);
    // With true the count falls to 0 as soon as a frame is in the selection, while with false the
    // frame counts like the others.
    EXPECT_EQ(disseny->ComptaObjectesSeleccionats(true), 0);
    EXPECT_FALSE(Node(nota, 0)->EsVermell()) << "a frame joined";
    // Called directly, without opening the menu, because it is what brings the enabled state of
    // the actions up to date with the selection. Aligning is withdrawn when a frame is selected;
    // deleting is not.
    disseny->PopupMenuPopup();
    EXPECT_FALSE(disseny->AlineamentHoritzontal1->isEnabled());
    EXPECT_TRUE(disseny->Eliminar1->isEnabled());
    // A click on a selected object of the group, without moving, leaves it alone.
    QTest::mouseClick(etiqueta, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(disseny->ControlsSeleccionats(), QList<QWidget*>{etiqueta});
}

TEST_F(Superficie, AMemoResizesFromItsHandlesAndSnapsItsHeight)
{
    QWidget* memo = ControlDe(2);
    QTest::mouseClick(static_cast<tM72Memo*>(memo)->viewport(), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_EQ(memo->size(), QSize(300, 83));
    // The bottom handle up to 41 pixels high: 38 once released.
    ArrossegaNode(Node(memo, 5), QPoint(0, -42));
    EXPECT_EQ(memo->height(), 38);
    // 38 + 8 = 46, which is nearer to 53 than to 38. The drag of no distance that follows shows
    // that a height already snapped is left as it is.
    ArrossegaNode(Node(memo, 5), QPoint(0, 8));
    EXPECT_EQ(memo->height(), 53) << "46 becomes 53";
    ArrossegaNode(Node(memo, 5), QPoint(0, 0));
    EXPECT_EQ(memo->height(), 53);
    // 40 pixels or less is refused.
    ArrossegaNode(Node(memo, 3), QPoint(-260, 0));
    EXPECT_EQ(memo->width(), 300);
    // 300 - 259 = 41 is the narrowest width accepted. Unlike the height, the width is not snapped.
    ArrossegaNode(Node(memo, 3), QPoint(-259, 0));
    EXPECT_EQ(memo->width(), 41);
    // The cast relies on SetUp having added the memo as object 2.
    auto& objecte = static_cast<tM72cExtraControlMemo&>(model->Pestanya(0).Control(2));
    EXPECT_EQ(objecte.Amplada, 41);
    EXPECT_EQ(objecte.Alcada, 53);
    // A single-line field does not resize.
    QWidget* nota = ControlDe(1);
    QTest::mouseClick(nota, Qt::LeftButton, {}, QPoint(3, 3));
    const QSize mida = nota->size();
    // The single-line field does have a handle of kind 4, so the drag really takes place; it just
    // leaves the size unchanged.
    ArrossegaNode(Node(nota, 4), QPoint(30, 30));
    EXPECT_EQ(nota->size(), mida);
}

TEST_F(Superficie, ANewFieldIsNamedByItsTextAndDroppedOnTheTab)
{
    auto* estructura = disseny->FinestraObjectes->DlgEstructura;
    // Takes the first number so that the new field has to go on to 2. The entry is written
    // straight into the model, so the tree has to be rebuilt by hand.
    model->EstructuraBD.append({TextPrograma(3757) + "1", u'A', 5, 0, {}});
    estructura->ConstrueixArbre();
    // The click already appends the field to the structure with its default length of 10 and
    // starts a drag that waits for the drop; the checks that follow see this state before any
    // mouse event.
    disseny->BotoCamp->click();
    ASSERT_EQ(disseny->OperacioFrame, opAlta);
    ASSERT_TRUE(estructura->Arrossegant());
    const QString nom = TextPrograma(3757) + "2";
    EXPECT_EQ(model->EstructuraBD.last().NomCamp, nom) << "the next free number";
    EXPECT_EQ(model->EstructuraBD.last().Longitud, 10);
    QScrollArea* scroll = disseny->ScrollBoxActiu();
    // A free spot: the memo starts at x = 120 and ends at y = 143. The tab is not scrolled, so
    // viewport and content coordinates agree and the control's corner lands on this very point.
    const QPoint desti = scroll->viewport()->mapToGlobal(QPoint(40, 200));
    // The mouse events go to the tree's viewport even though the target is elsewhere on screen:
    // the tree runs the drag, and the drop is decided by the screen position.
    QWidget* vista = estructura->TreeView->viewport();
    Envia(vista, QEvent::MouseMove, desti);
    Envia(vista, QEvent::MouseButtonRelease, desti);
    EXPECT_FALSE(estructura->Arrossegant());
    EXPECT_EQ(disseny->OperacioFrame, opSeleccio);
    QWidget* control = ContenidorScrollBox(scroll)->findChild<QWidget*>("CAMPO_EXTRA_" + nom);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->pos(), QPoint(40, 200));
    EXPECT_EQ(disseny->ControlsSeleccionats(), QList<QWidget*>{control});
    // An addition dropped nowhere is undone.
    const qsizetype camps = model->EstructuraBD.size();
    disseny->BotoEtiqueta->click();
    // A release over the tree itself hits no tab, so the label just begun is withdrawn and the
    // operation goes back to selecting.
    Envia(vista, QEvent::MouseButtonRelease, vista->mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(model->EstructuraBD.size(), camps);
    EXPECT_EQ(model->Pestanya(0).ControlCount(), 5) << "four objects and the new field";
    EXPECT_EQ(disseny->OperacioFrame, opSeleccio);
}

TEST_F(Superficie, ThePropertyDialogKeepsTheTypeOfAnInitialFieldAndRefusesBadValues)
{
    auto* propietats = disseny->FinestraObjectes->DlgPropietats;
    QTest::mouseClick(ControlDe(1), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_TRUE(propietats->isVisible());
    ASSERT_NE(propietats->ComboTipus, nullptr);
    EXPECT_FALSE(propietats->ComboTipus->isEnabled()) << "NOTA existed when the design began";
    // The value typed into a property's editor and checked: the message it gave, empty when accepted.
    auto prova = [&](const char* parPropietat, const QString& parText, bool parRefusat = true) {
        tM72CampsExtraEditorPropietats* editor = propietats->Editor(parPropietat);
        // EXPECT followed by a plain return, because gtest's ASSERT macros need a function
        // returning void and this lambda returns the message.
        EXPECT_NE(editor, nullptr) << parPropietat;
        if (!editor)
            return QString();
        QString missatge;
        // The reply has to be arranged before the value is checked, since the message box is modal
        // and holds up the call until it is accepted. When acceptance is expected no reply is set
        // up.
        if (parRefusat)
            ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
                missatge = static_cast<TM72DLGF*>(parCaixa)->Texto->toPlainText();
                static_cast<TM72DLGF*>(parCaixa)->Aceptar->click();
            });
        editor->setText(parText);
        EXPECT_EQ(propietats->ValidaIAplica(editor, true), !parRefusat) << parPropietat;
        return missatge;
    };
    EXPECT_EQ(prova("longitud", "9"), TextPrograma(3733));
    EXPECT_EQ(static_cast<QLineEdit*>(propietats->Editor("longitud"))->text(), "10") << "back to its value";
    EXPECT_EQ(prova("camp", "A_B"), TextPrograma(3723));
    EXPECT_EQ(prova("camp", "IMPORTE"), TextPrograma(3720).arg("IMPORTE"));
    EXPECT_EQ(model->EstructuraBD.at(0).NomCamp, "NOTA");
    // A rename reaches the structure, the object and the control.
    prova("camp", "comentario", false);
    // The name typed in lower case is stored in upper case, and the object's Camp and the widget's
    // name change with it, so a search by the old widget name no longer finds it.
    EXPECT_EQ(model->EstructuraBD.at(0).NomCamp, "COMENTARIO");
    EXPECT_EQ(static_cast<tM72cExtraControlEdit&>(model->Pestanya(0).Control(1)).Camp, "COMENTARIO");
    EXPECT_EQ(ControlDe(1)->objectName(), "CAMPO_EXTRA_COMENTARIO");
    // The numeric field of the initial structure cannot lose decimals.
    disseny->FinestraObjectes->DlgEstructura->SeleccionaNomesNode(
        disseny->FinestraObjectes->DlgEstructura->TreeView->topLevelItem(2)->child(1));
    // The node was selected from code, so the change of active node is announced explicitly for
    // the property dialog to show IMPORTE. Its 2 decimals are what make 1 a refusal.
    disseny->FinestraObjectes->DlgEstructura->CanviatTreeNodeActiu();
    EXPECT_EQ(prova("decimals", "1"), TextPrograma(3735));
    EXPECT_EQ(prova("longitud", "16"), TextPrograma(3728));
    CapturaFinestra(disseny->FinestraObjectes, "Propiedades");
}

TEST_F(Superficie, ValueListRowsAreTakenOutWithCtrlDeleteAndTheOnlyRowIsEmptied)
{
    auto* propietats = disseny->FinestraObjectes->DlgPropietats;
    QTest::mouseClick(ControlDe(1), Qt::LeftButton, {}, QPoint(3, 3));
    QTableWidget* reixa = propietats->ReixaValors;
    ASSERT_NE(reixa, nullptr);
    // A reference into the model, not a copy, so each later comparison reads the list as the grid
    // has just left it.
    const auto& nota = static_cast<const tM72cExtraControlEdit&>(model->Pestanya(0).Control(1));
    // Typed as the user does: each cell written fires the grid's own check.
    const QList<QPair<QString, QString>> entrades{{"A", "Alta"}, {"B", "Baja"}, {"C", "Cese"}};
    // The grid grows as it is filled: once the last row has a value another empty one follows, so
    // the cells of row i + 1 exist by the next turn.
    for (int i = 0; i < entrades.size(); ++i) {
        reixa->item(i, 0)->setText(entrades.at(i).first);
        reixa->item(i, 1)->setText(entrades.at(i).second);
    }
    const QString sep(cM72SeparadorValorText), fi(cM72FinalEntradaValors);
    ASSERT_EQ(nota.Valors, "A" + sep + "Alta" + fi + "B" + sep + "Baja" + fi + "C" + sep + "Cese" + fi);
    ASSERT_EQ(reixa->rowCount(), 4) << "three entries and the empty row";
    // Each case gives the row to delete, the list expected afterwards and the number of rows left.
    // The cases build on each other: 4 rows stay 4 when the empty one is deleted, then B, A and C
    // go in turn (3, 2, 1), and a last deletion finds just the empty row and changes nothing.
    struct Cas {
        int Fila;
        QString Valors;
        int Files;
    };
    // The empty row last taken out leaves the list whole and an empty row last; the only row
    // left is emptied and stays.
    for (const Cas& cas : {Cas{3, nota.Valors, 4}, Cas{1, "A" + sep + "Alta" + fi + "C" + sep + "Cese" + fi, 3},
                           Cas{0, "C" + sep + "Cese" + fi, 2}, Cas{0, QString(), 1}, Cas{0, QString(), 1}}) {
        // The key acts on the current cell of the focused grid, so both are set again on each turn
        // because the previous deletion changed the rows.
        reixa->setFocus();
        reixa->setCurrentCell(cas.Fila, 0);
        QTest::keyClick(reixa, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(nota.Valors, cas.Valors) << "row " << cas.Fila;
        ASSERT_EQ(reixa->rowCount(), cas.Files);
        EXPECT_TRUE(reixa->item(cas.Files - 1, 0)->text().isEmpty()) << "an empty row stays last";
    }
}

TEST_F(Superficie, AFieldDroppedOnAnotherInTheTreeChangesTheFieldOrder)
{
    auto* estructura = disseny->FinestraObjectes->DlgEstructura;
    QTreeWidget* arbre = estructura->TreeView;
    QTreeWidgetItem* camps = arbre->topLevelItem(2);
    QWidget* vista = arbre->viewport();
    // OBSERV pressed (the drag starts) and released on NOTA.
    const QPoint origen = vista->mapToGlobal(arbre->visualItemRect(camps->child(2)).center());
    // Both points are taken before the press, while the tree still shows the initial order;
    // visualItemRect gives viewport coordinates, hence the mapping through the viewport.
    const QPoint desti = vista->mapToGlobal(arbre->visualItemRect(camps->child(0)).center());
    Envia(vista, QEvent::MouseButtonPress, origen);
    ASSERT_TRUE(estructura->Arrossegant());
    Envia(vista, QEvent::MouseMove, desti);
    Envia(vista, QEvent::MouseButtonRelease, desti);
    QStringList noms;
    for (const auto& camp : model->EstructuraBD)
        noms << camp.NomCamp;
    // The dragged field takes the place of the one it is dropped on, and the rest move down:
    // OBSERV goes from third to first. Tree and structure have to agree on the order.
    EXPECT_EQ(noms, (QStringList{"OBSERV", "NOTA", "IMPORTE"}));
    EXPECT_EQ(camps->child(0)->text(0), "OBSERV");
    EXPECT_EQ(model->Pestanya(0).ControlCount(), 4) << "nothing placed";
}

TEST_F(Superficie, ABandSelectsWhatItMeetsLeftmostFirst)
{
    QWidget* contingut = ContenidorScrollBox(disseny->ScrollBoxActiu());
    // The two corners may come in any order, since the band covers the rectangle between them.
    // They are given in the coordinates of the tab's contents.
    auto banda = [&](QPoint parDe, QPoint parA) {
        Envia(contingut, QEvent::MouseButtonPress, contingut->mapToGlobal(parDe));
        Envia(contingut, QEvent::MouseMove, contingut->mapToGlobal(parA));
        Envia(contingut, QEvent::MouseButtonRelease, contingut->mapToGlobal(parA));
    };
    // Drawn from right to left over the field and the label.
    banda(QPoint(200, 40), QPoint(5, 5));
    // The band covers x 5 to 200 and y 5 to 40, so the memo at y = 60 stays out. The label at x =
    // 10 precedes the field at x = 120 although the band began on the field's side; the order
    // matters because the first selected object gets the red handle.
    EXPECT_EQ(disseny->ControlsSeleccionats(), (QList<QWidget*>{ControlDe(0), ControlDe(1)}));
    EXPECT_EQ(disseny->FinestraObjectes->DlgEstructura->TreeView->selectedItems().size(), 2);
    banda(QPoint(700, 400), QPoint(750, 450));
    EXPECT_TRUE(disseny->ControlsSeleccionats().isEmpty());
    EXPECT_TRUE(disseny->FinestraObjectes->DlgPestanyes->TreeView->topLevelItem(0)->isSelected())
        << "a band over nothing marks the active tab";
}

TEST_F(Superficie, AlignmentsFollowTheReferenceOfEachKind)
{
    QWidget* etiqueta = ControlDe(0);
    QWidget* nota = ControlDe(1);
    QWidget* memo = ControlDe(2);
    QTest::mouseClick(nota, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(etiqueta, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
    QTest::mouseClick(static_cast<tM72Memo*>(memo)->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
    // Moves just the widget, leaving the model at 120, so that a memo that also starts at 120
    // visibly changes when aligned.
    nota->move(200, 10);
    disseny->PopupMenuPopup();
    ASSERT_TRUE(disseny->AlineamentHoritzontal1->isEnabled());
    // The horizontal action lines up left sides and the vertical one tops. The field was clicked
    // first and is the reference for the memo; the label, the only one of its kind, has nothing to
    // follow and keeps x = 10.
    disseny->AlineamentHoritzontal1->trigger();
    EXPECT_EQ(memo->x(), 200) << "the first non-label's left";
    EXPECT_EQ(etiqueta->x(), 10) << "the label is its own reference";
    EXPECT_EQ(model->Pestanya(0).Control(2).x, 200);
    disseny->AlineamentVertical1->trigger();
    EXPECT_EQ(memo->y(), 10);
    EXPECT_EQ(model->Pestanya(0).Control(2).y, 10);
}

TEST_F(Superficie, TheConfigurationFileIsReadByElementTreeAndAWrongOneIsRefused)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    // The accented letter matters: it takes different bytes in ISO-8859-1 and in UTF-8, so a file
    // whose content did not match its declared encoding would not read back the same.
    model->EstructuraBD[0].Predefinit = "'Sí'";
    const QString fitxer = carpeta.filePath("campos");
    auto* contenidor = disseny->FinestraObjectes;
    // First a name whose file cannot be created (no file can be made in /proc): told, and the
    // dialog again.
    // Through the export button: first a name the dialog takes but whose file cannot be created
    // (with ".XML" it is longer than a file name may be): told, and the dialog again.
    const QString llarg(252, u'a');
    QString missatge;
    int dialegs = 0;
    // A std::function rather than auto, because the lambda hands itself over again by name. It is
    // captured by reference and is used while click() runs, so it stays alive long enough.
    std::function<void(QWidget*)> aten = [&](QWidget* parModal) {
        if (auto* caixa = qobject_cast<TM72DLGF*>(parModal)) {
            missatge = caixa->Texto->toPlainText();
            // Arranged again before accepting the message, as the file dialog reopens from inside
            // the same export call and would otherwise wait unanswered.
            ResponModal(aten);
            caixa->Aceptar->click();
            return;
        }
        auto* dialeg = qobject_cast<QFileDialog*>(parModal);
        ASSERT_NE(dialeg, nullptr);
        ++dialegs;
        if (dialegs == 1)
            CapturaFinestra(dialeg, "Exportar");
        dialeg->setDirectory(carpeta.path());
        // This is the object name Qt gives the line edit of its own file dialog, so the search
        // depends on that dialog being used and not the system's.
        auto* nom = dialeg->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nom, nullptr);
        nom->setText(dialegs == 1 ? llarg : QStringLiteral("campos"));
        // Only the first round expects another modal window, the message about the name that could
        // not be created. After the second name the export ends and no reply is left pending.
        if (dialegs == 1)
            ResponModal(aten);
        // QFileDialog declares accept() as protected, while it is public in QDialog. Calling
        // through the base class is allowed and still runs the file dialog's own version.
        static_cast<QDialog*>(dialeg)->accept();
    };
    ResponModal(aten);
    contenidor->BotoExportar->click();
    EXPECT_EQ(dialegs, 2);
    EXPECT_TRUE(missatge.contains(llarg + ".XML")) << missatge.toStdString();
    ASSERT_TRUE(QFile::exists(fitxer + ".XML")) << "a name without extension gets .XML";

    QProcess python;
    // Python checks the raw opening bytes before parsing, and a failed assert there shows up as a
    // non-zero exit code. It prints three lines about the table and one for each tab.
    python.start("python3", {"-c", R"(
import sys, xml.etree.ElementTree as ET
raw = open(sys.argv[1], 'rb').read()
assert raw.startswith(b'<?xml version="1.0" encoding="ISO-8859-1"?>'), raw[:60]
root = ET.fromstring(raw)
print(root.tag, root.find('VERSION').text, root.find('nombre_tabla').text)
print(','.join(d.find('nombre').text + ':' + d.find('tipo').text for d in root.find('estructuraBD')))
print(root.find('estructuraBD')[0].find('predefinido').text)
for hoja in root.findall('hoja'):
    print(hoja.find('nombre').text, ' '.join(c.tag for c in hoja if c.tag != 'nombre'))
)", fitxer + ".XML"});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QStringList linies = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split('\n');
    // Three lines of table data plus three tabs. The empty tabs print their name followed by a
    // blank, which is why those lines are trimmed before comparing.
    ASSERT_EQ(linies.size(), 6) << linies.join("|").toStdString();
    EXPECT_EQ(linies.at(0), "c_extra 000001 TXPRU");
    EXPECT_EQ(linies.at(1), "NOTA:A,IMPORTE:N,OBSERV:M");
    EXPECT_EQ(linies.at(2), "'Sí'") << "ISO-8859-1 read back";
    EXPECT_EQ(linies.at(3), "Datos propios etiqueta editor memo marco") << "labels first";
    EXPECT_EQ(linies.at(4).trimmed(), TextPrograma(3801)) << "empty tabs last";
    EXPECT_EQ(linies.at(5).trimmed(), TextPrograma(3801));

    // A wrong root and a wrong version: 3763, model untouched.
    for (const QByteArray& document :
         {QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><otro><VERSION>000001</VERSION></otro>"),
          QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><c_extra><VERSION>000002</VERSION>"
                     "<estructuraBD/></c_extra>")}) {
        QFile malament(carpeta.filePath("malo.xml"));
        ASSERT_TRUE(malament.open(QIODevice::WriteOnly | QIODevice::Truncate));
        malament.write(document);
        // Closed before the import so that the contents have reached the file; Truncate lets both
        // documents use the same name without remains of the first.
        malament.close();
        const tM72cExtraEstructura abans = model->EstructuraBD;
        QString refus;
        ResponModal("TM72DLGF", [&](QWidget* parCaixa) {
            refus = static_cast<TM72DLGF*>(parCaixa)->Texto->toPlainText();
            static_cast<TM72DLGF*>(parCaixa)->Aceptar->click();
        });
        EXPECT_FALSE(contenidor->ImportaFitxer(carpeta.filePath("malo.xml")));
        EXPECT_EQ(refus, TextPrograma(3763));
        EXPECT_EQ(model->EstructuraBD, abans);
        EXPECT_EQ(model->Pestanya(0).ControlCount(), 4);
    }

    // The file written is taken back whole.
    model->EstructuraBD.removeLast();
    // OBSERV was taken out of the structure just before, so the three fields can only come from
    // the import, and its control is found because the tabs were built again from the file.
    EXPECT_TRUE(contenidor->ImportaFitxer(fitxer + ".XML"));
    EXPECT_EQ(model->EstructuraBD.size(), 3);
    EXPECT_NE(Control("CAMPO_EXTRA_OBSERV"), nullptr) << "the tabs are rebuilt";
}

}  // namespace
