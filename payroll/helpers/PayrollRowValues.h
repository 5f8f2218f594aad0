#pragma once

// Typed readings of a payroll row's fields: a null value (or a field the row lacks) reads as
// 0, an empty text or no date, never as an error.

#include "Money.h"
#include "PY.CalculIRPF.h"

#include <QDate>
#include <QString>

// The text as stored, blanks kept.
QString TexteCampPY(const tFilaPY& parFila, const QString& parCamp);
// A whole number; an amount is rounded to units, a text read with its blanks trimmed.
int EnterCampPY(const tFilaPY& parFila, const QString& parCamp);
Money MonedaCampPY(const tFilaPY& parFila, const QString& parCamp);
// No date for null and for the old day zero (30/12/1899): the fields' "not set".
QDate DataCampPY(const tFilaPY& parFila, const QString& parCamp);

// The field name of a numbered family: ("C_PEFPA", 3) is "C_PEFPA3".
QString CampNumeratPY(const char* parPrefix, int parN);
// The same name in Latin-1, kept for the thread: the same text at the same address on every
// call with that prefix and number.
const char* NomCampNumeratPY(const char* parPrefix, int parN);
