#pragma once

// Operators of the expression parser: the definitions a parser registers, the operator
// nodes (with the short-circuit "and" and "or"), and the function objects shared by every
// parser: the operator bodies, the integer-to-real conversion and the overloaded names
// (Abs, Max, Min, Sqr, Case, Iif) chosen by the types of their arguments.

#include "Llistats.Motor.Avaluador.XprExpressions.h"

enum TPrecedence { p1, p2, p3, p4, p5, p6, p7 };
enum TArgumentCount { acOne, acTwo };
// cmCreate: the definition's operator class makes the node; cmNew: TExpression::New.
enum TCreationMethod { cmCreate, cmNew };

class TOperator : public TExpression {
public:
    using TExpression::TExpression;
    static TOperator* Create(TFunctionClass* parFunctionClass, TSpecialImplementorList* parList);
    void WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const override;

protected:
    bool IsOperatorWithTwoOperands() const override { return Count() == 2; }
};

// A sign written before a number: -5, -(A + B).
class TSignOperator : public TOperator {
public:
    using TOperator::TOperator;
    static TOperator* Create(TFunctionClass* parFunctionClass, TSpecialImplementorList* parList);
    void WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const override;
};

// "and" and "or" stop as soon as the first operand decides.
class TPartialEvaluationOperator : public TOperator {
public:
    using TOperator::TOperator;

protected:
    void EvaluateUntil(bool parDecidingValue);
};

class TAndExpression : public TPartialEvaluationOperator {
public:
    using TPartialEvaluationOperator::TPartialEvaluationOperator;
    void Evaluate() override;
};

class TOrExpression : public TPartialEvaluationOperator {
public:
    using TPartialEvaluationOperator::TPartialEvaluationOperator;
    void Evaluate() override;
};

using TOperatorClass = TOperator* (*)(TFunctionClass* parFunctionClass, TSpecialImplementorList* parList);

struct TOperatorArgumentDefinition {
    TXprDataType FirstArgumentType = rdtDouble;
    TXprDataType SecondArgumentType = rdtDouble;  // binary operators only
    TOperatorClass OperatorClass = nullptr;
    TFunctionClass* FunctionClass = nullptr;
    TCreationMethod CreationMethod = cmCreate;
};

// Matched in the order added.
using TArgumentList = std::vector<TOperatorArgumentDefinition>;

class TOperatorDefinition {
public:
    TOperatorDefinition(const QString& parName, TPrecedence parPrecedence, TArgumentCount parCount,
                        bool parSignOperator = false);

    const QString& OperatorName() const { return FOperatorName; }
    void SetOperatorName(const QString& parValue) { FOperatorName = parValue; }
    TPrecedence Precedence() const { return FPrecedence; }
    TArgumentCount ArgumentCount() const { return FArgumentCount; }
    bool SignOperator() const { return FSignOperator; }
    TArgumentList& ArgumentDefinitions() { return FArgumentDefinitions; }
    const TArgumentList& ArgumentDefinitions() const { return FArgumentDefinitions; }

private:
    QString FOperatorName;
    TPrecedence FPrecedence;
    TArgumentCount FArgumentCount;
    TArgumentList FArgumentDefinitions;
    bool FSignOperator;
};

// The function objects shared by every parser, created once.
TFunctionClass* XprIntToDoubleFunction();
// The operator function objects, in creation order.
const std::vector<std::unique_ptr<TFunctionClass>>& XprOperatorFunctions();
// The overloaded functions, in the order of matching.
const std::vector<std::unique_ptr<TFunctionClass>>& XprOverloadedFunctions();

// The 18 definitions that every new parser registers, in registration order.
std::vector<std::unique_ptr<TOperatorDefinition>> XprStandardOperatorDefinitions();
