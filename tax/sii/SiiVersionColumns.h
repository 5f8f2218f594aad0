#pragma once

// Version 1.1 of the supply added fields to the books A, B, F and G (external reference, the
// simplified-invoice, deadline, gas-market and counterpart marks, the invoicing agreement and the
// settlement period R_PER_IVA). A company database of the 2017 edition has the version-1.0 tables
// without them; one the data converter made has them. The shared services read and write such a
// field only where the table has it.

#include <QString>

#include <functional>

class DbConnection;
class tSIICursor;

// Whether the table of the company database on the connection has the column. Database errors rise.
bool TaulaSIITeCamp(DbConnection& parConnexio, const QString& parTaula, const QString& parCamp);
// The same test for many fields of one table: its columns are read once, here. Database errors rise.
std::function<bool(const QString& parCamp)> CampsTaulaSII(DbConnection& parConnexio, const QString& parTaula);

// The text of a version-1.1 field of the record; empty where the table lacks it.
QString TextCampVersio11(const tSIICursor& parRegistre, const QString& parCamp);

// The settlement period of a record of book A (parRebuda false) or B: its R_PER_IVA where the
// table has it, otherwise the month of the record's date as two digits, which is what the import
// writes there (book A: the operation date, or the invoice date without one; book B: the
// registration date).
QString PeriodeIVARegistreSII(const tSIICursor& parRegistre, bool parRebuda);

// The same as an SQL expression over the record's alias (parAlies, "R"), valid on both engines.
QString ExpressioPeriodeIVASII(DbConnection& parConnexio, const QString& parTaula, const QString& parAlies,
                               bool parRebuda);
