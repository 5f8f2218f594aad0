// One report scenario on an embedded Firebird file and on the private MariaDB server: alias
// references resolved through the columns' tables, texts of options bound safely, and the
// report's reading leaving no transaction and no change behind.

#include "DocumentStorage.h"
#include "FirebirdFixture.h"
#include "Llistats.Motor.Document.h"
#include "M72.BD.h"
#include "MariaDbFixture.h"
#include "Printers.h"
#include "ChartItem.h"
#include "TextItems.h"

#include <QBuffer>

namespace {

// Each test runs once per engine on a database built anew in SetUp, so rows added by one test are
// not seen by another. SetUp fills the tables; the tests call Connect themselves before they print
// or query.
class ReportDatabaseTest : public FirebirdTest, public ::testing::WithParamInterface<tM72Engine> {
protected:
    void SetUp() override
    {
        const QString tables = QStringLiteral(
            "CREATE TABLE EMP (E_NUM INTEGER NOT NULL PRIMARY KEY, E_NOMBRE VARCHAR(40));\r\n"
            "CREATE TABLE DECL (D_EMPRESA INTEGER NOT NULL, D_MODELO VARCHAR(5), D_IMPORTE NUMERIC(15,2));\r\n");
        const QString rows = QStringLiteral(
            "INSERT INTO EMP VALUES (1, 'Fusteria O''Neil');\r\n"
            "INSERT INTO EMP VALUES (2, 'Ana');\r\n"
            "INSERT INTO DECL VALUES (1, '303', 1234.50);\r\n"
            "INSERT INTO DECL VALUES (1, '111', 10);\r\n"
            "INSERT INTO DECL VALUES (2, '303', 7.25);\r\n");
        // Both branches run the same table and row scripts. Only the connection parameters and the
        // CREATE DATABASE statement, with its character set, differ.
        if (GetParam() == te_MySql) {
            TAXORA_REQUIRE_MARIADB();
            connection.Params() = mysql.Params(mysql.Prefix() + QStringLiteral("R"));
            connection.ExecuteScript(QStringLiteral("CREATE DATABASE `") + mysql.Prefix()
                                     + QStringLiteral("R` DEFAULT CHARACTER SET utf8;\r\n") + tables);
            connection.ExecuteScript(rows);
            return;
        }
        connection.Params() = {QStringLiteral("DriverID=FB"), QStringLiteral("Database=") + root.file("R.GDB"),
                               QStringLiteral("User_Name=SYSDBA")};
        connection.ExecuteScript(QStringLiteral("CREATE DATABASE '") + root.file("R.GDB")
                                 + QStringLiteral("' PAGE_SIZE 4096 DEFAULT CHARACTER SET ISO8859_1;\r\n") + tables);
        connection.ExecuteScript(rows);
    }

    // Declared before the connection and so destroyed after it: the connection is gone before the
    // object that looks after the MariaDB databases.
    MariaDbCaseDatabases mysql;
    DbConnection connection;
};

TEST_P(ReportDatabaseTest, AReportReadsThroughAliasesAndLeavesTheDatabaseAsItWas)
{
    tLLDocument document;
    auto* informe = new tLLInforme(&document);
    // The option holds only the beginning of the stored name, with an apostrophe in it. Two rows
    // are expected, so it must match as a beginning and the apostrophe must not end the literal.
    informe->SQL = QStringLiteral("SELECT e.E_NOMBRE, d.D_MODELO, d.D_IMPORTE FROM EMP AS e JOIN DECL AS d "
                                  "ON d.D_EMPRESA = e.E_NUM WHERE e.E_NOMBRE LIKE [Cliente] ORDER BY d.D_MODELO");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    band->HeightCm = 0.5;
    auto* name = new tLLFormula(band);
    name->Formula = QStringLiteral("e.E_NOMBRE + ' ' + [Cliente]");
    name->AnchuraAlExportar = 30;
    auto* amount = new tLLFormula(band);
    // EMP has two rows, so 2 is added to each amount: 10 gives 12.00 and 1234.50 gives 1236.50.
    amount->Formula = QStringLiteral("d.D_IMPORTE + EXEC_SQLN('SELECT COUNT(*) FROM EMP')");
    amount->TipoCampo = tLLtcpNumerico;
    amount->Decimales = 2;
    amount->LeftCm = 5;
    amount->AnchuraAlExportar = 10;
    auto* refused = new tLLFormula(band);
    // A formula may read through EXEC_SQLN but not write. This one is expected to print 0 on both
    // lines without stopping the report.
    refused->Formula = QStringLiteral("EXEC_SQLN('UPDATE EMP SET E_NUM = E_NUM + 10')");
    refused->TipoCampo = tLLtcpNumerico;
    refused->LeftCm = 9;
    refused->AnchuraAlExportar = 5;

    connection.Connect();
    tM72Opcions options;
    options.fPosaValorOpcio("Cliente", QStringLiteral("Fusteria O'N"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(document.InicialitzaImprimir(&connection, options, &buffer, tLLTDIExportCSV));
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    document.FinalitzaImprimir();
    EXPECT_EQ(buffer.data().toStdString(), "\"Fusteria O'Neil Fusteria O'N\",12.00,0\r\n"
                             "\"Fusteria O'Neil Fusteria O'N\",1236.50,0\r\n");
    EXPECT_FALSE(connection.InTransaction());
    // The update would have turned 1 and 2 into 11 and 12, so a count of 0 above 10 shows that it
    // never took effect.
    auto check = connection.Open(QStringLiteral("SELECT COUNT(*) FROM EMP WHERE E_NUM > 10"));
    ASSERT_TRUE(check->Next());
    EXPECT_EQ(check->Value(0).toLongLong(), 0);
}

// A column's NULL prints nothing, where a stored 0 prints as 0: the formula reads the column.
TEST_P(ReportDatabaseTest, AFieldOverANullAmountPrintsNothingAndOverAZeroPrintsZero)
{
    connection.Connect();
    // Company 3 has no row in EMP and is met only by this report's query. Ordered by model, the
    // lines come as 347, 349 and 390.
    connection.ExecSQL(QStringLiteral("INSERT INTO DECL VALUES (3, '390', NULL)"));
    connection.ExecSQL(QStringLiteral("INSERT INTO DECL VALUES (3, '349', 0)"));
    connection.ExecSQL(QStringLiteral("INSERT INTO DECL VALUES (3, '347', 2.5)"));
    tLLDocument document;
    auto* informe = new tLLInforme(&document);
    informe->SQL = QStringLiteral("SELECT D_MODELO, D_IMPORTE FROM DECL WHERE D_EMPRESA = 3 ORDER BY D_MODELO");
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    band->HeightCm = 0.5;
    auto* model = new tLLFormula(band);
    model->Formula = QStringLiteral("D_MODELO");
    model->AnchuraAlExportar = 5;
    auto* amount = new tLLFormula(band);
    amount->Formula = QStringLiteral("D_IMPORTE");
    amount->TipoCampo = tLLtcpNumerico;
    amount->Decimales = 2;
    amount->LeftCm = 5;
    amount->AnchuraAlExportar = 10;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(document.InicialitzaImprimir(&connection, {}, &buffer, tLLTDIExportCSV));
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir())
        document.ImprimirPlana(n);
    document.FinalitzaImprimir();
    // The null amount leaves its column empty but keeps the comma, so the line has as many columns
    // as the others.
    EXPECT_EQ(buffer.data().toStdString(), "\"347\",2.50\r\n\"349\",0.00\r\n\"390\",\r\n");
}

TEST_P(ReportDatabaseTest, AChartQueryTakesTheReportColumnAsItsParameterForEachRecord)
{
    tLLDocument document;
    auto* informe = new tLLInforme(&document);
    // EMPRESA is only an alias in this query, and it is the third column, index 2 counting from 0.
    // The chart's condition refers to it by that alias.
    informe->SQL = QStringLiteral("SELECT E_NOMBRE, E_NUM + 0 AS NUMERO, E_NUM AS EMPRESA FROM EMP ORDER BY E_NUM");
    informe->Papel.Tipo = tLLTP_DINA4;
    tLLBanda* band = informe->Bandas()->fGetBanda(0);
    band->HeightCm = 5;
    auto* chart = new tLLGrafico(band);
    chart->SQL = QStringLiteral("SELECT D_MODELO, D_IMPORTE FROM DECL WHERE D_EMPRESA = [EMPRESA] ORDER BY D_MODELO");
    connection.Connect();
    ASSERT_TRUE(document.InicialitzaImprimir(&connection, {}, static_cast<tLLImpressora*>(nullptr),
                                             tLLTDIPreview1SolaFulla));
    QStringList texts;
    for (int n = document.DonaSeguentPlanaaImprimir(); !document.EstaTotImpres() && n != -1;
         n = document.DonaSeguentPlanaaImprimir()) {
        tLLCanvasGravador canvas;
        document.ImprimirPlana(n, &canvas);
        texts << canvas.Textos();
    }
    document.FinalitzaImprimir();
    // The chart's last statement must hold a named parameter where [EMPRESA] stood, not the
    // company number written into the text.
    EXPECT_TRUE(chart->fUltimSQL.contains(QStringLiteral(":PAR0002"))) << chart->fUltimSQL.toStdString();
    // Company 1's two returns, then company 2's one: labels and value marks in drawing order.
    EXPECT_EQ(texts, (QStringList{"111", "10", "303", "1234,5", "303", "7,25"}));
    EXPECT_FALSE(connection.InTransaction());
}

TEST_P(ReportDatabaseTest, AnAnswerWithABackslashBeforeAQuoteStaysInsideItsLiteral)
{
    // On MariaDB "\\'" would escape the doubled quote's first half and let the rest run as SQL.
    connection.Connect();
    const struct {
        QString answer;
        qint64 rows;
    } cases[] = {
        {QStringLiteral("x\\' OR 1=1 OR E_NOMBRE='"), 0},
        {QStringLiteral("\\"), 0},
        {QStringLiteral("Ana"), 1},
    };
    for (const auto& c : cases) {
        tM72Opcions options;
        options.fPosaValorOpcio("Nombre", c.answer);
        // The last argument tells whether the text is for MariaDB, where a backslash is special
        // inside a literal; in Firebird it is an ordinary character.
        const QString sql = tLLInforme::AdaptaSQLSegonsOpcions(
            QStringLiteral("SELECT COUNT(*) FROM EMP WHERE E_NOMBRE = [Nombre]"), options, GetParam() == te_MySql);
        auto query = connection.Open(sql);
        ASSERT_TRUE(query->Next()) << sql.toStdString();
        EXPECT_EQ(query->Value(0).toLongLong(), c.rows) << sql.toStdString();
    }
}

// The selection of a report rerun without the step that writes it: every row is read, the
// statement is not refused.
TEST_P(ReportDatabaseTest, AConditionThatNamesNoOptionReadsEveryRow)
{
    connection.Connect();
    const QString sql = tLLInforme::AdaptaSQLSegonsOpcions(
        QStringLiteral("SELECT E_NUM FROM EMP WHERE [Expresion_Condiciones] ORDER BY E_NUM"), tM72Opcions(),
        GetParam() == te_MySql);
    auto query = connection.Open(sql);
    QList<int> numeros;
    while (query->Next())
        numeros << query->Value(0).toInt();
    EXPECT_EQ(numeros, (QList<int>{1, 2})) << sql.toStdString();
}

// The lambda gives each run the engine's name as its suffix in place of a bare index, so a failure
// shows at once which database it came from.
INSTANTIATE_TEST_SUITE_P(Engines, ReportDatabaseTest, ::testing::Values(te_FireBird, te_MySql),
                         [](const auto& info) { return info.param == te_MySql ? "MySql" : "FireBird"; });

}  // namespace
