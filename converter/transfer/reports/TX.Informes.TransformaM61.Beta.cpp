#include "TX.Informes.TransformaM61.Beta.h"

bool tTXTransformaIFRM61Beta::TransformaNomInforme(const QString& parNomAntic, QString& parNomNou, tLLInforme& parInforme) const
{
    return tTXTransformaIFRM61Gamma::TransformaNomInforme(parNomAntic, parNomNou, parInforme);
}

void tTXTransformaIFRM61Beta::TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                                                tLLFormula* parFormula) const
{
    tTXTransformaIFRM61Gamma::TransformaFormula(parNomInforme, parText, parResultat, parFormula);
}

void tTXTransformaIFRM61Beta::TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint,
                                                      QString& parResultat, const QString& parExpressioAntiga) const
{
    tTXTransformaIFRM61Gamma::TransformaTexteEtiqueta(parNomInforme, parHint, parResultat, parExpressioAntiga);
}
