#pragma once

// Values of the expression parser: the four data types, the errors, constants and the
// variables that callers register. Expression nodes build on these (XprExpressions).

#include "M72.Defs.Errors.h"
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <stdexcept>
#include <utility>
#include <vector>

// Ordinals are part of the function records that callers fill: never reorder.
enum TXprDataType { rdtDouble, rdtInteger, rdtBoolean, rdtString };

// "a Real", "an Integer", "a Boolean", "a String".
QString XprDataTypePhrase(TXprDataType parType);

// Removes every character with a code from 0 to 32 at both ends.
QString TrimBlanks(const QString& parText);

// A real written with "." (digits, optional ".", optional exponent with optional sign);
// false for anything else, including values out of range.
bool XprReadReal(const QString& parText, double& parValue);

// Single-pass %1..%9 substitution, so that a value holding "%2" is never expanded again.
QString XprFormat(const QString& parPattern, const QStringList& parValues);

// Base of every error of the expression engine; what() holds the message in UTF-8.
class EXprError : public EM72Error {
public:
    using EM72Error::EM72Error;
};

// Compile-time and type errors. ErrorType is 1 for a duplicate variable name, else 0.
class EXprParserError : public EXprError {
public:
    explicit EXprParserError(const QString& parMsg) : EXprError(parMsg) {}
    static EXprParserError CreateMode(const QString& parMsg, int parErrorMode);
    int ErrorType = 0;
};

// Division by zero, invalid floating point operation, overflow.
class EXprMathError : public EXprError {
public:
    using EXprError::EXprError;
};

// A text or a number that is not a valid date.
class EXprConvertError : public EXprError {
public:
    using EXprError::EXprError;
};

// An index outside a list.
class EXprRangeError : public EXprError {
public:
    using EXprError::EXprError;
    static EXprRangeError ListIndex(int parIndex);
    static EXprRangeError TextTooLong(qint64 parLength);
};

// The longest text a formula may build (a million characters): far beyond any report field,
// and small enough that a formula asking for more fails with an error instead of running the
// process out of memory.
constexpr qint64 cXprMaxTextLength = 1 << 20;

// Raises EXprRangeError when a text of parLength characters is longer than a formula may build.
inline void XprCheckTextLength(qint64 parLength)
{
    if (parLength > cXprMaxTextLength)
        throw EXprRangeError::TextTooLong(parLength);
}

// Bodies of functions. Args holds one entry per argument position (the address of a
// double, a qint32, a bool or a QString; nullptr for an omitted optional argument) and
// then the parameter entry (a QString*, or nullptr); ParamIndex is the index of that last
// entry, which is also the number of argument positions.
using TXprArguments = const void* const*;
using TRealFunction = double (*)(TXprArguments parArgs, int parParamIndex);
using TIntegerFunction = qint32 (*)(TXprArguments parArgs, int parParamIndex);
using TBooleanFunction = bool (*)(TXprArguments parArgs, int parParamIndex);
using TStringFunction = void (*)(TXprArguments parArgs, int parParamIndex, QString& parResult);

inline double XprReal(TXprArguments parArgs, int parIndex)
{
    return *static_cast<const double*>(parArgs[parIndex]);
}
inline qint32 XprInteger(TXprArguments parArgs, int parIndex)
{
    return *static_cast<const qint32*>(parArgs[parIndex]);
}
inline bool XprBoolean(TXprArguments parArgs, int parIndex)
{
    return *static_cast<const bool*>(parArgs[parIndex]);
}
inline const QString& XprString(TXprArguments parArgs, int parIndex)
{
    return *static_cast<const QString*>(parArgs[parIndex]);
}

// Sets a text result to the pieces given. The result keeps its own buffer when nothing else
// shares it, so that a body evaluated record after record does not allocate each time.
inline void XprSetText(QString& parResult, QStringView parFirst, QStringView parSecond = {})
{
    XprCheckTextLength(qint64(parFirst.size()) + parSecond.size());
    if (parResult.isDetached()) {
        parResult.resize(0);
    } else {
        parResult = QString();
        parResult.reserve(parFirst.size() + parSecond.size());
    }
    parResult.append(parFirst).append(parSecond);
}

// How a node treats an argument: it owns constants and expressions, never variables.
enum class TXprValueKind { Constant, Variable, Expression };

// A value of one fixed type; literal constants of formulas.
class TConstant {
public:
    explicit TConstant(TXprDataType parDataType);
    explicit TConstant(bool parValue);
    explicit TConstant(qint32 parValue);
    explicit TConstant(double parValue);
    // The literal constructor: a text between single quotes loses them.
    explicit TConstant(const QString& parLiteral);
    TConstant(const char*) = delete;
    virtual ~TConstant() = default;
    TConstant(const TConstant&) = delete;
    TConstant& operator=(const TConstant&) = delete;

    TXprDataType ResultType() const { return FResultType; }
    const QString& ResultString() const { return FResultString; }
    void SetResultString(const QString& parValue) { FResultString = parValue; }

    bool BooleanResult() const;
    qint32 IntegerResult() const;
    double DoubleResult() const;
    const QString& StringResult() const;

    // The address of the value cell, as handed to function bodies.
    const void* ResultAddress() const;

    QString Decompile() const;
    QString DecompileDisplay() const;
    virtual void MakeDiagram(QStringList& parList, int parLevel) const;
    // Appends the formula text; TopLevel decides whether an operator writes parentheses.
    virtual void WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const;
    virtual TXprValueKind ValueKind() const { return TXprValueKind::Constant; }

    // Copies the value of an object of the same type.
    void CopyValueFrom(const TConstant& parSource);

protected:
    QString FResultString;
    union {
        double FDouble;
        qint32 FInteger;
        bool FBoolean;
    };
    TXprDataType FResultType;
};

// The value text of a real: 15 significant digits, "." always, "." appended when the
// text has no ".", "e" or "E".
QString XprRealText(double parValue);

// A named value.
class TCustomValue : public TConstant {
public:
    TCustomValue(const QString& parVariableName, TXprDataType parDataType);

    const QString& Name() const { return FName; }
    const QString& UserName() const { return FUserName; }
    const QString& Classification() const { return FClassification; }
    void SetClassification(const QString& parValue) { FClassification = parValue; }

    void WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const override;
    TXprValueKind ValueKind() const override { return TXprValueKind::Variable; }

protected:
    QString FName;
    QString FUserName;
    QString FClassification;
};

class TXprParser;

// A named value with a display name; base of the four variables.
class TCustomVariable : public TCustomValue {
public:
    TCustomVariable(const QString& parVariableName, TXprDataType parDataType,
                    const QString& parNameToDisplay);

    QString DisplayName() const { return FDisplayName.isEmpty() ? FUserName : FDisplayName; }
    void SetDisplayName(const QString& parValue) { FDisplayName = parValue; }

    void WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const override;

    // Raises the messages of an empty or illegal variable name.
    static void ValidateName(const QString& parName);

private:
    friend class TXprParser;
    void Rename(const QString& parNewName, const QString& parNewDisplayName);

    QString FDisplayName;
};

class TRealVariable : public TCustomVariable {
public:
    explicit TRealVariable(const QString& parVariableName, const QString& parNameToDisplay = {});
    double Value() const { return FDouble; }
    void SetValue(double parValue) { FDouble = parValue; }
};

class TIntegerVariable : public TCustomVariable {
public:
    explicit TIntegerVariable(const QString& parVariableName, const QString& parNameToDisplay = {});
    qint32 Value() const { return FInteger; }
    void SetValue(qint32 parValue) { FInteger = parValue; }
};

class TBooleanVariable : public TCustomVariable {
public:
    explicit TBooleanVariable(const QString& parVariableName, const QString& parNameToDisplay = {});
    bool Value() const { return FBoolean; }
    void SetValue(bool parValue) { FBoolean = parValue; }
};

class TStringVariable : public TCustomVariable {
public:
    explicit TStringVariable(const QString& parVariableName, const QString& parNameToDisplay = {});
    const QString& Value() const { return FResultString; }
    void SetValue(const QString& parValue) { FResultString = parValue; }
};

// Factories standing for class references: callers may create their own subclasses.
using TRealVariableClass = TRealVariable* (*)(const QString& parName, const QString& parNameToDisplay);
using TIntegerVariableClass = TIntegerVariable* (*)(const QString& parName, const QString& parNameToDisplay);
using TBooleanVariableClass = TBooleanVariable* (*)(const QString& parName, const QString& parNameToDisplay);
using TStringVariableClass = TStringVariable* (*)(const QString& parName, const QString& parNameToDisplay);

// A sorted, case-insensitive list of names with an object each; adding a name that is
// already there is ignored.
template <class T>
class TXprNameList {
public:
    int Count() const { return int(FItems.size()); }
    const QString& Strings(int parIndex) const { return at(parIndex).first; }
    T* Objects(int parIndex) const { return at(parIndex).second; }

    int IndexOf(const QString& parName) const
    {
        const int pos = lowerBound(parName);
        if (pos < Count() && compare(FItems[pos].first, parName) == 0)
            return pos;
        return -1;
    }

    // The index of the new entry, or of the entry already holding the name.
    int Add(const QString& parName, T* parObject)
    {
        const int pos = lowerBound(parName);
        if (pos < Count() && compare(FItems[pos].first, parName) == 0)
            return pos;
        FItems.insert(FItems.begin() + pos, {parName, parObject});
        return pos;
    }

    void Delete(int parIndex)
    {
        at(parIndex);
        FItems.erase(FItems.begin() + parIndex);
    }

    void RemoveObject(const T* parObject)
    {
        std::erase_if(FItems, [parObject](const auto& item) { return item.second == parObject; });
    }

    void Clear() { FItems.clear(); }

private:
    static int compare(const QString& a, const QString& b)
    {
        return QString::compare(a, b, Qt::CaseInsensitive);
    }

    int lowerBound(const QString& parName) const
    {
        int lo = 0, hi = Count();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (compare(FItems[mid].first, parName) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }

    const std::pair<QString, T*>& at(int parIndex) const
    {
        if (parIndex < 0 || parIndex >= Count())
            throw EXprRangeError::ListIndex(parIndex);
        return FItems[parIndex];
    }

    std::vector<std::pair<QString, T*>> FItems;
};
