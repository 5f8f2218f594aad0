// The days on which a contribution-bonus tranche of the worker ends.

#include "PY.Calcul.h"

bool tPYCalcul::EsDiaBonificat(const QDate&) { return false; }
