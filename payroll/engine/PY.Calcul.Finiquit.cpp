// What a leaving settles: the share of each extra pay earned and not yet paid, and the
// vacation owed with its contribution lines for the days after the leaving day.

#include "PY.Calcul.h"

#include "PY.Calcul.Conceptes.h"

using namespace conceptespy;

void tPYCalcul::CalculaFiniquitPagues() {}

void tPYCalcul::CalculaFiniquitVacances() {}
