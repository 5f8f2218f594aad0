// The old company list as the old tax program's main window opens it ("Seleccionar Empresa",
// operation 9609) after the framework's start-up and the log-in: the numbers shown at once and
// the names and years read while the window waits, a typed number, a missing or hidden company
// refused, the recent folders, the switch of the active company and the reminder to duplicate
// a changed company before leaving it.

#include <QTextEdit>  // the message dialog's text, read by the steps
#include "ProcesPython.h"

#include "OldProgramSteps.h"

#include "CompanyOpening.h"
#include "M61BOTO.h"
#include "M61CMDSK.h"
#include "M61Controls.h"
#include "M61CSDP.h"
#include "M61FEMPL.h"
#include "M61FEMPL.Regles.h"
#include "M61AGE.h"
#include "OperationAccess.h"
#include "M61EMPL2.h"
#include "M61Main.h"
#include "M61SGRID.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QScopeGuard>

#include <memory>

namespace {

// The final backslash matters: file and folder names are appended straight to this string.
const QString kArrel = QStringLiteral("C:\\VELTR\\");

// The fixture works as user A, an ordinary user and not the supervisor, so access levels can hide
// a company or make its agenda read-only. The tests answer modal windows through handlers
// registered beforehand, and collect texts, titles and command counts in the fields for checking
// once the windows are gone.
class CompanyWindow : public OldProgramLogin {
protected:
    // Company 01 (python3-dbf) in the root folder; user A opens it at the log-in.
    void SetUp() override
    {
        // The base class prepares the environment in which the company and the user are then
        // created, so it goes first.
        OldProgramLogin::SetUp();
        Empresa();
        Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
    }

    // Logs in and returns the main window. The user and the key are typed in lower case although
    // they were stored in capitals, so the log-in is expected to accept either.
    TM61MainF* Entra()
    {
        EXPECT_TRUE(Arrencada([](TM61FIDUS* parFinestra) {
            Escriu(parFinestra, QStringLiteral("a"));
            Escriu(parFinestra, QStringLiteral("clau"));
        }));
        // Work that the log-in left in the event queue is run before the open company is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
        return FinestraPrincipalAntiga();
    }

    // A folder under the root, made on disk.
    static QString Carpeta(const QString& parNom)
    {
        // The result ends in a backslash so that a file name can follow it directly: "DUP" gives
        // C:\VELTR\DUP\.
        const QString carpeta = kArrel + parNom + u'\\';
        QDir().mkpath(CamiLocal(carpeta));
        return carpeta;
    }

    // A settings table of its own: the name and the year as the list reads them.
    static void Configuracio(const QString& parCarpeta, const QString& parFitxer, const QString& parNom, const QString& parAny)
    {
        // Makes a company that can be listed but not opened: it has the two fields that the list
        // reads and none of the other tables. Use CopiaEmpresa for a company that a test will
        // enter.
        TM61Taula taula;
        taula.SetSubdir(parCarpeta);
        taula.SetTableName(parFitxer);
        taula.CreaTaula({{QStringLiteral("I_EMPRESA"), 1, 40, 0}, {QStringLiteral("I_EJERCIC"), 1, 4, 0}});
        taula.Append();
        taula.FieldByName(QStringLiteral("I_EMPRESA")).SetAsString(parNom);
        taula.FieldByName(QStringLiteral("I_EJERCIC")).SetAsString(parAny);
        taula.Post();
        taula.Close();
    }

    // Company 01's files copied as company parNumero into parCarpeta, under another name: a
    // company that opens.
    static void CopiaEmpresa(const QString& parNumero, const QString& parNom, const QString& parCarpeta = kArrel)
    {
        const QDir arrel(CamiLocal(kArrel));
        for (const QString& fitxer : arrel.entryList({QStringLiteral("TX???01.*")}, QDir::Files)) {
            // The number takes up characters 6 and 7 of the name: TXACU01.DBF is cut into TXACU
            // and .DBF, and with 07 in between gives TXACU07.DBF.
            const QString desti = CamiLocal(parCarpeta) + u'/' + fitxer.left(5) + parNumero + fitxer.mid(7);
            // QFile::copy refuses to overwrite, so an earlier file of that name is removed first.
            QFile::remove(desti);
            // A failed ASSERT returns from this helper and not from the test that called it; the
            // test is marked as failed but goes on.
            ASSERT_TRUE(QFile::copy(arrel.filePath(fitxer), desti)) << fitxer.toStdString();
        }
        M61DefFitx nivells;
        nivells.Claus = QStringLiteral("A_CODIGO");
        // The index of the copied TXACU table is rebuilt on A_CODIGO under its new name and in its
        // new folder, as the company has to open afterwards.
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXACU") + parNumero, true, nivells, parCarpeta, false));
        TM61Taula ini;
        ini.SetSubdir(parCarpeta);
        ini.SetTableName(QStringLiteral("TXINI") + parNumero + QStringLiteral(".DBF"));
        ini.Obre();
        // Edit works on the current record, so the table is placed on its first one. Just the name
        // changes; the year stays that of company 01, which is why copies are listed with 2009.
        ini.First();
        ini.Edit();
        ini.FieldByName(QStringLiteral("I_EMPRESA")).SetAsString(parNom);
        ini.Post();
        ini.Close();
    }

    // User A's level in a company of the root folder.

    // The main menu's "Seleccionar Empresa" with the list answered by parResposta.
    void ObreLlista(TM61MainF* parPrincipal, const std::function<void(TM61FEMPL*)>& parResposta)
    {
        // The ASSERTs leave this helper early, so a missing or disabled menu item fails here and
        // the list is not opened.
        ASSERT_TRUE(parPrincipal);
        QAction* item = parPrincipal->ItemMenu(9609);
        ASSERT_TRUE(item && item->isEnabled());
        bool vista = false;
        // The handler can use the locals by reference because trigger returns after the modal list
        // has been closed.
        ResponModal("TM61FEMPL", [&](QWidget* parModal) {
            vista = true;
            parResposta(static_cast<TM61FEMPL*>(parModal));
        });
        item->trigger();
        // Without this check, a list that failed to open would skip the test's expectations inside
        // parResposta and still pass.
        EXPECT_TRUE(vista);
    }

    // Waits until the idle loader has been taken down, which happens when the names and years have
    // been read; 20 seconds is the limit. Needed before any check on names, or any sort by them.
    static void EsperaNoms(TM61FEMPL* parLlista)
    {
        EXPECT_TRUE(QTest::qWaitFor([parLlista] { return !parLlista->CarregadorInstallat; }, 20000));
    }

    static QStringList Columna(TM61FEMPL* parLlista, int parColumna)
    {
        QStringList valors;
        // Row 0 holds the titles, so element 0 of the result is grid row 1. The cells come back
        // with their padding; callers trim them where it does not matter.
        for (int fila = 1; fila < parLlista->GridEmp->RowCount(); ++fila)
            valors << parLlista->GridEmp->Cells(parColumna, fila);
        return valors;
    }

    // Types a number in the list's field and accepts it with Enter twice (the field, then OK).
    static void EscriuNumero(TM61FEMPL* parLlista, const QString& parNumero)
    {
        parLlista->NumeroEmpresa->setFocus();
        // The field may still hold a digit from an earlier step, and keyClicks would add to it: 7
        // typed after a 7 would become 77.
        parLlista->NumeroEmpresa->clear();
        QTest::keyClicks(parLlista->NumeroEmpresa, parNumero);
        QTest::keyClick(parLlista->NumeroEmpresa, Qt::Key_Return);
        // The first Enter must have moved the focus to OK; otherwise the second one would go to a
        // button that is not the focused one and the test would prove nothing about the keyboard
        // path.
        ASSERT_EQ(parLlista->focusWidget(), parLlista->Aceptar);
        QTest::keyClick(parLlista->Aceptar, Qt::Key_Return);
    }

    // Answers the next message dialog with the button whose modal result is parResultat, and keeps
    // its text and title.
    void RespostaBoto(int parResultat, const QString& parCaptura = QString())
    {
        // The parameters are captured by value, since the handler runs when the dialog appears,
        // after this function has returned.
        ResponModal("TM61FDLG", [this, parResultat, parCaptura](QWidget* parModal) {
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            fMissatges << dialeg->Texto->toPlainText();
            fTitols << dialeg->windowTitle();
            if (!parCaptura.isEmpty())
                CapturaFinestra(dialeg, parCaptura);
            // Ends the dialog with the given result, which is what the program receives as the
            // pressed button, whether or not that button is on show.
            dialeg->done(parResultat);
        });
    }

    // Counts the main menu's make-duplicate command.
    int* ComptaDuplicats(TM61MainF* parPrincipal)
    {
        // The counter is owned by both the fixture and the connected lambda, so the plain pointer
        // returned to the test stays valid for the whole test.
        auto comptador = std::make_shared<int>(0);
        fComptadors.push_back(comptador);
        QObject::connect(parPrincipal->ItemMenu(10202), &QAction::triggered, [comptador] { ++*comptador; });
        return comptador.get();
    }

    // The open company duplicated a moment ago into the user's duplicate folder.
    static void DuplicatAlDia()
    {
        // Call it after Entra: the file name is built from the code of the open company, 01 giving
        // TXDUP01.DIR. An empty file is enough for the reminder to hold back, as it goes by the
        // header's presence and date.
        M61GLOB->CarpetaDuplicats = Carpeta(QStringLiteral("DUP"));
        QFile capcalera(CamiLocal(M61GLOB->CarpetaDuplicats + QStringLiteral("TXDUP") + M61GLOB->CodiEmpresa.trimmed()
                                  + QStringLiteral(".DIR")));
        ASSERT_TRUE(capcalera.open(QIODevice::WriteOnly));
        capcalera.close();
    }

    // A message that no step expects fails the test and is answered, so the test goes on.
    void SenseMissatges()
    {
        // The flag is shared with the handler because the handler can outlast the test body;
        // lowering the flag is how TearDown silences it.
        auto activa = std::make_shared<bool>(true);
        fGuardes.push_back(activa);
        ResponModal("TM61FDLG", [activa](QWidget* parModal) {
            if (!*activa)
                return;
            auto* dialeg = static_cast<TM61FDLG*>(parModal);
            ADD_FAILURE() << "unexpected message: " << dialeg->Texto->toPlainText().toStdString();
            dialeg->done(m61r::Ok);
        });
    }
    void TearDown() override
    {
        // The flags are lowered before the base class closes things down, so a dialog that comes
        // up during the closing is not counted as an unexpected message.
        for (const auto& guarda : fGuardes)
            *guarda = false;
        OldProgramLogin::TearDown();
    }

    // Flags of the SenseMissatges handlers, kept so that TearDown can switch them off.
    std::vector<std::shared_ptr<bool>> fGuardes;
    // Titles of the answered dialogs, in step with the texts that RespostaBoto adds to fMissatges.
    QStringList fTitols;
    // Keeps the counters alive behind the plain pointers that ComptaDuplicats returns.
    std::vector<std::shared_ptr<int>> fComptadors;
};

TEST_F(CompanyWindow, NumbersShowAtOnceNamesFollowAndTheTypedSevenOpensCompany07)
{
    CopiaEmpresa(QStringLiteral("07"), QStringLiteral("TALLERES PÉREZ, S.A."));
    // A three-digit number is valid, so 123 must be listed; it takes its name and year from this
    // small table.
    Configuracio(kArrel, QStringLiteral("TXINI123.DBF"), QStringLiteral("COMERCIAL NORTE"), QStringLiteral("2010"));
    // These names miss the rule in three ways: one digit, four digits, and letters in place of the
    // number.
    for (const char* fitxer : {"TXINI1.DBF", "TXINI1234.DBF", "TXINIAB.DBF"})
        Configuracio(kArrel, QLatin1String(fitxer), QStringLiteral("NO ES UNA EMPRESA"), QStringLiteral("2011"));
    TM61MainF* principal = Entra();
    // Opening 07 means leaving 01, which would bring up the duplicate reminder, and SenseMissatges
    // would report that as a failure.
    DuplicatAlDia();
    SenseMissatges();
    ObreLlista(principal, [](TM61FEMPL* parLlista) {
        // The numbers come from the file names: two or three digits only, in number order.
        EXPECT_EQ(Columna(parLlista, parLlista->ColNumero),
                  (QStringList{QStringLiteral("      01"), QStringLiteral("      07"), QStringLiteral("     123")}));
        EsperaNoms(parLlista);
        // Element 1 is grid row 2, company 07; element 0 is the open company 01.
        EXPECT_EQ(Columna(parLlista, parLlista->ColNom).at(1).trimmed(), QStringLiteral("TALLERES PÉREZ, S.A."));
        EXPECT_EQ(Columna(parLlista, parLlista->ColNom).at(2).trimmed(), QStringLiteral("COMERCIAL NORTE"));
        EXPECT_EQ(Columna(parLlista, parLlista->ColAny), (QStringList{QStringLiteral("2009"), QStringLiteral("2009"), QStringLiteral("2010")}));
        // The open company's row is current, and the number field has the focus.
        EXPECT_EQ(parLlista->GridEmp->Row(), 1);
        EXPECT_EQ(QApplication::focusWidget(), parLlista->NumeroEmpresa);
        CapturaFinestra(parLlista, QStringLiteral("company_list"));
        // A single digit already moves the current row to the matching company, before anything is
        // accepted: 07 is in row 2.
        QTest::keyClick(parLlista->NumeroEmpresa, Qt::Key_7);
        EXPECT_EQ(parLlista->GridEmp->Row(), 2);
        EscriuNumero(parLlista, QStringLiteral("7"));
        // The result has two digits although one was typed, and it is read here while the list
        // window still exists.
        EXPECT_EQ(parLlista->DonaResultat(), QStringLiteral("07"));
    });
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("07"));
    EXPECT_EQ(M61GLOB->CarpetaEmpresa, kArrel);
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
}

TEST_F(CompanyWindow, AMissingNumberAndAHiddenCompanysNumberAreRefusedAndTheListStaysOpen)
{
    CopiaEmpresa(QStringLiteral("05"), QStringLiteral("RESERVADA, S.L."));
    // User A gets this level in company 05 alone, so 01 can still be opened at the log-in.
    NivellUsuariA(QStringLiteral("Sin Acceso"), QStringLiteral("05"));
    TM61MainF* principal = Entra();
    bool obertaDespres = false;
    ObreLlista(principal, [&](TM61FEMPL* parLlista) {
        // "SIN ACCESO" in any case hides the company from user A.
        EXPECT_EQ(Columna(parLlista, parLlista->ColNumero), QStringList{QStringLiteral("      01")});
        // The answer to the refusal is registered before the number is typed, because the message
        // is modal and holds up the key press that causes it.
        RespostaMissatge(QStringLiteral("company_missing"));
        EscriuNumero(parLlista, QStringLiteral("9"));
        RespostaMissatge();
        // Company 05 exists on disk, but for this user it is refused with the same text as 9,
        // which does not exist.
        EscriuNumero(parLlista, QStringLiteral("5"));
        // Read before cancelling, to show that two refusals in a row did not close the list.
        obertaDespres = parLlista->isVisible();
        parLlista->Cancelar->click();
    });
    EXPECT_TRUE(obertaDespres);
    EXPECT_EQ(fMissatges, (QStringList{QStringLiteral("Número de ejercicio inexistente"), QStringLiteral("Número de ejercicio inexistente")}));
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
}

TEST_F(CompanyWindow, AnOldFormSettingsTableShowsItsNameAndYear)
{
    // A settings table still in the Clipper form, written by python3-dbf: DOS characters, its
    // ".DBT" memo and no ".FPT".
    const QString programa = QStringLiteral(
        "import dbf, sys\n"
        "t = dbf.Table(sys.argv[1], 'I_EMPRESA C(30); I_EJERCIC N(4,0); I_NOTAS M', dbf_type='db3', codepage='cp850')\n"
        "t.open(dbf.READ_WRITE)\n"
        "t.append(('CONSULTORÍA AÑO', 2003, 'nota'))\n"
        "t.close()\n");
    // The table comes from another program so that the reader meets real old-form bytes and not
    // something that its own code wrote.
    ASSERT_EQ(ProcesPython::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), programa, LocalVeltr(QStringLiteral("TXINI04.DBF"))}), 0);
    // Confirms that the memo file of the old form was produced; without it the test would not be
    // exercising the case it is for.
    ASSERT_TRUE(QFile::exists(LocalVeltr(QStringLiteral("TXINI04.DBT"))));
    TM61MainF* principal = Entra();
    ObreLlista(principal, [](TM61FEMPL* parLlista) {
        EsperaNoms(parLlista);
        ASSERT_EQ(Columna(parLlista, parLlista->ColNumero), (QStringList{QStringLiteral("      01"), QStringLiteral("      04")}));
        EXPECT_TRUE(Columna(parLlista, parLlista->ColNom).at(1).contains(QStringLiteral("CONSULTORÍA AÑO")))
            << Columna(parLlista, parLlista->ColNom).at(1).toStdString();
        // The year is a numeric field in this table, not text as in the others, and must still be
        // shown as four plain digits.
        EXPECT_EQ(Columna(parLlista, parLlista->ColAny).at(1), QStringLiteral("2003"));
        CapturaFinestra(parLlista, QStringLiteral("company_list_old_form"));
        parLlista->Cancelar->click();
    });
}

TEST_F(CompanyWindow, TheVisibleRowsAreReadFirst)
{
    // Sixty companies, 10 to 69, join company 01. That makes 61 rows, and 62 with the title row.
    for (int numero = 10; numero < 70; ++numero)
        Configuracio(kArrel, QStringLiteral("TXINI%1.DBF").arg(numero), QStringLiteral("EMPRESA %1").arg(numero), QStringLiteral("2012"));
    TM61MainF* principal = Entra();
    ObreLlista(principal, [](TM61FEMPL* parLlista) {
        TM61SGrid* grid = parLlista->GridEmp;
        ASSERT_EQ(grid->RowCount(), 62);
        // A precondition: if idle time had already loaded row 55, the later checks could not tell
        // which rows were read first.
        ASSERT_FALSE(parLlista->FilaCarregada(55)) << "the idle reading got that far before the test";
        grid->PosaTopRow(50);
        // The grid may settle on a different top row from the one asked for when the list is too
        // short to scroll that far, so the real one is read back.
        const int visible = grid->TopRow();
        ASSERT_GE(visible, 40);
        // One call is one idle step and loads a single row: the top visible row becomes loaded and
        // the one below it is still pending.
        parLlista->CarregaFilesEnRepos();
        EXPECT_TRUE(parLlista->FilaCarregada(visible));
        // Row 1 is company 01 and row 2 is company 10, so a row's number plus 8 gives its company:
        // row 50 holds EMPRESA 58.
        EXPECT_EQ(grid->Cells(parLlista->ColNom, visible).trimmed(), QStringLiteral("EMPRESA %1").arg(visible + 8));
        EXPECT_FALSE(parLlista->FilaCarregada(visible + 1));
        EsperaNoms(parLlista);
        // Starting from the visible rows must not leave the earlier ones out: by the end the
        // loader has covered the whole grid.
        for (int fila = 1; fila < grid->RowCount(); ++fila)
            EXPECT_TRUE(parLlista->FilaCarregada(fila)) << fila;
        parLlista->Cancelar->click();
    });
}

TEST_F(CompanyWindow, TheEleventhFolderDropsTheOldestFromTheComboAndTheFile)
{
    QStringList carpetes;
    for (int i = 1; i <= 10; ++i)
        carpetes << Carpeta(QStringLiteral("ANY%1").arg(i));
    // The file already holds ten folders, the full list, so adding another has to push one out.
    ASSERT_TRUE(GravaFitxerCarpetesRecents(u'A', carpetes));
    const QString altra = Carpeta(QStringLiteral("DATOS2"));
    CopiaEmpresa(QStringLiteral("03"), QStringLiteral("EN OTRA CARPETA"), altra);
    TM61MainF* principal = Entra();
    DuplicatAlDia();
    SenseMissatges();
    ObreLlista(principal, [&](TM61FEMPL* parLlista) {
        ASSERT_EQ(parLlista->ComboCarpeta->count(), 10);
        EXPECT_EQ(parLlista->ComboCarpeta->itemText(0), kArrel);
        // The listed folder takes place 0 and ANY1 to ANY9 follow, so place 9 is element 8 of the
        // saved list and ANY10 has dropped out. The combo shows the folders in capitals.
        EXPECT_EQ(parLlista->ComboCarpeta->itemText(9), carpetes.at(8).toUpper());
        // F3 shows the folder tree beside the list, on the listed folder, which it does not reload.
        EsperaNoms(parLlista);
        QTest::keyClick(parLlista->NumeroEmpresa, Qt::Key_F3);
        EXPECT_TRUE(parLlista->ArbreVisible);
        EXPECT_TRUE(parLlista->TreeDir->isVisible());
        // The name is still there with no new wait, which shows that opening the tree did not
        // start the reading again.
        EXPECT_EQ(parLlista->GridEmp->Cells(parLlista->ColNom, 1).trimmed(), QStringLiteral("ASESORÍA LÓPEZ, S.L."));
        CapturaFinestra(parLlista, QStringLiteral("company_list_tree"));
        // The key goes to the tree this time, as F3 has to work from there too in order to close
        // it.
        QTest::keyClick(parLlista->TreeDir, Qt::Key_F3);
        EXPECT_FALSE(parLlista->TreeDir->isVisible());
        // The accepted company's folder goes first.
        parLlista->PosaCarpeta(altra);
        // Changing the folder fills in the numbers at once, so they can be checked without waiting
        // for the names.
        EXPECT_EQ(Columna(parLlista, parLlista->ColNumero), QStringList{QStringLiteral("      03")});
        EscriuNumero(parLlista, QStringLiteral("3"));
    });
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("03"));
    EXPECT_EQ(M61GLOB->CarpetaEmpresa, altra);
    QFile fitxer(LocalVeltr(QStringLiteral("M61_CARA.TXT")));
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    const QByteArray registres = fitxer.readAll();
    // The file is made of fixed-length records, one per folder: 50 characters padded with blanks,
    // plus the carriage return and line feed.
    ASSERT_EQ(registres.size(), 10 * kMidaRegistreCarpeta);
    EXPECT_EQ(registres.left(kMidaRegistreCarpeta), QByteArray("\\VELTR\\DATOS2\\").leftJustified(50, ' ') + "\r\n");
    EXPECT_EQ(registres.mid(kMidaRegistreCarpeta, kMidaRegistreCarpeta), QByteArray("\\VELTR\\").leftJustified(50, ' ') + "\r\n");
    // With DATOS2 first and the root second, eight places remain, so ANY8 is the last and ANY9
    // falls off.
    EXPECT_EQ(registres.right(kMidaRegistreCarpeta), QByteArray("\\VELTR\\ANY8\\").leftJustified(50, ' ') + "\r\n");
}

TEST_F(CompanyWindow, TheSameCompanyInTheSameFolderChangesNothingAndALateDuplicateIsOffered)
{
    const QString altra = Carpeta(QStringLiteral("DATOS2"));
    // The number is the same as that of the open company and the folder differs, so a comparison
    // by number alone would wrongly treat it as no change.
    CopiaEmpresa(QStringLiteral("01"), QStringLiteral("LA MISMA EN OTRA CARPETA"), altra);
    TM61MainF* principal = Entra();
    // The folder exists but has no TXDUP01.DIR, which is the state of a company without a
    // duplicate.
    M61GLOB->CarpetaDuplicats = Carpeta(QStringLiteral("DUP"));
    int* duplicats = ComptaDuplicats(principal);
    // Company 01 was never duplicated: leaving it asks first, unless nothing changes.
    ObreLlista(principal, [](TM61FEMPL* parLlista) { EscriuNumero(parLlista, QStringLiteral("1")); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(fMissatges.isEmpty()) << fMissatges.join(u'|').toStdString();
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());

    // Reintentar is the result of the "Regresar" button, which gives up the change of company.
    RespostaBoto(m61r::Reintentar, QStringLiteral("duplicate_reminder"));
    ObreLlista(principal, [&](TM61FEMPL* parLlista) {
        parLlista->PosaCarpeta(altra);
        EscriuNumero(parLlista, QStringLiteral("1"));
    });
    ASSERT_EQ(fMissatges.size(), 1);
    EXPECT_EQ(fMissatges.first(),
              QStringLiteral("Los datos de la empresa han cambiado desde su último duplicado.\n¿Desea hacer ahora un duplicado de la empresa?"));
    EXPECT_EQ(fTitols.first(), QStringLiteral(" Programa TAXORA7"));
    // "Regresar": the company stays where it was.
    EXPECT_EQ(M61GLOB->CarpetaEmpresa, kArrel);
    EXPECT_EQ(*duplicats, 0);

    // OK runs the make-duplicate command: the data utilities window in its duplicate mode, whose
    // OK duplicates the company before it is left.
    RespostaBoto(m61r::Ok);
    bool duplicacio = false;
    // This window comes after the message is accepted, so its handler is registered along with the
    // message's answer, before the list is opened.
    ResponModal("TM61CSDPF", [&duplicacio](QWidget* parModal) {
        auto* utilitats = static_cast<TM61CSDPF*>(parModal);
        // The panel is noted before the click, because the window may be gone once the duplicate
        // has been made.
        duplicacio = utilitats->PanellActual == 1;
        utilitats->BtIniciaDup->click();
    });
    ObreLlista(principal, [&](TM61FEMPL* parLlista) {
        parLlista->PosaCarpeta(altra);
        EscriuNumero(parLlista, QStringLiteral("1"));
    });
    EXPECT_EQ(*duplicats, 1);
    EXPECT_TRUE(duplicacio);
    EXPECT_TRUE(QFile::exists(CamiLocal(M61GLOB->CarpetaDuplicats + QStringLiteral("TXDUP01.DIR"))));
    // A header alone would not prove that data was saved; the first volume must be there as well.
    EXPECT_TRUE(QFile::exists(CamiLocal(M61GLOB->CarpetaDuplicats + QStringLiteral("TXDUP01.001"))));
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    // After the duplicate the change goes ahead without being asked for again: the number is still
    // 01, but the folder is now the other one.
    EXPECT_EQ(M61GLOB->CarpetaEmpresa, altra);
}

TEST_F(CompanyWindow, ASameDayDuplicateIsCurrentSoNoneAsksAndTheCommandStaysOff)
{
    CopiaEmpresa(QStringLiteral("07"), QStringLiteral("TALLERES PÉREZ, S.A."));
    TM61MainF* principal = Entra();
    DuplicatAlDia();
    QFile capcalera(CamiLocal(M61GLOB->CarpetaDuplicats + QStringLiteral("TXDUP01.DIR")));
    // Made this morning, before today's last change of a table.
    ASSERT_TRUE(capcalera.open(QIODevice::ReadWrite));
    // The time can be set only on an open file, and ReadWrite keeps its contents. One second past
    // midnight is earlier than the tables just written, so a comparison by time would call the
    // duplicate old; by date it is current.
    ASSERT_TRUE(capcalera.setFileTime(QDateTime(QDate::currentDate(), QTime(0, 0, 1)), QFileDevice::FileModificationTime));
    capcalera.close();
    // Counting the command as well as refusing messages covers both ways in which a duplicate
    // could be started.
    int* duplicats = ComptaDuplicats(principal);
    SenseMissatges();
    ObreLlista(principal, [](TM61FEMPL* parLlista) { EscriuNumero(parLlista, QStringLiteral("7")); });
    EXPECT_EQ(*duplicats, 0);
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("07"));
}

TEST_F(CompanyWindow, F4ListsTheCompaniesOfTheListedFolderAndPutsTheDataFolderBack)
{
    const QString altra = Carpeta(QStringLiteral("DATOS2"));
    CopiaEmpresa(QStringLiteral("03"), QStringLiteral("EN OTRA CARPETA"), altra);
    TM61MainF* principal = Entra();
    QString carpetaDelLlistat;
    int ordre = -1;
    bool numeroEnfocat = false;
    ObreLlista(principal, [&](TM61FEMPL* parLlista) {
        parLlista->PosaCarpeta(altra);
        // Sorted by name: the listing starts in that order.
        parLlista->GridEmp->OnTitolClick(parLlista->ColNom);
        ResponModal("TM61Empl2F", [&](QWidget* parModal) {
            // Read while the listing is open, since the data folder points to the listed folder
            // for just that long.
            carpetaDelLlistat = M61GLOB->CarpetaEmpresa;
            ordre = static_cast<TM61Empl2F*>(parModal)->Ordre;
            CapturaFinestra(parModal, QStringLiteral("company_listing_from_f4"));
            static_cast<QDialog*>(parModal)->reject();
        });
        QTest::keyClick(parLlista->NumeroEmpresa, Qt::Key_F4);
        // Looked at after the listing has closed, when the keyboard should be back in the number
        // field and not lost with the closed window.
        numeroEnfocat = parLlista->focusWidget() == parLlista->NumeroEmpresa;
        parLlista->Cancelar->click();
    });
    EXPECT_EQ(carpetaDelLlistat, altra);
    EXPECT_EQ(ordre, 1);
    EXPECT_TRUE(numeroEnfocat);
    // The list was cancelled, so the user's folder must be the original one again even though the
    // listing had switched it.
    EXPECT_EQ(M61GLOB->CarpetaEmpresa, kArrel);
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
}

TEST_F(CompanyWindow, TheOpenedCompanysAgendaShowsReadOnlyToALevelThatOnlyReadsIt)
{
    // Level "Consulta" gives operation 10199 (the agenda) code 1: reading only.
    NivellUsuariA(QStringLiteral("Consulta"), QStringLiteral("01"));
    NivellAcces(QStringLiteral("Consulta"), QStringLiteral("1991"));
    CopiaEmpresa(QStringLiteral("07"), QStringLiteral("TALLERES PÉREZ, S.A."));
    {
        TM61Taula ini;
        // Company 07 gets a note in its agenda; the test opens the company and leaves it to the
        // program to show the agenda.
        ini.SetSubdir(kArrel);
        ini.SetTableName(QStringLiteral("TXINI07.DBF"));
        ini.Obre();
        ini.First();
        ini.Edit();
        ini.FieldByName(QStringLiteral("I_AGENDA")).SetAsString(QStringLiteral("Presentar el 303."));
        ini.Post();
        ini.Close();
    }
    TM61MainF* principal = Entra();
    // Checked first, as the rest of the test means nothing if the log-in did not give the user
    // this level.
    ASSERT_EQ(M61GLOB->NivellUsuari, QStringLiteral("Consulta"));
    DuplicatAlDia();
    QString agenda;
    // Both flags start at the opposite of the expected value, so an agenda that fails to appear
    // makes the test fail.
    bool nomesLectura = false;
    bool rectificable = true;
    // Nothing in the test asks for the agenda: it comes up as part of opening company 07, so the
    // handler must be ready before the list is used.
    ResponModal("TM61FAGE", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM61FAGE*>(parModal);
        agenda = finestra->Texte->toPlainText();
        nomesLectura = finestra->Texte->isReadOnly();
        rectificable = finestra->Rectificar->isEnabled();
        finestra->Cancelar->click();
    });
    ObreLlista(principal, [](TM61FEMPL* parLlista) { EscriuNumero(parLlista, QStringLiteral("7")); });
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("07"));
    // The level was set with company 01 and still applies with 07 open, where operation 10199
    // gives 1.
    EXPECT_EQ(DonaNivellAccesOperacio(10199), 1);
    EXPECT_EQ(agenda, QStringLiteral("Presentar el 303."));
    EXPECT_TRUE(nomesLectura);
    EXPECT_FALSE(rectificable);
}

TEST_F(CompanyWindow, ClosingTheProgramWithACurrentDuplicateAsksToLeaveAndRegresarStays)
{
    TM61MainF* principal = Entra();
    DuplicatAlDia();
    int* duplicats = ComptaDuplicats(principal);
    // The answer keeps the program open. It is registered before close, which brings up the
    // question.
    RespostaBoto(m61r::Reintentar, QStringLiteral("leave_program"));
    principal->close();
    QCoreApplication::processEvents();
    // With a current duplicate there is a single message, the plain question about leaving, and
    // not the duplicate reminder.
    EXPECT_EQ(fMissatges, QStringList{QStringLiteral("¿Desea salir del programa?")});
    EXPECT_EQ(fTitols, QStringList{QStringLiteral(" Salir de TAXORA7")});
    // The close was refused as a whole: the window is still there and, as checked below, so is the
    // company.
    EXPECT_TRUE(principal->isVisible());
    EXPECT_EQ(*duplicats, 0);
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
}

TEST_F(CompanyWindow, AnEmptyFolderChosenInTheComboShowsOneEmptyRowAndCannotBeAccepted)
{
    const QString buida = Carpeta(QStringLiteral("BUIDA"));
    // The saved list holds just the empty folder; the combo adds the open company's folder ahead
    // of it, which makes two entries.
    ASSERT_TRUE(GravaFitxerCarpetesRecents(u'A', {buida}));
    TM61MainF* principal = Entra();
    // The flags start at the values that would be wrong, so they have to be overwritten inside the
    // list for the test to pass.
    bool acceptable = true;
    bool esborrable = true;
    bool encaraOberta = false;
    ObreLlista(principal, [&](TM61FEMPL* parLlista) {
        ASSERT_EQ(parLlista->ComboCarpeta->count(), 2);
        parLlista->ComboCarpeta->setFocus();
        // Down moves from the root folder to the empty one, and the list reloads at once.
        QTest::keyClick(parLlista->ComboCarpeta, Qt::Key_Down);
        EXPECT_EQ(parLlista->Carpeta, buida.toUpper());
        // An empty folder has the same row count as a folder with one company, the title plus one
        // row, so the blank number is what tells them apart.
        EXPECT_EQ(parLlista->GridEmp->RowCount(), 2);
        EXPECT_TRUE(parLlista->GridEmp->Cells(parLlista->ColNumero, 1).trimmed().isEmpty());
        // Enter in the combo goes to the number field, where OK has nothing to accept.
        QTest::keyClick(parLlista->ComboCarpeta, Qt::Key_Return);
        EXPECT_EQ(parLlista->focusWidget(), parLlista->NumeroEmpresa);
        acceptable = parLlista->Aceptar->isEnabled();
        esborrable = parLlista->Borrar->isEnabled();
        // Enter with no number must neither accept nor close the list; whether it is still open is
        // read on the next line, before Cancelar closes it.
        QTest::keyClick(parLlista->NumeroEmpresa, Qt::Key_Return);
        encaraOberta = parLlista->isVisible();
        parLlista->Cancelar->click();
    });
    EXPECT_FALSE(acceptable);
    EXPECT_FALSE(esborrable);
    EXPECT_TRUE(encaraOberta);
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_EQ(M61GLOB->CarpetaEmpresa, kArrel);
}

TEST_F(CompanyWindow, TitleClicksSortAndOKComingFromTheFolderComboOnlyMovesToTheNumber)
{
    // Both tables are made for listing and sorting; neither company is opened in this test.
    Configuracio(kArrel, QStringLiteral("TXINI02.DBF"), QStringLiteral("ZAPATERÍA"), QStringLiteral("2009"));
    Configuracio(kArrel, QStringLiteral("TXINI03.DBF"), QStringLiteral("BODEGAS"), QStringLiteral("2009"));
    TM61MainF* principal = Entra();
    ObreLlista(principal, [](TM61FEMPL* parLlista) {
        // A sort by name needs the names, which are read in idle time, so the test waits before
        // the first click.
        EsperaNoms(parLlista);
        TM61SGrid* grid = parLlista->GridEmp;
        const auto noms = [&] {
            QStringList valors;
            for (const QString& nom : Columna(parLlista, parLlista->ColNom))
                valors << nom.trimmed();
            return valors;
        };
        // The first click on a title sorts upwards and the second one on the same title turns the
        // order round.
        grid->OnTitolClick(parLlista->ColNom);
        EXPECT_EQ(noms(), (QStringList{QStringLiteral("ASESORÍA LÓPEZ, S.L."), QStringLiteral("BODEGAS"), QStringLiteral("ZAPATERÍA")}));
        EXPECT_EQ(grid->OnInformaSiColumnaOrdenada(parLlista->ColNom), TW17TipusOrdreSGrid::tosg_Ascendent);
        // The order belongs to one column at a time: sorting by name leaves the number column
        // marked as unsorted.
        EXPECT_EQ(grid->OnInformaSiColumnaOrdenada(parLlista->ColNumero), TW17TipusOrdreSGrid::tosg_Cap);
        grid->OnTitolClick(parLlista->ColNom);
        EXPECT_EQ(noms().first(), QStringLiteral("ZAPATERÍA"));
        EXPECT_EQ(grid->OnInformaSiColumnaOrdenada(parLlista->ColNom), TW17TipusOrdreSGrid::tosg_Descendent);
        // OK with the focus coming from the folder combo: back to the number field, nothing chosen.
        parLlista->ComboCarpeta->setFocus();
        // The focus goes straight from the combo to OK, which is the case that must not accept the
        // current row by accident.
        parLlista->Aceptar->setFocus();
        QTest::keyClick(parLlista->Aceptar, Qt::Key_Return);
        EXPECT_TRUE(parLlista->isVisible());
        EXPECT_EQ(parLlista->focusWidget(), parLlista->NumeroEmpresa);
        // An empty result shows that OK did not choose a company, besides the list being still
        // open.
        EXPECT_TRUE(parLlista->DonaResultat().isEmpty());
        // Typing 2 finds company 02 wherever the order put it.
        QTest::keyClick(parLlista->NumeroEmpresa, Qt::Key_2);
        // The sort by name is still in force, so the row is found by the number in its cell and
        // not by its position.
        EXPECT_EQ(grid->Cells(parLlista->ColNumero, grid->Row()).trimmed(), QStringLiteral("02"));
        parLlista->Cancelar->click();
    });
}

TEST_F(CompanyWindow, CancellingTheListLeavesTheCompanyAndClosingItLeavesNone)
{
    TM61MainF* principal = Entra();
    DuplicatAlDia();
    SenseMissatges();
    // Escape in the number field cancels the list; the active company must be neither closed nor
    // opened again under another code.
    ObreLlista(principal, [](TM61FEMPL* parLlista) { QTest::keyClick(parLlista->NumeroEmpresa, Qt::Key_Escape); });
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
    // Closing counts as leaving the company, so it relies on the current duplicate made above: a
    // reminder would be reported by SenseMissatges.
    EXPECT_TRUE(TancaEmpresaActiva());
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("  "));
    EXPECT_FALSE(M61GLOB->TaulaEmpresa().Active());
}

}  // namespace
