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

// Which of a table's fields are its own (the rest are extra fields added at run time).
enum tM72CampsPropis : quint8 {
    cpSenseComptar,  // NumCampsNoExtra stays 0
    cpAmbExtres,     // own fields counted; extra fields allowed
    cpSenseExtres    // own fields counted; no extra fields
};

// One table of a schema: its properties and its declared fields.
struct tM72DeclaracioTaula {
    const char* Nom;
    quint16 Titol;
    std::span<const tM72DeclaracioSerie> Camps = {};
    tM72TipusBaseDades TipusBaseDades = tM72BD_Empresa;
    quint16 TagManteniment = 0;
    unsigned int Color = 0;
    int BusquedaNumColumnesFixes = 0;
    bool BusquedaNoConfigurable = false;
    bool NoVisibleAConstructorExpressions = false;
    const char* ForeignKeys = "";
    tM72CalculaCampsPerDefecte OnCalculaCampsPerDefecte = nullptr;
    tM72CampsPropis Propis = cpSenseComptar;
    // With Propis counted: the first field not counted as own (nullptr: none).
    const char* PrimerNoPropi = nullptr;
    // The last own field copied from a user's predefined values (nullptr: none).
    const char* UltimACopiarDePredefinits = nullptr;
};

// Appends the declared fields in their order. Raises EM72DefinicioBD as Add does.
void AfegeixCamps(tM72DefinicioCamps& parCamps, std::span<const tM72DeclaracioCamp> parDeclaracio);
void AfegeixCamps(tM72DefinicioCamps& parCamps, std::span<const tM72DeclaracioSerie> parDeclaracio);

// Appends one declared field under the name given (a numbered member's). Raises as Add does.
void AfegeixCamp(tM72DefinicioCamps& parCamps, const tM72DeclaracioCamp& parCamp, const QString& parNom);

// Appends the declared table with its fields and gives it back (valid until the list changes).
tM72DefTaula& AfegeixTaula(tM72DefTaules& parTaules, const tM72DeclaracioTaula& parDeclaracio);

// AfegeixTaula in two halves, for a schema that adds rows of its own in between: the table with
// its properties and declared fields, then, once every field is in, which of them are its own.
tM72DefTaula& ComencaTaula(tM72DefTaules& parTaules, const tM72DeclaracioTaula& parDeclaracio);
void AcabaTaula(tM72DefTaula& parTaula, const tM72DeclaracioTaula& parDeclaracio);
