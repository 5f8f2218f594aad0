#include "FieldDeclarations.h"

#include <algorithm>

namespace {

QVariant ValorPerDefecte(const tM72DeclaracioCamp& parCamp)
{
    switch (parCamp.Defecte.Tipus) {
    case tM72DefecteCamp::Cap:
        return QVariant();
    case tM72DefecteCamp::Enter:
        return QVariant(int(parCamp.Defecte.ValorEnter));
    case tM72DefecteCamp::Text:
        return QVariant(QString(parCamp.Defecte.ValorText));
    case tM72DefecteCamp::Neutre:
        break;
    }
    return DonaValorPerDefecteNeutre(parCamp.Tipus);
}

}  // namespace

void AfegeixCamp(tM72DefinicioCamps& parCamps, const tM72DeclaracioCamp& parCamp, const QString& parNom)
{
    parCamps.Add(parNom, parCamp.Tipus, parCamp.Constraints, parCamp.Longitud, parCamp.Decimals, parCamp.Acces,
                 ValorPerDefecte(parCamp), parCamp.FnValida, parCamp.FnActiva);
}

void AfegeixCamps(tM72DefinicioCamps& parCamps, std::span<const tM72DeclaracioCamp> parDeclaracio)
{
    for (const tM72DeclaracioCamp& camp : parDeclaracio)
        AfegeixCamp(parCamps, camp, QLatin1String(camp.Nom));
}

void AfegeixCamps(tM72DefinicioCamps& parCamps, std::span<const tM72DeclaracioSerie> parDeclaracio)
{
    for (std::size_t i = 0; i < parDeclaracio.size();) {
        const tM72DeclaracioSerie& fila = parDeclaracio[i];
        if (fila.Fins == 0) {
            AfegeixCamp(parCamps, fila.Camp, QLatin1String(fila.Camp.Nom));
            ++i;
            continue;
        }
        const std::size_t membres = std::max<std::size_t>(fila.Alterna, 1);
        for (int n = fila.Des; n <= fila.Fins; ++n)
            for (std::size_t m = i; m < i + membres; ++m) {
                const tM72DeclaracioCamp& camp = parDeclaracio[m].Camp;
                AfegeixCamp(parCamps, camp, QString::fromLatin1(camp.Nom).arg(n, fila.Digits, 10, QLatin1Char('0')));
            }
        i += membres;
    }
}

tM72DefTaula& AfegeixTaula(tM72DefTaules& parTaules, const tM72DeclaracioTaula& parDeclaracio)
{
    tM72DefTaula& def = ComencaTaula(parTaules, parDeclaracio);
    AcabaTaula(def, parDeclaracio);
    return def;
}

tM72DefTaula& ComencaTaula(tM72DefTaules& parTaules, const tM72DeclaracioTaula& parDeclaracio)
{
    tM72DefTaula& def = AfegeixDefTaula(parTaules, QString::fromLatin1(parDeclaracio.Nom),
                                        parDeclaracio.TipusBaseDades, parDeclaracio.Titol);
    def.TagManteniment = parDeclaracio.TagManteniment;
    def.Color = parDeclaracio.Color;
    def.BusquedaNumColumnesFixes = parDeclaracio.BusquedaNumColumnesFixes;
    def.BusquedaNoConfigurable = parDeclaracio.BusquedaNoConfigurable;
    def.NoVisibleAConstructorExpressions = parDeclaracio.NoVisibleAConstructorExpressions;
    def.ForeignKeys = QLatin1String(parDeclaracio.ForeignKeys);
    def.OnCalculaCampsPerDefecte = parDeclaracio.OnCalculaCampsPerDefecte;
    AfegeixCamps(*def.DefCamps, parDeclaracio.Camps);
    return def;
}

void AcabaTaula(tM72DefTaula& parTaula, const tM72DeclaracioTaula& parDeclaracio)
{
    tM72DefinicioCamps& camps = *parTaula.DefCamps;
    if (parDeclaracio.UltimACopiarDePredefinits)
        camps.UltimNumCampNoExtraACopiarDePredefinitsUsuari =
            camps.IndexOf(QLatin1String(parDeclaracio.UltimACopiarDePredefinits));
    if (parDeclaracio.Propis != cpSenseComptar)
        camps.NumCampsNoExtra = parDeclaracio.PrimerNoPropi
                                    ? camps.IndexOf(QLatin1String(parDeclaracio.PrimerNoPropi))
                                    : camps.Count();
    camps.PotTenirCampsExtra = parDeclaracio.Propis == cpAmbExtres;
}
