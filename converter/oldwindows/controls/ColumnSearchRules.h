#pragma once

// The rules of the grid's column search and replace that need no window: quoted dates of a
// condition rewritten for the evaluator, which values a field may take, a replacement typed as a
// percentage or as a plain text, and what a typed search value asks for.

#include "ValorAval.h"

#include <QChar>
#include <QString>

// Every quoted date dd/mm/yy or dd/mm/yyyy (single or double quotes, scanning from the fourth
// character) that is a valid date and is not already inside "CTOD(" is wrapped in "CTOD(...)".
QString ConverteixDatesCondicio(const QString& parCondicio);

// Whether a value of the evaluator may be stored in a field of the engine's type letter: numbers
// in text and numeric fields, dates in date fields, Booleans in logical ones, texts in text
// fields; nothing in memos.
bool CompatibleTipusValor(QChar parTipusCamp, TTipusVariant parTipusValor);

// A replacement typed as a signed percentage ("+" or "-", digits with at most one decimal
// separator, "%" at the end, blanks ignored) on a money field: the formula that raises or lowers
// the field by it, "(F* (1+(p)/100))"; empty when the text is no percentage.
QString FormulaPercentatge(const QString& parCamp, const QString& parText);

// A replacement for a text field that the evaluator cannot read, taken as a literal: a single
// quote added in front and at the end where missing; an empty replacement is the empty literal.
QString LiteralSubstitucio(const QString& parText);

