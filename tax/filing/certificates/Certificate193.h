#pragma once

// The model 193 certificate (withholdings on movable capital): one certificate per payee and
// paying company, base, withholding and penalties in money and in kind apart.

#include "WithholdingCertificate.h"

class tTXCR193Variables : public tTXCertificatVariables {
    Q_OBJECT
public:
    using tTXCertificatVariables::tTXCertificatVariables;
};

class tTXCR193F : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
};

const tTXModelCertificat& ModelCertificat193();
