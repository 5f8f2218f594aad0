#pragma once

// tTXProcessosImportacioLedga340: the question the model 340 import from accounting asks first,
// the order of each series' records ("N" by number, "F" by date before number). The process
// itself does nothing: the importer only needs the answer.

#include "M72.TrarDef.h"

class tTXProcessosImportacioLedga340 : public tM72TrarDef {
    Q_OBJECT
public:
    explicit tTXProcessosImportacioLedga340(QObject* AOwner = nullptr) : tM72TrarDef(AOwner) {}
    QString NomClasse() const override { return QStringLiteral("tTXProcessosImportacioLedga340"); }
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    void ExecutaProces(tM72ParemetresProces& parParametres) override;
};
