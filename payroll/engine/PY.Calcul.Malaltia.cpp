// Common-illness leave of the payslip being calculated.

#include "PY.Calcul.h"

bool tPYCalcul::CalculMalaltia(tPYCalcul_TipusCalcul, bool, const QString&, tDiesTramsMalaltia& parDiesMal)
{
    parDiesMal.fill(0);
    return false;
}
