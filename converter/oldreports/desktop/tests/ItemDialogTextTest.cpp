// The general text page of the label and formula dialogs in the designer: the font presets and
// the pitch they bring, another font chosen, the background colour and the custom colours the
// colour dialogs share.

#include "ItemDialogSteps.h"

#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61VGLOB.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Works through the font and colour choices of the item dialogs, checking both what the open
// dialog shows and what the item holds after OK. The font test changes its choice several times,
// so that only the last one may reach the formula. The colour test opens the colour dialog twice
// from the same property dialog, to see that a custom colour defined in the first is offered again
// in the second.
class ItemDialogTextTest : public ItemDialogSteps {};

TEST_F(ItemDialogTextTest, ACompressedFontBringsPitch17AndAnotherFontIsChosenAsOtra)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    auto* formula = static_cast<TFormula*>(ItemPerNom(*finestra, QStringLiteral("Formula1")));
    ASSERT_TRUE(formula);
    QString pas, descripcio;
    // Starts at -1, which is no button's index, so a handler that never ran cannot pass for a
    // choice.
    int triaFont = -1;
    Respon<TFPropFormula>([&](TFPropFormula* parDialeg) {
        Captura(parDialeg, QStringLiteral("TFPropFormula"));
        EXPECT_EQ(parDialeg->Fuente->ItemIndex(), 0);  // Arial 9
        ClicaOpcio(parDialeg->Fuente->Boto(1));
        Respon<TFPropietatsPosicio>([&](TFPropietatsPosicio* parAddicional) {
            // Read before the formula's dialog is accepted: the pitch must follow the font preset
            // at once and reach the position dialog from there.
            pas = parAddicional->ComboPaso->currentText();
            parAddicional->BCancelar->click();
        });
        QTest::mouseClick(parDialeg->InfCompl, Qt::LeftButton);
        // "Seleccionar": the font dialog, and its font becomes "Otra".
        Respon<QFontDialog>([](QFontDialog* parFonts) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSize(12);
            parFonts->setCurrentFont(font);
            parFonts->accept();
        });
        QTest::mouseClick(parDialeg->BFuente, Qt::LeftButton);
        triaFont = parDialeg->Fuente->ItemIndex();
        descripcio = parDialeg->DescFontO->Caption();
        Captura(parDialeg, QStringLiteral("TFPropFormula_otra_fuente"));
        // Back to "Comprimida" before OK.
        ClicaOpcio(parDialeg->Fuente->Boto(1));
        QTest::mouseClick(parDialeg->BAceptar, Qt::LeftButton);
    });
    DobleClic(*formula);
    EXPECT_EQ(pas, QStringLiteral("17"));
    EXPECT_EQ(triaFont, 3);
    EXPECT_EQ(descripcio, QStringLiteral("DejaVu Sans 12"));
    EXPECT_EQ(formula->Pas, TPasFont::cpi17);
    // The preset's own font at size 10; the DejaVu Sans 12 chosen in between must leave nothing
    // behind.
    EXPECT_EQ(formula->Font.Name, QStringLiteral("AbadiMT"));
    EXPECT_EQ(formula->Font.Size(), 10);
    TancaSenseDesar(finestra);
}

TEST_F(ItemDialogTextTest, CustomColoursCarryOverToTheNextColourDialog)
{
    TFInforme* finestra = ObreItems();
    ASSERT_TRUE(finestra);
    // A static_cast keeps a null pointer null, so the check below still catches a missing item.
    auto* rectangle = static_cast<TNouShape*>(ItemPerNom(*finestra, QStringLiteral("Rectangle1")));
    ASSERT_TRUE(rectangle);
    QColor personalitzat;
    bool colorsOberts = false, rellenoActiu = true;
    Respon<TFPropDibuix>([&](TFPropDibuix* parDialeg) {
        Captura(parDialeg, QStringLiteral("TFPropDibuix_figura"));
        // A clear fill has no colour to choose.
        rellenoActiu = parDialeg->BColorRelleno->isEnabled();
        Respon<QColorDialog>([](QColorDialog* parColors) {
            QColorDialog::setCustomColor(0, QColor(0, 128, 0));
            parColors->setCurrentColor(QColor(255, 0, 0));
            parColors->accept();
        });
        QTest::mouseClick(parDialeg->BColorPerfil, Qt::LeftButton);
        // The platform forgets; the framework's list does not.
        QColorDialog::setCustomColor(0, Qt::white);
        // Reads the first custom colour while the second dialog is open, then rejects it so that
        // the red accepted in the first one stays.
        Respon<QColorDialog>([&](QColorDialog* parColors) {
            personalitzat = QColorDialog::customColor(0);
            parColors->reject();
        }, &colorsOberts);
        QTest::mouseClick(parDialeg->BColorPerfil, Qt::LeftButton);
        QTest::mouseClick(parDialeg->BAceptar, Qt::LeftButton);
    });
    DobleClic(*rectangle);
    EXPECT_FALSE(rellenoActiu);
    EXPECT_TRUE(colorsOberts);
    EXPECT_EQ(personalitzat, QColor(0, 128, 0));
    // The first custom colour is stored under COLORA as six hexadecimal digits: 0, 128, 0 gives
    // 00, 80, 00.
    EXPECT_EQ(M61GLOB->ColorsPersonals.value(0), QStringLiteral("COLORA=008000"));
    // The red accepted in the first colour dialog, written to the rectangle by OK.
    EXPECT_EQ(rectangle->Pen().Color, clRed);
    EXPECT_EQ(rectangle->Shape(), TMyShapeType::mstRectangle);
    TancaSenseDesar(finestra);
}

}  // namespace
