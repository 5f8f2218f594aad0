#include "ExtraFieldStructure.h"

#include "M72.Defs.Configuracions.h"

#include <QDomDocument>

namespace {

tM72TipusDada TipusDada(QChar parTipus)
{
    switch (parTipus.unicode()) {
    case u'N':
        return tNumeric;
    case u'F':
        return tData;
    case u'M':
        return tMemorandum;
    default:
        return tCaracter;
    }
}

QVariant ValorPerDefecte(QChar parTipus)
{
    switch (parTipus.unicode()) {
    case u'N':
        return 0;
    case u'A':
        return QVariant(QString::fromLatin1(""));
    default:
        // Dates default to NULL; memos have no default.
        return QVariant();
    }
}

bool CampValid(const tM72cExtraEstructura& parNova, int parIndex)
{
    const tM72cExtraEstructuraCamp& camp = parNova.at(parIndex);
    if (!EsNomCampValid(camp.NomCamp))
        return false;
    // One column to both engines: names apart only in letter case would collide half-way.
    for (int i = 0; i < parNova.size(); ++i)
        if (i != parIndex && parNova.at(i).NomCamp.compare(camp.NomCamp, Qt::CaseInsensitive) == 0)
            return false;
    if (camp.Tipus == u'N')
        return camp.Longitud <= 15 && (camp.Decimals == 0 || camp.Longitud >= camp.Decimals + 2);
    if (camp.Tipus == u'A')
        return camp.Longitud < 256;
    return true;
}

bool MateixaForma(const tM72cExtraEstructuraCamp& parA, const tM72cExtraEstructuraCamp& parB)
{
    return parA.Tipus == parB.Tipus && parA.Longitud == parB.Longitud && parA.Decimals == parB.Decimals;
}

}  // namespace

bool EsNomCampValid(const QString& parNom)
{
    if (parNom.isEmpty() || (parNom.at(0) >= u'0' && parNom.at(0) <= u'9'))
        return false;
    for (QChar c : parNom)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_'))
            return false;
    return true;
}

int DonaIndexCampExtra(const tM72cExtraEstructura& parEstructura, const QString& parNom)
{
    for (int i = 0; i < parEstructura.size(); ++i)
        if (parEstructura.at(i).NomCamp.compare(parNom, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

tM72ValidacioCampsExtra DonaCanviEstructuraCampsExtra(const QString& parTaula, const tM72cExtraEstructura& parAntiga,
                                                      const tM72cExtraEstructura& parNova)
{
    tM72ValidacioCampsExtra resultat;
    resultat.Canvi.NomTaula = parTaula;
    for (int i = 0; i < parNova.size(); ++i)
        if (!CampValid(parNova, i)) {
            resultat.Error = true;
            return resultat;
        }

    QList<bool> antigaPresa(parAntiga.size(), false);
    for (int i = 0; i < parAntiga.size(); ++i)
        antigaPresa[i] = DonaIndexCampExtra(parNova, parAntiga.at(i).NomCamp) >= 0;
    for (int i = 0; i < parNova.size(); ++i) {
        const tM72cExtraEstructuraCamp& nou = parNova.at(i);
        tM72BDEstructuraTaulaCampExtraCanvi canvi;
        canvi.NomCamp = nou.NomCamp;
        canvi.Tipus = TipusDada(nou.Tipus);
        canvi.Longitud = quint16(nou.Longitud);
        canvi.Decimals = quint8(nou.Decimals);
        canvi.Predefinit = nou.Predefinit;
        canvi.ValorPerDefecte = ValorPerDefecte(nou.Tipus);
        int antic = DonaIndexCampExtra(parAntiga, nou.NomCamp);
        if (antic >= 0) {
            if (antic != i)
                resultat.CanviEstructura = true;
        } else if (i < parAntiga.size() && !antigaPresa.at(i) && MateixaForma(parAntiga.at(i), nou)) {
            // Renamed in place only when its old name is gone and no other field took it.
            antic = i;
            antigaPresa[i] = true;
        }
        if (antic >= 0) {
            const tM72cExtraEstructuraCamp& vell = parAntiga.at(antic);
            canvi.Antic_NomCamp = vell.NomCamp;
            canvi.Antic_Tipus = TipusDada(vell.Tipus);
            canvi.Antic_Longitud = quint16(vell.Longitud);
            canvi.Antic_Decimals = quint8(vell.Decimals);
            canvi.Antic_Predefinit = vell.Predefinit;
            canvi.Antic_ValorPerDefecte = ValorPerDefecte(vell.Tipus);
        }
        resultat.Canvi.Camps.append(canvi);
    }
    for (int i = 0; i < parAntiga.size(); ++i) {
        if (antigaPresa.at(i))
            continue;
        const tM72cExtraEstructuraCamp& vell = parAntiga.at(i);
        tM72BDEstructuraTaulaCampExtraCanvi canvi;
        canvi.Antic_NomCamp = vell.NomCamp;
        canvi.Antic_Tipus = TipusDada(vell.Tipus);
        canvi.Antic_Longitud = quint16(vell.Longitud);
        canvi.Antic_Decimals = quint8(vell.Decimals);
        canvi.Antic_Predefinit = vell.Predefinit;
        canvi.Antic_ValorPerDefecte = ValorPerDefecte(vell.Tipus);
        resultat.Canvi.Camps.append(canvi);
    }
    for (const tM72BDEstructuraTaulaCampExtraCanvi& c : resultat.Canvi.Camps) {
        if (c.NomCamp != c.Antic_NomCamp || c.Tipus != c.Antic_Tipus || c.Constraints != c.Antic_Constraints
            || c.Longitud != c.Antic_Longitud || c.Decimals != c.Antic_Decimals
            || c.ValorPerDefecte != c.Antic_ValorPerDefecte)
            resultat.CanviEstructura = true;
        if (c.Predefinit != c.Antic_Predefinit)
            resultat.CanviPredefinits = true;
    }
    return resultat;
}

bool ValidaEstructuraCampsExtra(const QString& parTaula, const tM72cExtraEstructura& parAntiga,
                                const tM72cExtraEstructura& parNova, bool& parCanviPredefinits,
                                bool& parCanviEstructura)
{
    const tM72ValidacioCampsExtra resultat = DonaCanviEstructuraCampsExtra(parTaula, parAntiga, parNova);
    parCanviPredefinits = resultat.CanviPredefinits;
    parCanviEstructura = resultat.CanviEstructura;
    if (resultat.Error)
        return false;
    if (resultat.CanviEstructura)
        resultat.Canvi.ExecutaCanvi();
    return true;
}

bool GravaEstructuraCampsExtra(const QString& parTaula, bool parComu, const tM72cExtraControls& parControls,
                               const tM72cExtraEstructura& parAntiga, bool& parCanviPredefinits,
                               bool& parCanviEstructura, tM72DadesDeThread* parContext)
{
    if (!ValidaEstructuraCampsExtra(parTaula, parAntiga, parControls.EstructuraBD, parCanviPredefinits,
                                    parCanviEstructura))
        return false;
    QDomDocument document;
    parControls.GravaADocXML(document);
    GravaDocumentConfiguracio(parComu ? tM72tc_Si_Comu : tM72tc_Si_Empresa, DonaIdentDocumentCampsExtra(parTaula),
                              QString(), parContext, document);
    return true;
}
