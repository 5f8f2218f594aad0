#pragma once

// tTXPERIF: the list of the payees ledger TXPER (perceptions of models 180, 190 and 193) through
// its report document; one company question is visible, the general one or the chosen model's.

#include "M72.FinestresDef.Llista.h"

class tTXPERIF : public tM72LISRDef {
public:
    using tM72LISRDef::tM72LISRDef;

    std::unique_ptr<tM72LISRDef> CreaObjecte() const override;
    QString NomClasse() const override { return QStringLiteral("tTXPERIF"); }
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread,
                                                      const tM72Opcions& parOpcionsConstants) override;
    tM72LisrDefArrayObjecteFormulari DefineixPreguntes(tM72DadesDeThread* parThread) override;
    bool Previ(QObject* parPart) const override;
};

// The filters and order of the report's query from the answers ("Modelo", "NumeroEmpresa" and
// the model's company question); a value that is not a whole number leaves its filter "(1=1)".
void PreparaFiltresPercepcions(tM72Opcions& parOpcions);
