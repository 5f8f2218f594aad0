#include "FirebirdTableRows.h"

#include "DbValues.h"
#include "FirebirdRequestBlr.h"
#include "FirebirdSessionInternal.h"

#include <ibase.h>

#include <QDateTime>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace firebird {

namespace {

// Every row of a table sent by one compiled request, as the engine's own backup tool reads a
// table: each row costs one message, without a fetch through a statement's cursor. The message
// holds each value as the same SELECT describes it, and is read as that SELECT's row is.
class FirebirdTableRows final : public DbQuery {
public:
    FirebirdTableRows(FirebirdSession& parSession, const QString& parTable, const QStringList& parColumns,
                      const QString& parSelect)
        : fSession(parSession)
    {
        if (!parSession.InTransaction())
            fOwnTransaction.Start(parSession.Db(), false);
        fTransaction = fOwnTransaction.Active() ? fOwnTransaction.Handle() : parSession.MainTransactionHandle();
        {
            const std::shared_ptr<PreparedStatement> prepared = parSession.Prepared(parSelect, false, fTransaction);
            const Descriptor& outputs = prepared->outputs;
            for (int i = 0; i < outputs.Count(); ++i)
                fVars.push_back(outputs.Var(i));
        }
        if (fVars.size() != std::size_t(parColumns.size()))
            RaiseOwn(QStringLiteral("La lectura de %1 no describe sus columnas").arg(parTable));
        Compile(parTable, parColumns);
        ISC_STATUS_ARRAY status;
        isc_start_request(status, &fRequest, fTransaction, 0);
        if (status[0] == 1 && status[1] != 0) {
            Release();
            Raise(status);
        }
    }

    ~FirebirdTableRows() override { Release(); }

    int FieldCount() const override { return int(fVars.size()); }
    QString FieldName(int parIndex) const override { return ResultColumnName(Var(parIndex)); }
    DbColumnType FieldType(int parIndex) const override { return ColumnTypeOf(Var(parIndex)); }
    QString FieldOrigin(int parIndex) const override { return OriginTable(Var(parIndex)); }
    QString FieldOriginColumn(int parIndex) const override { return OriginColumn(Var(parIndex)); }

    bool Next() override
    {
        fRow.clear();
        if (!Receive())
            return false;
        fRow.reserve(FieldCount());
        for (const XSQLVAR& var : fVars)
            fRow.append(fSession.ReadColumn(var, fTransaction));
        return true;
    }
    QVariant Value(int parIndex) const override
    {
        Var(parIndex);
        return CurrentRowValue(fRow, parIndex);
    }
    tM72ArrayOfVariant Values() const override { return CurrentRow(fRow, FieldCount()); }
    bool NextInto(QVariant* parValues, int parCount) override
    {
        fRow.clear();
        if (!Receive())
            return false;
        MakeRowValues(parValues, parCount, std::min(parCount, FieldCount()),
                      [&](int parColumn) { return fSession.ReadColumn(fVars[std::size_t(parColumn)], fTransaction); });
        return true;
    }

private:
    const XSQLVAR& Var(int parIndex) const
    {
        if (parIndex < 0 || parIndex >= FieldCount())
            RaiseOwn(QStringLiteral("Columna %1 fuera de rango").arg(parIndex));
        return fVars[std::size_t(parIndex)];
    }

    // Message 0: a flag (1: a row, 0: the end), then each value and its null flag.
    void Compile(const QString& parTable, const QStringList& parColumns)
    {
        const int count = int(fVars.size());
        std::vector<int> offsets, nullOffsets;
        fBlr.BeginWithMessage(2 * count + 1);
        fFlagOffset = fBlr.DeclareFlag();
        for (const XSQLVAR& var : fVars) {
            offsets.push_back(DeclareValue(var, parTable));
            nullOffsets.push_back(fBlr.DeclareFlag());
        }
        WriteSendLoop(parTable, parColumns);
        fMessage.assign(std::size_t(fBlr.MessageLength() + 7) / 8, 0);
        PointAtMessage(offsets, nullOffsets);
        fBlr.Compile(fSession.Db(), &fRequest);
    }

    // The value as the SELECT describes it; its place in the message.
    int DeclareValue(const XSQLVAR& parVar, const QString& parTable)
    {
        const short type = parVar.sqltype & ~1;
        const int charset = parVar.sqlsubtype & 0xFF;
        switch (type) {
        case SQL_TEXT:
            fBlr.Byte(blr_text2);
            fBlr.Word(charset);
            fBlr.Word(parVar.sqllen);
            return fBlr.Place(1, parVar.sqllen);
        case SQL_VARYING:
            fBlr.Byte(blr_varying2);
            fBlr.Word(charset);
            fBlr.Word(parVar.sqllen);
            return fBlr.Place(2, parVar.sqllen + 2);
        case SQL_SHORT:
            fBlr.Byte(blr_short);
            fBlr.Byte(parVar.sqlscale);
            return fBlr.Place(2, 2);
        case SQL_LONG:
            fBlr.Byte(blr_long);
            fBlr.Byte(parVar.sqlscale);
            return fBlr.Place(4, 4);
        case SQL_INT64:
            fBlr.Byte(blr_int64);
            fBlr.Byte(parVar.sqlscale);
            return fBlr.Place(8, 8);
        case SQL_FLOAT:
            fBlr.Byte(blr_float);
            return fBlr.Place(4, 4);
        case SQL_DOUBLE:
            fBlr.Byte(blr_double);
            return fBlr.Place(8, 8);
        case SQL_TYPE_DATE:
            fBlr.Byte(blr_sql_date);
            return fBlr.Place(4, 4);
        case SQL_TYPE_TIME:
            fBlr.Byte(blr_sql_time);
            return fBlr.Place(4, 4);
        case SQL_TIMESTAMP:
            fBlr.Byte(blr_timestamp);
            return fBlr.Place(4, 8);
        case SQL_BOOLEAN:
            fBlr.Byte(blr_bool);
            return fBlr.Place(1, 1);
        case SQL_BLOB:
            // A text comes in the connection's character set, as the SELECT gives it.
            return fBlr.DeclareBlob(parVar.sqlsubtype);
        default:
            RaiseOwn(QStringLiteral("Tipo de columna no previsto en la lectura de %1").arg(parTable));
        }
    }

    // for each row of the table: send { flag 1, its values }; then send { flag 0 }
    void WriteSendLoop(const QString& parTable, const QStringList& parColumns)
    {
        const int count = int(fVars.size());
        fBlr.Byte(blr_for);
        fBlr.Byte(blr_rse);
        fBlr.Byte(1);
        fBlr.Byte(blr_relation);
        fBlr.Name(parTable);
        fBlr.Byte(0);
        fBlr.Byte(blr_end);
        fBlr.Byte(blr_send);
        fBlr.Byte(0);
        fBlr.Byte(blr_begin);
        Flag(1);
        for (int i = 0; i < count; ++i) {
            fBlr.Byte(blr_assignment);
            fBlr.Byte(blr_field);
            fBlr.Byte(0);
            fBlr.Name(parColumns.at(i));
            fBlr.Byte(blr_parameter2);
            fBlr.Byte(0);
            fBlr.Word(1 + 2 * i);
            fBlr.Word(2 + 2 * i);
        }
        fBlr.Byte(blr_end);
        fBlr.Byte(blr_send);
        fBlr.Byte(0);
        Flag(0);
        fBlr.Byte(blr_end);
        fBlr.Byte(blr_eoc);
    }

    // Each value read from the received message, as a column of the SELECT's row is.
    void PointAtMessage(const std::vector<int>& parOffsets, const std::vector<int>& parNullOffsets)
    {
        const int count = int(fVars.size());
        char* message = reinterpret_cast<char*>(fMessage.data());
        for (int i = 0; i < count; ++i) {
            XSQLVAR& var = fVars[std::size_t(i)];
            var.sqltype = short(var.sqltype | 1);
            var.sqldata = message + parOffsets[std::size_t(i)];
            var.sqlind = reinterpret_cast<short*>(message + parNullOffsets[std::size_t(i)]);
        }
    }

    void Flag(int parValue)
    {
        fBlr.Byte(blr_assignment);
        fBlr.Byte(blr_literal);
        fBlr.Byte(blr_short);
        fBlr.Byte(0);
        fBlr.Word(parValue);
        fBlr.Byte(blr_parameter);
        fBlr.Byte(0);
        fBlr.Word(0);
    }

    bool Receive()
    {
        if (!fRequest)
            return false;
        ISC_STATUS_ARRAY status;
        isc_receive(status, &fRequest, 0, (unsigned short)fBlr.MessageLength(), fMessage.data(), 0);
        if (status[0] == 1 && status[1] != 0) {
            Release();
            Raise(status);
        }
        short flag = 0;
        std::memcpy(&flag, reinterpret_cast<const char*>(fMessage.data()) + fFlagOffset, sizeof flag);
        if (flag == 0) {
            Release();
            return false;
        }
        return true;
    }

    void Release()
    {
        if (fRequest) {
            ISC_STATUS_ARRAY status;
            isc_unwind_request(status, &fRequest, 0);
            isc_release_request(status, &fRequest);
            fRequest = 0;
        }
        if (fOwnTransaction.Active()) {
            try {
                fOwnTransaction.Commit();
            } catch (const DbEngineError&) {
                fOwnTransaction.RollbackQuietly();
            }
        }
    }

    FirebirdSession& fSession;
    TransactionHandle fOwnTransaction;
    isc_tr_handle* fTransaction = nullptr;
    std::vector<XSQLVAR> fVars;
    FirebirdRequestBlr fBlr;
    int fFlagOffset = 0;
    std::vector<ISC_INT64> fMessage;
    isc_req_handle fRequest = 0;
    QVariantList fRow;
};

}  // namespace

std::unique_ptr<DbQuery> OpenCompiledTableRows(FirebirdSession& parSession, const QString& parTable,
                                               const QStringList& parColumns, const QString& parSelect)
{
    return std::make_unique<FirebirdTableRows>(parSession, parTable, parColumns, parSelect);
}

}  // namespace firebird
