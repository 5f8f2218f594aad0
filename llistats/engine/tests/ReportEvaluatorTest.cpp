/*
 * Checks the report engine below the layout: compiling and evaluating formulas, replacing
 * bracketed options in formulas and in SQL, rewriting SQL for the database engine, and computing
 * paper sizes and page ranges. The evaluator tests go through a fixture that owns both the cursor
 * and the evaluator. The evaluator must be given the cursor before a formula can name its columns,
 * and a formula is compiled to a number, evaluated, and only then read. The SQL and paper tests
 * call the functions directly, without the fixture.
 */
#include "ReportTestSupport.h"

#include "M72.BD.Driver.MySQL.h"
#include "M72.BD.h"
#include "Money.h"
#include "RecordSource.h"

namespace {

// Gives the text of the formula as the evaluator stores it, after alias references have been
// replaced, so a test can check the rewriting without evaluating anything.
QString Compiled(tLLAvaluador& parAvaluador, const QString& parText)
{
    return parAvaluador.ExpressionKey(parAvaluador.Compila(parText));
}

// Compiles, evaluates and reads one formula. Resultat only reads what Avalua left under that
// number, so the three calls must keep this order.
QVariant Value(tLLAvaluador& parAvaluador, const QString& parText)
{
    const int n = parAvaluador.Compila(parText);
    parAvaluador.Avalua(n);
    return parAvaluador.Resultat(n);
}

class EvaluatorTest : public ReportFixture {
protected:
    // A cursor over a query of the scratch database, on its first row.
    tLLCursor& Cursor(const QString& parSQL)
    {
        // The fixture owns the cursor and the evaluator gets a raw pointer to it. A second call
        // destroys the earlier cursor here, so the new one has to be handed over before another
        // formula is evaluated.
        cursor = std::make_unique<tLLCursor>(LectorDeQuery(db.Open(parSQL)));
        cursor->Primer();
        avaluador.PosaQuerySQL(cursor.get(), parSQL);
        return *cursor;
    }

    tLLAvaluador avaluador;
    std::unique_ptr<tLLCursor> cursor;
};

// A column whose name is already taken gets a numeric suffix. HOY appears once in the query and
// still becomes HOY_1, because the evaluator already knows that name; the second C_NOMBRE becomes
// C_NOMBRE_1 because the first column took it.
TEST_F(EvaluatorTest, ColumnsBecomeFunctionsAndClashingNamesTakeASuffix)
{
    db.ExecuteScript(QStringLiteral("CREATE TABLE EMP (E_NUM INTEGER, E_NOMBRE VARCHAR(20), HOY VARCHAR(5));"
                                    "INSERT INTO EMP VALUES (1, 'Uno', 'x');"));
    // There is no join condition, but EMP holds a single row, so the result has one row per client
    // and the order puts client 1, Ana, first.
    Cursor(QStringLiteral("SELECT C.C_NOMBRE, E.E_NOMBRE AS C_NOMBRE, C.C_IMPORTE, C.C_NUM, E.HOY "
                          "FROM CLI C, EMP E ORDER BY C.C_NUM"));
    EXPECT_EQ(avaluador.NomsCamps(),
              (QStringList{"C_NOMBRE", "C_NOMBRE_1", "C_IMPORTE", "C_NUM", "HOY_1"}));
    EXPECT_EQ(Value(avaluador, "C_NOMBRE + '/' + C_NOMBRE_1"), QVariant("Ana/Uno"));
    EXPECT_EQ(Value(avaluador, "C_IMPORTE * 2"), QVariant(21.0));
    EXPECT_EQ(Value(avaluador, "C_NUM + 1"), QVariant(2));

    // A memory table counts on until the name is free.
    std::unique_ptr<tM72ConnexioTemporal> holder;
    tM72DefTaula definition;
    definition.Nom = QStringLiteral("TMPX");
    definition.DefCamps = std::make_shared<tM72DefinicioCamps>();
    definition.DefCamps->Add("HOY", tCaracter, tcNormal, 5, 0, d_Total);
    definition.DefCamps->Add("HOY_1", tCaracter, tcNormal, 5, 0, d_Total);
    tM72TaulaMemoria& table = CreaTaulaTemporal(holder, definition, false);
    tLLCursor tableCursor(LectorDeTaulaMemoria(table, {}));
    tLLAvaluador other;
    other.PosaTaulaPIPE(&tableCursor);
    // HOY is taken, so the first column becomes HOY_1. That takes the name of the second column,
    // which in turn becomes HOY_1_1.
    EXPECT_EQ(other.NomsCamps(), (QStringList{"HOY_1", "HOY_1_1"}));
}

TEST_F(EvaluatorTest, AliasReferencesBecomeTheQueryColumns)
{
    db.ExecuteScript(QStringLiteral("CREATE TABLE EMP (E_NUM INTEGER, E_NOMBRE VARCHAR(20));"
                                    "INSERT INTO EMP VALUES (1, 'Uno');"));
    // EMP has the one row E_NUM = 1, so d is client 1 (Ana) and p2 is client 1 + 2 = 3 (O'Neil).
    // The two aliases read different rows of CLI, which shows up any mix-up between them.
    Cursor(QStringLiteral("SELECT e.E_NOMBRE, d.C_NOMBRE, p2.C_NOMBRE FROM EMP AS e JOIN CLI AS d ON d.C_NUM = e.E_NUM "
                          "JOIN CLI AS p2 ON p2.C_NUM = e.E_NUM + 2"));
    EXPECT_EQ(Compiled(avaluador, "e.E_NOMBRE + d.C_NOMBRE"), "E_NOMBRE + C_NOMBRE");
    // The same table twice: the second alias reads the second matching column.
    EXPECT_EQ(Compiled(avaluador, "p2.C_NOMBRE"), "C_NOMBRE_1");
    EXPECT_EQ(Value(avaluador, "p2.C_NOMBRE"), QVariant("O'Neil"));
    // Quoted text is not a reference.
    EXPECT_EQ(Compiled(avaluador, "'e.E_NOMBRE'"), "'e.E_NOMBRE'");

    Cursor(QStringLiteral("SELECT e.E_NOMBRE FROM EMP e"));
    // Without "as" the alias is not recognised: the reference stays and fails to compile.
    EXPECT_THROW(avaluador.Compila("e.E_NOMBRE"), EXprError);
}

// Numbers and dates are written into the formula as literals, while texts go in through a
// variable. The adapted formula of a text must therefore be compiled by the same evaluator that
// adapted it.
TEST_F(EvaluatorTest, OptionMacrosWriteNumbersAndDatesAndBindTexts)
{
    tM72Opcions options;
    options.fPosaValorOpcio("Empresa", 5);
    options.fPosaValorOpcio("Importe", 1234.5);
    options.fPosaValorOpcio("Dia", QDate(2018, 3, 5));
    options.fPosaValorOpcio("Cliente", QStringLiteral("O'Neil"));
    options.fPosaValorOpcio("Nombre", QStringLiteral("[Empresa]"));
    EXPECT_EQ(avaluador.AdaptaExpressioSegonsOpcions("[Empresa] + 1", options), "5 + 1");
    // Option names are found whatever their case, and the number is written with a decimal point,
    // as the formula syntax needs.
    EXPECT_EQ(avaluador.AdaptaExpressioSegonsOpcions("[empresa] + [Importe]", options), "5 + 1234.5");
    EXPECT_EQ(avaluador.AdaptaExpressioSegonsOpcions("[Dia]", options), "'20180305'");
    // An unknown option is replaced by nothing and a bracket that never closes is dropped alone.
    // The blanks around both remain, hence the two spaces before the 2.
    EXPECT_EQ(avaluador.AdaptaExpressioSegonsOpcions("1 + [NoExiste] [2", options), "1 +  2");
    // A text is bound as a variable: a quote in it cannot break or change the formula.
    const QString adapted = avaluador.AdaptaExpressioSegonsOpcions("[Cliente] + '!'", options);
    EXPECT_EQ(Value(avaluador, adapted), QVariant("O'Neil!"));
    // A text holding brackets is not expanded again.
    EXPECT_EQ(Value(avaluador, avaluador.AdaptaExpressioSegonsOpcions("[Nombre]", options)), QVariant("[Empresa]"));
}

TEST_F(EvaluatorTest, BadExpressionNumbersRaiseWithTheNumber)
{
    Value(avaluador, "1 + 1");
    // One formula has been compiled, so the two numbers tried are the one below the first valid
    // number and the one just past the last.
    for (int bad : {-1, avaluador.ExpressionCount()}) {
        try {
            avaluador.Resultat(bad);
            FAIL() << bad;
        } catch (const ELLError& error) {
            EXPECT_EQ(error.Missatge(), "tLLAvaluador.Resultat NºExpresión incorrecta : " + QString::number(bad));
        }
        EXPECT_THROW(avaluador.Avalua(bad), ELLError);
    }
}

TEST_F(EvaluatorTest, VariablesKeepTheirTypeAndObjectFunctionsReceiveTheirObject)
{
    avaluador.AfegeixVariable("Total", 2.5);
    // Variable names ignore case: this sets the existing Total to 4.0, so the formula below gives
    // 4.0 * 2 = 8.0 and not 5.0.
    avaluador.AfegeixVariable("total", 4.0);
    EXPECT_EQ(Value(avaluador, "Total * 2"), QVariant(8.0));
    // The type is fixed by the first value. A text given to a numeric variable raises instead of
    // changing its type.
    EXPECT_THROW(avaluador.AfegeixVariable("Total", QStringLiteral("x")), EConvertError);

    static QString seen;
    TFunctionRecord record;
    record.Name = "Objeto";
    record.ResultType = rdtString;
    // A plain function pointer cannot capture anything, so the object registered with the function
    // travels in the argument list and is fetched from there.
    record.SFunctionAddr = [](TXprArguments a, int p, QString& r) {
        r = static_cast<QString*>(tLLAvaluador::DonaObjecteReferencia(a, p))->toUpper();
    };
    seen = "hola";
    avaluador.AfegeixFuncio(record, &seen);
    EXPECT_EQ(Value(avaluador, "Objeto"), QVariant("HOLA"));
    // Unlike a variable, a function cannot be registered twice under one name.
    EXPECT_THROW(avaluador.AfegeixFuncio(record, &seen), EXprError);
}

// --- SQL adaptation ----------------------------------------------------------------------

struct SqlCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    const char* sql;
    const char* expected;
};

class SqlOptionsTest : public ::testing::TestWithParam<SqlCase> {};

// Runs each case against the same set of options. The name decides the treatment: the values of
// "sql" and of names starting with "expresion_" go in as SQL, the others as quoted or plain
// values.
TEST_P(SqlOptionsTest, MacrosAreWrittenAsSqlValues)
{
    tM72Opcions options;
    options.fPosaValorOpcio("Cliente", QStringLiteral("O'Neil"));
    options.fPosaValorOpcio("Dia", QDate(2018, 3, 5));
    options.fPosaValorOpcio("Importe", 1234.5);
    // A null text, written as NULL and not as an empty literal.
    options.fPosaValorOpcio("Vacio", QString());
    options.fPosaValorOpcio("expresion_condiciones", QStringLiteral("N = \"A\""));
    options.fPosaValorOpcio("expresion_vacia", QStringLiteral(" "));
    options.fPosaValorOpcio("sql", QStringLiteral("SELECT N FROM T WHERE N = [Cliente]"));
    options.fPosaValorOpcio("Trampa", QStringLiteral("[sql]"));
    EXPECT_EQ(tLLInforme::AdaptaSQLSegonsOpcions(QString::fromUtf8(GetParam().sql), options),
              QString::fromUtf8(GetParam().expected));
}

// Quotes in a text are doubled, and after LIKE a "%" is added inside the literal: O'Neil gives
// 'O''Neil%'. A condition goes in between parentheses with its double quotes turned into single
// ones. When the condition's option does not exist, the WHERE before it goes too, in each SELECT
// of a union or subquery.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlOptionsTest,
    ::testing::Values(SqlCase{"Text", "N = [Cliente]", "N = 'O''Neil'"},
                      SqlCase{"Like", "N LIKE [Cliente]", "N LIKE 'O''Neil%'"},
                      SqlCase{"Date", "D = [Dia]", "D = '2018-03-05'"},
                      SqlCase{"Number", "I = [importe]", "I = 1234.5"},
                      SqlCase{"NoValue", "N = [Vacio]", "N = NULL"},
                      SqlCase{"Conditions", "WHERE [expresion_condiciones]", "WHERE (N = 'A')"},
                      SqlCase{"UnknownAndLoneBracket", "A[X]B [C", "AB C"},
                      SqlCase{"FragmentExpandedInside", "[sql]", "SELECT N FROM T WHERE N = 'O''Neil'"},
                      // A user's text that names an option stays a quoted literal.
                      SqlCase{"QuotedTextNotRescanned", "N = [Trampa]", "N = '[sql]'"},
                      // A condition that names no option leaves no WHERE behind.
                      SqlCase{"MissingConditionDropsItsWhere", "SELECT N FROM T WHERE [Nada] ORDER BY N",
                              "SELECT N FROM T ORDER BY N"},
                      SqlCase{"MissingConditionAtTheEnd", "SELECT N FROM T where [Nada]", "SELECT N FROM T "},
                      SqlCase{"MissingConditionsOfAUnion", "SELECT N FROM T WHERE [Nada] UNION ALL SELECT N FROM U WHERE [Nada] GROUP BY N",
                              "SELECT N FROM T UNION ALL SELECT N FROM U GROUP BY N"},
                      SqlCase{"MissingConditionOfASubquery", "SELECT N FROM T WHERE N IN (SELECT N FROM U WHERE [Nada])",
                              "SELECT N FROM T WHERE N IN (SELECT N FROM U )"},
                      SqlCase{"WhereInALiteralStays", "SELECT 'A WHERE ORDER BY', \"WHERE\" FROM T WHERE [Nada]",
                              "SELECT 'A WHERE ORDER BY', \"WHERE\" FROM T "},
                      SqlCase{"AConditionKeepsItsWhere", "SELECT N FROM T WHERE [expresion_condiciones] ORDER BY N",
                              "SELECT N FROM T WHERE (N = 'A') ORDER BY N"}),
    [](const auto& info) { return std::string(info.param.name); });

// A condition that exists but is blank becomes (1=1), which keeps the WHERE valid; only a missing
// one removes it. Fragments are expanded inside one another, so [sql] leading to [expresion_x] and
// back to [sql] must raise instead of recursing without end.
TEST(SqlAdaptationTest, EmptyConditionsAndFragmentCycles)
{
    tM72Opcions options;
    options.fPosaValorOpcio("expresion_condiciones", QStringLiteral("  "));
    EXPECT_EQ(tLLInforme::AdaptaSQLSegonsOpcions("WHERE [expresion_condiciones]", options), "WHERE (1=1)");
    options.fPosaValorOpcio("sql", QStringLiteral("SELECT [expresion_x]"));
    options.fPosaValorOpcio("expresion_x", QStringLiteral("[sql]"));
    try {
        tLLInforme::AdaptaSQLSegonsOpcions("[sql]", options);
        FAIL();
    } catch (const ELLError& error) {
        EXPECT_EQ(error.Missatge(), "La opción [sql] del informe se contiene a sí misma");
    }
}

TEST(SqlAdaptationTest, EngineFunctionsDialectAndReadOnlyGuard)
{
    tM72DadesDeThread context;
    context.Engine = te_FireBird;
    EXPECT_EQ(tLLInforme::AdaptaSQLaFnQ9("X + {string_to_real(A.B)}", &context),
              "X + IIF((NOT A.B IS NULL) AND TRIM(A.B)<>'' AND TRIM(A.B) SIMILAR TO '[0-9.--]*',CAST(A.B AS REAL),0)");
    // Without its closing the rest stays as written (and the rewriting ends).
    EXPECT_EQ(tLLInforme::AdaptaSQLaFnQ9("{STRING_TO_REAL(A) + {STRING_TO_REAL(B)", &context),
              "{STRING_TO_REAL(A) + {STRING_TO_REAL(B)");
    // Without a context there is no engine to choose for, so the text comes back unchanged.
    EXPECT_EQ(tLLInforme::AdaptaSQLaFnQ9("{STRING_TO_REAL(A)}", nullptr), "{STRING_TO_REAL(A)}");

    context.Engine = te_MySql;
    EXPECT_EQ(tLLInforme::AdaptaSQLaFnQ9("{STRING_TO_REAL(A)}", &context), "CAST(A AS DECIMAL)");
    // The end of the argument is found by matching parentheses, so the inner (B+1) does not close
    // TRUNC. Only the upper-case IIF is rewritten.
    EXPECT_EQ(tLLInforme::AdaptaSQLaMySQL("SELECT TRUNC(A/(B+1)), IIF(x,1,2), iif(y,1,2) FROM T", &context),
              "SELECT TRUNCATE(A/(B+1),0), IF(x,1,2), iif(y,1,2) FROM T");
    EXPECT_EQ(tLLInforme::AdaptaSQLaMySQL("SELECT TRUNC(A", &context), "SELECT TRUNC(A");
    context.PosaExercici("2018");
    context.PosaNumEmpresa("7");
    // Year 2018 gives the previous year's database, 2017, and company "7" is padded to "0007". The
    // alias KVFACANT added after the table keeps the column references of the query valid.
    const QString previous = DonaNomBDEmpresaMySQL(context.IPServidor, "KV", "2017", "0007");
    EXPECT_EQ(tLLInforme::AdaptaSQLaMySQL("SELECT KVFACANT.F_NUM FROM KVFACANT", &context),
              "SELECT KVFACANT.F_NUM FROM " + previous + ".KVFAC AS KVFACANT");

    EXPECT_EQ(tLLInforme::AdataSQLaNomesLectura("  Select 1 FROM T"), "  Select 1 FROM T");
    EXPECT_EQ(tLLInforme::AdataSQLaNomesLectura("UPDATE T SET A = 1"), "");
    // A semicolon followed by another statement empties the whole text, even when the first
    // statement is a SELECT. Inside a literal or at the very end, as below, it is accepted.
    EXPECT_EQ(tLLInforme::AdataSQLaNomesLectura("SELECT 1 FROM T; DELETE FROM T"), "");
    EXPECT_EQ(tLLInforme::AdataSQLaNomesLectura("SELECT ';' FROM T;"), "SELECT ';' FROM T;");
}

// --- Units, paper and ranges ---------------------------------------------------------------

TEST(ReportDefinitionsTest, UnitsPaperAndPageRanges)
{
    EXPECT_EQ(CmATwips(2.54), 1440);
    // 0.5 cm is 283.46 twips, rounded to 283.
    EXPECT_EQ(CmATwips(0.5), 283);
    EXPECT_DOUBLE_EQ(TwipsACm(1440), 2.54);

    tLLPapel paper;
    EXPECT_DOUBLE_EQ(paper.AltoCm(nullptr), 29.7);
    EXPECT_DOUBLE_EQ(paper.AnchoCm(nullptr), 21.0);
    EXPECT_EQ(paper.Orientacion(nullptr), tLLTO_Vertical);
    paper.Tipo = tLLTP_DINA4;
    paper.OrientacionInforme = tLLTO_Apaisado;
    EXPECT_DOUBLE_EQ(paper.AltoCm(nullptr), 21.0);
    EXPECT_DOUBLE_EQ(paper.AnchoCm(nullptr), 29.7);
    // The paper is still landscape, so the user's sizes are swapped as well: 10 wide by 15 high
    // comes back as height 10 and width 15.
    paper.Tipo = tLLTP_DefUsuario;
    paper.AnchoDefUsuarioCm = 10;
    paper.AltoDefUsuarioCm = 15;
    EXPECT_DOUBLE_EQ(paper.AltoCm(nullptr), 10);
    EXPECT_DOUBLE_EQ(paper.AnchoCm(nullptr), 15);
    paper.Tipo = tLLTP_DINA5;
    paper.OrientacionInforme = tLLTO_Vertical;
    EXPECT_DOUBLE_EQ(paper.AnchoCm(nullptr), 14.85);

    tM72Opcions options;
    options.fPosaValorOpcio("{ImprimirRangoPaginas}", "3-5");
    // The argument is the last page printed. From 0 the range jumps to its first page, 3, and
    // after page 5 the answer -1 means that nothing is left.
    EXPECT_EQ(DonaSeguentPlanaDelRang(0, options), 3);
    EXPECT_EQ(DonaSeguentPlanaDelRang(3, options), 4);
    EXPECT_EQ(DonaSeguentPlanaDelRang(5, options), -1);
    // A range that is reversed, starts at 0 or is not numeric is ignored, and the pages just count
    // on.
    for (const char* range : {"5-3", "0-4", "abc"}) {
        options.fPosaValorOpcio("{ImprimirRangoPaginas}", range);
        EXPECT_EQ(DonaSeguentPlanaDelRang(7, options), 8) << range;
    }
    EXPECT_EQ(DonaTipoCampoFormulaDeTipusDada(tMoneda), tLLtcpMonedaPrograma);
    EXPECT_EQ(DonaTipoCampoFormulaDeTipusDada(tDataHora), tLLtcpCaracter);
}

}  // namespace
