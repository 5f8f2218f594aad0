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
    EXPECT_FALSE(IsMoney(QVariant(1.2345)));
    EXPECT_FALSE(IsMoney(QVariant(qint64(12345))));
}

TEST(DbValuesTest, DateTimeTextKeepsMilliseconds)
{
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
    EXPECT_FALSE(SqliteDateTimeFromText(QStringLiteral("29/02/2024")).isValid());
}

TEST(DbValuesTest, CurrentRowValueNeedsARow)
{
    const QVariantList row{QVariant(1), QVariant(QStringLiteral("dos"))};
    EXPECT_EQ(CurrentRowValue(row, 1), QVariant(QStringLiteral("dos")));
    try {
        CurrentRowValue(QVariantList(), 0);
        FAIL() << "no exception";
    } catch (const DbEngineError& error) {
        EXPECT_EQ(error.Kind(), ekOther);
        EXPECT_EQ(error.Missatge(), QStringLiteral("No hay ninguna fila actual"));
    }
}

}  // namespace
