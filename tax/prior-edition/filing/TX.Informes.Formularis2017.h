#pragma once

// The 2017 edition's filing classes and printed forms: the agency's form identifiers of its
// forms, the printed official form that asks no presentation date, and model 303's 2017 writer
// under the current class names.

#include "FilingReports.h"

namespace ed2017 {

// The printed official form (tTXI<model>) of the 2017 edition: five questions (no "Fecha"), and
// a run that clears any "Fecha" it is given, so the writer takes every presented return.
class TTXABSIF : public ::TTXABSIF {
public:
    explicit TTXABSIF(const QString& parModel, QObject* AOwner = nullptr);

    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    void ExecutaDocumentSenseOpEnPro(tM72DestiLlista& parDesti, tM72Opcions& parOpcions, tLLImpressora* parImpressora,
                                     QIODevice* parStreamDesti, tM72ConnexioLlistat* parConnexio,
                                     tLLCanvas* parCanvas) const override;

private:
    QString fModel2017;
};

// Installs the 2017 identifiers of every model, model 303's 2017 writer under tTXT303, tTXTE303,
// tTXL303 and tTXLE303, and the 2017 printed form of every model that has one.
void InstallaFormularis2017();

}  // namespace ed2017
