#include "CalculatorRules.h"

#include "M72.Defs.Regional.h"
#include "Printers.h"

#include <gtest/gtest.h>

namespace {

class CalculatorRules : public ::testing::Test {
protected:
    void SetUp() override { PosaFormatRegionalActual(FormatRegionalEspanyol()); }

    static tM72LogicaCalculadora prem(const QString& parTecles, const Money& parInicial = Money())
    {
        tM72LogicaCalculadora calculadora(parInicial);
        for (QChar c : parTecles)
            calculadora.GestioCaracter(c);
        return calculadora;
    }
};

struct CasCalcul {
    const char* Tecles;
    const char* Display;
    tM72TancamentCalculadora Tancament;
    const char* Valor;  // what the calculator answers when closed now
};

TEST_F(CalculatorRules, FiguresTable)
{
    using T = tM72TancamentCalculadora;
    const CasCalcul casos[] = {
        {"12,5", "12,5", T::Obert, "0"},
        {"5+3=", "8", T::Obert, "0"},
        {"5+3==", "8", T::Acceptat, "8"},
        {"5++=", "10", T::Obert, "0"},
        {"200+10%", "220", T::Obert, "0"},
        {"200-10%", "180", T::Obert, "0"},
        {"200*10%", "20", T::Obert, "0"},
        {"200/10%", "2.000", T::Obert, "0"},
        {"7/0=", "Error", T::Obert, "0"},
        {"7/0==", "Error", T::Cancellat, "0"},
        // A real 0 is a result: accepted.
        {"5-5==", "0", T::Acceptat, "0"},
        // An accumulator of 0 is a value: 5 - 5 - 3 is -3.
        {"5-5-3=", "-3", T::Obert, "0"},
        {"3-3-2-1=", "-3", T::Obert, "0"},
        {"99999999999+1=", "Error", T::Obert, "0"},
        {"99999999998+1=", "99.999.999.999", T::Obert, "0"},
        {"-9999999999-1=", "Error", T::Obert, "0"},
        {"99999999999*10=", "Error", T::Obert, "0"},
        {"1234567", "1.234.567", T::Obert, "0"},
        {"1,23456", "1,2345", T::Obert, "0"},
        {"123456789012", "12.345.678.901", T::Obert, "0"},
        {"12,50", "12,50", T::Obert, "0"},
        {"-5*2=", "-10", T::Obert, "0"},
        {"5x3=", "15", T::Obert, "0"},
        {"10/4=", "2,5", T::Obert, "0"},
        {"1/3=", "0,3333", T::Obert, "0"},
        {"2/3=", "0,6667", T::Obert, "0"},
        {"5+3C2=", "7", T::Obert, "0"},
        {"5+3A", "0", T::Obert, "0"},
        {"123\b", "12", T::Obert, "0"},
        {"1,5\b", "1", T::Obert, "0"},
        {"5+=", "5", T::Obert, "0"},
        {"8=", "8", T::Obert, "0"},
        {"8==", "8", T::Acceptat, "8"},
        {"5\x1b", "5", T::Cancellat, "0"},
        {"5+3=*2=", "16", T::Obert, "0"},
    };
    for (const auto& c : casos) {
        const auto calculadora = prem(QString::fromUtf8(c.Tecles).replace(u'\b', QChar(8)), Money());
        EXPECT_EQ(calculadora.Display(), QString::fromUtf8(c.Display)) << c.Tecles;
        EXPECT_EQ(calculadora.Tancament(), c.Tancament) << c.Tecles;
        EXPECT_EQ(calculadora.ValorFinal(), Money::fromString(QString::fromUtf8(c.Valor))) << c.Tecles;
    }
}

TEST_F(CalculatorRules, CancelGivesBackTheStartingAmount)
{
    // Digits typed at once go on after the starting amount; an operator first works on it.
    EXPECT_EQ(prem(QStringLiteral("1"), Money(7)).Display(), QStringLiteral("71"));
    EXPECT_EQ(prem(QStringLiteral("/0=="), Money(7)).ValorFinal(), Money(7));
    EXPECT_EQ(prem(QStringLiteral("-7=="), Money(7)).ValorFinal(), Money());
    EXPECT_EQ(prem(QStringLiteral("-7=="), Money(7)).Tancament(), tM72TancamentCalculadora::Acceptat);
    EXPECT_EQ(prem(QStringLiteral("+1\x1b"), Money(7)).ValorFinal(), Money(7));
}

TEST_F(CalculatorRules, AnAccumulatorOfZeroIsAValue)
{
    const auto calculadora = prem(QStringLiteral("5-5-3+"));
    EXPECT_EQ(calculadora.Resultat(), Money(-3));
    EXPECT_EQ(calculadora.Status(), 1);
    EXPECT_EQ(calculadora.Operador(), QChar(u'+'));
}

TEST_F(CalculatorRules, PesetasAndEurosOnceTheRateIsGiven)
{
    struct Cas {
        const char* Tecles;
        const char* Display;
    };
    const Cas casos[] = {
        {"5E", "831,93"},     {"5e+1=", "832,93"}, {"1000P", "6,0101"}, {"831,93p", "5"},
        {"0E", "0"},          {"7/0=E", "Error"},  {"5+E", "831,93"},
    };
    for (const Cas& c : casos) {
        tM72LogicaCalculadora calculadora;
        calculadora.PosaCanvi(Money::fromString(u"166.386"));
        for (QChar t : QString::fromUtf8(c.Tecles))
            calculadora.GestioCaracter(t);
        EXPECT_EQ(calculadora.Display(), QString::fromUtf8(c.Display)) << c.Tecles;
    }
    // Without a rate the letters do nothing.
    EXPECT_EQ(prem(QStringLiteral("5E")).Display(), QStringLiteral("5"));
}

TEST_F(CalculatorRules, StartsWithTheAmountAndEnterAccepts)
{
    tM72LogicaCalculadora calculadora(Money::fromString(u"1234.5"));
    EXPECT_EQ(calculadora.StrDisplay(), QStringLiteral("1234,5"));
    EXPECT_EQ(calculadora.Display(), QStringLiteral("1.234,5"));
    calculadora.GestioCaracter(QChar(13));
    calculadora.GestioCaracter(QChar(13));
    EXPECT_EQ(calculadora.Tancament(), tM72TancamentCalculadora::Acceptat);
    EXPECT_EQ(calculadora.ValorFinal(), Money::fromString(u"1234.5"));
}

TEST_F(CalculatorRules, RefusedEntriesBeep)
{
    EXPECT_EQ(prem(QStringLiteral("12,5,")).Avisos(), 1);
    EXPECT_EQ(prem(QStringLiteral("12,5,")).Display(), QStringLiteral("12,5"));
    EXPECT_EQ(prem(QStringLiteral("1,23456")).Avisos(), 1);
    EXPECT_EQ(prem(QStringLiteral("123456789012")).Avisos(), 1);
    EXPECT_EQ(prem(QStringLiteral("-+")).Avisos(), 1);
    EXPECT_EQ(prem(QStringLiteral("12")).Avisos(), 0);
}

TEST_F(CalculatorRules, TapeOfTheLastOperations)
{
    const auto calculadora = prem(QStringLiteral("5+3="));
    const QStringList esperat{
        QStringLiteral("%1 +").arg(u"5", 20),
        QStringLiteral("%1 =").arg(u"3", 20),
        QStringLiteral("%1 T").arg(u"8", 20),
        QStringLiteral(" "),
    };
    EXPECT_EQ(calculadora.Paper(), esperat);
    EXPECT_EQ(prem(QStringLiteral("5+3=A")).Paper(), QStringList());
}

TEST_F(CalculatorRules, PasteDropsThousandsSeparators)
{
    tM72LogicaCalculadora calculadora;
    calculadora.Enganxa(QStringLiteral("1.234,56"));
    EXPECT_EQ(calculadora.StrDisplay(), QStringLiteral("1234,56"));
    EXPECT_EQ(calculadora.Display(), QStringLiteral("1.234,56"));
    calculadora.Enganxa(QStringLiteral("-12 abc"));
    EXPECT_EQ(calculadora.StrDisplay(), QStringLiteral("-12"));
    calculadora.Enganxa(QStringLiteral("1,2,3"));
    EXPECT_EQ(calculadora.StrDisplay(), QStringLiteral("1,23"));
    EXPECT_EQ(calculadora.Avisos(), 1);
}

TEST_F(CalculatorRules, TypedButtonsByTag)
{
    tM72LogicaCalculadora calculadora;
    for (int tag : {49, 50, 44, 53, 43, 51, 61})
        calculadora.TBotoClick(tag);
    EXPECT_EQ(calculadora.Display(), QStringLiteral("15,5"));
    calculadora.TBotoClick(65);
    EXPECT_EQ(calculadora.Display(), QStringLiteral("0"));
    EXPECT_TRUE(calculadora.Paper().isEmpty());
}

}  // namespace
