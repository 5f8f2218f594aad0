#pragma once

// The baseline of the company creation's benchmark: the same empty database made through the
// engine's own client library alone, its DDL statements sent one at a time as the program's
// script splits them. Each answers the seconds it took; a failure raises DbEngineError.

#include <QString>
#include <QStringList>

// Creates parFile (page size 4096, ISO8859_1, dialect 3, forced writes off while its tables are
// made), runs the statements in one transaction, commits, and switches forced writes on.
double BareFirebirdCreation(const QString& parFile, const QStringList& parStatements);

// On the server of TAXORA_TEST_MYSQL_HOST, _PORT, _USER and _PASSWORD, over a connection made
// before the clock: creates parDatabase as the program does and runs the statements in it.
// The database is dropped after the clock.
double BareMariaDbCreation(const QString& parDatabase, const QStringList& parStatements);
