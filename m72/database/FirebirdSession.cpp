/*
 * Implements a database session on Firebird's client API, with XSQLDA descriptors for the values
 * sent and received. A statement goes through Prepared, which finds it in the cache or prepares
 * it, then Run, which binds the parameters and executes it, and then ReadColumn, which turns the
 * output buffers into QVariants. FirebirdQuery keeps a statement marked as in use while its rows
 * are fetched, and registers with the session so that it can be closed before the transaction or
 * the attachment goes. FirebirdTypedRow reads the same buffers without making a QVariant where the
 * column type allows it. Engine errors become DbEngineError, with a kind chosen by
 * FirebirdErrorKind.
 */
#include "FirebirdSession.h"

#include "DbRowView.h"
#include "DbValues.h"
#include "FirebirdRoot.h"
#include "FirebirdRowLoad.h"
#include "FirebirdSessionInternal.h"
#include "FirebirdTableRows.h"
#include "Money.h"

#include <ibase.h>
#include <iberror.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace firebird {

namespace {

constexpr unsigned short cDialect = 3;
constexpr int cConnectTimeoutSeconds = 5;
// Character set 1 is OCTETS: such CHAR and VARCHAR columns hold bytes, not text, and are read as
// QByteArray.
constexpr short cCharsetOctets = 1;
// ISC_DATE counts days from this date, so 18 November 1858 is 1 and earlier dates are negative.
const QDate cFirebirdDayZero(1858, 11, 17);

// ---- Status vectors and errors

QList<qint64> StatusCodes(const ISC_STATUS* parStatus)
{
    QList<qint64> codes;
    const ISC_STATUS* p = parStatus;
    // A status vector is a run of tags, each followed by its arguments, up to isc_arg_end. The
    // codes are kept in their order, the main one first.
    while (*p != isc_arg_end) {
        const ISC_STATUS tag = *p++;
        switch (tag) {
        case isc_arg_gds:
        case isc_arg_warning:
            // A zero code marks success and is not an error to report: the vector 1, 0, 0 gives an
            // empty list.
            if (*p)
                codes.append(*p);
            ++p;
            break;
        case isc_arg_cstring:
            // This tag alone is followed by two slots, a length and a pointer; stepping over one
            // would read the pointer as the next tag.
            p += 2;
            break;
        default:
            ++p;
            break;
        }
    }
    return codes;
}

QString StatusMessage(const ISC_STATUS* parStatus)
{
    QStringList lines;
    const ISC_STATUS* p = parStatus;
    char buffer[1024];
    // fb_interpret moves p past the message it has written and returns 0 when none is left, so the
    // loop works on a copy of the pointer.
    while (fb_interpret(buffer, sizeof buffer, &p))
        lines.append(QString::fromUtf8(buffer));
    return lines.join('\n');
}

}  // namespace

[[noreturn]] void Raise(const ISC_STATUS* parStatus)
{
    const QList<qint64> codes = StatusCodes(parStatus);
    // The kind comes from the whole list, while the reported code is the first one, or 0 when the
    // list is empty.
    throw DbEngineError(FirebirdErrorKind(codes), codes.value(0), StatusMessage(parStatus),
                        int(isc_sqlcode(parStatus)));
}

void Check(const ISC_STATUS* parStatus)
{
    // The first slot is 1 for an error vector, and the second is zero when the call succeeded. A
    // success that carries warnings further on therefore passes.
    if (parStatus[0] == 1 && parStatus[1] != 0)
        Raise(parStatus);
}

[[noreturn]] void RaiseOwn(const QString& parMessage)
{
    throw DbEngineError(ekOther, 0, parMessage);
}

// ---- Parameter blocks

class ParameterBlock {
public:
    // The version byte has to be the first of the block, so the constructor takes it.
    explicit ParameterBlock(char parVersion) { fBytes.append(parVersion); }

    void AddString(char parTag, const QByteArray& parValue)
    {
        // The length is written in one byte, hence the limit. The test comes before anything is
        // appended, so a refused value leaves the block as it was.
        if (parValue.size() > 255)
            RaiseOwn(QStringLiteral("Parámetro de conexión demasiado largo"));
        fBytes.append(parTag);
        fBytes.append(char(parValue.size()));
        fBytes.append(parValue);
    }

    // Writes the tag, the length 4 and the value from its lowest byte up: 5 becomes 04 05 00 00 00
    // after the tag.
    void AddInteger(char parTag, qint32 parValue)
    {
        fBytes.append(parTag);
        fBytes.append(char(4));
        for (int i = 0; i < 4; ++i)
            fBytes.append(char((parValue >> (8 * i)) & 0xFF));
    }

    void AddTag(char parTag) { fBytes.append(parTag); }

    short Length() const { return short(fBytes.size()); }
    const char* Data() const { return fBytes.constData(); }

private:
    QByteArray fBytes;
};

namespace {

// Owns an open blob. The normal path ends with Close; when an exception leaves the scope earlier,
// the destructor cancels the blob, which discards one that was being written.
struct BlobHandle {
    isc_blob_handle handle = 0;
    BlobHandle() = default;
    BlobHandle(const BlobHandle&) = delete;
    BlobHandle& operator=(const BlobHandle&) = delete;
    ~BlobHandle()
    {
        if (handle) {
            ISC_STATUS_ARRAY status;
            isc_cancel_blob(status, &handle);
        }
    }
    void Close()
    {
        ISC_STATUS_ARRAY status;
        isc_close_blob(status, &handle);
        // When closing fails this throws with the handle still set, and the destructor then
        // cancels the blob.
        Check(status);
        handle = 0;
    }
};

}  // namespace

// ---- Values

qint64 PowerOfTen(int parExponent)
{
    // A qint64 holds powers up to 10^18, so callers keep the exponent at 18 or below. An exponent
    // of 0 gives 1.
    qint64 result = 1;
    for (int i = 0; i < parExponent; ++i)
        result *= 10;
    return result;
}

namespace {

// Firebird sends NUMERIC and DECIMAL values as integers with a negative power of ten. No scale
// gives a qint64, up to four decimals a Money, and more decimals a double.
QVariant ScaledValue(qint64 parValue, int parScale)
{
    if (parScale == 0)
        return QVariant(parValue);
    const int decimals = -parScale;
    if (decimals <= 4) {
        // Money counts ten-thousandths, so the value is raised to four decimals: 12345 at scale -2
        // has factor 100 and becomes 1234500 units, that is 123.45.
        const qint64 factor = PowerOfTen(4 - decimals);
        // The limits are divided, not the value multiplied, because an overflow of the product
        // could not be detected afterwards. A value too large for Money is given as a double.
        if (parValue > std::numeric_limits<qint64>::max() / factor
            || parValue < std::numeric_limits<qint64>::min() / factor)
            return QVariant(double(parValue) / double(PowerOfTen(decimals)));
        return QVariant::fromValue(Money::fromUnits(parValue * factor));
    }
    return QVariant(double(parValue) / double(PowerOfTen(std::min(decimals, 18))));
}

QDate DecodeDate(ISC_DATE parDate)
{
    return cFirebirdDayZero.addDays(parDate);
}

QTime DecodeTime(ISC_TIME parTime)
{
    // ISC_TIME counts ten-thousandths of a second, so the last digit is dropped to reach
    // milliseconds: noon, 432000000, becomes 43200000 ms.
    return QTime(0, 0).addMSecs(int(parTime / 10));
}

}  // namespace

ISC_DATE EncodeDate(const QDate& parDate)
{
    return ISC_DATE(cFirebirdDayZero.daysTo(parDate));
}

// The inverse of DecodeTime: milliseconds since midnight times ten, so times that came from a
// QTime survive the round trip.
ISC_TIME EncodeTime(const QTime& parTime)
{
    return ISC_TIME(QTime(0, 0).msecsTo(parTime)) * 10;
}

namespace {

// A value of a column buffer, which need not be aligned for its type.
template <typename T>
T ReadAs(const char* parData)
{
    T value;
    std::memcpy(&value, parData, sizeof value);
    return value;
}

constexpr short cCharsetUnicodeFss = 3;
constexpr int cDateSize = 10;
constexpr int cTimeSize = 8;
constexpr int cTimestampSize = 19;

// The digits that a column of that storage always holds (Firebird's own precisions).
int StorageDigits(short parType)
{
    // A digit less than the largest value shows, since not every number of that length fits: a
    // SMALLINT reaches 32767, so five digits are not guaranteed but four are.
    switch (parType) {
    case SQL_SHORT:
        return 4;
    case SQL_LONG:
        return 9;
    default:
        return 18;
    }
}

}  // namespace

int BytesPerCharacter(short parCharset)
{
    // The most bytes a character can take, used to turn a column's byte length into characters: a
    // VARCHAR(20) in UTF8 has sqllen 80, and 80 / 4 = 20. Other character sets count as one byte.
    switch (parCharset) {
    case cCharsetUtf8:
        return 4;
    case cCharsetUnicodeFss:
        return 3;
    default:
        return 1;
    }
}

// Works from the description alone, so it can be called before a row is fetched and for statements
// that are only prepared.
DbColumnType ColumnTypeOf(const XSQLVAR& parVar)
{
    constexpr DbColumnStorage asSent = DbColumnStorage::AsSent;
    // The lowest bit of sqltype says that the column may be null; it is removed here and wherever
    // the type itself is compared.
    const short type = parVar.sqltype & ~1;
    switch (type) {
    case SQL_TEXT:
    case SQL_VARYING: {
        // For texts the low byte of sqlsubtype is the character set; the byte above it is the
        // collation, which must not take part in the comparison.
        const short charset = parVar.sqlsubtype & 0xFF;
        if (charset == cCharsetOctets)
            return {DbColumnKind::Blob, 0, 0};
        return {DbColumnKind::Text, parVar.sqllen / BytesPerCharacter(charset), 0,
                type == SQL_TEXT ? DbColumnStorage::BlankPadded : asSent};
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // A negative scale is the number of decimals: -2 gives a Decimal of two. The digits depend
        // on the storage, not on the precision in the table's declaration.
        if (parVar.sqlscale < 0)
            return {DbColumnKind::Decimal, StorageDigits(type), -parVar.sqlscale, asSent};
        return {DbColumnKind::Integer, StorageDigits(type), 0, asSent};
    case SQL_FLOAT:
        return {DbColumnKind::Float, 7, 0};
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return {DbColumnKind::Float, 15, 0};
    case SQL_TYPE_DATE:
        return {DbColumnKind::Date, cDateSize, 0, asSent};
    case SQL_TYPE_TIME:
        return {DbColumnKind::Time, cTimeSize, 0, asSent};
    case SQL_TIMESTAMP:
        return {DbColumnKind::Timestamp, cTimestampSize, 0, asSent};
    case SQL_BLOB:
        // Subtype 1 is a text blob; other subtypes are taken as bytes, the same split ReadColumn
        // makes.
        if (parVar.sqlsubtype == 1)
            return {DbColumnKind::Memo, 0, 0};
        return {DbColumnKind::Blob, 0, 0, asSent};
    case SQL_BOOLEAN:
        return {DbColumnKind::Boolean, 1, 0};
    default:
        return {};
    }
}

QString ResultColumnName(const XSQLVAR& parVar)
{
    // The alias comes first, since it is the name the statement gives the column; sqlname is the
    // name of the underlying field.
    if (parVar.aliasname_length > 0)
        return QString::fromUtf8(parVar.aliasname, parVar.aliasname_length);
    return QString::fromUtf8(parVar.sqlname, parVar.sqlname_length);
}

QString OriginTable(const XSQLVAR& parVar)
{
    return QString::fromUtf8(parVar.relname, parVar.relname_length).trimmed();
}

QString OriginColumn(const XSQLVAR& parVar)
{
    // A column with no table behind it, such as an expression, has no origin column, whatever its
    // sqlname holds.
    if (parVar.relname_length == 0)
        return {};
    return QString::fromUtf8(parVar.sqlname, parVar.sqlname_length).trimmed();
}

namespace {

// Texts arrive in the connection's character set, always UTF8.
QString DecodeText(const char* parData, int parLength)
{
    return QString::fromUtf8(parData, parLength);
}

int StatementType(StatementHandle& parStatement)
{
    static const char items[] = {isc_info_sql_stmt_type};
    char buffer[16];
    ISC_STATUS_ARRAY status;
    isc_dsql_sql_info(status, &parStatement.handle, sizeof items, items, sizeof buffer, buffer);
    Check(status);
    // The answer is the item byte, a two-byte length and the value. An answer of another kind
    // gives 0, which Run handles as a statement without a cursor.
    if (buffer[0] != isc_info_sql_stmt_type)
        return 0;
    const short length = short(isc_vax_integer(buffer + 1, 2));
    return int(isc_vax_integer(buffer + 3, length));
}

}  // namespace

// ---- Query

class FirebirdQuery final : public DbQuery {
public:
    FirebirdQuery(FirebirdSession& parSession, const QString& parSQL, const QVariantList& parParams)
        : fSession(&parSession)
    {
        // Inside the connection's transaction the query reads there and sees its changes. Outside
        // one it starts its own, which lives until Close.
        if (!parSession.InTransaction())
            fOwnTransaction.Start(parSession.Db(), false);
        fUsedTransaction =
            fOwnTransaction.Active() ? fOwnTransaction.Handle() : parSession.MainTransactionHandle();
        fPrepared = parSession.Prepared(parSQL, !parParams.isEmpty(), fUsedTransaction);
        // Marked before the run, so that Prepared does not hand the same statement to another
        // query while this one has its cursor open.
        fPrepared->inUse = true;
        try {
            fCursor = parSession.Run(*fPrepared, fUsedTransaction, parParams);
        } catch (const DbEngineError&) {
            // The destructor does not run when a constructor throws, so the mark is taken off
            // here; otherwise a cached statement would stay out of use.
            fPrepared->inUse = false;
            throw;
        }
        // Run returns false when it opened no cursor. If there are output columns, their single
        // row is already in the buffers and FetchRow hands it out once.
        fSingletonPending = !fCursor && Outputs().Count() > 0;
        // Comes last: a query whose constructor threw must not remain in the session's set as a
        // pointer to a destroyed object.
        parSession.Register(this);
    }

    ~FirebirdQuery() override
    {
        // Nobody reads the row any more.
        fRawCurrent = false;
        Close();
    }

    int FieldCount() const override { return Outputs().Count(); }

    QString FieldName(int parIndex) const override
    {
        CheckIndex(parIndex);
        return ResultColumnName(Outputs().Var(parIndex));
    }

    DbColumnType FieldType(int parIndex) const override
    {
        CheckIndex(parIndex);
        return ColumnTypeOf(Outputs().Var(parIndex));
    }

    QString FieldOrigin(int parIndex) const override
    {
        CheckIndex(parIndex);
        return OriginTable(Outputs().Var(parIndex));
    }

    QString FieldOriginColumn(int parIndex) const override
    {
        CheckIndex(parIndex);
        return OriginColumn(Outputs().Var(parIndex));
    }

    bool Next() override
    {
        if (!FetchRow())
            return false;
        // Copies the row out of the descriptor, so that Value and Values still work on it after
        // the buffers have gone to another run.
        ReadRow();
        return true;
    }

    QVariant Value(int parIndex) const override
    {
        CheckIndex(parIndex);
        return CurrentRowValue(fRow, parIndex);
    }

    tM72ArrayOfVariant Values() const override { return CurrentRow(fRow, FieldCount()); }
    // The row's values are made where the caller keeps them, with no list between.
    bool NextInto(QVariant* parValues, int parCount) override
    {
        if (!FetchRow())
            return false;
        // The values go straight into the caller's array and fRow stays empty. No more columns are
        // read than both the array and the query have.
        MakeRowValues(parValues, parCount, std::min(parCount, Outputs().Count()), [&](int parColumn) {
            return fSession->ReadColumn(Outputs().Var(parColumn), fUsedTransaction);
        });
        return true;
    }

    // The next row left in the output descriptor, none of its values read; false at the end.
    bool NextRaw()
    {
        // The row stays readable in the buffers until the next fetch or until Close, both of which
        // clear this flag.
        fRawCurrent = FetchRow();
        return fRawCurrent;
    }
    // A column's output holding the row NextRaw left, while it is there (null once the query
    // closed: its values were read before).
    const XSQLVAR* RawVar(int parColumn) const
    {
        return fRawCurrent && fSession ? &Outputs().Var(parColumn) : nullptr;
    }
    // Its value as NextInto makes it.
    QVariant RawValue(const XSQLVAR& parVar) const { return fSession->ReadColumn(parVar, fUsedTransaction); }

    // Ends the query: gives its statement back (closed) and ends its own transaction.
    void Close()
    {
        // A null session marks a query already closed, so a second call does nothing. That is
        // needed because the end of the rows, the session's CloseQueriesOf and the destructor may
        // each call it.
        if (!fSession)
            return;
        // A row still in the outputs is read before they go back (its transaction ending).
        if (fRawCurrent) {
            fRawCurrent = false;
            // A failed read leaves an empty row and does not throw, because Close also runs from
            // the destructor, where an exception would end the program.
            try {
                ReadRow();
            } catch (const DbEngineError&) {
                fRow.clear();
            }
        }
        // The cursor closes before the mark comes off, since from then on the statement may be run
        // again by someone else.
        if (fCursor)
            fPrepared->statement.CloseCursor();
        fPrepared->inUse = false;
        // One of its own goes now, while the attachment is there; its description stays.
        if (!fSession->Caches(*fPrepared))
            fPrepared->statement.Free();
        if (fOwnTransaction.Active()) {
            // A commit that fails is not reported to the caller; the transaction is rolled back so
            // that it does not stay open.
            try {
                fOwnTransaction.Commit();
            } catch (const DbEngineError&) {
                fOwnTransaction.RollbackQuietly();
            }
        }
        // Unregisters while the session pointer is still set, and takes the query out of the set
        // that CloseQueriesOf copies before looping.
        fSession->Unregister(this);
        fSession = nullptr;
        fCursor = false;
    }

    bool Uses(isc_tr_handle* parTransaction) const { return fUsedTransaction == parTransaction; }

private:
    void CheckIndex(int parIndex) const
    {
        if (parIndex < 0 || parIndex >= Outputs().Count())
            RaiseOwn(QStringLiteral("Columna %1 fuera de rango").arg(parIndex));
    }

    // Still valid after Close, since the shared pointer keeps the descriptor: field names and
    // types can be asked at any time, but the buffers may by then hold another run's row.
    Descriptor& Outputs() const { return fPrepared->outputs; }

    // Brings the next row into the outputs, the current one forgotten; false at the end.
    bool FetchRow()
    {
        fRawCurrent = false;
        fRow.clear();
        if (!fSession)
            return false;
        // The row of a procedure or a RETURNING clause came with the execution, so it is given
        // without a fetch. The next call finds no cursor and returns false.
        if (fSingletonPending) {
            fSingletonPending = false;
            return true;
        }
        if (!fCursor)
            return false;
        ISC_STATUS_ARRAY status;
        const ISC_STATUS result = isc_dsql_fetch(status, &fPrepared->statement.handle, cDialect, Outputs().Get());
        // 100 is the fetch result for the end of the cursor. Closing at once releases the
        // statement and the query's own transaction without waiting for the object to be
        // destroyed.
        if (result == 100) {
            Close();
            return false;
        }
        Check(status);
        return true;
    }

    void ReadRow()
    {
        // Appends, so it relies on fRow being empty; FetchRow clears it before each row.
        fRow.reserve(Outputs().Count());
        for (int i = 0; i < Outputs().Count(); ++i)
            fRow.append(fSession->ReadColumn(Outputs().Var(i), fUsedTransaction));
    }

    // Null once the query is closed.
    FirebirdSession* fSession;
    // A query opened outside the connection's transaction reads in one of its own.
    TransactionHandle fOwnTransaction;
    // Not owned: points to the handle in fOwnTransaction or to the connection's main one.
    isc_tr_handle* fUsedTransaction = nullptr;
    // The connection's cached statement or one of its own; its description outlives the run.
    std::shared_ptr<PreparedStatement> fPrepared;
    // True while there is a cursor to fetch from and to close.
    bool fCursor = false;
    bool fSingletonPending = false;
    QVariantList fRow;
    // The current row is in the outputs, not in fRow.
    bool fRawCurrent = false;
};

namespace {

// The rows of a statement's cursor read where isc_dsql_fetch leaves them.
class FirebirdTypedRow final : public DbRowView {
public:
    explicit FirebirdTypedRow(FirebirdQuery& parQuery) : DbRowView(parQuery), fQuery(parQuery) {}

    bool Next() override { return fQuery.NextRaw(); }

    QVariant Value(int parColumn) const override
    {
        // Once the query has closed there is no buffer to read, and the value comes from the copy
        // that Close made of the last row.
        if (const XSQLVAR* var = Var(parColumn))
            return fQuery.RawValue(*var);
        return fQuery.Value(parColumn);
    }

    bool IsNull(int parColumn) const override
    {
        const XSQLVAR* var = Var(parColumn);
        return var ? Null(*var) : DbRowView::IsNull(parColumn);
    }

    std::optional<qint64> Integer(int parColumn) const override
    {
        const XSQLVAR* var = Var(parColumn);
        // Columns that are not exact numbers, and rows no longer in the buffers, are left to the
        // base class.
        if (!var || !Exact(*var))
            return DbRowView::Integer(parColumn);
        // A scaled number reads as an amount or a double.
        if (Null(*var) || var->sqlscale != 0)
            return std::nullopt;
        return ExactValue(*var);
    }

    std::optional<Money> Amount(int parColumn) const override
    {
        const XSQLVAR* var = Var(parColumn);
        if (!var || !Exact(*var))
            return DbRowView::Amount(parColumn);
        if (Null(*var))
            return std::nullopt;
        // Empty also for a number without decimals, which Integer gives, and for one that does not
        // fit in Money.
        return AmountOf(*var);
    }

    std::optional<QByteArrayView> Utf8(int parColumn) const override
    {
        const XSQLVAR* var = Var(parColumn);
        if (!var || !InRow(*var))
            return DbRowView::Utf8(parColumn);
        // OCTETS columns are bytes and give nothing here; Bytes does the opposite and gives
        // nothing for texts, so a column answers only one of the two.
        if (Null(*var) || Octets(*var))
            return std::nullopt;
        // The view points into the fetch buffer and copies nothing, so it is good only until the
        // next fetch or until the query closes.
        QByteArrayView text = RowBytes(*var);
        // The engine pads CHAR to the column's byte length.
        if ((var->sqltype & ~1) == SQL_TEXT)
            text = Utf8BytesWithoutTrailingBlanks(text);
        return text;
    }

    std::optional<QByteArrayView> Bytes(int parColumn) const override
    {
        const XSQLVAR* var = Var(parColumn);
        if (!var || !InRow(*var))
            return DbRowView::Bytes(parColumn);
        if (Null(*var) || !Octets(*var))
            return std::nullopt;
        return RowBytes(*var);
    }

    std::optional<QDate> Date(int parColumn) const override
    {
        const XSQLVAR* var = Var(parColumn);
        // Only DATE columns are decoded here; a TIMESTAMP goes to the base class.
        if (!var || (var->sqltype & ~1) != SQL_TYPE_DATE)
            return DbRowView::Date(parColumn);
        if (Null(*var))
            return std::nullopt;
        return DecodeDate(ReadAs<ISC_DATE>(var->sqldata));
    }

    void Cells(std::span<const int> parColumns, DbCell* parCells) const override
    {
        for (const int column : parColumns) {
            const XSQLVAR* var = Var(column);
            // The array is indexed by column number, not by position in the list: columns 2 and 5
            // fill parCells[2] and parCells[5], and the array must reach that far.
            DbCell& cell = parCells[column];
            if (!var) {
                cell = CellOf(column);
            } else if (Null(*var)) {
                // Nulls are sorted out before the type is looked at, because the data of a null
                // column has no meaning.
                cell = {};
            } else if (Exact(*var) && var->sqlscale == 0) {
                cell = {DbCell::Integer, ExactValue(*var)};
            } else if (Exact(*var)) {
                const std::optional<Money> amount = AmountOf(*var);
                // An amount that does not fit in Money is only marked as Other, and the reader has
                // to ask for the value itself.
                cell = amount ? DbCell{DbCell::Amount, amount->units()} : DbCell{DbCell::Other, 0};
            } else if (InRow(*var)) {
                // Texts are marked without being read, which avoids decoding them here; dates,
                // floating-point numbers and blobs go through CellOf.
                cell = {DbCell::Other, 0};
            } else {
                cell = CellOf(column);
            }
        }
    }

private:
    const XSQLVAR* Var(int parColumn) const
    {
        CheckColumn(parColumn);
        return fQuery.RawVar(parColumn);
    }
    // The indicator counts only when the type carries the nullable bit; a negative one means null.
    static bool Null(const XSQLVAR& parVar) { return (parVar.sqltype & 1) && *parVar.sqlind < 0; }
    static bool Exact(const XSQLVAR& parVar)
    {
        const short type = parVar.sqltype & ~1;
        return type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64;
    }
    // A scaled number of up to four decimals as an amount (as ScaledValue makes it); nothing for
    // one of no scale, more decimals, or beyond the units of a qint64 (a double then).
    static std::optional<Money> AmountOf(const XSQLVAR& parVar)
    {
        if (parVar.sqlscale >= 0 || parVar.sqlscale < -4)
            return std::nullopt;
        const qint64 value = ExactValue(parVar);
        // Raises the number to ten-thousandths: 1999 at scale -2 has factor 10^(4 - 2) = 100 and
        // gives 199900 units, that is 19.99.
        const qint64 factor = PowerOfTen(4 + parVar.sqlscale);
        if (value > std::numeric_limits<qint64>::max() / factor || value < std::numeric_limits<qint64>::min() / factor)
            return std::nullopt;
        return Money::fromUnits(value * factor);
    }
    static qint64 ExactValue(const XSQLVAR& parVar)
    {
        switch (parVar.sqltype & ~1) {
        case SQL_SHORT:
            return ReadAs<short>(parVar.sqldata);
        case SQL_LONG:
            return ReadAs<ISC_LONG>(parVar.sqldata);
        // Reached only by SQL_INT64, since the callers test Exact first.
        default:
            return ReadAs<ISC_INT64>(parVar.sqldata);
        }
    }
    // A text or bytes kept in the row itself (not a BLOB's).
    static bool InRow(const XSQLVAR& parVar)
    {
        const short type = parVar.sqltype & ~1;
        return type == SQL_TEXT || type == SQL_VARYING;
    }
    static bool Octets(const XSQLVAR& parVar) { return (parVar.sqlsubtype & 0xFF) == cCharsetOctets; }
    static QByteArrayView RowBytes(const XSQLVAR& parVar)
    {
        // A CHAR fills its whole length with no prefix, while a VARCHAR starts with a two-byte
        // length and its text follows.
        if ((parVar.sqltype & ~1) == SQL_TEXT)
            return QByteArrayView(parVar.sqldata, parVar.sqllen);
        return QByteArrayView(parVar.sqldata + 2, ReadAs<short>(parVar.sqldata));
    }

    FirebirdQuery& fQuery;
};

}  // namespace

// ---- FirebirdSession

QByteArray FirebirdSession::ConnectionName(const QString& parFile) const
{
    // Server "HOST" and file "C:\A.FDB" give "HOST:C:\A.FDB". Without a server the path goes
    // alone, and the client library opens it on this machine.
    const QString server = Param(QStringLiteral("Server"));
    const QString name = server.isEmpty() ? parFile : server + ':' + parFile;
    return name.toUtf8();
}

// Adds what attaching and creating have in common. An empty user or password is left out of the
// block and not sent as an empty text.
void FirebirdSession::AddCredentials(ParameterBlock& parBlock, const QString& parUser,
                                     const QString& parPassword) const
{
    const QString characterSet = Param(QStringLiteral("CharacterSet"));
    // Texts are encoded and decoded as UTF-8 throughout this code, so a connection in another
    // character set is refused before it could give wrong letters.
    if (!characterSet.isEmpty() && characterSet.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) != 0)
        RaiseOwn(QStringLiteral("Juego de caracteres de conexión no soportado: %1").arg(characterSet));
    if (!parUser.isEmpty())
        parBlock.AddString(isc_dpb_user_name, parUser.toUtf8());
    if (!parPassword.isEmpty())
        parBlock.AddString(isc_dpb_password, parPassword.toUtf8());
    parBlock.AddString(isc_dpb_lc_ctype, QByteArrayLiteral("UTF8"));
    parBlock.AddInteger(isc_dpb_connect_timeout, cConnectTimeoutSeconds);
}

void FirebirdSession::Attach()
{
    // Calling it on an attached session does nothing; fDb is nonzero exactly while the session
    // counts as attached.
    if (fDb)
        return;
    EnsureFirebirdRoot();
    const QString file = Param(QStringLiteral("Database"));
    if (file.isEmpty())
        RaiseOwn(QStringLiteral("No se ha indicado la base de datos"));
    ParameterBlock dpb(isc_dpb_version1);
    AddCredentials(dpb, Param(QStringLiteral("User_Name")), Param(QStringLiteral("Password")));
    const QByteArray name = ConnectionName(file);
    ISC_STATUS_ARRAY status;
    isc_attach_database(status, 0, name.constData(), &fDb, dpb.Length(), dpb.Data());
    if (status[0] == 1 && status[1]) {
        // Cleared before raising, so that a failed attach can be tried again on the same session.
        fDb = 0;
        Raise(status);
    }
}

namespace {

// A quoted item of a CREATE DATABASE statement ('...' or "..."), doubled quotes undone.
QString QuotedItem(const QString& parStatement, const QString& parKeyword)
{
    const QRegularExpression pattern(
        parKeyword + QStringLiteral("\\s+(?:'((?:[^']|'')*)'|\"((?:[^\"]|\"\")*)\")"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(parStatement);
    if (!match.hasMatch())
        return QString();
    // Tells which kind of quote matched by the group's position, not its text, so that an empty ''
    // is recognised too. 'O''NEIL' becomes O'NEIL.
    if (match.capturedStart(1) >= 0)
        return match.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
    return match.captured(2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

QString WordItem(const QString& parStatement, const QString& parPattern)
{
    const QRegularExpression pattern(parPattern, QRegularExpression::CaseInsensitiveOption);
    // Without a match the captured text is empty, which the callers take as an option not given.
    return pattern.match(parStatement).captured(1);
}

}  // namespace

namespace {

bool IsFalse(const QString& parValue)
{
    // A missing parameter is empty and so not false: forced writes stay on unless they are
    // switched off explicitly.
    return parValue.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
           || parValue.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0 || parValue == QLatin1String("0");
}

// Set by SetFirebirdForcedWrites, below.
std::atomic<bool> forcedWrites{true};

}  // namespace

// The statement is not sent to the engine: its file, user, password, page size and character set
// are picked out and passed as a parameter block, and its other clauses have no effect. On success
// the session is attached to the new database.
void FirebirdSession::CreateDatabase(const QString& parStatement)
{
    if (fDb)
        RaiseOwn(QStringLiteral("La conexión ya está abierta"));
    EnsureFirebirdRoot();
    const QString file = QuotedItem(parStatement, QStringLiteral("^\\s*CREATE\\s+(?:DATABASE|SCHEMA)"));
    if (file.isEmpty())
        RaiseOwn(QStringLiteral("Falta el fichero en CREATE DATABASE"));
    QString user = QuotedItem(parStatement, QStringLiteral("\\bUSER"));
    QString password = QuotedItem(parStatement, QStringLiteral("\\bPASSWORD"));
    // The connection's credentials stand in only when the statement names neither user nor
    // password; they are not mixed with a statement that gives one of them.
    if (user.isEmpty() && password.isEmpty()) {
        user = Param(QStringLiteral("User_Name"));
        password = Param(QStringLiteral("Password"));
    }
    // Accepts "PAGE_SIZE 8192", "PAGE_SIZE = 8192" and "PAGESIZE=8192". When absent, the engine
    // chooses the size.
    const QString pageSize = WordItem(parStatement, QStringLiteral("\\bPAGE_?SIZE\\s*=?\\s*(\\d+)"));
    const QString characterSet =
        WordItem(parStatement, QStringLiteral("\\bDEFAULT\\s+CHARACTER\\s+SET\\s+(\\w+)"));

    ParameterBlock dpb(isc_dpb_version1);
    AddCredentials(dpb, user, password);
    // The database gets the dialect in which this code prepares its statements.
    dpb.AddInteger(isc_dpb_sql_dialect, cDialect);
    if (!pageSize.isEmpty())
        dpb.AddInteger(isc_dpb_page_size, pageSize.toInt());
    if (!characterSet.isEmpty())
        dpb.AddString(isc_dpb_set_db_charset, characterSet.toUtf8());
    // A database filled before it is used may start without them (switched on once complete).
    if (!forcedWrites.load() || IsFalse(Param(QStringLiteral("ForcedWrites"))))
        dpb.AddInteger(isc_dpb_force_write, 0);
    const QByteArray name = ConnectionName(file);
    ISC_STATUS_ARRAY status;
    isc_create_database(status, 0, name.constData(), &fDb, dpb.Length(), dpb.Data(), 0);
    if (status[0] == 1 && status[1]) {
        // As in Attach, a failed creation leaves the session unattached.
        fDb = 0;
        Raise(status);
    }
}

// Opens a second, short attachment whose parameter block carries the setting and closes it again;
// the session's own attachment, its transaction and its queries are not touched.
void FirebirdSession::SetForcedWrites(bool parOn)
{
    RequireAttached();
    // A process that keeps them off (the tests) never switches them on.
    if (parOn && !forcedWrites.load())
        return;
    // The setting goes with an attachment of the owner's that asks for it.
    ParameterBlock dpb(isc_dpb_version1);
    AddCredentials(dpb, Param(QStringLiteral("User_Name")), Param(QStringLiteral("Password")));
    dpb.AddInteger(isc_dpb_force_write, parOn ? 1 : 0);
    const QByteArray name = ConnectionName(Param(QStringLiteral("Database")));
    ISC_STATUS_ARRAY status;
    isc_db_handle db = 0;
    isc_attach_database(status, 0, name.constData(), &db, dpb.Length(), dpb.Data());
    Check(status);
    isc_detach_database(status, &db);
    Check(status);
}

// Closes the queries that read in the given transaction, or all of them when it is null.
void FirebirdSession::CloseQueriesOf(isc_tr_handle* parTransaction)
{
    // A copy, because Close unregisters the query from the session, and removing an element from
    // the set being walked would invalidate the loop.
    const std::set<FirebirdQuery*> queries = fQueries;
    for (FirebirdQuery* query : queries)
        if (!parTransaction || query->Uses(parTransaction))
            query->Close();
}

void FirebirdSession::Detach()
{
    if (!fDb)
        return;
    // The order matters: queries read their last row and give back their statements while the
    // attachment is alive, then the cached statements go, then the transaction, and only then the
    // attachment.
    CloseQueriesOf(nullptr);
    FreeAllCachedStatements();
    fTransaction.RollbackQuietly();
    ISC_STATUS_ARRAY status;
    isc_detach_database(status, &fDb);
    // Cleared whatever the detach answered, and the answer is not reported: the session counts as
    // detached either way.
    fDb = 0;
}

void FirebirdSession::DropDatabase()
{
    RequireAttached();
    // The same order as in Detach, since the drop needs the database free of this session's
    // statements and transaction.
    CloseQueriesOf(nullptr);
    FreeAllCachedStatements();
    fTransaction.RollbackQuietly();
    ISC_STATUS_ARRAY status;
    isc_drop_database(status, &fDb);
    // Here a failure is raised before fDb is cleared, so the session still counts as attached,
    // with its queries closed and its transaction rolled back.
    Check(status);
    fDb = 0;
}

// Allocates and prepares a statement and leaves its output columns described, with buffers ready
// for a fetch.
void FirebirdSession::Prepare(StatementHandle& parStatement, isc_tr_handle* parTransaction,
                              const QByteArray& parSQL, Descriptor& parOutputs)
{
    ISC_STATUS_ARRAY status;
    isc_dsql_allocate_statement(status, &fDb, &parStatement.handle);
    Check(status);
    isc_dsql_prepare(status, parTransaction, &parStatement.handle, 0, parSQL.constData(), cDialect,
                     parOutputs.Get());
    Check(status);
    // sqld is the number of columns the statement has and sqln the number the descriptor has room
    // for. With room for 1 and 10 columns, only the count is useful, so the descriptor grows and
    // the description is asked again.
    if (parOutputs.Get()->sqld > parOutputs.Get()->sqln) {
        parOutputs.Resize(parOutputs.Get()->sqld);
        isc_dsql_describe(status, &parStatement.handle, cDialect, parOutputs.Get());
        Check(status);
    }
    // Only after the final description, because the sizes of the buffers come from it.
    parOutputs.AllocateBuffers();
}

namespace {

// The blob's total length from its info, or -1 when the engine does not give it.
qint64 BlobTotalLength(isc_blob_handle& parBlob)
{
    static const char items[] = {isc_info_blob_total_length};
    char buffer[32];
    ISC_STATUS_ARRAY status;
    isc_blob_info(status, &parBlob, sizeof items, items, sizeof buffer, buffer);
    // Not treated as an error: -1 sends ReadOpenBlob to its other way of reading, by segments to
    // the end.
    if ((status[0] == 1 && status[1]) || buffer[0] != isc_info_blob_total_length)
        return -1;
    const short length = short(isc_vax_integer(buffer + 1, 2));
    if (length <= 0 || length > 8)
        return -1;
    return isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(buffer + 3), length);
}

// Reads an open blob whole. Its length known, exactly that many bytes are asked, so the read
// never reaches the end-of-blob status (the client library raises an exception of its own to
// give it, a tenth of a screen of pictures' time); otherwise segments up to that status.
QByteArray ReadOpenBlob(isc_blob_handle& parBlob)
{
    // The largest request possible, since isc_get_segment takes the length as an unsigned short.
    constexpr qint64 cSegment = 65535;
    const qint64 total = BlobTotalLength(parBlob);
    QByteArray bytes;
    if (total >= 0)
        bytes.resize(total);
    ISC_STATUS_ARRAY status;
    qint64 size = 0;
    for (;;) {
        // An empty blob ends here with no read at all.
        if (total >= 0 && size >= total)
            break;
        // With a known total of 100000 bytes the first request is for 65535 and the second for the
        // remaining 34465.
        const qint64 ask = total >= 0 ? std::min(cSegment, total - size) : cSegment;
        // With the total unknown, room for a whole request is made before each read.
        if (total < 0 && bytes.size() < size + ask)
            bytes.resize(size + ask);
        unsigned short length = 0;
        const ISC_STATUS result =
            isc_get_segment(status, &parBlob, &length, (unsigned short)ask, bytes.data() + size);
        // Counts what was delivered, which may be less than was asked, so that the next piece
        // follows without a gap.
        size += length;
        if (result == isc_segstr_eof)
            break;
        // isc_segment only says that the segment was longer than the request; the next call brings
        // the rest.
        if (result != 0 && result != isc_segment)
            Raise(status);
    }
    // Removes the room that was reserved but not filled.
    bytes.resize(size);
    return bytes;
}

}  // namespace

// Creates a blob in the transaction, fills it and returns its identifier in parId, which is what a
// row stores. Empty bytes make a blob with no segments.
void FirebirdSession::WriteBlob(isc_tr_handle* parTransaction, const QByteArray& parBytes, ISC_QUAD& parId)
{
    BlobHandle blob;
    ISC_STATUS_ARRAY status;
    isc_create_blob2(status, &fDb, parTransaction, &blob.handle, &parId, 0, nullptr);
    Check(status);
    // Below the 65535 that a segment length can express: 70000 bytes go as 32000, 32000 and 6000.
    constexpr int segment = 32000;
    for (int offset = 0; offset < parBytes.size(); offset += segment) {
        const int length = std::min(segment, int(parBytes.size()) - offset);
        isc_put_segment(status, &blob.handle, (unsigned short)length, parBytes.constData() + offset);
        Check(status);
    }
    blob.Close();
}

// Sends the value in the type that suits it and lets the engine convert it to the column. It
// overwrites the type, scale and length in parVar, so Bind restores the description before each
// run.
void FirebirdSession::BindValue(XSQLVAR& parVar, Descriptor& parInputs, int parIndex,
                                const QVariant& parValue, isc_tr_handle* parTransaction)
{
    // Taken before anything below changes sqltype, because the choices depend on the type the
    // engine described.
    const short described = parVar.sqltype & ~1;
    parVar.sqlind = &parInputs.Indicator(parIndex);
    if (IsNullForEngine(parValue)) {
        parVar.sqltype = short(described | 1);
        parInputs.Indicator(parIndex) = -1;
        // A null keeps the described type; the buffer only has to exist, with two bytes more than
        // the length for a VARCHAR's prefix.
        parVar.sqldata = parInputs.Buffer(parIndex, parVar.sqllen + 2);
        return;
    }
    auto setText = [&](const QByteArray& parBytes) {
        if (parBytes.size() > 32765)
            RaiseOwn(QStringLiteral("Texto demasiado largo para un parámetro"));
        // Sent as a CHAR of exactly the text's byte length, so no blanks are added. The length
        // field is a short, hence the limit above.
        parVar.sqltype = SQL_TEXT | 1;
        parVar.sqlsubtype = cCharsetUtf8;
        parVar.sqlscale = 0;
        parVar.sqllen = short(parBytes.size());
        parVar.sqldata = parInputs.Buffer(parIndex, int(parBytes.size()));
        std::memcpy(parVar.sqldata, parBytes.constData(), size_t(parBytes.size()));
    };
    // A value of fixed size sent as its own type instead of the described one.
    auto setFixed = [&](short parType, const auto& parNumber) {
        parVar.sqltype = short(parType | 1);
        parVar.sqllen = short(sizeof parNumber);
        parVar.sqldata = parInputs.Buffer(parIndex, int(sizeof parNumber));
        std::memcpy(parVar.sqldata, &parNumber, sizeof parNumber);
    };
    auto setInt64 = [&](ISC_INT64 parNumber, short parScale) {
        parVar.sqlscale = parScale;
        setFixed(SQL_INT64, parNumber);
    };

    // Tested before the value's own type: a blob parameter takes an identifier, so the content has
    // to be written first, whatever it is. Anything but a QByteArray is stored as UTF-8 text.
    if (described == SQL_BLOB) {
        const QByteArray bytes = parValue.typeId() == QMetaType::QByteArray ? parValue.toByteArray()
                                                                           : parValue.toString().toUtf8();
        ISC_QUAD id{};
        WriteBlob(parTransaction, bytes, id);
        setFixed(SQL_BLOB, id);
        return;
    }
    if (IsMoney(parValue)) {
        const qint64 units = parValue.value<Money>().units();
        // At the column's own scale where that holds the amount exactly: the engine need not
        // convert it. Otherwise in ten-thousandths, which the engine rounds to the column.
        const bool exactColumn = described == SQL_SHORT || described == SQL_LONG || described == SQL_INT64;
        const short scale = parVar.sqlscale;
        // For a column of scale -2, 19.99 is 199900 units, divisible by 100, and goes as 1999 at
        // scale -2. An amount of 19.995 is 199950 units, leaves 50, and goes whole at scale -4.
        if (exactColumn && scale <= 0 && scale > -4 && units % PowerOfTen(4 + scale) == 0) {
            setInt64(units / PowerOfTen(4 + scale), scale);
            return;
        }
        setInt64(units, -4);
        return;
    }
    if (IsWholeNumber(parValue)) {
        setInt64(parValue.toLongLong(), 0);
        return;
    }
    switch (parValue.typeId()) {
    case QMetaType::Bool:
        // Where the parameter is not a BOOLEAN, true and false go as 1 and 0.
        if (described == SQL_BOOLEAN)
            setFixed(SQL_BOOLEAN, FB_BOOLEAN(parValue.toBool() ? FB_TRUE : FB_FALSE));
        else
            setInt64(parValue.toBool() ? 1 : 0, 0);
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        // A decimal column's described scale would otherwise stay beside a floating-point value.
        parVar.sqlscale = 0;
        setFixed(SQL_DOUBLE, parValue.toDouble());
        return;
    case QMetaType::QDate:
        setFixed(SQL_TYPE_DATE, EncodeDate(parValue.toDate()));
        return;
    case QMetaType::QTime:
        setFixed(SQL_TYPE_TIME, EncodeTime(parValue.toTime()));
        return;
    case QMetaType::QDateTime: {
        const QDateTime dateTime = parValue.toDateTime();
        setFixed(SQL_TIMESTAMP, ISC_TIMESTAMP{EncodeDate(dateTime.date()), EncodeTime(dateTime.time())});
        return;
    }
    case QMetaType::QByteArray:
        setText(parValue.toByteArray());
        return;
    case QMetaType::QString:
        setText(static_cast<const QString*>(parValue.constData())->toUtf8());
        return;
    default:
        setText(parValue.toString().toUtf8());
        return;
    }
}

// Asks the engine for the parameters once per statement and keeps a copy, because Bind overwrites
// the descriptor that received them.
const std::vector<XSQLVAR>& FirebirdSession::DescribedInputs(PreparedStatement& parPrepared)
{
    Descriptor& inputs = parPrepared.inputs;
    if (!parPrepared.inputsDescribed) {
        ISC_STATUS_ARRAY status;
        isc_dsql_describe_bind(status, &parPrepared.statement.handle, cDialect, inputs.Get());
        Check(status);
        // As for the outputs, a descriptor with too little room is enlarged and described again.
        if (inputs.Get()->sqld > inputs.Get()->sqln) {
            inputs.Resize(inputs.Get()->sqld);
            isc_dsql_describe_bind(status, &parPrepared.statement.handle, cDialect, inputs.Get());
            Check(status);
        }
        parPrepared.describedInputs.assign(inputs.Get()->sqlvar, inputs.Get()->sqlvar + inputs.Count());
        parPrepared.inputsDescribed = true;
    }
    return parPrepared.describedInputs;
}

void FirebirdSession::Bind(PreparedStatement& parPrepared, isc_tr_handle* parTransaction,
                           const QVariantList& parParams)
{
    Descriptor& inputs = parPrepared.inputs;
    DescribedInputs(parPrepared);
    // Values missing or left over are both refused before anything is executed.
    if (inputs.Count() != parParams.size())
        RaiseOwn(QStringLiteral("La sentencia espera %1 parámetros y se han dado %2")
                     .arg(inputs.Count())
                     .arg(parParams.size()));
    inputs.PrepareInputs();
    for (int i = 0; i < inputs.Count(); ++i) {
        // A run changes the types to those of its values; the rest of the description stays.
        const XSQLVAR& described = parPrepared.describedInputs[std::size_t(i)];
        XSQLVAR& var = inputs.Var(i);
        // After a run with a double for an INTEGER column, sqltype still says double. Without
        // this, BindValue would take that for the column's type in the next run.
        var.sqltype = described.sqltype;
        var.sqlscale = described.sqlscale;
        var.sqlsubtype = described.sqlsubtype;
        var.sqllen = described.sqllen;
        BindValue(inputs.Var(i), inputs, i, parParams.at(i), parTransaction);
    }
}

std::shared_ptr<PreparedStatement> FirebirdSession::Prepared(const QString& parSQL, bool parTakesValues,
                                                             isc_tr_handle* parTransaction)
{
    // A statement without values is kept only when it was described first (a grid's page),
    // but any may be found.
    if (!parTakesValues && !fCache.empty()) {
        const auto cached = fCache.find(parSQL);
        // A statement in use has an open cursor and buffers that its query still reads, so the
        // caller gets a newly prepared one instead.
        if (cached != fCache.end() && !cached->second->inUse)
            return cached->second;
    }
    if (parTakesValues) {
        // The same shared text is the same text.
        const bool sameText = fLastFound != fCache.end() && fLastFoundText.constData() == parSQL.constData()
                              && fLastFoundText.size() == parSQL.size();
        const auto cached = sameText ? fLastFound : fCache.find(parSQL);
        // Remembers the last lookup, found or not, so that the same statement run row after row
        // skips the search. fLastFoundText shares the caller's text and keeps it alive, so another
        // text cannot appear at the same address.
        fLastFound = cached;
        if (!sameText)
            fLastFoundText = parSQL;
        if (cached != fCache.end() && !cached->second->inUse)
            return cached->second;
    }
    auto prepared = std::make_shared<PreparedStatement>();
    Prepare(prepared->statement, parTransaction, parSQL.toUtf8(), prepared->outputs);
    prepared->type = StatementType(prepared->statement);
    if (prepared->type == isc_info_sql_stmt_ddl) {
        // A prepared statement keeps its tables in use: the change would be refused.
        FreeCachedStatements();
    } else if (parTakesValues && !fCache.count(parSQL)) {
        // A full cache is emptied of the statements not in use, with no record of which was used
        // last.
        if (fCache.size() >= cMaxCachedStatements)
            FreeCachedStatements();
        // A text already in the cache but in use is not added again: the extra statement belongs
        // to its caller, and a query frees it on closing.
        fCache.emplace(parSQL, prepared);
        prepared->cached = true;
    }
    return prepared;
}

void FirebirdSession::FreeAllCachedStatements()
{
    // Frees the statements in use as well, so Detach and DropDatabase close the queries first.
    for (const auto& [sql, prepared] : fCache) {
        prepared->statement.Free();
        prepared->cached = false;
    }
    fCache.clear();
    // The remembered position does not survive the clearing and has to be reset.
    fLastFound = fCache.end();
}

void FirebirdSession::FreeCachedStatements()
{
    // Reset first, because the remembered entry may be among those erased below.
    fLastFound = fCache.end();
    for (auto it = fCache.begin(); it != fCache.end();) {
        if (it->second->inUse) {
            // A statement in use stays, with its cursor and its place in the cache.
            ++it;
        } else {
            it->second->statement.Free();
            it->second->cached = false;
            it = fCache.erase(it);
        }
    }
}

// Binds the values and executes. True means that a cursor is open, to be fetched from and closed
// by the caller; false means that the statement is done and its single row, if it has outputs, is
// already in the buffers.
bool FirebirdSession::Run(PreparedStatement& parPrepared, isc_tr_handle* parTransaction, const QVariantList& parParams)
{
    StatementHandle& parStatement = parPrepared.statement;
    Descriptor& parOutputs = parPrepared.outputs;
    const int type = parPrepared.type;
    Bind(parPrepared, parTransaction, parParams);
    Descriptor& inputs = parPrepared.inputs;
    ISC_STATUS_ARRAY status;
    if (type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd) {
        isc_dsql_execute(status, parTransaction, &parStatement.handle, cDialect, inputs.Get());
        Check(status);
        return true;
    }
    // Unlike the call for a SELECT, this one also takes an output descriptor, which receives the
    // row of a procedure or a RETURNING clause; null when the statement gives none.
    isc_dsql_execute2(status, parTransaction, &parStatement.handle, cDialect, inputs.Get(),
                      parOutputs.Count() > 0 ? parOutputs.Get() : nullptr);
    Check(status);
    return false;
}

QVariant FirebirdSession::ReadColumn(const XSQLVAR& parVar, isc_tr_handle* parTransaction)
{
    // A null of any type is an invalid QVariant.
    if ((parVar.sqltype & 1) && *parVar.sqlind < 0)
        return QVariant();
    const char* data = parVar.sqldata;
    switch (parVar.sqltype & ~1) {
    case SQL_TEXT: {
        if ((parVar.sqlsubtype & 0xFF) == cCharsetOctets)
            return QByteArray(data, parVar.sqllen);
        // The engine pads to the byte length of the column; callers expect CHAR values
        // without their filling blanks on every engine.
        return Utf8WithoutTrailingBlanks(data, parVar.sqllen);
    }
    case SQL_VARYING: {
        // The buffer holds a two-byte length and then that many bytes of text.
        const short length = ReadAs<short>(data);
        if ((parVar.sqlsubtype & 0xFF) == cCharsetOctets)
            return QByteArray(data + 2, length);
        return DecodeText(data + 2, length);
    }
    case SQL_SHORT:
        return ScaledValue(ReadAs<short>(data), parVar.sqlscale);
    case SQL_LONG:
        return ScaledValue(ReadAs<ISC_LONG>(data), parVar.sqlscale);
    case SQL_INT64:
        return ScaledValue(ReadAs<ISC_INT64>(data), parVar.sqlscale);
    case SQL_FLOAT:
        return double(ReadAs<float>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return ReadAs<double>(data);
    case SQL_TYPE_DATE:
        return DecodeDate(ReadAs<ISC_DATE>(data));
    case SQL_TYPE_TIME:
        return DecodeTime(ReadAs<ISC_TIME>(data));
    case SQL_TIMESTAMP: {
        const auto value = ReadAs<ISC_TIMESTAMP>(data);
        return QDateTime(DecodeDate(value.timestamp_date), DecodeTime(value.timestamp_time));
    }
    case SQL_BOOLEAN:
        return *reinterpret_cast<const FB_BOOLEAN*>(data) != FB_FALSE;
    case SQL_BLOB: {
        // The row holds only the blob's identifier. Its content is read now, in the transaction of
        // the row, which is why a query reads its pending row before ending its transaction.
        ISC_QUAD id = ReadAs<ISC_QUAD>(data);
        BlobHandle blob;
        ISC_STATUS_ARRAY status;
        isc_open_blob2(status, &fDb, parTransaction, &blob.handle, &id, 0, nullptr);
        Check(status);
        QByteArray bytes = ReadOpenBlob(blob.handle);
        blob.Close();
        if (parVar.sqlsubtype == 1)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    case SQL_NULL:
        return QVariant();
    default:
        RaiseOwn(QStringLiteral("Tipo de columna no soportado: %1").arg(parVar.sqltype & ~1));
    }
}

qint64 FirebirdSession::RowsAffected(StatementHandle& parStatement)
{
    static const char items[] = {isc_info_sql_records};
    char buffer[64];
    ISC_STATUS_ARRAY status;
    isc_dsql_sql_info(status, &parStatement.handle, sizeof items, items, sizeof buffer, buffer);
    // When the counts cannot be had, the answer is 0 and not an error, since the statement itself
    // has already been executed.
    if ((status[0] == 1 && status[1]) || buffer[0] != isc_info_sql_records)
        return 0;
    qint64 rows = 0;
    // Skips the item byte and the two-byte length of the whole block; from here on each count is
    // an item byte, a two-byte length and the number.
    const char* p = buffer + 3;
    while (*p != isc_info_end && p < buffer + sizeof buffer) {
        const char item = *p++;
        const short length = short(isc_vax_integer(p, 2));
        p += 2;
        const qint64 count = isc_vax_integer(p, length);
        p += length;
        // The engine also counts the rows it selected. An UPDATE of three rows may report three
        // read and three updated; only the latter are added, giving 3.
        if (item == isc_info_req_insert_count || item == isc_info_req_update_count
            || item == isc_info_req_delete_count)
            rows += count;
    }
    return rows;
}

// Returns the rows inserted, updated and deleted. SET TRANSACTION takes a way of its own, because
// it creates a transaction instead of running in one.
qint64 FirebirdSession::Execute(const QString& parSQL, const QVariantList& parParams)
{
    RequireAttached();
    static const QRegularExpression setTransaction(QStringLiteral("^\\s*SET\\s+TRANSACTION\\b"),
                                                   QRegularExpression::CaseInsensitiveOption);
    // The pattern is tried only on what can be one: statements run row after row are not.
    if (QStringView(parSQL).trimmed().startsWith(u"SET", Qt::CaseInsensitive)
        && setTransaction.match(parSQL).hasMatch()) {
        // Starts the connection's transaction with the statement's own options.
        RequireNoTransaction();
        const QByteArray sql = parSQL.toUtf8();
        ISC_STATUS_ARRAY status;
        // The engine puts the new transaction in the connection's own handle, which is why there
        // must be none before.
        isc_dsql_execute_immediate(status, &fDb, fTransaction.Handle(), 0, sql.constData(), cDialect, nullptr);
        Check(status);
        return 0;
    }

    qint64 rows = 0;
    WithPrepared(parSQL, !parParams.isEmpty(), [&](PreparedStatement& parPrepared, isc_tr_handle* parTransaction) {
        // A SELECT run this way has its cursor closed unread and gives 0.
        if (Run(parPrepared, parTransaction, parParams))
            parPrepared.statement.CloseCursor();
        else
            rows = RowsAffected(parPrepared.statement);
    });
    return rows;
}

// Leaves the first row in parRow, or an empty list when there is none. The list is cleared before
// the run, so an earlier row is not mistaken for a new one.
void FirebirdSession::ExecuteReturning(const QString& parSQL, const QVariantList& parParams, QVariantList& parRow)
{
    RequireAttached();
    parRow.clear();
    WithPrepared(parSQL, !parParams.isEmpty(), [&](PreparedStatement& parPrepared, isc_tr_handle* parTransaction) {
        Descriptor& outputs = parPrepared.outputs;
        const auto readRow = [&] {
            parRow.reserve(outputs.Count());
            for (int i = 0; i < outputs.Count(); ++i)
                parRow.append(ReadColumn(outputs.Var(i), parTransaction));
        };
        if (!Run(parPrepared, parTransaction, parParams)) {
            // An executed procedure or a RETURNING clause: its row is in the outputs already.
            if (outputs.Count() > 0)
                readRow();
            return;
        }
        // A SELECT gives its first row; its cursor closes however the reading ends.
        struct OpenCursor {
            StatementHandle& statement;
            ~OpenCursor() { statement.CloseCursor(); }
        } cursor{parPrepared.statement};
        ISC_STATUS_ARRAY status;
        // 100 means that the SELECT has no rows, so parRow stays empty; other failures are raised
        // by the check below.
        if (isc_dsql_fetch(status, &parPrepared.statement.handle, cDialect, outputs.Get()) == 100)
            return;
        Check(status);
        readRow();
    });
}

std::unique_ptr<DbQuery> FirebirdSession::Open(const QString& parSQL, const QVariantList& parParams)
{
    RequireAttached();
    return std::make_unique<FirebirdQuery>(*this, parSQL, parParams);
}

QList<DbResultColumn> FirebirdSession::DescribeResult(const QString& parSQL, const QVariantList& /*parParams*/)
{
    RequireAttached();
    TransactionHandle own;
    // Only prepares and does not run, so the parameter values are not needed. Passing true makes
    // Prepared keep the statement, and opening the same text afterwards finds it there.
    const std::shared_ptr<PreparedStatement> prepared = Prepared(parSQL, true, TransactionFor(own));
    QList<DbResultColumn> columns;
    const Descriptor& outputs = prepared->outputs;
    for (int i = 0; i < outputs.Count(); ++i) {
        const XSQLVAR& var = outputs.Var(i);
        columns.append({var.aliasname_length > 0 ? QString::fromUtf8(var.aliasname, var.aliasname_length)
                                                 : QString::fromUtf8(var.sqlname, var.sqlname_length),
                        ColumnTypeOf(var)});
    }
    return columns;
}

bool FirebirdSession::ReturnsRows(const QString& parSQL)
{
    RequireAttached();
    // Declared before the statement and so destroyed after it: the transaction outlasts what was
    // prepared in it.
    TransactionHandle own;
    isc_tr_handle* transaction = TransactionFor(own);
    StatementHandle statement;
    // Room for one column to begin with; Prepare enlarges it when the statement has more.
    Descriptor outputs{1};
    Prepare(statement, transaction, parSQL.toUtf8(), outputs);
    // An executed procedure or a RETURNING clause gives one row of values, not a result set.
    const int type = StatementType(statement);
    return (type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd) && outputs.Count() > 0;
}

std::unique_ptr<DbQuery> FirebirdSession::OpenTableRows(const QString& parTable, const QStringList& parSelectList)
{
    RequireAttached();
    // A letter followed by up to 62 letters, digits, "_" or "$". The names go into the SELECT
    // unquoted, so those that would need quotes are left out.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    static const QRegularExpression octets(
        QStringLiteral("^CAST\\(([A-Za-z][A-Za-z0-9_$]{0,62}) AS VARCHAR\\(\\d+\\) CHARACTER SET OCTETS\\)$"));
    // A null result means that the table or the list is outside the forms handled here, not that
    // the table is empty.
    if (!plain.match(parTable).hasMatch() || parSelectList.isEmpty())
        return nullptr;
    QStringList columns;
    for (const QString& item : parSelectList) {
        if (plain.match(item).hasMatch()) {
            columns << item;
            continue;
        }
        const QRegularExpressionMatch cast = octets.match(item);
        if (!cast.hasMatch())
            return nullptr;
        // From "CAST(CODE AS VARCHAR(16) CHARACTER SET OCTETS)" the plain name CODE is kept for
        // columns, while the SELECT below uses the item as it was given.
        columns << cast.captured(1);
    }
    const QString select = QStringLiteral("SELECT ") + parSelectList.join(u',') + QStringLiteral(" FROM ") + parTable;
    return OpenCompiledTableRows(*this, parTable, columns, select);
}

std::unique_ptr<DbRowLoad> FirebirdSession::StartRowLoad(const QString& parTable, const QStringList& parColumns,
                                                         const QString& parReturning)
{
    RequireAttached();
    // A row load always works in the connection's transaction; unlike a query, it does not open
    // one of its own.
    RequireTransaction();
    return StartCompiledRowLoad(*this, parTable, parColumns, parReturning);
}

}  // namespace firebird

// Gives code outside the namespace, such as the services, the same test and the same exceptions as
// the session.
void CheckFirebirdStatus(const intptr_t* parStatus)
{
    firebird::Check(parStatus);
}

void SetFirebirdForcedWrites(bool parForced)
{
    // Holds for the whole process: it affects databases created from now on and blocks
    // SetForcedWrites(true) while off, but does not change existing databases by itself.
    firebird::forcedWrites.store(parForced);
}

std::unique_ptr<DbRowView> FirebirdRowView(DbQuery& parQuery)
{
    // A query of another class gives null. The view keeps a reference to the query, so it must not
    // outlive it.
    auto* query = dynamic_cast<firebird::FirebirdQuery*>(&parQuery);
    if (!query)
        return nullptr;
    return std::make_unique<firebird::FirebirdTypedRow>(*query);
}

std::unique_ptr<DbSession> CreateFirebirdSession(const QStringList& parParams)
{
    return std::make_unique<firebird::FirebirdSession>(parParams);
}

DbErrorKind FirebirdErrorKind(const QList<qint64>& parCodes)
{
    // The first code known here decides and the others are passed over, because the engine often
    // puts a general code before the specific one: an unlisted code followed by
    // isc_dsql_relation_err gives ekObjNotExists. With none known, or an empty list, the kind is
    // ekOther.
    for (const qint64 code : parCodes) {
        switch (code) {
        case isc_login:
            return ekUserPwdInvalid;
        case isc_unique_key_violation:
        case isc_no_dup:
            return ekUKViolated;
        case isc_foreign_key:
            return ekFKViolated;
        case isc_lock_conflict:
        case isc_update_conflict:
        case isc_deadlock:
            return ekRecordLocked;
        case isc_network_error:
        case isc_net_read_err:
        case isc_net_write_err:
        case isc_lost_db_connection:
        case isc_shutdown:
        case isc_att_shutdown:
        // An attachment the engine dropped (shut down under the program): lost, not damaged.
        case isc_bad_db_handle:
            return ekServerGone;
        case isc_dsql_relation_err:
        case isc_dsql_procedure_err:
        case isc_dsql_field_err:
            return ekObjNotExists;
        default:
            break;
        }
    }
    return ekOther;
}
