#pragma once

// The importer of model 349: the intra-community operations of the period's months read from the
// accounting product's subaccounts and entry lines in one merged pass, one row per counterparty
// and operation key; and the amounts of a copy of the preceding period cleared. A company's rows
// are replaced, and its header's boxes set and recounted, in one transaction: a failure leaves
// the return as it was and lists the company in the import's errors.

#include "ReturnImportSteps.h"

// Language texts of the import's progress.
constexpr int cTexte349Importacio = 35837;
constexpr int cTexte349Esborrant = 35838;
constexpr int cTexte349Capcalera = 35839;
constexpr int cTexte349Recompte = 35840;

class tTX72ProcessosImportacio349 : public tTXImportadorComptabilitat {
public:
    tTX72ProcessosImportacio349();

    // The import of one company from an accounting context already open; false, with nothing
    // changed, for a period without dates. Database errors roll the company back and rise.
    static bool ImportaComptabilitat(tM72DadesDeThread& parComptabilitat, int parEmpresa, tPeriode parPeriode,
                                     int parNumDec);

protected:
    // A copy of the last period of the previous exercise, or of the period just before, keeps its
    // operators.
    bool CopiaGuardaFiles(tM72DadesDeThread& parThread, DbConnection& parConnexioOrigen, tPeriode parPeriodeOrigen,
                          tPeriode parPeriodeDesti) const override;
};

// The two accounting queries of the import for the months of a year (subaccounts, then entry lines).
QString ConsultaSubcomptes349();
QString ConsultaLinies349();

void ObreDeclaracio349(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, int parNumDec);
void EsborraDetall349(DbConnection& parConnexio, int parEmpresa, tPeriode parPeriode, int parNumDec);

// Registers the importer of model 349; the program's start-up calls it.
void InstallaImportacio349();
