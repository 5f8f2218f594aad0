#pragma once

// The xBase expressions of keys and filters: fields, literals, + - * /, comparisons,
// .AND. .OR. .NOT., and only the functions STR, UPPER, DTOS, IIF, DELETED, RECNO, LEFT,
// SUBSTR, ALLTRIM, CTOD and DESCEND. Anything else is refused when parsed, so a condition
// typed by a user can never reach further than these.

#include "EngineInternals.h"

#include <memory>
#include <string>
#include <vector>

namespace cbengine {

struct ExprNode {
    enum Kind { Literal, Field, Unary, Binary, Function } kind = Literal;
    std::string op;  // operator or function name
    XValue value;    // literal
    int field = -1;  // index into the table's fields
    std::vector<std::unique_ptr<ExprNode>> args;
    char type = 'C';
    int length = 0;  // width of a C result (keys are padded to it)
    int depth = 1;   // levels of the tree below and including this node
};

// Limits of what an expression may ask: deeper trees or longer results are refused when
// parsed, so neither a typed filter nor a tag from an old index file can exhaust the stack or
// the memory.
constexpr int kMaxExpressionDepth = 64;
constexpr int kMaxTextLength = 254;

// A number as a count or length, clamped into [low, high] (NaN gives low): never wrapped.
int clampToInt(double value, int low, int high);

// The parsed expression on `data`, or null with `error` set (e4expression, e4unrecFunction,
// e4fieldName).
std::unique_ptr<EXPR4> parseExpression(DATA4* data, const std::string& source, int& error);

// The value for the table's current record buffer.
XValue evaluate(const EXPR4& expr);

// The index key of a value: C padded or cut to `length`; N and D as sortable doubles;
// L as "T" or "F".
std::string keyOf(const XValue& value, int length);

// A number as STR(value, length, decimals) writes it: right-aligned, "*" when it does not fit.
std::string formatNumber(double value, int length, int decimals);

}  // namespace cbengine
