#pragma once

// The function table of an expression parser: function records, the registered function
// objects, the table itself with its 25 standard functions, and the arithmetic checks
// that every body shares.

#include "Llistats.Motor.Avaluador.XprValues.h"

#include <cmath>
#include <memory>

// What whoever registers a function fills in.
struct TFunctionRecord {
    std::vector<TXprDataType> InputDataTypes;
    // 0: exact count; N > 0: the last N may be left out; negative: variable count (at least
    // count - 1, further ones of the last declared type).
    int OptionalArguments = 0;
    TXprDataType OptionalType = rdtDouble;
    bool CanConvertToConstant = false;
    QString Name;
    // Category, "|" and a display form of the call; "#P#..." carries a parameter text.
    QString Prototype;
    bool Hidden = false;
    QStringList Synonyms;
    TXprDataType ResultType = rdtDouble;
    // The body read is the one of ResultType.
    TRealFunction RFunctionAddr = nullptr;
    TIntegerFunction IFunctionAddr = nullptr;
    TBooleanFunction BFunctionAddr = nullptr;
    TStringFunction SFunctionAddr = nullptr;

    bool HasBody() const;
};

// One registered function.
class TFunctionClass {
public:
    TFunctionClass();
    TFunctionClass(const TFunctionClass&) = delete;
    TFunctionClass& operator=(const TFunctionClass&) = delete;

    const QString& Name() const { return FFunctionRecord.Name; }
    void SetName(const QString& parValue) { FFunctionRecord.Name = parValue; }
    const QString& Prototype() const { return FPrototype; }
    void SetPrototype(const QString& parValue) { FPrototype = parValue; }

    int InputDataCount() const { return int(FFunctionRecord.InputDataTypes.size()); }
    void SetInputDataCount(int parCount);
    TXprDataType InputDataTypes(int parIndex) const;
    void SetInputDataTypes(int parIndex, TXprDataType parType);

    int OptionalArguments() const { return FFunctionRecord.OptionalArguments; }
    void SetOptionalArguments(int parValue) { FFunctionRecord.OptionalArguments = parValue; }
    TXprDataType OptionalType() const { return FFunctionRecord.OptionalType; }
    void SetOptionalType(TXprDataType parValue) { FFunctionRecord.OptionalType = parValue; }
    bool Hidden() const { return FFunctionRecord.Hidden; }
    void SetHidden(bool parValue) { FFunctionRecord.Hidden = parValue; }
    bool AllowConversionToConstant() const { return FFunctionRecord.CanConvertToConstant; }
    void SetAllowConversionToConstant(bool parValue) { FFunctionRecord.CanConvertToConstant = parValue; }

    TXprDataType ResultType() const { return FFunctionRecord.ResultType; }
    // Reading the body of another result type raises "Error: The function is of the
    // incorrect type."; writing one sets the result type.
    TRealFunction RFunctionAddr() const;
    TIntegerFunction IFunctionAddr() const;
    TBooleanFunction BFunctionAddr() const;
    TStringFunction SFunctionAddr() const;
    void SetRFunctionAddr(TRealFunction parBody);
    void SetIFunctionAddr(TIntegerFunction parBody);
    void SetBFunctionAddr(TBooleanFunction parBody);
    void SetSFunctionAddr(TStringFunction parBody);

    const QStringList& Synonyms() const { return FSynonyms; }
    void SetSynonyms(const QStringList& parValue);

    // The private copy of the record from which expression nodes are built.
    TFunctionRecord& FunctionRecord() { return FFunctionRecord; }
    const TFunctionRecord& FunctionRecord() const { return FFunctionRecord; }

    // True when the name or a synonym equals parName, both in upper case (A to Z).
    bool IsCalled(const QString& parName) const;

private:
    QStringList FSynonyms;
    TFunctionRecord FFunctionRecord;
    QString FPrototype;
};

// Function names are equal in upper case of the letters a to z only.
bool XprSameFunctionName(const QString& a, const QString& b);

// The function table: sorted, case-insensitive, duplicates refused. Every entry is a name
// or a synonym; all entries of one function share its object, which the table owns.
class TFunctionStringList {
public:
    // Holds the 25 standard functions.
    TFunctionStringList();
    ~TFunctionStringList();
    TFunctionStringList(const TFunctionStringList&) = delete;
    TFunctionStringList& operator=(const TFunctionStringList&) = delete;

    // The index of the new name entry. A name or synonym already present leaves the table
    // as it was and raises "Error: A function named %s already exists.".
    int Add(const TFunctionRecord& parRecord);
    int Count() const { return FEntries.Count(); }
    const QString& Strings(int parIndex) const { return FEntries.Strings(parIndex); }
    TFunctionClass* GetFunctionClass(int parIndex) const { return FEntries.Objects(parIndex); }
    int IndexOf(const QString& parName) const { return FEntries.IndexOf(parName); }
    // Removes the entry and every other entry of the same function, then frees it.
    void Delete(int parIndex);
    void Clear();

private:
    TXprNameList<TFunctionClass> FEntries;
    std::vector<std::unique_ptr<TFunctionClass>> FOwned;
};

// Arithmetic checks shared by the bodies of the engine.
namespace XprMath {

[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseInvalidOperation();
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseIntegerOverflow();

// A real result that is not finite raises the overflow or invalid-operation error.
inline double Checked(double parValue)
{
    if (std::isfinite(parValue))
        return parValue;
    if (std::isnan(parValue))
        RaiseInvalidOperation();
    RaiseOverflow();
}

// 32-bit wrapping arithmetic.
inline qint32 WrapAdd(qint32 a, qint32 b) { return qint32(quint32(a) + quint32(b)); }
inline qint32 WrapSub(qint32 a, qint32 b) { return qint32(quint32(a) - quint32(b)); }
inline qint32 WrapMul(qint32 a, qint32 b) { return qint32(quint32(a) * quint32(b)); }
inline qint32 WrapNeg(qint32 a) { return qint32(0u - quint32(a)); }

// The integer part cut towards zero; outside 32 bits the invalid-operation error.
qint32 TruncToInteger(double parValue);

}  // namespace XprMath

// Standard bodies that the overloaded names of the operator table share.
namespace XprStandardBodies {

qint32 AbsI(TXprArguments parArgs, int parParamIndex);
double AbsR(TXprArguments parArgs, int parParamIndex);
qint32 MaxI(TXprArguments parArgs, int parParamIndex);
double MaxR(TXprArguments parArgs, int parParamIndex);
qint32 MinI(TXprArguments parArgs, int parParamIndex);
double MinR(TXprArguments parArgs, int parParamIndex);
qint32 SqrI(TXprArguments parArgs, int parParamIndex);
double SqrR(TXprArguments parArgs, int parParamIndex);
bool CaseB(TXprArguments parArgs, int parParamIndex);
qint32 CaseI(TXprArguments parArgs, int parParamIndex);
double CaseR(TXprArguments parArgs, int parParamIndex);
void CaseT(TXprArguments parArgs, int parParamIndex, QString& parResult);
bool IfB(TXprArguments parArgs, int parParamIndex);
qint32 IfI(TXprArguments parArgs, int parParamIndex);
double IfR(TXprArguments parArgs, int parParamIndex);
void IfT(TXprArguments parArgs, int parParamIndex, QString& parResult);

}  // namespace XprStandardBodies
