#pragma once

// The model 184 certificate: for each member of an entity under income attribution, the income
// attributed by key, with the reductions and deductible amounts of some keys.

#include "WithholdingCertificate.h"

class tTXCR184Variables : public tTXCertificatVariables {
    Q_OBJECT
public:
    using tTXCertificatVariables::tTXCertificatVariables;
};

class tTXCR184F : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
};

const tTXModelCertificat& ModelCertificat184();
// The income slot of a key (index among the amounts); any key not listed goes to L_I_K05.
int DonaColumnaClau184(const QString& parClau);
