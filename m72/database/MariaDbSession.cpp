#include "MariaDbSession.h"

#include "DbRowView.h"
#include "DbValues.h"
#include "Money.h"

#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <cstring>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

constexpr unsigned cDefaultConnectTimeoutSeconds = 5;
constexpr unsigned cBinaryCharset = 63;
constexpr int cClosedConnectionChecks = 10;
constexpr std::chrono::milliseconds cClosedConnectionWait{50};
// Debian's folder of the system's certificate authorities.
constexpr const char* cSystemCaFolder = "/etc/ssl/certs";
constexpr const char* cSessionSqlMode =
    "SET SESSION sql_mode='STRICT_TRANS_TABLES,STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'";

[[noreturn]] void RaiseOwn(const QString& parMessage)
{
    throw DbEngineError(ekOther, 0, parMessage);
}

[[noreturn]] void Raise(MYSQL* parMysql)
{
    const unsigned code = mysql_errno(parMysql);
    throw DbEngineError(MariaDbErrorKind(code), code, QString::fromUtf8(mysql_error(parMysql)));
}

struct MysqlCloser {
    void operator()(MYSQL* parMysql) const { mysql_close(parMysql); }
};
using MysqlHandle = std::unique_ptr<MYSQL, MysqlCloser>;

struct ResultFreer {
    void operator()(MYSQL_RES* parResult) const { mysql_free_result(parResult); }
};
using ResultHandle = std::unique_ptr<MYSQL_RES, ResultFreer>;

// The client library sets itself up once per process, before any connection.
void InitLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { mysql_library_init(0, nullptr, nullptr); });
}

bool IsTrue(const QString& parValue)
{
    return parValue.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
           || parValue.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 || parValue == QLatin1String("1");
}

// ---- SQL text: literals, quoted names and comments of MySQL

// The position after a literal, quoted name or comment starting at parPos, or parPos.
int SkipQuotedMySql(const QByteArray& parText, int parPos)
{
    const char c = parText.at(parPos);
    const int size = int(parText.size());
    if (c == '\'' || c == '"' || c == '`') {
        int i = parPos + 1;
        while (i < size) {
            const char d = parText.at(i);
            if (d == '\\' && c != '`') {
                i += 2;
                continue;
            }
            if (d == c) {
                if (i + 1 < size && parText.at(i + 1) == c) {
                    i += 2;
                    continue;
                }
                return i + 1;
            }
            ++i;
        }
        return size;
    }
    const bool dashComment = c == '-' && parPos + 2 < size && parText.at(parPos + 1) == '-'
                             && std::isspace(static_cast<unsigned char>(parText.at(parPos + 2)));
    if (dashComment || c == '#') {
        const int end = int(parText.indexOf('\n', parPos));
        return end < 0 ? size : end;
    }
    if (c == '/' && parPos + 1 < size && parText.at(parPos + 1) == '*') {
        const int end = int(parText.indexOf("*/", parPos + 2));
        return end < 0 ? size : end + 2;
    }
    return parPos;
}

QByteArray Escaped(MYSQL* parMysql, const QByteArray& parBytes)
{
    QByteArray escaped(parBytes.size() * 2 + 1, Qt::Uninitialized);
    const unsigned long length =
        mysql_real_escape_string(parMysql, escaped.data(), parBytes.constData(), (unsigned long)parBytes.size());
    escaped.truncate(int(length));
    return '\'' + escaped + '\'';
}

QByteArray Literal(MYSQL* parMysql, const QVariant& parValue)
{
    if (!parValue.isValid() || parValue.isNull())
        return QByteArrayLiteral("NULL");
    if (IsMoney(parValue))
        return parValue.value<Money>().toString().toLatin1();
    switch (parValue.typeId()) {
    case QMetaType::Bool:
        return parValue.toBool() ? QByteArrayLiteral("1") : QByteArrayLiteral("0");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
        return QByteArray::number(parValue.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return QByteArray::number(parValue.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = parValue.toDouble();
        if (!std::isfinite(number))
            RaiseOwn(QStringLiteral("Valor numérico no válido para un parámetro"));
        return QByteArray::number(number, 'g', 17);
    }
    // An empty date or time is no value.
    case QMetaType::QDate:
        if (!parValue.toDate().isValid())
            return QByteArrayLiteral("NULL");
        return Escaped(parMysql, parValue.toDate().toString(QStringLiteral("yyyy-MM-dd")).toLatin1());
    case QMetaType::QTime:
        if (!parValue.toTime().isValid())
            return QByteArrayLiteral("NULL");
        return Escaped(parMysql, parValue.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1());
    case QMetaType::QDateTime:
        if (!parValue.toDateTime().isValid())
            return QByteArrayLiteral("NULL");
        return Escaped(parMysql,
                       parValue.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1());
    case QMetaType::QByteArray:
        return "X'" + parValue.toByteArray().toHex() + '\'';
    default:
        return Escaped(parMysql, parValue.toString().toUtf8());
    }
}

// Values go into the text through the client library's quoting: each "?" outside
// literals and comments takes the next one.
QByteArray BindValues(MYSQL* parMysql, const QString& parSQL, const QVariantList& parParams)
{
    const QByteArray sql = parSQL.toUtf8();
    if (parParams.isEmpty())
        return sql;
    QByteArray bound;
    bound.reserve(sql.size() + parParams.size() * 16);
    int used = 0;
    int marks = 0;
    for (int i = 0; i < sql.size();) {
        const int after = SkipQuotedMySql(sql, i);
        if (after != i) {
            bound += sql.mid(i, after - i);
            i = after;
            continue;
        }
        if (sql.at(i) == '?') {
            ++marks;
            if (used < parParams.size())
                bound += Literal(parMysql, parParams.at(used++));
        } else {
            bound += sql.at(i);
        }
        ++i;
    }
    if (marks != parParams.size())
        RaiseOwn(QStringLiteral("La sentencia espera %1 parámetros y se han dado %2").arg(marks).arg(parParams.size()));
    return bound;
}

// ---- Result columns

// What a result column is, kept apart from the client library's description so that it
// outlives the result it came from.
struct MariaDbColumn {
    QString name;
    QString origin;
    enum_field_types type = MYSQL_TYPE_NULL;
    unsigned charsetnr = 0;
    unsigned decimals = 0;
    unsigned flags = 0;
    unsigned long length = 0;
    QString originName;
};

std::vector<MariaDbColumn> ColumnsOf(MYSQL_RES* parResult)
{
    std::vector<MariaDbColumn> columns;
    if (!parResult)
        return columns;
    const unsigned count = mysql_num_fields(parResult);
    const MYSQL_FIELD* fields = mysql_fetch_fields(parResult);
    columns.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const MYSQL_FIELD& field = fields[i];
        columns.push_back({QString::fromUtf8(field.name, int(field.name_length)),
                           QString::fromUtf8(field.org_table, int(field.org_table_length)), field.type,
                           field.charsetnr, field.decimals, field.flags, field.length,
                           QString::fromUtf8(field.org_name, int(field.org_name_length))});
    }
    return columns;
}

// ---- Typed values of the text protocol

// The value of parCount digits at parPos; -1 when any of them is not a digit.
int Digits(const QByteArray& parText, int parPos, int parCount)
{
    if (parPos < 0 || parPos + parCount > parText.size())
        return -1;
    int value = 0;
    for (int i = parPos; i < parPos + parCount; ++i) {
        const char c = parText.at(i);
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "[-]digits" of up to eighteen digits, read directly: every row of a table goes through here.
std::optional<qint64> PlainInteger(const QByteArray& parText)
{
    const int size = int(parText.size());
    const bool negative = size > 0 && parText.at(0) == '-';
    const int first = negative ? 1 : 0;
    if (size == first || size - first > 18)
        return std::nullopt;
    qint64 value = 0;
    for (int i = first; i < size; ++i) {
        const char c = parText.at(i);
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// "[-]digits[.d{1,4}]" as an amount, read directly: every row of a table goes through here.
std::optional<Money> PlainAmount(const QByteArray& parText)
{
    const int size = int(parText.size());
    int i = 0;
    const bool negative = size > 0 && parText.at(0) == '-';
    if (negative)
        ++i;
    qint64 units = 0;
    int wholeDigits = 0;
    for (; i < size && parText.at(i) >= '0' && parText.at(i) <= '9'; ++i, ++wholeDigits)
        units = units * 10 + (parText.at(i) - '0');
    // Fourteen whole digits always fit in the units of a qint64.
    if (wholeDigits == 0 || wholeDigits > 14)
        return std::nullopt;
    int decimals = 0;
    if (i < size && parText.at(i) == '.') {
        for (++i; i < size && parText.at(i) >= '0' && parText.at(i) <= '9'; ++i, ++decimals)
            units = units * 10 + (parText.at(i) - '0');
    }
    if (i != size || decimals > 4)
        return std::nullopt;
    for (; decimals < 4; ++decimals)
        units *= 10;
    return Money::fromUnits(negative ? -units : units);
}

QVariant DecodeDecimal(const QByteArray& parText, unsigned parDecimals)
{
    bool ok = false;
    if (parDecimals == 0) {
        const qint64 whole = parText.toLongLong(&ok);
        if (ok)
            return whole;
    } else if (parDecimals <= 4) {
        if (const std::optional<Money> amount = PlainAmount(parText))
            return QVariant::fromValue(*amount);
        if (const std::optional<Money> amount = Money::tryFromString(QString::fromLatin1(parText)))
            return QVariant::fromValue(*amount);
    }
    return parText.toDouble();
}

// "hh:mm:ss[.ffffff]"; nothing for a time outside one day.
std::optional<QTime> DecodeTime(const QByteArray& parText)
{
    const int size = int(parText.size());
    if (size < 8 || parText.at(2) != ':' || parText.at(5) != ':')
        return std::nullopt;
    int milliseconds = 0;
    if (size > 8) {
        const int fraction = size - 9;
        if (parText.at(8) != '.' || fraction < 1 || fraction > 6 || Digits(parText, 9, fraction) < 0)
            return std::nullopt;
        milliseconds = Digits(parText, 9, std::min(fraction, 3));
        for (int i = fraction; i < 3; ++i)
            milliseconds *= 10;
    }
    const int hours = Digits(parText, 0, 2);
    const int minutes = Digits(parText, 3, 2);
    const int seconds = Digits(parText, 6, 2);
    if (hours < 0 || minutes < 0 || seconds < 0)
        return std::nullopt;
    const QTime value(hours, minutes, seconds, milliseconds);
    if (!value.isValid())
        return std::nullopt;
    return value;
}

// "yyyy-MM-dd"; nothing for a zero date ("0000-00-00").
std::optional<QDate> TextDate(const QByteArray& parText)
{
    if (parText.size() < 10 || parText.at(4) != '-' || parText.at(7) != '-')
        return std::nullopt;
    const QDate date(Digits(parText, 0, 4), Digits(parText, 5, 2), Digits(parText, 8, 2));
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

// A zero date reads as NULL.
QVariant DecodeDate(const QByteArray& parText)
{
    const std::optional<QDate> date = TextDate(parText);
    return date ? QVariant(*date) : QVariant();
}

QVariant DecodeDateTime(const QByteArray& parText)
{
    const QVariant date = DecodeDate(parText);
    if (!date.isValid())
        return QVariant();
    const std::optional<QTime> time = DecodeTime(parText.mid(11));
    return QDateTime(date.toDate(), time.value_or(QTime(0, 0)));
}

QVariant DecodeValue(const MariaDbColumn& parColumn, const char* parData, unsigned long parLength)
{
    if (!parData)
        return QVariant();
    const QByteArray text = QByteArray::fromRawData(parData, qsizetype(parLength));
    switch (parColumn.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR: {
        if (const std::optional<qint64> value = PlainInteger(text))
            return *value;
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        return ok ? QVariant(value) : QVariant(text.toDouble());
    }
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        return DecodeDecimal(text, parColumn.decimals);
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
        return text.toDouble();
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
        return DecodeDate(text);
    case MYSQL_TYPE_TIME: {
        const std::optional<QTime> time = DecodeTime(text);
        return time ? QVariant(*time) : QVariant(QString::fromLatin1(text));
    }
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        return DecodeDateTime(text);
    case MYSQL_TYPE_BIT: {
        qint64 value = 0;
        for (const char byte : text)
            value = (value << 8) | static_cast<unsigned char>(byte);
        return value;
    }
    case MYSQL_TYPE_NULL:
        return QVariant();
    default:
        if (parColumn.charsetnr == cBinaryCharset)
            return QByteArray(parData, qsizetype(parLength));
        // CHAR without its filling blanks, even on a server whose SQL mode pads CHAR values
        // to their full length.
        if (parColumn.type == MYSQL_TYPE_STRING)
            return Utf8WithoutTrailingBlanks(parData, qsizetype(parLength));
        return QString::fromUtf8(parData, qsizetype(parLength));
    }
}

// Whether DecodeValue makes a text or bytes of the column (the kinds it reads as their own are
// told apart before): a text unless the column is binary.
bool DecodedAsBytesOrText(enum_field_types parType)
{
    switch (parType) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
    case MYSQL_TYPE_TIME:
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
    case MYSQL_TYPE_BIT:
    case MYSQL_TYPE_NULL:
        return false;
    default:
        return true;
    }
}

// The digits that an integer of that width always holds.
int IntegerDigits(enum_field_types parType)
{
    switch (parType) {
    case MYSQL_TYPE_TINY:
        return 2;
    case MYSQL_TYPE_SHORT:
        return 4;
    case MYSQL_TYPE_INT24:
        return 6;
    case MYSQL_TYPE_LONG:
        return 9;
    case MYSQL_TYPE_YEAR:
        return 4;
    default:
        return 18;
    }
}

// The server gives the length in bytes of the result's character set.
int Characters(const MariaDbColumn& parColumn)
{
    const MARIADB_CHARSET_INFO* charset = mariadb_get_charset_by_nr(parColumn.charsetnr);
    const unsigned bytes = charset && charset->char_maxlen > 0 ? charset->char_maxlen : 1;
    return int(parColumn.length / bytes);
}

// DECIMAL(p,s): the length counts the digits, the point and the sign.
int DecimalPrecision(const MariaDbColumn& parColumn)
{
    int precision = int(parColumn.length);
    if (parColumn.decimals > 0)
        --precision;
    if (!(parColumn.flags & UNSIGNED_FLAG))
        --precision;
    return std::max(precision, 1);
}

DbColumnType ColumnTypeOf(const MariaDbColumn& parColumn)
{
    constexpr DbColumnStorage asSent = DbColumnStorage::AsSent;
    const bool binary = parColumn.charsetnr == cBinaryCharset;
    switch (parColumn.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
        return {DbColumnKind::Integer, IntegerDigits(parColumn.type), 0, asSent};
    case MYSQL_TYPE_YEAR:
    case MYSQL_TYPE_BIT:
        return {DbColumnKind::Integer, IntegerDigits(parColumn.type), 0};
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        return {DbColumnKind::Decimal, DecimalPrecision(parColumn), int(parColumn.decimals), asSent};
    case MYSQL_TYPE_FLOAT:
        return {DbColumnKind::Float, 7, 0};
    case MYSQL_TYPE_DOUBLE:
        return {DbColumnKind::Float, 15, 0};
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
        return {DbColumnKind::Date, 10, 0, asSent};
    case MYSQL_TYPE_TIME:
        return {DbColumnKind::Time, 8, 0, asSent};
    case MYSQL_TYPE_DATETIME:
        return {DbColumnKind::Timestamp, 19, 0, asSent};
    // Kept in UTC, converted through the session's time zone.
    case MYSQL_TYPE_TIMESTAMP:
        return {DbColumnKind::Timestamp, 19, 0};
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB:
        if (binary)
            return {DbColumnKind::Blob, 0, 0, asSent};
        return {DbColumnKind::Memo, 0, 0};
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_ENUM:
    case MYSQL_TYPE_SET: {
        const bool fixed = parColumn.type == MYSQL_TYPE_STRING;
        const bool listed = parColumn.type == MYSQL_TYPE_ENUM || parColumn.type == MYSQL_TYPE_SET
                            || (parColumn.flags & (ENUM_FLAG | SET_FLAG));
        if (binary)
            return {DbColumnKind::Blob, 0, 0, fixed ? DbColumnStorage::EngineOwn : asSent};
        return {DbColumnKind::Text, Characters(parColumn), 0,
                listed  ? DbColumnStorage::EngineOwn
                : fixed ? DbColumnStorage::BlankPadded
                        : asSent};
    }
    case MYSQL_TYPE_GEOMETRY:
        return {DbColumnKind::Blob, 0, 0};
    default:
        return {};
    }
}

// ---- Prepared statements

// The server's error for a statement that the prepared protocol does not take.
constexpr unsigned cUnsupportedPrepared = ER_UNSUPPORTED_PS;

// The statement's error; an error that arrives while its rows are read is kept by the
// connection.
[[noreturn]] void RaiseStatement(MYSQL_STMT* parStatement, MYSQL* parMysql = nullptr)
{
    const unsigned code = mysql_stmt_errno(parStatement);
    if (code == 0 && parMysql && mysql_errno(parMysql) != 0)
        Raise(parMysql);
    throw DbEngineError(MariaDbErrorKind(code), code, QString::fromUtf8(mysql_stmt_error(parStatement)));
}

struct StatementCloser {
    void operator()(MYSQL_STMT* parStatement) const { mysql_stmt_close(parStatement); }
};
using StatementHandle = std::unique_ptr<MYSQL_STMT, StatementCloser>;

// Where one value goes to the server or comes from it; bound by address, so slots never move.
struct ValueSlot {
    QByteArray bytes;
    long long integer = 0;
    double number = 0;
    MYSQL_TIME time{};
    unsigned long length = 0;
    my_bool isNull = 0;
    my_bool error = 0;
};

// Text and numbers beyond this many bytes are read apart, column by column.
constexpr unsigned long cInitialValueBytes = 256;

void SetTime(ValueSlot& parSlot, enum_field_types& parType, enum_field_types parTimeType, const QDate& parDate,
             const QTime& parTime)
{
    parType = parTimeType;
    parSlot.time = MYSQL_TIME{};
    if (parDate.isValid()) {
        parSlot.time.year = unsigned(parDate.year());
        parSlot.time.month = unsigned(parDate.month());
        parSlot.time.day = unsigned(parDate.day());
    }
    if (parTime.isValid()) {
        parSlot.time.hour = unsigned(parTime.hour());
        parSlot.time.minute = unsigned(parTime.minute());
        parSlot.time.second = unsigned(parTime.second());
        parSlot.time.second_part = (unsigned long)(parTime.msec()) * 1000;
    }
    parSlot.time.time_type = parTimeType == MYSQL_TYPE_DATE   ? MYSQL_TIMESTAMP_DATE
                             : parTimeType == MYSQL_TYPE_TIME ? MYSQL_TIMESTAMP_TIME
                                                              : MYSQL_TIMESTAMP_DATETIME;
}

// An amount as the exact decimal text that Money::toString gives (no trailing zeros in the
// decimals), written into parText's own room: a wide row binds a dozen of them.
void SetDecimalText(QByteArray& parText, qint64 parUnits)
{
    const quint64 magnitude = parUnits < 0 ? 0 - quint64(parUnits) : quint64(parUnits);
    char digits[32];
    char* end = digits + sizeof digits;
    char* p = end;
    quint64 decimals = magnitude % quint64(Money::UnitsPerWhole);
    int places = 4;
    while (places > 0 && decimals % 10 == 0) {
        decimals /= 10;
        --places;
    }
    for (int i = 0; i < places; ++i) {
        *--p = char('0' + decimals % 10);
        decimals /= 10;
    }
    if (places > 0)
        *--p = '.';
    quint64 whole = magnitude / quint64(Money::UnitsPerWhole);
    do {
        *--p = char('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    if (parUnits < 0)
        *--p = '-';
    parText.resize(qsizetype(end - p));
    std::memcpy(parText.data(), p, std::size_t(end - p));
}

// One value bound in its own type: amounts as exact decimals, dates as dates; an empty
// date or time is no value, as in the text of a statement.
void BindParameter(MYSQL_BIND& parBind, ValueSlot& parSlot, const QVariant& parValue)
{
    parBind = MYSQL_BIND{};
    parSlot.isNull = 0;
    enum_field_types type = MYSQL_TYPE_NULL;
    auto setBytes = [&](enum_field_types parType, QByteArray parBytes) {
        type = parType;
        parSlot.bytes = std::move(parBytes);
        parSlot.length = (unsigned long)parSlot.bytes.size();
        // Read only: a shared text is not copied.
        parBind.buffer = const_cast<char*>(parSlot.bytes.constData());
        parBind.buffer_length = parSlot.length;
        parBind.length = &parSlot.length;
    };
    if (!parValue.isValid() || parValue.isNull()) {
        type = MYSQL_TYPE_NULL;
    } else if (IsMoney(parValue)) {
        type = MYSQL_TYPE_NEWDECIMAL;
        SetDecimalText(parSlot.bytes, static_cast<const Money*>(parValue.constData())->units());
        parSlot.length = (unsigned long)parSlot.bytes.size();
        parBind.buffer = parSlot.bytes.data();
        parBind.buffer_length = parSlot.length;
        parBind.length = &parSlot.length;
    } else {
        switch (parValue.typeId()) {
        case QMetaType::Bool:
            type = MYSQL_TYPE_LONGLONG;
            parSlot.integer = parValue.toBool() ? 1 : 0;
            parBind.buffer = &parSlot.integer;
            break;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Char:
        case QMetaType::SChar:
            type = MYSQL_TYPE_LONGLONG;
            parSlot.integer = parValue.toLongLong();
            parBind.buffer = &parSlot.integer;
            break;
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::UChar:
            type = MYSQL_TYPE_LONGLONG;
            parSlot.integer = (long long)parValue.toULongLong();
            parBind.buffer = &parSlot.integer;
            parBind.is_unsigned = 1;
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            parSlot.number = parValue.toDouble();
            if (!std::isfinite(parSlot.number))
                RaiseOwn(QStringLiteral("Valor numérico no válido para un parámetro"));
            type = MYSQL_TYPE_DOUBLE;
            parBind.buffer = &parSlot.number;
            break;
        case QMetaType::QDate:
            if (parValue.toDate().isValid()) {
                SetTime(parSlot, type, MYSQL_TYPE_DATE, parValue.toDate(), QTime());
                parBind.buffer = &parSlot.time;
            }
            break;
        case QMetaType::QTime:
            if (parValue.toTime().isValid()) {
                SetTime(parSlot, type, MYSQL_TYPE_TIME, QDate(), parValue.toTime());
                parBind.buffer = &parSlot.time;
            }
            break;
        case QMetaType::QDateTime:
            if (parValue.toDateTime().isValid()) {
                const QDateTime moment = parValue.toDateTime();
                SetTime(parSlot, type, MYSQL_TYPE_DATETIME, moment.date(), moment.time());
                parBind.buffer = &parSlot.time;
            }
            break;
        case QMetaType::QByteArray:
            setBytes(MYSQL_TYPE_BLOB, parValue.toByteArray());
            break;
        default:
            if (parValue.typeId() == QMetaType::QString) {
                // Into the slot's own room, which stays where it is while the texts fit in it.
                const QString& text = *static_cast<const QString*>(parValue.constData());
                const QByteArray utf8 = text.toUtf8();
                parSlot.bytes.resize(utf8.size());
                if (!utf8.isEmpty())
                    std::memcpy(parSlot.bytes.data(), utf8.constData(), std::size_t(utf8.size()));
                type = MYSQL_TYPE_STRING;
                parSlot.length = (unsigned long)parSlot.bytes.size();
                parBind.buffer = parSlot.bytes.data();
                parBind.buffer_length = parSlot.length;
                parBind.length = &parSlot.length;
            } else {
                setBytes(MYSQL_TYPE_STRING, parValue.toString().toUtf8());
            }
            break;
        }
    }
    parBind.buffer_type = type;
    if (type == MYSQL_TYPE_NULL) {
        parSlot.isNull = 1;
        parBind.is_null = &parSlot.isNull;
    }
}

// How a column of the binary protocol is read: integers, doubles and dates in their own
// type, everything else (exact decimals included) as the text protocol gives it.
void BindResultColumn(MYSQL_BIND& parBind, ValueSlot& parSlot, const MariaDbColumn& parColumn)
{
    parBind = MYSQL_BIND{};
    parBind.length = &parSlot.length;
    parBind.is_null = &parSlot.isNull;
    parBind.error = &parSlot.error;
    switch (parColumn.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
        parBind.buffer_type = MYSQL_TYPE_LONGLONG;
        parBind.buffer = &parSlot.integer;
        parBind.is_unsigned = (parColumn.flags & UNSIGNED_FLAG) ? 1 : 0;
        return;
    case MYSQL_TYPE_DOUBLE:
        parBind.buffer_type = MYSQL_TYPE_DOUBLE;
        parBind.buffer = &parSlot.number;
        return;
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
    case MYSQL_TYPE_TIME:
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        parBind.buffer_type = parColumn.type == MYSQL_TYPE_NEWDATE ? MYSQL_TYPE_DATE : parColumn.type;
        parBind.buffer = &parSlot.time;
        return;
    default:
        parSlot.bytes.resize(qsizetype(std::clamp(parColumn.length, 16UL, cInitialValueBytes)));
        parBind.buffer_type = MYSQL_TYPE_STRING;
        parBind.buffer = parSlot.bytes.data();
        parBind.buffer_length = (unsigned long)parSlot.bytes.size();
        return;
    }
}

// A time of more than one day, or negative, as the text protocol writes it.
QString LongTimeText(const MYSQL_TIME& parTime, unsigned parDecimals)
{
    QString text = QStringLiteral("%1%2:%3:%4")
                       .arg(parTime.neg ? QStringLiteral("-") : QString())
                       .arg(qulonglong(parTime.day) * 24 + parTime.hour, 2, 10, QLatin1Char('0'))
                       .arg(parTime.minute, 2, 10, QLatin1Char('0'))
                       .arg(parTime.second, 2, 10, QLatin1Char('0'));
    if (parDecimals > 0 && parDecimals <= 6)
        text += u'.' + QStringLiteral("%1").arg(qulonglong(parTime.second_part), 6, 10, QLatin1Char('0')).left(int(parDecimals));
    return text;
}

QVariant DecodeBinaryTime(const MariaDbColumn& parColumn, const MYSQL_TIME& parTime)
{
    const QTime time(int(parTime.hour), int(parTime.minute), int(parTime.second), int(parTime.second_part / 1000));
    if (parColumn.type == MYSQL_TYPE_TIME) {
        if (parTime.neg || parTime.day > 0 || !time.isValid())
            return LongTimeText(parTime, parColumn.decimals);
        return time;
    }
    const QDate date(int(parTime.year), int(parTime.month), int(parTime.day));
    if (!date.isValid())
        return QVariant();
    if (parColumn.type == MYSQL_TYPE_DATE || parColumn.type == MYSQL_TYPE_NEWDATE)
        return date;
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

QVariant DecodeBinaryValue(const MariaDbColumn& parColumn, const MYSQL_BIND& parBind, const ValueSlot& parSlot)
{
    if (parSlot.isNull)
        return QVariant();
    switch (parBind.buffer_type) {
    case MYSQL_TYPE_LONGLONG:
        if (parBind.is_unsigned && parSlot.integer < 0)
            return double((unsigned long long)parSlot.integer);
        return qint64(parSlot.integer);
    case MYSQL_TYPE_DOUBLE:
        return parSlot.number;
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_TIME:
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        return DecodeBinaryTime(parColumn, parSlot.time);
    default:
        return DecodeValue(parColumn, parSlot.bytes.constData(), parSlot.length);
    }
}

// A statement prepared once on the server and run again with other values: its handle, its
// result columns and the places its values are bound from and read into. Borrowed by one
// run at a time.
struct PreparedStatement {
    QByteArray sql;
    MYSQL* mysql = nullptr;
    StatementHandle statement;
    std::vector<MariaDbColumn> columns;
    std::vector<MYSQL_BIND> parameters;
    std::vector<ValueSlot> parameterSlots;
    std::vector<MYSQL_BIND> results;
    std::vector<ValueSlot> resultSlots;
    bool inUse = false;
    // Whether the server has the parameters' types and places as they are in parameters:
    // a statement run again with values of the same types in the same places is not bound
    // again, so that the types are not sent with every run.
    bool parametersBound = false;
    std::vector<MYSQL_BIND> fresh;

    MYSQL_STMT* Get() const { return statement.get(); }

    // Prepares the text on that connection; false for a kind of statement that the server
    // does not prepare.
    bool Prepare(MYSQL* parMysql)
    {
        mysql = parMysql;
        parametersBound = false;
        statement.reset(mysql_stmt_init(parMysql));
        if (!statement)
            RaiseOwn(QStringLiteral("No hay memoria para una sentencia"));
        if (mysql_stmt_prepare(Get(), sql.constData(), (unsigned long)sql.size()) != 0) {
            if (mysql_stmt_errno(Get()) == cUnsupportedPrepared)
                return false;
            RaiseStatement(Get());
        }
        DescribeResult();
        return true;
    }

    // Takes the result's columns as the server describes them now.
    void DescribeResult()
    {
        ResultHandle metadata(mysql_stmt_result_metadata(Get()));
        columns = ColumnsOf(metadata.get());
        results.assign(columns.size(), MYSQL_BIND{});
        resultSlots.assign(columns.size(), ValueSlot{});
        for (std::size_t i = 0; i < columns.size(); ++i)
            BindResultColumn(results[i], resultSlots[i], columns[i]);
    }

    void Bind(const QVariantList& parParams)
    {
        const unsigned long expected = mysql_stmt_param_count(Get());
        if (expected != (unsigned long)parParams.size())
            RaiseOwn(QStringLiteral("La sentencia espera %1 parámetros y se han dado %2")
                         .arg(expected)
                         .arg(parParams.size()));
        fresh.assign(expected, MYSQL_BIND{});
        parameterSlots.resize(expected);
        for (unsigned long i = 0; i < expected; ++i)
            BindParameter(fresh[i], parameterSlots[i], parParams.at(qsizetype(i)));
        if (expected == 0)
            return;
        if (parametersBound && SameBinding(fresh, parameters))
            return;  // the lengths and values are read from the slots at the run
        parametersBound = false;
        parameters.swap(fresh);
        if (mysql_stmt_bind_param(Get(), parameters.data()) != 0)
            RaiseStatement(Get());
        parametersBound = true;
    }

    // The same types from the same places (an input's length is read through its pointer).
    static bool SameBinding(const std::vector<MYSQL_BIND>& parA, const std::vector<MYSQL_BIND>& parB)
    {
        if (parA.size() != parB.size())
            return false;
        for (std::size_t i = 0; i < parA.size(); ++i) {
            const MYSQL_BIND& a = parA[i];
            const MYSQL_BIND& b = parB[i];
            if (a.buffer_type != b.buffer_type || a.buffer != b.buffer || a.length != b.length
                || a.is_null != b.is_null || a.is_unsigned != b.is_unsigned)
                return false;
        }
        return true;
    }

    // Runs it with those values; true when it gave a result to fetch.
    bool Run(const QVariantList& parParams)
    {
        Bind(parParams);
        if (mysql_stmt_execute(Get()) != 0)
            RaiseStatement(Get());
        if (mysql_stmt_field_count(Get()) == 0)
            return false;
        // Another connection may have changed the table since it was prepared.
        if (mysql_stmt_field_count(Get()) != columns.size())
            DescribeResult();
        if (mysql_stmt_bind_result(Get(), results.data()) != 0) {
            const unsigned code = mysql_stmt_errno(Get());
            const QString message = QString::fromUtf8(mysql_stmt_error(Get()));
            EndResults();
            throw DbEngineError(MariaDbErrorKind(code), code, message);
        }
        return true;
    }

    // The next row of the running result; false at its end.
    bool Fetch(QVariantList& parRow)
    {
        const int result = mysql_stmt_fetch(Get());
        if (result == MYSQL_NO_DATA)
            return false;
        if (result == 1)
            RaiseStatement(Get(), mysql);
        parRow.clear();
        parRow.reserve(qsizetype(columns.size()));
        for (std::size_t i = 0; i < columns.size(); ++i)
            parRow.append(Decoded(unsigned(i), result == MYSQL_DATA_TRUNCATED));
        return true;
    }

    // The same, its values made at parValues straight from the bound buffers, as
    // DbQuery::NextInto makes them.
    bool FetchInto(QVariant* parValues, int parCount)
    {
        const int result = mysql_stmt_fetch(Get());
        if (result == MYSQL_NO_DATA)
            return false;
        if (result == 1)
            RaiseStatement(Get(), mysql);
        MakeRowValues(parValues, parCount, std::min(parCount, int(columns.size())),
                      [&](int parColumn) { return Decoded(unsigned(parColumn), result == MYSQL_DATA_TRUNCATED); });
        return true;
    }

    // The next row of the running result left in the bound buffers, none of its values made;
    // false at its end.
    bool FetchRaw()
    {
        const int result = mysql_stmt_fetch(Get());
        if (result == MYSQL_NO_DATA)
            return false;
        if (result == 1)
            RaiseStatement(Get(), mysql);
        rawTruncated = result == MYSQL_DATA_TRUNCATED;
        return true;
    }
    // A value of the row FetchRaw left, as FetchInto makes it.
    QVariant RawValue(unsigned parColumn) { return Decoded(parColumn, rawTruncated); }
    // The bytes of a column bound as text, of the row FetchRaw left: from its buffer, or fetched
    // whole into parWhole when longer.
    QByteArrayView RawBytes(unsigned parColumn, QByteArray& parWhole)
    {
        const ValueSlot& slot = resultSlots[parColumn];
        if (slot.length > results[parColumn].buffer_length) {
            parWhole = FetchWhole(parColumn, slot.length);
            return QByteArrayView(parWhole);
        }
        return QByteArrayView(slot.bytes.constData(), qsizetype(slot.length));
    }
    bool rawTruncated = false;

    // Ends the running result and any that follow it (the status of a procedure call).
    void EndResults()
    {
        for (;;) {
            mysql_stmt_free_result(Get());
            if (!mysql_stmt_more_results(Get()))
                return;
            if (mysql_stmt_next_result(Get()) > 0)
                RaiseStatement(Get());
        }
    }

private:
    // The fetched row's value of a column; one longer than its buffer is fetched whole.
    QVariant Decoded(unsigned parColumn, bool parTruncated)
    {
        ValueSlot& slot = resultSlots[parColumn];
        if (parTruncated && !slot.isNull && slot.length > results[parColumn].buffer_length)
            return DecodeValue(columns[parColumn], FetchWhole(parColumn, slot.length).constData(), slot.length);
        return DecodeBinaryValue(columns[parColumn], results[parColumn], slot);
    }

    QByteArray FetchWhole(unsigned parColumn, unsigned long parLength)
    {
        QByteArray whole(qsizetype(parLength), Qt::Uninitialized);
        unsigned long length = 0;
        MYSQL_BIND bind{};
        bind.buffer_type = MYSQL_TYPE_STRING;
        bind.buffer = whole.data();
        bind.buffer_length = parLength;
        bind.length = &length;
        if (mysql_stmt_fetch_column(Get(), &bind, parColumn, 0) != 0)
            RaiseStatement(Get());
        return whole;
    }
};

// ---- Results

class TextRowStream;

// Where a query's rows come from while it streams them from the server.
class RowStream {
public:
    virtual ~RowStream() = default;
    // The next row; false at the end. Raises DbEngineError.
    virtual bool Fetch(QVariantList& parRow) = 0;
    // The same row's values made at parValues, parCount of them (NULL past its last).
    virtual bool FetchInto(QVariant* parValues, int parCount)
    {
        if (!Fetch(fRow))
            return false;
        TakeCurrentRow(fRow, int(fRow.size()), parValues, parCount);
        return true;
    }
    // Frees the connection for the next command: reads and drops what is left.
    virtual void Finish() = 0;
    // The prepared statement whose bound buffers the rows come into, where they come from one.
    virtual PreparedStatement* Statement() const { return nullptr; }
    // The text result whose rows the client library reads, where they come from one.
    virtual TextRowStream* TextRows() { return nullptr; }

private:
    QVariantList fRow;
};

class TextRowStream final : public RowStream {
public:
    TextRowStream(MYSQL* parMysql, ResultHandle parResult, const std::vector<MariaDbColumn>& parColumns)
        : fMysql(parMysql), fResult(std::move(parResult)), fColumns(parColumns)
    {
    }

    bool Fetch(QVariantList& parRow) override
    {
        const MYSQL_ROW row = FetchRow();
        if (!row)
            return false;
        const unsigned long* lengths = mysql_fetch_lengths(fResult.get());
        parRow.clear();
        parRow.reserve(qsizetype(fColumns.size()));
        for (std::size_t i = 0; i < fColumns.size(); ++i)
            parRow.append(DecodeValue(fColumns[i], row[i], lengths[i]));
        return true;
    }

    bool FetchInto(QVariant* parValues, int parCount) override
    {
        const MYSQL_ROW row = FetchRow();
        if (!row)
            return false;
        const unsigned long* lengths = mysql_fetch_lengths(fResult.get());
        MakeRowValues(parValues, parCount, std::min(parCount, int(fColumns.size())), [&](int parColumn) {
            return DecodeValue(fColumns[std::size_t(parColumn)], row[parColumn], lengths[parColumn]);
        });
        return true;
    }

    TextRowStream* TextRows() override { return this; }

    // The next row left where the client library read it, none of its values made; false at
    // the end. The row is good until the next fetch.
    bool FetchRaw()
    {
        fRaw = FetchRow();
        fRawLengths = fRaw ? mysql_fetch_lengths(fResult.get()) : nullptr;
        return fRaw != nullptr;
    }
    // The text of a column of the row FetchRaw left (null for NULL), and its value as Fetch
    // makes it.
    const char* RawData(unsigned parColumn) const { return fRaw[parColumn]; }
    QByteArray RawText(unsigned parColumn) const
    {
        return QByteArray::fromRawData(fRaw[parColumn], qsizetype(fRawLengths[parColumn]));
    }
    QVariant RawValue(unsigned parColumn) const
    {
        return DecodeValue(fColumns[parColumn], fRaw[parColumn], fRawLengths[parColumn]);
    }

    void Finish() override
    {
        fRaw = nullptr;
        fResult.reset();
        DiscardPendingResults(fMysql);
    }

    // Reads and frees the results that follow the current one (a procedure call ends with a
    // status result of its own).
    static void DiscardPendingResults(MYSQL* parMysql)
    {
        while (mysql_more_results(parMysql)) {
            const int next = mysql_next_result(parMysql);
            if (next > 0)
                Raise(parMysql);
            if (next < 0)
                return;
            ResultHandle result(mysql_store_result(parMysql));
        }
    }

private:
    MYSQL_ROW FetchRow()
    {
        const MYSQL_ROW row = mysql_fetch_row(fResult.get());
        if (!row && mysql_errno(fMysql) != 0)
            Raise(fMysql);
        return row;
    }

    MYSQL* fMysql;
    ResultHandle fResult;
    const std::vector<MariaDbColumn>& fColumns;
    MYSQL_ROW fRaw = nullptr;
    const unsigned long* fRawLengths = nullptr;
};

class StatementRowStream final : public RowStream {
public:
    explicit StatementRowStream(std::shared_ptr<PreparedStatement> parPrepared) : fPrepared(std::move(parPrepared)) {}
    ~StatementRowStream() override { Release(); }

    bool Fetch(QVariantList& parRow) override { return fPrepared->Fetch(parRow); }
    bool FetchInto(QVariant* parValues, int parCount) override { return fPrepared->FetchInto(parValues, parCount); }
    PreparedStatement* Statement() const override { return fPrepared.get(); }

    void Finish() override
    {
        if (!fPrepared)
            return;
        try {
            fPrepared->EndResults();
        } catch (const DbEngineError&) {
            Release();
            throw;
        }
        Release();
    }

private:
    // Gives the statement back; one that is not kept goes with the stream.
    void Release()
    {
        if (fPrepared)
            fPrepared->inUse = false;
        fPrepared.reset();
    }

    std::shared_ptr<PreparedStatement> fPrepared;
};

class MariaDbSession;

// A result read from the server row by row as it is walked, so that the first row comes
// at once and memory grows with the rows walked. Before any other command runs on the
// connection, the session has it read the rest into memory: the connection takes no
// command while a result is half-read.
class MariaDbQuery final : public DbQuery {
public:
    MariaDbQuery(MariaDbSession* parSession, std::vector<MariaDbColumn> parColumns)
        : fSession(parSession), fColumns(std::move(parColumns))
    {
    }
    ~MariaDbQuery() override;

    const std::vector<MariaDbColumn>& Columns() const { return fColumns; }
    void Stream(std::unique_ptr<RowStream> parStream) { fStream = std::move(parStream); }
    bool Streaming() const { return fStream != nullptr; }

    int FieldCount() const override { return int(fColumns.size()); }

    QString FieldName(int parIndex) const override { return Column(parIndex).name; }

    DbColumnType FieldType(int parIndex) const override { return ColumnTypeOf(Column(parIndex)); }

    QString FieldOrigin(int parIndex) const override { return Column(parIndex).origin; }
    QString FieldOriginColumn(int parIndex) const override
    {
        return Column(parIndex).origin.isEmpty() ? QString() : Column(parIndex).originName;
    }

    bool Next() override
    {
        fRawCurrent = false;
        if (!fBuffered.empty()) {
            fRow = std::move(fBuffered.front());
            fBuffered.pop_front();
            return true;
        }
        return FetchFromStream([this] { return fStream->Fetch(fRow); });
    }

    // A streamed row's values are decoded where the reader keeps them.
    bool NextInto(QVariant* parValues, int parCount) override
    {
        fRawCurrent = false;
        if (!fBuffered.empty() || !fStream) {
            if (!Next())
                return false;
            TakeCurrentRow(fRow, FieldCount(), parValues, parCount);
            return true;
        }
        fRow.clear();
        return FetchFromStream([&] { return fStream->FetchInto(parValues, parCount); });
    }

    QVariant Value(int parIndex) const override
    {
        Column(parIndex);
        return CurrentRowValue(fRow, parIndex);
    }

    tM72ArrayOfVariant Values() const override { return CurrentRow(fRow, FieldCount()); }

    // The statement whose bound buffers the next row comes into, while the rows stream from one
    // and none is read ahead; then NextRaw reads it without making its values.
    PreparedStatement* RawStatement() const { return fBuffered.empty() && fStream ? fStream->Statement() : nullptr; }
    // The same for a text result, whose rows are read where the client library leaves them.
    TextRowStream* RawTextRows() const { return fBuffered.empty() && fStream ? fStream->TextRows() : nullptr; }
    // The next row left in RawStatement's buffers or RawTextRows' row (which there must be);
    // false at the end. The row stays there until it is taken into the query's values (another
    // command ran) or gone.
    bool NextRaw() { return NextRawOf(RawStatement()); }
    bool NextRawText() { return NextRawOf(RawTextRows()); }
    bool RawCurrent() const { return fRawCurrent; }

    // Reads the first row now: an error that the server sends instead of it (a refused
    // INSERT ... RETURNING) rises from the statement that caused it.
    void ReadAhead()
    {
        if (Next())
            fBuffered.push_front(std::move(fRow));
        fRow.clear();
    }

    // Reads the rest of the result into memory and frees the connection. A failure is
    // raised now and again when the reader comes to the rows that it cut short.
    void BufferRest()
    {
        try {
            TakeRawRow();
            QVariantList row;
            while (fStream->Fetch(row))
                fBuffered.push_back(std::move(row));
            EndStream();
        } catch (const DbEngineError& error) {
            fPendingError = error;
            EndStreamQuietly();
            throw;
        }
    }

    // The connection is closing: the result goes with it.
    void Abandon()
    {
        fRawCurrent = false;
        EndStreamQuietly();
        fSession = nullptr;
    }

private:
    template <typename Rows>
    bool NextRawOf(Rows* parRows)
    {
        fRawCurrent = false;
        fRow.clear();
        fRawCurrent = FetchFromStream([parRows] { return parRows->FetchRaw(); });
        return fRawCurrent;
    }

    // The next row from the stream through parFetch, if a stream is open; at its end the
    // stream ends and a failure that cut the buffered rows short is raised.
    template <typename Fetch>
    bool FetchFromStream(Fetch parFetch)
    {
        if (fStream) {
            bool read = false;
            try {
                read = parFetch();
            } catch (const DbEngineError&) {
                EndStreamQuietly();
                throw;
            }
            if (read)
                return true;
            EndStream();
        }
        fRow.clear();
        if (fPendingError) {
            const DbEngineError error = *fPendingError;
            fPendingError.reset();
            throw error;
        }
        return false;
    }

    // A current row still in the bound buffers (or the client library's row) becomes the
    // query's values, before the next ones take its place.
    void TakeRawRow()
    {
        if (!fRawCurrent)
            return;
        PreparedStatement* statement = RawStatement();
        TextRowStream* text = statement ? nullptr : RawTextRows();
        fRawCurrent = false;
        if (!statement && !text)
            return;
        fRow.clear();
        fRow.reserve(FieldCount());
        for (int i = 0; i < FieldCount(); ++i)
            fRow.append(statement ? statement->RawValue(unsigned(i)) : text->RawValue(unsigned(i)));
    }

    const MariaDbColumn& Column(int parIndex) const
    {
        if (parIndex < 0 || parIndex >= int(fColumns.size()))
            RaiseOwn(QStringLiteral("Columna %1 fuera de rango").arg(parIndex));
        return fColumns[std::size_t(parIndex)];
    }

    void EndStream();
    void EndStreamQuietly()
    {
        try {
            EndStream();
        } catch (const DbEngineError&) {
            // The connection is lost; its next command says so.
        }
    }

    MariaDbSession* fSession;
    std::vector<MariaDbColumn> fColumns;
    std::unique_ptr<RowStream> fStream;
    std::deque<QVariantList> fBuffered;
    std::optional<DbEngineError> fPendingError;
    QVariantList fRow;
    // The current row is in the statement's buffers, not in fRow.
    bool fRawCurrent = false;
};

// Whether the statement changes the structure of the database (DDL).
bool ChangesStructure(const QByteArray& parSQL)
{
    int i = 0;
    const int size = int(parSQL.size());
    for (;;) {
        while (i < size && std::isspace(static_cast<unsigned char>(parSQL.at(i))))
            ++i;
        if (i >= size || parSQL.at(i) == '\'' || parSQL.at(i) == '"' || parSQL.at(i) == '`')
            break;
        const int after = SkipQuotedMySql(parSQL, i);
        if (after == i)
            break;
        i = after;
    }
    int end = i;
    while (end < size && std::isalpha(static_cast<unsigned char>(parSQL.at(end))))
        ++end;
    const QByteArray word = parSQL.mid(i, end - i).toUpper();
    return word == "CREATE" || word == "ALTER" || word == "DROP" || word == "RENAME" || word == "TRUNCATE";
}

// ---- Session

class MariaDbSession final : public DbSession {
public:
    explicit MariaDbSession(const QStringList& parParams) : fParams(parParams) {}
    ~MariaDbSession() override { Detach(); }

    void Attach() override
    {
        if (!fMysql)
            fMysql = Connect(Param(QStringLiteral("Database")));
    }

    void CreateDatabase(const QString& parStatement) override;
    void DropDatabase() override;

    void Detach() override
    {
        if (fStreaming) {
            MariaDbQuery* query = fStreaming;
            fStreaming = nullptr;
            query->Abandon();
        }
        fCache.clear();
        fInTransaction = false;
        fMysql.reset();
        fVersioVista = nullptr;
    }

    bool Attached() const override { return fMysql != nullptr; }

    void StartTransaction(bool parNoWait) override
    {
        if (fInTransaction)
            RaiseOwn(QStringLiteral("Ya hay una transacción activa"));
        if (parNoWait) {
            // A locked row fails at once instead of waiting for its holder.
            Run("SET SESSION innodb_lock_wait_timeout=0");
            fNoWait = true;
        }
        try {
            Run("START TRANSACTION");
        } catch (...) {
            RestoreLockWait();
            throw;
        }
        fInTransaction = true;
    }

    void StartTransactionReadOnly() override
    {
        if (fInTransaction)
            RaiseOwn(QStringLiteral("Ya hay una transacción activa"));
        Run("START TRANSACTION READ ONLY");
        fInTransaction = true;
    }

    // MariaDB from 10.5; MySQL has no RETURNING. Asked before every row a table inserts: the
    // answer is kept for the server's version text, which a reconnection makes again.
    bool InsertReturns() const override
    {
        if (!fMysql)
            return false;
        const char* info = mysql_get_server_info(fMysql.get());
        if (info != fVersioVista) {
            fVersioVista = info;
            fInsertReturns = info && std::strstr(info, "MariaDB") && mysql_get_server_version(fMysql.get()) >= 100500;
        }
        return fInsertReturns;
    }

    void Commit() override { EndTransaction("COMMIT"); }
    void Rollback() override { EndTransaction("ROLLBACK"); }
    bool InTransaction() const override { return fInTransaction; }

    qint64 Execute(const QString& parSQL, const QVariantList& parParams) override
    {
        fLastGeneratedKey = 0;
        const QByteArray sql = Utf8(parSQL);
        if (!parParams.isEmpty()) {
            if (std::shared_ptr<PreparedStatement> prepared = Prepared(sql)) {
                Borrowed borrowed(*prepared);
                if (!RunPrepared(*prepared, parParams)) {
                    fLastGeneratedKey = mysql_stmt_insert_id(prepared->Get());
                    return qint64(mysql_stmt_affected_rows(prepared->Get()));
                }
                prepared->EndResults();
                return 0;
            }
        }
        MYSQL* mysql = Ready();
        Run(BindValues(mysql, parSQL, parParams));
        fLastGeneratedKey = mysql_insert_id(mysql);
        const qint64 rows = mysql_field_count(mysql) == 0 ? qint64(mysql_affected_rows(mysql)) : 0;
        ResultHandle result(mysql_store_result(mysql));
        TextRowStream::DiscardPendingResults(mysql);
        return rows;
    }

    std::optional<qint64> LastGeneratedKey() const override
    {
        if (fLastGeneratedKey == 0 || fLastGeneratedKey > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(fLastGeneratedKey);
    }

    std::unique_ptr<DbQuery> Open(const QString& parSQL, const QVariantList& parParams) override
    {
        const QByteArray sql = Utf8(parSQL);
        // A statement without values goes as text, unless it was described (prepared) already.
        if (!parParams.isEmpty() || (!fCache.empty() && fCache.count(sql))) {
            if (std::shared_ptr<PreparedStatement> prepared = Prepared(sql))
                return OpenPrepared(std::move(prepared), parParams);
        }
        MYSQL* mysql = Ready();
        Run(BindValues(mysql, parSQL, parParams));
        ResultHandle result(mysql_use_result(mysql));
        if (!result) {
            if (mysql_field_count(mysql) != 0)
                Raise(mysql);
            TextRowStream::DiscardPendingResults(mysql);
            return std::make_unique<MariaDbQuery>(this, std::vector<MariaDbColumn>());
        }
        auto query = std::make_unique<MariaDbQuery>(this, ColumnsOf(result.get()));
        query->Stream(std::make_unique<TextRowStream>(mysql, std::move(result), query->Columns()));
        fStreaming = query.get();
        query->ReadAhead();
        return query;
    }

    QList<DbResultColumn> DescribeResult(const QString& parSQL, const QVariantList& parParams) override
    {
        const std::shared_ptr<PreparedStatement> prepared = Prepared(Utf8(parSQL));
        if (!prepared)
            return DbSession::DescribeResult(parSQL, parParams);
        QList<DbResultColumn> columns;
        for (const MariaDbColumn& column : prepared->columns)
            columns.append({column.name, ColumnTypeOf(column)});
        return columns;
    }

    bool ReturnsRows(const QString& parSQL) override
    {
        PreparedStatement prepared;
        prepared.sql = parSQL.toUtf8();
        if (!prepared.Prepare(Ready()))
            return false;
        return mysql_stmt_field_count(prepared.Get()) > 0;
    }

    // The statement's text for the server. A table posts the very same text row after row:
    // the last one's bytes are kept while the text is shared with it.
    QByteArray Utf8(const QString& parSQL)
    {
        if (!parSQL.isSharedWith(fLastSqlText) || parSQL.constData() != fLastSqlText.constData()
            || parSQL.size() != fLastSqlText.size()) {
            fLastSqlText = parSQL;
            fLastSqlUtf8 = parSQL.toUtf8();
        }
        return fLastSqlUtf8;
    }

    // A query whose result is no longer read from the connection.
    void StreamEnded(const MariaDbQuery* parQuery)
    {
        if (fStreaming == parQuery)
            fStreaming = nullptr;
    }

private:
    // Marks a statement as being run, for the length of one run.
    struct Borrowed {
        explicit Borrowed(PreparedStatement& parPrepared) : prepared(parPrepared) { prepared.inUse = true; }
        ~Borrowed() { prepared.inUse = false; }
        PreparedStatement& prepared;
    };

    QString Param(const QString& parKey) const { return RawParam(parKey).trimmed(); }

    // A password keeps its blanks.
    QString RawParam(const QString& parKey) const { return ParamValue(fParams, parKey); }

    MYSQL* Handle() const
    {
        if (!fMysql)
            RaiseOwn(QStringLiteral("La conexión con la base de datos no está abierta"));
        return fMysql.get();
    }

    // The connection, ready for a command: a result being streamed is read into memory first.
    MYSQL* Ready()
    {
        MYSQL* mysql = Handle();
        if (fStreaming)
            fStreaming->BufferRest();
        return mysql;
    }

    MysqlHandle Connect(const QString& parDatabase) const;
    void SetTlsOptions(MYSQL* parMysql) const;

    void Run(const QByteArray& parSQL)
    {
        MYSQL* mysql = Ready();
        // A prepared statement would describe the old structure.
        if (ChangesStructure(parSQL))
            FreeCachedStatements();
        if (mysql_real_query(mysql, parSQL.constData(), (unsigned long)parSQL.size()) != 0)
            Raise(mysql);
    }

    // A prepared statement for the text, ready to run: the connection's cached one when it
    // is not being run already, else one of its own. Nothing for a statement that the
    // server does not prepare.
    std::shared_ptr<PreparedStatement> Prepared(const QByteArray& parSQL);
    // Runs it with those values; true when it gave a result. A statement lost with a
    // reconnection is prepared again and run once more.
    bool RunPrepared(PreparedStatement& parPrepared, const QVariantList& parParams);
    std::unique_ptr<DbQuery> OpenPrepared(std::shared_ptr<PreparedStatement> parPrepared,
                                          const QVariantList& parParams);
    void FreeCachedStatements();

    // The first value of the statement's first row; nothing for no row or a NULL.
    std::optional<QByteArray> FirstValue(const QByteArray& parSQL)
    {
        Run(parSQL);
        ResultHandle result(mysql_store_result(Handle()));
        MYSQL_ROW row = result ? mysql_fetch_row(result.get()) : nullptr;
        if (!row || !row[0])
            return std::nullopt;
        return QByteArray(row[0]);
    }

    qint64 CountOf(const QByteArray& parSQL) { return FirstValue(parSQL).value_or(QByteArray()).toLongLong(); }

    void EndTransaction(const char* parStatement)
    {
        if (!fInTransaction)
            RaiseOwn(QStringLiteral("No hay ninguna transacción activa"));
        // What a result still holds is read before the transaction ends.
        Ready();
        fInTransaction = false;
        try {
            Run(parStatement);
        } catch (...) {
            RestoreLockWait();
            throw;
        }
        RestoreLockWait();
    }

    void RestoreLockWait()
    {
        if (!fNoWait)
            return;
        fNoWait = false;
        try {
            Run("SET SESSION innodb_lock_wait_timeout=DEFAULT");
        } catch (const DbEngineError&) {
            // A lost connection takes its session settings with it.
        }
    }

    // Statements kept prepared: repeated inserts, updates and look-ups prepare once.
    static constexpr std::size_t cMaxCachedStatements = 64;

    QStringList fParams;
    MysqlHandle fMysql;
    // InsertReturns' answer and the version text it was read from.
    mutable const char* fVersioVista = nullptr;
    mutable bool fInsertReturns = false;
    bool fInTransaction = false;
    bool fNoWait = false;
    // The server connection that the cached statements were prepared on; a reconnection
    // loses them.
    unsigned long fCacheThread = 0;
    std::map<QByteArray, std::shared_ptr<PreparedStatement>> fCache;
    QString fLastSqlText;
    QByteArray fLastSqlUtf8;
    MariaDbQuery* fStreaming = nullptr;
    // The AUTO_INCREMENT value that the server answered the last Execute with; 0 for none.
    my_ulonglong fLastGeneratedKey = 0;
};

MariaDbQuery::~MariaDbQuery()
{
    EndStreamQuietly();
}

void MariaDbQuery::EndStream()
{
    if (!fStream)
        return;
    std::unique_ptr<RowStream> stream = std::move(fStream);
    if (fSession)
        fSession->StreamEnded(this);
    stream->Finish();
}

std::shared_ptr<PreparedStatement> MariaDbSession::Prepared(const QByteArray& parSQL)
{
    MYSQL* mysql = Ready();
    if (!fCache.empty() && mysql_thread_id(mysql) != fCacheThread)
        FreeCachedStatements();
    const auto cached = fCache.find(parSQL);
    if (cached != fCache.end() && !cached->second->inUse)
        return cached->second;
    const bool changesStructure = ChangesStructure(parSQL);
    if (changesStructure)
        FreeCachedStatements();

    auto prepared = std::make_shared<PreparedStatement>();
    prepared->sql = parSQL;
    if (!prepared->Prepare(mysql))
        return nullptr;
    if (!changesStructure && !fCache.count(parSQL)) {
        if (fCache.size() >= cMaxCachedStatements)
            FreeCachedStatements();
        if (fCache.empty())
            fCacheThread = mysql_thread_id(mysql);
        fCache.emplace(parSQL, prepared);
    }
    return prepared;
}

bool MariaDbSession::RunPrepared(PreparedStatement& parPrepared, const QVariantList& parParams)
{
    try {
        return parPrepared.Run(parParams);
    } catch (const DbEngineError& error) {
        // Only a statement that never ran is tried again.
        const bool forgotten = error.EngineCode() == CR_STMT_CLOSED || error.EngineCode() == ER_UNKNOWN_STMT_HANDLER;
        if (!forgotten || fInTransaction)
            throw;
    }
    // The connection was made again, outside a transaction, and the server forgot it.
    FreeCachedStatements();
    MYSQL* mysql = Ready();
    if (!parPrepared.Prepare(mysql))
        RaiseOwn(QStringLiteral("El servidor ya no prepara la sentencia"));
    fCacheThread = mysql_thread_id(mysql);
    return parPrepared.Run(parParams);
}

std::unique_ptr<DbQuery> MariaDbSession::OpenPrepared(std::shared_ptr<PreparedStatement> parPrepared,
                                                      const QVariantList& parParams)
{
    bool gaveResult = false;
    {
        Borrowed borrowed(*parPrepared);
        gaveResult = RunPrepared(*parPrepared, parParams);
    }
    if (!gaveResult)
        return std::make_unique<MariaDbQuery>(this, std::vector<MariaDbColumn>());
    parPrepared->inUse = true;
    auto query = std::make_unique<MariaDbQuery>(this, parPrepared->columns);
    query->Stream(std::make_unique<StatementRowStream>(std::move(parPrepared)));
    fStreaming = query.get();
    query->ReadAhead();
    return query;
}

void MariaDbSession::FreeCachedStatements()
{
    for (auto it = fCache.begin(); it != fCache.end();) {
        if (it->second->inUse)
            ++it;
        else
            it = fCache.erase(it);
    }
}

MysqlHandle MariaDbSession::Connect(const QString& parDatabase) const
{
    InitLibrary();
    MysqlHandle mysql(mysql_init(nullptr));
    if (!mysql)
        RaiseOwn(QStringLiteral("No hay memoria para una conexión"));
    MYSQL* m = mysql.get();

    bool timeoutOk = false;
    unsigned timeout = Param(QStringLiteral("LoginTimeOut")).toUInt(&timeoutOk);
    if (!timeoutOk || timeout == 0)
        timeout = cDefaultConnectTimeoutSeconds;
    mysql_optionsv(m, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    if (Param(QStringLiteral("Protocol")).compare(QLatin1String("TCPIP"), Qt::CaseInsensitive) == 0) {
        unsigned protocol = MYSQL_PROTOCOL_TCP;
        mysql_optionsv(m, MYSQL_OPT_PROTOCOL, &protocol);
    }
    mysql_optionsv(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // Run again by an automatic reconnection, which the client library only makes
    // outside a transaction.
    mysql_optionsv(m, MYSQL_INIT_COMMAND, "SET SESSION TRANSACTION ISOLATION LEVEL READ COMMITTED");
    // Whatever the server's default: values that do not fit are refused as on Firebird, and
    // literals take the backslash escapes that the DDL and the parameters are written with.
    mysql_optionsv(m, MYSQL_INIT_COMMAND, cSessionSqlMode);
    if (IsTrue(Param(QStringLiteral("Compress"))))
        mysql_optionsv(m, MYSQL_OPT_COMPRESS, nullptr);
    my_bool reconnect = IsTrue(Param(QStringLiteral("AutoReconnect"))) ? 1 : 0;
    mysql_optionsv(m, MYSQL_OPT_RECONNECT, &reconnect);
    if (IsTrue(Param(QStringLiteral("UseSSL"))))
        SetTlsOptions(m);

    const QString portText = Param(QStringLiteral("Port"));
    bool portOk = portText.isEmpty();
    const unsigned port = portText.isEmpty() ? 0 : portText.toUInt(&portOk);
    if (!portOk || port > 65535)
        RaiseOwn(QStringLiteral("Puerto del servidor no válido: %1").arg(portText));
    QString host = Param(QStringLiteral("Server"));
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    const QByteArray hostBytes = host.toUtf8();
    const QByteArray user = Param(QStringLiteral("User_Name")).toUtf8();
    const QByteArray password = RawParam(QStringLiteral("Password")).toUtf8();
    const QByteArray database = parDatabase.toUtf8();
    if (!mysql_real_connect(m, hostBytes.constData(), user.constData(), password.constData(),
                            parDatabase.isEmpty() ? nullptr : database.constData(), port, nullptr,
                            CLIENT_FOUND_ROWS | CLIENT_MULTI_RESULTS))
        Raise(m);
    return mysql;
}

// The server proves who it is with a certificate of a known authority; the client key and
// certificate are offered when named.
void MariaDbSession::SetTlsOptions(MYSQL* parMysql) const
{
    const QByteArray key = Param(QStringLiteral("SSL_key")).toUtf8();
    const QByteArray certificate = Param(QStringLiteral("SSL_cert")).toUtf8();
    const QByteArray authority = Param(QStringLiteral("SSL_ca")).toUtf8();
    if (!key.isEmpty())
        mysql_optionsv(parMysql, MYSQL_OPT_SSL_KEY, key.constData());
    if (!certificate.isEmpty())
        mysql_optionsv(parMysql, MYSQL_OPT_SSL_CERT, certificate.constData());
    if (!authority.isEmpty())
        mysql_optionsv(parMysql, MYSQL_OPT_SSL_CA, authority.constData());
    else
        mysql_optionsv(parMysql, MYSQL_OPT_SSL_CAPATH, cSystemCaFolder);
    my_bool on = 1;
    mysql_optionsv(parMysql, MYSQL_OPT_SSL_ENFORCE, &on);
    mysql_optionsv(parMysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on);
}

// The name of "CREATE DATABASE|SCHEMA [IF NOT EXISTS] name ...", unquoted.
QString CreatedDatabaseName(const QString& parStatement)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*CREATE\\s+(?:DATABASE|SCHEMA)\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?(`(?:[^`]|``)+`|[\\w$]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString name = pattern.match(parStatement).captured(1);
    if (name.startsWith('`'))
        name = name.mid(1, name.size() - 2).replace(QStringLiteral("``"), QStringLiteral("`"));
    return name;
}

void MariaDbSession::CreateDatabase(const QString& parStatement)
{
    if (fMysql)
        RaiseOwn(QStringLiteral("La conexión ya está abierta"));
    const QString name = CreatedDatabaseName(parStatement);
    if (name.isEmpty())
        RaiseOwn(QStringLiteral("Falta el nombre en CREATE DATABASE"));
    MysqlHandle mysql = Connect(QString());
    const QByteArray statement = parStatement.toUtf8();
    if (mysql_real_query(mysql.get(), statement.constData(), (unsigned long)statement.size()) != 0)
        Raise(mysql.get());
    if (mysql_select_db(mysql.get(), name.toUtf8().constData()) != 0)
        Raise(mysql.get());
    fMysql = std::move(mysql);
}

void MariaDbSession::DropDatabase()
{
    MYSQL* mysql = Handle();
    const std::optional<QByteArray> current = FirstValue("SELECT DATABASE()");
    if (!current)
        RaiseOwn(QStringLiteral("La conexión no tiene ninguna base de datos abierta"));
    const QByteArray name = *current;
    const QString text = QString::fromUtf8(name);
    const QByteArray others = "SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE DB = " + Escaped(mysql, name)
                              + " AND ID <> CONNECTION_ID()";
    // A connection closed a moment ago stays listed until the server has let it go.
    for (int attempt = 0; CountOf(others) > 0; ++attempt) {
        if (attempt == cClosedConnectionChecks)
            RaiseOwn(QStringLiteral("La base de datos %1 está en uso").arg(text));
        std::this_thread::sleep_for(cClosedConnectionWait);
    }
    fInTransaction = false;
    Run("DROP DATABASE " + QuoteMySqlIdentifier(text).toUtf8());
    Detach();
}

// ---- Row views

// The rows of a prepared statement's result read where mysql_stmt_fetch leaves them, those of a
// text result where mysql_fetch_row leaves them; a row that came otherwise (read ahead, buffered
// for another command) through the query's values.
class MariaDbTypedRow final : public DbRowView {
public:
    explicit MariaDbTypedRow(MariaDbQuery& parQuery) : DbRowView(parQuery), fQuery(parQuery)
    {
        fKinds.reserve(parQuery.Columns().size());
        for (const MariaDbColumn& column : parQuery.Columns())
            fKinds.push_back(KindOf(column));
    }

    bool Next() override
    {
        fRaw = fQuery.RawStatement();
        fText = fRaw ? nullptr : fQuery.RawTextRows();
        if (fText) {
            if (!fQuery.NextRawText()) {
                fText = nullptr;
                return false;
            }
            fColumns = fQuery.Columns().data();
            return true;
        }
        if (!fRaw)
            return fQuery.Next();
        if (!fQuery.NextRaw()) {
            fRaw = nullptr;
            return false;
        }
        fSlots = fRaw->resultSlots.data();
        fBinds = fRaw->results.data();
        fColumns = fQuery.Columns().data();
        return true;
    }

    QVariant Value(int parColumn) const override
    {
        CheckColumn(parColumn);
        if (fRaw && fQuery.RawCurrent())
            return fRaw->RawValue(unsigned(parColumn));
        if (TextRaw())
            return fText->RawValue(unsigned(parColumn));
        return fQuery.Value(parColumn);
    }

    bool IsNull(int parColumn) const override
    {
        if (const std::optional<bool> null = TextNull(parColumn))
            return *null;
        const ValueSlot* slot = Slot(parColumn);
        return slot ? slot->isNull != 0 : DbRowView::IsNull(parColumn);
    }

    std::optional<qint64> Integer(int parColumn) const override
    {
        if (TextKind(parColumn, Kind::Signed) || TextKind(parColumn, Kind::Unsigned))
            if (fText->RawData(unsigned(parColumn)))
                if (const std::optional<qint64> value = PlainInteger(fText->RawText(unsigned(parColumn))))
                    return value;
        const ValueSlot* slot = Slot(parColumn);
        if (!slot || fBinds[parColumn].buffer_type != MYSQL_TYPE_LONGLONG)
            return DbRowView::Integer(parColumn);
        // An unsigned value beyond qint64 reads as a double.
        if (slot->isNull || (fBinds[parColumn].is_unsigned && slot->integer < 0))
            return std::nullopt;
        return qint64(slot->integer);
    }

    std::optional<Money> Amount(int parColumn) const override
    {
        if (TextKind(parColumn, Kind::Amount)) {
            if (!fText->RawData(unsigned(parColumn)))
                return std::nullopt;
            if (const std::optional<Money> amount = PlainAmount(fText->RawText(unsigned(parColumn))))
                return amount;
        }
        const ValueSlot* slot = Slot(parColumn);
        if (!slot)
            return DbRowView::Amount(parColumn);
        if (slot->isNull)
            return std::nullopt;
        const MariaDbColumn& column = fColumns[parColumn];
        const bool decimal = column.type == MYSQL_TYPE_DECIMAL || column.type == MYSQL_TYPE_NEWDECIMAL;
        if (decimal && column.decimals >= 1 && column.decimals <= 4 && slot->length <= fBinds[parColumn].buffer_length)
            if (const std::optional<Money> amount =
                    PlainAmount(QByteArray::fromRawData(slot->bytes.constData(), qsizetype(slot->length))))
                return amount;
        return DbRowView::Amount(parColumn);
    }

    std::optional<QByteArrayView> Utf8(int parColumn) const override
    {
        if (TextKind(parColumn, Kind::TextOrBytes)) {
            const MariaDbColumn& column = fColumns[parColumn];
            if (column.charsetnr == cBinaryCharset || !fText->RawData(unsigned(parColumn)))
                return std::nullopt;
            const QByteArrayView bytes(fText->RawText(unsigned(parColumn)));
            return column.type == MYSQL_TYPE_STRING ? Utf8BytesWithoutTrailingBlanks(bytes) : bytes;
        }
        if (!Slot(parColumn))
            return DbRowView::Utf8(parColumn);
        const MariaDbColumn& column = fColumns[parColumn];
        if (column.charsetnr == cBinaryCharset)
            return std::nullopt;
        std::optional<QByteArrayView> bytes = TextBytes(parColumn);
        // CHAR without its filling blanks.
        if (bytes && column.type == MYSQL_TYPE_STRING)
            *bytes = Utf8BytesWithoutTrailingBlanks(*bytes);
        return bytes;
    }

    std::optional<QByteArrayView> Bytes(int parColumn) const override
    {
        if (TextKind(parColumn, Kind::TextOrBytes)) {
            if (fColumns[parColumn].charsetnr != cBinaryCharset || !fText->RawData(unsigned(parColumn)))
                return std::nullopt;
            return QByteArrayView(fText->RawText(unsigned(parColumn)));
        }
        if (!Slot(parColumn))
            return DbRowView::Bytes(parColumn);
        if (fColumns[parColumn].charsetnr != cBinaryCharset)
            return std::nullopt;
        return TextBytes(parColumn);
    }

    std::optional<QDate> Date(int parColumn) const override
    {
        if (TextRaw(parColumn) &&
            (fColumns[parColumn].type == MYSQL_TYPE_DATE || fColumns[parColumn].type == MYSQL_TYPE_NEWDATE)) {
            if (!fText->RawData(unsigned(parColumn)))
                return std::nullopt;
            return TextDate(fText->RawText(unsigned(parColumn)));
        }
        const ValueSlot* slot = Slot(parColumn);
        const MariaDbColumn* column = slot ? &fColumns[parColumn] : nullptr;
        if (!column || (column->type != MYSQL_TYPE_DATE && column->type != MYSQL_TYPE_NEWDATE))
            return DbRowView::Date(parColumn);
        if (slot->isNull)
            return std::nullopt;
        const QDate date(int(slot->time.year), int(slot->time.month), int(slot->time.day));
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }

    void Cells(std::span<const int> parColumns, DbCell* parCells) const override
    {
        if (TextRaw()) {
            CellsOf(
                parColumns, parCells, [this](int parColumn) { return !fText->RawData(unsigned(parColumn)); },
                [this](int parColumn) { return PlainInteger(fText->RawText(unsigned(parColumn))); },
                [this](int parColumn) { return std::optional<QByteArray>(fText->RawText(unsigned(parColumn))); });
            return;
        }
        if (!fRaw || !fQuery.RawCurrent()) {
            DbRowView::Cells(parColumns, parCells);
            return;
        }
        CellsOf(
            parColumns, parCells, [this](int parColumn) { return fSlots[parColumn].isNull != 0; },
            [this](int parColumn) -> std::optional<qint64> {
                const ValueSlot& slot = fSlots[parColumn];
                if (fKinds[std::size_t(parColumn)] == Kind::Unsigned && slot.integer < 0)
                    return std::nullopt;
                return qint64(slot.integer);
            },
            [this](int parColumn) -> std::optional<QByteArray> {
                const ValueSlot& slot = fSlots[parColumn];
                if (slot.length > fBinds[parColumn].buffer_length)
                    return std::nullopt;
                return QByteArray::fromRawData(slot.bytes.constData(), qsizetype(slot.length));
            });
    }

private:
    // What the column's values are, as DecodeValue makes them: whole numbers of a signed or
    // unsigned integer, amounts of a decimal of up to four places, texts or bytes, or anything.
    enum class Kind : quint8 { Signed, Unsigned, Amount, TextOrBytes, Any };
    static Kind KindOf(const MariaDbColumn& parColumn)
    {
        switch (parColumn.type) {
        case MYSQL_TYPE_TINY:
        case MYSQL_TYPE_SHORT:
        case MYSQL_TYPE_LONG:
        case MYSQL_TYPE_INT24:
        case MYSQL_TYPE_LONGLONG:
        case MYSQL_TYPE_YEAR:
            return (parColumn.flags & UNSIGNED_FLAG) ? Kind::Unsigned : Kind::Signed;
        case MYSQL_TYPE_DECIMAL:
        case MYSQL_TYPE_NEWDECIMAL:
            return parColumn.decimals >= 1 && parColumn.decimals <= 4 ? Kind::Amount : Kind::Any;
        default:
            return DecodedAsBytesOrText(parColumn.type) ? Kind::TextOrBytes : Kind::Any;
        }
    }

    // Whether the current row is the client library's own row of a text result, while it is
    // there (the query takes it into its values when another command runs).
    bool TextRaw() const { return fText && fQuery.RawCurrent(); }
    bool TextRaw(int parColumn) const
    {
        CheckColumn(parColumn);
        return TextRaw();
    }
    bool TextKind(int parColumn, Kind parKind) const
    {
        return TextRaw(parColumn) && fKinds[std::size_t(parColumn)] == parKind;
    }
    // IsNull of such a row: a number or a text is NULL only when the row has none; other kinds
    // as their value tells it (a zero date reads as NULL).
    std::optional<bool> TextNull(int parColumn) const
    {
        if (!TextRaw(parColumn))
            return std::nullopt;
        if (!fText->RawData(unsigned(parColumn)))
            return true;
        if (fKinds[std::size_t(parColumn)] != Kind::Any)
            return false;
        return !fText->RawValue(unsigned(parColumn)).isValid();
    }
    // The cells of a row read where the client library left it: parNull tells a NULL, parInteger
    // reads a whole number (nothing where it does not fit) and parAmountText gives a decimal's
    // text (nothing where it is not whole in the row); anything else as CellOf reads it.
    template <typename Null, typename Integer, typename AmountText>
    void CellsOf(std::span<const int> parColumns, DbCell* parCells, Null parNull, Integer parInteger,
                 AmountText parAmountText) const
    {
        for (const int column : parColumns) {
            CheckColumn(column);
            DbCell& cell = parCells[column];
            if (parNull(column)) {
                cell = {};
                continue;
            }
            switch (fKinds[std::size_t(column)]) {
            case Kind::Signed:
            case Kind::Unsigned:
                if (const std::optional<qint64> value = parInteger(column)) {
                    cell = {DbCell::Integer, *value};
                    continue;
                }
                break;
            case Kind::TextOrBytes:
                cell = {DbCell::Other, 0};
                continue;
            case Kind::Amount:
                if (const std::optional<QByteArray> text = parAmountText(column))
                    if (const std::optional<Money> amount = PlainAmount(*text)) {
                        cell = {DbCell::Amount, amount->units()};
                        continue;
                    }
                break;
            case Kind::Any:
                break;
            }
            cell = CellOf(column);
        }
    }

    // The column's buffer of the current row, while the row is there (the query takes it into
    // its values when another command runs).
    const ValueSlot* Slot(int parColumn) const
    {
        CheckColumn(parColumn);
        return fRaw && fQuery.RawCurrent() ? fSlots + parColumn : nullptr;
    }

    // The bytes of a column that DecodeValue makes a text or bytes of (bound as text); nothing
    // for NULL or another kind.
    std::optional<QByteArrayView> TextBytes(int parColumn) const
    {
        const ValueSlot* slot = Slot(parColumn);
        if (slot->isNull || !DecodedAsBytesOrText(fColumns[parColumn].type))
            return std::nullopt;
        QByteArray whole;
        const QByteArrayView bytes = fRaw->RawBytes(unsigned(parColumn), whole);
        if (whole.isNull())
            return bytes;
        return Kept(parColumn, std::move(whole));
    }

    MariaDbQuery& fQuery;
    // The statement whose buffers hold the current row, when NextRaw read it, and its arrays.
    PreparedStatement* fRaw = nullptr;
    // The text result whose row the client library holds, when NextRawText read it.
    TextRowStream* fText = nullptr;
    const ValueSlot* fSlots = nullptr;
    const MYSQL_BIND* fBinds = nullptr;
    const MariaDbColumn* fColumns = nullptr;
    std::vector<Kind> fKinds;
};

}  // namespace

std::unique_ptr<DbRowView> MariaDbRowView(DbQuery& parQuery)
{
    auto* query = dynamic_cast<MariaDbQuery*>(&parQuery);
    if (!query)
        return nullptr;
    return std::make_unique<MariaDbTypedRow>(*query);
}

std::unique_ptr<DbSession> CreateMariaDbSession(const QStringList& parParams)
{
    return std::make_unique<MariaDbSession>(parParams);
}

DbErrorKind MariaDbErrorKind(unsigned parCode)
{
    switch (parCode) {
    case 1045:  // access denied for user
    case 1698:  // access denied, no password
        return ekUserPwdInvalid;
    case 1062:  // duplicate entry
    case 1586:  // duplicate entry for a named key
        return ekUKViolated;
    case 1216:
    case 1217:
    case 1451:  // row referenced by another table
    case 1452:  // no referenced row
        return ekFKViolated;
    case 1205:  // lock wait timeout (immediate under NO WAIT)
    case 1213:  // deadlock
    case 3572:  // NOWAIT lock refused
        return ekRecordLocked;
    case 1051:  // unknown table
    case 1054:  // unknown column
    case 1146:  // table does not exist
    case 1305:  // procedure does not exist
        return ekObjNotExists;
    case 1053:  // server shutdown
    case 1927:  // connection killed
    case 2002:  // no local server
    case 2003:  // no server at host and port
    case 2005:  // unknown host
    case 2006:  // server gone away
    case 2013:  // connection lost
    case 2055:  // connection lost, with system error
        return ekServerGone;
    default:
        return ekOther;
    }
}

QString QuoteMySqlIdentifier(const QString& parName)
{
    return u'`' + QString(parName).replace(u'`', QStringLiteral("``")) + u'`';
}
