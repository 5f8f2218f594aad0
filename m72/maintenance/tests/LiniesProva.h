#pragma once

// The payees' lines of the tax schema (TXPER, key "P_MODELO;P_EMPRESA;P_NIF_PER;*P_LINEA")
// and the company table they refer to, for the lines-grid tests and benchmark.

#include "../../database/tests/TaulesProva.h"

inline tM72DefTaula DefinicioEmpresesProva()
{
    tM72DefTaula empreses = DefinicioNova(QStringLiteral("TXEMP"));
    empreses.DefCamps->Add("E_NUMERO", tNumeric, tcPrimarykey, 4, 0, d_Total);
    return empreses;
}

// Date, key letter, description and amount besides the key; parAmbClauForana: P_EMPRESA
// refers to TXEMP.
inline tM72DefTaula DefinicioLiniesProva(bool parAmbClauForana = true)
{
    tM72DefTaula linies = DefinicioNova(QStringLiteral("TXPER"));
    if (parAmbClauForana)
        linies.ForeignKeys = QStringLiteral("P_EMPRESA|TXEMP(E_NUMERO)");
    tM72DefinicioCamps& c = *linies.DefCamps;
    c.Add("P_MODELO", tNumeric, tcPrimarykey, 3, 0, d_Lectura);
    c.Add("P_EMPRESA", tNumeric, tcPrimarykey, 4, 0, d_Lectura);
    c.Add("P_NIF_PER", tCaracter, tcPrimarykey, 9, 0, d_Lectura);
    c.Add("P_LINEA", tNumeric, tcPrimarykey, 5, 0, d_Lectura);
    c.Add("P_FECHA", tData, tcAdmetNull, 8, 0, d_Total);
    c.Add("P_CLAVE", tCaracter, tcNormal, 1, 0, d_Total);
    c.Add("P_REF_CAT", tCaracter, tcNormal, 25, 0, d_Total);
    c.Add("P_IMP_PER", tMoneda, tcNormal, 10, 2, d_Total);
    return linies;
}
