#pragma once

// The tax report transformation's rules for no rule of its own: a step of the chain.

#include "TX.Informes.TransformaM61.Gamma.h"

class tTXTransformaIFRM61Beta : public tTXTransformaIFRM61Gamma {
public:
    bool TransformaNomInforme(const QString& parNomAntic, QString& parNomNou, tLLInforme& parInforme) const override;
    void TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                           tLLFormula* parFormula) const override;
    void TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint, QString& parResultat,
                                 const QString& parExpressioAntiga) const override;
};
