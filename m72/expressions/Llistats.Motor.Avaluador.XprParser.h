#pragma once

// The expression parser that callers hold: its function table, the variables formulas may
// name, the operator definitions and the compiled expressions. A formula is compiled once
// into a tree kept under its normalised text and then evaluated by index as often as needed.

#include "Llistats.Motor.Avaluador.XprOperators.h"

#include <QObject>

#include <bitset>

// Same text apart from the case of the letters A to Z outside the quoted sections of S1.
bool SameFormula(const QString& parS1, const QString& parS2);

class TXprCompiler;

class TXprParser : public QObject {
public:
    explicit TXprParser(QObject* parOwner = nullptr);
    ~TXprParser() override;

    // --- Variables. Duplicate names raise EXprParserError with ErrorType 1.
    TRealVariable* CreateVariable(const QString& parName, const QString& parClassification, double parValue,
                                  const QString& parNameToDisplay = {});
    TIntegerVariable* CreateVariable(const QString& parName, const QString& parClassification, qint32 parValue,
                                     const QString& parNameToDisplay = {});
    TBooleanVariable* CreateVariable(const QString& parName, const QString& parClassification, bool parValue,
                                     const QString& parNameToDisplay = {});
    TStringVariable* CreateVariable(const QString& parName, const QString& parClassification,
                                    const QString& parValue, const QString& parNameToDisplay = {});
    TStringVariable* CreateVariable(const QString& parName, const QString& parClassification,
                                    const char* parValue, const QString& parNameToDisplay = {})
    {
        return CreateVariable(parName, parClassification, QString::fromUtf8(parValue), parNameToDisplay);
    }
    TRealVariable* CreateVariable(const QString& parName, const QString& parClassification, double parValue,
                                  TRealVariableClass parClass, const QString& parNameToDisplay = {});
    TIntegerVariable* CreateVariable(const QString& parName, const QString& parClassification, qint32 parValue,
                                     TIntegerVariableClass parClass, const QString& parNameToDisplay = {});
    TBooleanVariable* CreateVariable(const QString& parName, const QString& parClassification, bool parValue,
                                     TBooleanVariableClass parClass, const QString& parNameToDisplay = {});
    TStringVariable* CreateVariable(const QString& parName, const QString& parClassification,
                                    const QString& parValue, TStringVariableClass parClass,
                                    const QString& parNameToDisplay = {});

    // A variable that stays the caller's; anything but the four variable kinds is refused.
    void RegisterVariable(TConstant* parValue);
    int IndexOfVariable(const QString& parVariableName) const;
    // A variable with a separate display name has two entries.
    TCustomVariable* GetVariable(int parIndex) const { return FVariables.Objects(parIndex); }
    const QString& VariableName(int parIndex) const { return FVariables.Strings(parIndex); }
    int VariableCount() const { return FVariables.Count(); }
    // Forgets every name; the variables stay alive and compiled trees keep using them.
    void ClearVariables();
    void RenameVariable(int& parIndex, const QString& parNewName, const QString& parNewDisplayName);
    // Frees every compiled expression that uses the variable, then the variable if owned.
    void RemoveVariable(TCustomValue* parVariable);

    // --- Compiled expressions.
    // Compiles (or finds) the formula; on return parText holds its normalised text. A text
    // compiled before, as typed or normalised, is found again without compiling.
    int Compile(QString& parText);
    TExpression* GetExpressions(int parIndex) const;
    const QString& ExpressionKey(int parIndex) const;
    int ExpressionCount() const { return int(FExpressions.size()); }
    TExpression* CurrentExpression() const { return FCurrentExpression; }
    void DeleteExpression(int parIndex);
    void RemoveExpression(TExpression* parExpression);
    void ClearExpressions();

    // --- Operators.
    void AddOperator(std::unique_ptr<TOperatorDefinition> parOperator);
    void RemoveOperator(const QString& parOperatorName);
    const QStringList& Operators() const { return FOperators; }
    const QStringList& WordOperators() const { return FWordOperators; }
    bool IsSign(QChar parChar) const { return parChar.unicode() < 256 && FSigns.test(parChar.unicode()); }
    int OperatorDefinitionCount() const { return int(FOperatorDefinitions.size()); }
    const TOperatorDefinition& OperatorDefinition(int parIndex) const;

    TFunctionStringList& Functions() { return FFunctions; }
    TSpecialImplementorList& SpecialImplementorList() { return FSpecialImplementorList; }

private:
    friend class TXprCompiler;

    struct TCompiledExpression {
        QString Key;
        std::unique_ptr<TExpression> Tree;
        // Texts as typed that compiled to this tree; forgotten whenever names change meaning.
        QStringList Typed;

        bool Matches(const QString& parText) const;
    };

    template <class TVariable>
    TVariable* AdoptVariable(std::unique_ptr<TVariable> parVariable, const QString& parClassification);
    void CheckNewVariableName(const QString& parName) const;
    void AddVariableEntries(TCustomVariable* parVariable);
    int FindExpression(const QString& parKey) const;
    int FindTyped(const QString& parText) const;
    void RememberTyped(int parIndex, const QString& parText);
    void ForgetTyped();
    void ForgetCurrentExpression(const TExpression* parFreed);

    QStringList FOperators;
    QStringList FWordOperators;
    std::bitset<256> FSigns;
    TSpecialImplementorList FSpecialImplementorList;
    TExpression* FCurrentExpression = nullptr;
    TFunctionStringList FFunctions;
    TXprNameList<TCustomVariable> FVariables;
    std::vector<std::unique_ptr<TCustomVariable>> FOwnedVariables;
    std::vector<TCompiledExpression> FExpressions;  // after the variables: trees go first
    std::vector<std::unique_ptr<TOperatorDefinition>> FOperatorDefinitions;
    int FCachedFindResult = 0;
};
