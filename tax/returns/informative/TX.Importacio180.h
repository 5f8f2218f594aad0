#pragma once

// The importer of model 180: the landlords of the accounting product's entries become the payee
// rows, the payees ledger refreshes the amounts of existing rows, and a return copied from the
// previous exercise keeps its payees with zero amounts.

#include "LG.Calculs.Lloguers.h"
#include "TX.ImportacioPerceptors.h"

class tTX72ProcessosImportacio180 : public tTXProcessosImportacioPerceptors {
public:
    tTX72ProcessosImportacio180();

    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
};

// Replaces the payee rows of the return with one row per landlord and stores the header's
// totals, all in one transaction: a failure leaves the return as it was and rises. False when
// the return's header is missing.
bool EscriuLlogaters180(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, int parNumDec,
                        const QList<tLGLloguerLlogater>& parLlogaters);

// Stamps the header row with the user and recalculates it.
void ObreDeclaracio180(tM72DadesDeThread& parThread, int parEmpresa, const QString& parPeriode, int parNumDec);

// Registers the importer; the program's start-up calls it.
void InstallaImportador180();
