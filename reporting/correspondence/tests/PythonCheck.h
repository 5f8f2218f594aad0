#pragma once

// The tests read packages and messages back with Python's own zipfile and email modules: a
// reader that is not ours. The script gets the file's path and prints JSON.

#include <QByteArray>
#include "ProcesPython.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline QJsonDocument LlegeixAmbPython(const QByteArray& parFitxer, const char* parScript)
{
    QTemporaryDir carpeta;
    const QString cami = carpeta.filePath(QStringLiteral("entrada.bin"));
    QFile f(cami);
    f.open(QIODevice::WriteOnly);
    f.write(parFitxer);
    f.close();
    ProcesPython python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(parScript), cami});
    python.waitForFinished(20000);
    const QByteArray sortida = python.readAllStandardOutput();
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    return QJsonDocument::fromJson(sortida);
}
