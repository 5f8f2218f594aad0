/*
 * Builds the set of values that turns the program into its 2017 edition. Plain values are set at
 * once; the schema and the program-wide hooks are touched only when InstallaAmbVersio is run.
 */
#include "Edicio2017.h"

#include "Esquema2017Install.h"
#include "LookupLists2017.h"
#include "TX.Defs.VarIni2017.h"
#include "TX.Llistats.Empreses.h"
#include "TX.Llistats.Empreses2017.h"
#include "TX.Perceptors.Claus.h"

namespace ed2017 {

tTXEdicioPrograma DonaEdicioPrograma2017()
{
    tTXEdicioPrograma edicio;
    edicio.RevisioProgramaAny = cRevisioProgramaAny2017;
    edicio.EsProgramaHistoric = true;
    edicio.VerDat = cVersioDadesTX2017;
    edicio.InstallaAmbVersio = [](tM72GLOB& parGlob) {
        InstallaEsquema2017(parGlob);
        OnTipusDeclaracioModel = ed2017::TipusDeclaracioModel;
        // The payees' subkeys at their 2017 numbers.
        OnValidaSubclau190 = ed2017::ValidaSubclau190;
    };
    return edicio;
}

}  // namespace ed2017
