// Extra pays: the amount of a concept over the agreement's six pays, and the proration a
// payslip carries.

#include "PY.Calcul.h"

Money tPYCalcul::CalculaConceptePagaExtra(int, tMatriuPagues&) { return Money(); }
void tPYCalcul::CalculaProrrataPaguesExtra() {}
bool tPYCalcul::EsVariacio999Continuada() { return false; }
Money tPYCalcul::DonaDiesPagaPerVariacio(int, tDadesPerVariacio&, tDadesPerVariacio&, int) { return Money(); }
Money tPYCalcul::ProrrateigaPerDiesAny(const Money&) { return Money(); }
int tPYCalcul::DiesVariacioDinsAny(tPYDataSet*) { return 0; }
Money tPYCalcul::SumaPaguesExtra(tMatriuPagues) { return Money(); }
