#pragma once

// A display server of its own for one case: Xvfb on the first free display number, ended with
// SIGKILL when asked or when it goes out of scope (stopped or not). parOpcions go to Xvfb as
// well ("-noreset" keeps its state when its last client goes).

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

class ServidorX {
public:
    explicit ServidorX(const QStringList& parOpcions = {})
    {
        int tub[2];
        if (::pipe(tub) != 0)
            return;
        fProces.setProgram(QStringLiteral("Xvfb"));
        fProces.setArguments(QStringList{QStringLiteral("-displayfd"), QString::number(tub[1]),
                                         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("1280x1024x24")}
                             + parOpcions);
        fProces.setChildProcessModifier([escriptura = tub[1]] { ::fcntl(escriptura, F_SETFD, 0); });
        fProces.start();
        ::close(tub[1]);
        // Xvfb writes its display number once it accepts clients.
        QByteArray numero;
        char c = 0;
        while (fProces.waitForStarted(10000) && ::read(tub[0], &c, 1) == 1 && c != '\n')
            numero += c;
        ::close(tub[0]);
        if (!numero.isEmpty())
            fDisplay = QStringLiteral(":") + QString::fromLatin1(numero);
    }
    ~ServidorX() { Mata(); }
    ServidorX(const ServidorX&) = delete;
    ServidorX& operator=(const ServidorX&) = delete;
    QString Display() const { return fDisplay; }
    // Stopped: its clients' connections stay open and nothing answers them.
    void Atura()
    {
        if (fProces.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(fProces.processId()), SIGSTOP);
    }
    void Mata()
    {
        if (fProces.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(fProces.processId()), SIGKILL);
        fProces.waitForFinished();
    }

private:
    QProcess fProces;
    QString fDisplay;
};
