#pragma once

// The 2017 edition's filing writers answer the call without a declaration number: a period
// keeps the first return (0) and one later return (1), so the later return asked for is always
// number 1. The current edition's call stays for the filing run, which passes the number of the
// row it selected.

#include "FilingBase.h"
#include "FilingKinds.h"

#include <memory>

namespace ed2017 {

template <class tBase>
class tTXEscriptor2017 : public tBase {
public:
    using tBase::GravaTelematic;

    // Declaration 1 when parEsComplementariaoSustitutiva, else 0; as the current call otherwise.
    bool GravaTelematic(const QString& parPeriode, bool parEsComplementariaoSustitutiva, bool parEsPerPredeclaracio,
                        int parNumEmpresaOrigen, QIODevice& parStreamDesti, QString* parMotiu = nullptr) const
    {
        return tBase::GravaTelematic(parPeriode, parEsComplementariaoSustitutiva, 1, parEsPerPredeclaracio,
                                     parNumEmpresaOrigen, parStreamDesti, parMotiu);
    }
};

// A 2017 writer under its model's four class names (tTXT, tTXTE, tTXL and tTXLE with the model),
// in place of the current edition's.
template <class tEscriptor>
void RegistraFamiliaTelematic2017()
{
    const QString model = QLatin1String(tEscriptor::cModel);
    RegistraClasseTelematic(QStringLiteral("tTXT") + model, [] { return std::make_unique<tEscriptor>(); });
    RegistraClasseTelematic(QStringLiteral("tTXTE") + model, [] { return std::make_unique<tTXTE<tEscriptor>>(); });
    RegistraClasseTelematic(QStringLiteral("tTXL") + model, [] { return std::make_unique<tTXL<tEscriptor>>(); });
    RegistraClasseTelematic(QStringLiteral("tTXLE") + model, [] { return std::make_unique<tTXLE<tEscriptor>>(); });
}

}  // namespace ed2017
