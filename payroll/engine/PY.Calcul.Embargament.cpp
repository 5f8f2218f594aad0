// The seizure of pay by the legal scale over the minimum wage.

#include "PY.Calcul.h"

#include "PY.DataSet.h"

void tPYCalcul::CalculaEmbargament(tPYCalcul_TipusCalcul, int) {}
Money tPYCalcul::SumaImportsEmbargats(const QDate&, int) { return Money(); }
Money tPYCalcul::DonaProrrataSMIPagues() { return Money(); }
