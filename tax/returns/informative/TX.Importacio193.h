#pragma once

// The importer of model 193: the payees ledger summed per payee into the payee rows, and last
// year's payees copied without their amounts or pending mark.

#include "TX.ImportacioPerceptors.h"

class tTX72ProcessosImportacio193 : public tTXProcessosImportacioPerceptors {
public:
    tTX72ProcessosImportacio193();
};

void ObreDeclaracio193(tM72DadesDeThread& parThread, int parEmpresa, const QString& parPeriode, int parNumDec);

void InstallaImportador193();
