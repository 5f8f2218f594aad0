/*
 * Registers the field events on first use, then fills the given list.
 */
#include "TXVAR.Camps.h"

#include "TXVAR.Events.h"

void OmpleCampsTX(TCampoDefs& parCamps, std::initializer_list<tTRBloc> parBlocs)
{
    static const bool registrats = (RegistraEventsCampsTX(), true);
    Q_UNUSED(registrats);
    OmpleDiccionari(parCamps, parBlocs);
}
