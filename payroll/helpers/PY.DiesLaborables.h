#pragma once

// Part-time patterns, holidays and the working-day test of the payroll engine, and the days a
// part-time worker works in a range. Day limits and registration overlaps are the landed
// DonaDataDelMes and DiesSolapats (PayrollLookups.h).
//
// A weekday pattern holds the letters L M X J V S D (Monday to Sunday): upper case works that
// weekday always, lower case unless it is a holiday, an absent letter never; "I" means the
// working days are read from the incidence calendar. A holiday string holds twelve blocks of
// 31 days, "S" (either case) marking a holiday.

#include "M72.Defs.Tipus.h"
#include "PY.CalculIRPF.h"

#include <QDate>
#include <QString>

// The pattern of fixed-discontinuous contracts without one of their own.
inline constexpr const char* cPatroFixDiscontinuPY = "lmxjv";

// Part-time by weekdays: T_PORCJORN above 0 and a T_DTP_DIAS pattern other than "I"; false
// without a worker row.
bool EsJornadaParcialDies(const tFilaPY* parTreballador);
// Part-time on irregular days: T_PORCJORN above 0 and pattern "I".
bool EsJornadaParcialIrregular(const tFilaPY* parTreballador);
// The first character (a blank for an empty text) is not one of a to z: not a day off.
bool EsInicialMajuscula(const QString& parText);
bool EsFestiu(const QString& parFestius, const QDate& parData);
// parFestiusEmpresa holds E_FIESTA1..E_FIESTA4 as "dd/mm"; one that is not a day of the date's
// year is no holiday.
bool EsDiaLaborable(const QString& parFestius, const tM72Opcions& parFestiusEmpresa, const QString& parPatro,
                    const QDate& parData);
bool EsDiaLaborableEmpresa(const QString& parFestius, const tFilaPY& parEmpresa, const QString& parPatro,
                           const QDate& parData);

// The days a part-time worker works from parInici to parFi (one month), cut to the
// registration. parCalendari is the I_DIAS of the worker's PYINT row for the variation (null
// without one); unless parIgnoraIncidencies, its incidence days are not worked.
int DiesTreballatsParcial(const QString& parFestius, bool parIgnoraIncidencies, const tFilaPY& parTreballador,
                          const QString* parCalendari, const tFilaPY& parEmpresa, const QDate& parFi,
                          const QDate& parInici);
