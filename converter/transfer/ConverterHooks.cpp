/*
 * Defines the function slots the converter calls through and binds them to the TX functions in one
 * call. The general table builder is left empty there, while the map of imports stands apart and
 * is not touched by the filling.
 */
#include "ConverterHooks.h"

#include "TX.Defs.VarIni.h"
#include "TX.Defs.VarIni2016.h"
#include "TX.Defs.VarIni2017.h"
#include "TXConversions.h"

tTRDefinicioTaules ProcedureDefinicioTaules2016;
tTRDefinicioTaules ProcedureDefinicioTaules2017;
tTRDefinicioTaules ProcedureDefinicioTaulesAltres;
tTRDefinicioTaules ProcedureDefinicioTaules;
tTRTransformaInforme ProcedureTransformaInforme;
tTRConversioIcones ProcedureConversioIcones;
tTRConversioAccessos ProcedureConversioAccessos;
tTRInformesEspecials ProcedureInformesEspecials;

std::map<QString, tTRImportacio>& ImportacionsDadesM61()
{
    // Built on the first call, so a registration made during another unit's static initialisation
    // finds the map ready.
    static std::map<QString, tTRImportacio> importacions;
    return importacions;
}

void OmpleHooksConvertidorTX()
{
    ProcedureDefinicioTaules2016 = DefineixTaulesEmpresaTX2016;
    // A 2017 company gets the current SII tables: they are what the converter fills.
    ProcedureDefinicioTaules2017 = [](tM72DefTaules& parTaules, const QString& parTexte) {
        // The lambda fits a builder with an extra middle parameter, given as null, to the hook's
        // two.
        ed2017::DefineixTaulesEmpresaTXAmbSIIActual(parTaules, nullptr, parTexte);
    };
    ProcedureDefinicioTaulesAltres = [](tM72DefTaules& parTaules, const QString& parTexte) {
        DefineixTaulesEmpresaTX(parTaules, nullptr, parTexte);
    };
    // Refilling drops an earlier choice; calling the hook while empty throws
    // std::bad_function_call.
    ProcedureDefinicioTaules = nullptr;
    ProcedureConversioIcones = OmpleConversioIconesTX;
    ProcedureConversioAccessos = OmpleConversioAccessosTX;
    ProcedureInformesEspecials = OmpleInformesEspecialsTX;
    ProcedureTransformaInforme = TransformaInformeTX;
}
