#pragma once

// Loads of rows into a Firebird table, for FirebirdSession::StartRowLoad.

#include "DbSession.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace firebird {

class FirebirdSession;

// A load into the table's columns in the session's transaction, parReturning (when not empty)
// given back for each row. Raises DbEngineError when the table does not take those columns.
std::unique_ptr<DbRowLoad> StartCompiledRowLoad(FirebirdSession& parSession, const QString& parTable,
                                                const QStringList& parColumns, const QString& parReturning);

}  // namespace firebird
