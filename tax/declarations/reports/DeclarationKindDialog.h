#pragma once

// TTXSECSF: asks whether a later return of an informative model is complementary ("C") or
// substitutive ("S", proposed). Accepted, the answer is in the option "TipusDeclaracio".

#include "M72.TrarDef.h"

class TTXSECSF : public tM72TrarDef {
    Q_OBJECT
public:
    using tM72TrarDef::tM72TrarDef;

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
};

inline const QString cOpcioTipusDeclaracio = QStringLiteral("TipusDeclaracio");
