// The data utilities window as the main menu opens it: its panels (options, duplicate, restore
// origin and duplicate restore), "Borrar Previamente" only for a removable disk, the disks a
// diskette backup needs, the options remembered for the user (never the password), nothing to
// copy refused, and the restore of a backup off for a user whose level forbids it.

#include "BackupRunSteps.h"

#include "AccessLevels.h"
#include "M61SGRID.h"
#include "OperationAccess.h"

#include <QTimer>

namespace {

// Checks what the data utilities window offers before any copying: which controls are on, what the
// estimate says, what is remembered and which panel each menu code opens. Each test logs in and
// works inside the lambda given to Utilitats, which has to close the window with the exit of the
// panel it is on. Choices are saved on closing, so their file is read after Utilitats returns or
// tested by opening the window again. The class makes some inherited helpers public because a free
// function further down prepares users with restricted rights.
class BackupOptionsWindow : public BackupWindow {
public:
    // Passes the user's code on to the inherited Entra, for callers that are not members of the
    // fixture.
    TM61MainF* EntraUsuari(const QString& parCodi) { return Entra(parCodi); }
    using BackupWindow::NivellAcces;
    using BackupWindow::NivellUsuariA;
};

TEST_F(BackupOptionsWindow, AFixedDiskDisablesEraseFirstAndARemovableOneOffersIt)
{
    Unitat(u'E');
    Unitat(u'A');
    // The capacity is 1440 * 1024 bytes, the diskette that the estimate calls 1,44Mb.
    Disc(u'A', 1474560);
    TM61MainF* principal = Entra();
    SenseMissatges();
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'A'));
        EXPECT_TRUE(parFinestra->CheckBoxBorrarDiskette->isEnabled());
        // Ticked while the removable disk is chosen, so that moving to E: has something to clear.
        // A box that was disabled but still ticked would fail the next checks.
        parFinestra->CheckBoxBorrarDiskette->SetChecked(true);
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'E'));
        EXPECT_FALSE(parFinestra->CheckBoxBorrarDiskette->isEnabled());
        EXPECT_FALSE(parFinestra->CheckBoxBorrarDiskette->Checked());
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'C'));
        EXPECT_FALSE(parFinestra->CheckBoxBorrarDiskette->isEnabled());
        // The e-mail unit is last, and no disk either.
        parFinestra->DiscDesti->setCurrentIndex(parFinestra->DiscDesti->count() - 1);
        EXPECT_TRUE(parFinestra->DiscDesti->TextItem(parFinestra->DiscDesti->count() - 1).startsWith(QStringLiteral("9999;")));
        EXPECT_FALSE(parFinestra->CheckBoxBorrarDiskette->isEnabled());
        parFinestra->Button3->click();
    });
}

// The same label changes meaning with the destination: a number of disks for the diskette, a size
// for the fixed drive. Both texts are kept and compared after the window has closed.
TEST_F(BackupOptionsWindow, OnADisketteTheEstimateCountsDisksAndElsewhereItsSize)
{
    Unitat(u'A');
    Disc(u'A', 1474560);
    TM61MainF* principal = Entra();
    SenseMissatges();
    QString disquets;
    QString mida;
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'A'));
        // Called directly so that the estimate for the diskette is worked out afresh before its
        // text is read.
        parFinestra->CompresionClick();
        disquets = parFinestra->LNdiscs->text();
        EXPECT_EQ(parFinestra->LDiscNecess->text(), QStringLiteral("Discos Necesarios:"));
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'C'));
        mida = parFinestra->LNdiscs->text();
        EXPECT_EQ(parFinestra->LDiscNecess->text(), QStringLiteral("Tamaño de la Copia:"));
        parFinestra->Button3->click();
    });
    // A small company fits one diskette; its size is shown in kilobytes.
    EXPECT_EQ(disquets, QStringLiteral("1 de 1,44Mb"));
    // Either unit is accepted, since the size depends on the sample company's files.
    EXPECT_TRUE(mida.endsWith(QStringLiteral(" KB")) || mida.endsWith(QStringLiteral("  bytes"))) << mida.toStdString();
}

// The choices are moved away from their usual values, so finding them again in a second window
// shows they were read from the file. The password is typed too and must be missing from both.
TEST_F(BackupOptionsWindow, TheOptionsAreRememberedForTheUserButNeverThePassword)
{
    Unitat(u'E');
    TM61MainF* principal = Entra();
    SenseMissatges();
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        parFinestra->RadioGrupCopia->PosaItemIndex(1);
        parFinestra->Orden->SetChecked(true);
        parFinestra->CheckDissDoc->SetChecked(true);
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'E'));
        parFinestra->Contrasenya->setText(QStringLiteral("secreto"));
        parFinestra->Button3->click();
    });
    const QString opcions = LlegeixFitxer(kArrelEmpreses + QStringLiteral("M61_CSCX.TXT"));
    // The file is compared whole: the scope 1, five digits for boxes, the drive letter, and the
    // rest. Against the 10000 of the test where the window closes during the estimate, just the
    // second and fourth digits differ.
    EXPECT_EQ(opcions, QStringLiteral("Ver 1.0\r\n" "1" "11010" "E" "0" "\r\n" "00"));
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        EXPECT_EQ(parFinestra->RadioGrupCopia->ItemIndex(), 1);
        EXPECT_TRUE(parFinestra->Orden->Checked());
        EXPECT_TRUE(parFinestra->CheckDissDoc->Checked());
        EXPECT_FALSE(parFinestra->CheckTerminales->Checked());
        const int index = parFinestra->DiscDesti->currentIndex();
        // The path of a drive begins at the eighth character of its entry, so three characters
        // from position 7 give the letter, the colon and the bar.
        EXPECT_EQ(parFinestra->DiscDesti->TextItem(index).mid(7, 3), QStringLiteral("E:\\"));
        EXPECT_TRUE(parFinestra->Contrasenya->text().isEmpty());
        parFinestra->Button3->click();
    });
}

// The estimate lets events through while it runs, so the user can leave in the middle of it. The
// test makes that happen and expects the same file as after a normal exit.
TEST_F(BackupOptionsWindow, ClosedWhileTheEstimateRunsTheOptionsAreStillRemembered)
{
    Unitat(u'E');
    TM61MainF* principal = Entra();
    SenseMissatges();
    bool tancadaCalculant = false;
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        parFinestra->RadioGrupCopia->PosaItemIndex(1);
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'E'));
        // The exit is pressed from inside the estimate the compression box starts.
        QTimer::singleShot(0, parFinestra, [&tancadaCalculant, parFinestra] {
            // The flag is read before the click, as proof that the exit was pressed during the
            // estimate and not after it. The timer must be set before the box is changed, since
            // that change starts the calculation.
            tancadaCalculant = parFinestra->CalculantDiscs;
            parFinestra->Button3->click();
        });
        parFinestra->Compresion->SetChecked(false);
    });
    // Were the exit pressed at another moment, the file below would prove nothing about this case,
    // so the test stops.
    ASSERT_TRUE(tancadaCalculant);
    EXPECT_EQ(LlegeixFitxer(kArrelEmpreses + QStringLiteral("M61_CSCX.TXT")), QStringLiteral("Ver 1.0\r\n" "1" "10000" "E" "0" "\r\n" "00"));
}

TEST_F(BackupOptionsWindow, WithoutDataFilesTheIndexesAndTheSelectedCompanyScopesAreOff)
{
    TM61MainF* principal = Entra();
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        parFinestra->CheckDatos->SetChecked(false);
        // Called directly after the box is cleared, so the dependent controls are up to date
        // whether or not setting it from code refreshes them.
        parFinestra->ActualitzaOpcionsDades();
        EXPECT_FALSE(parFinestra->Orden->isEnabled());
        // Of the three scopes, 0 and 2 are off and 1 stays on; the index box is off as well,
        // having no tables to go with.
        EXPECT_FALSE(parFinestra->RadioGrupCopia->BotoHabilitat(0));
        EXPECT_TRUE(parFinestra->RadioGrupCopia->BotoHabilitat(1));
        EXPECT_FALSE(parFinestra->RadioGrupCopia->BotoHabilitat(2));
        // Nothing ticked: the copy is refused with a message.
        RespostaBoto(m61r::Ok, QStringLiteral("backup_nothing_to_copy"));
        parFinestra->BtIniciaCop->click();
        // The refusal must leave the window on its options panel, where the user can still tick
        // something.
        EXPECT_EQ(parFinestra->PanellActual, 0);
        parFinestra->Button3->click();
    });
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.at(0), QStringLiteral("No ha marcado nada que copiar."));
}

// The two restore codes share one window but start on different panels, 2 and 5, each with its own
// exit button. Leaving either without restoring must keep company 01 open.
TEST_F(BackupOptionsWindow, TheRestoresOpenOnTheirOriginAndDuplicatePanels)
{
    TM61MainF* principal = Entra();
    Utilitats(principal, 10306, [&](TM61CSDPF* parFinestra) {
        EXPECT_EQ(parFinestra->PanellActual, 2);
        EXPECT_TRUE(parFinestra->PanellRecuperaCopia->isVisible());
        CapturaFinestra(parFinestra, QStringLiteral("backup_panel2_restore_origin"));
        parFinestra->M61BotoSalir1->click();
    });
    Utilitats(principal, 10307, [&](TM61CSDPF* parFinestra) {
        EXPECT_EQ(parFinestra->PanellActual, 5);
        EXPECT_TRUE(parFinestra->PanellRecuperaDuplicat->isVisible());
        CapturaFinestra(parFinestra, QStringLiteral("backup_panel5_duplicate_restore"));
        parFinestra->CancelRD->click();
    });
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
}

TEST_F(BackupOptionsWindow, TheBackupListAndTheDestinationCompanyOfARestore)
{
    Unitat(u'E');
    TM61MainF* principal = Entra();
    // A backup is made first so that the restore has one to list on drive E:.
    Utilitats(principal, 10203, [&](TM61CSDPF* parFinestra) {
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscDesti, u'E'));
        parFinestra->BtIniciaCop->click();
    });
    int panellLlista = -1;
    int panellEmpresa = -1;
    Utilitats(principal, 10306, [&](TM61CSDPF* parFinestra) {
        ASSERT_TRUE(TriaUnitat(parFinestra->DiscOrg, u'E'));
        parFinestra->BtInicRecCop->click();
        panellLlista = parFinestra->PanellActual;
        CapturaFinestra(parFinestra, QStringLiteral("backup_panel3_backup_list"));
        // The first backup in the list is accepted as it stands, which leads on to the choice of
        // the destination company.
        parFinestra->BotoRecCop1->click();
        panellEmpresa = parFinestra->PanellActual;
        CapturaFinestra(parFinestra, QStringLiteral("backup_panel4_destination_company"));
        // The window is left before the restore is confirmed, so the company's files are not
        // touched.
        parFinestra->reject();
    });
    EXPECT_EQ(panellLlista, 3);
    EXPECT_EQ(panellEmpresa, 4);
}

// User A logs in with a level of its own whose rights on 10306 (the restore of a backup) are
// parCodi: "0" none, "2" full.
TM61MainF* EntraAmbNivellRecuperacio(BackupOptionsWindow& parProva, const QString& parCodi)
{
    const QString nivell = QStringLiteral("Copias ") + parCodi;
    // The right is written as the menu code without its leading 10, followed by the level: 3060
    // for none on 10306, 3062 for full.
    BackupOptionsWindow::NivellAcces(nivell, QStringLiteral("306") + parCodi);
    // The level has to exist and be given to user A before the login, which is when the user's
    // rights come into play.
    BackupOptionsWindow::NivellUsuariA(nivell);
    return parProva.EntraUsuari(QStringLiteral("a"));
}

// The refusal is checked at three points: the level the user logged in with, the right worked out
// for the operation, and the menu entry, which is disabled.
TEST_F(BackupOptionsWindow, AUserWhoseLevelForbidsTheRestoreFindsItOff)
{
    TM61MainF* principal = EntraAmbNivellRecuperacio(*this, QStringLiteral("0"));
    ASSERT_NE(principal, nullptr);
    EXPECT_EQ(M61GLOB->NivellUsuari, QStringLiteral("Copias 0"));
    EXPECT_EQ(DonaNivellAccesOperacio(10306), 0);
    EXPECT_FALSE(principal->ItemMenu(10306)->isEnabled());
}

TEST_F(BackupOptionsWindow, AUserWhoseLevelGivesTheRestoreReachesIt)
{
    TM61MainF* principal = EntraAmbNivellRecuperacio(*this, QStringLiteral("2"));
    ASSERT_NE(principal, nullptr);
    EXPECT_EQ(M61GLOB->NivellUsuari, QStringLiteral("Copias 2"));
    // Asserted and not just expected, because opening the window through a disabled entry would
    // make no sense.
    ASSERT_TRUE(principal->ItemMenu(10306)->isEnabled());
    Utilitats(principal, 10306, [](TM61CSDPF* parFinestra) {
        EXPECT_EQ(parFinestra->PanellActual, 2);
        parFinestra->M61BotoSalir1->click();
    });
}

}  // namespace
