#pragma once

// What the tests on the company's table definitions expect of a table and of a field.

#include "M72.BD.Estruc.h"

#include <gtest/gtest.h>

// A company table at its place in the list: the variables that keep its position and name,
// its name, title text, field count and foreign keys.
struct TaulaEsperada {
    int* Index;
    QString* Nom;
    const char* Taula;
    quint16 Titol;
    int Camps;
    const char* ForeignKey;
};

inline void ComprovaTaula(const tM72DefTaula& parTaula, int parPosicio, const TaulaEsperada& parEsperada)
{
    EXPECT_EQ(parTaula.Nom, parEsperada.Taula);
    EXPECT_EQ(*parEsperada.Index, parPosicio);
    EXPECT_EQ(*parEsperada.Nom, parEsperada.Taula);
    EXPECT_EQ(parTaula.TitolFitxeriCamps, parEsperada.Titol);
    EXPECT_EQ(parTaula.DefCamps->Count(), parEsperada.Camps);
    EXPECT_EQ(parTaula.ForeignKeys, parEsperada.ForeignKey);
    EXPECT_EQ(parTaula.TipusBaseDades, tM72BD_Empresa);
}

// The shape of a field: type, length, decimals, key and access.
struct FormaCamp {
    tM72TipusDada Tipus;
    int Longitud;
    int Decimals;
    tM72Constraints Clau;
    tM72AccesCampEdGlo Acces;
};

inline void ComprovaForma(const tM72DefinicioCamp& parCamp, const FormaCamp& parForma)
{
    EXPECT_EQ(parCamp.Tipus, parForma.Tipus);
    EXPECT_EQ(parCamp.Longitud, parForma.Longitud);
    EXPECT_EQ(parCamp.Decimals, parForma.Decimals);
    EXPECT_EQ(parCamp.Constraints, parForma.Clau);
    EXPECT_EQ(parCamp.Acces, parForma.Acces);
}

// The field names of a table in field order.
inline QStringList NomsCamps(const tM72DefTaula& parTaula)
{
    QStringList noms;
    for (int i = 0; i < parTaula.DefCamps->Count(); ++i)
        noms << (*parTaula.DefCamps)[i]->NomCamp;
    return noms;
}
