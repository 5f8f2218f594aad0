#pragma once

// Payroll period codes, month lengths, day ranges and the yearly day calendars of the
// payroll product's company database, shared by its field routines and the model 190
// payroll data.

#include <QDate>
#include <QDateTime>
#include <QString>

// The payroll product's own periods (not the declaration periods of the tax program).
enum tPeriode {
    tpNoSeleccionat,
    tpAny,
    tpMes1, tpMes2, tpMes3, tpMes4, tpMes5, tpMes6, tpMes7, tpMes8, tpMes9, tpMes10, tpMes11, tpMes12,
    tpExtra1, tpExtra2, tpExtra3, tpExtra4, tpExtra5, tpExtra6,
    tpAtrassos,
    tpAtrassosAnt
};

// " 0", " 1".."12", "E1".."E6", "A", "AA"; empty for tpNoSeleccionat or an unknown value.
QString TexteCodiPeriodeSou(int parPeriode);
// The period of a trimmed code; every code that names none (" 0", "", "E7"...) is tpAny.
tPeriode PeriodeSouDeCodi(const QString& parCodi);

// The Gregorian length of the month (February 2100 has 28 days).
int DiesMesSou(int parMes, int parAny);
// The date with the day cut to the month's length; the current moment when the month is 0.
QDateTime DonaDataDelMes(int parDia, int parMes, int parAny);
// Its day alone, made without a local date-time (whose time zone lookup is slow).
QDate DonaDiaDelMes(int parDia, int parMes, int parAny);
// Days common to both inclusive ranges; a null end 1 leaves the first range open.
int DiesSolapats(const QDate& parInici1, const QDate& parFi1, const QDate& parInici2, const QDate& parFi2);

// The month's slice of a yearly day string (1 January at position 1), blank-padded to its days.
QString DonaCalendariMes(int parMes, int parAny, const QString& parDies);
// The day string padded with blanks (or cut) to the year's days plus one.
QString OmpleCalendariAny(int parAny, const QString& parDies);
QString AjustaCalendariAny(int parAny, const QString& parDies);
