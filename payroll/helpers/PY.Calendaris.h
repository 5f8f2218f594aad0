#pragma once

// Searches and counts in a worker's incidence calendar: the day string I_DIAS of PYINT, one
// letter per day of the year (1 January at position 1; position 366 blank in a year of 365
// days, 367 padding). Upper case is an incidence that counts, lower case one marked only.
// The calendars are built from the worker's variations with the landed
// RecorreVariacionsTreballador and DonaCalendariDosAnys (PayrollSickPay.h); without the
// previous exercise's rows the previous-year arguments are null.

#include "PayrollLookups.h"
#include "PayrollSickPay.h"
#include "PY.CalculIRPF.h"

#include <QDate>
#include <QString>

// One variation of the worker row (PYTRA) with its calendar row (PYINT, null when it has none),
// as the landed calendar routines take it.
tVariacioCalendariPY VariacioCalendariDeFiles(const tFilaPY& parTreballador, const tFilaPY* parCalendari);

// The character at a 1-based position of a day string; a blank outside it.
QChar LletraDelDia(const QString& parDies, int parPosicio);

// The first day of the exercise's calendar of the variation carrying the code; 1 January
// when none does or the variation has no calendar row. Found on 1 January, the search goes on
// in the previous exercise's calendar (its variation 999) when that is given.
QDate DonaDataPrimeraIncidencia(int parExercici, const QString& parCodi, const tVariacionsCalendariPY* parAnteriors,
                                const tVariacionsCalendariPY& parVariacions, int parVariacio);
// The first day of the run of "F" days that ends at the date (over the previous and current
// year); the day after the date when the date is not an "F" day.
QDate DonaIniciTramDiesF(int parExercici, const tVariacionsCalendariPY* parAnteriors,
                         const tVariacionsCalendariPY& parVariacions, int parVariacio, const QDate& parData);
// The first day of the run of accident days ("A", "T") that ends at the date, reaching into
// the previous exercise when it is given.
QDate DonaIniciTramAccident(int parExercici, const tVariacionsCalendariPY* parAnteriors,
                            const tVariacionsCalendariPY& parVariacions, int parVariacio, const QDate& parData);

// The status number of an incidence letter (B 1 ... R 14, the accented codes 15 to 27); 0 for
// every other character and for an empty text.
int CodiIncidenciaDeLletra(const QString& parText);
// The same of one character.
int CodiIncidenciaDeLletra(QChar parLletra);
// The letter set with the incidences it stands for: "E" (sickness) adds F, I, O and Q, "A"
// (accident) adds T.
QString EstenLletresIncidencia(const QString& parLletres);

// Days from parInici to parFi (one calendar year) whose letter in the day string is one of
// parLletres (taken as given: no extension); 0 without a calendar row (null).
int CompteDiesCodisPYINT(const QString* parDies, const QDate& parFi, const QDate& parInici,
                         const QString& parLletres, bool parDistingeixMajuscules);
// The same over a range that may begin in the previous exercise, with the letter set extended;
// parDiesAnteriors is the previous exercise's row (null when that exercise is not connected or
// has none).
int CompteDiesCodis(int parExercici, const QString* parDiesAnteriors, const QString* parDies, bool parDistingeixMajuscules,
                    const QDate& parFi, const QDate& parInici, const QString& parLletres);
// The count over the whole month of a monthly period of the exercise; 0 for other periods.
int DiesCodisMesPeriode(int parExercici, const QString* parDies, tPeriode parPeriode, const QString& parLletres);
int DiesCodisMesPeriodeSenseMajuscules(int parExercici, const QString* parDies, tPeriode parPeriode,
                                       const QString& parLletres);
// The payslip's S_DIASALTA less its days "H" or "R" in the month of its period (year parAny,
// parDies that year's row of the payslip's variation); a 31-day month paid as 30 counts 31.
int DiesAltaNetsNomina(int parAny, const tFilaPY& parNomina, const QString* parDies);

// The new day string of a calendar row after writing one month (the engine stores it in
// I_DIAS): the month's text in place of the old month, and with parContinua the incidence
// that ran on into the next month carried over (or cleared).
struct tEscripturaMesPY {
    bool Continua = false;         // carry over into the days after the month
    bool ContinuaUltimaLletra = false;  // with the month's last letter ("I" as "E", "Q" as "O")
    bool LletraMinuscula = false;  // the carried letter in lower case
};
QString DonaCalendariAmbMes(const QString& parDiesVells, int parAny, int parMes, const QString& parTextMes,
                            tEscripturaMesPY parEscriptura);
