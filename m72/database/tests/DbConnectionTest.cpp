/*
 * Runs the database layer through two kinds of cases: plain ones that need no database (splitting
 * scripts, turning named parameters into positional ones, sorting engine error codes into kinds)
 * and cases that run once on Firebird and once on MariaDB. For the second kind the fixture's
 * set-up fills the connection's parameters and runs a script that creates the database and its
 * table T, so a case starts attached with T empty. The cases then write and read through that
 * connection, by single statements, scripts, transaction scopes or the row inserter, and compare
 * what comes back. Where a second party is needed, they open further connections with the same
 * parameters. Two helpers in the middle build and read back whole rows of T for the bulk-loading
 * cases, and depend on one shared list of column names.
 */
#include "DbConnection.h"
#include "DbMetadata.h"
#include "DbRowInserter.h"
#include "DbTransactionScope.h"
#include "FirebirdFixture.h"
#include "FirebirdSession.h"
#include "M72.BD.Driver.h"
#include "M72.BD.h"
#include "M72.Defs.TaulaTemporal.h"
#include "MariaDbFixture.h"
#include "MariaDbSession.h"
#include "Money.h"
#include "Printers.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>

#include <atomic>
#include <exception>
#include <future>
#include <thread>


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
constexpr qint64 isc_bad_db_format = 335544323;
constexpr qint64 isc_bad_db_handle = 335544324;

// One script and the statements it must split into. The name becomes the last part of the test's
// name, so GoogleTest needs it to be unique in the list and made of letters and digits.
struct SplitCase {
    const char* name;
    const char* script;
    QStringList statements;
    // Left out by the cases in Firebird's syntax. The cases that set it depend on DELIMITER lines,
    // backquoted names, # comments or backslash escapes, or on a procedure whose inner semicolons
    // do not end it.
    bool mySqlSyntax = false;
};

class SplitSqlScriptTest : public ::testing::TestWithParam<SplitCase> {};

// The lists are compared whole, so a statement too many, a terminator left at the end or a line
// break of another kind fails the case as much as a wrong cut does.
TEST_P(SplitSqlScriptTest, GivesTheStatementsWithoutTerminators)
{
    EXPECT_EQ(SplitSqlScript(QString::fromUtf8(GetParam().script), GetParam().mySqlSyntax), GetParam().statements);
}

// The expected lists settle several rules. Line ends inside a statement become a single \n,
// whether the script has \r\n or a lone \r. A comment stays with the statement after it, so "--
// x;y" opens the second statement of its case, while a comment with nothing after it gives no
// statement. SET TERM and DELIMITER lines are obeyed and left out of the result. A terminator
// alone gives nothing, as the lone ";" after the delimited procedure shows. Other text is kept as
// written, down to the two blanks of "CREATE  PROCEDURE".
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
        SplitCase{"EmptyStatementsLeftOut", ";\r\n ; -- nothing\r\n", {}},
        SplitCase{"DelimiterLines",
                  "CREATE TABLE A (X INT);\r\nDELIMITER |\r\nCREATE TRIGGER TI BEFORE INSERT ON A FOR EACH ROW\r\n"
                  "BEGIN\r\n  SET NEW.X = 1;\r\nEND|\r\nDELIMITER ;\r\nDELIMITER |\r\n\r\nDELIMITER |\r\n"
                  "CREATE TRIGGER TU BEFORE UPDATE ON A FOR EACH ROW\r\nBEGIN\r\n  SET NEW.X = 2;\r\nEND|\r\n"
                  "DELIMITER ;\r\nCREATE INDEX I ON A (X);\r\n",
                  {"CREATE TABLE A (X INT)",
                   "CREATE TRIGGER TI BEFORE INSERT ON A FOR EACH ROW\nBEGIN\n  SET NEW.X = 1;\nEND",
                   "CREATE TRIGGER TU BEFORE UPDATE ON A FOR EACH ROW\nBEGIN\n  SET NEW.X = 2;\nEND",
                   "CREATE INDEX I ON A (X)"},
                  true},
        SplitCase{"ProcedureWithoutDelimiterRunsToItsEndLine",
                  "\r\nCREATE PROCEDURE P (IN A INT)\r\nSALIDA: BEGIN\r\n  IF A = 1 THEN\r\n    LEAVE SALIDA;\r\n"
                  "  END IF;\r\nEND;\r\nCREATE TABLE B (Y INT);\r\n",
                  {"CREATE PROCEDURE P (IN A INT)\nSALIDA: BEGIN\n  IF A = 1 THEN\n    LEAVE SALIDA;\n  END IF;\nEND",
                   "CREATE TABLE B (Y INT)"},
                  true},
        SplitCase{"LoneTerminatorAfterADelimitedProcedure",
                  "DELIMITER |\nCREATE  PROCEDURE S()\nBEGIN\n  SELECT 1;\nEND|\nDELIMITER ;  \n;\n"
                  "CREATE INDEX I ON A (X);",
                  {"CREATE  PROCEDURE S()\nBEGIN\n  SELECT 1;\nEND", "CREATE INDEX I ON A (X)"},
                  true},
        SplitCase{"BackslashEscapesInMySqlLiterals",
                  "INSERT INTO T VALUES ('O\\';x', `a;b`); # c;d\nSELECT 1;\n# end;",
                  {"INSERT INTO T VALUES ('O\\';x', `a;b`)", "# c;d\nSELECT 1"},
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// Positional markers carry no names, so the list has to hold one entry a marker, in the order of
// the text. VALOR is used twice and is therefore listed twice, around CODI: three markers, three
// names. The :NO inside the quotes and the one after the dashes stay as they are.
TEST(ToPositionalParameters, MarksEveryNameOutsideLiteralsInOrder)
{
    QStringList names;
    const QString sql = ToPositionalParameters(
        QStringLiteral("UPDATE T SET A=:VALOR, B=':NO' WHERE C=:CODI AND D=:VALOR -- :NO"), names);
    EXPECT_EQ(sql, QStringLiteral("UPDATE T SET A=?, B=':NO' WHERE C=? AND D=? -- :NO"));
    EXPECT_EQ(names, (QStringList{"VALOR", "CODI", "VALOR"}));

    // The same list is passed again while it still holds three names, and must end with SI alone:
    // the call replaces its content and does not add to it. With MySQL syntax on, \' does not
    // close the literal, so the :NO after it is still quoted text; backquotes and # shield theirs
    // too.
    const QString mySql = ToPositionalParameters(
        QStringLiteral("SELECT 'it\\'s :NO', `a:NO` FROM T WHERE A=:SI # :NO"), names, true);
    EXPECT_EQ(mySql, QStringLiteral("SELECT 'it\\'s :NO', `a:NO` FROM T WHERE A=? # :NO"));
    EXPECT_EQ(names, QStringList{"SI"});
}

TEST(FirebirdErrorKind, ClassifiesTheEngineCodes)
{
    // Firebird reports one failure as several codes, from the general to the particular, so each
    // row gives a list. A missing table comes as isc_dsql_error, isc_sqlerr and
    // isc_dsql_relation_err together, and the expected kind is the one the last of them tells. An
    // input/output error on the database file is not taken for a lost server.
    const std::pair<QList<qint64>, DbErrorKind> cases[] = {
        {{isc_login}, ekUserPwdInvalid},
        {{isc_network_error, isc_net_connect_err}, ekServerGone},
        // "invalid database handle": the engine shut down under an open connection.
        {{isc_bad_db_handle}, ekServerGone},
        {{isc_bad_db_format}, ekOther},
        {{isc_unique_key_violation, isc_no_dup}, ekUKViolated},
        {{isc_foreign_key}, ekFKViolated},
        {{isc_lock_conflict, isc_update_conflict}, ekRecordLocked},
        {{isc_dsql_error, isc_sqlerr, isc_dsql_relation_err}, ekObjNotExists},
        {{isc_io_error, isc_io_open_err}, ekOther},
    };
    // The first code labels a failed row in the test's output, so a row added here needs at least
    // one code.
    for (const auto& [codes, kind] : cases)
        EXPECT_EQ(FirebirdErrorKind(codes), kind) << codes.first();
}

TEST(MariaDbErrorKind, ClassifiesTheServerAndClientCodes)
{
    // MariaDB gives a single number for a failure. Both sides of a foreign key share a kind: 1451
    // comes when a parent still in use is deleted and 1452 when a child names no parent, as the
    // case on engine errors further down provokes them. Numbers without a kind of their own, such
    // as 1064, must come out as ekOther.
    const std::pair<unsigned, DbErrorKind> cases[] = {
        {1045, ekUserPwdInvalid}, {1062, ekUKViolated},  {1451, ekFKViolated},   {1452, ekFKViolated},
        {1205, ekRecordLocked},   {3572, ekRecordLocked}, {1146, ekObjNotExists}, {2002, ekServerGone},
        {2003, ekServerGone},     {2006, ekServerGone},   {2013, ekServerGone},   {1049, ekOther},
        {1064, ekOther},
    };
    for (const auto& [code, kind] : cases)
        EXPECT_EQ(MariaDbErrorKind(code), kind) << code;
}

TEST(CreateDbSession, OtherEnginesAreRefused)
{
    try {
        CreateDbSession({QStringLiteral("DriverID=MSSQL")});
        // Reached when nothing was thrown. ADD_FAILURE records the failure and goes on, so without
        // it a missing exception would pass unnoticed; the other try blocks here use it the same
        // way.
        ADD_FAILURE() << "a session for an unknown engine";
    } catch (const DbEngineError& error) {
        EXPECT_TRUE(error.Missatge().startsWith(QStringLiteral("SGBD no soportado"))) << error.what();
    }
    // The driver's name is enough to get a session, with no server contacted, and its letters may
    // be in lower case: the case on an unreachable server writes it as MySQL.
    EXPECT_TRUE(CreateDbSession({QStringLiteral("DriverID=mysql")}));
}

// The same cases on an embedded Firebird file and on a database of the private MariaDB
// server; only the engine's own SQL and error numbers differ.
class DbConnectionDbTest : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    // Leaves the connection attached to a new database with an empty table T. There is no call to
    // Connect: the parameters already name a database that does not exist yet, and the script's
    // first statement creates it and attaches to it. The parameters must therefore be set before
    // the script runs, and the name in them must be the one in CREATE DATABASE.
    void SetUp() override
    {
        if (MySql()) {
            TAXORA_REQUIRE_MARIADB();
            connection.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("T"));
            // Some declarations carry the cases below. DATETIME(3) keeps the milliseconds of the
            // moments stored, which a plain DATETIME would drop; INNODB gives transactions, row
            // locks and foreign keys; the Spanish collation lets a search ignore case and accents.
            connection.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix()
                                     + QStringLiteral("T` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n"
                                                      "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY,"
                                                      " TEXT VARCHAR(10), V VARCHAR(20), AMOUNT DECIMAL(15,2),"
                                                      " BIG BIGINT, D DATE, H TIME, TS DATETIME(3), BIN LONGBLOB,"
                                                      " MEMO LONGTEXT, R DOUBLE) ENGINE = INNODB;\r\n"));
            return;
        }
        connection.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("T.GDB"),
                               QStringLiteral("User_Name=SYSDBA")};
        // The column names and their order match the MariaDB table, so the same statements serve
        // both engines. TEXT is a CHAR here, filled with blanks by the engine, and its collation
        // ignores case and accents as MariaDB's does. The width of V, 20 characters, is what the
        // case on refused rows exceeds by one.
        connection.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("T.GDB")
                                 + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n"
                                                  "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY,"
                                                  " TEXT CHAR(10) COLLATE ES_ES_CI_AI, V VARCHAR(20),"
                                                  " AMOUNT NUMERIC(15,2), BIG BIGINT, D DATE, H TIME,"
                                                  " TS TIMESTAMP, BIN BLOB SUB_TYPE BINARY, MEMO BLOB SUB_TYPE TEXT,"
                                                  " R DOUBLE PRECISION);\r\n"));
    }

    // Reads the engine of the running case, so it has a value only inside a TEST_P body or the
    // set-up, not in the tests declared with plain TEST.
    static bool MySql() { return GetParam() == te_MySql; }
    // The engine's own form of a text.
    static QString Sql(const char* parFirebird, const char* parMySql)
    {
        return QString::fromUtf8(MySql() ? parMySql : parFirebird);
    }

    // Counts the rows of T as the fixture's own connection sees them, its uncommitted ones
    // included. The condition is passed with its WHERE. A result without a row gives -1, so it
    // cannot be mistaken for an empty table by the cases that expect 0.
    qint64 Count(const QString& parWhere = QString())
    {
        auto query = connection.Open(QStringLiteral("SELECT COUNT(*) FROM T ") + parWhere);
        return query->Next() ? query->Value(0).toLongLong() : -1;
    }

    // Members are destroyed in reverse order of declaration, so connection goes first, while the
    // object its database name came from is still alive.
    MariaDbCaseDatabases mysql;
    DbConnection connection;
};

INSTANTIATE_TEST_SUITE_P(Engines, DbConnectionDbTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& info) { return std::string(info.param == te_MySql ? "MySql" : "FireBird"); });

TEST_P(DbConnectionDbTest, CreatedDatabaseHasItsCharacterSetAndStaysAttached)
{
    ASSERT_TRUE(connection.Connected());
    // The MariaDB query looks up DATABASE(), the schema in use, so it gives a row only if the
    // connection has moved into the database it created.
    auto query = connection.Open(Sql("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE",
                                     "SELECT DEFAULT_CHARACTER_SET_NAME FROM information_schema.SCHEMATA "
                                     "WHERE SCHEMA_NAME = DATABASE()"));
    ASSERT_TRUE(query->Next());
    // The catalogue pads Firebird's name with blanks, hence the trimming. MariaDB reports the utf8
    // asked for in the script under its full name, utf8mb3.
    EXPECT_EQ(query->Value(0).toString().trimmed(), Sql("ISO8859_1", "utf8mb3"));
}

TEST_P(DbConnectionDbTest, ValuesGoAsParametersAndComeBackTyped)
{
    const QDateTime moment(QDate(2018, 3, 5), QTime(10, 11, 12, 345));
    // The length is given because the data starts with a zero byte: taken as a C string it would
    // be empty. The \xFF shows that the bytes are not treated as text on the way.
    const QByteArray binary("\x00\x01\xFF", 3);
    const qint64 rows = connection.ExecSQL(
        QStringLiteral("INSERT INTO T (ID, TEXT, V, AMOUNT, BIG, D, H, TS, BIN, MEMO, R)"
                       " VALUES (:ID, :TEXT, :V, :AMOUNT, :BIG, :D, :H, :TS, :BIN, :MEMO, :R)"),
        DbParams({{"ID", 1},
                  {"TEXT", QStringLiteral("Ñandú")},
                  {"V", QStringLiteral("O'Brien\\; --")},
                  {"AMOUNT", QVariant::fromValue(Money::fromString(u"1234.565"))},
                  {"BIG", Q_INT64_C(9007199254740993)},
                  {"D", QDate(2018, 3, 5)},
                  {"H", QTime(23, 59, 58)},
                  {"TS", moment},
                  {"BIN", binary},
                  {"MEMO", QStringLiteral("línea 1\r\nlínea 2")},
                  {"R", 0.5}}));
    // ExecSQL returns the number of rows the statement affected.
    EXPECT_EQ(rows, 1);

    auto query = connection.Open(QStringLiteral("SELECT * FROM T WHERE ID = :ID"), DbParams({{"ID", 1}}));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value("TEXT"), QVariant(QStringLiteral("Ñandú")));
    // A quote, a backslash, a semicolon and two dashes would each upset a statement built by
    // joining texts. They come back unchanged because the value travels apart from the SQL.
    EXPECT_EQ(query->Value("V"), QVariant(QStringLiteral("O'Brien\\; --")));
    // Two decimals in the column: the third one is rounded by the engine.
    EXPECT_EQ(query->Value("AMOUNT").value<Money>(), Money::fromString(u"1234.57"));
    // This number is 2^53 + 1, the first whole number a double cannot hold. Had the value passed
    // through floating point anywhere, it would come back ending in 992.
    EXPECT_EQ(query->Value("BIG"), QVariant(Q_INT64_C(9007199254740993)));
    EXPECT_EQ(query->Value("D"), QVariant(QDate(2018, 3, 5)));
    EXPECT_EQ(query->Value("H"), QVariant(QTime(23, 59, 58)));
    EXPECT_EQ(query->Value("TS"), QVariant(moment));
    EXPECT_EQ(query->Value("BIN"), QVariant(binary));
    EXPECT_EQ(query->Value("MEMO"), QVariant(QStringLiteral("línea 1\r\nlínea 2")));
    EXPECT_EQ(query->Value("R"), QVariant(0.5));
    EXPECT_FALSE(query->Next());
}

// Files and memos of every size come back byte for byte: empty, one byte, at and past the
// engine's segments (written in pieces of 32,000 bytes, read in pieces of up to 65,535).
TEST_P(DbConnectionDbTest, FilesAndMemosOfAnySizeComeBackWhole)
{
    // The sizes serve as row keys too, so they must differ from one another. They lie just below,
    // at and just above the writing piece, and at and above the reading limit. The last takes
    // seven pieces to write: six of 32,000 bytes make 192,000 and 8,001 are left.
    const int sizes[] = {0, 1, 31999, 32000, 32001, 65535, 65536, 200001};
    for (const int size : sizes) {
        QByteArray binary(size, Qt::Uninitialized);
        // The pattern repeats after 251 bytes, and neither piece size is a multiple of 251: 32,000
        // leaves 123. A piece lost, repeated or put in the wrong place therefore changes the bytes
        // at its border and cannot pass for its neighbour.
        for (int i = 0; i < size; ++i)
            binary[i] = char((i * 7 + size) % 251);
        // The letter takes one byte in ISO 8859-1 and two in UTF-8, so on MariaDB a memo of a
        // given length is twice as many bytes as the binary beside it.
        const QString memo = QString(size, u'ñ');
        connection.ExecSQL(QStringLiteral("INSERT INTO T (ID, BIN, MEMO) VALUES (:ID, :BIN, :MEMO)"),
                           DbParams({{"ID", size}, {"BIN", binary}, {"MEMO", memo}}));
        auto query = connection.Open(QStringLiteral("SELECT BIN, MEMO FROM T WHERE ID = :ID"), DbParams({{"ID", size}}));
        ASSERT_TRUE(query->Next()) << size;
        EXPECT_EQ(query->Value(0).toByteArray(), binary) << size;
        EXPECT_EQ(query->Value(1).toString(), memo) << size;
    }
}

// A statement of many named parameters (a return's whole row) takes each name's first value,
// whatever the case of its letters, as a statement of a few does; a missing one is named.
TEST_P(DbConnectionDbTest, ManyNamedParametersTakeEachNamesFirstValue)
{
    for (int id : {1, 2, 50})
        connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (:ID)"), DbParams({{"ID", id}}));
    QStringList marques;
    for (int i = 1; i <= 20; ++i)
        marques << QStringLiteral(":A%1").arg(i);
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM T WHERE ID IN (") + marques.join(u',') + u')';
    tM72Opcions params;
    // The statement writes A1 to A20 and the options a1 to a20, so a search that minded the case
    // of letters would find no value. The values 1 and 50 are keys in the table; the other
    // eighteen lie between 1002 and 1020 and match no row, which leaves a count of 2.
    for (int i = 1; i <= 20; ++i)
        params.fOpcions.append({QStringLiteral("a%1").arg(i), i == 1 ? 1 : i == 5 ? 50 : 1000 + i});
    // A later entry of a name already given.
    params.fOpcions.append({QStringLiteral("A5"), 2});
    auto query = connection.Open(sql, params);
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value(0).toInt(), 2);

    // Entry 19, counted from 0, is a20; the extra A5 stands after it and stays. The statement's
    // last marker is then without a value, and the message names it as the SQL writes it, A20.
    params.fOpcions.removeAt(19);
    try {
        connection.Open(sql, params);
        ADD_FAILURE() << "a parameter without a value";
    } catch (const DbEngineError& error) {
        EXPECT_TRUE(error.Missatge().contains(QStringLiteral("Falta el valor del parámetro A20"))) << error.what();
    }
}

// The origin is the table's real name, not its alias e, and an expression has an empty one.
// Nothing is fetched and T holds no rows: the description is there once the query is open.
TEST_P(DbConnectionDbTest, ColumnsNameTheTableTheyComeFromUnderAnyAlias)
{
    auto query = connection.Open(QStringLiteral("SELECT e.ID, e.TEXT AS NOMBRE, 1 + 1 AS DOS FROM T AS e"));
    ASSERT_EQ(query->FieldCount(), 3);
    EXPECT_EQ(query->FieldOrigin(0), QStringLiteral("T"));
    EXPECT_EQ(query->FieldOrigin(1), QStringLiteral("T"));
    EXPECT_EQ(query->FieldOrigin(2), QString());
}

// A process ending under its windows closes the connections its main thread uses at once: its
// own and those that threads now ended attached and handed over (the common database opened
// during the start-up); their open work is rolled back. A running thread's are left to it.
TEST_P(DbConnectionDbTest, ClosingTheThreadsConnectionsRollsBackTheirWorkAndLeavesRunningThreadsOnes)
{
    DbConnection deFilAcabat;
    deFilAcabat.Params() = connection.Params();
    // Joined at once, so the thread that attached this connection has ended before anything else
    // happens, and the connection is left without a running owner.
    std::thread([&deFilAcabat] { deFilAcabat.Connect(); }).join();
    DbConnection deFilViu;
    deFilViu.Params() = connection.Params();
    // Two one-shot signals hold the second thread in place. connectat tells the test that the
    // thread has attached, and acaba keeps the thread alive until the checks are over; if it ended
    // earlier, its connection would count among those of ended threads.
    std::promise<void> connectat;
    std::promise<void> acaba;
    std::thread fil([&] {
        deFilViu.Connect();
        connectat.set_value();
        acaba.get_future().wait();
    });
    connectat.get_future().wait();
    ASSERT_TRUE(deFilAcabat.Connected());
    ASSERT_TRUE(deFilViu.Connected());
    // Work left open on purpose: the row is in the transaction when the connections are closed,
    // and the count after reconnecting shows whether it was rolled back.
    connection.StartTransaction();
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    DesconnectaConnexionsPropies();
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(deFilAcabat.Connected());
    EXPECT_TRUE(deFilViu.Connected());
    // Has to come before the join, since the thread ends only after this signal and the join would
    // wait for it without end.
    acaba.set_value();
    fil.join();
    // The count runs on a new attachment, so a 0 means the row never reached the database.
    connection.Connect();
    EXPECT_EQ(Count(), 0);
}

// Prepared only: a query of any form gives rows, a statement none, and neither runs.
TEST_P(DbConnectionDbTest, TheEngineSaysWhetherAStatementGivesRowsWithoutRunningIt)
{
    EXPECT_TRUE(connection.ReturnsRows(QStringLiteral("\n  select ID from T")));
    EXPECT_TRUE(connection.ReturnsRows(QStringLiteral("WITH X AS (SELECT ID FROM T) SELECT ID FROM X")));
    EXPECT_TRUE(connection.ReturnsRows(QStringLiteral("/* comentario */ SELECT ID FROM T")));
    EXPECT_FALSE(connection.ReturnsRows(QStringLiteral("DELETE FROM T")));
    EXPECT_FALSE(connection.ReturnsRows(QStringLiteral("CREATE TABLE NO_CREADA (A INTEGER)")));
    // The engine parses the text when it prepares it, so a misspelt statement throws here and is
    // not reported as one without rows.
    EXPECT_THROW(connection.ReturnsRows(QStringLiteral("SELEC ID FROM T")), DbEngineError);
    // The column's own name stays under its alias; an expression has none.
    auto query = connection.Open(QStringLiteral("SELECT e.ID, e.TEXT AS NOMBRE, 1 + 1 AS DOS FROM T AS e"));
    EXPECT_EQ(query->FieldOriginColumn(1), QStringLiteral("TEXT"));
    EXPECT_EQ(query->FieldOriginColumn(2), QString());
    query.reset();
    // Fails because the table does not exist, which proves that the CREATE TABLE asked about above
    // was prepared and not run.
    EXPECT_THROW(connection.Open(QStringLiteral("SELECT A FROM NO_CREADA")), DbEngineError);
}

// Described once prepared: the columns' names and kinds, nothing run; the same text opened
// afterwards reads the rows there are then, with the values an undescribed text gives.
TEST_P(DbConnectionDbTest, ADescribedStatementGivesItsColumnsAndThenItsRows)
{
    const QString select = QStringLiteral("SELECT ID, TEXT AS NOMBRE, AMOUNT, D, MEMO FROM T ORDER BY ID");
    // The kinds and the scale come from the prepared statement while T is still empty, so they
    // cannot have been worked out from values: AMOUNT has scale 2 because its column is declared
    // with two decimals.
    const QList<DbResultColumn> columns = connection.DescribeResult(select);
    ASSERT_EQ(columns.size(), 5);
    QStringList names;
    for (const DbResultColumn& column : columns)
        names << column.Name.toUpper();
    EXPECT_EQ(names, (QStringList{"ID", "NOMBRE", "AMOUNT", "D", "MEMO"}));
    EXPECT_EQ(columns.at(0).Type.Kind, DbColumnKind::Integer);
    EXPECT_EQ(columns.at(1).Type.Kind, DbColumnKind::Text);
    EXPECT_EQ(columns.at(2).Type.Kind, DbColumnKind::Decimal);
    EXPECT_EQ(columns.at(2).Type.Scale, 2);
    EXPECT_EQ(columns.at(3).Type.Kind, DbColumnKind::Date);
    EXPECT_EQ(columns.at(4).Type.Kind, DbColumnKind::Memo);
    // Describing has stored and changed nothing, and other statements can run between the
    // description and the opening of the same text.
    EXPECT_EQ(Count(), 0);
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID, TEXT, AMOUNT, D, MEMO) VALUES (:I, :T, :A, :D, :M)"),
                       DbParams({{"I", 7}, {"T", QStringLiteral("Peña")}, {"A", Money::fromString(u"-12.5").toVariant()},
                                 {"D", QDate(2018, 2, 28)}, {"M", QStringLiteral("nota ñ")}}));
    const auto rows = [&](const QString& parSQL) {
        auto query = connection.Open(parSQL);
        QList<QVariantList> all;
        while (query->Next())
            all << query->Values();
        return all;
    };
    const QList<QVariantList> described = rows(select);
    ASSERT_EQ(described.size(), 1);
    // The blank at the end makes this another text, one that was not described before. The line
    // thus compares a described statement with an undescribed one over the same row.
    EXPECT_EQ(described, rows(select + QStringLiteral(" ")));
    EXPECT_EQ(described.at(0).at(1).toString(), QStringLiteral("Peña"));
    EXPECT_EQ(Money::fromVariant(described.at(0).at(2)), Money::fromString(u"-12.5"));
    EXPECT_THROW(connection.DescribeResult(QStringLiteral("SELECT ID FROM T WHERE NO_SUCH = 1")), DbEngineError);
}

TEST_P(DbConnectionDbTest, FixedLengthTextsComeWithoutTrailingBlanks)
{
    // A server that pads CHAR values to their length must not change what callers read.
    if (MySql())
        connection.ExecSQL(QStringLiteral("SET SESSION sql_mode = CONCAT(@@sql_mode, ',PAD_CHAR_TO_FULL_LENGTH')"));
    connection.ExecuteScript(Sql("CREATE TABLE F (ID INTEGER NOT NULL, C CHAR(6), U CHAR(6) CHARACTER SET UTF8,"
                                 " V VARCHAR(6));",
                                 "CREATE TABLE F (ID INTEGER NOT NULL, C CHAR(6), U CHAR(6) CHARACTER SET utf8mb4,"
                                 " V VARCHAR(6));"));
    // Each text goes into a CHAR, a CHAR in UTF-8 and a VARCHAR. The two CHAR columns lose the
    // blanks at the end, so "AB" followed by two blanks reads as "AB" and three blanks read as an
    // empty text; a blank at the front, as in " A", stays.
    const struct {
        int id;
        const char* stored;
        const char* read;
    } cases[] = {{1, "AB", "AB"}, {2, "AB  ", "AB"}, {3, " A", " A"}, {4, "   ", ""}, {5, "Ñú", "Ñú"}};
    // One named value fills three columns: the statement repeats :T and the parameter is given
    // once.
    for (const auto& c : cases)
        connection.ExecSQL(QStringLiteral("INSERT INTO F (ID, C, U, V) VALUES (:ID, :T, :T, :T)"),
                           DbParams({{"ID", c.id}, {"T", QString::fromUtf8(c.stored)}}));
    auto query = connection.Open(QStringLiteral("SELECT ID, C, U, V FROM F ORDER BY ID"));
    for (const auto& c : cases) {
        ASSERT_TRUE(query->Next());
        SCOPED_TRACE(c.id);
        EXPECT_EQ(query->Value(1), QVariant(QString::fromUtf8(c.read)));
        EXPECT_EQ(query->Value(2), QVariant(QString::fromUtf8(c.read)));
        // Varying texts keep what was stored.
        EXPECT_EQ(query->Value(3), QVariant(QString::fromUtf8(c.stored)));
    }
}

// Texts kept in ISO 8859-1 are read as their bytes where the engine can give them so (a CHAR
// filled with its blanks), every other column by its name and as its usual value.
TEST_P(DbConnectionDbTest, Latin1TextColumnsAreReadAsTheirBytes)
{
    connection.ExecuteScript(Sql("CREATE TABLE L (ID INTEGER NOT NULL, C CHAR(6) COLLATE ES_ES_CI_AI, V VARCHAR(6),"
                                 " U VARCHAR(6) CHARACTER SET UTF8, N INTEGER);",
                                 "CREATE TABLE L (ID INTEGER NOT NULL, C CHAR(6), V VARCHAR(6),"
                                 " U VARCHAR(6) CHARACTER SET utf8mb4, N INTEGER);"));
    const QList<DbColumnInfo> columnes = DbTableColumns(connection, QStringLiteral("L"));
    ASSERT_EQ(columnes.size(), 5);
    QStringList seleccio;
    for (const DbColumnInfo& columna : columnes) {
        SCOPED_TRACE(columna.Name.toStdString());
        // True just for the two columns that take the database's own character set on Firebird. U
        // declares UTF-8 and N is a number, and on MariaDB no column qualifies.
        const bool latin1 = !MySql() && (columna.Name == u"C" || columna.Name == u"V");
        EXPECT_EQ(columna.Latin1, latin1);
        // The select list is built in the order of the table's columns, so positions 1 to 4 below
        // are C, V, U and N. A column that is not read as bytes must appear under its bare name.
        seleccio << DbRawTextSelect(columna);
        if (!latin1)
            EXPECT_EQ(seleccio.constLast(), columna.Name);
    }
    // The two byte arrays are what Firebird must give for C and V. The first text has exactly six
    // characters and so fills C without padding, one byte a letter: D1 and FA for the accented
    // ones. "A" with two blanks becomes six bytes in C but keeps its three in V, and the empty
    // text becomes six blanks in C and no bytes in V.
    const struct {
        int id;
        const char* text;  // UTF-8
        QByteArray fix, variable;
    } cases[] = {{1, "Ñú \"x\"", QByteArray("\xD1\xFA \"x\""), QByteArray("\xD1\xFA \"x\"")},
                 {2, "A  ", QByteArray("A     "), QByteArray("A  ")},
                 {3, "", QByteArray(6, ' '), QByteArray()}};
    for (const auto& c : cases)
        connection.ExecSQL(QStringLiteral("INSERT INTO L (ID, C, V, U, N) VALUES (:ID, :T, :T, :T, :ID)"),
                           DbParams({{"ID", c.id}, {"T", QString::fromUtf8(c.text)}}));
    connection.ExecSQL(QStringLiteral("INSERT INTO L (ID) VALUES (4)"));
    auto query = connection.Open(QStringLiteral("SELECT ") + seleccio.join(u',') + QStringLiteral(" FROM L ORDER BY ID"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(query->Next());
        const QString text = QString::fromUtf8(c.text);
        if (MySql()) {
            // MariaDB gives decoded texts here, so C is compared without its final blanks and V
            // with them.
            EXPECT_EQ(query->Value(1), QVariant(WithoutTrailingBlanks(text)));
            EXPECT_EQ(query->Value(2), QVariant(text));
        } else {
            EXPECT_EQ(query->Value(1), QVariant(c.fix));
            EXPECT_EQ(query->Value(2), QVariant(c.variable));
        }
        EXPECT_EQ(query->Value(3), QVariant(text));
        EXPECT_EQ(query->Value(4), QVariant(qint64(c.id)));
    }
    ASSERT_TRUE(query->Next());
    // The fourth row has nothing but its key. A NULL read through the byte expression must stay
    // without a value and not turn into an empty array.
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(query->Value(i).isValid()) << i;
    EXPECT_FALSE(query->Next());
}

// Asked for the whole database at once, each table has the columns and key it has when asked alone.
TEST_P(DbConnectionDbTest, ColumnsAndKeysOfEveryTableAreThoseOfEachTableAlone)
{
    // Two shapes that are easy to get wrong: K2 has a key of two columns in another order than the
    // table's, and SENSE has no key at all.
    connection.ExecuteScript(Sql("CREATE TABLE K2 (A CHAR(3) NOT NULL, B INTEGER NOT NULL, C VARCHAR(8) DEFAULT 'x',"
                                 " D NUMERIC(9,3), PRIMARY KEY (B, A));\r\n"
                                 "CREATE TABLE SENSE (Z DATE, Y BLOB SUB_TYPE TEXT);",
                                 "CREATE TABLE K2 (A CHAR(3) NOT NULL, B INTEGER NOT NULL, C VARCHAR(8) DEFAULT 'x',"
                                 " D DECIMAL(9,3), PRIMARY KEY (B, A)) ENGINE = INNODB;\r\n"
                                 "CREATE TABLE SENSE (Z DATE, Y LONGTEXT) ENGINE = INNODB;"));
    // Writes the columns one a line with all the properties compared, so a difference shows up as
    // readable text. The default stands in brackets to make an empty one visible.
    const auto text = [](const QList<DbColumnInfo>& parColumnes) {
        QStringList linies;
        for (const DbColumnInfo& c : parColumnes)
            linies << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 [%8] %9")
                          .arg(c.Name, c.TypeName)
                          .arg(c.Length)
                          .arg(c.Precision)
                          .arg(c.Scale)
                          .arg(c.Nullable)
                          .arg(c.AutoIncrement)
                          .arg(c.Default)
                          .arg(c.Latin1);
        return linies.join(u'\n').toStdString();
    };
    const QHash<QString, QList<DbColumnInfo>> columnes = DbColumnsOfTables(connection);
    const QHash<QString, QStringList> claus = DbPrimaryKeysOfTables(connection);
    const QStringList taules = DbUserTables(connection);
    // The list comes sorted by name and without the engine's system tables; T is the one made in
    // the set-up.
    ASSERT_EQ(taules, (QStringList{QStringLiteral("K2"), QStringLiteral("SENSE"), QStringLiteral("T")}));
    for (const QString& taula : taules) {
        SCOPED_TRACE(taula.toStdString());
        ASSERT_TRUE(columnes.contains(taula));
        EXPECT_FALSE(columnes.value(taula).isEmpty());
        EXPECT_EQ(text(columnes.value(taula)), text(DbTableColumns(connection, taula)));
        EXPECT_EQ(claus.value(taula), DbPrimaryKey(connection, taula));
    }
    // The key's own order, B before A, not the order in which the columns were declared.
    EXPECT_EQ(claus.value(QStringLiteral("K2")), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    // A table without a key has no entry, and looking it up gives an empty list. That is why the
    // comparison in the loop above holds for SENSE too.
    EXPECT_FALSE(claus.contains(QStringLiteral("SENSE")));
}

TEST_P(DbConnectionDbTest, NullsAndCollation)
{
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID, TEXT, AMOUNT) VALUES (:ID, :TEXT, :AMOUNT)"),
                       DbParams({{"ID", 2}, {"TEXT", QStringLiteral("Árbol")}, {"AMOUNT", QVariant()}}));
    // The row holds the word with an accent and in mixed case, and the search is in plain
    // capitals: they match through the column's collation. AMOUNT was given an empty variant and D
    // was not mentioned in the insert; both come back without a value.
    auto query = connection.Open(QStringLiteral("SELECT ID, AMOUNT, D FROM T WHERE TEXT = :T"),
                                 DbParams({{"T", QStringLiteral("ARBOL")}}));
    ASSERT_TRUE(query->Next());
    EXPECT_EQ(query->Value(0), QVariant(qint64(2)));
    EXPECT_FALSE(query->Value(1).isValid());
    EXPECT_FALSE(query->Value(2).isValid());
}

// A date, time or moment that holds no value is stored as no value, never as the engine's day zero.
TEST_P(DbConnectionDbTest, InvalidDatesAndTimesAreStoredAsNull)
{
    // Three ways of holding no value. In the first and third the variant is valid and the date or
    // time inside it is not (30 February, 25 o'clock, month 13), so a test of the variant alone
    // would let them through to the engine.
    const struct {
        const char* name;
        QVariant date, time, moment;
    } cases[] = {
        {"empty", QVariant(QDate()), QVariant(QTime()), QVariant(QDateTime())},
        {"typed null", QVariant(QMetaType::fromType<QDate>()), QVariant(QMetaType::fromType<QTime>()),
         QVariant(QMetaType::fromType<QDateTime>())},
        {"out of range", QVariant(QDate(2018, 2, 30)), QVariant(QTime(25, 0)),
         QVariant(QDateTime(QDate(2018, 13, 1), QTime(10, 0)))},
    };
    int id = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        connection.ExecSQL(QStringLiteral("INSERT INTO T (ID, D, H, TS) VALUES (:ID, :D, :H, :TS)"),
                           DbParams({{"ID", ++id}, {"D", c.date}, {"H", c.time}, {"TS", c.moment}}));
        // The engine itself is asked whether the three columns are NULL. Reading them back is not
        // enough, as a reader could turn some stored odd value into no value.
        auto query = connection.Open(QStringLiteral("SELECT D, H, TS, CASE WHEN D IS NULL AND H IS NULL"
                                                    " AND TS IS NULL THEN 1 ELSE 0 END FROM T WHERE ID = :ID"),
                                     DbParams({{"ID", id}}));
        ASSERT_TRUE(query->Next());
        EXPECT_FALSE(query->Value(0).isValid()) << query->Value(0).toString().toStdString();
        EXPECT_FALSE(query->Value(1).isValid()) << query->Value(1).toString().toStdString();
        EXPECT_FALSE(query->Value(2).isValid()) << query->Value(2).toString().toStdString();
        EXPECT_EQ(query->Value(3).toInt(), 1);
    }
}

TEST_P(DbConnectionDbTest, TransactionsCommitAndRollBack)
{
    connection.StartTransaction();
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (10)"));
    connection.Rollback();
    // The count sees neither the row nor a transaction still open: the rollback has ended it.
    EXPECT_EQ(Count(), 0);

    connection.StartTransaction();
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (11)"));
    connection.Commit();
    EXPECT_FALSE(connection.InTransaction());
    EXPECT_EQ(Count(), 1);
    if (MySql())
        return;

    // A transaction with the statement's own options.
    connection.ExecSQL(QStringLiteral("SET TRANSACTION WAIT READ COMMITTED NO RECORD_VERSION"));
    // The transaction was started by a statement's text and not by StartTransaction, and the
    // connection must still know of it. The rollback below then undoes row 12, and the count stays
    // at the one row committed before.
    ASSERT_TRUE(connection.InTransaction());
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (12)"));
    connection.Rollback();
    EXPECT_EQ(Count(), 1);
}

TEST_P(DbConnectionDbTest, FailedScriptLeavesNothingBehind)
{
    // The first insert is good and the second names a missing table. The script's inserts stand or
    // fall together, so row 20 must be gone after the error.
    EXPECT_THROW(connection.ExecuteScript(QStringLiteral("INSERT INTO T (ID) VALUES (20);\r\n"
                                                         "INSERT INTO NO_TABLE (ID) VALUES (21);\r\n")),
                 DbEngineError);
    EXPECT_EQ(Count(), 0);
}

TEST_P(DbConnectionDbTest, EngineErrorsCarryKindAndCode)
{
    connection.ExecuteScript(QStringLiteral("CREATE TABLE C (ID INTEGER NOT NULL PRIMARY KEY, P INTEGER,"
                                            " FOREIGN KEY (P) REFERENCES T (ID));"));
    // The parent comes first, since the row of C refers to it. That reference is also what makes
    // the later delete fail.
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    connection.ExecSQL(QStringLiteral("INSERT INTO C (ID, P) VALUES (1, 1)"));
    struct Case {
        const char* sql;
        DbErrorKind kind;
        qint64 firebirdCode;
        qint64 mySqlCode;
    };
    // Firebird reports one code for both foreign key failures, where MariaDB has two. For the
    // missing table Firebird's code is the general isc_dsql_error while the kind is still
    // ekObjNotExists, so the kind cannot rest on that one code.
    const Case cases[] = {
        {"INSERT INTO T (ID) VALUES (1)", ekUKViolated, isc_unique_key_violation, 1062},
        {"INSERT INTO C (ID, P) VALUES (2, 99)", ekFKViolated, isc_foreign_key, 1452},
        {"DELETE FROM T WHERE ID = 1", ekFKViolated, isc_foreign_key, 1451},
        {"SELECT * FROM NO_TABLE", ekObjNotExists, isc_dsql_error, 1146},
    };
    for (const Case& c : cases) {
        try {
            connection.ExecSQL(QString::fromLatin1(c.sql));
            ADD_FAILURE() << c.sql;
        } catch (const DbEngineError& error) {
            EXPECT_EQ(error.Kind(), c.kind) << c.sql;
            EXPECT_EQ(error.EngineCode(), MySql() ? c.mySqlCode : c.firebirdCode) << c.sql;
            EXPECT_FALSE(error.Missatge().isEmpty());
        }
    }
}

TEST_P(DbConnectionDbTest, RepeatedStatementsRunAgainWithTheirNewValues)
{
    connection.ExecuteScript(QStringLiteral("CREATE TABLE R (ID INTEGER NOT NULL PRIMARY KEY, V VARCHAR(10));"));
    const QString insert = QStringLiteral("INSERT INTO R (ID, V) VALUES (:ID, :V)");
    const QString lookUp = QStringLiteral("SELECT V FROM R WHERE ID >= :ID ORDER BY ID");
    for (int id = 1; id <= 3; ++id)
        connection.ExecSQL(insert, DbParams({{"ID", id}, {"V", QStringLiteral("v%1").arg(id)}}));
    // The same look-up open twice at once: each reads its own rows.
    auto outer = connection.Open(lookUp, DbParams({{"ID", 2}}));
    // Opened with the same text while the first result is still unread, so the two cannot share
    // one running statement. From 2 on there are v2 and v3, from 3 on there is v3 alone; a shared
    // cursor would mix these rows.
    auto inner = connection.Open(lookUp, DbParams({{"ID", 3}}));
    ASSERT_TRUE(outer->Next());
    ASSERT_TRUE(inner->Next());
    EXPECT_EQ(outer->Value(0).toString(), "v2");
    EXPECT_EQ(inner->Value(0).toString(), "v3");
    EXPECT_FALSE(inner->Next());
    ASSERT_TRUE(outer->Next());
    EXPECT_EQ(outer->Value(0).toString(), "v3");
    EXPECT_FALSE(outer->Next());
    // A finished query still describes its columns.
    EXPECT_EQ(outer->FieldName(0), "V");
    inner.reset();
    outer.reset();
    // A refused run leaves the statement fit for the next one.
    EXPECT_THROW(connection.ExecSQL(insert, DbParams({{"ID", 1}, {"V", "again"}})), DbEngineError);
    // The insert just refused for its duplicate key is the same text as this one, which must run
    // as if nothing had happened.
    connection.ExecSQL(insert, DbParams({{"ID", 4}, {"V", "v4"}}));
    auto last = connection.Open(lookUp, DbParams({{"ID", 4}}));
    ASSERT_TRUE(last->Next());
    EXPECT_EQ(last->Value(0).toString(), "v4");
    // The last result over R is released before the table is dropped, so that no open reader holds
    // on to it.
    last.reset();
    // Statements kept prepared never hold a change of structure back.
    connection.ExecuteScript(QStringLiteral("DROP TABLE R;"));
    connection.ExecuteScript(QStringLiteral("CREATE TABLE R (ID INTEGER NOT NULL PRIMARY KEY, V VARCHAR(10), W INTEGER);"));
    // The same insert text as before, now against a table that was dropped and made again with one
    // more column. What was kept prepared for the old table must not be used for the new one.
    connection.ExecSQL(insert, DbParams({{"ID", 1}, {"V", "new"}}));
    auto fresh = connection.Open(QStringLiteral("SELECT * FROM R WHERE ID = :ID"), DbParams({{"ID", 1}}));
    ASSERT_TRUE(fresh->Next());
    EXPECT_EQ(fresh->FieldCount(), 3);
}

// A result read row by row while other statements run on its connection: another open
// result, a look-up with values and an insert in between lose none of its rows.
TEST_P(DbConnectionDbTest, AnOpenResultSurvivesOtherStatementsOnItsConnection)
{
    constexpr int rows = 300;
    connection.ExecuteScript(QStringLiteral("CREATE TABLE R (ID INTEGER NOT NULL PRIMARY KEY, V VARCHAR(10));"));
    {
        // One transaction holds all 300 inserts and is committed inside this block, so the reading
        // below starts with none open.
        DbTransactionScope scope(connection);
        for (int id = 1; id <= rows; ++id)
            connection.ExecSQL(QStringLiteral("INSERT INTO T (ID, V, AMOUNT) VALUES (:ID, :V, :A)"),
                               DbParams({{"ID", id},
                                         {"V", QStringLiteral("v%1").arg(id)},
                                         {"A", QVariant::fromValue(Money::fromUnits(id * 100))}}));
        scope.Commit();
    }
    auto outer = connection.Open(QStringLiteral("SELECT ID, V, AMOUNT FROM T ORDER BY ID"));
    int read = 0;
    // Reads at most the given number of rows and compares each with a running counter that lives
    // outside it. Row 11 must follow row 10 even if other statements ran in between, so a row
    // lost, repeated or out of order shows at once.
    auto readOuter = [&](int parCount) {
        for (int i = 0; i < parCount && outer->Next(); ++i) {
            ++read;
            ASSERT_EQ(outer->Value(0), QVariant(qint64(read)));
            ASSERT_EQ(outer->Value(1), QVariant(QStringLiteral("v%1").arg(read)));
            ASSERT_EQ(outer->Value(2).value<Money>(), Money::fromUnits(read * 100));
        }
    };
    readOuter(10);
    auto inner = connection.Open(QStringLiteral("SELECT V FROM T WHERE ID > 250 ORDER BY ID"));
    ASSERT_TRUE(inner->Next());
    EXPECT_EQ(inner->Value(0).toString(), QStringLiteral("v251"));
    readOuter(10);
    // An insert outside any transaction of the caller, so its own work is completed while two
    // results are half read; neither may be cut short by that. It goes to R, which leaves the rows
    // being counted alone.
    connection.ExecSQL(QStringLiteral("INSERT INTO R (ID, V) VALUES (:ID, :V)"), DbParams({{"ID", 1}, {"V", "r"}}));
    auto lookUp = connection.Open(QStringLiteral("SELECT V FROM T WHERE ID = :ID"), DbParams({{"ID", 7}}));
    ASSERT_TRUE(lookUp->Next());
    EXPECT_EQ(lookUp->Value(0).toString(), QStringLiteral("v7"));
    // Asks for more than the 280 rows left and stops when they run out.
    readOuter(rows);
    EXPECT_EQ(read, rows);
    EXPECT_FALSE(outer->Next());
    int innerRows = 1;
    while (inner->Next())
        ++innerRows;
    // The first row, v251, was read before the other statements, hence a count that starts at 1;
    // rows 251 to 300 make 50.
    EXPECT_EQ(innerRows, rows - 250);
    EXPECT_EQ(Count(), rows);
}

TEST_P(DbConnectionDbTest, TransactionScopeCommitsOnRequestAndRollsBackOtherwise)
{
    {
        DbTransactionScope scope(connection);
        EXPECT_TRUE(scope.Owns());
        connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        scope.Commit();
        EXPECT_FALSE(connection.InTransaction());
    }
    // Row 2 is accepted and row 1 is a duplicate. The exception leaves the block before Commit,
    // and the scope's destructor rolls back both, so the count stays at 1.
    try {
        DbTransactionScope scope(connection);
        connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (2)"));
        connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        scope.Commit();
        ADD_FAILURE() << "a duplicate key was accepted";
    } catch (const DbEngineError& error) {
        EXPECT_EQ(error.Kind(), ekUKViolated);
    }
    EXPECT_FALSE(connection.InTransaction());
    EXPECT_EQ(Count(), 1);

    // A scope inside the caller's transaction joins it and leaves it to the caller.
    connection.StartTransaction();
    {
        DbTransactionScope joined(connection, DbTransactionScope::Mode::NoWait);
        EXPECT_FALSE(joined.Owns());
        connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (3)"));
        // On a joined scope this commits nothing: the caller's transaction stays open, and the
        // rollback at the end takes row 3 with it.
        joined.Commit();
        EXPECT_TRUE(connection.InTransaction());
    }
    {
        // Ends without a Commit and must not roll back either, since the transaction is not its
        // own. Row 4 disappears with the caller's rollback.
        DbTransactionScope joined(connection);
        connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (4)"));
    }
    EXPECT_TRUE(connection.InTransaction());
    connection.Rollback();
    EXPECT_EQ(Count(), 1);
}

namespace {

// The order is shared with FilaT, which lists its values by position; a column added or moved here
// needs the same change there. FilesT leaves the first name out, so its rows start at TEXT: AMOUNT
// is at 2, D at 4 and MEMO at 8.
const QStringList cColumnesT = {QStringLiteral("ID"),  QStringLiteral("TEXT"), QStringLiteral("V"),
                                QStringLiteral("AMOUNT"), QStringLiteral("BIG"), QStringLiteral("D"),
                                QStringLiteral("H"),   QStringLiteral("TS"),   QStringLiteral("BIN"),
                                QStringLiteral("MEMO"), QStringLiteral("R")};

// Row parId of T: accents, NULLs, amounts exact and finer than the column, values of another
// type than their column's (a text for an amount, a moment for a date, an amount for an integer).
QVariantList FilaT(int parId)
{
    // Numbers 1000 apart give the same values except for the key, so row 7 and row 1007 can be
    // loaded by different ways and compared.
    const int n = parId % 1000;
    const QVariant nul;
    // The remainder by 5 chooses how the amount is given: two exact decimals for 0 and 4, a
    // negative with three decimals for 1, a text for 2 and an integer for 3. Row 1 is -1.565,
    // finer than the column, and row 2 is the text 2.5.
    QVariant amount = QVariant::fromValue(Money::fromString(QStringLiteral("%1.25").arg(n)));
    if (n % 5 == 1)
        amount = QVariant::fromValue(Money::fromString(QStringLiteral("-%1.565").arg(n)));
    else if (n % 5 == 2)
        amount = QStringLiteral("%1.5").arg(n);
    else if (n % 5 == 3)
        amount = n;
    // One row in four gives a date with a time of 23:00 for a plain date column, where just the
    // day may remain. Row 1 is 2 January 2018 at 23:00.
    const QVariant date = n % 4 == 1 ? QVariant(QDateTime(QDate(2018, 1, 1).addDays(n), QTime(23, 0)))
                                     : QVariant(QDate(2018, 1, 1).addDays(n));
    // The remainders by 2, 3, 6 and 7 spread the missing and empty values over different rows, so
    // neighbouring rows differ in which columns are NULL. A NULL amount wins over the choice made
    // above: row 6 would be -6.565 but is stored without an amount. The remainder by 60 keeps the
    // minutes and seconds in range for any row number.
    return {parId,
            n % 3 == 0 ? nul : QVariant(QStringLiteral("Ñandú %1").arg(n)),
            n % 7 == 0 ? QVariant(QString()) : QVariant(QStringLiteral("Peña «%1» nº").arg(n)),
            n % 6 == 0 ? nul : amount,
            n % 2 == 0 ? QVariant(Q_INT64_C(9007199254740993) + n) : QVariant::fromValue(Money::fromUnits(n * 10000)),
            date,
            QTime(10, n % 60, 5),
            QDateTime(QDate(2018, 3, 5), QTime(10, 11, n % 60, 345)),
            n % 2 == 0 ? nul : QVariant(QByteArray("\x00\x01\xFF", 3) + QByteArray::number(n)),
            n % 3 == 1 ? nul : QVariant(QStringLiteral("línea %1\r\nsegunda línea").arg(n)),
            n % 2 == 0 ? QVariant(0.5 + n) : nul};
}

// Reads the chosen rows of T without their key, because the rows compared differ in it. The
// condition is passed without WHERE, and the order by key makes position i stand for the same
// source row in both halves.
QList<QVariantList> FilesT(DbConnection& parConnection, const QString& parWhere)
{
    QList<QVariantList> files;
    auto query = parConnection.Open(QStringLiteral("SELECT ") + cColumnesT.mid(1).join(u',')
                                    + QStringLiteral(" FROM T WHERE ") + parWhere + QStringLiteral(" ORDER BY ID"));
    while (query->Next()) {
        QVariantList fila;
        for (int i = 0; i < query->FieldCount(); ++i)
            fila << query->Value(i);
        files << fila;
    }
    return files;
}

}  // namespace

TEST_P(DbConnectionDbTest, TheRowInserterStoresWhatAnInsertOfEachRowStores)
{
    const QString insert = QStringLiteral("INSERT INTO T (") + cColumnesT.join(u',') + QStringLiteral(") VALUES (")
                           + QStringList(cColumnesT.size(), QStringLiteral("?")).join(u',') + u')';
    // The inserter refuses to start without a transaction, so the scope must come first. Being
    // declared earlier, it is also destroyed later, when the inserter is gone.
    DbTransactionScope transaccio(connection);
    DbRowInserter inserter(connection, QStringLiteral("T"), cColumnesT);
    // Both ways of storing take turns on one connection, so the inserter must stay usable while
    // ordinary inserts go into the same table. Keys 1 to 300 are the inserter's and 1001 to 1300
    // the statements'.
    for (int id = 1; id <= 300; ++id) {
        inserter.Add(FilaT(id));
        connection.ExecSQLPositional(insert, FilaT(id + 1000));
    }
    // Must come before the commit: an inserter that ends without it undoes its rows.
    inserter.Finish();
    transaccio.Commit();

    const QList<QVariantList> carregades = FilesT(connection, QStringLiteral("ID < 1000"));
    const QList<QVariantList> inserides = FilesT(connection, QStringLiteral("ID > 1000"));
    ASSERT_EQ(carregades.size(), 300);
    ASSERT_EQ(inserides.size(), 300);
    for (int i = 0; i < 300; ++i)
        for (int c = 0; c < carregades.at(i).size(); ++c)
            EXPECT_EQ(carregades.at(i).at(c), inserides.at(i).at(c)) << "row " << i + 1 << " column " << c + 1;
    // The values themselves, not only their agreement.
    EXPECT_EQ(carregades.at(0).at(1), QVariant(QStringLiteral("Peña «1» nº")));
    // Row 1 was given -1.565 and the column keeps two decimals; the half is rounded away from
    // zero.
    EXPECT_EQ(carregades.at(0).at(2).value<Money>(), Money::fromString(u"-1.57"));
    // Row 6, whose amount is NULL because 6 is divisible by 6.
    EXPECT_FALSE(carregades.at(5).at(2).isValid());
    EXPECT_EQ(carregades.at(1).at(2).value<Money>(), Money::fromString(u"2.50"));
    // Row 1 gave a moment, 2 January at 23:00, and the column keeps the day alone.
    EXPECT_EQ(carregades.at(0).at(4), QVariant(QDate(2018, 1, 2)));
    EXPECT_EQ(carregades.at(1).at(8), QVariant(QStringLiteral("línea 2\r\nsegunda línea")));
}

TEST_P(DbConnectionDbTest, ATableReadWholeGivesWhatItsSelectGives)
{
    {
        DbTransactionScope transaccio(connection);
        DbRowInserter inserter(connection, QStringLiteral("T"), cColumnesT);
        for (int id = 1; id <= 300; ++id)
            inserter.Add(FilaT(id));
        inserter.Finish();
        transaccio.Commit();
    }
    // On Firebird the two text columns are asked for as raw bytes in their usual places, and once
    // more as ordinary texts at the end, so both readings of them are compared. The key stays
    // first, which the sorting below needs.
    QStringList llista = cColumnesT;
    if (!MySql()) {
        llista[1] = QStringLiteral("CAST(TEXT AS VARCHAR(10) CHARACTER SET OCTETS)");
        llista[2] = QStringLiteral("CAST(V AS VARCHAR(20) CHARACTER SET OCTETS)");
        llista << QStringLiteral("TEXT") << QStringLiteral("V");
    }
    // Reads a query to its end and gives its rows, with the columns' names and types through the
    // other two arguments. It takes the query over, so the result is closed on return, before the
    // next one is opened or the transaction is committed.
    const auto llegeix = [&](std::unique_ptr<DbQuery> parQuery, QStringList& parNoms, QList<int>& parTipus) {
        QList<QVariantList> files;
        for (int i = 0; i < parQuery->FieldCount(); ++i) {
            parNoms << parQuery->FieldName(i) + u'.' + parQuery->FieldOrigin(i);
            // Kind and size are packed into one number, so that a plain list comparison covers
            // both.
            parTipus << int(parQuery->FieldType(i).Kind) * 1000 + parQuery->FieldType(i).Size;
        }
        std::vector<QVariant> valors(std::size_t(parQuery->FieldCount()));
        for (bool primera = true;; primera = false) {
            // Rows come both ways a reader takes them.
            QVariantList fila;
            if (primera) {
                if (!parQuery->Next())
                    break;
                for (int i = 0; i < parQuery->FieldCount(); ++i)
                    fila << parQuery->Value(i);
            } else {
                if (!parQuery->NextInto(valors.data(), int(valors.size())))
                    break;
                // Takes the value out and leaves an empty one in its place. If NextInto failed to
                // fill a column, the row would show no value there and not the previous row's.
                for (QVariant& valor : valors)
                    fila << std::exchange(valor, QVariant());
            }
            files << fila;
        }
        // Neither reading asks for an order, and the engine may give the rows in any; sorting by
        // key lines them up.
        std::sort(files.begin(), files.end(),
                  [](const QVariantList& a, const QVariantList& b) { return a.at(0).toInt() < b.at(0).toInt(); });
        return files;
    };
    // Within the connection's transaction and in one of its own.
    for (const bool transaccio : {true, false}) {
        SCOPED_TRACE(transaccio);
        // The first round reads inside a read-only transaction of the caller. The second has none
        // open, so the reading has to bring its own and leave none behind, as the last check
        // confirms.
        if (transaccio)
            connection.StartTransactionReadOnly();
        QStringList nomsTaula, nomsSelect;
        QList<int> tipusTaula, tipusSelect;
        const QList<QVariantList> taula =
            llegeix(connection.OpenTableRows(QStringLiteral("T"), llista), nomsTaula, tipusTaula);
        const QList<QVariantList> select =
            llegeix(connection.Open(QStringLiteral("SELECT ") + llista.join(u',') + QStringLiteral(" FROM T")),
                    nomsSelect, tipusSelect);
        EXPECT_EQ(nomsTaula, nomsSelect);
        EXPECT_EQ(tipusTaula, tipusSelect);
        ASSERT_EQ(taula.size(), 300);
        ASSERT_EQ(select.size(), 300);
        for (int i = 0; i < 300; ++i)
            for (int c = 0; c < taula.at(i).size(); ++c)
                EXPECT_EQ(taula.at(i).at(c), select.at(i).at(c)) << "row " << i + 1 << " column " << c + 1;
        if (!MySql()) {
            // The bytes the table keeps, one a character.
            EXPECT_EQ(taula.at(0).at(2), QVariant(QStringLiteral("Peña «1» nº").toLatin1()));
        }
        if (transaccio)
            connection.Commit();
    }
    EXPECT_FALSE(connection.InTransaction());
}

TEST_P(DbConnectionDbTest, TheRowInserterGivesEachRowsGeneratedKey)
{
    // The two engines make keys in different ways. On Firebird a trigger takes the next number of
    // a generator when the row arrives without a key, and its body contains semicolons, hence the
    // SET TERM lines. MariaDB numbers the column by itself.
    connection.ExecuteScript(Sql("CREATE TABLE G (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20));\r\n"
                                 "CREATE GENERATOR G_ID_GEN;\r\n"
                                 "SET TERM ^ ;\r\n"
                                 "CREATE TRIGGER BI_G_ID FOR G ACTIVE BEFORE INSERT POSITION 0 AS\r\n"
                                 "BEGIN IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(G_ID_GEN, 1); END^\r\n"
                                 "SET TERM ; ^\r\n",
                                 "CREATE TABLE G (ID INTEGER NOT NULL AUTO_INCREMENT PRIMARY KEY, NAME VARCHAR(20))"
                                 " ENGINE = INNODB;\r\n"));
    QList<qint64> claus;
    connection.StartTransaction();
    {
        // The fourth argument names the generated column. With it, Add returns the new row's key
        // at once, before Finish.
        DbRowInserter inserter(connection, QStringLiteral("G"), {QStringLiteral("NAME")}, QStringLiteral("ID"));
        for (int i = 0; i < 50; ++i) {
            // Every tenth by an INSERT of its own between them: the keys go on from it.
            if (i % 10 == 5) {
                QVariantList fila;
                // RETURNING is added where the connection says an insert can give values back;
                // otherwise the insert runs plain. The keys of these rows are not compared, as
                // their names begin with "aparte" and are passed over below.
                connection.ExecSQLReturningPositional(
                    QStringLiteral("INSERT INTO G (NAME) VALUES (?)") +
                        (connection.InsertReturns() ? QStringLiteral(" RETURNING ID") : QString()),
                    {QStringLiteral("aparte %1").arg(i)}, fila);
                continue;
            }
            // Every seventh name is NULL, starting with the very first row, so a missing value
            // must not keep a row from getting its key.
            const QVariant clau = inserter.Add(QVariantList{i % 7 == 0 ? QVariant() : QVariant(QStringLiteral("Núñez %1").arg(i))});
            ASSERT_TRUE(clau.isValid()) << i;
            claus << clau.toLongLong();
        }
        inserter.Finish();
    }
    connection.Commit();
    // Of the fifty rounds, those numbered 5, 15, 25, 35 and 45 went through a statement of their
    // own, which leaves 45.
    ASSERT_EQ(claus.size(), 45);
    auto query = connection.Open(QStringLiteral("SELECT ID, NAME FROM G ORDER BY ID"));
    QList<qint64> desades;
    QStringList noms;
    while (query->Next()) {
        if (query->Value(1).toString().startsWith(QLatin1String("aparte")))
            continue;
        desades << query->Value(0).toLongLong();
        noms << query->Value(1).toString();
    }
    // The rows are read by key, and the keys were collected as the rows were added. Equal lists
    // mean that each key returned belongs to a stored row and that keys follow the order of
    // adding.
    EXPECT_EQ(desades, claus);
    ASSERT_EQ(noms.size(), 45);
    EXPECT_EQ(noms.at(0), QString());
    EXPECT_EQ(noms.at(1), QStringLiteral("Núñez 1"));
    for (int i = 1; i < claus.size(); ++i)
        EXPECT_GT(claus.at(i), claus.at(i - 1));
}

TEST_P(DbConnectionDbTest, ARowTheEngineRefusesUndoesEveryRowOfTheInserter)
{
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (5)"));
    const QStringList columnes = {QStringLiteral("ID"), QStringLiteral("V")};
    struct Refusal {
        const char* name;
        QVariantList row;
        DbErrorKind kind;
    };
    // Row 5 is already in the table, 21 letters are one more than V holds, and the last row has no
    // key although the column demands one. Just the first has a kind of its own; the others come
    // as ekOther.
    const Refusal refusals[] = {
        {"duplicate key", {5, QStringLiteral("cinco")}, ekUKViolated},
        {"text longer than its column", {50, QStringLiteral("Ñ").repeated(21)}, ekOther},
        {"missing key", {QVariant(), QStringLiteral("sin clave")}, ekOther},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        connection.StartTransaction();
        connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (6)"));
        DbRowInserter inserter(connection, QStringLiteral("T"), columnes);
        for (int id = 10; id < 20; ++id)
            inserter.Add(QVariantList{id, QStringLiteral("fila %1").arg(id)});
        // The refusal may come from Add or only from Finish, when rows held back reach the engine,
        // so both calls are inside the block and either may throw.
        try {
            inserter.Add(refusal.row);
            inserter.Finish();
            ADD_FAILURE() << "the row was accepted";
        } catch (const DbEngineError& error) {
            EXPECT_EQ(error.Kind(), refusal.kind);
            EXPECT_FALSE(error.Missatge().isEmpty());
            EXPECT_EQ(connection.LastError().Message, error.Missatge());
        }
        // The transaction goes on, with what it held before the inserter.
        EXPECT_TRUE(connection.InTransaction());
        // Row 5 from before the loop and row 6 from this transaction. The ten good rows, 10 to 19,
        // are gone with the refused one.
        EXPECT_EQ(Count(), 2);
        // After a refusal the inserter takes no more rows, even a good one, since those before it
        // have been undone.
        EXPECT_THROW(inserter.Add(QVariantList{30, QStringLiteral("otra")}), DbEngineError);
        // The inserter still exists here and is destroyed at the end of the loop's body, so its
        // destructor runs when the transaction is already over.
        connection.Rollback();
        EXPECT_EQ(Count(), 1);
    }

    // One left unfinished undoes its rows too; without a transaction there is none.
    connection.StartTransaction();
    {
        DbRowInserter inserter(connection, QStringLiteral("T"), columnes);
        inserter.Add(QVariantList{40, QStringLiteral("cuarenta")});
    }
    // Counted inside the transaction that is still open: the row was undone by the inserter's own
    // end and not by a rollback.
    EXPECT_EQ(Count(), 1);
    connection.Commit();
    EXPECT_THROW(DbRowInserter(connection, QStringLiteral("T"), columnes), DbEngineError);
}

TEST_P(DbConnectionDbTest, TheLastEngineErrorIsKeptWithItsStatement)
{
    EXPECT_FALSE(connection.LastError().IsSet());
    const QString refused = QStringLiteral("SELECT * FROM NO_TABLE");
    EXPECT_THROW(connection.Open(refused), DbEngineError);
    EXPECT_EQ(connection.LastError().Kind, ekObjNotExists);
    // The text is kept as the caller wrote it, so it can be compared directly.
    EXPECT_EQ(connection.LastError().Statement, refused);
    EXPECT_EQ(connection.LastError().EngineCode, MySql() ? 1146 : isc_dsql_error);

    // In a script, the statement that failed, not the script.
    const QString duplicate = QStringLiteral("INSERT INTO T (ID) VALUES (5)");
    // The same insert twice: the first run succeeds and the second meets its duplicate. The
    // statement kept is the one without terminator or line end, as the splitter gives it.
    EXPECT_THROW(connection.ExecuteScript(duplicate + QStringLiteral(";\r\n") + duplicate + QStringLiteral(";\r\n")),
                 DbEngineError);
    EXPECT_EQ(connection.LastError().Kind, ekUKViolated);
    EXPECT_EQ(connection.LastError().Statement, duplicate);
    EXPECT_FALSE(connection.LastError().Message.isEmpty());
    // A later success keeps it, for whoever asks why the step failed.
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(connection.LastError().Statement, duplicate);

    // An insert that gives its row back is refused by the statement that runs it.
    connection.ExecSQL(duplicate);
    const QString returning = QStringLiteral("INSERT INTO T (ID) VALUES (:ID) RETURNING ID");
    // The duplicate must be reported by Open itself and not later by Next, so a caller who never
    // reads the row still learns of it.
    EXPECT_THROW(connection.Open(returning, DbParams({{"ID", 5}})), DbEngineError);
    EXPECT_EQ(connection.LastError().Kind, ekUKViolated);
    // The kept text still has its :ID, not the positional marker it is turned into before running.
    EXPECT_EQ(connection.LastError().Statement, returning);
    auto inserted = connection.Open(returning, DbParams({{"ID", 6}}));
    ASSERT_TRUE(inserted->Next());
    EXPECT_EQ(inserted->Value(0), QVariant(qint64(6)));
}

TEST_P(DbConnectionDbTest, NoWaitTransactionFailsAtOnceOnALockedRow)
{
    // Run outside a transaction, so it is committed on its own and the second connection can see
    // the row it is to fight over.
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    DbConnection other;
    other.Params() = connection.Params();
    other.Connect();
    connection.StartTransaction();
    connection.ExecSQL(QStringLiteral("UPDATE T SET V = 'A' WHERE ID = 1"));
    // True asks for a transaction that does not wait. The lock's holder is committed further down
    // in this same thread, so a waiting transaction would be stuck here until the engine gave up.
    other.StartTransaction(true);
    QElapsedTimer timer;
    timer.start();
    try {
        other.ExecSQL(QStringLiteral("UPDATE T SET V = 'B' WHERE ID = 1"));
        ADD_FAILURE() << "the row was not locked";
    } catch (const DbEngineError& error) {
        EXPECT_EQ(error.Kind(), ekRecordLocked);
    }
    EXPECT_LT(timer.elapsed(), 2000);
    other.Rollback();
    connection.Commit();

    // The next transaction waits again as usual.
    other.StartTransaction();
    // The lock is gone after the commit above, and an ordinary transaction updates the one row.
    EXPECT_EQ(other.ExecSQL(QStringLiteral("UPDATE T SET V = 'C' WHERE ID = 1")), 1);
    other.Commit();
}

TEST_P(DbConnectionDbTest, WaitTransactionCommitsWhatIsOpenAndStartsAnotherOne)
{
    tM72DadesDeThread context;
    // Without a transaction open, and with one holding a row.
    context.StartTransactionWait(connection);
    ASSERT_TRUE(connection.InTransaction());
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (30)"));
    // Called with row 30 still uncommitted. This call commits it and opens a new transaction,
    // which is why the rollback below takes row 31 alone.
    context.StartTransactionWait(connection);
    ASSERT_TRUE(connection.InTransaction());

    // Read committed and waiting; on Firebird without record versions.
    auto query = connection.Open(Sql("SELECT MON$ISOLATION_MODE, MON$LOCK_TIMEOUT FROM MON$TRANSACTIONS"
                                     " WHERE MON$TRANSACTION_ID = CURRENT_TRANSACTION",
                                     "SELECT @@SESSION.tx_isolation, @@in_transaction"));
    ASSERT_TRUE(query->Next());
    if (MySql()) {
        EXPECT_EQ(query->Value(0), QVariant(QStringLiteral("READ-COMMITTED")));
        EXPECT_EQ(query->Value(1).toLongLong(), 1);
    } else {
        constexpr qint64 readCommittedNoRecordVersion = 3;
        constexpr qint64 waitsForever = -1;
        EXPECT_EQ(query->Value(0).toLongLong(), readCommittedNoRecordVersion);
        EXPECT_EQ(query->Value(1).toLongLong(), waitsForever);
    }
    // The result is closed before its transaction is used further and ended.
    query.reset();

    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID) VALUES (31)"));
    connection.Rollback();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Count(QStringLiteral("WHERE ID = 30")), 1);
}

// A reader in the waiting transaction does not read past a row that another transaction
// has changed: it waits for that one to commit and reads the new value.
TEST_P(DbConnectionDbTest, WaitTransactionReadsAChangedRowOnceItsWriterEnds)
{
    if (MySql())
        GTEST_SKIP() << "InnoDB reads the last committed version without waiting";
    connection.ExecSQL(QStringLiteral("INSERT INTO T (ID, V) VALUES (1, 'ANTES')"));
    DbConnection writer;
    writer.Params() = connection.Params();
    writer.Connect();
    writer.StartTransaction();
    writer.ExecSQL(QStringLiteral("UPDATE T SET V = 'DESPUES' WHERE ID = 1"));

    DbConnection reader;
    reader.Params() = connection.Params();
    reader.Connect();
    // Asked now because the reader's connection will be busy in its own thread later. The query
    // lives inside the lambda, so it is closed before the waiting transaction starts.
    const qint64 readerAttachment = [&] {
        auto query = reader.Open(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
        return query->Next() ? query->Value(0).toLongLong() : -1;
    }();
    tM72DadesDeThread context;
    context.StartTransactionWait(reader);

    std::atomic<bool> ended{false};
    QVariant read;
    // An exception that left the thread's function would end the whole process, so it is carried
    // over and checked after the join. read and failure need no lock, because they are looked at
    // only once the join has ended the thread.
    std::exception_ptr failure;
    std::thread readerThread([&] {
        try {
            auto query = reader.Open(QStringLiteral("SELECT V FROM T WHERE ID = 1"));
            if (query->Next())
                read = query->Value(0);
        } catch (...) {
            failure = std::current_exception();
        }
        ended = true;
    });
    // The monitoring tables show the reader's statement running while it waits.
    bool waiting = false;
    // Stops as soon as the reader is seen at work, or has ended without waiting, and in any case
    // after 20,000 looks. Firebird's monitoring tables keep one picture for a whole transaction;
    // this connection has none open, so each look gets a new one.
    for (int check = 0; check < 20000 && !ended && !waiting; ++check) {
        auto query = connection.Open(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS"
                                                    " WHERE MON$ATTACHMENT_ID = :A AND MON$STATE = 1"),
                                     DbParams({{"A", readerAttachment}}));
        waiting = query->Next() && query->Value(0).toLongLong() > 0;
    }
    // The reader cannot go on before this commit, so joining first would leave both waiting for
    // each other.
    writer.Commit();
    readerThread.join();
    reader.Commit();
    ASSERT_FALSE(failure);
    // Without this check the reader might simply have started after the commit, and the new value
    // alone would not show that it waited.
    EXPECT_TRUE(waiting);
    EXPECT_EQ(read, QVariant(QStringLiteral("DESPUES")));
}

// Field types come from the columns' declarations, not from the values of the first row.
TEST_P(DbConnectionDbTest, ColumnTypesComeFromTheDeclarations)
{
    connection.ExecuteScript(Sql("CREATE TABLE Q (ID INTEGER NOT NULL, C CHAR(40), V VARCHAR(20),"
                                 " N NUMERIC(15,2), S SMALLINT, B BIGINT, D DATE, H TIME, TS TIMESTAMP,"
                                 " M BLOB SUB_TYPE TEXT, X BLOB SUB_TYPE BINARY, R DOUBLE PRECISION);",
                                 "CREATE TABLE Q (ID INTEGER NOT NULL, C CHAR(40), V VARCHAR(20),"
                                 " N DECIMAL(15,2), S SMALLINT, B BIGINT, D DATE, H TIME, TS DATETIME,"
                                 " M LONGTEXT, X LONGBLOB, R DOUBLE);"));
    connection.ExecSQL(QStringLiteral("INSERT INTO Q (ID) VALUES (1)"));
    connection.ExecSQL(QStringLiteral("INSERT INTO Q (ID, C, V) VALUES (2, 'AB', 'XY')"));
    // Ordered by key so that the row of NULLs comes first and the one with texts second.
    auto query = connection.Open(QStringLiteral("SELECT ID, C, V, N, S, B, D, H, TS, M, X, R FROM Q ORDER BY ID"));

    // What a column must give at two levels: kind, size and scale from the query, then tipus and
    // decimals from the field definition made out of it. The size depends on the engine for N
    // alone: NUMERIC(15,2) gives 18 on Firebird and 15 on MariaDB.
    struct Case {
        const char* column;
        DbColumnKind kind;
        int firebirdSize;
        int mySqlSize;
        int scale;
        tM72TipusDada tipus;
        // Not the column's scale: N has scale 2 and R has 0, yet both definitions carry 4
        // decimals, while whole numbers carry none.
        quint8 decimals;
    };
    const Case cases[] = {
        {"ID", DbColumnKind::Integer, 9, 9, 0, tNumeric, 0},
        {"C", DbColumnKind::Text, 40, 40, 0, tCaracter, 0},
        {"V", DbColumnKind::Text, 20, 20, 0, tCaracter, 0},
        {"N", DbColumnKind::Decimal, 18, 15, 2, tNumeric, 4},
        {"S", DbColumnKind::Integer, 4, 4, 0, tNumeric, 0},
        {"B", DbColumnKind::Integer, 18, 18, 0, tNumeric, 0},
        {"D", DbColumnKind::Date, 10, 10, 0, tData, 0},
        {"H", DbColumnKind::Time, 8, 8, 0, tHora, 0},
        {"TS", DbColumnKind::Timestamp, 19, 19, 0, tDataHora, 0},
        {"M", DbColumnKind::Memo, 0, 0, 0, tMemorandum, 0},
        {"X", DbColumnKind::Blob, 0, 0, 0, tMemorandum, 0},
        {"R", DbColumnKind::Float, 15, 15, 0, tNumeric, 4},
    };
    // The loops pair columns and cases by position, so the select list and the cases must keep the
    // same order and length.
    ASSERT_EQ(query->FieldCount(), int(std::size(cases)));
    // Known before the first row.
    for (int i = 0; i < query->FieldCount(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.column);
        const DbColumnType type = query->FieldType(i);
        EXPECT_EQ(type.Kind, c.kind);
        EXPECT_EQ(type.Size, MySql() ? c.mySqlSize : c.firebirdSize);
        EXPECT_EQ(type.Scale, c.scale);
    }

    // The first row holds NULLs and nothing of C's length.
    ASSERT_TRUE(query->Next());
    ASSERT_FALSE(query->Value("C").isValid());
    tM72DefinicioCamps camps;
    AfegeixDefinicioCampsDeQuery(camps, *query, false);
    ASSERT_EQ(camps.Count(), int(std::size(cases)));
    for (int i = 0; i < camps.Count(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.column);
        EXPECT_EQ(camps[i]->NomCamp, QString::fromLatin1(c.column));
        EXPECT_EQ(camps[i]->Tipus, c.tipus);
        EXPECT_EQ(camps[i]->Longitud, MySql() ? c.mySqlSize : c.firebirdSize);
        EXPECT_EQ(camps[i]->Decimals, c.decimals);
    }
    // On a row holding "AB" the CHAR(40) column is still 40 long.
    ASSERT_TRUE(query->Next());
    ASSERT_EQ(query->Value("C"), QVariant(QStringLiteral("AB")));
    tM72DefinicioCamps segona;
    AfegeixDefinicioCampsDeQuery(segona, *query, false);
    // Index 1 is C. Its length stays the declared 40 although the current row holds two letters.
    EXPECT_EQ(segona[1]->Longitud, 40);
}

TEST_P(DbConnectionDbTest, DropDatabaseIsRefusedWhileAnotherConnectionUsesIt)
{
    DbConnection other;
    other.Params() = connection.Params();
    other.Connect();
    // The statement gives no name and so means the database in use. MariaDB demands a name and
    // does not by itself refuse to drop a database that others have open, so there both the name
    // and the refusal have to come from the connection layer.
    EXPECT_THROW(connection.ExecuteScript(QStringLiteral("DROP DATABASE")), DbEngineError);
    other.Disconnect();
    connection.Disconnect();
    connection.Connect();
    connection.ExecuteScript(QStringLiteral("DROP DATABASE"));
    // Dropping the database ends the connection to it as well; the check below then confirms that
    // the database itself is gone.
    EXPECT_FALSE(connection.Connected());
    if (MySql())
        EXPECT_TRUE(mysql.Databases().isEmpty());
    else
        EXPECT_FALSE(QFileInfo::exists(root.file("T.GDB")));
}

TEST_P(DbConnectionDbTest, UnreachableServerAnswersAtOnce)
{
    DbConnection remote;
    // Both forms point at port 1 of the local machine, where no server is expected to listen.
    // Firebird takes the port after a slash in the server's name, MariaDB as a parameter of its
    // own.
    if (MySql())
        remote.Params() = {QStringLiteral("DriverID=MySQL"), QStringLiteral("Server=127.0.0.1"), QStringLiteral("Port=1"),
                           QStringLiteral("Protocol=TCPIP"), QStringLiteral("Database=none"),
                           QStringLiteral("User_Name=x"), QStringLiteral("Password=x")};
    else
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
        EXPECT_EQ(remote.LastError().Message, error.Missatge());
    }
    EXPECT_LT(timer.elapsed(), 6000);
    EXPECT_FALSE(remote.Connected());
    EXPECT_EQ(remote.LastError().Kind, ekServerGone);
    // The failure came while connecting, before any statement, so the error is kept with its kind
    // and message but no text of SQL.
    EXPECT_TRUE(remote.LastError().Statement.isEmpty());
}

}  // namespace
