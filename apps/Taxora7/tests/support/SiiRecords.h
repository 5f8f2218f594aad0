#pragma once
// Companies with an SII book as the program's import leaves them, for the tests that open the SII
// records window.

#include <QtGlobal>

class QDate;

class DbConnection;

namespace programtest {

// A company with an SII book and its issued invoice parID, number "F-<parLinies>", of parLinies
// VAT lines as the import writes them (line i: base 100 x i at 21 %).
void EscriuEmpresaSIIAmbFactura(DbConnection& parConnexio, int parEmpresa, qint64 parID, int parLinies);
// Another issued invoice of that company, of parData, written the same way.
void EscriuFacturaEmesaSII(DbConnection& parConnexio, int parEmpresa, qint64 parID, int parLinies,
                           const QDate& parData);

}  // namespace programtest
