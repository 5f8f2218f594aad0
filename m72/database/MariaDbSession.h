#pragma once

// The MySQL engine behind DbConnection, over MariaDB's client library. The parameters:
// "Server" (host), "Port", "Protocol" (TCPIP), "Database" (empty: no current database),
// "User_Name", "Password", "LoginTimeOut" (seconds, 5 by default), "Compress",
// "AutoReconnect", "UseSSL" with "SSL_key", "SSL_cert" and "SSL_ca" (empty: the system's
// certificate authorities; the server's certificate is always verified).
// The connection speaks UTF-8, reads committed, counts matched rows and sets its own SQL
// mode (strict, backslash escapes) whatever the server's default.
// Statements with values run prepared, from a cache of up to 64 per connection keyed by
// their text (emptied by a change of structure and on closing). A result is read from the
// server row by row as it is walked; when any other command is about to run on the
// connection (a transaction's end too), the rest of it is read into memory first.

#include "DbSession.h"

inline constexpr const char* cMySqlDriverId = "MySQL";

std::unique_ptr<DbSession> CreateMariaDbSession(const QStringList& parParams);

// The error kind of a server or client error number.
DbErrorKind MariaDbErrorKind(unsigned parCode);

// A name between backquotes, inner backquotes doubled.
QString QuoteMySqlIdentifier(const QString& parName);
