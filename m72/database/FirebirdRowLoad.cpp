#include "FirebirdRowLoad.h"

#include "DbValues.h"
#include "FirebirdRequestBlr.h"
#include "FirebirdSessionInternal.h"
#include "Money.h"

#include <ibase.h>

#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace firebird {

namespace {

// One compiled request that stores every message it receives into the table, as the engine's
// own restore tool loads a table: each row costs one message, without the statement run that an
// INSERT costs each time. Its message holds each column as the column's own type, and a flag
// that ends the loop. A row with a value that the message cannot carry as the INSERT would have
// sent it (another type, a longer text, an amount finer than the column) goes by that INSERT.
class FirebirdRowLoad final : public DbRowLoad {
public:
    FirebirdRowLoad(FirebirdSession& parSession, const QString& parTable, const QStringList& parColumns,
                    const QString& parReturning)
        : fSession(parSession), fTransaction(parSession.MainTransactionHandle()), fReturning(parReturning)
    {
        fInsert = QStringLiteral("INSERT INTO ") + parTable + QStringLiteral(" (") + parColumns.join(u',')
                  + QStringLiteral(") VALUES (") + QStringList(parColumns.size(), QStringLiteral("?")).join(u',')
                  + u')';
        if (!parReturning.isEmpty())
            fInsert += QStringLiteral(" RETURNING ") + parReturning;
        std::vector<XSQLVAR> described;
        {
            const std::shared_ptr<PreparedStatement> prepared = fSession.Prepared(fInsert, true, fTransaction);
            described = fSession.DescribedInputs(*prepared);
            if (!parReturning.isEmpty()) {
                if (prepared->outputs.Count() != 1)
                    RaiseOwn(QStringLiteral("La tabla %1 no devuelve la columna %2").arg(parTable, parReturning));
                fReturned = prepared->outputs.Var(0);
            }
        }
        if (described.size() != std::size_t(parColumns.size()))
            RaiseOwn(QStringLiteral("La tabla %1 no recibe las columnas dadas").arg(parTable));
        Compile(parTable, parColumns, described);
        fRow.resize(parColumns.size());
    }

    ~FirebirdRowLoad() override { Release(); }

    void Add(const QVariant* parValues, QVariant* parReturned) override
    {
        if (!Encode(parValues)) {
            for (qsizetype i = 0; i < fRow.size(); ++i)
                fRow[i] = parValues[i];
            if (fReturning.isEmpty()) {
                fSession.Execute(fInsert, fRow);
                return;
            }
            QVariantList row;
            fSession.ExecuteReturning(fInsert, fRow, row);
            if (parReturned)
                *parReturned = row.value(0);
            return;
        }
        Send(false);
        if (!fReturning.isEmpty()) {
            ISC_STATUS_ARRAY status;
            isc_receive(status, &fRequest, 1, (unsigned short)fReturnedLength, fReturnedMessage.data(), 0);
            if (status[0] == 1 && status[1] != 0) {
                Release();
                Raise(status);
            }
            if (parReturned)
                *parReturned = fSession.ReadColumn(fReturned, fTransaction);
        }
    }

    void Finish() override
    {
        if (fStarted)
            Send(true);
        Release();
    }

private:
    enum class Kind { Text, Number, Double, Date, Time, Timestamp, Blob, Boolean };
    struct Slot {
        Kind kind;
        int offset;
        int nullOffset;
        int capacity;  // the bytes of a text
        short scale;   // the decimals of a number, negative
    };

    static bool IsPlainName(const QString& parName)
    {
        if (parName.isEmpty() || parName.size() > 63 || !(parName.at(0).isLetter() && parName.at(0).unicode() < 128))
            return false;
        for (const QChar c : parName)
            if (c.unicode() >= 128 || !(c.isLetterOrNumber() || c == u'_' || c == u'$'))
                return false;
        return true;
    }

    static bool Supported(const XSQLVAR& parVar, Kind& parKind)
    {
        switch (parVar.sqltype & ~1) {
        case SQL_TEXT:
        case SQL_VARYING: parKind = Kind::Text; return true;
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: parKind = Kind::Number; return true;
        case SQL_DOUBLE:
        case SQL_FLOAT: parKind = Kind::Double; return true;
        case SQL_TYPE_DATE: parKind = Kind::Date; return true;
        case SQL_TYPE_TIME: parKind = Kind::Time; return true;
        case SQL_TIMESTAMP: parKind = Kind::Timestamp; return true;
        case SQL_BLOB: parKind = Kind::Blob; return true;
        case SQL_BOOLEAN: parKind = Kind::Boolean; return true;
        default: return false;
        }
    }

    void Compile(const QString& parTable, const QStringList& parColumns, const std::vector<XSQLVAR>& parDescribed)
    {
        fFallbackOnly = !IsPlainName(parTable);
        for (const QString& column : parColumns)
            fFallbackOnly = fFallbackOnly || !IsPlainName(column);
        const int count = int(parColumns.size());
        fBlr.BeginWithMessage(2 * count + 1);
        fFallbackOnly = fFallbackOnly || !DeclareColumns(parDescribed, count);
        if (fFallbackOnly)
            return;
        fEndOffset = fBlr.DeclareFlag();
        if (!fReturning.isEmpty() && !DeclareReturned()) {
            fFallbackOnly = true;
            return;
        }
        WriteStoreLoop(parTable, parColumns);
        fMessage.assign(std::size_t(fBlr.MessageLength() + 7) / 8, 0);
        fBlr.Compile(fSession.Db(), &fRequest);
    }

    // Message 0's columns, each as its own type and its null flag; false for a type it cannot carry.
    bool DeclareColumns(const std::vector<XSQLVAR>& parDescribed, int parCount)
    {
        for (int i = 0; i < parCount; ++i) {
            const XSQLVAR& var = parDescribed[std::size_t(i)];
            Slot slot{Kind::Text, 0, 0, 0, 0};
            if (!Supported(var, slot.kind))
                return false;
            DeclareValue(var, slot);
            slot.nullOffset = fBlr.DeclareFlag();
            fSlots.push_back(slot);
        }
        return true;
    }

    // The value of the slot's kind: its declaration, and its place in the message.
    void DeclareValue(const XSQLVAR& parVar, Slot& parSlot)
    {
        switch (parSlot.kind) {
        case Kind::Text: {
            const int characters = parVar.sqllen / BytesPerCharacter(short(parVar.sqlsubtype & 0xFF));
            parSlot.capacity = std::min(32765, std::max(characters, 1) * 4);
            fBlr.Byte(blr_varying2);
            fBlr.Word(cCharsetUtf8);
            fBlr.Word(parSlot.capacity);
            parSlot.offset = fBlr.Place(2, parSlot.capacity + 2);
            break;
        }
        case Kind::Number:
            parSlot.scale = parVar.sqlscale;
            fBlr.Byte(blr_int64);
            fBlr.Byte(parVar.sqlscale);
            parSlot.offset = fBlr.Place(8, 8);
            break;
        case Kind::Double:
            fBlr.Byte(blr_double);
            parSlot.offset = fBlr.Place(8, 8);
            break;
        case Kind::Date:
            fBlr.Byte(blr_sql_date);
            parSlot.offset = fBlr.Place(4, 4);
            break;
        case Kind::Time:
            fBlr.Byte(blr_sql_time);
            parSlot.offset = fBlr.Place(4, 4);
            break;
        case Kind::Timestamp:
            fBlr.Byte(blr_timestamp);
            parSlot.offset = fBlr.Place(4, 8);
            break;
        case Kind::Blob:
            // A text's bytes are UTF-8, as the connection's: the engine converts them to the
            // column's character set, as it does for an INSERT's value.
            parSlot.offset = fBlr.DeclareBlob(parVar.sqlsubtype);
            break;
        case Kind::Boolean:
            fBlr.Byte(blr_bool);
            parSlot.offset = fBlr.Place(1, 1);
            break;
        }
    }

    // label 0: loop { receive; if (end) leave 0; else store (and send what it stored) }
    void WriteStoreLoop(const QString& parTable, const QStringList& parColumns)
    {
        const int count = int(parColumns.size());
        const bool returning = !fReturning.isEmpty();
        fBlr.Byte(blr_label);
        fBlr.Byte(0);
        fBlr.Byte(blr_loop);
        fBlr.Byte(blr_receive);
        fBlr.Byte(0);
        fBlr.Byte(blr_if);
        fBlr.Byte(blr_eql);
        fBlr.Byte(blr_parameter);
        fBlr.Byte(0);
        fBlr.Word(2 * count);
        fBlr.Byte(blr_literal);
        fBlr.Byte(blr_short);
        fBlr.Byte(0);
        fBlr.Word(1);
        fBlr.Byte(blr_leave);
        fBlr.Byte(0);
        if (returning)
            fBlr.Byte(blr_begin);
        fBlr.Byte(returning ? blr_store2 : blr_store);
        fBlr.Byte(blr_relation);
        fBlr.Name(parTable);
        fBlr.Byte(0);
        fBlr.Byte(blr_begin);
        for (int i = 0; i < count; ++i) {
            fBlr.Byte(blr_assignment);
            fBlr.Byte(blr_parameter2);
            fBlr.Byte(0);
            fBlr.Word(2 * i);
            fBlr.Word(2 * i + 1);
            fBlr.Byte(blr_field);
            fBlr.Byte(0);
            fBlr.Name(parColumns.at(i));
        }
        fBlr.Byte(blr_end);
        if (returning) {
            // The row as stored, its triggers run: the column goes to message 1, sent back.
            fBlr.Byte(blr_assignment);
            fBlr.Byte(blr_field);
            fBlr.Byte(0);
            fBlr.Name(fReturning);
            fBlr.Byte(blr_parameter2);
            fBlr.Byte(1);
            fBlr.Word(0);
            fBlr.Word(1);
            fBlr.Byte(blr_send);
            fBlr.Byte(1);
            fBlr.Byte(blr_begin);
            fBlr.Byte(blr_end);
            fBlr.Byte(blr_end);
        }
        fBlr.Byte(blr_end);
        fBlr.Byte(blr_eoc);
    }

    // Message 1: the returning column, of the type the INSERT ... RETURNING describes, and its
    // null flag. False for a type this load does not send back.
    bool DeclareReturned()
    {
        const short type = fReturned.sqltype & ~1;
        int size = 0;
        char declaration = 0;
        switch (type) {
        case SQL_SHORT: size = 2; declaration = char(blr_short); break;
        case SQL_LONG: size = 4; declaration = char(blr_long); break;
        case SQL_INT64: size = 8; declaration = char(blr_int64); break;
        default: return false;
        }
        fBlr.Byte(blr_message);
        fBlr.Byte(1);
        fBlr.Word(2);
        fBlr.Byte(declaration);
        fBlr.Byte(fReturned.sqlscale);
        fBlr.Byte(blr_short);
        fBlr.Byte(0);
        // The value at the start of the message, its flag after it.
        const int nullOffset = size;
        fReturnedLength = nullOffset + 2;
        fReturnedMessage.assign(2, 0);
        char* message = reinterpret_cast<char*>(fReturnedMessage.data());
        fReturned.sqltype = short(type | 1);
        fReturned.sqldata = message;
        fReturned.sqlind = reinterpret_cast<short*>(message + nullOffset);
        return true;
    }

    char* At(int parOffset) { return reinterpret_cast<char*>(fMessage.data()) + parOffset; }
    template <typename T>
    void Put(int parOffset, const T& parValue)
    {
        std::memcpy(At(parOffset), &parValue, sizeof parValue);
    }

    // The number as the column's scale holds it exactly, as the INSERT would have stored it.
    static bool ScaledNumber(const QVariant& parValue, short parScale, ISC_INT64& parNumber)
    {
        const int decimals = -parScale;
        if (decimals < 0 || decimals > 4)
            return false;
        if (IsMoney(parValue)) {
            const qint64 units = parValue.value<Money>().units();
            const qint64 step = PowerOfTen(4 - decimals);
            if (units % step != 0)
                return false;
            parNumber = units / step;
            return true;
        }
        qint64 whole = 0;
        if (IsWholeNumber(parValue))
            whole = parValue.toLongLong();
        else if (parValue.typeId() == QMetaType::Bool)
            whole = parValue.toBool() ? 1 : 0;
        else
            return false;
        const qint64 factor = PowerOfTen(decimals);
        if (whole > std::numeric_limits<qint64>::max() / factor || whole < std::numeric_limits<qint64>::min() / factor)
            return false;
        parNumber = whole * factor;
        return true;
    }

    // The row into the message; false when a value must go by the INSERT instead.
    bool Encode(const QVariant* parValues)
    {
        if (fFallbackOnly)
            return false;
        bool blobs = false;
        for (std::size_t i = 0; i < fSlots.size(); ++i) {
            const Slot& slot = fSlots[i];
            const QVariant& value = parValues[i];
            const bool null = IsNullForEngine(value);
            Put<short>(slot.nullOffset, null ? -1 : 0);
            if (null)
                continue;
            switch (slot.kind) {
            case Kind::Text: {
                QByteArray bytes;
                if (value.typeId() == QMetaType::QString)
                    bytes = static_cast<const QString*>(value.constData())->toUtf8();
                else if (value.typeId() == QMetaType::QByteArray)
                    bytes = value.toByteArray();
                else
                    return false;
                if (bytes.size() > slot.capacity)
                    return false;
                Put<unsigned short>(slot.offset, (unsigned short)bytes.size());
                std::memcpy(At(slot.offset + 2), bytes.constData(), std::size_t(bytes.size()));
                break;
            }
            case Kind::Number: {
                ISC_INT64 number = 0;
                if (!ScaledNumber(value, slot.scale, number))
                    return false;
                Put(slot.offset, number);
                break;
            }
            case Kind::Double:
                if (value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
                    return false;
                Put(slot.offset, value.toDouble());
                break;
            case Kind::Date:
                if (value.typeId() != QMetaType::QDate)
                    return false;
                Put(slot.offset, EncodeDate(value.toDate()));
                break;
            case Kind::Time:
                if (value.typeId() != QMetaType::QTime)
                    return false;
                Put(slot.offset, EncodeTime(value.toTime()));
                break;
            case Kind::Timestamp: {
                if (value.typeId() != QMetaType::QDateTime)
                    return false;
                const QDateTime dateTime = value.toDateTime();
                Put(slot.offset, ISC_TIMESTAMP{EncodeDate(dateTime.date()), EncodeTime(dateTime.time())});
                break;
            }
            case Kind::Blob:
                blobs = true;
                break;
            case Kind::Boolean:
                if (value.typeId() != QMetaType::Bool)
                    return false;
                Put(slot.offset, FB_BOOLEAN(value.toBool() ? FB_TRUE : FB_FALSE));
                break;
            }
        }
        // Written once the row is sure to go this way, so that the INSERT does not write them again.
        if (blobs) {
            for (std::size_t i = 0; i < fSlots.size(); ++i) {
                const QVariant& value = parValues[i];
                if (fSlots[i].kind != Kind::Blob || IsNullForEngine(value))
                    continue;
                const QByteArray bytes =
                    value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
                ISC_QUAD id{};
                fSession.WriteBlob(fTransaction, bytes, id);
                Put(fSlots[i].offset, id);
            }
        }
        return true;
    }

    void Send(bool parEnd)
    {
        ISC_STATUS_ARRAY status;
        if (!fStarted) {
            isc_start_request(status, &fRequest, fTransaction, 0);
            Check(status);
            fStarted = true;
        }
        Put<short>(fEndOffset, parEnd ? 1 : 0);
        isc_send(status, &fRequest, 0, (unsigned short)fBlr.MessageLength(), fMessage.data(), 0);
        if (status[0] == 1 && status[1] != 0) {
            Release();
            Raise(status);
        }
    }

    void Release()
    {
        if (!fRequest)
            return;
        ISC_STATUS_ARRAY status;
        if (fStarted)
            isc_unwind_request(status, &fRequest, 0);
        isc_release_request(status, &fRequest);
        fRequest = 0;
        fStarted = false;
    }

    FirebirdSession& fSession;
    isc_tr_handle* fTransaction;
    QString fReturning;
    XSQLVAR fReturned{};
    int fReturnedLength = 0;
    std::vector<ISC_INT64> fReturnedMessage;
    QString fInsert;
    QVariantList fRow;
    bool fFallbackOnly = false;
    FirebirdRequestBlr fBlr;
    std::vector<Slot> fSlots;
    int fEndOffset = 0;
    std::vector<ISC_INT64> fMessage;
    isc_req_handle fRequest = 0;
    bool fStarted = false;
};

}  // namespace

std::unique_ptr<DbRowLoad> StartCompiledRowLoad(FirebirdSession& parSession, const QString& parTable,
                                                const QStringList& parColumns, const QString& parReturning)
{
    return std::make_unique<FirebirdRowLoad>(parSession, parTable, parColumns, parReturning);
}

}  // namespace firebird
