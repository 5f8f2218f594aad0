// Upkeep of the contribution data lines (PYLBC) and quota lines (PYLCS) of a payslip.

#include "PY.Calcul.h"

#include "PY.DataSet.h"

void tPYCalcul::AfegeixLiniaPYLBC(int, int, int, const QString&, int, const QString&, bool) {}
void tPYCalcul::EsborraLiniesPYLBCPeriode(tPeriode, int, int) {}
void tPYCalcul::EsborraPYLCSCalculades(int, int) {}
void tPYCalcul::LlegeixRegistrePYLBC(const tPYDataSet*, tDadesRegisrePYLBC&) {}
bool tPYCalcul::EsRegistrePYLBCContigu(const tDadesRegisrePYLBC&, const tDadesRegisrePYLBC&) { return false; }
bool tPYCalcul::FusionaLiniesPYLBC() { return false; }
void tPYCalcul::MarcaLiniesConsolidades() {}
int tPYCalcul::DonaCodiBaseCC(int) { return 500; }
int tPYCalcul::DonaCodiBaseAT(int) { return 611; }
void tPYCalcul::DonaDiesIniciFiVariacio(int&, int&, int, const QDate&) {}
void tPYCalcul::DonaTramsDiesPYLBC(tMatriuTramsDiesPYLBC& parTrams) { parTrams = {}; }
