#include "FieldLists.h"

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

void OmpleDiccionari(TCampoDefs& parCamps, std::span<const tTRCampLlista> parLlista)
{
    parCamps.Buida();
    for (const tTRCampLlista& camp : parLlista)
        parCamps.Afegeix(QString::fromLatin1(camp.Nom), camp.Longitud, camp.Decimals, static_cast<quint8>(camp.EditTipus),
                         camp.Us, RutinaAnomenada(RutinesValidacioCamps(), camp.Validacio),
                         RutinaAnomenada(RutinesActivacioCamps(), camp.Activacio));
}
