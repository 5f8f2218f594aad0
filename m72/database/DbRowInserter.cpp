/*
 * Adds rows inside a savepoint of the caller's transaction, so that they can be withdrawn together
 * without ending that transaction. The constructor sets the savepoint and asks the session for a
 * row load; Add uses that load when there is one and a positional INSERT otherwise. Finish
 * releases the savepoint, while a refused row or an unfinished destruction goes through Undo.
 * fOpen tells whether the savepoint is still this object's to close.
 */
#include "DbRowInserter.h"

#include "DbConnection.h"
#include "DbSession.h"

#include <atomic>

namespace {

QString NewSavepointName()
{
    // The counter is shared by the whole process, so two inserters alive in one transaction get
    // different names (M72_ROWS_1, M72_ROWS_2) and neither replaces the other's savepoint.
    static std::atomic<quint64> next{0};
    return QStringLiteral("M72_ROWS_") + QString::number(++next);
}

}  // namespace

DbRowInserter::DbRowInserter(DbConnection& parConnection, const QString& parTable, const QStringList& parColumns,
                             const QString& parReturning)
    : fConnection(parConnection), fColumns(int(parColumns.size())), fReturning(parReturning),
      fSavepoint(NewSavepointName())
{
    if (!fConnection.InTransaction())
        throw DbEngineError(ekOther, 0, QStringLiteral("No hay ninguna transacción activa"));
    // For table T with columns A and B this gives INSERT INTO T (A,B) VALUES (?,?). The text is
    // also what Recorded receives when a row load does the work.
    fInsert = QStringLiteral("INSERT INTO ") + parTable + QStringLiteral(" (") + parColumns.join(u',')
              + QStringLiteral(") VALUES (") + QStringList(fColumns, QStringLiteral("?")).join(u',') + u')';
    // The rows already stored go back with the savepoint when a later one is refused.
    fConnection.ExecSQL(QStringLiteral("SAVEPOINT ") + fSavepoint);
    try {
        fLoad = fConnection.Recorded(
            fInsert, [&] { return fConnection.Session().StartRowLoad(parTable, parColumns, parReturning); });
    } catch (const DbEngineError&) {
        // A constructor that throws gets no destructor call, so the savepoint has to be closed
        // here.
        Undo();
        throw;
    }
}

DbRowInserter::~DbRowInserter()
{
    if (!fOpen)
        return;
    const DbLastError anterior = fConnection.LastError();
    try {
        Undo();
    } catch (const DbEngineError&) {
        // The transaction that holds the rows is rolled back by its owner; the error that
        // counts is the one before.
        fConnection.KeepLastError(anterior);
    }
}

void DbRowInserter::Undo()
{
    // Cleared first, so that a failure below is not followed by a second attempt from the
    // destructor. The load goes before the rollback, and the release is needed because rolling
    // back to a savepoint leaves it in place.
    fOpen = false;
    fLoad.reset();
    fConnection.ExecSQL(QStringLiteral("ROLLBACK TO SAVEPOINT ") + fSavepoint);
    fConnection.ExecSQL(QStringLiteral("RELEASE SAVEPOINT ") + fSavepoint);
}

// The rows go back; the error that tells why is the refusal's, not the undo's.
void DbRowInserter::UndoAfterRefusal()
{
    // Taken before Undo, whose own statements may change the connection's last error.
    const DbLastError refused = fConnection.LastError();
    try {
        Undo();
    } catch (const DbEngineError&) {
    }
    fConnection.KeepLastError(refused);
}

// parValues must point to at least fColumns values; this overload cannot check it.
QVariant DbRowInserter::Add(const QVariant* parValues)
{
    if (!fOpen)
        throw DbEngineError(ekOther, 0, QStringLiteral("La carga de filas ya ha terminado"));
    QVariant returned;
    try {
        if (fLoad) {
            fConnection.Recorded(fInsert, [&] { fLoad->Add(parValues, &returned); });
            return returned;
        }
        fRow.resize(fColumns);
        for (int i = 0; i < fColumns; ++i)
            fRow[i] = parValues[i];
        if (fReturning.isEmpty()) {
            fConnection.ExecSQLPositional(fInsert, fRow);
        } else if (fConnection.InsertReturns()) {
            QVariantList row;
            fConnection.ExecSQLReturningPositional(fInsert + QStringLiteral(" RETURNING ") + fReturning, fRow, row);
            // An empty answer gives an invalid QVariant, as does a missing generated key below.
            returned = row.value(0);
        } else {
            fConnection.ExecSQLPositional(fInsert, fRow);
            if (const std::optional<qint64> key = fConnection.LastGeneratedKey())
                returned = *key;
        }
        return returned;
    } catch (const DbEngineError&) {
        UndoAfterRefusal();
        throw;
    }
}

QVariant DbRowInserter::Add(const QVariantList& parValues)
{
    // Checked before anything is sent: a row of the wrong size raises an error, but the earlier
    // rows stay and the inserter remains open.
    if (parValues.size() != fColumns)
        throw DbEngineError(ekOther, 0,
                            QStringLiteral("La fila tiene %1 valores y la tabla recibe %2")
                                .arg(parValues.size())
                                .arg(fColumns));
    return Add(parValues.constData());
}

void DbRowInserter::Finish()
{
    if (!fOpen)
        throw DbEngineError(ekOther, 0, QStringLiteral("La carga de filas ya ha terminado"));
    try {
        // The load may still refuse at this point, and then every row is undone as in Add.
        if (fLoad)
            fConnection.Recorded(fInsert, [&] { fLoad->Finish(); });
    } catch (const DbEngineError&) {
        UndoAfterRefusal();
        throw;
    }
    fLoad.reset();
    fOpen = false;
    fConnection.ExecSQL(QStringLiteral("RELEASE SAVEPOINT ") + fSavepoint);
}
