/*
 * Reads and writes a single number in a settings document; both directions build the document's
 * name with the same function, so a height saved for a class is found again whatever the letter
 * case of its name.
 */
#include "ObservationHeight.h"

#include "M72.DialegDef.Configuracio.h"
#include "M72.Defs.Configuracions.h"

namespace {

const QString cNomAlcada = QStringLiteral("HeightObs");

}  // namespace

QString IdentificadorAlcadaObservacions(const QString& parClasse)
{
    return QStringLiteral("IDMOBS_") + parClasse.toUpper();
}

int LlegeixAlcadaObservacions(const QString& parClasse, const QString& parUsuari, int parAlcadaClient,
                              int parAlcadaSplitter, tM72DadesDeThread* parContext)
{
    int alcada = cAlcadaObservacionsPerDefecte;
    QDomDocument document;
    QString valor;
    if (CarregaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, IdentificadorAlcadaObservacions(parClasse), parUsuari,
                                    parContext, document)
        && CarregaDefinicioConfiguracioControl(cNomAlcada, valor, document)) {
        bool ok = false;
        const int llegida = valor.trimmed().toInt(&ok);
        if (ok)
            alcada = llegida;
    }
    // The lower bound comes first, so the space test uses the real height: with 200 remembered and
    // a splitter of 5, a client height of 465 is short of 200 + 261 + 5 = 466 and gives 50.
    alcada = qMax(alcada, cAlcadaObservacionsMinima);
    if (parAlcadaClient < alcada + cAlcadaMinimaPrincipal + parAlcadaSplitter)
        alcada = cAlcadaObservacionsMinima;
    return alcada;
}

void GravaAlcadaObservacions(const QString& parClasse, const QString& parUsuari, int parAlcada,
                             tM72DadesDeThread* parContext)
{
    QDomDocument document;
    CreaDefinicioConfiguracio(document, cNomAlcada, QString::number(parAlcada));
    GravaDocumentConfiguracio(tM72tc_Si_Comu_Usuari, IdentificadorAlcadaObservacions(parClasse), parUsuari, parContext,
                              document);
}
