#pragma once

// A table's fields as data: each table of a schema is one constexpr array of field rows, read by
// AfegeixCamps, instead of a routine that repeats the same calls for every field.

#include "M72.BD.Estruc.h"

#include <span>

// The column default of a declared field.
struct tM72DefecteCamp {
    enum tTipus : quint8 { Neutre, Cap, Enter, Text };
    tTipus Tipus = Neutre;   // Neutre: the neutral default of the field's type; Cap: no default
    long long ValorEnter = 0;
    const char* ValorText = nullptr;
};

// No column default at all (a NULL variant).
inline constexpr tM72DefecteCamp cSenseDefecte{tM72DefecteCamp::Cap};
constexpr tM72DefecteCamp DefecteEnter(long long parValor) { return {tM72DefecteCamp::Enter, parValor}; }
constexpr tM72DefecteCamp DefecteText(const char* parValor) { return {tM72DefecteCamp::Text, 0, parValor}; }

// One field of a table, as tM72DefinicioCamps::Add takes it.
struct tM72DeclaracioCamp {
    const char* Nom;
    tM72TipusDada Tipus;
    quint16 Longitud;
    quint8 Decimals;
    tM72Constraints Constraints;
    tM72AccesCampEdGlo Acces;
    tM72DefecteCamp Defecte = {};
    tM72ActivaEvent FnActiva = nullptr;
    tM72ValidaEvent FnValida = nullptr;
};

// A row of a table with numbered families of fields. Fins 0: one field. Otherwise the name holds
// "%1", numbered Des..Fins with at least Digits digits; Alterna > 1 numbers this row and the next
// Alterna - 1 rows together: member 1 of each, then member 2 of each...
struct tM72DeclaracioSerie {
    tM72DeclaracioCamp Camp;
    quint8 Des = 0;
    quint8 Fins = 0;
    quint8 Digits = 1;
    quint8 Alterna = 1;
};

// Appends the declared fields in their order. Raises EM72DefinicioBD as Add does.
void AfegeixCamps(tM72DefinicioCamps& parCamps, std::span<const tM72DeclaracioCamp> parDeclaracio);
void AfegeixCamps(tM72DefinicioCamps& parCamps, std::span<const tM72DeclaracioSerie> parDeclaracio);
