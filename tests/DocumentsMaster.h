#pragma once

// The report hooks of tests that run shipped documents: the master documents read from the
// installation's folder (TAXORA_MASTERS_DIR, defined by the test target), as the program ships
// them. Header-only: each test target defines the folder.

#include "M72.GLOB.h"
#include "ReportRunHooks.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

// The master document of that name (lower case, ".docifr"); a missing one raises as the program's loader does.
inline QByteArray LlegeixDocumentMaster(const QString& parNom)
{
    QFile fitxer(QDir(QStringLiteral(TAXORA_MASTERS_DIR)).filePath(parNom.toLower() + QStringLiteral(".docifr")));
    if (!fitxer.open(QIODevice::ReadOnly))
        throw EM72ArxiuMaster(QStringLiteral("No existe ") + parNom);
    return fitxer.readAll();
}

// Empty hooks but for the master loader and the error messages, collected into parErrors.
inline tM72HooksLlista HooksDocumentsMaster(QStringList& parErrors)
{
    tM72HooksLlista hooks;
    hooks.DonaLlistatMaster = &LlegeixDocumentMaster;
    hooks.MissatgeError = [&parErrors](const QString& parText) { parErrors << parText; };
    return hooks;
}
