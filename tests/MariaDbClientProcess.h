#pragma once

// The server's own command-line client as a second process on the private MariaDB server of
// the tests: it reads statements on its input and answers, errors included, on one output.
// The password goes through the environment, never the command line.

#include "MariaDbFixture.h"
#include "SqlClientProcess.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

class MariaDbClientProcess : public SqlClientProcess {
public:
    MariaDbClientProcess() : SqlClientProcess(QByteArray()) {}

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
        return StartProcess(parExecutable,
                            {QStringLiteral("--no-defaults"), QStringLiteral("--batch"), QStringLiteral("--unbuffered"),
                             QStringLiteral("--skip-column-names"), QStringLiteral("--force"), QStringLiteral("-h"),
                             parServer.host, QStringLiteral("-P"), parServer.port, QStringLiteral("-u"), parServer.user},
                            environment);
    }
};
