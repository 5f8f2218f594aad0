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
    QString FieldName(int parIndex) const override
    {
        const XSQLVAR& var = Var(parIndex);
        if (var.aliasname_length > 0)
            return QString::fromUtf8(var.aliasname, var.aliasname_length);
        return QString::fromUtf8(var.sqlname, var.sqlname_length);
    }
    DbColumnType FieldType(int parIndex) const override { return ColumnTypeOf(Var(parIndex)); }
    QString FieldOrigin(int parIndex) const override
    {
        const XSQLVAR& var = Var(parIndex);
        return QString::fromUtf8(var.relname, var.relname_length).trimmed();
    }
    QString FieldOriginColumn(int parIndex) const override
    {
        const XSQLVAR& var = Var(parIndex);
        if (var.relname_length == 0)
            return {};
        return QString::fromUtf8(var.sqlname, var.sqlname_length).trimmed();
    }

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
        fBlr.Byte(blr_version5);
        fBlr.Byte(blr_begin);
        fBlr.Byte(blr_message);
        fBlr.Byte(0);
        fBlr.Word(2 * count + 1);
        fBlr.Byte(blr_short);
        fBlr.Byte(0);
        fFlagOffset = fBlr.Place(2, 2);
        for (XSQLVAR& var : fVars) {
            const short type = var.sqltype & ~1;
            const int charset = var.sqlsubtype & 0xFF;
            switch (type) {
            case SQL_TEXT:
                fBlr.Byte(blr_text2);
                fBlr.Word(charset);
                fBlr.Word(var.sqllen);
                offsets.push_back(fBlr.Place(1, var.sqllen));
                break;
            case SQL_VARYING:
                fBlr.Byte(blr_varying2);
                fBlr.Word(charset);
                fBlr.Word(var.sqllen);
                offsets.push_back(fBlr.Place(2, var.sqllen + 2));
                break;
            case SQL_SHORT:
                fBlr.Byte(blr_short);
                fBlr.Byte(var.sqlscale);
                offsets.push_back(fBlr.Place(2, 2));
                break;
            case SQL_LONG:
                fBlr.Byte(blr_long);
                fBlr.Byte(var.sqlscale);
                offsets.push_back(fBlr.Place(4, 4));
                break;
            case SQL_INT64:
                fBlr.Byte(blr_int64);
                fBlr.Byte(var.sqlscale);
                offsets.push_back(fBlr.Place(8, 8));
                break;
            case SQL_FLOAT:
                fBlr.Byte(blr_float);
                offsets.push_back(fBlr.Place(4, 4));
                break;
            case SQL_DOUBLE:
                fBlr.Byte(blr_double);
                offsets.push_back(fBlr.Place(8, 8));
                break;
            case SQL_TYPE_DATE:
                fBlr.Byte(blr_sql_date);
                offsets.push_back(fBlr.Place(4, 4));
                break;
            case SQL_TYPE_TIME:
                fBlr.Byte(blr_sql_time);
                offsets.push_back(fBlr.Place(4, 4));
                break;
            case SQL_TIMESTAMP:
                fBlr.Byte(blr_timestamp);
                offsets.push_back(fBlr.Place(4, 8));
                break;
            case SQL_BOOLEAN:
                fBlr.Byte(blr_bool);
                offsets.push_back(fBlr.Place(1, 1));
                break;
            case SQL_BLOB:
                // A text comes in the connection's character set, as the SELECT gives it.
                if (var.sqlsubtype == 1) {
                    fBlr.Byte(blr_blob2);
                    fBlr.Word(1);
                    fBlr.Word(cCharsetUtf8);
                } else {
                    fBlr.Byte(blr_quad);
                    fBlr.Byte(0);
                }
                offsets.push_back(fBlr.Place(4, 8));
                break;
            default:
                RaiseOwn(QStringLiteral("Tipo de columna no previsto en la lectura de %1").arg(parTable));
            }
            fBlr.Byte(blr_short);
            fBlr.Byte(0);
            nullOffsets.push_back(fBlr.Place(2, 2));
        }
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
        fMessage.assign(std::size_t(fBlr.MessageLength() + 7) / 8, 0);
        char* message = reinterpret_cast<char*>(fMessage.data());
        for (int i = 0; i < count; ++i) {
            XSQLVAR& var = fVars[std::size_t(i)];
            var.sqltype = short(var.sqltype | 1);
            var.sqldata = message + offsets[std::size_t(i)];
            var.sqlind = reinterpret_cast<short*>(message + nullOffsets[std::size_t(i)]);
        }
        fBlr.Compile(fSession.Db(), &fRequest);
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
