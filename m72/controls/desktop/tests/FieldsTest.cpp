#include "ButtonBarWindow.h"
#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "ControlTexts.h"
#include "ControlsFixtures.h"
#include "Memo.h"
#include "RichTextEditor.h"
#include "StoredValueCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A form with a few fields in tab order, shown and active.
struct Formulari {
    GlobProva Glob;
    TM72FinestraAmbBotonsF Finestra{nullptr, 0, tM72Opcions{}};
    QLineEdit* Primer = new QLineEdit(&Finestra);
    Formulari()
    {
        Finestra.resize(700, 400);
        Primer->setGeometry(10, 10, 120, 22);
    }
    // A form of fields only: no button takes the keys or the focus.
    void AmagaBotons()
    {
        for (int i = tBotoConfig; i <= tBotoESC; ++i)
            Finestra.BotoEstandard(tControlsAModificar(i))->hide();
    }
    void Mostra()
    {
        Finestra.show();
        Finestra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Finestra));
    }
};

void roda(QWidget* parControl, int parDelta, Qt::KeyboardModifiers parModificadors = Qt::NoModifier)
{
    const QPointF centre = parControl->rect().center();
    QWheelEvent event(centre, parControl->mapToGlobal(centre), QPoint(), QPoint(0, parDelta), Qt::NoButton,
                      parModificadors, Qt::NoScrollPhase, false);
    QApplication::sendEvent(parControl, &event);
}

// ---- Check box

TEST(CheckBox, ClickRaisesOnClickWithTheNewValueThenChanges)
{
    Formulari f;
    auto* caixa = new tM72CheckBox(&f.Finestra);
    caixa->move(10, 50);
    caixa->PosaCaption(QStringLiteral("Exenta"));
    f.Mostra();
    QList<QString> ordre;
    QObject::connect(caixa, &tM72CheckBox::OnClick, [&] { ordre.append(QStringLiteral("clic:%1").arg(caixa->Checked())); });
    QObject::connect(caixa, &tM72CheckBox::OnCheckedChanged,
                     [&] { ordre.append(QStringLiteral("canvi:%1").arg(caixa->Checked())); });
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(ordre, (QList<QString>{"clic:1", "canvi:1"}));
    EXPECT_EQ(caixa->ValorCampAFitxer(), QStringLiteral("S"));
    // Insert acts as Space.
    QTest::keyClick(caixa, Qt::Key_Insert);
    EXPECT_FALSE(caixa->Checked());
    EXPECT_EQ(caixa->ValorCampAFitxer(), QStringLiteral("N"));
    QTest::keyClick(caixa, Qt::Key_Space);
    EXPECT_TRUE(caixa->Checked());
    CapturaFinestra(caixa, QStringLiteral("CheckBoxMarcat"));

    // Grayed: neither a click nor Space changes it.
    caixa->PosaState(cbGrayed);
    ordre.clear();
    QTest::keyClick(caixa, Qt::Key_Space);
    QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(caixa->Checked());
    EXPECT_EQ(caixa->State(), cbGrayed);
    caixa->PosaAllowGrayed(false);
    EXPECT_EQ(caixa->State(), cbChecked);
}

TEST(CheckBox, CaptionFromItsTextNumber)
{
    Formulari f;
    InstallaTraduccioControls();
    ASSERT_TRUE(f.Glob.Glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
    tM72CheckBox caixa(&f.Finestra);
    PosaTagTexte(&caixa, 5050);
    EXPECT_EQ(caixa.Caption(), QStringLiteral("Buscar"));
    EXPECT_EQ(caixa.toolTip(), QStringLiteral("Buscar (F3)"));
}

TEST(CheckBox, SizesAndStoredValues)
{
    Formulari f;
    tM72CheckBox caixa(&f.Finestra);
    EXPECT_EQ(caixa.size(), QSize(97, 16));
    caixa.PosaCaption(QStringLiteral("&Activo"));
    EXPECT_EQ(caixa.width(), QFontMetrics(caixa.font()).horizontalAdvance(QStringLiteral("Activo")) + 24);
    caixa.ItemFitxerValorChecked = QStringLiteral("1");
    caixa.CarregaValorCamp(QStringLiteral("1"));
    EXPECT_TRUE(caixa.Checked());
    EXPECT_TRUE(caixa.vOriginal);
    caixa.CarregaValorCamp(QStringLiteral("S"));
    EXPECT_FALSE(caixa.Checked());
}

TEST(CheckBox, EnterMovesOnBackspaceMovesBackOnlyToEarlierControls)
{
    Formulari f;
    auto* caixa = new tM72CheckBox(&f.Finestra);
    auto* darrer = new QLineEdit(&f.Finestra);
    caixa->move(10, 50);
    darrer->setGeometry(10, 90, 100, 22);
    f.Mostra();
    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), darrer);
    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), f.Primer);
    // The caption's accelerator focuses the box.
    caixa->PosaCaption(QStringLiteral("&Exenta"));
    QTest::keyClick(f.Primer, Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), caixa);
}

// ---- Radio group

TEST(RadioGroup, SizesClampsAndValues)
{
    Formulari f;
    auto* grup = new tM72RadioGroup(&f.Finestra);
    grup->move(150, 40);
    grup->resize(232, 65);
    grup->PosaCaption(QStringLiteral("Periodo"));
    grup->PosaItems({QStringLiteral("1T"), QStringLiteral("2T"), QStringLiteral("3T"), QStringLiteral("4T"),
                     QStringLiteral("Anual")});
    grup->ItemsFitxer = {QStringLiteral("1T"), QStringLiteral("2T"), QStringLiteral("3T"), QStringLiteral("4T"),
                         QStringLiteral("0A")};
    grup->PosaColumns(2);
    EXPECT_EQ(grup->height(), 115);
    EXPECT_EQ(grup->GetButtons(3)->geometry(), QRect(117, 31, 100, 16));
    grup->PosaAmagaMarcs(true);
    EXPECT_EQ(grup->height(), 66);
    grup->PosaAmagaMarcs(false);
    grup->PosaColumns(0);
    EXPECT_EQ(grup->Columns(), 1);
    grup->PosaColumns(20);
    EXPECT_EQ(grup->Columns(), 16);
    grup->PosaColumns(2);

    EXPECT_EQ(grup->ValorCampAFitxer(), QString());
    grup->PosaItemIndex(7);
    EXPECT_EQ(grup->ItemIndex(), 4);
    EXPECT_TRUE(grup->GetButtons(4)->isChecked());
    EXPECT_EQ(grup->ValorCampAFitxer(), QStringLiteral("0A"));
    grup->CarregaValorCamp(QStringLiteral("9Z"));
    EXPECT_EQ(grup->ItemIndex(), -1);
    for (int i = 0; i < grup->NombreBotons(); ++i)
        EXPECT_FALSE(grup->GetButtons(i)->isChecked());
    grup->CarregaValorCamp(QStringLiteral("2T"));
    f.Mostra();
    CapturaFinestra(grup, QStringLiteral("RadioGroup"));

    // A click selects the item and raises the group's click.
    QSignalSpy clics(grup, &TCustomRadioGroup2::OnClick);
    QTest::mouseClick(grup->GetButtons(2), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(grup->ItemIndex(), 2);
    EXPECT_EQ(clics.count(), 1);
    EXPECT_FALSE(grup->GetButtons(1)->isChecked());

    // Clicked through the window, framed and flat: on an option's circle, and on its label's line
    // past the text.
    for (const bool pla : {false, true}) {
        grup->PosaAmagaMarcs(pla);
        QCoreApplication::processEvents();
        for (const auto& [boto, part] : {std::pair{0, QStyle::SE_RadioButtonIndicator}, {3, QStyle::SE_RadioButtonContents},
                                         {1, QStyle::SE_RadioButtonContents}, {4, QStyle::SE_RadioButtonIndicator}}) {
            QRadioButton* radio = grup->GetButtons(boto);
            QStyleOptionButton opcio;
            opcio.initFrom(radio);
            opcio.text = radio->text();
            const QRect zona = radio->style()->subElementRect(part, &opcio, radio);
            const QPoint punt = part == QStyle::SE_RadioButtonContents ? QPoint(zona.right() - 4, zona.center().y()) : zona.center();
            QTest::mouseClick(f.Finestra.windowHandle(), Qt::LeftButton, {}, radio->mapTo(&f.Finestra, punt));
            QCoreApplication::processEvents();
            EXPECT_EQ(grup->ItemIndex(), boto) << (pla ? "flat " : "framed ") << part;
            EXPECT_TRUE(radio->isChecked()) << boto;
        }
    }
}

// ---- Combo

TEST(ComboBox, WheelStepsAndReportsChangesOnly)
{
    Formulari f;
    auto* combo = new tM72ComboBox(&f.Finestra);
    combo->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    combo->setCurrentIndex(-1);
    QSignalSpy canvis(combo, &tM72ComboBox::OnChange);
    roda(combo, 120);
    EXPECT_EQ(combo->currentIndex(), -1);
    roda(combo, -120);
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->setCurrentIndex(2);
    canvis.clear();
    roda(combo, -120);
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(canvis.count(), 0);
    roda(combo, 120);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(canvis.count(), 1);
    EXPECT_EQ(combo->height(), 22);
}

TEST(ComboBox, KeysAndTheRedSearchState)
{
    Formulari f;
    auto* combo = new tM72ComboBox(&f.Finestra);
    combo->setGeometry(10, 50, 150, 22);
    combo->addItems({QStringLiteral("Mensual"), QStringLiteral("Trimestral")});
    f.AmagaBotons();
    f.Mostra();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QCoreApplication::processEvents();
    EXPECT_FALSE(combo->view()->isVisible());
    QTest::keyClick(combo, Qt::Key_Insert);
    QCoreApplication::processEvents();
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
    f.Finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Finestra));
    combo->setFocus();

    // Enter in the last field goes round to the first; Backspace from the first stays.
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Primer);
    auto* primer = new tM72ComboBox(&f.Finestra);
    QWidget::setTabOrder(primer, f.Primer);
    QWidget::setTabOrder(f.Primer, combo);
    primer->show();
    primer->setFocus();
    QTest::keyClick(primer, Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), primer);
    combo->ManualINTRO = true;
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), combo);

    EXPECT_NE(combo->ColorText(), QColor(255, 0, 0));
    combo->vBusca = 0;
    EXPECT_EQ(combo->ColorText(), QColor(255, 0, 0));
    CapturaFinestra(combo, QStringLiteral("ComboCerca"));
    combo->setEnabled(false);
    EXPECT_NE(combo->ColorText(), QColor(255, 0, 0));
}

// ---- Memo

struct FormulariMemo : Formulari {
    tM72Memo* Memo = new tM72Memo(&Finestra);
    int ClicsFIN = 0;
    int ClicsF2 = 0;
    FormulariMemo()
    {
        Memo->setGeometry(10, 50, 218, 84);
        QObject::connect(Finestra.BotoFIN, &tM72SpeedButton::OnClick, [this] { ++ClicsFIN; });
        QObject::connect(Finestra.BotoF2, &tM72SpeedButton::OnClick, [this] { ++ClicsF2; });
    }
};

TEST(Memo, HomeTwiceGivesBackTheTextOfEntry)
{
    FormulariMemo f;
    f.Memo->setPlainText(QStringLiteral("Factura rectificada   "));
    f.Mostra();
    f.Memo->setFocus();
    EXPECT_EQ(f.Memo->toPlainText(), QStringLiteral("Factura rectificada"));
    QTextCursor cursor = f.Memo->textCursor();
    cursor.movePosition(QTextCursor::End);
    f.Memo->setTextCursor(cursor);
    QTest::keyClicks(f.Memo, QStringLiteral(" nº 4"));
    QTest::keyClick(f.Memo, Qt::Key_Home);
    EXPECT_EQ(f.Memo->toPlainText(), QStringLiteral("Factura rectificada nº 4"));
    EXPECT_EQ(f.Memo->textCursor().position(), 0);
    QTest::keyClick(f.Memo, Qt::Key_Home);
    EXPECT_EQ(f.Memo->toPlainText(), QStringLiteral("Factura rectificada"));
}

// Another window taking the activation while the user types (a message box, a hint) and giving it
// back: the memo keeps what was typed, its last blank too, and the next word follows it.
TEST(Memo, TypingGoesOnWhereTheCaretWasAfterAnotherWindowCameAndWent)
{
    FormulariMemo f;
    f.Mostra();
    f.Primer->setFocus();
    QTest::keyClick(f.Primer, Qt::Key_Tab);
    ASSERT_TRUE(f.Memo->hasFocus());
    QTest::keyClicks(f.Memo, QStringLiteral("Cliente "));
    QWidget altra;
    altra.show();
    altra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&altra));
    altra.hide();
    f.Finestra.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.Finestra));
    ASSERT_TRUE(f.Memo->hasFocus());
    QTest::keyClicks(f.Memo, QStringLiteral("habitual"));
    EXPECT_EQ(f.Memo->toPlainText(), QStringLiteral("Cliente habitual"));
}

// A click selects the whole text on entry; Backspace or Delete then removes it and the focus stays.
TEST(Memo, BackspaceAndDeleteRemoveTheSelection)
{
    for (const Qt::Key tecla : {Qt::Key_Delete, Qt::Key_Backspace}) {
        FormulariMemo f;
        f.Memo->setPlainText(QStringLiteral("Observaciones"));
        f.Mostra();
        f.Primer->setFocus();
        QTest::mouseClick(f.Memo->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCoreApplication::processEvents();
        ASSERT_TRUE(f.Memo->hasFocus());
        f.Memo->selectAll();
        ASSERT_TRUE(f.Memo->textCursor().hasSelection());
        QTest::keyClick(f.Memo, tecla);
        EXPECT_EQ(f.Memo->toPlainText(), QString()) << int(tecla);
        EXPECT_TRUE(f.Memo->hasFocus()) << int(tecla);
    }
}

TEST(Memo, EndPressesTheFormsFINButtonAtTheEnd)
{
    FormulariMemo f;
    f.Memo->setPlainText(QStringLiteral("ab\ncd"));
    f.Mostra();
    f.Memo->setFocus();
    QTextCursor cursor = f.Memo->textCursor();
    cursor.setPosition(1);
    f.Memo->setTextCursor(cursor);
    QTest::keyClick(f.Memo, Qt::Key_End);
    EXPECT_EQ(f.ClicsFIN, 0);
    EXPECT_EQ(f.Memo->textCursor().position(), 2);
    // Before the line break with nothing selected: the button.
    QTest::keyClick(f.Memo, Qt::Key_End);
    EXPECT_EQ(f.ClicsFIN, 1);
    f.Memo->FINDesactivat = true;
    cursor.setPosition(5);
    f.Memo->setTextCursor(cursor);
    QTest::keyClick(f.Memo, Qt::Key_End);
    EXPECT_EQ(f.ClicsFIN, 1);
}

TEST(Memo, BorrowsTheF2ButtonWhileFocusedAndGivesItBack)
{
    FormulariMemo f;
    auto* finestra = new FinestraPrincipalProva;
    f.Glob.Glob.PosaFormulariPrincipal(finestra);
    f.Finestra.BotoF2->setEnabled(false);
    f.Mostra();
    f.Memo->setPlainText(QStringLiteral("texto"));
    f.Memo->setFocus();
    EXPECT_TRUE(f.Memo->F2Prestat());
    EXPECT_TRUE(f.Finestra.BotoF2->isEnabled());
    EXPECT_EQ(f.Finestra.BotoF2->property("Tag").toInt(), 5046);
    CapturaFinestra(&f.Finestra, QStringLiteral("MemoAmbF2Corrector"));
    QTest::keyClick(f.Memo, Qt::Key_F2);
    EXPECT_EQ(f.ClicsF2, 0);
    ASSERT_FALSE(finestra->Rebuts.isEmpty());
    EXPECT_EQ(finestra->Rebuts.last().Numero, M72MSG_CorrectorActiu);
    EXPECT_EQ(finestra->Rebuts.last().WParam, -3);
    // Shift+F2 leaves the key to the memo.
    const int rebuts = int(finestra->Rebuts.size());
    QTest::keyClick(f.Memo, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(finestra->Rebuts.size(), rebuts);
    EXPECT_FALSE(f.Finestra.BotoF2->TenirEnComptaAccelerador);

    f.Primer->setFocus();
    EXPECT_FALSE(f.Memo->F2Prestat());
    EXPECT_FALSE(f.Finestra.BotoF2->isEnabled());
    EXPECT_EQ(f.Finestra.BotoF2->property("Tag").toInt(), 5003);

    // Destroyed while focused: the button is given back all the same.
    f.Memo->setFocus();
    delete f.Memo;
    EXPECT_FALSE(f.Finestra.BotoF2->isEnabled());
    EXPECT_EQ(f.Finestra.BotoF2->property("Tag").toInt(), 5003);
    f.Finestra.BotoF2->setEnabled(true);
    f.Finestra.BotoF2->click();
    EXPECT_EQ(f.ClicsF2, 1);
    f.Glob.Glob.PosaFormulariPrincipal(&f.Glob.Principal);
    delete finestra;
}

TEST(Memo, ADisabledMemoIsCoveredReadOnlyAndScrollable)
{
    FormulariMemo f;
    QStringList linies;
    for (int i = 1; i <= 30; ++i)
        linies.append(QStringLiteral("Línea %1").arg(i));
    f.Memo->setPlainText(linies.join(u'\n'));
    f.Memo->PosaEnabled(false);
    f.Mostra();
    EXPECT_FALSE(f.Memo->Enabled());
    EXPECT_TRUE(f.Memo->isEnabled());
    EXPECT_TRUE(f.Memo->isReadOnly());
    EXPECT_TRUE(f.Memo->TapaMemo_NOSeleccionable()->isVisible());
    EXPECT_EQ(f.Memo->palette().color(QPalette::Base), QColor::fromRgba(cColorFonsInactiuDefecte));
    f.Primer->setFocus();
    QTest::mouseClick(f.Memo->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(QApplication::focusWidget(), f.Primer);
    f.Memo->verticalScrollBar()->setValue(5);
    EXPECT_EQ(f.Memo->verticalScrollBar()->value(), 5);
    CapturaFinestra(f.Memo, QStringLiteral("MemoDesactivat"));
}

TEST(Memo, EnterWithEverythingSelectedGoesToTheAcceptButton)
{
    FormulariMemo f;
    f.Memo->setPlainText(QStringLiteral("Observaciones"));
    QWidget::setTabOrder(f.Memo, f.Finestra.BotoINT);
    f.Mostra();
    f.Memo->setFocus();
    QTest::keyClick(f.Memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Finestra.BotoINT);
    EXPECT_EQ(f.Memo->toPlainText(), QStringLiteral("Observaciones"));
    // Ctrl+P on a read-only memo is consumed and asks nothing.
    f.Memo->setReadOnly(true);
    f.Memo->setFocus();
    f.Glob.Principal.Rebuts.clear();
    QTest::keyClick(f.Memo, Qt::Key_P, Qt::ControlModifier);
    for (const MissatgeRebut& rebut : f.Glob.Principal.Rebuts)
        EXPECT_NE(rebut.Numero, M72MSG_CorrectorActiu);
}

// ---- Rich text

// The text of every merge field of the document, in order.
QStringList TextsDeCamps(const QTextDocument& parDocument)
{
    QStringList textos;
    for (QTextBlock bloc = parDocument.begin(); bloc.isValid(); bloc = bloc.next())
        for (auto tros = bloc.begin(); !tros.atEnd(); ++tros)
            if (tros.fragment().charFormat().hasProperty(rtf::MergeFieldProperty))
                textos << tros.fragment().text();
    return textos;
}

// A line typed after the last merge field of a letterhead, or words typed right after it, follow
// the field instead of joining it; typing inside the field still edits it. Read back from the RTF.
TEST(EditorRTF, TextTypedAfterAMergeFieldStaysOutOfIt)
{
    struct tCas {
        const char* Nom;
        bool NovaLinia;
        const char* Teclejat;
    };
    for (const tCas& cas : {tCas{"new line", true, "Un saludo"}, tCas{"same line", false, " (oficina)"}}) {
        SCOPED_TRACE(cas.Nom);
        GlobProva glob;
        tM72EditorRTF editor;
        ASSERT_TRUE(editor.CarregaRTF("{\\rtf1\\ansi Correo: {\\field{\\*\\fldinst MERGEFIELD \"E_MAIL\"}{\\fldrslt "
                                      "ana@gestoria.es}}\\par}"));
        editor.resize(400, 200);
        editor.show();
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        QTextCursor cursor = editor.document()->find(QStringLiteral("ana@gestoria.es"));
        ASSERT_FALSE(cursor.isNull());
        cursor.clearSelection();
        editor.setTextCursor(cursor);
        if (cas.NovaLinia)
            QTest::keyClick(&editor, Qt::Key_Return);
        QTest::keyClicks(&editor, QString::fromUtf8(cas.Teclejat));
        EXPECT_EQ(TextsDeCamps(*editor.document()), QStringList{QStringLiteral("ana@gestoria.es")});
        tM72EditorRTF llegit;
        ASSERT_TRUE(llegit.CarregaRTF(editor.RTF()));
        EXPECT_EQ(TextsDeCamps(*llegit.document()), QStringList{QStringLiteral("ana@gestoria.es")});
        EXPECT_TRUE(llegit.document()->toPlainText().contains(QString::fromUtf8(cas.Teclejat)));
    }
    // Inside the field, a letter typed is the field's.
    GlobProva glob;
    tM72EditorRTF editor;
    ASSERT_TRUE(editor.CarregaRTF("{\\rtf1\\ansi {\\field{\\*\\fldinst MERGEFIELD \"E_MAIL\"}{\\fldrslt ana}} fin\\par}"));
    editor.show();
    QTextCursor cursor = editor.document()->find(QStringLiteral("ana"));
    cursor.setPosition(cursor.selectionStart() + 1);
    editor.setTextCursor(cursor);
    QTest::keyClicks(&editor, QStringLiteral("x"));
    EXPECT_EQ(TextsDeCamps(*editor.document()), QStringList{QStringLiteral("axna")});
}

}  // namespace
