#pragma once

// What a database says about its own tables: the user tables, their columns in order with
// type, size, nulls, identity and default, and the primary key. The backup writer reads it
// on either engine.

#include "DbConnection.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct DbColumnInfo {
    QString Name;
    // The engine's type name, lower case: "char", "varchar", "integer", "smallint",
    // "bigint", "numeric", "decimal", "date", "time", "timestamp", "datetime", "blob",
    // "longblob", "text", "longtext", "double", "float"...
    QString TypeName;
    int Length = 0;     // characters of a text
    int Precision = 0;  // digits of a NUMERIC / DECIMAL
    int Scale = 0;
    bool Nullable = true;
    bool AutoIncrement = false;
    // The default as written in the definition, quotes of a quoted text removed; empty
    // when there is none.
    QString Default;
    // A Firebird CHAR or VARCHAR kept in ISO 8859-1, as the program's databases keep texts.
    bool Latin1 = false;
};

// Whether the connection talks to MySQL / MariaDB (else Firebird).
bool DbIsMySql(const DbConnection& parConnexio);

// The user tables of the attached database, upper case, in ascending order of name.
QStringList DbUserTables(DbConnection& parConnexio);

// The table's columns in their order. parTaula must be a plain identifier (EM72Error else).
QList<DbColumnInfo> DbTableColumns(DbConnection& parConnexio, const QString& parTaula);

// The columns of every table of the attached database (user tables and any other kind its
// engine lists), by upper-case table name, as DbTableColumns gives each: one question for all.
QHash<QString, QList<DbColumnInfo>> DbColumnsOfTables(DbConnection& parConnexio);
// The primary key's columns of every table that has one, by upper-case table name, as
// DbPrimaryKey gives each.
QHash<QString, QStringList> DbPrimaryKeysOfTables(DbConnection& parConnexio);

// What a select list names to read the column: a Latin1 one as the bytes its table keeps (a
// QByteArray; a CHAR filled with blanks to its length), not converted to the connection's
// UTF-8 value by value; any other column by its name.
QString DbRawTextSelect(const DbColumnInfo& parColumna);

// The columns of the table's primary key, upper case.
QStringList DbPrimaryKey(DbConnection& parConnexio, const QString& parTaula);

// Letters, digits and "_", beginning with a letter: a name that may stand in a statement.
bool DbIsIdentifier(const QString& parNom);
