#pragma once

// The engine's own command-line tool as a second process on the embedded databases of a
// test binary: it reads statements on its input and answers, errors included, on one output.

#include "SqlClientProcess.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

// In a test body: the tool's path into parVariable; skips the case when the tool is not
// installed, or fails it when the environment says CI (where it must be).
#define TAXORA_REQUIRE_ISQL(parVariable)                                          \
    const QString parVariable = IsqlProcess::Executable();                       \
    do {                                                                         \
        if (parVariable.isEmpty()) {                                             \
            if (qEnvironmentVariableIsSet("CI"))                                 \
                FAIL() << "isql-fb is not installed";                            \
            GTEST_SKIP() << "isql-fb is not installed";                          \
        }                                                                        \
    } while (false)

class IsqlProcess : public SqlClientProcess {
public:
    IsqlProcess() : SqlClientProcess(" FROM RDB$DATABASE") {}

    // Where the tool is installed; empty when it is not (the case then skips, see
    // TAXORA_REQUIRE_ISQL).
    static QString Executable() { return QStandardPaths::findExecutable(QStringLiteral("isql-fb")); }

    // Starts the tool, quiet, on the engine root folder of the test binary.
    bool Start(const QString& parExecutable, const QString& parEngineRoot)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FIREBIRD"), parEngineRoot);
        return StartProcess(parExecutable, {QStringLiteral("-q")}, environment);
    }

    // Ends the session; true when the tool has exited.
    bool Quit()
    {
        fProcess.write("QUIT;\n");
        fProcess.closeWriteChannel();
        return fProcess.waitForFinished(10000);
    }
};
