#pragma once

// Reads of whole Firebird tables, for FirebirdSession::OpenTableRows.

#include "DbConnection.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace firebird {

class FirebirdSession;

// Every row of the table, each holding parColumns as parSelect (the same columns read by a
// SELECT) describes them. Raises DbEngineError when the engine cannot read them so.
std::unique_ptr<DbQuery> OpenCompiledTableRows(FirebirdSession& parSession, const QString& parTable,
                                               const QStringList& parColumns, const QString& parSelect);

}  // namespace firebird
