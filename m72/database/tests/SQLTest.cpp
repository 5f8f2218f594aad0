/*
 * Checks the SQL helpers first as plain text and then by running them. The text tests compare
 * quoting, date literals and the brace escapes with the wording expected for each dialect. The
 * next test runs the helpers on the in-memory connection of a temporary table, and the SQLDb tests
 * repeat on the engines of TAXORA_ENGINES against a company database. Those work through the
 * context's company connection, which the helpers also use when they get none or a null one.
 * Changes of extra columns touch the table and the context's definition of it, so the tests
 * compare both.
 */
#include "ContextFixture.h"

#include "M72.Defs.Funcions.h"
#include "M72.Defs.TaulaTemporal.h"
#include "Money.h"
#include "TaulesProva.h"

namespace {

TEST(SQLTexts, QuotesDatesAndOldDateLiterals)
{
    EXPECT_EQ(CometesSQL(""), QStringLiteral("''"));
    // Called without an engine, the function doubles the quote. Backslashes depend on the engine,
    // which is then passed as second argument.
    EXPECT_EQ(CometesSQL("D'Arc"), QStringLiteral("'D''Arc'"));

    QString text;
    // The first argument asks for the surrounding quotes; the result replaces whatever the text
    // held.
    DataATexteSQL(true, text, QDate(2018, 3, 5));
    EXPECT_EQ(text, QStringLiteral("'2018-03-05'"));
    // The year is padded to four digits: 987 gives 0987.
    DataATexteSQL(false, text, QDate(987, 12, 31));
    EXPECT_EQ(text, QStringLiteral("0987-12-31"));

    // A quoted dd/mm/yy becomes an ISO date, its century chosen by the pivot: 18 and 80 fall in
    // 20xx, 95 in 19xx. One-digit days, four-digit years, other literals with doubled quotes and a
    // literal that is not closed stay as they are.
    const std::pair<QString, QString> dates[] = {
        {"F>='05/03/18'", "F>='2018-03-05'"},
        {"F>='05/03/95' AND F<'31/12/80'", "F>='1995-03-05' AND F<'2080-12-31'"},
        {"F='5/3/18'", "F='5/3/18'"},
        {"N='05/03/2018' OR N='it''s'", "N='05/03/2018' OR N='it''s'"},
        {"'05/03/18", "'05/03/18"},
    };
    for (const auto& [sql, esperat] : dates)
        EXPECT_EQ(ConverteixDatesSQL(sql), esperat) << sql.toStdString();

    // The pivot is a setting shared by the whole process, so it is saved here and put back at the
    // end. With 25 the year 30 lies beyond it and becomes 1930.
    const int pivot = ConfiguracioPivotSegle();
    PosaConfiguracioPivotSegle(25);
    EXPECT_EQ(ConverteixDatesSQL("'01/01/30'"), QStringLiteral("'1930-01-01'"));
    PosaConfiguracioPivotSegle(pivot);
}

TEST(SQLEscapes, ExpandedForEachEngine)
{
    struct Case {
        QString sql;
        QString firebird;
        QString mysql;
        QString sqlite;
    };
    // The arguments are offset and count: LIMIT(10,5) asks for rows 11 to 15, which Firebird
    // writes as (10)+1 TO (10)+(5). SQLite has to build some functions from others: TRUNCATE(A,2)
    // multiplies by 100, cuts to an integer and divides again, so 4.169 gives 416 and then 4.16.
    // POSITION takes the searched text first, while SQLite's INSTR wants it second. Escapes inside
    // escapes are expanded too.
    const Case cases[] = {
        {"SELECT A FROM T {LIMIT(1)}", "SELECT A FROM T ROWS 1", "SELECT A FROM T LIMIT 1", "SELECT A FROM T LIMIT 1"},
        {"SELECT A FROM T {LIMIT(10,5)}", "SELECT A FROM T ROWS (10)+1 TO (10)+(5)", "SELECT A FROM T LIMIT 10, 5",
         "SELECT A FROM T LIMIT 5 OFFSET 10"},
        {"SELECT {ROUND({CONVERT(SUM(R_TOTAL),REAL)},2)} FROM T",
         "SELECT ROUND(CAST(SUM(R_TOTAL) AS DOUBLE PRECISION),2) FROM T",
         "SELECT ROUND(CAST(SUM(R_TOTAL) AS DOUBLE),2) FROM T", "SELECT ROUND(CAST(SUM(R_TOTAL) AS REAL),2) FROM T"},
        {"{CONVERT(R_NUMERO,CHAR(5))}", "CAST(R_NUMERO AS VARCHAR(5))", "CAST(R_NUMERO AS CHAR(5))",
         "CAST(R_NUMERO AS TEXT)"},
        {"{CONVERT(R_NUMERO,INTEGER)}", "CAST(R_NUMERO AS BIGINT)", "CAST(R_NUMERO AS SIGNED)",
         "CAST(R_NUMERO AS INTEGER)"},
        {"{CONVERT(R_MOMENTO,DATE)}", "CAST(R_MOMENTO AS DATE)", "CAST(R_MOMENTO AS DATE)", "DATE(R_MOMENTO)"},
        {"{SUBSTRING(M_DOC, 2, 1)}<>'x'", "SUBSTRING(M_DOC FROM 2 FOR 1)<>'x'", "SUBSTRING(M_DOC,2,1)<>'x'",
         "SUBSTR(M_DOC,2,1)<>'x'"},
        {"{TRUNCATE(A/100000)}=430", "TRUNC(A/100000,0)=430", "TRUNCATE(A/100000,0)=430",
         "CAST((A/100000) AS INTEGER)=430"},
        {"{TRUNCATE(A,2)}", "TRUNC(A,2)", "TRUNCATE(A,2)", "(CAST((A) * 1e2 AS INTEGER) / 1e2)"},
        {"{CONCAT(A,{LEFT(B,1)})}", "(A || LEFT(B,1))", "CONCAT(A,LEFT(B,1))", "(A || SUBSTR(B,1,1))"},
        {"{POSITION('E:',D)}=0", "POSITION('E:' IN D)=0", "LOCATE('E:',D)=0", "INSTR(D,'E:')=0"},
        {"{LENGTH(A)}", "CHAR_LENGTH(TRIM(TRAILING FROM A))", "CHAR_LENGTH(RTRIM(A))", "LENGTH(RTRIM(A))"},
        {"{MOD(A,7)}", "MOD(A,7)", "MOD(A,7)", "((A) % (7))"},
        {"{MONTH(F)}", "EXTRACT(MONTH FROM F)", "MONTH(F)", "CAST(STRFTIME('%m',F) AS INTEGER)"},
        // The ODBC form; a condition with commas of its own, and nesting.
        {"{fn IIF(E_ILT IS NULL,T_TPC_IT,E_ILT)} AS ILT", "IIF(E_ILT IS NULL,T_TPC_IT,E_ILT) AS ILT",
         "IF(E_ILT IS NULL,T_TPC_IT,E_ILT) AS ILT", "(CASE WHEN E_ILT IS NULL THEN T_TPC_IT ELSE E_ILT END) AS ILT"},
        {"{fn IIF(P IN ('G','H'),'2D',{fn IIF(P='J','4D','1D')})}", "IIF(P IN ('G','H'),'2D',IIF(P='J','4D','1D'))",
         "IF(P IN ('G','H'),'2D',IF(P='J','4D','1D'))",
         "(CASE WHEN P IN ('G','H') THEN '2D' ELSE (CASE WHEN P='J' THEN '4D' ELSE '1D' END) END)"},
        {"({fn EXTRACT(YEAR,T_F_BAJA)}>=2018)", "(EXTRACT(YEAR FROM T_F_BAJA)>=2018)",
         "(EXTRACT(YEAR FROM T_F_BAJA)>=2018)", "(CAST(STRFTIME('%Y',T_F_BAJA) AS INTEGER)>=2018)"},
        {"{FN extract( month , F)}", "EXTRACT(MONTH FROM F)", "EXTRACT(MONTH FROM F)",
         "CAST(STRFTIME('%m',F) AS INTEGER)"},
        {"{fn MONTH(F)}", "EXTRACT(MONTH FROM F)", "MONTH(F)", "CAST(STRFTIME('%m',F) AS INTEGER)"},
        // A part or an arity the escape does not know stays as written.
        {"{fn EXTRACT(WEEK,F)}", "{fn EXTRACT(WEEK,F)}", "{fn EXTRACT(WEEK,F)}", "{fn EXTRACT(WEEK,F)}"},
        {"{fn IIF(A,B)}", "{fn IIF(A,B)}", "{fn IIF(A,B)}", "{fn IIF(A,B)}"},
        {"{fnIIF(A,B,C)}", "{fnIIF(A,B,C)}", "{fnIIF(A,B,C)}", "{fnIIF(A,B,C)}"},
        // Literals, and escapes that belong to others, stay as written.
        {"X='{LIMIT(1)}'", "X='{LIMIT(1)}'", "X='{LIMIT(1)}'", "X='{LIMIT(1)}'"},
        {"{STRING_TO_REAL(A)}", "{STRING_TO_REAL(A)}", "{STRING_TO_REAL(A)}", "{STRING_TO_REAL(A)}"},
        {"{ROUND(A,2)", "{ROUND(A,2)", "{ROUND(A,2)", "{ROUND(A,2)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExpandeixEscapesSQL(c.sql, te_FireBird), c.firebird) << c.sql.toStdString();
        EXPECT_EQ(ExpandeixEscapesSQL(c.sql, te_MySql), c.mysql) << c.sql.toStdString();
        // The scratch dialect is no server engine, so it is named through SqlDialect and not
        // through the engine constants used above.
        EXPECT_EQ(ExpandeixEscapesSQL(c.sql, SqlDialect::Sqlite), c.sqlite) << c.sql.toStdString();
    }
}

TEST(SQLEscapes, DialectOfEachConnection)
{
    const std::pair<const char*, SqlDialect> dialects[] = {
        {"FB", SqlDialect::Firebird}, {"mysql", SqlDialect::MySql}, {"SQLite", SqlDialect::Sqlite}};
    // The connections are not opened: the dialect comes from the DriverID parameter alone, and
    // "mysql" counts the same as the "MySQL" spelling.
    for (const auto& [driver, dialect] : dialects) {
        DbConnection connexio;
        connexio.Params() << QStringLiteral("DriverID=") + QString::fromLatin1(driver);
        EXPECT_EQ(SqlDialectOf(connexio), dialect) << driver;
    }
    // The engine of a company is one of the two servers only.
    tM72ConnexioTemporal temporal;
    EXPECT_THROW(EngineDeConnexio(temporal), DbEngineError);
    DbConnection altre;
    altre.Params() << QStringLiteral("DriverID=MSSQL");
    // An unknown driver throws; no dialect is assumed for it.
    EXPECT_THROW(SqlDialectOf(altre), DbEngineError);
}

// Scratch SQL runs on the in-memory connection of the temporary tables.
TEST(SQLTemporal, HelpersRunOnTheScratchConnection)
{
    tM72DefTaula definicio = DefinicioNova(QStringLiteral("TMPMOV"), tM72BD_Temporal, 0);
    definicio.DefCamps->Add("T_ID", tNumeric, tcNormal, 5, 0, d_Total);
    definicio.DefCamps->Add("T_NOMBRE", tCaracter, tcNormal, 20, 0, d_Total);
    definicio.DefCamps->Add("T_IMPORTE", tMoneda, tcNormal, 15, 4, d_Total);
    definicio.DefCamps->Add("T_FECHA", tData, tcNormal, 8, 0, d_Total);
    // Starts empty; CreaTaulaTemporal makes the connection along with the table and leaves it
    // owned here.
    std::unique_ptr<tM72ConnexioTemporal> temporal;
    CreaTaulaTemporal(temporal, definicio, false);

    // One set of parameters serves both statements, and each takes the ones it names: the second
    // uses just IMPORTE and stores 12.5 * 2 = 25.
    EXPECT_TRUE(ExecutaSQLAmbOpcions(
        {"INSERT INTO TMPMOV (T_ID,T_NOMBRE,T_IMPORTE,T_FECHA) VALUES (1,:NOMBRE,:IMPORTE,:FECHA)",
         "INSERT INTO TMPMOV (T_ID,T_NOMBRE,T_IMPORTE) VALUES (2,'Beta',{ROUND(:IMPORTE * 2,0)})"},
        DbParams({{"NOMBRE", QStringLiteral("Alfa ñ")},
                  {"IMPORTE", QVariant::fromValue(Money::fromString(u"12.5"))},
                  {"FECHA", QDate(2018, 3, 5)}}),
        temporal.get()));
    // The second statement fails: neither is kept.
    EXPECT_FALSE(ExecutaScriptSQL({"INSERT INTO TMPMOV (T_ID) VALUES (3)", "INSERT INTO TMPNOEXISTE VALUES (1)"},
                                  temporal.get()));
    // A script that fails must also close its transaction, or the next one would start inside it.
    EXPECT_FALSE(temporal->InTransaction());
    // Dropping a missing table is tolerated by default; the last argument set to true makes it a
    // failure.
    EXPECT_TRUE(ExecutaScriptSQL({"DROP TABLE TMPNOEXISTE"}, temporal.get()));
    EXPECT_FALSE(ExecutaScriptSQL({"DROP TABLE TMPNOEXISTE"}, temporal.get(), true));

    tM72ArrayOfVariant valors;
    DonaValorsSQLSimple("SELECT COUNT(*) FROM TMPMOV", temporal.get(), valors);
    // Two rows, not three: the insert of row 3 succeeded by itself and was undone with the failed
    // statement behind it.
    EXPECT_EQ(valors, tM72ArrayOfVariant{qint64(2)});
    // The first row only, as the engines give it.
    DonaValorsSQL("SELECT T_NOMBRE,T_IMPORTE,T_FECHA FROM TMPMOV WHERE T_ID>=:ID ORDER BY T_ID",
                  DbParams({{"ID", 1}}), temporal.get(), valors);
    EXPECT_EQ(valors, (tM72ArrayOfVariant{QStringLiteral("Alfa ñ"), QVariant::fromValue(Money::fromString(u"12.5")),
                                          QDate(2018, 3, 5)}));
    DonaValorsSQLSimple("SELECT T_IMPORTE FROM TMPMOV WHERE T_ID=2", temporal.get(), valors);
    // The amount comes back as Money, not as the bare number that SQLite holds.
    EXPECT_EQ(valors, tM72ArrayOfVariant{QVariant::fromValue(Money::fromString(u"25"))});

    DonaValorsSQLSimple("SELECT {SUBSTRING(T_NOMBRE,2,3)}, {LEFT(T_NOMBRE,2)}, {LENGTH(T_NOMBRE)},"
                        " {CONCAT({RTRIM(T_NOMBRE)},'!')}, {CONVERT(T_ID,CHAR(5))}, {MOD(T_ID+10,4)},"
                        " {MONTH(T_FECHA)}, {POSITION('fa',T_NOMBRE)}, {TRUNCATE(T_IMPORTE/10000.0/3,2)},"
                        " {CONVERT(T_FECHA,DATE)} FROM TMPMOV ORDER BY T_ID",
                        temporal.get(), valors);
    // On "Alfa ñ" the length is 6, counted in characters and not in bytes, and "fa" starts at
    // position 3, counted from 1. MOD(1+10,4) is 3. The amount is kept as an integer with four
    // decimals, so 12.5 is 125000; divided by 10000.0 and by 3 it is 4.1666..., cut to 4.16. The
    // converted date is text, as SQLite has no date type.
    EXPECT_EQ(valors, (tM72ArrayOfVariant{QStringLiteral("lfa"), QStringLiteral("Al"), qint64(6),
                                          QStringLiteral("Alfa ñ!"), QStringLiteral("1"), qint64(3), qint64(3),
                                          qint64(3), 4.16, QStringLiteral("2018-03-05")}));

    tM72Opcions fila;
    // Puts the first row into the options, one entry per column under the column's name. The
    // descending order makes that row number 2.
    DonaValorsSQLAOpcions("SELECT T_ID,T_NOMBRE FROM TMPMOV ORDER BY T_ID DESC", tM72Opcions(), temporal.get(), fila,
                          false);
    EXPECT_EQ(fila.Count(), 2);
    EXPECT_EQ(fila.fBuscaValorOpcio("T_ID"), QVariant(qint64(2)));
    EXPECT_EQ(fila.fBuscaValorOpcio("T_NOMBRE"), QVariant(QStringLiteral("Beta")));
}

// Runs its tests once per engine on a company database that the fixture prepares, with the table
// TXMOV as the ground for the data and structure changes.
class SQLDb : public ContextEmpresaFixtureP {
protected:
    // Takes the address of the context's own connection. The pointer is borrowed: the context owns
    // the connection, so it is neither deleted here nor used beyond the context's life.
    void PreparaEmpresa() override { empresa = &context->ConnexioEmpresa(); }

    // Counts the rows of TXMOV. The condition goes into the statement as it is, and the default
    // "1=1" holds for every row.
    int Files(const QString& parCondicio = "1=1")
    {
        return Valor(*empresa, "SELECT COUNT(*) FROM TXMOV WHERE " + parCondicio).toInt();
    }

    DbConnection* empresa = nullptr;
};

TEST_P(SQLDb, ScriptWithNamedOptionsRunsInOneTransaction)
{
    tM72Opcions opcions;
    opcions.fPosaValorOpcio("CONCEPTO", QStringLiteral("Compra ñ"));
    opcions.fPosaValorOpcio("IMPORTE", QVariant::fromValue(Money::fromString(u"1234.56")));
    opcions.fPosaValorOpcio("FECHA", QDate(2018, 3, 5));
    // No connection is given, so the script runs on the company's; the reading through empresa
    // further down finds its rows. ROUND makes 411.52 of 411.5249.
    EXPECT_TRUE(ExecutaSQLAmbOpcions(
        {"INSERT INTO TXMOV (M_ID,M_CONCEPTO,M_IMPORTE,M_FECHA) VALUES (1,:CONCEPTO,:IMPORTE,:FECHA)",
         "INSERT INTO TXMOV (M_ID,M_CONCEPTO,M_IMPORTE) VALUES (2,:CONCEPTO,{ROUND(411.5249,2)})"},
        opcions));
    tM72ArrayOfVariant valors;
    // A null connection stands for the company's here too.
    DonaValorsSQL("SELECT M_CONCEPTO,M_IMPORTE,M_FECHA,M_TEXTO FROM TXMOV WHERE M_ID=:ID", DbParams({{"ID", 1}}),
                  nullptr, valors);
    ASSERT_EQ(valors.size(), 4);
    // Trimmed, because an engine may fill a fixed-length text with blanks up to its width.
    EXPECT_EQ(valors[0].toString().trimmed(), QStringLiteral("Compra ñ"));
    EXPECT_EQ(valors[1].value<Money>(), Money::fromString(u"1234.56"));
    EXPECT_EQ(valors[2].toDate(), QDate(2018, 3, 5));
    EXPECT_TRUE(valors[3].isNull());
    DonaValorsSQLSimple("SELECT M_IMPORTE FROM TXMOV WHERE M_ID=2", empresa, valors);
    EXPECT_EQ(valors.value(0).value<Money>(), Money::fromString(u"411.52"));

    // The second statement fails: neither is kept.
    EXPECT_FALSE(ExecutaSQLAmbOpcions({"INSERT INTO TXMOV (M_ID,M_CONCEPTO) VALUES (3,'a')",
                                       "INSERT INTO TXMOV (M_ID,M_CONCEPTO) VALUES (1,'b')"},
                                      tM72Opcions(), empresa));
    // The second insert repeats key 1 and fails, so row 3 from the first one has to go as well:
    // the count stays at 2.
    EXPECT_EQ(Files(), 2);
    EXPECT_FALSE(empresa->InTransaction());

    // Empty statements are skipped; an empty script does nothing and succeeds.
    EXPECT_TRUE(ExecutaScriptSQL({}));
    // The empty and the blank statement are passed over without ending the script: the DELETE
    // between them still runs and leaves one row.
    EXPECT_TRUE(ExecutaScriptSQL({"", "DELETE FROM TXMOV WHERE M_ID=2", "  "}, empresa));
    EXPECT_EQ(Files(), 1);

    // A missing object to drop is no error unless drops are strict.
    EXPECT_TRUE(ExecutaScriptSQL({"DROP TABLE TXNOEXISTE"}, empresa));
    EXPECT_FALSE(ExecutaScriptSQL({"DROP TABLE TXNOEXISTE"}, empresa, true));
    // The tolerance is for DROP. Another statement on a missing table fails, strict or not.
    EXPECT_FALSE(ExecutaScriptSQL({"DELETE FROM TXNOEXISTE"}, empresa));

    // A closed connection runs nothing.
    DbConnection tancada;
    EXPECT_FALSE(ExecutaScriptSQL({"DELETE FROM TXMOV"}, &tancada));
}

TEST_P(SQLDb, CallerTransactionIsLeftToTheCaller)
{
    empresa->StartTransaction(true);
    // The first argument says that a transaction of the caller is already running, so the function
    // must neither commit nor roll back.
    EXPECT_TRUE(ExecutaSQLAmbOpcionsTransaccio(true, {"INSERT INTO TXMOV (M_ID,M_CONCEPTO) VALUES (7,'x')"}, empresa,
                                               tM72Opcions()));
    // Stops the test here if the transaction was closed, since the rollback below would then prove
    // nothing.
    ASSERT_TRUE(empresa->InTransaction());
    empresa->Rollback();
    // The caller's rollback removes row 7, which shows that the function had not committed it.
    EXPECT_EQ(Files(), 0);
}

TEST_P(SQLDb, RowReadersGiveTheFirstRow)
{
    ASSERT_TRUE(ExecutaScriptSQL({"INSERT INTO TXMOV (M_ID,M_CONCEPTO,M_IMPORTE) VALUES (1,'uno',10.5)",
                                  "INSERT INTO TXMOV (M_ID,M_CONCEPTO,M_IMPORTE) VALUES (2,'dos',20)"}));
    // Filled beforehand, to show that a query without rows empties the array and does not leave
    // old values for the caller to mistake for a result.
    tM72ArrayOfVariant valors{1, 2};
    DonaValorsSQLSimple("SELECT M_ID FROM TXMOV WHERE M_ID=99", nullptr, valors);
    EXPECT_TRUE(valors.isEmpty());
    DonaValorsSQLSimple("SELECT M_ID,M_FECHA FROM TXMOV ORDER BY M_ID DESC", nullptr, valors);
    ASSERT_EQ(valors.size(), 2);
    // Two rows match, and the descending order puts number 2 first; a null column keeps its place
    // in the array.
    EXPECT_EQ(valors[0].toInt(), 2);
    EXPECT_TRUE(valors[1].isNull());
    // A statement with its own limit is run with that one.
    DonaValorsSQLSimple("SELECT M_ID FROM TXMOV ORDER BY M_ID {LIMIT(1)}", nullptr, valors);
    ASSERT_EQ(valors.size(), 1);
    EXPECT_EQ(valors[0].toInt(), 1);

    tM72Opcions fila;
    DonaValorsSQLAOpcions("SELECT M_CONCEPTO,M_IMPORTE AS OBSERVACIO FROM TXMOV WHERE M_ID=:ID", DbParams({{"ID", 1}}),
                          empresa, fila, false);
    // The entries go by the name in the result, so a column with an alias is found under the
    // alias.
    EXPECT_EQ(fila.Count(), 2);
    EXPECT_EQ(fila.fBuscaValorOpcio("M_CONCEPTO").toString().trimmed(), QStringLiteral("uno"));
    // The selected value is an amount, yet under the name OBSERVACIO the option holds text.
    EXPECT_EQ(fila.fBuscaValorOpcio("OBSERVACIO").typeId(), QMetaType::QString);

    // An option that names no parameter, and a missing table, reach the caller.
    EXPECT_THROW(DonaValorsSQL("SELECT M_ID FROM TXMOV", DbParams({{"ID", 1}}), empresa, valors), DbEngineError);
    EXPECT_THROW(DonaValorsSQLSimple("SELECT X FROM TXNOEXISTE", empresa, valors), DbEngineError);
    DbConnection tancada;
    // On a closed connection the same statement that threw above does not run: the array comes
    // back empty and no error is raised.
    DonaValorsSQLSimple("SELECT X FROM TXNOEXISTE", &tancada, valors);
    EXPECT_TRUE(valors.isEmpty());
}

TEST_P(SQLDb, EscapesRunOnTheEngine)
{
    ASSERT_TRUE(ExecutaScriptSQL({"INSERT INTO TXMOV (M_ID,M_CONCEPTO,M_IMPORTE,M_IMP) VALUES (1,'ABCDEF',10.555,4300012)"}));
    tM72ArrayOfVariant valors;
    // With the row above: 10.555 to one decimal is 10.6, characters 2 to 4 of "ABCDEF" are "BCD",
    // and 4300012/100000 = 43.00012 is cut to 43. The values are compared after conversion, since
    // the engines may return different types for the same expression.
    DonaValorsSQLSimple("SELECT {ROUND({CONVERT(M_IMPORTE,REAL)},1)}, {SUBSTRING(M_CONCEPTO,2,3)}, "
                        "{LEFT(M_CONCEPTO,2)}, {TRUNCATE(M_IMP/100000)}, {CONVERT(M_ID,CHAR(5))}, "
                        "{LENGTH(M_CONCEPTO)}, {CONCAT({LTRIM({RTRIM(M_CONCEPTO)})},'!')} FROM TXMOV",
                        empresa, valors);
    ASSERT_EQ(valors.size(), 7);
    EXPECT_DOUBLE_EQ(valors[0].toDouble(), 10.6);
    EXPECT_EQ(valors[1].toString(), QStringLiteral("BCD"));
    EXPECT_EQ(valors[2].toString(), QStringLiteral("AB"));
    EXPECT_EQ(valors[3].toInt(), 43);
    EXPECT_EQ(valors[4].toString(), QStringLiteral("1"));
    EXPECT_EQ(valors[5].toInt(), 6);
    EXPECT_EQ(valors[6].toString(), QStringLiteral("ABCDEF!"));
}

// The conditional and the year of a date, as the payroll engine's queries write them.
TEST_P(SQLDb, ConditionalAndYearEscapesRunOnTheEngine)
{
    ASSERT_TRUE(ExecutaScriptSQL({"INSERT INTO TXMOV (M_ID,M_CONCEPTO,M_IMPORTE,M_IMP) VALUES (1,'ABC',10.5,0)",
                                  "INSERT INTO TXMOV (M_ID,M_CONCEPTO,M_IMPORTE,M_IMP) VALUES (2,'XYZ',-3,0)"}));
    tM72ArrayOfVariant valors;
    // Amounts are 10.5 and -3, so one row counts as positive and the sum for 'ABC' or 'DEF' is
    // 10.5 + 0. MAX passes over the null given for row 2 and yields "ABC", although "XYZ" is
    // greater; COUNT likewise skips row 1 and gives 1.
    DonaValorsSQLSimple("SELECT SUM({fn IIF((M_IMPORTE>0),1,0)} ), SUM({fn IIF(M_CONCEPTO IN ('ABC','DEF'),M_IMPORTE,0)}),"
                        " MAX({fn IIF(M_ID=2,NULL,M_CONCEPTO)}), COUNT({fn IIF(M_ID=1,NULL,M_ID)}),"
                        " MIN({fn EXTRACT(YEAR,CAST('2017-12-31' AS DATE))}) FROM TXMOV",
                        empresa, valors);
    ASSERT_EQ(valors.size(), 5);
    EXPECT_EQ(valors[0].toInt(), 1);
    // An engine may return a sum in another type than the column's, so it is turned into Money
    // before comparing.
    EXPECT_EQ(Money::fromVariant(valors[1]), Money::fromString(u"10.5"));
    EXPECT_EQ(valors[2].toString(), QStringLiteral("ABC"));
    EXPECT_EQ(valors[3].toInt(), 1);
    EXPECT_EQ(valors[4].toInt(), 2017);
    DonaValorsSQLSimple("SELECT COUNT(*) FROM TXMOV WHERE ({fn EXTRACT(YEAR,CAST('2018-01-01' AS DATE))}>=2018)"
                        " AND ({fn IIF(M_ID=1,'S','N')}='S')",
                        empresa, valors);
    // The year condition is true for both rows; the conditional keeps row 1, hence a count of 1.
    EXPECT_EQ(valors, tM72ArrayOfVariant{qint64(1)});
}

// A literal quoted for its engine reads back as the very text: a backslash ends nothing on MariaDB.
TEST_P(SQLDb, AQuotedTextReadsBackExactlyOnItsEngine)
{
    ASSERT_TRUE(ExecutaScriptSQL({"INSERT INTO TXMOV (M_ID,M_CONCEPTO) VALUES (1,'uno')"}));
    const tM72Engine engine = EngineDeConnexio(*empresa);
    // MariaDB reads a backslash as an escape and Firebird reads it as a plain character. With
    // nothing but the quotes doubled, the backslash in the first text would take up one of them on
    // MariaDB and the other would end the literal early.
    for (const QString& text : {QStringLiteral("x\\'', (SELECT COUNT(*) FROM mysql.user)) -- "),
                                QStringLiteral("fin \\"), QStringLiteral("\\\\''\\"), QStringLiteral("D'Arc")}) {
        SCOPED_TRACE(text.toStdString());
        tM72ArrayOfVariant valors;
        // The 2 behind the literal is a witness: if the text ended too soon, the number of columns
        // or this value would change.
        DonaValorsSQLSimple("SELECT " + CometesSQL(text, engine) + ", 2 FROM TXMOV WHERE M_ID=1", empresa, valors);
        ASSERT_EQ(valors.size(), 2);
        // A Firebird literal is a CHAR, read without its trailing blanks.
        QString esperat = text;
        // The first text ends in "-- ", so on Firebird its last blank is missing from what is
        // read.
        while (engine != te_MySql && esperat.endsWith(u' '))
            esperat.chop(1);
        EXPECT_EQ(valors[0].toString(), esperat);
        EXPECT_EQ(valors[1].toInt(), 2);
    }
}

TEST_P(SQLDb, CoalesceWrapsWholeNullableNamesOnly)
{
    // The rewriting needs the table's index in the context's definitions to know its columns and
    // their types; with -1 the text comes back untouched.
    const int movs = context->QuinaTaulaEs("TXMOV");
    const QString sql = "SELECT M_IMPORTE, M_IMP, M.M_IMP, M_FECHA, M_TEXTO, M_CONCEPTO FROM TXMOV M WHERE M_TEXTO='M_IMP'";
    // The replacement follows the type: 0.00 for money, 0 for a number, '' for text. The date
    // stays bare, and so does M_CONCEPTO. M_IMP is not taken for the beginning of M_IMPORTE,
    // M.M_IMP is wrapped together with its alias, and the literal 'M_IMP' is left alone.
    EXPECT_EQ(AfegeixCoalesceSQL(sql, movs),
              QStringLiteral("SELECT COALESCE(M_IMPORTE,0.00), COALESCE(M_IMP,0), COALESCE(M.M_IMP,0), M_FECHA, "
                             "COALESCE(M_TEXTO,''), M_CONCEPTO FROM TXMOV M WHERE COALESCE(M_TEXTO,'')='M_IMP'"));
    EXPECT_EQ(AfegeixCoalesceSQL(sql, -1), sql);

    // The rewritten text runs.
    ASSERT_TRUE(ExecutaScriptSQL(
        {"INSERT INTO TXMOV (M_ID,M_CONCEPTO,M_IMPORTE,M_IMP,M_TEXTO) VALUES (1,'a',NULL,NULL,NULL)"}));
    tM72ArrayOfVariant valors;
    DonaValorsSQLSimple(AfegeixCoalesceSQL("SELECT M_IMPORTE,M_IMP,M_TEXTO FROM TXMOV", movs), empresa, valors);
    ASSERT_EQ(valors.size(), 3);
    // The row was stored with three nulls, so a null here would mean that a column went without
    // its COALESCE.
    for (const QVariant& valor : valors)
        EXPECT_FALSE(valor.isNull());
    EXPECT_EQ(valors[0].value<Money>(), Money());
    EXPECT_EQ(valors[1].toInt(), 0);
    EXPECT_EQ(valors[2].toString().trimmed(), QString());
}

TEST_P(SQLDb, ExtraColumnChangesReachTableAndDefinition)
{
    // Reads the column names from the table itself, in its own order, to compare the engine's side
    // with the definition.
    auto columnes = [&]() {
        QStringList noms;
        auto query = empresa->Open("SELECT * FROM TXMOV");
        for (int i = 0; i < query->FieldCount(); ++i)
            noms.append(query->FieldName(i));
        return noms;
    };
    tM72CanviEstructuraCampsExtraTaula alta;
    alta.NomTaula = "TXMOV";
    tM72BDEstructuraTaulaCampExtraCanvi codi;
    codi.NomCamp = "X_CODIGO";
    codi.Tipus = tCaracter;
    codi.Constraints = tcAdmetNull;
    codi.Longitud = 10;
    tM72BDEstructuraTaulaCampExtraCanvi preu;
    preu.NomCamp = "X_PRECIO";
    preu.Tipus = tNumeric;
    preu.Constraints = tcAdmetNull;
    preu.Longitud = 12;
    preu.Decimals = 2;
    // The order in this list is the order in which the columns are added: X_PRECIO comes first,
    // though it was filled in second.
    alta.Camps = {preu, codi};
    alta.ExecutaCanvi();
    // TXMOV has six columns of its own, at positions 0 to 5, so the extra ones begin at 6.
    EXPECT_EQ(columnes().mid(6), (QStringList{"X_PRECIO", "X_CODIGO"}));
    // A reference to the context's own definition, read again after the second change: changes
    // have to be made in this object, not in a replacement.
    const tM72DefinicioCamps& camps = *context->Taules.at(context->QuinaTaulaEs("TXMOV")).DefCamps;
    ASSERT_EQ(camps.Count(), 8);
    EXPECT_EQ(camps[6]->NomCamp, QStringLiteral("X_PRECIO"));
    EXPECT_EQ(camps[6]->Decimals, 2);
    // After a change the extra columns no longer count as verified.
    EXPECT_FALSE(camps.VerificadaEstructuraCampsExtra);

    // Rename and widen one, drop the other.
    tM72CanviEstructuraCampsExtraTaula canvi;
    canvi.NomTaula = "TXMOV";
    tM72BDEstructuraTaulaCampExtraCanvi nouCodi = codi;
    // The Antic_ fields describe the column as it is now and the others as it shall be. Both names
    // filled in mean a change of that column: here X_CODIGO with length 10 becomes X_REF with
    // length 20.
    nouCodi.Antic_NomCamp = "X_CODIGO";
    nouCodi.Antic_Tipus = tCaracter;
    nouCodi.Antic_Constraints = tcAdmetNull;
    nouCodi.Antic_Longitud = 10;
    nouCodi.NomCamp = "X_REF";
    nouCodi.Longitud = 20;
    tM72BDEstructuraTaulaCampExtraCanvi baixa;
    // An old name without a new one means that the column is dropped.
    baixa.Antic_NomCamp = "X_PRECIO";
    canvi.Camps = {nouCodi, baixa};
    canvi.ExecutaCanvi();
    EXPECT_EQ(columnes().mid(6), QStringList{"X_REF"});
    ASSERT_EQ(camps.Count(), 7);
    EXPECT_EQ(camps[6]->NomCamp, QStringLiteral("X_REF"));
    EXPECT_EQ(camps[6]->Longitud, 20);
}

// The engine refuses to add a column the table already has: the caller hears of it with the
// engine's message, the statement before it stays done and the definition follows the table.
TEST_P(SQLDb, ARefusedExtraColumnChangeIsReportedWithTheEnginesMessage)
{
    tM72CanviEstructuraCampsExtraTaula alta;
    alta.NomTaula = "TXMOV";
    tM72BDEstructuraTaulaCampExtraCanvi nou;
    nou.NomCamp = "X_NOU";
    nou.Tipus = tCaracter;
    nou.Constraints = tcAdmetNull;
    nou.Longitud = 10;
    tM72BDEstructuraTaulaCampExtraCanvi repetit = nou;
    // M_TEXTO is already a column of TXMOV. It stands second in the list, so X_NOU has been added
    // by the time the engine refuses.
    repetit.NomCamp = "M_TEXTO";
    alta.Camps = {nou, repetit};
    try {
        alta.ExecutaCanvi();
        ADD_FAILURE() << "the refused ALTER TABLE went unreported";
    } catch (const DbEngineError& error) {
        EXPECT_TRUE(error.Missatge().contains("ALTER TABLE TXMOV ADD M_TEXTO")) << error.Missatge().toStdString();
        // The message carries the statement and the engine's own words, which differ: Firebird's
        // is recognized by the column name, MariaDB's by "Duplicate column".
        EXPECT_TRUE(error.Missatge().contains(EsFireBird() ? "M_TEXTO" : "Duplicate column"))
            << error.Missatge().toStdString();
    }
    auto query = empresa->Open("SELECT * FROM TXMOV");
    // The structure change is not undone as a script of data would be: after the exception X_NOU
    // is still the last column of the table.
    EXPECT_EQ(query->FieldName(query->FieldCount() - 1), QStringLiteral("X_NOU"));
    const tM72DefinicioCamps& camps = *context->Taules.at(context->QuinaTaulaEs("TXMOV")).DefCamps;
    // The definition has X_NOU in last place too. Without it, the context would not know a column
    // that the table really has.
    EXPECT_EQ(camps.IndexOf("X_NOU"), camps.Count() - 1);
}

TEST_P(SQLDb, ExtraColumnNamesThatAreNotPlainIdentifiersAreRefused)
{
    auto columnCount = [&]() { return empresa->Open("SELECT * FROM TXMOV")->FieldCount(); };
    const int before = columnCount();
    // Text that would continue the statement, a second statement, a digit in front, and a letter
    // outside ASCII. The names go into ALTER TABLE as text, so they are checked before anything is
    // sent.
    for (const QString& nom : {QStringLiteral("X_A INTEGER, DROP M_ID"), QStringLiteral("X;DROP TABLE TXMOV"),
                               QStringLiteral("1X"), QStringLiteral("X_Ñ")}) {
        tM72CanviEstructuraCampsExtraTaula alta;
        alta.NomTaula = "TXMOV";
        tM72BDEstructuraTaulaCampExtraCanvi camp;
        camp.NomCamp = nom;
        camp.Tipus = tNumeric;
        camp.Constraints = tcAdmetNull;
        camp.Longitud = 5;
        alta.Camps = {camp};
        try {
            alta.ExecutaCanvi();
            ADD_FAILURE() << "accepted " << nom.toStdString();
        } catch (const EM72DefinicioBD& error) {
            // The exception is the definition's own kind, not the engine's, and names the column
            // exactly as it was given.
            EXPECT_EQ(error.Missatge(), QStringLiteral("Nombre de campo extra incorrecto: ") + nom);
        }
    }
    // The same number of columns as before the loop: none of the four names changed the table.
    EXPECT_EQ(columnCount(), before);
}

INSTANTIATE_TEST_SUITE_P(SQL, SQLDb, TAXORA_ENGINES);

}  // namespace
