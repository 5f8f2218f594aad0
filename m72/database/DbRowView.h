#pragma once

// A query's rows read column by column as the engine's client library left them (MariaDB's
// bound buffers, Firebird's output descriptor), for a reader that asks a few typed values of
// every row: no QVariant is made for a column it does not ask, nor for one it asks as its type.

#include "DbConnection.h"
#include "Money.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QVariant>

#include <memory>
#include <optional>
#include <span>
#include <vector>

// A column's value of the current row as a whole number or an amount, read among many at once.
struct DbCell {
    enum Kind : quint8 { Null, Integer, Amount, Other };
    Kind Is = Null;
    qint64 Value = 0;  // the whole number, or the amount's units (Money)
};

class DbRowView {
public:
    // The query's rows from its next one on. Once made, the query is walked through the view
    // only (its own Next and Value are not called while the view is used). Engines without a
    // reading of their own are read through the query's values.
    static std::unique_ptr<DbRowView> Of(DbQuery& parQuery);

    virtual ~DbRowView() = default;
    DbRowView(const DbRowView&) = delete;
    DbRowView& operator=(const DbRowView&) = delete;

    DbQuery& Query() const { return fQuery; }
    int Count() const { return fCount; }

    // Moves to the next row (the first on the first call); false at the end. The values asked
    // are good until the next call.
    virtual bool Next() = 0;

    // The column's value exactly as the query's Value gives it (checked index).
    virtual QVariant Value(int parColumn) const = 0;

    // Each of these gives the value where Value gives one of its type, and nothing else (NULL
    // included): a whole number (qint64), an amount (Money: a decimal of up to four places), a
    // text's UTF-8 bytes as they decode to Value's QString (CHAR without its filling blanks),
    // binary bytes (QByteArray), a date (QDate).
    virtual bool IsNull(int parColumn) const { return !Value(parColumn).isValid(); }
    virtual std::optional<qint64> Integer(int parColumn) const { return IntegerOf(Value(parColumn)); }
    virtual std::optional<Money> Amount(int parColumn) const { return AmountOf(Value(parColumn)); }
    virtual std::optional<QByteArrayView> Utf8(int parColumn) const { return Utf8Of(parColumn, Value(parColumn)); }
    virtual std::optional<QByteArrayView> Bytes(int parColumn) const { return BytesOf(parColumn, Value(parColumn)); }
    virtual std::optional<QDate> Date(int parColumn) const { return DateOf(Value(parColumn)); }
    // The cell of each column at parCells[column], as IsNull, Integer and Amount tell it (Other
    // for a value of another kind), for a reader that asks many numbers of every row.
    virtual void Cells(std::span<const int> parColumns, DbCell* parCells) const;

protected:
    explicit DbRowView(DbQuery& parQuery);

    // Raises DbEngineError for a column the result lacks.
    void CheckColumn(int parColumn) const
    {
        if (unsigned(parColumn) >= unsigned(fCount))
            RaiseColumn(parColumn);
    }

    // The typed readings of a value made already.
    static std::optional<qint64> IntegerOf(const QVariant& parValue);
    static std::optional<Money> AmountOf(const QVariant& parValue);
    static std::optional<QDate> DateOf(const QVariant& parValue);
    // One cell read through IsNull, Integer and Amount.
    DbCell CellOf(int parColumn) const;
    // Bytes kept for the column until it is asked again.
    std::optional<QByteArrayView> Utf8Of(int parColumn, const QVariant& parValue) const;
    std::optional<QByteArrayView> BytesOf(int parColumn, const QVariant& parValue) const;
    QByteArrayView Kept(int parColumn, QByteArray parBytes) const;

private:
    [[noreturn]] static void RaiseColumn(int parColumn);

    DbQuery& fQuery;
    int fCount;
    mutable std::vector<QByteArray> fKept;
};

// The engines' own views; null for a query of another engine (or one its view cannot read).
std::unique_ptr<DbRowView> MariaDbRowView(DbQuery& parQuery);
std::unique_ptr<DbRowView> FirebirdRowView(DbQuery& parQuery);
