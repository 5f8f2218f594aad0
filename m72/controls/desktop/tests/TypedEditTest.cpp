/*
 * Types, pastes, clicks and tabs through typed edits in a live window and checks what they show,
 * what they read back and where the focus ends. The main fixture offers three edits in tab order
 * and prepares the global state they depend on: regional format, user date, beep hook and
 * overwrite mode. Message boxes and the calculator run modally inside the key press that opens
 * them, so whatever answers them has to be in place beforehand. Most tests set the edit up, show
 * the window, give the edit the focus and then send keys, since entering an edit has effects of
 * its own. The combo tests extend the fixture with a fourth edit that opens a list.
 */
#include "BaseWindow.h"
#include "Buttons.h"
#include "Calculator.h"
#include "EditCombo.h"
#include "TypedEdit.h"

#include "CapturaFinestres.h"
#include "ControlsFixtures.h"
#include "M72.Defs.Constants.Colors.h"
#include "M72.Defs.FuncionsEscriptori.h"
#include "M72.Defs.Regional.h"
#include "Printers.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Beeps counted since the last reset. The hook is a plain function without state, so the count
// lives outside the fixture; SetUp sets it to zero, and tests reset it again just before the step
// they measure.
int avisos = 0;

void comptaAvis(int)
{
    ++avisos;
}

// Answers every message box of the edits from a zero timer running inside its exec(), keeping its text.
class RespostesAvisos {
public:
    RespostesAvisos()
    {
        // A zero interval fires whenever the event loop has nothing else to do, and that includes
        // the nested loop a modal box runs. An object of this class therefore has to exist before
        // the key that raises the box.
        fTimer.setInterval(0);
        QObject::connect(&fTimer, &QTimer::timeout, [this] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The timer can fire again before an accepted box has gone. The property marks a box
            // as answered, so its text is recorded once; a box that is not yet visible waits for a
            // later tick.
            if (!caixa || !caixa->isVisible() || caixa->property("respost").toBool())
                return;
            caixa->setProperty("respost", true);
            Textos << caixa->text();
            caixa->accept();
        });
        fTimer.start();
    }
    // Texts of the boxes in the order they appeared. An empty list means that nothing was
    // reported.
    QStringList Textos;

private:
    QTimer fTimer;
};

// A window with three edits in tab order, shown and active.
class TypedEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PosaFormatRegionalActual(FormatRegionalEspanyol());
        // Fixes the user's date, so results do not depend on the day the tests run.
        fGlob.Glob.PosaDataUsuari(QDateTime(QDate(2018, 3, 20), QTime(0, 0)));
        // Keeps the previous hook so that TearDown can put it back for whatever runs next in the
        // process.
        fGanxoAnterior = PosaGanxoAvisSonor(&comptaAvis);
        avisos = 0;
        // The mode is global and entering an edit switches it on, so it is reset here and in
        // TearDown to keep tests independent of their order.
        ModeSobreescriure = false;
        fFinestra = std::make_unique<QWidget>();
        fFinestra->setObjectName(QStringLiteral("FinestraEdits"));
        auto* disposicio = new QVBoxLayout(fFinestra.get());
        // Loops over the addresses of the three members to fill them in. Qt's default tab order
        // follows creation, so Primer, Segon and Tercer is also the order of Tab and Enter.
        for (auto** edit : {&fPrimer, &fSegon, &fTercer}) {
            *edit = new tM72Edit(fFinestra.get());
            disposicio->addWidget(*edit);
        }
        fPrimer->setObjectName(QStringLiteral("Primer"));
        fSegon->setObjectName(QStringLiteral("Segon"));
        fTercer->setObjectName(QStringLiteral("Tercer"));
    }

    void TearDown() override
    {
        // The window goes first, while the counting hook is still installed, and takes the edits
        // with it. The plain pointers to them are not valid afterwards.
        fFinestra.reset();
        PosaGanxoAvisSonor(fGanxoAnterior);
        ModeSobreescriure = false;
    }

    // An edit has the focus only while its window is active, so this waits for activation and not
    // just for the window to appear. A failure here ends this helper and not the test, unless the
    // call is wrapped in ASSERT_NO_FATAL_FAILURE.
    void mostra()
    {
        fFinestra->show();
        fFinestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fFinestra.get()));
    }

    // Enters the edit as the keyboard would, with the Tab reason, and runs pending events before
    // checking, so that work posted on entry is done when the test starts typing.
    void enfoca(tM72Edit* parEdit)
    {
        parEdit->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(parEdit->hasFocus());
    }

    GlobProva fGlob;
    std::unique_ptr<QWidget> fFinestra;
    tM72Edit* fPrimer = nullptr;
    tM72Edit* fSegon = nullptr;
    tM72Edit* fTercer = nullptr;
    tM72GanxoAvisSonor fGanxoAnterior = nullptr;
};

TEST_F(TypedEditTest, ShowsAndReadsValuesByType)
{
    fPrimer->PosaTipus(tMoneda);
    fPrimer->PosaLongitudDecimals(2);
    // The same value in three forms: shown as 1.234,50 with its thousands point, read back as
    // 1234,50 with both decimals but no point, and as an amount equal to 1234.5.
    fPrimer->PosaTextSenseFormat(QStringLiteral("1234,5"));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(fPrimer->TextSenseFormat(), QStringLiteral("1234,50"));
    EXPECT_EQ(fPrimer->TextAsCurrency(), Money::fromString(u"1234.5"));
    EXPECT_TRUE(fPrimer->alignment() & Qt::AlignRight);

    fSegon->PosaTipus(tData);
    // Eight characters hold dd/mm/yy and ten hold dd/mm/yyyy. The setting changes what is shown;
    // the text read back carries a four-digit year even in the short form.
    EXPECT_EQ(fSegon->maxLength(), 8);
    fSegon->PosaTextSenseFormat(QStringLiteral("15/03/2018"));
    EXPECT_EQ(fSegon->text(), QStringLiteral("15/03/18"));
    EXPECT_EQ(fSegon->TextSenseFormat(), QStringLiteral("15/03/2018"));
    EXPECT_EQ(fSegon->Date().date(), QDate(2018, 3, 15));
    fSegon->PosaDataAmbAny4Digits(true);
    EXPECT_EQ(fSegon->maxLength(), 10);

    fTercer->PosaTipus(tSubcompte);
    // The point in an account stands for the zeros needed to reach eight digits: 43, then five
    // zeros, then 1 gives 43000001.
    fTercer->setText(QStringLiteral("43.1"));
    EXPECT_EQ(fTercer->TextSenseFormat(), QStringLiteral("43000001"));
}

// Capital accented letters arrive as the keyboard sends them, with Shift and their own text, or
// as typed text: the edit keeps their case and every word before them.
TEST_F(TypedEditTest, CapitalAccentedLettersKeepTheirCase)
{
    ASSERT_NO_FATAL_FAILURE(mostra());
    ASSERT_NO_FATAL_FAILURE(enfoca(fPrimer));
    // Letters outside ASCII as a key without a Qt key code and their text.
    for (const QChar c : QStringLiteral("Distribuciones Ñandú, S.L.")) {
        // The char version of keyClick covers ASCII, so ñ and ú are sent as an unknown key that
        // carries its text.
        if (c.unicode() < 128)
            QTest::keyClick(fPrimer, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, fPrimer, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    EXPECT_EQ(fPrimer->text(), QStringLiteral("Distribuciones Ñandú, S.L."));
    fPrimer->clear();
    // The other way such a letter arrives: with its own Qt key code, the Shift modifier and the
    // text. Press and release are built by hand so that the three travel together.
    for (const auto& [tecla, text] : {std::pair{Qt::Key_Ntilde, QStringLiteral("Ñ")}, std::pair{Qt::Key_Uacute, QStringLiteral("Ú")}}) {
        QKeyEvent premuda(QEvent::KeyPress, tecla, Qt::ShiftModifier, text);
        QCoreApplication::sendEvent(fPrimer, &premuda);
        QKeyEvent deixada(QEvent::KeyRelease, tecla, Qt::ShiftModifier, text);
        QCoreApplication::sendEvent(fPrimer, &deixada);
    }
    EXPECT_EQ(fPrimer->text(), QStringLiteral("ÑÚ"));
}

TEST_F(TypedEditTest, EnterMovesOnAndWrapsBackspaceGoesBack)
{
    mostra();
    enfoca(fPrimer);
    QTest::keyClicks(fPrimer, QStringLiteral("abc"));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("abc"));
    QTest::keyClick(fPrimer, Qt::Key_Return);
    EXPECT_TRUE(fSegon->hasFocus());
    QTest::keyClick(fSegon, Qt::Key_Return);
    QTest::keyClick(fTercer, Qt::Key_Return);
    EXPECT_TRUE(fPrimer->hasFocus()) << "Enter on the last field wraps to the first";

    QCoreApplication::processEvents();
    // Setting the cursor also drops a selection. If the text were still selected, Backspace would
    // delete it instead of acting as a step back.
    fPrimer->setCursorPosition(0);
    QTest::keyClick(fPrimer, Qt::Key_Backspace);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fPrimer->hasFocus()) << "Backspace at the start of the first field stays";
    // With no previous field to go to, the key selects the whole text and removes nothing.
    EXPECT_EQ(fPrimer->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("abc"));

    enfoca(fSegon);
    fSegon->setText(QStringLiteral("xy"));
    fSegon->setCursorPosition(0);
    QTest::keyClick(fSegon, Qt::Key_Backspace);
    EXPECT_TRUE(fPrimer->hasFocus());
    // Going back is movement and not editing: the field that was left keeps both of its
    // characters.
    EXPECT_EQ(fSegon->text(), QStringLiteral("xy"));
}

// Delete and Backspace as the window system sends them (with their control characters as
// text), in every kind of edit: they edit the text, and no control character is ever typed.
struct CasBorrat {
    const char* Nom;
    tM72TipusDada Tipus;
    bool Majuscules;
    const char* Text;
    // Position for the Delete case, which removes the character after the cursor.
    int Cursor;
    const char* DespresSupr;
    // Backspace has a position of its own because it removes the character before the cursor; at 0
    // it would have nothing to remove.
    int CursorRetroces;
    const char* DespresRetroces;
};

// In most rows the rest of the text closes up: from 12,50 at position 1, Delete takes the 2 and
// leaves 1,50, while Backspace takes the 1 and leaves 2,50. The date differs: Delete at 0 in
// 15/03/18 gives "5 /03/18", as the day group closes up, a blank fills it and the separators stay
// in place. The date with time has no such blank: its whole text moves left by one.
const CasBorrat casosBorrat[] = {
    {"text", tCaracter, false, "Pepe", 1, "Ppe", 1, "epe"},
    {"majuscules", tCaracter, true, "PEPE", 2, "PEE", 2, "PPE"},
    {"memo", tMemorandum, false, "abc", 1, "ac", 1, "bc"},
    {"numeric", tNumeric, false, "1234", 1, "134", 1, "234"},
    {"numericPositiu", tNumericPositiu, false, "567", 2, "56", 2, "57"},
    {"moneda", tMoneda, false, "12,50", 1, "1,50", 1, "2,50"},
    {"subcompte", tSubcompte, false, "43.1", 2, "431", 2, "4.1"},
    {"data", tData, false, "15/03/18", 0, "5 /03/18", 8, "15/03/1"},
    {"hora", tHora, false, "14:30", 4, "14:3", 5, "14:3"},
    {"dataHora", tDataHora, false, "15/03/2018 10:00", 0, "5/03/2018 10:00", 16, "15/03/2018 10:0"},
};

// True if a code below 0x20 or the DEL code 0x7F appears anywhere in the text; an empty text gives
// false.
bool teCaracterControl(const QString& parText)
{
    return std::any_of(parText.begin(), parText.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

TEST_F(TypedEditTest, DeleteAndBackspaceEditEveryKindAndTypeNoControlCharacter)
{
    mostra();
    for (const CasBorrat& cas : casosBorrat) {
        SCOPED_TRACE(cas.Nom);
        // Each row gets a new edit, so no type, length or text carries over from the row before.
        auto* edit = new tM72Edit(fFinestra.get());
        fFinestra->layout()->addWidget(edit);
        edit->PosaTipus(cas.Tipus);
        if (cas.Tipus == tMoneda)
            edit->PosaLongitudDecimals(2);
        edit->Majuscules = cas.Majuscules;
        edit->show();
        enfoca(edit);
        // Puts the edit in a known state for each key. Without a selection and with an exact
        // cursor, a key removes one character; a leftover selection would be removed whole.
        const auto posa = [edit](const char* parText, int parCursor) {
            edit->setText(QString::fromUtf8(parText));
            edit->deselect();
            edit->setCursorPosition(parCursor);
        };
        // Both modes must give the same result. The mode is set after the edit is entered, because
        // entering switches overwrite on, and it is set inside the loop so each pass has its own.
        for (bool sobreescriure : {true, false}) {
            ModeSobreescriure = sobreescriure;
            posa(cas.Text, cas.Cursor);
            // The event carries the control character as its text, so an edit that inserted event
            // text unchecked would type it.
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
            EXPECT_EQ(edit->text().toStdString(), cas.DespresSupr) << "Delete, overwrite " << sobreescriure;
            posa(cas.Text, cas.CursorRetroces);
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier);
            EXPECT_EQ(edit->text().toStdString(), cas.DespresRetroces) << "Backspace, overwrite " << sobreescriure;
            EXPECT_TRUE(edit->hasFocus());
        }
        // A key whose text is a control character (the DEL of Delete, Escape, a bell) types nothing.
        for (const QChar control : {QChar(0x7F), QChar(0x1B), QChar(0x07), QChar(0x01)}) {
            // The cursor is at 0 and nothing is selected, so a typed character would show up at
            // the front of the text. The second check also catches a key that removes something.
            posa(cas.Text, 0);
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(control), Qt::NoModifier);
            EXPECT_FALSE(teCaracterControl(edit->text())) << "code " << int(control.unicode());
            EXPECT_EQ(edit->text().toStdString(), cas.Text) << "code " << int(control.unicode());
        }
        // Deleting the edit takes it out of the layout too, so the window does not grow from row
        // to row.
        delete edit;
    }
}

TEST_F(TypedEditTest, DatesTypedIntoTheMaskAndCompletedOnEnter)
{
    fPrimer->PosaTipus(tData);
    fSegon->PosaTipus(tData);
    mostra();
    enfoca(fPrimer);
    // Only digits are typed; the mask supplies the separators, and 150318 becomes 15/03/18.
    QTest::keyClicks(fPrimer, QStringLiteral("150318"));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("15/03/18"));
    QTest::keyClick(fPrimer, Qt::Key_Return);
    EXPECT_TRUE(fSegon->hasFocus());
    EXPECT_EQ(fPrimer->text(), QStringLiteral("15/03/18"));

    // An empty date without a default stays empty; with one, Enter fills it.
    QTest::keyClick(fSegon, Qt::Key_Return);
    EXPECT_EQ(fSegon->text(), QString());
    EXPECT_TRUE(fTercer->hasFocus());
    // The same field is entered again with a default date set. Enter now completes it with
    // 02/04/18, in the short form the field shows.
    fSegon->DataDefecte = QDateTime(QDate(2018, 4, 2), QTime(0, 0));
    enfoca(fSegon);
    QTest::keyClick(fSegon, Qt::Key_Return);
    EXPECT_EQ(fSegon->text(), QStringLiteral("02/04/18"));

    // An impossible date beeps, says so and keeps the focus and the text.
    RespostesAvisos respostes;
    enfoca(fPrimer);
    QTest::keyClicks(fPrimer, QStringLiteral("310218"));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("31/02/18"));
    avisos = 0;
    QTest::keyClick(fPrimer, Qt::Key_Return);
    // The message box took the activation from the window, so the test waits to get it back before
    // asking who has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fFinestra.get()));
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(fPrimer->hasFocus());
    EXPECT_EQ(fPrimer->text(), QStringLiteral("31/02/18"));

    // Leaving it otherwise is refused too: the focus comes back.
    fTercer->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fFinestra.get()));
    EXPECT_EQ(avisos, 2);
    EXPECT_TRUE(fPrimer->hasFocus());
    const QString noEsData = QStringLiteral("«31/02/18» no es una fecha.");
    // Two identical texts, one for the refused Enter and one for the refused change of focus.
    EXPECT_EQ(respostes.Textos, (QStringList{noEsData, noEsData}));
}

// A typed separator is the separator of the mask, with a two- or a four-digit year; Tab keeps
// the date typed.
TEST_F(TypedEditTest, DatesTypedWithTheirSeparators)
{
    struct tCas {
        bool Any4;
        const char* Teclejat;
        const char* Mostrat;
        const char* SenseFormat;
    };
    // A separator closes its group early. In 5/1/18 the day is shown padded with a blank and the
    // month with a zero, and it reads back as 05/01/2018. The last row types a two-digit year into
    // a four-digit mask: it stays as 18 on screen and reads back as 2018.
    const tCas casos[] = {
        {true, "15/01/2018", "15/01/2018", "15/01/2018"}, {false, "15/01/18", "15/01/18", "15/01/2018"},
        {true, "15-01-2018", "15/01/2018", "15/01/2018"}, {false, "5/1/18", " 5/01/18", "05/01/2018"},
        {true, "150118", "15/01/18", "15/01/2018"},
    };
    fPrimer->PosaTipus(tData);
    mostra();
    for (const tCas& cas : casos) {
        SCOPED_TRACE(cas.Teclejat);
        // Set before clearing and entering, so that each row starts typing into an empty field
        // with its own year length.
        fPrimer->PosaDataAmbAny4Digits(cas.Any4);
        fPrimer->clear();
        enfoca(fPrimer);
        QTest::keyClicks(fPrimer, QString::fromUtf8(cas.Teclejat));
        EXPECT_EQ(fPrimer->text(), QString::fromUtf8(cas.Mostrat));
        QTest::keyClick(fPrimer, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(fSegon->hasFocus());
        EXPECT_EQ(fPrimer->TextSenseFormat(), QString::fromUtf8(cas.SenseFormat));
    }
}

TEST_F(TypedEditTest, TimesTypedAndSpun)
{
    fPrimer->PosaTipus(tHora);
    mostra();
    enfoca(fPrimer);
    // The separator closes the hour, which becomes 09, while the minute stays as the single digit
    // 5. Leaving with Enter completes it to 05 and not to 50.
    QTest::keyClicks(fPrimer, QStringLiteral("9:5"));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("09:5"));
    QTest::keyClick(fPrimer, Qt::Key_Return);
    EXPECT_EQ(fPrimer->text(), QStringLiteral("09:05"));

    fPrimer->setText(QStringLiteral("23:59"));
    enfoca(fPrimer);
    // The cursor chooses what the arrows change. At 0 it is the hour: 23 goes to 00, the minutes
    // stay at 59, and the hour ends up selected.
    fPrimer->setCursorPosition(0);
    QTest::keyClick(fPrimer, Qt::Key_Up);
    EXPECT_EQ(fPrimer->text(), QStringLiteral("00:59"));
    EXPECT_EQ(fPrimer->selectedText(), QStringLiteral("00"));
    fPrimer->setText(QStringLiteral("23:59"));
    // At position 4 it is the minutes: 59 goes to 00 and nothing is carried, so the hour remains
    // 23.
    fPrimer->setCursorPosition(4);
    QTest::keyClick(fPrimer, Qt::Key_Up);
    EXPECT_EQ(fPrimer->text(), QStringLiteral("23:00"));
    fPrimer->setText(QStringLiteral("00:00"));
    // Down wraps the other way, from 00 to 23.
    fPrimer->setCursorPosition(0);
    QTest::keyClick(fPrimer, Qt::Key_Down);
    EXPECT_EQ(fPrimer->text(), QStringLiteral("23:00"));
}

TEST_F(TypedEditTest, HomeTwiceRestoresTheEntryTextAndInsertTogglesOverwrite)
{
    fPrimer->setText(QStringLiteral("inicial"));
    mostra();
    enfoca(fPrimer);
    QCoreApplication::processEvents();
    EXPECT_EQ(fPrimer->TexteInicial, QStringLiteral("inicial"));
    // Entering selects the text, so the typed letters replace "inicial" instead of being added to
    // it.
    QTest::keyClicks(fPrimer, QStringLiteral("nou"));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("nou"));
    QTest::keyClick(fPrimer, Qt::Key_Home);
    EXPECT_EQ(fPrimer->text(), QStringLiteral("nou"));
    EXPECT_EQ(fPrimer->cursorPosition(), 0);
    // The first Home just moved the cursor to 0. Pressed again when it is already there, Home
    // restores the text the field had on entry; a third press finds that text in place and changes
    // nothing.
    QTest::keyClick(fPrimer, Qt::Key_Home);
    EXPECT_EQ(fPrimer->text(), QStringLiteral("inicial"));
    QTest::keyClick(fPrimer, Qt::Key_Home);
    EXPECT_EQ(fPrimer->text(), QStringLiteral("inicial"));
    EXPECT_EQ(fPrimer->cursorPosition(), 0);

    // Entering switched overwrite mode on: the caret is a block and typing replaces.
    EXPECT_TRUE(ModeSobreescriure);
    EXPECT_TRUE(fPrimer->property("CaretBloc").toBool());
    // In overwrite mode the two letters take the place of "in". After Insert switches the mode
    // off, the x is placed between characters and the text grows by one.
    QTest::keyClicks(fPrimer, QStringLiteral("IN"));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("INicial"));
    QTest::keyClick(fPrimer, Qt::Key_Insert);
    EXPECT_FALSE(ModeSobreescriure);
    EXPECT_FALSE(fPrimer->property("CaretBloc").toBool());
    QTest::keyClicks(fPrimer, QStringLiteral("x"));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("INxicial"));
    QTest::keyClick(fPrimer, Qt::Key_Insert);
    EXPECT_TRUE(ModeSobreescriure);
}

TEST_F(TypedEditTest, LimitsAndOversizedAmountsOnLeaving)
{
    fPrimer->PosaTipus(tNumeric);
    fPrimer->Minim = 10;
    fSegon->PosaTipus(tMoneda);
    fSegon->PosaLongitudDecimals(2);
    fSegon->setMaxLength(8);
    mostra();
    enfoca(fPrimer);
    // 5 is below the minimum of 10. The field raises it to 10 and lets the focus go on, with no
    // refusal.
    QTest::keyClicks(fPrimer, QStringLiteral("5"));
    QTest::keyClick(fPrimer, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(fPrimer->text(), QStringLiteral("10"));
    EXPECT_TRUE(fSegon->hasFocus());

    // A text too large for the field (put there by code: typing stops first) is refused aloud.
    RespostesAvisos respostes;
    // The field holds 8 characters, and with two decimals this value would need ten, 1234567,00.
    // It is refused and left as it was, so the user can correct it. The later 1234,5 becomes
    // 1.234,50, which takes exactly eight.
    fSegon->setText(QStringLiteral("1234567"));
    avisos = 0;
    QTest::keyClick(fSegon, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fFinestra.get()));
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(fSegon->hasFocus());
    EXPECT_EQ(fSegon->text(), QStringLiteral("1234567"));
    EXPECT_EQ(respostes.Textos, QStringList{QStringLiteral("El código supera el máximo que admite el fichero.")});

    fSegon->setText(QStringLiteral("1234,5"));
    QTest::keyClick(fSegon, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(fSegon->text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(fTercer->hasFocus());
}

// Digits past what the field holds are refused with the framework's message, never kept in place of
// another; what is shown is what is read back after leaving with Tab.
TEST_F(TypedEditTest, NumbersAndAccountsRefuseWhatTheirFieldCannotHold)
{
    const QString maxim = QStringLiteral("El código supera el máximo que admite el fichero.");
    const QString minim = QStringLiteral("El código no llega al mínimo que admite el fichero.");
    struct tCas {
        const char* Nom;
        tM72TipusDada Tipus;
        int Longitud;
        int Decimals;
        const char* Teclejat;
        const char* Mostrat;    // after typing
        const char* SenseFormat;  // read back after Tab
        QString Missatge;
    };
    // The field must leave room for the comma and the decimals: 17 characters less 3 give 14
    // digits, and 14 less 3 give 11. A minus sign takes one more place, so 13 digits remain, and
    // the message is then the one about the minimum. Each refused row types a single digit too
    // many, so one message is expected.
    const tCas casos[] = {
        {"amount box of a return", tMoneda, 17, 2, "123456789012345", "12345678901234", "12345678901234,00", maxim},
        {"total of a VAT record", tMoneda, 14, 2, "123456789012", "12345678901", "12345678901,00", maxim},
        {"negative amount", tNumeric, 17, 2, "-12345678901234", "-1234567890123", "-1234567890123,00", minim},
        {"account code", tSubcompte, 8, 0, "430000012", "43000001", "43000001", maxim},
        {"amount that fits", tMoneda, 17, 2, "1234,5", "1234,5", "1234,50", QString()},
    };
    for (const tCas& cas : casos) {
        SCOPED_TRACE(cas.Nom);
        fPrimer->PosaTipus(cas.Tipus);
        fPrimer->PosaLongitudDecimals(cas.Decimals);
        fPrimer->setMaxLength(cas.Longitud);
        fPrimer->clear();
        mostra();
        enfoca(fPrimer);
        // Created anew for each row, so its list starts empty and holds the messages of that row
        // alone.
        RespostesAvisos respostes;
        QTest::keyClicks(fPrimer, QString::fromUtf8(cas.Teclejat));
        // If a box appeared it took the activation, and the keys and focus checks that follow need
        // the window active again.
        ASSERT_TRUE(QTest::qWaitForWindowActive(fFinestra.get()));
        EXPECT_EQ(fPrimer->text(), QString::fromUtf8(cas.Mostrat));
        EXPECT_EQ(respostes.Textos, cas.Missatge.isEmpty() ? QStringList() : QStringList{cas.Missatge});
        EXPECT_TRUE(fPrimer->hasFocus());
        QTest::keyClick(fPrimer, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_FALSE(fPrimer->hasFocus());
        EXPECT_EQ(fPrimer->TextSenseFormat(), QString::fromUtf8(cas.SenseFormat));
        // Counted again after Tab: the digits that were kept fit the field, so leaving it raises
        // no further message.
        EXPECT_EQ(respostes.Textos.size(), cas.Missatge.isEmpty() ? 0 : 1);
    }

    // A paste that would not fit is refused the same way and changes nothing.
    fPrimer->PosaTipus(tMoneda);
    fPrimer->PosaLongitudDecimals(2);
    fPrimer->setMaxLength(14);
    fPrimer->setText(QStringLiteral("5"));
    enfoca(fPrimer);
    RespostesAvisos respostes;
    QApplication::clipboard()->setText(QStringLiteral("123456789012345"));
    // The paste would replace the selected 5. Since it is refused, the selected text has to
    // survive as well.
    fPrimer->selectAll();
    QTest::keyClick(fPrimer, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fFinestra.get()));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("5"));
    EXPECT_EQ(respostes.Textos, QStringList{maxim});
}

// A click selects the whole value; Backspace or Delete then empties the field (the focus stays) and
// Tab leaves it empty, in every kind of edit.
TEST_F(TypedEditTest, BackspaceAndDeleteRemoveTheSelectionInEveryKind)
{
    struct tCas {
        const char* Nom;
        tM72TipusDada Tipus;
        const char* Valor;
    };
    const tCas casos[] = {
        {"text", tCaracter, "Nom"},       {"amount", tMoneda, "123,00"}, {"number", tNumeric, "42"},
        {"positive", tNumericPositiu, "7"}, {"account", tSubcompte, "43000001"}, {"date", tData, "15/03/18"},
        {"time", tHora, "09:05"},
    };
    for (const tCas& cas : casos)
        for (const Qt::Key tecla : {Qt::Key_Backspace, Qt::Key_Delete}) {
            SCOPED_TRACE(std::string(cas.Nom) + (tecla == Qt::Key_Delete ? ", Delete" : ", Backspace"));
            fSegon->PosaTipus(cas.Tipus);
            fSegon->PosaLongitudDecimals(cas.Tipus == tMoneda ? 2 : 0);
            // With these options a date or a time may be left blank, so the Tab at the end is
            // accepted after the field has been emptied.
            fSegon->PosaOpcions(toe_AcceptaDataEnBlanc | toe_AcceptaHoraEnBlanc);
            fSegon->setText(QString::fromUtf8(cas.Valor));
            mostra();
            // The focus starts in another field, so the click that follows is an entry into the
            // edit; that is what selects its whole value.
            enfoca(fPrimer);
            QTest::mouseClick(fSegon, Qt::LeftButton, Qt::NoModifier, QPoint(5, fSegon->height() / 2));
            QCoreApplication::processEvents();
            ASSERT_TRUE(fSegon->hasFocus());
            // Checked before the key is sent: emptying the field in one press relies on the whole
            // value being selected.
            ASSERT_EQ(fSegon->selectedText(), QString::fromUtf8(cas.Valor));
            QTest::keyClick(fSegon, tecla);
            EXPECT_TRUE(fSegon->hasFocus());
            EXPECT_EQ(fSegon->text(), QString());
            QTest::keyClick(fSegon, Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_TRUE(fTercer->hasFocus());
            EXPECT_EQ(fSegon->text(), QString());
            if (cas.Tipus != tHora)  // a blank time reads as midnight
                EXPECT_EQ(fSegon->TextSenseFormat(), QString());
        }
}

TEST_F(TypedEditTest, RefusedValidationKeepsTheFocusAndTheFirstEntryText)
{
    fPrimer->setText(QStringLiteral("bo"));
    int crides = 0;
    // Accepts the text "bo" and refuses the rest, counting its calls. It also checks that it was
    // asked to show messages, as happens when the user leaves the field.
    fPrimer->OnValida = [&](tM72Edit*, QString& parValor, bool parMissatges) {
        ++crides;
        EXPECT_TRUE(parMissatges);
        return parValor == u"bo";
    };
    mostra();
    enfoca(fPrimer);
    QTest::keyClicks(fPrimer, QStringLiteral("dolent"));
    QTest::keyClick(fPrimer, Qt::Key_Return);
    QCoreApplication::processEvents();
    // One Enter means one validation. The focus staying in the field does not trigger a second.
    EXPECT_EQ(crides, 1);
    EXPECT_TRUE(fPrimer->hasFocus());
    // The text to restore is still the one from the first entry. If the refusal counted as a new
    // entry it would be "dolent", and the two presses of Home below could not bring "bo" back.
    EXPECT_EQ(fPrimer->TexteInicial, QStringLiteral("bo"));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("dolent"));
    QTest::keyClick(fPrimer, Qt::Key_Home);
    QTest::keyClick(fPrimer, Qt::Key_Home);
    EXPECT_EQ(fPrimer->text(), QStringLiteral("bo"));
    QTest::keyClick(fPrimer, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fSegon->hasFocus());
}

// A window that records the framework messages its fields post.
class FinestraQueRegistra : public QWidget {
public:
    QList<int> Missatges;
    // Records and consumes the framework's own messages. The type is compared first, which is what
    // makes the cast valid; other events go on to QWidget.
    bool event(QEvent* event) override
    {
        if (event->type() == tM72Missatge::Tipus()) {
            Missatges.append(static_cast<tM72Missatge*>(event)->Numero());
            return true;
        }
        return QWidget::event(event);
    }
};

TEST_F(TypedEditTest, MessagesToTheWindowAndTheMainWindow)
{
    FinestraQueRegistra finestra;
    auto* data = new tM72Edit(&finestra);
    data->PosaTipus(tData);
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    data->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // Asks just whether the message is among those received, since entering may bring others. The
    // list is then cleared so that the next check can be exact.
    EXPECT_TRUE(finestra.Missatges.contains(M72MSG_ControlEnfocat));
    finestra.Missatges.clear();
    QTest::keyClicks(data, QStringLiteral("1"));
    QCoreApplication::processEvents();
    // One typed character gives exactly one change message.
    EXPECT_EQ(finestra.Missatges, QList<int>{M72MSG_TextCanviat});

    // In a date edit, plus asks the main window for a calendar and passes the edit's address, so
    // the answer can find it. Ctrl+P sends the second message, with -1. Neither key types
    // anything, so the text is still 1.
    QTest::keyClick(data, Qt::Key_Plus);
    QTest::keyClick(data, Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(fGlob.Principal.Rebuts.size(), 2);
    EXPECT_EQ(fGlob.Principal.Rebuts[0].Numero, M72MSG_ObreCalendari);
    EXPECT_EQ(fGlob.Principal.Rebuts[0].WParam, reinterpret_cast<qintptr>(data));
    EXPECT_EQ(fGlob.Principal.Rebuts[1].Numero, M72MSG_CorrectorActiu);
    EXPECT_EQ(fGlob.Principal.Rebuts[1].WParam, -1);
    EXPECT_EQ(data->text(), QStringLiteral("1"));
}

TEST_F(TypedEditTest, InnerButtonKindsAndPress)
{
    int premudes = 0;
    fPrimer->OnPulsaBusca = [&](tM72Edit*) { ++premudes; };
    fPrimer->PosaTipusBoto(TbVerificar);
    ASSERT_NE(fPrimer->Boto(), nullptr);
    // The cache key identifies an icon's contents. It is kept before the kind changes, and a
    // different key afterwards shows that the button received another icon.
    const qint64 verificar = fPrimer->Boto()->icon().cacheKey();
    fPrimer->PosaTipusBoto(TbDropDown);
    EXPECT_NE(fPrimer->Boto()->icon().cacheKey(), verificar);
    mostra();
    enfoca(fSegon);
    // The focus is in the second field, so this also checks that pressing the button brings the
    // focus to the button's own edit.
    fPrimer->Boto()->click();
    EXPECT_EQ(premudes, 1);
    EXPECT_TRUE(fPrimer->hasFocus());
    QTest::keyClick(fPrimer, Qt::Key_Down);
    // Down and F3 call the same handler as the button, which takes the count from 1 to 2 and then
    // to 3.
    EXPECT_EQ(premudes, 2);
    QTest::keyClick(fPrimer, Qt::Key_F3);
    EXPECT_EQ(premudes, 3);
    fPrimer->PosaTipusBoto(TbCapBoto);
    QCoreApplication::processEvents();
    EXPECT_EQ(fPrimer->Boto(), nullptr);
}

TEST_F(TypedEditTest, PasteIsCleaned)
{
    fPrimer->PosaTipus(tMoneda);
    fPrimer->PosaLongitudDecimals(2);
    mostra();
    enfoca(fPrimer);
    QApplication::clipboard()->setText(QStringLiteral("1.234,56"));
    QTest::keyClick(fPrimer, Qt::Key_V, Qt::ControlModifier);
    // The thousands point is dropped and the decimal comma kept. The cleaning applies to what is
    // inserted; the clipboard still holds 1.234,56 for other uses.
    EXPECT_EQ(fPrimer->text(), QStringLiteral("1234,56"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.234,56"));
}

TEST_F(TypedEditTest, PlusOpensTheCalculatorAndTakesItsResult)
{
    fPrimer->PosaTipus(tMoneda);
    fPrimer->PosaLongitudDecimals(2);
    fPrimer->setMaxLength(8);
    fPrimer->setText(QStringLiteral("12,50"));
    mostra();
    enfoca(fPrimer);
    fPrimer->setCursorPosition(5);
    QString display;
    // Registered before the plus key, because the calculator runs inside that key press and the
    // call does not return until it closes.
    ResponModal([&](QWidget* parModal) {
        auto* calculadora = qobject_cast<TM72Calculadora*>(parModal);
        ASSERT_NE(calculadora, nullptr);
        display = calculadora->TLabelDisplay->text().trimmed();
        QTest::keyClicks(parModal, QStringLiteral("*2"));
        CapturaFinestra(parModal, QStringLiteral("Calculadora"));
        // The two Returns finish the sum and hand the result back: 12,5 times 2 is 25, which the
        // edit shows with its two decimals as 25,00.
        QTest::keyClick(parModal, Qt::Key_Return);
        QTest::keyClick(parModal, Qt::Key_Return);
    });
    QTest::keyClick(fPrimer, Qt::Key_Plus);
    EXPECT_EQ(display, QStringLiteral("12,5"));
    EXPECT_EQ(fPrimer->text(), QStringLiteral("25,00"));

    // A result longer than the field keeps the old value.
    ResponModal([&](QWidget* parModal) {
        // 25 times 100000 is 2500000, which with its decimals needs ten characters in a field of
        // eight, so the edit keeps 25,00.
        QTest::keyClicks(parModal, QStringLiteral("*100000=="));
    });
    QTest::keyClick(fPrimer, Qt::Key_Plus);
    EXPECT_EQ(fPrimer->text(), QStringLiteral("25,00"));
}

TEST_F(TypedEditTest, CalculatorWindowKeysAndTape)
{
    TM72Calculadora calculadora(Money(200));
    calculadora.show();
    // The percentage is taken of the amount already entered: 10% of 200 is 20, and the display
    // shows 220.
    QTest::keyClicks(&calculadora, QStringLiteral("+10%"));
    EXPECT_EQ(calculadora.TLabelDisplay->text().trimmed(), QStringLiteral("220"));
    EXPECT_EQ(calculadora.TListBoxPaper->count(), 4);
    // Tape lines are right-aligned: the number is padded to 20 characters and the operation
    // follows it.
    EXPECT_EQ(calculadora.TListBoxPaper->item(0)->text(), QStringLiteral("%1 +").arg(u"200", 20));
    calculadora.Boto('A')->click();
    EXPECT_EQ(calculadora.TListBoxPaper->count(), 0);
    // Buttons are found by character code. Dividing 7 by 0 shows "Error" in the display instead of
    // a number.
    for (int tag : {'7', '/', '0', '='})
        calculadora.Boto(tag)->click();
    EXPECT_EQ(calculadora.TLabelDisplay->text().trimmed(), QStringLiteral("Error"));
    avisos = 0;
    // Typing goes on from the error state. The first comma starts the decimals and the second has
    // no place in the number, so one beep is expected.
    QTest::keyClicks(&calculadora, QStringLiteral("1,2,"));
    EXPECT_EQ(avisos, 1);
    CapturaFinestra(&calculadora, QStringLiteral("CalculadoraError"));
}

TEST_F(TypedEditTest, CalculatorRemembersWhereItWasClosed)
{
    // With INT_MAX as the stored position the calculator opens centred, as the check on its x
    // coordinate shows.
    fGlob.Glob.PosicionamentCalculadoraTop = INT_MAX;
    fGlob.Glob.PosicionamentCalculadoraLeft = INT_MAX;
    QPoint posicio;
    ResponModal([&](QWidget* parModal) {
        posicio = parModal->pos();
        // Moved before it is closed, so that the position stored on closing differs from the one
        // it opened at.
        parModal->move(posicio + QPoint(40, 30));
        QTest::keyClick(parModal, Qt::Key_Escape);
    });
    // Escape gives back the value passed in, 70000, and yet the position is stored.
    EXPECT_EQ(TM72Calculadora::MostraCalculadora(2, QString(), 70000), 70000);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(posicio.x(), (area.width() - 274) / 2 + area.left(), 1);
    // The position is kept in ten-thousandths of the screen width and not in pixels: an x of 480
    // on a screen 1920 wide is stored as 2500. The division drops fractions, so the checks after
    // reopening allow one pixel of difference.
    EXPECT_EQ(fGlob.Glob.PosicionamentCalculadoraLeft, (posicio.x() + 40) * 10000 / area.width());
    QPoint segona;
    ResponModal([&](QWidget* parModal) {
        segona = parModal->pos();
        QTest::keyClick(parModal, Qt::Key_Escape);
    });
    TM72Calculadora::MostraCalculadora(2, QString(), 0);
    EXPECT_NEAR(segona.x(), posicio.x() + 40, 1);
    EXPECT_NEAR(segona.y(), posicio.y() + 30, 1);
}

TEST_F(TypedEditTest, OwnItemsAndIndex)
{
    fPrimer->PosaItemsAEditCombo(QStringLiteral("X|Y|Z"));
    EXPECT_EQ(fPrimer->ComboItems(), (QStringList{"X", "Y", "Z"}));
    fPrimer->setText(QStringLiteral("Z"));
    // The index is worked out from the text: Z is the third item, so 2, and a text that matches no
    // item gives -1.
    EXPECT_EQ(fPrimer->ComboItemIndex(), 2);
    fPrimer->setText(QStringLiteral("W"));
    EXPECT_EQ(fPrimer->ComboItemIndex(), -1);
    fPrimer->PosaComboItemIndex(1);
    EXPECT_EQ(fPrimer->text(), QStringLiteral("Y"));
    // An index past the last item is ignored and the text stays as it was.
    fPrimer->PosaComboItemIndex(5);
    EXPECT_EQ(fPrimer->text(), QStringLiteral("Y"));
}

TEST_F(TypedEditTest, PaintingInTheFrameworkColours)
{
    fPrimer->PosaTipus(tMoneda);
    fPrimer->PosaLongitudDecimals(2);
    fPrimer->PosaTextSenseFormat(QStringLiteral("-5"));
    fSegon->setText(QStringLiteral("PARTIDA"));
    // Marks the part of the text that matches a search: in PARTIDA, the letters ART are to be
    // drawn in red.
    fSegon->vBusca = QStringLiteral("*ART");
    fSegon->PosaTipusBoto(TbVerificar);
    fTercer->setText(QStringLiteral("Inactiu"));
    fTercer->setEnabled(false);
    fTercer->PosaTipusBoto(TbDropDown);
    auto* colors = new tM72Edit(fFinestra.get());
    colors->setText(QStringLiteral("Colors"));
    colors->OnObteColors = [](tM72Edit*, QColor& parFont, QColor& parFons) {
        parFont = Qt::white;
        parFons = Qt::darkBlue;
    };
    fFinestra->layout()->addWidget(colors);
    // This extra edit takes the focus, so that the other four are painted as they look without it.
    auto* enfocat = new tM72Edit(fFinestra.get());
    enfocat->setText(QStringLiteral("Enfocat"));
    fFinestra->layout()->addWidget(enfocat);
    fFinestra->resize(260, 180);
    mostra();
    enfoca(enfocat);
    QCoreApplication::processEvents();
    CapturaFinestra(fFinestra.get(), QStringLiteral("Edits"));

    // The columns of a grab that hold red ink.
    const auto columnesVermelles = [](QWidget* parControl) {
        const QImage imatge = parControl->grab().toImage();
        QList<int> columnes;
        for (int x = 0; x < imatge.width(); ++x)
            for (int y = 0; y < imatge.height(); ++y) {
                const QColor c = imatge.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) {
                    columnes.append(x);
                    break;
                }
            }
        return columnes;
    };
    EXPECT_FALSE(columnesVermelles(fPrimer).isEmpty()) << "an unfocused negative amount is drawn in red";
    // 'P', then 'ART' in red, then 'IDA'.
    const QList<int> busca = columnesVermelles(fSegon);
    ASSERT_FALSE(busca.isEmpty());
    const QFontMetrics metriques(fSegon->font());
    // The red must not begin before the width of P nor end beyond that of PART, with a few pixels
    // allowed for the margin. Red over the whole word would fail both.
    EXPECT_GE(busca.first(), metriques.horizontalAdvance(QStringLiteral("P")));
    EXPECT_LE(busca.last(), 3 + metriques.horizontalAdvance(QStringLiteral("PART")) + 1);
    EXPECT_EQ(fTercer->grab().toImage().pixelColor(2, 2), QColor::fromRgba(cColorFonsInactiuDefecte));
    EXPECT_EQ(colors->grab().toImage().pixelColor(5, 10), QColor(Qt::darkBlue));
    // Column 0 is the left edge of the control, where the edit with the focus shows the selection
    // colour.
    EXPECT_EQ(enfocat->grab().toImage().pixelColor(0, 10), DonaColorSeleccio());
    ASSERT_NE(fSegon->Boto(), nullptr);
    EXPECT_TRUE(fSegon->Boto()->isVisible());
}

TEST_F(TypedEditTest, EndOnTheLastCharacterInOverwriteModeGoesToTheWindowsButton)
{
    TM72FinestraF finestra(nullptr, 500, tM72Opcions());
    auto* fi = new tM72SpeedButton(&finestra);
    fi->PosaTipusBoto(tM72TSB_FIN);
    fi->move(10, 10);
    QSignalSpy clics(fi, &tM72SpeedButton::OnClick);
    auto* edit = new tM72Edit(&finestra);
    edit->setGeometry(10, 60, 150, 21);
    edit->setText(QStringLiteral("12345"));
    finestra.show();
    finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    edit->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ModeSobreescriure);
    // The text has five characters. From position 2 End is an ordinary cursor key, and the button
    // must not be clicked.
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(clics.count(), 0);
    // In overwrite mode the block caret covers a character, so position 4, on the last one,
    // already counts as the end, and End presses the window's button.
    edit->setCursorPosition(4);
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(clics.count(), 1) << "the block caret on the last character stands at the end";
    // With the mode off, position 4 lies before the last character. End moves to 5, and the click
    // count stays at 1.
    ModeSobreescriure = false;
    edit->setCursorPosition(4);
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(clics.count(), 1);
    EXPECT_EQ(edit->cursorPosition(), 5);
}

// Runs the same setup and teardown as the plain edits and adds a combo after the three, so the
// combo is last in the tab order and goes away with the window.
class EditComboTest : public TypedEditTest {
protected:
    void SetUp() override
    {
        // Has to come first, since it creates the window and the layout that the combo is added
        // to.
        TypedEditTest::SetUp();
        fCombo = new tM72EditCombo(fFinestra.get());
        fCombo->setObjectName(QStringLiteral("Combo"));
        fCombo->PosaTipusBoto(TbDropDown);
        fFinestra->layout()->addWidget(fCombo);
    }

    tM72EditCombo* fCombo = nullptr;
};

TEST_F(EditComboTest, ListRowsEnterAndEscape)
{
    fCombo->PosaItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    fCombo->setText(QStringLiteral("B"));
    EXPECT_EQ(fCombo->ItemIndex(), 1);
    fCombo->PosaItemIndex(2);
    EXPECT_EQ(fCombo->text(), QStringLiteral("C"));
    // Index 5 is beyond the three items, so the text stays as C.
    fCombo->PosaItemIndex(5);
    EXPECT_EQ(fCombo->text(), QStringLiteral("C"));
    fCombo->setText(QStringLiteral("B"));
    mostra();
    enfoca(fCombo);

    // Down opens the list on the row of the current text: B is row 1.
    QTest::keyClick(fCombo, Qt::Key_Down);
    tM72PopupWindow* llista = fCombo->PopupForm();
    ASSERT_NE(llista, nullptr);
    EXPECT_TRUE(llista->isVisible());
    EXPECT_EQ(llista->ListBox->count(), 3);
    EXPECT_EQ(llista->ListBox->currentRow(), 1);
    EXPECT_EQ(llista->width(), fCombo->width());
    // The list opens directly below the edit and with the same width, so its top is the edit's top
    // plus its height, in screen coordinates.
    EXPECT_EQ(llista->geometry().top(), fCombo->mapToGlobal(QPoint(0, 0)).y() + fCombo->height());
    CapturaFinestra(llista, QStringLiteral("LlistaEditCombo"));

    QTest::keyClick(llista->ListBox, Qt::Key_Down);
    QTest::keyClick(llista->ListBox, Qt::Key_Return);
    // Events are run before the checks, and by then the list must be gone and the combo must have
    // the focus again.
    QCoreApplication::processEvents();
    EXPECT_EQ(fCombo->text(), QStringLiteral("C"));
    EXPECT_TRUE(fCombo->hasFocus());
    EXPECT_EQ(fCombo->PopupForm(), nullptr);
    EXPECT_FALSE(fCombo->PopUpVisible());

    QTest::keyClick(fCombo, Qt::Key_Up);
    ASSERT_NE(fCombo->PopupForm(), nullptr);
    // Moves the row in the list from C to B. Escape discards that move, so the text is still C.
    QTest::keyClick(fCombo->PopupForm()->ListBox, Qt::Key_Up);
    QTest::keyClick(fCombo->PopupForm()->ListBox, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(fCombo->text(), QStringLiteral("C"));
    EXPECT_TRUE(fCombo->hasFocus());

    // A text equal to no item selects nothing.
    fCombo->setText(QStringLiteral("W"));
    QTest::keyClick(fCombo, Qt::Key_Down);
    ASSERT_NE(fCombo->PopupForm(), nullptr);
    EXPECT_TRUE(fCombo->PopupForm()->ListBox->selectedItems().isEmpty());
    QTest::keyClick(fCombo->PopupForm()->ListBox, Qt::Key_Escape);
}

TEST_F(EditComboTest, ManyItemsNearTheScreenBottomOpenAbove)
{
    QStringList items;
    for (int i = 1; i <= 20; ++i)
        items << QStringLiteral("Servidor %1").arg(i);
    fCombo->PosaItems(items);
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    fFinestra->resize(240, 140);
    // Puts the window so near the bottom of the screen that the list has no room below the edit.
    fFinestra->move(pantalla.left() + 100, pantalla.bottom() - 150);
    mostra();
    enfoca(fCombo);
    fCombo->PolsaBotoEdit();
    tM72PopupWindow* llista = fCombo->PopupForm();
    ASSERT_NE(llista, nullptr);
    const int alcadaFila = llista->ListBox->sizeHintForRow(0);
    // Of the 20 items, 15 rows are visible at once; the height is fifteen rows plus the frame
    // above and below.
    EXPECT_EQ(llista->height(), 2 * llista->ListBox->frameWidth() + 15 * alcadaFila);
    const int topEdit = fCombo->mapToGlobal(QPoint(0, 0)).y();
    // Placed above the edit with a gap of two pixels, so the list does not cover what is being
    // edited.
    EXPECT_EQ(llista->geometry().top(), topEdit - llista->height() - 2);
    EXPECT_LE(llista->geometry().bottom(), topEdit);
    CapturaFinestra(llista, QStringLiteral("LlistaEditCombo20"));
    // A press while the list is considered open only forgets it.
    llista->hide();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fCombo->PopUpVisible());
    fCombo->PolsaBotoEdit();
    EXPECT_FALSE(fCombo->PopUpVisible());
    EXPECT_EQ(fCombo->PopupForm(), nullptr);
    // After the press that only cleared the state, the next one opens a new list.
    fCombo->PolsaBotoEdit();
    ASSERT_NE(fCombo->PopupForm(), nullptr);
    // Hidden by the test itself, so that no popup is left on the screen when the window is
    // destroyed.
    fCombo->PopupForm()->hide();
}

}  // namespace
