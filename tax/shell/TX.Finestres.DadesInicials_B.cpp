/*
 * Points both windows' logic at the TXINI table before the base class opens it, and refreshes
 * cached data after a save.
 */
#include "TX.Finestres.DadesInicials_B.h"

#include "M72.BD.h"
#include "PosicionsiNomsTaulesTX.h"

void tTXDatosInicialesMF_B::ObraTaules()
{
    Taula.TableName = NomTaulaTXINI;
    TM72MANTRF_B::ObraTaules();
}

bool tTXDatosInicialesMF_B::Grava(const tM72LlistaObj& parLlistaObj, tM72BDError& parTipusError, QString& parCampError)
{
    const bool resultat = TM72MANTRF_B::Grava(parLlistaObj, parTipusError, parCampError);
    // Runs whatever the save returned, so the cache is read again after a failed save too.
    if (Context())
        Context()->RefrescaValorsTaulaINI();
    return resultat;
}

void TTXEMCO_B::ObraTaules()
{
    Taula.TableName = NomTaulaTXINI;
    TM72MANTRF_B::ObraTaules();
}

bool CalTancariObrirEmpresa(bool parJaCalia, bool parEsModal, int parResultatGravacio, bool parPotTancarEmpresa)
{
    // A flag already set wins; otherwise a modal window gives false even with result 6.
    return parJaCalia || (!parEsModal && parResultatGravacio == 6 && parPotTancarEmpresa);
}
