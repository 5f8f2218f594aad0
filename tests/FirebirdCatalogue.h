#pragma once

// Firebird's catalogue of a database and a table's rows, for comparing two databases made
// different ways.

#include "DbConnection.h"
#include "M72.BD.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// Firebird's catalogue of a database, one line a row: the names and numbers the engine gave its
// tables, columns, domains, indexes, constraints, triggers, procedures and generators, and what it
// compiled and recorded of them at their commit (triggers' and procedures' code, dependencies,
// record formats, the owner's rights).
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
        "SELECT RDB$TRIGGER_NAME, RDB$VALID_BLR, OCTET_LENGTH(RDB$TRIGGER_BLR), HASH(RDB$TRIGGER_BLR) FROM RDB$TRIGGERS "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1",
        "SELECT RDB$PROCEDURE_NAME, RDB$VALID_BLR, RDB$PROCEDURE_INPUTS, RDB$PROCEDURE_OUTPUTS, "
        "OCTET_LENGTH(RDB$PROCEDURE_BLR), HASH(RDB$PROCEDURE_BLR) FROM RDB$PROCEDURES "
        "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1",
        "SELECT RDB$PROCEDURE_NAME, RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER, RDB$PARAMETER_NAME, RDB$FIELD_SOURCE "
        "FROM RDB$PROCEDURE_PARAMETERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1, 2, 3",
        "SELECT RDB$DEPENDENT_NAME, RDB$DEPENDED_ON_NAME, RDB$FIELD_NAME, RDB$DEPENDENT_TYPE, RDB$DEPENDED_ON_TYPE "
        "FROM RDB$DEPENDENCIES ORDER BY 1, 2, 3, 4, 5",
        "SELECT RDB$CONSTRAINT_NAME, RDB$TRIGGER_NAME FROM RDB$CHECK_CONSTRAINTS "
        "WHERE RDB$CONSTRAINT_NAME NOT STARTING WITH 'RDB$' ORDER BY 1, 2",
        "SELECT F.RDB$RELATION_ID, F.RDB$FORMAT, OCTET_LENGTH(F.RDB$DESCRIPTOR), HASH(F.RDB$DESCRIPTOR) FROM RDB$FORMATS F "
        "JOIN RDB$RELATIONS R ON R.RDB$RELATION_ID = F.RDB$RELATION_ID WHERE R.RDB$SYSTEM_FLAG = 0 ORDER BY 1, 2",
        "SELECT P.RDB$USER, P.RDB$RELATION_NAME, P.RDB$PRIVILEGE, P.RDB$FIELD_NAME, P.RDB$OBJECT_TYPE "
        "FROM RDB$USER_PRIVILEGES P JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = P.RDB$RELATION_NAME "
        "WHERE R.RDB$SYSTEM_FLAG = 0 ORDER BY 1, 2, 3, 4, 5",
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

// An empty database in parFitxer, made with the parameters of parModel's (its engine, user and
// character set), open on parNova.
inline void CreaBDBuidaAlCostat(const DbConnection& parModel, const QString& parFitxer, DbConnection& parNova)
{
    parNova.Params() = parModel.Params();
    parNova.Params().removeIf([](const QString& parParam) { return parParam.startsWith(QLatin1String("Database=")); });
    parNova.Params() << QStringLiteral("Database=") + parFitxer;
    parNova.ExecuteScript(QStringLiteral("CREATE DATABASE '%1' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1")
                              .arg(parFitxer));
}

// Every company table of the context's definitions whose name starts with parPrefix, as the
// program's scripts make them, each in a transaction of its own on parConnexio; how many.
inline int CreaTaulesEmpresaUnaAUna(tM72DadesDeThread& parContext, const QString& parPrefix, DbConnection& parConnexio)
{
    int taules = 0;
    for (const tM72DefTaula& taula : parContext.Taules) {
        if (taula.TipusBaseDades != tM72BD_Empresa || !taula.Nom.startsWith(parPrefix))
            continue;
        parConnexio.ExecuteScript(
            parContext.DonaDriver().Driver_DonaDDLCrearTaula(taula, tM72DriverElementDefs{te_edEstructura, te_edProcessos}));
        ++taules;
    }
    return taules;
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
