#pragma once

// The users file: the one DBF table of an old program's users (log-in letters, passwords and
// every per-user setting) in the installation's root folder, named by the program's data name
// (TAXORA7.DBF for the tax program). Its creation with a first supervisor and the rebuild of an
// older layout into the current one, keeping its records.

#include <QStringList>

#include <functional>

class TM61Taula;

// Makes sure the users file exists in the root folder (created with the supervisor "X" when
// missing, on the network drive G: when it can hold it, else in the installation folder),
// converts an old Clipper-indexed copy and checks its index.
void CreaFitxerUsuaris();

// Rebuilds the open users table into the layout of the first parNombre users field
// definitions when its structure differs; answers whether it was rebuilt. The table is closed
// (and reopened exclusively while rebuilding); the caller reopens the file. The rebuilt file is
// written aside and put in place by one rename, so an interrupted rebuild leaves the old file.
bool ActualitzaEstructuraUsuaris(TM61Taula& parTaula, int parNombre);

// The fields of the last rebuild whose values could not be copied whole ("U_NOMBRE (registro 3)");
// the rebuild names them to the user.
QStringList CampsNoCopiatsUsuaris();

// The duplication of the payroll receipt formats after a rebuild that introduced new ones; set
// by the unit that owns the report formats.
extern std::function<void()> OnDuplicaFormatsRebut;

