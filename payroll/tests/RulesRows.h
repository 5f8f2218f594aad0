#pragma once

// Rows of the rule tests: a payroll row held in memory, written as a list of fields.

#include "M72.Defs.Errors.h"
#include "Money.h"
#include "PY.CalculIRPF.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <utility>

inline tFilaPYMemoria Fila(std::initializer_list<std::pair<const char*, QVariant>> parCamps)
{
    tFilaPYMemoria fila;
    for (const auto& [camp, valor] : parCamps)
        fila.Valors.insert(QString::fromLatin1(camp), valor);
    return fila;
}

inline Money M(const char* parText)
{
    return Money::fromString(QString::fromLatin1(parText));
}

// An amount as a row value.
inline QVariant V(const char* parText)
{
    return M(parText).toVariant();
}

inline QDate D(int parDia, int parMes, int parAny)
{
    return QDate(parAny, parMes, parDia);
}

// The Spanish message of the EM72Error the call raises; a failure when it raises none.
inline QString MissatgeError(const std::function<void()>& parCrida)
{
    try {
        parCrida();
    } catch (const EM72Error& error) {
        return error.Missatge();
    }
    ADD_FAILURE() << "no error raised";
    return {};
}
