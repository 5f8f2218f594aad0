#pragma once

// Stored procedures, triggers, indexes and the view that a few tables of the sibling
// products carry on MySQL: they keep balances, stock and the room planning up to date
// inside the server. Procedures called from triggers use no dynamic SQL, which MySQL
// refuses there.

#include <QString>

// The procedures that must exist before the table of that exact name is created (KVSMA,
// KVFAC): no DELIMITER lines, each ends with the line "END;". Empty for any other table.
QString DonaDDLProcedimentsPrevisMySQL(const QString& parNomTaula);

// What follows the foreign keys of the table of that exact name (lines ended by CR LF);
// empty for any other table.
QString DonaDDLAddicionsFixesMySQL(const QString& parNomTaula);
