#pragma once

// One engine's attachment behind a DbConnection. Each engine implements it over its
// own client library; parameters arrive positional ("?"), already named-resolved.

#include "DbConnection.h"

#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>

// An engine's own way of taking many rows of one table in the connection's transaction, faster
// than an INSERT statement each (made by DbSession::StartRowLoad, used through DbRowInserter).
class DbRowLoad {
public:
    virtual ~DbRowLoad() = default;
    // One row: a value for each column, in the columns' order; the returning column's value as
    // stored in parReturned, when the load has one. Raises DbEngineError when the engine refuses it.
    virtual void Add(const QVariant* parValues, QVariant* parReturned) = 0;
    // Every row added is in the table; the load takes no more.
    virtual void Finish() = 0;
};

class DbSession {
public:
    virtual ~DbSession() = default;

    virtual void Attach() = 0;
    // A "CREATE DATABASE ..." statement: creates the database and stays attached to it.
    virtual void CreateDatabase(const QString& parStatement) = 0;
    // Deletes the attached database and detaches; fails while others use it.
    virtual void DropDatabase() = 0;
    virtual void Detach() = 0;
    virtual bool Attached() const = 0;

    virtual void StartTransaction(bool parNoWait) = 0;
    // Waits on a locked row; where the engine keeps record versions, a read of a row that
    // another transaction changed waits for it to end. Engines without that choice start
    // their usual waiting transaction.
    virtual void StartTransactionNoRecordVersion() { StartTransaction(false); }
    // A transaction that the engine forbids to change data (and, on Firebird, to take locks
    // for writing). An engine without one refuses rather than start a writable one.
    virtual void StartTransactionReadOnly();
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual bool InTransaction() const = 0;

    // Whether every page write waits for the disk. Engines without that setting ignore it.
    virtual void SetForcedWrites(bool /*parOn*/) {}
    // Whether "INSERT ... RETURNING <columns>" gives the inserted row back.
    virtual bool InsertReturns() const { return false; }

    virtual qint64 Execute(const QString& parSQL, const QVariantList& parParams) = 0;
    // The value that the last Execute stored in an AUTO_INCREMENT column, generated or given,
    // where the engine answers it with the statement; nothing elsewhere, or when it stored none.
    virtual std::optional<qint64> LastGeneratedKey() const { return std::nullopt; }
    virtual std::unique_ptr<DbQuery> Open(const QString& parSQL, const QVariantList& parParams) = 0;
    // The first row of the statement in parRow (empty without one); through Open unless the
    // engine reads it more directly.
    virtual void ExecuteReturning(const QString& parSQL, const QVariantList& parParams, QVariantList& parRow);
    // Prepares the statement without running it; true when it gives rows.
    virtual bool ReturnsRows(const QString& parSQL) = 0;
    // A load of rows into the table's columns in the open transaction, giving back each row's
    // parReturning column when named; nothing where the engine has no faster way than an INSERT
    // a row.
    virtual std::unique_ptr<DbRowLoad> StartRowLoad(const QString& /*parTable*/, const QStringList& /*parColumns*/,
                                                    const QString& /*parReturning*/)
    {
        return nullptr;
    }
    // Every row of the table with the select list's values, as Open of "SELECT <list> FROM
    // <table>" gives them, where the engine has a faster way to read them; nothing elsewhere.
    virtual std::unique_ptr<DbQuery> OpenTableRows(const QString& /*parTable*/, const QStringList& /*parSelectList*/)
    {
        return nullptr;
    }
    // The result's columns; by default through Open, no row read.
    virtual QList<DbResultColumn> DescribeResult(const QString& parSQL, const QVariantList& parParams);
};

// The session of the engine named by the parameters' DriverID; raises DbEngineError for
// an engine that has none.
std::unique_ptr<DbSession> CreateDbSession(const QStringList& parParams);
