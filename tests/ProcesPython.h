#pragma once

// The tests' python3 runs (python3-dbf writing and reading old tables, checks of files), served
// by one interpreter per test binary that has imported the modules once and forks a child per
// run (ProcesPythonServidor.py): the run sees the command line, environment, folder, output and
// exit code a fresh python3 would give it. Without the server (python3 missing, a broken pipe)
// a run starts python3 itself.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>

struct ResultatPython {
    bool Acabat = false;  // false: python3 could not run at all
    int Codi = -2;        // its exit code (-1: ended by a signal, -2: never ran)
    QByteArray Sortida;
    QByteArray Errors;
};

// Runs the interpreter parPython with parArguments (its options, then "-c" and code or a
// script, then the script's own arguments), its input empty.
ResultatPython ExecutaPython(const QStringList& parArguments, const QString& parPython = QStringLiteral("/usr/bin/python3"));

// As QProcess::execute("/usr/bin/python3", parArguments): the run's output goes to this
// process's output and error; the exit code, -1 when it crashed, -2 when it never ran.
int ExecutaPythonReenviant(const QStringList& parArguments, const QString& parPython = QStringLiteral("/usr/bin/python3"));

// A drop-in for a QProcess that runs python3 and is then read: start, waitForFinished, exit
// code and the two outputs. The run is over when start returns.
class ProcesPython {
public:
    void start(const QString& parPython, const QStringList& parArguments) { fResultat = ExecutaPython(parArguments, parPython); }
    bool waitForFinished(int = 30000) const { return fResultat.Acabat; }
    int exitCode() const { return fResultat.Codi < 0 ? 0 : fResultat.Codi; }
    bool crashed() const { return fResultat.Codi == -1; }
    QByteArray readAllStandardOutput() { return std::exchange(fResultat.Sortida, QByteArray()); }
    QByteArray readAllStandardError() { return std::exchange(fResultat.Errors, QByteArray()); }
    QByteArray readAll()
    {
        return std::exchange(fResultat.Sortida, QByteArray()) + std::exchange(fResultat.Errors, QByteArray());
    }

    // As QProcess::execute for python3.
    static int execute(const QString& parPython, const QStringList& parArguments)
    {
        return ExecutaPythonReenviant(parArguments, parPython);
    }

private:
    ResultatPython fResultat;
};
