#pragma once

// A parser with a few variables of each type, and helpers that compile, evaluate and
// catch the engine's errors.

#include "Llistats.Motor.Avaluador.XprParser.h"
#include "Printers.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <ostream>

// The value of a node as a variant of its own type.
inline QVariant XprValue(const TConstant& parValue)
{
    switch (parValue.ResultType()) {
    case rdtDouble:
        return parValue.DoubleResult();
    case rdtInteger:
        return parValue.IntegerResult();
    case rdtBoolean:
        return parValue.BooleanResult();
    case rdtString:
        return parValue.StringResult();
    }
    return {};
}

// An expected value and the data type it must come with.
struct XprExpected {
    TXprDataType Type;
    QVariant Value;
};

inline XprExpected Real(double v) { return {rdtDouble, v}; }
inline XprExpected Int(qint32 v) { return {rdtInteger, v}; }
inline XprExpected Bool(bool v) { return {rdtBoolean, v}; }
inline XprExpected Text(const QString& v) { return {rdtString, v}; }

inline void ExpectValue(const TConstant& parActual, const XprExpected& parExpected, const QString& parContext)
{
    ASSERT_EQ(parActual.ResultType(), parExpected.Type) << parContext.toStdString();
    const QVariant actual = XprValue(parActual);
    if (parExpected.Type == rdtDouble)
        EXPECT_DOUBLE_EQ(actual.toDouble(), parExpected.Value.toDouble()) << parContext.toStdString();
    else
        EXPECT_EQ(actual, parExpected.Value) << parContext.toStdString();
}

class XprParserFixture : public ::testing::Test {
protected:
    XprParserFixture()
    {
        A = Parser.CreateVariable("A", "", 0);
        B = Parser.CreateVariable("B", "", 0);
        C = Parser.CreateVariable("C", "", 0);
        X = Parser.CreateVariable("X", "", 0.0);
        Y = Parser.CreateVariable("Y", "", 0.0);
        P = Parser.CreateVariable("P", "", false);
        Q = Parser.CreateVariable("Q", "", false);
        S = Parser.CreateVariable("S", "", QString());
        T = Parser.CreateVariable("T", "", QString());
    }

    // Compiles, evaluates and returns the tree.
    TExpression* Evaluate(const QString& parFormula)
    {
        QString text = parFormula;
        TExpression* tree = Parser.GetExpressions(Parser.Compile(text));
        tree->Evaluate();
        return tree;
    }

    QString Normalised(const QString& parFormula)
    {
        QString text = parFormula;
        Parser.Compile(text);
        return text;
    }

    // The message of the error that compiling and evaluating raise; empty when none.
    QString ErrorOf(const QString& parFormula)
    {
        try {
            Evaluate(parFormula);
        } catch (const EXprError& error) {
            return error.Missatge();
        }
        return QString();
    }

    TXprParser Parser;
    TIntegerVariable *A, *B, *C;
    TRealVariable *X, *Y;
    TBooleanVariable *P, *Q;
    TStringVariable *S, *T;
};
