/*
 * Holds the typed values that formulas work on: a constant keeps its number or Boolean in a union
 * tagged by FResultType, and its text in a separate string. The typed getters check the tag and
 * throw EXprParserError on a mismatch, while ResultAddress exposes the raw cell to function
 * bodies. Text output goes through the virtual WriteText, so a literal prints its value and a
 * named value prints its name. The free functions trim, format and parse the texts involved.
 */
#include "Llistats.Motor.Avaluador.XprValues.h"

#include <charconv>
#include <cmath>

QString XprDataTypePhrase(TXprDataType parType)
{
    switch (parType) {
    case rdtDouble:
        return QStringLiteral("a Real");
    case rdtInteger:
        return QStringLiteral("an Integer");
    case rdtBoolean:
        return QStringLiteral("a Boolean");
    case rdtString:
        return QStringLiteral("a String");
    }
    return QString();
}

QString TrimBlanks(const QString& parText)
{
    // The two limits never cross: for three blanks, first stops at 3 and last stays at 3, so
    // mid(3, 0) gives an empty text.
    qsizetype first = 0;
    qsizetype last = parText.size();
    while (first < last && parText.at(first).unicode() <= 32)
        ++first;
    while (last > first && parText.at(last - 1).unicode() <= 32)
        --last;
    if (first == 0 && last == parText.size())
        return parText;
    return parText.mid(first, last - first);
}

QString XprFormat(const QString& parPattern, const QStringList& parValues)
{
    QString out;
    out.reserve(parPattern.size() + 32);
    for (qsizetype i = 0; i < parPattern.size(); ++i) {
        const QChar c = parPattern.at(i);
        if (c == u'%' && i + 1 < parPattern.size()) {
            // "%1" gives n = 0 and "%0" gives -1. A marker without a matching value, such as "%3"
            // with two values, fails the test below and is copied literally, as is a "%" at the
            // very end.
            const int n = parPattern.at(i + 1).unicode() - '1';
            if (n >= 0 && n < 9 && n < parValues.size()) {
                out += parValues.at(n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

EXprParserError EXprParserError::CreateMode(const QString& parMsg, int parErrorMode)
{
    EXprParserError error(parMsg);
    error.ErrorType = parErrorMode;
    return error;
}

EXprRangeError EXprRangeError::ListIndex(int parIndex)
{
    return EXprRangeError(QStringLiteral("Índice de lista fuera de límites (%1)").arg(parIndex));
}

EXprRangeError EXprRangeError::TextTooLong(qint64 parLength)
{
    return EXprRangeError(QStringLiteral("La fórmula pide un texto de %1 caracteres; el máximo es %2")
                              .arg(parLength)
                              .arg(cXprMaxTextLength));
}

// --- TConstant ---------------------------------------------------------------------

TConstant::TConstant(TXprDataType parDataType) : FDouble(0), FResultType(parDataType) {}

TConstant::TConstant(bool parValue) : FDouble(0), FResultType(rdtBoolean)
{
    FBoolean = parValue;
}

TConstant::TConstant(qint32 parValue) : FDouble(0), FResultType(rdtInteger)
{
    FInteger = parValue;
}

TConstant::TConstant(double parValue) : FDouble(parValue), FResultType(rdtDouble) {}

TConstant::TConstant(const QString& parLiteral) : FDouble(0), FResultType(rdtString)
{
    // 'abc' loses its outer quotes, and a lone quote, being both first and last character, gives
    // an empty text. Quotes inside stay as written: 'a''b' is stored as a''b, so WriteText
    // rebuilds the literal by adding the outer pair again.
    if (!parLiteral.isEmpty() && parLiteral.front() == u'\'' && parLiteral.back() == u'\'')
        FResultString = parLiteral.size() >= 2 ? parLiteral.mid(1, parLiteral.size() - 2) : QString();
    else
        FResultString = parLiteral;
}

namespace {

[[noreturn]] void raiseWrongUse(const char* parPattern, TXprDataType parActual)
{
    // Produces for example "Error: attempt to use a String as a Boolean." It must not return,
    // because DoubleResult ends with this call and has no return statement after it.
    throw EXprParserError(XprFormat(QString::fromLatin1(parPattern), {XprDataTypePhrase(parActual)}));
}

}  // namespace

bool TConstant::BooleanResult() const
{
    if (FResultType != rdtBoolean)
        raiseWrongUse("Error: attempt to use %1 as a Boolean.", FResultType);
    return FBoolean;
}

qint32 TConstant::IntegerResult() const
{
    if (FResultType != rdtInteger)
        raiseWrongUse("Error: attempt to use %1 as an Integer.", FResultType);
    return FInteger;
}

double TConstant::DoubleResult() const
{
    // An Integer is accepted here too and widened to double, which is exact for a qint32; the
    // other getters take their own type and nothing else.
    if (FResultType == rdtDouble)
        return FDouble;
    if (FResultType == rdtInteger)
        return FInteger;
    raiseWrongUse("Error: attempt to use %1 as a Real.", FResultType);
}

const QString& TConstant::StringResult() const
{
    if (FResultType != rdtString)
        raiseWrongUse("Error: attempt to use %1 as a String.", FResultType);
    return FResultString;
}

const void* TConstant::ResultAddress() const
{
    // The pointer leads to the member itself, so a value set later is seen through the same
    // address while the object lives. The reader must use the cell's own type: an Integer cell is
    // a qint32 and is not widened as in DoubleResult.
    switch (FResultType) {
    case rdtDouble:
        return &FDouble;
    case rdtInteger:
        return &FInteger;
    case rdtBoolean:
        return &FBoolean;
    case rdtString:
        return &FResultString;
    }
    return nullptr;
}

void TConstant::CopyValueFrom(const TConstant& parSource)
{
    // The tags must be equal, so an Integer is not converted for a Real target. The error is a
    // plain std::logic_error, which a handler for EXprError does not catch.
    if (parSource.FResultType != FResultType)
        throw std::logic_error("expression value copied between different types");
    switch (FResultType) {
    case rdtDouble:
        FDouble = parSource.FDouble;
        break;
    case rdtInteger:
        FInteger = parSource.FInteger;
        break;
    case rdtBoolean:
        FBoolean = parSource.FBoolean;
        break;
    case rdtString:
        FResultString = parSource.FResultString;
        break;
    }
}

QString XprRealText(double parValue)
{
    if (parValue == 0)
        parValue = 0;  // no "-0"
    // 2.50 gives "2.5", and 3 gives "3", to which the point is added so that it differs from the
    // Integer 3. 1e20 gives "1e+20" and stays unchanged.
    QString text = QString::number(parValue, 'g', 15);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'E'))
        text += u'.';
    return text;
}

QString TConstant::Decompile() const
{
    QString out;
    WriteText(out, false, true);
    return out;
}

QString TConstant::DecompileDisplay() const
{
    QString out;
    WriteText(out, true, true);
    return out;
}

void TConstant::WriteText(QString& parOut, bool, bool) const
{
    switch (FResultType) {
    case rdtDouble:
        parOut += XprRealText(FDouble);
        break;
    case rdtInteger:
        parOut += QString::number(FInteger);
        break;
    case rdtBoolean:
        parOut += FBoolean ? QStringLiteral("True") : QStringLiteral("False");
        break;
    case rdtString:
        parOut += u'\'';
        parOut += FResultString;
        parOut += u'\'';
        break;
    }
}

void TConstant::MakeDiagram(QStringList& parList, int parLevel) const
{
    const QString text = DecompileDisplay();
    parList.append(QString(parLevel, u'\t') + text + u'\t' + text);
}

// --- Named values and variables ----------------------------------------------------

TCustomValue::TCustomValue(const QString& parVariableName, TXprDataType parDataType)
    : TConstant(parDataType), FName(TrimBlanks(parVariableName)), FUserName(FName)
{
}

void TCustomValue::WriteText(QString& parOut, bool, bool) const
{
    parOut += FUserName;
}

TCustomVariable::TCustomVariable(const QString& parVariableName, TXprDataType parDataType,
                                 const QString& parNameToDisplay)
    : TCustomValue(parVariableName, parDataType)
{
    // The name is checked as passed, not as trimmed by the base class, so " x" is refused. The
    // display name is stored before its check because DisplayName falls back to the variable name
    // when it is empty.
    ValidateName(parVariableName);
    FDisplayName = parNameToDisplay;
    ValidateName(DisplayName());
}

void TCustomVariable::ValidateName(const QString& parName)
{
    if (parName.isEmpty())
        throw EXprParserError(QStringLiteral("Error: Variables must be named."));
    // front() needs the non-empty text ensured above. Letters are judged by Unicode, so "año" and
    // "_2x" pass and "2x" fails.
    bool legal = parName.front().isLetter() || parName.front() == u'_';
    for (qsizetype i = 1; legal && i < parName.size(); ++i) {
        const QChar c = parName.at(i);
        legal = c.isLetter() || c.isDigit() || c == u'_';
    }
    if (!legal)
        throw EXprParserError(XprFormat(
            QStringLiteral("Error: \"%1\" is illegal.  Variable names may only include letters, "
                           "digits, or the underscore symbol. The first character may not be a digit."),
            {parName}));
}

void TCustomVariable::WriteText(QString& parOut, bool parDisplay, bool) const
{
    parOut += parDisplay ? DisplayName() : FName;
}

void TCustomVariable::Rename(const QString& parNewName, const QString& parNewDisplayName)
{
    // Stores the names as given, without trimming or ValidateName. FName and FUserName change
    // together, since WriteText uses the first and the DisplayName fallback the second.
    FName = parNewName;
    FUserName = parNewName;
    FDisplayName = parNewDisplayName;
}

TRealVariable::TRealVariable(const QString& parVariableName, const QString& parNameToDisplay)
    : TCustomVariable(parVariableName, rdtDouble, parNameToDisplay)
{
}

TIntegerVariable::TIntegerVariable(const QString& parVariableName, const QString& parNameToDisplay)
    : TCustomVariable(parVariableName, rdtInteger, parNameToDisplay)
{
}

TBooleanVariable::TBooleanVariable(const QString& parVariableName, const QString& parNameToDisplay)
    : TCustomVariable(parVariableName, rdtBoolean, parNameToDisplay)
{
}

TStringVariable::TStringVariable(const QString& parVariableName, const QString& parNameToDisplay)
    : TCustomVariable(parVariableName, rdtString, parNameToDisplay)
{
}

// Digits with an optional "." and an optional exponent (E or e, optional sign, digits).
bool XprReadReal(const QString& parText, double& parValue)
{
    const QByteArray text = parText.toLatin1();  // anything else becomes "?" and is refused
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    // The sign stays out of the parsed range because std::from_chars refuses a leading "+"; it is
    // applied again at the end.
    const qsizetype mantissaStart = i;
    qsizetype digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9')
        ++i, ++digits;
    if (i < n && text[i] == '.')
        for (++i; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
            ++digits;
    // "5." and ".5" both have a digit and go on; "." or a bare sign stops here.
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9')
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    double value = 0;
    const char* begin = text.constData() + mantissaStart;
    // from_chars ignores the locale, and the scan above has already kept out the "inf" and "nan"
    // forms it would accept. A value such as 1e999 reports an error, and parValue is left
    // untouched on failure.
    const auto result = std::from_chars(begin, text.constData() + n, value);
    if (result.ec != std::errc() || result.ptr != text.constData() + n || !std::isfinite(value))
        return false;
    parValue = text[0] == '-' ? -value : value;
    return true;
}

