// The framework's windows behind the main window's commands, the macro engine inside the program,
// Print Screen and the print queue, on embedded Firebird and the private MariaDB server.

#include "../../../../app/tests/GlobProva.h"
#include "Buttons.h"
#include "CapturaFinestres.h"
#include "FrameworkWindows.h"
#include "M72.Controls.Hint.h"
#include "M72.Defs.Missatges.h"
#include "M72.Finestres.CuaImpressio.h"
#include "M72.Finestres.Main.h"
#include "M72.Macros.Motor.h"
#include "M72.Menu.Complements.Escriptori.h"
#include "M72.Defs.DretsAcces.h"
#include "M72.Operacions.CanviData.h"
#include "M72.Operacions.ImprimirPantalla.h"
#include "M72.Operacions.InformacionPrograma.h"
#include "M72.Operacions.MacrosFinestra.h"
#include "M72.Operacions.ServeisiEines.h"
#include "M72.Operacions.SeleccioEmpresa.h"
#include "M72.Operacions.UltimesMillores.h"
#include "M72.Finestres.Llista.h"
#include "CompanyListInstall.h"
#include "M72.Llistes.Empreses.h"
#include "M72.TrarF.h"
#include "ReportRender.h"
#include "ReportRunHooks.h"
#include "RichTextEditor.h"
#include "StoredValueCombo.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "TempInstallRoot.h"
#include "TypedEdit.h"
#include "WindowOpening.h"
#include "WinPaths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QCalendarWidget>
#include <QDesktopServices>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrinter>
#include <QSpinBox>
#include <QTableWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <QStatusBar>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

// A top-level window with a typed edit, a password edit and a grid, where macros are typed.
class Escriptori : public QWidget {
public:
    Escriptori()
    {
        setObjectName(QStringLiteral("Escriptori"));
        auto* capa = new QVBoxLayout(this);
        Edit = new tM72Edit(this);
        Edit->setObjectName(QStringLiteral("Edit"));
        Clau = new QLineEdit(this);
        Clau->setObjectName(QStringLiteral("Clau"));
        Clau->setEchoMode(QLineEdit::Password);
        Reixa = new QTableWidget(2, 2, this);
        capa->addWidget(Edit);
        capa->addWidget(Clau);
        capa->addWidget(Reixa);
        // The window filters its own edit so that Intros can count the Return presses sent to it.
        // A line edit shows no character for Return, so without the count a test could not tell
        // whether a macro had pressed it.
        Edit->installEventFilter(this);
        resize(400, 300);
    }
    // The filter sees the key before the edit does and passes on the base class's answer, so
    // counting a Return doesn't take it from the edit. Key_Enter, which Qt reports for the keypad,
    // is not counted.
    bool eventFilter(QObject* parObjecte, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            ++Intros;
        return QWidget::eventFilter(parObjecte, event);
    }
    // The three children belong to the window through their Qt parent and go with it; a test must
    // not use these pointers once the fixture has reset escriptori.
    tM72Edit* Edit;
    QLineEdit* Clau;
    QTableWidget* Reixa;
    // The count runs for the life of the window and is not set back between macros, so a test that
    // checks it has to allow for the Returns of earlier steps.
    int Intros = 0;
};

// The fixture for both engines: a main window with the framework's commands installed, and a
// second window, active and with its edit focused, that receives the keys. The macro engine is a
// singleton that outlives the fixture, so whatever a test or SetUp hangs on it must be taken off
// again.
class FrameworkWindows : public GlobComuTest {
protected:
    // The order matters: program object and texts first, then the open company, then the main
    // window, then the window where macros are typed. A fatal assertion here leaves the later
    // members null, and TearDown copes with that because it only resets them.
    void SetUp() override
    {
        TancantPrograma = false;
        ObraGlobAmbAna();
        // A fatal assertion or a skip inside ObraGlobAmbAna returns from that function alone. This
        // check ends SetUp too; otherwise the next lines would use a program object that may not
        // have been opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(glob->Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        glob->DataCompilacioPrograma = QStringLiteral("03/01/19");
        glob->PosaNomUsuari(QStringLiteral("Ana"));
        glob->PosaDataUsuari(QDateTime(QDate(2019, 3, 14), QTime(9, 0)));
        // With a company open the first show asks nothing.
        glob->CreaEmpresa(QStringLiteral("2018"), QStringLiteral("1"), QString::fromUtf8("Sólo Lectura"));
        ASSERT_TRUE(glob->EmpresaOberta());
        principal = std::make_unique<TM72MainF>();
        // Simulated key events can leave Qt's record of pressed modifiers set after a test. The
        // main window is given a function that reports none, so its behaviour doesn't depend on
        // which test ran before.
        principal->Modificadors = [] { return Qt::KeyboardModifiers(); };
        InstallaFinestresFramework(*principal);
        // The program's start-up installs the companies list as well.
        InstallaLlistaEmpreses();
        // The engine asks for its connection through this function when it loads or stores a
        // macro. The lambda holds the fixture's pointer, so it is valid only until TearDown, which
        // replaces it with nullptr.
        tM72MotorMacros::Instancia().Connexio = [this] { return &context->ConnexioComu(); };
        principal->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(principal.get()));
        escriptori = std::make_unique<Escriptori>();
        escriptori->show();
        escriptori->activateWindow();
        // Macros and simulated keys go to the focused widget, and a widget gets the focus only in
        // the active window. The wait comes before setFocus for that reason, and the last
        // processEvents delivers the pending focus events.
        ASSERT_TRUE(QTest::qWaitForWindowActive(escriptori.get()));
        escriptori->Edit->setFocus();
        QCoreApplication::processEvents();
    }

    // The running macro is stopped while the connection is still there, since stopping a recording
    // stores it in the database. The queue is emptied next so that no macro follows it, and both
    // windows go before the base class takes down the program object they use.
    void TearDown() override
    {
        tM72MotorMacros::Instancia().AturaMacroActiva();
        tM72MotorMacros::Instancia().MacrosPendents.clear();
        tM72MotorMacros::Instancia().Connexio = nullptr;
        escriptori.reset();
        principal.reset();
        GlobComuTest::TearDown();
        TancantPrograma = false;
    }

    // Playback advances through the event loop, and this wait runs that loop for up to five
    // seconds. On a timeout the macro returns from this helper alone, so the calling test goes on
    // to its own expectations, which then show how far the text got.
    void EsperaMacro()
    {
        QTRY_VERIFY_WITH_TIMEOUT(glob->MacrosEstat == tme_Inactiu, 5000);
    }

    // The identifier is a letter for the kind of macro followed by its name: F for a window macro,
    // as in FSaludo, and B for a tile, as in B7. A missing row gives an empty string, which is how
    // a test checks a deletion.
    QString Dades(const QString& parIdent)
    {
        auto fila = context->ConnexioComu().Open(QStringLiteral("SELECT M_DATOS FROM MACROS WHERE M_IDENT=:i"),
                                                 DbParams({{QStringLiteral("i"), parIdent}}));
        return fila->Next() ? fila->Value(0).toString() : QString();
    }

    // As a recording stores it: the text's keys, then the two keys that stopped it.
    void GravaFinestra(const QString& parNom, const QString& parText)
    {
        // Loading turns the last two events of a stored macro into releases. The two presses added
        // below take that place; without them the last events of the text itself would be changed,
        // and the final characters could be lost when played.
        tM72EventsMacro events = tM72Macro::TransformaStringAMacro(parText);
        events << tM72EventMacro{MacroMsg::KeyDown, MacroKey::Control, 29, 0}
               << tM72EventMacro{MacroMsg::SysKeyDown, MacroKey::Alt, 56, 0};
        // A window macro is stored with an empty user, unlike a tile macro, which carries the code
        // of the user who recorded it.
        tM72Macro::GravaMacroaBD(context->ConnexioComu(), tm_MacroFinestra, QString(), parNom, events);
    }

    // Both stay null when SetUp stops early. The typing window is declared last, so it would also
    // be destroyed first, the same order TearDown follows.
    std::unique_ptr<TM72MainF> principal;
    std::unique_ptr<Escriptori> escriptori;
};

TEST_P(FrameworkWindows, AProgrammedTextIsTypedIntoTheFocusedEdit)
{
    tM72MotorMacros& motor = tM72MotorMacros::Instancia();
    // An asterisk at the end of the text is a Return: Ab* types two letters and presses Return
    // once. The playing of a text is finished when the call returns, so nothing waits here.
    motor.ExecutaMacroText(QStringLiteral("Ab*"));
    EXPECT_EQ(escriptori->Edit->text(), QStringLiteral("Ab"));
    EXPECT_EQ(escriptori->Intros, 1);
    // The text goes to whichever widget has the focus, and the Return just typed may have moved
    // it, so the edit is focused again before the second text.
    escriptori->Edit->setFocus();
    escriptori->Edit->clear();
    motor.ExecutaMacroText(QStringLiteral("éÜ@a*b ñ _"));
    // In the middle of a text the asterisk and the at sign are plain characters. The closing
    // underscore types nothing, yet the space before it is kept.
    EXPECT_EQ(escriptori->Edit->text(), QString::fromUtf8("éÜ@a*b ñ "));
    EXPECT_EQ(glob->MacrosEstat, tme_Inactiu);
}

// While a macro records or plays, the main window says so (on a desktop without a notification
// area, on its status line); the line goes when the macro ends.
TEST_P(FrameworkWindows, TheMainWindowSaysWhileAMacroRecordsOrPlays)
{
    // The status line is what the main window uses when there is no notification area. With a tray
    // present the messages would go elsewhere and the checks below would look in the wrong place.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "the offscreen desktop has no notification area";
    const QString gravant = glob->Idioma->LlegeixSenseHint(1110) + u' ' + glob->Programa2();
    const QString reproduint = glob->Idioma->LlegeixSenseHint(1111) + u' ' + glob->Programa2();
    // The bar is looked up at each use, because it may not exist until the first message. The
    // assertion for null has to stay ahead of the first use of the pointer.
    const auto linia = [this]() -> QStatusBar* {
        return principal->findChild<QStatusBar*>(QStringLiteral("LiniaEstatMacros"));
    };
    tM72MotorMacros& motor = tM72MotorMacros::Instancia();
    motor.IniciaGravacioMacro(tm_MacroFinestra, QString(), QStringLiteral("Indicador"));
    ASSERT_NE(linia(), nullptr) << "recording says nothing";
    EXPECT_TRUE(linia()->isVisible());
    EXPECT_EQ(linia()->currentMessage(), gravant);
    QTest::keyClicks(escriptori->Edit, QStringLiteral("ok"));
    // AturaMacroActiva is called directly, so no stop keys are typed. The press and release of End
    // stand at the tail of the recording instead, where loading changes the last two events, and
    // the letters before them are left as typed.
    QTest::keyClick(escriptori->Edit, Qt::Key_End);
    motor.AturaMacroActiva();
    EXPECT_FALSE(linia()->isVisible());

    escriptori->Edit->clear();
    motor.ReprodueixMacroBD(tm_MacroFinestra, QString(), QStringLiteral("Indicador"));
    // A short macro may already have ended when the call returns, so the playing message is
    // checked only if the engine still reports playback. That the line is hidden at the end is
    // checked in both cases.
    if (glob->MacrosEstat == tme_Reprodint) {
        EXPECT_TRUE(linia()->isVisible());
        EXPECT_EQ(linia()->currentMessage(), reproduint);
    }
    EsperaMacro();
    EXPECT_FALSE(linia()->isVisible());
}

TEST_P(FrameworkWindows, ARecordedWindowMacroIsStoredAndPlayedBackButNotThePassword)
{
    tM72MotorMacros& motor = tM72MotorMacros::Instancia();
    motor.IniciaGravacioMacro(tm_MacroFinestra, QString(), QStringLiteral("Saludo"));
    QTest::keyClicks(escriptori->Edit, QStringLiteral("hola"));
    // The focus moves to the password edit with the recording still running. What is typed there
    // must leave no trace, while the recording has to go on when the focus comes back.
    escriptori->Clau->setFocus();
    QTest::keyClicks(escriptori->Clau, QStringLiteral("secreta"));
    escriptori->Edit->setFocus();
    // Shift is held around the letter so that the recording contains its own press and release.
    // Playback needs them to turn the A into a capital, which is the last letter of the expected
    // holaA.
    QTest::keyPress(escriptori->Edit, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(escriptori->Edit, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyRelease(escriptori->Edit, Qt::Key_Shift);
    // The recording ends on two keys the loading turns into releases (the stop keys).
    QTest::keyClick(escriptori->Edit, Qt::Key_End);
    motor.AturaMacroActiva();
    const QString dades = Dades(QStringLiteral("FSaludo"));
    // H (72 + 256 × 35) pressed: the stored form of the Spanish layout.
    EXPECT_TRUE(dades.startsWith(QStringLiteral("[256,9032,35,"))) << dades.toStdString();
    // Nothing of the password: its letters s, c, t would show as their keys.
    for (const char* tecla : {"[256,8019,31,", "[256,11843,46,", "[256,5204,20,"})
        EXPECT_FALSE(dades.contains(QLatin1String(tecla))) << tecla;

    // Both edits are emptied so that what they hold afterwards comes from the playback and not
    // from the typing that was recorded.
    escriptori->Edit->clear();
    escriptori->Clau->clear();
    motor.ReprodueixMacroBD(tm_MacroFinestra, QString(), QStringLiteral("Saludo"));
    EsperaMacro();
    // The plain edit has the focus during playback, so recorded password letters could turn up
    // here instead of in the password edit. The exact text therefore matters as much as the empty
    // password.
    EXPECT_EQ(escriptori->Edit->text(), QStringLiteral("holaA"));
    EXPECT_TRUE(escriptori->Clau->text().isEmpty());
}

TEST_P(FrameworkWindows, AWindowOpeningPausesThePlaybackUntilItHasOpened)
{
    GravaFinestra(QStringLiteral("Largo"), QStringLiteral("abcdefghij"));
    tM72MotorMacros& motor = tM72MotorMacros::Instancia();
    motor.ReprodueixMacroBD(tm_MacroFinestra, QString(), QStringLiteral("Largo"));
    // The playback is still going on right after the call, because its keys are played from the
    // event loop. This assertion guards the rest: on a macro that had already ended, the pause
    // would prove nothing.
    ASSERT_EQ(glob->MacrosEstat, tme_Reprodint);
    // The hooks the opening calls, as installed by the start-up.
    WindowOpeningDetail::PausaMacro();
    EXPECT_TRUE(motor.Pausat());
    // The text is read after the pause, whatever its length by then. Twenty rounds of the event
    // loop must not add a letter to it, and after resuming the full text shows that no key was
    // lost or repeated at the break.
    const QString aturat = escriptori->Edit->text();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(escriptori->Edit->text(), aturat);
    WindowOpeningDetail::ReprenMacro();
    EsperaMacro();
    EXPECT_EQ(escriptori->Edit->text(), QStringLiteral("abcdefghij"));
}

TEST_P(FrameworkWindows, ShiftF4TypesTheProgrammedKeyOnlyInAnEdit)
{
    // The number in the column is the number of the function key: U_TECPRO4 is what Shift+F4
    // types. The row is changed directly in the table, after SetUp has already put the user in
    // place.
    context->ConnexioComu().ExecSQL(QStringLiteral("UPDATE USUARIOS SET U_TECPRO4='Cl. Mayor 1', U_TECPRO2='x*' WHERE U_CODIGO='ANA'"));
    // With the focus on the grid the same key must type nothing, not even into the edit beside it.
    escriptori->Reixa->setFocus();
    QTest::keyClick(escriptori->Reixa, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_TRUE(escriptori->Edit->text().isEmpty());
    escriptori->Edit->setFocus();
    QTest::keyClick(escriptori->Edit, Qt::Key_F4, Qt::ShiftModifier);
    EXPECT_EQ(escriptori->Edit->text(), QStringLiteral("Cl. Mayor 1"));

    // Shift+F1 lists them.
    QStringList mostrades;
    // The answer is set up before the key is pressed, since a modal window holds the calling line
    // until it is closed. The handler runs inside that wait, copies out what the test needs and
    // closes the window. The other modal windows in these tests are handled the same way.
    ResponModal("TM72InfoTMacroTeclaProg", [&mostrades](QWidget* parModal) {
        auto* info = static_cast<TM72InfoTMacroTeclaProg*>(parModal);
        for (tM72Descripcio* camp : info->DF)
            mostrades << camp->Caption();
        CapturaFinestra(parModal, QStringLiteral("InfoTeclesProgramables"));
        info->BotoINT->click();
    });
    QTest::keyClick(escriptori->Edit, Qt::Key_F1, Qt::ShiftModifier);
    // The first place in the list belongs to F2, so place n shows key n + 2: x* for F2 stands
    // first and the street of F4 third. The stored text is listed as it is, with the asterisk not
    // turned into a Return.
    EXPECT_EQ(mostrades, (QStringList{"x*", "", "Cl. Mayor 1", "", "", "", ""}));
}

TEST_P(FrameworkWindows, CtrlAltF7RecordsTheTileMacroWhichF7Plays)
{
    tM72MotorMacros& motor = tM72MotorMacros::Instancia();
    // The engine asks this function whether a function key has a tile that can be programmed; here
    // F7 alone does. It is set back to nullptr at the end, as the engine lives on into the next
    // test.
    motor.TileProgramable = [](int parN) { return parN == 7; };
    QWidget* e = escriptori->Edit;
    const Qt::KeyboardModifiers ca = Qt::ControlModifier | Qt::AltModifier;
    // The chord is sent key by key, as a keyboard would, with the modifiers that are down at each
    // moment. Recording is on by the time F7 is released, so the releases of Alt and Control reach
    // the engine while it is already recording.
    QTest::keyPress(e, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(e, Qt::Key_Alt, ca);
    QTest::keyPress(e, Qt::Key_F7, ca);
    QTest::keyRelease(e, Qt::Key_F7, ca);
    ASSERT_EQ(glob->MacrosEstat, tme_Gravant);
    QTest::keyRelease(e, Qt::Key_Alt, Qt::ControlModifier);
    QTest::keyRelease(e, Qt::Key_Control, Qt::NoModifier);
    QTest::keyClicks(e, QStringLiteral("ok"));
    // The same chord ends the recording. Its Control and Alt presses come while recording is still
    // on and become the last events of the macro; the F7 itself must not be kept.
    QTest::keyPress(e, Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(e, Qt::Key_Alt, ca);
    QTest::keyPress(e, Qt::Key_F7, ca);
    QTest::keyRelease(e, Qt::Key_F7, ca);
    EXPECT_EQ(glob->MacrosEstat, tme_Inactiu);
    QTest::keyRelease(e, Qt::Key_Alt, Qt::ControlModifier);
    QTest::keyRelease(e, Qt::Key_Control, Qt::NoModifier);

    auto fila = context->ConnexioComu().Open(QStringLiteral("SELECT M_USUARIO,M_DATOS FROM MACROS WHERE M_IDENT='B7'"));
    ASSERT_TRUE(fila->Next());
    // The tile's macro belongs to the user who recorded it. The code is trimmed because the column
    // may come back padded with blanks.
    EXPECT_EQ(fila->Value(0).toString().trimmed(), QStringLiteral("ANA"));
    EXPECT_FALSE(fila->Value(1).toString().contains(QStringLiteral(",118+"))) ;
    const tM72EventsMacro carregats =
        tM72Macro::LLegeixMacroDeBD(context->ConnexioComu(), tm_MacroBoto, QStringLiteral("ANA"), QStringLiteral("7"));
    // The low byte of ParamL is the key code and the next byte the scan code, so 9032 & 0xFF gives
    // 72, the H. The code of F7 is 118; left in the macro, it would press the tile's own key again
    // during playback.
    for (const tM72EventMacro& ev : carregats)
        EXPECT_NE(ev.ParamL & 0xFF, 118u);
    // The stop chord's Alt was recorded as a press and comes back from loading as a release.
    // Playback therefore ends with the modifier up and not held over the keys that follow.
    EXPECT_EQ(carregats.last().Message, MacroMsg::SysKeyUp);

    static_cast<QLineEdit*>(e)->clear();
    QTest::keyClick(e, Qt::Key_F7);
    EsperaMacro();
    EXPECT_EQ(escriptori->Edit->text(), QStringLiteral("ok"));
    motor.TileProgramable = nullptr;
}

TEST_P(FrameworkWindows, TheMacroListPlaysTheSelectedInOrderAndDeletesAnApostrophe)
{
    // Empty: one empty row, nothing to play or delete.
    bool buida = false;
    // The flag starts false and is set inside the handler, so the test also fails when the window
    // doesn't open at all.
    ResponModal("TM72MacrosFinestraF", [&buida](QWidget* parModal) {
        auto* llista = static_cast<TM72MacrosFinestraF*>(parModal);
        buida = llista->Noms() == QStringList{QString()} && !llista->SpeedBotoINT->isEnabled()
                && !llista->BotoSUP->isEnabled() && llista->BotoINS->isEnabled() && !llista->BotoFIN->isEnabled();
        llista->reject();
    });
    principal->ExecutaComandaMenu(1040, nullptr);
    EXPECT_TRUE(buida);

    // The macros type one different digit each, so the text in the edit tells which of them were
    // played and in what order.
    GravaFinestra(QStringLiteral("a"), QStringLiteral("1"));
    GravaFinestra(QStringLiteral("b"), QStringLiteral("2"));
    GravaFinestra(QStringLiteral("c"), QStringLiteral("3"));
    GravaFinestra(QStringLiteral("d'Ana"), QStringLiteral("4"));
    QStringList noms;
    ResponModal("TM72MacrosFinestraF", [&noms](QWidget* parModal) {
        auto* llista = static_cast<TM72MacrosFinestraF*>(parModal);
        noms = llista->Noms();
        CapturaFinestra(parModal, QStringLiteral("MacrosFinestra"));
        llista->Reixa->setCurrentCell(3, 0);
        // The deletion asks for confirmation in a window of its own, and its answer has to be
        // waiting before the button is clicked. Row 3 is d'Ana, whose apostrophe would break a
        // statement that pasted the name in between quotes.
        ResponModal([](QWidget* parPregunta) { static_cast<QDialog*>(parPregunta)->done(mr::Yes); });
        llista->BotoSUP->click();
        noms << llista->Noms();
        llista->Reixa->clearSelection();
        llista->Reixa->setCurrentCell(0, 0);
        // The rows are selected backwards, the third before the first. The edit must still end
        // with 13 and not 31: macros are played in the order of the list, not in the order of
        // selection.
        llista->Reixa->selectionModel()->select(llista->Reixa->model()->index(2, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        llista->Reixa->selectionModel()->select(llista->Reixa->model()->index(0, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        llista->SpeedBotoINT->click();
    });
    principal->ExecutaComandaMenu(1040, nullptr);
    // The names before and after the deletion are joined in one list: four, then the three that
    // remain.
    EXPECT_EQ(noms, (QStringList{"a", "b", "c", "d'Ana", "a", "b", "c"}));
    EXPECT_TRUE(Dades(QStringLiteral("Fd'Ana")).isEmpty());
    // Closing the list doesn't by itself guarantee which window becomes active, and playback types
    // into the focused widget, so the edit is made the target again before waiting.
    escriptori->activateWindow();
    escriptori->Edit->setFocus();
    EsperaMacro();
    // Between two queued macros the engine can be idle for a moment while the second is still
    // pending. Waiting for the idle state alone could end there with only the 1 typed, so the
    // queue must be empty as well.
    QTRY_VERIFY_WITH_TIMEOUT(tM72MotorMacros::Instancia().MacrosPendents.isEmpty() && glob->MacrosEstat == tme_Inactiu,
                             5000);
    EXPECT_EQ(escriptori->Edit->text(), QStringLiteral("13"));
}

TEST_P(FrameworkWindows, WhileRecordingTheListOffersOnlyStop)
{
    GravaFinestra(QStringLiteral("a"), QStringLiteral("1"));
    ResponModal("TM72MacrosFinestraF", [](QWidget* parModal) {
        auto* llista = static_cast<TM72MacrosFinestraF*>(parModal);
        // The new-macro window opens from inside the list, so its answer is set up before the
        // button that opens it. Recording is on once both have closed and the menu command has
        // returned.
        ResponModal("TM72MacrosFinestraNovaMacroF", [](QWidget* parNova) {
            auto* nova = static_cast<TM72MacrosFinestraNovaMacroF*>(parNova);
            CapturaFinestra(parNova, QStringLiteral("NovaMacro"));
            nova->ENomMacro->setText(QStringLiteral("  zeta "));
            nova->BotoINT->click();
        });
        llista->BotoINS->click();
    });
    principal->ExecutaComandaMenu(1040, nullptr);
    ASSERT_EQ(glob->MacrosEstat, tme_Gravant);
    QString actual;
    bool nomesAturar = false;
    ResponModal("TM72MacrosFinestraF", [&](QWidget* parModal) {
        auto* llista = static_cast<TM72MacrosFinestraF*>(parModal);
        // The blanks typed around the name are gone: the list shows zeta, with its row as the
        // current one. If no row were current, value would give an empty string and the comparison
        // would fail without reading outside the list.
        actual = llista->Noms().value(llista->Reixa->currentRow());
        nomesAturar = llista->BotoFIN->isEnabled() && !llista->BotoINS->isEnabled() && !llista->BotoSUP->isEnabled()
                      && !llista->SpeedBotoINT->isEnabled();
        llista->BotoFIN->click();
        llista->reject();
    });
    principal->ExecutaComandaMenu(1040, nullptr);
    EXPECT_EQ(actual, QStringLiteral("zeta"));
    EXPECT_TRUE(nomesAturar);
    EXPECT_EQ(glob->MacrosEstat, tme_Inactiu);
}

TEST_P(FrameworkWindows, TheWorkingDateWindowSetsTheDayAndRefreshesTheHeader)
{
    int avisos = 0;
    // The callback counts the changes of date. It refers to a local variable, so it has to be
    // removed before the test ends.
    glob->OnSetDataPrograma = [&avisos] { ++avisos; };
    QString mes;
    ResponModal("TM72CanviDataF", [&mes](QWidget* parModal) {
        auto* f = static_cast<TM72CanviDataF*>(parModal);
        f->FechaTrabajo->setFocus();
        f->FechaTrabajo->clear();
        // The edit's mask places the separators.
        QTest::keyClicks(f->FechaTrabajo, QStringLiteral("050218"));
        // The month is read before the button is pressed, so it shows that the calendar follows
        // the typing and doesn't wait for the accept.
        mes = f->PanelTitulo->text();
        CapturaFinestra(parModal, QStringLiteral("CanviData"));
        f->BotoINT->click();
    });
    principal->ExecutaComandaMenu(1019, nullptr);
    // The month as the calendar names it from the program's texts.
    EXPECT_EQ(mes, QStringLiteral("Febrero de 2018"));
    // SetUp's date had nine o'clock as its time; a day chosen in this window is stored at
    // midnight.
    EXPECT_EQ(glob->DonaDataUsuari(), QDateTime(QDate(2018, 2, 5), QTime(0, 0)));
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(principal->CampData()->Caption(), QStringLiteral("05/02/18"));

    // A text that is no date stops the accept with the edit's message, by Intro and by the button;
    // a date typed with its separators is taken.
    QStringList missatges;
    bool obertaDespres = false;
    ResponModal("TM72CanviDataF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72CanviDataF*>(parModal);
        // One answer serves one message box, so it is set up again before each attempt. If it were
        // not, the second box would stay open and hold the test.
        const auto respon = [&missatges] {
            ResponModal("QMessageBox", [&missatges](QWidget* parCaixa) {
                missatges << static_cast<QMessageBox*>(parCaixa)->text();
                static_cast<QMessageBox*>(parCaixa)->accept();
            });
        };
        f->FechaTrabajo->setFocus();
        f->FechaTrabajo->clear();
        // February 2018 has 28 days, so the 31st fits the edit's mask but is no date. The message
        // quotes the text as it was typed.
        QTest::keyClicks(f->FechaTrabajo, QStringLiteral("31/02/18"));
        respon();
        QTest::keyClick(f->FechaTrabajo, Qt::Key_Return);
        // The message and the return of the focus may come later, through the event loop. Both are
        // waited for, since the next attempt has to start from the edit with the earlier message
        // already counted.
        ASSERT_TRUE(QTest::qWaitFor([&] { return missatges.size() == 1 && f->FechaTrabajo->hasFocus(); }));
        respon();
        QTest::mouseClick(f->BotoINT, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return missatges.size() == 2 && f->FechaTrabajo->hasFocus(); }));
        // Read after the two refusals and before the valid date: the window must still be open
        // with the wrong text in it.
        obertaDespres = f->isVisible();
        f->FechaTrabajo->clear();
        QTest::keyClicks(f->FechaTrabajo, QStringLiteral("15/01/18"));
        QTest::mouseClick(f->BotoINT, Qt::LeftButton);
    });
    principal->ExecutaComandaMenu(1019, nullptr);
    const QString noEsData = QStringLiteral("«31/02/18» no es una fecha.");
    EXPECT_EQ(missatges, (QStringList{noEsData, noEsData}));
    EXPECT_TRUE(obertaDespres);
    EXPECT_EQ(glob->DonaDataUsuari(), QDateTime(QDate(2018, 1, 15), QTime(0, 0)));
    // Two notices for two accepted dates: the refused attempts in between told nobody of a change.
    EXPECT_EQ(avisos, 2);
    glob->OnSetDataPrograma = nullptr;
}

TEST_P(FrameworkWindows, ProgramInformationNamesTheServersEngine)
{
    QString versio;
    ResponModal("TM72InformacionProgramaF", [&versio](QWidget* parModal) {
        auto* f = static_cast<TM72InformacionProgramaF*>(parModal);
        versio = f->VersionServidor->text();
        CapturaFinestra(parModal, QStringLiteral("InformacionPrograma"));
        f->BotoESC->click();
    });
    principal->ExecutaComandaMenu(1063, nullptr);
    // The version text begins with a mark for the engine, so the expected prefix is taken from the
    // parameter the test runs with.
    EXPECT_TRUE(versio.startsWith(GetParam() == te_MySql ? QStringLiteral("MY ") : QStringLiteral("FB ")))
        << versio.toStdString();
    EXPECT_FALSE(versio.contains(QStringLiteral("UDF")));
}

TEST_P(FrameworkWindows, AnAddOnJoinsTheMenuAndRunsWithTheCompanyClosedWhenExclusive)
{
    // In the installation the company databases lie in, so that the company opens again.
    const QDir arrel(winpaths::installRoot());
    const QStringList creats = {QStringLiteral("arguments.txt"), QStringLiteral("endavant"), QStringLiteral("eina.sh"),
                                QStringLiteral("TXCMP_A5.xml"), QStringLiteral("TXCMP_01.xml")};
    // The guard also removes the files when an assertion ends the test early. A description left
    // in this folder could add its entry to the menu of a later test.
    const auto esborra = qScopeGuard([&] {
        for (const QString& nom : creats)
            QFile::remove(arrel.filePath(nom));
    });
    // The stand-in add-on writes its arguments, then waits for the test's go-ahead.
    const QString arguments = arrel.filePath(QStringLiteral("arguments.txt"));
    const QString senyal = arrel.filePath(QStringLiteral("endavant"));
    const QString programa = arrel.filePath(QStringLiteral("eina.sh"));
    {
        // The inner block closes the script before it is run. Its text is then fully written, and
        // Linux refuses to execute a file that is still open for writing.
        QFile script(programa);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes one argument to a line, then sleeps in short steps until the go-ahead
        // file exists. This keeps the add-on running long enough for the test to look at the
        // program meanwhile.
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nwhile [ ! -f '%2' ]; do sleep 0.02; done\n")
                         .arg(arguments, senyal)
                         .toUtf8());
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    auto descripcio = [&arrel](const QString& parNom, const QString& parXml) {
        QFile fitxer(arrel.filePath(parNom));
        ASSERT_TRUE(fitxer.open(QIODevice::WriteOnly));
        fitxer.write(parXml.toUtf8());
    };
    // The code in the file name decides the menu number: A5 gives 101500 and 01 gives 100100. The
    // first entry takes its text from the second description, having no other; the second names a
    // program that doesn't exist and must get no entry.
    descripcio(QStringLiteral("TXCMP_A5.xml"),
               QStringLiteral("<complemento><descripcion_2>Eina</descripcion_2><modulo>%1</modulo>"
                              "<exclusivo>S</exclusivo></complemento>").arg(programa));
    descripcio(QStringLiteral("TXCMP_01.xml"),
               QStringLiteral("<complemento><descripcion_1>Falta</descripcion_1><modulo>NOHIES.EXE</modulo></complemento>"));
    OmplirMenuComplements(*principal);

    QAction* item = principal->AccioMenu(101500);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Eina"));
    EXPECT_TRUE(item->isVisible());
    EXPECT_EQ(principal->AccioMenu(100100), nullptr);
    EXPECT_EQ(glob->DretsAcces->QuinAccesHiHa(101500, false), AcTotal);

    // Both start true, the opposite of what is expected, so the test fails if the timer below has
    // not run while the add-on was working.
    bool empresaDurant = true, principalDurant = true;
    // Triggering the entry waits until the add-on ends, but events are still handled during that
    // wait. The timer fires there, notes the state of the program and creates the file the script
    // is waiting for; without it neither side would go on.
    QTimer::singleShot(0, [&] {
        empresaDurant = glob->EmpresaOberta();
        principalDurant = principal->isEnabled();
        QFile(senyal).open(QIODevice::WriteOnly);
    });
    item->trigger();
    EXPECT_FALSE(empresaDurant);
    EXPECT_FALSE(principalDurant);
    // Once the add-on ends, the same company is open again, number 1, and the main window takes
    // input as before.
    EXPECT_TRUE(glob->EmpresaOberta());
    EXPECT_EQ(context->NumEmpresa().toInt(), 1);
    EXPECT_TRUE(principal->isEnabled());
    QFile escrits(arguments);
    ASSERT_TRUE(escrits.open(QIODevice::ReadOnly));
    const QStringList linies = QString::fromUtf8(escrits.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(linies.size(), 2);
    // The add-on is handed the user first and the parent window's handle second. The password
    // switch must not appear in any argument.
    EXPECT_EQ(linies[0], glob->LUsuari());
    EXPECT_TRUE(linies[1].startsWith(QStringLiteral("/handle_parent=")));
    EXPECT_FALSE(linies.join(u' ').contains(QStringLiteral("/PSW")));
}

TEST_P(FrameworkWindows, ServicesLinksFollowTheMakersSettings)
{
    // The installation root is a temporary folder for this test, so the first opening finds no
    // maker's settings. Links that depend on the maker's web address are disabled then, while 1264
    // works without it.
    TempInstallRoot arrel;
    principal->ExecutaComandaMenu(1062, nullptr);
    auto* serveis = principal->findChild<TM72ServeisiEinesF*>();
    ASSERT_NE(serveis, nullptr);
    EXPECT_FALSE(serveis->Enllacos.value(1258)->isEnabled());
    EXPECT_TRUE(serveis->Enllacos.value(1264)->isEnabled());
    EXPECT_FALSE(serveis->Enllacos.value(1232)->isEnabled());
    serveis->close();
    // The closed window has to be gone before the command is given again; otherwise findChild
    // could return the old one, with the links as they were before the settings file existed.
    QCoreApplication::processEvents();

    QFile ini(arrel.file(QStringLiteral("FABRICANTE.INI")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Fabricante]\nWeb=https://fab.example\n");
    ini.close();
    principal->ExecutaComandaMenu(1062, nullptr);
    serveis = principal->findChild<TM72ServeisiEinesF*>();
    ASSERT_NE(serveis, nullptr);
    EXPECT_TRUE(serveis->Enllacos.value(1258)->isEnabled());
    // The addresses are built from the Web entry with a fixed path for each link added to it.
    EXPECT_EQ(serveis->AdrecaEnllac(1262), QStringLiteral("https://fab.example/intraweb"));
    EXPECT_EQ(serveis->AdrecaEnllac(1244), QStringLiteral("https://fab.example/esp/tutoriales_asistentes_taxora7.php"));
    // E-mail waits for the correspondence sender.
    EXPECT_FALSE(serveis->Enllacos.value(1238)->isEnabled());
    // Only the interval's accept and leave buttons show; the groups reach the window's right edge.
    for (QWidget* boto : std::initializer_list<QWidget*>{serveis->Boto2LinA, serveis->Boto2LinD, serveis->BotoConfig})
        EXPECT_FALSE(boto->isVisible());
    EXPECT_TRUE(serveis->BotoINT->isVisible());
    // The right edge of a rectangle is left + width - 1 in Qt, so a frame that touches the
    // window's edge has width - 1. The margin of 10 pixels leaves room for the layout's border.
    EXPECT_GE(serveis->MarcServeis->geometry().right(), serveis->width() - 10);
    EXPECT_GE(serveis->MarcEinesiUtilitats->geometry().right(), serveis->width() - 10);
    CapturaFinestra(serveis, QStringLiteral("ServeisiEines"));
    serveis->close();
}

TEST_P(FrameworkWindows, ThePrintQueueWindowFollowsTheQueueAndCancelsOnlyTheSelected)
{
    QList<tM72FeinaCuaImpressio> cua = {{QStringLiteral("Modelo 111"), QStringLiteral("1")},
                                              {QStringLiteral("Modelo 115"), QStringLiteral("2")},
                                              {QStringLiteral("Lista de empresas"), QStringLiteral("3")}};
    QStringList anulats;
    // A list in the test takes the place of the print system: one function reads it, the other
    // cancels jobs in it. Both refer to local variables, so the source is emptied at the end of
    // the test.
    tM72FinestraCuaImpressio::PosaFont({[&cua] { return cua; },
                                        [&](const QStringList& parIDs) {
                                            anulats = parIDs;
                                            // The first job stays even if its identifier is asked
                                            // for, as it is the one being printed. The others
                                            // named in the request are removed.
                                            cua.erase(std::remove_if(cua.begin(), cua.end(),
                                                                     [&](const auto& parFeina) {
                                                                         return parIDs.contains(parFeina.ID)
                                                                                && parFeina.ID != cua.first().ID;
                                                                     }),
                                                      cua.end());
                                            // The refresh is posted and not sent because this code
                                            // runs inside the click of the window's own button,
                                            // and a refresh may rebuild or destroy that window. A
                                            // posted event belongs to Qt, which deletes it; the
                                            // sent ones are owned by the caller, hence their
                                            // unique_ptr.
                                            QCoreApplication::postEvent(principal.get(),
                                                                        new tM72Missatge(M72MSG_RefrescaCuaImpressio));
                                        }});
    tM72FinestraCuaImpressio::HiHaSafata = [] { return false; };
    QCoreApplication::sendEvent(principal.get(), std::make_unique<tM72Missatge>(M72MSG_RefrescaCuaImpressio).get());
    tM72FinestraCuaImpressio* finestra = tM72FinestraCuaImpressio::Actual();
    ASSERT_NE(finestra, nullptr);
    // Without a tray the window itself tells the user, leaving the focus where it was.
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->Reixa->rowCount(), 3);
    EXPECT_EQ(finestra->Reixa->item(0, 1)->text(), QStringLiteral("Imprimiendo"));
    CapturaFinestra(finestra, QStringLiteral("CuaImpressio"));
    // Through the selection model: selectRow follows the keyboard modifiers an earlier test may
    // have left pressed.
    finestra->Reixa->selectionModel()->select(finestra->Reixa->model()->index(1, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    finestra->Reixa->selectionModel()->select(finestra->Reixa->model()->index(2, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    finestra->BotoSUP->click();
    // The request has one place for each row, left empty for a row that is not selected. The first
    // job was not chosen, so its place is blank and the positions still match the rows.
    EXPECT_EQ(anulats, (QStringList{"", "2", "3"}));
    QCoreApplication::processEvents();
    // The posted refresh updates the window that was already open. A second window for the same
    // queue would fail here.
    ASSERT_EQ(tM72FinestraCuaImpressio::Actual(), finestra);
    EXPECT_EQ(finestra->Reixa->rowCount(), 1);
    EXPECT_EQ(finestra->Reixa->item(0, 0)->text(), QStringLiteral("Modelo 111"));

    cua.clear();
    // An empty queue destroys the window while the message is being handled, which leaves the
    // plain pointer dangling. The QPointer turns null by itself, so it can still be asked about.
    QPointer<tM72FinestraCuaImpressio> vigilada(finestra);
    QCoreApplication::sendEvent(principal.get(), std::make_unique<tM72Missatge>(M72MSG_RefrescaCuaImpressio).get());
    EXPECT_TRUE(vigilada.isNull());
    EXPECT_EQ(tM72FinestraCuaImpressio::Actual(), nullptr);
    tM72FinestraCuaImpressio::PosaFont({});
}

TEST_P(FrameworkWindows, PrintScreenPrintsTheCaptureAcrossThePrintableWidth)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pantalla.pdf"));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pdf);
    // 550 points of printable width: 11,000 twips.
    impressora.setPageLayout(QPageLayout(QPageSize(QSizeF(650, 800), QPageSize::Point), QPageLayout::Portrait,
                                         QMarginsF(50, 50, 50, 50), QPageLayout::Point));
    // The window takes its printer from this function, here one that writes a PDF. It is reset
    // right after the key because the printer is local to the test.
    TM72IMPPANF::OnDonaImpressora = [&impressora] { return &impressora; };
    QRect desti;
    QSize captura;
    ResponModal("TM72IMPPANF", [&](QWidget* parModal) {
        auto* f = static_cast<TM72IMPPANF*>(parModal);
        captura = f->Image.size();
        CapturaFinestra(parModal, QStringLiteral("ImprimirPantalla"));
        f->Aceptar->click();
        // The target is copied inside the handler, while the window still exists. The width of
        // 11,000 comes from 550 × 20; the height of 8,250 is three quarters of it and fits in the
        // 700 printable points, which are 14,000 twips.
        desti = f->UltimDesti;
    });
    QTest::keyClick(escriptori->Edit, Qt::Key_Print);
    TM72IMPPANF::OnDonaImpressora = nullptr;
    EXPECT_FALSE(captura.isEmpty());
    EXPECT_EQ(desti, QRect(0, 0, 11000, 8250));
    QFile fitxer(pdf);
    ASSERT_TRUE(fitxer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fitxer.readAll().contains("/Image"));
}

TEST_P(FrameworkWindows, TheMainWindowKeepsTheLiveSpellingControlsAndHidesTheHint)
{
    // The controls are registered by address, passed as the message's number. They live on the
    // stack, so each has to be taken off the list before the test ends or the list would keep the
    // address of a dead control.
    QLineEdit a, b;
    QCoreApplication::sendEvent(principal.get(), std::make_unique<tM72Missatge>(M72MSG_CorrectorAfegeixControl, qintptr(&a)).get());
    QCoreApplication::sendEvent(principal.get(), std::make_unique<tM72Missatge>(M72MSG_CorrectorAfegeixControl, qintptr(&b)).get());
    // The same control is added twice, and the list still holds two entries. One removal is then
    // enough to take it out, which leaves b alone.
    QCoreApplication::sendEvent(principal.get(), std::make_unique<tM72Missatge>(M72MSG_CorrectorAfegeixControl, qintptr(&a)).get());
    EXPECT_EQ(ControlsCorrectorRegistrats().size(), 2);
    QCoreApplication::sendEvent(principal.get(), std::make_unique<tM72Missatge>(M72MSG_CorrectorTreuControl, qintptr(&a)).get());
    ASSERT_EQ(ControlsCorrectorRegistrats().size(), 1);
    EXPECT_EQ(ControlsCorrectorRegistrats().first(), &b);
    QCoreApplication::sendEvent(principal.get(), std::make_unique<tM72Missatge>(M72MSG_CorrectorTreuControl, qintptr(&b)).get());
    // Message 2150 is answered (the hint, when there is one, is hidden).
    tM72Missatge amaga(M72MSG_AmagaHintAjuda);
    QCoreApplication::sendEvent(principal.get(), &amaga);
    EXPECT_TRUE(TM72Hint::Actual() == nullptr || !TM72Hint::Actual()->isVisible());
}

// Records the framework messages that reach an object, before its own handling.
class EscoltaMissatges : public QObject {
public:
    // The answer is false, so the message goes on to the object as if nobody were listening. The
    // type is compared before the cast because other events pass through here too.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == tM72Missatge::Tipus()) {
            auto* m = static_cast<tM72Missatge*>(event);
            Rebuts << qMakePair(m->Numero(), qint64(m->WParam()));
        }
        return false;
    }
    QList<QPair<int, qint64>> Rebuts;
};

// Where web links would open: the desktop's handler of http and https, replaced for the test.
class ReceptorUrls : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls its handler by the name of the slot, so the class needs Q_OBJECT and
    // a slot spelled exactly as in setUrlHandler. The addresses are kept in order of arrival and
    // nothing is opened.
    void Obre(const QUrl& parUrl) { Urls << parUrl.toString(); }

public:
    QStringList Urls;
};

TEST_P(FrameworkWindows, TheRichTextEditorOpensOnA4AndLendsItselfToTheSpellChecker)
{
    auto editor = std::make_unique<tM72EditorRTF>();
    // The measures are in twips, 1,440 to the inch: 11,906 × 16,838 is an A4 sheet, and the four
    // margins are about 7, 7, 10 and 15 mm in the order given.
    EXPECT_EQ(editor->Pagina, (rtf::PageSetup{11906, 16838, 397, 397, 567, 850}));
    EXPECT_FALSE(editor->IgnorarSpellCheck());
    EXPECT_EQ(ControlsCorrectorRegistrats().count(editor.get()), 1);
    editor->PosaIgnorarSpellCheck(true);
    EXPECT_TRUE(editor->IgnorarSpellCheck());
    EXPECT_FALSE(ControlsCorrectorRegistrats().contains(editor.get()));
    // Counting and not just looking for the editor shows that taking it back in gives one entry,
    // not a second one.
    editor->PosaIgnorarSpellCheck(false);
    EXPECT_EQ(ControlsCorrectorRegistrats().count(editor.get()), 1);

    // Ctrl+P and Ctrl+O go to the main window as posted 1894 (-1 toggles, -3 checks now) and type nothing.
    EscoltaMissatges escolta;
    // The filter on the main window records the numbers as they arrive. The list must be empty
    // straight after the two keys and filled only once the event loop has run.
    principal->installEventFilter(&escolta);
    editor->resize(300, 120);
    editor->show();
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    editor->setFocus();
    QTest::keyClick(editor.get(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(editor.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(escolta.Rebuts.isEmpty()) << "posted, not sent";
    QCoreApplication::processEvents();
    principal->removeEventFilter(&escolta);
    EXPECT_EQ(escolta.Rebuts, (QList<QPair<int, qint64>>{{M72MSG_CorrectorActiu, -1}, {M72MSG_CorrectorActiu, -3}}));
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    // The same letters without Ctrl are typed as usual, which shows that only the shortcuts are
    // taken away from the text.
    QTest::keyClicks(editor.get(), QStringLiteral("po"));
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("po"));

    // An RTF read, edited and written back: its own page and formats stay, the typed text joins them.
    ASSERT_TRUE(editor->CarregaRTF("{\\rtf1\\ansi\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440"
                                   "{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Estimado {\\b cliente}\\par Atentamente}"));
    EXPECT_EQ(editor->Pagina.PaperWidth, 12240);
    QTextCursor cursor(editor->document());
    // Loading an RTF replaces what was in the editor, so the po typed before is gone. The cursor
    // is then put at the end, where the additions have to go.
    cursor.movePosition(QTextCursor::End);
    editor->setTextCursor(cursor);
    QTest::keyClicks(editor.get(), QStringLiteral(", la "));
    editor->insertPlainText(QString::fromUtf8("asesoría"));
    const QString fitxer = QDir(winpaths::installRoot()).filePath(QStringLiteral("carta.rtf"));
    ASSERT_TRUE(editor->GravaFitxer(fitxer));
    // A second editor reads the file, so the comparison covers what was really written and not
    // what the first one still has in memory.
    tM72EditorRTF llegit;
    ASSERT_TRUE(llegit.CarregaFitxer(fitxer));
    EXPECT_EQ(llegit.toPlainText(), QString::fromUtf8("Estimado cliente\nAtentamente, la asesoría"));
    EXPECT_EQ(llegit.Pagina, (rtf::PageSetup{12240, 15840, 1440, 1440, 1440, 1440}));
    QTextCursor negreta(llegit.document());
    // Estimado and its blank take positions 0 to 8, so cliente starts at 9. A cursor reports the
    // format of the character before it, and at 10 that is the bold c.
    negreta.setPosition(10);
    EXPECT_EQ(negreta.charFormat().fontWeight(), QFont::Bold);
    QString error;
    EXPECT_FALSE(llegit.CarregaFitxer(fitxer + QStringLiteral(".no"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("No se puede leer"))) << error.toStdString();
    CapturaFinestra(editor.get(), QStringLiteral("EditorRTF"));
    editor.reset();
    EXPECT_FALSE(ControlsCorrectorRegistrats().contains(nullptr));
}

TEST_P(FrameworkWindows, TheLatestImprovementsShowTheEditionsDocumentPrintItAndOpenWebLinksOnly)
{
    const QString document = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\NN2018\\TXREV.RTF"));
    QDir().mkpath(QFileInfo(document).absolutePath());
    // QFile::copy doesn't overwrite, so a document left from before would make the copy fail.
    QFile::remove(document);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAXORA_TXREV_RTF), document));
    const auto esborra = qScopeGuard([&] { QFile::remove(document); });
    EXPECT_EQ(TM72UltimesMilloresF::FitxerDocument(), document);

    ASSERT_TRUE(principal->AccioMenu(1061)->isVisible());
    principal->ExecutaComandaMenu(1061, nullptr);
    auto* millores = principal->findChild<TM72UltimesMilloresF*>();
    ASSERT_NE(millores, nullptr);
    // One turn of the event loop lets the work that was put off when the window opened take place
    // before its contents are checked.
    QTest::qWait(0);
    EXPECT_EQ(millores->windowTitle(), TextPrograma(1370));
    EXPECT_TRUE(millores->Texte->isReadOnly());
    EXPECT_TRUE(millores->Texte->toPlainText().startsWith(QString::fromUtf8("Taxora7 - Novedades de la edición 2018")));
    EXPECT_TRUE(millores->BotoFIN->isEnabled());
    EXPECT_EQ(millores->BotoINT->property(tM72Idioma::PropietatTag).toInt(), 5033);
    EXPECT_EQ(millores->BotoINT->toolTip(), QStringLiteral("Salir (Intro)"));
    // The document's sizes at 87 %; its link red.
    QTextFragment enllac;
    // The loops go through the blocks and the runs of equal format inside them, keeping the last
    // one that is a link. If there were none, the fragment would stay invalid and the next
    // assertion would stop the test.
    for (QTextBlock b = millores->Texte->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                enllac = it.fragment();
    ASSERT_TRUE(enllac.isValid());
    EXPECT_EQ(enllac.charFormat().anchorHref(), QStringLiteral("https://sede.agenciatributaria.gob.es"));
    EXPECT_EQ(enllac.charFormat().foreground().color(), QColor(Qt::red));
    EXPECT_DOUBLE_EQ(enllac.charFormat().fontPointSize(), 10 * 0.87);
    CapturaFinestra(millores, QStringLiteral("UltimasMejoras"));

    // A click on the link opens it; other kinds of address never open.
    ReceptorUrls receptor;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &receptor, "Obre");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &receptor, "Obre");
    // The file scheme gets the receiver as well, so that a local address that did open would be
    // counted here and not handed to the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &receptor, "Obre");
    const auto treuReceptors = qScopeGuard([] {
        for (const char* esquema : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(esquema));
    });
    QTextCursor cursor(millores->Texte->document());
    // Two characters into the link, the cursor's rectangle lies over its text. At the very start,
    // the click could fall on the edge between the link and what precedes it.
    cursor.setPosition(enllac.position() + 2);
    millores->Texte->setTextCursor(cursor);
    millores->Texte->ensureCursorVisible();
    QTest::mouseClick(millores->Texte->viewport(), Qt::LeftButton, {}, millores->Texte->cursorRect().center());
    EXPECT_EQ(receptor.Urls, QStringList{QStringLiteral("https://sede.agenciatributaria.gob.es")});
    EXPECT_TRUE(millores->ObreEnllac(QStringLiteral("http://ejemplo.invalid/ayuda")));
    // The last address has no scheme at all. The count afterwards stays at two, the clicked link
    // and the plain http one.
    for (const char* adreca : {"file:///etc/passwd", "mailto:soporte@ejemplo.invalid", "javascript:alert(1)", "ejemplo"})
        EXPECT_FALSE(millores->ObreEnllac(QString::fromLatin1(adreca))) << adreca;
    EXPECT_EQ(receptor.Urls.size(), 2);

    // Printed at its own size on the document's A4 page, by the button and by End.
    const QString pdf = QDir(winpaths::installRoot()).filePath(QStringLiteral("mejoras.pdf"));
    int impressions = 0;
    std::unique_ptr<QPdfWriter> escriptor;
    // A new writer is made for each printing and kept in the test, which counts the requests. It
    // is destroyed before the file is read, so that the PDF is not still held open by it.
    TM72UltimesMilloresF::OnDonaImpressora = [&]() -> QPagedPaintDevice* {
        ++impressions;
        escriptor = std::make_unique<QPdfWriter>(pdf);
        return escriptor.get();
    };
    const auto treuImpressora = qScopeGuard([] { TM72UltimesMilloresF::OnDonaImpressora = nullptr; });
    millores->BotoFIN->click();
    escriptor.reset();
    EXPECT_EQ(impressions, 1);
    QPdfDocument lector;
    ASSERT_EQ(lector.load(pdf), QPdfDocument::Error::None);
    // Twips are twentieths of a point: 11,906 / 20 = 595.3 and 16,838 / 20 = 841.9. The half point
    // allows for the rounding of the page size in the PDF.
    EXPECT_NEAR(lector.pagePointSize(0).width(), 11906 / 20.0, 0.5);
    EXPECT_NEAR(lector.pagePointSize(0).height(), 16838 / 20.0, 0.5);
    EXPECT_TRUE(lector.getAllText(0).text().contains(QStringLiteral("Novedades de la edici"))) << lector.getAllText(0).text().toStdString();
    lector.close();
    millores->Texte->setFocus();
    QTest::keyClick(millores->Texte, Qt::Key_End);
    escriptor.reset();
    EXPECT_EQ(impressions, 2);
    millores->BotoINT->click();
    QCoreApplication::processEvents();
    // The loop run before this may leave a deferred deletion waiting, so it is forced here. If the
    // old window were still a child of the main one, the next findChild could return it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Without the document: an empty page, nothing to print.
    QFile::remove(document);
    principal->ExecutaComandaMenu(1061, nullptr);
    millores = principal->findChild<TM72UltimesMilloresF*>();
    ASSERT_NE(millores, nullptr);
    EXPECT_TRUE(millores->Texte->toPlainText().isEmpty());
    EXPECT_FALSE(millores->BotoFIN->isEnabled());
    // The method is called directly, past the disabled button, to show that it refuses by itself
    // when there is no document. No printer is asked for, so the count stays at two.
    millores->BotoFINClick();
    EXPECT_EQ(impressions, 2);
    millores->close();
}

TEST_P(FrameworkWindows, TheCompanyListListsOneExerciseOrEveryOne)
{
    // Company 3 of 2019 as a creation killed before its last commit leaves it: no INI row. It is
    // no company, and the list leaves it out.
    glob->CreaEmpresa(QStringLiteral("2019"), QStringLiteral("3"), QString::fromUtf8("Sólo Lectura"));
    ASSERT_TRUE(glob->EmpresaOberta());
    glob->ThreadPrincipal->GetConnexioEmpresa().ExecSQL(QStringLiteral("DELETE FROM TXINI"));
    glob->TancaEmpresa(false);
    glob->CreaEmpresa(QStringLiteral("2019"), QStringLiteral("2"), QString::fromUtf8("Sólo Lectura"));
    ASSERT_TRUE(glob->EmpresaOberta());
    {
        // The fields of an entry are separated by character 1. DonaInfoEmpreses completes the
        // entry it is given: the name comes out empty and the mark IN shows that the company is
        // unfinished.
        QStringList info{QStringLiteral("2019") + QChar(1) + QStringLiteral("0003") + QChar(1)};
        context->DonaInfoEmpreses(info, QString());
        ASSERT_EQ(info.join(u'|').replace(QChar(1), u'/'), QStringLiteral("2019/0003//IN"));
    }
    // An exercise of 0 asks for all of them. The expected result has the company from SetUp and
    // number 2 of 2019, but not the unfinished number 3.
    const QStringList totes = FilesLlistaEmpreses(*context, 0);
    const QStringList de2019 = FilesLlistaEmpreses(*context, 2019);
    auto claus = [](const QStringList& parFiles) {
        QStringList c;
        // Only the exercise and the number are kept, and they are sorted, so this comparison
        // doesn't depend on the order in which the companies are found.
        for (const QString& f : parFiles)
            c << f.section(QChar(1), 0, 1).replace(QChar(1), u'/');
        c.sort();
        return c;
    };
    EXPECT_EQ(claus(totes), (QStringList{QStringLiteral("2018/0001"), QStringLiteral("2019/0002")}));
    EXPECT_EQ(claus(de2019), QStringList{QStringLiteral("2019/0002")});
    EXPECT_TRUE(FilesLlistaEmpreses(*context, 2017).isEmpty());
    const QString nom = totes.value(0).section(QChar(1), 2);
    EXPECT_FALSE(nom.isEmpty());

    // The report itself on the master layout, every exercise and then 2019 only.
    RegistraExportacionsRender();
    const QString arxiu = winpaths::toLocal(QStringLiteral("C:\\ZLINE72\\NN2018\\TXlrm.zip"));
    QDir().mkpath(QFileInfo(arxiu).absolutePath());
    QFile::remove(arxiu);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAXORA_ARXIU_MASTER), arxiu));
    for (const char* exercici : {"", "2019"}) {
        tM72Opcions opcions;
        opcions.fPosaValorOpcio(QStringLiteral("NombreDocumento"), QStringLiteral("M72EMPL01"));
        // An invalid QVariant and not an empty text stands for no exercise chosen, which lists
        // every one.
        opcions.fPosaValorOpcio(QStringLiteral("Ejercicio"), *exercici ? QVariant(QString::fromLatin1(exercici)) : QVariant());
        opcions.fPosaValorOpcio(QStringLiteral("Expresion_Orden"), QStringLiteral("EJERCICIO"));
        opcions.fPosaValorOpcio(QStringLiteral("{MostrarOperacionEnProceso}"), QStringLiteral("N"));
        opcions.fPosaValorOpcio(QStringLiteral("{MembreteEnBlanco}"), QStringLiteral("S"));
        QFile pdf(QDir(winpaths::installRoot()).filePath(QStringLiteral("empresas.pdf")));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        tM72DestiLlista desti = tM72DestiLlistaExporta;
        QString errorInforme;
        // The report gives its errors to this function and not to a window, so a failure becomes
        // text the test can show. It refers to a variable of this turn of the loop and is removed
        // before that goes.
        HooksLlista().MissatgeError = [&errorInforme](const QString& parMissatge) { errorInforme = parMissatge; };
        tM72LlistaEmpresesF().ExecutaDocumentSenseOpEnPro(desti, opcions, nullptr, &pdf, nullptr, nullptr);
        HooksLlista().MissatgeError = nullptr;
        pdf.close();
        EXPECT_TRUE(errorInforme.isEmpty()) << errorInforme.toStdString();
        EXPECT_NE(opcions.fBuscaValorOpcio(QStringLiteral("{Listado_No_Ha_Impreso}")).toString(), QStringLiteral("S"));
        QPdfDocument lector;
        ASSERT_EQ(lector.load(pdf.fileName()), QPdfDocument::Error::None) << exercici;
        // Without the program's own faces the text comes out a letter a line: compared without blanks.
        const QString text = lector.getAllText(0).text().remove(QRegularExpression(QStringLiteral("\\s")));
        if (!DirectoriCaptures().isEmpty())
            lector.render(0, (lector.pagePointSize(0) * 1.5).toSize())
                .save(QDir(DirectoriCaptures()).filePath(QStringLiteral("ListaEmpresas_%1.png").arg(*exercici ? exercici : "todas")));
        EXPECT_TRUE(text.contains(QStringLiteral("0002"))) << text.toStdString();
        // Company 0001 belongs to 2018, so it must appear when no exercise is given and be missing
        // when 2019 is asked for. When both are listed, the order by exercise puts it before 0002.
        EXPECT_EQ(text.contains(QStringLiteral("0001")), !*exercici) << exercici << "\n" << text.toStdString();
        if (!*exercici)
            EXPECT_LT(text.indexOf(QStringLiteral("0001")), text.indexOf(QStringLiteral("0002"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("2019"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("0003"))) << text.toStdString();
    }

    // A search for a company (the window in search mode) refuses it with text 590 when it is
    // chosen at once, before the window has filled in its rows; a whole company is answered.
    int exercici = 2019;
    QString numero;
    QString avis;
    ResponModal("TM72EMPLF", [&avis](QWidget* parModal) {
        auto* finestra = qobject_cast<TM72EMPLF*>(parModal);
        ASSERT_NE(finestra, nullptr);
        ResponModal("TM72DLGF", [&avis](QWidget* parCaixa) {
            avis = qobject_cast<TM72DLGF*>(parCaixa)->Texto->toPlainText();
            CapturaFinestra(parCaixa, QStringLiteral("CercaEmpresaNoAcabada"));
            qobject_cast<TM72DLGF*>(parCaixa)->Aceptar->click();
        });
        // Number 3 is chosen straight away, with no turn of the event loop in between, so the
        // window has to look the company up itself. The refusal leaves it open, and number 2 is
        // then accepted in the same window.
        finestra->EditNumEmpresa->setText(QStringLiteral("3"));
        finestra->BotoINT->click();
        EXPECT_TRUE(finestra->isVisible());
        finestra->EditNumEmpresa->setText(QStringLiteral("2"));
        finestra->BotoINT->click();
    });
    EXPECT_EQ(SeleccionaEmpresaExercici(QString(), false, true, false, QStringLiteral("TX"), false, exercici, numero),
              mr::Ok);
    EXPECT_TRUE(avis.startsWith(QString::fromUtf8("La creación de la empresa 0003 del ejercicio 2019 no terminó")))
        << avis.toStdString();
    // The exercise and number come back through the variables passed in, the number filled up to
    // four digits: 2 becomes 0002.
    EXPECT_EQ(exercici, 2019);
    EXPECT_EQ(numero, QStringLiteral("0002"));
    // An unfinished company is refused when chosen, but it can still be deleted.
    EXPECT_TRUE(glob->EsborraEmpresa(QStringLiteral("2019"), QStringLiteral("3")));
}

TEST_P(FrameworkWindows, TheCompanyWindowPrintsTheListAndMovesTheUserToAnotherDrive)
{
    const bool firebird = GetParam() == te_FireBird;
    const QString disc = winpaths::driveFolder(u'E');
    QDir().mkpath(disc);
    // The folder that plays drive E is removed however the test ends, since its mere presence adds
    // the drive to the choices.
    const auto esborra = qScopeGuard([&] { QDir(disc).removeRecursively(); });
    const QString abans = ValorUsuari(QStringLiteral("U_DISCEMP")).toString();
    bool f3 = false, f4 = false;
    QString exerciciLlista, captionLlista;
    QStringList unitats;
    // The value -1 means the drive was not changed, so that an empty list, which gives 0, can be
    // told from a step that did not run.
    int filesDespres = -1;
    // The letter is captured by value because the answer runs after triaDisc has returned, when
    // its parameter no longer exists.
    auto triaDisc = [&unitats](const QString& parLletra) {
        ResponModal("TM72TRARF", [&unitats, parLletra](QWidget* parModal) {
            auto* combo = parModal->findChild<tM72ComboBox*>(QStringLiteral("Disco_en_Servidor"));
            ASSERT_NE(combo, nullptr);
            unitats.clear();
            for (int i = 0; i < combo->count(); ++i)
                unitats << combo->itemText(i);
            // The drive in use is the one offered on both openings: choosing C the first time
            // changes nothing, so the second starts from C as well. ItemsFitxer holds the stored
            // letters in the same positions as the texts shown.
            EXPECT_EQ(combo->ItemsFitxer.value(combo->currentIndex()), QStringLiteral("C"));
            combo->setCurrentIndex(int(combo->ItemsFitxer.indexOf(parLletra)));
            CapturaFinestra(parModal, QStringLiteral("DiscoEmpresas"));
            static_cast<TM72TRARF*>(parModal)->BotoINT->click();
        });
    };
    ResponModal("TM72EMPLF", [&](QWidget* parModal) {
        auto* finestra = static_cast<TM72EMPLF*>(parModal);
        f3 = finestra->BotoF3->isEnabled();
        f4 = finestra->BotoF4->isEnabled();
        ResponModal("TM72LISRF", [&](QWidget* parLlista) {
            auto* llista = static_cast<TM72LISRF*>(parLlista);
            captionLlista = llista->windowTitle();
            exerciciLlista = llista->Panell->ConstrueixOpcionsDialeg().fBuscaValorOpcio(QStringLiteral("Ejercicio")).toString();
            CapturaFinestra(parLlista, QStringLiteral("ListaEmpresasOpciones"));
            llista->BotoESC->click();
        });
        finestra->BotoF4->click();
        // The button is enabled on Firebird alone. On the other engine the window would not open,
        // and an answer set up for it would be left waiting.
        if (f3) {
            // The drive in use: nothing written, the company stays open.
            triaDisc(QStringLiteral("C"));
            finestra->BotoF3->click();
            EXPECT_TRUE(glob->EmpresaOberta());
            EXPECT_EQ(ValorUsuari(QStringLiteral("U_DISCEMP")).toString(), abans);
            triaDisc(QStringLiteral("E"));
            finestra->BotoF3->click();
            filesDespres = finestra->ReixaEmpreses->RowCount();
        }
        finestra->BotoESC->click();
    });
    ObreSeleccioEmpresa(QString(), false);
    EXPECT_TRUE(f4);
    EXPECT_EQ(exerciciLlista, QStringLiteral("2018"));
    EXPECT_FALSE(captionLlista.isEmpty());
    EXPECT_EQ(f3, firebird) << "a drive exists only for Firebird's files";
    if (!firebird)
        return;
    EXPECT_EQ(unitats, (QStringList{TextPrograma(573) + QStringLiteral(" C:"), TextPrograma(573) + QStringLiteral(" E:")}));
    // The new drive is checked in three places: the user's row, the drive the context uses to find
    // companies and its copy of the user's values. They must agree, or part of the program would
    // go on looking in the old drive.
    EXPECT_EQ(ValorUsuari(QStringLiteral("U_DISCEMP")).toString(), QStringLiteral("E"));
    EXPECT_EQ(context->DiscEmpresesFireBird(), QStringLiteral("E"));
    EXPECT_EQ(context->ValorUSU(QStringLiteral("U_DISCEMP")).toString(), QStringLiteral("E"));
    // The open company lies on drive C, so the move to E closes it.
    EXPECT_FALSE(glob->EmpresaOberta());
    EXPECT_EQ(filesDespres, 0) << "drive E holds no companies";
}

// Each test above runs once for each engine in TAXORA_ENGINES, and GetParam tells it which. The
// moc file below is included inside the unnamed namespace because ReceptorUrls is declared there,
// and its generated code has to see the class.
INSTANTIATE_TEST_SUITE_P(FrameworkWindows, FrameworkWindows, TAXORA_ENGINES);

#include "FrameworkWindowsTest.moc"

}  // namespace
