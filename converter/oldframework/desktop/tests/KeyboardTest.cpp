// The on-screen keyboard after the converter's start-up, shown by MostraTeclatPantalla inside a
// terminal's entry window: the character sets, typing into the focused typed edit, its own text
// field, the Enter hook, the scaled, flat and pocket layouts, and hiding.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61BOTO.Marc.h"
#include "M61Edit.h"
#include "M61TECVF.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Tests run in a fixed order: SetUp starts the framework, ObreFinestra opens and focuses a window,
// MostraTeclatPantalla picks the layout, and then Tecla and Prem can reach the keys. The number
// given to MostraTeclatPantalla chooses what appears: 0 hides, 1 is the full keyboard, 2 adds its
// text field, 3 is the flat or scaled layout and 5 the pocket one.
class OnScreenKeyboard : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
    }
    void TearDown() override
    {
        // The window goes while the framework is still started. Left to the unique_ptr, it would
        // be destroyed with the fixture, after the framework's own TearDown.
        form_.reset();
        StartedFramework::TearDown();
    }

    // A terminal's entry window parW x parH with a name and an amount, the name focused.
    void ObreFinestra(int parW = 760, int parH = 420)
    {
        form_ = std::make_unique<QWidget>();
        form_->setObjectName(QStringLiteral("TPVENTRADAF"));
        form_->setWindowTitle(QStringLiteral(" Entrada de datos"));
        form_->resize(parW, parH);
        auto* etiqueta = new QLabel(QStringLiteral("Nombre del cliente:"), form_.get());
        etiqueta->setGeometry(12, 15, 150, 18);
        nom_ = new TM61Edit(form_.get());
        nom_->setObjectName(QStringLiteral("NOMBRE"));
        nom_->setMaxLength(30);
        nom_->setGeometry(170, 12, 250, 22);
        boto_ = new QPushButton(QStringLiteral("Aceptar"), form_.get());
        boto_->setGeometry(440, 11, 90, 24);
        form_->show();
        form_->activateWindow();
        // The window is made active before the focus is set, because hasFocus() holds only in the
        // active window. The keys type into the focused edit, so every test depends on this.
        QApplication::setActiveWindow(form_.get());
        nom_->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(nom_->hasFocus());
    }

    // The keyboard must have been shown once before this call, since the pointer from
    // TeclatPantalla() is used unchecked. Keys are looked up afresh by name, so callers hold no
    // key from an earlier layout.
    tW20BotoTPV* Tecla(const char* parNom) const { return TeclatPantalla()->Tecla(QString::fromLatin1(parNom)); }
    // Clicks the keys in turn and lets their characters reach the edit.
    void Prem(std::initializer_list<const char*> parTecles) const
    {
        for (const char* nom : parTecles) {
            tW20BotoTPV* tecla = Tecla(nom);
            ASSERT_NE(tecla, nullptr) << nom;
            tecla->click();
        }
        // One pass of the event loop after the last click is enough, and the text of the edit may
        // be compared only after it.
        QApplication::processEvents();
    }
    QStringList CaptionsPOD(std::initializer_list<const char*> parTecles) const
    {
        QStringList captions;
        // Names must exist here, as there is no null check. Captions keep the order of the names,
        // so the list can be compared whole.
        for (const char* nom : parTecles)
            captions << Tecla(nom)->text();
        return captions;
    }

    std::unique_ptr<QWidget> form_;
    // The window owns both controls; these pointers dangle once form_ is reset.
    TM61Edit* nom_ = nullptr;
    QPushButton* boto_ = nullptr;
};

TEST_F(OnScreenKeyboard, TheFullKeyboardTypesIntoTheFocusedEditAndShiftSwitchesItsSet)
{
    ObreFinestra();
    MostraTeclatPantalla(1);
    TM61TECVF* teclat = TeclatPantalla();
    ASSERT_NE(teclat, nullptr);
    EXPECT_EQ(teclat->parentWidget(), form_.get());
    EXPECT_TRUE(teclat->isVisible());
    EXPECT_FALSE(teclat->PanellBusca->isVisible());
    // At the bottom of the window, centred on it.
    EXPECT_EQ(teclat->geometry().bottom(), form_->height() - 1);
    // The position is relative to the window, the keyboard being its child. With a height of 420
    // its last row of pixels is 419.
    EXPECT_EQ(teclat->x(), (form_->width() - teclat->width()) / 2);
    EXPECT_TRUE(teclat->EstatMajuscules);
    EXPECT_EQ(Tecla("SpeedButtonQ")->text(), QStringLiteral("Q"));
    EXPECT_EQ(Tecla("SpeedButton7")->text(), QStringLiteral("7"));
    EXPECT_EQ(Tecla("SpeedButtonMES")->text(), QStringLiteral("["));
    CapturaFinestra(form_.get(), QStringLiteral("teclado_completo_mayusculas"));

    Prem({"SpeedButtonP", "SpeedButtonE", "SpeedButtonENYE", "SpeedButtonA", "SpeedButtonESPAI", "SpeedButton1"});
    EXPECT_EQ(nom_->text(), QStringLiteral("PEÑA 1"));
    EXPECT_TRUE(nom_->hasFocus()) << "the keys take no focus";

    // Shift latches: one click changes the set and it stays changed for the following keys, until
    // either of the two Shift keys is clicked.
    Prem({"SpeedButtonMAYUS1"});
    EXPECT_FALSE(teclat->EstatMajuscules);
    EXPECT_EQ(Tecla("SpeedButtonQ")->text(), QStringLiteral("q"));
    EXPECT_EQ(Tecla("SpeedButton7")->text(), QStringLiteral("/"));
    EXPECT_EQ(Tecla("SpeedButtonAOPETITES")->text(), QStringLiteral("ª"));
    EXPECT_EQ(Tecla("SpeedButtonCOMA")->text(), QStringLiteral(";"));
    CapturaFinestra(form_.get(), QStringLiteral("teclado_completo_minusculas"));
    // Backspace takes the "1" off "PEÑA 1", leaving "PEÑA " with its blank; "/" and "b" from the
    // second set then give "PEÑA /b".
    Prem({"SpeedButtonRETRO", "SpeedButton7", "SpeedButtonB"});
    EXPECT_EQ(nom_->text(), QStringLiteral("PEÑA /b"));
    Prem({"SpeedButtonMAYUS2"});
    EXPECT_TRUE(teclat->EstatMajuscules);
    EXPECT_EQ(Tecla("SpeedButtonQ")->text(), QStringLiteral("Q"));

    // Without a typed edit focused in the window, the keys do nothing.
    boto_->setFocus();
    QApplication::processEvents();
    Prem({"SpeedButtonZ", "SpeedButtonMAYUS1"});
    EXPECT_EQ(nom_->text(), QStringLiteral("PEÑA /b"));
    // Shift is ignored like the letters: the capitals set by SpeedButtonMAYUS2 are still on.
    EXPECT_TRUE(teclat->EstatMajuscules);
}

TEST_F(OnScreenKeyboard, ItsOwnTextFieldAndTheEnterHook)
{
    ObreFinestra();
    MostraTeclatPantalla(2);
    TM61TECVF* teclat = TeclatPantalla();
    ASSERT_NE(teclat, nullptr);
    EXPECT_TRUE(teclat->PanellBusca->isVisible());
    // 306 pixels in all, measured inside the frame.
    EXPECT_EQ(teclat->contentsRect().height(), 65 + 241);
    // Backspace on an empty field leaves it empty; the keys go into the field, not the edit.
    Prem({"SpeedButtonRETRO", "SpeedButtonR", "SpeedButtonO", "SpeedButtonS", "SpeedButtonA", "SpeedButtonRETRO"});
    EXPECT_EQ(teclat->EditBusca->text(), QStringLiteral("ROS"));
    EXPECT_EQ(nom_->text(), QString());
    CapturaFinestra(form_.get(), QStringLiteral("teclado_con_texto"));

    int intros = 0;
    // The hook captures this test's locals by reference, so it has to be cleared before the test
    // ends; the keyboard object outlives its hiding.
    teclat->OnPulsaIntro = [&](TM61TECVF* parSender) {
        EXPECT_EQ(parSender, teclat);
        ++intros;
    };
    // Showing it again in another form reuses the same keyboard and keeps its hook, which is why
    // the count below reaches 1.
    MostraTeclatPantalla(1);
    Prem({"SpeedButtonINTRO"});
    EXPECT_EQ(intros, 1);
    EXPECT_TRUE(nom_->hasFocus()) << "Enter went to the hook, not to the edit";
    // Without its hook Enter reaches the edit, which moves to the next control.
    teclat->OnPulsaIntro = nullptr;
    Prem({"SpeedButtonINTRO"});
    EXPECT_FALSE(nom_->hasFocus());

    MostraTeclatPantalla(0);
    EXPECT_FALSE(teclat->isVisible());
    // Without a parent, the keyboard is not deleted along with the window.
    EXPECT_EQ(teclat->parentWidget(), nullptr);
    EXPECT_EQ(TeclatPantalla(), teclat) << "hidden, not freed";
}

TEST_F(OnScreenKeyboard, TheScaledLayoutFillsItsRectangle)
{
    ObreFinestra(1500, 620);
    // A QRect built from two points includes both corners, so adding 1419 and 483 gives 1420 x
    // 484. It is set before showing, and it fits the window: 40 + 1420 = 1460 of 1500, and 100 +
    // 484 = 584 of 620.
    RectangleTeclatPantalla() = QRect(QPoint(40, 100), QPoint(40 + 1419, 100 + 483));
    // Outside the hand-held and terminal modes the flat layout is the scaled one.
    MostraTeclatPantalla(3);
    TM61TECVF* teclat = TeclatPantalla();
    ASSERT_NE(teclat, nullptr);
    EXPECT_EQ(teclat->TipusTeclat, 4);
    EXPECT_EQ(teclat->geometry(), QRect(40, 100, 1420, 484));
    EXPECT_EQ(Tecla("SpeedButton1")->geometry(), QRect(116, 22, 88, 88));
    // The right-hand column mirrors the left margin, less one pixel. A key 88 wide with a margin
    // of 20 would start at 1420 - 88 - 20 + 1 = 1313. The three keys share this left edge, taken
    // from the width of SpeedButtonRETRO.
    const int esquerra = 1420 - Tecla("SpeedButtonRETRO")->width() - Tecla("SpeedButtonAOPETITES")->x() + 1;
    EXPECT_EQ(Tecla("SpeedButtonRETRO")->x(), esquerra);
    EXPECT_EQ(Tecla("SpeedButtonINTRO")->x(), esquerra);
    EXPECT_EQ(Tecla("SpeedButtonESC")->x(), esquerra);
    EXPECT_EQ(Tecla("SpeedButtonQ")->font().family(), QStringLiteral("Arial"));
    EXPECT_FALSE(DibuixPropiTeclesTerminal());
    CapturaFinestra(form_.get(), QStringLiteral("teclado_escalado"));
    Prem({"SpeedButtonM", "SpeedButtonI"});
    EXPECT_EQ(nom_->text(), QStringLiteral("MI"));
}

TEST_F(OnScreenKeyboard, TheFlatLayoutOfATerminalTypesFromItsPanels)
{
    // The mode has to be set before the keyboard is shown: the same request 3 gives layout 3 here
    // and layout 4 without it.
    M61GLOB->ModeTerminal = QStringLiteral("S");
    ObreFinestra(760, 420);
    RectangleTeclatPantalla() = QRect(QPoint(27, 150), QPoint(27 + 704, 150 + 259));
    MostraTeclatPantalla(3);
    TM61TECVF* teclat = TeclatPantalla();
    ASSERT_NE(teclat, nullptr);
    EXPECT_EQ(teclat->TipusTeclat, 3);
    // The fixed positions below hold for this width only, so the test stops if it differs.
    ASSERT_EQ(teclat->width(), 705);
    // Each panel looked up here carries the name of its key with a "P" in front.
    TM61PanellTecla* q = teclat->PanellPla(QStringLiteral("PSpeedButtonQ"));
    ASSERT_NE(q, nullptr);
    // A fifth of the height of 260 is 52, so Q, in the second row, starts at 53 and is 52 high.
    EXPECT_EQ(q->geometry(), QRect(25, 260 / 5 + 1, 47, 260 / 5));
    EXPECT_EQ(q->Caption(), QStringLiteral("Q"));
    EXPECT_EQ(teclat->PanellPla(QStringLiteral("PSpeedButtonMAYUS1"))->Caption(), QStringLiteral("MAY"));
    EXPECT_FALSE(Tecla("SpeedButtonQ")->isVisible()) << "the panels stand for the keys";
    CapturaFinestra(form_.get(), QStringLiteral("teclado_plano"));

    QTest::mousePress(q, Qt::LeftButton);
    EXPECT_EQ(q->palette().color(QPalette::Window), QColor(Qt::black));
    QTest::mouseRelease(q, Qt::LeftButton);
    EXPECT_EQ(q->palette().color(QPalette::Window), QColor(Qt::white));
    // Shift on one panel rewrites the captions of the others at once, with no event pass needed.
    QTest::mouseClick(teclat->PanellPla(QStringLiteral("PSpeedButtonMAYUS2")), Qt::LeftButton);
    EXPECT_EQ(q->Caption(), QStringLiteral("q"));
    EXPECT_EQ(teclat->PanellPla(QStringLiteral("PSpeedButton1"))->Caption(), QStringLiteral("!"));
    QApplication::processEvents();
    // Q was clicked before Shift, so it arrives as a capital, and Shift itself adds no character.
    EXPECT_EQ(nom_->text(), QStringLiteral("Q"));
}

TEST_F(OnScreenKeyboard, ThePocketKeyboardTurnsItsPages)
{
    ObreFinestra(760, 420);
    RectangleTeclatPantalla() = QRect(QPoint(131, 170), QPoint(131 + 497, 170 + 240));
    MostraTeclatPantalla(5);
    TM61TECVF* teclat = TeclatPantalla();
    ASSERT_NE(teclat, nullptr);
    EXPECT_TRUE(teclat->PanellTeclatPOD->isVisible());
    EXPECT_EQ(teclat->palette().color(QPalette::Window), QColor(Qt::black));
    // The names give row and column: SB38 is row 3, column 8. The width of 498 makes ten columns
    // of 49 with 8 left over, and this key takes two columns and the remainder: 392 + 106 = 498.
    EXPECT_EQ(Tecla("SB38")->geometry(), QRect(8 * 49, 3 * 60, 2 * 49 + 8, 60));
    EXPECT_EQ(CaptionsPOD({"SB00", "SB10", "SB27", "SB31", "SB33"}),
              QStringList({"Q", "A", "Ñ", "123", " "}));
    CapturaFinestra(form_.get(), QStringLiteral("teclado_bolsillo_letras"));

    // SB31 goes between letters and numbers. SB30 depends on the page: Shift on the letters, "#+="
    // to the symbols from the numbers, and "123" back again.
    Prem({"SB31"});
    EXPECT_EQ(CaptionsPOD({"SB00", "SB16", "SB18", "SB30", "SB31"}), QStringList({"1", "€", "@", "#+=", "Abc"}));
    CapturaFinestra(form_.get(), QStringLiteral("teclado_bolsillo_numeros"));
    Prem({"SB30"});
    EXPECT_EQ(CaptionsPOD({"SB00", "SB11", "SB18", "SB30"}), QStringList({"[", "\\", "¥", "123"}));
    CapturaFinestra(form_.get(), QStringLiteral("teclado_bolsillo_simbolos"));
    Prem({"SB30"});
    EXPECT_EQ(Tecla("SB00")->text(), QStringLiteral("1"));
    // SB16 types "€" from the numbers page before SB31 leaves it; the page keys themselves type
    // nothing.
    Prem({"SB16", "SB31"});
    EXPECT_EQ(Tecla("SB00")->text(), QStringLiteral("Q")) << "back to the letters in capitals";
    // Shift on the letters page switches the full keyboard's set too.
    Prem({"SB30"});
    EXPECT_EQ(Tecla("SB00")->text(), QStringLiteral("q"));
    EXPECT_EQ(Tecla("SpeedButtonQ")->text(), QStringLiteral("q"));
    // In small letters SB01 gives "w", SB33 a blank and SB19 takes that blank away, so "€" becomes
    // "€w".
    Prem({"SB01", "SB33", "SB19"});
    EXPECT_EQ(nom_->text(), QStringLiteral("€w"));
}

}  // namespace
