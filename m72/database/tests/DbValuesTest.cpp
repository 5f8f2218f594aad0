/*
 * Pins down the value helpers by calling them on literal inputs: classifying variants as whole
 * numbers or money, turning date-times into text and back, fetching from the current row, and
 * decoding blank-padded UTF-8. No test opens a connection or shares state with another, so they
 * can run in any order.
 */
#include "DbValues.h"

#include "DbConnection.h"
#include "Money.h"

#include <gtest/gtest.h>

namespace {

struct WholeNumberCase {
    QVariant value;
    bool whole;
};

TEST(DbValuesTest, WholeNumbersAreTheIntegerTypesOnly)
{
    // The type decides, not the number held: 2.0 and Money(5) are whole amounts, yet both are
    // refused, as is a bool. An invalid variant answers false.
    const WholeNumberCase cases[] = {
        {QVariant(int(-3)), true},
        {QVariant(uint(3)), true},
        {QVariant(qint64(1) << 40), true},
        {QVariant(quint64(7)), true},
        {QVariant::fromValue(short(2)), true},
        {QVariant::fromValue(static_cast<unsigned char>(200)), true},
        {QVariant(true), false},
        {QVariant(2.0), false},
        {QVariant(QStringLiteral("12")), false},
        {QVariant::fromValue(Money(5)), false},
        {QVariant(), false},
    };
    for (const WholeNumberCase& c : cases)
        EXPECT_EQ(IsWholeNumber(c.value), c.whole) << c.value.typeName();
}

TEST(DbValuesTest, MoneyIsTheFixedPointTypeOnly)
{
    EXPECT_TRUE(IsMoney(QVariant::fromValue(Money::fromUnits(12345))));
    // A double or a plain integer with the same digits must not pass as money.
    EXPECT_FALSE(IsMoney(QVariant(1.2345)));
    EXPECT_FALSE(IsMoney(QVariant(qint64(12345))));
}

TEST(DbValuesTest, DateTimeTextKeepsMilliseconds)
{
    // 89 milliseconds must be written as .089; without the zero padding, .89 would read back as
    // 890.
    const QDateTime value(QDate(2024, 2, 29), QTime(23, 5, 7, 89));
    EXPECT_EQ(SqliteDateTimeText(value), QStringLiteral("2024-02-29 23:05:07.089"));
    EXPECT_EQ(SqliteDateTimeFromText(SqliteDateTimeText(value)), value);
}

TEST(DbValuesTest, DateTimeTextAlsoReadsIso)
{
    EXPECT_EQ(SqliteDateTimeFromText(QStringLiteral("2024-02-29T23:05:07.089")),
              QDateTime(QDate(2024, 2, 29), QTime(23, 5, 7, 89)));
    EXPECT_EQ(SqliteDateTimeFromText(QStringLiteral("2024-02-29T23:05:07")),
              QDateTime(QDate(2024, 2, 29), QTime(23, 5, 7)));
    // Text in another layout gives an invalid date-time instead of throwing.
    EXPECT_FALSE(SqliteDateTimeFromText(QStringLiteral("29/02/2024")).isValid());
}

TEST(DbValuesTest, CurrentRowValueNeedsARow)
{
    const QVariantList row{QVariant(1), QVariant(QStringLiteral("dos"))};
    EXPECT_EQ(CurrentRowValue(row, 1), QVariant(QStringLiteral("dos")));
    // The second argument is the column count, which tells an empty row with 0 columns (valid)
    // from one with 2 (no current row, so it throws).
    EXPECT_EQ(CurrentRow(row, 2), row);
    // A result without columns has an empty row.
    EXPECT_TRUE(CurrentRow(QVariantList(), 0).isEmpty());
    EXPECT_THROW(CurrentRow(QVariantList(), 2), DbEngineError);
    // Caught by hand because EXPECT_THROW checks just the type, and the kind and message matter
    // here too.
    try {
        CurrentRowValue(QVariantList(), 0);
        FAIL() << "no exception";
    } catch (const DbEngineError& error) {
        EXPECT_EQ(error.Kind(), ekOther);
        EXPECT_EQ(error.Missatge(), QStringLiteral("No hay ninguna fila actual"));
    }
}

// Padding of every length around the eight-byte steps, blanks inside kept, and a character
// of several bytes next to the padding.
TEST(DbValuesTest, Utf8TextsLoseOnlyTheirTrailingBlanks)
{
    // "a b" plus 13 blanks fills exactly 16 bytes, while the two-byte ñ plus 7 blanks makes 9, so
    // eight bytes counted from the end cut into the character.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"", ""},
        {"        ", ""},
        {"                 ", ""},
        {"a", "a"},
        {"a       ", "a"},
        {"a        ", "a"},
        {"a b" + QByteArray(13, ' '), "a b"},
        {" lead" + QByteArray(16, ' '), " lead"},
        {"1234567 ", "1234567"},
        {"12345678" + QByteArray(8, ' '), "12345678"},
        {QByteArray("Espa\xc3\xb1""a") + QByteArray(155, ' '), QString::fromUtf8("Espa\xc3\xb1""a")},
        {QByteArray("\xc3\xb1") + QByteArray(7, ' '), QString::fromUtf8("\xc3\xb1")},
    };
    for (const auto& cas : cases)
        EXPECT_EQ(Utf8WithoutTrailingBlanks(cas.bytes.constData(), cas.bytes.size()), cas.text) << cas.bytes.constData();
}

}  // namespace
