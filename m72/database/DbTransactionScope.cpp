#include "DbTransactionScope.h"

#include "DbConnection.h"

DbTransactionScope::DbTransactionScope(DbConnection& parConnexio, Mode parMode) : fConnexio(parConnexio)
{
    if (fConnexio.InTransaction())
        return;
    switch (parMode) {
    case Mode::Wait:
        fConnexio.StartTransaction(false);
        break;
    case Mode::NoWait:
        fConnexio.StartTransaction(true);
        break;
    case Mode::NoRecordVersion:
        fConnexio.StartTransactionNoRecordVersion();
        break;
    }
    fOwns = true;
}

DbTransactionScope::~DbTransactionScope()
{
    try {
        Rollback();
    } catch (const DbEngineError&) {
        // Kept as the connection's last error; a destructor must not raise.
    }
}

void DbTransactionScope::Commit()
{
    if (!fOwns)
        return;
    if (fConnexio.InTransaction())
        fConnexio.Commit();
    fOwns = false;
}

void DbTransactionScope::Rollback()
{
    if (!fOwns)
        return;
    fOwns = false;
    if (fConnexio.InTransaction())
        fConnexio.Rollback();
}
