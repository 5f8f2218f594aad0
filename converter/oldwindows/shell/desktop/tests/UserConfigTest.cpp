// A terminal's settings from the old main window's "Terminal Usuario": a user who is not a
// supervisor kept to his own record, another user's language leaving the program's, the icon
// order stored from the buttons, the restore asked first and never touching the entry
// password, and the printing sheet (a new printer empties its font, "Gráfico" clears it, offsets
// from -20 to 20, another user's printers leaving the program's definitions). Files are read
// back with python3-dbf.

#include "OldProgramSteps.h"
#include "ProcesPython.h"

#include "DataServer.h"
#include "FakePrinterService.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61CUSMF.h"
#include "M61DEDIT.h"
#include "M61LISIC.h"
#include "M61Impressores.h"
#include "M61MANTB.h"
#include "M61NUSMF.h"
#include "M61PagCt.h"
#include "PrintQueuePrinters.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTableWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Drives the user settings window from a logged-in main window and compares what it stores in
// TAXORA7.DBF, read back by a separate Python process, with the program's live state in M61GLOB
// and ImpressoresM61. A test creates its users, enters with a code, opens the window through menu
// item 9613 and usually moves it to a record with VesAUsuari. Whose record is shown decides what
// is expected: the running user's changes must reach the file and the program, another user's must
// stop at the file. The fixture replaces the printer factory before the login and puts it back
// afterwards, so the printer list does not depend on the machine.
class UserConfig : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        // The accessor gives a reference to one shared factory, so the old value is kept here;
        // without it later tests would go on getting the fake printers.
        fCreaImpressoraAnterior = CreaImpressoraLlistat();
        // Every call builds a new printer with its own fake service, so nothing done to one
        // printer object carries over to the next.
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(std::make_shared<ServeiFals>()); };
    }
    void TearDown() override
    {
        // Answers can be lambdas that capture a test's locals by reference (triat below), so one
        // left unused must not outlive its test.
        OblidaRespostesModals();
        CreaImpressoraLlistat() = fCreaImpressoraAnterior;
        OldProgramLogin::TearDown();
    }

    // Goes through the menu item, so its enabled state is tested as well. The result is the global
    // window pointer, which callers check for null before using it.
    TM61CUSMFF* Obre(TM61MainF* parPrincipal)
    {
        QAction* item = parPrincipal->ItemMenu(9613);
        // EXPECT and not ASSERT: the ASSERT macros return without a value and do not compile in a
        // function that returns a pointer.
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        QCoreApplication::processEvents();
        return FinestraConfiguracioUsuari;
    }

    // Runs read_table.py on the table and answers the first record whose code matches, or an empty
    // object. A missing user therefore reads as empty strings and zeros instead of crashing. Each
    // call starts a new process, so it sees what has been written to the file and not what the
    // window's own table holds in memory.
    QJsonObject Registre(const QString& parCodi)
    {
        ProcesPython proces;
        proces.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-W"), QStringLiteral("ignore"), QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(QStringLiteral("read_table.py")),
                      LocalVeltr(QStringLiteral("TAXORA7.DBF"))});
        EXPECT_TRUE(proces.waitForFinished(60000));
        // If the script fails or times out, the text does not parse, the array is empty and the
        // loop is skipped; the caller then gets the empty object.
        for (const QJsonValue& r : QJsonDocument::fromJson(proces.readAllStandardOutput()).object()[QStringLiteral("records")].toArray()) {
            QJsonObject camps;
            const QJsonObject fields = r.toObject()[QStringLiteral("fields")].toObject();
            // DBF text is padded with blanks to the field's width, so strings are trimmed; other
            // values keep their type, which toInt needs for the margins.
            for (auto it = fields.begin(); it != fields.end(); ++it)
                camps.insert(it.key().toUpper(), it.value().isString() ? QJsonValue(it.value().toString().trimmed()) : it.value());
            if (camps[QStringLiteral("U_CODIGO")].toString() == parCodi)
                return camps;
        }
        return {};
    }

    // Leaves two users to work with: X is the one running the program, B is the other user. The
    // result can be null if the login fails, so tests assert it first.
    TM61MainF* EntraSupervisor()
    {
        Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("CLAU"));
        ClauUsuari(QStringLiteral("X"), QStringLiteral("CLAU"));
        return Entra(QStringLiteral("X"));
    }

    // The window on user parCodi's record (typed into the code box).
    static void VesAUsuari(TM61CUSMFF* parFinestra, const QString& parCodi)
    {
        parFinestra->CODI->setFocus();
        parFinestra->CODI->setText(parCodi);
        // The validation is called directly, so the move to the record does not wait for the focus
        // to leave the box.
        parFinestra->CODI->ValidaCodi(false);
        QCoreApplication::processEvents();
    }

    TCreaImpressoraLlistat fCreaImpressoraAnterior;
};

// Enters as B, without the supervisor's login, and expects the window to open on B's record with
// every route to another record closed: the code box, previous, next, insert and delete.
TEST_F(UserConfig, AUserWhoIsNotASupervisorSeesOnlyHisRecord)
{
    Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("B"));
    ASSERT_NE(principal, nullptr);
    TM61CUSMFF* finestra = Obre(principal);
    ASSERT_NE(finestra, nullptr);
    CapturaFinestra(principal, QStringLiteral("user_config_own_record"));
    EXPECT_EQ(finestra->M61US.FieldByName(QStringLiteral("U_CODIGO")).AsString().trimmed(), QStringLiteral("B"));
    EXPECT_FALSE(finestra->CODI->isEnabled());
    TM61MantBotons& barra = *finestra->M61MantBotons;
    EXPECT_FALSE(barra.BtnAnterior->isEnabled());
    EXPECT_FALSE(barra.BtnSiguiente->isEnabled());
    EXPECT_FALSE(barra.BotoINS->isEnabled());
    EXPECT_FALSE(barra.BtnBorra->isEnabled());
    // EdGlo is the sheet where a supervisor may delete another user, as a later test shows, so it
    // must be out of reach here.
    EXPECT_FALSE(finestra->PageControl->isTabEnabled(finestra->PageControl->indexOf(finestra->EdGlo)));
    // OK closes the window.
    QPointer<TM61CUSMFF> oberta(finestra);
    // click() does nothing on a disabled button, so OK is enabled by hand first.
    barra.BtnAceptar->setEnabled(true);
    barra.BtnAceptar->click();
    // A window closed with deleteLater goes away only when its DeferredDelete event is delivered,
    // which processEvents does not do outside an event loop; hence the explicit send. Several
    // rounds are allowed because closing can post more events, and the loop ends early once the
    // pointer turns null.
    for (int i = 0; i < 5 && oberta; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete), QCoreApplication::processEvents();
    EXPECT_TRUE(!oberta || !oberta->isVisible());
}

TEST_F(UserConfig, AnotherUsersLanguageLeavesTheProgramsAndNoIconPressedStores00)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    TM61CUSMFF* finestra = Obre(principal);
    ASSERT_NE(finestra, nullptr);
    VesAUsuari(finestra, QStringLiteral("B"));
    // Stops here if the window did not move: the checks below would otherwise be made on X's
    // changes.
    ASSERT_EQ(finestra->M61US.FieldByName(QStringLiteral("U_CODIGO")).AsString().trimmed(), QStringLiteral("B"));
    CapturaFinestra(principal, QStringLiteral("user_config_identification"));
    ASSERT_TRUE(finestra->Idioma->isEnabled());
    // The second choice, index 1, is stored as its number in two digits, \"02\", while the
    // program's own language must stay at 1.
    finestra->Idioma->Boto(1)->click();
    EXPECT_EQ(Registre(QStringLiteral("B"))[QStringLiteral("U_IDPROG")].toString(), QStringLiteral("02"));
    EXPECT_EQ(M61GLOB->CodiIdioma, 1);
    // B's icons: the third button shown pressed by its order; released, the order starts "00".
    for (QToolButton* boto : finestra->SpeedButtons)
        if (boto->isChecked())
            boto->click();
    // The first two digits of U_ICONOS are the number of the pressed button, and \"00\" means that
    // none is pressed. The icons of the buttons follow, two digits each.
    EXPECT_EQ(Registre(QStringLiteral("B"))[QStringLiteral("U_ICONOS")].toString().left(2), QStringLiteral("00"));
    // Index 2 is the third button, so pressing it puts \"03\" in the first pair.
    finestra->SpeedButtons[2]->click();
    EXPECT_EQ(Registre(QStringLiteral("B"))[QStringLiteral("U_ICONOS")].toString().left(2), QStringLiteral("03"));
}

// Changes two of B's settings behind the window, refuses the restore once and then accepts it, so
// both answers are tested against the same starting values.
TEST_F(UserConfig, TheRestoreAsksFirstAndNeverTouchesTheEntryPassword)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    TM61CUSMFF* finestra = Obre(principal);
    ASSERT_NE(finestra, nullptr);
    VesAUsuari(finestra, QStringLiteral("B"));
    {
        // A second table on the same file, closed at the end of its block so that it holds nothing
        // when the window edits the record. Both values differ from the initial ones, otherwise a
        // restore that did nothing would pass.
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        ASSERT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("B")}));
        usuaris.Edit();
        usuaris.FieldByName(QStringLiteral("U_CACOL_FO")).SetAsString(QStringLiteral("000000FF"));
        usuaris.FieldByName(QStringLiteral("U_CAM_FE")).SetAsString(QStringLiteral("N"));
        usuaris.Post();
        usuaris.Close();
    }
    // The change came through another table object, so the window has to read its record again.
    finestra->M61US.Refresh();
    const QString clau = Registre(QStringLiteral("B"))[QStringLiteral("U_CLAVE")].toString();
    // With an empty password the comparison at the end would hold even if the restore had cleared
    // the field.
    ASSERT_FALSE(clau.isEmpty());
    finestra->M61MantBotons->ActivaBotons(bPeu);
    ASSERT_TRUE(finestra->BotoRestaurar->isEnabled());
    // The answer is registered before the click because the question is modal: click() does not
    // return until it has been closed.
    ResponModal("TM61FDLG", [](QWidget* d) { static_cast<TM61FDLG*>(d)->No->click(); });
    finestra->BotoRestaurar->click();
    EXPECT_EQ(Registre(QStringLiteral("B"))[QStringLiteral("U_CACOL_FO")].toString(), QStringLiteral("000000FF"));
    ResponModal("TM61FDLG", [](QWidget* d) {
        CapturaFinestra(d, QStringLiteral("user_config_restore_question"));
        static_cast<TM61FDLG*>(d)->Yes->click();
    });
    finestra->BotoRestaurar->click();
    const QJsonObject b = Registre(QStringLiteral("B"));
    // Yes takes the colour from 000000FF to 80000005 and U_CAM_FE from N to S.
    EXPECT_EQ(b[QStringLiteral("U_CACOL_FO")].toString(), QStringLiteral("80000005"));
    EXPECT_EQ(b[QStringLiteral("U_CAM_FE")].toString(), QStringLiteral("S"));
    EXPECT_EQ(b[QStringLiteral("U_CLAVE")].toString(), clau);
}

// Goes through the printing sheet on B's record while X runs the program, reading the file after
// the steps and comparing the program's first printer with its starting values at the end.
TEST_F(UserConfig, PrintersOfAnotherUserTouchNoGlobalAndGraphicModeClearsTheFont)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    TM61CUSMFF* finestra = Obre(principal);
    ASSERT_NE(finestra, nullptr);
    VesAUsuari(finestra, QStringLiteral("B"));
    // A copy, not a reference: a reference would follow the changes and the final comparison would
    // prove nothing.
    const TM61DefImpre abans = ImpressoresM61()[0];
    finestra->PageControl->setCurrentWidget(finestra->FullaImpressio);
    QCoreApplication::processEvents();
    CapturaFinestra(principal, QStringLiteral("user_config_printing"));
    QComboBox* nom = finestra->NomImp[0];
    // The default printer's entry first, then the service's printers.
    ASSERT_EQ(nom->count(), 5);
    EXPECT_EQ(nom->itemText(0), TexteSenseHintM61(11070));
    // Button 1 is text mode, stored as \"T\", and button 0 is graphic mode, stored as \"G\". The
    // text font can be chosen only in the first.
    finestra->ModoImp[0]->Boto(1)->click();
    EXPECT_TRUE(finestra->FonTxtImp[0]->isEnabled());
    {
        TM61Taula usuaris;
        ObreTaula(usuaris, 0);
        ASSERT_TRUE(BuscaRegistre(usuaris, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("B")}));
        usuaris.Edit();
        // The font is filled in first, so that finding it empty later shows it was cleared and not
        // simply never set.
        usuaris.FieldByName(QStringLiteral("U_FONTXT")).SetAsString(QStringLiteral("Courier"));
        usuaris.Post();
        usuaris.Close();
    }
    finestra->M61US.Refresh();
    // A new printer: its text font goes.
    nom->setCurrentIndex(2);
    // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is emitted by hand.
    emit nom->activated(2);
    QJsonObject b = Registre(QStringLiteral("B"));
    // The record keeps the printer's name, not its place in the list.
    EXPECT_EQ(b[QStringLiteral("U_NOMIMP")].toString(), QStringLiteral("HP LaserJet 4050 PCL"));
    EXPECT_EQ(b[QStringLiteral("U_FONTXT")].toString(), QString());
    // Changing the printer leaves the mode chosen earlier as it was.
    EXPECT_EQ(b[QStringLiteral("U_TXGR")].toString(), QStringLiteral("T"));
    // Back to graphic mode: the font box goes off and empty.
    finestra->ModoImp[0]->Boto(0)->click();
    EXPECT_FALSE(finestra->FonTxtImp[0]->isEnabled());
    EXPECT_EQ(Registre(QStringLiteral("B"))[QStringLiteral("U_TXGR")].toString(), QStringLiteral("G"));
    // Offsets: -20 to 20.
    finestra->MEsqImp[0]->setValue(-35);
    // The spin box limits -35 to its minimum, so -20 is the value that gets stored.
    EXPECT_EQ(Registre(QStringLiteral("B"))[QStringLiteral("U_MARIZ")].toInt(), -20);
    // Index 1 is the second printer, whose fields end in _2; those of the first have no suffix.
    finestra->MSupImp[1]->setValue(7);
    EXPECT_EQ(Registre(QStringLiteral("B"))[QStringLiteral("U_MARSU_2")].toInt(), 7);
    CapturaFinestra(principal, QStringLiteral("user_config_printing_changed"));
    // None of it is the running user's: once applied, the program's printers are as they were.
    finestra->AplicaImpressoresUsuari();
    EXPECT_EQ(ImpressoresM61()[0].NomImpressora, abans.NomImpressora);
    EXPECT_EQ(ImpressoresM61()[0].DesplEsquerre, abans.DesplEsquerre);
    EXPECT_EQ(ImpressoresM61()[0].ModeText, abans.ModeText);
}

// A second table object keeps X's record locked while the window tries to change it. A change that
// cannot be stored must leave no trace: the control goes back and the program's state stays, even
// though the record is the running user's.
TEST_F(UserConfig, TheRunningUsersChangesToARecordAnotherTerminalHoldsReachNeitherTheFileNorTheProgram)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    TM61CUSMFF* finestra = Obre(principal);
    ASSERT_NE(finestra, nullptr);
    VesAUsuari(finestra, QStringLiteral("X"));
    // Needed for the test to mean anything: on another user's record the program would stay
    // unchanged with or without the lock.
    ASSERT_TRUE(finestra->EsUsuariActual());
    const int desplAbans = ImpressoresM61()[0].DesplEsquerre;
    const int margeAbans = Registre(QStringLiteral("X"))[QStringLiteral("U_MARIZ")].toInt();
    // If the margin were already 12, setValue(12) would signal no change and no edit would be
    // tried.
    ASSERT_NE(margeAbans, 12);
    // One engine attempt per edit try: the retries follow the test's clock, not the engine's.
    tConnexioCB* connexio = DonaConnexio(QStringLiteral("Q9DBCS1"));
    ASSERT_NE(connexio, nullptr);
    connexio->PosaIntentsBloqueig(1);
    TM61Taula altra;
    ObreTaula(altra, 0);
    ASSERT_TRUE(BuscaRegistre(altra, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("X")}));
    // The lock lasts until altra.Cancel() below, so both edits meet it.
    ASSERT_TRUE(BloquejaRegistre(altra));

    // The program's language stays, and so does the choice shown.
    RespostaMissatge();
    // The message comes up while the click is still running, so its answer is prepared first, once
    // per failing edit.
    finestra->Idioma->Boto(1)->click();
    EXPECT_EQ(M61GLOB->CodiIdioma, 1);
    EXPECT_EQ(finestra->Idioma->ItemIndex(), 0);

    finestra->PageControl->setCurrentWidget(finestra->FullaImpressio);
    QCoreApplication::processEvents();
    RespostaMissatge();
    finestra->MEsqImp[0]->setValue(12);
    // The box goes from 12 back to the stored margin, so the screen does not show a value the file
    // lacks.
    EXPECT_EQ(finestra->MEsqImp[0]->value(), margeAbans);
    EXPECT_EQ(ImpressoresM61()[0].DesplEsquerre, desplAbans);
    EXPECT_FALSE(finestra->ImpressoresCanviades);
    // 224: the record is in use.
    EXPECT_EQ(fMissatges, (QStringList {M61GLOB->Texte(224), M61GLOB->Texte(224)}));
    altra.Cancel();
    altra.Close();
    const QJsonObject x = Registre(QStringLiteral("X"));
    EXPECT_EQ(x[QStringLiteral("U_MARIZ")].toInt(), margeAbans);
    EXPECT_NE(x[QStringLiteral("U_IDPROG")].toString(), QStringLiteral("02"));
}

// X works on his own record here, so what he changes must show up in the program as well as in the
// file, the opposite of the tests on B.
TEST_F(UserConfig, ARightClickOnAnIconChoosesItsOperationAndTheOwnChangesReachTheProgram)
{
    // Icon 5 of the table runs the calculator, an item of the main menu.
    TM61BotoOperacio& calculadora = M61GLOB->BotonsOperacio[4];
    // The entry is a reference into M61GLOB's table and is filled in before the login, so the
    // windows opened afterwards find it.
    calculadora.Operacio = 9618;
    calculadora.TextHint = 11035;
    calculadora.Amagada = false;
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    TM61CUSMFF* finestra = Obre(principal);
    ASSERT_NE(finestra, nullptr);
    VesAUsuari(finestra, QStringLiteral("X"));
    ASSERT_TRUE(finestra->EsUsuariActual());
    bool triat = false;
    // The handler runs inside the mousePress below and sets triat by reference, which shows
    // afterwards that the chooser opened and had the icon.
    ResponModal("TM61LISICF", [&](QWidget* parModal) {
        auto* selector = static_cast<TM61LISICF*>(parModal);
        CapturaFinestra(selector, QStringLiteral("user_config_operation_chooser"));
        // The row is found by the icon number in column 2, so the test does not depend on the
        // chooser's order.
        for (int fila = 0; fila < selector->MatriuIcons->rowCount(); ++fila)
            if (selector->MatriuIcons->item(fila, 2) && selector->MatriuIcons->item(fila, 2)->text() == QLatin1String("5")) {
                selector->MatriuIcons->setCurrentCell(fila, 1);
                triat = true;
            }
        // The chooser is closed in both cases; left open, it would block the test instead of
        // letting ASSERT_TRUE(triat) fail.
        if (triat)
            selector->accept();
        else
            selector->reject();
    });
    // click() would act as the left button, so a real press of the right one is sent.
    QTest::mousePress(finestra->SpeedButtons[1], Qt::RightButton);
    ASSERT_TRUE(triat);
    // The button's Tag carries the hint text number of the operation, 11035 as set above.
    EXPECT_EQ(finestra->SpeedButtons[1]->property("Tag").toInt(), 11035);
    // The pressed button takes characters 0 and 1 and the first button's icon 2 and 3, so the
    // second button's icon starts at 4.
    EXPECT_EQ(Registre(QStringLiteral("X"))[QStringLiteral("U_ICONOS")].toString().mid(4, 2), QStringLiteral("05"));

    // The running user's own printer offset reaches the program's printer 1 at once.
    finestra->PageControl->setCurrentWidget(finestra->FullaImpressio);
    finestra->MEsqImp[0]->setValue(12);
    EXPECT_EQ(Registre(QStringLiteral("X"))[QStringLiteral("U_MARIZ")].toInt(), 12);
    EXPECT_EQ(ImpressoresM61()[0].DesplEsquerre, 12);
    EXPECT_TRUE(finestra->ImpressoresCanviades);
    // Applying clears the mark of pending changes and must keep the offset that is already in use.
    finestra->AplicaImpressoresUsuari();
    EXPECT_FALSE(finestra->ImpressoresCanviades);
    EXPECT_EQ(ImpressoresM61()[0].DesplEsquerre, 12);
}

// Delete depends on both the record and the sheet: off for X on EdGlo, on for B on EdGlo, off for
// B on Mant. The second part checks that both users windows close together.
TEST_F(UserConfig, ASupervisorCannotDeleteHimselfAndTheChangeOfUserClosesTheUsersWindows)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    TM61CUSMFF* finestra = Obre(principal);
    ASSERT_NE(finestra, nullptr);
    TM61MantBotons& barra = *finestra->M61MantBotons;
    VesAUsuari(finestra, QStringLiteral("X"));
    finestra->PageControl->setCurrentWidget(finestra->EdGlo);
    // The button states are worked out again by hand after a change of record or sheet, so the
    // checks do not depend on focus events.
    barra.ActivaBotons(bPeu);
    EXPECT_FALSE(barra.BtnBorra->isEnabled());
    EXPECT_FALSE(finestra->BotoRestaurar->isVisible());
    finestra->PageControl->setCurrentWidget(finestra->Mant);
    VesAUsuari(finestra, QStringLiteral("B"));
    finestra->PageControl->setCurrentWidget(finestra->EdGlo);
    barra.ActivaBotons(bPeu);
    // Same sheet as for X, so the difference comes from the record alone.
    EXPECT_TRUE(barra.BtnBorra->isEnabled());
    // On the identification sheet nobody is deleted.
    finestra->PageControl->setCurrentWidget(finestra->Mant);
    barra.ActivaBotons(bPeu);
    EXPECT_FALSE(barra.BtnBorra->isEnabled());

    // Both users windows open; the change of user closes them.
    principal->ItemMenu(9904)->trigger();
    QCoreApplication::processEvents();
    QPointer<TM61CUSMFF> configuracio(finestra);
    // QPointer turns null when its window is destroyed; plain pointers could not be checked after
    // the closing.
    QPointer<TM61NUSMFF> nou(FinestraNouUsuari);
    // If this window had never opened, the last check would pass without testing anything.
    ASSERT_TRUE(nou);
    TancaFinestresUsuaris();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete), QCoreApplication::processEvents();
    EXPECT_TRUE(!configuracio || !configuracio->isVisible());
    EXPECT_TRUE(!nou || !nou->isVisible());
}

}  // namespace
