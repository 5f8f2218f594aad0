// Malformed formulas of every kind: the parser answers each with a value or with one of
// its own errors, in bounded time, and never crashes.

#include "Llistats.Motor.FuncionsInforme.h"

#include "XprTestSupport.h"

#include <QElapsedTimer>

#include <random>

namespace {

class XprFuzzTest : public XprParserFixture {
protected:
    XprFuzzTest() { RegistraFuncionsInforme(Parser.Functions()); }

    // Compiles, evaluates and recompiles the normalised text; only the engine's own
    // errors may come out. True when the formula compiled.
    bool TryFormula(const QString& parFormula)
    {
        if (Parser.ExpressionCount() > 200)
            Parser.ClearExpressions();
        QString text = parFormula;
        try {
            TExpression* tree = Parser.GetExpressions(Parser.Compile(text));
            try {
                tree->Evaluate();
            } catch (const EXprError&) {
            }
            QStringList diagram;
            tree->Diagram(diagram);
        } catch (const EXprError&) {
            return false;
        }
        try {
            Parser.Compile(text);
        } catch (const EXprError&) {
        }
        return true;
    }

    std::mt19937 Random{20240611};

    size_t Below(size_t parLimit) { return std::uniform_int_distribution<size_t>(0, parLimit - 1)(Random); }

    template <size_t N>
    QString Pick(const char* const (&parChoices)[N])
    {
        return QString::fromUtf8(parChoices[Below(N)]);
    }

    // A formula of the language's shape with operands and arguments of any type, so
    // that many compile and get evaluated.
    QString Expression(int parDepth)
    {
        static const char* const atoms[] = {"A", "B", "C", "X", "Y", "P", "Q", "S", "T", "0", "1", "-3", "7",
                                            "2.5", "1E3", "'x'", "''", "'5/3/18'", "TRUE", "Hoy"};
        static const char* const binary[] = {"+", "-", "*", "/", "DIV", "MOD", "=", "<>", "<", ">=", "AND", "OR",
                                             "XOR"};
        static const char* const functions[] = {"AbsI", "AbsR", "Abs", "Max", "Min", "Sqr", "Case", "Iif",
                                                "CaseI", "CaseT", "IfR", "IfT", "Closest", "PositionInList",
                                                "FactorialI", "IntPower", "Trunc", "Odd", "Round", "Str", "PadL",
                                                "Left", "Right", "SubStr", "At", "RAt", "Upper", "Val", "Len",
                                                "Chr", "DtoC", "CToD", "DtoS", "Stod", "Year", "Mes", "Int"};
        if (parDepth <= 0 || Below(4) == 0)
            return Pick(atoms);
        switch (Below(4)) {
        case 0:
            return Expression(parDepth - 1) + u' ' + Pick(binary) + u' ' + Expression(parDepth - 1);
        case 1:
            return u'(' + Expression(parDepth - 1) + u')';
        case 2:
            return (Below(2) ? QStringLiteral("-") : QStringLiteral("NOT ")) + Expression(parDepth - 1);
        default: {
            QString call = Pick(functions) + u'(';
            for (size_t n = Below(5); n-- > 0;)
                call += Expression(parDepth - 1) + (n ? QStringLiteral(", ") : QString());
            return call + u')';
        }
        }
    }
};

const char* const kFragments[] = {
    "(",     ")",    ",",      "'",      "''",    "'x'",   "'a b'", "+",       "-",        "*",     "/",
    "=",     "<",    ">",      "<>",     "<=",    ">=",    "AND",   "OR",      "NOT",      "XOR",   "DIV",
    "MOD",   "and",  "not",    "A",      "B",     "C",     "X",     "Y",       "P",        "Q",     "S",
    "T",     "0",    "1",      "2",      "7",     "2.5",   ".5",    "1E",      "1E+",      "1.5E3", "0x",
    "0x1F",  "-0",   "2147483647", "99999999999", "TRUE", "falso", "AbsI",  "AbsR",     "MaxI",  "MinR",
    "Abs",   "Max",  "Min",    "Sqr",    "Case",  "Iif",   "CaseT", "CaseI", "IfR",     "IfT",      "Closest",
    "PositionInList", "FactorialI", "IntPower", "Trunc", "Round", "Str", "PadL", "Left", "Right", "SubStr",
    "RAt",   "Upper", "CToD",  "DtoC",   "Stod",  "Hoy",   "Hora",  "Mes",   "Dia_Semana", "Val",  "Chr",
    " ",     "  ",   "\t",     "\n",     "foo",   ";",     "[",     "]",     "\"",      "$",        "\xc3\xb1",
};

TEST_F(XprFuzzTest, MalformedFormulasNeverCrashTheParser)
{
    QElapsedTimer timer;
    timer.start();
    const QStringList valid = {
        "Round(X * (1 + Y / 100), 2) + IfR(A > 0, A * X, 0)",
        "IfT(Len(S) > 10, Left(S, 10), PadL(S, 10)) + ' ' + Str(A, 5)",
        "CaseR(A, X, Y, 2.5) * -Abs(B) + Max(1, 2.5, X)",
        "NOT (P AND Q) OR (A DIV 2 = B MOD 3) XOR TRUE",
        "DtoC(CToD('5/3/18') + A) + Mes(Hoy) + Upper(StrTran(S, 'a', 'b'))",
    };
    int compiled = 0;
    for (int round = 0; round < 40000; ++round) {
        QString formula;
        switch (round % 5) {
        case 0:  // a soup of the language's own pieces
            for (size_t n = Below(24) + 1; n-- > 0;) {
                formula += QString::fromUtf8(kFragments[Below(std::size(kFragments))]);
                if (Below(3) == 0)
                    formula += u' ';
            }
            break;
        case 1: {  // raw bytes
            QByteArray bytes;
            for (size_t n = Below(48); n-- > 0;)
                bytes += char(Below(256));
            formula = Below(2) ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
            break;
        }
        case 2:  // any UTF-16 units, lone surrogates included
            for (size_t n = Below(32); n-- > 0;)
                formula += QChar(char16_t(Below(0x10000)));
            break;
        case 3:
            formula = Expression(5);
            break;
        default: {  // a valid formula, damaged
            formula = valid.at(qsizetype(Below(size_t(valid.size()))));
            for (size_t edits = Below(4) + 1; edits-- > 0 && !formula.isEmpty();) {
                const qsizetype at = qsizetype(Below(size_t(formula.size())));
                switch (Below(3)) {
                case 0:
                    formula.remove(at, qsizetype(Below(4)) + 1);
                    break;
                case 1:
                    formula.insert(at, QString::fromUtf8(kFragments[Below(std::size(kFragments))]));
                    break;
                default:
                    formula.insert(at, formula.mid(at, qsizetype(Below(12))));
                    break;
                }
            }
        }
        }
        compiled += TryFormula(formula);
    }
    EXPECT_GT(compiled, 2000) << "the generators should reach compiled formulas too";
    for (const QString& formula : valid)
        EXPECT_TRUE(TryFormula(formula)) << formula.toStdString();
    // Linear work takes a few seconds even on a loaded machine; a quadratic step would take hours.
    // The address sanitizer's checks make every step several times slower.
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(timer.elapsed(), 150000);
#else
    EXPECT_LT(timer.elapsed(), 30000);
#endif
}

TEST_F(XprFuzzTest, DeepNestingIsAnErrorNotAStackOverflow)
{
    const QString tooDeep = "Error: The formula is nested too deeply.";
    auto nested = [](const QString& parOpen, const QString& parInner, int parDepth) {
        return parOpen.repeated(parDepth) + parInner + QString(")").repeated(parDepth);
    };
    const QString deepCases[] = {
        nested("(", "1", 100000),
        nested("AbsI(", "1", 5000),
        nested("-(", "X", 3000),
        QString("1") + QString(" + A").repeated(5000),
        QString("-X").append(QString(" * X").repeated(3000)),
    };
    for (const QString& formula : deepCases)
        EXPECT_EQ(ErrorOf(formula), tooDeep) << formula.left(20).toStdString();

    // Just below the limit the whole tree works: evaluating, writing and freeing it.
    A->SetValue(1);
    TExpression* sum = Evaluate(QString("A") + QString(" + A").repeated(XprMaxNestingDepth - 1));
    EXPECT_EQ(sum->IntegerResult(), XprMaxNestingDepth);
    EXPECT_EQ(sum->Decompile().count(u'('), XprMaxNestingDepth - 2);
    TExpression* calls = Evaluate(nested("AbsI(", "A", XprMaxNestingDepth - 1));
    EXPECT_EQ(calls->IntegerResult(), 1);
    Parser.ClearExpressions();
}

TEST_F(XprFuzzTest, HugeFormulasFinishQuickly)
{
    QElapsedTimer timer;
    timer.start();
    const QString parsingError = "Parsing Error; Check that no function or variable names have been misspelled.";
    EXPECT_EQ(ErrorOf(QString("1, ").repeated(100000) + "1"), parsingError);
    EXPECT_FALSE(ErrorOf(QString("Abs ").repeated(100000) + "'x'").isEmpty());
    EXPECT_EQ(Evaluate(QString("Abs ").repeated(100000) + "-1")->IntegerResult(), 1);
    EXPECT_FALSE(ErrorOf(QString("Max ").repeated(100000)).isEmpty());
    EXPECT_FALSE(ErrorOf(QString("(").repeated(500000)).isEmpty());
    EXPECT_FALSE(ErrorOf(QString("1 * 2 + ").repeated(50000) + "1").isEmpty());
    EXPECT_FALSE(ErrorOf(QString("1").append(QString("+1").repeated(200000))).isEmpty());

    // Every level of parentheses carries the text of what it holds.
    const QString literal = "'" + QString(200000, u'z') + "'";
    const int depth = XprMaxNestingDepth;
    EXPECT_EQ(Evaluate(QString("(").repeated(depth) + literal + QString(")").repeated(depth))->StringResult().size(),
              200000);

    const QString longText(1000000, u'x');
    EXPECT_EQ(Evaluate("'" + longText + "' + 'y'")->StringResult().size(), 1000001);
    EXPECT_EQ(Evaluate(QString("MaxI(") + QString("A, ").repeated(50000) + "7)")->IntegerResult(), 7);
    // Linear work takes a few seconds even on a loaded machine; a quadratic step would take hours.
    // The address sanitizer's checks make every step several times slower.
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(timer.elapsed(), 150000);
#else
    EXPECT_LT(timer.elapsed(), 30000);
#endif
}

}  // namespace
