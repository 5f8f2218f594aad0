#pragma once

// The rows the search window's plain grid keeps ("/DBGRIDVCL"): that grid reads every row of its
// SELECT into the client, so the caller's conditions and the typed value are applied to the rows
// read, the way the database grid's SQL applies them, and no typed text ever reaches the SQL.

#include "DBGridSQL.h"

#include <QStringList>

// Whether a row (its fields' texts, by field) meets the conditions: all of them joined by the
// first one's operator; conditions on fields the row does not hold are left out. Text compares
// without case and without trailing blanks; values that both read as numbers compare as numbers.
bool FilaCompleixCondicions(const QStringList& parCamps, const QStringList& parValors,
                            const QList<tM72ConficioFiltreBusca>& parCondicions);

// A typed value against a field's text: with "*" a pattern ("*" any run, "?" one character),
// without it the text begins with the value; without case.
bool CoincideixTextTeclejat(const QString& parValor, const QString& parTeclejat);
