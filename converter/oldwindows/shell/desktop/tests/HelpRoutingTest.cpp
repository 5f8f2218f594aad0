// Help requests after the old program's start: F1 on a control with a topic of its own shows the
// topic as a hint under it first (any other key takes it away, F1 again opens the help), the F1
// button of an old window opens the docked help viewer on its context, F1 in the headers editor
// (a report window) opens the floating one even while the docked one shows, a close-all request
// does nothing, and the log-in's small-screen measures scale to the screen.

#include "OldProgramSteps.h"

#include "FakePrinterService.h"
#include "HelpRequestRouting.h"
#include "INFOCAP.h"
#include "M61AGE.h"
#include "M61BOTO.h"
#include "M61HELP3F.h"
#include "M61HHINT.h"
#include "W21VisorHTML.h"
#include "M72.Defs.Impressores.h"
#include "M72.Defs.Missatges.h"
#include "PrintQueuePrinters.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

namespace {

// Logs in as user A, sends help requests by real keys and clicks, and checks which viewer or hint
// answers them. The agenda is modal, so its steps sit in a ResponModal callback registered before
// menu item 10199 is triggered; the headers editor is not, and is searched for among the open
// windows. Results are read from AjudaPrincipal, AjudaFlotant, DarrerVisorAjuda and HintAjuda,
// which live outside the windows. SetUp supplies a fake printer service and a company for the
// user, and TearDown puts the shared state back.
class HelpRouting : public OldProgramLogin {
protected:
    void SetUp() override
    {
        OldProgramLogin::SetUp();
        // The factory is shared by the whole test program, so TearDown has to put the ordinary one
        // back. Each printer made here gets a ServeiFals of its own.
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(std::make_shared<ServeiFals>()); };
        Empresa();
        Usuari(QStringLiteral("A"), QStringLiteral("ANA GÓMEZ"), QStringLiteral("CLAU"), {{QStringLiteral("U_EMPRESA"), QStringLiteral("01")}});
    }
    void TearDown() override
    {
        // The headers editor test leaves its window open, so it is closed here. DemanaGuardar goes
        // off first, so that close() does not wait on a question nobody answers.
        for (QWidget* finestra : QApplication::topLevelWidgets())
            if (auto* editor = dynamic_cast<TFInformeCap*>(finestra)) {
                editor->DemanaGuardar = false;
                editor->close();
            }
        CreaImpressoraLlistat() = [] { return std::make_unique<tM72Printer>(); };
        // Drops answers no window has used, which would otherwise reply to a window of the next
        // test.
        OblidaRespostesModals();
        OldProgramLogin::TearDown();
    }
};

TEST_F(HelpRouting, TheF1ButtonOfAnOldWindowOpensTheDockedViewerOnItsContext)
{
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    // Sent before any help is opened: the two null checks prove something only while no viewer has
    // been made.
    EXPECT_EQ(MostraAjudaContext(principal, QString(), kComandaAjudaTancaTot, 500), 0);
    EXPECT_EQ(AjudaPrincipal, nullptr);
    EXPECT_EQ(AjudaFlotant, nullptr);

    ResponModal("TM61FAGE", [](QWidget* parModal) {
        auto* agenda = static_cast<TM61FAGE*>(parModal);
        // A number set by the test itself: finding the viewer on page 5000 shows that the context
        // came from this window.
        agenda->setProperty("HelpContext", 5000);
        agenda->BotoF1->click();
        // Lets a queued help request be handled while the agenda is still open.
        QCoreApplication::processEvents();
        agenda->Cancelar->click();
    });
    principal->ItemMenu(10199)->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(AjudaPrincipal, nullptr);
    EXPECT_TRUE(AjudaPrincipal->isVisible());
    EXPECT_FALSE(AjudaPrincipal->EsSempreFlotant());
    EXPECT_EQ(AjudaPrincipal->PaginaActual, 5000);
    EXPECT_EQ(DarrerVisorAjuda(), AjudaPrincipal);
    CapturaFinestra(AjudaPrincipal, QStringLiteral("help_docked_viewer"));
}

TEST_F(HelpRouting, F1InTheHeadersEditorOpensTheFloatingViewerEvenWithTheDockedOneShowing)
{
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    OnMostraAjudaContext(1);  // the docked viewer shows, asked from the main window
    ASSERT_NE(AjudaPrincipal, nullptr);
    ASSERT_TRUE(AjudaPrincipal->isVisible());

    principal->ItemMenu(3103)->trigger();
    QCoreApplication::processEvents();
    TFInformeCap* editor = nullptr;
    // Triggering the menu item returns no window, so the editor is found by its type; hidden ones
    // are skipped.
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (auto* candidat = dynamic_cast<TFInformeCap*>(finestra); candidat && candidat->isVisible())
            editor = candidat;
    ASSERT_NE(editor, nullptr);
    // activateWindow() only asks the window system, which may answer late or not at all;
    // setActiveWindow() changes Qt's own record. The assertion below stops the test if the editor
    // is still not the active window.
    editor->activateWindow();
    QApplication::setActiveWindow(editor);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), editor);
    const int context = editor->property("HelpContext").toInt();
    ASSERT_NE(context, 0);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_F1);
    QCoreApplication::processEvents();
    ASSERT_NE(AjudaFlotant, nullptr);
    EXPECT_TRUE(AjudaFlotant->isVisible());
    EXPECT_TRUE(AjudaFlotant->EsSempreFlotant());
    EXPECT_EQ(DarrerVisorAjuda(), AjudaFlotant);
    // The docked viewer still stands on page 1, so the request went to the floating one alone.
    EXPECT_EQ(AjudaPrincipal->PaginaActual, 1);
    CapturaFinestra(AjudaFlotant, QStringLiteral("help_floating_viewer_headers_editor"));
}

TEST_F(HelpRouting, F1ShowsTheFocusedControlsTopicAsAHintAndF1AgainOpensTheHelp)
{
    const QString fitxer = QStringLiteral(TAXORA_HELP_FIXTURE);
    // Swaps the extension: "x/help.abc" becomes "x/help.hlp". With no dot, left(-1) returns the
    // whole string and ".hlp" is appended.
    PosaFitxerAjudaAplicacioM61(fitxer.left(fitxer.lastIndexOf(u'.')) + QStringLiteral(".hlp"));
    TM61MainF* principal = Entra(QStringLiteral("A"));
    ASSERT_NE(principal, nullptr);
    QString textHint, paginaAjuda;
    QPoint llocHint, sotaControl;
    int ampladaHint = 0, liniesPeu = 0;
    qreal ampladaPeu = 0;
    // Each flag starts at the opposite of the value expected below, so a callback that never runs
    // fails the test.
    bool ambVisor = true, treuTecla = false, treuMissatge = false, tornaHint = false, treuF1 = true;
    ResponModal("TM61FAGE", [&, principal](QWidget* parModal) {
        auto* agenda = static_cast<TM61FAGE*>(parModal);
        QWidget* control = agenda->Texte;
        control->setProperty("HelpContext", 1202);
        control->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClick(control, Qt::Key_F1);
        // Without a hint the texts stay empty and the checks after the window closes fail, with no
        // null pointer used.
        if (tW21Hint* hint = HintAjuda()) {
            textHint = hint->HtmlViewer->toPlainText();
            llocHint = hint->geometry().topLeft();
            ampladaHint = hint->width();
            // The footer is found by its text, and its layout tells how many lines it was broken
            // into. lineAt(0) needs at least one line, hence the count is tested first.
            const QTextBlock peu = hint->HtmlViewer->document()->find(QStringLiteral("Pulse [F1]")).block();
            if (QTextLayout* disposicio = peu.layout(); disposicio && disposicio->lineCount() > 0) {
                liniesPeu = disposicio->lineCount();
                ampladaPeu = disposicio->lineAt(0).naturalTextWidth();
            }
            CapturaFinestra(hint, QStringLiteral("help_hint_topic"));
        }
        // Where the hint should start: the control's lower left corner in screen coordinates, 2
        // pixels further left. Only x is compared later.
        sotaControl = control->mapToGlobal(QPoint(-2, control->height()));
        ambVisor = AjudaPrincipal && AjudaPrincipal->isVisible();
        QTest::keyClick(control, Qt::Key_Right);
        treuTecla = !HiHaHint();
        // The main window's message 2150 (a combo box's list opening) frees it too.
        QTest::keyClick(control, Qt::Key_F1);
        // postEvent takes ownership of the event, so it must be on the heap and is not deleted
        // here; processEvents then delivers it.
        QCoreApplication::postEvent(principal, new tM72Missatge(M72MSG_AmagaHintAjuda));
        QCoreApplication::processEvents();
        treuMissatge = !HiHaHint();
        // The hint is gone at this point, so this F1 shows it again and the next one finds it
        // shown and opens the help.
        QTest::keyClick(control, Qt::Key_F1);
        tornaHint = HiHaHint();
        QTest::keyClick(control, Qt::Key_F1);
        treuF1 = HiHaHint();
        if (TM61HELP3F* visor = DarrerVisorAjuda(); visor && visor->VisorPagina)
            paginaAjuda = visor->VisorPagina->toPlainText();
        // SAL is off while the memo is being edited, and focus has entered it; Finalitzar ends
        // that, or the modal window would never close.
        if (!agenda->Cancelar->isEnabled())
            agenda->Finalitzar->click();
        agenda->Cancelar->click();
    });
    principal->ItemMenu(10199)->trigger();
    PosaFitxerAjudaAplicacioM61(QString());
    EXPECT_TRUE(textHint.contains(QStringLiteral("Nombre: la razón social tal como figura en la Agencia Tributaria.")))
        << textHint.toStdString();
    EXPECT_TRUE(textHint.contains(QStringLiteral("Pulse [F1] para obtener más ayuda"))) << textHint.toStdString();
    EXPECT_EQ(llocHint.x(), sotaControl.x());
    // The topic shows at the width it was laid out to, the whole footer on one line.
    EXPECT_EQ(liniesPeu, 1);
    EXPECT_GT(ampladaHint, ampladaPeu);
    // At most half the screen and 5 pixels more: 517 on a screen 1024 wide.
    EXPECT_LE(ampladaHint, QGuiApplication::primaryScreen()->geometry().width() / 2 + 5);
    EXPECT_FALSE(ambVisor) << "the first F1 shows only the hint";
    EXPECT_TRUE(treuTecla) << "another key takes the hint away";
    EXPECT_TRUE(treuMissatge);
    EXPECT_TRUE(tornaHint);
    EXPECT_FALSE(treuF1) << "F1 on a shown hint gives it up";
    EXPECT_TRUE(paginaAjuda.contains(QStringLiteral("Nombre: la razón social"))) << paginaAjuda.toStdString();
}

TEST_F(HelpRouting, TheLogInsSmallScreenMeasuresScaleToTheScreen)
{
    const QSize pantalla = QGuiApplication::primaryScreen()->geometry().size();
    // Multiplied before dividing, in whole numbers: at a height of 768, 182 * 768 / 480 is 291.2,
    // cut to 291. Dividing first would give 182 * 1. A screen 320 wide or less keeps 182.
    EXPECT_EQ(EscalaAlcadaPantalla(182), pantalla.width() <= 320 ? 182 : 182 * pantalla.height() / 480);
    // The check above repeats the formula; this one holds it to a fixed number on the one screen
    // size where that number applies.
    if (pantalla == QSize(1024, 768)) {
        EXPECT_EQ(EscalaAlcadaPantalla(182), 291);
    }
}

}  // namespace
