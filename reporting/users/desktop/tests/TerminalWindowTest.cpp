/*
 * Works the terminal window as a user would, with clicks and typed codes, and then reads the
 * USUARIOS row back to see what was really saved. The printers, the tile chooser and the colour
 * dialog are replaced in SetUp, before a window is opened, so the results are fixed and no system
 * dialog appears. JEFE, the supervisor, and PEON, an ordinary user, let the tests compare changes
 * to one's own row with changes to another's. The whole set runs on both database engines.
 */
#include "../../../../m72/users/tests/LoginFixture.h"

#include "Buttons.h"
#include "FrameworkRights.h"
#include "CapturaFinestres.h"
#include "ChoiceFields.h"
#include "M72.MantTerminal.h"
#include "M72.MantTerminal_B.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "StoredValueCombo.h"
#include "TypedEdit.h"
#include "UserLogin.h"
#include "WindowOpening.h"
#include "../../../../llistats/engine/desktop/tests/FakePrinterService.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace {

// The terminal window as the main window's command opens it, on a fake printer service.
class TerminalWindow : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        InstallaDretsAccesFramework();
        AfegeixUsuari(QStringLiteral("JEFE"), QStringLiteral("j"), QStringLiteral("S"));
        AfegeixUsuari(QStringLiteral("PEON"), QStringLiteral("p"));
        // Both begin in language 1, so a later change to 2 shows in the row and, for the logged-in
        // user, in the program.
        for (const char* codi : {"JEFE", "PEON"})
            PosaCamp(QString::fromLatin1(codi), QStringLiteral("U_IDIOMA"), 1);
        TM72MantTerminalMFF::ServeiImpressores() = std::make_shared<ServeiFals>();
        // Accepts picture 14 whatever the tile and keeps the key it was called with, so a test can
        // check which tile asked.
        TM72MantTerminalMFF::EscollirIcona() = [this](int parTecla, int& parValor) {
            teclaEscollida = parTecla;
            parValor = 14;
            return true;
        };
        TM72MantTerminalMFF::DemanaColor() = [](QColor& parColor, QStringList&) {
            // Three different channel values, so that a swap of red and blue would be noticed.
            parColor = QColor(0x12, 0x34, 0x56);
            return true;
        };
    }
    void TearDown() override
    {
        // The pointer is null when no window was opened. Deleting the window empties it by itself,
        // so the next test does not find an old one.
        if (M72MantTerminalMFF) {
            M72MantTerminalMFF->TancaTaules();
            delete M72MantTerminalMFF.data();
        }
        LoginFixture::TearDown();
    }
    void Entra(const char* parCodi, const char* parClau)
    {
        ASSERT_EQ(IdentificaUsuariAmbClau(QString::fromLatin1(parCodi), QString::fromLatin1(parClau), false),
                  tidIdentificat);
    }
    TM72MantTerminalMFF* Obre()
    {
        ObreFinestraMDISimple(M72MantTerminalMFF, 1021);
        QApplication::processEvents();
        return M72MantTerminalMFF;
    }
    void Mostra(TM72MantTerminalMFF* f, const QString& parCodi)
    {
        // The form is blanked and the code field emptied before typing; otherwise the new code
        // could be added to the one shown before.
        f->PosaTotEnBlanc();
        f->TornaACodi();
        f->Codi->setFocus();
        f->Codi->selectAll();
        f->Codi->del();
        QTest::keyClicks(f->Codi, parCodi);
        QTest::keyClick(f->Codi, Qt::Key_Return);
        QApplication::processEvents();
    }
    QString Text(const char* parCodi, const char* parCamp)
    {
        // Reads the stored row, not the window's controls, so a value that was only shown and
        // never saved fails the test.
        return Camp(QString::fromLatin1(parCodi), QString::fromLatin1(parCamp)).toString();
    }
    int teclaEscollida = 0;
};

TEST_P(TerminalWindow, TilesAreChosenAndPressedAndSavedAtOnce)
{
    Entra("JEFE", "j");
    TM72MantTerminalMFF* f = Obre();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), TextPrograma(1411));
    CapturaFinestra(f, QStringLiteral("terminal_vacio"));
    Mostra(f, QStringLiteral("PEON"));
    ASSERT_EQ(f->Estat(), etMostra);
    EXPECT_TRUE(f->DetallNomTerminal->text().endsWith(QStringLiteral("PEON Nom PEON")));
    // The tiles start at F5, so index 2 is F7 and the chooser must receive 7.
    QTest::mouseClick(f->SpeedButtons[2], Qt::RightButton);
    QApplication::processEvents();
    EXPECT_EQ(teclaEscollida, 7);
    const QString icones = Text("PEON", "U_ICONOS");
    // U_ICONOS holds two characters per entry. The first pair is the pressed tile and the pictures
    // follow from F5, so F7 is at position 6: pair 0 pressed, 1 F5, 2 F6, 3 F7.
    EXPECT_EQ(icones.mid(6, 2), "14");
    QTest::mouseClick(f->SpeedButtons[1], Qt::LeftButton);
    QApplication::processEvents();
    // The pressed tile is counted from 1: index 1, the F6 tile, is stored as 02.
    EXPECT_EQ(Text("PEON", "U_ICONOS").left(2), "02");
    QTest::mouseClick(f->SpeedButtons[1], Qt::LeftButton);
    QApplication::processEvents();
    // A second click on the pressed tile releases it, stored as 00, and the picture chosen for F7
    // must survive both saves.
    EXPECT_EQ(Text("PEON", "U_ICONOS").left(2), "00");
    EXPECT_EQ(Text("PEON", "U_ICONOS").mid(6, 2), "14");
    CapturaFinestra(f, QStringLiteral("terminal_tiles"));
}

TEST_P(TerminalWindow, ColoursAndLanguageOfTheOwnRowApplyAtOnceAnotherUsersDoNot)
{
    Entra("JEFE", "j");
    ASSERT_EQ(glob->Idioma->NumIdioma, 1);
    TM72MantTerminalMFF* f = Obre();
    ASSERT_NE(f, nullptr);
    Mostra(f, QStringLiteral("PEON"));
    // The group counts from 0 and the stored language from 1, so item 1 is saved as 2.
    f->Idioma->PosaItemIndex(1);
    f->PosaEstat(etModificant);
    EXPECT_EQ(f->GravaSiCal(false, false), 6);
    EXPECT_EQ(Text("PEON", "U_IDIOMA").toInt(), 2);
    // PEON's row has changed, but JEFE is logged in, so the program keeps its language.
    EXPECT_EQ(glob->Idioma->NumIdioma, 1);
    f->BotoCFCA->click();
    // The row keeps the colour as blue, green, red in hexadecimal, padded with blanks to eight
    // characters: red 12, green 34, blue 56 become 563412.
    EXPECT_EQ(Text("PEON", "U_CACOL_FO"), "  563412");
    EXPECT_NE(glob->EdicioFonsColor, 0xFF123456u);

    Mostra(f, QStringLiteral("JEFE"));
    ASSERT_EQ(f->Estat(), etMostra);
    f->BotoCFCA->click();
    EXPECT_EQ(Text("JEFE", "U_CACOL_FO"), "  563412");
    // The same click on JEFE's own row also reaches the running program, which holds the colour
    // with opaque alpha and red first.
    EXPECT_EQ(glob->EdicioFonsColor, 0xFF123456u);
    CapturaFinestra(f, QStringLiteral("terminal_colores"));
    f->Idioma->PosaItemIndex(1);
    f->PosaEstat(etModificant);
    EXPECT_EQ(f->GravaSiCal(false, false), 6);
    EXPECT_EQ(glob->Idioma->NumIdioma, 2);
    // The open window must take its title in the new language without being opened again.
    EXPECT_EQ(f->windowTitle(), glob->Idioma->LlegeixText(1411));
    // Back to language 1: a second change in the same window has to take effect as well.
    f->Idioma->PosaItemIndex(0);
    f->PosaEstat(etModificant);
    EXPECT_EQ(f->GravaSiCal(false, false), 6);
    EXPECT_EQ(glob->Idioma->NumIdioma, 1);
}

TEST_P(TerminalWindow, AUserSeesOnlyHisOwnRowAndResetOnPrintingRestoresOnlyThePrinter)
{
    // All four values differ from what the reset gives, so each check at the end can tell a
    // restored field from an untouched one.
    PosaCamp(QStringLiteral("PEON"), QStringLiteral("U_IDIOMA"), 2);
    PosaCamp(QStringLiteral("PEON"), QStringLiteral("U_I_IDIOMA"), 3);
    PosaCamp(QStringLiteral("PEON"), QStringLiteral("U_I_NOMBRE"), QStringLiteral("HP LaserJet 4050 PCL"));
    PosaCamp(QStringLiteral("PEON"), QStringLiteral("U_I_BANDEJA"), 2);
    Entra("PEON", "p");
    ASSERT_FALSE(glob->EsSupervisor());
    TM72MantTerminalMFF* f = Obre();
    ASSERT_NE(f, nullptr);
    // No code has been typed: for an ordinary user the window opens on his own row, with no way to
    // the previous or next one.
    ASSERT_EQ(f->Estat(), etMostra);
    EXPECT_EQ(f->Codi->text().trimmed(), "PEON");
    EXPECT_FALSE(f->BotoANTERIOR->isEnabled());
    EXPECT_FALSE(f->BotoSEGUENT->isEnabled());
    // The reset works on the group of the shown tab, so the printing tab has to be in front before
    // ReiniciaClick.
    ASSERT_TRUE(f->CanviaPestanya(f->PageControl->indexOf(f->TabImpresion)));
    QApplication::processEvents();
    EXPECT_EQ(f->ComboImpressora->currentText(), "HP LaserJet 4050 PCL");
    EXPECT_EQ(f->ComboSafata->count(), 3);
    // The stored tray 2 is matched to the entry whose text begins with that number.
    EXPECT_EQ(f->ComboSafata->currentText(), "2.Bandeja manual");
    CapturaFinestra(f, QStringLiteral("terminal_impresion"));
    // Registered before ReiniciaClick, which asks first and waits for the answer.
    ResponModal([](QWidget* parModal) {
        auto* caixa = qobject_cast<TM72DLGF*>(parModal);
        ASSERT_NE(caixa, nullptr);
        caixa->Si->click();
    });
    f->BotoINT->setFocus();
    QApplication::processEvents();
    f->ReiniciaClick();
    QApplication::processEvents();
    EXPECT_EQ(Text("PEON", "U_I_IDIOMA").toInt(), 1);
    EXPECT_EQ(Text("PEON", "U_I_NOMBRE").trimmed(), "");
    EXPECT_EQ(Text("PEON", "U_I_BANDEJA").toInt(), 0);
    // The screen language belongs to another tab and keeps its 2, while the printing language went
    // from 3 to 1.
    EXPECT_EQ(Text("PEON", "U_IDIOMA").toInt(), 2);
    EXPECT_EQ(f->RadioGroupIdioma->ItemIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, TerminalWindow, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& parInfo) { return parInfo.param == te_MySql ? "MySQL" : "FireBird"; });

}  // namespace
