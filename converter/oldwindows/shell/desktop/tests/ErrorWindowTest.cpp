// The old shell's error window as an unhandled error reaches it after the framework's and the
// shell units' start: what it lists, what it writes to the operations log, Retry going on and
// Cancel ending the program.

#include "StartedFramework.h"

#include "CapturaFinestres.h"
#include "M61BOTO.h"
#include "M61ERR.h"
#include "M61VGLOB.h"
#include "M72.Defs.Errors.h"
#include "OperationsLog.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

class ErrorWindow : public StartedFramework {
protected:
    void SetUp() override
    {
        StartedFramework::SetUp();
        Arrenca({});
        InicialitzaUnitatsShell();
    }
    void TearDown() override
    {
        FinalitzaUnitatsShell();
        StartedFramework::TearDown();
    }

    // An error thrown by an event handler, as the program's windows throw them; the window that
    // shows it is answered by parResposta.
    void ErrorEnEsdeveniment(const QString& parMissatge, const std::function<void(TM61ERRF*)>& parResposta)
    {
        bool respost = false;
        ResponModal("TM61ERRF", [&](QWidget* parModal) {
            respost = true;
            parResposta(static_cast<TM61ERRF*>(parModal));
        });
        QTimer::singleShot(0, principal_.get(), [parMissatge] { throw EM72Error(parMissatge); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return respost; }, 10000)) << "the error window did not open";
        QCoreApplication::processEvents();
    }

    QString Registre() const
    {
        QFile fitxer(CamiLocal(M61GLOB->CarpetaArrel + DonaNomRegistreOperacions()));
        return fitxer.open(QIODevice::ReadOnly) ? QString::fromLatin1(fitxer.readAll()) : QString();
    }
};

TEST_F(ErrorWindow, ListsTheErrorLogsItAndRetryGoesOn)
{
    QString detall;
    QString titol;
    ErrorEnEsdeveniment(QStringLiteral("Access violation at address 0040ABCD. Read of address 00000000."),
                        [&](TM61ERRF* finestra) {
                            detall = finestra->MemoDetallat->toPlainText();
                            titol = finestra->windowTitle();
                            CapturaFinestra(finestra, QStringLiteral("error_ejecucion"));
                            finestra->BotoReintentar->click();
                        });
    EXPECT_TRUE(titol.startsWith(QStringLiteral(" Programa"))) << titol.toStdString();
    const QStringList linies = detall.split(u'\n');
    ASSERT_GE(linies.size(), 9) << detall.toStdString();
    // The converter's hosted module heads the program line.
    EXPECT_TRUE(linies[0].startsWith(QStringLiteral("Complemento TX"))) << linies[0].toStdString();
    EXPECT_EQ(linies[7], QStringLiteral("Error : Access violation at Address ?  Read of address 00000000."))
        << linies[7].toStdString();
    EXPECT_TRUE(principal_) << "Retry goes on";

    const QString registre = Registre();
    EXPECT_TRUE(registre.startsWith(QStringLiteral("\r\n\r\n"))) << "a new log starts with two empty lines";
    EXPECT_TRUE(registre.contains(QStringLiteral(" Ventana     : "))) << registre.toStdString();
    EXPECT_TRUE(registre.contains(QStringLiteral("Error : Access violation at Address ?  Read of address 00000000.")));

    // A second error in the run is a multiple one.
    ErrorEnEsdeveniment(QStringLiteral("Segundo fallo"), [&](TM61ERRF* finestra) {
        detall = finestra->MemoDetallat->toPlainText();
        finestra->reject();
    });
    EXPECT_TRUE(detall.contains(QStringLiteral("\nMultiple Error : Segundo fallo"))) << detall.toStdString();
}

TEST_F(ErrorWindow, AMessageForTheUserIsShownPlainlyAndNotLogged)
{
    bool mostrat = false;
    ResponModal("TM61FDLG", [&](QWidget* parModal) {
        mostrat = true;
        static_cast<QDialog*>(parModal)->accept();
    });
    TM61ERRF finestra;
    EXPECT_FALSE(finestra.MostraError(QStringLiteral("\nEl fichero está en uso."), {}));
    EXPECT_TRUE(mostrat) << "the message box did not open";
    EXPECT_TRUE(finestra.MemoDetallat->toPlainText().isEmpty());
    EXPECT_TRUE(Registre().isEmpty());
}

TEST_F(ErrorWindow, EscapeEndsTheProgram)
{
    // The window's threads make a plain fork unsafe: the child runs the binary again.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ResponModal("TM61ERRF", [](QWidget* parModal) { QTest::keyClick(parModal, Qt::Key_Escape); });
            QTimer::singleShot(0, principal_.get(), [] { throw EM72Error(QStringLiteral("Fallo grave")); });
            // The window ends the process; a window that did not would let the wait run out.
            static_cast<void>(QTest::qWaitFor([] { return false; }, 10000));
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "");
}

}  // namespace
