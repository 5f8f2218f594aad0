#pragma once

// PYVAR, split by subject: the sick-leave runs of the old incidence calendar (PYINT, one character
// per day of the year in I_DIAS), their days split into the tranches of the worker's agreement
// and whether the agreement pays a company complement in any of them.

#include "OldUtilities.h"

#include <QString>

#include <array>

class TM61Taula;

// Days per tranche of the agreement (index 0 is tranche 1).
using tPYDiesTrams = std::array<qint32, 6>;

// The tables a sick-leave computation reads. The monthly row is the current row of a table with
// the accumulation fields (A_NUMERO ...) or the salary fields (S_NUMERO ...). The previous year's
// tables are opened here when the settings name a usable previous year.
struct tPYTaulesBaixa {
    TM61Taula& PYINI;
    TM61Taula& PYCON;
    TM61Taula& PYEMP;
    TM61Taula& PYTRA;  // on the monthly row's worker variation
    TM61Taula& Mensual;
    TM61Taula& PYINT;
    TM61Taula& PYINIAnterior;
    TM61Taula& PYTRAAnterior;
    TM61Taula& PYINTAnterior;
};

// Fills the month's sick-leave days per tranche and how many of them are O/Q days (both cleared
// first), and answers whether the agreement grants a company percentage for a tranche that has
// days: the second tranche's ordinary days count only above 60 percent. A month outside 1 to 12
// has no days. Errors of the table layer reach the caller.
bool TeComplementBaixa(const tPYTaulesBaixa& parTaules, tPYDiesTrams& parDies, tPYDiesTrams& parDiesOQ);

// Whether the worker variation of the calendar's current row exists and had not left before the
// year. PYTRA is left on the index and record it had.
bool BuscaVariacioIncidencia(TM61Taula& parPYTRA, TM61Taula& parPYINT, int parAny);

// The current row's day string cut or padded with blanks to the days of the year plus one.
QString DonaIncidenciesAny(int parAny, TM61Taula& parPYINT);
// The current row's days of one month, padded with blanks to the month's length.
QString DonaIncidenciesMes(int parMes, int parAny, TM61Taula& parPYINT);
// The day string of the worker's variations of the year that reach it, from the starting
// variation backwards, a "0" day of a later variation taken from an earlier one; cut or padded to
// the days of the year. The calendar goes back to its record.
QString DonaIncidenciesTreballador(TM61Taula& parPYTRA, TM61Taula& parPYINT, int parTreballador, int parAny,
                                   int parVariacio);
// The previous year's days (when its tables are open and hold the worker) followed by the year's
// days of the worker on whose row the calendar stands: position 1 is 1 January of the year before.
QString DonaIncidenciesDosAnys(int parAny, TM61Taula& parPYTRA, TM61Taula& parPYINT, TM61Taula& parPYTRAAnterior,
                               TM61Taula& parPYINTAnterior);
// The first day of the run the date belongs to, looking into the previous year; the date itself
// when the calendar has no row for the worker variation. parRecaiguda is set when the date is an
// "F" day and relapses are followed, and the walk then goes back over the gap to the run that the
// relapse continues.
m61::TDateTime DonaIniciBaixa(int parTreballador, int parVariacio, bool& parRecaiguda, m61::TDateTime parData,
                              const tPYTaulesBaixa& parTaules, bool parSegueixRecaigudes);
