// The salary of registration: what the worker earns for the days he was registered.

#include "PY.Calcul.h"

#include "PY.DataSet.h"

Money tPYCalcul::CalculSouDAlta(bool, bool, bool, bool) { return Money(); }
int tPYCalcul::DiesPrestacio(const QString&) { return 0; }
