/*
 * Applies the rules common to all tax reports on top of the generic transformation, and supplies
 * the two helpers that the more specific rules share. Each override lets the generic step finish
 * first and then corrects its outcome.
 */
#include "TX.Informes.TransformaM61.h"

#include "TextItems.h"

QString ClauInformeTX(const QString& parNom)
{
    // A shorter name is returned whole; txb19001.old gives TXB19001.
    return parNom.left(8).toUpper();
}

void PosaLongitud4TX(tLLFormula* parFormula)
{
    // Callers may pass null, and then nothing happens.
    if (parFormula) {
        parFormula->Longitud = 4;
        parFormula->AnchuraAlExportar = 4;
    }
}

bool tTXTransformaIFRM61::TransformaNomInforme(const QString& parNomAntic, QString& parNomNou, tLLInforme& parInforme) const
{
    const bool resultat = tLLTransformaIFRM61::TransformaNomInforme(parNomAntic, parNomNou, parInforme);
    // The refusal goes by the old name, whatever new name was given. It can only turn a result to
    // false; a failure of the generic step stays a failure.
    static const QStringList refusats{
        QStringLiteral("TXFFLG01"), QStringLiteral("TXEMFF01"), QStringLiteral("TXEMFT01"), QStringLiteral("TXB18001"),
        QStringLiteral("TXB18401"), QStringLiteral("TXB19001"), QStringLiteral("TXB19301"), QStringLiteral("TXB34001"),
        QStringLiteral("TXB34701"), QStringLiteral("TXB39001"), QStringLiteral("TXIRPC01"), QStringLiteral("TXIRTR01")};
    return refusats.contains(ClauInformeTX(parNomAntic)) ? false : resultat;
}

void tTXTransformaIFRM61::TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                                            tLLFormula* parFormula) const
{
    tLLTransformaIFRM61::TransformaFormula(parNomInforme, parText, parResultat, parFormula);
    // The order of the pairs does not matter, since no new name contains one of the old ones.
    for (const auto& [antic, nou] : {std::pair{"I_DOM_PRES", "I_DOMICIL"}, {"I_LOC_PRES", "I_LOCALID"}, {"I_CCC_BCO", "I_IBAN_BCO"}})
        parResultat = ReemplacaSenseMajuscules(parResultat, QLatin1String(antic), QLatin1String(nou));
}

void tTXTransformaIFRM61::TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint, QString& parResultat,
                                                  const QString& parExpressioAntiga) const
{
    tLLTransformaIFRM61::TransformaTexteEtiqueta(parNomInforme, parHint, parResultat, parExpressioAntiga);
}
