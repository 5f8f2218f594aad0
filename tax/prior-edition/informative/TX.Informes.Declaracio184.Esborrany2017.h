#pragma once

// The 2017 draft of model 184: the current draft, whose return is always declaration 0 or 1 of the
// company and period asked ("Declaraciones" "C" is declaration 1), no presentation date read. When
// that return does not exist, HAY_RENTAS and HAY_MIEMBROS are both false (the current draft would
// leave them unset).

#include "TX.Informes.Declaracio184.Esborrany.h"

class DbConnection;

namespace ed2017 {

// 1 when "Declaraciones" is "C", else 0.
int NumeroDeclaracioEsborrany184(const tM72Opcions& parOpcions);

// Whether that return ("NumeroEmpresa", "Periodo" padded with "0" to two characters) has rents and
// members; both false without that return.
std::pair<bool, bool> HiHaRendesIMembres184(DbConnection& parConnexio, const tM72Opcions& parOpcions);

class tTXB184F : public ::tTXB184F {
public:
    using ::tTXB184F::tTXB184F;
    std::unique_ptr<tM72LISRDef> CreaObjecte() const override { return std::make_unique<tTXB184F>(); }
    bool Previ(QObject* parPart) const override;
};

// Registers the 2017 draft of model 184 in place of the current one.
void InstallaEsborrany1842017();

}  // namespace ed2017
