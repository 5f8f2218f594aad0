// The print options dialog ("Definir Página") as the designer's page button opens it: the
// custom size's boxes, the initial values on "I" at OK, the "Forzar" boxes.

#include "ReportDialogSteps.h"

#include "INFOOPS.h"
#include "M61Controls.h"
#include "M61Descr.h"
#include "M61Edit.h"
#include "M61PRNDL.Regles.h"

namespace {

class ReportDialogPageTest : public ReportDialogSteps {
protected:
    // The printer settings are reached through a function that returns a reference and outlive a
    // test. They go back to their defaults here, so the orientation and copies set by one test do
    // not show in the next dialog.
    void TearDown() override
    {
        ConfiguracioImpressoraM61() = TW14ConfiguracioImpressora();
        ReportDialogSteps::TearDown();
    }
};

TEST_F(ReportDialogPageTest, TheCustomSizeFillsOnlyAnEmptyOrZeroSide)
{
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    QString alt, ample, altLlistat;
    bool llistatActiu = true;
    ResponModal("TDiaOps", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TDiaOps*>(parModal);
        Captura(dialeg, QStringLiteral("TDiaOps"));
        // Index 0 is the custom size. Of the two sides only the zero one is filled: "0" becomes
        // 297, while 150 stays as typed.
        dialeg->ComboPapel->setCurrentIndex(0);
        dialeg->EAlto->setText(QStringLiteral("0"));
        dialeg->EAncho->setText(QStringLiteral("150"));
        // Called by hand after both texts are set, since the handler decides from what the boxes
        // hold at that moment.
        dialeg->ComboPapelChange();
        alt = dialeg->EAlto->text();
        ample = dialeg->EAncho->text();
        // A listed paper empties and disables both boxes.
        dialeg->ComboPapel->setCurrentIndex(1);
        dialeg->ComboPapelChange();
        altLlistat = dialeg->EAlto->text();
        llistatActiu = dialeg->EAlto->isEnabled() || dialeg->EAncho->isEnabled();
        dialeg->BCancelar->click();
    });
    Prem(finestra->BDefinirPagina);
    EXPECT_EQ(alt, QStringLiteral("297"));
    EXPECT_EQ(ample, QStringLiteral("150"));
    EXPECT_TRUE(altLlistat.isEmpty());
    EXPECT_FALSE(llistatActiu);
}

TEST_F(ReportDialogPageTest, TheLetterIOnOkPutsTheInitialValuesAndInAFieldItTypes)
{
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    // Set before the dialog opens, with values that can be told apart later: orientation 2 shows
    // as ItemIndex 1, the second radio button, and 3 appears in the copies box.
    ConfiguracioImpressoraM61().Orientacio = 2;
    ConfiguracioImpressoraM61().Copies = 3;
    QStringList marges, margesEnCamp;
    int orientacio = -1;
    QString copies;
    bool copiesActives = true, llistaVisible = true;
    ResponModal("TDiaOps", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TDiaOps*>(parModal);
        dialeg->activateWindow();
        // All four margins start at 20, a value that is none of the initial ones, so a box the key
        // failed to reach would show up in the comparison.
        for (TM61Edit* e : {dialeg->EMargenIz, dialeg->EMargenDe, dialeg->EMargenSup, dialeg->EMargenInf})
            e->setText(QStringLiteral("20"));
        // In the panel "i" is no shortcut.
        dialeg->EMargenIz->setFocus();
        QApplication::processEvents();
        // Sent to the widget that really holds the focus, which need not be the EMargenIz object
        // itself. The letter must be taken as typing and leave the margins without the initial
        // values.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I);
        for (TM61Edit* e : {dialeg->EMargenIz, dialeg->EMargenDe, dialeg->EMargenSup, dialeg->EMargenInf})
            margesEnCamp << e->text();
        // The same letter with the focus on OK is the shortcut. The margins are then read as left,
        // right, top and bottom: 7, 7, 10 and 15.
        dialeg->BAceptar->setFocus();
        QApplication::processEvents();
        QTest::keyClick(dialeg->BAceptar, Qt::Key_I);
        for (TM61Edit* e : {dialeg->EMargenIz, dialeg->EMargenDe, dialeg->EMargenSup, dialeg->EMargenInf})
            marges << e->text();
        orientacio = dialeg->RadioOrientacion->ItemIndex();
        copies = dialeg->ECopias->text();
        copiesActives = dialeg->ECopias->isEnabled();
        llistaVisible = dialeg->ComboPapel->isVisible();
        dialeg->BCancelar->click();
    });
    Prem(finestra->BDefinirPagina);
    EXPECT_NE(margesEnCamp, (QStringList{"7", "7", "10", "15"}));
    EXPECT_EQ(marges, (QStringList{"7", "7", "10", "15"}));
    // Not forced: the printer's landscape and copies, disabled, and the paper list hidden.
    EXPECT_EQ(orientacio, 1);
    EXPECT_EQ(copies, QStringLiteral("3"));
    EXPECT_FALSE(copiesActives);
    EXPECT_FALSE(llistaVisible);
}

TEST_F(ReportDialogPageTest, CheckingForcedPaperShowsTheListAndTakesTheFocusThere)
{
    TFInforme* finestra = ObreClients();
    ASSERT_TRUE(finestra);
    bool llistaVisible = false, descripcioVisible = true;
    // Both pointers are compared after the dialog has closed, and only as addresses; nothing is
    // read through them by then.
    QWidget* focus = nullptr;
    TM61ComboBox* combo = nullptr;
    ResponModal("TDiaOps", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TDiaOps*>(parModal);
        combo = dialeg->ComboPapel;
        // If the report already forces its paper, a first Space unchecks the box. The Space below
        // is then a check whatever the starting state was, and the change from unchecked to
        // checked is what moves the focus.
        if (dialeg->ForzarPapel->Checked()) {
            dialeg->ForzarPapel->setFocus();
            QTest::keyClick(dialeg->ForzarPapel, Qt::Key_Space);
        }
        // The focus is put back on the check box, because checking or unchecking may have moved
        // it.
        dialeg->ForzarPapel->setFocus();
        QApplication::processEvents();
        QTest::keyClick(dialeg->ForzarPapel, Qt::Key_Space);
        QApplication::processEvents();
        llistaVisible = dialeg->ComboPapel->isVisible();
        descripcioVisible = dialeg->DPapelNoForzado->isVisible();
        focus = dialeg->focusWidget();
        dialeg->BCancelar->click();
    });
    Prem(finestra->BDefinirPagina);
    EXPECT_TRUE(llistaVisible);
    EXPECT_FALSE(descripcioVisible);
    EXPECT_EQ(focus, combo);
}

}  // namespace
