// M72.Finestres.MantenimentR_B, split: the predefined values of a table's new records, stored
// from the shown record.

#include "M72.BD.Estruc.h"
#include "M72.BD.ValorsPerDefecte.h"
#include "M72.BD.h"
#include "M72.Finestres.MantenimentR_B.h"

namespace {

void AfegeixCamp(QDomDocument& parDocument, QDomElement& parArrel, const QString& parNom, const QString& parValor)
{
    QDomElement campo = parDocument.createElement(QStringLiteral("CAMPO"));
    QDomElement nombre = parDocument.createElement(QStringLiteral("NOMBRE"));
    nombre.appendChild(parDocument.createTextNode(parNom));
    QDomElement valor = parDocument.createElement(QStringLiteral("VALOR"));
    valor.appendChild(parDocument.createTextNode(parValor));
    campo.appendChild(nombre);
    campo.appendChild(valor);
    parArrel.appendChild(campo);
}

}  // namespace

QString TM72MANTRF_B::IdentificadorValorsPredefinits(const QString& parNomTaula)
{
    return QStringLiteral("VPREDEF_") + parNomTaula.trimmed().left(5);
}

tM72TipusConfiguracio TM72MANTRF_B::TipusConfiguracioPredefinits() const
{
    const tM72TipusBaseDades bd = Taula.Definicio().TipusBaseDades;
    return bd == tM72BD_ComuPrograma || bd == tM72BD_ComuM72 ? tM72tc_Si_Comu : tM72tc_Si_Empresa;
}

QDomDocument TM72MANTRF_B::DocumentValorsPredefinits()
{
    const tM72DefTaula& def = Taula.Definicio();
    const QString ident = IdentificadorValorsPredefinits(def.Nom.isEmpty() ? Taula.TableName : def.Nom);
    QDomDocument document;
    InicialitzaDocumentXML(document);
    QDomElement arrel = document.createElement(ident);
    document.appendChild(arrel);
    QDomElement versio = document.createElement(QStringLiteral("VERSION"));
    versio.appendChild(document.createTextNode(QStringLiteral("000001")));
    arrel.appendChild(versio);
    if (!def.DefCamps)
        return document;

    DbConnection* connexio = Taula.Connection ? Taula.Connection : &Context()->GetConnexioEmpresa();
    // The minus-marked keys are the fields whose default the table fixes itself.
    const tM72Opcions perDefecte = CalculaValorsPerDefecteiPredefinits(def, QString(), *connexio, true, Context());
    const tM72DefinicioCamps& camps = *def.DefCamps;
    for (int i = 0; i <= def.DefCamps->UltimNumCampNoExtraACopiarDePredefinitsUsuari && i < camps.Count(); ++i) {
        const QString nom = camps.Items(i)->NomCamp;
        if (perDefecte.ExisteixOpcio(QStringLiteral("-") + nom))
            continue;
        const QString valor = TextDeValorCamp(Taula.FieldByName(nom));
        if (!valor.isEmpty())
            AfegeixCamp(document, arrel, nom, valor);
    }
    for (int i = qMax(camps.NumCampsNoExtra, 0); i < camps.Count(); ++i) {
        const tM72DefinicioCamp& camp = *camps.Items(i);
        const QVariant valor = Taula.FieldByName(camp.NomCamp);
        const bool nul = valor.isNull() && EsTipusDadaNumeric(camp.Tipus);
        AfegeixCamp(document, arrel, camp.NomCamp, nul ? QStringLiteral("null_value") : TextDeValorCamp(valor));
    }
    return document;
}

void TM72MANTRF_B::GravaValorsPredefinits()
{
    const QDomDocument document = DocumentValorsPredefinits();
    GravaDocumentConfiguracio(TipusConfiguracioPredefinits(), IdentificadorValorsPredefinits(Taula.Definicio().Nom),
                              QString(), Context(), document);
}

void TM72MANTRF_B::EsborraValorsPredefinits()
{
    EsborraDocumentConfiguracio(TipusConfiguracioPredefinits(), IdentificadorValorsPredefinits(Taula.Definicio().Nom),
                                QString(), Context());
}
