// Work-accident leave of the payslip being calculated.

#include "PY.Calcul.h"

bool tPYCalcul::CalculAccident(tPYCalcul_TipusCalcul)
{
    return false;
}
