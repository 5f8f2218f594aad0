// The unit values of the payslip's concepts: the level's prices, seniority, part time and the
// values carried from the payslip before.

#include "PY.Calcul.h"

#include "PY.DataSet.h"

void tPYCalcul::CalculaValorsUnitaris(tPYCalcul_TipusCalcul) {}
QString tPYCalcul::DonaClauTarifaPaga() { return QStringLiteral("1"); }
int tPYCalcul::DonaMesDelPeriode() const { return 12; }
Money tPYCalcul::DonaImportMitjaAntiguitat() { return Money(); }
void tPYCalcul::CarregaValorsSalarialsAnteriors(int, bool, tMatriuPagues&) {}
void tPYCalcul::MarcaMesosValorSalarial(tMarquesValorSalarial&, bool, const QDate&, const QDate&, int) {}
tMatriuPagues tPYCalcul::CarregaValorsArrossegats() { return {}; }
