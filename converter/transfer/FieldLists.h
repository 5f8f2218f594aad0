#pragma once

// Field lists of the old data models as constant tables: one row per dictionary entry in file
// order, the validation and activation routines named (a data model registers the routines
// under those names; a named routine nobody registered leaves the entry without one).

#include "FieldDictionary.h"
#include "M61Edit.Regles.h"

#include <QString>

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
};

// The routines the field lists name, by name.
std::map<QString, TM61ValidaEvent>& RutinesValidacioCamps();
std::map<QString, TM61ActivaEvent>& RutinesActivacioCamps();

// Empties the dictionary and adds the list's fields in order. Raises EM72Error as
// TCampoDefs::Afegeix does (an empty or repeated name).
void OmpleDiccionari(TCampoDefs& parCamps, std::span<const tTRCampLlista> parLlista);
