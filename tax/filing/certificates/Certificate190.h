#pragma once

// The model 190 certificates: one document of two parts, the earned income (keys A, E and F,
// with the exempt income of key L) and the other payees (keys G to K by column).

#include "WithholdingCertificate.h"

class tTXIRTRVariables : public tTXCertificatVariables {
    Q_OBJECT
public:
    using tTXCertificatVariables::tTXCertificatVariables;
};

class tTXIRPCVariables : public tTXCertificatVariables {
    Q_OBJECT
public:
    using tTXCertificatVariables::tTXCertificatVariables;
};

// The certificate the model 190 group offers: its questions, and each part to its preparation.
class tTXCR190F : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
};

// The earned-income part.
class tTXCRT190F : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    bool Previ(QObject* parPart) const override;
};

// The other payees' part; false (the part is left out) when no payee line of keys F to K with
// an amount passes the filters.
class tTXCRP190F : public tM72LISRDef {
    Q_OBJECT
public:
    using tM72LISRDef::tM72LISRDef;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    bool Previ(QObject* parPart) const override;
};

const tTXModelCertificat& ModelCertificatTreball190();
const tTXModelCertificat& ModelCertificatAltres190();
// The query that finds a payee line of keys F to K with an amount in the returns that count:
// parUnio joins what parFiltreDeclaracions reads to pick those returns.
QString ConsultaAltresPerceptors190(const QString& parUnio, const QString& parFiltreDeclaracions);
// The other payees' column of a key and subkey text: 0 to 8 (G, H1-H4, I, K1, K2, J), 9 none.
int DonaColumnaClau190(const QString& parClauSubclau);
