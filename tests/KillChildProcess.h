#pragma once

// A child process that a test kills with SIGKILL while its embedded engine is at work.
//
// The embedded engine keeps its lock tables and a few tables of its own (trace, user mapping) in
// shared-memory files of its lock folder (FIREBIRD_LOCK, "/tmp/firebird" when unset), each guarded
// by a mutex that is not robust: a process killed while it holds one leaves every other process
// of that folder waiting for ever, until the last of them has gone and the next one to attach
// starts the files afresh. So a child to be killed runs with a lock folder of its own (shared only
// with children killed with it), and the test process keeps off the databases the child works on
// until the child has gone; then it attaches again under its own folder, where nothing waits.
// Two folders never serve one database at the same time.

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

// A lock folder for the children killed together; removed when the object goes.
class KillChildLocks {
public:
    KillChildLocks() : fCarpeta(QDir::tempPath() + QStringLiteral("/taxora-fblock-XXXXXX")) {}

    // parEntorn with the folder as the children's lock folder.
    QProcessEnvironment Entorn(QProcessEnvironment parEntorn = QProcessEnvironment::systemEnvironment()) const
    {
        parEntorn.insert(QStringLiteral("FIREBIRD_LOCK"), fCarpeta.path());
        return parEntorn;
    }

private:
    QTemporaryDir fCarpeta;
};

struct KillChildResult {
    bool Mort = false;  // ended by SIGKILL (the test's, or its own at the step it was told)
    int Codi = 0;
    QByteArray Sortida;
};

// Runs parPrograma with parArguments in parEntorn; each line it writes is handed to parMata,
// and the child is killed with SIGKILL as soon as parMata answers true, the line being the
// child's own word that it has got that far (no clock involved). At most two minutes.
inline KillChildResult RunKillChild(const QString& parPrograma, const QStringList& parArguments,
                                    const QProcessEnvironment& parEntorn,
                                    const std::function<bool(const QByteArray& parLinia)>& parMata = {})
{
    QProcess proces;
    proces.setProgram(parPrograma);
    proces.setArguments(parArguments);
    proces.setProcessEnvironment(parEntorn);
    // One channel: a child that writes much to its error output never waits on a full pipe.
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start();
    KillChildResult resultat;
    if (!proces.waitForStarted(120000)) {
        ADD_FAILURE() << "the child did not start: " << proces.errorString().toStdString();
        return resultat;
    }
    bool matat = false;
    QByteArray pendent;
    while (proces.state() == QProcess::Running) {
        if (!proces.waitForReadyRead(120000) && proces.state() == QProcess::Running) {
            ADD_FAILURE() << "the child said nothing for two minutes";
            proces.kill();
            break;
        }
        const QByteArray llegit = proces.readAllStandardOutput();
        resultat.Sortida += llegit;
        pendent += llegit;
        for (qsizetype fi = pendent.indexOf('\n'); fi >= 0; fi = pendent.indexOf('\n')) {
            const QByteArray linia = pendent.left(fi).trimmed();
            pendent.remove(0, fi + 1);
            if (!matat && parMata && parMata(linia)) {
                ::kill(static_cast<pid_t>(proces.processId()), SIGKILL);
                matat = true;
            }
        }
    }
    proces.waitForFinished(120000);
    resultat.Sortida += proces.readAllStandardOutput();
    resultat.Mort = proces.exitStatus() == QProcess::CrashExit && proces.exitCode() == SIGKILL;
    resultat.Codi = proces.exitCode();
    return resultat;
}
