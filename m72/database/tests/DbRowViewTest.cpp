/*
 * Checks that reading a row through DbRowView gives the same values as the query's own variants,
 * on both database engines. The fixture creates one table with the same columns on either engine,
 * and the tests insert rows and read them all once as lists of QVariant. They then open the same
 * select again, step a view over it and compare each row with the list at the same position. The
 * second test also runs another statement and ends the transaction while the view stands on a row.
 */
#include "DbConnection.h"
#include "DbRowView.h"
#include "DbTransactionScope.h"
#include "FirebirdFixture.h"
#include "MariaDbFixture.h"
#include "Money.h"

#include <QDateTime>

#include <numeric>
#include <vector>

namespace {

// A table of every kind the rows hold, on an embedded Firebird file and on a database of the
// private MariaDB server. Texts are UTF-8 on both.
class DbRowViewTest : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    void SetUp() override
    {
        if (MySql()) {
            TAXORA_REQUIRE_MARIADB();
            connection.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("V"));
            // Column names and order match the Firebird table below, so Insert and cSelect serve
            // both engines. DATETIME(3) is needed for the milliseconds in TS: a plain DATETIME
            // would lose the .345 of 10:11:12.345.
            connection.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix()
                                     + QStringLiteral("V` DEFAULT CHARACTER SET utf8mb4;\r\n"
                                                      "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, SM SMALLINT,"
                                                      " BIG BIGINT, A2 DECIMAL(15,2), A4 DECIMAL(18,4), N0 DECIMAL(15,0),"
                                                      " C CHAR(10), V VARCHAR(300), MEMO LONGTEXT, BIN LONGBLOB, D DATE,"
                                                      " TS DATETIME(3), R DOUBLE) ENGINE = INNODB;\r\n"));
            return;
        }
        connection.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("V.GDB"),
                               QStringLiteral("User_Name=SYSDBA")};
        connection.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("V.GDB")
                                 + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET UTF8;\r\n"
                                                  "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, SM SMALLINT,"
                                                  " BIG BIGINT, A2 NUMERIC(15,2), A4 NUMERIC(18,4), N0 NUMERIC(15,0),"
                                                  " C CHAR(10), V VARCHAR(300), MEMO BLOB SUB_TYPE TEXT,"
                                                  " BIN BLOB SUB_TYPE BINARY, D DATE, TS TIMESTAMP, R DOUBLE PRECISION);\r\n"));
    }

    static bool MySql() { return GetParam() == te_MySql; }

    // Builds a positional INSERT in which column names, question marks and values grow in step,
    // with ID first. Insert(1, {}) gives "INSERT INTO T (ID) VALUES (?)", and one SM pair makes it
    // "(ID,SM) VALUES (?,?)". Columns left out are stored as NULL, which the tests rely on.
    void Insert(int parId, std::initializer_list<std::pair<QString, QVariant>> parValues)
    {
        QStringList columns{QStringLiteral("ID")}, marks{QStringLiteral("?")};
        QVariantList values{parId};
        for (const auto& [column, value] : parValues) {
            columns << column;
            marks << QStringLiteral("?");
            values << value;
        }
        connection.ExecSQLPositional(QStringLiteral("INSERT INTO T (") + columns.join(u',') + QStringLiteral(") VALUES (")
                                         + marks.join(u',') + u')',
                                     values);
    }

    // The rows as the query's values give them.
    QList<QVariantList> Rows(const QString& parSQL)
    {
        QList<QVariantList> rows;
        auto query = connection.Open(parSQL);
        while (query->Next())
            rows << query->Values();
        return rows;
    }

    // Declared before the connection, so it is destroyed after it: members go in reverse order.
    MariaDbCaseDatabases mysql;
    DbConnection connection;
};

INSTANTIATE_TEST_SUITE_P(Engines, DbRowViewTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& info) { return std::string(info.param == te_MySql ? "MySql" : "FireBird"); });

// The tests address columns by their place in this list: ID is 0, A2 is 3, C is 6, BIN is 9 and R
// is 12. Reordering it breaks those numbers. ORDER BY ID makes separate runs line up row by row.
const QString cSelect = QStringLiteral("SELECT ID, SM, BIG, A2, A4, N0, C, V, MEMO, BIN, D, TS, R FROM T ORDER BY ID");

bool Same(const QVariant& parA, const QVariant& parB)
{
    // QVariant's own comparison can treat an int 5 and a qlonglong 5 as equal, so the types are
    // compared first. Two invalid variants, that is two NULLs, count as the same.
    if (parA.metaType() != parB.metaType())
        return false;
    if (parA.metaType() == QMetaType::fromType<Money>())
        return parA.value<Money>() == parB.value<Money>();
    return parA == parB;
}

// Each typed reading of the view's current row against the value the query gives.
void ExpectAsValues(const DbRowView& parView, const QVariantList& parExpected)
{
    // Guards the at(i) calls below. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    ASSERT_EQ(parView.Count(), parExpected.size());
    std::vector<int> columns(std::size_t(parView.Count()));
    std::iota(columns.begin(), columns.end(), 0);
    // Prefilled with a kind and value that no NULL, integer or amount cell matches, so such a cell
    // left unfilled by Cells fails below.
    std::vector<DbCell> cells(columns.size(), DbCell{DbCell::Other, -1});
    parView.Cells(columns, cells.data());
    for (int i = 0; i < parView.Count(); ++i) {
        SCOPED_TRACE(i);
        const QVariant& expected = parExpected.at(i);
        EXPECT_TRUE(Same(parView.Value(i), expected)) << parView.Value(i).toString().toStdString();
        EXPECT_EQ(parView.IsNull(i), !expected.isValid());
        const auto integer = parView.Integer(i);
        // Presence is checked in both directions: a reader must answer for its own kind and give
        // nothing for another kind or for NULL. The readers below follow the same rule.
        EXPECT_EQ(integer.has_value(), expected.typeId() == QMetaType::LongLong);
        if (integer) {
            EXPECT_EQ(*integer, expected.toLongLong());
        }
        const auto amount = parView.Amount(i);
        EXPECT_EQ(amount.has_value(), expected.metaType() == QMetaType::fromType<Money>());
        if (amount) {
            EXPECT_EQ(amount->units(), expected.value<Money>().units());
        }
        const auto text = parView.Utf8(i);
        EXPECT_EQ(text.has_value(), expected.typeId() == QMetaType::QString);
        if (text) {
            EXPECT_EQ(QString::fromUtf8(*text), expected.toString());
        }
        const auto bytes = parView.Bytes(i);
        EXPECT_EQ(bytes.has_value(), expected.typeId() == QMetaType::QByteArray);
        if (bytes) {
            EXPECT_EQ(bytes->toByteArray(), expected.toByteArray());
        }
        const DbCell& cell = cells[std::size_t(i)];
        // NULL is tested first, because an invalid variant matches neither typed branch and would
        // end up expected as Other. For Null and Other only the kind is checked, not the cell's
        // Value.
        if (!expected.isValid()) {
            EXPECT_EQ(cell.Is, DbCell::Null);
        } else if (expected.typeId() == QMetaType::LongLong) {
            EXPECT_EQ(cell.Is, DbCell::Integer);
            EXPECT_EQ(cell.Value, expected.toLongLong());
        } else if (expected.metaType() == QMetaType::fromType<Money>()) {
            EXPECT_EQ(cell.Is, DbCell::Amount);
            EXPECT_EQ(cell.Value, expected.value<Money>().units());
        } else {
            EXPECT_EQ(cell.Is, DbCell::Other);
        }
        const auto date = parView.Date(i);
        EXPECT_EQ(date.has_value(), expected.typeId() == QMetaType::QDate);
        if (date) {
            EXPECT_EQ(*date, expected.toDate());
        }
    }
}

TEST_P(DbRowViewTest, EveryKindReadsAsTheQueryGivesIt)
{
    const QString llarg = QString(300, QChar(0xE9));  // 600 bytes in UTF-8, beyond a bound buffer
    Insert(1, {});
    // Values chosen at the edges. BIG is -(2^53 + 1), which a double would round to
    // -9007199254740992. A2 uses all 15 digits of its column and A4 all 18. BIN gives its length
    // of 4 explicitly, since it begins with a zero byte.
    Insert(2, {{"SM", -7},
               {"BIG", Q_INT64_C(-9007199254740993)},
               {"A2", Money::fromString(u"-9876543210987.65").toVariant()},
               {"A4", Money::fromString(u"-12345678901234.5678").toVariant()},
               {"N0", Q_INT64_C(-123456789012345)},
               {"C", QStringLiteral("Ñandú €")},
               {"V", llarg},
               {"MEMO", QStringLiteral("línea 1\r\nlínea 2")},
               {"BIN", QByteArray("\x00\x01\xFF ", 4)},
               {"D", QDate(2018, 12, 31)},
               {"TS", QDateTime(QDate(2018, 3, 5), QTime(10, 11, 12, 345))},
               {"R", 0.5}});
    // Zeros must stay distinct from NULL, and blanks at the start or end of a text must survive.
    // BIN, TS and R are left out, so they turn NULL right after a row that had values.
    Insert(3, {{"SM", 0},
               {"BIG", 0},
               {"A2", Money().toVariant()},
               {"A4", Money::fromString(u"0.0001").toVariant()},
               {"N0", 0},
               {"C", QStringLiteral("  AB")},
               {"V", QStringLiteral("AB  ")},
               {"MEMO", QString()},
               {"D", QDate(1900, 1, 1)}});
    // NULLs again past the first row (which a MariaDB result reads ahead as values).
    Insert(4, {});
    const QList<QVariantList> expected = Rows(cSelect);
    // Without this, an empty result would let the loop below pass with nothing compared.
    ASSERT_EQ(expected.size(), 4);

    auto query = connection.Open(cSelect);
    const auto view = DbRowView::Of(*query);
    for (const QVariantList& row : expected) {
        SCOPED_TRACE(row.at(0).toInt());
        ASSERT_TRUE(view->Next());
        ExpectAsValues(*view, row);
    }
    EXPECT_FALSE(view->Next());

    // What the row holds, as each kind reads it.
    auto again = connection.Open(cSelect);
    // The pass above compares two readings of the same data, so an error common to both would go
    // unseen. This one compares with literals.
    const auto typed = DbRowView::Of(*again);
    ASSERT_TRUE(typed->Next());
    // Starts at 1 because ID is the primary key and holds a value in every row.
    for (int i = 1; i < typed->Count(); ++i)
        EXPECT_TRUE(typed->IsNull(i)) << i;
    ASSERT_TRUE(typed->Next());
    EXPECT_EQ(typed->Integer(1), qint64(-7));
    EXPECT_EQ(typed->Integer(2), Q_INT64_C(-9007199254740993));
    EXPECT_EQ(typed->Amount(3), Money::fromString(u"-9876543210987.65"));
    EXPECT_EQ(typed->Amount(4), Money::fromString(u"-12345678901234.5678"));
    EXPECT_EQ(typed->Integer(5), Q_INT64_C(-123456789012345));
    EXPECT_EQ(QString::fromUtf8(typed->Utf8(6).value()), QStringLiteral("Ñandú €"));
    EXPECT_EQ(QString::fromUtf8(typed->Utf8(7).value()), llarg);
    EXPECT_EQ(typed->Bytes(9).value().toByteArray(), QByteArray("\x00\x01\xFF ", 4));
    EXPECT_EQ(typed->Date(10), QDate(2018, 12, 31));
    // A reader of the wrong kind gives no value instead of converting: BIG is no amount, A2 no
    // integer and BIN no text.
    EXPECT_FALSE(typed->Amount(2));
    EXPECT_FALSE(typed->Integer(3));
    EXPECT_FALSE(typed->Utf8(9));
    ASSERT_TRUE(typed->Next());
    // A stored zero is an amount that is present, not an empty optional.
    EXPECT_EQ(typed->Amount(3), Money());
    // CHAR without its filling blanks, VARCHAR as stored.
    EXPECT_EQ(typed->Utf8(6).value(), QByteArrayView("  AB"));
    EXPECT_EQ(typed->Utf8(7).value(), QByteArrayView("AB  "));
    ASSERT_TRUE(typed->Next());
    for (int i = 1; i < typed->Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(typed->IsNull(i));
        EXPECT_FALSE(typed->Integer(i) || typed->Amount(i) || typed->Utf8(i) || typed->Bytes(i) || typed->Date(i));
    }
    EXPECT_FALSE(typed->Next());
}

// A row held while another statement runs on the connection (which makes a MariaDB result read
// its rest into memory) and while the transaction ends keeps its values, and the rows after it
// follow.
TEST_P(DbRowViewTest, ARowHeldWhileOtherStatementsRunKeepsItsValues)
{
    // For id 3 the row holds Money(300), "Ñ3" and 3, so no two rows share values and a row mixed
    // up with its neighbour shows.
    for (int id = 1; id <= 5; ++id)
        Insert(id, {{"A2", Money(qint64(id) * 100).toVariant()}, {"C", QStringLiteral("Ñ%1").arg(id)}, {"BIG", id}});
    const QList<QVariantList> expected = Rows(cSelect);
    ASSERT_EQ(expected.size(), 5);

    DbTransactionScope transaction(connection);
    auto query = connection.Open(cSelect);
    const auto view = DbRowView::Of(*query);
    ASSERT_TRUE(view->Next());
    // The view now stands on the second row, ID 2, which is expected.at(1).
    ASSERT_TRUE(view->Next());
    auto other = connection.Open(QStringLiteral("SELECT COUNT(*) FROM T"));
    ASSERT_TRUE(other->Next());
    EXPECT_EQ(other->Value(0).toLongLong(), 5);
    other.reset();
    // No Next in between: the row already under the view is read after the other statement has run
    // and been released.
    ExpectAsValues(*view, expected.at(1));
    // Reads IDs 3 and 4 only. The fifth row stays unread, so the result is not exhausted when the
    // transaction commits.
    for (int i = 2; i < 4; ++i) {
        ASSERT_TRUE(view->Next());
        ExpectAsValues(*view, expected.at(i));
    }
    transaction.Commit();
    // Still the row with ID 4, read again after the commit without moving the view.
    ExpectAsValues(*view, expected.at(3));
}

}  // namespace
