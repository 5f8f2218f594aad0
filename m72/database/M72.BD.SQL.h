#pragma once

// SQL written once for both engines: statement lists run as one script with options as
// named parameters (":KEY"), first-row readers, quoting, old date literals, COALESCE for
// nullable fields, the brace escapes expanded for the connected engine, and the change of
// a table's user-defined extra columns.
//
// Where a routine takes a connection, none means the main context's company connection.

#include "M72.BD.Driver.h"
#include "M72.Defs.Tipus.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class DbConnection;

// The engine a connection speaks (from its DriverID); raises DbEngineError
// ("SGBD no soportado") for any other, the in-memory SQLite of scratch tables included.
tM72Engine EngineDeConnexio(const DbConnection& parConnexio);

// The SQL a connection speaks: one of the two engines, or SQLite on the in-memory
// connection of scratch tables (tM72ConnexioTemporal), where scratch SQL runs.
enum class SqlDialect { Firebird, MySql, Sqlite };
// Raises DbEngineError ("SGBD no soportado") for any other DriverID.
SqlDialect SqlDialectOf(const DbConnection& parConnexio);
SqlDialect SqlDialectOf(tM72Engine parEngine);

// Expands the brace escapes ("{LIMIT(1)}", "{ROUND(x,n)}", "{CONVERT(x,type)}", "{LEFT(",
// "{SUBSTRING(", "{TRUNCATE(", ...) into the engine's SQL. Literals are left alone, and so
// are escapes this layer does not own ("{STRING_TO_REAL(" belongs to the report engine).
QString ExpandeixEscapesSQL(const QString& parSQL, tM72Engine parEngine);
QString ExpandeixEscapesSQL(const QString& parSQL, SqlDialect parDialecte);

// The statements, as one script ("root") in a transaction of its own, committed when every
// statement ran. Empty statements are skipped. Drops of missing objects are ignored unless
// parDropsEstrictes. Never raises: false when anything failed.
bool ExecutaScriptSQL(const QStringList& parSQL, DbConnection* parConnexio = nullptr,
                      bool parDropsEstrictes = false);
// The same with every option as a named parameter.
bool ExecutaSQLAmbOpcions(const QStringList& parSQL, const tM72Opcions& parOpcions,
                          DbConnection* parConnexio = nullptr);
// The worker of ExecutaSQLAmbOpcions. parTransaccioOberta: the caller holds a transaction
// open on the connection (DbConnection::StartTransaction, e.g. NO WAIT for a lock); the
// statements run in it and committing or rolling back stays the caller's (a failure rolls
// back nothing). Without one, the statements run in a transaction of their own. SELECT
// statements are run and fetched to their end (so "WITH LOCK" takes its rows).
bool ExecutaSQLAmbOpcionsTransaccio(bool parTransaccioOberta, const QStringList& parSQL,
                                    DbConnection* parConnexio, const tM72Opcions& parOpcions);

// The text between single quotes with every quote doubled. Only for texts the program
// writes itself: MariaDB reads a backslash in it as an escape.
QString CometesSQL(const QString& parText);
// The same literal as the engine reads it back unchanged: on MySQL backslashes are doubled
// too (its sessions never run with NO_BACKSLASH_ESCAPES). For the few statements that take
// no parameters, such as a column's DEFAULT.
QString CometesSQL(const QString& parText, tM72Engine parEngine);

// First-row values in column order (raw BLOBs as text); empty when there is no row or the
// connection is not connected. Raises what opening the query raises, and DbEngineError
// for an option that names no parameter of the query.
void DonaValorsSQL(const QString& parSQL, const tM72Opcions& parOpcions, DbConnection* parConnexio,
                   tM72ArrayOfVariant& parValors);
void DonaValorsSQLSimple(const QString& parSQL, DbConnection* parConnexio,
                         tM72ArrayOfVariant& parValors);
// First-row values keyed by column name; raw BLOB columns only when parAmbBlobs.
void DonaValorsSQLAOpcions(const QString& parSQL, const tM72Opcions& parOpcions,
                           DbConnection* parConnexio, tM72Opcions& parValors, bool parAmbBlobs);
// The column names of a table as the engine reports them (upper case), whatever its rows
// hold; empty when the table cannot be read.
QStringList ColumnesTaula(DbConnection& parConnexio, const QString& parTaula);
bool TeColumna(DbConnection& parConnexio, const QString& parTaula, const QString& parColumna);

// "yyyy-mm-dd", between quotes when parAmbCometes.
void DataATexteSQL(bool parAmbCometes, QString& parText, const QDate& parData);
// Quoted 'dd/mm/yy' literals become quoted ISO dates, the century by the two-digit-year pivot.
QString ConverteixDatesSQL(const QString& parSQL);
// Every nullable field of the table (main context's definitions; dates excepted) named
// in the text becomes COALESCE(field,neutral value). Whole identifiers only.
QString AfegeixCoalesceSQL(const QString& parSQL, int parNumTaula);

// One extra column before and after a change. An empty Antic_NomCamp is a new column; an
// empty NomCamp a dropped one.
struct tM72BDEstructuraTaulaCampExtraCanvi {
    QString NomCamp;
    tM72TipusDada Tipus = tCaracter;
    tM72Constraints Constraints = tcNormal;
    quint16 Longitud = 0;
    quint8 Decimals = 0;
    QString Predefinit;
    QVariant ValorPerDefecte;
    QString Antic_NomCamp;
    tM72TipusDada Antic_Tipus = tCaracter;
    tM72Constraints Antic_Constraints = tcNormal;
    quint16 Antic_Longitud = 0;
    quint8 Antic_Decimals = 0;
    QString Antic_Predefinit;
    QVariant Antic_ValorPerDefecte;
};

struct tM72CanviEstructuraCampsExtraTaula {
    QString NomTaula;
    QList<tM72BDEstructuraTaulaCampExtraCanvi> Camps;

    // Applies the changes to the table (main context) and refreshes its definition. The
    // first statement the engine refuses raises DbEngineError with the engine's message;
    // the statements before it stay done.
    void ExecutaCanvi() const;

private:
    // The statements of the change; the definition is ExecutaCanvi's.
    void AplicaCanvi() const;
};
