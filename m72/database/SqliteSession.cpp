/*
 * Runs SQL on a private in-memory SQLite database and turns its results into Qt values. A session
 * takes a compiled statement from its cache or compiles it, binds the values by position, and
 * either steps it to the end at once or hands it to a query that steps it row by row. Once done
 * with, the statement goes back to the cache. Columns are read by their declared type, since
 * SQLite stores dates, times, money and booleans as plain text and integers. The session knows its
 * open queries, so that detaching can close them before the database goes. Failures leave as
 * DbEngineError.
 */
#include "SqliteSession.h"

#include "DbValues.h"
#include "Money.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace {

// The milliseconds are written even when zero (08:05:00.000), so every time has the same width and
// the texts sort as the times do.
const QString cTimeFormat = QStringLiteral("HH:mm:ss.zzz");

// ---- Errors

DbErrorKind SqliteErrorKind(int parExtendedCode, const QString& parMessage)
{
    // The constraint kinds can be told apart only by the extended code, so they are looked at
    // before it is cut down to its primary code.
    switch (parExtendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return ekUKViolated;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return ekFKViolated;
    default:
        break;
    }
    // The low byte of an extended code is the primary one: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xFF gives 5, SQLITE_BUSY. A NOT NULL violation (1299) comes down to 19, SQLITE_CONSTRAINT,
    // and ends as ekOther.
    switch (parExtendedCode & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ekRecordLocked;
    case SQLITE_ERROR:
        // SQLite has no code of its own for a missing table or column.
        if (parMessage.startsWith(QLatin1String("no such table"))
            || parMessage.startsWith(QLatin1String("no such column")))
            return ekObjNotExists;
        break;
    default:
        break;
    }
    return ekOther;
}

// With a connection, code and message are those of its latest failed call, so this must run before
// any other call on that connection. With a null one, as when opening ran out of memory, only the
// general text of parCode is left.
[[noreturn]] void Raise(sqlite3* parDb, int parCode)
{
    const int code = parDb ? sqlite3_extended_errcode(parDb) : parCode;
    const QString message = parDb ? QString::fromUtf8(sqlite3_errmsg(parDb))
                                  : QString::fromUtf8(sqlite3_errstr(parCode));
    throw DbEngineError(SqliteErrorKind(code, message), code, message);
}

// For errors found here and not by SQLite: the engine code is 0 and the kind ekOther.
[[noreturn]] void RaiseOwn(const QString& parMessage)
{
    throw DbEngineError(ekOther, 0, parMessage);
}

// ---- Handles

struct DatabaseCloser {
    // close_v2 waits for statements still alive instead of failing.
    void operator()(sqlite3* parDb) const { sqlite3_close_v2(parDb); }
};
using DatabasePtr = std::unique_ptr<sqlite3, DatabaseCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* parStatement) const { sqlite3_finalize(parStatement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// ---- Values in

int BindText(sqlite3_stmt* parStatement, int parIndex, const QString& parText)
{
    // The UTF-8 bytes die on return while the statement runs later, hence SQLITE_TRANSIENT, which
    // makes SQLite take its own copy. The length is given in bytes, not in characters.
    const QByteArray utf8 = parText.toUtf8();
    return sqlite3_bind_text64(parStatement, parIndex, utf8.constData(), sqlite3_uint64(utf8.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* parStatement, int parIndex, const QVariant& parValue)
{
    // Nulls are sorted out first: the conversions below would turn them into values such as 0 or
    // an empty text.
    if (IsNullForEngine(parValue))
        return sqlite3_bind_null(parStatement, parIndex);
    // Money is stored as its whole count of ten-thousandths, 12.34 as 123400, so sums and
    // comparisons in SQL stay exact. ColumnValue turns it back for columns declared MONEY.
    if (IsMoney(parValue))
        return sqlite3_bind_int64(parStatement, parIndex, parValue.value<Money>().units());
    if (IsWholeNumber(parValue))
        return sqlite3_bind_int64(parStatement, parIndex, parValue.toLongLong());
    switch (parValue.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(parStatement, parIndex, parValue.toBool() ? 1 : 0);
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(parStatement, parIndex, parValue.toDouble());
    case QMetaType::QDate: {
        // The ISO text of QDate::toString, written without building a QString (a row of a
        // memory table often carries several dates).
        const QDate date = parValue.toDate();
        // The fast way below has room for exactly four year digits and no sign; other years take
        // Qt's own text.
        if (date.year() < 0 || date.year() > 9999)
            return BindText(parStatement, parIndex, date.toString(Qt::ISODate));
        // Exactly the ten characters of 2024-03-07, with no final zero, as the length is passed
        // along.
        char text[10];
        // Writes a number right to left, padded with zeros: digits(5, 3, 2) puts '3' at 6 and then
        // '0' at 5.
        const auto digits = [&text](int parAt, int parValue, int parCount) {
            for (int k = parCount - 1; k >= 0; --k, parValue /= 10)
                text[parAt + k] = char('0' + parValue % 10);
        };
        digits(0, date.year(), 4);
        text[4] = '-';
        digits(5, date.month(), 2);
        text[7] = '-';
        digits(8, date.day(), 2);
        return sqlite3_bind_text64(parStatement, parIndex, text, sizeof text, SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    case QMetaType::QTime:
        return BindText(parStatement, parIndex, parValue.toTime().toString(cTimeFormat));
    case QMetaType::QDateTime:
        return BindText(parStatement, parIndex, SqliteDateTimeText(parValue.toDateTime()));
    // Bound as a blob, so the bytes are stored untouched by any text encoding.
    case QMetaType::QByteArray: {
        const QByteArray bytes = parValue.toByteArray();
        return sqlite3_bind_blob64(parStatement, parIndex, bytes.constData(),
                                   sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
    }
    default:
        return BindText(parStatement, parIndex, parValue.toString());
    }
}

// ---- Values out

enum class DeclaredKind { Storage, Text, FixedText, Money, Date, Time, DateTime, Boolean };

// A column's declared type in capitals: its name, and the sizes between its parentheses.
struct DeclaredType {
    QString name;
    // Still text, blanks included: "DECIMAL(10, 2)" gives "10" and " 2". Empty when the type has
    // no parentheses.
    QStringList sizes;
};

DeclaredType ParseDeclaredType(const char* parDeclType)
{
    const QString declared = QString::fromUtf8(parDeclType).toUpper();
    const qsizetype parenthesis = declared.indexOf('(');
    if (parenthesis < 0)
        return {declared.trimmed(), {}};
    return {declared.left(parenthesis).trimmed(), declared.mid(parenthesis + 1).remove(')').split(',')};
}

// Chooses how ColumnValue reads a column. SQLite tells no declared type for an expression such as
// COUNT(*), so its values come by their storage class, as do those of the types not named here.
DeclaredKind DeclaredKindOf(const char* parDeclType)
{
    if (!parDeclType)
        return DeclaredKind::Storage;
    const QString type = ParseDeclaredType(parDeclType).name;
    if (type == QLatin1String("MONEY"))
        return DeclaredKind::Money;
    if (type == QLatin1String("DATE"))
        return DeclaredKind::Date;
    if (type == QLatin1String("TIME"))
        return DeclaredKind::Time;
    if (type == QLatin1String("TIMESTAMP") || type == QLatin1String("DATETIME"))
        return DeclaredKind::DateTime;
    if (type == QLatin1String("BOOLEAN"))
        return DeclaredKind::Boolean;
    // Fixed-width names are matched whole and before the search for CHAR below, which would take
    // them for variable text and leave their trailing blanks.
    if (type == QLatin1String("CHAR") || type == QLatin1String("CHARACTER") || type == QLatin1String("NCHAR")
        || type == QLatin1String("NATIVE CHARACTER"))
        return DeclaredKind::FixedText;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT"))
        || type.contains(QLatin1String("CLOB")))
        return DeclaredKind::Text;
    return DeclaredKind::Storage;
}

// The column's type from the name it was declared with, by SQLite's own affinity rules
// after the names of the scratch tables' kinds; nothing for an expression.
DbColumnType ColumnTypeOf(const char* parDeclType)
{
    if (!parDeclType)
        return {};
    const auto [type, sizes] = ParseDeclaredType(parDeclType);
    // Captured by name: clang before 16 captures no structured binding.
    auto size = [&sizes = sizes](int parIndex, int parDefault) {
        bool ok = false;
        const int value = sizes.value(parIndex).trimmed().toInt(&ok);
        return ok ? value : parDefault;
    };
    if (type == QLatin1String("MONEY"))
        return {DbColumnKind::Money, 18, 4};
    if (type == QLatin1String("DATE"))
        return {DbColumnKind::Date, 10, 0};
    if (type == QLatin1String("TIME"))
        return {DbColumnKind::Time, 8, 0};
    if (type == QLatin1String("TIMESTAMP") || type == QLatin1String("DATETIME"))
        return {DbColumnKind::Timestamp, 19, 0};
    if (type == QLatin1String("BOOLEAN"))
        return {DbColumnKind::Boolean, 1, 0};
    if (type == QLatin1String("NUMERIC") || type == QLatin1String("DECIMAL"))
        return {DbColumnKind::Decimal, size(0, 18), size(1, 0)};
    // INT is looked for before CHAR, CLOB, TEXT and BLOB, and these before the real types, in
    // SQLite's order; a name holding several of them takes the first.
    if (type.contains(QLatin1String("INT"))) {
        if (type == QLatin1String("SMALLINT") || type == QLatin1String("TINYINT"))
            return {DbColumnKind::Integer, 4, 0};
        if (type == QLatin1String("BIGINT") || type == QLatin1String("INT8"))
            return {DbColumnKind::Integer, 18, 0};
        return {DbColumnKind::Integer, 9, 0};
    }
    if (type.contains(QLatin1String("CHAR")))
        return {DbColumnKind::Text, size(0, 0), 0};
    if (type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT")))
        return {DbColumnKind::Memo, 0, 0};
    if (type.contains(QLatin1String("BLOB")))
        return {DbColumnKind::Blob, 0, 0};
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA"))
        || type.contains(QLatin1String("DOUB")))
        return {DbColumnKind::Float, 15, 0};
    return {};
}

QString ColumnText(sqlite3_stmt* parStatement, int parIndex)
{
    // The text is asked for before its size: the call may convert the value to UTF-8, and the byte
    // count must be that of the converted text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(parStatement, parIndex));
    return QString::fromUtf8(text, sqlite3_column_bytes(parStatement, parIndex));
}

// Reads a value by what is actually stored in this row, whatever its column declares; in SQLite
// two rows of one column may differ in storage class.
QVariant StoredValue(sqlite3_stmt* parStatement, int parIndex)
{
    switch (sqlite3_column_type(parStatement, parIndex)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(parStatement, parIndex)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(parStatement, parIndex));
    case SQLITE_BLOB: {
        // SQLite's pointer lasts only until the next step or conversion, so the bytes are copied.
        // A blob of zero length comes as a null pointer with size 0 and gives an empty array.
        const auto* data = static_cast<const char*>(sqlite3_column_blob(parStatement, parIndex));
        return QVariant(QByteArray(data, sqlite3_column_bytes(parStatement, parIndex)));
    }
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(ColumnText(parStatement, parIndex));
    }
}

// A value that does not read as its declared type comes back as stored, never lost.
QVariant ColumnValue(sqlite3_stmt* parStatement, int parIndex, DeclaredKind parKind)
{
    // Taken before any read, because SQLite leaves the type undefined once a column has been
    // converted.
    const int storage = sqlite3_column_type(parStatement, parIndex);
    if (storage == SQLITE_NULL)
        return QVariant();
    // Each case returns only when the storage class fits and the value can be read; otherwise it
    // breaks out to StoredValue. A DATE column holding 'abc' thus gives the text "abc".
    switch (parKind) {
    case DeclaredKind::Text:
        if (storage != SQLITE_BLOB)
            return QVariant(ColumnText(parStatement, parIndex));
        break;
    case DeclaredKind::FixedText:
        // The engine keeps what was stored; CHAR values still come without trailing blanks,
        // as on the other engines.
        if (storage != SQLITE_BLOB)
            return QVariant(WithoutTrailingBlanks(ColumnText(parStatement, parIndex)));
        break;
    case DeclaredKind::Money:
        if (storage == SQLITE_INTEGER)
            return QVariant::fromValue(Money::fromUnits(sqlite3_column_int64(parStatement, parIndex)));
        if (storage == SQLITE_FLOAT) {
            // SQL arithmetic on ten-thousandths (a percentage, say) gives a real number.
            const double units = std::round(sqlite3_column_double(parStatement, parIndex));
            // Stays below the largest qint64, about 9.223e18, beyond which the cast would be
            // undefined. A greater amount comes back as the stored real number.
            if (std::abs(units) < 9.2e18)
                return QVariant::fromValue(Money::fromUnits(qint64(units)));
        }
        break;
    case DeclaredKind::Date:
        if (storage == SQLITE_TEXT) {
            const QDate date = QDate::fromString(ColumnText(parStatement, parIndex), Qt::ISODate);
            if (date.isValid())
                return QVariant(date);
        }
        break;
    case DeclaredKind::Time:
        if (storage == SQLITE_TEXT) {
            const QTime time = QTime::fromString(ColumnText(parStatement, parIndex), Qt::ISODateWithMs);
            if (time.isValid())
                return QVariant(time);
        }
        break;
    case DeclaredKind::DateTime:
        if (storage == SQLITE_TEXT) {
            const QDateTime dateTime = SqliteDateTimeFromText(ColumnText(parStatement, parIndex));
            if (dateTime.isValid())
                return QVariant(dateTime);
        }
        break;
    case DeclaredKind::Boolean:
        if (storage == SQLITE_INTEGER)
            return QVariant(sqlite3_column_int64(parStatement, parIndex) != 0);
        break;
    case DeclaredKind::Storage:
        break;
    }
    return StoredValue(parStatement, parIndex);
}

// ---- Session and query

// What a query tells of its columns, read once per compiled statement.
struct ColumnsInfo {
    // The three other lists run parallel to this one, with one entry per column.
    QStringList Names;
    QStringList Origins;
    std::vector<DeclaredKind> Kinds;
    std::vector<DbColumnType> Types;
};

// A compiled statement, with what its compilation told of it.
struct PreparedStatement {
    StatementPtr Handle;
    // Set for statements after which the cached ones may no longer match the tables; Recycle
    // empties the cache on it.
    bool ChangesSchema = false;
    // Tells Execute whether a generated key can be expected.
    bool Inserts = false;
    // Empty until a query is first opened on the statement. It goes into the cache with it, so
    // later runs skip reading the columns again.
    std::shared_ptr<const ColumnsInfo> Columns;
};

class SqliteQuery;

class SqliteSession final : public DbSession {
public:
    // Closes the open queries too, which would otherwise keep a pointer to a session that is gone.
    ~SqliteSession() override { Detach(); }

    void Attach() override
    {
        // Attaching twice keeps the present database and its contents.
        if (fDb)
            return;
        sqlite3* db = nullptr;
        const int result = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                           nullptr);
        // Owned before the result is looked at: a failed opening usually still gives a handle,
        // which holds the message for Raise and must be closed afterwards.
        DatabasePtr owned(db);
        if (result != SQLITE_OK)
            Raise(db, result);
        // Lets the step and bind calls return extended codes too.
        sqlite3_extended_result_codes(db, 1);
        // Must be in place before the first statement compiles, as Compile learns from it what a
        // statement does.
        sqlite3_set_authorizer(db, &SqliteSession::Authorize, this);
        fDb = std::move(owned);
    }

    void CreateDatabase(const QString&) override
    {
        RaiseOwn(QStringLiteral("SQLite solo abre bases de datos en memoria"));
    }

    // An in-memory database ends with its attachment.
    void DropDatabase() override { Detach(); }

    void Detach() override;
    bool Attached() const override { return fDb != nullptr; }

    // A private database has no other users to wait for.
    void StartTransaction(bool) override { Run("BEGIN"); }
    void Commit() override { Run("COMMIT"); }
    void Rollback() override { Run("ROLLBACK"); }
    // SQLite leaves autocommit between BEGIN and the end of the transaction. Asking it, instead of
    // keeping a flag, also notices a transaction that SQLite rolled back by itself after an error.
    bool InTransaction() const override { return fDb && !sqlite3_get_autocommit(fDb.get()); }

    // Runs a statement to its end, dropping any rows it gives, and returns the number of rows
    // changed, those changed by triggers included. When it fails, the statement is finalized
    // instead of going back to the cache.
    qint64 Execute(const QString& parSQL, const QVariantList& parParams) override
    {
        fLastKey.reset();
        PreparedStatement statement = Prepare(parSQL, parParams);
        // SQLite's counter runs for the life of the connection, so it is read before and after:
        // from 10 to 13 means 3 changes.
        const sqlite3_int64 before = sqlite3_total_changes64(Db());
        int result;
        while ((result = sqlite3_step(statement.Handle.get())) == SQLITE_ROW) {
        }
        if (result != SQLITE_DONE)
            Raise(Db(), result);
        // Unlike sqlite3_changes, the difference is 0 for statements that change no rows.
        const qint64 changes = sqlite3_total_changes64(Db()) - before;
        // SQLite goes on reporting the row id of an earlier insert, so it is asked only when this
        // statement inserts and rows did change. An INSERT OR IGNORE that adds nothing leaves no
        // key.
        if (statement.Inserts && changes > 0)
            fLastKey = qint64(sqlite3_last_insert_rowid(Db()));
        Recycle(parSQL, std::move(statement));
        return changes;
    }

    // The row id of the last row that the last Execute inserted.
    std::optional<qint64> LastGeneratedKey() const override { return fLastKey; }

    std::unique_ptr<DbQuery> Open(const QString& parSQL, const QVariantList& parParams) override;
    bool ReturnsRows(const QString& parSQL) override
    {
        // Compiled but not run. Its column count is already known, with no need of values, and
        // recycling it spares a later run of the same text the compilation.
        PreparedStatement statement = Prepare(parSQL, {}, false);
        const bool rows = sqlite3_column_count(statement.Handle.get()) > 0;
        Recycle(parSQL, std::move(statement));
        return rows;
    }

    // The gate to the handle for whatever needs an open database: it raises when detached instead
    // of giving null.
    sqlite3* Db() const
    {
        if (!fDb)
            RaiseOwn(QStringLiteral("La conexión con la base de datos no está abierta"));
        return fDb.get();
    }

    // One statement with its parameters bound; raises for none or for several. A statement
    // run before comes back from the idle ones, already compiled (with parBind false its
    // parameters are left unbound).
    PreparedStatement Prepare(const QString& parSQL, const QVariantList& parParams, bool parBind = true)
    {
        // The statement leaves the cache while in use. A second query with the same text, opened
        // while the first is still being read, therefore compiles its own and does not disturb it.
        PreparedStatement statement;
        if (fRecent.Handle && fRecentText.constData() == parSQL.constData() && fRecentText.size() == parSQL.size()) {
            // The same shared text as the last statement run: found without hashing it.
            statement = std::move(fRecent);
            // Lets go of the caller's text; moving the statement out has already left fRecent
            // without a handle.
            fRecentText.clear();
            sqlite3_clear_bindings(statement.Handle.get());
        } else if (const auto idle = fIdle.find(parSQL); idle != fIdle.end()) {
            statement = std::move(idle->second);
            fIdle.erase(idle);
            // Resetting a statement keeps its old values bound, so they are cleared here.
            sqlite3_clear_bindings(statement.Handle.get());
        } else {
            statement = Compile(parSQL);
        }
        sqlite3_stmt* raw = statement.Handle.get();
        if (!parBind)
            return statement;
        // SQLite would take an unbound parameter as NULL without complaint, so the count is
        // checked first. It is the highest parameter number: ?1 written twice asks for one value.
        if (sqlite3_bind_parameter_count(raw) != parParams.size())
            RaiseOwn(QStringLiteral("La sentencia SQL espera %1 parámetros y recibe %2")
                         .arg(sqlite3_bind_parameter_count(raw))
                         .arg(parParams.size()));
        for (int i = 0; i < parParams.size(); ++i) {
            // SQLite numbers parameters from 1, the list from 0.
            const int result = BindValue(raw, i + 1, parParams.at(i));
            if (result != SQLITE_OK)
                Raise(Db(), result);
        }
        return statement;
    }

    // A statement done with goes back to the idle ones for its next run; one that changes
    // the schema is not kept, and the others are compiled again after it.
    void Recycle(const QString& parSQL, PreparedStatement parStatement)
    {
        // Without a handle, or once detached, there is nothing to keep.
        if (!parStatement.Handle || !fDb)
            return;
        if (parStatement.ChangesSchema) {
            fIdle.clear();
            fRecent = PreparedStatement();
            fRecentText.clear();
            return;
        }
        // Ends the run, so that an idle statement holds no lock and starts again from its first
        // row.
        sqlite3_reset(parStatement.Handle.get());
        // A statement run row after row keeps its shared text: it stays apart, out of the map.
        if (fRecent.Handle) {
            // A full map is emptied whole, with no record of which statement was used last; those
            // still needed are compiled once more.
            if (fIdle.size() >= cMaxIdleStatements)
                fIdle.clear();
            // Two queries with the same text may both come back; the later one replaces the other,
            // which is finalized.
            fIdle.insert_or_assign(fRecentText, std::move(fRecent));
        }
        fRecent = std::move(parStatement);
        // Sharing the caller's buffer is what makes the address comparison in Prepare hold: while
        // this copy lives the buffer is neither freed nor reused, and a caller changing its string
        // gets a new buffer.
        fRecentText = parSQL;
    }

    void Register(SqliteQuery* parQuery) { fQueries.insert(parQuery); }
    void Unregister(SqliteQuery* parQuery) { fQueries.erase(parQuery); }

private:
    static constexpr std::size_t cMaxIdleStatements = 64;

    // Compiles exactly one statement. The handle is owned before the checks, so that raising
    // finalizes it.
    PreparedStatement Compile(const QString& parSQL)
    {
        const QByteArray sql = parSQL.toUtf8();
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        // Cleared first, since the authorizer only sets flags, and copied out before the rest of
        // the text is compiled below, which calls the authorizer again.
        fCompiling = {};
        int result = sqlite3_prepare_v2(Db(), sql.constData(), int(sql.size()), &raw, &tail);
        PreparedStatement statement;
        statement.Handle.reset(raw);
        statement.ChangesSchema = fCompiling.ChangesSchema;
        statement.Inserts = fCompiling.Inserts;
        if (result != SQLITE_OK)
            Raise(Db(), result);
        // Success without a statement means that the text held just blanks or comments.
        if (!raw)
            RaiseOwn(QStringLiteral("La sentencia SQL está vacía"));
        const char* end = sql.constData() + sql.size();
        sqlite3_stmt* rest = nullptr;
        // Compiling what follows the first statement tells whether there is another: "SELECT 1; "
        // leaves none and passes, "SELECT 1; SELECT 2" is refused, and so is a rest that does not
        // compile.
        result = sqlite3_prepare_v2(Db(), tail, int(end - tail), &rest, nullptr);
        StatementPtr restOwner(rest);
        if (result != SQLITE_OK || rest)
            RaiseOwn(QStringLiteral("Solo se admite una sentencia SQL cada vez"));
        return statement;
    }

    // Told by SQLite, while a statement compiles, of every action it will take.
    static int Authorize(void* parSession, int parAction, const char*, const char*, const char*, const char*)
    {
        // Static because SQLite calls it through a C pointer; parSession is the session given in
        // Attach.
        auto& compiling = static_cast<SqliteSession*>(parSession)->fCompiling;
        switch (parAction) {
        case SQLITE_INSERT:
            compiling.Inserts = true;
            break;
        // These leave the tables' structure as it was, so the cached statements remain good. Any
        // action not listed counts as a change, which at worst costs compiling again.
        case SQLITE_READ:
        case SQLITE_SELECT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
        case SQLITE_FUNCTION:
        case SQLITE_TRANSACTION:
        case SQLITE_SAVEPOINT:
        case SQLITE_RECURSIVE:
            break;
        default:
            // CREATE, DROP, ALTER, PRAGMA, ATTACH and the like.
            compiling.ChangesSchema = true;
            break;
        }
        // It watches and forbids nothing.
        return SQLITE_OK;
    }

    // Meaningful only while Compile runs, which copies it into the statement.
    struct {
        bool ChangesSchema = false;
        bool Inserts = false;
    } fCompiling;
    // Compiled statements waiting for their next run, by SQL text; those in use are not here.
    std::unordered_map<QString, PreparedStatement> fIdle;
    // The statement last done with, and the caller's text it ran by.
    PreparedStatement fRecent;
    QString fRecentText;
    // Emptied at the start of Execute and of Open, so a key from an earlier insert is not taken
    // for a new one.
    std::optional<qint64> fLastKey;
    // For the transaction commands, which have neither values nor rows: they bypass the cache and
    // leave the last key alone.
    void Run(const char* parSQL)
    {
        const int result = sqlite3_exec(Db(), parSQL, nullptr, nullptr, nullptr);
        if (result != SQLITE_OK)
            Raise(Db(), result);
    }

    DatabasePtr fDb;
    // Open queries, not owned: each enters itself on construction and leaves on closing.
    std::set<SqliteQuery*> fQueries;
};

// Walks the rows of one statement, which it owns until closed. It may outlive the session's
// database: detaching closes it, and from then on Next returns false.
class SqliteQuery final : public DbQuery {
public:
    SqliteQuery(SqliteSession& parSession, const QString& parSQL, PreparedStatement parStatement)
        : fSession(&parSession), fSQL(parSQL), fPrepared(std::move(parStatement)), fStatement(fPrepared.Handle.get())
    {
        // Read on the first opening only; a statement from the cache brings its columns along.
        if (!fPrepared.Columns) {
            auto columns = std::make_shared<ColumnsInfo>();
            const int count = sqlite3_column_count(fStatement);
            for (int i = 0; i < count; ++i) {
                columns->Names.append(QString::fromUtf8(sqlite3_column_name(fStatement, i)));
                const char* declared = sqlite3_column_decltype(fStatement, i);
                columns->Kinds.push_back(DeclaredKindOf(declared));
                columns->Types.push_back(ColumnTypeOf(declared));
                // The table a column comes from, empty for an expression. SQLite offers this call
                // only when built with SQLITE_ENABLE_COLUMN_METADATA.
                const char* origin = sqlite3_column_table_name(fStatement, i);
                columns->Origins.append(origin ? QString::fromUtf8(origin) : QString());
            }
            fPrepared.Columns = std::move(columns);
        }
        fColumns = fPrepared.Columns;
        // Comes last, so that a constructor that throws leaves no dangling pointer in the session.
        parSession.Register(this);
    }

    ~SqliteQuery() override { Close(); }

    int FieldCount() const override { return int(fColumns->Names.size()); }

    QString FieldName(int parIndex) const override
    {
        CheckIndex(parIndex);
        return fColumns->Names.at(parIndex);
    }

    DbColumnType FieldType(int parIndex) const override
    {
        CheckIndex(parIndex);
        return fColumns->Types[parIndex];
    }

    QString FieldOrigin(int parIndex) const override
    {
        CheckIndex(parIndex);
        return fColumns->Origins.at(parIndex);
    }

    // Steps once and copies the whole row, because SQLite's column data is lost at the next step.
    // Reaching the end closes the query, and further calls return false.
    bool Next() override
    {
        fRow.clear();
        if (!fStatement)
            return false;
        const int result = sqlite3_step(fStatement);
        if (result == SQLITE_DONE) {
            // Gives the statement back at the end of the rows, without waiting for the query to be
            // destroyed.
            Close();
            return false;
        }
        if (result != SQLITE_ROW) {
            sqlite3* db = sqlite3_db_handle(fStatement);
            // The error is read from the connection before Close resets the statement, and the
            // query is closed before the exception goes on.
            try {
                Raise(db, result);
            } catch (...) {
                Close();
                throw;
            }
        }
        fRow.reserve(FieldCount());
        for (int i = 0; i < FieldCount(); ++i)
            fRow.append(ColumnValue(fStatement, i, fColumns->Kinds[i]));
        return true;
    }

    QVariant Value(int parIndex) const override
    {
        CheckIndex(parIndex);
        return CurrentRowValue(fRow, parIndex);
    }

    // Reached from the end of the rows, an error, the destructor and the session's Detach, so it
    // may run more than once; the null fSession marks it as done. The names and types of the
    // columns can still be asked for afterwards.
    void Close()
    {
        fStatement = nullptr;
        if (fSession) {
            fSession->Unregister(this);
            fSession->Recycle(fSQL, std::move(fPrepared));
            fSession = nullptr;
        }
        fPrepared.Handle.reset();
    }

private:
    void CheckIndex(int parIndex) const
    {
        if (parIndex < 0 || parIndex >= FieldCount())
            RaiseOwn(QStringLiteral("Columna %1 fuera de la consulta").arg(parIndex));
    }

    SqliteSession* fSession;
    // The text under which the statement goes back to the cache.
    QString fSQL;
    PreparedStatement fPrepared;
    // Must stay declared after fPrepared, from which the constructor sets it. Null once closed.
    sqlite3_stmt* fStatement;
    // Its own share of the column data, as closing moves fPrepared away.
    std::shared_ptr<const ColumnsInfo> fColumns;
    QVariantList fRow;
};

void SqliteSession::Detach()
{
    // Open queries end with the database.
    const std::set<SqliteQuery*> queries = fQueries;
    // Walks a copy, because Close takes each query out of fQueries and would upset a loop over the
    // set itself.
    for (SqliteQuery* query : queries)
        query->Close();
    // Only after the loop, since the queries just closed have put their statements back here; they
    // are finalized before the database closes.
    fIdle.clear();
    fRecent = PreparedStatement();
    fRecentText.clear();
    fLastKey.reset();
    fDb.reset();
}

// Compiles and binds, but runs nothing: the first step is taken by the query's first Next, so
// errors in running appear there.
std::unique_ptr<DbQuery> SqliteSession::Open(const QString& parSQL, const QVariantList& parParams)
{
    fLastKey.reset();
    return std::make_unique<SqliteQuery>(*this, parSQL, Prepare(parSQL, parParams));
}

}  // namespace

// The parameters are ignored, as an in-memory database has no server, file or user. The session
// comes detached, and each one gets a separate database on Attach.
std::unique_ptr<DbSession> CreateSqliteSession(const QStringList&)
{
    return std::make_unique<SqliteSession>();
}
