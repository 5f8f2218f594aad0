#pragma once

// The quotas of one contribution base line (PY.Calcul.CostosSalarials.Linies.cpp), and the
// readings of the worker's rows that the settlement's units share.

#include "PY.Calcul.CostosSalarials.h"

#include <optional>

// Turns the current base line of parPYLBC into quotas: the rates of the worker's regime, the
// employer and worker quotas, the bonuses and reductions of its bracket and the control totals
// into parSumes, and its quota lines appended to parPYLCS. A line whose C_TIP_DATO is not "C"
// gives nothing. parPYTRA the worker row (PYTRA joined with its agreement, extra pays, level,
// company and accident rates ILT and IMS); parPYTRA_V the worker's variations.
void CalculaLiniaBase(tM72DadesDeThread* parThread, tPYDataSet* parPYTRA, tPYDataSet* parPYTRA_V,
                      tPYSumatorisProporcionals& parProporcionals, tPYSumatorisCostosSalarials& parSumes,
                      tPYDadesPerBonificacions& parDades, tPYDataSet* parPYLCS, tPYDataSet* parPYLBC,
                      tPYDataSet* parPYCOT, tPYDataSet* parPYINT, tPYDataSet* parPYCON, tPYDataSet* parPYEMP);

namespace costospy {

// Days of the month between the worker row's T_F_ALTA and T_F_BAJA (open when not set).
int DiesAltaMes(const tPYDataSet* parPYTRA, int parAny, int parMes);
// Days from parInici to parFi marked in the worker's calendar with one of the letters (upper
// case, as they count); 0 without a calendar row.
int CompteDiesCalendari(tM72DadesDeThread* parThread, tPYDataSet* parPYINT, const tPYDataSet* parPYTRA,
                        const QDate& parInici, const QDate& parFi, const QString& parLletres);
// A bracket's share that comes within 3 cents of what is left of the period's amount takes it.
bool EsRestaDeCentims(const Money& parQuota, const Money& parResta);
// An amount over a number of days, times days, rounded: parImport / parDivisor x parDies.
Money ImportPerDies(const Money& parImport, int parDivisor, int parDies);

}  // namespace costospy
