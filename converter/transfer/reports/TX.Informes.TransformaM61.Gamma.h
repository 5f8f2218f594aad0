#pragma once

// The tax report transformation's rules for company lists and labels, payees, certificates and letters.

#include "TX.Informes.TransformaM61.Delta.h"

class tTXTransformaIFRM61Gamma : public tTXTransformaIFRM61Delta {
public:
    bool TransformaNomInforme(const QString& parNomAntic, QString& parNomNou, tLLInforme& parInforme) const override;
    void TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                           tLLFormula* parFormula) const override;
    void TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint, QString& parResultat,
                                 const QString& parExpressioAntiga) const override;
};
