#pragma once

// The old correspondence tests' data: tables and message files written by python3-dbf, zlib and
// struct (fixtures/make_correspondence.py) into the old data folder, and read back by it.

#include "OldDataFixture.h"
#include "ProcesPython.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

inline QString GuioCorrespondencia()
{
    return QDir(QStringLiteral(CORRESPONDENCE_FIXTURES)).filePath(QStringLiteral("make_correspondence.py"));
}

// Runs the script in a mode on the local folder (and further arguments); false when it failed.
inline bool EscriuFixturesCorrespondencia(const QString& parMode, const QString& parCarpeta,
                                          const QStringList& parArguments = {})
{
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{GuioCorrespondencia(), parMode, parCarpeta} + parArguments);
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// The table as python3-dbf reads it: "NAME TYPE WIDTH" lines, then the records ("|" between values).
inline QStringList LlegeixTaulaPython(const QString& parFitxer)
{
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"), {GuioCorrespondencia(), QStringLiteral("read"), parFitxer});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}
