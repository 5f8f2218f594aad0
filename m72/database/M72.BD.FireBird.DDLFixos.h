#pragma once

// Indexes, procedures, triggers and the view that a few tables of the sibling products
// carry on Firebird: they keep balances, stock and the room planning up to date inside
// the server and read the previous tax year's rows.

#include <QString>

// The additions of the table of that exact name (lines ended by CR LF); empty for any
// other table.
QString DonaDDLAddicionsFixesFireBird(const QString& parNomTaula);
