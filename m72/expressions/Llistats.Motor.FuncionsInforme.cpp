#include "Llistats.Motor.FuncionsInforme.h"

#include "EngineDateBase.h"
#include "M72.Defs.Funcions.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using namespace XprMath;

// --- Dates as reals: days from 30 December 1899, time of day as the fraction ---------

constexpr double kFirstDay = -693593;  // 1 January 0001
constexpr double kLastDay = 2958465;   // 31 December 9999

[[noreturn]] void raiseInvalidDate(const QString& parText)
{
    throw EXprConvertError(XprFormat(QStringLiteral("'%1' no es una fecha válida"), {parText}));
}

QDate dateOf(double parValue)
{
    const double day = std::trunc(parValue);
    if (!(day >= kFirstDay && day <= kLastDay))
        raiseInvalidDate(QString::number(parValue, 'g', 15));
    return kDateBase.addDays(qint64(day));
}

double realOf(const QDate& parDate)
{
    return double(kDateBase.daysTo(parDate));
}

// Leading blanks, a sign, blanks again, then the leading digits; 0 when there are none.
qint32 texteAEnter(const QString& parText)
{
    const qsizetype n = std::min<qsizetype>(parText.size(), 999);
    qsizetype i = 0;
    while (i < n && parText.at(i).unicode() <= 32)
        ++i;
    bool negative = false;
    if (i < n && (parText.at(i) == u'+' || parText.at(i) == u'-'))
        negative = parText.at(i++) == u'-';
    while (i < n && parText.at(i).unicode() <= 32)
        ++i;
    qint64 value = 0;
    for (; i < n && parText.at(i) >= u'0' && parText.at(i) <= u'9'; ++i)
        value = std::min<qint64>(value * 10 + (parText.at(i).unicode() - '0'), qint64(1) << 31);
    if (negative)
        value = -value;
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

QDate dateFromYyyymmdd(const QString& parText)
{
    const QDate date(texteAEnter(parText.mid(0, 4)), texteAEnter(parText.mid(4, 2)), texteAEnter(parText.mid(6, 2)));
    if (!date.isValid() || date.year() < 1)
        raiseInvalidDate(parText);
    return date;
}

// The program's reading of a typed date (its date settings and two-digit-year pivot);
// unreadable text gives the current date and time.
double texteADataSegur(const QString& parText)
{
    const QDateTime value = TexteADataSegur(parText);
    return realOf(value.date()) + value.time().msecsSinceStartOfDay() / 86400000.0;
}

// --- Texts -----------------------------------------------------------------------------

// Copy with the platform's rules: a start below 1 counts as 1, a start past the end or a
// count of zero or less gives empty text, a count past the end is cut.
QString copy(const QString& parText, qint64 parStart, qint64 parCount)
{
    if (parStart < 1)
        parStart = 1;
    if (parStart > parText.size() || parCount <= 0)
        return QString();
    return parText.mid(parStart - 1, std::min<qint64>(parCount, parText.size() - parStart + 1));
}

QString trimLeft(const QString& parText)
{
    qsizetype first = 0;
    while (first < parText.size() && parText.at(first).unicode() <= 32)
        ++first;
    return parText.mid(first);
}

// Every accented vowel, ý, ÿ, ç and ñ to its plain capital (Ç and Ñ keep their mark),
// then the locale's upper case. All of them are Latin-1 letters.
QString treuAccents(const QString& parText)
{
    static const std::array<char16_t, 256> plain = [] {
        std::array<char16_t, 256> table{};
        const QString from = QStringLiteral("áéíóúÁÉÍÓÚàèìòùÀÈÌÒÙäëïöüÄËÏÖÜâêîôûÂÊÎÔÛýÿÝçñ");
        const QString to = QStringLiteral("AEIOUAEIOUAEIOUAEIOUAEIOUAEIOUAEIOUAEIOUYYYÇÑ");
        for (qsizetype i = 0; i < from.size(); ++i)
            table[from.at(i).unicode()] = to.at(i).unicode();
        return table;
    }();
    // Read through at() and written only where a letter changes, so that a text without
    // accents is not copied before the upper-casing.
    QString text = parText;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (const char16_t c = text.at(i).unicode(); c < 256 && plain[c])
            text[i] = QChar(plain[c]);
    return QLocale().toUpper(text);
}

const QStringList& nomsDies()
{
    static const QStringList names{QStringLiteral("Domingo"), QStringLiteral("Lunes"), QStringLiteral("Martes"),
                                   QStringLiteral("Miércoles"), QStringLiteral("Jueves"), QStringLiteral("Viernes"),
                                   QStringLiteral("Sábado")};
    return names;
}

const QStringList& nomsMesos()
{
    static const QStringList names{
        QStringLiteral("Enero"),   QStringLiteral("Febrero"),   QStringLiteral("Marzo"),     QStringLiteral("Abril"),
        QStringLiteral("Mayo"),    QStringLiteral("Junio"),     QStringLiteral("Julio"),     QStringLiteral("Agosto"),
        QStringLiteral("Setiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
    return names;
}

// 1 Sunday ... 7 Saturday.
qint32 diaSetmana(double parDate)
{
    return dateOf(parDate).dayOfWeek() % 7 + 1;
}

// --- Bodies ----------------------------------------------------------------------------

qint32 intBody(TXprArguments a, int) { return TruncToInteger(XprReal(a, 0)); }
double roundBody(TXprArguments a, int) { return ArrodoneixDecimal(XprReal(a, 0), XprInteger(a, 1)); }
double hoyBody(TXprArguments, int) { return realOf(QDate::currentDate()); }
double horaBody(TXprArguments, int) { return QTime::currentTime().msecsSinceStartOfDay() / 86400000.0; }
qint32 yearBody(TXprArguments a, int) { return dateOf(XprReal(a, 0)).year(); }
qint32 monthBody(TXprArguments a, int) { return dateOf(XprReal(a, 0)).month(); }
qint32 dayBody(TXprArguments a, int) { return dateOf(XprReal(a, 0)).day(); }
qint32 dayOfWeekBody(TXprArguments a, int) { return diaSetmana(XprReal(a, 0)); }
void diaSemanaBody(TXprArguments a, int, QString& r) { r = nomsDies().at(diaSetmana(XprReal(a, 0)) - 1); }
void mesBody(TXprArguments a, int, QString& r) { r = nomsMesos().at(dateOf(XprReal(a, 0)).month() - 1); }

void dtoSBody(TXprArguments a, int, QString& r)
{
    r = dateOf(XprReal(a, 0)).toString(QStringLiteral("yyyyMMdd"));
}

double stodBody(TXprArguments a, int) { return realOf(dateFromYyyymmdd(XprString(a, 0))); }

void dtoCBody(TXprArguments a, int, QString& r)
{
    const double value = XprReal(a, 0);
    r = value == 0 ? QString() : DataATexteDDMMAA(dateOf(value));
}

double ctoDBody(TXprArguments a, int)
{
    const QString& text = XprString(a, 0);
    const QString trimmed = TrimBlanks(text);
    if (trimmed.isEmpty() || trimmed == QLatin1String("/ /"))
        return 0;
    return texteADataSegur(text);
}

bool emptyBody(TXprArguments a, int) { return XprString(a, 0).isEmpty(); }

void strTranBody(TXprArguments a, int, QString& r)
{
    const QString& text = XprString(a, 0);
    const QString& search = XprString(a, 1);
    const QString& replacement = XprString(a, 2);
    // Counting overlapping matches bounds what the replacements can add.
    if (!search.isEmpty() && replacement.size() > search.size())
        XprCheckTextLength(text.size() + text.count(search) * (replacement.size() - search.size()));
    r = SubstitueixTexte(text, search, replacement, false);
}

void trimBody(TXprArguments a, int, QString& r) { r = TrimBlanks(XprString(a, 0)); }
void lTrimBody(TXprArguments a, int, QString& r) { r = trimLeft(XprString(a, 0)); }
// A width is a length the formula builds.
qint32 width(TXprArguments a, int parIndex)
{
    const qint32 value = XprInteger(a, parIndex);
    XprCheckTextLength(value);
    return value;
}

void padBody(TXprArguments a, int, QString& r) { r = OmpleDreta(XprString(a, 0), width(a, 1)); }
void padLBody(TXprArguments a, int, QString& r) { r = OmpleEsquerra(XprString(a, 0), width(a, 1)); }

void strBody(TXprArguments a, int, QString& r)
{
    const QString text = QString::number(XprInteger(a, 0));
    r = a[1] ? OmpleEsquerra(text, width(a, 1)) : text;
}

// The code is cut to 16 bits, as the platform's character conversion does.
void chrBody(TXprArguments a, int, QString& r) { r = QString(QChar(char16_t(quint32(XprInteger(a, 0)) & 0xFFFFu))); }

qint32 ordBody(TXprArguments a, int)
{
    const QString& text = XprString(a, 0);
    return text.isEmpty() ? 0 : text.front().unicode();
}

double valBody(TXprArguments a, int) { return TexteAReal(XprString(a, 0)); }
qint32 lenBody(TXprArguments a, int) { return qint32(XprString(a, 0).size()); }

void leftBody(TXprArguments a, int, QString& r)
{
    const QString& text = XprString(a, 0);
    const double count = std::trunc(XprReal(a, 1));
    if (!(count > 0))
        r = QString();
    else if (count >= text.size())
        r = text;
    else
        XprSetText(r, QStringView(text).left(qsizetype(count)));
}

void rightBody(TXprArguments a, int, QString& r)
{
    const QString& text = XprString(a, 0);
    const qint64 count = XprInteger(a, 1);
    r = copy(text, text.size() - count + 1, count);
}

void subStrBody(TXprArguments a, int, QString& r) { r = copy(XprString(a, 0), XprInteger(a, 1), XprInteger(a, 2)); }

qint32 atBody(TXprArguments a, int)
{
    const QString& search = XprString(a, 0);
    return search.isEmpty() ? 0 : qint32(XprString(a, 1).indexOf(search) + 1);
}

// Candidate starts from Length(Text) - Length(Search) + 1 down to 1. Qt's lastIndexOf would
// also try the start just past the end, where a search for Chr(0) meets the terminator.
qint32 ratBody(TXprArguments a, int)
{
    const QString& search = XprString(a, 0);
    const QString& text = XprString(a, 1);
    if (search.isEmpty() || search.size() > text.size())
        return 0;
    return qint32(QStringView(text).lastIndexOf(search, text.size() - search.size()) + 1);
}

void upperBody(TXprArguments a, int, QString& r) { r = treuAccents(XprString(a, 0)); }
void lowerBody(TXprArguments a, int, QString& r) { r = QLocale().toLower(XprString(a, 0)); }

struct TLibraryFunction {
    const char* Name;
    const char* Category;
    std::vector<TXprDataType> Types;
    TXprDataType Result;
    TRealFunction R = nullptr;
    TIntegerFunction I = nullptr;
    TBooleanFunction B = nullptr;
    TStringFunction S = nullptr;
    int Optional = 0;
};

TLibraryFunction real(const char* parName, const char* parCategory, std::vector<TXprDataType> parTypes,
                      TRealFunction parBody)
{
    return {parName, parCategory, std::move(parTypes), rdtDouble, parBody};
}

TLibraryFunction integer(const char* parName, const char* parCategory, std::vector<TXprDataType> parTypes,
                         TIntegerFunction parBody)
{
    return {parName, parCategory, std::move(parTypes), rdtInteger, nullptr, parBody};
}

TLibraryFunction boolean(const char* parName, const char* parCategory, std::vector<TXprDataType> parTypes,
                         TBooleanFunction parBody)
{
    return {parName, parCategory, std::move(parTypes), rdtBoolean, nullptr, nullptr, parBody};
}

TLibraryFunction text(const char* parName, const char* parCategory, std::vector<TXprDataType> parTypes,
                      TStringFunction parBody, int parOptional = 0)
{
    return {parName, parCategory, std::move(parTypes), rdtString, nullptr, nullptr, nullptr, parBody, parOptional};
}

}  // namespace

namespace {

// Powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double powerOfTen(qint64 parExponent)
{
    if (parExponent >= 0 && parExponent <= 22)
        return kExactPowers[parExponent];
    return std::pow(10.0, double(parExponent));
}

// The double nearest to digits x 10^exponent.
double decimalToDouble(const char* parDigits, size_t parCount, qint64 parExponent)
{
    if (parCount <= 15 && parExponent >= -22 && parExponent <= 22) {
        // Both operands exact, so one correctly rounded operation gives the nearest double.
        qint64 mantissa = 0;
        for (size_t i = 0; i < parCount; ++i)
            mantissa = mantissa * 10 + (parDigits[i] - '0');
        return parExponent >= 0 ? double(mantissa) * kExactPowers[parExponent]
                                : double(mantissa) / kExactPowers[-parExponent];
    }
    char text[64];
    std::memcpy(text, parDigits, parCount);
    text[parCount] = 'e';
    const auto written = std::to_chars(text + parCount + 1, text + sizeof text, parExponent);
    double value = 0;
    std::from_chars(text, written.ptr, value);
    return value;
}

// The integer that a scaled value near a half of a unit rounds to: the next one up exactly
// when the value reaches the double nearest the half.
double arrodonimentPropDeMig(double parAbsolut, double parEscalat, double parEscala)
{
    const double enter = double(qint64(parEscalat));
    return parAbsolut >= (2 * enter + 1) / (2 * parEscala) ? enter + 1 : enter;
}

}  // namespace

double ArrodoneixDecimal(double parValor, qint32 parDecimals)
{
    // Where the scaled value is far from a half, the digit the decimal text would round on is
    // the same as the scaled value's: the result is the integer nearest the scaled value over
    // the power of ten, the same double the text would give. Near a half the text ends in that
    // half exactly when the value is the double nearest the half (no other text of as few
    // digits reads back as it while its last place is under a tenth of the scale), and is
    // above it when the value is above that double: comparing with it decides as the text
    // does. With negative decimals (whose power of ten is inexact), beyond 2^48 or not
    // finite, the text decides.
    if (parDecimals >= 0 && parDecimals <= 22) {
        const double escala = kExactPowers[parDecimals];
        const double absolut = std::fabs(parValor);
        const double escalat = absolut * escala;
        if (escalat < 281474976710656.0) {
            // The nearest integer: below 2^52 a sum with 2^52 keeps no fraction. Both
            // subtractions are exact, the second because the two are within a half.
            const double proper = (escalat + 4503599627370496.0) - 4503599627370496.0;
            const double distancia = escalat - proper;
            // The product carries at most a few units of its last place of error.
            const double marge = (escalat > 1.0 ? escalat : 1.0) * 1e-12;
            const double enter =
                0.5 - std::fabs(distancia) > marge ? proper : arrodonimentPropDeMig(absolut, escalat, escala);
            // The sign given before the division, which gives the same magnitude either way;
            // 0 - 0 keeps a zero result positive.
            return (parValor < 0 ? 0.0 - enter : enter) / escala;
        }
    }
    return ArrodoneixDecimalPerText(parValor, parDecimals);
}

double ArrodoneixDecimalPerText(double parValor, qint32 parDecimals)
{
    if (!std::isfinite(parValor))
        RaiseInvalidOperation();
    if (parValor == 0)
        return 0;
    if (!(std::fabs(parValor) * powerOfTen(parDecimals) < 9223372036854775808.0))
        RaiseInvalidOperation();

    // The shortest text that reads back as the value, d.ddde+x: its digits and exponent.
    char text[64];
    const char* const end = std::to_chars(text, text + sizeof text, std::fabs(parValor), std::chars_format::scientific).ptr;
    char digits[32];
    size_t count = 0;
    const char* c = text;
    for (; c < end && *c != 'e'; ++c)
        if (*c != '.')
            digits[count++] = *c;
    qint64 exponent = 0;
    std::from_chars(c + 1 + (c[1] == '+'), end, exponent);

    // Digits kept: those down to the last decimal asked for.
    const qint64 kept = exponent + 1 + qint64(parDecimals);
    if (kept >= qint64(count))
        return parValor;
    if (kept < 0)
        return 0;
    char rounded[33];
    size_t length = size_t(kept);
    std::memcpy(rounded + 1, digits, length);
    rounded[0] = '0';
    if (digits[kept] >= '5') {
        size_t i = length;
        while (rounded[i] == '9')
            rounded[i--] = '0';
        ++rounded[i];
    }
    const char* first = rounded[0] == '0' ? rounded + 1 : rounded;
    const size_t digitsLeft = size_t(rounded + 1 + length - first);
    if (digitsLeft == 0 || std::all_of(first, first + digitsLeft, [](char d) { return d == '0'; }))
        return 0;
    const double value = decimalToDouble(first, digitsLeft, exponent + 1 - kept);
    return parValor < 0 ? -value : value;
}

void RegistraFuncionsInforme(TFunctionStringList& parTaula)
{
    const auto R = rdtDouble, I = rdtInteger, T = rdtString;
    const std::vector<TLibraryFunction> functions = {
        integer("Int", "Math", {R}, intBody),
        real("Round", "Math", {R, I}, roundBody),
        real("Hoy", "Dates", {}, hoyBody),
        real("Hora", "Dates", {}, horaBody),
        integer("Year", "Dates", {R}, yearBody),
        integer("Month", "Dates", {R}, monthBody),
        integer("Day", "Dates", {R}, dayBody),
        integer("DayOfWeek", "Dates", {R}, dayOfWeekBody),
        text("Dia_Semana", "Dates", {R}, diaSemanaBody),
        text("Mes", "Dates", {R}, mesBody),
        text("DtoS", "Dates", {R}, dtoSBody),
        real("Stod", "Dates", {T}, stodBody),
        text("DtoC", "Dates", {R}, dtoCBody),
        real("CToD", "Dates", {T}, ctoDBody),
        boolean("Empty", "Text", {T}, emptyBody),
        text("StrTran", "Text", {T, T, T}, strTranBody),
        text("Trim", "Text", {T}, trimBody),
        text("LTrim", "Text", {T}, lTrimBody),
        text("AllTrim", "Text", {T}, trimBody),
        text("Pad", "Text", {T, I}, padBody),
        text("PadL", "Text", {T, I}, padLBody),
        text("Str", "Text", {I, I}, strBody, 1),
        text("Chr", "Text", {I}, chrBody),
        integer("ord", "Text", {T}, ordBody),
        real("Val", "Text", {T}, valBody),
        integer("Len", "Text", {T}, lenBody),
        text("Left", "Text", {T, R}, leftBody),
        text("Right", "Text", {T, I}, rightBody),
        text("SubStr", "Text", {T, I, I}, subStrBody),
        integer("At", "Text", {T, T}, atBody),
        integer("RAt", "Text", {T, T}, ratBody),
        text("Upper", "Text", {T}, upperBody),
        text("Lower", "Text", {T}, lowerBody),
    };
    for (const TLibraryFunction& f : functions) {
        TFunctionRecord record;
        record.Name = QString::fromLatin1(f.Name);
        record.Prototype = QString::fromLatin1(f.Category);
        record.InputDataTypes = f.Types;
        record.OptionalArguments = f.Optional;
        record.OptionalType = rdtDouble;
        record.CanConvertToConstant = false;
        record.Hidden = false;
        record.ResultType = f.Result;
        record.RFunctionAddr = f.R;
        record.IFunctionAddr = f.I;
        record.BFunctionAddr = f.B;
        record.SFunctionAddr = f.S;
        parTaula.Add(record);
    }
}
