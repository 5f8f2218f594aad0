#pragma once

// The importer of model 184: only the base's copies; a copied declaration keeps the entity, its
// rents and members with every amount at zero and the rents' dates a year on.

#include "TX.ProcessosImportacio.h"

class tTX72ProcessosImportacio184 : public tTXProcessosImportacio {
public:
    tTX72ProcessosImportacio184() : tTXProcessosImportacio(QStringLiteral("tTX72ProcessosImportacio184")) {}

    void CopiaCampsDeclaracio(tM72DadesDeThread& parThread, const QString& parNomTaula, const tTXRegistre& parOrigen,
                              tTXRegistre& parDesti) const override;
};

void InstallaImportador184();
