// The old main window's menus after the log-in: the items a user's level leaves on, the year
// field going to the next year's company before the previous one, the calculator on a numeric
// edit of a window opened from the menu, and the windows the menus open.

#include "OldProgramSteps.h"

#include "M61ACER.h"
#include "M61AGE.h"
#include "OperationAccess.h"
#include "M61Calc.h"
#include "M61Edit.h"
#include "M61FIDX.h"
#include "M61MAILT.h"
#include "M61Main.h"
#include "M72.Defs.Missatges.h"
#include "M61SERV.h"
#include "RichTextControl.h"
#include "TM61ACCESF.h"
#include "WinPaths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

namespace {

// Fixture for the menu tests. Its two helpers build a chain of yearly companies on disk:
// CopiaEmpresa makes the folder and its tables, then PosaExercicis links that folder's settings to
// its neighbours, so the copy has to come first. Both work on the tables directly and are meant to
// run before the log-in opens the company.
class OldMainWindowMenus : public OldProgramLogin {
protected:
    // Company 01 copied into another year's folder of the root, its settings pointing nowhere.
    static void CopiaEmpresa(const QString& parCarpeta)
    {
        // An empty folder name stands for the root, where company 01 lives. The pattern takes the
        // tables ending in 01 with their companion files, whatever the extension, and leaves other
        // companies' files behind.
        const QDir origen(LocalVeltr(QString()));
        QDir().mkpath(LocalVeltr(parCarpeta));
        for (const QString& fitxer : origen.entryList({QStringLiteral("TX*01.*")}, QDir::Files))
            QFile::copy(origen.filePath(fitxer), QDir(LocalVeltr(parCarpeta)).filePath(fitxer));
        // The user levels' index, as the installation leaves it.
        ASSERT_TRUE(RegeneraIndexs(QStringLiteral("TXACU01.DBF"), true, M61GLOB->Fitxers[19],
                                   QStringLiteral("C:\\VELTR\\") + parCarpeta, false));
    }

    // The settings of company 01 in a folder: its next and previous years.
    static void PosaExercicis(const QString& parCarpeta, int parSeguent, const QString& parRutaSeguent, int parAnterior,
                              const QString& parRutaAnterior, int parAny)
    {
        // Folder and name are set before the table opens. Edit() comes before the fields are
        // assigned and Post() before Close(), so that the changes reach the record. A year without
        // a neighbour is written as -1 with an empty path, as the 2010 company does for its next
        // year.
        TM61Taula ini;
        ini.SetSubdir(QStringLiteral("C:\\VELTR\\") + parCarpeta);
        ini.SetTableName(QStringLiteral("TXINI01.DBF"));
        ini.Obre();
        ini.First();
        ini.Edit();
        ini.FieldByName(QStringLiteral("I_NUM_SIG")).SetAsInteger(parSeguent);
        ini.FieldByName(QStringLiteral("I_RUTA_SIG")).SetAsString(parRutaSeguent);
        ini.FieldByName(QStringLiteral("I_NUM_ANT")).SetAsInteger(parAnterior);
        ini.FieldByName(QStringLiteral("I_RUTA_ANT")).SetAsString(parRutaAnterior);
        ini.FieldByName(QStringLiteral("I_EJERCIC")).SetAsInteger(parAny);
        ini.Post();
        ini.Close();
    }
};

// B is added after X, the user already in the new file, so B gets the ordinary level. The two
// supervisor items must be off, while company selection, exit and calculator stay on.
TEST_F(OldMainWindowMenus, OnlyTheSupervisorCreatesUsersAndEveryoneSelectsACompany)
{
    // The users file's first user (the new file's "X") is the supervisor; B is not.
    Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("B"));
    ASSERT_NE(principal, nullptr);
    EXPECT_FALSE(M61GLOB->UsuariSupervisor);
    EXPECT_FALSE(principal->ItemMenu(9904)->isEnabled());
    EXPECT_FALSE(principal->ItemMenu(9905)->isEnabled());
    EXPECT_TRUE(principal->ItemMenu(9609)->isEnabled());
    EXPECT_TRUE(principal->ItemMenu(9607)->isEnabled());
    EXPECT_TRUE(principal->ItemMenu(9618)->isEnabled());
    // Every item has its caption from the language texts.
    for (QAction* item : principal->findChildren<QAction*>())
        if (!item->isSeparator() && item->property("Tag").toInt() != 0)
            EXPECT_FALSE(item->text().trimmed().isEmpty()) << item->property("Tag").toInt();
}

// Both windows are modal, so trigger() returns after they close. The answer is therefore
// registered before each trigger, and a flag set inside it proves that the expected window really
// came up.
TEST_F(OldMainWindowMenus, TheSupervisorOpensTheAccessLevelsAndTheProgramInformation)
{
    Usuari(QStringLiteral("B"), QStringLiteral("BEATRIZ SOLER"), QStringLiteral("CLAU"));
    // X logs in with a password of its own.
    ClauUsuari(QStringLiteral("X"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("X"));
    ASSERT_NE(principal, nullptr);
    EXPECT_TRUE(M61GLOB->UsuariSupervisor);
    ASSERT_TRUE(principal->ItemMenu(9904)->isEnabled());
    ASSERT_TRUE(principal->ItemMenu(9905)->isEnabled());
    bool nivells = false;
    ResponModal("TM61ACCESF", [&](QWidget* parModal) {
        nivells = true;
        CapturaFinestra(parModal, QStringLiteral("main_menu_access_levels"));
        static_cast<QDialog*>(parModal)->reject();
    });
    principal->ItemMenu(9905)->trigger();
    EXPECT_TRUE(nivells);
    bool informacio = false;
    ResponModal("TM61ACERF", [&](QWidget* parModal) {
        informacio = true;
        CapturaFinestra(parModal, QStringLiteral("main_menu_program_information"));
        static_cast<QDialog*>(parModal)->reject();
    });
    // The side bar's F16 and the menu item run the same command.
    principal->ItemMenu(9654)->trigger();
    EXPECT_TRUE(informacio);
}

// Three folders form the chain: the root is 2009, with D2010 as its next year and D2008 as its
// previous one. The first click must lead to D2010; if the previous year were tried first, the
// folder would be D2008. The second click starts from 2010, which has no next year, and so returns
// to the root.
TEST_F(OldMainWindowMenus, TheYearFieldGoesToTheNextYearsCompanyBeforeThePreviousOnes)
{
    Empresa();
    // The folders are copied before any links are written, so both copies start from the untouched
    // settings of company 01.
    CopiaEmpresa(QStringLiteral("D2010\\"));
    CopiaEmpresa(QStringLiteral("D2008\\"));
    PosaExercicis(QString(), 1, QStringLiteral("C:\\VELTR\\D2010\\"), 1, QStringLiteral("C:\\VELTR\\D2008\\"), 2009);
    // D2008 gets no links of its own: it is there as the wrong turn, and the test does not expect
    // to enter it.
    PosaExercicis(QStringLiteral("D2010\\"), -1, QString(), 1, QStringLiteral("C:\\VELTR\\"), 2010);
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("1")}});
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    ASSERT_EQ(principal->AnyEmpresa->text(), QStringLiteral("2009"));
    QTest::mouseClick(principal->AnyEmpresa, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(M61GLOB->CarpetaEmpresa, QStringLiteral("C:\\VELTR\\D2010\\"));
    // The company code is the same in all three folders, so the folder and the year are what tell
    // them apart.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_EQ(principal->AnyEmpresa->text(), QStringLiteral("2010"));
    // From 2010 only the previous year is left.
    QTest::mouseClick(principal->AnyEmpresa, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(M61GLOB->CarpetaEmpresa, QStringLiteral("C:\\VELTR\\"));
    EXPECT_EQ(principal->AnyEmpresa->text(), QStringLiteral("2009"));
}

// The calculator starts from the number in the focused edit and writes its result back. A result
// too long for the edit's three characters leaves the edit empty instead of cut short.
TEST_F(OldMainWindowMenus, TheCalculatorWritesItsResultIntoTheFocusedNumericEditOrEmptiesIt)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    principal->ItemMenu(10259)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(FinestraServeisM61, nullptr);
    auto* dies = FinestraServeisM61->findChild<TM61Edit*>(QStringLiteral("Dias"));
    ASSERT_NE(dies, nullptr);
    // The second calculation relies on this limit: with five characters allowed, 42000 would fit
    // and the edit would not be emptied.
    ASSERT_EQ(dies->maxLength(), 3);
    // The edit of the update search's days, as its check box enables it (the converter has no
    // installer, so the box itself stays off here).
    dies->setEnabled(true);
    // The calculator opened from the menu on the edit, the keys typed in its own modal loop.
    auto calcula = [&](const QString& parTecles) {
        principal->activateWindow();
        // The edit must hold the focus before the menu item runs, as the calculator works on the
        // focused edit. The events are processed first so that the focus change has taken effect
        // by the check below.
        dies->setFocus();
        QCoreApplication::processEvents();
        bool oberta = false;
        // trigger() blocks while the calculator is open, so the typing is queued beforehand and
        // runs inside the calculator's own event loop. The lambda may hold references to local
        // variables because it runs before calcula returns.
        QTimer::singleShot(0, [&] {
            auto* calculadora = qobject_cast<TTCalc*>(QApplication::activeModalWidget());
            oberta = calculadora != nullptr;
            if (!calculadora)
                return;
            QTest::keyClicks(calculadora, parTecles);
            // If the keys leave the calculator open, it is rejected here; otherwise the modal loop
            // would go on and the test would hang.
            if (calculadora->isVisible())
                calculadora->reject();
        });
        EXPECT_EQ(QApplication::focusWidget(), dies);
        principal->ItemMenu(9618)->trigger();
        EXPECT_TRUE(oberta);
    };
    // No first number is typed: the 7 in the edit is the first operand, so "*6==" gives 7 * 6 =
    // 42.
    dies->setText(QStringLiteral("7"));
    calcula(QStringLiteral("*6=="));
    EXPECT_EQ(dies->text(), QStringLiteral("42"));
    // The edit now holds 42, so the result is 42 * 1000 = 42000, five digits for a field of three.
    calcula(QStringLiteral("*1000=="));
    EXPECT_EQ(dies->text(), QString());
}

// The reindex window is cancelled, so what is tested is the path around it: once it closes, the
// same company must be open, with its table active and its name in the header.
TEST_F(OldMainWindowMenus, ReindexingTheCompanyOpensItAgainAfterwards)
{
    Empresa();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("1")}});
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    ASSERT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    bool vista = false;
    ResponModal("TM61FIDX", [&](QWidget* parModal) {
        vista = true;
        CapturaFinestra(parModal, QStringLiteral("main_menu_reindex"));
        static_cast<QDialog*>(parModal)->reject();
    });
    principal->ItemMenu(10233)->trigger();
    EXPECT_TRUE(vista);
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_TRUE(M61GLOB->TaulaEmpresa().Active());
    EXPECT_EQ(principal->NomEmp->text(), QStringLiteral("ASESORÍA LÓPEZ, S.L."));
}

}  // namespace

namespace {

// The company list is reached in two ways, by a click on the company's name and by message 1251.
// Both are cancelled, and the counter shows that each opened the list exactly once.
TEST_F(OldMainWindowMenus, TheCompanyFieldsAndTheStartUpChoiceOpenTheCompanyList)
{
    Empresa();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("1")}});
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    int vistes = 0;
    auto cancela = [&] {
        ResponModal("TM61FEMPL", [&](QWidget* parModal) {
            // The counter is compared before it grows, so the picture is taken at the first
            // opening and not at the second.
            if (vistes++ == 0)
                CapturaFinestra(parModal, QStringLiteral("main_menu_company_list"));
            static_cast<QDialog*>(parModal)->reject();
        });
    };
    // The answer is registered anew before each opening, since the list is modal and would
    // otherwise wait for a user.
    cancela();
    QTest::mouseClick(principal->NomEmp, Qt::LeftButton);
    EXPECT_EQ(vistes, 1);
    // A user who is no supervisor chooses a company at the start-up choice too.
    cancela();
    // sendEvent delivers at once, so the list has been opened and cancelled by the time it
    // returns. The message can therefore live on the stack.
    tM72Missatge eleccio(1251);
    QCoreApplication::sendEvent(principal, &eleccio);
    EXPECT_EQ(vistes, 2);
    // Cancelled: the same company stays open.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    EXPECT_EQ(principal->NomEmp->text(), QStringLiteral("ASESORÍA LÓPEZ, S.L."));
}

// The language comes from the user's record: U_IDPROG "02" must turn into CodiIdioma 2. The menu
// captions and the header's label are both checked, as they are separate controls.
TEST_F(OldMainWindowMenus, ACatalanUserGetsTheMenusInCatalan)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANNA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_IDPROG"), QStringLiteral("02")}});
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    ASSERT_EQ(M61GLOB->CodiIdioma, 2);
    EXPECT_EQ(principal->ItemMenu(9600)->text(), QStringLiteral("Configuració"));
    EXPECT_EQ(principal->ItemMenu(9607)->text(), QStringLiteral("Sortir del Programa"));
    EXPECT_EQ(principal->EtiquetesBlau[5]->text(), QStringLiteral("Usuari"));
    CapturaFinestra(principal, QStringLiteral("main_window_catalan"));
}

}  // namespace

namespace {

// Whether the agenda can be rectified depends on the user's access level for operation 10199: the
// button is enabled at level 3 and disabled at any other.
TEST_F(OldMainWindowMenus, TheAgendaItemShowsTheAgendaEvenWhenEmptyRectifiableWithFullRights)
{
    // An empty agenda shows nothing at the start; the menu item shows it all the same.
    Empresa();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("1")}});
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    ASSERT_TRUE(principal->ItemMenu(10199)->isEnabled());
    bool vista = false;
    bool rectificable = false;
    ResponModal("TM61FAGE", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM61FAGE*>(parModal);
        vista = true;
        rectificable = finestra->Rectificar->isEnabled();
        CapturaFinestra(finestra, QStringLiteral("main_menu_agenda"));
        // When Cancelar is disabled, Finalitzar is clicked first; a click on a disabled button
        // does nothing, and the modal window would stay open.
        if (!finestra->Cancelar->isEnabled())
            finestra->Finalitzar->click();
        finestra->Cancelar->click();
    });
    principal->ItemMenu(10199)->trigger();
    EXPECT_TRUE(vista);
    // Both sides are booleans, so the check holds for whichever level the user has and fails if
    // button and level disagree.
    EXPECT_EQ(rectificable, DonaNivellAccesOperacio(10199) == 3);
}

}  // namespace

namespace {

TEST_F(OldMainWindowMenus, AClickOnTheHeaderLogoOpensTheServicesWindow)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    // The client area must start empty, so that the one child window found later can be put down
    // to the click.
    ASSERT_TRUE(principal->ClientMDI->subWindowList().isEmpty());
    QTest::mouseClick(principal->ImageLogo, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_NE(FinestraServeisM61, nullptr);
    ASSERT_EQ(principal->ClientMDI->subWindowList().size(), 1);
    EXPECT_EQ(principal->ClientMDI->subWindowList().constFirst()->widget(), FinestraServeisM61);
}

// The services window's e-mail links, from the menu item: each opens the old mail window on its
// own, to the maker's address of that link with its subject, e-mail only and the text focused.
TEST_F(OldMainWindowMenus, TheServicesWindowsMailLinksOpenTheMailWindowToTheMakersAddresses)
{
    // The file is written before the log-in, so the addresses are in place by the time the
    // services window is opened. It goes into the installation folder and is removed at the end,
    // so that later tests do not find it.
    QFile ini(winpaths::installPath(QStringLiteral("FABRICANTE.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Fabricante]\r\nWeb=https://fabricante.example\r\nEMailSoporte=soporte@fabricante.example\r\n"
              "EMailSoporte48=urgente@fabricante.example\r\nEMailSugerencias=ideas@fabricante.example\r\n");
    ini.close();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    principal->ItemMenu(10259)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(FinestraServeisM61, nullptr);
    // Each row holds the link's key, the address it must open and the subject. The first two links
    // share a subject and differ in the address alone.
    const QStringList esperats[] = {
        {"LAssistencia", "soporte@fabricante.example", "Consulta sobre el programa"},
        {"LAssistencia48H", "urgente@fabricante.example", "Consulta sobre el programa"},
        {"LSuggeriments", "ideas@fabricante.example", "Sugerencia sobre el programa"},
    };
    for (const QStringList& esperat : esperats) {
        QLabel* enllac = FinestraServeisM61->Enllacos.value(esperat.at(0));
        ASSERT_NE(enllac, nullptr);
        EXPECT_TRUE(enllac->isEnabled()) << esperat.at(0).toStdString();
        EXPECT_TRUE(FinestraServeisM61->Descripcions.value(esperat.at(0))->isEnabled()) << esperat.at(0).toStdString();
        QStringList vist;
        // The mail window is modal: the click on the link below returns after this answer has
        // closed it, so vist is complete when it is compared.
        ResponModal("TM61MAILTF", [&vist](QWidget* parModal) {
            auto* correu = static_cast<TM61MAILTF*>(parModal);
            vist << correu->AddrEMail->text().trimmed() << correu->Asunto->text().trimmed();
            // The two states are stored as words, so that a single list comparison covers address,
            // subject, medium and focus, and a failure shows which of them is wrong.
            vist << (correu->CorreuFax->isVisible() ? QStringLiteral("medio visible") : QStringLiteral("solo correo"));
            vist << (correu->RTFEdit->hasFocus() ? QStringLiteral("texto") : QStringLiteral("otro foco"));
            // Of the three addresses just "soporte@" begins with an s, so one picture is taken for
            // the three links.
            if (vist.size() == 4 && vist.at(0).startsWith(u's'))
                CapturaFinestra(correu, QStringLiteral("servicios_correo_asistencia"));
            // Left as the user leaves it with its frame's close box.
            correu->close();
        });
        QTest::mouseClick(enllac, Qt::LeftButton);
        EXPECT_EQ(vist, (QStringList{esperat.at(1), esperat.at(2), QStringLiteral("solo correo"), QStringLiteral("texto")}))
            << esperat.at(0).toStdString();
    }
    FinestraServeisM61->close();
    QFile::remove(winpaths::installPath(QStringLiteral("FABRICANTE.INI")));
}

}  // namespace
