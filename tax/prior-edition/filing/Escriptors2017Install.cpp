#include "Escriptors2017Install.h"

#include "FilingKinds.h"
#include "InformativeWriters2017.h"
#include "SelfAssessmentWriters2017.h"
#include "VatBookWriters2017.h"

namespace ed2017 {

namespace {

template <class tEscriptor>
void RegistraFamilia()
{
    const QString model = QLatin1String(tEscriptor::cModel);
    RegistraClasseTelematic(QStringLiteral("tTXT") + model, [] { return std::make_unique<tEscriptor>(); });
    RegistraClasseTelematic(QStringLiteral("tTXTE") + model, [] { return std::make_unique<tTXTE<tEscriptor>>(); });
    RegistraClasseTelematic(QStringLiteral("tTXL") + model, [] { return std::make_unique<tTXL<tEscriptor>>(); });
    RegistraClasseTelematic(QStringLiteral("tTXLE") + model, [] { return std::make_unique<tTXLE<tEscriptor>>(); });
}

}  // namespace

void InstallaEscriptors2017()
{
    RegistraFamilia<tTXT111>();
    RegistraFamilia<tTXT115>();
    RegistraFamilia<tTXT123>();
    RegistraFamilia<tTXT130>();
    RegistraFamilia<tTXT131>();
    RegistraFamilia<tTXT202>();
    RegistraFamilia<tTXT180>();
    RegistraFamilia<tTXT184>();
    RegistraFamilia<tTXT190>();
    RegistraFamilia<tTXT193>();
    RegistraFamilia<tTXT340>();
    RegistraFamilia<tTXT347>();
    RegistraFamilia<tTXT349>();
}

}  // namespace ed2017
