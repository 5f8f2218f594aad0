#pragma once

// The whole contents of a local file, for the tests that compare what the framework wrote;
// empty when it cannot be read.

#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray LlegeixFitxer(const QString& parLocal)
{
    QFile fitxer(parLocal);
    return fitxer.open(QIODevice::ReadOnly) ? fitxer.readAll() : QByteArray();
}
