// Creating and deleting users from the old main window's "Crear / Borrar Usuarios": a new user's
// settings and folders, the full stop refused, the first user kept, a deletion asked, and the
// import of another program's users from the window's button (files read back with python3-dbf).

#include "OldProgramSteps.h"
#include "ProcesPython.h"

#include "DataServer.h"
#include "M61BOTO.h"
#include "M61Controls.h"
#include "M61DEDIT.h"
#include "M61IUSF.h"
#include "M61MANTB.h"
#include "M61NUSMF.h"

#include <QAction>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Drives the window that creates, deletes, recodes and imports users, and checks the outcome
// mainly in TAXORA7.DBF, read back by a separate Python process. Tests enter as X with A as a
// second user, open the window through menu item 9904 and act through its code box and button bar.
// Codis lists the codes in file order, X before A, while the window moves by code, A before X; the
// tests rely on that difference. Answers to messages and dialogs must be registered before the
// action that brings them up, because that action does not return until they are closed.
class UsersWindow : public OldProgramLogin {
protected:
    void TearDown() override
    {
        // The import test's handler captures locals by reference, so an unused one must not stay
        // registered after its test.
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }

    TM61MainF* EntraSupervisor()
    {
        Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
        ClauUsuari(QStringLiteral("X"), QStringLiteral("CLAU"));
        return Entra(QStringLiteral("X"));
    }

    // Answers the global window pointer, null if nothing opened, so callers assert it before use.
    TM61NUSMFF* ObreNouUsuari(TM61MainF* parPrincipal)
    {
        QAction* item = parPrincipal->ItemMenu(9904);
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        QCoreApplication::processEvents();
        return FinestraNouUsuari;
    }

    // Reads the whole table again on each call and keeps the file's order, so an index identifies
    // a record. If the script fails, the array is empty and the comparisons of codes fail.
    QJsonArray Usuaris()
    {
        ProcesPython proces;
        proces.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-W"), QStringLiteral("ignore"), QDir(QStringLiteral(OLDFRAMEWORK_FIXTURES)).filePath(QStringLiteral("read_table.py")),
                      LocalVeltr(QStringLiteral("TAXORA7.DBF"))});
        EXPECT_TRUE(proces.waitForFinished(60000));
        QJsonArray registres;
        for (const QJsonValue& r : QJsonDocument::fromJson(proces.readAllStandardOutput()).object()[QStringLiteral("records")].toArray()) {
            // Deleting a DBF record only marks it and leaves it in the file, so marked records are
            // left out to make a deleted user count as gone.
            if (r.toObject()[QStringLiteral("deleted")].toBool())
                continue;
            QJsonObject camps;
            const QJsonObject fields = r.toObject()[QStringLiteral("fields")].toObject();
            // Text loses the blanks that pad it to the field's width, so \"A\" compares equal;
            // other values pass unchanged.
            for (auto it = fields.begin(); it != fields.end(); ++it)
                camps.insert(it.key().toUpper(), it.value().isString() ? QJsonValue(it.value().toString().trimmed()) : it.value());
            registres.append(camps);
        }
        return registres;
    }

    // Tests compare the complete list, so an extra, missing or misplaced user fails and not just a
    // wrong code.
    QStringList Codis()
    {
        QStringList codis;
        for (const QJsonValue& r : Usuaris())
            codis << r[QStringLiteral("U_CODIGO")].toString();
        return codis;
    }

    // Another program's users file in the root folder.
    static void UsuarisPrograma(const QString& parPrograma, const QList<QPair<QString, QString>>& parUsuaris)
    {
        TM61Taula taula;
        // Uses M61GLOB's root folder, which must already be set: the import test calls this before
        // the login.
        taula.SetSubdir(M61GLOB->CarpetaArrel);
        taula.SetTableName(parPrograma + QStringLiteral(".DBF"));
        taula.CreaTaula({{QStringLiteral("U_CODIGO"), 1, 1, 0}, {QStringLiteral("U_NOMBRE"), 1, 25, 0}, {QStringLiteral("U_ICONOS"), 1, 18, 0}});
        for (const auto& [codi, nom] : parUsuaris) {
            taula.Append();
            taula.FieldByName(QStringLiteral("U_CODIGO")).SetAsString(codi);
            taula.FieldByName(QStringLiteral("U_NOMBRE")).SetAsString(nom);
            // All nines is a value a new user does not start with, so the import test can tell
            // whether the icons were copied from here.
            taula.FieldByName(QStringLiteral("U_ICONOS")).SetAsString(QStringLiteral("999999999999999999"));
            taula.Post();
        }
        taula.Close();
    }
};

// Covers a refused code and an accepted one in the same window, then reads the new record's
// starting values from the file.
TEST_F(UsersWindow, ANewUserGetsTheInitialValuesAndTheFoldersAndAFullStopIsRefused)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    TM61NUSMFF* finestra = ObreNouUsuari(principal);
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral(" Crear / Borrar Usuarios"));
    CapturaFinestra(principal, QStringLiteral("users_new_user"));
    // No other program's users file: no import.
    EXPECT_FALSE(finestra->BotoIMPORTAR->isEnabled());

    finestra->CODI->setText(QStringLiteral("."));
    // The result shows the refusal, and the list after it shows that no record was left behind.
    EXPECT_FALSE(finestra->CODI->ValidaCodi(true));
    EXPECT_EQ(Codis(), (QStringList {QStringLiteral("X"), QStringLiteral("A")}));
    finestra->CODI->setText(QStringLiteral("C"));
    EXPECT_TRUE(finestra->CODI->ValidaCodi(true));
    finestra->DESCRIP->setText(QStringLiteral("CARLOS RUIZ"));
    // The code and the name are completed by accepting the record, which has to happen before the
    // file is read.
    finestra->M61MantBotons->AcceptaRegistre();
    CapturaFinestra(principal, QStringLiteral("users_new_user_added"));
    EXPECT_EQ(Codis(), (QStringList {QStringLiteral("X"), QStringLiteral("A"), QStringLiteral("C")}));
    // The list just compared has C at index 2, after X and A.
    const QJsonValue c = Usuaris()[2];
    // The first pair, 01, is the pressed button; the eight pairs after it are the buttons' icons,
    // 02 for the first and 19 for the second.
    EXPECT_EQ(c[QStringLiteral("U_ICONOS")].toString(), QStringLiteral("010219030405060701"));
    EXPECT_EQ(c[QStringLiteral("U_IDPROG")].toString(), QStringLiteral("01"));
    EXPECT_EQ(c[QStringLiteral("U_FIN_NOMB")].toString(), QStringLiteral("Arial"));
    // The supervisor's own data folder, relative to the installation drive.
    EXPECT_EQ(M61GLOB->CarpetaEmpresa, QStringLiteral("C:\\VELTR\\DATOS\\"));
    EXPECT_EQ(c[QStringLiteral("U_SUBDAT")].toString(), QStringLiteral("\\VELTR\\DATOS\\"));
}

// X is the last user by code but the first record in the file. His deletion is refused with a
// message; A's goes ahead once the question is accepted.
TEST_F(UsersWindow, TheFirstUserIsNeverDeletedAndAnotherOneAfterOk)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    TM61NUSMFF* finestra = ObreNouUsuari(principal);
    ASSERT_NE(finestra, nullptr);
    TM61MantBotons& barra = *finestra->M61MantBotons;
    // By code, the supervisor comes last.
    barra.BotoUltimClick();
    ASSERT_EQ(finestra->CODI->text(), QStringLiteral("X"));
    RespostaMissatge(QStringLiteral("users_first_user_kept"));
    barra.BtnBorra->click();
    // A single message means a refusal straight away, with no question before it.
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.first(), TexteSenseHintM61(11025));
    EXPECT_EQ(Codis(), (QStringList {QStringLiteral("X"), QStringLiteral("A")}));
    barra.BotoPrimerClick();
    ASSERT_EQ(finestra->CODI->text(), QStringLiteral("A"));
    RespostaMissatge();
    barra.BtnBorra->click();
    // The list still holds the refusal, so the question about A is the last entry, not the first.
    EXPECT_EQ(fMissatges.last(), TexteSenseHintM61(11026));
    EXPECT_EQ(Codis(), (QStringList {QStringLiteral("X")}));
}

// The same change of code is tried twice, first while another table object holds A's record and
// then with it free, so the lock is the cause of the refusal.
TEST_F(UsersWindow, ANewCodeForAUserHeldByAnotherTerminalIsRefusedAndTheStoredCodeShown)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    TM61NUSMFF* finestra = ObreNouUsuari(principal);
    ASSERT_NE(finestra, nullptr);
    finestra->M61MantBotons->BotoPrimerClick();
    ASSERT_EQ(finestra->CODI->text(), QStringLiteral("A"));
    TM61Taula altra;
    ObreTaula(altra, 0);
    ASSERT_TRUE(BuscaRegistre(altra, QStringLiteral("TAG1"), {QStringLiteral("U_CODIGO")}, {QStringLiteral("A")}));
    // Held until altra.Cancel(), so the first change meets the lock.
    ASSERT_TRUE(BloquejaRegistre(altra));
    // One engine attempt per edit try: the retries follow the test's clock, not the engine's.
    tConnexioCB* connexio = DonaConnexio(QStringLiteral("Q9DBCS1"));
    ASSERT_NE(connexio, nullptr);
    connexio->PosaIntentsBloqueig(1);
    RespostaMissatge();
    finestra->CODI->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    // With the old code selected, the typed letter replaces it instead of being added to it.
    finestra->CODI->selectAll();
    // Real key presses, so the change takes the same path as typing. The small b ends up stored as
    // \"B\".
    QTest::keyClicks(finestra->CODI, QStringLiteral("b"));
    // Leaving the code box is what tries to store the new code, and the message appears during
    // this step.
    finestra->DESCRIP->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    ASSERT_EQ(fMissatges.size(), 1);
    // 224: the record is in use.
    EXPECT_EQ(fMissatges.first(), M61GLOB->Texte(224));
    EXPECT_EQ(finestra->CODI->text(), QStringLiteral("A"));
    altra.Cancel();
    altra.Close();
    EXPECT_EQ(Codis(), (QStringList {QStringLiteral("X"), QStringLiteral("A")}));

    // Once free, the same change is made (the closed message left no active window).
    QApplication::setActiveWindow(finestra->window());
    finestra->CODI->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    finestra->CODI->selectAll();
    QTest::keyClicks(finestra->CODI, QStringLiteral("b"));
    finestra->DESCRIP->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    // Still the one message from the first try, so the second went through without any.
    EXPECT_EQ(fMissatges.size(), 1);
    // B takes A's place and the count stays at two: the record was given a new code, no user was
    // added.
    EXPECT_EQ(Codis(), (QStringList {QStringLiteral("X"), QStringLiteral("B")}));
}

TEST_F(UsersWindow, TheImportOffersTheOtherProgramsAndAddsOnlyMissingUsers)
{
    // A exists in both programs under different names and N only in the other one, so one file
    // tests a user to skip and one to add.
    UsuarisPrograma(QStringLiteral("SALARO7"), {{QStringLiteral("A"), QStringLiteral("OTRA ANA")}, {QStringLiteral("N"), QStringLiteral("NURIA PRATS")}});
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    TM61NUSMFF* finestra = ObreNouUsuari(principal);
    ASSERT_NE(finestra, nullptr);
    finestra->CODI->setFocus();
    // The button states are worked out for the code box, where the import is offered. Here the
    // other program's file exists, unlike in the first test, so the button must be on.
    finestra->M61MantBotons->ActivaBotons(bEsCodi);
    ASSERT_TRUE(finestra->BotoIMPORTAR->isEnabled());
    // Set inside the handler: if the dialog never opened, the checks in it would be skipped
    // without a failure.
    bool obert = false;
    ResponModal("TM61IUSFF", [&](QWidget* parModal) {
        auto* dialeg = static_cast<TM61IUSFF*>(parModal);
        obert = true;
        CapturaFinestra(dialeg, QStringLiteral("users_import"));
        QStringList programes;
        for (int i = 0; i < dialeg->Programa->count(); ++i)
            programes << dialeg->Programa->itemText(i);
        EXPECT_EQ(programes, QStringList {QStringLiteral("SALARO7")});
        dialeg->Aceptar->click();
    });
    finestra->BotoIMPORTAR->click();
    EXPECT_TRUE(obert);
    EXPECT_EQ(Codis(), (QStringList {QStringLiteral("X"), QStringLiteral("A"), QStringLiteral("N")}));
    // A keeps the name given here and does not become \"OTRA ANA\".
    EXPECT_EQ(Usuaris()[1][QStringLiteral("U_NOMBRE")].toString(), QStringLiteral("ANA GÓMEZ"));
    // N gets the usual starting icons, not the nines stored in the other program's file.
    EXPECT_EQ(Usuaris()[2][QStringLiteral("U_ICONOS")].toString(), QStringLiteral("010219030405060701"));
}

// X edits his own record, so each change of the folder must show in M61GLOB at once, with no
// accept in between.
TEST_F(UsersWindow, EmptyingTheRunningUsersSpoolFolderPointsTheProgramAtTheCommonOne)
{
    TM61MainF* principal = EntraSupervisor();
    ASSERT_NE(principal, nullptr);
    TM61NUSMFF* finestra = ObreNouUsuari(principal);
    ASSERT_NE(finestra, nullptr);
    finestra->M61MantBotons->BotoUltimClick();
    ASSERT_EQ(finestra->CODI->text(), QStringLiteral("X"));
    finestra->UltimEdit->setText(QStringLiteral("C:\\VELTR\\CORREO"));
    // The missing closing backslash is added: C:\VELTR\CORREO becomes C:\VELTR\CORREO\.
    EXPECT_EQ(M61GLOB->CarpetaSpooler, QStringLiteral("C:\\VELTR\\CORREO\\"));
    EXPECT_TRUE(M61GLOB->SpoolerUsuari);
    // The common folder is removed first, so finding it afterwards shows that emptying the box
    // made the program create it.
    QDir(LocalVeltr(QStringLiteral("SPOOLER"))).removeRecursively();
    finestra->UltimEdit->setText(QString());
    EXPECT_EQ(M61GLOB->CarpetaSpooler, QStringLiteral("C:\\VELTR\\SPOOLER\\"));
    EXPECT_FALSE(M61GLOB->SpoolerUsuari);
    EXPECT_TRUE(QFileInfo(LocalVeltr(QStringLiteral("SPOOLER"))).isDir());
    // The drop-down offers the common folder.
    finestra->UltimEditPulsaBusca();
    EXPECT_TRUE(finestra->PanellComboCarpetaPOSTRA7->isVisible());
    finestra->PanellComboCarpetaPOSTRA7->click();
    EXPECT_EQ(finestra->UltimEdit->text(), QStringLiteral("C:\\VELTR\\SPOOLER\\"));
}

}  // namespace
