/*
 * Keeps the functions that an expression can call by name and supplies the code that computes
 * them. A static table describes the standard ones; the TFunctionStringList constructor turns its
 * rows into records and passes them to Add, which checks the names, creates one owned
 * TFunctionClass and enters it under its name and synonyms. A record has one body slot per result
 * type and ResultType decides which slot counts, so the two have to change together. The bodies
 * read their arguments by position and report failures by throwing.
 */
#include "Llistats.Motor.Avaluador.XprFunctions.h"

#include <algorithm>

#include <cmath>
#include <limits>

// Only the slot that belongs to ResultType is looked at: a record with ResultType rdtInteger and
// nothing but RFunctionAddr set has no body here. Add refuses a record for which this is false.
bool TFunctionRecord::HasBody() const
{
    switch (ResultType) {
    case rdtDouble:
        return RFunctionAddr != nullptr;
    case rdtInteger:
        return IFunctionAddr != nullptr;
    case rdtBoolean:
        return BFunctionAddr != nullptr;
    case rdtString:
        return SFunctionAddr != nullptr;
    }
    return false;
}

// --- TFunctionClass ----------------------------------------------------------------

TFunctionClass::TFunctionClass()
{
    // The record's own default is false, so an object filled in through the setters starts with
    // the permission on. Assigning a whole record, as Add does, replaces it with that record's
    // value.
    FFunctionRecord.CanConvertToConstant = true;
}

void TFunctionClass::SetInputDataCount(int parCount)
{
    // Resizing keeps the types already set and fills new places with rdtDouble: {rdtString}
    // resized to 3 becomes String, Double, Double. A negative count becomes 0, since as an
    // unsigned size it would ask for a huge vector.
    FFunctionRecord.InputDataTypes.resize(std::max(parCount, 0), rdtDouble);
}

namespace {

void checkTypeIndex(int parIndex, int parCount)
{
    // Has to run before the vector is indexed, because operator[] checks nothing. With two
    // declared types, 0 and 1 pass and 2 throws.
    if (parIndex < 0 || parIndex >= parCount)
        throw EXprRangeError(QStringLiteral("%1 is out of range.").arg(parIndex));
}

// The body of the wanted result type; the record's other bodies are not to be read.
template <typename Body>
Body bodyOfType(TXprDataType parResultType, TXprDataType parWanted, Body parBody)
{
    if (parResultType != parWanted)
        throw EXprParserError(QStringLiteral("Error: The function is of the incorrect type."));
    return parBody;
}

// Gives the record its body of one result type; that type is the record's from then on.
template <typename Body>
void setBodyOfType(TFunctionRecord& parRecord, Body TFunctionRecord::*parSlot, Body parBody, TXprDataType parType)
{
    // The other slots keep what they held. After SetRFunctionAddr and then SetIFunctionAddr both
    // are set, but ResultType is rdtInteger and RFunctionAddr() throws.
    parRecord.*parSlot = parBody;
    parRecord.ResultType = parType;
}

}  // namespace

TXprDataType TFunctionClass::InputDataTypes(int parIndex) const
{
    checkTypeIndex(parIndex, InputDataCount());
    return FFunctionRecord.InputDataTypes[parIndex];
}

void TFunctionClass::SetInputDataTypes(int parIndex, TXprDataType parType)
{
    checkTypeIndex(parIndex, InputDataCount());
    FFunctionRecord.InputDataTypes[parIndex] = parType;
}

TRealFunction TFunctionClass::RFunctionAddr() const
{
    return bodyOfType(ResultType(), rdtDouble, FFunctionRecord.RFunctionAddr);
}

TIntegerFunction TFunctionClass::IFunctionAddr() const
{
    return bodyOfType(ResultType(), rdtInteger, FFunctionRecord.IFunctionAddr);
}

TBooleanFunction TFunctionClass::BFunctionAddr() const
{
    return bodyOfType(ResultType(), rdtBoolean, FFunctionRecord.BFunctionAddr);
}

TStringFunction TFunctionClass::SFunctionAddr() const
{
    return bodyOfType(ResultType(), rdtString, FFunctionRecord.SFunctionAddr);
}

void TFunctionClass::SetRFunctionAddr(TRealFunction parBody)
{
    setBodyOfType(FFunctionRecord, &TFunctionRecord::RFunctionAddr, parBody, rdtDouble);
}

void TFunctionClass::SetIFunctionAddr(TIntegerFunction parBody)
{
    setBodyOfType(FFunctionRecord, &TFunctionRecord::IFunctionAddr, parBody, rdtInteger);
}

void TFunctionClass::SetBFunctionAddr(TBooleanFunction parBody)
{
    setBodyOfType(FFunctionRecord, &TFunctionRecord::BFunctionAddr, parBody, rdtBoolean);
}

void TFunctionClass::SetSFunctionAddr(TStringFunction parBody)
{
    setBodyOfType(FFunctionRecord, &TFunctionRecord::SFunctionAddr, parBody, rdtString);
}

void TFunctionClass::SetSynonyms(const QStringList& parValue)
{
    // The list is held twice: IsCalled searches FSynonyms, while the record carries its own copy.
    // Writing just one would let the two disagree about the function's names.
    FSynonyms = parValue;
    FFunctionRecord.Synonyms = parValue;
}

bool XprSameFunctionName(const QString& a, const QString& b)
{
    // Equal sizes are a precondition of the loop, which uses positions of a to index b as well.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        // Capital letters lie 32 below the small ones, so 'q' (113) becomes 'Q' (81). Letters
        // outside this range stay as they are: "sqrt" equals "SQRT", but "ñ" and "Ñ" differ.
        if (x >= u'a' && x <= u'z')
            x -= 32;
        if (y >= u'a' && y <= u'z')
            y -= 32;
        if (x != y)
            return false;
    }
    return true;
}

bool TFunctionClass::IsCalled(const QString& parName) const
{
    if (XprSameFunctionName(Name(), parName))
        return true;
    for (const QString& synonym : FSynonyms)
        if (XprSameFunctionName(synonym, parName))
            return true;
    return false;
}

// --- Arithmetic checks ---------------------------------------------------------------

namespace XprMath {

void RaiseDivisionByZero()
{
    throw EXprMathError(QStringLiteral("División por cero"));
}

void RaiseInvalidOperation()
{
    throw EXprMathError(QStringLiteral("Operación de coma flotante no válida"));
}

void RaiseOverflow()
{
    throw EXprMathError(QStringLiteral("Desbordamiento de coma flotante"));
}

void RaiseIntegerOverflow()
{
    throw EXprMathError(QStringLiteral("Desbordamiento de entero"));
}

qint32 TruncToInteger(double parValue)
{
    // The bounds are exclusive and one beyond the integer range, because the fraction is cut off
    // afterwards: 2147483647.9 passes and gives 2147483647, 2147483648.0 is refused. Writing the
    // test as a negated range also catches NaN, for which both comparisons are false. It must
    // precede the cast, which is undefined for values that do not fit.
    if (!(parValue > -2147483649.0 && parValue < 2147483648.0))
        RaiseInvalidOperation();
    return qint32(parValue);
}

}  // namespace XprMath

// --- Standard bodies -----------------------------------------------------------------

namespace XprStandardBodies {

qint32 AbsI(TXprArguments a, int)
{
    const qint32 v = XprInteger(a, 0);
    // Negating -2147483648 directly would overflow a signed integer; WrapNeg gives -2147483648
    // back instead.
    return v < 0 ? XprMath::WrapNeg(v) : v;
}

double AbsR(TXprArguments a, int)
{
    return std::fabs(XprReal(a, 0));
}

namespace {

// The argument that parPick keeps over all the others, taken in order; 0 without arguments.
template <typename T, typename Read, typename Pick>
T pickArgument(TXprArguments a, int n, Read parRead, Pick parPick)
{
    // The first argument is the starting value, not 0, so that the largest of -5 and -3 comes out
    // as -3.
    T best = n > 0 ? parRead(a, 0) : 0;
    for (int i = 1; i < n; ++i)
        best = parPick(best, parRead(a, i));
    return best;
}

// std::max is overloaded and returns a reference; this wrapper is one plain function by value that
// can be handed to pickArgument.
template <typename T>
T larger(T x, T y)
{
    return std::max(x, y);
}

template <typename T>
T smaller(T x, T y)
{
    return std::min(x, y);
}

}  // namespace

qint32 MaxI(TXprArguments a, int n)
{
    return pickArgument<qint32>(a, n, XprInteger, larger<qint32>);
}

double MaxR(TXprArguments a, int n)
{
    return pickArgument<double>(a, n, XprReal, larger<double>);
}

qint32 MinI(TXprArguments a, int n)
{
    return pickArgument<qint32>(a, n, XprInteger, smaller<qint32>);
}

double MinR(TXprArguments a, int n)
{
    return pickArgument<double>(a, n, XprReal, smaller<double>);
}

qint32 SqrI(TXprArguments a, int)
{
    // The product wraps to 32 bits without an error: 46341 squared is 2147488281 and comes out as
    // -2147479015. SqrR raises an overflow error instead when its result is not finite.
    return XprMath::WrapMul(XprInteger(a, 0), XprInteger(a, 0));
}

double SqrR(TXprArguments a, int)
{
    return XprMath::Checked(XprReal(a, 0) * XprReal(a, 0));
}

namespace {

// The result argument numbered by the index (1 = the first after it).
int caseIndex(TXprArguments a, int n, const char* parName)
{
    const qint32 index = XprInteger(a, 0);
    // n counts the index argument too, so the results have the numbers 1 to n - 1, which are also
    // their argument positions. CaseI(2, 10, 20, 30) has n = 4 and returns 20; index 0 or 4 throws
    // before an argument outside the list is read.
    if (index < 1 || index >= n)
        throw EXprParserError(
            XprFormat(QStringLiteral("Error: %1 has no result number %2."),
                      {QString::fromLatin1(parName), QString::number(index)}));
    return index;
}

}  // namespace

bool CaseB(TXprArguments a, int n)
{
    return XprBoolean(a, caseIndex(a, n, "CaseB"));
}

qint32 CaseI(TXprArguments a, int n)
{
    return XprInteger(a, caseIndex(a, n, "CaseI"));
}

double CaseR(TXprArguments a, int n)
{
    return XprReal(a, caseIndex(a, n, "CaseR"));
}

void CaseT(TXprArguments a, int n, QString& r)
{
    r = XprString(a, caseIndex(a, n, "CaseT"));
}

bool IfB(TXprArguments a, int)
{
    // Argument 0 is the condition, 1 the result for true and 2 the one for false; just the chosen
    // one is read here.
    return XprBoolean(a, XprBoolean(a, 0) ? 1 : 2);
}

qint32 IfI(TXprArguments a, int)
{
    return XprInteger(a, XprBoolean(a, 0) ? 1 : 2);
}

double IfR(TXprArguments a, int)
{
    return XprReal(a, XprBoolean(a, 0) ? 1 : 2);
}

void IfT(TXprArguments a, int, QString& r)
{
    r = XprString(a, XprBoolean(a, 0) ? 1 : 2);
}

}  // namespace XprStandardBodies

namespace {

// Returns the position of the nearest value, not the value itself. Closest(5, 1, 4, 6) sees the
// distances 4, 1 and 1 and returns 2, because on a tie the earlier one stays. With nothing to
// compare it returns 0.
qint32 closest(TXprArguments a, int n)
{
    const double test = XprReal(a, 0);
    qint32 best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int i = 1; i < n; ++i) {
        const double distance = std::fabs(XprReal(a, i) - test);
        // The test for best == 0 takes the first candidate whatever its distance; an infinite
        // distance would not be less than the infinite starting value.
        if (best == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

double expBody(TXprArguments a, int)
{
    // std::exp returns infinity for a large argument such as 710, and Checked turns that into the
    // overflow error. A strongly negative argument gives 0, which is finite and passes.
    return XprMath::Checked(std::exp(XprReal(a, 0)));
}

// The factorial of the argument, refused past the largest one that type T holds.
template <typename T>
T factorial(TXprArguments a, qint32 parLargest, const char* parFunction)
{
    const qint32 v = XprInteger(a, 0);
    // The limit is tested before multiplying because a signed overflow in the loop would be
    // undefined. For qint32 it is 12: 12! is 479001600, while 13! is 6227020800 and does not fit.
    // For double, 171! would already be infinite.
    if (v > parLargest)
        throw EXprMathError(
            QStringLiteral("Factorial for values greater than %1 can not be computed by the %2 function")
                .arg(parLargest)
                .arg(QLatin1String(parFunction)));
    T result = 1;
    for (qint32 i = 2; i <= v; ++i)
        result *= i;
    return result;
}

qint32 factorialI(TXprArguments a, int)
{
    return factorial<qint32>(a, 12, "Factorial");
}

double factorialR(TXprArguments a, int)
{
    return factorial<double>(a, 170, "FactorialR");
}

// Raises to a power by repeated squaring, one step per bit of the exponent. For 2 to the 10th
// (binary 1010) base runs through 2, 4, 16, 256 and result takes in 4 and 256, giving 1024.
// Exponent 0 skips the loop and gives 1, also for base 0.
double intPower(TXprArguments a, int)
{
    double base = XprReal(a, 0);
    const qint32 exponent = XprInteger(a, 1);
    // The magnitude is formed in unsigned arithmetic because -2147483648 has no positive
    // counterpart in 32 signed bits; here it becomes 2147483648.
    quint32 remaining = exponent < 0 ? 0u - quint32(exponent) : quint32(exponent);
    double result = 1;
    while (remaining != 0) {
        if (remaining & 1u)
            result *= base;
        remaining >>= 1;
        if (remaining != 0)
            base *= base;
    }
    if (exponent < 0) {
        // A negative exponent inverts the positive power: 2 to the -3 is 1 / 8 = 0.125. The power
        // is 0 for base 0 or after underflow, and is refused before the division.
        if (result == 0)
            XprMath::RaiseDivisionByZero();
        result = 1 / result;
    }
    return XprMath::Checked(result);
}

bool odd(TXprArguments a, int)
{
    // The lowest bit also works for negative values, where a remainder test against 1 would fail:
    // -3 % 2 is -1, but -3 & 1 is 1.
    return (XprInteger(a, 0) & 1) != 0;
}

qint32 positionInList(TXprArguments a, int n)
{
    // The match is exact, case included, and the first one wins. Positions count from 1, which
    // leaves 0 free for "not found".
    const QString& test = XprString(a, 0);
    for (int i = 1; i < n; ++i)
        if (XprString(a, i) == test)
            return i;
    return 0;
}

double sqrtBody(TXprArguments a, int)
{
    const double v = XprReal(a, 0);
    // std::sqrt would return NaN for a negative value rather than throw, so the sign is tested
    // first.
    if (v < 0)
        XprMath::RaiseInvalidOperation();
    return std::sqrt(v);
}

qint32 truncBody(TXprArguments a, int)
{
    return XprMath::TruncToInteger(XprReal(a, 0));
}

struct TStandardFunction {
    const char* Name;
    std::vector<TXprDataType> Types;
    // Has the meaning of TFunctionRecord::OptionalArguments. CaseI lists four types with -1 and so
    // needs at least three arguments.
    int Optional;
    TXprDataType Result;
    const char* Prototype;
    const char* Synonym;
    // In each row exactly one of the four bodies is set, the one matching Result. A body in the
    // wrong column would make Add throw while the table is being constructed.
    TRealFunction R;
    TIntegerFunction I;
    TBooleanFunction B;
    TStringFunction S;
};

const std::vector<TStandardFunction>& standardFunctions()
{
    using namespace XprStandardBodies;
    const auto I = rdtInteger;
    const auto R = rdtDouble;
    const auto B = rdtBoolean;
    const auto T = rdtString;
    // Built once on the first call and then only read. Each TFunctionStringList still makes its
    // own function objects from it.
    static const std::vector<TStandardFunction> table = {
        {"AbsI", {I}, 0, I, "Math|AbsI(Value)", nullptr, nullptr, AbsI, nullptr, nullptr},
        {"AbsR", {R}, 0, R, "Math|AbsR(Value)", nullptr, AbsR, nullptr, nullptr, nullptr},
        {"CaseB", {I, B, B, B}, -1, B, "Logical|CaseB(Index, Boolean_Result1, Boolean_Result2, ...)",
         nullptr, nullptr, nullptr, CaseB, nullptr},
        {"CaseI", {I, I, I, I}, -1, I, "Logical|CaseI(Index, Integer_Result1, Integer_Result2, ...)",
         nullptr, nullptr, CaseI, nullptr, nullptr},
        {"CaseR", {I, R, R, R}, -1, R, "Logical|CaseR(Index, Real_Result1, Real_Result2, ...)", nullptr,
         CaseR, nullptr, nullptr, nullptr},
        {"CaseT", {I, T, T, T}, -1, T, "Logical|CaseT(Index, Text_Result1, Text_Result2, ...)", "CaseS",
         nullptr, nullptr, nullptr, CaseT},
        {"Closest", {R, R}, -1, I, "Math|Closest(TestValue, Value1, Value2, ...)", nullptr, nullptr,
         closest, nullptr, nullptr},
        {"Exp", {R}, 0, R, "Math|Exp(Value)", nullptr, expBody, nullptr, nullptr, nullptr},
        {"FactorialI", {I}, 0, I, "Math|FactorialI(Value_Less_Than_13)", nullptr, nullptr, factorialI,
         nullptr, nullptr},
        {"FactorialR", {I}, 0, R, "Math|FactorialR(Value_Less_Than_171)", nullptr, factorialR, nullptr,
         nullptr, nullptr},
        {"IfB", {B, B, B}, 0, B, "Logical|IfB(Boolean_Value, If_True_Boolean_Result, If_False_Boolean_Result)",
         nullptr, nullptr, nullptr, IfB, nullptr},
        {"IfI", {B, I, I}, 0, I, "Logical|IfI(Boolean_Value, If_True_Integer_Result, If_False_Integer_Result)",
         nullptr, nullptr, IfI, nullptr, nullptr},
        {"IfR", {B, R, R}, 0, R, "Logical|IfR(Boolean_Value, If_True_Real_Result, If_False_Real_Result)",
         nullptr, IfR, nullptr, nullptr, nullptr},
        {"IfT", {B, T, T}, 0, T, "Logical|IfT(Boolean_Value, If_True_Text_Result, If_False_Text_Result)",
         "IfS", nullptr, nullptr, nullptr, IfT},
        {"IntPower", {R, I}, 0, R, "Math|IntPower(Base, Exponent)", nullptr, intPower, nullptr, nullptr,
         nullptr},
        {"MaxI", {I, I, I}, -1, I, "Math|MaxI(Integer_Value1, Integer_Value2, ...)", nullptr, nullptr, MaxI,
         nullptr, nullptr},
        {"MaxR", {R, R, R}, -1, R, "Math|MaxR(Real_Value1, Real_Value2, ...)", nullptr, MaxR, nullptr,
         nullptr, nullptr},
        {"MinI", {I, I, I}, -1, I, "Math|MinI(Integer_Value1, Integer_Value2, ...)", nullptr, nullptr, MinI,
         nullptr, nullptr},
        {"MinR", {R, R, R}, -1, R, "Math|MinR(Real_Value1, Real_Value2, ...)", nullptr, MinR, nullptr,
         nullptr, nullptr},
        {"Odd", {I}, 0, B, "Math|Odd(Value)", nullptr, nullptr, nullptr, odd, nullptr},
        {"PositionInList", {T, T}, -1, I,
         "Text|PositionInList(TestTextItem, FirstTextItem, SecondTextItem, ...)", nullptr, nullptr,
         positionInList, nullptr, nullptr},
        {"SqrI", {I}, 0, I, "Math|SqrI(Integer_Value)", nullptr, nullptr, SqrI, nullptr, nullptr},
        {"SqrR", {R}, 0, R, "Math|SqrR(Real_Value)", nullptr, SqrR, nullptr, nullptr, nullptr},
        {"Sqrt", {R}, 0, R, "Math|Sqrt(Value)", nullptr, sqrtBody, nullptr, nullptr, nullptr},
        {"Trunc", {R}, 0, I, "Math|Trunc(Value)", nullptr, nullptr, truncBody, nullptr, nullptr},
    };
    return table;
}

}  // namespace

// --- TFunctionStringList -------------------------------------------------------------

TFunctionStringList::TFunctionStringList()
{
    for (const TStandardFunction& f : standardFunctions()) {
        TFunctionRecord record;
        record.Name = QString::fromLatin1(f.Name);
        record.InputDataTypes = f.Types;
        record.OptionalArguments = f.Optional;
        record.ResultType = f.Result;
        record.Prototype = QString::fromLatin1(f.Prototype);
        if (f.Synonym)
            record.Synonyms = QStringList{QString::fromLatin1(f.Synonym)};
        record.CanConvertToConstant = true;
        record.RFunctionAddr = f.R;
        record.IFunctionAddr = f.I;
        record.BFunctionAddr = f.B;
        record.SFunctionAddr = f.S;
        Add(record);
    }
}

TFunctionStringList::~TFunctionStringList() = default;

int TFunctionStringList::Add(const TFunctionRecord& parRecord)
{
    // A record without a body is a programming error and gets std::logic_error; a name clash
    // raises the parser's own exception type.
    if (!parRecord.HasBody())
        throw std::logic_error("function registered without a body");
    QStringList names{parRecord.Name};
    names += parRecord.Synonyms;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // All names are checked before anything is stored, which is what leaves the table
        // unchanged on failure. The inner loop compares the new names with each other, since a
        // synonym repeating the record's own name is not in the table yet.
        bool taken = IndexOf(names.at(i)) >= 0;
        for (qsizetype j = 0; !taken && j < i; ++j)
            taken = QString::compare(names.at(i), names.at(j), Qt::CaseInsensitive) == 0;
        if (taken)
            throw EXprParserError(
                XprFormat(QStringLiteral("Error: A function named %1 already exists."), {parRecord.Name}));
    }

    auto function = std::make_unique<TFunctionClass>();
    function->FunctionRecord() = parRecord;
    // The object keeps synonyms and prototype in fields of its own beside the record, so assigning
    // the record alone would leave both empty.
    function->SetSynonyms(parRecord.Synonyms);
    function->SetPrototype(parRecord.Prototype);
    // The entries hold this plain pointer. It stays valid when FOwned grows, because the vector
    // moves the unique_ptrs and not the objects.
    TFunctionClass* raw = function.get();
    FOwned.push_back(std::move(function));
    for (const QString& name : names)
        FEntries.Add(name, raw);
    // The index is looked up at the end because the table is sorted and adding a synonym can shift
    // the name: "CaseS" goes in before "CaseT".
    return IndexOf(parRecord.Name);
}

void TFunctionStringList::Delete(int parIndex)
{
    // The pointer is fetched while parIndex still refers to the entry. The entries go first and
    // the object last, so that no entry is left pointing to a freed function.
    TFunctionClass* function = GetFunctionClass(parIndex);
    FEntries.RemoveObject(function);
    std::erase_if(FOwned, [function](const auto& owned) { return owned.get() == function; });
}

void TFunctionStringList::Clear()
{
    FEntries.Clear();
    FOwned.clear();
}
