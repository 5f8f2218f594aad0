#include "DbConnection.h"
#include "FirebirdFixture.h"
#include "FirebirdSession.h"
#include "Money.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>


// Values in failure messages.
static void PrintTo(const QVariant& parValue, std::ostream* parStream)
{
    *parStream << parValue.typeName() << '(' << parValue.toString().toStdString() << ')';
}

namespace {

// Firebird's status codes.
constexpr qint64 isc_login = 335544472;
constexpr qint64 isc_network_error = 335544721;
constexpr qint64 isc_net_connect_err = 335544722;
constexpr qint64 isc_unique_key_violation = 335544665;
constexpr qint64 isc_no_dup = 335544349;
constexpr qint64 isc_foreign_key = 335544466;
constexpr qint64 isc_lock_conflict = 335544345;
constexpr qint64 isc_update_conflict = 335544451;
constexpr qint64 isc_dsql_error = 335544569;
constexpr qint64 isc_sqlerr = 335544436;
constexpr qint64 isc_dsql_relation_err = 335544580;
constexpr qint64 isc_io_error = 335544344;
constexpr qint64 isc_io_open_err = 335544734;

struct SplitCase {
    const char* name;
    const char* script;
    QStringList statements;
};

class SplitSqlScriptTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitSqlScriptTest, GivesTheStatementsWithoutTerminators)
{
    EXPECT_EQ(SplitSqlScript(QString::fromUtf8(GetParam().script)), GetParam().statements);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SplitSqlScriptTest,
    ::testing::Values(
        SplitCase{"CrLfLines", "CREATE TABLE A (X INTEGER);\r\nCREATE INDEX I ON A (X);\r\n",
                  {"CREATE TABLE A (X INTEGER)", "CREATE INDEX I ON A (X)"}},
        SplitCase{"LastStatementWithoutTerminator", "SELECT 1 FROM T;\nSELECT 2 FROM T",
                  {"SELECT 1 FROM T", "SELECT 2 FROM T"}},
        SplitCase{"TerminatorsInsideLiteralsAndComments",
                  "INSERT INTO T VALUES ('a;b', \"c;d\"); -- x;y\n/* p;q */ SELECT 1 FROM T;",
                  {"INSERT INTO T VALUES ('a;b', \"c;d\")", "-- x;y\n/* p;q */ SELECT 1 FROM T"}},
        SplitCase{"SetTermFrame",
                  "CREATE TABLE A (X INTEGER);\r\nSET TERM ^ ;\r\nCREATE TRIGGER T FOR A AS\r\nBEGIN\r\n"
                  "  NEW.X = 1;\r\nEND^\r\nSET TERM ; ^\r\nCREATE INDEX I ON A (X);\r\n",
                  {"CREATE TABLE A (X INTEGER)", "CREATE TRIGGER T FOR A AS\nBEGIN\n  NEW.X = 1;\nEND",
                   "CREATE INDEX I ON A (X)"}},
        SplitCase{"SetTermBackWithoutOldTerminator",
                  "SET TERM ^ ;\nEXECUTE BLOCK AS BEGIN EXIT; END^\nSET TERM ;\nSELECT 1 FROM T;",
                  {"EXECUTE BLOCK AS BEGIN EXIT; END", "SELECT 1 FROM T"}},
        SplitCase{"SetTermWithTrailingBlank",
                  "SET TERM ^ ;\r\nEXECUTE BLOCK AS BEGIN EXIT; END^\r\nSET TERM ; ^ \r\nSELECT 1 FROM T;",
                  {"EXECUTE BLOCK AS BEGIN EXIT; END", "SELECT 1 FROM T"}},
        SplitCase{"CarriageReturnLines", "SET TERM ^ ;\rEXECUTE BLOCK AS\rBEGIN EXIT; END^\rSET TERM ; ^",
                  {"EXECUTE BLOCK AS\nBEGIN EXIT; END"}},
        SplitCase{"EmptyStatementsLeftOut", ";\r\n ; -- nothing\r\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToPositionalParameters, MarksEveryNameOutsideLiteralsInOrder)
{
    QStringList names;
    const QString sql = ToPositionalParameters(
        QStringLiteral("UPDATE T SET A=:VALOR, B=':NO' WHERE C=:CODI AND D=:VALOR -- :NO"), names);
    EXPECT_EQ(sql, QStringLiteral("UPDATE T SET A=?, B=':NO' WHERE C=? AND D=? -- :NO"));
    EXPECT_EQ(names, (QStringList{"VALOR", "CODI", "VALOR"}));
}

TEST(FirebirdErrorKind, ClassifiesTheEngineCodes)
{
    const std::pair<QList<qint64>, DbErrorKind> cases[] = {
        {{isc_login}, ekUserPwdInvalid},
        {{isc_network_error, isc_net_connect_err}, ekServerGone},
        {{isc_unique_key_violation, isc_no_dup}, ekUKViolated},
        {{isc_foreign_key}, ekFKViolated},
        {{isc_lock_conflict, isc_update_conflict}, ekRecordLocked},
        {{isc_dsql_error, isc_sqlerr, isc_dsql_relation_err}, ekObjNotExists},
        {{isc_io_error, isc_io_open_err}, ekOther},
    };
    for (const auto& [codes, kind] : cases)
        EXPECT_EQ(FirebirdErrorKind(codes), kind) << codes.first();
}

class DbConnectionFirebirdTest : public FirebirdTest {
protected:
    void SetUp() override
    {
        connection.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("T.GDB"),
                               QStringLiteral("User_Name=SYSDBA")};
        connection.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("T.GDB")
                                 + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n"
                                                  "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY,"
                                                  " TEXT CHAR(10) COLLATE ES_ES_CI_AI, V VARCHAR(20),"
                                                  " AMOUNT NUMERIC(15,2), BIG BIGINT, D DATE, H TIME,"
                                                  " TS TIMESTAMP, BIN BLOB SUB_TYPE BINARY, MEMO BLOB SUB_TYPE TEXT,"
                                                  " R DOUBLE PRECISION);\r\n"));
    }

    qint64 Count(const QString& parWhere = QString())
    {
        auto query = connection.Open(QStringLiteral("SELECT COUNT(*) FROM T ") + parWhere);
        return query->Next() ? query->Value(0).toLongLong() : -1;
    }

    DbConnection connection;
};

TEST_F(DbConnectionFirebirdTest, CreatedDatabaseIsLatin1AndStaysAttached)
{
    ASSERT_TRUE(connection.Connected());
    auto query = connection.Open(QStringLiteral("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE"));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value(0).toString().trimmed(), QStringLiteral("ISO8859_1"));
}

TEST_F(DbConnectionFirebirdTest, ValuesGoAsParametersAndComeBackTyped)
{
    const QDateTime moment(QDate(2018, 3, 5), QTime(10, 11, 12, 345));
    const QByteArray binary("\x00\x01\xFF", 3);
    const qint64 rows = connection.ExecSQL(
        QStringLiteral("INSERT INTO T (ID, TEXT, V, AMOUNT, BIG, D, H, TS, BIN, MEMO, R)"
                       " VALUES (:ID, :TEXT, :V, :AMOUNT, :BIG, :D, :H, :TS, :BIN, :MEMO, :R)"),
        DbParams({{"ID", 1},
                  {"TEXT", QStringLiteral("Ñandú")},
                  {"V", QStringLiteral("O'Brien; --")},
                  {"AMOUNT", QVariant::fromValue(Money::fromString(u"1234.565"))},
                  {"BIG", Q_INT64_C(9007199254740993)},
                  {"D", QDate(2018, 3, 5)},
                  {"H", QTime(23, 59, 58)},
                  {"TS", moment},
                  {"BIN", binary},
                  {"MEMO", QStringLiteral("línea 1\r\nlínea 2")},
                  {"R", 0.5}}));
    EXPECT_EQ(rows, 1);

    auto query = connection.Open(QStringLiteral("SELECT * FROM T WHERE ID = :ID"), DbParams({{"ID", 1}}));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value("TEXT"), QVariant(QStringLiteral("Ñandú     ")));
    EXPECT_EQ(query->Value("V"), QVariant(QStringLiteral("O'Brien; --")));
    // Two decimals in the column: the third one is rounded by the engine.
    EXPECT_EQ(query->Value("AMOUNT").value<Money>(), Money::fromString(u"1234.57"));
    EXPECT_EQ(query->Value("BIG"), QVariant(Q_INT64_C(9007199254740993)));
    EXPECT_EQ(query->Value("D"), QVariant(QDate(2018, 3, 5)));
    EXPECT_EQ(query->Value("H"), QVariant(QTime(23, 59, 58)));
    EXPECT_EQ(query->Value("TS"), QVariant(moment));
    EXPECT_EQ(query->Value("BIN"), QVariant(binary));
    EXPECT_EQ(query->Value("MEMO"), QVariant(QStringLiteral("línea 1\r\nlínea 2")));
    EXPECT_EQ(query->Value("R"), QVariant(0.5));
    EXPECT_FALSE(query->Next());
}

TEST_F(DbConnectionFirebirdTest, NullsAndCollation)
{
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID, TEXT, AMOUNT) VALUES (:ID, :TEXT, :AMOUNT)"),
                       DbParams({{"ID", 2}, {"TEXT", QStringLiteral("Árbol")}, {"AMOUNT", QVariant()}}));
    auto query = connection.Open(QStringLiteral("SELECT ID, AMOUNT, D FROM T WHERE TEXT = :T"),
                                 DbParams({{"T", QStringLiteral("ARBOL")}}));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value(0), QVariant(qint64(2)));
    EXPECT_FALSE(query->Value(1).isValid());
    EXPECT_FALSE(query->Value(2).isValid());
}

TEST_F(DbConnectionFirebirdTest, TransactionsCommitAndRollBack)
{
    connection.StartTransaction();
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (10)"));
    connection.Rollback();
    EXPECT_EQ(Count(), 0);

    connection.StartTransaction();
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (11)"));
    connection.Commit();
    EXPECT_FALSE(connection.InTransaction());
    EXPECT_EQ(Count(), 1);

    // A transaction with the statement's own options.
    connection.ExecSQL(QStringLiteral("SET TRANSACTION WAIT READ COMMITTED NO RECORD_VERSION"));
    ASSERT_TRUE(connection.InTransaction());
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (12)"));
    connection.Rollback();
    EXPECT_EQ(Count(), 1);
}

TEST_F(DbConnectionFirebirdTest, FailedScriptLeavesNothingBehind)
{
    EXPECT_THROW(connection.ExecuteScript(QStringLiteral("INSERT INTO T (ID) VALUES (20);\r\n"
                                                         "INSERT INTO NO_TABLE (ID) VALUES (21);\r\n")),
                 DbEngineError);
    EXPECT_EQ(Count(), 0);
}

TEST_F(DbConnectionFirebirdTest, EngineErrorsCarryKindAndCode)
{
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    struct Case {
        const char* sql;
        DbErrorKind kind;
        qint64 code;
    };
    const Case cases[] = {
        {"INSERT INTO T (ID) VALUES (1)", ekUKViolated, isc_unique_key_violation},
        {"SELECT * FROM NO_TABLE", ekObjNotExists, isc_dsql_error},
    };
    for (const Case& c : cases) {
        try {
            connection.ExecSQL(QString::fromLatin1(c.sql));
            ADD_FAILURE() << c.sql;
        } catch (const DbEngineError& error) {
            EXPECT_EQ(error.Kind(), c.kind) << c.sql;
            EXPECT_EQ(error.EngineCode(), c.code) << c.sql;
            EXPECT_FALSE(error.Message().isEmpty());
        }
    }
}

TEST_F(DbConnectionFirebirdTest, NoWaitTransactionFailsAtOnceOnALockedRow)
{
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    DbConnection other;
    other.Params() = connection.Params();
    other.Connect();
    connection.StartTransaction();
    connection.ExecSQL(QStringLiteral("UPDATE T SET V = 'A' WHERE ID = 1"));
    other.StartTransaction(true);
    try {
        other.ExecSQL(QStringLiteral("UPDATE T SET V = 'B' WHERE ID = 1"));
        ADD_FAILURE() << "the row was not locked";
    } catch (const DbEngineError& error) {
        EXPECT_EQ(error.Kind(), ekRecordLocked);
    }
    other.Rollback();
    connection.Commit();
}

TEST_F(DbConnectionFirebirdTest, DropDatabaseIsRefusedWhileAnotherConnectionUsesIt)
{
    DbConnection other;
    other.Params() = connection.Params();
    other.Connect();
    EXPECT_THROW(connection.ExecuteScript(QStringLiteral("DROP DATABASE")), DbEngineError);
    other.Disconnect();
    connection.Disconnect();
    connection.Connect();
    connection.ExecuteScript(QStringLiteral("DROP DATABASE"));
    EXPECT_FALSE(QFileInfo::exists(root.file("T.GDB")));
}

TEST_F(DbConnectionFirebirdTest, UnreachableServerAnswersAtOnce)
{
    DbConnection remote;
    remote.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Server=127.0.0.1/1"),
                       QStringLiteral("Database=/tmp/none.gdb"), QStringLiteral("User_Name=SYSDBA"),
                       QStringLiteral("Password=x")};
    QElapsedTimer timer;
    timer.start();
    try {
        remote.Connect();
        ADD_FAILURE() << "connected to a closed port";
    } catch (const DbEngineError& error) {
        EXPECT_EQ(error.Kind(), ekServerGone);
    }
    EXPECT_LT(timer.elapsed(), 6000);
    EXPECT_FALSE(remote.Connected());
}

}  // namespace
