/*
 * Keeps an amount as a 64-bit count of ten-thousandths and does its arithmetic in integers. Text
 * is first scanned into digits and an exponent and then scaled to units, and doubles take the same
 * path through their decimal text. Products, quotients and percentages are formed in 128 bits,
 * rounded once and checked on the way back to 64. Results outside the range raise an error instead
 * of wrapping, except in the optional parser, which returns nothing.
 */
#include "Money.h"

#include "AsciiDigits.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

using uint128 = unsigned __int128;

constexpr qint64 kMaxUnits = std::numeric_limits<qint64>::max();

[[noreturn]] void throwOutOfRange()
{
    throw EMoneyError(QStringLiteral("Importe fuera del rango permitido"));
}

// A decimal number as digits times a power of ten.
struct DecimalText {
    bool negative = false;
    // "12.50" is held as the digits 1250 with exponent -2, so no precision is lost before
    // rounding.
    std::string digits;
    long long exponent = 0;
};

// Accepts an optional sign, digits with at most one separator, and an optional exponent. Blanks
// and thousands separators are refused; "5." and ".5" pass, a lone "." does not.
std::optional<DecimalText> scanDecimal(QStringView text, QChar decimalSeparator)
{
    DecimalText number;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        number.negative = text[i] == u'-';
        ++i;
    }
    bool anyDigit = false;
    for (; i < n && isAsciiDigit(text[i]); ++i) {
        number.digits.push_back(char(text[i].unicode()));
        anyDigit = true;
    }
    if (i < n && text[i] == decimalSeparator) {
        for (++i; i < n && isAsciiDigit(text[i]); ++i) {
            number.digits.push_back(char(text[i].unicode()));
            --number.exponent;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        if (i >= n || !isAsciiDigit(text[i]))
            return std::nullopt;
        long long exponent = 0;
        // The cap keeps a long run of exponent digits from overflowing the counter.
        for (; i < n && isAsciiDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i].unicode() - u'0'), 1000000LL);
        number.exponent += negativeExponent ? -exponent : exponent;
    }
    // Anything left over invalidates the whole text; no valid prefix is returned.
    if (i != n)
        return std::nullopt;
    return number;
}

// Ten-thousandths of the number, halves to even; nothing when it does not fit.
std::optional<qint64> toUnits(const DecimalText& number)
{
    std::string_view digits = number.digits;
    // Leading zeros must go first, because the limits below count the remaining digits.
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.empty())
        return 0;

    uint128 value = 0;
    // The 4 converts to ten-thousandths: "12.5" has digits 125 and exponent -1, so shift is 3 and
    // the result 125000.
    const long long shift = number.exponent + 4;
    if (shift >= 0) {
        // The largest qint64 has 19 digits, so a longer number cannot fit. Up to 19 digits cannot
        // overflow the 128-bit value, and the exact limit is tested at the end.
        if (qsizetype(digits.size()) + shift > 19)
            return std::nullopt;
        for (char c : digits)
            value = value * 10 + uint128(c - '0');
        for (long long s = 0; s < shift; ++s)
            value *= 10;
    } else {
        // Counts the leading digits that form whole units; the rest only decide the rounding.
        // "0.00015" leaves 15 and keeps 1, and the dropped 5 is an exact half, so the odd 1
        // becomes 2. "0.00025" stays at 2.
        const long long keep = qsizetype(digits.size()) + shift;
        if (keep > 19)
            return std::nullopt;
        for (long long k = 0; k < keep; ++k)
            value = value * 10 + uint128(digits[k] - '0');
        // A negative count means the number is below a tenth of a unit, so it stays 0 and there is
        // no dropped digit to index.
        if (keep >= 0) {
            const int firstDropped = digits[keep] - '0';
            const bool restNonZero =
                digits.find_first_not_of('0', size_t(keep) + 1) != std::string_view::npos;
            if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || (value & 1))))
                ++value;
        }
    }
    if (value > uint128(kMaxUnits))
        return std::nullopt;
    const qint64 units = qint64(value);
    return number.negative ? -units : units;
}

uint128 magnitude(qint64 value)
{
    // Widening before the negation lets the lowest qint64 through, whose magnitude does not fit a
    // qint64.
    return value < 0 ? uint128(0) - uint128(__int128(value)) : uint128(value);
}

qint64 fromSignedMagnitude(bool negative, uint128 value)
{
    if (value > uint128(kMaxUnits))
        throwOutOfRange();
    return negative ? -qint64(value) : qint64(value);
}

// Rounds on magnitudes and restores the sign afterwards, so both signs round alike. 25 / 10 leaves
// twice the remainder equal to the divisor: HalfAwayFromZero gives 3, otherwise the even 2 stays.
// The denominator must not be zero.
qint64 divideRounded(__int128 numerator, __int128 denominator, MoneyRounding rounding)
{
    const bool negative = (numerator < 0) != (denominator < 0);
    const uint128 a = numerator < 0 ? uint128(-numerator) : uint128(numerator);
    const uint128 b = denominator < 0 ? uint128(-denominator) : uint128(denominator);
    uint128 quotient = a / b;
    const uint128 twiceRemainder = (a % b) * 2;
    if (twiceRemainder > b
        || (twiceRemainder == b
            && (rounding == MoneyRounding::HalfAwayFromZero || (quotient & 1))))
        ++quotient;
    return fromSignedMagnitude(negative && quotient != 0, quotient);
}

}  // namespace

Money::Money(qint64 parWhole)
{
    if (__builtin_mul_overflow(parWhole, UnitsPerWhole, &fUnits))
        throwOutOfRange();
}

// Malformed text and an amount out of range both come back as nothing; fromString tells them apart
// by raising EConvertError for the first and EMoneyError for the second.
std::optional<Money> Money::tryFromString(QStringView parText, QChar parDecimalSeparator)
{
    const auto number = scanDecimal(parText, parDecimalSeparator);
    if (!number)
        return std::nullopt;
    const auto units = toUnits(*number);
    if (!units)
        return std::nullopt;
    return fromUnits(*units);
}

Money Money::fromString(QStringView parText, QChar parDecimalSeparator)
{
    const auto number = scanDecimal(parText, parDecimalSeparator);
    if (!number)
        throw EConvertError(QStringLiteral("'%1' no es un importe válido").arg(parText));
    const auto units = toUnits(*number);
    if (!units)
        throwOutOfRange();
    return fromUnits(*units);
}

Money Money::fromDouble(double parValue)
{
    // Infinity and NaN would be written as words and then reported as malformed text, so they are
    // caught as out of range here.
    if (!std::isfinite(parValue))
        throwOutOfRange();
    char buffer[64];
    // Writes the shortest text that reads back as the same double, so 0.1 enters as "0.1" and not
    // as its long binary expansion. The decimal sign is a point in any locale, and exponent forms
    // are understood by the scanner.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, parValue);
    const QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    return fromString(text, u'.');
}

Money Money::fromVariant(const QVariant& parValue)
{
    // A null database value counts as zero, as does an empty string below; other text must parse
    // completely with a point as separator.
    if (!parValue.isValid() || parValue.isNull())
        return Money();
    if (parValue.metaType() == QMetaType::fromType<Money>())
        return parValue.value<Money>();
    switch (parValue.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return Money(parValue.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong whole = parValue.toULongLong();
        // Checked before the cast, which would turn a larger unsigned value negative.
        if (whole > qulonglong(kMaxUnits))
            throwOutOfRange();
        return Money(qint64(whole));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return fromDouble(parValue.toDouble());
    case QMetaType::QString: {
        const QString text = parValue.toString();
        return text.isEmpty() ? Money() : fromString(text, u'.');
    }
    default:
        throw EConvertError(QStringLiteral("El valor no se puede convertir en un importe"));
    }
}

QString Money::toString(QChar parDecimalSeparator) const
{
    const uint128 value = magnitude(fUnits);
    QString text = fUnits < 0 ? QStringLiteral("-") : QString();
    text += QString::number(quint64(value / UnitsPerWhole));
    // Padding to four digits keeps the inner zeros: 5 units give "0005" and so "0.0005", while
    // 12050 units give "2050", trimmed to "1.205". A whole amount ends up with no decimals and no
    // separator.
    QString decimals = QStringLiteral("%1").arg(quint64(value % UnitsPerWhole), 4, 10, QChar(u'0'));
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    if (!decimals.isEmpty())
        text += parDecimalSeparator + decimals;
    return text;
}

Money Money::roundedTo(int parDecimals) const
{
    if (parDecimals >= 4)
        return *this;
    // The step is the size of one rounding unit: 100 for two decimals. 1.2350 is 12350 units, 123
    // steps with 50 left over, and the half goes up to 124 steps, 1.24. Negative amounts round
    // away from zero too, and a parDecimals of 0 or less rounds to whole amounts.
    qint64 step = UnitsPerWhole;
    for (int d = 0; d < parDecimals; ++d)
        step /= 10;
    // A qint64's magnitude fits 64 bits, where the division is the processor's own.
    const quint64 value = quint64(magnitude(fUnits));
    quint64 steps = value / quint64(step);
    if ((value % quint64(step)) * 2 >= quint64(step))
        ++steps;
    return fromUnits(fromSignedMagnitude(fUnits < 0, uint128(steps) * uint128(step)));
}

Money Money::multipliedBy(const Money& parOther, MoneyRounding parRounding) const
{
    return fromUnits(
        divideRounded(__int128(fUnits) * parOther.fUnits, UnitsPerWhole, parRounding));
}

Money Money::dividedBy(const Money& parOther, MoneyRounding parRounding) const
{
    if (parOther.fUnits == 0)
        throw EMoneyError(QStringLiteral("División de un importe por cero"));
    return fromUnits(
        divideRounded(__int128(fUnits) * UnitsPerWhole, parOther.fUnits, parRounding));
}

Money Money::percentInCents(const Money& parRate) const
{
    // units x units counts 10^-8; a percent of it counts 10^-10, of which 10^8 make a cent.
    constexpr __int128 kProductUnitsPerCent = __int128(UnitsPerWhole) * UnitsPerWhole;
    // Rounds straight to cents, as rounding to units first could push a value just under half a
    // cent upwards. 21 percent of 200 is 2000000 x 210000 / 10^8 = 4200 cents.
    const qint64 cents = divideRounded(__int128(fUnits) * parRate.fUnits, kProductUnitsPerCent,
                                       MoneyRounding::HalfAwayFromZero);
    qint64 result;
    if (__builtin_mul_overflow(cents, UnitsPerWhole / 100, &result))
        throwOutOfRange();
    return fromUnits(result);
}

Money Money::operator-() const
{
    // The lowest value has no positive counterpart in 64 bits.
    if (fUnits == std::numeric_limits<qint64>::min())
        throwOutOfRange();
    return fromUnits(-fUnits);
}

Money& Money::operator+=(const Money& parOther)
{
    // The sum goes to a local first, so the amount is unchanged when the overflow raises; the next
    // two operators work the same way.
    qint64 result;
    if (__builtin_add_overflow(fUnits, parOther.fUnits, &result))
        throwOutOfRange();
    fUnits = result;
    return *this;
}

Money& Money::operator-=(const Money& parOther)
{
    qint64 result;
    if (__builtin_sub_overflow(fUnits, parOther.fUnits, &result))
        throwOutOfRange();
    fUnits = result;
    return *this;
}

// The factor is a plain whole number, not an amount, so the product is already in units and needs
// no rounding.
Money& Money::operator*=(qint64 parFactor)
{
    qint64 result;
    if (__builtin_mul_overflow(fUnits, parFactor, &result))
        throwOutOfRange();
    fUnits = result;
    return *this;
}
