#pragma once

// The Firebird engine behind DbConnection, over libfbclient. The parameters name the
// database: "Server=" empty opens the file with the embedded engine, "host" or
// "host/port" reaches a Firebird server over TCP.

#include "DbSession.h"

#include <QList>

inline constexpr const char* cFirebirdDriverId = "FB";

std::unique_ptr<DbSession> CreateFirebirdSession(const QStringList& parParams);

// The error kind of a Firebird status, given its error codes in order.
DbErrorKind FirebirdErrorKind(const QList<qint64>& parCodes);
