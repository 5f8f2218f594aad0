/*
 * Registers the 2017 writers model by model, each call covering the four class names of one model.
 */
#include "Escriptors2017Install.h"

#include "InformativeWriters2017.h"
#include "SelfAssessmentWriters2017.h"
#include "VatBookWriters2017.h"

namespace ed2017 {

void InstallaEscriptors2017()
{
    // Inside this namespace the plain name tTXT111 finds the 2017 class before the global one it
    // derives from.
    RegistraFamiliaTelematic2017<tTXT111>();
    RegistraFamiliaTelematic2017<tTXT115>();
    RegistraFamiliaTelematic2017<tTXT123>();
    RegistraFamiliaTelematic2017<tTXT130>();
    RegistraFamiliaTelematic2017<tTXT131>();
    RegistraFamiliaTelematic2017<tTXT202>();
    RegistraFamiliaTelematic2017<tTXT180>();
    RegistraFamiliaTelematic2017<tTXT184>();
    RegistraFamiliaTelematic2017<tTXT190>();
    RegistraFamiliaTelematic2017<tTXT193>();
    RegistraFamiliaTelematic2017<tTXT340>();
    RegistraFamiliaTelematic2017<tTXT347>();
    RegistraFamiliaTelematic2017<tTXT349>();
}

}  // namespace ed2017
