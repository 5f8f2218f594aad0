#include "TX.Informes.TransformaM61.Delta.h"

#include "Llistats.Motor.Informe.h"

bool tTXTransformaIFRM61Delta::TransformaNomInforme(const QString& parNomAntic, QString& parNomNou,
                                                    tLLInforme& parInforme) const
{
    const bool resultat = tTXTransformaIFRM61::TransformaNomInforme(parNomAntic, parNomNou, parInforme);
    if (parNomAntic.toUpper() == QLatin1String("TXB11001"))
        parNomNou = QStringLiteral("TXB11101");
    const QString nou = parNomNou.toUpper();
    if (nou.startsWith(QLatin1String("TXB")))
        parInforme.SQL = QStringList{QStringLiteral("SELECT *"), QStringLiteral("FROM TX") + nou.mid(3, 3),
                                     QStringLiteral("LEFT JOIN TXEMP ON (E_NUMERO=D_EMPRESA)"),
                                     QStringLiteral("WHERE [Expresion_Condiciones]"), QStringLiteral("ORDER BY D_EMPRESA")}
                             .join(QStringLiteral("\r\n"));
    return resultat;
}

void tTXTransformaIFRM61Delta::TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                                                 tLLFormula* parFormula) const
{
    tTXTransformaIFRM61::TransformaFormula(parNomInforme, parText, parResultat, parFormula);
    if (parNomInforme.toUpper() == QLatin1String("TXB11001"))
        parResultat.replace(QLatin1String("TX110"), QLatin1String("TX111"));
}

void tTXTransformaIFRM61Delta::TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint,
                                                       QString& parResultat, const QString& parExpressioAntiga) const
{
    tTXTransformaIFRM61::TransformaTexteEtiqueta(parNomInforme, parHint, parResultat, parExpressioAntiga);
}
