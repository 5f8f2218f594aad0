// The old typed edit in a window after the converter's start-up: typing through its rules,
// Enter and Backspace through the tab order, the check on leaving, the window's form keys,
// the locked state, the filtered paste that leaves the clipboard alone, and its look.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61BOTO.h"
#include "M61Edit.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A process dialog's form: it records the keys that reach it.
class FormulariProva : public QWidget {
public:
    // Keys land here in the order they arrive, so a test can check both which key got through and
    // how many times.
    QList<int> Tecles;

protected:
    // The base handler is not called, so the event stays accepted and goes no further up than this
    // form.
    void keyPressEvent(QKeyEvent* event) override { Tecles.append(event->key()); }
};

// The edits are created in the order date, amount, hour, locked company, name, and that creation
// order is the tab order the tests count on. Adding or moving an edit in SetUp changes where Enter
// and Backspace land.
class TypedEdit : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        form_ = std::make_unique<FormulariProva>();
        form_->setObjectName(QStringLiteral("PROVAEDITF"));
        form_->resize(420, 260);
        auto afegeix = [this](const char* nom, TM61TipusEdit tipus, int y, int longitud, const char* etiqueta) {
            auto* label = new QLabel(QString::fromUtf8(etiqueta), form_.get());
            label->setGeometry(12, y + 3, 150, 18);
            auto* edit = new TM61Edit(form_.get());
            edit->setObjectName(QString::fromLatin1(nom));
            edit->PosaEditTipus(tipus);
            edit->setMaxLength(longitud);
            // The width follows the length: 8 characters give 71 pixels, 25 give 207.
            edit->setGeometry(170, y, 8 * longitud + 7, 22);
            return edit;
        };
        data_ = afegeix("FECHA", TM61TipusEdit::tData, 12, 8, "Fecha de alta:");
        import_ = afegeix("IMPORTE", TM61TipusEdit::tMoneda, 42, 10, "Importe:");
        // Two decimals is what cuts "-12,345" to "-12,34" in the typing test and lays "-0" out as
        // "0,00" when the field is left.
        import_->PosaDecimals(2);
        hora_ = afegeix("HORA", TM61TipusEdit::tHora, 72, 5, "Hora:");
        bloquejat_ = afegeix("EMPRESA", TM61TipusEdit::tNumericPositiu, 102, 5, "Empresa (bloqueada):");
        bloquejat_->setText(QStringLiteral("12"));
        bloquejat_->PosaBloquejat(true);
        nom_ = afegeix("NOMBRE", TM61TipusEdit::tCaracter, 132, 25, "Nombre:");
        nom_->PosaTipusBoto(TM61TipusBotoDinsEdit::TbDropDown);
        form_->show();
        form_->activateWindow();
        // A widget only reports hasFocus() while its window is the active one, so without an
        // active window each Enfoca() would fail.
        QApplication::setActiveWindow(form_.get());
    }
    void TearDown() override
    {
        // The edits are children of the form and die with it, while the framework they were
        // created under is still up. The raw pointers must not be used after this.
        form_.reset();
        StartedFramework::TearDown();
    }

    // The Tab reason makes a line edit select its whole text, which the insert button's test
    // relies on. A failed ASSERT here only leaves this helper; the calling test goes on.
    void Enfoca(TM61Edit* parEdit)
    {
        parEdit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(parEdit->hasFocus()) << parEdit->objectName().toStdString();
    }

    std::unique_ptr<FormulariProva> form_;
    TM61Edit *data_ = nullptr, *import_ = nullptr, *hora_ = nullptr, *bloquejat_ = nullptr, *nom_ = nullptr;
};

TEST_F(TypedEdit, TypingGoesThroughTheRulesOfItsType)
{
    Enfoca(data_);
    QTest::keyClicks(data_, QStringLiteral("5/3/"));
    // The first slash completes the day with a space, " 5/", and the second completes the month
    // with a zero, "03/".
    EXPECT_EQ(data_->text(), QStringLiteral(" 5/03/"));

    Enfoca(import_);
    QTest::keyClicks(import_, QStringLiteral("-12,345"));
    // The third decimal is refused as it is typed; the value is cut, not rounded.
    EXPECT_EQ(import_->text(), QStringLiteral("-12,34"));
    EXPECT_TRUE(import_->alignment() & Qt::AlignRight);

    // Up on 23:59 steps the part under the caret.
    Enfoca(hora_);
    hora_->setText(QStringLiteral("23:59"));
    // The caret is in the minutes here: 59 wraps to 00 and the hour stays at 23. With the caret at
    // 0 it is the hour that wraps, 23 to 00, and the minutes stay at 59.
    hora_->setCursorPosition(4);
    QTest::keyClick(hora_, Qt::Key_Up);
    EXPECT_EQ(hora_->text(), QStringLiteral("23:00"));
    hora_->setText(QStringLiteral("23:59"));
    hora_->setCursorPosition(0);
    QTest::keyClick(hora_, Qt::Key_Up);
    EXPECT_EQ(hora_->text(), QStringLiteral("00:59"));
}

TEST_F(TypedEdit, EnterAndBackspaceMoveThroughTheTabOrder)
{
    // Enter in an empty date passes its check and moves on.
    Enfoca(data_);
    QTest::keyClick(data_, Qt::Key_Return);
    EXPECT_TRUE(import_->hasFocus());
    // A wrong date keeps the focus.
    Enfoca(data_);
    // February has no day 31, so the check refuses the date although its layout is right.
    data_->setText(QStringLiteral("31/02/19"));
    QTest::keyClick(data_, Qt::Key_End);
    QTest::keyClick(data_, Qt::Key_Return);
    EXPECT_TRUE(data_->hasFocus());
    // Backspace in the first control does not wrap round to the last.
    data_->clear();
    QTest::keyClick(data_, Qt::Key_Backspace);
    EXPECT_TRUE(data_->hasFocus());
    // Backspace at the start of the second goes back to the first.
    Enfoca(import_);
    // The amount is still empty, so its caret is at the start and Backspace has nothing to delete.
    QTest::keyClick(import_, Qt::Key_Backspace);
    EXPECT_TRUE(data_->hasFocus());
}

// Locked is not the same as disabled: isEnabled() stays true, yet Enter from the hour skips the
// company and lands on the name, and even a direct setFocus() is refused until the lock is taken
// off.
TEST_F(TypedEdit, ALockedEditReadsEnabledButTakesNoFocus)
{
    EXPECT_TRUE(bloquejat_->isEnabled());
    Enfoca(hora_);
    QTest::keyClick(hora_, Qt::Key_Return);
    EXPECT_TRUE(nom_->hasFocus());
    bloquejat_->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(bloquejat_->hasFocus());
    bloquejat_->PosaBloquejat(false);
    Enfoca(bloquejat_);
}

TEST_F(TypedEdit, WithManualEnterTheFormReceivesEnter)
{
    import_->ManualIntroRetro = true;
    Enfoca(import_);
    QTest::keyClick(import_, Qt::Key_Return);
    EXPECT_TRUE(import_->hasFocus());
    // Exactly one Return reaches the form, and the focus stays where it was: with the flag set the
    // edit neither moves on nor keeps the key for itself.
    EXPECT_EQ(form_->Tecles, QList<int>{Qt::Key_Return});
}

TEST_F(TypedEdit, LeavingChecksAndLaysOutTheValue)
{
    QStringList vistos;
    // The handler gets the edit's object name and its text, and returning false refuses the value.
    // Here only "13" is refused.
    import_->OnValida = [&](const QString& parSender, QString& parValor) {
        vistos << parSender + u'=' + parValor;
        return parValor != QLatin1String("13");
    };
    Enfoca(import_);
    QTest::keyClicks(import_, QStringLiteral("13"));
    hora_->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(import_->hasFocus());  // refused: back to the field
    // One entry only: sending the focus back to the field does not run the check a second time.
    EXPECT_EQ(vistos, QStringList{QStringLiteral("IMPORTE=13")});
    // Selecting first makes the typed "-0" replace the refused "13" instead of being added to it.
    import_->selectAll();
    QTest::keyClicks(import_, QStringLiteral("-0"));
    hora_->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(hora_->hasFocus());
    // The accepted value is laid out with its two decimals, and a zero loses its minus sign.
    EXPECT_EQ(import_->text(), QStringLiteral("0,00"));
}

TEST_F(TypedEdit, PasteInsertsTheFilteredTextAndLeavesTheClipboardAlone)
{
    auto* dades = new QMimeData;
    QImage imatge(4, 4, QImage::Format_RGB32);
    imatge.fill(Qt::red);
    dades->setImageData(imatge);
    dades->setText(QStringLiteral("1.234,567"));
    // The clipboard takes ownership of the data object, so the test does not delete it.
    QApplication::clipboard()->setMimeData(dades);
    Enfoca(import_);
    import_->setText(QStringLiteral("5,1"));
    import_->setCursorPosition(0);
    QTest::keyClick(import_, Qt::Key_V, Qt::ControlModifier);
    // What gets in is "1234", put before the "5,1" already there: the thousands point, the second
    // comma and the digits after it are left out.
    EXPECT_EQ(import_->text(), QStringLiteral("12345,1"));
    const QMimeData* despres = QApplication::clipboard()->mimeData();
    ASSERT_NE(despres, nullptr);
    // The image is the witness: had the paste put its filtered text back on the clipboard, the
    // image would be gone.
    EXPECT_TRUE(despres->hasImage());
    EXPECT_EQ(despres->text(), QStringLiteral("1.234,567"));
}

TEST_F(TypedEdit, TheInnerButtonIsTheMouseF3)
{
    int cerques = 0;
    nom_->OnPulsaBusca = [&](TM61Edit* parEdit) {
        EXPECT_EQ(parEdit, nom_);
        ++cerques;
    };
    // The button exists because SetUp gave this edit the TbDropDown type.
    ASSERT_NE(nom_->BotoIntern(), nullptr);
    QTest::mouseClick(nom_->BotoIntern(), Qt::LeftButton);
    EXPECT_EQ(cerques, 1);
    // The click on the button leaves the focus in the edit, so the F3 key that follows reaches the
    // same handler and the count goes to 2.
    EXPECT_TRUE(nom_->hasFocus());
    QTest::keyClick(nom_, Qt::Key_F3);
    EXPECT_EQ(cerques, 2);
}

TEST_F(TypedEdit, TheInsertButtonClearsTheWholeSelectionOfTheFocusedEdit)
{
    auto* ins = new TM61BotoINS(form_.get());
    ins->setGeometry(10, 200, 60, 30);
    ins->show();
    nom_->setText(QStringLiteral("GARCIA"));
    Enfoca(nom_);
    ASSERT_EQ(nom_->selectedText(), QStringLiteral("GARCIA"));
    // click() from code does not move the focus to the button, so the name is still the focused
    // edit when the button acts.
    ins->click();
    EXPECT_FALSE(nom_->hasSelectedText());
    EXPECT_EQ(nom_->cursorPosition(), 0);
    EXPECT_FALSE(ins->isEnabled());
}

TEST_F(TypedEdit, TheListWindowsF3ButtonFollowsASearchingEdit)
{
    form_->setObjectName(QStringLiteral("M61LLISTF"));
    auto* f3 = new TM61BotoF3(form_.get());
    f3->setObjectName(QStringLiteral("M61BOTOF3"));
    // It starts disabled so that only the arrival of the focus can explain its being enabled.
    f3->setEnabled(false);
    // An empty handler is enough: having one is what makes this a searching edit. The date has
    // none, so the button goes off again there.
    nom_->OnPulsaBusca = [](TM61Edit*) {};
    Enfoca(nom_);
    EXPECT_TRUE(f3->isEnabled());
    Enfoca(data_);
    EXPECT_FALSE(f3->isEnabled());
}

TEST_F(TypedEdit, TheWindowLooksAsTheOldOnes)
{
    Enfoca(import_);
    QTest::keyClicks(import_, QStringLiteral("1234,5"));
    data_->setText(QStringLiteral("05/06/18"));
    nom_->setText(QStringLiteral("ASESORES FISCALES DEL NORTE SL"));
    hora_->setText(QStringLiteral("09:30"));
    // The hour is disabled only to have that look in the capture as well.
    hora_->setEnabled(false);
    QApplication::processEvents();
    const QImage captura = form_->grab().toImage();
    // The focused edit carries the navy frame (no themes) or the themed blue.
    const QPoint vora = import_->geometry().topLeft() + QPoint(0, import_->height() / 2);
    // The point is the middle of the amount's left edge: at (170, 42) with a height of 22 it is
    // pixel (170, 53) of the form.
    EXPECT_EQ(captura.pixelColor(vora), DonaColorVoraControls());
    CapturaFinestra(form_.get(), QStringLiteral("typed_edits"));
}

}  // namespace
