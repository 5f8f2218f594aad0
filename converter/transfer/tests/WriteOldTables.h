#pragma once

// Old DBF tables for the converter's tests, written by Debian's python3-dbf through the
// fixtures' script (write_old_tables.py: a JSON list of {path, fields, rows}).

#include <QFile>
#include "ProcesPython.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline void EscriuTaulesAntigues(const QJsonArray& parTaules)
{
    QTemporaryDir carpeta;
    QFile especificacio(carpeta.filePath(QStringLiteral("taules.json")));
    ASSERT_TRUE(especificacio.open(QIODevice::WriteOnly));
    especificacio.write(QJsonDocument(parTaules).toJson(QJsonDocument::Compact));
    especificacio.close();
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(TRANSFER_FIXTURES "/write_old_tables.py"), especificacio.fileName()});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}
