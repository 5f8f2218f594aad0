// The position dialog as the additional data of the item dialogs, opened in the designer from
// an item's dialog: its ranges and messages, its condition, its keys, its rotation and what it
// offers for each kind of item.

#include "ItemDialogSteps.h"

#include "FLLCAMPS.h"

#include <QRadioButton>

namespace {

// Exercises the position dialog as a second modal window over an item's own property dialog. Each
// test opens the report, queues a handler for the dialog it expects and then opens that dialog;
// the handler queues the next one before pressing the button or key that brings it up. The
// handlers must close their dialogs, because the call that opened a dialog returns only after it
// has closed. Results are carried out through local variables or read from the item itself, and
// are checked once the windows are gone.
class ItemDialogPositionTest : public ItemDialogSteps {};

TEST_F(ItemDialogPositionTest, APositionOutOfItsRangeIsToldAndTheDialogStays)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    TItemInforme* linia = ItemPerNom(*finestra, QStringLiteral("Linia1"));
    TItemInforme* formula = ItemPerNom(*finestra, QStringLiteral("Formula1"));
    ASSERT_TRUE(linia && formula);
    const QRect liniaAbans(linia->TLeft(), linia->TTop(), linia->TWidth(), linia->THeight());

    // A line: the vertical edit's message names the page's room and 500 mm.
    QString missatgeVertical;
    // Tells whether the inner handler ran. Without it, a position dialog that never opened would
    // skip the checks inside that handler unnoticed.
    bool addicionalObert = false;
    Respon<TFPropDibuix>([&](TFPropDibuix* parDialeg) {
        Captura(parDialeg, QStringLiteral("TFPropDibuix_linia"));
        Respon<TFPropietatsPosicio>([&](TFPropietatsPosicio* parAddicional) {
            Captura(parAddicional, QStringLiteral("DatosAdicionales_linia"));
            EXPECT_FALSE(parAddicional->ComboRotacion->isVisible());
            EXPECT_FALSE(parAddicional->CoordExp->isVisible());
            Escriu(parAddicional->EVertical, QStringLiteral("-1"));
            // Queued before the click, since the message box is modal and the click does not
            // return until it has been answered.
            ReculMissatge(missatgeVertical, QStringLiteral("MensajePosicionVertical"));
            QTest::mouseClick(parAddicional->AplicaCanvis, Qt::LeftButton);
            EXPECT_TRUE(parAddicional->isVisible());
            // After the message the focus must be back in the edit that was refused, ready to be
            // corrected.
            EXPECT_EQ(parAddicional->focusWidget(), parAddicional->EVertical);
            parAddicional->BCancelar->click();
        }, &addicionalObert);
        QTest::mouseClick(parDialeg->InfCompl, Qt::LeftButton);
        parDialeg->BCancelar->click();
    });
    DobleClic(*linia);
    EXPECT_TRUE(addicionalObert);
    // 300 twips of top margin and two header pages of 10 mm: the detail starts 25 mm down.
    EXPECT_EQ(missatgeVertical, DonaTitolFormat(&textos_, 45032, {QStringLiteral("25"), QStringLiteral("500")}));
    // Both dialogs were cancelled, so the refused -1 must have left no trace in the line's bounds.
    EXPECT_EQ(QRect(linia->TLeft(), linia->TTop(), linia->TWidth(), linia->THeight()), liniaAbans);

    // A formula: a width beyond the conversions' limit, then a width in range applied at once.
    QString missatgeAmplada;
    Respon<TFPropFormula>([&](TFPropFormula* parDialeg) {
        Respon<TFPropietatsPosicio>([&](TFPropietatsPosicio* parAddicional) {
            Captura(parAddicional, QStringLiteral("DatosAdicionales_formula"));
            Escriu(parAddicional->EAnchura, QStringLiteral("600"));
            ReculMissatge(missatgeAmplada);
            QTest::mouseClick(parAddicional->AplicaCanvis, Qt::LeftButton);
            EXPECT_TRUE(parAddicional->isVisible());
            // The formula is laid out 2835 twips wide, which is 50 mm at 567 twips to 10 mm, so a
            // width of 40 mm is a real change.
            Escriu(parAddicional->EAnchura, QStringLiteral("40"));
            QTest::mouseClick(parAddicional->AplicaCanvis, Qt::LeftButton);
            EXPECT_TRUE(parAddicional->isVisible());
            // Read while the dialog is still open and before Cancel, which shows that it is the
            // apply button that writes to the item.
            EXPECT_EQ(formula->TWidth(), m61::MmATwips(40));
            parAddicional->BCancelar->click();
        });
        QTest::mouseClick(parDialeg->InfCompl, Qt::LeftButton);
        parDialeg->BCancelar->click();
    });
    DobleClic(*formula);
    EXPECT_EQ(missatgeAmplada, TextInforme(&textos_, 40533));
    TancaSenseDesar(finestra);
}

TEST_F(ItemDialogPositionTest, ATwoLineConditionComesBackAsOneLine)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    TItemInforme* etiqueta = ItemPerNom(*finestra, QStringLiteral("Etiqueta1"));
    ASSERT_TRUE(etiqueta);
    QString mostrada;
    Respon<TFPropEtiquetas>([&](TFPropEtiquetas* parDialeg) {
        // Read before OK, while the item still holds its two lines. Each line is shown with a
        // blank in front of it, so "CLI.SALDO > 0" and ".AND. CLI.BAJA = 0" become one text that
        // starts with a blank.
        mostrada = parDialeg->ECondicion->text();
        QTest::mouseClick(parDialeg->BAceptar, Qt::LeftButton);
    });
    PropietatsDelMenu(*etiqueta);
    EXPECT_EQ(mostrada, QStringLiteral(" CLI.SALDO > 0 .AND. CLI.BAJA = 0"));
    // OK stores the text as shown, leading blank included, so a list of two entries becomes a list
    // of one even though nothing was typed.
    EXPECT_EQ(etiqueta->Condicion, QStringList{" CLI.SALDO > 0 .AND. CLI.BAJA = 0"});
    TancaSenseDesar(finestra);
}

TEST_F(ItemDialogPositionTest, KeysWalkTheFieldsAsTheOldDialogsDid)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    TItemInforme* etiqueta = ItemPerNom(*finestra, QStringLiteral("Etiqueta1"));
    ASSERT_TRUE(etiqueta);
    bool addicionalObert = false;
    QString condicio;
    Respon<TFPropEtiquetas>([&](TFPropEtiquetas* parDialeg) {
        // "d" typed in an edit is a letter; on OK it opens the additional data.
        parDialeg->ECondicion->setFocus(Qt::OtherFocusReason);
        // Moves to the end without selecting, so that the letter is appended and does not replace
        // the condition.
        parDialeg->ECondicion->end(false);
        QTest::keyClick(parDialeg->ECondicion, Qt::Key_D, Qt::NoModifier);
        condicio = parDialeg->ECondicion->text();
        // Queued here but answered later, when the D pressed on OK opens the dialog; until then
        // the handler keeps polling.
        Respon<TFPropietatsPosicio>([&](TFPropietatsPosicio* parAddicional) {
            // Backspace at the start of the first edit moves nowhere and deletes nothing.
            parAddicional->BotoINI->click();
            EXPECT_EQ(parAddicional->focusWidget(), parAddicional->EVertical);
            const QString vertical = parAddicional->EVertical->text();
            // With the cursor at 0 and nothing selected, Backspace has no character to delete, so
            // a change in the text or the focus could come only from the dialog's own key
            // handling.
            parAddicional->EVertical->setCursorPosition(0);
            parAddicional->EVertical->deselect();
            QTest::keyClick(parAddicional->EVertical, Qt::Key_Backspace);
            EXPECT_EQ(parAddicional->focusWidget(), parAddicional->EVertical);
            EXPECT_EQ(parAddicional->EVertical->text(), vertical);
            // Enter in a combo: the next field in start mode, OK otherwise.
            parAddicional->ComboAnclatge->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(parAddicional->ComboAnclatge, Qt::Key_Return);
            EXPECT_NE(parAddicional->focusWidget(), parAddicional->BAceptar);
            EXPECT_NE(parAddicional->focusWidget(), parAddicional->ComboAnclatge);
            parAddicional->ComboAnclatge->setFocus(Qt::OtherFocusReason);
            // Leaves start mode; the same Return in the same combo must now go to OK. The combo is
            // focused again afterwards because the click may have moved the focus.
            parAddicional->BOTOFIN->click();
            parAddicional->ComboAnclatge->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(parAddicional->ComboAnclatge, Qt::Key_Return);
            EXPECT_EQ(parAddicional->focusWidget(), parAddicional->BAceptar);
            // Backspace on OK: the last field of the panel.
            QTest::keyClick(parAddicional->BAceptar, Qt::Key_Backspace);
            EXPECT_EQ(parAddicional->focusWidget(), parAddicional->ECondicion);
            // Closes the position dialog from whichever field has the focus, which also lets the
            // key press that opened it return.
            QTest::keyClick(parAddicional->focusWidget(), Qt::Key_Escape);
        }, &addicionalObert);
        parDialeg->BAceptar->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(parDialeg->BAceptar, Qt::Key_D, Qt::NoModifier);
        // Esc in the inner dialog must close that one alone; the label's dialog needs an Esc of
        // its own.
        EXPECT_TRUE(parDialeg->isVisible());
        QTest::keyClick(parDialeg->BAceptar, Qt::Key_Escape);
    });
    DobleClic(*etiqueta);
    EXPECT_TRUE(addicionalObert);
    EXPECT_TRUE(condicio.endsWith(u'd')) << condicio.toStdString();
    // Esc cancelled: the condition typed into is not taken.
    EXPECT_EQ(etiqueta->Condicion.size(), 2);
    TancaSenseDesar(finestra);
}

TEST_F(ItemDialogPositionTest, TurningALabelSwapsItsSizesAndOnlyAFormulaOffersItsExportWidth)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    TItemInforme* etiqueta = ItemPerNom(*finestra, QStringLiteral("Etiqueta1"));
    TItemInforme* formula = ItemPerNom(*finestra, QStringLiteral("Formula1"));
    ASSERT_TRUE(etiqueta && formula);
    // Each flag starts at the opposite of what is expected at the end, so a handler that never ran
    // makes the test fail.
    bool exportEtiqueta = true, exportFormula = false;
    Respon<TFPropEtiquetas>([&](TFPropEtiquetas* parDialeg) {
        Respon<TFPropietatsPosicio>([&](TFPropietatsPosicio* parAddicional) {
            // Visibility has to be read while the dialog is shown, as the children of a closed
            // window report themselves not visible.
            exportEtiqueta = parAddicional->CoordExp->isVisible();
            EXPECT_TRUE(parAddicional->ComboRotacion->isVisible());
            // Kept from before the turn: afterwards each edit must show the other's text, and the
            // enabled state must have changed sides too, from the width to the height.
            const QString altura = parAddicional->EAltura->text(), amplada = parAddicional->EAnchura->text();
            EXPECT_FALSE(parAddicional->EAltura->isEnabled());
            EXPECT_TRUE(parAddicional->EAnchura->isEnabled());
            parAddicional->ComboRotacion->setFocus(Qt::OtherFocusReason);
            // One step down from the first entry, to index 1, which the item later reports as
            // re90.
            QTest::keyClick(parAddicional->ComboRotacion, Qt::Key_Down);
            EXPECT_EQ(parAddicional->ComboRotacion->currentIndex(), 1);
            EXPECT_EQ(parAddicional->EAltura->text(), amplada);
            EXPECT_EQ(parAddicional->EAnchura->text(), altura);
            EXPECT_TRUE(parAddicional->EAltura->isEnabled());
            EXPECT_FALSE(parAddicional->EAnchura->isEnabled());
            Captura(parAddicional, QStringLiteral("DatosAdicionales_etiqueta_90"));
            parAddicional->BAceptar->click();
        });
        QTest::mouseClick(parDialeg->InfCompl, Qt::LeftButton);
        // The second OK of the two: the position dialog was accepted first, and the label's dialog
        // must be accepted as well before the item is checked.
        parDialeg->BAceptar->click();
    });
    const qint32 ampladaAbans = etiqueta->TWidth();
    DobleClic(*etiqueta);
    EXPECT_EQ(static_cast<TETiqueta*>(etiqueta)->RotacionEtiqueta(), TAnglesRotacionEtiqueta::re90);
    EXPECT_NE(etiqueta->TWidth(), ampladaAbans);

    Respon<TFPropFormula>([&](TFPropFormula* parDialeg) {
        Respon<TFPropietatsPosicio>([&](TFPropietatsPosicio* parAddicional) {
            exportFormula = parAddicional->CoordExp->isVisible();
            // The value that the report's definition gives the formula as its CoordenadaExport.
            EXPECT_EQ(parAddicional->CoordExp->text(), QStringLiteral("30"));
            parAddicional->BCancelar->click();
        });
        QTest::mouseClick(parDialeg->InfCompl, Qt::LeftButton);
        parDialeg->BCancelar->click();
    });
    DobleClic(*formula);
    EXPECT_FALSE(exportEtiqueta);
    EXPECT_TRUE(exportFormula);
    TancaSenseDesar(finestra);
}

}  // namespace

namespace {

// Follows F3 from the condition edit to the field list and back. The list is left without a
// choice, so the condition must stay empty and keep the focus.
TEST_F(ItemDialogPositionTest, F3OnTheConditionOpensTheFieldList)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    TItemInforme* rectangle = ItemPerNom(*finestra, QStringLiteral("Rectangle1"));
    ASSERT_TRUE(rectangle);
    bool llistaOberta = false, f3Actiu = false;
    Respon<TFPropDibuix>([&](TFPropDibuix* parDialeg) {
        parDialeg->ECondicion->setFocus(Qt::OtherFocusReason);
        // Read with the condition focused and before the list opens, since the state of the button
        // may depend on the focused field.
        f3Actiu = parDialeg->M61BotoF3->isEnabled();
        Respon<TFLlistaCamps>([](TFLlistaCamps* parLlista) { parLlista->SortirClick(); }, &llistaOberta);
        QTest::keyClick(parDialeg->ECondicion, Qt::Key_F3);
        EXPECT_EQ(parDialeg->focusWidget(), parDialeg->ECondicion);
        EXPECT_TRUE(parDialeg->ECondicion->text().isEmpty());
        parDialeg->BCancelar->click();
    });
    DobleClic(*rectangle);
    EXPECT_TRUE(f3Actiu);
    EXPECT_TRUE(llistaOberta);
    TancaSenseDesar(finestra);
}

}  // namespace
