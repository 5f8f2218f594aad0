#include "MariaDbSession.h"

#include "DbValues.h"
#include "Money.h"

#include <mysql.h>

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

// ---- Typed values of the text protocol

QVariant DecodeDecimal(const QByteArray& parText, unsigned parDecimals)
{
    bool ok = false;
    if (parDecimals == 0) {
        const qint64 whole = parText.toLongLong(&ok);
        if (ok)
            return whole;
    } else if (parDecimals <= 4) {
        if (const std::optional<Money> amount = Money::tryFromString(QString::fromLatin1(parText)))
            return QVariant::fromValue(*amount);
    }
    return parText.toDouble();
}

// "hh:mm:ss[.ffffff]"; nothing for a time outside one day.
std::optional<QTime> DecodeTime(const QByteArray& parText)
{
    static const QRegularExpression time(QStringLiteral("^(\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d{1,6}))?$"));
    const QRegularExpressionMatch match = time.match(QString::fromLatin1(parText));
    if (!match.hasMatch())
        return std::nullopt;
    const int milliseconds = match.captured(4).leftJustified(3, u'0').left(3).toInt();
    const QTime value(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), milliseconds);
    if (!value.isValid())
        return std::nullopt;
    return value;
}

// A zero date ("0000-00-00") reads as NULL.
QVariant DecodeDate(const QByteArray& parText)
{
    const QDate date = QDate::fromString(QString::fromLatin1(parText.left(10)), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant DecodeDateTime(const QByteArray& parText)
{
    const QVariant date = DecodeDate(parText);
    if (!date.isValid())
        return QVariant();
    const std::optional<QTime> time = DecodeTime(parText.mid(11));
    return QDateTime(date.toDate(), time.value_or(QTime(0, 0)));
}

QVariant DecodeValue(const MYSQL_FIELD& parField, const char* parData, unsigned long parLength)
{
    if (!parData)
        return QVariant();
    const QByteArray text = QByteArray::fromRawData(parData, qsizetype(parLength));
    switch (parField.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR: {
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        return ok ? QVariant(value) : QVariant(text.toDouble());
    }
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        return DecodeDecimal(text, parField.decimals);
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
        if (parField.charsetnr == cBinaryCharset)
            return QByteArray(parData, qsizetype(parLength));
        // CHAR without its filling blanks, even on a server whose SQL mode pads CHAR values
        // to their full length.
        if (parField.type == MYSQL_TYPE_STRING)
            return WithoutTrailingBlanks(QString::fromUtf8(parData, qsizetype(parLength)));
        return QString::fromUtf8(parData, qsizetype(parLength));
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
int Characters(const MYSQL_FIELD& parField)
{
    const MARIADB_CHARSET_INFO* charset = mariadb_get_charset_by_nr(parField.charsetnr);
    const unsigned bytes = charset && charset->char_maxlen > 0 ? charset->char_maxlen : 1;
    return int(parField.length / bytes);
}

// DECIMAL(p,s): the length counts the digits, the point and the sign.
int DecimalPrecision(const MYSQL_FIELD& parField)
{
    int precision = int(parField.length);
    if (parField.decimals > 0)
        --precision;
    if (!(parField.flags & UNSIGNED_FLAG))
        --precision;
    return std::max(precision, 1);
}

DbColumnType ColumnTypeOf(const MYSQL_FIELD& parField)
{
    const bool binary = parField.charsetnr == cBinaryCharset;
    switch (parField.type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_YEAR:
    case MYSQL_TYPE_BIT:
        return {DbColumnKind::Integer, IntegerDigits(parField.type), 0};
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        return {DbColumnKind::Decimal, DecimalPrecision(parField), int(parField.decimals)};
    case MYSQL_TYPE_FLOAT:
        return {DbColumnKind::Float, 7, 0};
    case MYSQL_TYPE_DOUBLE:
        return {DbColumnKind::Float, 15, 0};
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
        return {DbColumnKind::Date, 10, 0};
    case MYSQL_TYPE_TIME:
        return {DbColumnKind::Time, 8, 0};
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        return {DbColumnKind::Timestamp, 19, 0};
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB:
        return {binary ? DbColumnKind::Blob : DbColumnKind::Memo, 0, 0};
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_ENUM:
    case MYSQL_TYPE_SET:
        if (binary)
            return {DbColumnKind::Blob, 0, 0};
        return {DbColumnKind::Text, Characters(parField), 0};
    case MYSQL_TYPE_GEOMETRY:
        return {DbColumnKind::Blob, 0, 0};
    default:
        return {};
    }
}

// A whole result, read from the server at once, so that other statements can run on the
// connection while it is being read.
class MariaDbQuery final : public DbQuery {
public:
    explicit MariaDbQuery(ResultHandle parResult) : fResult(std::move(parResult))
    {
        if (fResult) {
            fFieldCount = int(mysql_num_fields(fResult.get()));
            fFields = mysql_fetch_fields(fResult.get());
        }
    }

    int FieldCount() const override { return fFieldCount; }

    QString FieldName(int parIndex) const override
    {
        CheckIndex(parIndex);
        return QString::fromUtf8(fFields[parIndex].name, int(fFields[parIndex].name_length));
    }

    DbColumnType FieldType(int parIndex) const override
    {
        CheckIndex(parIndex);
        return ColumnTypeOf(fFields[parIndex]);
    }

    QString FieldOrigin(int parIndex) const override
    {
        CheckIndex(parIndex);
        return QString::fromUtf8(fFields[parIndex].org_table, int(fFields[parIndex].org_table_length));
    }

    bool Next() override
    {
        fRow = fResult ? mysql_fetch_row(fResult.get()) : nullptr;
        fLengths = fRow ? mysql_fetch_lengths(fResult.get()) : nullptr;
        return fRow != nullptr;
    }

    QVariant Value(int parIndex) const override
    {
        CheckIndex(parIndex);
        if (!fRow)
            RaiseOwn(QStringLiteral("No hay ninguna fila actual"));
        return DecodeValue(fFields[parIndex], fRow[parIndex], fLengths[parIndex]);
    }

private:
    void CheckIndex(int parIndex) const
    {
        if (parIndex < 0 || parIndex >= fFieldCount)
            RaiseOwn(QStringLiteral("Columna %1 fuera de rango").arg(parIndex));
    }

    ResultHandle fResult;
    int fFieldCount = 0;
    MYSQL_FIELD* fFields = nullptr;
    MYSQL_ROW fRow = nullptr;
    unsigned long* fLengths = nullptr;
};

// ---- Session

class MariaDbSession final : public DbSession {
public:
    explicit MariaDbSession(const QStringList& parParams) : fParams(parParams) {}

    void Attach() override
    {
        if (!fMysql)
            fMysql = Connect(Param(QStringLiteral("Database")));
    }

    void CreateDatabase(const QString& parStatement) override;
    void DropDatabase() override;

    void Detach() override
    {
        fInTransaction = false;
        fMysql.reset();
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

    // MariaDB from 10.5; MySQL has no RETURNING.
    bool InsertReturns() const override
    {
        if (!fMysql)
            return false;
        const char* info = mysql_get_server_info(fMysql.get());
        return info && std::strstr(info, "MariaDB") && mysql_get_server_version(fMysql.get()) >= 100500;
    }

    void Commit() override { EndTransaction("COMMIT"); }
    void Rollback() override { EndTransaction("ROLLBACK"); }
    bool InTransaction() const override { return fInTransaction; }

    qint64 Execute(const QString& parSQL, const QVariantList& parParams) override
    {
        MYSQL* mysql = Handle();
        Run(BindValues(mysql, parSQL, parParams));
        const qint64 rows = mysql_field_count(mysql) == 0 ? qint64(mysql_affected_rows(mysql)) : 0;
        DiscardResults();
        return rows;
    }

    std::unique_ptr<DbQuery> Open(const QString& parSQL, const QVariantList& parParams) override
    {
        MYSQL* mysql = Handle();
        Run(BindValues(mysql, parSQL, parParams));
        ResultHandle result(mysql_store_result(mysql));
        if (!result && mysql_field_count(mysql) != 0)
            Raise(mysql);
        // A procedure call ends with a status result of its own.
        if (mysql_more_results(mysql))
            DiscardResults();
        return std::make_unique<MariaDbQuery>(std::move(result));
    }

private:
    QString Param(const QString& parKey) const { return RawParam(parKey).trimmed(); }

    // A password keeps its blanks.
    QString RawParam(const QString& parKey) const { return ParamValue(fParams, parKey); }

    MYSQL* Handle() const
    {
        if (!fMysql)
            RaiseOwn(QStringLiteral("La conexión con la base de datos no está abierta"));
        return fMysql.get();
    }

    MysqlHandle Connect(const QString& parDatabase) const;
    void SetTlsOptions(MYSQL* parMysql) const;

    void Run(const QByteArray& parSQL)
    {
        MYSQL* mysql = Handle();
        if (mysql_real_query(mysql, parSQL.constData(), (unsigned long)parSQL.size()) != 0)
            Raise(mysql);
    }

    // Reads and frees what is left of the results of the last statement.
    void DiscardResults()
    {
        MYSQL* mysql = Handle();
        for (;;) {
            ResultHandle result(mysql_store_result(mysql));
            const int next = mysql_next_result(mysql);
            if (next > 0)
                Raise(mysql);
            if (next < 0)
                return;
        }
    }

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

    QStringList fParams;
    MysqlHandle fMysql;
    bool fInTransaction = false;
    bool fNoWait = false;
};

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

}  // namespace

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
