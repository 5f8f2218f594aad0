/*
 * Turns xBase key and filter expressions into a typed tree and computes their value for the
 * table's current record. parseExpression runs a recursive-descent parser that resolves field
 * names, checks operand types and works out text widths while it builds the nodes. evaluate walks
 * the finished tree through eval and evalFunction, which rely on those checks and do not repeat
 * them, then brings a text result to the width declared at the root. keyOf turns such a value into
 * key bytes. A tree holds field positions and a table pointer, so it is valid only with the table
 * it was parsed for.
 */
#include "XBaseExpression.h"

#include "DbfData.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace cbengine {
namespace {

// Thrown from any depth of the parser and caught in parseExpression, which hands the code to its
// caller; it does not leave this unit.
struct ParseError {
    int code;
};

// Function and field names are compared in upper case. The cast matters: toupper is undefined for
// negative values, which a plain char above 127 can be.
std::string upperAscii(std::string text)
{
    for (char& c : text)
        c = char(std::toupper((unsigned char)c));
    return text;
}

// One method for each precedence level, loosest first: .OR., .AND., .NOT., comparison, + and -, *
// and /, sign, primary. Each calls the next tighter one for its operands, so "A + B * 2 > 5 .AND.
// C" groups as ((A + (B * 2)) > 5) .AND. C.
class Parser {
public:
    // The source is held by reference and must outlive the parser; parseExpression passes the copy
    // stored in the EXPR4.
    Parser(DATA4* data, const std::string& source) : data_(data), src_(source) {}

    // One level of nesting (brackets, function arguments, prefix operators) while it is parsed.
    struct Level {
        explicit Level(Parser& parser) : parser_(parser)
        {
            // Counted before the test, so a nesting of exactly kMaxExpressionDepth still passes.
            // Without the limit a long run of opening brackets would recurse until the stack is
            // exhausted.
            if (++parser_.nesting_ > kMaxExpressionDepth)
                throw ParseError{e4exprLimit};
        }
        ~Level() { --parser_.nesting_; }
        Parser& parser_;
    };

    std::unique_ptr<ExprNode> parseAll()
    {
        auto node = parseOr();
        skipBlanks();
        // Text left over is an error: in "A = B C" the tree is complete after B, and the C must
        // not be silently dropped.
        if (pos_ != src_.size())
            throw ParseError{e4expression};
        return node;
    }

private:
    DATA4* data_;
    const std::string& src_;
    size_t pos_ = 0;
    int nesting_ = 0;

    void skipBlanks()
    {
        while (pos_ < src_.size() && (src_[pos_] == ' ' || src_[pos_] == '\t'))
            ++pos_;
    }
    // Consumes the token if it comes next. Tokens must be given in upper case, because only the
    // source side is folded. Leading blanks are skipped even when the token does not match; a
    // failed attempt moves the position no further, so alternatives can be tried one after
    // another.
    bool accept(const char* token)
    {
        skipBlanks();
        const size_t n = std::strlen(token);
        if (src_.size() - pos_ < n)
            return false;
        for (size_t i = 0; i < n; ++i)
            if (std::toupper((unsigned char)src_[pos_ + i]) != token[i])
                return false;
        pos_ += n;
        return true;
    }
    static std::unique_ptr<ExprNode> make(ExprNode::Kind kind, const std::string& op, char type, int length)
    {
        auto node = std::make_unique<ExprNode>();
        node->kind = kind;
        node->op = op;
        node->type = type;
        node->length = length;
        return node;
    }
    static std::unique_ptr<ExprNode> binary(const std::string& op, std::unique_ptr<ExprNode> a,
                                            std::unique_ptr<ExprNode> b, char type, int length)
    {
        auto node = make(ExprNode::Binary, op, type, length);
        node->args.push_back(std::move(a));
        node->args.push_back(std::move(b));
        // Must follow the push of both operands, since the depth is taken from args.
        setDepth(*node);
        return node;
    }
    // Long chains ("A .OR. A .OR. ...") nest as deeply as brackets do when evaluated.
    static void setDepth(ExprNode& node)
    {
        // One more than the deepest operand. A chain groups to the left, so every further .OR.
        // puts the earlier ones one level lower; the Level counter does not see this because the
        // loop in parseOr does not recurse.
        int below = 0;
        for (const auto& arg : node.args)
            below = std::max(below, arg->depth);
        node.depth = below + 1;
        if (node.depth > kMaxExpressionDepth)
            throw ParseError{e4exprLimit};
    }

    std::unique_ptr<ExprNode> parseOr()
    {
        // Brackets and function arguments come back through parseOr, so taking a level here counts
        // every bracket pair.
        Level level(*this);
        auto left = parseAnd();
        while (accept(".OR.")) {
            auto right = parseAnd();
            requireType(*left, 'L');
            requireType(*right, 'L');
            left = binary(".OR.", std::move(left), std::move(right), 'L', 1);
        }
        return left;
    }
    std::unique_ptr<ExprNode> parseAnd()
    {
        auto left = parseNot();
        while (accept(".AND.")) {
            auto right = parseNot();
            requireType(*left, 'L');
            requireType(*right, 'L');
            left = binary(".AND.", std::move(left), std::move(right), 'L', 1);
        }
        return left;
    }
    std::unique_ptr<ExprNode> parseNot()
    {
        // The operand is a whole comparison, so ".NOT. A = B" negates the result of A = B. Calling
        // parseNot again allows repeated negation.
        if (accept(".NOT.") || acceptBang()) {
            Level level(*this);
            auto operand = parseNot();
            requireType(*operand, 'L');
            auto node = make(ExprNode::Unary, ".NOT.", 'L', 1);
            node->args.push_back(std::move(operand));
            setDepth(*node);
            return node;
        }
        return parseComparison();
    }
    bool acceptBang()
    {
        skipBlanks();
        // An exclamation mark followed by "=" is left alone, as it belongs to the operator "!=".
        if (pos_ < src_.size() && src_[pos_] == '!' && (pos_ + 1 >= src_.size() || src_[pos_ + 1] != '=')) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::unique_ptr<ExprNode> parseComparison()
    {
        auto left = parseAdditive();
        // Longer operators stand before their own beginnings. If "<" were tried before "<=", the
        // "=" would be left over and fail as the start of the right operand.
        static const char* const ops[] = {"==", "<>", "!=", "<=", ">=", "=", "#", "<", ">", "$"};
        for (const char* op : ops) {
            if (accept(op)) {
                auto right = parseAdditive();
                // Both sides must have the same type; eval depends on this and looks only at the
                // left value's type.
                if (left->type != right->type)
                    throw ParseError{e4expression};
                if (std::strcmp(op, "$") == 0 && left->type != 'C')
                    throw ParseError{e4expression};
                // The three spellings of "not equal" become one, so eval knows only "<>". A
                // comparison is not repeated in a loop: in "A = B = C" the second "=" stays unread
                // and the parse fails.
                std::string name = op;
                if (name == "!=" || name == "#")
                    name = "<>";
                return binary(name, std::move(left), std::move(right), 'L', 1);
            }
        }
        return left;
    }
    std::unique_ptr<ExprNode> parseAdditive()
    {
        auto left = parseMultiplicative();
        for (;;) {
            std::string op;
            if (accept("+"))
                op = "+";
            else if (accept("-"))
                op = "-";
            else
                return left;
            auto right = parseMultiplicative();
            char type;
            int length = 0;
            // Joined texts add their widths: a 10 wide field and a 4 wide one give 14. Dates are
            // day numbers, so a date plus or minus a number is a date and the difference of two
            // dates is a number; a number minus a date is refused.
            if (left->type == 'C' && right->type == 'C') {
                type = 'C';
                length = left->length + right->length;
            } else if (left->type == 'N' && right->type == 'N') {
                type = 'N';
            } else if (left->type == 'D' && right->type == 'N') {
                type = 'D';
            } else if (op == "+" && left->type == 'N' && right->type == 'D') {
                type = 'D';
            } else if (op == "-" && left->type == 'D' && right->type == 'D') {
                type = 'N';
            } else {
                throw ParseError{e4expression};
            }
            left = binary(op, std::move(left), std::move(right), type, type == 'D' ? 8 : length);
        }
    }
    std::unique_ptr<ExprNode> parseMultiplicative()
    {
        // Loops to the left, so "8 / 4 / 2" is (8 / 4) / 2 = 1 and not 8 / (4 / 2) = 4.
        auto left = parseUnary();
        for (;;) {
            std::string op;
            if (accept("*"))
                op = "*";
            else if (accept("/"))
                op = "/";
            else
                return left;
            auto right = parseUnary();
            requireType(*left, 'N');
            requireType(*right, 'N');
            left = binary(op, std::move(left), std::move(right), 'N', 0);
        }
    }
    std::unique_ptr<ExprNode> parseUnary()
    {
        // A sign binds tighter than * and /, and a negative number becomes a Unary node over a
        // literal rather than a literal itself, which isConstant depends on.
        if (accept("-")) {
            Level level(*this);
            auto operand = parseUnary();
            requireType(*operand, 'N');
            auto node = make(ExprNode::Unary, "-", 'N', 0);
            node->args.push_back(std::move(operand));
            setDepth(*node);
            return node;
        }
        if (accept("+")) {
            Level level(*this);
            return parseUnary();
        }
        return parsePrimary();
    }
    static void requireType(const ExprNode& node, char type)
    {
        if (node.type != type)
            throw ParseError{e4expression};
    }

    std::unique_ptr<ExprNode> parsePrimary()
    {
        skipBlanks();
        if (pos_ >= src_.size())
            throw ParseError{e4expression};
        const char c = src_[pos_];
        if (c == '(') {
            ++pos_;
            auto inner = parseOr();
            if (!accept(")"))
                throw ParseError{e4expression};
            return inner;
        }
        if (c == '"' || c == '\'' || c == '[') {
            // The text runs to the first closing mark, with no escapes. A quote of one kind can be
            // included by delimiting with another, as in "it's" or [say "x"].
            const char close = c == '[' ? ']' : c;
            const size_t end = src_.find(close, pos_ + 1);
            if (end == std::string::npos)
                throw ParseError{e4expression};
            auto node = make(ExprNode::Literal, "", 'C', int(end - pos_ - 1));
            node->value.type = 'C';
            node->value.text = src_.substr(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            return node;
        }
        // A leading point starts a number only when a digit follows, so ".5" is a number while
        // ".T." goes on to the logical literals below.
        if (std::isdigit((unsigned char)c) || (c == '.' && pos_ + 1 < src_.size() && std::isdigit((unsigned char)src_[pos_ + 1]))) {
            size_t end = pos_;
            while (end < src_.size() && (std::isdigit((unsigned char)src_[end]) || src_[end] == '.'))
                ++end;
            auto node = make(ExprNode::Literal, "", 'N', 0);
            node->value.type = 'N';
            node->value.number = std::strtod(src_.substr(pos_, end - pos_).c_str(), nullptr);
            pos_ = end;
            return node;
        }
        if (accept(".T.") || accept(".Y.")) {
            auto node = make(ExprNode::Literal, "", 'L', 1);
            node->value.type = 'L';
            node->value.logical = true;
            return node;
        }
        if (accept(".F.") || accept(".N.")) {
            auto node = make(ExprNode::Literal, "", 'L', 1);
            node->value.type = 'L';
            return node;
        }
        if (!(std::isalpha((unsigned char)c) || c == '_'))
            throw ParseError{e4expression};
        size_t end = pos_;
        while (end < src_.size() && (std::isalnum((unsigned char)src_[end]) || src_[end] == '_'))
            ++end;
        std::string name = upperAscii(src_.substr(pos_, end - pos_));
        pos_ = end;
        if (accept("->")) {  // ALIAS->FIELD: only the table's own alias is known
            skipBlanks();
            size_t fieldEnd = pos_;
            while (fieldEnd < src_.size() && (std::isalnum((unsigned char)src_[fieldEnd]) || src_[fieldEnd] == '_'))
                ++fieldEnd;
            // The name before the arrow is replaced by the field name and plays no part in the
            // lookup, which uses this table's fields.
            name = upperAscii(src_.substr(pos_, fieldEnd - pos_));
            pos_ = fieldEnd;
            return fieldNode(name);
        }
        // A name followed by a bracket is a function even if a field has the same name; blanks may
        // stand between them.
        if (accept("("))
            return functionNode(name);
        return fieldNode(name);
    }

    // Finds the field by its upper-case name. An unknown name gives e4fieldName, while a known
    // field of a type that cannot be used gives e4expression.
    std::unique_ptr<ExprNode> fieldNode(const std::string& name)
    {
        for (size_t i = 0; i < data_->fields.size(); ++i) {
            const FIELD4& field = *data_->fields[i];
            if (field.name != name)
                continue;
            char type;
            switch (field.type) {
            case 'C': type = 'C'; break;
            case 'N': case 'F': type = 'N'; break;
            case 'D': type = 'D'; break;
            case 'L': type = 'L'; break;
            default: throw ParseError{e4expression};  // memo and binary fields make no keys
            }
            auto node = make(ExprNode::Field, name, type, type == 'C' ? int(field.len) : type == 'D' ? 8 : 0);
            // The position in data.fields is stored, not the field itself, so the order of the
            // fields must not change while the tree is in use.
            node->field = int(i);
            return node;
        }
        throw ParseError{e4fieldName};
    }

    // Called after the opening bracket has been consumed, and consumes the closing one. An empty
    // list is accepted here; functionNode checks the count.
    std::vector<std::unique_ptr<ExprNode>> arguments()
    {
        Level level(*this);
        std::vector<std::unique_ptr<ExprNode>> args;
        if (accept(")"))
            return args;
        for (;;) {
            args.push_back(parseOr());
            if (accept(")"))
                return args;
            if (!accept(","))
                throw ParseError{e4expression};
        }
    }
    // Only a bare number counts. "5 + 5" and "-5" are Binary and Unary nodes, so constantInt
    // returns the fallback for them.
    static bool isConstant(const ExprNode& node) { return node.kind == ExprNode::Literal && node.type == 'N'; }
    static int constantInt(const ExprNode& node, int fallback)
    {
        if (isConstant(node))
            return clampToInt(node.value.number, INT_MIN, INT_MAX);
        return fallback;
    }

    // Fixes a function's result type and width before any record is read. The arguments are parsed
    // first, so a syntax error inside them is reported ahead of an unknown function name.
    std::unique_ptr<ExprNode> functionNode(const std::string& name)
    {
        auto args = arguments();
        // Has to run before args is indexed in a branch; evalFunction also depends on these
        // counts.
        auto expect = [&](size_t low, size_t high) {
            if (args.size() < low || args.size() > high)
                throw ParseError{e4expression};
        };
        char type = 'C';
        int length = 0;
        if (name == "STR") {
            expect(1, 3);
            requireType(*args[0], 'N');
            for (size_t i = 1; i < args.size(); ++i)
                requireType(*args[i], 'N');
            // The width must be known without a record. STR(X, 8) declares 8; with no width, or
            // one that is not a bare number, 10 is declared.
            length = args.size() > 1 ? constantInt(*args[1], 10) : 10;
            // No field is wider than 254: a longer STR is a typing slip or a damaged tag.
            if (args.size() > 1 && isConstant(*args[1])
                && (args[1]->value.number < 1 || args[1]->value.number > kMaxTextLength))
                throw ParseError{e4exprLimit};
            if (args.size() > 2 && isConstant(*args[2])
                && (args[2]->value.number < 0 || args[2]->value.number > kMaxTextLength))
                throw ParseError{e4exprLimit};
        } else if (name == "UPPER" || name == "ALLTRIM") {
            expect(1, 1);
            requireType(*args[0], 'C');
            // ALLTRIM keeps the full width of its argument, because the trimmed length differs
            // from record to record.
            length = args[0]->length;
        } else if (name == "DTOS") {
            expect(1, 1);
            requireType(*args[0], 'D');
            length = 8;
        } else if (name == "IIF") {
            expect(3, 3);
            requireType(*args[0], 'L');
            if (args[1]->type != args[2]->type)
                throw ParseError{e4expression};
            type = args[1]->type;
            // The wider branch sets the width, and evalFunction pads the other one to it.
            length = std::max(args[1]->length, args[2]->length);
        } else if (name == "DELETED") {
            expect(0, 0);
            type = 'L';
            length = 1;
        } else if (name == "RECNO") {
            expect(0, 0);
            type = 'N';
        } else if (name == "LEFT") {
            expect(2, 2);
            requireType(*args[0], 'C');
            requireType(*args[1], 'N');
            // For a 20 wide NAME, LEFT(NAME, 5) declares 5 and LEFT(NAME, 30) declares 20. A count
            // that is not a bare number also declares the full 20, the most it can return.
            length = std::clamp(constantInt(*args[1], args[0]->length), 0, args[0]->length);
        } else if (name == "SUBSTR") {
            expect(2, 3);
            requireType(*args[0], 'C');
            requireType(*args[1], 'N');
            // Positions start at 1. For a 10 wide text, SUBSTR(X, 3) declares 10 - 3 + 1 = 8,
            // SUBSTR(X, 3, 5) declares 5 and SUBSTR(X, 12) declares 0. A start that is not a bare
            // number is taken as 1, which gives the widest possible result.
            const int start = std::max(1, constantInt(*args[1], 1));
            length = std::max(0, args[0]->length - start + 1);
            if (args.size() == 3) {
                requireType(*args[2], 'N');
                length = std::clamp(constantInt(*args[2], length), 0, length);
            }
        } else if (name == "CTOD") {
            expect(1, 1);
            requireType(*args[0], 'C');
            type = 'D';
            length = 8;
        } else if (name == "DESCEND") {
            expect(1, 1);
            type = args[0]->type;
            length = args[0]->length;
        } else {
            throw ParseError{e4unrecFunction};
        }
        auto node = make(ExprNode::Function, name, type, length);
        node->args = std::move(args);
        setDepth(*node);
        return node;
    }
};

// Fills with blanks or cuts to the width. A width of 0 or less leaves the text as it is.
std::string padded(std::string text, int length)
{
    if (length <= 0)
        return text;
    text.resize(size_t(length), ' ');
    return text;
}

// The shorter text is compared as if filled with blanks, so "AB" equals "AB  ". Bytes are compared
// unsigned, so characters above 127 sort after the ASCII ones on every platform.
int compareTexts(const std::string& a, const std::string& b)
{
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? (unsigned char)a[i] : ' ';
        const unsigned char y = i < b.size() ? (unsigned char)b[i] : ' ';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

// Reads day, month and year with any single character between them; "5/3/99" becomes 19990305.
// Text that does not yield all five parts gives 0, which DTOS writes as blanks.
long julianFromDdmmyy(const std::string& text)
{
    int day = 0, month = 0, year = 0;
    char sep1 = 0, sep2 = 0;
    if (std::sscanf(text.c_str(), " %d%c%d%c%d", &day, &sep1, &month, &sep2, &year) != 5)
        return 0;
    // 81 becomes 1981 and 80 becomes 2080; years of 100 and above are taken as written.
    if (year < 100) {
        // Two-digit years of the old data: above 80 belong to the 1900s.
        year += year > 80 ? 1900 : 2000;
    }
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", year, month, day);
    return julianFromDtos(buffer);
}

// Declared ahead because eval and evalFunction call each other.
XValue eval(const ExprNode& node, DATA4& data);

XValue evalFunction(const ExprNode& node, DATA4& data)
{
    XValue result;
    result.type = node.type;
    const std::string& name = node.op;
    if (name == "DELETED") {
        // The first byte of a DBF record is its deletion mark, '*' for a deleted record. An empty
        // buffer counts as not deleted.
        result.logical = !data.record.empty() && data.record[0] == '*';
        return result;
    }
    if (name == "RECNO") {
        result.number = double(data.recNo);
        return result;
    }
    if (name == "IIF") {
        const XValue condition = eval(*node.args[0], data);
        // Only the chosen branch is evaluated. Its text is padded so that whatever is joined after
        // it starts at the same column: IIF(L, "A", "BCD") yields "A  " when L is true.
        result = eval(*node.args[condition.logical ? 1 : 2], data);
        if (result.type == 'C')
            result.text = padded(result.text, node.length);
        return result;
    }
    // DELETED and RECNO have no first argument and IIF must not evaluate both branches, so these
    // three have to return before this line.
    const XValue a = eval(*node.args[0], data);
    if (name == "STR") {
        const int length = node.args.size() > 1 ? clampToInt(eval(*node.args[1], data).number, 0, kMaxTextLength) : 10;
        const int decimals = node.args.size() > 2 ? clampToInt(eval(*node.args[2], data).number, 0, kMaxTextLength) : 0;
        result.text = formatNumber(a.number, length, decimals);
    } else if (name == "UPPER") {
        // Field text is folded by the table's own code page, unlike names in the expression, which
        // go through upperAscii.
        const bool oem = isOemLanguageDriver(data.languageDriver);
        result.text = a.text;
        for (char& c : result.text)
            c = char(upperByte((unsigned char)c, oem));
    } else if (name == "ALLTRIM") {
        // Only blanks are trimmed. A text of nothing but blanks has no first character to find and
        // becomes empty.
        const size_t first = a.text.find_first_not_of(' ');
        const size_t last = a.text.find_last_not_of(' ');
        result.text = first == std::string::npos ? std::string() : a.text.substr(first, last - first + 1);
    } else if (name == "DTOS") {
        // An empty date gives eight blanks, so the text keeps its declared width and sorts before
        // the digits of real dates.
        result.text = a.number > 0 ? dtosFromJulian(long(a.number)) : std::string(8, ' ');
    } else if (name == "LEFT") {
        const int count = clampToInt(eval(*node.args[1], data).number, 0, INT_MAX);
        result.text = a.text.substr(0, std::min(a.text.size(), size_t(count)));
    } else if (name == "SUBSTR") {
        const int start = clampToInt(eval(*node.args[1], data).number, 1, INT_MAX);
        // Checked first because substr throws when its start lies beyond the end. For "ABCDE" with
        // start 2 and count 3, 4 characters remain, 3 are taken and the result is "BCD".
        if (size_t(start) > a.text.size()) {
            result.text.clear();
        } else {
            size_t count = a.text.size() - size_t(start) + 1;
            if (node.args.size() == 3)
                count = std::min(count, size_t(clampToInt(eval(*node.args[2], data).number, 0, INT_MAX)));
            result.text = a.text.substr(size_t(start) - 1, count);
        }
    } else if (name == "CTOD") {
        result.number = double(julianFromDdmmyy(a.text));
    } else if (name == "DESCEND") {
        // Reverses the sort order while keeping the type. 'A' (65) becomes 190 and 'B' (66)
        // becomes 189, so B now comes first; numbers and dates change sign.
        result = a;
        if (a.type == 'C') {
            for (char& c : result.text)
                c = char(255 - (unsigned char)c);
        } else if (a.type == 'L') {
            result.logical = !a.logical;
        } else {
            result.number = -a.number;
        }
    }
    return result;
}

XValue eval(const ExprNode& node, DATA4& data)
{
    switch (node.kind) {
    case ExprNode::Literal:
        return node.value;
    case ExprNode::Field:
        return fieldValue(*data.fields[size_t(node.field)]);
    case ExprNode::Function:
        return evalFunction(node, data);
    case ExprNode::Unary: {
        XValue value = eval(*node.args[0], data);
        // The parser makes just two unary operators, "-" on numbers and .NOT. on logicals.
        if (node.op == "-")
            value.number = -value.number;
        else
            value.logical = !value.logical;
        return value;
    }
    case ExprNode::Binary:
        break;
    }
    const std::string& op = node.op;
    if (op == ".AND.") {
        XValue result;
        result.type = 'L';
        // The right side is evaluated only when the left side is true; .OR. below likewise skips
        // it when the left side is true.
        result.logical = eval(*node.args[0], data).logical && eval(*node.args[1], data).logical;
        return result;
    }
    if (op == ".OR.") {
        XValue result;
        result.type = 'L';
        result.logical = eval(*node.args[0], data).logical || eval(*node.args[1], data).logical;
        return result;
    }
    const XValue a = eval(*node.args[0], data);
    const XValue b = eval(*node.args[1], data);
    XValue result;
    result.type = node.type;
    // .AND. and .OR. have returned already and arithmetic never has type L, so what enters here is
    // a comparison.
    if (node.type == 'L' && op != "+" && op != "-") {
        int order = 0;
        if (a.type == 'C') {
            if (op == "$") {
                // True when the left text occurs inside the right one. Blanks count, so a padded
                // field on the left must be found with its trailing blanks.
                result.logical = b.text.find(a.text) != std::string::npos;
                return result;
            }
            if (op == "=") {
                // Not exact: the left side is compared over the right side's length.
                result.logical = compareTexts(padded(a.text.substr(0, std::min(a.text.size(), b.text.size())), int(b.text.size())), b.text) == 0;
                return result;
            }
            order = compareTexts(a.text, b.text);
        } else if (a.type == 'L') {
            order = int(a.logical) - int(b.logical);
        } else {
            order = a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
        }
        if (op == "=" || op == "==")
            result.logical = order == 0;
        else if (op == "<>")
            result.logical = order != 0;
        else if (op == "<")
            result.logical = order < 0;
        else if (op == "<=")
            result.logical = order <= 0;
        else if (op == ">")
            result.logical = order > 0;
        else
            result.logical = order >= 0;
        return result;
    }
    if (node.type == 'C') {
        result.text = a.text + b.text;
        return result;
    }
    if (op == "+")
        result.number = a.number + b.number;
    else if (op == "-")
        result.number = a.number - b.number;
    else if (op == "*")
        result.number = a.number * b.number;
    else
        result.number = b.number == 0 ? 0 : a.number / b.number;
    return result;
}

}  // namespace

// On failure returns null with the error code set; on success error is 0. The result keeps the
// table pointer, so the table must outlive it.
std::unique_ptr<EXPR4> parseExpression(DATA4* data, const std::string& source, int& error)
{
    error = 0;
    auto expr = std::make_unique<EXPR4>();
    expr->data = data;
    expr->source = source;
    try {
        Parser parser(data, expr->source);
        expr->root = parser.parseAll();
    } catch (const ParseError& failure) {
        error = failure.code;
        return nullptr;
    }
    return expr;
}

// Reads the table's current record, so the caller must have positioned it first. Text is brought
// to the declared width here: ALLTRIM over a 10 wide field holding "SMITH" comes back as "SMITH"
// and five blanks.
XValue evaluate(const EXPR4& expr)
{
    XValue value = eval(*expr.root, *expr.data);
    if (value.type == 'C')
        value.text = padded(value.text, expr.root->length);
    return value;
}

// The width applies to text only. "F" sorts before "T", the same order eval uses for logicals;
// numbers and dates share the sortable form of a double.
std::string keyOf(const XValue& value, int length)
{
    switch (value.type) {
    case 'C':
        return padded(value.text, length);
    case 'L':
        return value.logical ? "T" : "F";
    default:
        return sortableDouble(value.number);
    }
}

// The limits are tested before the cast, because converting a double outside the range of int is
// undefined. NaN gives the low limit; fractions are cut towards zero, so 2.9 becomes 2.
int clampToInt(double value, int low, int high)
{
    if (std::isnan(value) || value <= double(low))
        return low;
    if (value >= double(high))
        return high;
    return int(value);
}

// Right-aligns the number in exactly length characters: 12.5 with length 8 and 2 decimals gives
// three blanks and "12.50". A value that does not fit, or is not finite, fills the field with
// asterisks instead of losing digits.
std::string formatNumber(double value, int length, int decimals)
{
    if (length <= 0)
        return std::string();
    decimals = std::clamp(decimals, 0, length);
    if (!std::isfinite(value))
        return std::string(size_t(length), '*');
    // Sized for the text it will hold: a wide field or a large number never runs past it.
    std::string text(size_t(std::max(length, 320 + decimals)), '\0');
    // to_chars ignores the locale, so the decimal separator is a point on every machine and keys
    // do not depend on regional settings.
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, decimals);
    if (error != std::errc() || end - text.data() > length)
        return std::string(size_t(length), '*');
    text.resize(size_t(end - text.data()));
    text.insert(0, size_t(length) - text.size(), ' ');
    // Only blanks, zeros, a point and a minus sign are present, so the written value is zero:
    // -0.001 with length 6 and 2 decimals changes from " -0.00" to "  0.00". The sign becomes a
    // blank, which keeps the length.
    if (text.find_first_not_of(" -0.") == std::string::npos && text.find('-') != std::string::npos) {
        // A negative value that rounds to zero is written without its sign.
        const size_t minus = text.find('-');
        text[minus] = ' ';
    }
    return text;
}

}  // namespace cbengine

// Defined here, where ExprNode is a complete type, as destroying the root deletes the whole node
// tree.
EXPR4::EXPR4() = default;
EXPR4::~EXPR4() = default;
