#pragma once

// The check of a new extra-field structure drawn in the designer against the one the table
// has, and the column changes it makes: added, dropped, renamed in place, retyped.

#include "M72.BD.SQL.h"
#include "M72.CampsExtra.Tipus0.h"

// ASCII letters, digits and "_", not starting with a digit, not empty.
bool EsNomCampValid(const QString& parNom);
// Position of the field of that name (letter case ignored); -1 when none.
int DonaIndexCampExtra(const tM72cExtraEstructura& parEstructura, const QString& parNom);

struct tM72ValidacioCampsExtra {
    bool Error = false;
    bool CanviPredefinits = false;
    bool CanviEstructura = false;
    tM72CanviEstructuraCampsExtraTaula Canvi;
};

// Validates the new structure and lists its changes; alters nothing.
tM72ValidacioCampsExtra DonaCanviEstructuraCampsExtra(const QString& parTaula, const tM72cExtraEstructura& parAntiga,
                                                      const tM72cExtraEstructura& parNova);

// The same, and the table altered when the structure changed (the engine's refusal rises).
// False when the new structure is refused: nothing is altered.
bool ValidaEstructuraCampsExtra(const QString& parTaula, const tM72cExtraEstructura& parAntiga,
                                const tM72cExtraEstructura& parNova, bool& parCanviPredefinits,
                                bool& parCanviEstructura);
