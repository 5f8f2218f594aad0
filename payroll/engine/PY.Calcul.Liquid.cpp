// The payslip's net pay, and the fixed net reached through the price of concept 4.

#include "PY.Calcul.h"

#include "PY.DataSet.h"

bool tPYCalcul::CalculLiquid() { return true; }
Money tPYCalcul::SumaQuotesPYLCS(tPeriode, int, const QList<int>&, const QString&) { return Money(); }
Money tPYCalcul::DonaQuantitatConcepte4() { return Money(1); }
