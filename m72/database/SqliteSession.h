#pragma once

// SQLite behind DbConnection, over libsqlite3: always a private in-memory database that
// lives as long as the attachment (scratch tables, local SQL).
//
// Values are kept in a form SQL can compare and sum exactly, and typed on the way out by
// the column's declared type:
// - amounts (Money) are INTEGER ten-thousandths in columns declared MONEY, so in SQL
//   12.5 is 125000: pass amounts as Money parameters, and read an aggregate such as
//   SUM(amount) with Money::fromUnits;
// - dates, times and time stamps are ISO texts ("2024-03-31", "13:45:00.000",
//   "2024-03-31 13:45:00.000") in columns declared DATE, TIME and TIMESTAMP, which sort
//   in time order and suit SQLite's date functions;
// - yes/no values are 0/1 in columns declared BOOLEAN.
// A computed column (no declared type) comes back by what SQLite holds: qint64, double,
// QString or QByteArray.

#include "DbSession.h"

inline constexpr const char* cSqliteDriverId = "SQLite";

std::unique_ptr<DbSession> CreateSqliteSession(const QStringList& parParams);
