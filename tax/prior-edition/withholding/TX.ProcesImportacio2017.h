#pragma once

// The 2017 edition's import process of the returns that offer payroll (models 111 and 190): the
// one payroll origin "SALARO7" is the previous generation's, labelled with text 25804, preferred
// after modules and commercial data and before net worth and perceptions, and run at once by the
// model's payroll hook with no payroll database and no declaration number. Every other origin is
// the current process's.

#include "TX.ProcesImportacio.h"

namespace ed2017 {

// The pre-selected item among ItemsOrigen by the 2017 preference: "ORIGINAL"; else, when no
// accounting origin is offered, the first of modules, commercial, payroll, net worth,
// perceptions, accumulate 303, accumulate 202, previous period; else accounting.
int ItemPreseleccionat2017(const QList<tTXTipusImportacionsDisponibles>& parItems);

class tTXProcesImportacio : public ::tTXProcesImportacio {
    Q_OBJECT
public:
    tTXProcesImportacio(const tTXProcessosImportacio& parImportador, QObject* AOwner = nullptr);

    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;

private:
    const tTXProcessosImportacio& fImportador2017;
};

}  // namespace ed2017
