// Contribution bases of the payslip: common contingencies from S_SUMCC and professional
// contingencies from the "A" boxes, within the limits of the base table over the days
// contributed, the multiple-employment bases and the agreement of the base lines with them.

#include "PY.Calcul.h"

#include "PY.Calcul.Conceptes.h"

using namespace conceptespy;

void tPYCalcul::CalculaBaseCC() {}

void tPYCalcul::AfegeixBasesAddicionals() {}

void tPYCalcul::CalculaBaseAT() {}

void tPYCalcul::AjustaBasesLiniesPYLBC() {}
