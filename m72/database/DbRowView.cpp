/*
 * Gives typed access to a query's current row, through an engine's own view when it has one and
 * through QVariants otherwise. Of chooses the view; the reader then alternates Next with the typed
 * questions. The base class answers those from Value by checking the exact type, without
 * converting, and keeps text and binary bytes in one slot per column.
 */
#include "DbRowView.h"

#include "DbValues.h"

#include <QMetaType>

#include <memory>

namespace {

// Any engine: each row's values made by the query, read as they stand.
class VariantRowView final : public DbRowView {
public:
    explicit VariantRowView(DbQuery& parQuery) : DbRowView(parQuery), fValues(std::size_t(Count())) {}

    bool Next() override
    {
        // The values are made in place by the query; the list holds values again whatever happens.
        QVariant* values = fValues.data();
        const int count = int(fValues.size());
        // NextInto builds its values in raw memory, so the old ones are destroyed first. When it
        // returns false or throws, it must have left none alive: empty values are then built in
        // their place, because the vector will destroy them all later.
        std::destroy_n(values, count);
        bool read = false;
        try {
            read = Query().NextInto(values, count);
        } catch (...) {
            std::uninitialized_value_construct_n(values, count);
            throw;
        }
        if (!read)
            std::uninitialized_value_construct_n(values, count);
        return read;
    }

    QVariant Value(int parColumn) const override
    {
        CheckColumn(parColumn);
        return fValues[std::size_t(parColumn)];
    }

private:
    // Every value made again in its place for each row.
    std::vector<QVariant> fValues;
};

}  // namespace

std::unique_ptr<DbRowView> DbRowView::Of(DbQuery& parQuery)
{
    // Each engine's view answers null for a query that is not its own, which passes the choice on
    // to the next.
    if (auto view = MariaDbRowView(parQuery))
        return view;
    if (auto view = FirebirdRowView(parQuery))
        return view;
    return std::make_unique<VariantRowView>(parQuery);
}

DbRowView::DbRowView(DbQuery& parQuery) : fQuery(parQuery), fCount(parQuery.FieldCount()), fKept(std::size_t(fCount)) {}

void DbRowView::Cells(std::span<const int> parColumns, DbCell* parCells) const
{
    // Cells are placed by column number, not by order of asking: columns 2 and 5 fill parCells[2]
    // and parCells[5], so the array needs at least six places. The others are left untouched.
    for (const int column : parColumns)
        parCells[column] = CellOf(column);
}

DbCell DbRowView::CellOf(int parColumn) const
{
    if (IsNull(parColumn))
        return {};
    if (const std::optional<qint64> integer = Integer(parColumn))
        return {DbCell::Integer, *integer};
    if (const std::optional<Money> amount = Amount(parColumn))
        return {DbCell::Amount, amount->units()};
    return {DbCell::Other, 0};
}

void DbRowView::RaiseColumn(int parColumn)
{
    throw DbEngineError(ekOther, 0, QStringLiteral("Columna %1 fuera de rango").arg(parColumn));
}

std::optional<qint64> DbRowView::IntegerOf(const QVariant& parValue)
{
    // Only a 64-bit integer counts; an int or a double gives nothing, even when its value is
    // whole.
    if (parValue.typeId() != QMetaType::LongLong)
        return std::nullopt;
    return *static_cast<const qlonglong*>(parValue.constData());
}

std::optional<Money> DbRowView::AmountOf(const QVariant& parValue)
{
    if (!IsMoney(parValue))
        return std::nullopt;
    return *static_cast<const Money*>(parValue.constData());
}

std::optional<QDate> DbRowView::DateOf(const QVariant& parValue)
{
    if (parValue.typeId() != QMetaType::QDate)
        return std::nullopt;
    return parValue.toDate();
}

std::optional<QByteArrayView> DbRowView::Utf8Of(int parColumn, const QVariant& parValue) const
{
    if (parValue.typeId() != QMetaType::QString)
        return std::nullopt;
    return Kept(parColumn, parValue.toString().toUtf8());
}

std::optional<QByteArrayView> DbRowView::BytesOf(int parColumn, const QVariant& parValue) const
{
    if (parValue.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    return Kept(parColumn, parValue.toByteArray());
}

QByteArrayView DbRowView::Kept(int parColumn, QByteArray parBytes) const
{
    // Replaces the column's earlier bytes, so a view obtained before for the same column, as text
    // or as binary, stops being valid.
    QByteArray& kept = fKept[std::size_t(parColumn)];
    kept = std::move(parBytes);
    return QByteArrayView(kept);
}
