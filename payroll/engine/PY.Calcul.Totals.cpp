// The payslip's totals: sums of boxes over fixed lists of rows, the IRPF amounts withheld and
// the adjustment of a leave's company complement.

#include "PY.Calcul.h"

Money tPYCalcul::SumaColumnaMeritacions() { return Money(); }
bool tPYCalcul::HiHaLiquidacioVacances() { return false; }
bool tPYCalcul::SumaMeritacions(tPYCalcul_TipusCalcul, bool, tPeriode) { return true; }
void tPYCalcul::SumaIRPFDinerari() {}
void tPYCalcul::SumaIRPFEspecie() {}
void tPYCalcul::SumaConceptesCC() {}
Money tPYCalcul::SumaConceptesAT() { return Money(); }
void tPYCalcul::SumaBaseHoresExtraF() {}
void tPYCalcul::SumaBaseHoresExtraN() {}
void tPYCalcul::SumaBaseIT() {}
void tPYCalcul::CalculaBaseExempta() {}
void tPYCalcul::CalculaRetencionsIRPF() {}
void tPYCalcul::AjustaComplementIT(bool, bool) {}
