/*
 * Times the making of an empty database with nothing but the Firebird and MariaDB client
 * libraries. Both functions turn the statements into UTF-8 before the clock starts, create the
 * database, send the statements in list order and stop at the first failure, which the check
 * helpers turn into a DbEngineError. Small owner types release the connections on the way out,
 * also when a statement throws.
 */
#include "CreacioNua.h"

#include "DbConnection.h"
#include "FirebirdRoot.h"

#include <ibase.h>
#include <mysql.h>

#include <QElapsedTimer>

#include <memory>
#include <vector>

namespace {

constexpr unsigned short cDialect = 3;

void CheckFirebird(const ISC_STATUS* parStatus)
{
    // A status vector holds an error when it starts with 1 and a code other than zero follows.
    // fb_interpret gives one message per call, so the exception carries the first one.
    if (parStatus[0] == 1 && parStatus[1]) {
        const ISC_STATUS* vector = parStatus;
        char text[512];
        fb_interpret(text, sizeof text, &vector);
        throw DbEngineError(ekOther, parStatus[1], QString::fromUtf8(text));
    }
}

// Builds a database parameter block: a version byte, then items made of a tag, a length byte and
// the value.
class DatabaseParameters {
public:
    DatabaseParameters() { fBytes.push_back(isc_dpb_version1); }
    void Add(char parTag, const QByteArray& parValue)
    {
        fBytes.push_back(parTag);
        // The length has a single byte, so a value may take at most 255 bytes.
        fBytes.push_back(char(parValue.size()));
        fBytes.insert(fBytes.end(), parValue.begin(), parValue.end());
    }
    void AddInteger(char parTag, unsigned parValue)
    {
        fBytes.push_back(parTag);
        fBytes.push_back(4);
        // Integers go lowest byte first, whatever the machine: 4096 becomes 0, 16, 0, 0.
        for (int i = 0; i < 4; ++i)
            fBytes.push_back(char((parValue >> (8 * i)) & 0xFF));
    }
    short Length() const { return short(fBytes.size()); }
    const char* Data() const { return fBytes.data(); }

private:
    std::vector<char> fBytes;
};

DatabaseParameters Credentials()
{
    DatabaseParameters dpb;
    dpb.Add(isc_dpb_user_name, "SYSDBA");
    dpb.Add(isc_dpb_lc_ctype, "UTF8");
    return dpb;
}

// Owns a Firebird attachment and its transaction. The transaction must end before the detach,
// which Firebird refuses while one is active; a commit sets its handle to 0, so the rollback is
// left for the error path.
struct Attachment {
    isc_db_handle handle = 0;
    isc_tr_handle transaction = 0;
    ~Attachment()
    {
        ISC_STATUS_ARRAY status;
        if (transaction)
            isc_rollback_transaction(status, &transaction);
        if (handle)
            isc_detach_database(status, &handle);
    }
};

void CheckMariaDb(bool parOk, MYSQL* parMysql)
{
    if (!parOk)
        throw DbEngineError(ekOther, mysql_errno(parMysql), QString::fromUtf8(mysql_error(parMysql)));
}

struct MysqlCloser {
    void operator()(MYSQL* parMysql) const { mysql_close(parMysql); }
};

void MariaDbQuery(MYSQL* parMysql, const QByteArray& parSQL)
{
    CheckMariaDb(mysql_real_query(parMysql, parSQL.constData(), parSQL.size()) == 0, parMysql);
    // A statement that answers rows (none of the DDL does) would block the next one.
    if (MYSQL_RES* result = mysql_store_result(parMysql))
        mysql_free_result(result);
}

}  // namespace

double BareFirebirdCreation(const QString& parFile, const QStringList& parStatements)
{
    EnsureFirebirdRoot();
    std::vector<QByteArray> statements;
    for (const QString& statement : parStatements)
        statements.push_back(statement.toUtf8());
    const QByteArray file = parFile.toUtf8();
    QElapsedTimer clock;
    clock.start();
    ISC_STATUS_ARRAY status;
    {
        // The block closes both attachments before the clock is read, so detaching counts in the
        // time.
        Attachment database;
        DatabaseParameters dpb = Credentials();
        dpb.AddInteger(isc_dpb_sql_dialect, cDialect);
        dpb.AddInteger(isc_dpb_page_size, 4096);
        dpb.Add(isc_dpb_set_db_charset, "ISO8859_1");
        dpb.AddInteger(isc_dpb_force_write, 0);
        // The length 0 given for the file name, and for each statement below, tells the library
        // that the text ends in a null.
        isc_create_database(status, 0, file.constData(), &database.handle, dpb.Length(), dpb.Data(), 0);
        CheckFirebird(status);
        static const char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_wait};
        isc_start_transaction(status, &database.transaction, 1, &database.handle, short(sizeof tpb), tpb);
        CheckFirebird(status);
        for (const QByteArray& statement : statements) {
            isc_dsql_execute_immediate(status, &database.handle, &database.transaction, 0, statement.constData(),
                                       cDialect, nullptr);
            CheckFirebird(status);
        }
        isc_commit_transaction(status, &database.transaction);
        CheckFirebird(status);
        // A finished database waits for the disk, as an installation's do.
        Attachment owner;
        DatabaseParameters forced = Credentials();
        forced.AddInteger(isc_dpb_force_write, 1);
        // This second attachment sets the flag on the database while the first one is still open.
        isc_attach_database(status, 0, file.constData(), &owner.handle, forced.Length(), forced.Data());
        CheckFirebird(status);
    }
    return clock.nsecsElapsed() / 1e9;
}

double BareMariaDbCreation(const QString& parDatabase, const QStringList& parStatements)
{
    std::unique_ptr<MYSQL, MysqlCloser> mysql(mysql_init(nullptr));
    // The character set has to be chosen before connecting, as it is agreed during the handshake.
    mysql_optionsv(mysql.get(), MYSQL_SET_CHARSET_NAME, "utf8mb4");
    const QByteArray host = qEnvironmentVariable("TAXORA_TEST_MYSQL_HOST").toUtf8();
    const QByteArray user = qEnvironmentVariable("TAXORA_TEST_MYSQL_USER").toUtf8();
    const QByteArray password = qEnvironmentVariable("TAXORA_TEST_MYSQL_PASSWORD").toUtf8();
    const unsigned port = qEnvironmentVariable("TAXORA_TEST_MYSQL_PORT").toUInt();
    CheckMariaDb(mysql_real_connect(mysql.get(), host.constData(), user.constData(), password.constData(), nullptr,
                                    port, nullptr, 0)
                     != nullptr,
                 mysql.get());
    std::vector<QByteArray> statements;
    for (const QString& statement : parStatements)
        statements.push_back(statement.toUtf8());
    const QByteArray database = parDatabase.toUtf8();
    QElapsedTimer clock;
    clock.start();
    MariaDbQuery(mysql.get(), "CREATE DATABASE `" + database + "` DEFAULT CHARACTER SET utf8 DEFAULT COLLATE utf8_spanish_ci");
    // The statements name no database, so the new one must be selected before they run.
    CheckMariaDb(mysql_select_db(mysql.get(), database.constData()) == 0, mysql.get());
    for (const QByteArray& statement : statements)
        MariaDbQuery(mysql.get(), statement);
    // Read before the DROP, so that the cleanup stays out of the result.
    const double seconds = clock.nsecsElapsed() / 1e9;
    MariaDbQuery(mysql.get(), "DROP DATABASE `" + database + '`');
    return seconds;
}
