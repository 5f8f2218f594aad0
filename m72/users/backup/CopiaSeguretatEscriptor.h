#pragma once

// Writing backup archives: the structure and data members of a set of tables and the
// summary, into one archive.

#include "CopiaSeguretatArxiu.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <functional>

class DbConnection;
class tM72DadesDeThread;

// What a run shows and how it is stopped; every member may be empty.
struct tM72ProgresCopia {
    std::function<void(const QString& parTaula)> Taula;
    // Rows written so far in this run.
    std::function<void(qint64 parRegistres)> Registres;
    // Asked every 100 rows and after every member.
    std::function<bool()> Cancelat;
    // Restore: bytes of the table's data member read so far, told every 16 KB of rows and at its end.
    std::function<void(quint64 parBytes)> BytesTaula;
    // Restore of a company: after each step of putting the restored database in the company's
    // place (1 the company's own set aside, 2 the restored one in its place, 3 the one set
    // aside dropped).
    std::function<void(int parPas)> PasLloc;
};

// The ".DEF" text of a table, with its columns in order.
QByteArray CreaStreamEstructuraTaula(DbConnection& parConnexio, const QString& parTaula,
                                     QList<tM72CampCopia>& parCamps);

// Writes one row line after another of the table into parDesti. parWhere may be empty.
// False when cancelled. A table of many rows is written into parDesti from a second thread
// while the next rows are read: parDesti must not belong to a thread (a file or a buffer).
bool ExportaDadesTaula(DbConnection& parConnexio, const QString& parTaula, const QList<tM72CampCopia>& parCamps,
                       const QString& parWhere, QIODevice& parDesti, tM72ProgresCopia* parProgres,
                       qint64& parRegistres);

// Writes an archive of parTaules to parFitxer with the summary lines parResum (the date and
// time of parMoment and the password's hash are added). False, and no file, when cancelled;
// EM72CopiaSeguretat, and no file, on failure.
bool EscriuCopiaTaules(DbConnection& parConnexio, const QStringList& parTaules, const QString& parWhere,
                       const QString& parFitxer, const QString& parClau,
                       const QList<QPair<QString, QString>>& parResum, const QDateTime& parMoment,
                       tM72ProgresCopia* parProgres = nullptr);

// Opens the company's database for its backup as ObraBDEmpresaDeterminada does, but on a
// MariaDB server of this machine without the compressed protocol: there the backup's stream of
// every row would be compressed by the server and inflated here for no bytes saved on any wire.
// Not connected when the company cannot be opened.
void ObraBDEmpresaCopia(tM72DadesDeThread& parContext, const QString& parPrograma2, const QString& parExercici,
                        const QString& parEmpresa, DbConnection& parConnexio);

// The archive of one company's year, in parCarpeta (with its trailing separator), named
// after the moment; its full path. Empty when cancelled.
QString CreaCopiaEmpresa(DbConnection& parConnexioEmpresa, const QString& parPrograma2, const QString& parExercici,
                         const QString& parEmpresa, const QString& parCarpeta, const QString& parClau,
                         const QDateTime& parMoment, tM72ProgresCopia* parProgres = nullptr);
