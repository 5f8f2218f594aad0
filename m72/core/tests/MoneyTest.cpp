/*
 * Pins down an exact decimal amount kept as a 64-bit count of ten-thousandths, so that 12.5 is
 * 125000 units. The tests go from text through sums, products and quotients to doubles, variants
 * and percentages, and nearly all compare exact values. The rounding rule depends on the way in:
 * text and doubles take ties to the even unit, the product and quotient operators take them away
 * from zero, and percentages round once, to cents. Malformed input is expected to raise
 * EConvertError, and results out of range EMoneyError.
 */
#include "Money.h"
#include "Printers.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The largest count of units, which reads as 922337203685477.5807.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// Takes raw units, not whole amounts: units(1) is 0.0001. It reaches the ends of the range without
// depending on the text parser.
Money units(qint64 value)
{
    return Money::fromUnits(value);
}

TEST(MoneyTest, ReadsTextExactlyRoundingTheFifthDecimalHalfToEven)
{
    // Ties show the rule: 1.23455 lies between 12345 and 12346 and goes to the even 12346, while
    // 1.23445 goes down to 12344. Digits further on still count, so 1.234450001 is past the half
    // and gives 12345. Leading zeros and tiny fractions must not be taken for overflow, however
    // long the text.
    const struct {
        const char* text;
        qint64 units;
    } cases[] = {
        {"12.5", 125000},           {"-0.25", -2500},         {"+3", 30000},
        {".5", 5000},               {"7.", 70000},            {"0.29", 2900},
        {"1.23456", 12346},         {"1.23455", 12346},       {"1.23445", 12344},
        {"1.234450001", 12345},     {"0.00005", 0},           {"0.00015", 2},
        {"-1.23455", -12346},       {"1e3", 10000000},        {"12.5E-1", 12500},
        {"0.000000000000000000001", 0},
        {"922337203685477.5807", kMax},
        {"-922337203685477.5807", -kMax},
        {"000000000000000000000000012.5", 125000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Money::fromString(QString::fromLatin1(c.text)).units(), c.units) << c.text;

    EXPECT_EQ(Money::fromString(u"1234,56", u',').units(), 12345600);
}

TEST(MoneyTest, RejectsTextThatIsNotANumberOrDoesNotFit)
{
    // These are malformed: blanks are not trimmed, an exponent needs digits, and a comma is
    // refused unless it is passed as the separator.
    for (const char* text : {"", "-", ".", "abc", "1,5", "1.2.3", " 1", "1 ", "1e", "1e+", "--1", "0x10"}) {
        EXPECT_THROW(Money::fromString(QString::fromLatin1(text)), EConvertError) << text;
        EXPECT_FALSE(Money::tryFromString(QString::fromLatin1(text)).has_value()) << text;
    }
    // These are well-formed numbers that do not fit, hence the other exception; the first is one
    // unit past kMax. tryFromString answers both kinds of failure with an empty optional.
    for (const char* text : {"922337203685477.5808", "1e20", "-1e15", "99999999999999999999"}) {
        EXPECT_THROW(Money::fromString(QString::fromLatin1(text)), EMoneyError) << text;
        EXPECT_FALSE(Money::tryFromString(QString::fromLatin1(text)).has_value()) << text;
    }
    try {
        Money::fromString(u"12a");
        FAIL();
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Missatge(), QStringLiteral("'12a' no es un importe válido"));
    }
}

TEST(MoneyTest, WritesTheShortestExactText)
{
    const struct {
        qint64 units;
        const char* text;
    } cases[] = {
        {125000, "12.5"}, {30000, "3"},        {-2500, "-0.25"},
        {1, "0.0001"},    {-1, "-0.0001"},     {0, "0"},
        {kMax, "922337203685477.5807"},        {1234567890123456, "123456789012.3456"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(units(c.units).toString(), QString::fromLatin1(c.text)) << c.units;
        // Reading the text back must restore the same units, which proves that shortening drops
        // only zeros that carry no value.
        EXPECT_EQ(Money::fromString(units(c.units).toString()), units(c.units)) << c.units;
    }
    EXPECT_EQ(units(-2500).toString(u','), QStringLiteral("-0,25"));
}

TEST(MoneyTest, SumsAreExactAndOverflowRaises)
{
    // Ten times 0.1 is exactly 10 x 1000 units; the same sum in doubles ends just short of 1.
    Money sum;
    for (int i = 0; i < 10; ++i)
        sum += Money::fromString(u"0.1");
    EXPECT_EQ(sum, Money(1));
    EXPECT_EQ(Money::fromString(u"0.1") + Money::fromString(u"0.2"), Money::fromString(u"0.3"));
    EXPECT_EQ(Money(5) - Money::fromString(u"7.25"), Money::fromString(u"-2.25"));
    EXPECT_EQ(-Money(3), Money(-3));
    EXPECT_EQ(Money::fromString(u"1.5") * 3, Money::fromString(u"4.5"));
    EXPECT_EQ(3 * Money::fromString(u"1.5"), Money::fromString(u"4.5"));
    EXPECT_LT(Money(-1), Money());
    EXPECT_GT(units(1), Money());

    Money big = units(kMax);
    EXPECT_THROW(big += units(1), EMoneyError);
    EXPECT_EQ(big, units(kMax)) << "a failed sum leaves the amount as it was";
    // Subtracting 2 is needed here: -kMax - 1 is still the lowest qint64, and only the next step
    // falls out of range. That lowest value has no positive counterpart, so negating it must raise
    // as well.
    EXPECT_THROW(units(-kMax) - units(2), EMoneyError);
    EXPECT_THROW(-units(std::numeric_limits<qint64>::min()), EMoneyError);
    EXPECT_THROW(units(kMax) * 2, EMoneyError);
    // The constructor from an integer counts whole amounts and scales them by 10000, so kMax /
    // 1000 comes out at about ten times the range.
    EXPECT_THROW(Money(kMax / 1000), EMoneyError);
}

TEST(MoneyTest, ProductsAndQuotientsRoundToFourDecimals)
{
    const auto m = [](const char16_t* text) { return Money::fromString(QStringView(text)); };
    const struct {
        Money result;
        Money awayFromZero;
        Money toEven;
    } cases[] = {
        {m(u"2.5") * m(u"1.5"), m(u"3.75"), m(u"3.75")},
        {m(u"1.0005") * m(u"0.1"), m(u"0.1001"), m(u"0.1")},
        {m(u"-1.0005") * m(u"0.1"), m(u"-0.1001"), m(u"-0.1")},
        {m(u"1.0015") * m(u"0.1"), m(u"0.1002"), m(u"0.1002")},
        {m(u"10") / m(u"3"), m(u"3.3333"), m(u"3.3333")},
        {m(u"2") / m(u"3"), m(u"0.6667"), m(u"0.6667")},
        {m(u"-2") / m(u"3"), m(u"-0.6667"), m(u"-0.6667")},
        {m(u"0.0001") / m(u"2"), m(u"0.0001"), m(u"0")},
        {m(u"1000000") * m(u"21") / m(u"100"), m(u"210000"), m(u"210000")},
    };
    // The operators round ties away from zero: 1.0005 x 0.1 is exactly 0.10005 and gives 0.1001,
    // and 0.0001 / 2 gives 0.0001 rather than nothing.
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.awayFromZero);
    // With HalfToEven the same 0.10005 falls to 0.1, since 1000 is the even neighbour, while
    // 0.10015 still rises to 0.1002. The sign does not change the rule: 0.0003 / -2 is -0.00015
    // and gives -0.0002.
    EXPECT_EQ(m(u"1.0005").multipliedBy(m(u"0.1"), MoneyRounding::HalfToEven), m(u"0.1"));
    EXPECT_EQ(m(u"1.0015").multipliedBy(m(u"0.1"), MoneyRounding::HalfToEven), m(u"0.1002"));
    EXPECT_EQ(m(u"0.0001").dividedBy(m(u"2"), MoneyRounding::HalfToEven), Money());
    EXPECT_EQ(m(u"0.0003").dividedBy(m(u"-2"), MoneyRounding::HalfToEven), m(u"-0.0002"));

    EXPECT_THROW(m(u"1") / Money(), EMoneyError);
    EXPECT_THROW(units(kMax) * m(u"2"), EMoneyError);
}

TEST(MoneyTest, DoublesGoThroughTheirShortestDecimalText)
{
    EXPECT_EQ(Money::fromDouble(0.1).units(), 1000);
    EXPECT_EQ(Money::fromDouble(0.29).units(), 2900);
    EXPECT_EQ(Money::fromDouble(2.675).units(), 26750);
    // No double equals 1.00005 exactly, but its shortest text does, so it is treated as a true tie
    // and goes to the even 10000.
    EXPECT_EQ(Money::fromDouble(1.00005).units(), 10000);
    EXPECT_EQ(Money::fromDouble(-1.00015).units(), -10002);
    EXPECT_EQ(Money::fromDouble(1e-9).units(), 0);
    EXPECT_EQ(Money::fromDouble(123456789.5).units(), 1234567895000);
    // NaN and the infinities have no decimal text to read, and 1e15 is already above the largest
    // amount.
    for (double bad : {std::nan(""), double(INFINITY), -double(INFINITY), 1e15, -1e300})
        EXPECT_THROW(Money::fromDouble(bad), EMoneyError) << bad;
    EXPECT_DOUBLE_EQ(Money::fromString(u"-12.3456").toDouble(), -12.3456);
}

TEST(MoneyTest, TravelsInVariants)
{
    const Money amount = Money::fromString(u"-1234.5678");
    EXPECT_EQ(Money::fromVariant(amount.toVariant()), amount);
    // Integers in a variant are whole amounts, not units: 7 becomes 70000 units.
    EXPECT_EQ(Money::fromVariant(QVariant(7)), Money(7));
    EXPECT_EQ(Money::fromVariant(QVariant(qlonglong(-3))), Money(-3));
    EXPECT_EQ(Money::fromVariant(QVariant(0.1)), Money::fromString(u"0.1"));
    EXPECT_EQ(Money::fromVariant(QVariant(QStringLiteral("12.5"))), Money::fromString(u"12.5"));
    // An empty text counts as zero here, although fromString refuses it; an invalid variant does
    // too.
    EXPECT_EQ(Money::fromVariant(QVariant(QString())), Money());
    EXPECT_EQ(Money::fromVariant(QVariant()), Money());
    EXPECT_THROW(Money::fromVariant(QVariant(QStringLiteral("12,5"))), EConvertError);
    EXPECT_THROW(Money::fromVariant(QVariant(QDate(2018, 1, 1))), EConvertError);
}

TEST(MoneyTest, APercentOfAnAmountIsRoundedToCentsOnce)
{
    const auto m = [](const char16_t* text) { return Money::fromString(QStringView(text)); };
    // Rounding twice would give other cents in the first rows: 0.50495 would become 0.5050 at four
    // decimals and then 0.51, whereas a single rounding gives 0.50. The rows with exact halves
    // show that ties go away from zero on both sides.
    const struct {
        const char16_t* base;
        const char16_t* rate;
        const char16_t* expected;
    } ties[] = {
        {u"100.99", u"0.5", u"0.5"},    // exact 0.50495
        {u"0.48", u"5.2", u"0.02"},     // exact 0.02496
        {u"1.07", u"1.4", u"0.01"},     // exact 0.01498
        {u"2.57", u"1.75", u"0.04"},    // exact 0.044975
        {u"-100.99", u"0.5", u"-0.5"},
        {u"0.5", u"1", u"0.01"},        // a true half goes away from zero
        {u"-0.5", u"1", u"-0.01"},
        {u"1234.5678", u"21", u"259.26"},
    };
    for (const auto& c : ties)
        EXPECT_EQ(m(c.base).percentInCents(m(c.rate)), m(c.expected))
            << QString::fromUtf16(c.base).toStdString() << " at " << QString::fromUtf16(c.rate).toStdString();

    // Every base of 0.01..200.00 at the surcharge and compensation rates, against the exact
    // decimal product in integers: cents x hundredths of a percent counts 10^-4 cents.
    for (const qint64 rateHundredths : {520, 140, 50, 175, 1050}) {
        // A hundredth of a percent is 100 units, so 520 becomes 52000 units, a rate of 5.2.
        const Money rate = Money::fromUnits(rateHundredths * 100);
        int wrong = 0;
        for (qint64 cents = 1; cents <= 20000; ++cents) {
            // Adding 5000 before the division rounds halves up, which for these positive bases is
            // away from zero. For 48 cents at 520: 24960 + 5000 = 29960, and the division leaves 2
            // cents.
            const qint64 expectedCents = (cents * rateHundredths + 5000) / 10000;
            const Money got = Money::fromUnits(cents * 100).percentInCents(rate);
            // The counter moves only on a mismatch; the first three are printed and the rest just
            // counted, so a broken rule does not flood the output with thousands of lines.
            if (got != Money::fromUnits(expectedCents * 100) && ++wrong <= 3)
                ADD_FAILURE() << cents << " cents at " << rateHundredths << " hundredths: "
                              << got.toString().toStdString();
        }
        EXPECT_EQ(wrong, 0) << "rate " << rateHundredths;
    }
    EXPECT_THROW(Money::fromUnits(kMax).percentInCents(m(u"200")), EMoneyError);
}

}  // namespace
