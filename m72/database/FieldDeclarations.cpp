#include "FieldDeclarations.h"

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

void AfegeixCamps(tM72DefinicioCamps& parCamps, std::span<const tM72DeclaracioCamp> parDeclaracio)
{
    for (const tM72DeclaracioCamp& camp : parDeclaracio)
        parCamps.Add(QLatin1String(camp.Nom), camp.Tipus, camp.Constraints, camp.Longitud, camp.Decimals, camp.Acces,
                     ValorPerDefecte(camp), camp.FnValida, camp.FnActiva);
}
