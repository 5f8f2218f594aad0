#pragma once

// The importers of models 115 (rents from the accounting product or from the payees ledger) and
// 123; on a copy into a later return each deducts the earlier returns' results.

#include "TX.ImportacioRetencions.h"

// [04] of a copy into a later return takes the earlier returns' results, never negative.
class tTX72ProcessosImportacio115 : public tTXImportadorRetencions {
public:
    tTX72ProcessosImportacio115();

    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    bool ImportaPercepcions(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, bool parComplementaria,
                            int parDeclaracioDesti, const QString& parClauPerceptor) const override;

    // The accounting import with the accounting database's context given.
    bool ImportaDeComptabilitat(tM72DadesDeThread& parThread, tM72DadesDeThread& parComptabilitat, int parEmpresa,
                                tPeriode parPeriode, bool parComplementaria, int parDeclaracioDesti) const;
};

// [07] of a copy into a later return takes the earlier returns' results.
class tTX72ProcessosImportacio123 : public tTXImportadorRetencions {
public:
    tTX72ProcessosImportacio123();
};

// Registers the importers of models 111, 115 and 123; the program's start-up calls it.
void InstallaImportadorsRetencions();
