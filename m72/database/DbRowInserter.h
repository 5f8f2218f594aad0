#pragma once

// Rows of one table added one after another in the connection's open transaction, sent the
// fastest way the engine takes them (Firebird: one compiled request that stores each row it
// receives; elsewhere an INSERT a row). Each row is in the table once Add returns. Either every
// row added stays or none does: an inserter not finished, or one whose row the engine refused,
// leaves the table as it found it, the transaction still open.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class DbConnection;
class DbRowLoad;

class DbRowInserter {
public:
    // Raises DbEngineError without a transaction open on the connection, or when the engine
    // refuses the table or a column.
    // With parReturning, each Add gives back that column's value as the row was stored (a key
    // its trigger or the engine generated), as "INSERT ... RETURNING" gives it; on an engine
    // without RETURNING, the AUTO_INCREMENT value it stored.
    DbRowInserter(DbConnection& parConnection, const QString& parTable, const QStringList& parColumns,
                  const QString& parReturning = QString());
    // Not finished: the rows added are undone.
    ~DbRowInserter();
    DbRowInserter(const DbRowInserter&) = delete;
    DbRowInserter& operator=(const DbRowInserter&) = delete;

    // A value for each column, in their order. Raises DbEngineError, with the engine's word, when
    // the engine refuses the row; every row of the inserter is undone by then.
    QVariant Add(const QVariant* parValues);
    QVariant Add(const QVariantList& parValues);
    // The rows stay in the transaction; no more may be added.
    void Finish();

private:
    void Undo();
    void UndoAfterRefusal();

    DbConnection& fConnection;
    int fColumns;
    QString fInsert;
    QString fReturning;
    QString fSavepoint;
    std::unique_ptr<DbRowLoad> fLoad;
    QVariantList fRow;
    bool fOpen = true;
};
