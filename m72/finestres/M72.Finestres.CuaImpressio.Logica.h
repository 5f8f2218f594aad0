#pragma once

// The print-queue window's rows: the jobs that failed with their reason, the job being printed,
// the waiting ones after it, and the identifiers a cancel hands to the queue.

#include <QList>
#include <QString>
#include <QStringList>

struct tM72FilaCuaImpressio {
    QString Descripcio;
    QString Estat;  // text 254 for the printing row, 253 for the waiting ones, 255 and the reason for a failed one
    QString ID;
};

// A job as the queue lists it.
struct tM72FeinaCuaImpressio {
    QString Descripcio;
    QString ID;
    QString Error;  // why it could not print; empty while it waits or prints
};

// parInfos: every job in the queue's order; the first one not failed is the one printing.
QList<tM72FilaCuaImpressio> FilesCuaImpressio(const QList<tM72FeinaCuaImpressio>& parInfos,
                                             const QString& parTextImprimint, const QString& parTextEsperant,
                                             const QString& parTextFallada);
// One slot per row: the identifier for a selected row, empty for the others.
QStringList IDsAAnular(const QList<tM72FilaCuaImpressio>& parFiles, const QList<int>& parFilesSeleccionades);
