#pragma once

// Firebird's catalogue of a database and a table's rows, for comparing two databases made
// different ways.

#include "DbConnection.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// Firebird's catalogue of a database, one line a row: the names and numbers the engine gave its
// tables, columns, domains, indexes, constraints, triggers and generators.
inline QStringList CatalegFireBird(DbConnection& parConnexio)
{
    static const char* const consultes[] = {
        "SELECT RDB$RELATION_NAME, RDB$RELATION_ID, RDB$FORMAT, RDB$FIELD_ID, RDB$DBKEY_LENGTH FROM RDB$RELATIONS "
        "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1",
        "SELECT RDB$RELATION_NAME, RDB$FIELD_NAME, RDB$FIELD_SOURCE, RDB$FIELD_POSITION, RDB$FIELD_ID, RDB$NULL_FLAG, "
        "RDB$COLLATION_ID, CAST(RDB$DEFAULT_SOURCE AS VARCHAR(2000)) FROM RDB$RELATION_FIELDS "
        "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1, 4",
        "SELECT RDB$FIELD_NAME, RDB$FIELD_TYPE, RDB$FIELD_LENGTH, RDB$FIELD_SCALE, RDB$FIELD_SUB_TYPE, "
        "RDB$CHARACTER_SET_ID, RDB$COLLATION_ID, RDB$NULL_FLAG, CAST(RDB$DEFAULT_SOURCE AS VARCHAR(2000)), "
        "RDB$CHARACTER_LENGTH, RDB$FIELD_PRECISION FROM RDB$FIELDS WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1",
        "SELECT RDB$INDEX_NAME, RDB$RELATION_NAME, RDB$INDEX_ID, RDB$UNIQUE_FLAG, RDB$SEGMENT_COUNT, RDB$INDEX_INACTIVE, "
        "RDB$INDEX_TYPE, RDB$FOREIGN_KEY FROM RDB$INDICES WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1",
        "SELECT S.RDB$INDEX_NAME, S.RDB$FIELD_NAME, S.RDB$FIELD_POSITION FROM RDB$INDEX_SEGMENTS S "
        "JOIN RDB$INDICES I ON I.RDB$INDEX_NAME = S.RDB$INDEX_NAME WHERE I.RDB$SYSTEM_FLAG = 0 ORDER BY 1, 3",
        "SELECT RDB$CONSTRAINT_NAME, RDB$CONSTRAINT_TYPE, RDB$RELATION_NAME, RDB$INDEX_NAME FROM "
        "RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME NOT STARTING WITH 'RDB$' ORDER BY 1",
        "SELECT RDB$CONSTRAINT_NAME, RDB$CONST_NAME_UQ, RDB$UPDATE_RULE, RDB$DELETE_RULE FROM RDB$REF_CONSTRAINTS "
        "ORDER BY 1",
        "SELECT RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_SEQUENCE, RDB$TRIGGER_TYPE, "
        "CAST(RDB$TRIGGER_SOURCE AS VARCHAR(8000)), RDB$TRIGGER_INACTIVE, RDB$FLAGS FROM RDB$TRIGGERS "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1",
        "SELECT RDB$GENERATOR_NAME, RDB$GENERATOR_ID, RDB$INITIAL_VALUE, RDB$GENERATOR_INCREMENT FROM RDB$GENERATORS "
        "WHERE RDB$SYSTEM_FLAG = 0 ORDER BY 1",
        "SELECT RDB$PROCEDURE_NAME, RDB$PROCEDURE_ID, CAST(RDB$PROCEDURE_SOURCE AS VARCHAR(8000)) FROM RDB$PROCEDURES "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1",
        "SELECT MON$PAGE_SIZE, MON$SQL_DIALECT, MON$ODS_MAJOR, MON$ODS_MINOR FROM MON$DATABASE",
        "SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE",
    };
    QStringList files;
    for (const char* consulta : consultes) {
        auto query = parConnexio.Open(QString::fromLatin1(consulta));
        while (query->Next()) {
            QStringList valors;
            for (const QVariant& valor : query->Values())
                valors << (valor.isNull() ? QStringLiteral("<null>") : valor.toString().trimmed());
            files << valors.join(u'|');
        }
    }
    return files;
}

// Every row of a table, one line each, sorted.
inline QStringList FilesTaula(DbConnection& parConnexio, const QString& parTaula)
{
    QStringList files;
    auto query = parConnexio.Open(QStringLiteral("SELECT * FROM ") + parTaula);
    while (query->Next()) {
        QStringList valors;
        for (const QVariant& valor : query->Values())
            valors << (valor.isNull() ? QStringLiteral("<null>") : valor.toString());
        files << valors.join(u'|');
    }
    files.sort();
    return files;
}
