#pragma once

// Values as the engine sessions and the in-memory tables exchange them: which variants are
// whole numbers or money, the date-time text that SQLite keeps, and the values of a row
// read ahead by a query.

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <new>

// True for a variant of one of Qt's integer types (not for Bool).
bool IsWholeNumber(const QVariant& parValue);

bool IsMoney(const QVariant& parValue);

// True for a value that every engine stores as NULL: no value, a null one, or a date, time or
// moment that is not valid (an empty date field gives one).
bool IsNullForEngine(const QVariant& parValue);

// "yyyy-MM-dd HH:mm:ss.zzz", as SQLite keeps a timestamp.
QString SqliteDateTimeText(const QDateTime& parValue);
// That text, or ISO 8601 with or without milliseconds; an invalid value for any other.
QDateTime SqliteDateTimeFromText(const QString& parText);

// The value of column parIndex (already checked) of the row a query has read; raises
// DbEngineError when there is no current row.
QVariant CurrentRowValue(const QVariantList& parRow, int parIndex);
// The whole row a query has read (shared, not copied), with the same check.
QVariantList CurrentRow(const QVariantList& parRow, int parFieldCount);
// The same row's values moved into values made at parValues, parCount of them (NULL past
// its last), as DbQuery::NextInto makes them; the row is left empty, its room kept for the next one.
void TakeCurrentRow(QVariantList& parRow, int parFieldCount, QVariant* parValues, int parCount);

// Makes parCount values at parValues, as DbQuery::NextInto makes them: the first parDecoded
// of them from parDecode(column), NULL past those. If one cannot be made, those made before
// it go and the error rises.
template <typename tDecode>
void MakeRowValues(QVariant* parValues, int parCount, int parDecoded, tDecode parDecode)
{
    int made = 0;
    try {
        for (; made < parDecoded; ++made)
            new (parValues + made) QVariant(parDecode(made));
    } catch (...) {
        std::destroy_n(parValues, made);
        throw;
    }
    for (int i = parDecoded; i < parCount; ++i)
        new (parValues + i) QVariant();
}
