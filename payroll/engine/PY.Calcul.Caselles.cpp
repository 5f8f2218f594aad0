// The payslip as a grid of boxes: one row per source of money, one column per purpose it is
// summed for.

#include "PY.Calcul.h"

Money tPYCalcul::CalculaCasella(const QString&, const QString&) { return Money(); }
