#pragma once

// Tests on the private MariaDB server that the test command starts (environment
// TAXORA_TEST_MYSQL_HOST, _PORT, _USER, _PASSWORD). Without it a case is skipped, saying
// why, unless the environment says CI, where it fails.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <optional>

struct MariaDbServer {
    QString host;
    QString port;
    QString user;
    QString password;
};

// The server named by the environment; nothing when it names none.
std::optional<MariaDbServer> TestMariaDbServer();

// Why a case cannot run; empty when the server is named.
QString MariaDbMissingReason();

// In a SetUp or a test body: skips (fails under CI) when no server is named.
#define TAXORA_REQUIRE_MARIADB()                                        \
    do {                                                                \
        const QString why_ = MariaDbMissingReason();                    \
        if (!why_.isEmpty()) {                                          \
            if (qEnvironmentVariableIsSet("CI"))                        \
                FAIL() << why_.toStdString();                           \
            GTEST_SKIP() << why_.toStdString();                         \
        }                                                               \
    } while (false)

// The databases of one case: their names begin with a prefix of their own, so cases and
// test binaries share the server; all of them are dropped when the object goes.
class MariaDbCaseDatabases {
public:
    MariaDbCaseDatabases();
    ~MariaDbCaseDatabases();
    MariaDbCaseDatabases(const MariaDbCaseDatabases&) = delete;
    MariaDbCaseDatabases& operator=(const MariaDbCaseDatabases&) = delete;

    // Letters and digits, e.g. "t4711c3".
    const QString& Prefix() const { return fPrefix; }
    // "host:port" with the case's first name prefix: "t4711c3#127.0.0.1:3306".
    QString ServerField() const;
    // Server field, user and stored password joined by the character of code 1.
    QString ServerString() const;
    // Parameters of a connection to a database (none when empty), reached over TCP.
    QStringList Params(const QString& parDatabase = QString()) const;
    // Names of the server's databases that begin with the prefix, sorted.
    QStringList Databases() const;

private:
    QString fPrefix;
};

class MariaDbTest : public ::testing::Test {
protected:
    void SetUp() override { TAXORA_REQUIRE_MARIADB(); }

    MariaDbCaseDatabases databases;
};

// Waits on the server (at most parSegons) until the named lock is free: a killed session's locks
// are released by the server a moment after the kill, not at once. True when it became free.
bool EsperaLockMariaDbLliure(class DbConnection& parConnexio, const QString& parNom, int parSegons = 10);
