#pragma once

// The importer of model 347: the declared parties and rented properties of the exercise from the
// accounting product's annual computation (tLGCalcul347), and the amounts of last exercise's copy
// cleared. A company's detail rows are replaced, and its header's boxes set and recounted, in one
// transaction: a failure leaves the return as it was and lists the company in the import's errors.

#include "ReturnImportSteps.h"

class tLGCalcul347;

// Language texts of the import's progress.
constexpr int cTexte347Importacio = 31948;
constexpr int cTexte347Calculant = 31949;
constexpr int cTexte347Capcalera = 31950;
constexpr int cTexte347Recompte = 31951;

class tTX72ProcessosImportacio347 : public tTXImportadorComptabilitat {
public:
    tTX72ProcessosImportacio347();

    // The import of one company from an accounting context already open: false, with nothing
    // changed, for a period without dates or a computation that did not end well. Database
    // errors roll the company back and rise.
    static bool ImportaComptabilitat(tM72DadesDeThread& parComptabilitat, int parEmpresa, tPeriode parPeriode,
                                     int parNumDec);

    // The rows of a computation already made written into the return (its second half).
    static bool EscriuCalcul347(const tLGCalcul347& parCalcul, tM72DadesDeThread& parComptabilitat, int parEmpresa,
                                tPeriode parPeriode, int parNumDec);

protected:
    // A copy of the previous exercise's return keeps its parties and properties.
    bool CopiaGuardaFiles(tM72DadesDeThread& parThread, DbConnection& parConnexioOrigen, tPeriode parPeriodeOrigen,
                          tPeriode parPeriodeDesti) const override;
};

// The header row of a return opened on the company connection and recounted from its rows.
void ObreDeclaracio347(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode, int parNumDec);
// Deletes the declared parties and properties of a return.
void EsborraDetall347(DbConnection& parConnexio, int parEmpresa, tPeriode parPeriode, int parNumDec);

// The province of a declared party: 99 abroad, else the first two digits of its town line, 0
// when it does not start with two digits.
int Provincia347(const QString& parCodiPais, const QString& parLocalitat);

// Registers the importer of model 347; the program's start-up calls it.
void InstallaImportacio347();
