#pragma once

// What an insert of the table component need not read back: the values it sent where the
// engine keeps them as sent, and the fields that no BEFORE INSERT trigger of the table can
// change. The rest comes back with the insert itself.

#include "DbConnection.h"
#include "M72.BD.Driver.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The value that a query would read back after parValor was stored in a column of that type;
// none where the engine may keep something else (a conversion of its own, a text longer than
// the column, a kind or a value not known here), so that the insert reads it back instead.
std::optional<QVariant> ValorDesat(const DbColumnType& parTipus, const QVariant& parValor, tM72Engine parEngine);

// The fields (upper case) that the BEFORE INSERT triggers of table parTaula name as NEW.<field>,
// which are the only ones they can change; none when that cannot be told (an engine whose
// triggers are not read here, a table not found by that name, a view, whose tables' triggers
// run too, a trigger without source).
std::optional<QStringList> CampsDelsTriggersDInsercio(DbConnection& parConnexio, tM72Engine parEngine,
                                                       const QString& parTaula);

// The defaults of table parTaula's columns (upper case) on MariaDB that are a plain literal: NULL
// (an invalid QVariant), a whole number (qint64), a number with decimals (Money) or a quoted text
// without quotes or escapes in it (QString). A column whose default is an expression, or has none,
// is left out; so is every column on another engine.
QHash<QString, QVariant> DefectesLiteralsMariaDb(DbConnection& parConnexio, tM72Engine parEngine,
                                                 const QString& parTaula);
