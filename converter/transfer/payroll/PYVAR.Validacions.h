#pragma once

// The field routines of the old payroll companies (PYEMP) and workers (PYTRA) tables: the
// validation routines that the old grids and data edits run on an entered value (most trim it
// and take it to capitals first, and that text is what the control stores) and the activation
// routines that say whether a field may be edited on a record. A refusal shows its message
// unless the caller is the grids' global replacement ("*SUSTITUCIONEDGLO"). Routines that read
// other fields of the edited record find it through the focused control (FocusedRecord.h) and
// accept when nothing is focused. Seeks go through the key hook, which must hold the payroll
// key builder.

#include <QString>

class TM61Taula;
class TPYFVAR;

// Puts every field routine of the payroll tables (these and those of the variable pay lines)
// into the field lists' registries under the names the lists use. The module's Tag and the
// user's accumulation period are read from parModul while it lives. Running it again changes
// nothing but the module.
void RegistraRutinesCampsPY(TPYFVAR& parModul);

// Whether a worker of the company has the contribution-account code: his T_CO_COTIZ equal to
// it, or for "A" one of "B", "Y", "Z", for "N" the code "J". A blank code is never used. Walks
// the shared workers table from the company's first worker.
bool CodiCotitzacioUsat(int parEmpresa, const QString& parCodi);

// What the routines share with those of the variable pay lines.
namespace pyvar {

extern const QString kSubstitucioGlobal;
// The message of a refusal, kind and title as given, unless the caller is the global replacement.
void AvisaRefus(const QString& parSender, int parText, int parTipus = 0, int parTitol = 179);
// Trimmed and in capitals.
QString Normalitza(const QString& parText);
// The shared table of the slot on the focused control's record; null when nothing is focused.
TM61Taula* TaulaRegistreActiu(int parSlot);
// The module's Tag and accumulation period; 0 and empty when no module lives.
int TagModul();
QString PeriodeAcumulacioModul();

}  // namespace pyvar
