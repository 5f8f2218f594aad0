/*
 * Builds, evaluates, folds and prints trees of function calls. A node takes its bodies and
 * argument types from a function record, and SetVariables then fills its positions, checking type
 * and depth. An ordinary node is prepared on its first Evaluate, which gathers the addresses of
 * the argument values; later runs only evaluate the listed child expressions and call the body,
 * which reads through those addresses. Storing an argument or changing the count drops the node's
 * preparation. Selection and single-variable nodes replace Evaluate and fetch their values
 * directly from the argument positions.
 */
#include "Llistats.Motor.Avaluador.XprExpressions.h"

#include "Llistats.Motor.Avaluador.XprOperators.h"

#include <algorithm>

namespace {

// A node whose function object has no prototype in its record takes the object's.
const TFunctionRecord& recordOf(TFunctionClass* parFunctionClass)
{
    // A reference, not a copy: the prototype filled in below stays in the function object's own
    // record, so later nodes of that function find it there.
    TFunctionRecord& record = parFunctionClass->FunctionRecord();
    if (record.Prototype.isEmpty() && !parFunctionClass->Prototype().isEmpty())
        record.Prototype = parFunctionClass->Prototype();
    return record;
}

// The one ownership rule for arguments: constants and expressions belong to the node, variables
// are shared and outlive it, and an omitted argument (null) has nothing to free.
bool ownsArgument(const TConstant* parValue)
{
    return parValue && parValue->ValueKind() != TXprValueKind::Variable;
}

// Constants and variables count as 0, so a call with only such arguments has depth 1.
int depthOf(const TConstant* parValue)
{
    return parValue->ValueKind() == TXprValueKind::Expression ? static_cast<const TExpression*>(parValue)->Depth()
                                                               : 0;
}

}  // namespace

TExpression::TExpression(const TFunctionRecord& parRecord, TSpecialImplementorList* parList)
    : TCustomValue(parRecord.Name, parRecord.ResultType), FSpecialImplementorList(parList)
{
    FAllowConversionToConstant = parRecord.CanConvertToConstant;
    // Keeps what follows the last '|'. Without a '|', lastIndexOf gives -1 and mid(0) keeps the
    // whole text.
    FPrototype = parRecord.Prototype.mid(parRecord.Prototype.lastIndexOf(u'|') + 1);
    FBody.ResultType = parRecord.ResultType;
    FBody.RFunctionAddr = parRecord.RFunctionAddr;
    FBody.IFunctionAddr = parRecord.IFunctionAddr;
    FBody.BFunctionAddr = parRecord.BFunctionAddr;
    FBody.SFunctionAddr = parRecord.SFunctionAddr;
    FHasBody = parRecord.HasBody();
    FShouldEvaluate = FHasBody;
    FOptionalArguments = parRecord.OptionalArguments;
    FOptionalType = parRecord.OptionalType;
    for (TXprDataType type : parRecord.InputDataTypes)
        Data.push_back(TVariables{nullptr, type});
    // One entry more than there are arguments: the last is reserved for the parameter text, and
    // stays null when there is none.
    VariablesForFunction.assign(Data.size() + 1, nullptr);
    // The text after the three-character mark goes to the body as an extra entry behind the
    // arguments, not as an argument, so Count() does not include it.
    if (FPrototype.startsWith(QLatin1String("#P#"))) {
        FParameter = FPrototype.mid(3, 10000);
        FHasParameter = true;
    }
}

TExpression::TExpression(TFunctionClass* parFunctionClass, TSpecialImplementorList* parList)
    : TExpression(recordOf(parFunctionClass), parList)
{
}

TExpression::TExpression(const QString& parName, TSpecialImplementorList* parList, TXprDataType parResultType)
    : TCustomValue(parName, parResultType), FSpecialImplementorList(parList)
{
    // With no body, FShouldEvaluate stays false and Evaluate leaves the node's value as it is.
    FBody.ResultType = parResultType;
    VariablesForFunction.assign(1, nullptr);
}

TExpression::~TExpression()
{
    // Deleting an argument expression runs this destructor again for its own arguments, so the
    // recursion is as deep as the tree.
    for (const TVariables& argument : Data)
        if (ownsArgument(argument.Datum))
            delete argument.Datum;
}

TXprDataType TExpression::DeclaredType(int parIndex) const
{
    if (parIndex < 0 || parIndex >= Count())
        throw EXprRangeError::ListIndex(parIndex);
    return Data[parIndex].DataType;
}

TConstant* TExpression::Variables(int parIndex) const
{
    if (parIndex < 0 || parIndex >= Count())
        throw EXprRangeError::ListIndex(parIndex);
    return Data[parIndex].Datum;
}

void TExpression::SetVariables(int parIndex, TConstant* parValue)
{
    // DeclaredType also checks the index. Everything that can throw comes before the slot is
    // touched, which is how a failed call leaves the node unchanged.
    const TXprDataType declared = DeclaredType(parIndex);
    if (!parValue)
        throw std::logic_error("empty expression argument");
    const bool convert = parValue->ResultType() != declared;
    // Integer to Real is the one conversion made; any other difference of type is refused.
    if (convert && !(parValue->ResultType() == rdtInteger && declared == rdtDouble))
        throw EXprParserError(XprFormat(QStringLiteral("Error: %1 can not be assigned to %2 variable."),
                                        {XprDataTypePhrase(parValue->ResultType()), XprDataTypePhrase(declared)}));
    // A conversion node adds a level of its own. An Integer constant in a Real position gives 0 +
    // 2 = 2, and its wrapper gets depth 1; an expression of depth 3 in the same case gives 5, with
    // the wrapper at 4.
    const int depth = depthOf(parValue) + (convert ? 2 : 1);
    if (depth > XprMaxNestingDepth)
        throw EXprParserError(QStringLiteral("Error: The formula is nested too deeply."));

    TConstant* stored = parValue;
    if (convert) {
        std::unique_ptr<TExpression> wrapper(New(XprIntToDoubleFunction(), FSpecialImplementorList));
        // Written straight into the slot, since SetVariables on the wrapper would repeat the
        // checks. Nothing may throw from here to the release, or the wrapper would free a value
        // that the caller still owns.
        wrapper->Data[0].Datum = parValue;
        wrapper->FDepth = depth - 1;
        stored = wrapper.release();
    }
    TConstant*& slot = Data[parIndex].Datum;
    // Storing the value that is already in the slot must not free it.
    if (ownsArgument(slot) && slot != parValue)
        delete slot;
    slot = stored;
    // The depth only grows: replacing a deep argument by a shallow one leaves the old figure, so
    // it is an upper limit and not an exact measure.
    FDepth = std::max(FDepth, depth);
    FPrepared = false;
}

void TExpression::SetArgumentCount(int parCount)
{
    // Read before the resize, while the last declared position still exists. Declared types
    // Integer, Real grown to four positions become Integer, Real, Real, Real.
    const TXprDataType added = Data.empty() ? FOptionalType : Data.back().DataType;
    // Positions about to be cut off are freed first, because resize drops only the pointers.
    for (int i = parCount; i < Count(); ++i)
        if (ownsArgument(Data[i].Datum))
            delete Data[i].Datum;
    Data.resize(std::max(parCount, 0), TVariables{nullptr, added});
    VariablesForFunction.assign(Data.size() + 1, nullptr);
    FPrepared = false;
}

// --- Evaluation ----------------------------------------------------------------------

void TExpression::PrepareArguments()
{
    FSubExpressions.clear();
    // Starts from the function's own permission: a function that may not be folded is never
    // constant here, even when all its arguments are.
    bool constant = FAllowConversionToConstant;
    for (size_t i = 0; i < Data.size(); ++i) {
        TConstant* argument = Data[i].Datum;
        // The address is stored, not the value, so a variable changed between two evaluations is
        // seen without preparing again.
        VariablesForFunction[i] = argument ? argument->ResultAddress() : nullptr;
        if (argument && argument->ValueKind() == TXprValueKind::Variable)
            constant = false;
        if (argument && argument->ValueKind() == TXprValueKind::Expression) {
            auto* expression = static_cast<TExpression*>(argument);
            expression->PrepareArguments();
            // The child has just been prepared, so its FConstant is up to date.
            constant = constant && expression->FConstant;
            // EvaluatedOnce runs only for a constant child. If it succeeds, the child's value cell
            // already holds the result and the child is left out of the list.
            if (!expression->FConstant || !EvaluatedOnce(*expression))
                FSubExpressions.push_back(expression);
        }
    }
    VariablesForFunction.back() = FHasParameter ? &FParameter : nullptr;
    // A node that is not to be evaluated keeps the value it has, so it counts as constant whatever
    // its arguments are.
    FConstant = constant || !FShouldEvaluate;
    FPrepared = true;
}

bool TExpression::EvaluatedOnce(TExpression& parArgument)
{
    // Any exception is swallowed here, so preparing a tree does not fail because of a constant
    // argument that cannot be computed.
    try {
        parArgument.Evaluate();
        return true;
    } catch (...) {
        return false;  // left to the evaluations, which raise it in its place
    }
}

void TExpression::Evaluate()
{
    if (!FShouldEvaluate)
        return;
    if (!FPrepared)
        PrepareArguments();
    // Children go first: the body reads their value cells through the stored addresses and would
    // otherwise see the results of the previous run.
    for (TExpression* argument : FSubExpressions)
        argument->Evaluate();
    CallBody();
}

void TExpression::CallBody()
{
    const void* const* args = VariablesForFunction.data();
    // Index of the entry behind the last argument, where the body finds the parameter text. With
    // three arguments they are at 0 to 2 and the parameter is at 3.
    const int paramIndex = Count();
    // Only the body matching the result type is called, so that one must be set in the record.
    switch (FResultType) {
    case rdtDouble:
        FDouble = FBody.RFunctionAddr(args, paramIndex);
        break;
    case rdtInteger:
        FInteger = FBody.IFunctionAddr(args, paramIndex);
        break;
    case rdtBoolean:
        FBoolean = FBody.BFunctionAddr(args, paramIndex);
        break;
    case rdtString:
        FBody.SFunctionAddr(args, paramIndex, FResultString);
        break;
    }
}

std::unique_ptr<TConstant> TExpression::TryConvertToConstant()
{
    FShouldEvaluate = FHasBody;
    // Leaves the arguments untouched as well; constant ones below such a node are dealt with when
    // it is prepared.
    if (!FAllowConversionToConstant)
        return nullptr;
    // A variable rules out folding this node but does not end the loop, so the other arguments
    // still shrink: in f(x, 1 + 2), a foldable sum becomes 3 although f itself stays. Omitted
    // arguments do not prevent folding.
    bool foldable = true;
    for (int i = 0; i < Count(); ++i) {
        TConstant* argument = Data[i].Datum;
        if (!argument)
            continue;
        if (argument->ValueKind() == TXprValueKind::Variable) {
            foldable = false;
        } else if (argument->ValueKind() == TXprValueKind::Expression) {
            std::unique_ptr<TConstant> constant = static_cast<TExpression*>(argument)->TryConvertToConstant();
            if (constant) {
                // SetVariables frees the old argument expression, so the local pointer must not be
                // used after this. The unique_ptr lets go only afterwards, so the constant is
                // still freed if the call throws.
                SetVariables(i, constant.get());
                constant.release();
            } else {
                foldable = false;
            }
        }
    }
    std::unique_ptr<TConstant> result;
    if (foldable) {
        // Prepared explicitly because the Evaluate called next may be an override that does not do
        // it. An error in the evaluation passes on to the caller.
        PrepareArguments();
        Evaluate();
        result = std::make_unique<TConstant>(FResultType);
        // The result is a separate object; this node stays as it is until the caller replaces or
        // deletes it.
        result->CopyValueFrom(*this);
    }
    return result;
}

// The arguments stay stored and owned. Without a body they are no longer written or searched by
// UsesFunction, but UsesVariable and VariablesUsed still visit them.
void TExpression::BecomeConstant(const TConstant& parValue)
{
    CopyValueFrom(parValue);
    FHasBody = false;
    FShouldEvaluate = false;
    FUserName = parValue.Decompile();
}

// --- Texts and queries ---------------------------------------------------------------

void TExpression::WriteText(QString& parOut, bool parDisplay, bool) const
{
    parOut += FUserName;
    if (!FHasBody || Data.empty())
        return;
    const bool anyArgument = std::any_of(Data.begin(), Data.end(), [](const TVariables& v) { return v.Datum; });
    // A single two-operand operator brings its own parentheses, so f over a + b is written with
    // one pair and not two.
    const bool ownParentheses = Data.size() == 1 && Data[0].Datum &&
                                Data[0].Datum->ValueKind() == TXprValueKind::Expression &&
                                static_cast<const TExpression*>(Data[0].Datum)->IsOperatorWithTwoOperands();
    const bool parentheses = anyArgument && !ownParentheses;
    if (parentheses)
        parOut += u'(';
    WriteArguments(parOut, parDisplay);
    if (parentheses)
        parOut += u')';
}

void TExpression::WriteArguments(QString& parOut, bool parDisplay) const
{
    for (size_t i = 0; i < Data.size(); ++i) {
        // The separator is skipped together with the argument, so omitted trailing arguments leave
        // no loose commas.
        if (!Data[i].Datum)
            continue;
        if (i > 0)
            parOut += QLatin1String(", ");
        Data[i].Datum->WriteText(parOut, parDisplay, false);
    }
}

void TExpression::MakeDiagram(QStringList& parList, int parLevel) const
{
    QString note;
    // The prototype is shown only when the node has arguments and it says more than the name.
    if (!FPrototype.isEmpty() && !Data.empty() && FPrototype != FName)
        note = QLatin1String("  :: ") + FPrototype;
    parList.append(QString(parLevel, u'\t') + FUserName + note + u'\t' + DecompileDisplay() + note);
    for (const TVariables& argument : Data)
        if (argument.Datum)
            argument.Datum->MakeDiagram(parList, parLevel + 1);
}

void TExpression::Diagram(QStringList& parList) const
{
    parList.clear();
    MakeDiagram(parList, 0);
}

bool TExpression::UsesFunction(const QString& parFunctionName) const
{
    // Tested before the body check, so a node turned into a constant still matches by its own
    // name.
    if (XprSameFunctionName(FName, parFunctionName))
        return true;
    if (Data.empty() || !FHasBody)
        return false;
    for (const TVariables& argument : Data)
        if (argument.Datum && argument.Datum->ValueKind() == TXprValueKind::Expression &&
            static_cast<const TExpression*>(argument.Datum)->UsesFunction(parFunctionName))
            return true;
    return false;
}

bool TExpression::UsesVariable(const TConstant* parVariable) const
{
    if (!parVariable)
        return false;
    for (const TVariables& argument : Data) {
        // Compares addresses, not names: another variable object of the same name is not a match.
        if (argument.Datum == parVariable)
            return true;
        if (argument.Datum && argument.Datum->ValueKind() == TXprValueKind::Expression &&
            static_cast<const TExpression*>(argument.Datum)->UsesVariable(parVariable))
            return true;
    }
    return false;
}

const TXprNameList<TCustomValue>& TExpression::VariablesUsed()
{
    // The list is a member rebuilt at each call, so a reference returned earlier shows the new
    // contents.
    FVariablesUsed.Clear();
    CollectVariables(FVariablesUsed);
    return FVariablesUsed;
}

void TExpression::CollectVariables(TXprNameList<TCustomValue>& parList) const
{
    for (const TVariables& argument : Data) {
        if (!argument.Datum)
            continue;
        if (argument.Datum->ValueKind() == TXprValueKind::Expression)
            static_cast<const TExpression*>(argument.Datum)->CollectVariables(parList);
        else if (argument.Datum->ValueKind() == TXprValueKind::Variable)
            parList.Add(argument.Datum->Decompile(), static_cast<TCustomValue*>(argument.Datum));
    }
}

// --- Special node kinds --------------------------------------------------------------

namespace {

// Describes a call with one input of the variable's own type and sets no body.
TFunctionRecord variableRecord(const TCustomValue* parVariable)
{
    TFunctionRecord record;
    record.Name = parVariable->UserName();
    record.Prototype = QStringLiteral("Dummy");
    record.InputDataTypes = {parVariable->ResultType()};
    record.ResultType = parVariable->ResultType();
    return record;
}

}  // namespace

TVariableExpression::TVariableExpression(TCustomValue* parVariable, TSpecialImplementorList* parList)
    : TExpression(variableRecord(parVariable), parList)
{
    // Stored directly: the record was made from this variable, so the slot exists and its type
    // matches.
    Data[0].Datum = parVariable;
}

// Does not look at FShouldEvaluate, and copies the variable's current value at each call.
void TVariableExpression::Evaluate()
{
    CopyValueFrom(*Data[0].Datum);
}

void TVariableExpression::WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const
{
    Data[0].Datum->WriteText(parOut, parDisplay, parTopLevel);
}

void TVariableExpression::MakeDiagram(QStringList& parList, int parLevel) const
{
    parList.append(QString(parLevel, u'\t') + FUserName + u'\t' + DecompileDisplay());
}

void TIntToDoubleExpression::WriteText(QString& parOut, bool parDisplay, bool parTopLevel) const
{
    if (Data.empty() || !Data[0].Datum)
        throw std::logic_error("conversion node without its argument");
    Data[0].Datum->WriteText(parOut, parDisplay, parTopLevel);
}

void TIntToDoubleExpression::MakeDiagram(QStringList& parList, int parLevel) const
{
    if (Data.empty() || !Data[0].Datum)
        throw std::logic_error("conversion node without its argument");
    // Same level, not one deeper, so the argument takes the conversion node's place in the
    // diagram.
    Data[0].Datum->MakeDiagram(parList, parLevel);
}

void TSelectExpression::Evaluate()
{
    if (!FShouldEvaluate)
        return;
    if (Data.size() < 3 || !Data[0].Datum)
        throw std::logic_error("selection node without selector and results");
    const TConstant* selector = Data[0].Datum;
    EvaluateArgument(selector);
    // A Boolean selector maps true to 1 and false to 2, the positions of the two results behind
    // the condition. An Integer 2 likewise picks Data[2], the second result.
    const qint64 k = selector->ResultType() == rdtInteger ? selector->IntegerResult()
                                                          : (selector->BooleanResult() ? 1 : 2);
    if (k < 1)
        throw EXprParserError(XprFormat(
            QStringLiteral("Error: Unable to evaluate %1 function when the first argument evaluates to %2 "
                           "because the first argument must always be positive."),
            {FName, QString::number(k)}));
    // Position 0 is the selector, so with four arguments k may be 1 to 3; k = 4 reports 4
    // arguments instead of at least 5.
    if (k >= Count())
        throw EXprParserError(XprFormat(
            QStringLiteral("Error: Unable to evaluate %1 function when the first argument evaluates to %2 "
                           "because the number of arguments supplied to the function was %3 instead of at "
                           "least %4."),
            {FName, QString::number(k), QString::number(Count()), QString::number(k + 1)}));
    const TConstant* chosen = Data[k].Datum;
    if (!chosen)
        throw std::logic_error("selection node without the chosen result");
    // The other results are not touched in this step, so one that would fail does no harm unless
    // it is chosen.
    EvaluateArgument(chosen);
    CopyValueFrom(*chosen);
}

// --- TSpecialImplementorList ---------------------------------------------------------

int TSpecialImplementorList::Add(TSpecialImplementor* parItem)
{
    FItems.push_back(parItem);
    return Count() - 1;
}

int TSpecialImplementorList::Remove(TSpecialImplementor* parItem)
{
    // Takes out only the first match when an entry was added twice. Later entries move down by
    // one, which changes their indexes.
    const auto it = std::find(FItems.begin(), FItems.end(), parItem);
    if (it == FItems.end())
        return -1;
    const int index = int(it - FItems.begin());
    FItems.erase(it);
    return index;
}

void TSpecialImplementorList::Delete(int parIndex)
{
    // Called for its range check alone, which throws before erase gets a bad position.
    Items(parIndex);
    FItems.erase(FItems.begin() + parIndex);
}

TSpecialImplementor* TSpecialImplementorList::Items(int parIndex) const
{
    if (parIndex < 0 || parIndex >= Count())
        throw EXprRangeError::ListIndex(parIndex);
    return FItems[parIndex];
}

void TSpecialImplementorList::SetItems(int parIndex, TSpecialImplementor* parItem)
{
    Items(parIndex);
    FItems[parIndex] = parItem;
}

void TSpecialImplementorList::SetCapacity(int parValue)
{
    // Never shrinks: a value up to the present count is ignored.
    if (parValue > Count())
        FItems.reserve(parValue);
}

TExpressionClass TSpecialImplementorList::ImplementorFor(const TFunctionClass* parFunctionClass) const
{
    // Matches by address and skips null entries. The first match ends the search, even if its
    // Implementor is null.
    for (const TSpecialImplementor* item : FItems)
        if (item && item->FunctionClass == parFunctionClass)
            return item->Implementor;
    return nullptr;
}
