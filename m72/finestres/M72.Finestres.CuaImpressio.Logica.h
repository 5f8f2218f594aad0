#pragma once

// The print-queue window's rows: the job being printed first, the waiting ones after it, and
// the identifiers a cancel hands to the queue.

#include <QList>
#include <QString>
#include <QStringList>

struct tM72FilaCuaImpressio {
    QString Descripcio;
    QString Estat;  // text 254 for the printing row, 253 for the waiting ones
    QString ID;
};

// parInfos: (description, identifier) of every job, the printing one first.
QList<tM72FilaCuaImpressio> FilesCuaImpressio(const QList<std::pair<QString, QString>>& parInfos,
                                             const QString& parTextImprimint, const QString& parTextEsperant);
// One slot per row: the identifier for a selected row, empty for the others.
QStringList IDsAAnular(const QList<tM72FilaCuaImpressio>& parFiles, const QList<int>& parFilesSeleccionades);
