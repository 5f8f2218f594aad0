#pragma once

// The old tables' extra fields in the transfer: the fields a user appended to an old table after
// its last standard field become extra fields of the new table's definition (so that the created
// table has their columns), and their layout on the old maintenance window becomes the new
// extra-fields document "CEXTRA_" + table in the company's configuration table.

#include "M72.BD.Estruc.h"

#include <QString>

class DbConnection;

// The new field type of an old engine's field type letter: numbers (N, F, I, Y, B) give
// tNumeric, dates (D, T) tData, memos tMemorandum, any other tCaracter.
tM72TipusDada TipusDadaDeTipusCamp(QChar parTipusMotor);

// Appends to the definition the old table's fields that follow the last standard field (none
// when the old table has no such field), after cutting the definition back to its own fields.
// Raises when the old table does not open.
void AfegeixCampsExtraDefinicio(const QString& parCarpeta, const QString& parEmpresa, const QString& parTaula,
                                tM72DefTaula& parDefinicio, QString parUltimCampEstandard);

// Writes the new layout of the old table's extra fields (from the old layout stored under
// "C_EXTRA_" + table, else a default sheet) under "CEXTRA_" + table on the company connection.
// Nothing when the table has no extra fields; any error only leaves this table's layout out.
void TraspassaCampsExtra(const QString& parCarpeta, const QString& parEmpresa, const QString& parTaula,
                         DbConnection& parConnexio, const QString& parUltimCampEstandard);
