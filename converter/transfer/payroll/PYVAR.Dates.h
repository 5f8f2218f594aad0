#pragma once

// Dates and periods of the old payroll data: month lengths, a date from its three numbers, the
// days two periods share and the year of a company file. Dates are the old framework's
// date-time values (days since 30 December 1899, the time of day as the fraction).

#include "OldUtilities.h"

class TM61Taula;

// 30 for April, June, September and November, 29 or 28 for February (every year divisible by
// 4 is a leap year, 1900 and 2100 too), 31 for any other number (0 and 13 included).
int DonaDiesMes(int parMes, int parAny);
// The date of those numbers, a day past the month's end lowered to its last day. Month 0, or
// numbers that make no date (day 0, month 13, year out of range), give the current date and time.
m61::TDateTime DonaDataDiaMesAny(int parDia, int parMes, int parAny);
// Days the two periods share, both end days counted; a first end of 0 leaves the first period
// open. Any count below 1 means none.
int CalculaDiesSolapats(m61::TDateTime parInici1, m61::TDateTime parFi1, m61::TDateTime parInici2,
                        m61::TDateTime parFi2);
// The year of the company file from I_EJERCIC of its PYINI row: below 50 in the 2000s, 50 to
// 999 in the 1900s, four digits as stored. Raises the table layer's error without the field.
int DonaExerciciTaulaINI(TM61Taula& parTaulaIni);
