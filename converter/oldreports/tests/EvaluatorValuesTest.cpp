// The old evaluator's value type: how operators combine kinds, comparisons, emptiness, and the
// display and format helpers of report items.

#include "support/EvaluatorRendering.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

TEST(EvaluatorValues, OperatorsFollowTheClassOfThePair)
{
    // Null spreads through arithmetic but not through logic when the other operand settles the
    // answer: Null AND false is false and Null OR true is true, in either order of operands.
    const TValorAval nul = TValorAval::Nul();
    const TValorAval fals = TValorAval::Boolea(false), cert = TValorAval::Boolea(true);
    const TValorAval deu = TValorAval::Text(QStringLiteral("10")), cinc = TValorAval::Text(QStringLiteral("5"));
    // Expected values are compared in rendered form, which shows the resulting kind as well as the
    // value. Two integers whose product leaves 32 bits give a Double: 65536 times 65536 is
    // 4294967296. Currency is held in ten-thousandths, so 15000 times 20000 means 1.5 times 2 and
    // gives 30000, that is 3. True counts as -1 in arithmetic, hence true + 1 is 0, and NOT of an
    // integer flips its bits, hence NOT 0 is -1.
    const struct {
        const char* Cas;
        TValorAval Valor;
        const char* Esperat;
    } casos[] = {
        {"text + text joins", OperaSuma(deu, cinc), "'105'"},
        {"text + integer is a Double", OperaSuma(deu, TValorAval::Enter(5)), "15 Double"},
        {"text - text reads both", OperaResta(deu, cinc), "5 Double"},
        {"Null AND false", OperaI(nul, fals), "false"},
        {"false AND Null", OperaI(fals, nul), "false"},
        {"Null AND true", OperaI(nul, cert), "Null"},
        {"Null OR true", OperaO(nul, cert), "true"},
        {"Null OR false", OperaO(fals, nul), "Null"},
        {"Null + 1", OperaSuma(nul, TValorAval::Enter(1)), "Null"},
        {"32-bit overflow", OperaProducte(TValorAval::Enter(65536), TValorAval::Enter(65536)), "4294967296 Double"},
        {"Date + 1", OperaSuma(TValorAval::Data(45000), TValorAval::Enter(1)), "Date 45001"},
        {"Date - Date", OperaResta(TValorAval::Data(45010), TValorAval::Data(45000)), "10 Double"},
        {"Empty * 3", OperaProducte(TValorAval(), TValorAval::Enter(3)), "0 Integer"},
        {"Empty + Empty", OperaSuma(TValorAval(), TValorAval()), "Empty"},
        {"true + 1 in Double with true -1", OperaSuma(cert, TValorAval::Real(1)), "0 Double"},
        {"currency × currency", OperaProducte(TValorAval::Moneda(15000), TValorAval::Moneda(20000)), "30000 kind 6"},
        {"NOT of an integer", OperaNo(TValorAval::Enter(0)), "-1 Integer"},
        {"NOT of Empty", OperaNo(TValorAval()), "-1 kind 16"},
        {"- of a text", OperaCanviSigne(deu), "-10 Double"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RenderValorAntic(c.Valor), QString::fromUtf8(c.Esperat)) << c.Cas;
    EXPECT_THROW(OperaDivisio(TValorAval(), TValorAval()), EValorAval);
    // Empty counts as 0 in a division, so it is harmless on the left, while a zero divisor raises
    // an error even between Doubles.
    EXPECT_EQ(RenderValorAntic(OperaDivisio(TValorAval(), TValorAval::Enter(4))), "0 Double");
    EXPECT_THROW(OperaDivisio(TValorAval::Real(1), TValorAval::Enter(0)), EValorAval);
}

TEST(EvaluatorValues, ComparisonsOfTextsArePrefixOrExactAndByBytes)
{
    const auto t = [](const char* s) { return TValorAval::Text(QString::fromUtf8(s)); };
    // The second operand is the prefix, so swapping the operands changes the answer.
    EXPECT_TRUE(ComparaIgualPrefix(t("ABC"), t("AB")));
    EXPECT_FALSE(ComparaIgualPrefix(t("AB"), t("ABC")));
    // An empty second operand matches only an empty first one, although any text could be said to
    // begin with an empty prefix.
    EXPECT_FALSE(ComparaIgualPrefix(t("A"), t("")));
    EXPECT_TRUE(ComparaIgualPrefix(t(""), t("")));
    EXPECT_FALSE(ComparaIgual(t("ABC"), t("AB")));
    EXPECT_FALSE(ComparaExacte(t("ABC"), t("AB")));
    // Byte order puts capitals before small letters ("B" is 0x42, "a" is 0x61) and accented
    // letters after the plain ones; a locale-aware comparison would fail these lines.
    EXPECT_TRUE(ComparaMenor(t("B"), t("a")));
    EXPECT_TRUE(ComparaMenor(t("Z"), t("É")));
    EXPECT_TRUE(ComparaMenor(t("AB"), t("ABC")));
    // Comparisons do not pass Null on as the operators do: it sorts below a negative number and
    // equals itself.
    EXPECT_TRUE(ComparaMenor(TValorAval::Nul(), TValorAval::Enter(-5)));
    EXPECT_TRUE(ComparaIgual(TValorAval::Nul(), TValorAval::Nul()));
    // A number against a text that is no number: "=" is false, "<" fails.
    EXPECT_FALSE(ComparaIgualPrefix(TValorAval::Enter(1), t("abc")));
    EXPECT_THROW(ComparaMenor(TValorAval::Enter(1), t("abc")), EValorAval);
    TAvaluadorBasic avaluador;
    // Through the evaluator the same failure arrives as a numbered error result and not as an
    // exception.
    EXPECT_EQ(AvaluaAntic(avaluador, QStringLiteral("1 < 'abc'")), "error 41007");
    EXPECT_EQ(AvaluaAntic(avaluador, QStringLiteral("1 = 'abc'")), "false");
}

TEST(EvaluatorValues, EmptinessCountsZeroFalseEmptyTextAndNullButNotEmptyOrCharacterZero)
{
    EXPECT_TRUE(EsValorBuit(TValorAval::Enter(0)));
    EXPECT_TRUE(EsValorBuit(TValorAval::Real(0.0)));
    EXPECT_TRUE(EsValorBuit(TValorAval::Data(0)));
    EXPECT_TRUE(EsValorBuit(TValorAval::Boolea(false)));
    EXPECT_TRUE(EsValorBuit(TValorAval::Text(QString())));
    EXPECT_TRUE(EsValorBuit(TValorAval::Nul()));
    // The Empty kind is not "buit" here, unlike Null, and a text holding one zero character has
    // length 1, so it is not empty either.
    EXPECT_FALSE(EsValorBuit(TValorAval()));
    EXPECT_FALSE(EsValorBuit(TValorAval::Text(QString(QChar(0)))));
    EXPECT_FALSE(EsValorBuit(TValorAval::Enter(3)));
}

TEST(EvaluatorValues, FormatsRetryWholeNumbersAndTheSafeFormGivesEmptyText)
{
    // Separators come from the default locale, which is global to the process; it is fixed here
    // for the expected strings and put back at the end so that later tests are unaffected.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // "%d" accepts a real that is a whole number; 3.5 has no integer form and throws, which the
    // safe variant turns into an empty text.
    EXPECT_EQ(FormataValor(QStringLiteral("%d"), TValorAval::Real(3.0), false), "3");
    EXPECT_THROW(FormataValor(QStringLiteral("%d"), TValorAval::Real(3.5), false), EValorAval);
    EXPECT_EQ(FormataValorSegur(QStringLiteral("%d"), TValorAval::Real(3.5), false), "");
    EXPECT_EQ(FormataValor(QStringLiteral("%n"), TValorAval::Real(1234.5), false), "1,234.50");
    // Without a precision "%n" shows two decimals, and the width counts the whole result: eight
    // spaces and "7.00" make 12.
    EXPECT_EQ(FormataValor(QStringLiteral("%12n"), TValorAval::Enter(7), false), "        7.00");
    EXPECT_EQ(FormataValor(QStringLiteral("%5d"), TValorAval::Enter(42), false), "   42");
    EXPECT_EQ(FormataValor(QStringLiteral("%0:5d"), TValorAval::Enter(42), false), "   42");
    EXPECT_EQ(FormataValor(QStringLiteral("%-5s|"), TValorAval::Text(QStringLiteral("ab")), false), "ab   |");
    // The last argument tells a picture mask (true) from a percent format (false).
    EXPECT_EQ(FormataValor(QStringLiteral("#,##0.00"), TValorAval::Real(1234.5), true), "1,234.50");
    // The second section serves negatives and replaces the minus sign; 2.25 rounds half away from
    // zero to 2.3.
    EXPECT_EQ(FormataValor(QStringLiteral("0.0;(0.0)"), TValorAval::Real(-2.25), true), "(2.3)");
    // Date 0 prints as nothing through a format, yet the plain text conversion below shows it as
    // the day zero of the calendar, 30/12/99.
    EXPECT_EQ(FormataValor(QStringLiteral("%s"), TValorAval::Data(0), false), "");
    EXPECT_EQ(FormataValor(QStringLiteral("%s"), TValorAval::Data(45000), false), "15/03/23");
    EXPECT_EQ(FormataValor(QStringLiteral("dd/mm/yyyy"), TValorAval::Data(45000.5), true), "15/03/2023");
    EXPECT_EQ(FormataValor(QStringLiteral("%h"), TValorAval::Text(QStringLiteral("0930")), false), "09:30");
    // Formatted booleans are in Spanish, while the plain conversion gives the English "False".
    EXPECT_EQ(FormataValor(QStringLiteral("%s"), TValorAval::Boolea(true), false), "Cierto");
    EXPECT_EQ(FormataValor(QStringLiteral("%s"), TValorAval::Nul(), false), "");
    EXPECT_EQ(TextDeValor(TValorAval::Data(0)), "30/12/99");
    EXPECT_EQ(TextDeValor(TValorAval::Boolea(false)), "False");
    EXPECT_EQ(TextDeValor(TValorAval::Nul()), "");
    QLocale::setDefault(QLocale::system());
}

}  // namespace
