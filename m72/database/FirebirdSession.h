#pragma once

// The Firebird engine behind DbConnection, over libfbclient. The parameters name the
// database: "Server=" empty opens the file with the embedded engine, "host" or
// "host/port" reaches a Firebird server over TCP.

#include "DbSession.h"

#include <QList>

#include <cstdint>

inline constexpr const char* cFirebirdDriverId = "FB";

std::unique_ptr<DbSession> CreateFirebirdSession(const QStringList& parParams);

// The error kind of a Firebird status, given its error codes in order.
DbErrorKind FirebirdErrorKind(const QList<qint64>& parCodes);

// Whether the databases this process creates from now on wait for the disk on every page
// write (on by default). Off only where losing them in a crash costs nothing: test databases.
void SetFirebirdForcedWrites(bool parForced);

// Raises DbEngineError for a failed Firebird status vector; nothing for a clean one.
void CheckFirebirdStatus(const intptr_t* parStatus);
