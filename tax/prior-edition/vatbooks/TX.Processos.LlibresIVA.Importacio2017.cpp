/*
 * Fixes the declaration number of the 340, 347 and 349 imports and leaves the import itself to the
 * current classes. The accounting and commercial imports drop the caller's number and derive one
 * from the later-return flag, while the copies between returns correct the origin's and the
 * destination's number separately by kind. Each override then passes its other arguments unchanged
 * to the global class of the same name and returns that class's result. The importers hold no
 * state of their own and come into use once the installer at the end has registered them by model
 * code.
 */
#include "TX.Processos.LlibresIVA.Importacio2017.h"

namespace ed2017 {

// The number parameter is left unnamed because it is ignored: a later return is imported as
// declaration 1 and a first return as 0, even if the caller passes, say, 3.
bool tTX72ProcessosImportacio340::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti, int,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    // The leading :: is essential. Within this class the bare name means the 2017 class itself, so
    // without it the method would call itself without end instead of running the current import.
    return ::tTX72ProcessosImportacio340::Importa1EmpresaDeLEDGA7(parEmpresa, parDadesThreadLEDGA7, parPeriodeDesti,
                                                                  parEsComplementariaDesti,
                                                                  NumeroDeclaracio2017(parEsComplementariaDesti),
                                                                  parTaulaTemporalErrors);
}

// Of the three 2017 importers only this one overrides the KORVA7 import. It replaces the number
// exactly as the LEDGA7 import does, so both sources fill the same declaration.
bool tTX72ProcessosImportacio340::Importa1EmpresaDeKORVA7(int parEmpresa, tTXDadesDeThread& parDadesThreadKORVA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti, int,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    return ::tTX72ProcessosImportacio340::Importa1EmpresaDeKORVA7(parEmpresa, parDadesThreadKORVA7, parPeriodeDesti,
                                                                  parEsComplementariaDesti,
                                                                  NumeroDeclaracio2017(parEsComplementariaDesti),
                                                                  parTaulaTemporalErrors);
}

// Same rule as for 340: the flag alone decides which declaration of the period is rebuilt, and the
// errors go to the caller's table.
bool tTX72ProcessosImportacio347::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti, int,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    return ::tTX72ProcessosImportacio347::Importa1EmpresaDeLEDGA7(parEmpresa, parDadesThreadLEDGA7, parPeriodeDesti,
                                                                  parEsComplementariaDesti,
                                                                  NumeroDeclaracio2017(parEsComplementariaDesti),
                                                                  parTaulaTemporalErrors);
}

// Unlike the accounting import, a copy has two returns to number, and either may be the later one.
// The kinds go on as given; only the numbers change.
bool tTX72ProcessosImportacio347::ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa,
                                                   tPeriode parPeriodeOrigen,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                                   DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                                                   int parNumeroDecOrigen, int parNumeroDecDesti) const
{
    // Copying a first return into a later one with numbers 0 and 4 reads 0, since the origin's
    // kind keeps its number, and fills 1, since the destination's kind overrides the 4.
    return ::tTX72ProcessosImportacio347::ImportaDePeriode(
        parThread, parEmpresa, parPeriodeOrigen, parEsComplementariaOrigen, parConnexioOrigen, parPeriodeDesti,
        parEsComplementariaDesti, NumeroCopia2017(parEsComplementariaOrigen, parNumeroDecOrigen),
        NumeroCopia2017(parEsComplementariaDesti, parNumeroDecDesti));
}

// Follows the 340 and 347 imports; a change to the numbering belongs in NumeroDeclaracio2017,
// which all of them share.
bool tTX72ProcessosImportacio349::Importa1EmpresaDeLEDGA7(int parEmpresa, tTXDadesDeThread& parDadesThreadLEDGA7,
                                                          tPeriode parPeriodeDesti, bool parEsComplementariaDesti, int,
                                                          tTXErrorsImportacio& parTaulaTemporalErrors) const
{
    return ::tTX72ProcessosImportacio349::Importa1EmpresaDeLEDGA7(parEmpresa, parDadesThreadLEDGA7, parPeriodeDesti,
                                                                  parEsComplementariaDesti,
                                                                  NumeroDeclaracio2017(parEsComplementariaDesti),
                                                                  parTaulaTemporalErrors);
}

bool tTX72ProcessosImportacio349::ImportaDePeriode(tM72DadesDeThread& parThread, int parEmpresa,
                                                   tPeriode parPeriodeOrigen,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaOrigen,
                                                   DbConnection& parConnexioOrigen, tPeriode parPeriodeDesti,
                                                   tTXTipusDeclaracioaImportar parEsComplementariaDesti,
                                                   int parNumeroDecOrigen, int parNumeroDecDesti) const
{
    // Each number is paired with its own kind. Crossing the pairs would read or fill the wrong
    // declaration whenever origin and destination differ in kind.
    return ::tTX72ProcessosImportacio349::ImportaDePeriode(
        parThread, parEmpresa, parPeriodeOrigen, parEsComplementariaOrigen, parConnexioOrigen, parPeriodeDesti,
        parEsComplementariaDesti, NumeroCopia2017(parEsComplementariaOrigen, parNumeroDecOrigen),
        NumeroCopia2017(parEsComplementariaDesti, parNumeroDecDesti));
}

// Each registration hands over a factory, so a new importer is built whenever the factory is
// called. Inside ed2017 the unqualified class names mean the 2017 classes, not the global ones
// they derive from.
void InstallaImportadorsLlibresIVA2017()
{
    RegistraImportadorModel(QStringLiteral("340"), [] { return std::make_unique<tTX72ProcessosImportacio340>(); });
    RegistraImportadorModel(QStringLiteral("347"), [] { return std::make_unique<tTX72ProcessosImportacio347>(); });
    RegistraImportadorModel(QStringLiteral("349"), [] { return std::make_unique<tTX72ProcessosImportacio349>(); });
}

}  // namespace ed2017
