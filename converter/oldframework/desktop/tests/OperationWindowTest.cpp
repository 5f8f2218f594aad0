// The old framework's operation-in-progress window after the converter's start-up: the old
// language texts and look, Escape and Cancel, the beep after 15.552 seconds and none while the
// window is hidden, nested runs, and an exception of the work, which closes the window and
// passes on.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "OperationInProgress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr int kTextConversio = 4215;  // "Conversión de ficheros"
constexpr int kTextOperacio = 109;    // "Procesando, espere por favor..."

// The tests drive time and sound themselves: the window reads the clock from Ara and reports its
// beep by raising Avisos. Long work is played by adding to Ara inside the work, so no test has to
// wait.
class OldOperationWindow : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        PosaRellotgeOperacioEnProces([this] { return Ara; });
        PosaOnAvisOperacioEnProces([this] { ++Avisos; });
    }
    // Both hooks capture this fixture, so they must be removed before it is destroyed; otherwise a
    // later run would call into a dead object.
    void TearDown() override
    {
        PosaRellotgeOperacioEnProces({});
        PosaOnAvisOperacioEnProces({});
        StartedFramework::TearDown();
    }
    // Milliseconds. The starting value has no weight, because the tests depend on the time that
    // passes during a run.
    qint64 Ara = 1000;
    int Avisos = 0;
};

TEST_F(OldOperationWindow, WithoutCancelItShowsTheOldTextsAndEscapeDoesNothing)
{
    // Counts the calls of the work, which must run exactly once for each call of
    // ExecutaAmbFinestraProces.
    int passos = 0;
    const bool resultat = ExecutaAmbFinestraProces(kTextConversio, kTextOperacio, false, [&](TM61OENPRF& parFinestra) {
        ++passos;
        EXPECT_EQ(FinestraProcesM61(), &parFinestra);
        EXPECT_EQ(QApplication::activeModalWidget(), &parFinestra);
        EXPECT_EQ(parFinestra.objectName(), QStringLiteral("M61OENPRF"));
        EXPECT_EQ(parFinestra.windowTitle(), QString::fromUtf8("Conversión de ficheros"));
        EXPECT_EQ(parFinestra.Texto->text(), QStringLiteral("Procesando, espere por favor..."));
        EXPECT_EQ(parFinestra.size(), QSize(378, 127));
        // The button exists even when cancelling is not offered; it is just hidden. That is why
        // Escape has nothing to press below.
        EXPECT_TRUE(BotoCancelarProces(parFinestra)->isHidden());
        auto* animacio = parFinestra.Panell->findChild<TM61Animacio*>(QStringLiteral("Animate"));
        // A failing ASSERT returns from this lambda only. The run then closes its window and the
        // checks after it are still made.
        ASSERT_NE(animacio, nullptr);
        EXPECT_EQ(animacio->ResName, QStringLiteral("M61OPPRO"));
        EXPECT_TRUE(animacio->Active());
        EXPECT_EQ(animacio->geometry(), QRect(0, 18, 32, 32));
        // The screen's middle (give or take the frame): the converter has a module file prefix.
        const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
        EXPECT_LE(std::abs(parFinestra.geometry().center().x() - pantalla.center().x()), 4);
        EXPECT_LE(std::abs(parFinestra.geometry().center().y() - pantalla.center().y()), 4);
        // The operation reports its progress in the message.
        parFinestra.Texto->setText(QStringLiteral("EMPRESA 0042: TXDIA042.DBF"));
        QApplication::processEvents();
        CapturaFinestra(&parFinestra, QStringLiteral("operacion_en_proceso"));
        QTest::keyClick(&parFinestra, Qt::Key_Escape);
        // Events are let through before checking, so that a queued reaction to Escape would show
        // up too.
        QApplication::processEvents();
        EXPECT_FALSE(parFinestra.PolsatCancelar);
        EXPECT_TRUE(parFinestra.isVisible());
    });
    // True means that the work ended without a cancel request.
    EXPECT_TRUE(resultat);
    EXPECT_EQ(passos, 1);
    EXPECT_EQ(FinestraProcesM61(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(OldOperationWindow, CancelIsDisabledAtOnceAndTheWindowStaysUntilTheWorkReturns)
{
    bool visibleDespres = false;
    int registres = 0;
    const bool resultat = ExecutaAmbFinestraProces(kTextConversio, kTextOperacio, true, [&](TM61OENPRF& parFinestra) {
        // Eight pixels taller than the 127 of the window without Cancel.
        EXPECT_EQ(parFinestra.height(), 135);
        EXPECT_TRUE(BotoCancelarProces(parFinestra)->isVisible());
        EXPECT_EQ(BotoCancelarProces(parFinestra)->text(), QStringLiteral("Cancelar"));
        EXPECT_EQ(BotoCancelarProces(parFinestra)->pos(), QPoint(262, 86));
        CapturaFinestra(&parFinestra, QStringLiteral("operacion_en_proceso_cancelar"));
        QTest::mouseClick(BotoCancelarProces(parFinestra), Qt::LeftButton);
        // Checked before any further events are processed: the button is already disabled, so a
        // second click cannot repeat the request.
        EXPECT_FALSE(BotoCancelarProces(parFinestra)->isEnabled());
        // The work sees the request after letting messages through, and ends when it wants.
        while (!parFinestra.PolsatCancelar && registres < 1000) {
            // The limit of 1000 rounds makes a lost cancel request fail the test instead of
            // looping for ever.
            ++registres;
            QApplication::processEvents();
        }
        // Noted inside the work, because the window may not be touched once the run has returned.
        visibleDespres = parFinestra.isVisible();
    });
    // The answer is false although the work returned normally: the cancel request decides it.
    EXPECT_FALSE(resultat);
    EXPECT_TRUE(visibleDespres);
    EXPECT_LT(registres, 1000);
    // Escape presses the shown Cancel button.
    const bool perEscape = ExecutaAmbFinestraProces(kTextConversio, kTextOperacio, true, [](TM61OENPRF& parFinestra) {
        QTest::keyClick(&parFinestra, Qt::Key_Escape);
        QApplication::processEvents();
    });
    EXPECT_FALSE(perEscape);
}

TEST_F(OldOperationWindow, LongWorkEndsWithTheWarningSoundUnlessTheWindowIsHidden)
{
    struct Cas {
        qint64 Durada;
        bool Amagada;
        int Avisos;
    };
    // The limit itself is still silent: 15552 gives no beep and 15553 gives one. The hidden window
    // stays silent even after 60000.
    for (const Cas& cas : {Cas{15552, false, 0}, Cas{15553, false, 1}, Cas{60000, true, 0}}) {
        Avisos = 0;
        ExecutaAmbFinestraProces(kTextConversio, kTextOperacio, false, [&](TM61OENPRF& parFinestra) {
            if (cas.Amagada) {
                // Hidden before the clock moves, so no time has passed yet and hiding does not
                // beep either.
                AmagaFinestraProces();
                EXPECT_TRUE(parFinestra.EsForaDePantalla());
            }
            // Ara is not set back between the cases. The first run goes from 1000 to 16552 and the
            // second starts at 16552, so just the difference can count.
            Ara += cas.Durada;
        });
        EXPECT_EQ(Avisos, cas.Avisos) << cas.Durada << " hidden " << cas.Amagada;
    }
    // Hidden after a long time it beeps as it hides, and comes back to the middle of the screen.
    Avisos = 0;
    ExecutaAmbFinestraProcesTexte(QStringLiteral("Copia"), QStringLiteral("Copiando"), false, [&](TM61OENPRF& parFinestra) {
        EXPECT_EQ(parFinestra.windowTitle(), QStringLiteral("Copia"));
        EXPECT_EQ(parFinestra.Texto->text(), QStringLiteral("Copiando"));
        Ara += 20000;
        AmagaFinestraProces();
        EXPECT_EQ(Avisos, 1);
        // Hiding moves the window far above the screen, which is what EsForaDePantalla reports.
        EXPECT_LT(parFinestra.y(), -9000);
        MostraFinestraProces();
        const int mig = (QGuiApplication::primaryScreen()->geometry().height() - parFinestra.height()) / 2;
        EXPECT_LE(std::abs(parFinestra.y() - mig), 4);
    });
    // One beep came on hiding and one at the end: the window was shown again by then, and its
    // 20000 still count from the start of the run.
    EXPECT_EQ(Avisos, 2);
}

TEST_F(OldOperationWindow, RunsNestAndTheOuterWindowIsCurrentAgain)
{
    // With no run in progress there is no current window. Both calls must cope with that and leave
    // the next run unaffected.
    AmagaFinestraProces();
    MostraFinestraProces();
    TM61OENPRF* exterior = nullptr;
    TM61OENPRF* interior = nullptr;
    QString titolInterior;
    const bool resultat = ExecutaAmbFinestraProces(kTextConversio, kTextOperacio, false, [&](TM61OENPRF& parExterior) {
        exterior = &parExterior;
        // The two texts are swapped against the outer run, so the message read here can only be
        // the inner window's.
        ExecutaAmbFinestraProces(kTextOperacio, kTextConversio, false, [&](TM61OENPRF& parInterior) {
            interior = &parInterior;
            titolInterior = parInterior.Texto->text();
            EXPECT_EQ(FinestraProcesM61(), &parInterior);
            EXPECT_EQ(QApplication::activeModalWidget(), &parInterior);
            EXPECT_EQ(parInterior.objectName(), QStringLiteral("M61OENPRF"));
        });
        EXPECT_EQ(FinestraProcesM61(), &parExterior);
        // Hiding and showing take no window as argument. They act on the current one, which must
        // be the outer window again once the inner run has ended.
        AmagaFinestraProces();
        EXPECT_TRUE(parExterior.EsForaDePantalla());
        MostraFinestraProces();
        EXPECT_FALSE(parExterior.EsForaDePantalla());
    });
    EXPECT_TRUE(resultat);
    // Just the addresses are compared; neither window is used after its run.
    EXPECT_NE(exterior, interior);
    EXPECT_EQ(titolInterior, QString::fromUtf8("Conversión de ficheros"));
    EXPECT_EQ(FinestraProcesM61(), nullptr);
}

// The old window stayed open and answered true: now it closes and the error reaches the caller.
TEST_F(OldOperationWindow, AnErrorOfTheWorkClosesTheWindowAndPassesOn)
{
    bool obertaDurant = false;
    EXPECT_THROW(ExecutaAmbFinestraProces(kTextConversio, kTextOperacio, false,
                                          [&](TM61OENPRF& parFinestra) {
                                              // Kept in a variable outside the lambda, since the
                                              // throw on the next line leaves the work at once.
                                              obertaDurant = parFinestra.isVisible();
                                              throw std::runtime_error("M61QTE : Nombre de fichero incorrecto");
                                          }),
                 std::runtime_error);
    EXPECT_TRUE(obertaDurant);
    // The exception must not skip the clean-up: a window left as current or modal would block the
    // user and disturb later runs.
    EXPECT_EQ(FinestraProcesM61(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The next run works as usual.
    EXPECT_TRUE(ExecutaAmbFinestraProces(kTextConversio, kTextOperacio, false, [](TM61OENPRF&) {}));
}

}  // namespace
