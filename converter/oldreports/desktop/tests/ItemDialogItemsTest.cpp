// The formula, label and picture dialogs in the designer: an empty expression applied with the
// dialog kept open, the asked value without identifier, a label without any text kept open on
// its first text, and a picture's fitting and size through its additional data.

#include "ItemDialogSteps.h"

#include "M61Controls.h"
#include "M61Edit.h"

#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

// Adds nothing to the shared steps. In each test the answer to a dialog is registered before the
// click that opens it, because the dialog blocks until it closes. What the answer sees goes into
// local variables that are checked afterwards.
class ItemDialogItemsTest : public ItemDialogSteps {};

TEST_F(ItemDialogItemsTest, AnEmptyExpressionIsAppliedAndTheDialogStaysOpen)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    auto* buida = static_cast<TFormula*>(ItemPerNom(*finestra, QStringLiteral("FormulaBuida")));
    ASSERT_TRUE(buida);
    bool obertDespres = false, iniciEnExpressio = false, liniaPartida = false, surtDeLaLinia = false;
    Respon<TFPropFormula>([&](TFPropFormula* parDialeg) {
        // Without an expression the dialog starts on it, in start mode.
        iniciEnExpressio = parDialeg->focusWidget() == parDialeg->MemoText && parDialeg->ModeInici();
        // Enter after a text breaks the line; on the empty last line it moves on.
        QTest::keyClicks(parDialeg->MemoText, QStringLiteral("A"));
        // The first Enter follows "A", so it adds a line and the focus stays. The second falls on
        // the empty last line and leaves the box.
        QTest::keyClick(parDialeg->MemoText, Qt::Key_Return);
        liniaPartida = parDialeg->MemoText->toPlainText() == QStringLiteral("A\n")
            && parDialeg->focusWidget() == parDialeg->MemoText;
        QTest::keyClick(parDialeg->MemoText, Qt::Key_Return);
        surtDeLaLinia = parDialeg->focusWidget() != parDialeg->MemoText;
        // Removes the "A" typed for the Enter checks, so that Aceptar meets an empty expression
        // again.
        parDialeg->MemoText->clear();
        QTest::mouseClick(parDialeg->CheckRepetits, Qt::LeftButton);
        QTest::mouseClick(parDialeg->BAceptar, Qt::LeftButton);
        obertDespres = parDialeg->isVisible();
        // Needed to close the dialog, which Aceptar left open. Cancelling doesn't undo what was
        // applied, as the check on ImpREpetits shows.
        parDialeg->BCancelar->click();
    });
    // A precondition: the click toggles the box, so the item must start with it set for the final
    // false to mean that the change was applied.
    ASSERT_TRUE(buida->ImpREpetits);
    DobleClic(*buida);
    EXPECT_TRUE(iniciEnExpressio);
    EXPECT_TRUE(liniaPartida);
    EXPECT_TRUE(surtDeLaLinia);
    EXPECT_TRUE(obertDespres);
    EXPECT_FALSE(buida->ImpREpetits);  // applied before it stayed open
    TancaSenseDesar(finestra);
}

TEST_F(ItemDialogItemsTest, AskingTheValueEmptiesAndDisablesTheIdentifier)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    auto* formula = static_cast<TFormula*>(ItemPerNom(*finestra, QStringLiteral("Formula1")));
    ASSERT_TRUE(formula);
    QString identificador;
    bool actiu = true;
    Respon<TFPropFormula>([&](TFPropFormula* parDialeg) {
        // The starting values matter: the identifier must be filled for its emptying to show, and
        // the length 30 returns in the format checked at the end.
        EXPECT_EQ(parDialeg->EditIden->text(), QStringLiteral("NOMBRE"));
        EXPECT_EQ(parDialeg->ComboExpressio->currentIndex(), 0);
        EXPECT_EQ(parDialeg->BoxLongitud->currentText(), QStringLiteral("30"));
        QTest::mouseClick(parDialeg->CheckPregUsu, Qt::LeftButton);
        // Read right after the click, before Aceptar: the box itself empties and disables the
        // identifier, not the acceptance.
        identificador = parDialeg->EditIden->text();
        actiu = parDialeg->EditIden->isEnabled();
        Captura(parDialeg, QStringLiteral("TFPropFormula_pregunta"));
        QTest::mouseClick(parDialeg->BAceptar, Qt::LeftButton);
    });
    PropietatsDelMenu(*formula);
    EXPECT_TRUE(identificador.isEmpty());
    EXPECT_FALSE(actiu);
    EXPECT_EQ(formula->Identificador(), QString());
    EXPECT_EQ(formula->TipusPreguntaUsuari, tTipusPreguntaUsuari::ttpu_Registre);
    // The length 30 gives a left-aligned text format, 30 characters wide, and asking the value
    // leaves it as it was.
    EXPECT_EQ(formula->Formato(), QStringLiteral("%-30s"));
    TancaSenseDesar(finestra);
}

TEST_F(ItemDialogItemsTest, ALabelWithoutAnyTextStaysOpenOnItsFirstText)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    auto* etiqueta = static_cast<TETiqueta*>(ItemPerNom(*finestra, QStringLiteral("Etiqueta1")));
    ASSERT_TRUE(etiqueta);
    bool obert = false, enPrimer = false;
    Respon<TFPropEtiquetas>([&](TFPropEtiquetas* parDialeg) {
        EXPECT_EQ(parDialeg->TexteID[0]->text(), QStringLiteral("Cliente"));
        EXPECT_EQ(parDialeg->GridIdiomes->item(0, 0)->text(), QStringLiteral("ES"));
        Captura(parDialeg, QStringLiteral("TFPropEtiquetas"));
        // Empties the first language's text, leaving the label with no text at all; Aceptar must
        // then refuse and put the focus back here.
        Escriu(parDialeg->TexteID[0], QString());
        QTest::mouseClick(parDialeg->BAceptar, Qt::LeftButton);
        obert = parDialeg->isVisible();
        enPrimer = parDialeg->focusWidget() == parDialeg->TexteID[0];
        Escriu(parDialeg->TexteID[0], QStringLiteral("Cliente final"));
        Escriu(parDialeg->TexteID[1], QStringLiteral("Client final"));
        QTest::mouseClick(parDialeg->BAceptar, Qt::LeftButton);
    });
    DobleClic(*etiqueta);
    EXPECT_TRUE(obert);
    EXPECT_TRUE(enPrimer);
    // One text per language, in the order of the dialog's boxes. The label shows the first one, as
    // Text confirms.
    EXPECT_EQ(etiqueta->Cadenes, (QStringList{"Cliente final", "Client final"}));
    EXPECT_EQ(etiqueta->Text, QStringLiteral("Cliente final"));
    TancaSenseDesar(finestra);
}

TEST_F(ItemDialogItemsTest, APicturesSizeTypedInItsAdditionalDataFitsItIntoItsFrame)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    auto* imatge = static_cast<TNouImage*>(ItemPerNom(*finestra, QStringLiteral("Imatge1")));
    auto* variable = static_cast<TNouImage*>(ItemPerNom(*finestra, QStringLiteral("ImatgeVariable1")));
    ASSERT_TRUE(imatge && variable);
    // Starts as true, and ajustDespres as -1, the opposite of what is expected, so an answer that
    // never runs fails the test.
    bool alturaActivaAmbMida = true;
    int ajustDespres = -1;
    Respon<TFPropImatge>([&](TFPropImatge* parDialeg) {
        Captura(parDialeg, QStringLiteral("TFPropImatge_fija"));
        EXPECT_FALSE(parDialeg->FComboCamps->isVisible());
        // The frame following the picture leaves no size to type.
        ClicaOpcio(parDialeg->Ajustes->Boto(1));
        // The inner dialog opens on top of this one, so its answer is registered here, just before
        // the click on InfCompl. Each answer serves one opening, hence a second one for the second
        // click.
        Respon<TFPropietatsPosicio>([&](TFPropietatsPosicio* parAddicional) {
            alturaActivaAmbMida = parAddicional->EAltura->isEnabled();
            parAddicional->BCancelar->click();
        });
        QTest::mouseClick(parDialeg->InfCompl, Qt::LeftButton);
        // Back to the first fitting, which lets the height be typed again.
        ClicaOpcio(parDialeg->Ajustes->Boto(0));
        Respon<TFPropietatsPosicio>([&](TFPropietatsPosicio* parAddicional) {
            Escriu(parAddicional->EAltura, QStringLiteral("30"));
            QTest::mouseClick(parAddicional->BAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(parDialeg->InfCompl, Qt::LeftButton);
        // Accepting the additional data must not move the fitting chosen before it.
        ajustDespres = parDialeg->Ajustes->ItemIndex();
        QTest::mouseClick(parDialeg->BAceptar, Qt::LeftButton);
    });
    DobleClic(*imatge);
    EXPECT_FALSE(alturaActivaAmbMida);
    EXPECT_EQ(ajustDespres, 0);
    // The typed size holds the frame, so the picture stretches into it and the frame no longer
    // follows the picture.
    EXPECT_TRUE(imatge->Stretch());
    EXPECT_FALSE(imatge->AutoSize());
    // The height typed in millimetres is kept in twips and with a negative sign: 30 mm is about
    // 1,701 twips, so THeight() is near -1701.
    EXPECT_EQ(imatge->THeight(), -m61::MmATwips(30));

    bool campVisible = false;
    Respon<TFPropImatge>([&](TFPropImatge* parDialeg) {
        // The field list shows for a picture taken from a field; the fixed picture above kept it
        // hidden in the same dialog.
        campVisible = parDialeg->FComboCamps->isVisible();
        Captura(parDialeg, QStringLiteral("TFPropImatge_variable"));
        parDialeg->BCancelar->click();
    });
    DobleClic(*variable);
    EXPECT_TRUE(campVisible);
    TancaSenseDesar(finestra);
}

}  // namespace
