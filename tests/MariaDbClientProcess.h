#pragma once

// The server's own command-line client as a second process on the private MariaDB server of
// the tests: it reads statements on its input and answers, errors included, on one output.
// The password goes through the environment, never the command line.

#include "MariaDbFixture.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

class MariaDbClientProcess {
public:
    // Where the client is installed; empty when it is not (the case then skips).
    static QString Executable()
    {
        const QString mariadb = QStandardPaths::findExecutable(QStringLiteral("mariadb"));
        return mariadb.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("mysql")) : mariadb;
    }

    bool Start(const QString& parExecutable, const MariaDbServer& parServer)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MYSQL_PWD"), parServer.password);
        fProcess.setProcessEnvironment(environment);
        fProcess.setProcessChannelMode(QProcess::MergedChannels);
        fProcess.start(parExecutable, {QStringLiteral("--no-defaults"), QStringLiteral("--batch"),
                                       QStringLiteral("--unbuffered"), QStringLiteral("--skip-column-names"),
                                       QStringLiteral("--force"), QStringLiteral("-h"), parServer.host,
                                       QStringLiteral("-P"), parServer.port, QStringLiteral("-u"), parServer.user});
        return fProcess.waitForStarted();
    }

    // Sends the statements and a query of a marker of its own, and gives what the client
    // wrote until the marker came back (or until it kept silent for ten seconds).
    QByteArray Run(const QByteArray& parSQL)
    {
        const QByteArray marker = "FI" + QByteArray::number(++fMarkers) + "#";
        fProcess.write(parSQL + "\nSELECT '" + marker + "';\n");
        QByteArray output;
        while (!output.contains(marker) && fProcess.waitForReadyRead(10000))
            output += fProcess.readAll();
        return output;
    }

    // Ends the client without a word, as a crashed workstation would.
    bool Kill()
    {
        fProcess.kill();
        return fProcess.waitForFinished(10000);
    }

private:
    QProcess fProcess;
    int fMarkers = 0;
};
