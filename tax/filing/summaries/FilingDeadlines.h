#pragma once

// The agency's filing deadlines of the returns the summary letters list: a due date per
// model and period (the day and month of the deadline tables, in the exercise or the year
// after), moved off a weekend, and the filing window of the 31 days before it. The period a
// company is to file now is the one whose window holds the user's working date.

#include "TX.Defs.VarTX.h"

#include <QDate>
#include <QString>

bool EsPeriodeTrimestre(tPeriode parPeriode);
bool EsPeriodeMes(tPeriode parPeriode);

// The due date of the model's period in that exercise; invalid when the tables have none
// (a model missing from them, a quarter of a monthly-only model).
QDate DataVencimentModel(const QString& parModel, tPeriode parPeriode, int parExercici);

// A Saturday moves on to the Monday (+2), a Sunday to the Monday (+1).
QDate DiaHabilVenciment(const QDate& parData);

// Whether the working date falls in the window of the due date: D - 31 < W <= D.
bool FinestraVencimentConte(const QDate& parVenciment, const QDate& parDataTreball);

// The period the company is to file now by its periodicity ("A", "T" or "M", either case) and
// the period asked for (peAutomatic for any): the year, the asked quarter or month when its
// window holds the working date, or with none asked the first one whose window holds it.
// peAutomatic when there is none, or when the periodicity does not match what was asked.
tPeriode PeriodeCorrentModel(const QString& parModel, const QString& parPeriodicitat, tPeriode parDemanat,
                             int parExercici, const QDate& parDataTreball);
