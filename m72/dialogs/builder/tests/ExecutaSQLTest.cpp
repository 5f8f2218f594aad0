/*
 * Exercises the position finder for engine messages, the paged test query and read-only
 * transactions. The fixture builds a fresh PROVA table of 250 numbered rows, and each
 * parameterised test runs once on Firebird and once on MariaDB. The expected page sizes, first
 * rows and counts all follow from those 250 rows, so changing the fill loop means changing them
 * too.
 */
#include "M72.ConstructorExpressions.ExecutaSQL.h"

#include "FirebirdFixture.h"
#include "MariaDbFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Positions count from 1, and 0 means that the message gives no usable position.
TEST(PosicioErrorSQL, LineAndColumnOfTheMessage)
{
    const QString text = QStringLiteral("SELECT *\r\nFROM TXEMP\r\nWHERE");
    const struct {
        const char* missatge;
        int posicio;
    } casos[] = {
        {"Token unknown - line 2, column 5", 15},
        {"Dynamic SQL Error -Token unknown - line 1, column 1", 1},
        {"Column unknown - line 3, column 2", 24},
        {"error near 'X' at line 2", 0},
        {"Table unknown column 4", 0},
        {"Token unknown - line 9, column 3", int(text.size()) + 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.missatge);
        EXPECT_EQ(PosicioErrorSQL(QString::fromLatin1(c.missatge), text), c.posicio);
    }
}

// The test query on an embedded Firebird file and on the private MariaDB server.
class ConsultaProvaDb : public FirebirdTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        const QString taules = QStringLiteral("CREATE TABLE PROVA (P_NUM INTEGER NOT NULL PRIMARY KEY, P_NOM VARCHAR(20));\r\n");
        if (GetParam()) {
            TAXORA_REQUIRE_MARIADB();
            connexio.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("Q"));
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix()
                                   + QStringLiteral("Q` DEFAULT CHARACTER SET utf8 COLLATE utf8_spanish_ci;\r\n") + taules);
        } else {
            connexio.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("Q.GDB"),
                                 QStringLiteral("User_Name=SYSDBA")};
            connexio.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("Q.GDB")
                                   + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + taules);
        }
        // One transaction holds the 250 inserts, and the commit makes them visible to the second
        // connection that a test opens.
        connexio.StartTransaction();
        for (int i = 1; i <= 250; ++i)
            connexio.ExecSQLPositional(QStringLiteral("INSERT INTO PROVA VALUES (?, ?)"),
                                       {i, QStringLiteral("FILA %1").arg(i)});
        connexio.Commit();
    }

    // The condition is pasted as it stands after WHERE. The result -1 marks a missing row, so it
    // can't be confused with a count of 0.
    int Compta(const QString& parCondicio)
    {
        auto q = connexio.Open(QStringLiteral("SELECT COUNT(*) FROM PROVA WHERE ") + parCondicio);
        return q->Next() ? q->Value(0).toInt() : -1;
    }
    int Files() { return Compta(QStringLiteral("1=1")); }

    // Declared before connexio and so destroyed after it: the connection goes away first.
    MariaDbCaseDatabases mysql;
    DbConnection connexio;
};

INSTANTIATE_TEST_SUITE_P(Engines, ConsultaProvaDb, ::testing::Values(false, true),
                         [](const auto& parInfo) { return parInfo.param ? "MariaDB" : "Firebird"; });

TEST_P(ConsultaProvaDb, PagesOfAHundredRows)
{
    // An empty result still has a first page, with 0 rows. Exactly 100 rows make one page with no
    // next one, so a full page alone must not announce another.
    const struct {
        const char* condicio;
        QList<int> filesPerPagina;
    } casos[] = {{"P_NUM > 250", {0}}, {"P_NUM <= 100", {100}}, {"1=1", {100, 100, 50}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.condicio);
        tM72ConsultaProvaSQL consulta(connexio, QStringLiteral("SELECT P_NUM, P_NOM FROM PROVA WHERE ")
                                                    + QString::fromLatin1(c.condicio) + QStringLiteral(" ORDER BY P_NUM"));
        // The titles are there as soon as the query is constructed, before a page is asked for.
        EXPECT_EQ(consulta.Titols, (QStringList{"P_NUM", "P_NOM"}));
        for (int p = 0; p < c.filesPerPagina.size(); ++p) {
            consulta.MostraPagina(true);
            EXPECT_EQ(consulta.PaginaResultat, p + 1);
            EXPECT_EQ(consulta.Files.size(), c.filesPerPagina.at(p));
            // P_NUM runs without gaps from 1, so page index 1 must begin with row 1 * 100 + 1 =
            // 101.
            if (!consulta.Files.isEmpty())
                EXPECT_EQ(consulta.Files.first(), (QStringList{QString::number(p * 100 + 1), QStringLiteral("FILA %1").arg(p * 100 + 1)}));
            EXPECT_EQ(consulta.HiHaSeguent(), p + 1 < c.filesPerPagina.size());
            EXPECT_EQ(consulta.HiHaAnterior(), p > 0);
        }
    }
    // Three steps forward and one back must land on page 2, with its rows loaded again from 101.
    tM72ConsultaProvaSQL consulta(connexio, QStringLiteral("SELECT P_NUM FROM PROVA ORDER BY P_NUM"));
    consulta.MostraPagina(true);
    consulta.MostraPagina(true);
    consulta.MostraPagina(true);
    consulta.MostraPagina(false);
    EXPECT_EQ(consulta.PaginaResultat, 2);
    EXPECT_EQ(consulta.Files.first().first(), QStringLiteral("101"));
}

TEST_P(ConsultaProvaDb, TheTestQueryCannotWrite)
{
    // A statement that is not a query is refused by the engine and changes nothing.
    EXPECT_THROW(tM72ConsultaProvaSQL(connexio, QStringLiteral("DELETE FROM PROVA")), DbEngineError);
    // An unknown column already fails in the constructor, not at the first page.
    EXPECT_THROW(tM72ConsultaProvaSQL(connexio, QStringLiteral("SELECT NOEXISTE FROM PROVA")), DbEngineError);
    EXPECT_EQ(Files(), 250);

    // The layer's read-only transaction refuses writes on both engines.
    DbConnection lectura;
    lectura.Params() = connexio.Params();
    lectura.Connect();
    lectura.StartTransactionReadOnly();
    EXPECT_THROW(lectura.ExecSQL(QStringLiteral("UPDATE PROVA SET P_NOM = 'X'")), DbEngineError);
    EXPECT_THROW(lectura.ExecSQL(QStringLiteral("INSERT INTO PROVA VALUES (999, 'X')")), DbEngineError);
    lectura.Rollback();
    lectura.Disconnect();
    // Counted through the fixture's own connection, so it shows what was really stored.
    EXPECT_EQ(Files(), 250);
    EXPECT_EQ(Compta(QStringLiteral("P_NOM = 'X'")), 0);
}

}  // namespace
