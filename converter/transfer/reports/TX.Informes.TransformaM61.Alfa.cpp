#include "TX.Informes.TransformaM61.Alfa.h"

#include "Llistats.Motor.Informe.h"
#include "TextItems.h"

bool tTXTransformaIFRM61Alfa::TransformaNomInforme(const QString& parNomAntic, QString& parNomNou, tLLInforme& parInforme) const
{
    const bool resultat = tTXTransformaIFRM61Beta::TransformaNomInforme(parNomAntic, parNomNou, parInforme);
    const QString nou = ClauInformeTX(parNomNou);
    if (nou == QLatin1String("TXMOAE01") || nou == QLatin1String("TXMOFT01"))
        parInforme.SQL = QStringLiteral("SELECT TXMOD.*, E_NUMERO, E_NOMBRE FROM TXMOD LEFT JOIN TXEMP ON M_EMPRESA=E_NUMERO "
                                        "WHERE [Expresion_Where_Modulos] ORDER BY [Expresion_Orden_Modulos]");
    else if (nou == QLatin1String("TXMODR01"))
        parInforme.SQL = QStringLiteral("SELECT * FROM TEMPORAL");
    return resultat;
}

void tTXTransformaIFRM61Alfa::TransformaFormula(const QString& parNomInforme, const QString& parText, QString& parResultat,
                                                tLLFormula* parFormula) const
{
    tTXTransformaIFRM61Beta::TransformaFormula(parNomInforme, parText, parResultat, parFormula);
    const QString nom = ClauInformeTX(parNomInforme);
    if (nom == QLatin1String("TXMOAE01") || nom == QLatin1String("TXMOFT01")) {
        parResultat.remove(QLatin1String("TXMOD.")).remove(QLatin1String("TXEMP."));
        if (nom == QLatin1String("TXMOFT01")) {
            parResultat.replace(QLatin1String("IIF(NUM_IDIOMA = 2, TXEPI.E_NOMBREC, TXEPI.E_NOMBRE)"),
                                QLatin1String("DESC_EPIGRAFE"));
            parResultat.replace(QLatin1String("NOM_MOD_IRPF"), QLatin1String("DESC_MOD_IRPF"));
            parResultat.replace(QLatin1String("NOM_MOD_IVA"), QLatin1String("DESC_MOD_IVA"));
        }
        if (parResultat == QLatin1String("M_EMPRESA"))
            PosaLongitud4TX(parFormula);
        else if (parFormula && parResultat.compare(QLatin1String("FECHA"), Qt::CaseInsensitive) == 0)
            parFormula->TipoCampo = tLLtcpFecha;
    } else if (nom == QLatin1String("TXMODR01") && parResultat == QLatin1String("M_NUMERO")) {
        PosaLongitud4TX(parFormula);
    }
}

void tTXTransformaIFRM61Alfa::TransformaTexteEtiqueta(const QString& parNomInforme, const QString& parHint,
                                                      QString& parResultat, const QString& parExpressioAntiga) const
{
    tTXTransformaIFRM61Beta::TransformaTexteEtiqueta(parNomInforme, parHint, parResultat, parExpressioAntiga);
    const QString nom = ClauInformeTX(parNomInforme);
    if ((nom == QLatin1String("TXMOAE01") || nom == QLatin1String("TXMOFT01"))
        && parExpressioAntiga.trimmed().toUpper() == QLatin1String("M_EMPRESA"))
        parResultat = QStringLiteral("E_NUMERO");
}
