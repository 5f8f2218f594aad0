/*
 * Defines what the operators of the expression language compute, which node represents them and
 * how they are written back as text. One set of function objects is built on first use and shared
 * from then on; the operator definitions and TExpression::New both refer to these same objects,
 * and New recognises several of them by address. The definitions tie an operator's name,
 * precedence and operand types to a function object and a way of creating the node. Bodies read
 * their operands by position and use the XprMath checks, so real results that are not finite raise
 * errors while most integer arithmetic wraps.
 */
#include "Llistats.Motor.Avaluador.XprOperators.h"

#include <cmath>
#include <limits>

namespace {

using namespace XprMath;

// --- Operator bodies -----------------------------------------------------------------

bool notBody(TXprArguments a, int) { return !XprBoolean(a, 0); }
bool xorBody(TXprArguments a, int) { return XprBoolean(a, 0) != XprBoolean(a, 1); }
// Both operands are read as values here. The skipping of the second operand is done in
// TAndExpression::Evaluate, which does not call this body.
bool andBody(TXprArguments a, int) { return XprBoolean(a, 0) && XprBoolean(a, 1); }
bool orBody(TXprArguments a, int) { return XprBoolean(a, 0) || XprBoolean(a, 1); }

double mulR(TXprArguments a, int) { return Checked(XprReal(a, 0) * XprReal(a, 1)); }
// Wraps to 32 bits without an error: 65536 * 65536 gives 0. Addition, subtraction and the minus
// sign on integers do the same.
qint32 mulI(TXprArguments a, int) { return WrapMul(XprInteger(a, 0), XprInteger(a, 1)); }

double quotient(double parDividend, double parDivisor)
{
    // A zero divisor is sorted out before dividing so that the two errors differ: 0 / 0 is an
    // invalid operation, 5 / 0 a division by zero. Checked then catches a quotient that is too
    // large, such as 1e300 / 1e-300.
    if (parDivisor == 0) {
        if (parDividend == 0)
            RaiseInvalidOperation();
        RaiseDivisionByZero();
    }
    return Checked(parDividend / parDivisor);
}

double divR(TXprArguments a, int) { return quotient(XprReal(a, 0), XprReal(a, 1)); }
// The integers become doubles on the way into quotient, without loss at 32 bits, so "/" gives a
// real result even for integers: 7 / 2 is 3.5.
double divII(TXprArguments a, int) { return quotient(XprInteger(a, 0), XprInteger(a, 1)); }

qint32 intDiv(TXprArguments a, int)
{
    const qint32 dividend = XprInteger(a, 0), divisor = XprInteger(a, 1);
    if (divisor == 0)
        RaiseDivisionByZero();
    // The one quotient that does not fit: -2147483648 / -1 would be 2147483648, and the C++
    // division is undefined for it. Otherwise the quotient is cut towards zero, so -7 div 2 is -3.
    if (divisor == -1 && dividend == std::numeric_limits<qint32>::min())
        RaiseIntegerOverflow();
    return dividend / divisor;
}

qint32 intMod(TXprArguments a, int)
{
    const qint32 dividend = XprInteger(a, 0), divisor = XprInteger(a, 1);
    if (divisor == 0)
        RaiseDivisionByZero();
    // The remainder by -1 is 0 for every dividend, and returning it here avoids the undefined
    // -2147483648 % -1. In other cases the sign follows the dividend: -7 mod 2 is -1.
    if (divisor == -1)
        return 0;
    return dividend % divisor;
}

qint32 plusI(TXprArguments a, int) { return XprInteger(a, 0); }
double plusR(TXprArguments a, int) { return XprReal(a, 0); }
qint32 minusI(TXprArguments a, int) { return WrapNeg(XprInteger(a, 0)); }
// Needs no Checked, since changing the sign of a finite value cannot make it infinite.
double minusR(TXprArguments a, int) { return -XprReal(a, 0); }

qint32 addI(TXprArguments a, int) { return WrapAdd(XprInteger(a, 0), XprInteger(a, 1)); }
double addR(TXprArguments a, int) { return Checked(XprReal(a, 0) + XprReal(a, 1)); }
void addT(TXprArguments a, int, QString& r) { XprSetText(r, XprString(a, 0), XprString(a, 1)); }
qint32 subI(TXprArguments a, int) { return WrapSub(XprInteger(a, 0), XprInteger(a, 1)); }
double subR(TXprArguments a, int) { return Checked(XprReal(a, 0) - XprReal(a, 1)); }

double intToDouble(TXprArguments a, int) { return XprInteger(a, 0); }

// Comparisons: order of numbers and Booleans (false first); texts by the user locale's
// collation, case counting; equality always exact.
int compareI(TXprArguments a) { return (XprInteger(a, 0) > XprInteger(a, 1)) - (XprInteger(a, 0) < XprInteger(a, 1)); }
// The difference of the two tests is -1, 0 or 1: for 2.5 against 3.5 it is 0 - 1 = -1. Subtracting
// the values themselves could overflow for integers and lose fractions when turned into an int.
int compareR(TXprArguments a) { return (XprReal(a, 0) > XprReal(a, 1)) - (XprReal(a, 0) < XprReal(a, 1)); }
int compareB(TXprArguments a) { return int(XprBoolean(a, 0)) - int(XprBoolean(a, 1)); }
int compareT(TXprArguments a) { return QString::localeAwareCompare(XprString(a, 0), XprString(a, 1)); }

// The comparison is a template argument and not a parameter, so each instance is an ordinary
// function with the signature of a Boolean body and can be stored as one.
template <int (*Compare)(TXprArguments)>
bool lessThan(TXprArguments a, int) { return Compare(a) < 0; }
template <int (*Compare)(TXprArguments)>
bool greaterThan(TXprArguments a, int) { return Compare(a) > 0; }
template <int (*Compare)(TXprArguments)>
bool lessOrEqual(TXprArguments a, int) { return Compare(a) <= 0; }
template <int (*Compare)(TXprArguments)>
bool greaterOrEqual(TXprArguments a, int) { return Compare(a) >= 0; }

bool equalI(TXprArguments a, int) { return XprInteger(a, 0) == XprInteger(a, 1); }
bool equalR(TXprArguments a, int) { return XprReal(a, 0) == XprReal(a, 1); }
bool equalB(TXprArguments a, int) { return XprBoolean(a, 0) == XprBoolean(a, 1); }
// Compares the characters exactly and not by compareT. Texts that the collation ranks as equal can
// therefore satisfy "<=" and ">=" and still differ under "=".
bool equalT(TXprArguments a, int) { return XprString(a, 0) == XprString(a, 1); }
bool differentI(TXprArguments a, int) { return !equalI(a, 0); }
bool differentR(TXprArguments a, int) { return !equalR(a, 0); }
bool differentB(TXprArguments a, int) { return !equalB(a, 0); }
bool differentT(TXprArguments a, int) { return !equalT(a, 0); }

// --- Unit-level function objects -----------------------------------------------------

struct TComparisonObjects {
    // One symbol's objects, one for each operand type. These are borrowed pointers; the objects
    // belong to TUnitObjects::Operators.
    TFunctionClass* I;
    TFunctionClass* R;
    TFunctionClass* T;
    TFunctionClass* B;
};

// The unique_ptrs own the function objects, and the plain pointers below are shortcuts into
// Operators. Growing the vectors or moving the whole struct leaves the objects where they are, so
// the shortcuts stay valid.
struct TUnitObjects {
    std::unique_ptr<TFunctionClass> IntToDouble;
    std::vector<std::unique_ptr<TFunctionClass>> Operators;
    std::vector<std::unique_ptr<TFunctionClass>> Overloads;
    TFunctionClass *Not, *Xor, *MulR, *MulI, *DivR, *DivI, *Div, *Mod, *And, *Or;
    TFunctionClass *PlusI, *PlusR, *MinusI, *MinusR, *AddI, *AddR, *AddT, *SubI, *SubR;
    TComparisonObjects Equal, Different, Less, Greater, LessOrEqual, GreaterOrEqual;
};

// Prepares everything except the body. Until setBody is called, ResultType is still the record's
// default rdtDouble and no body slot is set.
std::unique_ptr<TFunctionClass> makeFunction(const QString& parName, const QString& parPrototype,
                                             std::vector<TXprDataType> parTypes, int parOptional = 0)
{
    auto function = std::make_unique<TFunctionClass>();
    function->SetName(parName);
    function->SetPrototype(parPrototype);
    // SetPrototype writes only the object's own field, so the record's copy is set separately.
    function->FunctionRecord().Prototype = parPrototype;  // shared by threads: never filled in later
    function->FunctionRecord().InputDataTypes = std::move(parTypes);
    function->SetOptionalArguments(parOptional);
    function->SetAllowConversionToConstant(true);
    return function;
}

// Chooses the setter by the exact type of parBody, and that setter also fixes the result type.
// Callers convert the function to one of the four body types first; whatever is not real, integer
// or Boolean goes to the text setter.
template <class TBody>
void setBody(TFunctionClass& parFunction, TBody parBody)
{
    if constexpr (std::is_same_v<TBody, TRealFunction>)
        parFunction.SetRFunctionAddr(parBody);
    else if constexpr (std::is_same_v<TBody, TIntegerFunction>)
        parFunction.SetIFunctionAddr(parBody);
    else if constexpr (std::is_same_v<TBody, TBooleanFunction>)
        parFunction.SetBFunctionAddr(parBody);
    else
        parFunction.SetSFunctionAddr(parBody);
}

TUnitObjects buildUnitObjects()
{
    TUnitObjects u;
    const auto I = rdtInteger, R = rdtDouble, B = rdtBoolean, T = rdtString;

    u.IntToDouble = makeFunction(QStringLiteral("IntToDouble"), QString(), {I});
    setBody<TRealFunction>(*u.IntToDouble, intToDouble);

    auto op = [&u](const char* parName, const char* parCategory, std::vector<TXprDataType> parTypes,
                   auto parBody) {
        const QString name = QString::fromLatin1(parName);
        auto function = makeFunction(name, QString::fromLatin1(parCategory) + u'|' + name, std::move(parTypes));
        setBody(*function, parBody);
        u.Operators.push_back(std::move(function));
        // The address is taken from the stored element because function is empty after the move.
        return u.Operators.back().get();
    };
    u.Not = op("not", "Logical", {B}, TBooleanFunction(notBody));
    u.Xor = op("xor", "Logical", {B, B}, TBooleanFunction(xorBody));
    u.MulR = op("*", "Math", {R, R}, TRealFunction(mulR));
    u.MulI = op("*", "Math", {I, I}, TIntegerFunction(mulI));
    u.DivR = op("/", "Math", {R, R}, TRealFunction(divR));
    // Takes two integers but has a real body, which makes the result type rdtDouble. Whole-number
    // division is the separate "div" object.
    u.DivI = op("/", "Math", {I, I}, TRealFunction(divII));
    u.Div = op("div", "Math", {I, I}, TIntegerFunction(intDiv));
    u.Mod = op("mod", "Math", {I, I}, TIntegerFunction(intMod));
    u.And = op("and", "Logical", {B, B}, TBooleanFunction(andBody));
    u.Or = op("or", "Logical", {B, B}, TBooleanFunction(orBody));
    // "+" and "-" each name several objects: with one operand the sign, with two the sum or
    // difference. The name alone does not identify an operator; its operand types are needed as
    // well.
    u.PlusI = op("+", "Math", {I}, TIntegerFunction(plusI));
    u.PlusR = op("+", "Math", {R}, TRealFunction(plusR));
    u.MinusI = op("-", "Math", {I}, TIntegerFunction(minusI));
    u.MinusR = op("-", "Math", {R}, TRealFunction(minusR));
    u.AddI = op("+", "Math", {I, I}, TIntegerFunction(addI));
    u.AddR = op("+", "Math", {R, R}, TRealFunction(addR));
    u.AddT = op("+", "Text", {T, T}, TStringFunction(addT));
    u.SubI = op("-", "Math", {I, I}, TIntegerFunction(subI));
    u.SubR = op("-", "Math", {R, R}, TRealFunction(subR));

    // The bodies come in the order integer, real, text, Boolean. All four parameters have the same
    // type, so a swapped pair would compile and read the operands as the wrong type.
    auto comparison = [&op](const char* parName, TBooleanFunction parI, TBooleanFunction parR,
                            TBooleanFunction parT, TBooleanFunction parB) {
        TComparisonObjects objects;
        objects.I = op(parName, "Logical", {rdtInteger, rdtInteger}, parI);
        objects.R = op(parName, "Logical", {rdtDouble, rdtDouble}, parR);
        objects.T = op(parName, "Logical", {rdtString, rdtString}, parT);
        objects.B = op(parName, "Logical", {rdtBoolean, rdtBoolean}, parB);
        return objects;
    };
    u.Equal = comparison("=", equalI, equalR, equalT, equalB);
    u.Different = comparison("<>", differentI, differentR, differentT, differentB);
    u.Less = comparison("<", lessThan<compareI>, lessThan<compareR>, lessThan<compareT>, lessThan<compareB>);
    u.Greater = comparison(">", greaterThan<compareI>, greaterThan<compareR>, greaterThan<compareT>,
                           greaterThan<compareB>);
    u.LessOrEqual = comparison("<=", lessOrEqual<compareI>, lessOrEqual<compareR>, lessOrEqual<compareT>,
                               lessOrEqual<compareB>);
    u.GreaterOrEqual = comparison(">=", greaterOrEqual<compareI>, greaterOrEqual<compareR>,
                                  greaterOrEqual<compareT>, greaterOrEqual<compareB>);

    // Unlike op, this returns no pointer: overloads are reached by walking through Overloads,
    // where several entries share one name and differ in their types.
    auto overload = [&u](const char* parName, const char* parPrototype, std::vector<TXprDataType> parTypes,
                         int parOptional, auto parBody) {
        auto function = makeFunction(QString::fromLatin1(parName), QString::fromLatin1(parPrototype),
                                     std::move(parTypes), parOptional);
        setBody(*function, parBody);
        u.Overloads.push_back(std::move(function));
    };
    using namespace XprStandardBodies;
    const char* absProto = "Math|Abs(Value)";
    const char* maxProto = "Math|Max(Value1, Value2, ...)";
    const char* minProto = "Math|Min(Value1, Value2, ...)";
    const char* sqrProto = "Math|Sqr(Value)";
    const char* caseProto = "Logical|Case(Index, Result1, Result2, ...)";
    const char* iifProto = "Logical|Iif(Boolean_Value, If_True_Result, If_False_Result)";
    // The bodies are those of the standard functions, so Abs on an integer computes exactly what
    // AbsI does, and a change to such a body affects both names.
    overload("Abs", absProto, {I}, 0, TIntegerFunction(AbsI));
    overload("Abs", absProto, {R}, 0, TRealFunction(AbsR));
    overload("Max", maxProto, {I, I, I}, -1, TIntegerFunction(MaxI));
    overload("Max", maxProto, {R, R, R}, -1, TRealFunction(MaxR));
    overload("Min", minProto, {I, I, I}, -1, TIntegerFunction(MinI));
    overload("Min", minProto, {R, R, R}, -1, TRealFunction(MinR));
    overload("Sqr", sqrProto, {I}, 0, TIntegerFunction(SqrI));
    overload("Sqr", sqrProto, {R}, 0, TRealFunction(SqrR));
    overload("Case", caseProto, {I, B, B, B}, -1, TBooleanFunction(CaseB));
    overload("Case", caseProto, {I, I, I, I}, -1, TIntegerFunction(CaseI));
    overload("Case", caseProto, {I, R, R, R}, -1, TRealFunction(CaseR));
    overload("Case", caseProto, {I, T, T, T}, -1, TStringFunction(CaseT));
    overload("Iif", iifProto, {B, B, B}, 0, TBooleanFunction(IfB));
    overload("Iif", iifProto, {B, I, I}, 0, TIntegerFunction(IfI));
    overload("Iif", iifProto, {B, R, R}, 0, TRealFunction(IfR));
    overload("Iif", iifProto, {B, T, T}, 0, TStringFunction(IfT));
    return u;
}

const TUnitObjects& unitObjects()
{
    // A local static is initialised once, even when several threads arrive together, and lives
    // until the program ends. The addresses can therefore serve as identities. The functions
    // behind the pointers are not const, so changing one would change it for every user.
    static const TUnitObjects objects = buildUnitObjects();
    return objects;
}

bool isSelectFunction(const TFunctionClass* parFunction)
{
    const TUnitObjects& u = unitObjects();
    // An overload is decided here by its address and name, so "Abs" returns false without reaching
    // the list below.
    for (const auto& overload : u.Overloads)
        if (overload.get() == parFunction)
            return overload->Name() == QLatin1String("Case") || overload->Name() == QLatin1String("Iif");
    // The standard functions belong to individual tables and have no shared address, so they are
    // recognised by name. The match is exact and uses the registered name: a call written as CaseS
    // finds the object whose Name() is "CaseT".
    static const QStringList selectNames{"IfB", "IfI", "IfR", "IfT", "CaseB", "CaseI", "CaseR", "CaseT"};
    return selectNames.contains(parFunction->Name());
}

// An operator without a body has been folded to its value and writes as a constant.
bool writtenAsConstant(const TOperator& parOperator, QString& parOut, bool parDisplay, bool parTopLevel)
{
    if (parOperator.HasBody())
        return false;
    // The qualified call bypasses the operator's own WriteText, which called this function and
    // would otherwise be entered again without end.
    parOperator.TConstant::WriteText(parOut, parDisplay, parTopLevel);
    return true;
}

// An operand is never at the top level, so an operator in it writes its parentheses; a
// missing one writes nothing.
void writeOperand(const TOperator& parOperator, int parIndex, QString& parOut, bool parDisplay)
{
    if (parIndex < parOperator.Count())
        if (const TConstant* operand = parOperator.Variables(parIndex))
            operand->WriteText(parOut, parDisplay, false);
}

}  // namespace

TFunctionClass* XprIntToDoubleFunction()
{
    return unitObjects().IntToDouble.get();
}

const std::vector<std::unique_ptr<TFunctionClass>>& XprOperatorFunctions()
{
    return unitObjects().Operators;
}

const std::vector<std::unique_ptr<TFunctionClass>>& XprOverloadedFunctions()
{
    return unitObjects().Overloads;
}

// Picks the node class for a function; the order of the tests matters. The built-in cases come
// first, so parList cannot replace the nodes for conversion, and, or, xor, Case or If. A function
// that nothing claims becomes a plain TExpression. parFunctionClass must not be null, because its
// name is read.
TExpression* TExpression::New(TFunctionClass* parFunctionClass, TSpecialImplementorList* parList)
{
    const TUnitObjects& u = unitObjects();
    // The name is compared as well as the address, so another object called IntToDouble also gets
    // the conversion node.
    if (parFunctionClass == u.IntToDouble.get() || parFunctionClass->Name() == u.IntToDouble->Name())
        return new TIntToDoubleExpression(parFunctionClass, parList);
    if (parFunctionClass == u.And)
        return new TAndExpression(parFunctionClass, parList);
    if (parFunctionClass == u.Or)
        return new TOrExpression(parFunctionClass, parList);
    // Xor always needs both operands and so takes the general operator node, which writes it
    // between them. "not" has no branch of its own and falls through to the later cases.
    if (parFunctionClass == u.Xor)
        return new TOperator(parFunctionClass, parList);
    if (isSelectFunction(parFunctionClass))
        return new TSelectExpression(parFunctionClass, parList);
    if (parList)
        if (TExpressionClass implementor = parList->ImplementorFor(parFunctionClass))
            return implementor(parFunctionClass, parList);
    return new TExpression(parFunctionClass, parList);
}

// --- Operator nodes ------------------------------------------------------------------

TOperator* TOperator::Create(TFunctionClass* parFunctionClass, TSpecialImplementorList* parList)
{
    return new TOperator(parFunctionClass, parList);
}

// Writes a single operand after the name and a space, and two operands around the name. A sum
// inside a product comes out as "(a + b) * c": the product is at the top level and has no
// parentheses, the sum is an operand and gets them.
void TOperator::WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const
{
    if (writtenAsConstant(*this, parOut, parDisplay, parTopLevel))
        return;
    if (Count() == 1) {
        parOut += FName;
        parOut += u' ';
        writeOperand(*this, 0, parOut, parDisplay);
        return;
    }
    if (!parTopLevel)
        parOut += u'(';
    writeOperand(*this, 0, parOut, parDisplay);
    parOut += u' ';
    parOut += FName;
    parOut += u' ';
    writeOperand(*this, 1, parOut, parDisplay);
    if (!parTopLevel)
        parOut += u')';
}

TOperator* TSignOperator::Create(TFunctionClass* parFunctionClass, TSpecialImplementorList* parList)
{
    return new TSignOperator(parFunctionClass, parList);
}

// Writes the sign directly before its operand, without the space that TOperator puts after a name,
// as in "-(a + b)". The sign adds no parentheses of its own.
void TSignOperator::WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const
{
    if (writtenAsConstant(*this, parOut, parDisplay, parTopLevel))
        return;
    parOut += FName;
    writeOperand(*this, 0, parOut, parDisplay);
}

// Evaluates operands from the left and stops at the first that settles the result, which is false
// for "and" and true for "or". In "false and x", x is not evaluated. If no operand equals the
// deciding value, the last one is the result: "true and true" leaves true, "false or false" leaves
// false.
void TPartialEvaluationOperator::EvaluateUntil(bool parDecidingValue)
{
    // Returning here leaves FBoolean as it is, so the value stored earlier remains the result.
    if (!FShouldEvaluate)
        return;
    // Both operands are checked before the first is evaluated, so an incomplete node fails even
    // when its first operand alone would decide.
    if (Data.size() != 2 || !Data[0].Datum || !Data[1].Datum)
        throw std::logic_error("partial evaluation operator without its two operands");
    for (const TVariables& operand : Data) {
        // The operand has to be evaluated before its BooleanResult is read in the next step.
        EvaluateArgument(operand.Datum);
        FBoolean = operand.Datum->BooleanResult();
        if (FBoolean == parDecidingValue)
            break;
    }
}

void TAndExpression::Evaluate()
{
    EvaluateUntil(false);
}

void TOrExpression::Evaluate()
{
    EvaluateUntil(true);
}

// --- Definitions ---------------------------------------------------------------------

TOperatorDefinition::TOperatorDefinition(const QString& parName, TPrecedence parPrecedence,
                                         TArgumentCount parCount, bool parSignOperator)
    : FOperatorName(parName.toUpper()), FPrecedence(parPrecedence), FArgumentCount(parCount),
      FSignOperator(parSignOperator)
{
}

// Each call builds a new list that the caller owns, but the function pointers in it lead to the
// shared objects.
std::vector<std::unique_ptr<TOperatorDefinition>> XprStandardOperatorDefinitions()
{
    const TUnitObjects& u = unitObjects();
    const auto I = rdtInteger, R = rdtDouble, B = rdtBoolean, T = rdtString;
    std::vector<std::unique_ptr<TOperatorDefinition>> list;

    // Returns the new definition's own argument list, so that the calls below can assign to it.
    // The reference outlasts later additions, since the definition lives behind a unique_ptr and
    // does not move when the list grows.
    auto define = [&list](const char* parName, TPrecedence parPrecedence, TArgumentCount parCount,
                          bool parSign = false) -> TArgumentList& {
        list.push_back(std::make_unique<TOperatorDefinition>(QString::fromLatin1(parName), parPrecedence,
                                                             parCount, parSign));
        return list.back()->ArgumentDefinitions();
    };
    auto operatorArg = [](TXprDataType parFirst, TXprDataType parSecond, TFunctionClass* parFunction) {
        return TOperatorArgumentDefinition{parFirst, parSecond, TOperator::Create, parFunction, cmCreate};
    };
    // A sign has one operand, so its type is entered in both places.
    auto signArg = [](TXprDataType parType, TFunctionClass* parFunction) {
        return TOperatorArgumentDefinition{parType, parType, TSignOperator::Create, parFunction, cmCreate};
    };
    // Leaves the creator null and asks for cmNew. And, Or and Xor have their own branches in
    // TExpression::New, which returns a different node class for each.
    auto newArg = [](TXprDataType parFirst, TXprDataType parSecond, TFunctionClass* parFunction) {
        return TOperatorArgumentDefinition{parFirst, parSecond, nullptr, parFunction, cmNew};
    };
    // Mixed Integer and Real operands go to the Real object; storing the Integer inserts
    // the conversion node.
    auto numeric = [&](TFunctionClass* parReal, TFunctionClass* parInteger) {
        return TArgumentList{operatorArg(R, R, parReal), operatorArg(I, R, parReal), operatorArg(R, I, parReal),
                             operatorArg(I, I, parInteger)};
    };
    auto comparison = [&](const TComparisonObjects& parObjects) {
        TArgumentList args = numeric(parObjects.R, parObjects.I);
        args.push_back(operatorArg(T, T, parObjects.T));
        args.push_back(operatorArg(B, B, parObjects.B));
        return args;
    };

    // Operators given the same p value share one level: the multiplying ones p3, the adding ones
    // p4, the comparisons p5, then AND at p6 and OR with XOR at p7.
    define("NOT", p1, acOne) = {newArg(B, B, u.Not)};
    // "+" and "-" are defined twice, here as signs with one operand and the sign flag, and further
    // down with two operands at another precedence.
    define("+", p2, acOne, true) = {signArg(I, u.PlusI), signArg(R, u.PlusR)};
    define("-", p2, acOne, true) = {signArg(I, u.MinusI), signArg(R, u.MinusR)};
    define("*", p3, acTwo) = numeric(u.MulR, u.MulI);
    define("/", p3, acTwo) = numeric(u.DivR, u.DivI);
    // DIV and MOD list only the integer pair. Using numeric here would admit real operands, for
    // which they have no body.
    define("DIV", p3, acTwo) = {operatorArg(I, I, u.Div)};
    define("MOD", p3, acTwo) = {operatorArg(I, I, u.Mod)};
    define("AND", p6, acTwo) = {newArg(B, B, u.And)};
    // The list is kept by reference because "+" needs the text pair added after the numeric ones.
    // The assignment has to come first, as it replaces the whole list.
    TArgumentList& plus = define("+", p4, acTwo);
    plus = numeric(u.AddR, u.AddI);
    plus.push_back(operatorArg(T, T, u.AddT));
    define("-", p4, acTwo) = numeric(u.SubR, u.SubI);
    define("OR", p7, acTwo) = {newArg(B, B, u.Or)};
    define("XOR", p7, acTwo) = {newArg(B, B, u.Xor)};
    define("=", p5, acTwo) = comparison(u.Equal);
    define("<>", p5, acTwo) = comparison(u.Different);
    define("<", p5, acTwo) = comparison(u.Less);
    define(">", p5, acTwo) = comparison(u.Greater);
    define("<=", p5, acTwo) = comparison(u.LessOrEqual);
    define(">=", p5, acTwo) = comparison(u.GreaterOrEqual);
    return list;
}
