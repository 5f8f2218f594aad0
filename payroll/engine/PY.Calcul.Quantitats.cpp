// The quantities of the agreement's criteria on the payslip.

#include "PY.Calcul.h"

#include "PY.DataSet.h"

void tPYCalcul::OmpleQuantitatsConceptes(tPYCalcul_TipusCalcul, const tPYCalc_ArrayDiesStatus&) {}
bool tPYCalcul::TeConceptesDiarisIMensuals() { return false; }
Money tPYCalcul::ImportDiesStatus(const tPYCalc_DiesStatusRegistre&) { return Money(); }
QString tPYCalcul::DonaConceptesVacances() { return QString(); }
QString tPYCalcul::DonaConceptesVacancesDiaries() { return QString(); }
