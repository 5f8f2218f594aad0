// The lock keys around a macro's playback on an X display: Caps Lock and Num Lock on before it,
// off while its keys are typed, on again once it has ended. The playback runs in a process of
// its own shown on an Xvfb of the test's own; without Xvfb the case is skipped.

#include "KeyLocks.h"
#include "M72.GLOB.h"
#include "M72.Macros.Motor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Xvfb on the first free display number; it keeps its state when its last client goes.
class ServidorX {
public:
    ServidorX()
    {
        int tub[2];
        if (::pipe(tub) != 0)
            return;
        fProces.setProgram(QStringLiteral("Xvfb"));
        fProces.setArguments({QStringLiteral("-displayfd"), QString::number(tub[1]), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp"), QStringLiteral("-noreset")});
        fProces.setChildProcessModifier([escriptura = tub[1]] { ::fcntl(escriptura, F_SETFD, 0); });
        fProces.start();
        ::close(tub[1]);
        QByteArray numero;
        char c = 0;
        while (fProces.waitForStarted(10000) && ::read(tub[0], &c, 1) == 1 && c != '\n')
            numero += c;
        ::close(tub[0]);
        if (!numero.isEmpty())
            fDisplay = QStringLiteral(":") + QString::fromLatin1(numero);
    }
    ~ServidorX()
    {
        if (fProces.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(fProces.processId()), SIGKILL);
        fProces.waitForFinished();
    }
    const QString& Display() const { return fDisplay; }

private:
    QProcess fProces;
    QString fDisplay;
};

// An edit that notes the lock keys as its first key arrives.
class EditQueMiraBloqueigs : public QLineEdit {
public:
    std::optional<keylocks::tEstatBloqueigs> AlPrimeraTecla;
    bool HaRebut = false;

protected:
    void keyPressEvent(QKeyEvent* parEvent) override
    {
        if (!HaRebut) {
            HaRebut = true;
            AlPrimeraTecla = keylocks::LlegeixBloqueigs();
        }
        QLineEdit::keyPressEvent(parEvent);
    }
};

// Run only by the case below, shown on its display server.
TEST(MacroLockKeys, DISABLED_APlaybackTypesWithTheLockKeysOff)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    tM72GLOB glob{QStringList{}};
    EditQueMiraBloqueigs edit;
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    // A loaded display server may map and focus the window a while after show(): the keys go to
    // the focused widget, so the playback waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    ASSERT_TRUE(QTest::qWaitFor([&edit] { return QApplication::focusWidget() == &edit; }, 5000));
    tM72MotorMacros::Instancia().ExecutaMacroText(QStringLiteral("ab"));
    EXPECT_EQ(edit.text(), QStringLiteral("ab"));
    ASSERT_TRUE(edit.HaRebut);
    ASSERT_TRUE(edit.AlPrimeraTecla.has_value());
    EXPECT_EQ(*edit.AlPrimeraTecla, keylocks::tEstatBloqueigs{}) << "a lock key was on while the macro typed";
    EXPECT_EQ(glob.MacrosEstat, tme_Inactiu);
}

TEST(MacroLockKeys, AfterAPlaybackTheLockKeysAreAsBefore)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "no Xvfb: no X display whose lock keys a program may read and set";
    const ServidorX servidor;
    ASSERT_FALSE(servidor.Display().isEmpty()) << "Xvfb gave no display";
    const std::string display = servidor.Display().toStdString();
    const keylocks::tEstatBloqueigs abans{true, true, false};
    ASSERT_TRUE(keylocks::PosaBloqueigs(abans, display));

    QProcess programa;
    QProcessEnvironment entorn = QProcessEnvironment::systemEnvironment();
    entorn.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorn.insert(QStringLiteral("DISPLAY"), servidor.Display());
    programa.setProcessEnvironment(entorn);
    programa.setProcessChannelMode(QProcess::MergedChannels);
    programa.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"),
                    QStringLiteral("--gtest_filter=MacroLockKeys.DISABLED_APlaybackTypesWithTheLockKeysOff")});
    ASSERT_TRUE(programa.waitForStarted(30000));
    const bool acabat = programa.waitForFinished(60000);
    const QByteArray sortida = programa.readAll();
    if (!acabat) {
        programa.kill();
        programa.waitForFinished(10000);
    }
    ASSERT_TRUE(acabat);
    EXPECT_EQ(programa.exitCode(), 0) << sortida.toStdString();
    EXPECT_TRUE(sortida.contains("[  PASSED  ] 1 test")) << sortida.toStdString();
    EXPECT_EQ(keylocks::LlegeixBloqueigs(display), abans);
}

}  // namespace
