// The lock keys read and set on a display server of the test's own (Xvfb), each state as it was
// set; a display that cannot be reached gives nothing and takes nothing.

#include "KeyLocks.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Xvfb on the first free display number, which it writes once it accepts clients. It keeps its
// state when its last client goes (a display server resets then, lock keys included).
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
            fDisplay = ":" + numero.toStdString();
    }
    ~ServidorX()
    {
        if (fProces.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(fProces.processId()), SIGKILL);
        fProces.waitForFinished();
    }
    const std::string& Display() const { return fDisplay; }

private:
    QProcess fProces;
    std::string fDisplay;
};

TEST(KeyLocks, EachStateSetOnAnXDisplayReadsBackAsSet)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "no Xvfb: no X display to set the lock keys on";
    const ServidorX servidor;
    ASSERT_FALSE(servidor.Display().empty()) << "Xvfb gave no display";
    const keylocks::tEstatBloqueigs estats[] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}, {false, false, false}};
    for (const keylocks::tEstatBloqueigs& estat : estats) {
        SCOPED_TRACE(testing::Message() << estat.Majuscules << estat.Numeric << estat.Desplacament);
        ASSERT_TRUE(keylocks::PosaBloqueigs(estat, servidor.Display()));
        const std::optional<keylocks::tEstatBloqueigs> llegit = keylocks::LlegeixBloqueigs(servidor.Display());
        ASSERT_TRUE(llegit.has_value());
        EXPECT_EQ(llegit->Majuscules, estat.Majuscules);
        EXPECT_EQ(llegit->Numeric, estat.Numeric);
        EXPECT_EQ(llegit->Desplacament, estat.Desplacament);
    }
}

TEST(KeyLocks, ADisplayThatCannotBeReachedGivesAndTakesNothing)
{
    const std::string cap = ":64999";
    EXPECT_FALSE(keylocks::LlegeixBloqueigs(cap).has_value());
    EXPECT_FALSE(keylocks::PosaBloqueigs(keylocks::tEstatBloqueigs{true, true, true}, cap));
}

}  // namespace
