#pragma once

// Commercial company databases of the sibling product, once per engine for the whole test binary.

#include "CommercialSchema.h"
#include "SiblingCompanyFixture.h"

struct ProducteComercial {
    static constexpr const char* Programa = "KORVA7";
    static constexpr const char* Codi = "KV";
    static constexpr const char* Nom = "commercial";
    static constexpr auto Definicio = &DefineixTaulesEmpresaKV;
};

using EntornComercial = tEntornGerma<ProducteComercial>;
using ComercialTest = tGermaTest<ProducteComercial>;
