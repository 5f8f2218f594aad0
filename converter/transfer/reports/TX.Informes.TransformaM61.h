#pragma once

// The tax program's knowledge of its old reports, over the generic transformation: the reports it
// refuses and the fields of its settings table that the current program names otherwise.

#include "Llistats.Motor.LlegirIfrM61.h"

class tTXTransformaIFRM61 : public tLLTransformaIFRM61 {
public:
    bool TransformaNomInforme(const QString& parNomAntic, QString& parNomNou, tLLInforme& parInforme) const override;
    void TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                           tLLFormula* parFormula) const override;
    void TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint, QString& parResultat,
                                 const QString& parExpressioAntiga) const override;
};

// The first 8 characters of a report name, upper-cased: what the tax rules select reports by.
QString ClauInformeTX(const QString& parNom);
// Length 4 for a formula item: its Longitud and AnchuraAlExportar.
void PosaLongitud4TX(tLLFormula* parFormula);
