#pragma once

// The tax report transformation's rules for the modules reports; the most derived class, which the tax program's hook uses.

#include "TX.Informes.TransformaM61.Beta.h"

class tTXTransformaIFRM61Alfa : public tTXTransformaIFRM61Beta {
public:
    bool TransformaNomInforme(const QString& parNomAntic, QString& parNomNou, tLLInforme& parInforme) const override;
    void TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                           tLLFormula* parFormula) const override;
    void TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint, QString& parResultat,
                                 const QString& parExpressioAntiga) const override;
};
