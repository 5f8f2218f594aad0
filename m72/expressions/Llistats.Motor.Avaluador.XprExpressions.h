#pragma once

// Expression nodes: a function call over argument values, compiled once and evaluated
// many times, plus the node kinds for a single variable, the integer-to-real conversion
// and the Case/If selection that evaluates only the chosen branch.

#include "Llistats.Motor.Avaluador.XprFunctions.h"

#include <memory>

class TExpression;
class TSpecialImplementorList;

// Stands for a class reference of an expression node: creates a node for a function.
using TExpressionClass = TExpression* (*)(TFunctionClass* parFunctionClass,
                                          TSpecialImplementorList* parList);

// Deeper trees are refused at compile time, so that evaluating, writing and freeing them
// (all recursive) stay far from the end of the stack.
constexpr int XprMaxNestingDepth = 1000;

// One argument position: the value object (nullptr for an omitted optional argument) and
// the declared type.
struct TVariables {
    TConstant* Datum = nullptr;
    TXprDataType DataType = rdtDouble;
};

class TExpression : public TCustomValue {
public:
    TExpression(TFunctionClass* parFunctionClass, TSpecialImplementorList* parList);
    // A bare node without body or arguments (the compiler's "Dummy" for a literal root).
    TExpression(const QString& parName, TSpecialImplementorList* parList, TXprDataType parResultType);
    ~TExpression() override;

    // Creates the node of the class that the function calls for.
    static TExpression* New(TFunctionClass* parFunctionClass, TSpecialImplementorList* parList);

    TXprValueKind ValueKind() const override { return TXprValueKind::Expression; }

    // Recomputes the whole tree below the node.
    virtual void Evaluate();

    int Count() const { return int(Data.size()); }
    TXprDataType DeclaredType(int parIndex) const;
    TConstant* Variables(int parIndex) const;
    // Stores a value in a position (an Integer for a Real position goes in wrapped in a
    // conversion node) and takes ownership of it unless it is a variable; a value already
    // there is freed. On error nothing changes and the caller keeps the value.
    void SetVariables(int parIndex, TConstant* parValue);
    // Gives a variable-count node exactly parCount positions; added ones take the last
    // declared type (or the record's OptionalType when none is declared).
    void SetArgumentCount(int parCount);

    int Tag() const { return FTag; }
    void SetTag(int parValue) { FTag = parValue; }
    int OptionalArguments() const { return FOptionalArguments; }
    const QString& Prototype() const { return FPrototype; }
    bool HasBody() const { return FHasBody; }
    bool ShouldEvaluate() const { return FShouldEvaluate; }
    // Depth of the tree below the node, counted when arguments are stored.
    int Depth() const { return FDepth; }

    void WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const override;
    void MakeDiagram(QStringList& parList, int parLevel) const override;
    void Diagram(QStringList& parList) const;

    bool UsesFunction(const QString& parFunctionName) const;
    bool UsesVariable(const TConstant* parVariable) const;
    // Every variable used below the node, once (sorted, case-insensitive).
    const TXprNameList<TCustomValue>& VariablesUsed();

    // Points the body's argument array at the arguments' value cells, depth first. An argument
    // that would fold to a constant (one a function that is not folded keeps, as Round does
    // its 1 + Rate / 100) is worked out here once and not evaluated again, unless that fails:
    // then it is evaluated, and fails, at every evaluation as before. Arguments are stored
    // before a tree is evaluated: one stored below such an argument later is not seen.
    void PrepareArguments();
    // Folds a node whose inputs are all known; nullptr when it cannot be folded.
    std::unique_ptr<TConstant> TryConvertToConstant();
    // Makes the node a constant: no body, the value given, its text as user name.
    void BecomeConstant(const TConstant& parValue);

protected:
    TExpression(const TFunctionRecord& parRecord, TSpecialImplementorList* parList);

    // An operator of two operands writes its own parentheses.
    virtual bool IsOperatorWithTwoOperands() const { return false; }
    void WriteArguments(QString& parOut, bool parDisplay) const;
    void CollectVariables(TXprNameList<TCustomValue>& parList) const;
    void CallBody();
    // Evaluates an argument whose value is fixed; false when that fails.
    static bool EvaluatedOnce(TExpression& parArgument);
    static void EvaluateArgument(const TConstant* parValue)
    {
        if (parValue->ValueKind() == TXprValueKind::Expression)
            static_cast<TExpression*>(const_cast<TConstant*>(parValue))->Evaluate();
    }

    TSpecialImplementorList* FSpecialImplementorList;
    int FOptionalArguments = 0;
    TXprDataType FOptionalType = rdtDouble;
    TFunctionRecord FBody;  // bodies and result type only
    bool FHasBody = false;
    bool FShouldEvaluate = false;
    bool FAllowConversionToConstant = false;
    int FTag = 0;
    int FDepth = 1;
    QString FPrototype;
    QString FParameter;  // the text after "#P#"
    bool FHasParameter = false;
    bool FPrepared = false;
    bool FConstant = false;  // prepared, and its value takes nothing from any variable
    std::vector<TVariables> Data;
    std::vector<const void*> VariablesForFunction;  // positions, then the parameter entry
    std::vector<TExpression*> FSubExpressions;      // expression arguments in position order
    TXprNameList<TCustomValue> FVariablesUsed;
};

// A whole formula that is a single variable.
class TVariableExpression : public TExpression {
public:
    TVariableExpression(TCustomValue* parVariable, TSpecialImplementorList* parList);
    void Evaluate() override;
    void WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const override;
    void MakeDiagram(QStringList& parList, int parLevel) const override;
};

// An Integer argument given as a Real; invisible in texts and diagrams.
class TIntToDoubleExpression : public TExpression {
public:
    using TExpression::TExpression;
    void WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const override;
    void MakeDiagram(QStringList& parList, int parLevel) const override;
};

// Case and If: the first argument selects the one argument that is evaluated.
class TSelectExpression : public TExpression {
public:
    using TExpression::TExpression;
    void Evaluate() override;
};

// A caller's own node class for a function.
struct TSpecialImplementor {
    TFunctionClass* FunctionClass = nullptr;
    TExpressionClass Implementor = nullptr;
};

// Does not own its entries.
class TSpecialImplementorList {
public:
    int Add(TSpecialImplementor* parItem);
    int Remove(TSpecialImplementor* parItem);
    void Delete(int parIndex);
    void Clear() { FItems.clear(); }
    TSpecialImplementor* Items(int parIndex) const;
    void SetItems(int parIndex, TSpecialImplementor* parItem);
    int Count() const { return int(FItems.size()); }
    int Capacity() const { return int(FItems.capacity()); }
    void SetCapacity(int parValue);
    // The implementor of the first entry for that very function object, or nullptr.
    TExpressionClass ImplementorFor(const TFunctionClass* parFunctionClass) const;

private:
    std::vector<TSpecialImplementor*> FItems;
};
