#pragma once

// The Firebird server's own services: backup to a file, restore from one, repair and sweep.
// They run on the server of a connection's parameters ("Server=" empty: the embedded
// engine), with its user and password; "Database=" names the database in the server's form.
// Each runs synchronously and raises DbEngineError when the service fails.

#include <QString>
#include <QStringList>

#include <functional>

// One line of a service's verbose output.
using FirebirdServiceLine = std::function<void(const QString& parLine)>;

// Backs the database up into parBackupFile (a path on the server), ignoring transactions in limbo.
void FirebirdBackup(const QStringList& parParams, const QString& parBackupFile, const FirebirdServiceLine& parLine);

// Restores parBackupFile into the database of the parameters, replacing an existing one;
// constraints are validated while the data load.
void FirebirdRestore(const QStringList& parParams, const QString& parBackupFile, const FirebirdServiceLine& parLine);

// Mends the database's damaged structures, then sweeps it.
void FirebirdRepairAndSweep(const QStringList& parParams);
