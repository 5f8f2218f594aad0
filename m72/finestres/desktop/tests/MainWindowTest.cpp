/*
 * Exercises the desktop main window through its public surface: caption, header and side panel
 * layout, command tiles, menus, rights, messages and the mail timer. The fixture fills the shared
 * glob with program, compile date and texts, builds the window on top of it and replaces the
 * company commands with empty actions. Tests then size and show the window, load a tile string or
 * send it a message, and read the state back from its accessors. Commands are observed by binding
 * a lambda to a number with PosaAccioComanda. Several tests also save a capture of the window for
 * inspection by eye.
 */
#include "M72.Finestres.Main.h"

#include "Buttons.h"
#include "CapturaFinestres.h"
#include "M72.GLOB.h"
#include "M72.TrarF.h"
#include "PassiveControls.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The glob is declared ahead of the window, so it outlives the window even if TearDown is not what
// destroys it. Tests change modificadors to simulate held keys.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        glob.PosaPrograma(QStringLiteral("TAXORA7"));
        glob.DataCompilacioPrograma = QStringLiteral("03/01/19");
        // The texts are opened before the window is built, since menus and captions are checked
        // against them. A failure here is fatal, so the test body is skipped.
        ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        finestra = std::make_unique<TM72MainF>();
        // The hook reads the field at each call, so a test can switch from Shift to Ctrl between
        // two clicks without touching the real keyboard state.
        finestra->Modificadors = [this] { return modificadors; };
        // The first show asks for a company: no company window in these tests.
        finestra->PosaAccioComanda(1016, [](QObject*) {});
        finestra->PosaAccioComanda(1017, [](QObject*) {});
    }
    void TearDown() override { finestra.reset(); }

    // Shows the window with a client area of that size.
    void mostra(int parAmplada, int parAlcada)
    {
        // The menu bar has no final height until the window is shown, so its size hint serves for
        // the first resize and its real height for the second. With 1250 x 860 the window ends up
        // 1250 wide and 860 plus the bar high. A failed wait leaves this helper only, and the
        // calling test goes on.
        finestra->resize(parAmplada, parAlcada + finestra->menuBar()->sizeHint().height());
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        finestra->resize(parAmplada, parAlcada + finestra->menuBar()->height());
        QCoreApplication::processEvents();
    }

    tM72GLOB glob{QStringList{}};
    std::unique_ptr<TM72MainF> finestra;
    Qt::KeyboardModifiers modificadors = Qt::NoModifier;
};

}  // namespace

TEST_F(MainWindow, CaptionHoldsTextOneProgramAndRevision)
{
    // The version is the compile date 03/01/19 with its parts in reverse order and without leading
    // zeros: 19.1.3. The leading space and the spacing around the middle dot are part of the
    // expected text.
    finestra->ActualitzaCapcalera();
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral(" Declaraciones Fiscales TAXORA7   \u00B7   Ver. 19.1.3"));
}

TEST_F(MainWindow, CompactHeaderAt1250SidePanelAt1251)
{
    // The two widths sit on either side of the layout limit. At 1250 the tiles live in the header
    // and the MDI area starts at x = 0; one pixel more and the same tiles are moved into the side
    // panel. The change of parent is what the test looks at.
    mostra(1250, 860);
    EXPECT_EQ(finestra->centralWidget()->width(), 1250);
    EXPECT_FALSE(finestra->PanellLateral()->isVisible());
    EXPECT_EQ(finestra->Tile(5)->parentWidget(), finestra->Capcalera());
    EXPECT_EQ(finestra->AreaMDI()->x(), 0);
    CapturaFinestra(finestra.get(), QStringLiteral("MainF_1250"));

    mostra(1251, 860);
    EXPECT_TRUE(finestra->PanellLateral()->isVisible());
    EXPECT_EQ(finestra->Tile(5)->parentWidget(), finestra->PanellLateral());
    // With the panel shown, the document area begins where the panel ends, so this constant and
    // the panel's real width have to agree.
    EXPECT_EQ(finestra->AreaMDI()->x(), cAmpladaPanellLateral);
    EXPECT_EQ(finestra->Capcalera()->height(), 48);
    CapturaFinestra(finestra.get(), QStringLiteral("MainF_1251"));
}

TEST_F(MainWindow, MaximisedOnTheScreen)
{
    glob.PosaLUsuari(QStringLiteral("SUPERVISOR"));
    glob.PosaNomUsuari(QStringLiteral("Supervisor del sistema"));
    glob.PosaDataUsuari(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    finestra->CarregaIconesiShortCuts(QStringLiteral("010102030405060700"));
    finestra->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    QCoreApplication::processEvents();
    finestra->RefrescaCapcalera();
    const int amplada = finestra->screen()->availableGeometry().width();
    // The screen's width is not known in advance, so the expectation is worked out from it with
    // the same 1251 limit. On a 1024 wide screen the panel has to be hidden, on a 1920 wide one
    // visible.
    EXPECT_EQ(finestra->PanellLateral()->isVisible(), amplada >= 1251);
    CapturaFinestra(finestra.get(), QStringLiteral("MainF_Maximitzada"));
}

// A working date that is not today's shows on the pale red, the longest log-in code whole, at
// every screen size (the header is grabbed for a look).
TEST_F(MainWindow, HeaderHighlightIsPaleRedAndTheLongestCodeFits)
{
    // Ten times the letter W is about the widest text a ten-character code can take in a
    // proportional font, which makes it the worst case for the field.
    glob.PosaLUsuari(QStringLiteral("WWWWWWWWWW"));
    glob.PosaNomUsuari(QStringLiteral("Supervisor del sistema"));
    // The date is taken from the real clock, so it differs from today's on whatever day the test
    // runs.
    glob.PosaDataUsuari(QDateTime(QDate::currentDate().addDays(-3), QTime(9, 0)));
    finestra->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
    QCoreApplication::processEvents();
    finestra->RefrescaCapcalera();
    tM72Descripcio* data = finestra->CampData();
    EXPECT_TRUE(data->UsarColorsIndicats);
    EXPECT_EQ(data->Color, QColor(255, 213, 213));
    EXPECT_EQ(data->ColorMarc(), QColor(0xC0, 0xC0, 0xC0));
    // Grabbing paints the header at once. That has to come before TextDibuixat is read, which is
    // compared with the full code to show that nothing was cut off.
    finestra->Capcalera()->grab();
    EXPECT_EQ(finestra->CampCodiUsuari()->TextDibuixat(), QStringLiteral("WWWWWWWWWW"));
    EXPECT_TRUE(finestra->CampCodiUsuari()->geometry().right() < finestra->Logo()->geometry().left());

    glob.PosaLUsuari(QStringLiteral("SUPERVISOR"));
    finestra->RefrescaCapcalera();
    finestra->Capcalera()->grab();
    const QString fitxer = CapturaFinestra(finestra->Capcalera(), QStringLiteral("MainF_Capcalera"));
    EXPECT_EQ(finestra->CampCodiUsuari()->TextDibuixat(), QStringLiteral("SUPERVISOR"));
    if (!fitxer.isEmpty()) {
        // The date field's inside is the pale red, not the program's colour.
        const QImage imatge(fitxer);
        const QRect camp = data->geometry();
        // The field's geometry is used directly as a position in the image, which holds while the
        // field is a direct child of the captured header and the capture is not scaled. Two pixels
        // in from the right edge keeps the sample off the field's outermost pixels.
        EXPECT_EQ(imatge.pixelColor(camp.right() - 2, camp.center().y()), QColor(255, 213, 213));
    }
}

TEST_F(MainWindow, FirstShowWithoutACompanyAsksForOne)
{
    int seleccions = 0;
    // This binding replaces the empty action from SetUp, so the counter sees each request for a
    // company.
    finestra->PosaAccioComanda(1016, [&](QObject*) { ++seleccions; });
    mostra(1280, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(seleccions, 1);
    // Only the first show does.
    finestra->hide();
    finestra->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(seleccions, 1);
}

TEST_F(MainWindow, TilesFromTheUserString)
{
    QList<int> executades;
    // The tag is captured by value because the loop variable is gone by the time the command runs;
    // the list is captured by reference so that the runs add up in order.
    for (int tag : {1016, 1043, 1019})
        finestra->PosaAccioComanda(tag, [&executades, tag](QObject*) { executades << tag; });
    mostra(1300, 900);
    ASSERT_EQ(executades, QList<int>{1016});  // the first show asks for a company
    executades.clear();
    // The string is read in pairs, and the first pair belongs to no tile. After it, 01 goes to F5,
    // 02 to F6, 99 to F7 and 05 to F8, and nothing is left for F9. Tile numbers are function key
    // numbers, and a Tag of 0 means a tile without a command.
    EXPECT_EQ(finestra->CarregaIconesiShortCuts(QStringLiteral("0101029905")), QStringLiteral("0101029905"));
    EXPECT_EQ(finestra->Tile(5)->property("Tag").toInt(), 1016);
    EXPECT_EQ(finestra->Tile(6)->property("Tag").toInt(), 1043);
    EXPECT_EQ(finestra->Tile(7)->property("Tag").toInt(), 0);  // picture 99: no definition
    EXPECT_EQ(finestra->Tile(8)->property("Tag").toInt(), 1041);
    EXPECT_EQ(finestra->Tile(9)->property("Tag").toInt(), 0);  // beyond the string
    // The shortcut belongs to the menu item and comes from the tile the command landed on, so
    // another string would give the calculator another key.
    EXPECT_EQ(finestra->AccioMenu(1043)->shortcut(), QKeySequence(Qt::Key_F6));
    auto* etiqueta = finestra->PanellLateral()->findChild<QLabel*>(QStringLiteral("BarraBotoLabelF5"));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Empresas"));  // the hint part of text 1016

    finestra->Tile(6)->click();
    modificadors = Qt::ShiftModifier;
    finestra->Tile(6)->click();
    modificadors = Qt::ControlModifier;
    finestra->Tile(6)->click();  // the calculator has no Ctrl command
    modificadors = Qt::NoModifier;
    // Of the three clicks just the plain one ran the command; with Shift or Ctrl held the tile did
    // not fall back to it.
    EXPECT_EQ(executades, QList<int>{1043});

    // F5 runs its tile, but not while a document window is active.
    QTest::keyClick(finestra.get(), Qt::Key_F5);
    EXPECT_EQ(executades, (QList<int>{1043, 1016}));
    // The MDI area takes ownership of the subwindow it creates around the bare widget, so nothing
    // is deleted by hand here.
    auto* filla = finestra->AreaMDI()->addSubWindow(new QWidget);
    filla->setWindowTitle(QStringLiteral("Empresas"));
    filla->show();
    finestra->AreaMDI()->setActiveSubWindow(filla);
    QTest::keyClick(finestra.get(), Qt::Key_F5);
    EXPECT_EQ(executades, (QList<int>{1043, 1016}));
    CapturaFinestra(finestra.get(), QStringLiteral("MainF_Tiles"));
}

TEST_F(MainWindow, CommandsWithoutAWindowStayHidden)
{
    for (int tag : {1011, 1012, 1044, 1060})
        EXPECT_FALSE(finestra->AccioMenu(tag)->isVisible()) << tag;
    for (int tag : {1010, 1015, 1016, 1017, 1018, 1030, 1031, 1032, 1041, 1042, 1043, 1051})
        EXPECT_TRUE(finestra->AccioMenu(tag)->isVisible()) << tag;
    EXPECT_FALSE(finestra->AccioMenu(1001)->isVisible());  // empty "Ficheros"
    EXPECT_TRUE(finestra->AccioMenu(1000)->isVisible());
    EXPECT_TRUE(finestra->AccioMenu(1008)->isVisible());
    // Running one through its number does nothing either.
    EXPECT_TRUE(finestra->ExecutaComandaMenu(1044, nullptr));
    // The answer tells whether the number is known, not whether anything ran: 1044 gives true
    // although it does nothing, and 4242, which no command has, gives false.
    EXPECT_FALSE(finestra->ExecutaComandaMenu(4242, nullptr));
}

TEST_F(MainWindow, RightsEnableAndDisableMenuItems)
{
    // Each command is defined with its permitted levels followed by its starting one: none for
    // 1043, total for 1018. The rights object is never handed the window; the test calls
    // AjustaConfiguracioCarregada after each change to carry the levels over to the menu items.
    tM72DretsAcces drets;
    drets.DefineixAcces(1043, {AcNingun, AcTotal}, AcNingun, {aoTancada, aoOberta});
    drets.DefineixAcces(1018, {AcNingun, AcTotal}, AcTotal, {aoTancada, aoOberta});
    drets.AjustaConfiguracioCarregada();
    EXPECT_FALSE(finestra->AccioMenu(1043)->isEnabled());
    EXPECT_TRUE(finestra->AccioMenu(1018)->isEnabled());
    int calculadora = 0;
    // An action is bound while the command is denied, so the count of 0 comes from the rights and
    // not from a missing action.
    finestra->PosaAccioComanda(1043, [&](QObject*) { ++calculadora; });
    finestra->ExecutaComandaPrograma(1043, nullptr);
    EXPECT_EQ(calculadora, 0);
    drets.ModificaAcces(1043, AcTotal);
    drets.AjustaConfiguracioCarregada();
    EXPECT_TRUE(finestra->AccioMenu(1043)->isEnabled());
    finestra->ExecutaComandaPrograma(1043, nullptr);
    EXPECT_EQ(calculadora, 1);
}

TEST_F(MainWindow, MessagesReachTheWindow)
{
    mostra(1280, 900);
    auto* a = finestra->AreaMDI()->addSubWindow(new QWidget);
    // The ampersand and the trailing space are there on purpose: the window list must show the
    // plain "Empresas", without a mnemonic or stray blank.
    a->setWindowTitle(QStringLiteral("&Empresas "));
    a->show();
    auto* b = finestra->AreaMDI()->addSubWindow(new QWidget);
    b->setWindowTitle(QStringLiteral("Usuarios"));
    b->show();
    glob.RegistraFillaMDI(a);
    glob.RegistraFillaMDI(b);
    finestra->AreaMDI()->setActiveSubWindow(b);
    // sendEvent delivers at once and does not take ownership, so the message can live on the stack
    // and be sent a second time further down.
    tM72Missatge refa(M72MSG_RefaMenuFinestres);
    QCoreApplication::sendEvent(finestra.get(), &refa);
    const QList<QAction*> accions = finestra->MenuDeTag(1008)->actions();
    // The two children are expected at positions 4 and 5, in the order they were registered.
    // Changing the number of fixed items placed before them shifts both indexes as well as the
    // total.
    ASSERT_EQ(accions.size(), cItemsFixosVentanas + 2);
    EXPECT_EQ(accions[4]->text(), QStringLiteral("Empresas"));
    EXPECT_FALSE(accions[4]->isChecked());
    EXPECT_TRUE(accions[5]->isChecked());
    CapturaFinestra(finestra.get(), QStringLiteral("MainF_Finestres"));

    // "Cerrar Todas" closes every child; the list is then down to its fixed items.
    finestra->ExecutaComandaMenu(1051, nullptr);
    EXPECT_TRUE(finestra->AreaMDI()->subWindowList().isEmpty());
    QCoreApplication::sendEvent(finestra.get(), &refa);
    EXPECT_EQ(finestra->MenuDeTag(1008)->actions().size(), cItemsFixosVentanas);

    // The command guard is down again after 1125.
    bool durant = false;
    // The flag is sampled from inside the command, the one moment it should be up; after sendEvent
    // returns it must be down again.
    finestra->PosaAccioComanda(1043, [&](QObject*) { durant = glob.SemaforImpedirDestruccioFillaMDI; });
    tM72Missatge comanda(M72MSG_ExecutaComanda, 1043);
    QCoreApplication::sendEvent(finestra.get(), &comanda);
    EXPECT_TRUE(durant);
    EXPECT_FALSE(glob.SemaforImpedirDestruccioFillaMDI);
}

TEST_F(MainWindow, MailTimerKeepsTheEarliest)
{
    const QDateTime ara(QDate(2026, 12, 17), QTime(10, 0));
    // A fixed clock makes the intervals exact. With no mail announced the interval is -1, meaning
    // that no timer is set.
    finestra->Rellotge = [&] { return ara; };
    EXPECT_EQ(finestra->IntervalTimerCorrespondencia(), -1);
    finestra->AvisCorrepondenciaPendent(QStringLiteral("20261218160000"));
    // The mail is due in 30 hours, or 108000000 ms, but the wait is capped at one second under a
    // day: 86400000 - 1000 = 86399000.
    EXPECT_EQ(finestra->IntervalTimerCorrespondencia(), 86399000);
    finestra->AvisCorrepondenciaPendent(QStringLiteral("20261217100500"));
    // 10:05 is five minutes away, 5 * 60 * 1000 = 300000, and replaces the longer wait. The later
    // notice for 11:00 would need 3600000 and so leaves it alone.
    EXPECT_EQ(finestra->IntervalTimerCorrespondencia(), 300000);
    finestra->AvisCorrepondenciaPendent(QStringLiteral("20261217110000"));
    EXPECT_EQ(finestra->IntervalTimerCorrespondencia(), 300000);
}

TEST_F(MainWindow, ProcessWindowsTakeTheMenuGroupOfTheirCommand)
{
    // Transformar Empresas (1035) and the calculator (1043) sit in Utilidades and Accesorios.
    const QString utilitats = glob.Idioma->LlegeixText(1006);
    ASSERT_FALSE(utilitats.isEmpty());
    EXPECT_EQ(TextGrupMenu(1035), utilitats);
    EXPECT_EQ(TextGrupMenu(1043), glob.Idioma->LlegeixText(1007));
    // A command in no menu is its own group; correspondence always is.
    EXPECT_EQ(TextGrupMenu(1044), glob.Idioma->LlegeixText(1044));
    // The window is destroyed early to see what TextGrupMenu answers without one. The reset in
    // TearDown then finds an empty pointer and does nothing.
    finestra.reset();
    EXPECT_EQ(TextGrupMenu(1035), QString()) << "the hook goes with the main window";
}
