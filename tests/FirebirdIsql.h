#pragma once

// The engine's own command-line tool as a second process on the embedded databases of a
// test binary: it reads statements on its input and answers, errors included, on one output.

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

class IsqlProcess {
public:
    // Where the tool is installed; empty when it is not (the case then skips).
    static QString Executable() { return QStandardPaths::findExecutable(QStringLiteral("isql-fb")); }

    // Starts the tool, quiet, on the engine root folder of the test binary.
    bool Start(const QString& parExecutable, const QString& parEngineRoot)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FIREBIRD"), parEngineRoot);
        fProcess.setProcessEnvironment(environment);
        fProcess.setProcessChannelMode(QProcess::MergedChannels);
        fProcess.start(parExecutable, {QStringLiteral("-q")});
        return fProcess.waitForStarted();
    }

    // Sends the statements and a query of a marker of its own, and gives what the tool wrote
    // until the marker came back (or until it kept silent for ten seconds).
    QByteArray Run(const QByteArray& parSQL)
    {
        const QByteArray marker = "FI" + QByteArray::number(++fMarkers) + "#";
        fProcess.write(parSQL + "\nSELECT '" + marker + "' FROM RDB$DATABASE;\n");
        QByteArray output;
        while (!output.contains(marker) && fProcess.waitForReadyRead(10000))
            output += fProcess.readAll();
        return output;
    }

    // Ends the session; true when the tool has exited.
    bool Quit()
    {
        fProcess.write("QUIT;\n");
        fProcess.closeWriteChannel();
        return fProcess.waitForFinished(10000);
    }

    // Ends the tool without a word, as a crashed workstation would.
    bool Kill()
    {
        fProcess.kill();
        return fProcess.waitForFinished(10000);
    }

private:
    QProcess fProcess;
    int fMarkers = 0;
};
