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

class tM72cExtraControls;
class tM72DadesDeThread;

// The designer's accepted layout: the structure validated against the one taken when the
// designer opened, the table altered, and the layout stored as "CEXTRA_" + table in the
// common settings (parComu) or the company's. False when the structure is refused: nothing
// is altered nor stored. An engine's refusal rises, nothing stored.
bool GravaEstructuraCampsExtra(const QString& parTaula, bool parComu, const tM72cExtraControls& parControls,
                               const tM72cExtraEstructura& parAntiga, bool& parCanviPredefinits,
                               bool& parCanviEstructura, tM72DadesDeThread* parContext = nullptr);
