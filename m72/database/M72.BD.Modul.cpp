/*
 * Looks up fixed two-letter codes with plain linear searches. Both functions compare whole
 * strings, case included, so "taxora7" finds nothing.
 */
#include "M72.BD.Modul.h"

#include <array>

namespace {

struct ProducteModul {
    const char* Producte;
    const char* Modul;
};

// The size must match the rows: one row more does not compile, and a larger size leaves null
// pointers at the end.
constexpr std::array<ProducteModul, 11> cProductesModuls{{
    {"NORDIX7", "NX"},
    {"KORVA7", "KV"},
    {"DURMA7", "DU"},
    {"SILVEX7", "SV"},
    {"LEDGA7", "LG"},
    {"PLEXORA7", "ZP"},
    {"SALARO7", "PY"},
    {"BORKA7", "VQ"},
    {"TAXORA7", "TX"},
    {"LUMIA7", "LM"},
    {"ZENTA7", "BY"},
}};

}  // namespace

QString DonaModulPrograma(const QString& parPrograma)
{
    for (const ProducteModul& entrada : cProductesModuls)
        if (parPrograma == QLatin1String(entrada.Producte))
            return QString::fromLatin1(entrada.Modul);
    return QString();
}

bool EsAlgunModul(const QString& parModul, std::initializer_list<const char*> parModuls)
{
    for (const char* modul : parModuls)
        if (parModul == QLatin1String(modul))
            return true;
    return false;
}
