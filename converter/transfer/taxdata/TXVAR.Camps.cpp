#include "TXVAR.Camps.h"

#include "TXVAR.Events.h"

void OmpleCampsTX(TCampoDefs& parCamps, std::span<const tTRCampLlista> parLlista)
{
    static const bool registrats = (RegistraEventsCampsTX(), true);
    Q_UNUSED(registrats);
    OmpleDiccionari(parCamps, parLlista);
}
