#pragma once

// The company number change: an existing company of the current program takes a new number for
// one tax year by renaming its database (Firebird only). The open company is closed for the
// rename and opened again under whichever number it then has.

#include "M72.TrarDef.h"

class tM72TractamentCanviNumeroEmpresa : public tM72TrarDef {
    Q_OBJECT
public:
    explicit tM72TractamentCanviNumeroEmpresa(QObject* AOwner = nullptr);

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    // A refusal keeps the dialog open with its message (text 100 as caption) and renames nothing.
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
};

// The message of a rename's result (0 done: none) and the question to correct.
struct tM72RefusCanviNumero {
    int Text = 0;
    QString Control;
};
tM72RefusCanviNumero DonaRefusCanviNumero(int parResultat);
