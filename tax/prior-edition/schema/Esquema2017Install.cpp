/*
 * Swaps the 2017 table definitions, database filling, upgrade chain and lookup dispatcher into the
 * program's global hooks and sets the table positions and required data version, so later callers
 * of those hooks reach the 2017 versions.
 */
#include "Esquema2017Install.h"

#include "LookupLists2017.h"
#include "M72.BD.h"
#include "M72.GLOB.h"
#include "TX.Defs.VarIni2017.h"
#include "UpgradeChain2017.h"

namespace ed2017 {

void InstallaEsquema2017(tM72GLOB& parGlob)
{
    FixaPosicionsTaulesEmpresaTX();
    tM72ConfiguracioContext& configuracio = ConfiguracioContext();
    configuracio.OnInicialitzaDefinicioTaulesEmpresa = DefineixTaulesEmpresaTX;
    configuracio.OnInicialitzaTaulesEmpresa = InicialitzaTaulesEmpresaTX;
    parGlob.PosaVerDat(cVersioDadesTX2017);
    // Before any company database opens.
    OnTransformaVersioDades = TransformaVersioDadesTX17;
    OnConfiguraBuscarPrograma = OnConfiguraBuscar;
}

}  // namespace ed2017
