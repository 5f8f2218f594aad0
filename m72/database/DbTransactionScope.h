#pragma once

// A transaction for the length of a block: it starts one on the connection, or joins the
// one already open there (whose owner then ends it). Commit() commits one it started;
// leaving the block without committing rolls it back.

class DbConnection;

class DbTransactionScope {
public:
    enum class Mode {
        Wait,            // read committed, waiting on a locked row
        NoWait,          // read committed, failing at once on a locked row
        NoRecordVersion  // as DbConnection::StartTransactionNoRecordVersion
    };

    // Raises DbEngineError when the engine refuses to start it.
    explicit DbTransactionScope(DbConnection& parConnexio, Mode parMode = Mode::Wait);
    // Rolls back a transaction it started and did not commit; the rollback's own failure
    // stays as the connection's last error (the error that left the block is the one that counts).
    ~DbTransactionScope();
    DbTransactionScope(const DbTransactionScope&) = delete;
    DbTransactionScope& operator=(const DbTransactionScope&) = delete;

    // Commits a transaction it started; a joined one is left to its owner. Raises
    // DbEngineError when the engine refuses (the destructor then rolls back).
    void Commit();
    // Rolls back a transaction it started, now.
    void Rollback();
    // Whether the scope started the transaction (false when it joined one).
    bool Owns() const { return fOwns; }

private:
    DbConnection& fConnexio;
    bool fOwns = false;
};
