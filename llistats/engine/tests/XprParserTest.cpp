#include "XprTestSupport.h"

namespace {

QString duplicateMessage(const QString& parName)
{
    return "Error: A Variable named \"" + parName + "\" already exists.";
}

QString illegalMessage(const QString& parName)
{
    return "Error: \"" + parName +
           "\" is illegal.  Variable names may only include letters, digits, or the underscore symbol. The first "
           "character may not be a digit.";
}

template <class F>
EXprParserError errorOf(F parCall)
{
    try {
        parCall();
    } catch (const EXprParserError& error) {
        return error;
    }
    ADD_FAILURE() << "no error raised";
    return EXprParserError(QString());
}

TEST(XprParserTest, CreatedVariablesRefuseDuplicateAndIllegalNames)
{
    TXprParser parser;
    TIntegerVariable* total = parser.CreateVariable("Total", "Sums", 7);
    EXPECT_EQ(total->Value(), 7);
    EXPECT_EQ(total->Classification(), "Sums");

    for (const QString& name : {QString("Total"), QString("total"), QString(" TOTAL ")}) {
        const EXprParserError error = errorOf([&] { parser.CreateVariable(name, "", 1); });
        EXPECT_EQ(error.Missatge(), duplicateMessage(name));
        EXPECT_EQ(error.ErrorType, 1);
    }
    for (const QString& name : {QString("1x"), QString(" x"), QString("a-b"), QString("x y")}) {
        const EXprParserError error = errorOf([&] { parser.CreateVariable(name, "", 1.0); });
        EXPECT_EQ(error.Missatge(), illegalMessage(name));
        EXPECT_EQ(error.ErrorType, 0);
    }
    EXPECT_EQ(errorOf([&] { parser.CreateVariable("", "", true); }).Missatge(), "Error: Variables must be named.");
    // Unicode letters are letters.
    parser.CreateVariable(QString::fromUtf8("Año_2"), "", 2018);
    EXPECT_EQ(parser.VariableCount(), 2);
}

TEST(XprParserTest, ADisplayNameIsASecondEntryForTheSameVariable)
{
    TXprParser parser;
    TStringVariable* import = parser.CreateVariable("D_IMP", "", QString("x"), "Import");
    EXPECT_EQ(parser.VariableCount(), 2);
    const int index = parser.IndexOfVariable("import");
    ASSERT_GE(index, 0);
    EXPECT_EQ(parser.GetVariable(index), import);
    EXPECT_EQ(parser.GetVariable(parser.IndexOfVariable(" d_imp ")), import);
    EXPECT_EQ(parser.IndexOfVariable("nothing"), -1);

    QString formula = "import + 'y'";
    TExpression* tree = parser.GetExpressions(parser.Compile(formula));
    EXPECT_EQ(formula, "D_IMP + 'y'");
    EXPECT_EQ(tree->DecompileDisplay(), "Import + 'y'");
    EXPECT_EQ(errorOf([&] { parser.CreateVariable("X", "", 1, "IMPORT"); }).Missatge(), duplicateMessage("IMPORT"));
}

TEST(XprParserTest, RegisteredVariablesStayTheCallers)
{
    TRealVariable rate("RATE");
    {
        TXprParser parser;
        parser.RegisterVariable(&rate);
        rate.SetValue(0.21);
        QString formula = "100 * rate";
        TExpression* tree = parser.GetExpressions(parser.Compile(formula));
        tree->Evaluate();
        EXPECT_DOUBLE_EQ(tree->DoubleResult(), 21);

        TRealVariable other("Rate");
        const EXprParserError duplicate = errorOf([&] { parser.RegisterVariable(&other); });
        EXPECT_EQ(duplicate.Missatge(), "Error: A Variable named Rate already exists");
        EXPECT_EQ(duplicate.ErrorType, 1);
        TConstant constant(3);
        EXPECT_EQ(errorOf([&] { parser.RegisterVariable(&constant); }).Missatge(),
                  "Error: Invalid variable type.");
        TCustomValue plainValue("V", rdtDouble);
        EXPECT_EQ(errorOf([&] { parser.RegisterVariable(&plainValue); }).Missatge(), "Error: Invalid variable type.");
    }
    rate.SetValue(1);  // still alive after the parser
    EXPECT_EQ(rate.Value(), 1);
}

TEST(XprParserTest, RemovingAVariableFreesTheExpressionsThatUseIt)
{
    TXprParser parser;
    TIntegerVariable* a = parser.CreateVariable("A", "", 1);
    parser.CreateVariable("B", "", 2);
    QString first = "A + 1", second = "B + 1";
    EXPECT_EQ(parser.Compile(first), 0);
    EXPECT_EQ(parser.Compile(second), 1);
    ASSERT_EQ(parser.CurrentExpression(), parser.GetExpressions(1));

    parser.RemoveVariable(a);
    ASSERT_EQ(parser.ExpressionCount(), 1);
    EXPECT_EQ(parser.ExpressionKey(0), "B + 1");
    EXPECT_EQ(parser.IndexOfVariable("A"), -1);
    QString again = "A + 1";
    EXPECT_THROW(parser.Compile(again), EXprParserError);

    parser.DeleteExpression(0);
    EXPECT_EQ(parser.CurrentExpression(), nullptr);
    EXPECT_THROW(parser.GetExpressions(0), EXprRangeError);
}

TEST(XprParserTest, RenamingAVariableRewritesTheKeysInPlace)
{
    TXprParser parser;
    parser.CreateVariable("A", "", 4);
    parser.CreateVariable("B", "", 5);
    QString formula = "A + 1";
    const int index = parser.Compile(formula);
    QString other = "B * 2";
    parser.Compile(other);

    int variable = parser.IndexOfVariable("A");
    parser.RenameVariable(variable, "C", "Cost");
    EXPECT_EQ(parser.VariableName(variable), "C");
    EXPECT_EQ(parser.ExpressionKey(index), "C + 1");
    EXPECT_EQ(parser.GetExpressions(index)->DecompileDisplay(), "Cost + 1");
    QString renamed = "c + 1";
    EXPECT_EQ(parser.Compile(renamed), index);
    EXPECT_EQ(parser.IndexOfVariable("A"), -1);
    EXPECT_GE(parser.IndexOfVariable("cost"), 0);

    // A name of another variable is refused and nothing changes.
    variable = parser.IndexOfVariable("C");
    const EXprParserError error = errorOf([&] { parser.RenameVariable(variable, "b", ""); });
    EXPECT_EQ(error.Missatge(), duplicateMessage("b"));
    EXPECT_EQ(error.ErrorType, 1);
    EXPECT_EQ(parser.ExpressionKey(index), "C + 1");
    EXPECT_EQ(errorOf([&] { parser.RenameVariable(variable, "9z", ""); }).Missatge(), illegalMessage("9z"));
    // Its own display name is no clash.
    parser.RenameVariable(variable, "Cost", "");
    EXPECT_EQ(parser.ExpressionKey(index), "Cost + 1");
}

TEST(XprParserTest, ClearedVariablesKeepTheirCompiledTrees)
{
    TXprParser parser;
    TIntegerVariable* a = parser.CreateVariable("A", "", 3);
    QString formula = "A + 1";
    const int index = parser.Compile(formula);
    parser.ClearVariables();
    EXPECT_EQ(parser.VariableCount(), 0);

    QString same = "A + 1";
    EXPECT_EQ(parser.Compile(same), index);
    a->SetValue(41);
    parser.GetExpressions(index)->Evaluate();
    EXPECT_EQ(parser.GetExpressions(index)->IntegerResult(), 42);

    QString fresh = "A + 2";
    EXPECT_EQ(errorOf([&] { parser.Compile(fresh); }).Missatge(),
              "Error in parsing \"+\" operator because A is undefined.  Check to make sure that all the variables in "
              "the formula have been defined.");
}

TEST(XprParserTest, OperatorsCanBeRemovedAndAdded)
{
    TXprParser parser;
    EXPECT_EQ(parser.Operators(), QStringList({"*", "/", "+", "-", "=", "<", ">"}));
    EXPECT_EQ(parser.WordOperators(), QStringList({"NOT", "DIV", "MOD", "AND", "OR", "XOR", "<>", "<=", ">="}));
    EXPECT_TRUE(parser.IsSign(u'+'));
    EXPECT_TRUE(parser.IsSign(u'-'));
    QString formula = "1 + 2";
    parser.Compile(formula);

    // The first "+" is the sign; the binary one still works.
    parser.RemoveOperator("+");
    EXPECT_EQ(parser.ExpressionCount(), 0);
    EXPECT_FALSE(parser.IsSign(u'+'));
    EXPECT_EQ(parser.OperatorDefinitionCount(), 17);
    QString sum = "1 + 2";
    parser.Compile(sum);
    EXPECT_EQ(sum, "3");
    QString signedFormula = "2 * +3";
    EXPECT_THROW(parser.Compile(signedFormula), EXprParserError);
    parser.RemoveOperator("nothing");
    EXPECT_EQ(parser.OperatorDefinitionCount(), 17);

    // A word operator of our own: "es" as equality of texts.
    auto definition = std::make_unique<TOperatorDefinition>("es", p5, acTwo);
    int equalIndex = 0;
    while (parser.OperatorDefinition(equalIndex).OperatorName() != "=")
        ++equalIndex;
    const TOperatorDefinition& equal = parser.OperatorDefinition(equalIndex);
    definition->ArgumentDefinitions().push_back(equal.ArgumentDefinitions()[4]);
    parser.AddOperator(std::move(definition));
    EXPECT_EQ(parser.WordOperators().last(), "ES");
    QString words = "'a' es 'a'";
    parser.Compile(words);
    EXPECT_EQ(words, "True");
}

// A caller's node class: the function's value, doubled.
class TTwiceExpression : public TExpression {
public:
    using TExpression::TExpression;
    void Evaluate() override
    {
        if (!ShouldEvaluate())
            return;  // folded
        TExpression::Evaluate();
        FInteger *= 2;
    }
};

TExpression* createTwice(TFunctionClass* parFunction, TSpecialImplementorList* parList)
{
    return new TTwiceExpression(parFunction, parList);
}

TEST(XprParserTest, SpecialImplementorsBuildTheCallersNodes)
{
    TXprParser parser;
    // A function known only through its implementor, bound like an overloaded name.
    TFunctionClass twice;
    twice.SetName("Twice");
    twice.SetInputDataCount(1);
    twice.SetInputDataTypes(0, rdtInteger);
    twice.SetIFunctionAddr(XprStandardBodies::AbsI);
    twice.SetAllowConversionToConstant(false);
    TSpecialImplementor ownFunction{&twice, createTwice};
    // And one of the table's own functions.
    TSpecialImplementor tableFunction{parser.Functions().GetFunctionClass(parser.Functions().IndexOf("SqrI")),
                                      createTwice};
    parser.SpecialImplementorList().Add(&ownFunction);
    parser.SpecialImplementorList().Add(&tableFunction);

    for (const auto& [formula, value] : {std::pair{"Twice(-3)", 6}, {"twice -4", 8}, {"SqrI(3)", 18}}) {
        QString text = formula;
        TExpression* tree = parser.GetExpressions(parser.Compile(text));
        tree->Evaluate();
        EXPECT_EQ(tree->IntegerResult(), value) << formula;
    }
    EXPECT_EQ(parser.SpecialImplementorList().Remove(&ownFunction), 0);
    EXPECT_EQ(parser.SpecialImplementorList().Count(), 1);
}

}  // namespace
