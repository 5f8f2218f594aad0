#pragma once

// Field lists of the old data models as constant tables read by OmpleDiccionari, in file order,
// the validation and activation routines named (a data model registers the routines under those
// names; a named routine nobody registered leaves the entry without one). A row is one field, the
// fields of a list of names of one shape ("D_001-D_019" standing for every number between), or a
// numbered family (Serie). The work tables of the 190 import read their rows one field a row, so
// their lists hold neither.

#include "FieldDictionary.h"
#include "M61Edit.Regles.h"

#include <QString>

#include <initializer_list>
#include <map>
#include <span>

struct tTRCampLlista {
    const char* Nom;
    quint16 Longitud;
    quint8 Decimals;
    TM61TipusEdit EditTipus;
    quint8 Us;  // 0 hidden, 1 offered in column choices and searches, 2 also globally replaceable
    const char* Validacio = nullptr;
    const char* Activacio = nullptr;
    // A family (Fins not 0): "%1" numbered Des..Fins, padded to Digits; the next Membres - 1 rows
    // are its other members, each number taking every member in turn.
    quint16 Des = 0;
    quint16 Fins = 0;
    quint8 Digits = 1;
    quint8 Membres = 1;
};

constexpr tTRCampLlista Serie(tTRCampLlista parCamp, int parDes, int parFins, int parDigits = 1, int parMembres = 1)
{
    parCamp.Des = quint16(parDes);
    parCamp.Fins = quint16(parFins);
    parCamp.Digits = quint8(parDigits);
    parCamp.Membres = quint8(parMembres);
    return parCamp;
}

// Rows that several lists share, or a list's own. With Numeros the block stands once per number,
// its "%1" taking the number first (a family inside then numbers "%2").
struct tTRBloc {
    template <std::size_t N>
    constexpr tTRBloc(const tTRCampLlista (&parFiles)[N], std::span<const quint16> parNumeros = {})
        : Files(parFiles), Numeros(parNumeros)
    {
    }
    constexpr explicit tTRBloc(std::span<const tTRCampLlista> parFiles) : Files(parFiles) {}

    std::span<const tTRCampLlista> Files;
    std::span<const quint16> Numeros;
};

// The routines the field lists name, by name.
std::map<QString, TM61ValidaEvent>& RutinesValidacioCamps();
std::map<QString, TM61ActivaEvent>& RutinesActivacioCamps();

// Empties the dictionary and adds the list's fields in order. Raises EM72Error as
// TCampoDefs::Afegeix does (an empty or repeated name); std::logic_error for a malformed list.
void OmpleDiccionari(TCampoDefs& parCamps, std::span<const tTRCampLlista> parLlista);
// The same over the blocks in order.
void OmpleDiccionari(TCampoDefs& parCamps, std::initializer_list<tTRBloc> parBlocs);
