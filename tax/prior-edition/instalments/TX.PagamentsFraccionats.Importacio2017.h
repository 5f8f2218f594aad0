#pragma once

// The 2017 importers of models 130 and 131: the current ones, with a period's one later return
// always numbered 1. An import into the later return writes declaration 1, otherwise 0; a later
// return made from the period's first one takes that return's result as the result of earlier
// returns (130 [18] = [19], whatever its sign; 131 [14] = [15], 0 when negative), presented or
// not, and reads no other return. Every other copy takes the current edition's general path.

#include "TX.Declaracio130.h"
#include "TX.Declaracio131.h"

namespace ed2017 {

// Whether the copy makes declaration 1 from declaration 0 of the same period.
bool EsCopiaAComplementaria(const tTXRegistre& parOrigen, const tTXRegistre& parDesti);

// 131 [14] of a later return from the first return's [15]: 0 when negative or empty.
Money ResultatsAnteriors131(const QVariant& parResultatOrigen);

class tTX72ProcessosImportacio130 : public ::tTX72ProcessosImportacio130 {
public:
    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override;
    // Declaration 1 when the later-return flag is set, else 0 (the number given is not read).
    bool Importa1EmpresaDeLEDGA7Comunera(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                         tPeriode parPeriodeDesti, bool parEsComplementariaDesti,
                                         int parDeclaracioDesti, int parEmpresaComunera, const Money& parPercentatge,
                                         const QString& parModalitat, const QString& parTipus,
                                         tTXErrorsImportacio& parTaulaTemporalErrors) const override;
};

class tTX72ProcessosImportacio131 : public ::tTX72ProcessosImportacio131 {
public:
    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override;
    // Declaration 1 when the later-return flag is set, else 0 (the number given is not read).
    bool Importa1EmpresaDeModuls(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriode,
                                 const QList<tTXRegistre>& parModuls, int& parFila, int parDeclaracioDesti,
                                 bool parComplementaria) const override;
};

// Registers the 2017 importers of models 130 and 131 in place of the current ones.
void InstallaImportadors130i1312017();

}  // namespace ed2017
