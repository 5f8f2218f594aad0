#pragma once

// The pages of a PDF file as pdftotext reads them, each trimmed (with parSimplifica, its runs of
// blanks made one): what a person reading the printed or exported document sees.

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

inline QStringList PlanesPDF(const QString& parFitxer, bool parSimplifica = false)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), parFitxer, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    QStringList planes = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!planes.isEmpty() && planes.last().trimmed().isEmpty())
        planes.removeLast();
    for (QString& plana : planes)
        plana = parSimplifica ? plana.simplified() : plana.trimmed();
    return planes;
}
