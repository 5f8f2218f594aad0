/*
 * Keeps the tables behind formula evaluation: named variables, operator definitions and compiled
 * trees, each tree stored with a normalised key and the texts that were typed for it. Trees point
 * at variables, so the code that frees a variable first drops the trees using it. Changes to
 * variable names or operators go through ForgetTyped or drop the trees, because a remembered text
 * could otherwise lead to a tree with the wrong meaning. Expressions, variable entries and
 * operators are addressed by list position, and removals shift the positions behind them.
 */
#include "Llistats.Motor.Avaluador.XprParser.h"

#include <algorithm>

namespace {

[[noreturn]] void raiseDuplicateVariable(const QString& parName)
{
    throw EXprParserError::CreateMode(
        XprFormat(QStringLiteral("Error: A Variable named \"%1\" already exists."), {parName}), 1);
}

// Default factory for the CreateVariable overloads that take no class argument. It returns a raw
// pointer, which the caller wraps in a unique_ptr at once.
template <class TVariable>
TVariable* makeVariable(const QString& parName, const QString& parNameToDisplay)
{
    return new TVariable(parName, parNameToDisplay);
}

}  // namespace

TXprParser::TXprParser(QObject* parOwner) : QObject(parOwner)
{
    for (auto& definition : XprStandardOperatorDefinitions())
        AddOperator(std::move(definition));
}

TXprParser::~TXprParser()
{
    // Members are destroyed in reverse order of declaration, which would free the operator
    // definitions before the trees. Clearing here lets the trees go while definitions and
    // variables still exist.
    ClearExpressions();
}

// --- Variables -----------------------------------------------------------------------

void TXprParser::CheckNewVariableName(const QString& parName) const
{
    // The lookup uses a trimmed, upper-case copy, while the error message shows the name as the
    // caller passed it.
    if (FVariables.IndexOf(TrimBlanks(parName).toUpper()) >= 0)
        raiseDuplicateVariable(parName);
}

void TXprParser::AddVariableEntries(TCustomVariable* parVariable)
{
    ForgetTyped();
    FVariables.Add(parVariable->Name(), parVariable);
    // The comparison is case-sensitive, so a display name that differs from the name only in case
    // is added as well.
    if (parVariable->DisplayName() != parVariable->Name())
        FVariables.Add(parVariable->DisplayName(), parVariable);
}

template <class TVariable>
TVariable* TXprParser::AdoptVariable(std::unique_ptr<TVariable> parVariable, const QString& parClassification)
{
    // The raw pointer is taken before the move, which leaves parVariable empty.
    TVariable* variable = parVariable.get();
    variable->SetClassification(parClassification);
    AddVariableEntries(variable);
    FOwnedVariables.push_back(std::move(parVariable));
    return variable;
}

// Defines two overloads per variable kind; the shorter one forwards with makeVariable as the
// factory. Both names are checked before the factory runs, so a duplicate raises an error with
// nothing registered. The unique_ptr frees the new variable if SetValue throws.
#define TAXORA_XPR_CREATE_VARIABLE(TVariable, TValue, TClass)                                                \
    TVariable* TXprParser::CreateVariable(const QString& parName, const QString& parClassification,           \
                                          TValue parValue, TClass parClass, const QString& parNameToDisplay) \
    {                                                                                                         \
        CheckNewVariableName(parName);                                                                        \
        if (!parNameToDisplay.isEmpty())                                                                      \
            CheckNewVariableName(parNameToDisplay);                                                           \
        std::unique_ptr<TVariable> variable(parClass(parName, parNameToDisplay));                             \
        if (!variable)                                                                                        \
            throw std::logic_error("variable class created nothing");                                         \
        variable->SetValue(parValue);                                                                         \
        return AdoptVariable(std::move(variable), parClassification);                                         \
    }                                                                                                         \
    TVariable* TXprParser::CreateVariable(const QString& parName, const QString& parClassification,           \
                                          TValue parValue, const QString& parNameToDisplay)                   \
    {                                                                                                         \
        return CreateVariable(parName, parClassification, parValue, TClass(makeVariable<TVariable>),          \
                              parNameToDisplay);                                                              \
    }

TAXORA_XPR_CREATE_VARIABLE(TRealVariable, double, TRealVariableClass)
TAXORA_XPR_CREATE_VARIABLE(TIntegerVariable, qint32, TIntegerVariableClass)
TAXORA_XPR_CREATE_VARIABLE(TBooleanVariable, bool, TBooleanVariableClass)
TAXORA_XPR_CREATE_VARIABLE(TStringVariable, const QString&, TStringVariableClass)

#undef TAXORA_XPR_CREATE_VARIABLE

void TXprParser::RegisterVariable(TConstant* parValue)
{
    // A null or foreign pointer gives null here and is refused by the kind test below, before the
    // variable is dereferenced.
    auto* variable = dynamic_cast<TCustomVariable*>(parValue);
    if (!dynamic_cast<TBooleanVariable*>(parValue) && !dynamic_cast<TIntegerVariable*>(parValue) &&
        !dynamic_cast<TRealVariable*>(parValue) && !dynamic_cast<TStringVariable*>(parValue))
        throw EXprParserError(QStringLiteral("Error: Invalid variable type."));
    // Both names are checked before either is added, so a clash leaves the list as it was.
    for (const QString& name : {variable->Name(), variable->DisplayName()})
        if (FVariables.IndexOf(name) >= 0)
            throw EXprParserError::CreateMode(QStringLiteral("Error: A Variable named ") + name +
                                                  QStringLiteral(" already exists"),
                                              1);
    // The variable is not put in FOwnedVariables. Its owner must call RemoveVariable before
    // freeing it, or the name list and the trees keep a dangling pointer.
    AddVariableEntries(variable);
}

int TXprParser::IndexOfVariable(const QString& parVariableName) const
{
    return FVariables.IndexOf(TrimBlanks(parVariableName));
}

void TXprParser::ClearVariables()
{
    ForgetTyped();
    FVariables.Clear();
}

void TXprParser::RenameVariable(int& parIndex, const QString& parNewName, const QString& parNewDisplayName)
{
    TCustomVariable* variable = GetVariable(parIndex);
    const QString newName = TrimBlanks(parNewName);
    const QString newDisplayName = TrimBlanks(parNewDisplayName.isEmpty() ? newName : parNewDisplayName);
    TCustomVariable::ValidateName(newName);
    TCustomVariable::ValidateName(newDisplayName);
    // A change of letter case alone counts as no change and leaves parIndex untouched.
    if (QString::compare(variable->Decompile(), newDisplayName, Qt::CaseInsensitive) == 0)
        return;
    // A name held by this very variable (its display name, say) is no clash.
    for (const QString& name : {newDisplayName, newName}) {
        const int found = FVariables.IndexOf(name);
        if (found >= 0 && FVariables.Objects(found) != variable)
            raiseDuplicateVariable(name);
    }

    ForgetTyped();
    FVariables.RemoveObject(variable);
    variable->Rename(newName, newDisplayName);
    FVariables.Add(newName, variable);
    FVariables.Add(newDisplayName, variable);
    // Removing and adding entries can move the variable, so the caller's index is looked up again.
    parIndex = FVariables.IndexOf(newName);

    // Formulas naming the variable now carry the new name.
    for (TCompiledExpression& compiled : FExpressions)
        compiled.Key = compiled.Tree->Decompile();
}

void TXprParser::RemoveVariable(TCustomValue* parVariable)
{
    // Runs backwards because a deletion shifts later entries down: with 0 to 3, deleting 2 moves 3
    // to position 2, which has already been visited.
    for (int i = ExpressionCount() - 1; i >= 0; --i)
        if (FExpressions[i].Tree->UsesVariable(parVariable))
            DeleteExpression(i);
    if (auto* variable = dynamic_cast<TCustomVariable*>(parVariable)) {
        ForgetTyped();
        FVariables.RemoveObject(variable);
    }
    // Destroys the variable if the parser owns it, so this comes after the trees and names are
    // gone. A registered variable is not found here and stays alive.
    std::erase_if(FOwnedVariables, [parVariable](const auto& owned) { return owned.get() == parVariable; });
}

// --- Compiled expressions ------------------------------------------------------------

TExpression* TXprParser::GetExpressions(int parIndex) const
{
    if (parIndex < 0 || parIndex >= ExpressionCount())
        throw EXprRangeError::ListIndex(parIndex);
    return FExpressions[parIndex].Tree.get();
}

// The reference points into the expression list and holds only until that list changes.
const QString& TXprParser::ExpressionKey(int parIndex) const
{
    if (parIndex < 0 || parIndex >= ExpressionCount())
        throw EXprRangeError::ListIndex(parIndex);
    return FExpressions[parIndex].Key;
}

int TXprParser::FindExpression(const QString& parKey) const
{
    for (int i = 0; i < ExpressionCount(); ++i)
        if (FExpressions[i].Key == parKey)
            return i;
    return -1;
}

bool TXprParser::TCompiledExpression::Matches(const QString& parText) const
{
    // parText goes first because SameFormula takes the quoted sections from its first argument: a
    // + b matches A + B, but quoted text must agree in case.
    if (SameFormula(parText, Key))
        return true;
    for (const QString& typed : Typed)
        if (SameFormula(parText, typed))
            return true;
    return false;
}

int TXprParser::FindTyped(const QString& parText) const
{
    // Exact, case-sensitive search; Matches is the looser test.
    for (int i = 0; i < ExpressionCount(); ++i)
        if (FExpressions[i].Typed.contains(parText))
            return i;
    return -1;
}

// A few typings per formula are plenty; beyond them a text is simply compiled again.
void TXprParser::RememberTyped(int parIndex, const QString& parText)
{
    constexpr qsizetype kMaxTyped = 8;
    TCompiledExpression& compiled = FExpressions[parIndex];
    // The key is not stored twice, and with eight texts held a ninth is dropped.
    if (parText != compiled.Key && compiled.Typed.size() < kMaxTyped && !compiled.Typed.contains(parText))
        compiled.Typed.append(parText);
}

// A text as typed may name something else once variables or operators change; the keys,
// rewritten on a rename, stay.
void TXprParser::ForgetTyped()
{
    for (TCompiledExpression& compiled : FExpressions)
        compiled.Typed.clear();
}

void TXprParser::ForgetCurrentExpression(const TExpression* parFreed)
{
    if (FCurrentExpression == parFreed)
        FCurrentExpression = nullptr;
}

void TXprParser::DeleteExpression(int parIndex)
{
    // GetExpressions checks the range, so a bad index throws before anything changes. The current
    // expression is reset while its tree still exists.
    ForgetCurrentExpression(GetExpressions(parIndex));
    // Later expressions move down one place, so indexes held by callers beyond parIndex no longer
    // fit.
    FExpressions.erase(FExpressions.begin() + parIndex);
}

void TXprParser::RemoveExpression(TExpression* parExpression)
{
    for (int i = 0; i < ExpressionCount(); ++i)
        if (FExpressions[i].Tree.get() == parExpression) {
            DeleteExpression(i);
            return;
        }
}

void TXprParser::ClearExpressions()
{
    FExpressions.clear();
    FCurrentExpression = nullptr;
}

// --- Operators -----------------------------------------------------------------------

void TXprParser::AddOperator(std::unique_ptr<TOperatorDefinition> parOperator)
{
    if (!parOperator || parOperator->ArgumentDefinitions().empty())
        throw std::logic_error("operator definition without argument definitions");
    ForgetTyped();
    parOperator->SetOperatorName(parOperator->OperatorName().toUpper());
    const QString& name = parOperator->OperatorName();
    // Names of two or more characters go to the word list, so "and" is stored as AND. A
    // one-character sign below code 256 sets a bit instead, "-" setting bit 45, and other single
    // characters go to FOperators.
    if (name.size() > 1)
        FWordOperators.append(name);
    else if (parOperator->SignOperator() && name.size() == 1 && name.front().unicode() < 256)
        FSigns.set(name.front().unicode());
    else if (name.size() == 1)
        FOperators.append(name);
    // Moving the unique_ptr does not move the definition itself, so name stays valid up to here.
    FOperatorDefinitions.push_back(std::move(parOperator));
}

void TXprParser::RemoveOperator(const QString& parOperatorName)
{
    const QString name = parOperatorName.toUpper();
    // Finds the first definition of that name; a name registered twice needs a second call.
    const auto it = std::find_if(FOperatorDefinitions.begin(), FOperatorDefinitions.end(),
                                 [&name](const auto& definition) { return definition->OperatorName() == name; });
    if (it == FOperatorDefinitions.end())
        return;
    // All trees are dropped before the definition is freed, but an unknown name returns above and
    // keeps them.
    ClearExpressions();
    // Mirrors the choice made in AddOperator. removeOne takes out a single entry, matching the one
    // appended per definition.
    if (name.size() > 1)
        FWordOperators.removeOne(name);
    else if ((*it)->SignOperator() && name.size() == 1 && name.front().unicode() < 256)
        FSigns.reset(name.front().unicode());
    else if (name.size() == 1)
        FOperators.removeOne(name);
    FOperatorDefinitions.erase(it);
}

const TOperatorDefinition& TXprParser::OperatorDefinition(int parIndex) const
{
    if (parIndex < 0 || parIndex >= OperatorDefinitionCount())
        throw EXprRangeError::ListIndex(parIndex);
    return *FOperatorDefinitions[parIndex];
}
