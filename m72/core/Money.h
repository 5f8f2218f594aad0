#pragma once

// The program's money: a fixed-point amount with four decimals held as a signed 64-bit
// count of ten-thousandths. Stored amounts never pass through binary floating point:
// texts are read digit by digit and every product or quotient is rounded exactly.

#include "M72.Defs.Errors.h"

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <compare>
#include <concepts>
#include <optional>

enum class MoneyRounding { HalfAwayFromZero, HalfToEven };

class Money {
public:
    static constexpr qint64 UnitsPerWhole = 10000;

    constexpr Money() = default;
    // A whole amount: Money(12) is 12.0000. Raises EMoneyError out of range.
    explicit Money(qint64 parWhole);
    // A double would be truncated silently; use fromDouble.
    template <std::floating_point T>
    Money(T) = delete;

    static constexpr Money fromUnits(qint64 parTenThousandths)
    {
        Money money;
        money.fUnits = parTenThousandths;
        return money;
    }
    constexpr qint64 units() const { return fUnits; }

    // Exact reading of "[+|-]digits[sep digits][e[+|-]digits]" (at least one digit, no
    // blanks); digits past the fourth decimal round half to even. EConvertError when the
    // text is not a number, EMoneyError when it does not fit.
    static Money fromString(QStringView parText, QChar parDecimalSeparator = u'.');
    // The same without raising: nothing for a text that is not a number or does not fit.
    static std::optional<Money> tryFromString(QStringView parText,
                                              QChar parDecimalSeparator = u'.');
    // The double's shortest decimal text taken to four decimals, half to even (so 0.1 is
    // exactly 0.1000). EMoneyError for NaN, infinities and values out of range.
    static Money fromDouble(double parValue);
    // A Money, an integer (whole amount), a double (fromDouble), a text with "." as
    // decimal separator; an invalid or null variant is 0. EConvertError for anything else.
    static Money fromVariant(const QVariant& parValue);
    QVariant toVariant() const { return QVariant::fromValue(*this); }

    // Shortest exact text: no thousands separators, no trailing zeros, no separator for a
    // whole amount ("12.5", "3", "-0.25").
    QString toString(QChar parDecimalSeparator = u'.') const;
    // For display and charts only: never store or sum the result.
    double toDouble() const { return double(fUnits) / UnitsPerWhole; }

    bool isZero() const { return fUnits == 0; }
    // Rounded to 0..4 decimals, halves away from zero.
    Money roundedTo(int parDecimals) const;
    Money multipliedBy(const Money& parOther,
                       MoneyRounding parRounding = MoneyRounding::HalfAwayFromZero) const;
    // EMoneyError when parOther is zero.
    Money dividedBy(const Money& parOther,
                    MoneyRounding parRounding = MoneyRounding::HalfAwayFromZero) const;
    // parRate percent of this amount (amount x rate / 100) rounded to cents once from the
    // exact product, halves away from zero: no four-decimal step in between.
    Money percentInCents(const Money& parRate) const;

    Money operator-() const;
    Money& operator+=(const Money& parOther);
    Money& operator-=(const Money& parOther);
    Money& operator*=(qint64 parFactor);

    friend Money operator+(Money a, const Money& b) { return a += b; }
    friend Money operator-(Money a, const Money& b) { return a -= b; }
    friend Money operator*(Money a, qint64 b) { return a *= b; }
    friend Money operator*(qint64 a, Money b) { return b *= a; }
    // Product and quotient rounded to four decimals, halves away from zero.
    friend Money operator*(const Money& a, const Money& b) { return a.multipliedBy(b); }
    friend Money operator/(const Money& a, const Money& b) { return a.dividedBy(b); }

    friend constexpr bool operator==(const Money&, const Money&) = default;
    friend constexpr auto operator<=>(const Money&, const Money&) = default;

private:
    qint64 fUnits = 0;
};

Q_DECLARE_METATYPE(Money)
