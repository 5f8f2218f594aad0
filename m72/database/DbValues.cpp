#include "DbValues.h"

#include "DbConnection.h"
#include "Money.h"

#include <algorithm>
#include <new>

namespace {

const QString cSqliteDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

}  // namespace

bool IsWholeNumber(const QVariant& parValue)
{
    switch (parValue.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool IsMoney(const QVariant& parValue)
{
    return parValue.metaType() == QMetaType::fromType<Money>();
}

bool IsNullForEngine(const QVariant& parValue)
{
    if (!parValue.isValid() || parValue.isNull())
        return true;
    switch (parValue.typeId()) {
    case QMetaType::QDate:
        return !parValue.toDate().isValid();
    case QMetaType::QTime:
        return !parValue.toTime().isValid();
    case QMetaType::QDateTime:
        return !parValue.toDateTime().isValid();
    default:
        return false;
    }
}

QString SqliteDateTimeText(const QDateTime& parValue)
{
    return parValue.toString(cSqliteDateTimeFormat);
}

QDateTime SqliteDateTimeFromText(const QString& parText)
{
    QDateTime dateTime = QDateTime::fromString(parText, cSqliteDateTimeFormat);
    if (!dateTime.isValid())
        dateTime = QDateTime::fromString(parText, Qt::ISODateWithMs);
    return dateTime;
}

QVariant CurrentRowValue(const QVariantList& parRow, int parIndex)
{
    if (parRow.isEmpty())
        throw DbEngineError(ekOther, 0, QStringLiteral("No hay ninguna fila actual"));
    return parRow.at(parIndex);
}

QVariantList CurrentRow(const QVariantList& parRow, int parFieldCount)
{
    if (parRow.isEmpty() && parFieldCount > 0)
        throw DbEngineError(ekOther, 0, QStringLiteral("No hay ninguna fila actual"));
    return parRow;
}

void TakeCurrentRow(QVariantList& parRow, int parFieldCount, QVariant* parValues, int parCount)
{
    if (parRow.isEmpty() && parFieldCount > 0)
        throw DbEngineError(ekOther, 0, QStringLiteral("No hay ninguna fila actual"));
    const int moved = std::min(parCount, int(parRow.size()));
    QVariant* values = parRow.data();
    for (int i = 0; i < moved; ++i)
        new (parValues + i) QVariant(std::move(values[i]));
    for (int i = moved; i < parCount; ++i)
        new (parValues + i) QVariant();
    parRow.clear();
}
