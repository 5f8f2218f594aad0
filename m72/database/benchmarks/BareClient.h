#pragma once

// The baseline of the table component's benchmark: the rows of MOVIMIENTOS written and
// read through the engine's own client library alone, with one statement prepared once,
// on an attachment of its own (made before the clock starts). Each insert takes its row's
// generated key back, as the table component must; and the creation of a company's empty
// database, for the creation's benchmark. Each answers the seconds it took; a failure raises
// DbEngineError.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <span>

// What a read gave back, so that the caller checks that every row came.
struct BareRead {
    double seconds = 0;
    double secondsToFirstRow = 0;
    std::int64_t rows = 0;
};

// Inserts parRows rows (the values of row i come from parRowValues) in one transaction.
using BareRowValues = void (*)(std::int64_t parRow, QString& parConcept, std::int64_t& parCents, int& parDayOfYear);

double BareFirebirdInsert(const QString& parFile, std::int64_t parRows, BareRowValues parRowValues);
BareRead BareFirebirdRead(const QString& parFile);
// Rows parOffset .. parOffset+parRows-1 in key order: one screen of a grid.
BareRead BareFirebirdReadScreen(const QString& parFile, std::int64_t parOffset, int parRows);
// The same with the attachment made inside the clock, as a window that opens its own.
BareRead BareFirebirdAttachAndReadScreen(const QString& parFile, std::int64_t parOffset, int parRows);
// Sweeps the database now: the record versions and index entries of deleted rows go before
// the next measure instead of whenever the engine's background collector gets to them.
void BareFirebirdSweep(const QString& parFile);

// The server of TAXORA_TEST_MYSQL_HOST, _PORT, _USER and _PASSWORD, database parDatabase.
double BareMariaDbInsert(const QString& parDatabase, std::int64_t parRows, BareRowValues parRowValues);
BareRead BareMariaDbRead(const QString& parDatabase);
BareRead BareMariaDbReadScreen(const QString& parDatabase, std::int64_t parOffset, int parRows);
BareRead BareMariaDbConnectAndReadScreen(const QString& parDatabase, std::int64_t parOffset, int parRows);

// A wide table's rows: the columns written (the generated key left out) and the value of each
// column of each row: kind 'N' a whole number, 'C' a text, 'M' an amount in cents. Each insert
// takes its row's generated key back (parKey on Firebird).
struct BareWideColumn {
    const char* name;
    char kind;
};
using BareWideValue = void (*)(std::int64_t parRow, int parColumn, QString& parText, std::int64_t& parNumber);
double BareFirebirdInsertWide(const QString& parFile, const char* parTable, const char* parKey,
                              std::span<const BareWideColumn> parColumns, std::int64_t parRows, BareWideValue parValue);
double BareMariaDbInsertWide(const QString& parDatabase, const char* parTable,
                             std::span<const BareWideColumn> parColumns, std::int64_t parRows, BareWideValue parValue);

// A statement's rows read through the client library alone on an attachment (a connection)
// made when the reader is made, outside any clock; a benchmark reads again on it round after
// round. Every column is fetched: on Firebird each as its type leaves it (texts with their
// length, whole and scaled numbers as numbers, a blob's bytes read whole), on MariaDB each as
// its text (a blob's bytes) from a prepared statement.
struct BareColumn {
    const char* text = nullptr;  // a text's UTF-8 bytes (a CHAR's trailing blanks included), a blob's bytes
    std::int64_t size = 0;
    std::int64_t number = 0;     // a Firebird number: number * 10^scale
    int scale = 0;
    bool null = true;
};
class BareRowSink {
public:
    virtual ~BareRowSink() = default;
    virtual void Row(std::span<const BareColumn> parColumns) = 0;
};
class BareStatementReader {
public:
    static std::unique_ptr<BareStatementReader> Firebird(const QString& parFile);
    static std::unique_ptr<BareStatementReader> MariaDb(const QString& parDatabase);
    // The same over a connection that compresses the protocol, as the program's own MySQL
    // connections do ("Compress=True").
    static std::unique_ptr<BareStatementReader> MariaDbCompressed(const QString& parDatabase);
    // The same with the statement sent as its text and its rows streamed, each value as the
    // server's text (a blob's bytes), as the program sends a statement without values.
    static std::unique_ptr<BareStatementReader> MariaDbText(const QString& parDatabase);
    virtual ~BareStatementReader() = default;
    // Prepares, runs and fetches parSelect, each row to parSink; the rows read.
    virtual std::int64_t Read(const char* parSelect, BareRowSink& parSink) = 0;
    // Runs statements that answer no rows in one transaction and commits it.
    virtual void Write(std::span<const QByteArray> parStatements) = 0;
    // A statement with parameters: parSelect is prepared at its first read and kept for the
    // next ones of the same text, its parameters ("?") take parValues in order, each a text's
    // UTF-8 bytes; each row to parSink, fetched as Read fetches it (MariaDB: from the prepared
    // statement, also for a reader that sends Read's statement as text); the rows read.
    // Firebird: through the client library's object interface (its input and output messages
    // laid out as the statement describes them) on the reader's attachment, in a transaction of
    // its own started at the first such read.
    virtual std::int64_t ReadWithValues(const QByteArray& parSelect, std::span<const QByteArray> parValues,
                                        BareRowSink& parSink) = 0;
    // Commits the transaction of those reads and starts the next one (Firebird; MariaDB reads
    // outside a transaction: nothing).
    virtual void CommitReadsWithValues() = 0;
};

// An empty database made through the client library alone, its DDL statements sent one at a time
// (a company's, as the program's script splits them). Creates parFile (page size 4096, ISO8859_1, dialect 3, forced writes off while its tables are
// made), runs the statements in one transaction, commits, and switches forced writes on.
double BareFirebirdCreation(const QString& parFile, const QStringList& parStatements);
// Over a connection made before the clock: creates parDatabase as the program does and runs the
// statements in it. The database is dropped after the clock.
double BareMariaDbCreation(const QString& parDatabase, const QStringList& parStatements);
