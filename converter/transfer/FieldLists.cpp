/*
 * Turns constant field rows into dictionary entries. Blocks are walked in order, a block's number
 * goes into the names first, then families and name lists are expanded, and each resulting name
 * becomes one entry. Routines are looked up by name during the filling, so they must be registered
 * beforehand.
 */
#include "FieldLists.h"

#include "TX.Defs.Camps.h"

#include <algorithm>
#include <functional>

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
    // A null name and an unregistered one both end in an empty routine.
    if (!parNom)
        return {};
    const auto trobada = parRutines.find(QString::fromLatin1(parNom));
    return trobada == parRutines.end() ? Rutina() : trobada->second;
}

void Afegeix(TCampoDefs& parCamps, const tTRCampLlista& parCamp, const QString& parNom)
{
    parCamps.Afegeix(parNom, parCamp.Longitud, parCamp.Decimals, static_cast<quint8>(parCamp.EditTipus), parCamp.Us,
                     RutinaAnomenada(RutinesValidacioCamps(), parCamp.Validacio),
                     RutinaAnomenada(RutinesActivacioCamps(), parCamp.Activacio));
}

// parNom: one name, or a list of names as ExpandeixNoms reads it.
void AfegeixNoms(TCampoDefs& parCamps, const tTRCampLlista& parCamp, const QString& parNom)
{
    // A blank or a hyphen marks a list, so a single field's name can hold neither.
    if (!parNom.contains(QLatin1Char(' ')) && !parNom.contains(QLatin1Char('-'))) {
        Afegeix(parCamps, parCamp, parNom);
        return;
    }
    for (const QString& nom : txcamps::ExpandeixNoms(parNom))
        Afegeix(parCamps, parCamp, nom);
}

// parNom gives a row's name once its block's number is in.
void AfegeixFiles(TCampoDefs& parCamps, std::span<const tTRCampLlista> parFiles,
                  const std::function<QString(const tTRCampLlista&)>& parNom)
{
    for (std::size_t i = 0; i < parFiles.size();) {
        const tTRCampLlista& camp = parFiles[i];
        if (camp.Fins == 0) {
            AfegeixNoms(parCamps, camp, parNom(camp));
            ++i;
            continue;
        }
        // At least one row is taken, since a Membres of 0 would leave the index standing still
        // forever. Membres must not run past the rows left, which subspan does not check.
        const std::span<const tTRCampLlista> membres = parFiles.subspan(i, std::max<std::size_t>(camp.Membres, 1));
        // Numbers outside, members inside: A%1 and B%1 over 1 to 2 with two digits give A01, B01,
        // A02, B02.
        for (int n = camp.Des; n <= camp.Fins; ++n)
            for (const tTRCampLlista& membre : membres)
                Afegeix(parCamps, membre, parNom(membre).arg(n, camp.Digits, 10, QLatin1Char('0')));
        i += membres.size();
    }
}

}  // namespace

void OmpleDiccionari(TCampoDefs& parCamps, std::span<const tTRCampLlista> parLlista)
{
    OmpleDiccionari(parCamps, {tTRBloc(parLlista)});
}

void OmpleDiccionari(TCampoDefs& parCamps, std::initializer_list<tTRBloc> parBlocs)
{
    // Emptied once, before the first block, so that the blocks add up.
    parCamps.Buida();
    for (const tTRBloc& bloc : parBlocs) {
        if (bloc.Numeros.empty()) {
            AfegeixFiles(parCamps, bloc.Files,
                         [](const tTRCampLlista& parCamp) { return QString::fromLatin1(parCamp.Nom); });
            continue;
        }
        for (const quint16 numero : bloc.Numeros)
            AfegeixFiles(parCamps, bloc.Files, [numero](const tTRCampLlista& parCamp) {
                // arg replaces the lowest marker, so X%1_%2 with block number 3 becomes X3_%2, and
                // a family inside then fills the %2.
                return QString::fromLatin1(parCamp.Nom).arg(numero);
            });
    }
}
