#pragma once

// The tax report transformation's rules for the reports whose names start with TXB: the new 111 for the old 110 and their SQL over the model's table.

#include "TX.Informes.TransformaM61.h"

class tTXTransformaIFRM61Delta : public tTXTransformaIFRM61 {
public:
    bool TransformaNomInforme(const QString& parNomAntic, QString& parNomNou, tLLInforme& parInforme) const override;
    void TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                           tLLFormula* parFormula) const override;
    void TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint, QString& parResultat,
                                 const QString& parExpressioAntiga) const override;
};
