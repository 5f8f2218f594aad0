#include "FieldLists.h"

#include "TX.Defs.Camps.h"

#include <algorithm>

std::map<QString, TM61ValidaEvent>& RutinesValidacioCamps()
{
    static std::map<QString, TM61ValidaEvent> rutines;
    return rutines;
}

std::map<QString, TM61ActivaEvent>& RutinesActivacioCamps()
{
    static std::map<QString, TM61ActivaEvent> rutines;
    return rutines;
}

namespace {

template <typename Rutina>
Rutina RutinaAnomenada(const std::map<QString, Rutina>& parRutines, const char* parNom)
{
    if (!parNom)
        return {};
    const auto trobada = parRutines.find(QString::fromLatin1(parNom));
    return trobada == parRutines.end() ? Rutina() : trobada->second;
}

}  // namespace

namespace {

void Afegeix(TCampoDefs& parCamps, const tTRCampLlista& parCamp, const QString& parNom)
{
    parCamps.Afegeix(parNom, parCamp.Longitud, parCamp.Decimals, static_cast<quint8>(parCamp.EditTipus), parCamp.Us,
                     RutinaAnomenada(RutinesValidacioCamps(), parCamp.Validacio),
                     RutinaAnomenada(RutinesActivacioCamps(), parCamp.Activacio));
}

void AfegeixNoms(TCampoDefs& parCamps, const tTRCampLlista& parCamp)
{
    const QString noms = QString::fromLatin1(parCamp.Nom);
    if (!noms.contains(QLatin1Char(' ')) && !noms.contains(QLatin1Char('-'))) {
        Afegeix(parCamps, parCamp, noms);
        return;
    }
    for (const QString& nom : txcamps::ExpandeixNoms(noms))
        Afegeix(parCamps, parCamp, nom);
}

}  // namespace

void OmpleDiccionari(TCampoDefs& parCamps, std::span<const tTRCampLlista> parLlista)
{
    parCamps.Buida();
    for (std::size_t i = 0; i < parLlista.size();) {
        const tTRCampLlista& camp = parLlista[i];
        if (camp.Fins == 0) {
            AfegeixNoms(parCamps, camp);
            ++i;
            continue;
        }
        const std::span<const tTRCampLlista> membres = parLlista.subspan(i, std::max<std::size_t>(camp.Membres, 1));
        for (int n = camp.Des; n <= camp.Fins; ++n)
            for (const tTRCampLlista& membre : membres)
                Afegeix(parCamps, membre,
                        QString::fromLatin1(membre.Nom).arg(n, camp.Digits, 10, QLatin1Char('0')));
        i += membres.size();
    }
}
