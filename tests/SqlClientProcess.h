#pragma once

// An engine's own command-line client as a second process of a test: it reads statements on
// its input and answers, errors included, on one output. A workstation of its own, for the
// cases that need another connection outside the test binary.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

class SqlClientProcess {
public:
    // Sends the statements and a query of a marker of its own, and gives what the client
    // wrote until the marker came back (or until it kept silent for ten seconds).
    QByteArray Run(const QByteArray& parSQL)
    {
        const QByteArray marker = "FI" + QByteArray::number(++fMarkers) + "#";
        fProcess.write(parSQL + "\nSELECT '" + marker + "'" + fMarkerFrom + ";\n");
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

protected:
    // parMarkerFrom: what the engine needs after "SELECT 'marker'" (" FROM RDB$DATABASE").
    explicit SqlClientProcess(QByteArray parMarkerFrom) : fMarkerFrom(std::move(parMarkerFrom)) {}

    bool StartProcess(const QString& parExecutable, const QStringList& parArguments,
                      const QProcessEnvironment& parEnvironment)
    {
        fProcess.setProcessEnvironment(parEnvironment);
        fProcess.setProcessChannelMode(QProcess::MergedChannels);
        fProcess.start(parExecutable, parArguments);
        return fProcess.waitForStarted();
    }

    QProcess fProcess;

private:
    QByteArray fMarkerFrom;
    int fMarkers = 0;
};
