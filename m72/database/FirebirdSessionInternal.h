#pragma once

// The Firebird session's own types, shared by the units of this folder that build on the
// session (its loads of rows, its reads of whole tables); nothing outside the folder uses them.

#include "DbConnection.h"
#include "DbSession.h"

#include <ibase.h>

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace firebird {

inline constexpr short cCharsetUtf8 = 4;

// ---- Status vectors and errors

// Raises DbEngineError for the failed status vector.
[[noreturn]] void Raise(const ISC_STATUS* parStatus);
// Raises DbEngineError for a failed status vector; nothing for a clean one.
void Check(const ISC_STATUS* parStatus);
// Raises DbEngineError with a message of this program's own.
[[noreturn]] void RaiseOwn(const QString& parMessage);

// ---- Values

qint64 PowerOfTen(int parExponent);
// The engine's day and time of day (tenths of a millisecond).
ISC_DATE EncodeDate(const QDate& parDate);
ISC_TIME EncodeTime(const QTime& parTime);
// The most bytes that a character of that character set takes.
int BytesPerCharacter(short parCharset);
// The column's type as DbColumnType gives it, from its description.
DbColumnType ColumnTypeOf(const XSQLVAR& parVar);

// ---- Described columns

// The column's name in a result: its alias, else its own name.
QString ResultColumnName(const XSQLVAR& parVar);
// The table the column is read from; empty for a computed one.
QString OriginTable(const XSQLVAR& parVar);
// The column of that table; empty for a computed one.
QString OriginColumn(const XSQLVAR& parVar);

// ---- Descriptors (XSQLDA) with their own storage

class Descriptor {
public:
    explicit Descriptor(int parCount) { Resize(parCount); }

    void Resize(int parCount)
    {
        const int count = std::max(parCount, 1);
        fArea.assign((XSQLDA_LENGTH(count) + sizeof(ISC_INT64) - 1) / sizeof(ISC_INT64), 0);
        Get()->version = SQLDA_VERSION1;
        Get()->sqln = short(count);
        Get()->sqld = 0;
    }

    XSQLDA* Get() { return reinterpret_cast<XSQLDA*>(fArea.data()); }
    const XSQLDA* Get() const { return reinterpret_cast<const XSQLDA*>(fArea.data()); }
    int Count() const { return Get()->sqld; }
    XSQLVAR& Var(int parIndex) { return Get()->sqlvar[parIndex]; }
    const XSQLVAR& Var(int parIndex) const { return Get()->sqlvar[parIndex]; }

    // Gives every described column a buffer of its described size.
    void AllocateBuffers()
    {
        fBuffers.assign(Count(), {});
        fIndicators.assign(Count(), 0);
        for (int i = 0; i < Count(); ++i) {
            XSQLVAR& var = Var(i);
            int size = var.sqllen;
            if ((var.sqltype & ~1) == SQL_VARYING)
                size += 2;
            var.sqldata = Buffer(i, size);
            var.sqlind = &fIndicators[i];
        }
    }

    // Room for parSize bytes of parameter parIndex, kept from run to run; the caller writes
    // every byte that the engine reads.
    char* Buffer(int parIndex, int parSize)
    {
        std::vector<ISC_INT64>& buffer = fBuffers[parIndex];
        const std::size_t words = std::size_t((std::max(parSize, 1) + 7) / 8);
        if (buffer.size() < words)
            buffer.resize(words);
        return reinterpret_cast<char*>(buffer.data());
    }

    // Keeps the buffers of an earlier run for the next one.
    void PrepareInputs()
    {
        fBuffers.resize(std::size_t(Count()));
        fIndicators.assign(Count(), 0);
    }

    short& Indicator(int parIndex) { return fIndicators[parIndex]; }

private:
    std::vector<ISC_INT64> fArea;
    std::vector<std::vector<ISC_INT64>> fBuffers;
    std::vector<short> fIndicators;
};

// ---- Handles

struct StatementHandle {
    isc_stmt_handle handle = 0;
    StatementHandle() = default;
    StatementHandle(const StatementHandle&) = delete;
    StatementHandle& operator=(const StatementHandle&) = delete;
    ~StatementHandle() { Free(); }
    void Free()
    {
        if (handle) {
            ISC_STATUS_ARRAY status;
            isc_dsql_free_statement(status, &handle, DSQL_drop);
            handle = 0;
        }
    }
    // Closes an open cursor and keeps the statement prepared for another run.
    void CloseCursor()
    {
        if (handle) {
            ISC_STATUS_ARRAY status;
            isc_dsql_free_statement(status, &handle, DSQL_close);
        }
    }
};

// A statement prepared once and run again with other values: its handle, its described
// output row and its kind. Borrowed by one run at a time.
struct PreparedStatement {
    StatementHandle statement;
    Descriptor outputs{1};
    // The values it takes, as the engine described them once; each run binds a copy.
    Descriptor inputs{1};
    std::vector<XSQLVAR> describedInputs;
    bool inputsDescribed = false;
    int type = 0;
    bool inUse = false;
    // Kept by the connection's cache.
    bool cached = false;
};

// A transaction that is rolled back unless committed.
class TransactionHandle {
public:
    TransactionHandle() = default;
    TransactionHandle(const TransactionHandle&) = delete;
    TransactionHandle& operator=(const TransactionHandle&) = delete;
    ~TransactionHandle() { RollbackQuietly(); }

    void Start(isc_db_handle* parDb, bool parNoWait)
    {
        static const char waitTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                       isc_tpb_rec_version, isc_tpb_wait};
        static const char noWaitTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                         isc_tpb_rec_version, isc_tpb_nowait};
        if (parNoWait)
            Start(parDb, noWaitTpb, short(sizeof noWaitTpb));
        else
            Start(parDb, waitTpb, short(sizeof waitTpb));
    }

    // "SET TRANSACTION WAIT READ COMMITTED NO RECORD_VERSION".
    void StartNoRecordVersion(isc_db_handle* parDb)
    {
        static const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                   isc_tpb_no_rec_version, isc_tpb_wait};
        Start(parDb, tpb, short(sizeof tpb));
    }

    // "SET TRANSACTION READ ONLY NO WAIT READ COMMITTED".
    void StartReadOnly(isc_db_handle* parDb)
    {
        static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                   isc_tpb_rec_version, isc_tpb_nowait};
        Start(parDb, tpb, short(sizeof tpb));
    }

    void Commit()
    {
        ISC_STATUS_ARRAY status;
        isc_commit_transaction(status, &fHandle);
        Check(status);
        fHandle = 0;
    }

    void Rollback()
    {
        ISC_STATUS_ARRAY status;
        isc_rollback_transaction(status, &fHandle);
        Check(status);
        fHandle = 0;
    }

    void RollbackQuietly()
    {
        if (!fHandle)
            return;
        ISC_STATUS_ARRAY status;
        if (isc_rollback_transaction(status, &fHandle))
            fHandle = 0;  // the attachment is gone; nothing is left to end
    }

    bool Active() const { return fHandle != 0; }
    isc_tr_handle* Handle() { return &fHandle; }

private:
    void Start(isc_db_handle* parDb, const char* parTpb, short parTpbLength)
    {
        ISC_STATUS_ARRAY status;
        isc_start_transaction(status, &fHandle, 1, parDb, parTpbLength, parTpb);
        Check(status);
    }

    isc_tr_handle fHandle = 0;
};

// ---- Session

class ParameterBlock;
class FirebirdQuery;

class FirebirdSession final : public DbSession {
public:
    explicit FirebirdSession(const QStringList& parParams) : fParams(parParams) {}
    ~FirebirdSession() override
    {
        try {
            Detach();
        } catch (const DbEngineError&) {
        }
    }

    void Attach() override;
    void CreateDatabase(const QString& parStatement) override;
    void DropDatabase() override;
    void Detach() override;
    bool Attached() const override { return fDb != 0; }

    void StartTransaction(bool parNoWait) override
    {
        RequireNoTransaction();
        fTransaction.Start(&fDb, parNoWait);
    }
    void StartTransactionNoRecordVersion() override
    {
        RequireNoTransaction();
        fTransaction.StartNoRecordVersion(&fDb);
    }
    void StartTransactionReadOnly() override
    {
        RequireNoTransaction();
        fTransaction.StartReadOnly(&fDb);
    }
    void Commit() override
    {
        RequireTransaction();
        CloseQueriesOf(fTransaction.Handle());
        fTransaction.Commit();
    }
    void Rollback() override
    {
        RequireTransaction();
        CloseQueriesOf(fTransaction.Handle());
        fTransaction.Rollback();
    }
    bool InTransaction() const override { return fTransaction.Active(); }

    bool InsertReturns() const override { return true; }
    void SetForcedWrites(bool parOn) override;
    qint64 Execute(const QString& parSQL, const QVariantList& parParams) override;
    std::unique_ptr<DbQuery> Open(const QString& parSQL, const QVariantList& parParams) override;
    // Without a query object: a table posts one row after another.
    void ExecuteReturning(const QString& parSQL, const QVariantList& parParams, QVariantList& parRow) override;
    QList<DbResultColumn> DescribeResult(const QString& parSQL, const QVariantList& parParams) override;
    bool ReturnsRows(const QString& parSQL) override;
    std::unique_ptr<DbRowLoad> StartRowLoad(const QString& parTable, const QStringList& parColumns,
                                            const QString& parReturning) override;
    std::unique_ptr<DbQuery> OpenTableRows(const QString& parTable, const QStringList& parSelectList) override;

    isc_db_handle* Db() { return &fDb; }
    isc_tr_handle* MainTransactionHandle() { return fTransaction.Handle(); }
    void Register(FirebirdQuery* parQuery) { fQueries.insert(parQuery); }
    void Unregister(FirebirdQuery* parQuery) { fQueries.erase(parQuery); }

    // A prepared statement for the text, ready to run: the connection's cached one when the
    // statement takes values and is not being run already, else one of its own.
    // A statement that changes structure frees every cached one first.
    std::shared_ptr<PreparedStatement> Prepared(const QString& parSQL, bool parTakesValues,
                                                isc_tr_handle* parTransaction);
    // Binds and runs a prepared statement in that transaction, for Execute and Open. True
    // when it opened a cursor to fetch from (a SELECT); otherwise it ran at once and its
    // output row, when it has one, is in the statement's outputs.
    bool Run(PreparedStatement& parPrepared, isc_tr_handle* parTransaction, const QVariantList& parParams);
    // Frees the cached statements that no run is using.
    void FreeCachedStatements();
    // Before the attachment goes (its queries are closed by then).
    void FreeAllCachedStatements();
    bool Caches(const PreparedStatement& parPrepared) const { return parPrepared.cached; }
    QVariant ReadColumn(const XSQLVAR& parVar, isc_tr_handle* parTransaction);
    // The values the prepared statement takes, as the engine describes them (once).
    const std::vector<XSQLVAR>& DescribedInputs(PreparedStatement& parPrepared);
    void WriteBlob(isc_tr_handle* parTransaction, const QByteArray& parBytes, ISC_QUAD& parId);
    void RequireTransaction() const
    {
        if (!fTransaction.Active())
            RaiseOwn(QStringLiteral("No hay ninguna transacción activa"));
    }

private:
    QString Param(const QString& parKey) const { return ParamValue(fParams, parKey).trimmed(); }
    void RequireAttached() const
    {
        if (!fDb)
            RaiseOwn(QStringLiteral("La conexión con la base de datos no está abierta"));
    }
    void RequireNoTransaction() const
    {
        if (fTransaction.Active())
            RaiseOwn(QStringLiteral("Ya hay una transacción activa"));
    }
    // The connection's transaction, or parOwn started for one statement when there is none.
    isc_tr_handle* TransactionFor(TransactionHandle& parOwn)
    {
        if (fTransaction.Active())
            return fTransaction.Handle();
        parOwn.Start(&fDb, false);
        return parOwn.Handle();
    }
    // Runs parRun on the statement's prepared form, marked in use meanwhile, in the connection's
    // transaction or in one of its own committed afterwards (rolled back when parRun throws).
    template <typename Body>
    void WithPrepared(const QString& parSQL, bool parTakesValues, Body&& parRun)
    {
        TransactionHandle own;
        isc_tr_handle* transaction = TransactionFor(own);
        {
            const std::shared_ptr<PreparedStatement> shared = Prepared(parSQL, parTakesValues, transaction);
            struct InUse {
                PreparedStatement& prepared;
                ~InUse() { prepared.inUse = false; }
            } inUse{*shared};
            shared->inUse = true;
            parRun(*shared, transaction);
        }
        if (own.Active())
            own.Commit();
    }
    void Prepare(StatementHandle& parStatement, isc_tr_handle* parTransaction, const QByteArray& parSQL,
                 Descriptor& parOutputs);
    // Statements kept prepared: repeated inserts, updates and look-ups prepare once.
    static constexpr std::size_t cMaxCachedStatements = 64;
    void Bind(PreparedStatement& parPrepared, isc_tr_handle* parTransaction, const QVariantList& parParams);
    QByteArray ConnectionName(const QString& parFile) const;
    void AddCredentials(ParameterBlock& parBlock, const QString& parUser, const QString& parPassword) const;
    void CloseQueriesOf(isc_tr_handle* parTransaction);
    void BindValue(XSQLVAR& parVar, Descriptor& parInputs, int parIndex, const QVariant& parValue,
                   isc_tr_handle* parTransaction);
    qint64 RowsAffected(StatementHandle& parStatement);

    QStringList fParams;
    isc_db_handle fDb = 0;
    TransactionHandle fTransaction;
    std::set<FirebirdQuery*> fQueries;
    // By the statement's own text: a cached one is found without converting it to UTF-8.
    std::map<QString, std::shared_ptr<PreparedStatement>> fCache;
    // The last one looked up, and the caller's text it was looked up by: a table posts the same
    // text row after row, found again without comparing it. An erase from the cache forgets it.
    std::map<QString, std::shared_ptr<PreparedStatement>>::iterator fLastFound = fCache.end();
    QString fLastFoundText;
};

}  // namespace firebird
