#include "XprTestSupport.h"

namespace {

QString messageOf(const std::function<void()>& parCall)
{
    try {
        parCall();
    } catch (const EXprError& error) {
        return error.Missatge();
    }
    return QString();
}

TEST(XprFunctionTableTest, HoldsTheStandardFunctionsAndTheirSynonyms)
{
    TFunctionStringList table;
    EXPECT_EQ(table.Count(), 27);
    const int ifs = table.IndexOf("ifs");
    ASSERT_GE(ifs, 0);
    EXPECT_EQ(table.GetFunctionClass(ifs), table.GetFunctionClass(table.IndexOf("IfT")));
    TFunctionClass* caseT = table.GetFunctionClass(table.IndexOf("cases"));
    EXPECT_EQ(caseT->Name(), "CaseT");
    EXPECT_EQ(caseT->Prototype(), "Logical|CaseT(Index, Text_Result1, Text_Result2, ...)");
    EXPECT_EQ(caseT->OptionalArguments(), -1);
    EXPECT_TRUE(caseT->AllowConversionToConstant());

    TFunctionRecord record;
    record.Name = "absi";
    record.ResultType = rdtInteger;
    record.IFunctionAddr = XprStandardBodies::AbsI;
    EXPECT_EQ(messageOf([&] { table.Add(record); }), "Error: A function named absi already exists.");
    record.Name = "Fresh";
    record.Synonyms = {"IfS"};
    EXPECT_EQ(messageOf([&] { table.Add(record); }), "Error: A function named Fresh already exists.");
    EXPECT_EQ(table.Count(), 27);
    EXPECT_EQ(table.IndexOf("Fresh"), -1);

    table.Delete(table.IndexOf("IfS"));
    EXPECT_EQ(table.Count(), 25);
    EXPECT_EQ(table.IndexOf("IfT"), -1);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
}

TEST(XprFunctionTableTest, BodiesAreReadByResultType)
{
    TFunctionStringList table;
    TFunctionClass* absR = table.GetFunctionClass(table.IndexOf("AbsR"));
    EXPECT_NE(absR->RFunctionAddr(), nullptr);
    EXPECT_EQ(messageOf([&] { absR->IFunctionAddr(); }), "Error: The function is of the incorrect type.");
    EXPECT_EQ(absR->InputDataTypes(0), rdtDouble);
    EXPECT_EQ(messageOf([&] { absR->InputDataTypes(5); }), "5 is out of range.");

    TFunctionClass function;
    function.SetIFunctionAddr(XprStandardBodies::AbsI);
    EXPECT_EQ(function.ResultType(), rdtInteger);
    EXPECT_TRUE(function.AllowConversionToConstant());
}

using XprStandardFunctionTest = XprParserFixture;

TEST_F(XprStandardFunctionTest, ComputeTheirValues)
{
    const std::pair<const char*, XprExpected> cases[] = {
        {"AbsI(-5)", Int(5)},
        {"AbsR(-2.5)", Real(2.5)},
        {"CaseB(2, TRUE, FALSE)", Bool(false)},
        {"CaseR(1, 1.5, 2)", Real(1.5)},
        {"CaseT(2, 'a', 'b', 'c')", Text("b")},
        {"CaseS(3, 'a', 'b', 'c')", Text("c")},
        {"Closest(5, 1, 9, 4, 6)", Int(3)},
        {"Closest(5, 7)", Int(1)},
        {"Exp(0)", Real(1)},
        {"FactorialI(12)", Int(479001600)},
        {"FactorialI(-3)", Int(1)},
        {"FactorialR(170)", Real(7.257415615307994e306)},
        {"IfB(FALSE, TRUE, FALSE)", Bool(false)},
        {"IfS(TRUE, 'y', 'n')", Text("y")},
        {"IntPower(2, -2)", Real(0.25)},
        {"IntPower(1.5, 3)", Real(3.375)},
        {"IntPower(7, 0)", Real(1)},
        {"MaxI(3, 9, 4, 1)", Int(9)},
        {"MinR(3, 0.5)", Real(0.5)},
        {"Odd(-3)", Bool(true)},
        {"Odd(4)", Bool(false)},
        {"PositionInList('b', 'a', 'B', 'b')", Int(3)},
        {"PositionInList('x', 'a')", Int(0)},
        {"SqrI(65536)", Int(0)},
        {"SqrR(1.5)", Real(2.25)},
        {"Sqrt(2.25)", Real(1.5)},
        {"Trunc(-2.7)", Int(-2)},
        {"7 MOD -2", Int(1)},
        {"-2147483647 - 2", Int(2147483647)},
    };
    for (const auto& [formula, expected] : cases)
        ExpectValue(*Evaluate(QString::fromUtf8(formula)), expected, QString::fromUtf8(formula));
}

TEST_F(XprStandardFunctionTest, RaiseTheirErrors)
{
    const std::pair<const char*, const char*> cases[] = {
        {"FactorialI(13)", "Factorial for values greater than 12 can not be computed by the Factorial function"},
        {"FactorialR(171)", "Factorial for values greater than 170 can not be computed by the FactorialR function"},
        {"Sqrt(-1)", "Operación de coma flotante no válida"},
        {"Trunc(3E9)", "Operación de coma flotante no válida"},
        {"IntPower(0, -1)", "División por cero"},
        {"Exp(1000)", "Desbordamiento de coma flotante"},
        {"1 MOD 0", "División por cero"},
        {"(-2147483647 - 1) DIV -1", "Desbordamiento de entero"},
    };
    for (const auto& [formula, message] : cases)
        EXPECT_EQ(ErrorOf(QString::fromUtf8(formula)), QString::fromUtf8(message)) << formula;
}

// A text body whose result begins and ends with a quote.
void quotedBody(TXprArguments, int, QString& parResult)
{
    parResult = "'q'";
}

TEST_F(XprStandardFunctionTest, FoldedTextKeepsItsQuotesAndCallsNoBody)
{
    TFunctionRecord record;
    record.Name = "Quoted";
    record.Prototype = "Text|Quoted()";
    record.ResultType = rdtString;
    record.CanConvertToConstant = true;
    record.SFunctionAddr = quotedBody;
    Parser.Functions().Add(record);

    for (const QString& formula : {QString("Quoted"), QString("Quoted()")}) {
        TExpression* tree = Evaluate(formula);
        EXPECT_EQ(Normalised(formula), "''q''");
        EXPECT_EQ(tree->StringResult(), "'q'");
        EXPECT_FALSE(tree->ShouldEvaluate());
    }
}

TEST_F(XprStandardFunctionTest, ParameterTextReachesTheBody)
{
    TFunctionRecord record;
    record.Name = "Field";
    record.Prototype = "#P#ID_CAMPO:42";
    record.ResultType = rdtString;
    record.SFunctionAddr = [](TXprArguments parArgs, int parParamIndex, QString& parResult) {
        parResult = XprString(parArgs, parParamIndex) + "/" + QString::number(parParamIndex);
    };
    Parser.Functions().Add(record);
    TExpression* tree = Evaluate("Field");
    EXPECT_TRUE(tree->ShouldEvaluate());
    EXPECT_EQ(tree->StringResult(), "ID_CAMPO:42/0");
}

TEST(XprValuesTest, ConstantsWriteAndReadTheirValues)
{
    EXPECT_EQ(TConstant(QString("'abc'")).StringResult(), "abc");
    EXPECT_EQ(TConstant(QString("abc")).StringResult(), "abc");
    EXPECT_EQ(TConstant(QString("'")).StringResult(), "");
    EXPECT_EQ(TConstant(3.0).Decompile(), "3.");
    EXPECT_EQ(TConstant(2.5).Decompile(), "2.5");
    EXPECT_EQ(TConstant(-0.0).Decompile(), "0.");
    EXPECT_EQ(TConstant(1e20).Decompile(), "1e+20");
    EXPECT_EQ(TConstant(1.0 / 3).Decompile(), "0.333333333333333");
    EXPECT_EQ(TConstant(3).Decompile(), "3");
    EXPECT_EQ(TConstant(QString("ab")).Decompile(), "'ab'");
    EXPECT_EQ(TConstant(true).Decompile(), "True");
    EXPECT_DOUBLE_EQ(TConstant(7).DoubleResult(), 7.0);
    EXPECT_EQ(messageOf([] { TConstant(2.5).IntegerResult(); }), "Error: attempt to use a Real as an Integer.");
    EXPECT_EQ(messageOf([] { TConstant(2).BooleanResult(); }), "Error: attempt to use an Integer as a Boolean.");
    EXPECT_EQ(messageOf([] { TConstant(true).DoubleResult(); }), "Error: attempt to use a Boolean as a Real.");
    EXPECT_EQ(messageOf([] { TConstant(1.0).StringResult(); }), "Error: attempt to use a Real as a String.");
}

TEST(XprValuesTest, ArgumentsAreCheckedAndConvertedWhenStored)
{
    TFunctionStringList table;
    std::unique_ptr<TExpression> absR(TExpression::New(table.GetFunctionClass(table.IndexOf("AbsR")), nullptr));
    absR->SetVariables(0, new TConstant(-4));
    EXPECT_NE(dynamic_cast<TIntToDoubleExpression*>(absR->Variables(0)), nullptr);
    EXPECT_EQ(absR->Decompile(), "AbsR(-4)");
    absR->Evaluate();
    EXPECT_DOUBLE_EQ(absR->DoubleResult(), 4);

    TConstant text(QString("x"));
    EXPECT_EQ(messageOf([&] { absR->SetVariables(0, &text); }),
              "Error: a String can not be assigned to a Real variable.");
    EXPECT_EQ(absR->Decompile(), "AbsR(-4)");
}

}  // namespace
