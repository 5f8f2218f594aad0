// The old windows' other controls after the converter's start-up: the memo's Enter (taken over
// by the CRM windows' key handler), its borrowed F2 button and its label while disabled, the
// check box's grayed state and click order, the radio group's moving selection, the description
// label's ellipsis, the frame's accelerator, the point-of-sale skin, and the converter's windows
// built from them (translated check boxes, the progress window).

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "FormTranslation.h"
#include "M61BOTO.Marc.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "WindowRoutines.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Every test starts the framework afresh and gets an empty 460x300 window. Controls are created as
// children of form_, which deletes them, and Mostra() is called before anything that depends on
// focus or visibility. Tests that need several windows, or one with other dimensions, build them
// on the stack instead.
class OldControls : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        form_ = std::make_unique<QWidget>();
        form_->resize(460, 300);
    }
    void TearDown() override
    {
        // The form and its controls go before the framework is taken down, so no control outlives
        // what it was built on.
        form_.reset();
        StartedFramework::TearDown();
    }
    // Qt gives keyboard focus only inside the active window, so the form is made active explicitly
    // and the pending events are delivered. Without this the hasFocus() checks would depend on the
    // window manager.
    void Mostra()
    {
        form_->show();
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        QApplication::processEvents();
    }
    std::unique_ptr<QWidget> form_;
};

TEST_F(OldControls, MemoEnterLeavesRightAfterEnteringAndBreaksTheLineAfterTyping)
{
    auto* edit = new TM61Edit(form_.get());
    auto* memo = new TM61Memo(form_.get());
    memo->setPlainText(QStringLiteral("Observaciones"));
    auto* acceptar = new TM61BotoAceptar(form_.get());
    edit->setGeometry(10, 10, 100, 22);
    memo->setGeometry(10, 40, 218, 84);
    acceptar->setGeometry(10, 140, 90, 30);
    Mostra();
    // The memo is entered as if by Tab. The Enter that follows is the first key it receives, the
    // case in which it must pass focus on and not break the line.
    memo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(memo->hasFocus());
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_TRUE(acceptar->hasFocus());

    memo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Ctrl+End puts the cursor after the existing text, so the typed word is appended wherever the
    // cursor stood on entering. Once something has been typed, Enter belongs to the text: the
    // result ends in a line break and focus stays.
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo, QStringLiteral(" varias"));
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Observaciones varias\n"));
}

TEST_F(OldControls, InTheAgendaWindowsEnterInTheMemoTurnsThePage)
{
    // The object name is what marks this form as one of the agenda windows; it is set before the
    // memo exists.
    form_->setObjectName(QStringLiteral("LGASMFF"));
    auto* pagines = new QTabWidget(form_.get());
    pagines->setObjectName(QStringLiteral("PageControl1"));
    pagines->setGeometry(10, 10, 300, 200);
    // Created without a parent because addTab() hands the page to the tab widget, which then owns
    // it.
    auto* memo = new TM61Memo;
    memo->setPlainText(QStringLiteral("Llamar al cliente"));
    pagines->addTab(memo, QStringLiteral("Datos"));
    pagines->addTab(new QWidget, QStringLiteral("Notas"));
    auto* fi = new TM61BotoFIN(form_.get());
    fi->setGeometry(10, 220, 60, 30);
    int finals = 0;
    // Counts clicks on the FIN button: none may come while there is a page to turn to, and exactly
    // one when there is none.
    QObject::connect(fi, &QToolButton::clicked, [&] { ++finals; });
    Mostra();
    memo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(pagines->currentIndex(), 1);
    EXPECT_EQ(finals, 0);
    pagines->setCurrentIndex(0);
    memo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Hiding the second tab leaves no page after the current one, so the same Enter must now click
    // the FIN button. The whole text is selected first, and the key must still leave the memo.
    pagines->setTabVisible(1, false);
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(finals, 1);
}

// The CRM windows take over the Enter that would leave the memo; elsewhere it leaves.
TEST_F(OldControls, InTheCrmWindowsTheMemosKeyHandlerTakesTheLeavingEnter)
{
    // One row per case: the window's object name, whether a key handler is attached, and whether
    // Enter should end on the OK button.
    struct Cas {
        const char* Finestra;
        bool AmbGestor;
        bool SurtAlBotoOK;
    };
    // Both conditions are needed for the handler to take the key. NXCRMFF without a handler leaves
    // the memo as usual, and CLIENTESF leaves it although a handler is attached.
    const Cas casos[] {{"KVCRMFF", true, false}, {"NXCRMFF", true, false}, {"NXCRMFF", false, true}, {"CLIENTESF", true, true}};
    for (const Cas& cas : casos) {
        // A new window for each case, so neither focus nor typed state carries over; its controls
        // are deleted with it at the end of the pass.
        QWidget finestra;
        finestra.setObjectName(QString::fromLatin1(cas.Finestra));
        finestra.resize(300, 200);
        auto* memo = new TM61Memo(&finestra);
        memo->setGeometry(10, 10, 218, 84);
        memo->setPlainText(QStringLiteral("Visita comercial"));
        auto* acceptar = new TM61BotoAceptar(&finestra);
        acceptar->setGeometry(10, 110, 90, 30);
        QString rebudes;
        if (cas.AmbGestor)
            memo->OnKeyPress = [&](TM61Memo* parMemo, QChar& parTecla) {
                EXPECT_EQ(parMemo, memo);
                rebudes += parTecla;
            };
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        memo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(memo->hasFocus()) << cas.Finestra;
        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_EQ(acceptar->hasFocus(), cas.SurtAlBotoOK) << cas.Finestra << " " << cas.AmbGestor;
        // In none of the cases may the Enter add a line break, whether the handler took it or
        // focus moved on.
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("Visita comercial")) << cas.Finestra;
        // True for the first three rows. Together with AmbGestor it expects a single carriage
        // return in the first two; in the last two rebudes stays empty, in CLIENTESF because its
        // handler must not be called for this key.
        const bool crm = QByteArray(cas.Finestra).endsWith("CRMFF");
        EXPECT_EQ(rebudes, crm && cas.AmbGestor ? QStringLiteral("\r") : QString()) << cas.Finestra;
    }
}

// The key handler sees each typed character and may change or drop it.
TEST_F(OldControls, TheMemosKeyHandlerChangesOrDropsTypedCharacters)
{
    auto* memo = new TM61Memo(form_.get());
    memo->setGeometry(10, 10, 218, 84);
    // The character is passed by reference, so the handler's assignment decides what is inserted,
    // and a null QChar inserts nothing. Typing "ab#c" gives A, B, nothing, C.
    memo->OnKeyPress = [](TM61Memo*, QChar& parTecla) {
        if (parTecla == u'#')
            parTecla = QChar();
        else
            parTecla = parTecla.toUpper();
    };
    Mostra();
    memo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(memo, QStringLiteral("ab#c"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ABC"));
}

TEST_F(OldControls, LeavingTheMemoGivesTheF2ButtonBackKeepingTheSpellingGlyph)
{
    auto* edit = new TM61Edit(form_.get());
    auto* memo = new TM61Memo(form_.get());
    auto* f2 = new TM61BotoF2(form_.get());
    edit->setGeometry(10, 10, 100, 22);
    memo->setGeometry(10, 40, 218, 84);
    f2->setGeometry(10, 140, 60, 30);
    // Tag 301 and its hint are the window's own settings. With the disabled state set next they
    // make up what the memo must put back when it loses focus.
    PosaHintIdioma(f2, 301);
    f2->setEnabled(false);
    int clicsFinestra = 0;
    QObject::connect(f2, &QToolButton::clicked, [&] { ++clicsFinestra; });
    // Kept now, before the memo takes the button over, to compare with the hint after it is
    // returned.
    const QString hintPropi = f2->toolTip();
    Mostra();

    memo->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // While the memo has focus the button is lent to it: enabled although the window had disabled
    // it, and with another tag, hint and glyph.
    EXPECT_TRUE(f2->isEnabled());
    EXPECT_EQ(f2->property("Tag").toInt(), 12520);
    EXPECT_EQ(f2->toolTip(), M61GLOB->Idioma->LlegeixHint(12520));
    EXPECT_EQ(f2->TipusImatge(), tboto_F2_Corrector);
    QTest::mouseClick(f2, Qt::LeftButton);
    EXPECT_EQ(clicsFinestra, 0);  // the spelling check, not the window's handler

    // Moving focus to the edit ends the loan. State, tag and hint must be the window's again; the
    // glyph alone stays as the memo left it.
    edit->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(f2->isEnabled());
    EXPECT_EQ(f2->property("Tag").toInt(), 301);
    EXPECT_EQ(f2->toolTip(), hintPropi);
    EXPECT_EQ(f2->TipusImatge(), tboto_F2_Corrector);
    // click() does nothing on a disabled button, so it is enabled first. The count of one then
    // shows that the window's own handler is connected again.
    f2->setEnabled(true);
    f2->click();
    EXPECT_EQ(clicsFinestra, 1);
}

TEST_F(OldControls, CheckBoxGrayedIgnoresInputAndClickComesBeforeTheChange)
{
    auto* casella = new TM61CheckBox(form_.get());
    casella->setText(QStringLiteral("Incluir ejercicios anteriores"));
    casella->setGeometry(10, 10, 240, 18);
    Mostra();
    casella->setFocus();
    QApplication::processEvents();
    QList<bool> alClic;
    int canvis = 0;
    // Stores the value seen at the moment of the click, which tells whether OnClick runs before or
    // after the box changes.
    casella->OnClick = [&](TM61CheckBox* parCasella) { alClic << parCasella->Checked(); };
    casella->OnCheckedChanged = [&](TM61CheckBox*) { ++canvis; };

    // Press and release are sent apart because the two events fall on different halves: OnClick
    // comes on the press and still sees false, the value changes on the release.
    QTest::keyPress(casella, Qt::Key_Space);
    EXPECT_EQ(alClic, QList<bool>{false});
    EXPECT_FALSE(casella->Checked());
    QTest::keyRelease(casella, Qt::Key_Space);
    EXPECT_TRUE(casella->Checked());
    EXPECT_EQ(canvis, 1);

    // Setting the grayed state also turns AllowGrayed on. Checked() keeps its true from before,
    // and neither this step nor the key and mouse input after it may raise the change counter.
    casella->PosaState(TM61CheckBoxState::cbGrayed);
    EXPECT_TRUE(casella->AllowGrayed());
    QTest::keyClick(casella, Qt::Key_Space);
    QTest::mouseClick(casella, Qt::LeftButton);
    EXPECT_TRUE(casella->Checked());
    EXPECT_EQ(canvis, 1);
    EXPECT_EQ(casella->State(), TM61CheckBoxState::cbGrayed);
    // Forbidding the grayed state brings back the one underneath, here checked, and the box takes
    // input again: the next click unchecks it.
    casella->PosaAllowGrayed(false);
    EXPECT_EQ(casella->State(), TM61CheckBoxState::cbChecked);
    QTest::mouseClick(casella, Qt::LeftButton);
    EXPECT_FALSE(casella->Checked());
}

TEST_F(OldControls, DisablingTheSelectedRadioButtonMovesTheSelection)
{
    auto* grup = new TM61RadioGroup(form_.get());
    grup->setTitle(QStringLiteral("Periodo"));
    grup->PosaItems({QStringLiteral("Trimestral"), QStringLiteral("Mensual"), QStringLiteral("Anual")});
    grup->PosaItemIndex(1);
    // The selection goes to the next enabled button, and from the end back to the start: with 1
    // selected, disabling it gives 2, disabling 2 gives 0, and disabling 0 leaves none, reported
    // as -1.
    grup->HabilitaBoto(1, false);
    EXPECT_EQ(grup->ItemIndex(), 2);
    grup->HabilitaBoto(2, false);
    EXPECT_EQ(grup->ItemIndex(), 0);
    grup->HabilitaBoto(0, false);
    EXPECT_EQ(grup->ItemIndex(), -1);
    // An index past the three items counts as enabled, and setting it must be harmless.
    EXPECT_TRUE(grup->BotoHabilitat(7));
    grup->HabilitaBoto(7, false);  // beyond the list: nothing

    QList<std::pair<bool, bool>> avisos;
    // The handler gets a pointer to the value and so could change it; here it only records. One
    // PosaEnabled(false) must notify twice, first with false and parAbans true, then with true and
    // parAbans false.
    grup->OnCanviEnabled = [&](bool* parValor, bool parAbans) { avisos.append({*parValor, parAbans}); };
    grup->PosaEnabled(false);
    EXPECT_EQ(avisos, (QList<std::pair<bool, bool>>{{false, true}, {true, false}}));
}

TEST_F(OldControls, ALongDescriptionIsCutWithAnEllipsisAndWholeInItsHint)
{
    auto* descripcio = new TM61Descripcio(form_.get());
    descripcio->setGeometry(10, 10, 121, 21);
    descripcio->PosaCaption(QStringLiteral("ASESORES FISCALES Y CONTABLES DEL NORTE SL"));
    Mostra();
    // grab() paints the label at once, so the shown text and the hint are read after a paint with
    // the new caption. The same is done after each later caption.
    descripcio->grab();
    EXPECT_TRUE(descripcio->TextMostrat().endsWith(QStringLiteral("…")));
    EXPECT_EQ(descripcio->toolTip(), descripcio->Caption());
    // A short caption must clear the earlier hint, and its ampersand is shown as a character, not
    // taken as an accelerator mark.
    descripcio->PosaCaption(QStringLiteral("A&B"));
    descripcio->grab();
    EXPECT_EQ(descripcio->TextMostrat(), QStringLiteral("A&B"));
    EXPECT_TRUE(descripcio->toolTip().isEmpty());
    // With TallaAmbPunts off, even the caption that is too long gets no hint.
    descripcio->TallaAmbPunts = false;
    descripcio->PosaCaption(QStringLiteral("ASESORES FISCALES Y CONTABLES DEL NORTE SL"));
    descripcio->grab();
    EXPECT_TRUE(descripcio->toolTip().isEmpty());
}

TEST_F(OldControls, TheFrameAcceleratorFocusesItsControlWhileItExists)
{
    auto* primer = new TM61Edit(form_.get());
    primer->setGeometry(10, 10, 100, 22);
    auto* marc = new TM61Marc(form_.get());
    marc->setGeometry(10, 40, 300, 80);
    marc->PosaCaption(QStringLiteral("&Datos"));
    auto* dins = new TM61Edit(form_.get());
    dins->setGeometry(20, 60, 100, 22);
    // The edit is a sibling of the frame, not its child, so the accelerator finds it only through
    // this link.
    marc->PosaFocusControl(dins);
    Mostra();
    primer->setFocus();
    QApplication::processEvents();
    QTest::keyClick(form_.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(dins->hasFocus());

    primer->setFocus();
    // With accelerators off the ampersand no longer marks a key, and Alt+D must leave focus where
    // it is.
    marc->PosaShowAccelChar(false);
    QTest::keyClick(form_.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(primer->hasFocus());
    marc->PosaShowAccelChar(true);
    // The frame does not own the edit. Once that is deleted the link must read as null, since the
    // accelerator is switched on again and Alt+D would otherwise reach a destroyed control.
    delete dins;
    EXPECT_EQ(marc->FocusControl(), nullptr);
    QTest::keyClick(form_.get(), Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(primer->hasFocus());
}

TEST_F(OldControls, WithoutThemesTheBevelIsSunkenAndTheFrameSquare)
{
    // The style is chosen before the controls are created, so they are built and painted without
    // themes.
    PosaEstilVisualActiu(false);
    auto* bisell = new TM61Bevel(form_.get());
    bisell->setGeometry(10, 10, 80, 60);
    auto* marc = new TM61Marc(form_.get());
    marc->setGeometry(100, 10, 80, 60);
    Mostra();
    // Both controls are 80x60, so the last column is 79 and the last row 59. The pixels are taken
    // from mid-edge except where a corner is the point.
    const QImage b = bisell->grab().toImage();
    EXPECT_EQ(b.pixelColor(79, 30), QColor(Qt::black));          // right edge
    EXPECT_EQ(b.pixelColor(40, 59), QColor(Qt::black));          // bottom edge
    EXPECT_EQ(b.pixelColor(78, 30), QColor(0x80, 0x80, 0x80));   // the grey line inside them
    EXPECT_EQ(b.pixelColor(0, 30), QColor(Qt::white));           // left edge
    EXPECT_EQ(b.pixelColor(1, 30), QColor(0xDD, 0xDD, 0xDD));    // inner left line
    EXPECT_EQ(b.pixelColor(1, 1), QColor(Qt::white));            // rounded upper corners
    EXPECT_EQ(b.pixelColor(78, 1), QColor(Qt::black));
    const QImage m = marc->grab().toImage();
    // The frame is asked for its colours, so the checks are about where the lines run: the main
    // line ends at column 78 and row 58, which leaves the last column and row to the highlight.
    const QColor linia = marc->ColorLinia(), relleu = marc->ColorRelleu();
    EXPECT_EQ(m.pixelColor(0, 59 - 1), linia);                   // left line, square corner below
    EXPECT_EQ(m.pixelColor(78, 58), linia);
    EXPECT_EQ(m.pixelColor(79, 59), relleu);                     // the etched highlight outside it
}

TEST_F(OldControls, ADisabledMemoScrollsButTakesNoTyping)
{
    auto* memo = new TM61Memo(form_.get());
    memo->setGeometry(10, 10, 218, 84);
    QStringList linies;
    // Thirty lines do not fit in a height of 84, which gives the scroll bar a range; without one
    // its value would stay 0 and the check below could not pass.
    for (int i = 1; i <= 30; ++i)
        linies << QStringLiteral("Línea %1").arg(i);
    memo->setPlainText(linies.join(u'\n'));
    // The memo keeps its own enabled flag, read with Enabled(), apart from Qt's isEnabled(). Code
    // that asks Qt will see a disabled memo as enabled.
    memo->PosaEnabled(false);
    Mostra();
    EXPECT_FALSE(memo->Enabled());
    EXPECT_TRUE(memo->isEnabled());  // the platform control stays enabled, so it scrolls
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("xyz"));
    EXPECT_FALSE(memo->toPlainText().contains(QStringLiteral("xyz")));
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    EXPECT_GT(memo->verticalScrollBar()->value(), 0);
    // Enabling must also lift the read-only state, or the memo would look usable and still refuse
    // typing.
    memo->PosaEnabled(true);
    EXPECT_TRUE(memo->Enabled());
    EXPECT_FALSE(memo->isReadOnly());
}

// While disabled an empty label of the memo's parent covers the memo, under it, following it.
TEST_F(OldControls, TheDisabledMemosLabelCoversItWithoutTakingItsClicks)
{
    auto* memo = new TM61Memo(form_.get());
    memo->setGeometry(10, 10, 218, 84);
    Mostra();
    // The label exists from the start but stays hidden while the memo is enabled. It is the memo's
    // sibling, so both geometries are in the same parent's coordinates and can be compared
    // directly.
    QLabel* etiqueta = memo->EtiquetaMemo();
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->parentWidget(), form_.get());
    EXPECT_FALSE(etiqueta->isVisible());
    memo->PosaEnabled(false);
    EXPECT_TRUE(etiqueta->isVisible());
    EXPECT_TRUE(etiqueta->text().isEmpty());
    EXPECT_EQ(etiqueta->geometry(), memo->geometry());
    // Moving the memo while it is disabled must take the label along at once; no events are
    // processed before the check.
    memo->setGeometry(40, 30, 200, 100);
    EXPECT_EQ(etiqueta->geometry(), QRect(40, 30, 200, 100));
    // The memo stays on top: a click in it reaches the memo, which still scrolls.
    const QPoint dins = memo->geometry().center();
    // childAt() returns the topmost and innermost widget at the point. That can be the memo's
    // viewport, hence the ancestor test; the label here would mean it lies above the memo.
    QWidget* tocat = form_->childAt(dins);
    EXPECT_TRUE(tocat == memo || memo->isAncestorOf(tocat));
    // Moved to another parent, the label goes with it.
    auto* panell = new QWidget(form_.get());
    panell->setGeometry(0, 150, 400, 140);
    // setParent() hides a widget, so the memo has to be shown again, as does the panel, which was
    // added after the form was shown.
    memo->setParent(panell);
    memo->setGeometry(5, 5, 218, 84);
    memo->show();
    panell->show();
    EXPECT_EQ(etiqueta->parentWidget(), panell);
    EXPECT_EQ(etiqueta->geometry(), QRect(5, 5, 218, 84));
    memo->PosaEnabled(true);
    EXPECT_FALSE(etiqueta->isVisible());
}

// Chiefly lays the controls out together for a captured picture; the only value checked is the
// radio group's selection.
TEST_F(OldControls, AWindowOfTheOtherControls)
{
    form_->setWindowTitle(QStringLiteral("Datos del cliente"));
    auto* bisell = new TM61Bevel(form_.get());
    bisell->setGeometry(5, 5, 450, 240);
    auto* memo = new TM61Memo(form_.get());
    memo->setGeometry(15, 15, 218, 84);
    memo->setPlainText(QStringLiteral("Presenta el modelo 303 trimestral.\nDomiciliación en cuenta."));
    auto* grup = new TM61RadioGroup(form_.get());
    grup->setTitle(QStringLiteral("Periodo"));
    grup->setGeometry(245, 15, 200, 84);
    // ColorDeBGR takes blue in the high byte: 0xEA7500 is RGB 00 75 EA, and 0xFFEAD5 is RGB D5 EA
    // FF.
    grup->PosaColorMarc(ColorDeBGR(0xEA7500));
    grup->PosaColorRelleu(ColorDeBGR(0xFFEAD5));
    grup->PosaItems({QStringLiteral("Trimestral"), QStringLiteral("Mensual"), QStringLiteral("Anual")});
    grup->PosaItemIndex(0);
    auto* combo = new TM61ComboBox(form_.get());
    combo->setGeometry(15, 110, 218, 22);
    combo->addItems({QStringLiteral("Régimen general"), QStringLiteral("Recargo de equivalencia")});
    auto* caixa = new TM61GroupBox(form_.get());
    caixa->setTitle(QStringLiteral("Opciones"));
    caixa->setGeometry(245, 110, 200, 60);
    // A child of the group box, so its position counts from the box's corner, not the window's.
    auto* casella = new TM61CheckBox(caixa);
    casella->setText(QStringLiteral("Prorrata especial"));
    casella->setGeometry(10, 25, 150, 18);
    casella->CheckBoxType = TM61CheckBoxType::cbCross;
    casella->SetChecked(true);
    auto* tpv = new tW20BotoTPV(form_.get());
    tpv->setText(QStringLiteral("7"));
    tpv->setGeometry(15, 145, 36, 36);
    Mostra();
    memo->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(grup->ItemIndex(), 0);
    CapturaFinestra(form_.get(), QStringLiteral("other_controls"));
}

TEST(PointOfSaleSkin, NinePartStretching)
{
    // Red is four times the column and green six times the row, both within 8 bits (at most 236
    // and 234). Each pixel thus tells its own place, and an equal pixel in a stretched image shows
    // which column and row it was copied from.
    QImage pell(60, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            pell.setPixel(x, y, qRgb(x * 4, y * 6, (x + y) % 256));
    // Under 40 pixels the corners are 7 wide whatever the skin's size.
    EXPECT_EQ(AmpladaCantonadaTPV(39, 60), 7);
    // From 40 up the corner is half the key's width, but no more than half the skin's: 40 gives
    // 20, while 100 gives 30 and not 50.
    EXPECT_EQ(AmpladaCantonadaTPV(40, 60), 20);
    EXPECT_EQ(AmpladaCantonadaTPV(100, 60), 30);
    // At 30 wide the corners take 7 columns each. Columns 0 to 6 come from the same columns of the
    // skin and 23 to 29 from its 53 to 59, so column 23 matches 53; the ones between repeat column
    // 6.
    const QImage estreta = EstiraPellTPV(pell, 30, 40);
    EXPECT_EQ(estreta.pixel(6, 0), pell.pixel(6, 0));
    EXPECT_EQ(estreta.pixel(29, 0), pell.pixel(59, 0));
    EXPECT_EQ(estreta.pixel(23, 5), pell.pixel(53, 5));
    EXPECT_EQ(estreta.pixel(15, 5), pell.pixel(6, 5));  // the middle from the left corner's last column
    // At its own even size the skin comes back unchanged.
    EXPECT_EQ(EstiraPellTPV(pell, 60, 40), pell.convertToFormat(QImage::Format_ARGB32));
    // Taller: the middle rows repeat the last row of the top corners.
    const QImage alta = EstiraPellTPV(pell, 60, 70);
    // At 70 high the skin's two halves of 20 rows go to the top and the bottom. Row 35 lies
    // between them and repeats row 19; the last row, 69, is the skin's row 39.
    EXPECT_EQ(alta.pixel(3, 35), pell.pixel(3, 19));
    EXPECT_EQ(alta.pixel(3, 69), pell.pixel(3, 39));
}

// The inner button's glyphs are the program's own bitmaps, their button face left out; the plain
// button keeps its first glyph when the kind changes, the themed one follows the kind.
TEST_F(OldControls, TheInnerButtonShowsTheGlyphOfItsKind)
{
    // The number of pure black pixels serves as the glyph's fingerprint, so a painted button can
    // be identified without knowing where in it the glyph is drawn.
    const auto negres = [](const QImage& parImatge) {
        int n = 0;
        for (int y = 0; y < parImatge.height(); ++y)
            for (int x = 0; x < parImatge.width(); ++x)
                n += parImatge.pixelColor(x, y) == QColor(Qt::black);
        return n;
    };
    const QImage verifica(QStringLiteral(":/botons/EDBOTOVERIF.png"));
    const QImage desplega(QStringLiteral(":/botons/EDBOTODOWN.png"));
    ASSERT_FALSE(verifica.isNull());
    ASSERT_FALSE(desplega.isNull());
    const int puntsVerifica = negres(verifica);
    const int puntsDesplega = negres(desplega);
    ASSERT_GT(puntsVerifica, 0);
    // The fingerprint works only if the two glyphs have different counts, so this is established
    // before any button is judged.
    ASSERT_NE(puntsVerifica, puntsDesplega);
    // The background colour is read from the bitmap's bottom left corner; later no pixel of the
    // painted button may have it.
    const QColor cara = verifica.pixelColor(0, verifica.height() - 1);

    struct Cas {
        bool Temes;
        int PuntsDespresDelCanvi;
    };
    // After the change from TbVerificar to TbDropDown the plain button must still count as the
    // first glyph, the themed one as the second.
    for (const Cas& cas : {Cas{false, puntsVerifica}, Cas{true, puntsDesplega}}) {
        // Set before the edits are created, so each pass builds its inner buttons under the style
        // it tests.
        PosaEstilVisualActiu(cas.Temes);
        QWidget finestra;
        finestra.resize(220, 60);
        auto* codi = new TM61Edit(&finestra);
        codi->setGeometry(10, 10, 120, 22);
        codi->PosaTipusBoto(TM61TipusBotoDinsEdit::TbVerificar);
        codi->setText(QStringLiteral("4300001"));
        // This edit has the drop-down kind from the beginning and is there for the captured
        // picture; the checks use only codi.
        auto* provincia = new TM61Edit(&finestra);
        provincia->setGeometry(10, 34, 120, 22);
        provincia->setText(QStringLiteral("Zaragoza"));
        provincia->PosaTipusBoto(TM61TipusBotoDinsEdit::TbDropDown);
        finestra.show();
        QApplication::processEvents();
        ASSERT_NE(codi->BotoIntern(), nullptr);
        const QImage abans = codi->BotoIntern()->grab().toImage();
        EXPECT_EQ(negres(abans), puntsVerifica) << "themes " << cas.Temes;
        int cares = 0;
        for (int y = 0; y < abans.height(); ++y)
            for (int x = 0; x < abans.width(); ++x)
                cares += abans.pixelColor(x, y) == cara;
        EXPECT_EQ(cares, 0) << "the glyph's background is left out";
        CapturaFinestra(&finestra, cas.Temes ? QStringLiteral("boton_interno_temas") : QStringLiteral("boton_interno"));
        codi->PosaTipusBoto(TM61TipusBotoDinsEdit::TbDropDown);
        QApplication::processEvents();
        EXPECT_EQ(negres(codi->BotoIntern()->grab().toImage()), cas.PuntsDespresDelCanvi) << "themes " << cas.Temes;
    }
    // The last pass leaves themes on, so they are turned off again for whatever runs next.
    PosaEstilVisualActiu(false);
}

// The keys' own skins: at their own size a key shows its skin as it is, released or pressed;
// wider keys stretch it and narrow ones take 7-pixel corners.
TEST_F(OldControls, ThePointOfSaleKeysShowTheirSkins)
{
    // Skins and painted keys are brought to the same pixel format, so pixel() values can be
    // compared directly, alpha included.
    const QImage solta = QImage(QStringLiteral(":/botons/TPTTEC1.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage premuda = QImage(QStringLiteral(":/botons/TPTTEC1DWN.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(solta.size(), QSize(44, 44));
    ASSERT_EQ(premuda.size(), QSize(44, 44));
    QWidget teclat;
    teclat.setWindowTitle(QStringLiteral("Teclado táctil"));
    teclat.resize(330, 110);
    // The keys belong to teclat, which deletes them. Most callers ignore the returned pointer; it
    // is kept for the three keys that are examined.
    const auto tecla = [&](const QString& parText, const QRect& parLloc) {
        auto* boto = new tW20BotoTPV(&teclat);
        boto->setText(parText);
        boto->setGeometry(parLloc);
        return boto;
    };
    auto* set = tecla(QStringLiteral("7"), QRect(10, 10, 44, 44));
    // This key has no text, so nothing is drawn over the skin and the whole surface can be
    // compared.
    auto* vuit = tecla(QString(), QRect(64, 10, 44, 44));
    auto* nou = tecla(QStringLiteral("9"), QRect(118, 10, 44, 44));
    tecla(QStringLiteral("Intro"), QRect(172, 10, 148, 44));
    tecla(QStringLiteral("0"), QRect(10, 60, 98, 44));
    tecla(QStringLiteral(","), QRect(118, 60, 36, 44));
    // Puts the key in its pressed look without a mouse press, so it stays so while it is painted.
    nou->setDown(true);
    teclat.show();
    QApplication::processEvents();
    // Only fully opaque skin pixels are compared; through the others the window's background
    // shows, and they would differ for that reason alone.
    const auto igualsOpacs = [](const QImage& parPintat, const QImage& parPell) {
        for (int y = 0; y < parPell.height(); ++y)
            for (int x = 0; x < parPell.width(); ++x)
                if (qAlpha(parPell.pixel(x, y)) == 255 && parPintat.pixel(x, y) != parPell.pixel(x, y))
                    return false;
        return true;
    };
    EXPECT_TRUE(igualsOpacs(vuit->grab().toImage().convertToFormat(QImage::Format_ARGB32), solta));
    const QImage pintadaPremuda = nou->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // This key carries a text, so single pixels near its edges are compared and not the whole
    // skin.
    EXPECT_EQ(pintadaPremuda.pixel(1, 22), premuda.pixel(1, 22));
    EXPECT_EQ(pintadaPremuda.pixel(43, 30), premuda.pixel(43, 30));
    // Shows that the two skins differ at this pixel, without which the next check would pass with
    // the released skin too.
    EXPECT_NE(solta.pixel(22, 2), premuda.pixel(22, 2));
    EXPECT_EQ(pintadaPremuda.pixel(22, 2), premuda.pixel(22, 2));
    // The skin reaches the key's last column and row.
    const QImage pintadaSet = set->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(pintadaSet.pixel(43, 22), solta.pixel(43, 22));
    EXPECT_EQ(pintadaSet.pixel(22, 43), solta.pixel(22, 43));
    CapturaFinestra(&teclat, QStringLiteral("teclas_tpv"));
}

// The converter's windows: the choice of what to transfer again, and the progress window.
TEST_F(OldControls, ConverterWindowsBuiltFromTheOldControls)
{
    form_->setObjectName(QStringLiteral("RETRASPASF"));
    form_->setWindowTitle(QStringLiteral("Traspaso de empresas"));
    // Texts the converter's language library holds today.
    const int tags[] {132, 160, 161, 163, 164, 169};
    QList<TM61CheckBox*> caselles;
    for (int i = 0; i < 6; ++i) {
        auto* casella = new TM61CheckBox(form_.get());
        casella->setProperty("Tag", tags[i]);
        // Two columns of three, filled downwards: i = 4 gives column 1 and row 1, at x 220 and y
        // 44.
        casella->setGeometry(20 + (i / 3) * 200, 20 + (i % 3) * 24, 180, 18);
        caselles << casella;
    }
    caselles.at(0)->SetChecked(true);
    caselles.at(3)->SetChecked(true);
    caselles.at(5)->setEnabled(false);
    auto* acceptar = new TM61BotoAceptar(form_.get());
    acceptar->setGeometry(form_->width() - 110, form_->height() - 50, 90, 32);
    // The boxes were created with a tag and no text, so whatever they show afterwards comes from
    // this call. It must follow their creation, as it works on the controls already in the form.
    PosaIdioma(*M61GLOB->Idioma, form_.get());
    for (int i = 0; i < 6; ++i) {
        QString text, hint;
        // The same tag is looked up directly in the language library for comparison; the non-empty
        // check keeps two missing texts from passing as equal.
        M61GLOB->Idioma->SeparaTextIHint(tags[i], text, hint);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(caselles.at(i)->text(), text) << tags[i];
    }
    Mostra();
    caselles.at(1)->setFocus();
    QApplication::processEvents();
    CapturaFinestra(form_.get(), QStringLiteral("check_boxes_by_tag"));

    // The progress window: origin and destination in one frame, the company in the other.
    QWidget progres;
    progres.setObjectName(QStringLiteral("PROGRESOTRASPASF"));
    progres.setWindowTitle(QStringLiteral("Traspasando empresa"));
    progres.resize(470, 230);
    // Label and description are children of the window, not of the frame, so x is worked out from
    // the frame's position and parY is a window coordinate. For a frame at x 10 the label starts
    // at 22 and the description at 135. The description is returned so the caller can check it.
    auto fila = [&](QWidget* parMarc, int parY, const QString& parEtiqueta, const QString& parText, int parAmplada) {
        auto* etiqueta = new QLabel(parEtiqueta, &progres);
        etiqueta->setGeometry(parMarc->x() + 12, parY + 2, 110, 18);
        auto* descripcio = new TM61Descripcio(&progres);
        descripcio->Alignment = Qt::AlignLeft | Qt::AlignVCenter;
        descripcio->setGeometry(parMarc->x() + 125, parY, parAmplada, 21);
        descripcio->PosaCaption(parText);
        return descripcio;
    };
    auto* origen = new TM61Marc(&progres);
    origen->setGeometry(10, 10, 450, 86);
    origen->PosaCaption(QStringLiteral("Origen y destino"));
    origen->PosaColorMarc(ColorDeBGR(0xEA7500));
    origen->PosaColorRelleu(ColorDeBGR(0xFFEAD5));
    auto* empresa = new TM61Marc(&progres);
    empresa->setGeometry(10, 104, 450, 86);
    empresa->PosaCaption(QStringLiteral("Empresa"));
    empresa->PosaColorMarc(ColorDeBGR(0xEA7500));
    empresa->PosaColorRelleu(ColorDeBGR(0xFFEAD5));
    fila(origen, 32, QStringLiteral("Carpeta origen:"), QStringLiteral("C:\\VELTR\\TX\\DATOS\\EMPRESAS\\2017\\0042\\"), 310);
    fila(origen, 60, QStringLiteral("Servidor destino:"), QStringLiteral("localhost (MariaDB)"), 310);
    fila(empresa, 126, QStringLiteral("Empresa:"), QStringLiteral("0042"), 60);
    // The name is too long for 230 pixels, so its hint must hold the whole caption.
    auto* nom = fila(empresa, 154, QStringLiteral("Nombre:"), QStringLiteral("ASESORES FISCALES Y CONTABLES DEL NORTE SOCIEDAD LIMITADA"), 230);
    auto* etiquetaExercici = new QLabel(QStringLiteral("Ejercicio:"), &progres);
    etiquetaExercici->setGeometry(empresa->x() + 205, 128, 70, 18);
    auto* exercici = new TM61Descripcio(&progres);
    exercici->setGeometry(empresa->x() + 275, 126, 60, 21);
    exercici->PosaCaption(QStringLiteral("2017"));
    progres.show();
    QApplication::processEvents();
    // grab() paints the whole window, descriptions included, before the hint is read. The pixel
    // tested is at (15, 94), the frame's last row but one, where its bottom line runs.
    const QImage imatge = progres.grab().toImage();
    // The frames' main line in $EA7500 (blue in the high byte: RGB 00 75 EA).
    EXPECT_EQ(imatge.pixelColor(origen->x() + 5, origen->y() + origen->height() - 2), QColor(0x00, 0x75, 0xEA));
    EXPECT_EQ(nom->toolTip(), nom->Caption());
    CapturaFinestra(&progres, QStringLiteral("progress_window"));
}

}  // namespace
