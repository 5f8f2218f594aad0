#pragma once

// The 2017 importers of models 340, 347 and 349: the current imports, with the one later return
// of a period always numbered 1. An import from accounting or from the commercial product into
// the later return rebuilds declaration 1 only (its rows, its header's totals and D_USUARIO);
// into the first return, declaration 0 only; the number the caller passes is not used. A copy
// from another return reads and fills number 1 for the later-return kind, whatever number it is
// given, then clears and recounts declaration 0 as the current import does.

#include "DeclarationLogic2017.h"
#include "TX.Processos.Declaracio340.Importacio.h"
#include "TX.Processos.Declaracio347.Importacio.h"
#include "TX.Processos.Declaracio349.Importacio.h"

namespace ed2017 {

// The number a copy reads or fills for a kind: 1 for the later return, else the one given (0 for
// the first return; unused for the latest).
inline int NumeroCopia2017(tTXTipusDeclaracioaImportar parTipus, int parNumero)
{
    return parTipus == tdi_ComplementariaoSustitutiva ? 1 : parNumero;
}

class tTX72ProcessosImportacio340 : public ::tTX72ProcessosImportacio340 {
public:
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    bool Importa1EmpresaDeKORVA7(int parEmpresa, tTXDadesDeThread& parDadesThreadKORVA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
};

class tTX72ProcessosImportacio347 : public ::tTX72ProcessosImportacio347 {
public:
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    bool ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriodeOrigen,
                          tTXTipusDeclaracioaImportar parEsComplementariaOrigen, DbConnection& parConnexioOrigen,
                          tPeriode parPeriodeDesti, tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                          int parNumeroDecOrigen, int parNumeroDecDesti) const override;
};

class tTX72ProcessosImportacio349 : public ::tTX72ProcessosImportacio349 {
public:
    bool Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7, tPeriode parPeriodeDesti,
                                 bool parEsComplementariaDesti, int parDeclaracioDesti,
                                 tTXErrorsImportacio& parTaulaTemporalErrors) const override;
    bool ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa, tPeriode parPeriodeOrigen,
                          tTXTipusDeclaracioaImportar parEsComplementariaOrigen, DbConnection& parConnexioOrigen,
                          tPeriode parPeriodeDesti, tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                          int parNumeroDecOrigen, int parNumeroDecDesti) const override;
};

// Registers the three 2017 importers in place of the current ones.
void InstallaImportadorsLlibresIVA2017();

}  // namespace ed2017
