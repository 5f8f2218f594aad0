#pragma once

// The importer of model 190: the payees ledger summed per payee into the payee rows, the payroll
// product's yearly withholding summary (or the previous generation's, through the data converter)
// becoming the payee rows, and last year's payees copied without their amounts.

#include "TX.ImportacioPerceptors.h"

#include <QVariantMap>

#include <functional>

class DbConnection;

class tTX72ProcessosImportacio190 : public tTXProcessosImportacioPerceptors {
public:
    tTX72ProcessosImportacio190();

    bool Importa1EmpresaDeSALARO7(int parEmpresa, tTXDadesDeThread* parDadesThread, tPeriode parPeriodeDesti,
                                  bool parEsComplementariaDesti, int parDeclaracioDesti) const override;

protected:
    // The ledger's rows by modality, one payee row per payee, key, subkey and accrual year: each
    // modality's base and withholding go to their own pair of amounts.
    void LlegeixPercepcions(DbQuery& parConsulta, const std::function<void(tM72Opcions)>& parFila) const override;
};

// The payroll summary lines (L_ fields by name) of the payroll companies with that tax id.
using tTXLiniesNomina190 = std::function<QList<QVariantMap>(const QString& parNIF)>;

// The payroll import: for one company (the destination number when complementary) or, with -1,
// every company's open return 0, the payroll company of the same number in parNomines gives the
// tax id whose lines fill the return; a return without payroll data is left alone. Each return is
// written in one transaction: its amounts reset, one row per payee, key, subkey and accrual year
// with the lines' sums, its totals recalculated; a refused return is rolled back and named in a
// warning, and the others go on. Lines without payee NIF are skipped and told once (49300).
// Returns the companies whose returns were written.
QList<int> ImportaNomina190(tM72DadesDeThread& parThread, DbConnection& parNomines, int parEmpresa,
                            bool parComplementaria, int parDeclaracioDesti, const tTXLiniesNomina190& parLinies);

// The data converter's command line for the previous generation's model 190 data.
QString LiniaConvertidor190(int parNumeroBD, const QString& parExercici, int parEmpresa, tPeriode parPeriode,
                            const QString& parUsuari, bool parComplementaria);

// Stamps the header row with the user and recalculates it.
void ObreDeclaracio190(tM72DadesDeThread& parThread, int parEmpresa, const QString& parPeriode, int parNumDec);

void InstallaImportador190();
