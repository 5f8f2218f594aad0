#include "XprTestSupport.h"

namespace {

using XprCompilerTest = XprParserFixture;

struct ConstantCase {
    const char* Formula;
    const char* Text;  // normalised: the folded value
    XprExpected Value;
};

TEST_F(XprCompilerTest, ConstantFormulasFoldToTheirValue)
{
    const ConstantCase cases[] = {
        {"2 + 3 * 4", "14", Int(14)},
        {"(2 + 3) * 4", "20", Int(20)},
        {"7 / 2", "3.5", Real(3.5)},
        {"7 DIV 2", "3", Int(3)},
        {"7 div -2", "-3", Int(-3)},
        {"-7 MOD 2", "-1", Int(-1)},
        {"-2 * 3", "-6", Int(-6)},
        {"2 * 3.5", "7.", Real(7)},
        {"10 - 4 - 3", "3", Int(3)},
        {"2147483647 + 1", "-2147483648", Int(-2147483647 - 1)},
        {"'a' + 'b'", "'ab'", Text("ab")},
        {"'it' + 's'", "'its'", Text("its")},
        {"0x10", "16", Int(16)},
        {"3000000000", "3000000000.", Real(3e9)},
        {"1.5E3", "1500.", Real(1500)},
        {"1.5e+3 + 2E-1", "1500.2", Real(1500.2)},
        {"0.1 + 0.2", "0.3", Real(0.1 + 0.2)},
        {"1 = 1.0", "True", Bool(true)},
        {"TRUE > FALSE", "True", Bool(true)},
        {"CIERTO", "True", Bool(true)},
        {"falso", "False", Bool(false)},
        {"NOT TRUE OR TRUE", "True", Bool(true)},
        {"1 < 2 AND 3 > 4", "False", Bool(false)},
        {"TRUE XOR TRUE", "False", Bool(false)},
        {"'ab' <> 'AB'", "True", Bool(true)},
        {"Abs(-3)", "3", Int(3)},
        {"Abs -3", "3", Int(3)},
        {"Abs(2.5)", "2.5", Real(2.5)},
        {"Max(1, 2.5, 2)", "2.5", Real(2.5)},
        {"Min(4, 2, 3)", "2", Int(2)},
        {"Sqr(3)", "9", Int(9)},
        {"Case(2, 'a', 'b')", "'b'", Text("b")},
        {"Iif(1 = 2, 1, 2)", "2", Int(2)},
        {"''", "''", Text("")},
    };
    for (const ConstantCase& c : cases) {
        const QString formula = QString::fromUtf8(c.Formula);
        TExpression* tree = Evaluate(formula);
        EXPECT_EQ(Normalised(formula), QString::fromUtf8(c.Text)) << c.Formula;
        EXPECT_FALSE(tree->ShouldEvaluate()) << c.Formula;
        ExpectValue(*tree, c.Value, formula);
    }
}

TEST_F(XprCompilerTest, TextsWriteOperatorsWithParenthesesAndVariablesByName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a + b * c", "A + (B * C)"},
        {"(a + b) * c", "(A + B) * C"},
        {"a - b - c", "(A - B) - C"},
        {"a + 1 + 2", "(A + 1) + 2"},
        {"1 + 2 + a", "3 + A"},
        {"a = b AND c = a", "(A = B) and (C = A)"},
        {"NOT p AND q", "not(P) and Q"},
        {"p OR q AND p", "P or (Q and P)"},
        {"not (a = b)", "not(A = B)"},
        {"a div b", "A div B"},
        {"a * 3.5", "A * 3.5"},
        {"x * -2.5", "X * -2.5"},
        {"-(a + b)", "-(A + B)"},
        {"AbsI(a)", "AbsI(A)"},
        {"AbsR(x + y)", "AbsR(X + Y)"},
        {"MaxR(x, y, 2)", "MaxR(X, Y, 2.)"},
        {"s + 'x'", "S + 'x'"},
        {"  a  ", "A"},
    };
    for (const auto& [formula, text] : cases)
        EXPECT_EQ(Normalised(QString::fromUtf8(formula)), QString::fromUtf8(text)) << formula;
}

TEST_F(XprCompilerTest, TreesFollowTheirVariables)
{
    TExpression* tree = Evaluate("a * 2 + x");
    A->SetValue(3);
    X->SetValue(0.5);
    tree->Evaluate();
    ExpectValue(*tree, Real(6.5), "a * 2 + x");
    A->SetValue(-4);
    tree->Evaluate();
    ExpectValue(*tree, Real(-7.5), "a * 2 + x");

    // An Integer meeting a Real is converted, invisibly.
    TExpression* product = Evaluate("A * 3.5");
    auto* conversion = dynamic_cast<TIntToDoubleExpression*>(product->Variables(0));
    ASSERT_NE(conversion, nullptr);
    EXPECT_EQ(conversion->Variables(0), A);

    S->SetValue("ca");
    T->SetValue(QString::fromUtf8("mión"));
    ExpectValue(*Evaluate("s + t"), Text(QString::fromUtf8("camión")), "s + t");
    ExpectValue(*Evaluate("b"), Int(0), "b");
}

TEST_F(XprCompilerTest, AndOrAndSelectionsEvaluateOnlyWhatDecides)
{
    A->SetValue(5);
    TExpression* falseAnd = Evaluate("FALSE AND (A DIV 0 = 1)");
    TExpression* trueOr = Evaluate("TRUE OR (A DIV 0 = 1)");
    for (int round = 0; round < 3; ++round) {
        falseAnd->Evaluate();
        trueOr->Evaluate();
        ExpectValue(*falseAnd, Bool(false), "and");
        ExpectValue(*trueOr, Bool(true), "or");
    }
    EXPECT_EQ(ErrorOf("TRUE AND (A DIV 0 = 1)"), QString::fromUtf8("División por cero"));
    // Folding computes constant operands first, so the error shows at compile time.
    EXPECT_EQ(ErrorOf("FALSE AND (1 DIV 0 = 1)"), QString::fromUtf8("División por cero"));

    TExpression* chosen = Evaluate("IfR(P, X / (A - A), 2)");
    ExpectValue(*chosen, Real(2), "IfR false");
    P->SetValue(true);
    EXPECT_THROW(chosen->Evaluate(), EXprMathError);

    A->SetValue(2);
    TExpression* caseI = Evaluate("CaseI(A, 10, 20)");
    ExpectValue(*caseI, Int(20), "CaseI 2");
    A->SetValue(3);
    EXPECT_EQ(ErrorOf("CaseI(A, 10, 20)"),
              "Error: Unable to evaluate CaseI function when the first argument evaluates to 3 because the number "
              "of arguments supplied to the function was 3 instead of at least 4.");
    A->SetValue(0);
    EXPECT_EQ(ErrorOf("CaseI(A, 10, 20)"),
              "Error: Unable to evaluate CaseI function when the first argument evaluates to 0 because the first "
              "argument must always be positive.");
}

TEST_F(XprCompilerTest, CompilingTheSameFormulaAgainReusesItsTree)
{
    QString text = "1 + 2";
    const int folded = Parser.Compile(text);
    EXPECT_EQ(text, "3");
    QString again = "3";
    EXPECT_EQ(Parser.Compile(again), folded);

    QString lower = "a + 1";
    const int index = Parser.Compile(lower);
    EXPECT_EQ(lower, "A + 1");
    for (QString same : {QString("a + 1"), QString("A + 1"), QString("  a+1 ")})
        EXPECT_EQ(Parser.Compile(same), index) << same.toStdString();
    EXPECT_EQ(Parser.ExpressionCount(), 2);
    EXPECT_EQ(Parser.CurrentExpression(), Parser.GetExpressions(index));

    // Literals keep their case: a different literal is a different formula.
    QString upper = "s + 'X'";
    QString small = "s + 'x'";
    EXPECT_NE(Parser.Compile(upper), Parser.Compile(small));
    EXPECT_TRUE(SameFormula("a + 'x'", "A + 'x'"));
    EXPECT_FALSE(SameFormula("a + 'x'", "A + 'X'"));
}

// A foldable function that counts how often the compiler folds it: each compilation calls it once.
int gCompilacions = 0;
qint32 comptada(TXprArguments parArgs, int)
{
    ++gCompilacions;
    return XprInteger(parArgs, 0);
}

TEST_F(XprCompilerTest, TextAsTypedIsFoundAgainWithoutCompiling)
{
    TFunctionRecord record;
    record.Name = QStringLiteral("Comptada");
    record.Prototype = QStringLiteral("Math");
    record.InputDataTypes = {rdtInteger};
    record.ResultType = rdtInteger;
    record.CanConvertToConstant = true;
    record.IFunctionAddr = comptada;
    Parser.Functions().Add(record);

    gCompilacions = 0;
    QString text = "comptada(7)+a";
    const int index = Parser.Compile(text);
    EXPECT_EQ(text, "7 + A");
    EXPECT_EQ(gCompilacions, 1);
    for (QString again : {QString("comptada(7)+a"), QString(" Comptada(7)+A "), QString("7 + A")}) {
        EXPECT_EQ(Parser.Compile(again), index) << again.toStdString();
        EXPECT_EQ(again, "7 + A");
    }
    QString other = "a + 1";
    Parser.Compile(other);
    QString back = "comptada(7)+a";
    EXPECT_EQ(Parser.Compile(back), index);
    EXPECT_EQ(gCompilacions, 1);

    // Once names change, a text as typed may mean something else: it is compiled again.
    Parser.CreateVariable("Z", "", 0);
    QString afterNewName = "comptada(7)+a";
    EXPECT_EQ(Parser.Compile(afterNewName), index);
    EXPECT_EQ(gCompilacions, 2);

    QString renamed = "a * 3";
    Parser.Compile(renamed);
    int position = Parser.IndexOfVariable("A");
    Parser.RenameVariable(position, "NOU", "");
    QString oldName = "a * 3";
    EXPECT_THROW(Parser.Compile(oldName), EXprParserError);
    QString newName = "NOU * 3";
    EXPECT_EQ(Parser.ExpressionKey(Parser.Compile(newName)), "NOU * 3");
}

TEST_F(XprCompilerTest, ErrorsCarryTheirMessagesAndAddNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty formula"},
        {"'abc", "Error: Unterminated string"},
        {"a + 'b' + 'c", "Error: Unterminated string"},
        {"(1 + 2))", "Error: Unmatched parentheses"},
        {"((1)", "Error: Unmatched parentheses"},
        {")(", "Error: Unmatched parentheses"},
        {"foo", "Error: \"foo\" not recognized or the arguments for \"foo\" are not of the correct types."},
        {"foo 'x'", "Error: \"FOO\" not recognized or the arguments for \"FOO\" are not of the correct types."},
        {"1.5E", "Error: \"1.5E\" not recognized or the arguments for \"1.5E\" are not of the correct types."},
        {"Max(1)", "Error: \"Max\" not recognized or the arguments for \"Max\" are not of the correct types."},
        {"Abs(1, 2)", "Error: \"Abs\" not recognized or the arguments for \"Abs\" are not of the correct types."},
        {"(1, 2)", "Parsing Error; Check that no function or variable names have been misspelled."},
        {"1, 2", "Parsing Error; Check that no function or variable names have been misspelled."},
        {",", "Parsing Error; Check that no function or variable names have been misspelled."},
        {"AbsI(1, 2)", "Error: the AbsI function requires at most 1 arguments but 2 were supplied."},
        {"AbsI()", "Error: the AbsI function requires 1 arguments but none were supplied."},
        {"AbsI", "Error: the AbsI function requires 1 arguments but none were supplied."},
        {"AbsI + 1", "Error: the AbsI function requires 1 arguments but none were supplied."},
        {"MaxI(1)", "Error: the MaxI function requires at least 2 arguments but 1 were supplied."},
        {"MaxI()", "Error: the MaxI function requires at least 2 arguments but 0 were supplied."},
        {"AbsI('x')", "Error in argument number 1 of AbsI ('x'); Error: a String can not be assigned to an "
                      "Integer variable."},
        {"'a' + 1", "Error in parsing \"+\" operator; It is not possible to apply the \"+\" operator to a String "
                    "and an Integer."},
        {"NOT 1", "Error in parsing \"NOT\" operator; It is not possible to apply the \"NOT\" operator to an "
                  "Integer."},
        {"- 'x'", "Error in parsing the \"-\" operator.  Check to make sure that all the variables in the formula "
                  "have been defined."},
        {"1 +", "Error in parsing \"+\" operator."},
        {"1 *", "Error in parsing the \"*\" operator.  Check to make sure that all the variables in the formula "
                "have been defined."},
        {"1 + foo", "Error in parsing \"+\" operator because foo is undefined.  Check to make sure that all the "
                    "variables in the formula have been defined."},
        {"foo * bar", "Error in parsing \"*\" operator because foo and bar are undefined.  Check to make sure that "
                      "all the variables in the formula have been defined."},
        {"NOT NOT p", "Error in parsing \"NOT\" operator because NOT is undefined."},
        {"a(1)", "Error: \"a\" is not a function; it can not take the arguments (1)."},
        {"1 / 0", "División por cero"},
        {"0 / 0", "Operación de coma flotante no válida"},
        {"1E300 * 1E300", "Desbordamiento de coma flotante"},
    };
    for (const auto& [formula, message] : cases) {
        const int before = Parser.ExpressionCount();
        EXPECT_EQ(ErrorOf(QString::fromUtf8(formula)), QString::fromUtf8(message)) << formula;
        EXPECT_EQ(Parser.ExpressionCount(), before) << formula;
        EXPECT_EQ(Parser.CurrentExpression(), nullptr) << formula;
    }
    try {
        QString text = "'abc";
        Parser.Compile(text);
        FAIL();
    } catch (const EXprParserError& error) {
        EXPECT_EQ(error.ErrorType, 0);
    }
}

TEST_F(XprCompilerTest, WordOperatorsNeedBoundariesAndIgnoreCase)
{
    TBooleanVariable* andy = Parser.CreateVariable("ANDY", "", true);
    P->SetValue(true);
    Q->SetValue(false);
    EXPECT_EQ(Normalised("P AND Q"), "P and Q");
    EXPECT_EQ(Normalised("p and q"), "P and Q");
    EXPECT_EQ(Normalised("(P)AND(Q)"), "P and Q");
    EXPECT_EQ(Normalised("ANDY"), "ANDY");
    EXPECT_EQ(Normalised("A<>B"), "A <> B");
    EXPECT_EQ(Normalised("A>=B"), "A >= B");
    ExpectValue(*Evaluate("andy and p"), Bool(true), "andy and p");
    EXPECT_TRUE(Evaluate("ANDY")->UsesVariable(andy));
}

TEST_F(XprCompilerTest, QueriesAndDiagramOfATree)
{
    TExpression* tree = Evaluate("AbsI(a) + a * b");
    EXPECT_TRUE(tree->UsesFunction("absi"));
    EXPECT_FALSE(tree->UsesFunction("AbsR"));
    EXPECT_TRUE(tree->UsesVariable(A));
    EXPECT_FALSE(tree->UsesVariable(C));
    const auto& used = tree->VariablesUsed();
    ASSERT_EQ(used.Count(), 2);
    EXPECT_EQ(used.Strings(0), "A");
    EXPECT_EQ(used.Objects(1), B);

    QStringList lines;
    Evaluate("AbsR(x + y)")->Diagram(lines);
    EXPECT_EQ(lines, QStringList({"AbsR  :: AbsR(Value)\tAbsR(X + Y)  :: AbsR(Value)",
                                  "\t+\tX + Y", "\t\tX\tX", "\t\tY\tY"}));
}

}  // namespace
