/*
 * Looks up the activity a movement leads to and, when it belongs to another company, loads that
 * company into the shared state; showing the activity is left to the caller.
 */
#include "TX.Processos.Moduls.Moviment2017.h"

namespace ed2017 {

tTXPasActivitat PreparaMouActivitat(tTXEstatModuls& parEstat, tTXModulsMoviments parMoviment, int parEmpresa,
                                    const QString& parEpigraf, int parOrdre)
{
    tTXActivitatDades activitat;
    InicialitzaActivitatDades(activitat);
    if (!parEstat.Logica().CarregaActivitat(parEmpresa, parEpigraf.trimmed(), activitat, true, parMoviment, parOrdre))
        return tTXPasActivitat::NoTrobada;
    // Short-circuits: a company already in the state is not loaded again.
    if (activitat.M_EMPRESA != parEstat.TXEmpresaDades.E_NUMERO && !parEstat.MostraEmpresa(activitat.M_EMPRESA))
        return tTXPasActivitat::EmpresaNoCarregada;
    return tTXPasActivitat::Preparada;
}

}  // namespace ed2017
