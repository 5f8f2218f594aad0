#pragma once

// A wide table as the returns keep their detail lines: the 28 columns of a model 347 party
// (generated key, company, period, return, tax numbers, name, province, country, key, the year's
// amount and one per quarter, five yes/no marks, the cash amount, the year, the cash-basis
// amounts), and the values of its row n, the same for the bare client and for our components.

#include "M72.BD.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

// 'N' whole number, 'C' text, 'M' amount in cents.
struct ColumnaAmpla {
    const char* Nom;
    char Tipus;
    int Longitud;
};

inline constexpr std::array<ColumnaAmpla, 28> cColumnesAmples{{
    {"R_ID", 'N', 16},       {"R_EMPRESA", 'N', 4},  {"R_PERIODO", 'C', 2},  {"R_NUM_DEC", 'N', 4},
    {"R_NIF_DEC", 'C', 15},  {"R_NIF_REP", 'C', 9},  {"R_NOMBRE", 'C', 40},  {"R_PROVIN", 'N', 2},
    {"R_PAIS", 'C', 3},      {"R_CLAVE", 'C', 1},    {"R_IMPORTE", 'M', 14}, {"R_IMP1T", 'M', 14},
    {"R_IMP2T", 'M', 14},    {"R_IMP3T", 'M', 14},   {"R_IMP4T", 'M', 14},   {"R_OPE_SEG", 'C', 1},
    {"R_ARR_LOC", 'C', 1},   {"R_IVA_CAJ", 'C', 1},  {"R_OPE_ISP", 'C', 1},  {"R_REG_ADU", 'C', 1},
    {"R_IMP_MET", 'M', 14},  {"R_EJERC", 'N', 4},    {"R_IMP_TRI", 'M', 14}, {"R_IMPTI1T", 'M', 14},
    {"R_IMPTI2T", 'M', 14},  {"R_IMPTI3T", 'M', 14}, {"R_IMPTI4T", 'M', 14}, {"R_IMP_CAJ", 'M', 14},
}};

inline tM72DefTaula DefinicioAmpla()
{
    tM72DefTaula def;
    def.Nom = QStringLiteral("TX347A");
    def.DefCamps = std::make_shared<tM72DefinicioCamps>();
    tM72DefinicioCamps& c = *def.DefCamps;
    c.Add("R_ID", tNumeric, tcPrimaryKeyGenerator, 16, 0, d_No);
    for (std::size_t i = 1; i < cColumnesAmples.size(); ++i) {
        const ColumnaAmpla& col = cColumnesAmples[i];
        const tM72TipusDada tipus = col.Tipus == 'N' ? tNumeric : col.Tipus == 'C' ? tCaracter : tMoneda;
        c.Add(col.Nom, tipus, tcNormal, quint16(col.Longitud), col.Tipus == 'M' ? 2 : 0, d_Total);
    }
    return def;
}

// Column parColumna (1 to 27) of row parFila: a text, or a number (whole, or the amount in cents).
inline void ValorAmple(std::int64_t parFila, int parColumna, QString& parText, std::int64_t& parNombre)
{
    const ColumnaAmpla& col = cColumnesAmples[std::size_t(parColumna)];
    if (col.Tipus == 'C') {
        switch (parColumna) {
        case 4: parText = QStringLiteral("B%1").arg(10000000 + parFila % 90000000, 8, 10, QLatin1Char('0')); break;
        case 5: parText = QString(); break;
        case 6: parText = QStringLiteral("Cliente número %1, S.L.").arg(parFila); break;
        case 8: parText = QStringLiteral("ES"); break;
        case 2: parText = QStringLiteral("0A"); break;
        default: parText = (parFila + parColumna) % 5 == 0 ? QStringLiteral("X") : QStringLiteral(" "); break;
        }
        return;
    }
    if (col.Tipus == 'N') {
        parNombre = parColumna == 7 ? 1 + parFila % 52 : parColumna == 21 ? 2018 : 1;
        return;
    }
    parNombre = (parFila * 7919 + parColumna * 104729) % 100000000;
}
