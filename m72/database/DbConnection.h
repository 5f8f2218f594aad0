#pragma once

// Connections, queries and scripts of the database layer. A connection is engine-neutral:
// its parameter list ("Key=Value" lines, the engine named by DriverID) says which engine
// session it opens. Only this folder includes a client library's header.

#include "M72.Defs.Errors.h"
#include "M72.Defs.Tipus.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <unordered_map>
#include <memory>
#include <utility>
#include <stdexcept>

// The kinds of engine errors that callers tell apart.
enum DbErrorKind {
    ekOther,
    ekRecordLocked,
    ekUKViolated,
    ekFKViolated,
    ekObjNotExists,
    ekUserPwdInvalid,
    ekServerGone
};

// An error reported by the engine (or by the connection layer about a statement).
class DbEngineError : public EM72Error {
public:
    DbEngineError(DbErrorKind kind, qint64 engineCode, const QString& message, int sqlCode = 0);

    DbErrorKind Kind() const { return fKind; }
    // The engine's own error number (Firebird: the first status code, e.g. 335544472).
    qint64 EngineCode() const { return fEngineCode; }
    // Firebird's SQLCODE, 0 when not known.
    int SqlCode() const { return fSqlCode; }

private:
    DbErrorKind fKind;
    qint64 fEngineCode;
    int fSqlCode;
};

// What a result column holds, as the engine describes it.
enum class DbColumnKind {
    Unknown,  // the engine gives no type (an SQLite expression)
    Integer,
    Decimal,  // NUMERIC / DECIMAL
    Money,    // an amount column of the scratch tables
    Float,
    Date,
    Time,
    Timestamp,
    Text,     // CHAR / VARCHAR
    Memo,     // text BLOB / TEXT
    Blob,     // binary BLOB, BINARY, VARBINARY
    Boolean
};

// Size: the characters of a text; the digits of a number (the declared precision where
// the engine reports it, else as many as its storage always holds: 4, 9 or 18); the
// characters of a date (10), time (8) or time stamp (19) written out; 1 for a Boolean;
// 0 for BLOBs and unknown columns. Scale: the decimals of a NUMERIC or DECIMAL.
// How the column keeps a value of its own kind: as it was sent (within the kind's own
// precision: a NUMERIC's scale, a time's fractions), filled with blanks to its length (CHAR),
// or in a way of the engine's own (anything else: floating point, BINARY, text BLOBs,
// MySQL's YEAR, BIT, ENUM, SET and TIMESTAMP).
enum class DbColumnStorage { EngineOwn, AsSent, BlankPadded };

struct DbColumnType {
    DbColumnKind Kind = DbColumnKind::Unknown;
    int Size = 0;
    int Scale = 0;
    DbColumnStorage Storage = DbColumnStorage::EngineOwn;
};

// A column of a statement's result as the engine describes it: its name or alias (as
// FieldName gives it) and its type.
struct DbResultColumn {
    QString Name;
    DbColumnType Type;
};

// A forward-only result. Values are typed: integers qint64, NUMERIC/DECIMAL with scale
// Money, floating point double, CHAR/VARCHAR QString (CHAR without trailing blanks, on
// every engine; VARCHAR as stored), DATE QDate, TIME QTime, TIMESTAMP QDateTime, text BLOB
// QString, other BLOB QByteArray, NULL an invalid QVariant of no type.
class DbQuery {
public:
    virtual ~DbQuery() = default;

    virtual int FieldCount() const = 0;
    // The column's name or alias, as the engine reports it (upper case unless quoted).
    virtual QString FieldName(int parIndex) const = 0;
    // Case-insensitive; -1 when absent. Each name is looked for once per result.
    int FieldIndex(const QString& parName) const;
    // The column's declared type; known before the first row.
    virtual DbColumnType FieldType(int parIndex) const = 0;
    // The table the column is read from, by its own name (not the query's alias for it);
    // empty for an expression or where the engine does not say.
    virtual QString FieldOrigin(int parIndex) const { (void)parIndex; return {}; }
    // The column's own name in that table (not the query's alias for it); empty for an
    // expression or where the engine does not say.
    virtual QString FieldOriginColumn(int parIndex) const { (void)parIndex; return {}; }

    // Moves to the next row (the first one on the first call); false at the end.
    virtual bool Next() = 0;
    virtual QVariant Value(int parIndex) const = 0;
    // Raises DbEngineError for a column the result lacks.
    QVariant Value(const QString& parName) const;
    // Every value of the current row; raises DbEngineError when there is no current row.
    virtual tM72ArrayOfVariant Values() const;
    // Reads the next row as Next does and makes its values, parCount of them (NULL past the
    // row's last), at parValues (room for them, none made there yet); the query may be left
    // without a current row: a reader that keeps the rows takes them without a list for
    // each. False, having made none, at the end.
    virtual bool NextInto(QVariant* parValues, int parCount);
private:
    // The names asked for, as asked, with their column (-1: absent): a loop over the rows asks
    // the same few names on every row, and a result's columns do not change.
    mutable QHash<QString, int> fIndexByName;
};

// Named parameters from pairs: DbParams({{"USU", code}, {"FECHA", date}}).
tM72Opcions DbParams(std::initializer_list<std::pair<QString, QVariant>> parPairs);

// The text without its trailing blanks, as a CHAR value comes from a query.
QString WithoutTrailingBlanks(const QString& parText);
// The same for UTF-8 bytes, trimmed before they are decoded (a blank is one byte in UTF-8).
QString Utf8WithoutTrailingBlanks(const char* parData, qsizetype parLength);
// The bytes themselves without their trailing blanks.
QByteArrayView Utf8BytesWithoutTrailingBlanks(QByteArrayView parUtf8);

// The value of the first "Key=Value" line of that key (case-insensitive, blanks around the
// key ignored), as written; empty when absent.
QString ParamValue(const QStringList& parParams, const QString& parKey);

class DbSession;

// The last error the engine reported on a connection: what it said and the statement it
// refused (empty for connecting and for the transaction's own steps).
struct DbLastError {
    DbErrorKind Kind = ekOther;
    qint64 EngineCode = 0;
    int SqlCode = 0;
    QString Message;
    QString Statement;
    bool IsSet() const { return !Message.isEmpty(); }
};

class DbConnection {
public:
    DbConnection();
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // "Key=Value" lines; read when connecting.
    QStringList& Params() { return fParams; }
    const QStringList& Params() const { return fParams; }
    // The value of the first line of that key (case-insensitive), empty when absent.
    QString Param(const QString& parKey) const;

    // Raises DbEngineError when the engine refuses. Connecting a connected one does nothing.
    void Connect();
    // Rolls back an open transaction and closes open queries.
    void Disconnect();
    bool Connected() const;

    // Read committed; a NO WAIT transaction fails at once on a locked row instead of waiting.
    void StartTransaction(bool parNoWait = false);
    // Read committed and waiting, without record versions on Firebird: a read of a row
    // that another transaction changed waits until that one ends, instead of reading the
    // last committed version. Elsewhere the same as StartTransaction().
    void StartTransactionNoRecordVersion();
    // Read committed, and no statement of it may change data: for running text a user typed.
    // Raises DbEngineError where the engine has no such transaction.
    void StartTransactionReadOnly();
    void Commit();
    void Rollback();
    bool InTransaction() const;

    // Runs one statement; named parameters (":NAME") take their values from parParams.
    // Outside a transaction the statement commits on its own. Returns the rows affected.
    qint64 ExecSQL(const QString& parSQL, const tM72Opcions& parParams = tM72Opcions());
    // Outside a transaction the query reads in a transaction of its own, ended with it.
    // The query must not outlive the connection's session (Disconnect closes it).
    std::unique_ptr<DbQuery> Open(const QString& parSQL,
                                  const tM72Opcions& parParams = tM72Opcions());
    // Every row of the table (in the engine's own order) with the values of the select list, each
    // a column's name or "CAST(<column> AS VARCHAR(<n>) CHARACTER SET OCTETS)": the same values as
    // Open of "SELECT <list> FROM <table>" gives, read the engine's fastest way (Firebird: one
    // compiled request that sends each row, without a fetch of a statement's cursor per row).
    std::unique_ptr<DbQuery> OpenTableRows(const QString& parTable, const QStringList& parSelectList);
    // The same for a statement that marks its values with "?" and takes them in that order:
    // one built once and run row after row skips resolving names on every run.
    qint64 ExecSQLPositional(const QString& parSQL, const QVariantList& parValues);
    // Whether the statement gives rows, as the engine describes it once prepared (nothing
    // runs): a query of any form, whatever its first word. A statement the engine does not
    // prepare (some administration commands on MySQL) gives none. Raises DbEngineError when
    // the engine refuses the text.
    bool ReturnsRows(const QString& parSQL);
    // The columns of the statement's result as the engine describes it once prepared: on
    // Firebird and MySQL nothing runs and the statement stays prepared for the Open of the same
    // text that follows; elsewhere it is opened with parValues and no row is read. Raises
    // DbEngineError when the engine refuses the text.
    QList<DbResultColumn> DescribeResult(const QString& parSQL, const QVariantList& parValues = {});
    std::unique_ptr<DbQuery> OpenPositional(const QString& parSQL, const QVariantList& parValues);
    // A positional statement that gives one row back (an INSERT ... RETURNING): its values go
    // to parRow, empty when it gave none.
    void ExecSQLReturningPositional(const QString& parSQL, const QVariantList& parValues, QVariantList& parRow);

    // Firebird: whether every page write of the attached database waits for the disk (a new
    // database made with the parameter "ForcedWrites=False" starts without). Other engines
    // have no such setting; there it does nothing.
    void SetForcedWrites(bool parOn);

    // Whether "INSERT ... RETURNING <columns>" gives the inserted row back (Firebird, MariaDB
    // from 10.5), so that an insert need not read its row again. False when not connected.
    bool InsertReturns() const;
    // The value that the last statement run by ExecSQL or ExecSQLPositional stored in an
    // AUTO_INCREMENT column, generated or given: MySQL and MariaDB answer every insert with it.
    // Nothing on other engines, when not connected, or when that statement stored none.
    std::optional<qint64> LastGeneratedKey() const;

    // Runs a script: statements ended by ";" or by the terminator of a "SET TERM" frame
    // or of a "DELIMITER" line, CR LF, LF or CR lines. "CREATE DATABASE" creates the file and leaves the connection
    // attached to it; "DROP DATABASE" deletes the attached one (refused while others use it). Runs in a transaction of its own unless one is active; an error
    // rolls that transaction back and rises.
    void ExecuteScript(const QString& parScript);

    // The engine's last error on this connection; a new connection attempt clears it.
    const DbLastError& LastError() const { return fLastError; }
    // Keeps another connection's error as this one's (a probe made on the caller's behalf).
    void KeepLastError(const DbLastError& parError) { fLastError = parError; }
    void ClearLastError() { fLastError = DbLastError(); }

private:
    friend class DbRowInserter;
    // Runs parStep; an engine error is kept as the last one (with parStatement) and rises.
    template <typename tStep>
    auto Recorded(const QString& parStatement, tStep parStep) -> decltype(parStep());

    // The statement with "?" for its named parameters, and their values in that order.
    QVariantList PositionalValues(const QString& parSQL, const tM72Opcions& parParams, QString& parPositionalSQL);

    // MySQL's literals: backslash escapes, "#" comments.
    bool UsesMySqlSyntax() const;
    std::unique_ptr<DbSession> NewSession() const;
    DbSession& Session() const;

    QStringList fParams;
    std::unique_ptr<DbSession> fSession;
    DbLastError fLastError;
    // Statements already turned to positional parameters, by their text: a table posts the
    // same few statements row after row.
    struct PositionalForm {
        QString SQL;
        QStringList Names;
    };
    static constexpr std::size_t cMaxPositionalForms = 128;
    std::unordered_map<QString, PositionalForm> fPositionalForms;
};

template <typename tStep>
auto DbConnection::Recorded(const QString& parStatement, tStep parStep) -> decltype(parStep())
{
    try {
        return parStep();
    } catch (const DbEngineError& error) {
        fLastError = {error.Kind(), error.EngineCode(), error.SqlCode(), error.Missatge(), parStatement};
        throw;
    }
}

// Splits a script into its statements (without terminators, trimmed, empty ones left out).
// "SET TERM x" and "DELIMITER x" lines change the terminator; under ";" a MySQL
// "CREATE PROCEDURE" runs up to its line "END;". parMySqlSyntax: literals take backslash
// escapes and "#" starts a comment.
QStringList SplitSqlScript(const QString& parScript, bool parMySqlSyntax = false);

// Replaces the named parameters (":NAME" outside literals and comments) by "?" and gives
// their names in order of appearance.
QString ToPositionalParameters(const QString& parSQL, QStringList& parNames, bool parMySqlSyntax = false);

// Rolls back and closes every connection the calling thread attached, and those attached by
// threads that have ended (handed over to it): for a process that must end now, without waiting
// on the objects that own them. A running thread's connections are left to it.
void DesconnectaConnexionsPropies();
