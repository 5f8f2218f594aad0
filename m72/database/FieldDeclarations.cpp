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

void Afegeix(tM72DefinicioCamps& parCamps, const tM72DeclaracioCamp& parCamp, const QString& parNom)
{
    parCamps.Add(parNom, parCamp.Tipus, parCamp.Constraints, parCamp.Longitud, parCamp.Decimals, parCamp.Acces,
                 ValorPerDefecte(parCamp), parCamp.FnValida, parCamp.FnActiva);
}

}  // namespace

void AfegeixCamps(tM72DefinicioCamps& parCamps, std::span<const tM72DeclaracioCamp> parDeclaracio)
{
    for (const tM72DeclaracioCamp& camp : parDeclaracio)
        Afegeix(parCamps, camp, QLatin1String(camp.Nom));
}

void AfegeixCamps(tM72DefinicioCamps& parCamps, std::span<const tM72DeclaracioSerie> parDeclaracio)
{
    for (std::size_t i = 0; i < parDeclaracio.size();) {
        const tM72DeclaracioSerie& fila = parDeclaracio[i];
        if (fila.Fins == 0) {
            Afegeix(parCamps, fila.Camp, QLatin1String(fila.Camp.Nom));
            ++i;
            continue;
        }
        const std::size_t membres = std::max<std::size_t>(fila.Alterna, 1);
        for (int n = fila.Des; n <= fila.Fins; ++n)
            for (std::size_t m = i; m < i + membres; ++m) {
                const tM72DeclaracioCamp& camp = parDeclaracio[m].Camp;
                Afegeix(parCamps, camp, QString::fromLatin1(camp.Nom).arg(n, fila.Digits, 10, QLatin1Char('0')));
            }
        i += membres;
    }
}
