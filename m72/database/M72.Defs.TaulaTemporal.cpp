#include "M72.Defs.TaulaTemporal.h"

#include "DbValues.h"
#include "M72.Defs.Errors.h"
#include "Money.h"
#include "SqliteSession.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QString QuotedName(const QString& parName)
{
    QString quoted = parName;
    quoted.replace('"', QLatin1String("\"\""));
    return '"' + quoted + '"';
}

QString DeclaredType(const MemoryField& parCamp)
{
    switch (parCamp.Kind) {
    case MemoryFieldKind::String:
        return parCamp.Longitud > 0 ? QStringLiteral("VARCHAR(%1)").arg(parCamp.Longitud)
                                    : QStringLiteral("VARCHAR");
    case MemoryFieldKind::Integer:
        return QStringLiteral("INTEGER");
    case MemoryFieldKind::LargeInt:
        return QStringLiteral("BIGINT");
    case MemoryFieldKind::Currency:
        return QStringLiteral("MONEY");
    case MemoryFieldKind::Memo:
        return QStringLiteral("TEXT");
    case MemoryFieldKind::Date:
        return QStringLiteral("DATE");
    case MemoryFieldKind::Time:
        return QStringLiteral("TIME");
    case MemoryFieldKind::DateTime:
        return QStringLiteral("TIMESTAMP");
    case MemoryFieldKind::Boolean:
        return QStringLiteral("BOOLEAN");
    }
    return QStringLiteral("VARCHAR");
}

QString CreateTableSQL(const QString& parNom, const std::vector<MemoryField>& parCamps)
{
    QStringList columns;
    for (const MemoryField& camp : parCamps)
        columns.append(QuotedName(camp.Nom) + ' ' + DeclaredType(camp));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(QuotedName(parNom), columns.join(QLatin1String(", ")));
}

// ---- Values into fields

[[noreturn]] void RaiseNotConverted(const QVariant& parValue)
{
    throw EConvertError(QStringLiteral("El valor '%1' no es válido para el campo").arg(parValue.toString()));
}

// A whole number, halves away from zero as every rounding of the program.
qint64 ToInteger(const QVariant& parValue)
{
    if (IsWholeNumber(parValue))
        return parValue.toLongLong();
    if (parValue.typeId() == QMetaType::Bool)
        return parValue.toBool() ? 1 : 0;
    if (IsMoney(parValue))
        return parValue.value<Money>().roundedTo(0).units() / Money::UnitsPerWhole;
    if (parValue.typeId() == QMetaType::Double || parValue.typeId() == QMetaType::Float) {
        const double value = std::round(parValue.toDouble());
        if (!std::isfinite(value) || std::abs(value) >= 9.2e18)
            RaiseNotConverted(parValue);
        return qint64(value);
    }
    if (parValue.typeId() == QMetaType::QString) {
        const QString text = parValue.toString().trimmed();
        bool ok = false;
        const qint64 value = text.toLongLong(&ok);
        if (ok)
            return value;
        if (const std::optional<Money> amount = Money::tryFromString(text))
            return amount->roundedTo(0).units() / Money::UnitsPerWhole;
    }
    RaiseNotConverted(parValue);
}

Money ToMoney(const QVariant& parValue)
{
    try {
        if (parValue.typeId() == QMetaType::QString)
            return Money::fromString(parValue.toString().trimmed());
        return Money::fromVariant(parValue);
    } catch (const EConvertError&) {
    } catch (const EMoneyError&) {
    }
    RaiseNotConverted(parValue);
}

QString ToText(const QVariant& parValue)
{
    if (IsMoney(parValue))
        return parValue.value<Money>().toString();
    if (!parValue.canConvert<QString>())
        RaiseNotConverted(parValue);
    return parValue.toString();
}

QDate ToDate(const QVariant& parValue)
{
    QDate date;
    if (parValue.typeId() == QMetaType::QDate)
        date = parValue.toDate();
    else if (parValue.typeId() == QMetaType::QDateTime)
        date = parValue.toDateTime().date();
    else if (parValue.typeId() == QMetaType::QString)
        date = QDate::fromString(parValue.toString().trimmed(), Qt::ISODate);
    if (!date.isValid())
        RaiseNotConverted(parValue);
    return date;
}

QTime ToTime(const QVariant& parValue)
{
    QTime time;
    if (parValue.typeId() == QMetaType::QTime)
        time = parValue.toTime();
    else if (parValue.typeId() == QMetaType::QDateTime)
        time = parValue.toDateTime().time();
    else if (parValue.typeId() == QMetaType::QString)
        time = QTime::fromString(parValue.toString().trimmed(), Qt::ISODateWithMs);
    if (!time.isValid())
        RaiseNotConverted(parValue);
    return time;
}

QDateTime ToDateTime(const QVariant& parValue)
{
    QDateTime dateTime;
    if (parValue.typeId() == QMetaType::QDateTime)
        dateTime = parValue.toDateTime();
    else if (parValue.typeId() == QMetaType::QDate)
        dateTime = parValue.toDate().startOfDay();
    else if (parValue.typeId() == QMetaType::QString)
        dateTime = SqliteDateTimeFromText(parValue.toString().trimmed());
    if (!dateTime.isValid())
        RaiseNotConverted(parValue);
    return dateTime;
}

bool ToBoolean(const QVariant& parValue)
{
    if (parValue.typeId() == QMetaType::Bool)
        return parValue.toBool();
    if (IsWholeNumber(parValue))
        return parValue.toLongLong() != 0;
    if (parValue.typeId() == QMetaType::QString) {
        // Stored yes/no fields hold "S" and "N".
        const QString text = parValue.toString().trimmed().toUpper();
        if (text == QLatin1String("S") || text == QLatin1String("TRUE") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("N") || text == QLatin1String("FALSE") || text == QLatin1String("0"))
            return false;
    }
    RaiseNotConverted(parValue);
}

QVariant ToFieldValue(MemoryFieldKind parKind, const QVariant& parValue)
{
    if (!parValue.isValid() || parValue.isNull())
        return QVariant();
    switch (parKind) {
    case MemoryFieldKind::String:
    case MemoryFieldKind::Memo:
        return ToText(parValue);
    case MemoryFieldKind::Integer:
    case MemoryFieldKind::LargeInt:
        return QVariant(ToInteger(parValue));
    case MemoryFieldKind::Currency:
        return QVariant::fromValue(ToMoney(parValue));
    case MemoryFieldKind::Date:
        return ToDate(parValue);
    case MemoryFieldKind::Time:
        return ToTime(parValue);
    case MemoryFieldKind::DateTime:
        return ToDateTime(parValue);
    case MemoryFieldKind::Boolean:
        return ToBoolean(parValue);
    }
    RaiseNotConverted(parValue);
}

// ---- Fields from query columns

struct ColumnDefinition {
    tM72TipusDada Tipus = tCaracter;
    quint16 Longitud = 0;
    quint8 Decimals = 0;
};

quint16 LengthOf(int parSize)
{
    return quint16(std::clamp(parSize, 0, 65535));
}

// A column whose type the engine does not give (an SQLite expression) is judged by its
// value in the current row; a NULL, a text, or no row gives a text field.
ColumnDefinition ColumnDefinitionOfValue(const QVariant& parValue)
{
    if (!parValue.isValid() || parValue.isNull())
        return {};
    if (IsWholeNumber(parValue))
        return {tNumeric, 18, 0};
    if (IsMoney(parValue) || parValue.typeId() == QMetaType::Double || parValue.typeId() == QMetaType::Float)
        return {tNumeric, 18, 4};
    switch (parValue.typeId()) {
    case QMetaType::Bool:
        return {tBoolea, 1, 0};
    case QMetaType::QDate:
        return {tData, 10, 0};
    case QMetaType::QTime:
        return {tHora, 8, 0};
    case QMetaType::QDateTime:
        return {tDataHora, 19, 0};
    case QMetaType::QByteArray:
        return {tMemorandum, 10, 0};
    default:
        return {tCaracter, LengthOf(int(std::min<qsizetype>(parValue.toString().size(), 65535))), 0};
    }
}

QVariant CurrentValue(const DbQuery& parQuery, int parIndex)
{
    try {
        return parQuery.Value(parIndex);
    } catch (const DbEngineError&) {
        return QVariant();
    }
}

// Exact numbers keep no more than the four decimals of an amount.
constexpr quint8 cQueryDecimals = 4;

ColumnDefinition ColumnDefinitionOf(const DbQuery& parQuery, int parIndex)
{
    const DbColumnType type = parQuery.FieldType(parIndex);
    const quint16 length = LengthOf(type.Size);
    switch (type.Kind) {
    case DbColumnKind::Integer:
        return {tNumeric, length, 0};
    case DbColumnKind::Decimal:
    case DbColumnKind::Float:
        return {tNumeric, length, cQueryDecimals};
    case DbColumnKind::Money:
        return {tMoneda, length, cQueryDecimals};
    case DbColumnKind::Boolean:
        return {tBoolea, length, 0};
    case DbColumnKind::Date:
        return {tData, length, 0};
    case DbColumnKind::Time:
        return {tHora, length, 0};
    case DbColumnKind::Timestamp:
        return {tDataHora, length, 0};
    case DbColumnKind::Memo:
    case DbColumnKind::Blob:
        return {tMemorandum, length, 0};
    case DbColumnKind::Text:
        return {tCaracter, length, 0};
    case DbColumnKind::Unknown:
        break;
    }
    return ColumnDefinitionOfValue(CurrentValue(parQuery, parIndex));
}

QString FreeName(const tM72DefinicioCamps& parDefCamps, const QString& parNom)
{
    if (parDefCamps.IndexOf(parNom) < 0)
        return parNom;
    for (int number = 1;; ++number) {
        const QString candidate = parNom + '_' + QString::number(number);
        if (parDefCamps.IndexOf(candidate) < 0)
            return candidate;
    }
}

}  // namespace

MemoryFieldKind MemoryFieldKindOf(const tM72DefinicioCamp& parCamp)
{
    switch (parCamp.Tipus) {
    case tCaracter:
        return MemoryFieldKind::String;
    case tNumeric:
    case tNumericPositiu:
        if (parCamp.Decimals > 0)
            return MemoryFieldKind::Currency;
        return parCamp.Longitud > 9 ? MemoryFieldKind::LargeInt : MemoryFieldKind::Integer;
    case tMoneda:
        return MemoryFieldKind::Currency;
    case tSubcompte:
        return MemoryFieldKind::Integer;
    case tMemorandum:
        return MemoryFieldKind::Memo;
    case tData:
        return MemoryFieldKind::Date;
    case tHora:
        return MemoryFieldKind::Time;
    case tDataHora:
        return MemoryFieldKind::DateTime;
    case tBoolea:
        return MemoryFieldKind::Boolean;
    }
    throw EM72DefinicioBD(QStringLiteral("Tipo incorrecto"));
}

// ---- tM72TaulaMemoria

tM72TaulaMemoria::tM72TaulaMemoria(tM72ConnexioTemporal& parConnexio, const QString& parNom, int parTag,
                                   std::vector<MemoryField> parCamps)
    : fConnexio(&parConnexio),
      fNom(parNom),
      fTag(parTag),
      fCamps(std::move(parCamps)),
      fSelectSQL(SelectSQL()),
      fInsertSQL(InsertSQL()),
      fUpdateSQL(UpdateSQL()),
      fFirstSQL(QStringLiteral("SELECT MIN(rowid) FROM ") + QuotedName(fNom)),
      fLastSQL(QStringLiteral("SELECT MAX(rowid) FROM ") + QuotedName(fNom)),
      fNextSQL(fFirstSQL + QStringLiteral(" WHERE rowid > ?")),
      fPriorSQL(fLastSQL + QStringLiteral(" WHERE rowid < ?"))
{
    for (int i = FieldCount() - 1; i >= 0; --i)
        fIndexNoms.insert(fCamps[i].Nom, i);
}

DbConnection& tM72TaulaMemoria::Connexio() const
{
    return *fConnexio;
}

int tM72TaulaMemoria::FieldIndex(const QString& parNom) const
{
    // Callers mostly write the name as the definition does.
    if (const auto exacte = fIndexNoms.constFind(parNom); exacte != fIndexNoms.constEnd())
        return *exacte;
    for (int i = 0; i < FieldCount(); ++i)
        if (QString::compare(fCamps[i].Nom, parNom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void tM72TaulaMemoria::RequireBrowsing() const
{
    if (fState != State::Browsing)
        throw EConvertError(QStringLiteral("La tabla %1 está en edición").arg(fNom));
}

qint64 tM72TaulaMemoria::Neighbour(qint64 parFrom, bool parForward) const
{
    auto query = fConnexio->OpenPositional(parForward ? fNextSQL : fPriorSQL, {parFrom});
    return query->Next() ? query->Value(0).toLongLong() : 0;
}

qint64 tM72TaulaMemoria::EdgeRow(bool parFirst) const
{
    auto query = fConnexio->OpenPositional(parFirst ? fFirstSQL : fLastSQL, {});
    return query->Next() ? query->Value(0).toLongLong() : 0;
}

void tM72TaulaMemoria::MoveTo(qint64 parRowId)
{
    fCurrent = 0;
    fCurrentValues.clear();
    fCurrentUnread = false;
    if (parRowId == 0)
        return;
    auto query = fConnexio->OpenPositional(fSelectSQL, {parRowId});
    if (!query->Next())
        return;
    fCurrent = parRowId;
    fCurrentValues = query->Values();
}

void tM72TaulaMemoria::ReadCurrent() const
{
    if (!fCurrentUnread)
        return;
    fCurrentUnread = false;
    auto query = fConnexio->OpenPositional(fSelectSQL, {fCurrent});
    fCurrentValues = query->Next() ? query->Values() : QVariantList();
}

void tM72TaulaMemoria::First()
{
    RequireBrowsing();
    MoveTo(EdgeRow(true));
    fBof = true;
    fEof = !HasCurrent();
}

void tM72TaulaMemoria::Last()
{
    RequireBrowsing();
    MoveTo(EdgeRow(false));
    fEof = true;
    fBof = !HasCurrent();
}

void tM72TaulaMemoria::Next()
{
    RequireBrowsing();
    const qint64 next = HasCurrent() ? Neighbour(fCurrent, true) : EdgeRow(true);
    if (next == 0) {
        fEof = true;
        fBof = fBof && !HasCurrent();
        return;
    }
    MoveTo(next);
    fBof = false;
    fEof = false;
}

void tM72TaulaMemoria::Prior()
{
    RequireBrowsing();
    const qint64 prior = HasCurrent() ? Neighbour(fCurrent, false) : EdgeRow(false);
    if (prior == 0) {
        fBof = true;
        fEof = fEof && !HasCurrent();
        return;
    }
    MoveTo(prior);
    fBof = false;
    fEof = false;
}

void tM72TaulaMemoria::Append()
{
    RequireBrowsing();
    fRecord = QVariantList(FieldCount());
    fState = State::Appending;
}

void tM72TaulaMemoria::Edit()
{
    RequireBrowsing();
    MoveTo(fCurrent);
    if (!HasCurrent())
        throw EConvertError(QStringLiteral("La tabla %1 no tiene ninguna fila actual").arg(fNom));
    fRecord = fCurrentValues;
    fState = State::Editing;
}

void tM72TaulaMemoria::SetFieldValue(int parIndex, const QVariant& parValue)
{
    if (!Modifying())
        throw EConvertError(QStringLiteral("La tabla %1 no está en edición").arg(fNom));
    fRecord[parIndex] = ToFieldValue(Field(parIndex).Kind, parValue);
}

void tM72TaulaMemoria::SetFieldValue(const QString& parNom, const QVariant& parValue)
{
    const int index = FieldIndex(parNom);
    if (index < 0)
        throw EM72DefinicioBD(QStringLiteral("Campo %1 no encontrado").arg(parNom));
    SetFieldValue(index, parValue);
}

QVariant tM72TaulaMemoria::FieldValue(int parIndex) const
{
    Field(parIndex);
    if (Modifying())
        return fRecord.at(parIndex);
    ReadCurrent();
    return fCurrentValues.value(parIndex);
}

QVariant tM72TaulaMemoria::FieldValue(const QString& parNom) const
{
    const int index = FieldIndex(parNom);
    if (index < 0)
        throw EM72DefinicioBD(QStringLiteral("Campo %1 no encontrado").arg(parNom));
    return FieldValue(index);
}

QString tM72TaulaMemoria::SelectSQL() const
{
    QStringList names;
    for (const MemoryField& camp : fCamps)
        names.append(QuotedName(camp.Nom));
    return QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(names.join(QLatin1String(", ")), QuotedName(fNom));
}

QString tM72TaulaMemoria::InsertSQL() const
{
    QStringList names;
    QStringList marks;
    for (int i = 0; i < FieldCount(); ++i) {
        names.append(QuotedName(fCamps[i].Nom));
        marks.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(QuotedName(fNom), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

QString tM72TaulaMemoria::UpdateSQL() const
{
    QStringList assignments;
    for (int i = 0; i < FieldCount(); ++i)
        assignments.append(QuotedName(fCamps[i].Nom) + QStringLiteral(" = ?"));
    return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
        .arg(QuotedName(fNom), assignments.join(QLatin1String(", ")));
}

void tM72TaulaMemoria::Post()
{
    if (!Modifying())
        throw EConvertError(QStringLiteral("La tabla %1 no está en edición").arg(fNom));
    qint64 row = fCurrent;
    if (Appending()) {
        fConnexio->ExecSQLPositional(fInsertSQL, fRecord);
        if (const std::optional<qint64> key = fConnexio->LastGeneratedKey()) {
            row = *key;
        } else {
            auto query = fConnexio->OpenPositional(QStringLiteral("SELECT last_insert_rowid()"), {});
            row = query->Next() ? query->Value(0).toLongLong() : 0;
        }
    } else {
        QVariantList values = fRecord;
        values.append(fCurrent);
        fConnexio->ExecSQLPositional(fUpdateSQL, values);
    }
    fState = State::Browsing;
    fRecord.clear();
    // The saved row is read back when a value of it is asked: rows added one after another
    // are not read at all.
    fCurrent = row;
    fCurrentValues.clear();
    fCurrentUnread = row != 0;
    fBof = false;
    fEof = false;
}

void tM72TaulaMemoria::Cancel()
{
    fState = State::Browsing;
    fRecord.clear();
}

void tM72TaulaMemoria::Delete()
{
    if (Appending()) {
        Cancel();
        return;
    }
    if (!HasCurrent())
        throw EConvertError(QStringLiteral("La tabla %1 no tiene ninguna fila actual").arg(fNom));
    Cancel();
    const qint64 deleted = fCurrent;
    fConnexio->ExecSQLPositional(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(QuotedName(fNom)), {deleted});
    const qint64 next = Neighbour(deleted, true);
    MoveTo(next != 0 ? next : Neighbour(deleted, false));
    fBof = !HasCurrent();
    fEof = !HasCurrent() || next == 0;
}

qint64 tM72TaulaMemoria::RecordCount() const
{
    auto query = fConnexio->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QuotedName(fNom)));
    query->Next();
    return query->Value(0).toLongLong();
}

// ---- tM72ConnexioTemporal

tM72ConnexioTemporal::tM72ConnexioTemporal()
{
    Params().append(QStringLiteral("DriverID=") + QLatin1String(cSqliteDriverId));
}

tM72ConnexioTemporal::~tM72ConnexioTemporal() = default;

tM72TaulaMemoria* tM72ConnexioTemporal::BuscaTaula(const QString& parNom) const
{
    for (const auto& taula : fTaules)
        if (taula->Nom() == parNom)
            return taula.get();
    return nullptr;
}

tM72TaulaMemoria& tM72ConnexioTemporal::AfegeixTaula(const tM72DefTaula& parDefTaula, bool parAmbContenidor)
{
    // Every type is checked before the table exists, so a bad definition leaves nothing.
    std::vector<MemoryField> camps;
    if (parDefTaula.DefCamps)
        for (int i = 0; i < parDefTaula.DefCamps->Count(); ++i) {
            const tM72DefinicioCamp& camp = *parDefTaula.DefCamps->Items(i);
            camps.push_back({camp.NomCamp, MemoryFieldKindOf(camp), camp.Longitud});
        }
    ExecSQL(CreateTableSQL(parDefTaula.Nom, camps));
    std::unique_ptr<tM72TaulaMemoria> taula(
        new tM72TaulaMemoria(*this, parDefTaula.Nom, parDefTaula.TitolFitxeriCamps, std::move(camps)));
    if (parAmbContenidor)
        taula->fContenidor = std::make_unique<tDefTaulaContenidor>(parDefTaula);
    fTaules.push_back(std::move(taula));
    return *fTaules.back();
}

void tM72ConnexioTemporal::AlliberaTaula(tM72TaulaMemoria& parTaula)
{
    const auto found = std::find_if(fTaules.begin(), fTaules.end(),
                                    [&](const auto& taula) { return taula.get() == &parTaula; });
    if (found == fTaules.end())
        return;
    ExecSQL(QStringLiteral("DROP TABLE %1").arg(QuotedName(parTaula.Nom())));
    fTaules.erase(found);
}

// ---- Routines

tM72TaulaMemoria& CreaTaulaTemporal(std::unique_ptr<tM72ConnexioTemporal>& parConnexio,
                                    const tM72DefTaula& parDefTaula, bool parAmbContenidor)
{
    if (!parConnexio) {
        auto connexio = std::make_unique<tM72ConnexioTemporal>();
        connexio->Connect();
        parConnexio = std::move(connexio);
    }
    if (tM72TaulaMemoria* existent = parConnexio->BuscaTaula(parDefTaula.Nom))
        return *existent;
    return parConnexio->AfegeixTaula(parDefTaula, parAmbContenidor);
}

void AfegeixDefinicioCampsDeQuery(tM72DefinicioCamps& parDefCamps, const DbQuery& parQuery,
                                  bool parAdmetDuplicats)
{
    for (int i = 0; i < parQuery.FieldCount(); ++i) {
        const QString nom = parQuery.FieldName(i);
        if (!parAdmetDuplicats && parDefCamps.IndexOf(nom) >= 0)
            continue;
        const ColumnDefinition column = ColumnDefinitionOf(parQuery, i);
        parDefCamps.Add(FreeName(parDefCamps, nom), column.Tipus, tcNormal, column.Longitud,
                        column.Decimals, d_Lectura);
    }
}

void AssignaValorsACamps(tM72TaulaMemoria& parDataSet, const tM72ArrayOfVariant& parValors)
{
    if (!parDataSet.Modifying())
        throw EConvertError(QStringLiteral("La tabla %1 no está en edición").arg(parDataSet.Nom()));
    const int first = std::max(parDataSet.Tag(), 0);
    for (int i = 0; i < parValors.size() && first + i < parDataSet.FieldCount(); ++i) {
        const QVariant& value = parValors.at(i);
        if (!value.isValid() || value.isNull())
            continue;
        try {
            parDataSet.SetFieldValue(first + i, value);
        } catch (const EConvertError&) {
            // A value of the wrong kind leaves its field as it was.
        }
    }
}

void LlegeixValorsCamps(const DbQuery& parQuery, tM72ArrayOfVariant& parValors)
{
    if (parValors.size() < parQuery.FieldCount())
        parValors.resize(parQuery.FieldCount());
    for (int i = 0; i < parQuery.FieldCount(); ++i)
        parValors[i] = parQuery.Value(i);
}
