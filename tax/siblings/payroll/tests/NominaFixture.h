#pragma once

// Payroll company databases of the sibling product, once per engine for the whole test binary
// (made under the payroll product's own identity).

#include "PayrollSchema.h"
#include "SiblingCompanyFixture.h"

struct ProducteNomines {
    static constexpr const char* Programa = "SALARO7";
    static constexpr const char* Codi = "PY";
    static constexpr const char* Nom = "payroll";
    static constexpr auto Definicio = &DefineixTaulesEmpresaPY;
};

using EntornNomines = tEntornGerma<ProducteNomines>;
using NominaTest = tGermaTest<ProducteNomines>;
