// The compiler of TXprParser: formula text to expression tree.
//
// The text is split at quotes, scanned into tokens, checked for balanced parentheses and
// then reduced: every parenthesised group first (innermost first), then the whole list.
// Reducing a range binds special implementors and overloaded names to the values that
// follow them, then operators by precedence, and leaves one token holding the list of
// values found. Tokens live in a linked list, so that merging them costs nothing however
// long the formula is; depth guards keep deep nesting an error instead of a stack overflow.

#include "Llistats.Motor.Avaluador.XprParser.h"

#include <algorithm>
#include <list>

namespace {

const QString kOpen = QStringLiteral("(");
const QString kClose = QStringLiteral(")");
const QString kComma = QStringLiteral(",");

[[noreturn]] void raise(const QString& parPattern, const QStringList& parValues = {})
{
    throw EXprParserError(XprFormat(parPattern, parValues));
}

[[noreturn]] void raiseParsingError()
{
    raise(QStringLiteral("Parsing Error; Check that no function or variable names have been misspelled."));
}

[[noreturn]] void raiseTooDeep()
{
    raise(QStringLiteral("Error: The formula is nested too deeply."));
}

char16_t asciiUpper(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

QString asciiUpper(const QString& parText)
{
    QString out = parText;
    for (QChar& c : out)
        c = QChar(asciiUpper(c.unicode()));
    return out;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

int hexValue(QChar c)
{
    if (isAsciiDigit(c))
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// Decimal digits after an optional sign, or "0x" and hexadecimal digits; 32 bits.
bool parseInteger(const QString& parText, qint32& parValue)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < parText.size() && (parText.at(i) == u'+' || parText.at(i) == u'-')) {
        negative = parText.at(i) == u'-';
        ++i;
    }
    const bool hex = i + 1 < parText.size() && parText.at(i) == u'0' &&
                     (parText.at(i + 1) == u'x' || parText.at(i + 1) == u'X');
    if (hex)
        i += 2;
    if (i >= parText.size())
        return false;
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    qint64 value = 0;
    for (; i < parText.size(); ++i) {
        const int digit = hex ? hexValue(parText.at(i)) : (isAsciiDigit(parText.at(i)) ? parText.at(i).unicode() - '0' : -1);
        if (digit < 0)
            return false;
        value = value * (hex ? 16 : 10) + digit;
        if (value > limit)
            return false;
    }
    parValue = qint32(negative ? -value : value);
    return true;
}

bool isNumberMantissa(QStringView parText)
{
    qsizetype digits = 0, points = 0;
    for (QChar c : parText) {
        if (isAsciiDigit(c))
            ++digits;
        else if (c == u'.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

// Joined token texts only show in messages; keeping them short keeps deeply nested long
// formulas linear.
constexpr qsizetype kMaxMessageText = 4000;

void appendText(QString& parTarget, QStringView parPiece)
{
    if (parTarget.size() >= kMaxMessageText)
        return;
    parTarget += parPiece.left(kMaxMessageText - parTarget.size());
    if (parTarget.size() >= kMaxMessageText)
        parTarget += QLatin1String("...");
}

void freeValues(std::vector<TConstant*>& parValues)
{
    for (TConstant* value : parValues)
        if (value && value->ValueKind() != TXprValueKind::Variable)
            delete value;
    parValues.clear();
}

struct TToken {
    QString Text;
    std::vector<TConstant*> Values;  // owned, except variables; more than one: a group's list
    bool Literal = false;
    bool AwaitingArguments = false;  // a function node that has not received its list yet

    bool HasValue() const { return !Values.empty(); }
    bool IsList() const { return Values.size() > 1; }
    bool IsPunctuation() const { return !Literal && (Text == kOpen || Text == kClose || Text == kComma); }
};

// The tokens of one formula; frees the values it still holds.
class TTokenStringList {
public:
    using iterator = std::list<TToken>::iterator;

    TTokenStringList() = default;
    TTokenStringList(const TTokenStringList&) = delete;
    TTokenStringList& operator=(const TTokenStringList&) = delete;
    ~TTokenStringList()
    {
        for (TToken& token : FItems)
            freeValues(token.Values);
    }

    // Blanks go, a leading "+" of a longer text goes, an empty text is not added.
    void Add(const QString& parText, bool parLiteral = false)
    {
        QString text = TrimBlanks(parText);
        if (text.size() > 1 && text.front() == u'+')
            text.remove(0, 1);
        if (text.isEmpty())
            return;
        FItems.push_back(TToken{text, {}, parLiteral, false});
    }

    iterator begin() { return FItems.begin(); }
    iterator end() { return FItems.end(); }
    bool empty() const { return FItems.empty(); }

    iterator Erase(iterator parToken)
    {
        freeValues(parToken->Values);
        return FItems.erase(parToken);
    }

private:
    std::list<TToken> FItems;
};

using TTokenIt = TTokenStringList::iterator;

}  // namespace

class TXprCompiler {
public:
    explicit TXprCompiler(TXprParser& parParser)
        : P(parParser), SpecialFunctions(SpecialFunctionsOf(parParser.FSpecialImplementorList))
    {
    }

    std::unique_ptr<TExpression> Compile(const QString& parText)
    {
        try {
            for (const QString& piece : SplitAtQuotes(parText))
                Scan(piece);
            CheckParentheses();
            AssignValues();
            ReduceGroups();
            return MakeRoot();
        } catch (const EXprParserError&) {
            throw;
        } catch (const EXprError& error) {
            // A body that failed while folding: same message, as a compile error.
            throw EXprParserError(error.Missatge());
        }
    }

private:
    TSpecialImplementorList* List() { return &P.FSpecialImplementorList; }

    // --- Splitting and scanning ------------------------------------------------------

    static QStringList SplitAtQuotes(const QString& parText)
    {
        QStringList pieces;
        qsizetype start = 0, literalStart = -1;
        for (qsizetype i = 0; i < parText.size(); ++i) {
            if (parText.at(i) != u'\'')
                continue;
            if (literalStart < 0) {
                // Look-ups ignore case anyway: the upper case only shows in messages.
                if (i > 0)
                    pieces.append(asciiUpper(parText.mid(start, i - start)));
                literalStart = i;
            } else {
                pieces.append(parText.mid(literalStart, i - literalStart + 1));
                literalStart = -1;
                start = i + 1;
            }
        }
        if (literalStart >= 0)
            raise(QStringLiteral("Error: Unterminated string"));
        if (start < parText.size())
            pieces.append(parText.mid(start));
        return pieces;
    }

    void Scan(const QString& parPiece)
    {
        if (parPiece.startsWith(u'\'')) {
            Tokens.Add(parPiece, true);
            return;
        }
        const QString s = TrimBlanks(parPiece);
        const qsizetype n = s.size();
        qsizetype start = 0;
        auto flush = [&](qsizetype parEnd) { Tokens.Add(s.mid(start, parEnd - start)); };
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = s.at(i);
            if (c.isSpace()) {
                flush(i);
                start = i + 1;
                continue;
            }
            if (c == u'(' || c == u')') {
                flush(i);
                Tokens.Add(QString(c));
                start = i + 1;
                continue;
            }
            if (const qsizetype length = WordOperatorAt(s, i)) {
                flush(i);
                Tokens.Add(s.mid(i, length));
                i += length - 1;
                start = i + 1;
                continue;
            }
            if (c == u',' || (IsOneCharOperator(c) && !IsExponentSign(s, start, i))) {
                flush(i);
                Tokens.Add(QString(c));
                start = i + 1;
            }
        }
        flush(n);
    }

    bool IsOneCharOperator(QChar parChar) const
    {
        for (const QString& op : P.FOperators)
            if (op.size() == 1 && op.front() == parChar)
                return true;
        return false;
    }

    // The length of the word operator starting at parAt, or 0.
    qsizetype WordOperatorAt(const QString& s, qsizetype parAt) const
    {
        for (const QString& op : P.FWordOperators) {
            if (QStringView(s).mid(parAt, op.size()) != op)
                continue;
            if (!isAsciiLetter(op.front()))
                return op.size();
            const qsizetype after = parAt + op.size();
            const bool boundaryBefore =
                parAt == 0 || s.at(parAt - 1).isSpace() || s.at(parAt - 1) == u')' || s.at(parAt - 1) == u',';
            const bool boundaryAfter =
                after == s.size() || s.at(after).isSpace() || s.at(after) == u'(' || s.at(after) == u',';
            if (boundaryBefore && boundaryAfter)
                return op.size();
        }
        return 0;
    }

    // The sign of an exponent (1.5E+3) stays part of its number.
    static bool IsExponentSign(const QString& s, qsizetype parStart, qsizetype parAt)
    {
        const QChar c = s.at(parAt);
        if ((c != u'+' && c != u'-') || parAt - parStart < 2 || parAt + 1 >= s.size() || !isAsciiDigit(s.at(parAt + 1)))
            return false;
        const QChar letter = s.at(parAt - 1);
        return (letter == u'E' || letter == u'e') &&
               isNumberMantissa(QStringView(s).mid(parStart, parAt - 1 - parStart));
    }

    void CheckParentheses()
    {
        int depth = 0;
        for (const TToken& token : Tokens) {
            if (token.Literal)
                continue;
            if (token.Text == kOpen && ++depth > XprMaxNestingDepth)
                raiseTooDeep();
            if (token.Text == kClose && --depth < 0)
                break;
        }
        if (depth != 0)
            raise(QStringLiteral("Error: Unmatched parentheses"));
    }

    // --- Values of tokens ------------------------------------------------------------

    void AssignValues()
    {
        for (TToken& token : Tokens) {
            if (token.IsPunctuation())
                continue;
            if (token.Literal) {
                token.Values.push_back(new TConstant(token.Text));
                continue;
            }
            const QString upper = asciiUpper(token.Text);
            const QChar first = token.Text.front();
            qint32 integer = 0;
            double real = 0;
            if (upper == QLatin1String("TRUE") || upper == QLatin1String("CIERTO"))
                token.Values.push_back(new TConstant(true));
            else if (upper == QLatin1String("FALSE") || upper == QLatin1String("FALSO"))
                token.Values.push_back(new TConstant(false));
            else if ((first == u'+' || first == u'-' || isAsciiDigit(first)) && parseInteger(token.Text, integer))
                token.Values.push_back(new TConstant(integer));
            else if ((first == u'+' || first == u'-' || first == u'.' || isAsciiDigit(first)) &&
                     XprReadReal(token.Text, real))
                token.Values.push_back(new TConstant(real));
            else if (const int variable = P.FVariables.IndexOf(token.Text); variable >= 0)
                token.Values.push_back(P.FVariables.Objects(variable));
            else if (const int function = P.FFunctions.IndexOf(token.Text); function >= 0) {
                token.Values.push_back(TExpression::New(P.FFunctions.GetFunctionClass(function), List()));
                token.AwaitingArguments = true;
            }
        }
    }

    // --- Groups ----------------------------------------------------------------------

    void ReduceGroups()
    {
        std::vector<TTokenIt> opens;
        for (TTokenIt it = Tokens.begin(); it != Tokens.end();) {
            if (it->Literal || (it->Text != kOpen && it->Text != kClose)) {
                ++it;
                continue;
            }
            if (it->Text == kOpen) {
                opens.push_back(it++);
                continue;
            }
            const TTokenIt group = opens.back();
            opens.pop_back();
            ReduceRange(group, std::next(it));
            it = AfterGroup(group);
        }
    }

    // A group after a function node is its argument list; a single value is a
    // parenthesised sub-expression; a list goes to the overloaded name before it.
    TTokenIt AfterGroup(TTokenIt parGroup)
    {
        if (parGroup != Tokens.begin() && std::prev(parGroup)->HasValue()) {
            const TTokenIt function = std::prev(parGroup);
            if (!function->AwaitingArguments)
                raise(QStringLiteral("Error: \"%1\" is not a function; it can not take the arguments %2."),
                      {function->Text, parGroup->Text});
            BindArguments(function, parGroup);
            return std::next(function);
        }
        if (parGroup->IsList()) {
            if (parGroup == Tokens.begin())
                raiseParsingError();
            const TTokenIt before = std::prev(parGroup);
            ReduceRange(before, std::next(parGroup));
            if (before->Values.size() != 1)
                raiseParsingError();
            return std::next(before);
        }
        return std::next(parGroup);
    }

    void BindArguments(TTokenIt parFunction, TTokenIt parGroup)
    {
        auto* node = static_cast<TExpression*>(parFunction->Values.front());
        std::vector<TConstant*>& values = parGroup->Values;
        const int n = int(values.size());
        const int p = node->Count();
        const int optional = node->OptionalArguments();
        const QString name = node->Name();
        if (n == 0) {
            if (p != optional)
                RaiseNoneSupplied(name, p, optional);
        } else if (optional < 0) {
            if (n < p - 1)
                RaiseAtLeast(name, p - 1, n);
            node->SetArgumentCount(n);
        } else {
            if (n > p)
                raise(QStringLiteral("Error: the %1 function requires at most %2 arguments but %3 were supplied."),
                      {name, QString::number(p), QString::number(n)});
            if (n < p - optional)
                RaiseAtLeast(name, p - optional, n);
        }
        for (int k = 0; k < n; ++k) {
            try {
                node->SetVariables(k, values[k]);
                values[k] = nullptr;
            } catch (const EXprParserError& error) {
                raise(QStringLiteral("Error in argument number %1 of %2 %3; %4"),
                      {QString::number(k + 1), name, parGroup->Text, error.Missatge()});
            }
        }
        appendText(parFunction->Text, parGroup->Text);
        parFunction->AwaitingArguments = false;
        Tokens.Erase(parGroup);
    }

    [[noreturn]] static void RaiseAtLeast(const QString& parName, int parMinimum, int parSupplied)
    {
        raise(QStringLiteral("Error: the %1 function requires at least %2 arguments but %3 were supplied."),
              {parName, QString::number(parMinimum), QString::number(parSupplied)});
    }

    [[noreturn]] static void RaiseNoneSupplied(const QString& parName, int p, int parOptional)
    {
        if (parOptional == 0)
            raise(QStringLiteral("Error: the %1 function requires %2 arguments but none were supplied."),
                  {parName, QString::number(p)});
        if (parOptional > 0)
            raise(QStringLiteral("Error: the %1 function requires between %2 and %3 arguments but none were "
                                 "supplied."),
                  {parName, QString::number(p - parOptional), QString::number(p)});
        RaiseAtLeast(parName, p - 1, 0);
    }

    // --- Range reduction -------------------------------------------------------------

    // Reduces [parFirst, parEnd); parFirst is never removed and parEnd stays valid.
    void ReduceRange(TTokenIt parFirst, TTokenIt parEnd)
    {
        BindNames(parFirst, parEnd, SpecialFunctions, true);
        BindNames(parFirst, parEnd, OverloadedFunctions(), false);

        BindOperators(parFirst, parEnd);

        for (TTokenIt it = parFirst; it != parEnd; ++it)
            if (!it->HasValue() && !it->IsPunctuation())
                raise(QStringLiteral("Error: \"%1\" not recognized or the arguments for \"%1\" are not of the "
                                     "correct types."),
                      {it->Text});

        QString text;
        std::vector<TConstant*> values;
        for (TTokenIt it = parFirst; it != parEnd; ++it) {
            appendText(text, it->Text);
            values.insert(values.end(), it->Values.begin(), it->Values.end());
            it->Values.clear();
        }
        for (TTokenIt it = std::next(parFirst); it != parEnd;)
            it = Tokens.Erase(it);
        parFirst->Text = text;
        parFirst->Values = std::move(values);
        parFirst->AwaitingArguments = false;
    }

    // --- Overloaded names and special implementors -----------------------------------

    // The functions of the special implementors, in list order.
    static std::vector<TFunctionClass*> SpecialFunctionsOf(const TSpecialImplementorList& parList)
    {
        std::vector<TFunctionClass*> functions;
        for (int i = 0; i < parList.Count(); ++i)
            if (TSpecialImplementor* item = parList.Items(i); item && item->FunctionClass)
                functions.push_back(item->FunctionClass);
        return functions;
    }

    // The same for every parser, so built once.
    static const std::vector<TFunctionClass*>& OverloadedFunctions()
    {
        static const std::vector<TFunctionClass*> functions = [] {
            std::vector<TFunctionClass*> list;
            for (const auto& function : XprOverloadedFunctions())
                list.push_back(function.get());
            return list;
        }();
        return functions;
    }

    // The tokens of a range by position, with running counts of their values, so that
    // finding what a name would take costs a search, not a walk: a long run of names
    // that take nothing stays linear.
    struct TRangeIndex {
        std::vector<TTokenIt> Tokens;
        std::vector<size_t> ValuesBefore;  // values in Tokens[0, k)
        std::vector<size_t> WithValues;    // positions of the tokens holding values

        TRangeIndex(TTokenIt parFirst, TTokenIt parEnd)
        {
            ValuesBefore.push_back(0);
            for (TTokenIt it = parFirst; it != parEnd; ++it) {
                if (it->HasValue())
                    WithValues.push_back(Tokens.size());
                Tokens.push_back(it);
                ValuesBefore.push_back(ValuesBefore.back() + it->Values.size());
            }
        }
    };

    // What a name at position parName takes: the tokens after it up to parLast.
    struct TCollected {
        size_t Last = 0;
        size_t Count = 0;  // values in the taken tokens
    };

    static TCollected Collect(const TFunctionClass* parFunction, const TRangeIndex& parIndex, size_t parName)
    {
        const size_t declared = size_t(parFunction->InputDataCount());
        const size_t size = parIndex.Tokens.size();
        TCollected collected{parName, 0};
        if (parName + 1 >= size)
            return collected;
        if (declared == 0) {
            // Nothing is taken when the next token has no value.
            if (parIndex.Tokens[parName + 1]->HasValue())
                collected.Last = parName + 1;
        } else {
            // Tokens are taken until the values reach the declared number, or the range ends.
            const size_t base = parIndex.ValuesBefore[parName + 1];
            const auto reached = std::lower_bound(parIndex.ValuesBefore.begin() + qsizetype(parName) + 2,
                                                  parIndex.ValuesBefore.end(), base + declared);
            collected.Last = reached == parIndex.ValuesBefore.end()
                                 ? size - 1
                                 : size_t(reached - parIndex.ValuesBefore.begin()) - 1;
        }
        collected.Count = parIndex.ValuesBefore[collected.Last + 1] - parIndex.ValuesBefore[parName + 1];
        return collected;
    }

    // The values taken, in order.
    static std::vector<TConstant**> TakenValues(const TRangeIndex& parIndex, size_t parName, const TCollected& parCollected)
    {
        std::vector<TConstant**> values;
        auto it = std::upper_bound(parIndex.WithValues.begin(), parIndex.WithValues.end(), parName);
        for (; it != parIndex.WithValues.end() && *it <= parCollected.Last; ++it)
            for (TConstant*& value : parIndex.Tokens[*it]->Values)
                values.push_back(&value);
        return values;
    }

    static TXprDataType PositionType(const TFunctionClass* parFunction, size_t parPosition)
    {
        const int declared = parFunction->InputDataCount();
        if (declared == 0)
            return parFunction->OptionalType();
        return parFunction->InputDataTypes(int(std::min<size_t>(parPosition, size_t(declared - 1))));
    }

    // 0: does not suit; 1: suits exactly; 2: suits through the Integer-to-Real conversion.
    static int Suitability(const TFunctionClass* parFunction, const TRangeIndex& parIndex, size_t parName,
                           const TCollected& parCollected, bool parSpecial)
    {
        const int n = int(parCollected.Count);
        const int p = parFunction->InputDataCount();
        const int optional = parFunction->OptionalArguments();
        if (optional < 0 ? n < p - 1 : n < p - (parSpecial ? optional : 0))
            return 0;
        if (optional >= 0 && n > p)
            return 0;
        int result = 1;
        const std::vector<TConstant**> values = TakenValues(parIndex, parName, parCollected);
        for (size_t k = 0; k < values.size(); ++k) {
            const TXprDataType actual = (*values[k])->ResultType();
            const TXprDataType wanted = PositionType(parFunction, k);
            if (actual == wanted)
                continue;
            if (actual == rdtInteger && wanted == rdtDouble)
                result = 2;
            else
                return 0;
        }
        return result;
    }

    void BindNames(TTokenIt parFirst, TTokenIt parEnd, const std::vector<TFunctionClass*>& parFunctions,
                   bool parSpecial)
    {
        if (parFunctions.empty())
            return;
        const TRangeIndex index(parFirst, parEnd);
        // A binding removes the tokens it takes; the counts of the tokens after them
        // stay valid, and only those are looked at again.
        for (size_t name = 0; name < index.Tokens.size(); ++name) {
            const TTokenIt it = index.Tokens[name];
            if (it->HasValue() || it->Literal || it->IsPunctuation())
                continue;
            TFunctionClass* chosen = nullptr;
            TCollected chosenCollected;
            int chosenSuitability = 0;
            // Candidates in list order; one that needs no conversion beats one that does.
            for (TFunctionClass* function : parFunctions) {
                if (!function->IsCalled(it->Text))
                    continue;
                const TCollected collected = Collect(function, index, name);
                const int suitability = Suitability(function, index, name, collected, parSpecial);
                if (suitability != 0 && (!chosen || (chosenSuitability == 2 && suitability == 1))) {
                    chosen = function;
                    chosenCollected = collected;
                    chosenSuitability = suitability;
                }
            }
            if (chosen) {
                BindName(index, name, chosen, chosenCollected);
                name = chosenCollected.Last;
            }
        }
    }

    void BindName(const TRangeIndex& parIndex, size_t parName, TFunctionClass* parFunction,
                  const TCollected& parCollected)
    {
        std::unique_ptr<TExpression> node(TExpression::New(parFunction, List()));
        const std::vector<TConstant**> values = TakenValues(parIndex, parName, parCollected);
        if (parFunction->OptionalArguments() != 0)
            node->SetArgumentCount(int(values.size()));
        for (size_t k = 0; k < values.size(); ++k) {
            node->SetVariables(int(k), *values[k]);
            *values[k] = nullptr;
        }
        const TTokenIt name = parIndex.Tokens[parName];
        for (size_t taken = parName + 1; taken <= parCollected.Last; ++taken) {
            appendText(name->Text, parIndex.Tokens[taken]->Text);
            parIndex.Tokens[taken]->Values.clear();  // all moved into the node
            Tokens.Erase(parIndex.Tokens[taken]);
        }
        name->Values.push_back(node.release());
    }

    // --- Operators -------------------------------------------------------------------

    void BindOperators(TTokenIt parFirst, TTokenIt parEnd)
    {
        for (int precedence = p1; precedence <= p7; ++precedence) {
            for (TTokenIt it = parFirst; it != parEnd;) {
                TTokenIt next = std::next(it);
                if (!it->Literal && !it->IsPunctuation()) {
                    const QString upper = asciiUpper(it->Text);
                    for (const auto& definition : P.FOperatorDefinitions) {
                        if (definition->Precedence() != precedence || definition->OperatorName() != upper)
                            continue;
                        if (definition->ArgumentCount() == acOne) {
                            ApplyUnary(*definition, it, parEnd);
                        } else {
                            next = ApplyBinary(*definition, it, parFirst, parEnd);
                            break;
                        }
                        if (it->HasValue()) {
                            next = std::next(it);
                            break;
                        }
                    }
                }
                it = next;
            }
        }
    }

    // A sign follows what cannot end an operand: an operator, "(" or ",". An unknown name
    // before it is taken as a missing operand, so that "foo - 1" reports foo as undefined.
    bool CannotBeOperand(const TToken& parToken) const
    {
        if (parToken.HasValue())
            return false;
        if (parToken.IsPunctuation())
            return true;
        const QString upper = asciiUpper(parToken.Text);
        return std::any_of(P.FOperatorDefinitions.begin(), P.FOperatorDefinitions.end(),
                           [&upper](const auto& definition) { return definition->OperatorName() == upper; });
    }

    TExpression* MakeOperatorNode(const TOperatorArgumentDefinition& parDefinition)
    {
        if (parDefinition.CreationMethod == cmNew || !parDefinition.OperatorClass)
            return TExpression::New(parDefinition.FunctionClass, List());
        return parDefinition.OperatorClass(parDefinition.FunctionClass, List());
    }

    void ApplyUnary(const TOperatorDefinition& parDefinition, TTokenIt parOperator, TTokenIt parEnd)
    {
        const QString& name = parDefinition.OperatorName();
        const TTokenIt operand = std::next(parOperator);
        if (parOperator->HasValue() || operand == parEnd)
            raise(QStringLiteral("Error in parsing \"%1\" operator."), {name});
        if (operand->IsList())
            raise(QStringLiteral("Error in parsing \"%1\" operator because of an error in %2."), {name, operand->Text});
        if (parDefinition.SignOperator()) {
            const bool numeric = operand->HasValue() && (operand->Values[0]->ResultType() == rdtInteger ||
                                                         operand->Values[0]->ResultType() == rdtDouble);
            const bool startsOperand = parOperator == Tokens.begin() || CannotBeOperand(*std::prev(parOperator));
            if (!numeric || !startsOperand)
                return;  // the binary operator of the same symbol takes it later
        }
        if (!operand->HasValue())
            raise(QStringLiteral("Error in parsing \"%1\" operator because %2 is undefined."), {name, operand->Text});
        if (parDefinition.ArgumentDefinitions().empty())
            raise(QStringLiteral("The \"%1\" operator must have at least one argument."), {name});
        TConstant* value = operand->Values[0];
        const auto& definitions = parDefinition.ArgumentDefinitions();
        const auto chosen = std::find_if(definitions.begin(), definitions.end(), [value](const auto& d) {
            return d.FirstArgumentType == value->ResultType();
        });
        if (chosen == definitions.end())
            raise(QStringLiteral("Error in parsing \"%1\" operator; It is not possible to apply the \"%1\" operator "
                                 "to %2."),
                  {name, XprDataTypePhrase(value->ResultType())});
        std::unique_ptr<TExpression> node(MakeOperatorNode(*chosen));
        node->SetVariables(0, value);
        operand->Values.clear();
        parOperator->Values.push_back(node.release());
        appendText(parOperator->Text, u" ");
        appendText(parOperator->Text, operand->Text);
        Tokens.Erase(operand);
    }

    // Returns the token after the one that now holds the node.
    TTokenIt ApplyBinary(const TOperatorDefinition& parDefinition, TTokenIt parOperator, TTokenIt parFirst,
                         TTokenIt parEnd)
    {
        const QString& name = parDefinition.OperatorName();
        const QString check = QStringLiteral("  Check to make sure that all the variables in the formula have "
                                             "been defined.");
        if (parOperator->HasValue() || parOperator == parFirst || std::next(parOperator) == parEnd)
            raise(QStringLiteral("Error in parsing the \"%1\" operator.") + check, {name});
        const TTokenIt left = std::prev(parOperator);
        const TTokenIt right = std::next(parOperator);
        for (TTokenIt operand : {left, right})
            if (operand->IsList())
                raise(QStringLiteral("Error in parsing \"%1\" operator because of an error in %2."),
                      {name, operand->Text});
        if (!left->HasValue() && !right->HasValue())
            raise(QStringLiteral("Error in parsing \"%1\" operator because %2 and %3 are undefined.") + check,
                  {name, left->Text, right->Text});
        if (!left->HasValue() || !right->HasValue())
            raise(QStringLiteral("Error in parsing \"%1\" operator because %2 is undefined.") + check,
                  {name, left->HasValue() ? right->Text : left->Text});

        TConstant* first = left->Values[0];
        TConstant* second = right->Values[0];
        const auto& definitions = parDefinition.ArgumentDefinitions();
        const auto chosen = std::find_if(definitions.begin(), definitions.end(), [&](const auto& d) {
            return d.FirstArgumentType == first->ResultType() && d.SecondArgumentType == second->ResultType();
        });
        if (chosen == definitions.end())
            raise(QStringLiteral("Error in parsing \"%1\" operator; It is not possible to apply the \"%1\" operator "
                                 "to %2 and %3."),
                  {name, XprDataTypePhrase(first->ResultType()), XprDataTypePhrase(second->ResultType())});
        std::unique_ptr<TExpression> node(MakeOperatorNode(*chosen));
        node->SetVariables(0, first);
        left->Values.clear();
        node->SetVariables(1, second);
        right->Values.clear();
        left->Values.push_back(node.release());
        for (QStringView piece : {QStringView(u" "), QStringView(parOperator->Text), QStringView(u" "),
                                  QStringView(right->Text)})
            appendText(left->Text, piece);
        Tokens.Erase(parOperator);
        Tokens.Erase(right);
        return std::next(left);
    }

    // --- Root ------------------------------------------------------------------------

    std::unique_ptr<TExpression> MakeRoot()
    {
        if (Tokens.empty())
            raiseParsingError();
        ReduceRange(Tokens.begin(), Tokens.end());
        std::vector<TConstant*>& values = Tokens.begin()->Values;
        if (values.size() != 1)
            raiseParsingError();
        TConstant* value = values.front();
        switch (value->ValueKind()) {
        case TXprValueKind::Expression: {
            std::unique_ptr<TExpression> root(static_cast<TExpression*>(value));
            values.clear();
            CheckArguments(*root);
            if (std::unique_ptr<TConstant> constant = root->TryConvertToConstant())
                root->BecomeConstant(*constant);
            root->PrepareArguments();
            return root;
        }
        case TXprValueKind::Variable:
            values.clear();
            return std::make_unique<TVariableExpression>(static_cast<TCustomValue*>(value), List());
        case TXprValueKind::Constant: {
            auto root = std::make_unique<TExpression>(QStringLiteral("Dummy"), List(), value->ResultType());
            root->BecomeConstant(*value);
            return root;
        }
        }
        raiseParsingError();
    }

    // A function named without its argument list still lacks its arguments.
    static void CheckArguments(const TExpression& parNode)
    {
        if (!parNode.HasBody())
            return;
        const int p = parNode.Count();
        int n = 0;
        for (int k = 0; k < p; ++k)
            if (TConstant* argument = parNode.Variables(k)) {
                ++n;
                if (argument->ValueKind() == TXprValueKind::Expression)
                    CheckArguments(*static_cast<const TExpression*>(argument));
            }
        const int optional = parNode.OptionalArguments();
        const int required = optional < 0 ? p - 1 : p - optional;
        if (n >= required)
            return;
        if (n == 0)
            RaiseNoneSupplied(parNode.Name(), p, optional);
        RaiseAtLeast(parNode.Name(), required, n);
    }

    TXprParser& P;
    const std::vector<TFunctionClass*> SpecialFunctions;  // the list cannot change while compiling
    TTokenStringList Tokens;
};

bool SameFormula(const QString& parS1, const QString& parS2)
{
    if (parS1.size() != parS2.size())
        return false;
    bool quoted = false;
    for (qsizetype i = 0; i < parS1.size(); ++i) {
        const char16_t a = parS1.at(i).unicode(), b = parS2.at(i).unicode();
        if (a == u'\'') {
            if (b != u'\'')
                return false;
            quoted = !quoted;
        } else if (quoted ? a != b : asciiUpper(a) != asciiUpper(b)) {
            return false;
        }
    }
    return true;
}

int TXprParser::Compile(QString& parText)
{
    const QString text = TrimBlanks(parText);
    if (text.isEmpty())
        throw EXprParserError(QStringLiteral("empty formula"));

    int index = -1;
    if (FCachedFindResult >= 0 && FCachedFindResult < ExpressionCount() &&
        FExpressions[FCachedFindResult].Matches(text))
        index = FCachedFindResult;
    else if ((index = FindExpression(text)) < 0)
        index = FindTyped(text);

    if (index < 0) {
        FCurrentExpression = nullptr;
        std::unique_ptr<TExpression> tree = TXprCompiler(*this).Compile(text);
        const QString key = tree->Decompile();
        index = FindExpression(key);
        if (index < 0) {
            FExpressions.push_back({key, std::move(tree), {}});
            index = ExpressionCount() - 1;
        }
        RememberTyped(index, text);
    }
    FCachedFindResult = index;
    FCurrentExpression = FExpressions[index].Tree.get();
    parText = FExpressions[index].Key;  // the tree's text, kept since it was stored or renamed
    return index;
}
