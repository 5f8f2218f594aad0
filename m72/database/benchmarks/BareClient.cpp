/*
 * Measures the Firebird and MariaDB client libraries called directly: bulk inserts, whole and
 * screen-sized reads, database creation, and selects whose rows go to a BareRowSink. The timing
 * functions connect, prepare one statement, bind buffers and then run a loop that refills or
 * rereads those same buffers, returning seconds from a QElapsedTimer; what lies before its start
 * or restart is not counted. The statement readers hand out BareColumn values that point into
 * reused buffers, so a row's bytes hold only until the next fetch. Client errors become
 * DbEngineError through the Check functions, while destructors ignore them and undo what was not
 * committed. Firebird is reached through both its ISC calls and its object interface, over one
 * attachment where a reader needs both.
 */
#include "BareClient.h"

#include "DbConnection.h"
#include "FirebirdRoot.h"

#include <firebird/Interface.h>
#include <ibase.h>
#include <mysql.h>

#include <benchmark/benchmark.h>

#include <QDate>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace {

// Passed to every prepare, execute and fetch. In dialect 3 a DATE has no time part, which is why
// the date parameter below is bound as SQL_TYPE_DATE.
constexpr unsigned short cDialect = 3;

// Each insert takes its row's generated key back, as a table that keeps the rows it writes must.
void CheckGeneratedKey(std::int64_t parKey)
{
    // Zero counts as no key: KeyOf gives 0 for a NULL, and mysql_stmt_insert_id gives 0 when the
    // insert generated nothing.
    if (parKey <= 0)
        throw DbEngineError(ekOther, 0, QStringLiteral("El motor no ha devuelto la clave generada de la fila"));
}
// The MariaDB form: its client library already has the generated key after the execute. The marks
// follow the order in which the inserts bind their values: text, amount, date.
const char* const cInsert = "INSERT INTO MOVIMIENTOS (M_CONCEPTO,M_IMPORTE,M_FECHA) VALUES (?,?,?)";
// Firebird hands a generated key back only to an insert that asks for it.
const char* const cInsertReturningKey = "INSERT INTO MOVIMIENTOS (M_CONCEPTO,M_IMPORTE,M_FECHA) VALUES (?,?,?) "
                                        "RETURNING M_ID";
// The readers take columns by position (description 1, amount 2) and hold exactly four buffers, so
// a change to this list must be made there too. The ordering by key is what gives a meaning to the
// offsets that ScreenSelect appends.
const char* const cSelect = "SELECT M_ID,M_CONCEPTO,M_IMPORTE,M_FECHA FROM MOVIMIENTOS ORDER BY M_ID";

// ---- Firebird

void CheckFirebird(const ISC_STATUS* parStatus)
{
    // A status vector starts with 1 and then the error code; a code of 0 is success. fb_interpret
    // moves the pointer it is given along the vector, so it works on a copy, and its first message
    // is the one kept. The engine's code travels in the exception beside the text.
    if (parStatus[0] == 1 && parStatus[1]) {
        const ISC_STATUS* vector = parStatus;
        char text[512];
        fb_interpret(text, sizeof text, &vector);
        throw DbEngineError(ekOther, parStatus[1], QString::fromUtf8(text));
    }
}

// The parameters of an attachment or a creation: the user and the connection's character set,
// then what the caller adds.
class DatabaseParameters {
public:
    DatabaseParameters()
    {
        Add(isc_dpb_user_name, "SYSDBA");
        Add(isc_dpb_lc_ctype, "UTF8");
    }
    // Appends one item: its tag, one byte of length, the bytes. With the tag isc_dpb_lc_ctype and
    // UTF8 that is the tag, 4 and four letters, six bytes in all. The single length byte limits a
    // value to 255 bytes.
    void Add(char parTag, const QByteArray& parValue)
    {
        fBytes.push_back(parTag);
        fBytes.push_back(char(parValue.size()));
        fBytes.insert(fBytes.end(), parValue.begin(), parValue.end());
    }
    // Integers go least significant byte first whatever the machine's own order, always in four
    // bytes: a page size of 4096 (0x1000) is written 00 10 00 00 after the tag and the length 4.
    void AddInteger(char parTag, unsigned parValue)
    {
        fBytes.push_back(parTag);
        fBytes.push_back(4);
        for (int i = 0; i < 4; ++i)
            fBytes.push_back(char((parValue >> (8 * i)) & 0xFF));
    }
    short Length() const { return short(fBytes.size()); }
    const char* Data() const { return fBytes.data(); }

private:
    // The version byte must open the block. As a member initializer it is in place before the
    // constructor's body adds the user and the character set.
    std::vector<char> fBytes{isc_dpb_version1};
};

// An attachment, a transaction and one statement, released in that order's reverse.
class FirebirdBare {
public:
    explicit FirebirdBare(const QString& parFile)
    {
        EnsureFirebirdRoot();
        const DatabaseParameters dpb;
        const QByteArray file = parFile.toUtf8();
        isc_attach_database(fStatus, 0, file.constData(), &fDb, dpb.Length(), dpb.Data());
        CheckFirebird(fStatus);
        Start();
        isc_dsql_allocate_statement(fStatus, &fDb, &fStatement);
        CheckFirebird(fStatus);
    }
    // The same on an attachment that another owner made and detaches (its handle of these calls).
    explicit FirebirdBare(isc_db_handle parDb) : fDb(parDb), fOwnsDb(false)
    {
        Start();
        isc_dsql_allocate_statement(fStatus, &fDb, &fStatement);
        CheckFirebird(fStatus);
    }
    // Uses a status of its own and ignores it, since a destructor must not throw. The client
    // library zeroes a handle once it is released, so after a Commit there is no transaction left
    // to roll back here; work without a commit is undone.
    ~FirebirdBare()
    {
        ISC_STATUS_ARRAY status;
        if (fStatement)
            isc_dsql_free_statement(status, &fStatement, DSQL_drop);
        if (fTransaction)
            isc_rollback_transaction(status, &fTransaction);
        if (fDb && fOwnsDb)
            isc_detach_database(status, &fDb);
    }

    // Prepares the statement; parOutputs receives its row's description.
    void Prepare(const char* parSQL, XSQLDA* parOutputs)
    {
        // The length 0 tells the library that the SQL ends at its null byte. On return sqld in
        // parOutputs holds the number of columns, even when that is more than the sqln entries the
        // area has room for.
        isc_dsql_prepare(fStatus, &fTransaction, &fStatement, 0, parSQL, cDialect, parOutputs);
        CheckFirebird(fStatus);
    }
    void Execute(XSQLDA* parInputs)
    {
        // For a select this opens the cursor that Fetch then reads. parInputs is null for a
        // statement without parameters.
        isc_dsql_execute(fStatus, &fTransaction, &fStatement, cDialect, parInputs);
        CheckFirebird(fStatus);
    }
    // Runs a statement that answers one row, which lands in parOutputs.
    void ExecuteReturning(XSQLDA* parInputs, XSQLDA* parOutputs)
    {
        // The row comes back with the execution itself and no cursor stays open, so an insert can
        // be run again and again with no Close between.
        isc_dsql_execute2(fStatus, &fTransaction, &fStatement, cDialect, parInputs, parOutputs);
        CheckFirebird(fStatus);
    }
    bool Fetch(XSQLDA* parOutputs)
    {
        const ISC_STATUS result = isc_dsql_fetch(fStatus, &fStatement, cDialect, parOutputs);
        // The end of the rows is reported as 100 in the return value and is no error, so it is
        // tested before the status is checked.
        if (result == 100)
            return false;
        CheckFirebird(fStatus);
        return true;
    }
    void Commit()
    {
        // Ends the transaction and zeroes its handle. The prepared statement survives, but nothing
        // more can run until Start gives it a new transaction.
        isc_commit_transaction(fStatus, &fTransaction);
        CheckFirebird(fStatus);
    }
    // A transaction for what follows, after a commit.
    void Start()
    {
        // Read committed with rec_version reads the latest committed version of a record, without
        // stopping at one that another transaction is still changing; wait makes a write conflict
        // wait for the other transaction instead of failing at once.
        static const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_wait};
        isc_start_transaction(fStatus, &fTransaction, 1, &fDb, short(sizeof tpb), tpb);
        CheckFirebird(fStatus);
    }
    // A statement without parameters nor rows, run once.
    void ExecuteImmediate(const char* parSQL)
    {
        // Prepares and runs in one call without touching fStatement, inside the open transaction.
        // As in Prepare, the length 0 means text ended by a null byte.
        isc_dsql_execute_immediate(fStatus, &fDb, &fTransaction, 0, parSQL, cDialect, nullptr);
        CheckFirebird(fStatus);
    }
    // Describes the prepared statement's row into a larger area than Prepare was given.
    void Describe(XSQLDA* parOutputs)
    {
        isc_dsql_describe(fStatus, &fStatement, cDialect, parOutputs);
        CheckFirebird(fStatus);
    }
    // A blob's bytes, read whole into parBytes (its size the blob's): its length asked first and
    // exactly that read, as the program does (the end-of-blob status costs the client library
    // an exception).
    void ReadBlob(ISC_QUAD parId, std::vector<char>& parBytes)
    {
        isc_blob_handle blob = 0;
        isc_open_blob2(fStatus, &fDb, &fTransaction, &blob, &parId, 0, nullptr);
        CheckFirebird(fStatus);
        static const char items[] = {isc_info_blob_total_length};
        char info[32];
        isc_blob_info(fStatus, &blob, sizeof items, items, sizeof info, info);
        CheckFirebird(fStatus);
        // The answer is one byte of item tag, two of length, then the value, both numbers least
        // significant byte first. A blob of 70000 bytes answers the tag, 04 00, then 70 11 01 00:
        // the length 4 is read at info + 1 and the total at info + 3.
        const std::size_t total =
            std::size_t(isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(info + 3), short(isc_vax_integer(info + 1, 2))));
        // The length of a segment is an unsigned short, so one call can take 65535 bytes at most.
        // A blob of 70000 bytes needs at least two calls, for example 65535 and then 4465. An
        // empty blob skips the loop and leaves parBytes empty.
        constexpr std::size_t cSegment = 65535;
        parBytes.resize(total);
        std::size_t size = 0;
        while (size < total) {
            unsigned short length = 0;
            const ISC_STATUS result = isc_get_segment(fStatus, &blob, &length,
                                                      (unsigned short)std::min(cSegment, total - size), parBytes.data() + size);
            size += length;
            if (result == isc_segstr_eof)
                break;
            // isc_segment says that the buffer filled before the segment ended; the rest comes
            // with the next call, so it is not treated as an error.
            if (result != 0 && result != isc_segment)
                CheckFirebird(fStatus);
        }
        isc_close_blob(fStatus, &blob);
        CheckFirebird(fStatus);
        // Brings the size down to the bytes really read, in case the end of the blob came before
        // the announced total.
        parBytes.resize(size);
    }
    // Closes the statement's cursor, so that it may be prepared and run again.
    void Close()
    {
        // DSQL_close ends the cursor and keeps the statement handle, unlike the DSQL_drop in the
        // destructor.
        isc_dsql_free_statement(fStatus, &fStatement, DSQL_close);
        CheckFirebird(fStatus);
    }

private:
    // Shared by all the calls of the object and overwritten by each one, so it has to be checked
    // right after the call it belongs to.
    ISC_STATUS_ARRAY fStatus{};
    isc_db_handle fDb = 0;
    // False for an attachment lent by another owner: the destructor then drops the statement and
    // the transaction but leaves the attachment open.
    bool fOwnsDb = true;
    isc_tr_handle fTransaction = 0;
    isc_stmt_handle fStatement = 0;
};

// A Firebird value that is not NULL, as its type leaves it (the nullable bit cleared): a text
// with its length (parLength a CHAR's), a number, a blob's bytes read whole into parBlob by
// parReadBlob.
template <typename ReadBlob>
BareColumn FirebirdValue(unsigned parType, const char* parData, unsigned parLength, int parScale,
                         std::vector<char>& parBlob, ReadBlob&& parReadBlob)
{
    // Callers deal with NULL before coming here and return a default BareColumn for it, so the
    // flag is cleared explicitly. The number stays unscaled beside its scale: 1250 with a scale of
    // -2 stands for 12.50.
    BareColumn column;
    column.null = false;
    column.scale = parScale;
    switch (parType) {
    case SQL_TEXT:
        // No copy is made: the column points into the fetch buffer. A CHAR gives its full field
        // length, trailing blanks included.
        column.text = parData;
        column.size = parLength;
        break;
    case SQL_VARYING:
        // A VARCHAR is stored as two bytes of length followed by its characters, so the text
        // starts two bytes in.
        column.text = parData + 2;
        column.size = *reinterpret_cast<const short*>(parData);
        break;
    case SQL_SHORT:
        column.number = *reinterpret_cast<const short*>(parData);
        break;
    case SQL_LONG:
        column.number = *reinterpret_cast<const ISC_LONG*>(parData);
        break;
    case SQL_INT64:
        column.number = *reinterpret_cast<const ISC_INT64*>(parData);
        break;
    case SQL_BLOB:
        // The row carries only the blob's identifier, and the bytes are a further read. The column
        // then points into parBlob, so each blob column of a row needs a vector of its own; with
        // one shared vector a second blob would overwrite the first.
        parReadBlob(*reinterpret_cast<const ISC_QUAD*>(parData), parBlob);
        column.text = parBlob.data();
        column.size = std::int64_t(parBlob.size());
        break;
    default:
        // Dates and floating point stay as fetched; nothing here reads them.
        break;
    }
    return column;
}

// ---- Firebird's object interface: statements with parameters

// A status of the object interface; Check raises its error as DbEngineError.
class ObjectStatus {
public:
    ObjectStatus() : fWrapper(Firebird::fb_get_master_interface()->getStatus()) {}
    // The status obtained from the master interface belongs to this object and is given back here.
    // That is why copying is deleted: two copies would dispose of the same status.
    ~ObjectStatus() { fWrapper.dispose(); }
    ObjectStatus(const ObjectStatus&) = delete;
    ObjectStatus& operator=(const ObjectStatus&) = delete;

    Firebird::CheckStatusWrapper* Get() { return &fWrapper; }
    void Check()
    {
        // The state is a set of bits, and warnings may be set without any error, so only the error
        // bit leads to an exception.
        if (fWrapper.getState() & Firebird::IStatus::STATE_ERRORS)
            CheckFirebird(fWrapper.getErrors());
    }

private:
    Firebird::CheckStatusWrapper fWrapper;
};

// Where a column or a parameter lies in its message, as the statement describes it.
struct MessageField {
    // Kept without the nullable bit, so that it compares directly with constants such as
    // SQL_VARYING.
    unsigned type = 0;
    unsigned length = 0;
    unsigned offset = 0;
    // Where the two-byte NULL indicator lies, counted like offset from the start of the message: 0
    // there means a value, anything else NULL.
    unsigned nullOffset = 0;
    int scale = 0;
};

std::vector<MessageField> FieldsOf(Firebird::IMessageMetadata* parMetadata, ObjectStatus& parStatus)
{
    const unsigned count = parMetadata->getCount(parStatus.Get());
    parStatus.Check();
    std::vector<MessageField> fields(count);
    for (unsigned i = 0; i < count; ++i) {
        MessageField& field = fields[i];
        // The lowest bit only says that the column may be NULL: a nullable VARCHAR is 449 and
        // becomes 448, SQL_VARYING. Whether a given value is NULL is read from the message itself.
        field.type = parMetadata->getType(parStatus.Get(), i) & ~1u;
        field.length = parMetadata->getLength(parStatus.Get(), i);
        field.offset = parMetadata->getOffset(parStatus.Get(), i);
        field.nullOffset = parMetadata->getNullOffset(parStatus.Get(), i);
        field.scale = parMetadata->getScale(parStatus.Get(), i);
        parStatus.Check();
    }
    return fields;
}

// A prepared statement with its messages' layout and buffers, kept for the next reads.
struct ObjectStatement {
    // The three interfaces are owned here and released by the destructor. They stay null until
    // obtained, so a statement whose preparation failed halfway is released as far as it got.
    Firebird::IStatement* statement = nullptr;
    Firebird::IMessageMetadata* inputs = nullptr;
    Firebird::IMessageMetadata* outputs = nullptr;
    std::vector<MessageField> parameters, columns;
    std::vector<std::int64_t> inputBuffer, outputBuffer;  // 8-byte aligned, as the messages need
    std::vector<std::vector<char>> blobs;

    // Runs while the attachment is still open, which FirebirdObjectReader ensures by clearing its
    // statements before it detaches. The metadata go first and the statement last, and errors are
    // dropped.
    ~ObjectStatement()
    {
        ObjectStatus status;
        if (outputs)
            outputs->release();
        if (inputs)
            inputs->release();
        if (statement)
            statement->free(status.Get());
    }
};

std::vector<std::int64_t> MessageBuffer(Firebird::IMessageMetadata* parMetadata, ObjectStatus& parStatus)
{
    const unsigned length = parMetadata->getMessageLength(parStatus.Get());
    parStatus.Check();
    // Rounds the bytes up to whole 8-byte words and adds one: a message of 20 bytes gets (20 + 7)
    // / 8 + 1 = 4 words. The extra word means that a message of length 0, of a select without
    // parameters, still has a buffer with a real address.
    return std::vector<std::int64_t>((length + 7) / 8 + 1, 0);
}

// An attachment of its own with one transaction at a time, reading statements with parameters.
class FirebirdObjectReader {
public:
    explicit FirebirdObjectReader(const QString& parFile)
    {
        EnsureFirebirdRoot();
        fProvider = Firebird::fb_get_master_interface()->getDispatcher();
        const DatabaseParameters dpb;
        const QByteArray file = parFile.toUtf8();
        fAttachment = fProvider->attachDatabase(fStatus.Get(), file.constData(), unsigned(dpb.Length()),
                                                reinterpret_cast<const unsigned char*>(dpb.Data()));
        fStatus.Check();
    }

    // The attachment's handle of the ISC calls, so that they share it.
    isc_db_handle LegacyHandle()
    {
        ISC_STATUS_ARRAY status{};
        isc_db_handle handle = 0;
        fb_get_database_handle(status, &handle, fAttachment);
        CheckFirebird(status);
        return handle;
    }
    ~FirebirdObjectReader()
    {
        // Members are destroyed only after this body has run, which would be after the detach. The
        // cached statements belong to the attachment, so they are cleared by hand first; then come
        // the transaction, the attachment and the provider.
        fStatements.clear();
        if (fTransaction)
            fTransaction->rollback(fStatus.Get());
        if (fAttachment)
            fAttachment->detach(fStatus.Get());
        fProvider->release();
    }

    // Runs parSelect with parValues as text parameters, hands each row to parSink and returns the
    // number of rows. The statement stays prepared for the next call with the same text.
    std::int64_t Read(const QByteArray& parSelect, std::span<const QByteArray> parValues, BareRowSink& parSink)
    {
        // The first read starts the transaction. Later reads share it until Commit, which starts
        // the next one at once.
        if (!fTransaction)
            Start();
        ObjectStatement& prepared = Prepared(parSelect);
        // Tested before the loop below, which indexes the parameters by the position of the
        // values.
        if (parValues.size() != prepared.parameters.size())
            throw DbEngineError(ekOther, 0, QStringLiteral("La sentencia espera otro número de parámetros"));
        char* input = reinterpret_cast<char*>(prepared.inputBuffer.data());
        for (std::size_t i = 0; i < parValues.size(); ++i)
            PutText(prepared.parameters[i], parValues[i], input);
        // Passing prepared.outputs makes the rows arrive in the very layout from which the column
        // offsets were taken.
        Firebird::IResultSet* cursor = prepared.statement->openCursor(fStatus.Get(), fTransaction, prepared.inputs, input,
                                                                      prepared.outputs, 0);
        fStatus.Check();
        char* output = reinterpret_cast<char*>(prepared.outputBuffer.data());
        std::vector<BareColumn> columns(prepared.columns.size());
        std::int64_t rows = 0;
        for (;;) {
            const int result = cursor->fetchNext(fStatus.Get(), output);
            if (result == Firebird::IStatus::RESULT_NO_DATA)
                break;
            // The cursor is released before the check, because the check throws and nothing after
            // it would run.
            if (result != Firebird::IStatus::RESULT_OK) {
                cursor->release();
                fStatus.Check();
            }
            for (std::size_t i = 0; i < columns.size(); ++i)
                columns[i] = Column(prepared.columns[i], output, prepared.blobs[i]);
            // The columns point into the output buffer and the blob vectors, which the next fetch
            // overwrites. A sink that keeps a value beyond this call has to copy it.
            parSink.Row(columns);
            ++rows;
        }
        // A statement has one open cursor at a time, so it is closed here for the next read with
        // the same statement. The transaction stays open.
        cursor->close(fStatus.Get());
        fStatus.Check();
        return rows;
    }

    void Commit()
    {
        if (!fTransaction)
            return;
        // The pointer is cleared only once the commit has succeeded. After a failed commit the
        // transaction is still known, and the destructor rolls it back.
        fTransaction->commit(fStatus.Get());
        fStatus.Check();
        fTransaction = nullptr;
        Start();
    }

private:
    void Start()
    {
        static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_wait};
        fTransaction = fAttachment->startTransaction(fStatus.Get(), sizeof tpb, tpb);
        fStatus.Check();
    }

    ObjectStatement& Prepared(const QByteArray& parSelect)
    {
        // The SQL text is the key, so a statement is reused only when its text is the same byte
        // for byte and the values travel as parameters. If preparing throws, the entry stays empty
        // and the next call prepares again, because the pointer is filled only at the end.
        std::unique_ptr<ObjectStatement>& prepared = fStatements[parSelect];
        if (prepared)
            return *prepared;
        auto made = std::make_unique<ObjectStatement>();
        // The prefetch flag brings the description of parameters and columns along with the
        // prepare, so that asking for the metadata below needs no further exchange with the
        // server.
        made->statement = fAttachment->prepare(fStatus.Get(), fTransaction, unsigned(parSelect.size()), parSelect.constData(),
                                               cDialect, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        fStatus.Check();
        made->inputs = made->statement->getInputMetadata(fStatus.Get());
        fStatus.Check();
        made->outputs = made->statement->getOutputMetadata(fStatus.Get());
        fStatus.Check();
        made->parameters = FieldsOf(made->inputs, fStatus);
        made->columns = FieldsOf(made->outputs, fStatus);
        made->inputBuffer = MessageBuffer(made->inputs, fStatus);
        made->outputBuffer = MessageBuffer(made->outputs, fStatus);
        // One vector for each column, blob or not, so that the column's index also finds its blob.
        made->blobs.resize(made->columns.size());
        prepared = std::move(made);
        return *prepared;
    }

    // A text parameter as its field takes it: a CHAR padded with blanks, a VARCHAR with its length.
    static void PutText(const MessageField& parField, const QByteArray& parValue, char* parMessage)
    {
        // Both lengths are in bytes: over the UTF8 connection a VARCHAR(10) has a field of 40
        // bytes. A parameter that the statement describes with any other type, a number or a date
        // for instance, is refused.
        if (unsigned(parValue.size()) > parField.length
            || (parField.type != SQL_TEXT && parField.type != SQL_VARYING))
            throw DbEngineError(ekOther, 0, QStringLiteral("Un parámetro no cabe como texto"));
        char* data = parMessage + parField.offset;
        // The value abc goes into a VARCHAR as the length 3 and three letters, and into a CHAR of
        // 8 bytes as three letters and five blanks. The buffer is reused between runs, so those
        // blanks also wipe what a longer earlier value left behind.
        if (parField.type == SQL_VARYING) {
            const auto length = static_cast<unsigned short>(parValue.size());
            std::memcpy(data, &length, sizeof length);
            data += sizeof length;
        } else {
            std::memset(data + parValue.size(), ' ', parField.length - unsigned(parValue.size()));
        }
        std::memcpy(data, parValue.constData(), size_t(parValue.size()));
        const short notNull = 0;
        std::memcpy(parMessage + parField.nullOffset, &notNull, sizeof notNull);
    }

    BareColumn Column(const MessageField& parField, const char* parMessage, std::vector<char>& parBlob)
    {
        // The indicator is always present in the message, so there is no nullable bit to look at
        // first, unlike with an XSQLVAR.
        if (*reinterpret_cast<const short*>(parMessage + parField.nullOffset) != 0)
            return {};
        return FirebirdValue(parField.type, parMessage + parField.offset, parField.length, parField.scale, parBlob,
                             [this](ISC_QUAD parId, std::vector<char>& parBytes) { ReadBlob(parId, parBytes); });
    }

    // A blob's bytes read whole, its length asked first and exactly that read.
    void ReadBlob(ISC_QUAD parId, std::vector<char>& parBytes)
    {
        Firebird::IBlob* blob = fAttachment->openBlob(fStatus.Get(), fTransaction, &parId, 0, nullptr);
        fStatus.Check();
        static const unsigned char items[] = {isc_info_blob_total_length};
        unsigned char info[32];
        blob->getInfo(fStatus.Get(), sizeof items, items, sizeof info, info);
        // On an error the blob is released first, because the check that follows throws. On
        // success it stays open for the reads below.
        if (fStatus.Get()->getState() & Firebird::IStatus::STATE_ERRORS)
            blob->release();
        fStatus.Check();
        const auto* infoChars = reinterpret_cast<const char*>(info);
        // The same answer as in FirebirdBare::ReadBlob: a tag, a length of two bytes, then the
        // total.
        const std::size_t total =
            std::size_t(isc_portable_integer(info + 3, short(isc_vax_integer(infoChars + 1, 2))));
        constexpr std::size_t cSegment = 65535;
        parBytes.resize(total);
        std::size_t size = 0;
        while (size < total) {
            unsigned length = 0;
            const int result = blob->getSegment(fStatus.Get(), unsigned(std::min(cSegment, total - size)),
                                                parBytes.data() + size, &length);
            size += length;
            if (result == Firebird::IStatus::RESULT_NO_DATA)
                break;
            // RESULT_SEGMENT means that more of the same segment follows, so the loop goes on. For
            // a real error the blob is released before Check throws.
            if (result != Firebird::IStatus::RESULT_OK && result != Firebird::IStatus::RESULT_SEGMENT) {
                blob->release();
                fStatus.Check();
            }
        }
        blob->close(fStatus.Get());
        fStatus.Check();
        parBytes.resize(size);
    }

    ObjectStatus fStatus;
    Firebird::IProvider* fProvider = nullptr;
    Firebird::IAttachment* fAttachment = nullptr;
    Firebird::ITransaction* fTransaction = nullptr;
    std::map<QByteArray, std::unique_ptr<ObjectStatement>> fStatements;
};

std::vector<char> SqlDaArea(int parVariables)
{
    // XSQLDA_LENGTH covers the header and parVariables entries. The version and sqln, the number
    // of entries available, must be set before the area goes to the library. sqld, the number in
    // use, is written by a prepare for outputs and by the caller for inputs.
    std::vector<char> area(XSQLDA_LENGTH(parVariables), 0);
    auto* da = reinterpret_cast<XSQLDA*>(area.data());
    da->version = SQLDA_VERSION1;
    da->sqln = short(parVariables);
    return area;
}

// A generated key as the key column's type gives it.
std::int64_t KeyOf(const XSQLVAR& parVar)
{
    // The indicator means something only when the lowest bit of the type marks the value as
    // nullable. A NULL key becomes 0, which CheckGeneratedKey refuses.
    if ((parVar.sqltype & 1) && *parVar.sqlind < 0)
        return 0;
    // The callers' buffer has eight bytes, but the engine fills only the width of the column's
    // type, so the value must be read at that same width.
    switch (parVar.sqltype & ~1) {
    case SQL_SHORT:
        return *reinterpret_cast<const short*>(parVar.sqldata);
    case SQL_LONG:
        return *reinterpret_cast<const ISC_LONG*>(parVar.sqldata);
    default:
        return *reinterpret_cast<const ISC_INT64*>(parVar.sqldata);
    }
}

// ---- MariaDB

void CheckMariaDb(bool parOk, MYSQL* parMysql)
{
    // The error belongs to the connection's latest call, so a check comes before any other call on
    // it.
    if (!parOk)
        throw DbEngineError(ekOther, mysql_errno(parMysql), QString::fromUtf8(mysql_error(parMysql)));
}

// A prepared statement keeps its own error number and text, apart from those of its connection.
void CheckStatement(bool parOk, MYSQL_STMT* parStatement)
{
    if (!parOk)
        throw DbEngineError(ekOther, mysql_stmt_errno(parStatement), QString::fromUtf8(mysql_stmt_error(parStatement)));
}

// The deleters of the owning pointers. A statement must be closed before its connection, so
// wherever both are held the connection is declared first and destroyed last.
struct MysqlCloser {
    void operator()(MYSQL* parMysql) const { mysql_close(parMysql); }
};
struct StatementCloser {
    void operator()(MYSQL_STMT* parStatement) const { mysql_stmt_close(parStatement); }
};

std::unique_ptr<MYSQL, MysqlCloser> ConnectMariaDb(const QString& parDatabase, bool parCompressed = false)
{
    std::unique_ptr<MYSQL, MysqlCloser> mysql(mysql_init(nullptr));
    // Set before connecting, so that texts travel as UTF-8 in both directions, which the toUtf8
    // and fromUtf8 conversions rely on.
    mysql_optionsv(mysql.get(), MYSQL_SET_CHARSET_NAME, "utf8mb4");
    if (parCompressed)
        mysql_optionsv(mysql.get(), MYSQL_OPT_COMPRESS, nullptr);
    const QByteArray host = qEnvironmentVariable("TAXORA_TEST_MYSQL_HOST").toUtf8();
    const QByteArray user = qEnvironmentVariable("TAXORA_TEST_MYSQL_USER").toUtf8();
    const QByteArray password = qEnvironmentVariable("TAXORA_TEST_MYSQL_PASSWORD").toUtf8();
    const QByteArray database = parDatabase.toUtf8();
    // An unset or unreadable port gives 0, which the client library takes as its default port.
    const unsigned port = qEnvironmentVariable("TAXORA_TEST_MYSQL_PORT").toUInt();
    CheckMariaDb(mysql_real_connect(mysql.get(), host.constData(), user.constData(), password.constData(),
                                    database.constData(), port, nullptr, 0) != nullptr,
                 mysql.get());
    return mysql;
}

std::unique_ptr<MYSQL_STMT, StatementCloser> PrepareMariaDb(MYSQL* parMysql, QByteArrayView parSQL)
{
    std::unique_ptr<MYSQL_STMT, StatementCloser> statement(mysql_stmt_init(parMysql));
    // A failed mysql_stmt_init leaves no statement to ask, so the error is taken from the
    // connection. The prepare that follows reports through the statement.
    CheckMariaDb(statement != nullptr, parMysql);
    CheckStatement(mysql_stmt_prepare(statement.get(), parSQL.data(), (unsigned long)parSQL.size()) == 0,
                   statement.get());
    return statement;
}

}  // namespace

double BareFirebirdInsert(const QString& parFile, std::int64_t parRows, BareRowValues parRowValues)
{
    FirebirdBare bare(parFile);
    QElapsedTimer clock;
    // The attachment is already made, so it is not in the time. The prepare, the inserts and the
    // commit are.
    clock.start();
    std::vector<char> keyArea = SqlDaArea(1);
    auto* keyOutput = reinterpret_cast<XSQLDA*>(keyArea.data());
    bare.Prepare(cInsertReturningKey, keyOutput);
    // Eight bytes hold any of the integer types a key may have; KeyOf reads back only the part
    // that the described type fills.
    ISC_INT64 keyBuffer = 0;
    short keyIndicator = 0;
    XSQLVAR& keyVar = keyOutput->sqlvar[0];
    keyVar.sqldata = reinterpret_cast<char*>(&keyBuffer);
    keyVar.sqlind = &keyIndicator;

    std::vector<char> area = SqlDaArea(3);
    auto* inputs = reinterpret_cast<XSQLDA*>(area.data());
    // The parameters are described by hand instead of being asked from the engine, which converts
    // each one to its column's type. The statement sees as many as sqld says.
    inputs->sqld = 3;
    char text[256];
    ISC_INT64 cents = 0;
    ISC_DATE date = 0;
    short notNull = 0;
    XSQLVAR* vars = inputs->sqlvar;
    // The added 1 marks the parameter as nullable, so the engine looks at its indicator. One
    // indicator, always 0, serves all three.
    vars[0].sqltype = SQL_TEXT + 1;
    vars[0].sqlsubtype = 4;  // UTF8
    vars[0].sqldata = text;
    vars[1].sqltype = SQL_INT64 + 1;
    // The variable holds hundredths: 1250 with a scale of -2 is stored as 12.50.
    vars[1].sqlscale = -2;
    vars[1].sqllen = sizeof cents;
    vars[1].sqldata = reinterpret_cast<char*>(&cents);
    vars[2].sqltype = SQL_TYPE_DATE + 1;
    vars[2].sqllen = sizeof date;
    vars[2].sqldata = reinterpret_cast<char*>(&date);
    for (XSQLVAR& var : std::span(vars, 3))
        var.sqlind = &notNull;

    QString description;
    int dayOfYear = 0;
    for (std::int64_t i = 0; i < parRows; ++i) {
        std::int64_t value = 0;
        parRowValues(i, description, value, dayOfYear);
        const QByteArray bytes = description.toUtf8();
        std::memcpy(text, bytes.constData(), size_t(bytes.size()));
        // A SQL_TEXT parameter has no terminator, so its length is set anew for each row. The
        // other two keep the length set above and only their values change.
        vars[0].sqllen = short(bytes.size());
        cents = value;
        tm day{};
        // tm_year counts from 1900 and the month stays 0, January. dayOfYear counts from 0 and
        // goes into the day of the month: 40 gives January 41, which the conversion to a day
        // number makes 10 February. The MariaDB insert reaches the same date with addDays.
        day.tm_year = 2018 - 1900;
        day.tm_mday = 1 + dayOfYear;
        isc_encode_sql_date(&day, &date);
        bare.ExecuteReturning(inputs, keyOutput);
        CheckGeneratedKey(KeyOf(keyVar));
    }
    // The commit is part of the measured time, and all the rows go in one transaction.
    bare.Commit();
    return clock.nsecsElapsed() / 1e9;
}

void BareFirebirdSweep(const QString& parFile)
{
    EnsureFirebirdRoot();
    // Items written out by hand: the tag, the length, the value. The 6 is the length of the user's
    // name, and the sweep item has one byte of value.
    const char dpb[] = {isc_dpb_version1, isc_dpb_user_name, 6, 'S', 'Y', 'S', 'D', 'B', 'A',
                        isc_dpb_sweep, 1, isc_dpb_records};
    const QByteArray file = parFile.toUtf8();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    // The sweep is asked for as a parameter of the attachment, so there is no statement to run;
    // detaching is all that is left to do.
    isc_attach_database(status, 0, file.constData(), &db, short(sizeof dpb), dpb);
    CheckFirebird(status);
    isc_detach_database(status, &db);
    CheckFirebird(status);
}

namespace {

// Adds the page to cSelect in each engine's own syntax. For offset 1000 and 40 rows Firebird gets
// OFFSET 1000 ROWS FETCH NEXT 40 ROWS ONLY, and MariaDB gets LIMIT 1000,40.
QByteArray ScreenSelect(std::int64_t parOffset, int parRows, bool parFirebird)
{
    return QByteArray(cSelect)
           + (parFirebird ? QByteArray(" OFFSET ") + QByteArray::number(qint64(parOffset)) + " ROWS FETCH NEXT "
                                + QByteArray::number(parRows) + " ROWS ONLY"
                          : QByteArray(" LIMIT ") + QByteArray::number(qint64(parOffset)) + ","
                                + QByteArray::number(parRows));
}

BareRead FirebirdRead(const QString& parFile, const char* parSelect, bool parAttachInClock = false)
{
    QElapsedTimer clock;
    clock.start();
    FirebirdBare bare(parFile);
    // The clock started before the attachment. Restarting it here leaves the attachment out,
    // unless the caller wants it counted.
    if (!parAttachInClock)
        clock.restart();
    std::vector<char> area = SqlDaArea(4);
    auto* outputs = reinterpret_cast<XSQLDA*>(area.data());
    bare.Prepare(parSelect, outputs);
    std::vector<std::vector<ISC_INT64>> buffers(4);
    std::vector<short> indicators(4);
    for (int i = 0; i < 4; ++i) {
        XSQLVAR& var = outputs->sqlvar[i];
        // Room for the value plus the two length bytes of a VARCHAR, rounded up to 8-byte words so
        // that numbers are aligned too: 240 bytes give (240 + 9) / 8 = 31 words, 248 bytes for the
        // 242 needed.
        buffers[i].assign((var.sqllen + 2 + 7) / 8, 0);
        var.sqldata = reinterpret_cast<char*>(buffers[i].data());
        var.sqlind = &indicators[i];
    }
    bare.Execute(nullptr);
    BareRead read;
    ISC_INT64 total = 0;
    while (bare.Fetch(outputs)) {
        if (read.rows == 0)
            read.secondsToFirstRow = clock.nsecsElapsed() / 1e9;
        const XSQLVAR& description = outputs->sqlvar[1];
        // The description may be a VARCHAR, whose length comes in its first two bytes, or a CHAR,
        // whose length is the column's.
        const bool varying = (description.sqltype & ~1) == SQL_VARYING;
        const short length = varying ? *reinterpret_cast<const short*>(description.sqldata) : description.sqllen;
        const QString text = QString::fromUtf8(description.sqldata + (varying ? 2 : 0), length);
        const XSQLVAR& amount = outputs->sqlvar[2];
        // The engine chooses the integer's width from the declared precision, so both widths are
        // read. The sum is in the column's unscaled units.
        total += (amount.sqltype & ~1) == SQL_INT64 ? *reinterpret_cast<const ISC_INT64*>(amount.sqldata)
                                                    : *reinterpret_cast<const ISC_LONG*>(amount.sqldata);
        // Only rows with a description that is not empty are counted, so read.rows can be lower
        // than the number of rows fetched.
        if (!text.isEmpty())
            ++read.rows;
    }
    // The amounts are converted as the program converts them, and not left out by the optimiser.
    benchmark::DoNotOptimize(total);
    bare.Commit();
    read.seconds = clock.nsecsElapsed() / 1e9;
    return read;
}

}  // namespace

BareRead BareFirebirdRead(const QString& parFile)
{
    return FirebirdRead(parFile, cSelect);
}

BareRead BareFirebirdReadScreen(const QString& parFile, std::int64_t parOffset, int parRows)
{
    // The temporary holding the SQL lives until the end of this full expression, so the pointer is
    // valid for the whole read.
    return FirebirdRead(parFile, ScreenSelect(parOffset, parRows, true).constData());
}

BareRead BareFirebirdAttachAndReadScreen(const QString& parFile, std::int64_t parOffset, int parRows)
{
    return FirebirdRead(parFile, ScreenSelect(parOffset, parRows, true).constData(), true);
}

double BareMariaDbInsert(const QString& parDatabase, std::int64_t parRows, BareRowValues parRowValues)
{
    auto mysql = ConnectMariaDb(parDatabase);
    QElapsedTimer clock;
    clock.start();
    // Without an explicit transaction the server's autocommit would commit each insert separately.
    // This makes it one commit for all rows, as in the Firebird insert.
    CheckMariaDb(mysql_query(mysql.get(), "START TRANSACTION") == 0, mysql.get());
    auto statement = PrepareMariaDb(mysql.get(), cInsert);

    char text[256];
    unsigned long textLength = 0;
    // The amount goes as its text, as a DECIMAL value is written.
    char amount[32];
    unsigned long amountLength = 0;
    MYSQL_TIME date{};
    date.time_type = MYSQL_TIMESTAMP_DATE;
    MYSQL_BIND binds[3]{};
    binds[0].buffer_type = MYSQL_TYPE_STRING;
    binds[0].buffer = text;
    // The library reads the buffers and the lengths through these pointers at every execute, so
    // the loop only changes the variables and never binds again.
    binds[0].length = &textLength;
    binds[1].buffer_type = MYSQL_TYPE_STRING;
    binds[1].buffer = amount;
    binds[1].length = &amountLength;
    binds[2].buffer_type = MYSQL_TYPE_DATE;
    binds[2].buffer = &date;
    CheckStatement(mysql_stmt_bind_param(statement.get(), binds) == 0, statement.get());

    QString description;
    int dayOfYear = 0;
    for (std::int64_t i = 0; i < parRows; ++i) {
        std::int64_t value = 0;
        parRowValues(i, description, value, dayOfYear);
        const QByteArray bytes = description.toUtf8();
        std::memcpy(text, bytes.constData(), size_t(bytes.size()));
        textLength = (unsigned long)bytes.size();
        // The two-digit format keeps the zero in the hundredths: 1205 goes as 12.05.
        amountLength = (unsigned long)std::snprintf(amount, sizeof amount, "%lld.%02lld",
                                                    (long long)(value / 100), (long long)(value % 100));
        const QDate day = QDate(2018, 1, 1).addDays(dayOfYear);
        date.year = unsigned(day.year());
        date.month = unsigned(day.month());
        date.day = unsigned(day.day());
        CheckStatement(mysql_stmt_execute(statement.get()) == 0, statement.get());
        // The key arrived with the server's answer to the execute, so reading it costs no further
        // query.
        CheckGeneratedKey(std::int64_t(mysql_stmt_insert_id(statement.get())));
    }
    CheckMariaDb(mysql_query(mysql.get(), "COMMIT") == 0, mysql.get());
    return clock.nsecsElapsed() / 1e9;
}

namespace {

BareRead MariaDbRead(const QString& parDatabase, const char* parSelect, bool parConnectInClock = false)
{
    QElapsedTimer clock;
    clock.start();
    auto mysql = ConnectMariaDb(parDatabase);
    if (!parConnectInClock)
        clock.restart();
    auto statement = PrepareMariaDb(mysql.get(), parSelect);
    // The result is not stored on the client first: each fetch takes the next row as it comes from
    // the server, so the time to the first row does not include receiving the whole result.
    CheckStatement(mysql_stmt_execute(statement.get()) == 0, statement.get());
    long long id = 0;
    char text[256];
    unsigned long textLength = 0;
    char amount[64];
    unsigned long amountLength = 0;
    MYSQL_TIME date{};
    MYSQL_BIND binds[4]{};
    binds[0].buffer_type = MYSQL_TYPE_LONGLONG;
    binds[0].buffer = &id;
    binds[1].buffer_type = MYSQL_TYPE_STRING;
    binds[1].buffer = text;
    binds[1].buffer_length = sizeof text;
    binds[1].length = &textLength;
    // The DECIMAL is asked for as text, so the library gives its digits and no rounding to
    // floating point takes place.
    binds[2].buffer_type = MYSQL_TYPE_STRING;
    binds[2].buffer = amount;
    binds[2].buffer_length = sizeof amount;
    binds[2].length = &amountLength;
    binds[3].buffer_type = MYSQL_TYPE_DATE;
    binds[3].buffer = &date;
    CheckStatement(mysql_stmt_bind_result(statement.get(), binds) == 0, statement.get());
    BareRead read;
    for (;;) {
        const int result = mysql_stmt_fetch(statement.get());
        if (result == MYSQL_NO_DATA)
            break;
        CheckStatement(result == 0 || result == MYSQL_DATA_TRUNCATED, statement.get());
        if (read.rows == 0)
            read.secondsToFirstRow = clock.nsecsElapsed() / 1e9;
        const QString description = QString::fromUtf8(text, qsizetype(textLength));
        if (!description.isEmpty() && amountLength > 0)
            ++read.rows;
    }
    read.seconds = clock.nsecsElapsed() / 1e9;
    return read;
}

}  // namespace

BareRead BareMariaDbRead(const QString& parDatabase)
{
    return MariaDbRead(parDatabase, cSelect);
}

BareRead BareMariaDbReadScreen(const QString& parDatabase, std::int64_t parOffset, int parRows)
{
    return MariaDbRead(parDatabase, ScreenSelect(parOffset, parRows, false).constData());
}

BareRead BareMariaDbConnectAndReadScreen(const QString& parDatabase, std::int64_t parOffset, int parRows)
{
    return MariaDbRead(parDatabase, ScreenSelect(parOffset, parRows, false).constData(), true);
}

namespace {

// Names and marks are built in the same order, so column c of parColumns is parameter c of the
// statement. Columns A and B of table T with key K give INSERT INTO T (A,B) VALUES (?,?) RETURNING
// K; a null parReturning leaves the last part out, for MariaDB.
QByteArray WideInsert(std::span<const BareWideColumn> parColumns, const char* parTable, const char* parReturning)
{
    QByteArray names;
    QByteArray marks;
    for (const BareWideColumn& column : parColumns) {
        names += (names.isEmpty() ? "" : ",") + QByteArray(column.name);
        marks += marks.isEmpty() ? "?" : ",?";
    }
    QByteArray sql = QByteArray("INSERT INTO ") + parTable + " (" + names + ") VALUES (" + marks + ")";
    if (parReturning)
        sql += QByteArray(" RETURNING ") + parReturning;
    return sql;
}

}  // namespace

double BareFirebirdInsertWide(const QString& parFile, const char* parTable, const char* parKey,
                              std::span<const BareWideColumn> parColumns, std::int64_t parRows,
                              BareWideValue parValue)
{
    FirebirdBare bare(parFile);
    QElapsedTimer clock;
    clock.start();
    std::vector<char> keyArea = SqlDaArea(1);
    auto* keyOutput = reinterpret_cast<XSQLDA*>(keyArea.data());
    bare.Prepare(WideInsert(parColumns, parTable, parKey).constData(), keyOutput);
    ISC_INT64 keyBuffer = 0;
    short keyIndicator = 0;
    XSQLVAR& keyVar = keyOutput->sqlvar[0];
    keyVar.sqldata = reinterpret_cast<char*>(&keyBuffer);
    keyVar.sqlind = &keyIndicator;

    const int count = int(parColumns.size());
    std::vector<char> area = SqlDaArea(count);
    auto* inputs = reinterpret_cast<XSQLDA*>(area.data());
    inputs->sqld = short(count);
    // Sized before any address is taken and never resized, because the XSQLVARs point into these
    // two vectors for the whole run.
    std::vector<std::array<char, 256>> texts(parColumns.size());
    std::vector<ISC_INT64> numbers(parColumns.size());
    short notNull = 0;
    for (int c = 0; c < count; ++c) {
        XSQLVAR& var = inputs->sqlvar[c];
        var.sqlind = &notNull;
        // The kind decides the binding: C is text, M an amount in hundredths (scale -2), and any
        // other kind a whole number (scale 0). Only a text's length is missing here, as it changes
        // with each row.
        if (parColumns[std::size_t(c)].kind == 'C') {
            var.sqltype = SQL_TEXT + 1;
            var.sqlsubtype = 4;  // UTF8
            var.sqldata = texts[std::size_t(c)].data();
        } else {
            var.sqltype = SQL_INT64 + 1;
            var.sqlscale = parColumns[std::size_t(c)].kind == 'M' ? -2 : 0;
            var.sqllen = sizeof(ISC_INT64);
            var.sqldata = reinterpret_cast<char*>(&numbers[std::size_t(c)]);
        }
    }
    QString text;
    for (std::int64_t i = 0; i < parRows; ++i) {
        for (int c = 0; c < count; ++c) {
            std::int64_t number = 0;
            // parValue fills text for a column of kind C and number for the others; the branch
            // below uses the one that belongs to the kind.
            parValue(i, c, text, number);
            if (parColumns[std::size_t(c)].kind == 'C') {
                const QByteArray bytes = text.toUtf8();
                std::memcpy(texts[std::size_t(c)].data(), bytes.constData(), size_t(bytes.size()));
                inputs->sqlvar[c].sqllen = short(bytes.size());
            } else {
                numbers[std::size_t(c)] = number;
            }
        }
        bare.ExecuteReturning(inputs, keyOutput);
        CheckGeneratedKey(KeyOf(keyVar));
    }
    bare.Commit();
    return clock.nsecsElapsed() / 1e9;
}

double BareMariaDbInsertWide(const QString& parDatabase, const char* parTable,
                             std::span<const BareWideColumn> parColumns, std::int64_t parRows, BareWideValue parValue)
{
    auto mysql = ConnectMariaDb(parDatabase);
    QElapsedTimer clock;
    clock.start();
    CheckMariaDb(mysql_query(mysql.get(), "START TRANSACTION") == 0, mysql.get());
    auto statement = PrepareMariaDb(mysql.get(), WideInsert(parColumns, parTable, nullptr).constData());
    const std::size_t count = parColumns.size();
    std::vector<std::array<char, 256>> texts(count);
    std::vector<unsigned long> lengths(count);
    std::vector<long long> numbers(count);
    std::vector<MYSQL_BIND> binds(count, MYSQL_BIND{});
    for (std::size_t c = 0; c < count; ++c) {
        // Whole numbers are bound as 64-bit integers. Texts and amounts share the character
        // buffers, and their lengths are set for each row.
        if (parColumns[c].kind == 'N') {
            binds[c].buffer_type = MYSQL_TYPE_LONGLONG;
            binds[c].buffer = &numbers[c];
        } else {
            // Amounts go as their text, as a DECIMAL value is written.
            binds[c].buffer_type = parColumns[c].kind == 'M' ? MYSQL_TYPE_NEWDECIMAL : MYSQL_TYPE_STRING;
            binds[c].buffer = texts[c].data();
            binds[c].length = &lengths[c];
        }
    }
    CheckStatement(mysql_stmt_bind_param(statement.get(), binds.data()) == 0, statement.get());
    QString text;
    for (std::int64_t i = 0; i < parRows; ++i) {
        for (std::size_t c = 0; c < count; ++c) {
            std::int64_t number = 0;
            parValue(i, int(c), text, number);
            if (parColumns[c].kind == 'C') {
                const QByteArray bytes = text.toUtf8();
                std::memcpy(texts[c].data(), bytes.constData(), size_t(bytes.size()));
                lengths[c] = (unsigned long)bytes.size();
            } else if (parColumns[c].kind == 'M') {
                lengths[c] = (unsigned long)std::snprintf(texts[c].data(), texts[c].size(), "%lld.%02lld",
                                                          (long long)(number / 100), (long long)(number % 100));
            } else {
                numbers[c] = number;
            }
        }
        CheckStatement(mysql_stmt_execute(statement.get()) == 0, statement.get());
        CheckGeneratedKey(std::int64_t(mysql_stmt_insert_id(statement.get())));
    }
    CheckMariaDb(mysql_query(mysql.get(), "COMMIT") == 0, mysql.get());
    return clock.nsecsElapsed() / 1e9;
}

namespace {

// Read and Write use the ISC calls through fBare, and ReadWithValues the object interface through
// fObjects. Each side has its own transaction on the shared attachment; both are read committed,
// so what Write commits is visible to the next read with values.
class FirebirdStatementReader : public BareStatementReader {
public:
    // One attachment, made through the object interface, serves both kinds of calls.
    explicit FirebirdStatementReader(const QString& parFile) : fObjects(parFile), fBare(fObjects.LegacyHandle()) {}

    std::int64_t Read(const char* parSelect, BareRowSink& parSink) override
    {
        std::vector<char> area = SqlDaArea(1);
        auto* outputs = reinterpret_cast<XSQLDA*>(area.data());
        fBare.Prepare(parSelect, outputs);
        // The first area has room for one column. A select of seven leaves sqld at 7 with sqln at
        // 1, so an area of seven is made and the prepared statement is described again into it,
        // with no second prepare.
        if (outputs->sqld > outputs->sqln) {
            area = SqlDaArea(outputs->sqld);
            outputs = reinterpret_cast<XSQLDA*>(area.data());
            fBare.Describe(outputs);
        }
        const int count = outputs->sqld;
        std::vector<std::vector<ISC_INT64>> buffers(static_cast<size_t>(count));
        std::vector<short> indicators(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            XSQLVAR& var = outputs->sqlvar[i];
            buffers[size_t(i)].assign((var.sqllen + 2 + 7) / 8, 0);
            var.sqldata = reinterpret_cast<char*>(buffers[size_t(i)].data());
            var.sqlind = &indicators[size_t(i)];
        }
        fBare.Execute(nullptr);
        std::vector<BareColumn> columns(static_cast<size_t>(count));
        // One vector for each column, since a row's blobs must all still be there when the sink
        // gets the row.
        std::vector<std::vector<char>> blobs(static_cast<size_t>(count));
        std::int64_t rows = 0;
        while (fBare.Fetch(outputs)) {
            for (int i = 0; i < count; ++i)
                columns[size_t(i)] = Column(outputs->sqlvar[i], blobs[size_t(i)]);
            parSink.Row(columns);
            ++rows;
        }
        // The same statement handle is prepared again by the next Read, which needs the cursor
        // closed first.
        fBare.Close();
        return rows;
    }

    void Write(std::span<const QByteArray> parStatements) override
    {
        for (const QByteArray& statement : parStatements)
            fBare.ExecuteImmediate(statement.constData());
        // All the statements are committed together. A new transaction is started at once, because
        // Read expects one to be open.
        fBare.Commit();
        fBare.Start();
    }

    std::int64_t ReadWithValues(const QByteArray& parSelect, std::span<const QByteArray> parValues,
                                BareRowSink& parSink) override
    {
        return fObjects.Read(parSelect, parValues, parSink);
    }

    void CommitReadsWithValues() override { fObjects.Commit(); }

private:
    BareColumn Column(const XSQLVAR& parVar, std::vector<char>& parBlob)
    {
        // As in KeyOf, the indicator counts only when the type is marked nullable.
        if ((parVar.sqltype & 1) && *parVar.sqlind < 0)
            return {};
        return FirebirdValue(unsigned(parVar.sqltype & ~1), parVar.sqldata, unsigned(parVar.sqllen), parVar.sqlscale,
                             parBlob, [this](ISC_QUAD parId, std::vector<char>& parBytes) { fBare.ReadBlob(parId, parBytes); });
    }

    // Destroyed after the statement and transaction of fBare, which it detaches.
    FirebirdObjectReader fObjects;
    // Declared after fObjects because it is built from that object's handle.
    FirebirdBare fBare;
};

// A prepared statement kept with its bound parameters and result buffers for the next runs.
struct MariaDbPrepared {
    // The binds below hold the addresses of the buffers, lengths and NULL flags in this same
    // struct. The vectors are therefore sized once, when the statement is prepared, and a buffer
    // that grows has to be bound again.
    std::unique_ptr<MYSQL_STMT, StatementCloser> statement;
    std::vector<MYSQL_BIND> parameters;
    std::vector<std::vector<char>> parameterBuffers;
    std::vector<unsigned long> parameterLengths;
    std::vector<MYSQL_BIND> results;
    std::vector<std::vector<char>> buffers;
    std::vector<unsigned long> lengths;
    std::vector<my_bool> nulls;
};

// Prepares parSelect and binds its result: every column as its text (a blob's bytes) into a
// buffer of a usual value's size (a text column declares up to 4 GB); a longer value is fetched
// again whole into a buffer grown for it.
std::unique_ptr<MariaDbPrepared> PrepareWithValues(MYSQL* parMysql, QByteArrayView parSelect)
{
    auto prepared = std::make_unique<MariaDbPrepared>();
    prepared->statement = PrepareMariaDb(parMysql, parSelect);
    MYSQL_STMT* statement = prepared->statement.get();
    const unsigned long parameters = mysql_stmt_param_count(statement);
    prepared->parameters.assign(parameters, MYSQL_BIND{});
    prepared->parameterBuffers.resize(parameters);
    prepared->parameterLengths.assign(parameters, 0);
    const unsigned count = mysql_stmt_field_count(statement);
    MYSQL_RES* metadata = mysql_stmt_result_metadata(statement);
    // A statement that answers no rows has no metadata and ends here with an exception; this
    // function is for selects.
    CheckStatement(metadata != nullptr, statement);
    prepared->results.assign(count, MYSQL_BIND{});
    prepared->buffers.resize(count);
    prepared->lengths.assign(count, 0);
    prepared->nulls.assign(count, 0);
    const MYSQL_FIELD* fields = mysql_fetch_fields(metadata);
    constexpr unsigned long cMaxBuffer = 4096;
    for (unsigned i = 0; i < count; ++i) {
        // Between 64 and 4096 bytes by the declared length, plus one: a length of 10 gives 65,
        // 1000 gives 1001, and a column of 4 GB gives 4097. The extra byte lets a value of the
        // full declared length pass ReadPrepared's test as fitting.
        prepared->buffers[i].assign(std::clamp<unsigned long>(fields[i].length, 64, cMaxBuffer) + 1, 0);
        MYSQL_BIND& bind = prepared->results[i];
        bind.buffer_type = MYSQL_TYPE_STRING;
        bind.buffer = prepared->buffers[i].data();
        bind.buffer_length = (unsigned long)prepared->buffers[i].size();
        bind.length = &prepared->lengths[i];
        bind.is_null = &prepared->nulls[i];
    }
    // The field descriptions belong to the metadata, so it is freed only after the last length has
    // been read from them.
    mysql_free_result(metadata);
    CheckStatement(mysql_stmt_bind_result(statement, prepared->results.data()) == 0, statement);
    return prepared;
}

// The values copied where the parameters were bound; bound again only when one outgrows its buffer.
void PutValues(MariaDbPrepared& parPrepared, std::span<const QByteArray> parValues)
{
    MYSQL_STMT* statement = parPrepared.statement.get();
    if (parValues.size() != parPrepared.parameters.size())
        throw DbEngineError(ekOther, 0, QStringLiteral("La sentencia espera otro número de parámetros"));
    bool bind = false;
    for (std::size_t i = 0; i < parValues.size(); ++i) {
        std::vector<char>& buffer = parPrepared.parameterBuffers[i];
        // On the first run every buffer is empty and gets made, with at least 64 bytes. A value of
        // 100 bytes later replaces it with one of 100, and a following one of 20 is simply copied
        // in with its new length.
        if (buffer.empty() || buffer.size() < std::size_t(parValues[i].size())) {
            buffer.assign(std::max<std::size_t>(64, std::size_t(parValues[i].size())), 0);
            MYSQL_BIND& parameter = parPrepared.parameters[i];
            parameter.buffer_type = MYSQL_TYPE_STRING;
            parameter.buffer = buffer.data();
            parameter.buffer_length = (unsigned long)buffer.size();
            parameter.length = &parPrepared.parameterLengths[i];
            bind = true;
        }
        std::memcpy(buffer.data(), parValues[i].constData(), std::size_t(parValues[i].size()));
        parPrepared.parameterLengths[i] = (unsigned long)parValues[i].size();
    }
    // The library keeps its own copy of the binds, with the old addresses, so a replaced buffer
    // has to be announced before the next execute.
    if (bind)
        CheckStatement(mysql_stmt_bind_param(statement, parPrepared.parameters.data()) == 0, statement);
}

std::int64_t ReadPrepared(MariaDbPrepared& parPrepared, BareRowSink& parSink)
{
    MYSQL_STMT* statement = parPrepared.statement.get();
    CheckStatement(mysql_stmt_execute(statement) == 0, statement);
    const std::size_t count = parPrepared.results.size();
    std::vector<BareColumn> columns(count);
    std::int64_t rows = 0;
    for (;;) {
        const int result = mysql_stmt_fetch(statement);
        if (result == MYSQL_NO_DATA)
            break;
        // Truncation is expected here: it means that a value was longer than its buffer. Its true
        // length is in lengths, and the loop below reads it again.
        CheckStatement(result == 0 || result == MYSQL_DATA_TRUNCATED, statement);
        for (std::size_t i = 0; i < count; ++i) {
            std::vector<char>& buffer = parPrepared.buffers[i];
            const bool null = parPrepared.nulls[i];
            // Every buffer has a byte to spare, so a value fits only when it is shorter than the
            // buffer: 4096 bytes fit in 4097, while 5000 make it grow to 5001. The size is kept
            // for later rows and runs.
            if (!null && parPrepared.lengths[i] >= buffer.size()) {
                buffer.assign(parPrepared.lengths[i] + 1, 0);
                MYSQL_BIND& bind = parPrepared.results[i];
                bind.buffer = buffer.data();
                bind.buffer_length = (unsigned long)buffer.size();
                // Reads column i of the current row again from offset 0, now whole. The new bind
                // after it makes the next rows land in the grown buffer, as the library would
                // otherwise go on writing to the old address.
                CheckStatement(mysql_stmt_fetch_column(statement, &bind, unsigned(i), 0) == 0, statement);
                CheckStatement(mysql_stmt_bind_result(statement, parPrepared.results.data()) == 0, statement);
            }
            BareColumn& column = columns[i];
            column.null = null;
            // All values come as text here, numbers included, so only text and size are set. The
            // pointer is good until the next fetch.
            column.text = null ? nullptr : buffer.data();
            column.size = null ? 0 : std::int64_t(parPrepared.lengths[i]);
        }
        parSink.Row(columns);
        ++rows;
    }
    return rows;
}

class MariaDbStatementReader : public BareStatementReader {
public:
    MariaDbStatementReader(const QString& parDatabase, bool parCompressed)
        : fMysql(ConnectMariaDb(parDatabase, parCompressed))
    {
    }

    std::int64_t Read(const char* parSelect, BareRowSink& parSink) override
    {
        // Prepared for this one call and closed on return, unlike the statements of
        // ReadWithValues, which stay in fPrepared.
        const std::unique_ptr<MariaDbPrepared> prepared = PrepareWithValues(fMysql.get(), parSelect);
        return ReadPrepared(*prepared, parSink);
    }

    void Write(std::span<const QByteArray> parStatements) override
    {
        // Groups the statements into one commit, as the Firebird reader's Write does.
        CheckMariaDb(mysql_query(fMysql.get(), "START TRANSACTION") == 0, fMysql.get());
        for (const QByteArray& statement : parStatements)
            CheckMariaDb(mysql_real_query(fMysql.get(), statement.constData(), (unsigned long)statement.size()) == 0,
                         fMysql.get());
        CheckMariaDb(mysql_query(fMysql.get(), "COMMIT") == 0, fMysql.get());
    }

    std::int64_t ReadWithValues(const QByteArray& parSelect, std::span<const QByteArray> parValues,
                                BareRowSink& parSink) override
    {
        // Looking up a new text makes an empty entry, which is filled only if the preparation
        // succeeds; after a failure the next call tries again.
        std::unique_ptr<MariaDbPrepared>& prepared = fPrepared[parSelect];
        if (!prepared)
            prepared = PrepareWithValues(fMysql.get(), parSelect);
        PutValues(*prepared, parValues);
        return ReadPrepared(*prepared, parSink);
    }

    // No transaction is opened for the reads: under the server's default autocommit each select
    // ends its own, so nothing is left to commit.
    void CommitReadsWithValues() override {}

protected:
    // Lends the connection to MariaDbTextReader; this class goes on owning it.
    MYSQL* Mysql() const { return fMysql.get(); }

private:
    std::unique_ptr<MYSQL, MysqlCloser> fMysql;
    // Destroyed before the connection they were prepared on.
    std::map<QByteArray, std::unique_ptr<MariaDbPrepared>> fPrepared;
};

// A statement sent as its text, its rows streamed from the server as they come.
class MariaDbTextReader : public MariaDbStatementReader {
public:
    explicit MariaDbTextReader(const QString& parDatabase) : MariaDbStatementReader(parDatabase, false) {}

    // Replaces only the plain Read; Write and ReadWithValues are inherited and share the same
    // connection.
    std::int64_t Read(const char* parSelect, BareRowSink& parSink) override
    {
        MYSQL* mysql = Mysql();
        CheckMariaDb(mysql_real_query(mysql, parSelect, (unsigned long)std::strlen(parSelect)) == 0, mysql);
        // Rows are taken from the connection as they are fetched, so the connection can serve no
        // other query until all have been read or the result is freed.
        MYSQL_RES* result = mysql_use_result(mysql);
        CheckMariaDb(result != nullptr, mysql);
        const unsigned count = mysql_num_fields(result);
        std::vector<BareColumn> columns(count);
        std::int64_t rows = 0;
        while (MYSQL_ROW row = mysql_fetch_row(result)) {
            // The lengths hold for the current row only. They are needed because a value may
            // contain zero bytes, so its end cannot be found by looking for one.
            const unsigned long* lengths = mysql_fetch_lengths(result);
            for (unsigned i = 0; i < count; ++i) {
                BareColumn& column = columns[i];
                column.null = row[i] == nullptr;
                column.text = row[i];
                column.size = column.null ? 0 : std::int64_t(lengths[i]);
            }
            parSink.Row(columns);
            ++rows;
        }
        // mysql_fetch_row returns null both at the end and when the connection fails, and only the
        // error number tells them apart. The result is freed before the check, which may throw.
        const bool complete = mysql_errno(mysql) == 0;
        mysql_free_result(result);
        CheckMariaDb(complete, mysql);
        return rows;
    }
};

}  // namespace

std::unique_ptr<BareStatementReader> BareStatementReader::Firebird(const QString& parFile)
{
    return std::make_unique<FirebirdStatementReader>(parFile);
}

std::unique_ptr<BareStatementReader> BareStatementReader::MariaDb(const QString& parDatabase)
{
    return std::make_unique<MariaDbStatementReader>(parDatabase, false);
}

std::unique_ptr<BareStatementReader> BareStatementReader::MariaDbCompressed(const QString& parDatabase)
{
    return std::make_unique<MariaDbStatementReader>(parDatabase, true);
}

std::unique_ptr<BareStatementReader> BareStatementReader::MariaDbText(const QString& parDatabase)
{
    return std::make_unique<MariaDbTextReader>(parDatabase);
}

namespace {

struct Attachment {
    isc_db_handle handle = 0;
    isc_tr_handle transaction = 0;
    // A handle still at 0 is skipped. After a commit the transaction is 0 and only the detach
    // remains; when a statement has thrown, the open transaction is rolled back first.
    ~Attachment()
    {
        ISC_STATUS_ARRAY status;
        if (transaction)
            isc_rollback_transaction(status, &transaction);
        if (handle)
            isc_detach_database(status, &handle);
    }
};

void MariaDbQuery(MYSQL* parMysql, const QByteArray& parSQL)
{
    CheckMariaDb(mysql_real_query(parMysql, parSQL.constData(), (unsigned long)parSQL.size()) == 0, parMysql);
    // A statement that answers rows (none of the DDL does) would block the next one.
    if (MYSQL_RES* result = mysql_store_result(parMysql))
        mysql_free_result(result);
}

// The statements as the client libraries take them, made before the clock starts.
std::vector<QByteArray> Utf8Statements(const QStringList& parStatements)
{
    std::vector<QByteArray> statements;
    statements.reserve(std::size_t(parStatements.size()));
    for (const QString& statement : parStatements)
        statements.push_back(statement.toUtf8());
    return statements;
}

}  // namespace

double BareFirebirdCreation(const QString& parFile, const QStringList& parStatements)
{
    EnsureFirebirdRoot();
    const std::vector<QByteArray> statements = Utf8Statements(parStatements);
    const QByteArray file = parFile.toUtf8();
    QElapsedTimer clock;
    clock.start();
    ISC_STATUS_ARRAY status;
    {
        // This block ends before the clock is read, so the time includes detaching both
        // attachments.
        Attachment database;
        DatabaseParameters dpb;
        dpb.AddInteger(isc_dpb_sql_dialect, cDialect);
        dpb.AddInteger(isc_dpb_page_size, 4096);
        dpb.Add(isc_dpb_set_db_charset, "ISO8859_1");
        // With forced writes off, the engine does not wait for the disk at every page while the
        // structure is being made. The setting is stored in the database, and the second
        // attachment below turns it back on.
        dpb.AddInteger(isc_dpb_force_write, 0);
        isc_create_database(status, 0, file.constData(), &database.handle, dpb.Length(), dpb.Data(), 0);
        CheckFirebird(status);
        static const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_wait};
        isc_start_transaction(status, &database.transaction, 1, &database.handle, short(sizeof tpb), tpb);
        CheckFirebird(status);
        // All the statements run in a single transaction, so there is one commit for the whole
        // structure. The first failure throws, and the destructor rolls back.
        for (const QByteArray& statement : statements) {
            isc_dsql_execute_immediate(status, &database.handle, &database.transaction, 0, statement.constData(),
                                       cDialect, nullptr);
            CheckFirebird(status);
        }
        isc_commit_transaction(status, &database.transaction);
        CheckFirebird(status);
        // A finished database waits for the disk, as an installation's do.
        Attachment owner;
        DatabaseParameters forced;
        forced.AddInteger(isc_dpb_force_write, 1);
        isc_attach_database(status, 0, file.constData(), &owner.handle, forced.Length(), forced.Data());
        CheckFirebird(status);
    }
    return clock.nsecsElapsed() / 1e9;
}

double BareMariaDbCreation(const QString& parDatabase, const QStringList& parStatements)
{
    // Connects without choosing a database, as it does not exist yet; it is selected once created.
    // The connection is made before the clock starts.
    const auto mysql = ConnectMariaDb(QString());
    const std::vector<QByteArray> statements = Utf8Statements(parStatements);
    const QByteArray database = parDatabase.toUtf8();
    QElapsedTimer clock;
    clock.start();
    MariaDbQuery(mysql.get(), "CREATE DATABASE `" + database + "` DEFAULT CHARACTER SET utf8 DEFAULT COLLATE utf8_spanish_ci");
    CheckMariaDb(mysql_select_db(mysql.get(), database.constData()) == 0, mysql.get());
    // No transaction is opened, since in MariaDB each statement that defines structure commits by
    // itself.
    for (const QByteArray& statement : statements)
        MariaDbQuery(mysql.get(), statement);
    // Read before the database is dropped, so that the cleaning up is not in the time returned.
    const double seconds = clock.nsecsElapsed() / 1e9;
    MariaDbQuery(mysql.get(), "DROP DATABASE `" + database + '`');
    return seconds;
}
