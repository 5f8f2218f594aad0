#pragma once

// Steps of the mail-sending tests: a message the tests' mail server received, read by Python's
// email module (fixtures/parse_mail.py): its headers, the shape of its parts, one part, and the
// non-text parts written to a folder.

#include <QDir>
#include "ProcesPython.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

// The message as Python reads it; with parCarpeta, its non-text parts are written there (the
// part's "saved" path).
inline QJsonObject LlegeixCorreuPython(const QByteArray& parMissatge, const QString& parCarpeta)
{
    QFile fitxer(QDir(parCarpeta).filePath(QStringLiteral("m.eml")));
    EXPECT_TRUE(fitxer.open(QIODevice::WriteOnly));
    fitxer.write(parMissatge);
    fitxer.close();
    ProcesPython python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(CORRESPONDENCE_FIXTURES "/parse_mail.py"), fitxer.fileName(), parCarpeta});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// The first value of a header.
inline QString CapcaleraCorreuRebut(const QJsonObject& parCorreu, const QString& parNom)
{
    return parCorreu[QStringLiteral("headers")].toObject()[parNom].toArray().first().toString();
}

// "depth type" of every part, in order.
inline QStringList FormaCorreuRebut(const QJsonObject& parCorreu)
{
    QStringList forma;
    for (const QJsonValue& part : parCorreu[QStringLiteral("parts")].toArray())
        forma << QString::number(part[QStringLiteral("depth")].toInt()) + u' ' + part[QStringLiteral("type")].toString();
    return forma;
}

// The parN-th part of that type (from 0); empty when there is none.
inline QJsonObject PartCorreuRebut(const QJsonObject& parCorreu, const QString& parTipus, int parN = 0)
{
    for (const QJsonValue& part : parCorreu[QStringLiteral("parts")].toArray())
        if (part[QStringLiteral("type")].toString() == parTipus && parN-- == 0)
            return part.toObject();
    return {};
}
