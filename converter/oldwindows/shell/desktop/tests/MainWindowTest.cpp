// The old tax program's main window as its start leaves it after the log-in: the header with the
// company and the user for the screen, the side bar and its lower buttons, the framework
// messages it answers (another year's program, function keys, the help viewer's Alt keys, the
// window list) and the closing that stores the help placements in the user's record.

#include "OldProgramSteps.h"
#include "ProcesPython.h"

#include "M61BOTO.h"
#include "M61Main.h"
#include "M61Main.Regles.h"
#include "M72.Defs.Missatges.h"
#include "WindowPlacement.h"
#include "WindowPlacementRules.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Fixture for the main window's own tests. PantallaAmpla tells which of the two layouts the screen
// gives, so that a test can check the one in force, and RegistreUsuari reads a user's record back
// from disk with a separate reader, independent of the program's own table code.
class OldMainWindow : public OldProgramLogin {
protected:
    // The limit is inclusive: a screen 1251 pixels wide has the side bar, one of 1250 has the
    // compact layout.
    static bool PantallaAmpla() { return QGuiApplication::primaryScreen()->geometry().width() >= 1251; }

    // The user's record as python3-dbf reads it.
    QJsonObject RegistreUsuari(const QString& parCodi)
    {
        ProcesPython proces;
        proces.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-W"), QStringLiteral("ignore"), QStringLiteral(OLDFRAMEWORK_FIXTURES "/read_table.py"),
                      LocalVeltr(QStringLiteral("TAXORA7.DBF"))});
        // A failed wait does not stop the function. With no output the parsed object is empty, the
        // loop finds no records and the failure at the end is reported as well.
        EXPECT_TRUE(proces.waitForFinished(60000));
        const QJsonObject taula = QJsonDocument::fromJson(proces.readAllStandardOutput()).object();
        for (const QJsonValue& fila : taula.value(QStringLiteral("records")).toArray()) {
            const QJsonObject camps = fila.toObject().value(QStringLiteral("fields")).toObject();
            QJsonObject registre;
            // Field names are put in upper case, so callers can ask for "U_HELPX" however the
            // reader spells it.
            for (auto camp = camps.begin(); camp != camps.end(); ++camp)
                registre.insert(camp.key().toUpper(), camp.value());
            // The code is trimmed before comparing, as a DBF character field is padded with blanks
            // to its width.
            if (registre.value(QStringLiteral("U_CODIGO")).toString().trimmed() == parCodi)
                return registre;
        }
        // ADD_FAILURE is used because the function returns a value and ASSERT_ would not compile
        // here. The caller goes on with an empty record, whose values read as empty or 0.
        ADD_FAILURE() << "no record of user " << parCodi.toStdString();
        return {};
    }
};

// Sends a framework message to the window.
void Envia(QWidget* parFinestra, int parNumero, qintptr parWParam = 0)
{
    // sendEvent handles the message before it returns and does not take ownership, so a local
    // object is enough. The window may react by closing, so callers that go on using it hold it in
    // a QPointer.
    tM72Missatge missatge(parNumero, parWParam);
    QCoreApplication::sendEvent(parFinestra, &missatge);
}

// Collects the framework messages posted to the main window.
class MissatgesPrincipal : public QObject {
public:
    // One entry for each message, in order of arrival: its number, then WParam, then LParam.
    QList<std::array<qintptr, 3>> Rebuts;

protected:
    bool eventFilter(QObject*, QEvent* parEvent) override
    {
        // The event type is checked before the cast, as the filter sees each event of the window
        // and not just framework messages.
        if (parEvent->type() == tM72Missatge::Tipus()) {
            const auto* missatge = static_cast<tM72Missatge*>(parEvent);
            Rebuts.append({missatge->Numero(), missatge->WParam(), missatge->LParam()});
        }
        // Returning false lets the message go on to the window, so watching does not change what
        // the window does.
        return false;
    }
};

// The header is checked in two parts: contents and order of the fields, which hold on any screen,
// and then the layout that goes with the width of the screen the test runs on.
TEST_F(OldMainWindow, ShowsTheCompanyAndTheUserInItsHeaderAfterTheLogIn)
{
    Empresa();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("1")}});
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_EQ(FinestraPrincipalM61(), principal);
    EXPECT_EQ(principal->NumEmp->text(), QStringLiteral("01"));
    EXPECT_EQ(principal->NomEmp->text(), QStringLiteral("ASESORÍA LÓPEZ, S.L."));
    EXPECT_EQ(principal->AnyEmpresa->text(), QStringLiteral("2009"));
    EXPECT_EQ(principal->LlUsu->text(), QStringLiteral("A"));
    EXPECT_EQ(principal->NomUsu->text(), QStringLiteral("ANA GÓMEZ"));
    // Character 183 is the middle dot. Just the start of the title is compared, so whatever
    // follows the version is left open.
    EXPECT_TRUE(principal->windowTitle().startsWith(QStringLiteral(" Programa TAXORA7   ") + QChar(183) + QStringLiteral("   Ver. 09.A100")))
        << principal->windowTitle().toStdString();
    // Every field inside the header bar, none over another.
    const std::array<QLabel*, 6> camps {principal->NumEmp, principal->NomEmp, principal->AnyEmpresa,
                                        principal->Data, principal->LlUsu, principal->NomUsu};
    // The fields are listed from left to right, so each is compared with the one before. right()
    // is the last pixel inside a widget: a field at x 100 with width 50 ends at 149, and the next
    // may start at 150.
    for (int i = 0; i < 6; ++i) {
        EXPECT_LE(camps[i]->geometry().bottom(), principal->BarraBotons->height()) << i;
        EXPECT_GT(camps[i]->width(), 0) << i;
        if (i > 0)
            EXPECT_GT(camps[i]->x(), camps[i - 1]->geometry().right()) << i;
    }
    EXPECT_LT(principal->NomUsu->geometry().right(), principal->ImageLogo->x());
    if (PantallaAmpla()) {
        // The normal layout: side bar with the function keys, the header on one line.
        EXPECT_TRUE(principal->PanelV1024->isVisible());
        // The same function key buttons serve both layouts, and their parent shows where they were
        // placed: the side panel here, the header bar in the compact layout.
        EXPECT_EQ(principal->BotonsFn[0]->parentWidget(), principal->PanelV1024Interior);
        EXPECT_EQ(principal->BarraBotons->height(), 48);
        EXPECT_FALSE(principal->EtiquetesBlau[0]->isVisible());
        EXPECT_LT(principal->EtiquetesBlau[1]->geometry().right(), principal->NumEmp->x());
        EXPECT_EQ(principal->EtiquetesBlau[1]->font().pointSize(), 9);
        EXPECT_TRUE(principal->BarraBoto[11]->isVisible());
        EXPECT_EQ(principal->BarraBotoLabel[11]->text(), QStringLiteral("Información del Programa"));
        CapturaFinestra(principal, QStringLiteral("main_window_side_bar"));
    } else {
        // A 1024-pixel screen: the compact layout, function keys on the header, captions above
        // their fields.
        EXPECT_FALSE(principal->PanelV1024->isVisible());
        EXPECT_EQ(principal->BotonsFn[0]->parentWidget(), principal->BarraBotons);
        EXPECT_EQ(principal->BarraBotons->height(), 39);
        EXPECT_GT(principal->NumEmp->x(), principal->BotonsFn[7]->geometry().right());
        EXPECT_TRUE(principal->EtiquetesBlau[0]->isVisible());
        // In the compact layout the caption has to end above its field, whereas in the wide one it
        // ends to the left of it.
        EXPECT_LE(principal->EtiquetesBlau[1]->geometry().bottom(), principal->NomEmp->y());
        EXPECT_EQ(principal->EtiquetesBlau[1]->font().pointSize(), 7);
        EXPECT_FALSE(principal->CabenBotonsInferiors());
        CapturaFinestra(principal, QStringLiteral("main_window_compact"));
    }
    // The logo in the free client area, below the header.
    EXPECT_GE(principal->ImageLogoHotitzontal->y(), 0);
    EXPECT_LE(principal->ImageLogoHotitzontal->geometry().right(), principal->ClientMDI->viewport()->width());
}

// The lower buttons are numbers 8 to 11 of the side bar and show together or not at all. The
// window is made as low as it can go, then tall again, to see them leave and come back.
TEST_F(OldMainWindow, TheLowerSideButtonsHideWhenTheSideBarIsTooShort)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    // Without the side bar there is no room to test, so on a narrow screen the answer must simply
    // be no.
    if (!PantallaAmpla()) {
        EXPECT_FALSE(principal->CabenBotonsInferiors());
        return;
    }
    principal->showNormal();
    principal->resize(1280, principal->minimumHeight());
    QCoreApplication::processEvents();
    // repaint() paints before it returns, unlike update(), so the checks below see the bar as it
    // is drawn at the new height.
    principal->PaintBoxV1024->repaint();
    EXPECT_FALSE(principal->CabenBotonsInferiors());
    // BotonsLaterals counts from 0 for the same four rows, hence i - 8: row 8 goes with 0 and row
    // 11 with 3.
    for (int i = 8; i < 12; ++i) {
        EXPECT_FALSE(principal->BarraBoto[i]->isVisible()) << i;
        EXPECT_FALSE(principal->BarraBotoLabel[i]->isVisible()) << i;
        EXPECT_FALSE(principal->BotonsLaterals[i - 8]->isVisible()) << i;
    }
    // Button 7 is the last one above the group, so it shows that the hiding stops at the right
    // row.
    EXPECT_TRUE(principal->BarraBoto[7]->isVisible());
    CapturaFinestra(principal, QStringLiteral("main_window_short_side_bar"));
    principal->resize(1280, 1000);
    QCoreApplication::processEvents();
    principal->PaintBoxV1024->repaint();
    EXPECT_TRUE(principal->CabenBotonsInferiors());
    EXPECT_TRUE(principal->BarraBoto[11]->isVisible());
    EXPECT_TRUE(principal->BotonsLaterals[3]->isVisible());
}

// A small shell script takes the place of the other year's program and writes down its arguments.
// Message 1253 with 2008 must close the window, delete it and start the script, which is named
// after 2009.
TEST_F(OldMainWindow, AnotherYearsProgramStartsWhenTheWindowClosesWithTheUserAndKeptSwitches)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    // A QPointer turns null when its window is deleted, which lets the test check the deletion
    // without touching freed memory.
    QPointer<TM61MainF> principal = Entra(QStringLiteral("A"));
    ASSERT_TRUE(principal);
    // The 2009 edition (a year below 2009 counts as 2009) records how it was started.
    QTemporaryDir sortida;
    const QString programa = CamiLocal(M61GLOB->CarpetaPrograma + QStringLiteral("TAXORA72009.EXE"));
    const QString registre = sortida.filePath(QStringLiteral("args.txt"));
    {
        QFile fitxer(programa);
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        // printf repeats its format for each argument, so A and /AYUDA:CHM come out as
        // "A|/AYUDA:CHM|". The text goes to a .tmp file that is renamed when complete, so the
        // waiting test cannot read half of it.
        fitxer.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(registre).toUtf8());
        // The owner's execute permission is needed, since the file is started as a program.
        fitxer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The guard removes the script also when an ASSERT leaves the test early.
    const auto esborra = qScopeGuard([programa] { QFile::remove(programa); });
    // Of these five, /AYUDA:CHM alone must reach the new program. The letter b gives way to the
    // logged-in user's A, and /transformar1 is dropped along with the password and the window.
    M61GLOB->Arguments = {QStringLiteral("b"), QStringLiteral("/AYUDA:CHM"), QStringLiteral("/PSW:VIEJA"),
                          QStringLiteral("/VENTANA:10124"), QStringLiteral("/transformar1")};
    Envia(principal, 1253, 2008);
    // Objects given to deleteLater() wait for a DeferredDelete event. Sending those events here
    // deletes the window now, without returning to the main event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(principal);
    EXPECT_NE(FinestraPrincipalM61(), nullptr);
    // The script runs as a separate process, so its file is awaited for up to 20 seconds while
    // events keep being processed.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(registre), 20000);
    QFile fitxer(registre);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    // The user letter first; the old user letter, password and window switches are not passed on.
    EXPECT_EQ(QString::fromUtf8(fitxer.readAll()), QStringLiteral("A|/AYUDA:CHM|"));
}

// No program exists for 2015, so the request must end with the window still open, no company and
// nothing waiting to be started at closing.
TEST_F(OldMainWindow, AYearWithoutItsProgramLeavesTheWindowWithoutACompany)
{
    Empresa();
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("1")}});
    QPointer<TM61MainF> principal = Entra(QStringLiteral("A"));
    ASSERT_TRUE(principal);
    ASSERT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("01"));
    Envia(principal, 1253, 2015);
    // Pending deletions are carried out first; a window that had been marked for deletion would be
    // gone by the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(principal);
    EXPECT_TRUE(principal->isVisible());
    // No company is two blanks and not an empty string, so code that tests for it has to compare
    // accordingly.
    EXPECT_EQ(M61GLOB->CodiEmpresa, QStringLiteral("  "));
    EXPECT_TRUE(principal->ProgramaAIniciar.isEmpty());
}

// The message carries the key's number, and the buttons run from index 0 for F5 to index 7 for
// F12. Of the seven numbers sent, 5, 9 and 12 click buttons 0, 4 and 7, while 4, 13, 0 and -1 fall
// outside and must do nothing.
TEST_F(OldMainWindow, Message2124ClicksTheFunctionKeyButtonsF5ToF12Only)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    std::array<int, 8> clics {};
    for (int i = 0; i < 8; ++i) {
        // click() has no effect on a disabled button, so all eight are enabled for the count to be
        // meaningful.
        principal->BotonsFn[i]->setEnabled(true);
        QObject::connect(principal->BotonsFn[i], &QToolButton::clicked, [&clics, i] { ++clics[i]; });
    }
    for (int tecla : {4, 5, 9, 12, 13, 0, -1})
        Envia(principal, 2124, tecla);
    EXPECT_EQ(clics, (std::array<int, 8> {1, 0, 0, 0, 1, 0, 0, 1}));
}

// The events go to the client area, where the mouse and the keys would really arrive, and the
// filter on the main window collects the help messages that result.
TEST_F(OldMainWindow, AltWithTheWheelOrTheArrowsScrollsTheHelpAndTheAltReleaseOpensNoMenu)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    MissatgesPrincipal missatges;
    principal->installEventFilter(&missatges);
    QWidget* desti = principal->ClientMDI->viewport();
    // A wheel notch is 120 units, so 360 is three notches in one event and must give one message
    // with 3 steps, not three messages.
    QWheelEvent roda(QPointF(10, 10), desti->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 360), Qt::NoButton,
                     Qt::AltModifier, Qt::NoScrollPhase, false);
    EXPECT_TRUE(QCoreApplication::sendEvent(desti, &roda));
    QKeyEvent alt(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    // A result of true means that the Alt release was taken and goes no further, so the menu bar
    // does not react to it.
    EXPECT_TRUE(QCoreApplication::sendEvent(desti, &alt));
    QKeyEvent amunt(QEvent::KeyPress, Qt::Key_Up, Qt::AltModifier);
    QCoreApplication::sendEvent(desti, &amunt);
    QKeyEvent esquerra(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    QCoreApplication::sendEvent(desti, &esquerra);
    // The help messages are posted, not sent, so they are delivered here before the list is
    // compared.
    QCoreApplication::sendPostedEvents(principal);
    // Three notches: three 50-pixel steps; Up one step up, Left one to the left.
    const QList<std::array<qintptr, 3>> esperats {{2151, 0, 3}, {2151, 0, 1}, {2151, 1, 0}};
    QList<std::array<qintptr, 3>> ajuda;
    // The window may receive other framework messages meanwhile, so the list is narrowed to 2151
    // before comparing.
    for (const auto& missatge : missatges.Rebuts)
        if (missatge[0] == 2151)
            ajuda.append(missatge);
    EXPECT_EQ(ajuda, esperats);
    // Without Alt the wheel is the window's own.
    QWheelEvent plana(QPointF(10, 10), desti->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // The list is emptied first, so the check below speaks for the plain wheel alone. It expects
    // no framework message of any number.
    missatges.Rebuts.clear();
    QCoreApplication::sendEvent(desti, &plana);
    QCoreApplication::sendPostedEvents(principal);
    EXPECT_TRUE(missatges.Rebuts.isEmpty());
    principal->removeEventFilter(&missatges);
}

// Placements are kept between -999 and 9999 when they are stored. The values sent lie on both
// sides of those limits, and the record is read back from disk after the window is gone.
TEST_F(OldMainWindow, ClosingStoresTheHelpPlacementsWithinTheirLimitsAndTheWorkDate)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_CAM_FE"), QStringLiteral("S")}});
    QPointer<TM61MainF> principal = Entra(QStringLiteral("A"));
    ASSERT_TRUE(principal);
    M61GLOB->AjudaAcoblada = true;
    // 12000 and 20000 are above the limit and are stored as 9999, -5000 is below it and becomes
    // -999, and 300, 100 and -1 lie within and stay as they are.
    M61GLOB->PosicioAjuda = {0, 12000, -5000, 300, 600, 0, 100, 50, 20000, -1};
    // "Salir del Programa" asks the duplicate reminder's question first.
    RespostaMissatge(QStringLiteral("main_window_exit_question"));
    // The question is modal, so its answer is registered before the item is triggered.
    principal->ItemMenu(9607)->trigger();
    EXPECT_EQ(fMissatges, QStringList {QStringLiteral("¿Desea salir del programa?")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(principal);
    const QJsonObject usuari = RegistreUsuari(QStringLiteral("A"));
    EXPECT_EQ(usuari.value(QStringLiteral("U_HELPT")).toString().trimmed(), QStringLiteral("D"));
    EXPECT_EQ(usuari.value(QStringLiteral("U_HELPX")).toInt(), 9999);
    EXPECT_EQ(usuari.value(QStringLiteral("U_HELPY")).toInt(), -999);
    EXPECT_EQ(usuari.value(QStringLiteral("U_HELPW")).toInt(), 300);
    EXPECT_EQ(usuari.value(QStringLiteral("U_HELPXG")).toInt(), 100);
    EXPECT_EQ(usuari.value(QStringLiteral("U_HELPWG")).toInt(), 9999);
    EXPECT_EQ(usuari.value(QStringLiteral("U_HELPHG")).toInt(), -1);
    EXPECT_EQ(usuari.value(QStringLiteral("U_FECHA")).toString(), QDate::currentDate().toString(Qt::ISODate));
}

// The four fixed items are counted before any child window opens, and the list of windows is added
// after them each time message 2147 asks for it.
TEST_F(OldMainWindow, TheWindowsMenuListsTheOpenChildWindows)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    const qsizetype fixos = principal->MenuFinestres->actions().size();
    EXPECT_EQ(fixos, 4);
    principal->ItemMenu(10259)->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(principal->ClientMDI->subWindowList().size(), 1);
    QMdiSubWindow* serveis = principal->ClientMDI->subWindowList().constFirst();
    Envia(principal, 2147);
    // The actions are fetched again after the message, as the earlier count was taken from the
    // menu before it was rebuilt.
    QList<QAction*> items = principal->MenuFinestres->actions();
    ASSERT_EQ(items.size(), fixos + 1);
    // The expected caption goes through TextItemFinestra, the rule for window items, and is not
    // compared with the bare title.
    EXPECT_EQ(items.last()->text(), TextItemFinestra(serveis->widget()->windowTitle()));
    EXPECT_TRUE(items.last()->isChecked());
    CapturaFinestra(principal, QStringLiteral("main_window_services_child"));
    // "Cerrar Todas" closes it; the list is rebuilt without it.
    principal->ItemMenu(9652)->trigger();
    QCoreApplication::processEvents();
    Envia(principal, 2147);
    EXPECT_EQ(principal->MenuFinestres->actions().size(), fixos);
}

}  // namespace

namespace {

TEST_F(OldMainWindow, EscapeWithoutChildWindowsClosesTheProgramAfterItsQuestion)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    QPointer<TM61MainF> principal = Entra(QStringLiteral("A"));
    ASSERT_TRUE(principal);
    // With "/HELPCONTEXT" the caption shows the focused control's help context (the window's).
    M61GLOB->Arguments << QStringLiteral("/HELPCONTEXT");
    // Setting the focus on a control that already has it changes nothing, so it is cleared first
    // to be sure of a focus change. The switch was added after the log-in, and the caption is
    // refreshed by that change.
    principal->BotoNil->clearFocus();
    principal->BotoNil->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(principal->windowTitle(), QStringLiteral("HelpContext = 19000"));
    RespostaMissatge();
    QTest::keyClick(principal, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // One question, not two: Escape and the closing it leads to must not both ask.
    EXPECT_EQ(fMissatges.size(), 1);
    EXPECT_FALSE(principal);
}

}  // namespace

namespace {

// ExecutaProgramaAntic runs from the log-in until the window closes and does not return before.
// Everything the user would do is therefore prepared beforehand: the log-in is answered by
// ResponModal and the exit by a timer.
TEST_F(OldMainWindow, TheOldProgramRunsUntilItsMainWindowCloses)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    ResponModal("TM61FIDUS", [](QWidget* parModal) {
        // User and password are typed in lower case, although the record holds A and CLAU, and the
        // log-in must still accept them.
        Escriu(static_cast<TM61FIDUS*>(parModal), QStringLiteral("a"));
        Escriu(static_cast<TM61FIDUS*>(parModal), QStringLiteral("clau"));
    });
    // Once the window shows, the user leaves the program by its menu (and its question).
    bool vista = false;
    QTimer sortida;
    sortida.setInterval(0);
    QObject::connect(&sortida, &QTimer::timeout, [&] {
        // With interval 0 the timer fires on each pass of the event loop. It waits until the
        // window exists, is visible and has no modal window in front, since the log-in comes
        // first.
        TM61MainF* principal = FinestraPrincipalAntiga();
        if (!principal || !principal->isVisible() || QApplication::activeModalWidget())
            return;
        // The timer stops before the exit is triggered; the question runs an event loop of its
        // own, in which it would fire again.
        sortida.stop();
        vista = true;
        RespostaMissatge();
        principal->ItemMenu(9607)->trigger();
    });
    sortida.start();
    EXPECT_TRUE(ExecutaProgramaAntic());
    EXPECT_TRUE(vista);
    // The two functions differ after the end: the old program's window is gone, while
    // FinestraPrincipalM61() still returns one.
    EXPECT_EQ(FinestraPrincipalAntiga(), nullptr);
    EXPECT_NE(FinestraPrincipalM61(), nullptr);
    EXPECT_EQ(fMissatges.size(), 1);
}

}  // namespace

namespace {

// Runs the same fixture with the /1024 switch among the starting arguments, so it is already there
// when the window is built and chooses its layout.
class OldMainWindow1024 : public OldMainWindow {
protected:
    QStringList ArgumentsArrencada() const override { return {QStringLiteral("/1024")}; }
};

TEST_F(OldMainWindow1024, TheSwitch1024GivesAFixedWindowOfThatWidthWithTheKeysOnTheHeader)
{
    Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    const QSize monitor = QGuiApplication::primaryScreen()->geometry().size();
    // Both sides must be larger: a screen of 1280 x 768 is wide enough but not higher than 768, so
    // the switch is ignored and the test ends there.
    if (monitor.width() <= 1024 || monitor.height() <= 768) {
        // Only a larger screen takes the switch.
        EXPECT_FALSE(TM61MainF::EsMode1024());
        return;
    }
    ASSERT_TRUE(TM61MainF::EsMode1024());
    const tM61Pantalla pantalla = DonaPantallaM61();
    EXPECT_FALSE(principal->isMaximized());
    // The size includes the window frame. The width depends on the screen's measures and the
    // height is fixed at 742.
    EXPECT_EQ(principal->frameGeometry().size(), QSize(AmpladaMode1024(pantalla), 742));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(principal->minimumSize(), principal->maximumSize());
    EXPECT_FALSE(principal->PanelV1024->isVisible());
    EXPECT_EQ(principal->BotonsFn[0]->parentWidget(), principal->BarraBotons);
    // The logo centred in the client area below the header.
    const QWidget* client = principal->centralWidget();
    // The logo measures 600 x 193. In a client area of 1024 x 700 with a header of 39 it would
    // stand at (1024 - 600) / 2 = 212 and (700 - 39 - 193) / 2 = 234. Its x is counted from
    // ClientMDI, so that offset is added, while y already starts below the header.
    EXPECT_EQ(principal->ImageLogoHotitzontal->pos() + QPoint(principal->ClientMDI->x(), 0),
              QPoint((client->width() - 600) / 2, (client->height() - principal->BarraBotons->height() - 193) / 2));
    CapturaFinestra(principal, QStringLiteral("main_window_1024_mode"));
}

}  // namespace
