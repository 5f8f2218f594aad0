/*
 * Tests of what the main window does with keys, the wheel, logo clicks and a request to close.
 * Keys and wheel turns are sent to the system window, so they take the path of real input and meet
 * the application hook before a widget. Two lists tell the outcome: the probe's keys are those
 * that got past the hook, and executades holds the commands that ran. The close tests put a fake
 * spooler and a fixed print count behind the window and answer its question boxes in turn.
 */
#include "M72.Finestres.Main.h"

#include "ApplicationMessageHook.h"
#include "Buttons.h"
#include "CapturaFinestres.h"
#include "M72.GLOB.h"
#include "MessageBox.h"
#include "PassiveControls.h"
#include "WindowOpeningRules.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A focused widget in the main window that records the keys it gets (not the modifiers).
class Sonda : public QWidget {
public:
    explicit Sonda(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
    QList<int> Tecles;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Control && event->key() != Qt::Key_Alt && event->key() != Qt::Key_Shift)
            Tecles << event->key();
        // Ignoring the event sends it on to the parents, which is how an Esc noted here still
        // reaches the main window.
        event->ignore();
    }
};

// Tiles: F5 1016, F6 1043, F7 1019, F8 1041, F9 1044, F10 1045 (programmed keys), F11 1050.
const QString kTilesTeclesProgramades = QStringLiteral("010102030507040600");

class MainWindowHook : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This global is left true by a close that succeeds, so it is reset before and after a
        // test.
        TancantPrograma = false;
        glob.PosaPrograma(QStringLiteral("TAXORA7"));
        glob.DataCompilacioPrograma = QStringLiteral("03/01/19");
        ASSERT_TRUE(glob.Idioma->ObraLlibreria(QStringLiteral("TX"), false, 1, QStringLiteral(TAXORA_TEXTS_DIR)));
        finestra = std::make_unique<TM72MainF>();
        // A fixed answer of no modifiers keeps the real keyboard's state out of the tests.
        finestra->Modificadors = [] { return Qt::KeyboardModifiers(); };
        // The tag is captured by value, so each action notes its own command.
        for (int tag : {1016, 1017, 1043, 1045})
            finestra->PosaAccioComanda(tag, [this, tag](QObject*) { executades << tag; });
        finestra->resize(1280, 900);
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        QCoreApplication::processEvents();
        // Drops whatever ran while the window was opening, so the list starts empty for the test.
        executades.clear();
        // The viewport owns the probe, which goes with the window in TearDown.
        sonda = new Sonda(finestra->AreaMDI()->viewport());
        sonda->setGeometry(10, 10, 100, 100);
        sonda->show();
        finestra->activateWindow();
        sonda->setFocus();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        finestra.reset();
        TancantPrograma = false;
    }

    QWindow* finestraSistema() const { return finestra->windowHandle(); }

    void rodaAmbAlt()
    {
        // An angle of 120 is one notch of a usual wheel.
        QWheelEvent roda(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::AltModifier,
                         Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(finestraSistema(), &roda);
        QCoreApplication::processEvents();
    }

    tM72GLOB glob{QStringList{}};
    std::unique_ptr<TM72MainF> finestra;
    Sonda* sonda = nullptr;
    QList<int> executades;
};

TEST_F(MainWindowHook, AltAfterTheWheelLeavesTheMenuBarInactive)
{
    QTest::keyPress(finestraSistema(), Qt::Key_Alt, Qt::AltModifier);
    rodaAmbAlt();
    // The wheel turn raises this flag while Alt is down. The release uses it to keep the menu bar
    // inactive and then lowers it, so the next Alt alone works again.
    EXPECT_TRUE(finestra->HookAplicacio()->RodaAmbAlt());
    QTest::keyRelease(finestraSistema(), Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra->menuBar()->activeAction(), nullptr);
    EXPECT_FALSE(finestra->HookAplicacio()->RodaAmbAlt());

    // Alt alone still reaches the menu bar.
    QTest::keyPress(finestraSistema(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(finestraSistema(), Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::processEvents();
    EXPECT_NE(finestra->menuBar()->activeAction(), nullptr);
}

TEST_F(MainWindowHook, CtrlF6RunsTheF6TileOnceOnTheRelease)
{
    finestra->CarregaIconesiShortCuts(kTilesTeclesProgramades);
    QTest::keyPress(finestraSistema(), Qt::Key_F6, Qt::ControlModifier);
    // The press is held back and the command waits for the release; a list of exactly one 1043
    // then shows it did not run twice.
    EXPECT_TRUE(executades.isEmpty());
    QTest::keyRelease(finestraSistema(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(executades, QList<int>{1043});
    EXPECT_TRUE(sonda->Tecles.isEmpty());
}

TEST_F(MainWindowHook, F10StopsAtTheHookOnlyWithProgrammedKeys)
{
    // F10 holds the programmed keys: neither F10 nor Alt+F10 goes on.
    finestra->CarregaIconesiShortCuts(kTilesTeclesProgramades);
    // Without this the checks below would prove nothing: the hook stops F10 because its tile holds
    // 1045.
    ASSERT_EQ(finestra->Tile(10)->property("Tag").toInt(), 1045);
    QTest::keyClick(finestraSistema(), Qt::Key_F10);
    QTest::keyClick(finestraSistema(), Qt::Key_F10, Qt::AltModifier);
    EXPECT_TRUE(sonda->Tecles.isEmpty());
    // SetUp gave 1045 an action, so an empty list means the key was stopped without running the
    // command.
    EXPECT_TRUE(executades.isEmpty());
    EXPECT_EQ(finestra->menuBar()->activeAction(), nullptr);

    // A disabled tile, or another command, lets the key through.
    finestra->Tile(10)->setEnabled(false);
    QTest::keyClick(finestraSistema(), Qt::Key_F10);
    EXPECT_EQ(sonda->Tecles, QList<int>{Qt::Key_F10});
    finestra->Tile(10)->setEnabled(true);
    // Differs from the constant in the seventh pair, 01 for 04, which leaves F10 without the
    // programmed keys.
    finestra->CarregaIconesiShortCuts(QStringLiteral("010102030507010600"));
    QTest::keyClick(finestraSistema(), Qt::Key_F10);
    // The probe's list is not cleared in between, so the second key that gets through makes two
    // entries.
    EXPECT_EQ(sonda->Tecles, (QList<int>{Qt::Key_F10, Qt::Key_F10}));
}

TEST_F(MainWindowHook, EscClearsTheRegisteredReferencesAndHidesAHelpHint)
{
    // With a help hint shown Esc only hides it.
    bool anullat = false;
    RegistraAnullacio([&] { anullat = true; });
    bool hintVisible = true;
    // The hook's two services are replaced by lambdas over a local flag: hiding the hint sets it
    // to false, which also prepares the second half of the test.
    finestra->HookAplicacio()->Serveis.HintAjudaVisible = [&] { return hintVisible; };
    finestra->HookAplicacio()->Serveis.AmagaHintAjuda = [&] { hintVisible = false; };
    QTest::keyClick(finestraSistema(), Qt::Key_Escape);
    EXPECT_TRUE(anullat);
    // A registration serves once: Esc calls it and empties the list, so the second half has to
    // register again.
    EXPECT_EQ(NombrePuntersRegistrats(), 0);
    EXPECT_FALSE(hintVisible);
    EXPECT_TRUE(sonda->Tecles.isEmpty());
    EXPECT_TRUE(finestra->isVisible());

    // Without one Esc goes on to the focused control; one it leaves reaches the empty main window,
    // which asks before the program ends.
    anullat = false;
    RegistraAnullacio([&] { anullat = true; });
    QString pregunta;
    // Armed before the key is sent, since the question opens while the key is being handled.
    // Answering No is what keeps the window open.
    ResponModal("TM72DLGF", [&pregunta](QWidget* parCaixa) {
        auto* caixa = static_cast<TM72DLGF*>(parCaixa);
        pregunta = caixa->Texto->toPlainText();
        caixa->No->click();
    });
    QTest::keyClick(finestraSistema(), Qt::Key_Escape);
    EXPECT_TRUE(anullat);
    EXPECT_EQ(sonda->Tecles, QList<int>{Qt::Key_Escape});
    EXPECT_EQ(pregunta, QStringLiteral("¿Desea salir del programa?"));
    EXPECT_TRUE(finestra->isVisible());
}

TEST_F(MainWindowHook, LogoClicks)
{
    const QPoint centre = finestra->Logo()->rect().center();
    // "Servicios y Herramientas" has no window yet: hidden, a click does nothing and shows nothing.
    ASSERT_FALSE(finestra->AccioMenu(1062)->isVisible());
    QTest::mouseClick(finestra->Logo(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseClick(finestra->Logo(), Qt::RightButton, Qt::NoModifier, centre);
    QTest::mouseClick(finestra->Logo(), Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier,
                      centre);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(executades.isEmpty());

    // Once it has one, a plain click runs it; the right button and, without a company, the
    // three modifiers run nothing else.
    finestra->PosaAccioComanda(1062, [this](QObject*) { executades << 1062; });
    QTest::mouseClick(finestra->Logo(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseClick(finestra->Logo(), Qt::RightButton, Qt::NoModifier, centre);
    EXPECT_EQ(executades, QList<int>{1062});
    QTest::mouseClick(finestra->Logo(), Qt::LeftButton, Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier,
                      centre);
    // The second 1062 comes from the click with the three modifiers, which without a company acts
    // like a plain one; the right click added nothing.
    EXPECT_EQ(executades, (QList<int>{1062, 1062}));
}

TEST_F(MainWindowHook, LetterheadCommandsStayHidden)
{
    for (int tag : {1026, 1027, 1029, 1036, 1037, 1038}) {
        EXPECT_FALSE(finestra->AccioMenu(tag)->isVisible()) << tag;
        // The command reports true although its menu entry is hidden, and it must not open a box.
        EXPECT_TRUE(finestra->ExecutaComandaMenu(tag, nullptr));
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// ---- Close query

class Spooler : public tM72SpoolerCorrespondencia {
public:
    // 12 counts as a message in progress and holds up the close; the test sets -1 to end the wait.
    qint64 Missatge = 12;
    bool Aturat = false;
    qint64 MissatgeEnCurs() const override { return Missatge; }
    // Notes the call but leaves the message in progress, so stopping the spooler and waiting for
    // it can be checked apart.
    void NoProcessisMesMissatges() override { Aturat = true; }
};

// Answers the question boxes in turn with parRespostes (true: Yes), noting their texts; the
// first one is grabbed as parCaptura.
void respon(QStringList& parTexts, QList<bool> parRespostes, const QString& parCaptura = QString())
{
    if (parRespostes.isEmpty())
        return;
    // The lambda owns a copy of the answers and takes one from the front. With {true, false} the
    // first box gets Yes, {false} is passed on for the second, and the empty list then ends the
    // chain.
    ResponModal([&parTexts, parRespostes, parCaptura](QWidget* parModal) mutable {
        auto* caixa = qobject_cast<TM72DLGF*>(parModal);
        ASSERT_NE(caixa, nullptr);
        parTexts << caixa->Texto->toPlainText();
        EXPECT_EQ(caixa->windowTitle(), QStringLiteral("TAXORA7"));
        if (!parCaptura.isEmpty())
            CapturaFinestra(parModal, parCaptura);
        const bool si = parRespostes.takeFirst();
        (si ? caixa->Si : caixa->No)->click();
        // Arms the next answer while still inside this box's handler, before control returns to
        // the code that may open another question. No capture name is passed, so later boxes are
        // not grabbed.
        respon(parTexts, parRespostes);
    });
}

TEST_F(MainWindowHook, QueuedPrintsAndMailAskBeforeClosing)
{
    glob.OnDonaDocumentsCuaImpressio = [] { return 2; };
    Spooler spooler;
    finestra->CorrespondenciaProcessadorSpooler = &spooler;
    const QString text1028 = glob.Idioma->LlegeixSenseHint(1028);
    const QString text1048 = glob.Idioma->LlegeixSenseHint(1048);
    // An empty text would match an empty box, so both must exist before they are compared.
    ASSERT_FALSE(text1028.isEmpty());
    ASSERT_FALSE(text1048.isEmpty());

    // No to the prints: open, and nothing asked about the mail.
    QStringList texts;
    // One answer is armed, so a second question would find nobody to answer it; the list of texts
    // confirms that it was not asked.
    respon(texts, {false}, QStringLiteral("MainF_Pregunta1028"));
    EXPECT_FALSE(finestra->close());
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(texts, QStringList{text1028});
    EXPECT_FALSE(spooler.Aturat);
    EXPECT_FALSE(TancantPrograma);

    // Yes, then No about the mail: still open, the spooler untouched.
    texts.clear();
    respon(texts, {true, false});
    EXPECT_FALSE(finestra->close());
    EXPECT_EQ(texts, (QStringList{text1028, text1048}));
    EXPECT_FALSE(spooler.Aturat);

    // Yes to both: the spooler is stopped and waited for until its thread lets go.
    int esperes = 0;
    // Replaces the real wait. The fourth call sets the message to -1, so the close must ask for
    // exactly four waits of 100 ms.
    finestra->EsperaSpooler = [&](int parMs) {
        EXPECT_EQ(parMs, 100);
        if (++esperes == 4)
            spooler.Missatge = -1;
    };
    respon(texts, {true, true});
    EXPECT_TRUE(finestra->close());
    EXPECT_TRUE(spooler.Aturat);
    EXPECT_EQ(esperes, 4);
    EXPECT_TRUE(TancantPrograma);
}

TEST_F(MainWindowHook, ModesCloseWithoutQuestions)
{
    glob.OnDonaDocumentsCuaImpressio = [] { return 2; };
    // Two documents are queued, which would normally raise the print question; this flag skips it,
    // and no answer is armed here.
    finestra->TancarProgramaSenseCapPregunta = true;
    EXPECT_TRUE(finestra->close());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
