#include "DbConnection.h"
#include "M72.BD.MySQL.DDL.h"
#include "MariaDbFixture.h"
#include "MariaDbSession.h"
#include "Money.h"
#include "Printers.h"

#include <QDate>
#include <QRegularExpression>

namespace {

class MariaDbSessionTest : public MariaDbTest {
protected:
    void SetUp() override
    {
        MariaDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        connection.Params() = databases.Params(databases.Prefix() + QStringLiteral("S"));
        connection.ExecuteScript(QStringLiteral("CREATE DATABASE `") + databases.Prefix()
                                 + QStringLiteral("S` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n"
                                                  "CREATE TABLE T (ID INT NOT NULL PRIMARY KEY, A DECIMAL(13,4),"
                                                  " B DECIMAL(16,6), C DECIMAL(12,0), D DATE, X VARCHAR(10));\r\n"));
    }

    QVariant First(const QString& parSQL, const tM72Opcions& parParams = tM72Opcions())
    {
        auto query = connection.Open(parSQL, parParams);
        return query->Next() ? query->Value(0) : QVariant(QStringLiteral("<no row>"));
    }

    DbConnection connection;
};

TEST_F(MariaDbSessionTest, NumbersAndDatesComeBackInTheProgramsTypes)
{
    connection.ExecSQL(QStringLiteral("INSERT INTO T VALUES (1, :A, :B, :C, NULL, NULL), (2, 0.0001, 0, 0, NULL, NULL)"),
                       DbParams({{"A", QVariant::fromValue(Money::fromString(u"1234.5678"))},
                                 {"B", 0.125},
                                 {"C", Q_INT64_C(123456789012)}}));
    const std::pair<const char*, QVariant> cases[] = {
        {"SELECT A FROM T WHERE ID = 1", QVariant::fromValue(Money::fromString(u"1234.5678"))},
        // Sums keep the column's decimals; more than four are no longer money.
        {"SELECT SUM(A) FROM T", QVariant::fromValue(Money::fromString(u"1234.5679"))},
        {"SELECT B FROM T WHERE ID = 1", QVariant(0.125)},
        {"SELECT C FROM T WHERE ID = 1", QVariant(Q_INT64_C(123456789012))},
        {"SELECT COUNT(*) FROM T", QVariant(Q_INT64_C(2))},
        {"SELECT CAST('0000-00-00' AS DATE)", QVariant()},
        {"SELECT CAST('2018-03-05' AS DATE)", QVariant(QDate(2018, 3, 5))},
        {"SELECT 'a?b'", QVariant(QStringLiteral("a?b"))},
    };
    for (const auto& [sql, value] : cases)
        EXPECT_EQ(First(QString::fromLatin1(sql)), value) << sql;
}

// Amounts go to the server as exact decimal texts, row after row of the same statement, and
// reading the two columns in turn by statements of the same length gives each its own.
TEST_F(MariaDbSessionTest, AmountsBoundRowAfterRowComeBackExactly)
{
    const char* const imports[] = {"0", "0.0001", "-0.0001", "1", "-1", "12.5", "-12.34", "1234.5678", "100",
                                   "999999999.9999", "-999999999.9999", "-0.5"};
    const QString insert = QStringLiteral("INSERT INTO T (ID, A, X) VALUES (:ID, :A, :X)");
    int id = 0;
    for (const char* import : imports)
        connection.ExecSQL(insert, DbParams({{"ID", ++id},
                                             {"A", QVariant::fromValue(Money::fromString(QString::fromLatin1(import)))},
                                             {"X", QString::fromLatin1(import).left(10)}}));
    // A null between two amounts, and a longer text after shorter ones.
    connection.ExecSQL(insert, DbParams({{"ID", 100}, {"A", QVariant()}, {"X", QStringLiteral("n")}}));
    connection.ExecSQL(insert, DbParams({{"ID", 101},
                                         {"A", QVariant::fromValue(Money::fromString(u"5.25"))},
                                         {"X", QStringLiteral("0123456789")}}));
    EXPECT_TRUE(First(QStringLiteral("SELECT A FROM T WHERE ID = 100")).isNull());
    EXPECT_EQ(First(QStringLiteral("SELECT A FROM T WHERE ID = 101")), QVariant::fromValue(Money::fromString(u"5.25")));
    EXPECT_EQ(First(QStringLiteral("SELECT X FROM T WHERE ID = 101")).toString(), QStringLiteral("0123456789"));
    id = 0;
    for (const char* import : imports) {
        ++id;
        EXPECT_EQ(First(QStringLiteral("SELECT A FROM T WHERE ID = :I"), DbParams({{"I", id}})),
                  QVariant::fromValue(Money::fromString(QString::fromLatin1(import))))
            << import;
        EXPECT_EQ(First(QStringLiteral("SELECT X FROM T WHERE ID = :I"), DbParams({{"I", id}})).toString(),
                  QString::fromLatin1(import).left(10))
            << import;
    }
}

TEST_F(MariaDbSessionTest, ValuesNeverChangeTheStatement)
{
    const QString hostile = QStringLiteral("x' OR '1'='1; DROP TABLE T; -- \\");
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID, X) VALUES (1, 'a?'), (2, :X)"),
                       DbParams({{"X", hostile.left(10)}}));
    EXPECT_EQ(First(QStringLiteral("SELECT COUNT(*) FROM T WHERE X = :X"), DbParams({{"X", hostile}})),
              QVariant(Q_INT64_C(0)));
    EXPECT_EQ(First(QStringLiteral("SELECT X FROM T WHERE ID = 2")), QVariant(hostile.left(10)));
    EXPECT_EQ(First(QStringLiteral("SELECT X FROM T WHERE ID = 1")), QVariant(QStringLiteral("a?")));
    try {
        connection.ExecSQL(QStringLiteral("UPDATE T SET X = ? WHERE ID = :ID"), DbParams({{"ID", 1}}));
        ADD_FAILURE() << "a mark without its value";
    } catch (const DbEngineError& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("La sentencia espera 2 parámetros y se han dado 1"));
    }
}

// Each insert answers the key it stored, generated or given, prepared or plain; a statement
// that stored none answers nothing, even right after one that did.
TEST_F(MariaDbSessionTest, AnInsertAnswersTheKeyItStored)
{
    connection.ExecSQL(QStringLiteral("CREATE TABLE G (ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY, X VARCHAR(10))"));
    const QString prepared = QStringLiteral("INSERT INTO G (X) VALUES (?)");
    connection.ExecSQLPositional(prepared, {QStringLiteral("a")});
    EXPECT_EQ(connection.LastGeneratedKey(), std::optional<qint64>(1));
    connection.ExecSQLPositional(prepared, {QStringLiteral("b")});
    EXPECT_EQ(connection.LastGeneratedKey(), std::optional<qint64>(2));
    connection.ExecSQL(QStringLiteral("INSERT INTO G (ID, X) VALUES (40, 'c')"));
    EXPECT_EQ(connection.LastGeneratedKey(), std::optional<qint64>(40));
    connection.ExecSQL(QStringLiteral("INSERT INTO G (X) VALUES ('d')"));
    EXPECT_EQ(connection.LastGeneratedKey(), std::optional<qint64>(41));
    connection.ExecSQLPositional(QStringLiteral("UPDATE G SET X = ? WHERE ID = 1"), {QStringLiteral("e")});
    EXPECT_EQ(connection.LastGeneratedKey(), std::nullopt);
    EXPECT_EQ(First(QStringLiteral("SELECT COUNT(*) FROM G WHERE ID IN (1, 2, 40, 41)")), QVariant(Q_INT64_C(4)));
}

TEST_F(MariaDbSessionTest, UpdatesCountTheRowsTheyMatch)
{
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID, X) VALUES (1, 'A')"));
    // Writing the value a row already holds still finds the row.
    EXPECT_EQ(connection.ExecSQL(QStringLiteral("UPDATE T SET X = 'A' WHERE ID = 1")), 1);
    EXPECT_EQ(connection.ExecSQL(QStringLiteral("UPDATE T SET X = 'A' WHERE ID = 2")), 0);
    // The same through a prepared statement.
    const QString update = QStringLiteral("UPDATE T SET X = :X WHERE ID = :ID");
    EXPECT_EQ(connection.ExecSQL(update, DbParams({{"X", "A"}, {"ID", 1}})), 1);
    EXPECT_EQ(connection.ExecSQL(update, DbParams({{"X", "A"}, {"ID", 2}})), 0);
}

// Statements with values are prepared once per connection and run again; a change of
// structure drops them, so the same text then sees the new column.
TEST_F(MariaDbSessionTest, StatementsWithValuesArePreparedOnceUntilTheStructureChanges)
{
    auto prepares = [&] {
        return First(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS"
                                    " WHERE VARIABLE_NAME = 'COM_STMT_PREPARE'"))
            .toLongLong();
    };
    const QString insert = QStringLiteral("INSERT INTO T (ID, A) VALUES (:ID, :A)");
    const QString lookUp = QStringLiteral("SELECT * FROM T WHERE ID = :ID");
    const qint64 before = prepares();
    for (int id = 1; id <= 20; ++id) {
        connection.ExecSQL(insert, DbParams({{"ID", id}, {"A", QVariant::fromValue(Money::fromUnits(id))}}));
        EXPECT_EQ(First(lookUp, DbParams({{"ID", id}})), QVariant(qint64(id)));
    }
    EXPECT_EQ(prepares() - before, 2);

    connection.ExecuteScript(QStringLiteral("ALTER TABLE T ADD Y INT DEFAULT 7;"));
    connection.ExecSQL(insert, DbParams({{"ID", 21}, {"A", QVariant()}}));
    auto query = connection.Open(lookUp, DbParams({{"ID", 21}}));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->FieldCount(), 7);
    EXPECT_EQ(query->Value("Y"), QVariant(qint64(7)));
    EXPECT_FALSE(query->Value("A").isValid());
    query.reset();
    EXPECT_EQ(prepares() - before, 4);
}

// The same values read through a prepared statement (binary protocol) and through the
// text of a statement without values.
TEST_F(MariaDbSessionTest, PreparedAndPlainReadsGiveTheSameValues)
{
    const QString longText = QString(1000, QChar(0x00F1));
    QByteArray longBinary;
    for (int i = 0; i < 600; ++i)
        longBinary.append('\0').append('\xFF');
    const std::pair<const char*, QVariant> cases[] = {
        {"CAST(1234.5678 AS DECIMAL(13,4))", QVariant::fromValue(Money::fromString(u"1234.5678"))},
        {"CAST(-5 AS SIGNED)", QVariant(Q_INT64_C(-5))},
        {"CAST(18446744073709551615 AS UNSIGNED)", QVariant(18446744073709551615.0)},
        {"0.1e0", QVariant(0.1)},
        {"CAST('2018-03-05' AS DATE)", QVariant(QDate(2018, 3, 5))},
        {"CAST('0000-00-00' AS DATE)", QVariant()},
        {"CAST('2018-03-05 10:11:12.345' AS DATETIME(3))", QVariant(QDateTime(QDate(2018, 3, 5), QTime(10, 11, 12, 345)))},
        {"CAST('10:11:12.345' AS TIME(3))", QVariant(QTime(10, 11, 12, 345))},
        {"CAST('-838:59:59' AS TIME)", QVariant(QStringLiteral("-838:59:59"))},
        {"CAST('Ab  ' AS CHAR(6))", QVariant(QStringLiteral("Ab  "))},
        {"REPEAT(_utf8mb4 x'C3B1', 1000)", QVariant(longText)},
        {"UNHEX(REPEAT('00FF', 600))", QVariant(longBinary)},
        {"NULL", QVariant()},
    };
    for (const auto& [expression, value] : cases) {
        const QString plain = QStringLiteral("SELECT ") + QString::fromLatin1(expression);
        EXPECT_EQ(First(plain), value) << expression;
        EXPECT_EQ(First(plain + QStringLiteral(" FROM DUAL WHERE :ONE = 1"), DbParams({{"ONE", 1}})), value)
            << expression;
    }
}

// A result open when its transaction ends, or when other statements run, keeps every row.
TEST_F(MariaDbSessionTest, AnOpenResultOutlivesItsTransaction)
{
    connection.StartTransaction();
    for (int id = 1; id <= 100; ++id)
        connection.ExecSQL(QStringLiteral("INSERT INTO T (ID, X) VALUES (:ID, :X)"),
                           DbParams({{"ID", id}, {"X", QStringLiteral("x%1").arg(id)}}));
    auto query = connection.Open(QStringLiteral("SELECT ID, X FROM T WHERE ID > :FROM ORDER BY ID"),
                                 DbParams({{"FROM", 0}}));
    ASSERT_TRUE(query->Next());
    connection.Commit();
    int rows = 1;
    while (query->Next()) {
        ++rows;
        ASSERT_EQ(query->Value(1), QVariant(QStringLiteral("x%1").arg(rows)));
    }
    EXPECT_EQ(rows, 100);
    EXPECT_EQ(First(QStringLiteral("SELECT COUNT(*) FROM T")), QVariant(Q_INT64_C(100)));
}

TEST_F(MariaDbSessionTest, ProcedureCallsLeaveTheConnectionUsable)
{
    connection.ExecuteScript(QStringLiteral("DELIMITER |\r\nCREATE PROCEDURE P(IN N INT)\r\nBEGIN\r\n"
                                            "  INSERT INTO T (ID) VALUES (N);\r\n  SELECT COUNT(*) AS TOTAL FROM T;\r\n"
                                            "END|\r\nDELIMITER ;\r\n"));
    connection.ExecSQL(QStringLiteral("CALL P(1)"));
    auto query = connection.Open(QStringLiteral("CALL P(:N)"), DbParams({{"N", 2}}));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value("TOTAL"), QVariant(Q_INT64_C(2)));
    EXPECT_EQ(First(QStringLiteral("SELECT SUM(ID) FROM T")), QVariant(Q_INT64_C(3)));
}

// A connection killed by the server comes back by itself between transactions; inside
// one it fails, so that the transaction's work is never half-done silently.
TEST_F(MariaDbSessionTest, ReconnectsOnlyOutsideATransaction)
{
    connection.Params().append(QStringLiteral("AutoReconnect=True"));
    connection.Disconnect();
    connection.Connect();
    DbConnection admin;
    admin.Params() = databases.Params();
    admin.Connect();
    auto kill = [&] {
        admin.ExecSQL(QStringLiteral("KILL CONNECTION ") + First(QStringLiteral("SELECT CONNECTION_ID()")).toString());
    };

    const QString kept = QStringLiteral("SELECT COUNT(*) FROM T WHERE ID > :ID");
    EXPECT_EQ(First(kept, DbParams({{"ID", 0}})), QVariant(Q_INT64_C(0)));
    kill();
    // The statement kept prepared is prepared again on the new connection.
    EXPECT_EQ(First(kept, DbParams({{"ID", 0}})), QVariant(Q_INT64_C(0)));
    kill();
    EXPECT_EQ(First(QStringLiteral("SELECT COUNT(*) FROM T")), QVariant(Q_INT64_C(0)));

    connection.StartTransaction();
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    kill();
    try {
        connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
        ADD_FAILURE() << "the transaction went on after the connection was lost";
    } catch (const DbEngineError& error) {
        EXPECT_EQ(error.Kind(), ekServerGone) << error.what();
    }
    connection.Disconnect();
    connection.Connect();
    EXPECT_EQ(First(QStringLiteral("SELECT COUNT(*) FROM T")), QVariant(Q_INT64_C(0))) << "half a transaction";
}

// A server whose default mode is lax and escapes no backslash: each session sets the mode
// the layer needs, so over-long text is refused as on Firebird and a default holding a
// quote, written with the DDL's backslash escape, is created.
TEST_F(MariaDbSessionTest, SessionsSetTheirOwnSqlMode)
{
    DbConnection admin;
    admin.Params() = databases.Params();
    admin.Connect();
    auto global = admin.Open(QStringLiteral("SELECT @@GLOBAL.sql_mode"));
    ASSERT_TRUE(global->Next());
    const QString serverMode = global->Value(0).toString();
    admin.ExecSQL(QStringLiteral("SET GLOBAL sql_mode='NO_BACKSLASH_ESCAPES'"));
    struct Restore {
        DbConnection& admin;
        QString mode;
        ~Restore() { admin.ExecSQL(QStringLiteral("SET GLOBAL sql_mode=:M"), DbParams({{"M", mode}})); }
    } restore{admin, serverMode};

    DbConnection session;
    session.Params() = connection.Params();
    session.Connect();
    EXPECT_THROW(session.ExecSQL(QStringLiteral("INSERT INTO T (ID, X) VALUES (1, 'ABCDEFGHIJKL')")), DbEngineError);
    EXPECT_EQ(First(QStringLiteral("SELECT COUNT(*) FROM T")), QVariant(Q_INT64_C(0)));

    session.ExecuteScript(QStringLiteral("ALTER TABLE T ADD Q VARCHAR(10) DEFAULT ")
                          + tM72MySQLDDL::DonaValorConstantCamp(QStringLiteral("O'Brien")));
    session.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
    EXPECT_EQ(First(QStringLiteral("SELECT Q FROM T WHERE ID = 2")), QVariant(QStringLiteral("O'Brien")));
}

TEST_F(MariaDbSessionTest, CredentialsAndTlsAreChecked)
{
    DbConnection wrong;
    wrong.Params() = databases.Params();
    wrong.Params().replaceInStrings(QRegularExpression(QStringLiteral("^Password=.*")), QStringLiteral("Password=bad"));
    try {
        wrong.Connect();
        ADD_FAILURE() << "a wrong password was taken";
    } catch (const DbEngineError& error) {
        EXPECT_EQ(error.Kind(), ekUserPwdInvalid);
        EXPECT_EQ(error.EngineCode(), 1045);
    }

    // The test server offers no TLS: a connection that asks for it is refused, never
    // made in the clear.
    DbConnection tls;
    tls.Params() = databases.Params();
    tls.Params() << QStringLiteral("UseSSL=true");
    try {
        tls.Connect();
        ADD_FAILURE() << "connected without TLS";
    } catch (const DbEngineError& error) {
        EXPECT_TRUE(error.Missatge().contains(QStringLiteral("SSL"), Qt::CaseInsensitive)) << error.what();
    }
    EXPECT_FALSE(tls.Connected());
}

}  // namespace
