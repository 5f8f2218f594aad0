#pragma once

// The table the database benchmarks write and read: MOVIMIENTOS (integer key, text, amount,
// date), and the values of its row n, the same for the bare client and for our components.

#include "M72.BD.h"

#include <QString>

#include <cstdint>
#include <memory>

inline tM72DefTaula DefinicioMoviments()
{
    tM72DefTaula def;
    def.Nom = QStringLiteral("MOVIMIENTOS");
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    tM72DefinicioCamps& c = *def.DefCamps;
    c.Add("M_ID", tNumeric, tcPrimaryKeyGenerator, 9, 0, d_Total);
    c.Add("M_CONCEPTO", tCaracter, tcNormal, 40, 0, d_Total);
    c.Add("M_IMPORTE", tMoneda, tcNormal, 15, 2, d_Total);
    c.Add("M_FECHA", tData, tcNormal, 8, 0, d_Total);
    return def;
}

inline QString ConcepteMoviment(std::int64_t parFila)
{
    return QStringLiteral("Factura %1").arg(parFila);
}

inline std::int64_t CentimsMoviment(std::int64_t parFila)
{
    return (parFila % 100000) * 100 + parFila % 100;
}

// The values of row parFila as the bare client's insert takes them.
inline void ValorsFilaMoviment(std::int64_t parFila, QString& parConcepte, std::int64_t& parCentims, int& parDiaDeLAny)
{
    parConcepte = ConcepteMoviment(parFila);
    parCentims = CentimsMoviment(parFila);
    parDiaDeLAny = int(parFila % 365);
}
