#pragma once

// The old payroll records the imports reach from a worker: the agreement that governs him, the
// previous year's tables of his company file and the Social Security contributions of his
// settlement lines. Seeks go through the key hook, which must hold the payroll key builder.

#include "Money.h"

#include <QList>
#include <QString>

class TM61Taula;

// Positions PYCON on ("E", the worker's company) when the worker's agreement is his company's,
// else on ("C", his agreement); at its end when there is no such record. Leaves it alone when
// it already stands there. Raises the table layer's errors.
void BuscaConveniTreballador(TM61Taula& parConvenis, TM61Taula& parEmpresa, TM61Taula& parTreballador);

// The previous year's files of a company file are named by the stem, the two-digit I_NUM_ANT
// of its PYINI row and ".DBF", in the folder I_RUTA_ANT completed with the installation drive.
// Whether the previous year's payroll data can be read with this year's: I_NUM_ANT names a
// file, it and its index or memo file exist, and its I_VERDAT is this row's data version. A
// closed parAnterior is opened on that file for the check and left closed. Never raises.
bool ComprovaDadesAnyAnterior(TM61Taula& parTaulaIni, TM61Taula& parAnterior);
// Opens parTaula on the previous year's PYTRA or PYINT unless it is open already; false when
// it cannot be opened. Callers check ComprovaDadesAnyAnterior first.
bool ObreTreballadorsAnyAnterior(TM61Taula& parTaulaIni, TM61Taula& parTaula);
bool ObreIncidenciesAnyAnterior(TM61Taula& parTaulaIni, TM61Taula& parTaula);

// The worker variation's contributions in a settlement period: share 0 the worker's, 1 the
// company's, any other both; only lines of the listed concept codes (each as often as listed)
// and, when a kind is given, of that settlement kind. Lines of origin "I" are read, or those of
// origin "C" when he has none. PYLCS keeps its index and record. Raises the table layer's errors.
Money SumaQuotesTreballador(TM61Taula& parTreballador, TM61Taula& parQuotes, QString parPeriode, quint8 parQuota,
                            QString parTipusLiquidacio, const QList<int>& parCodis);

// The value (6 characters) of the worker's first code slot T_CD_n_T of that kind; empty when
// none has it.
QString DonaValorClauTreballador(TM61Taula& parTreballador, const QString& parTipus);
// Whether the worker has a value for the code kind "O".
bool TeValorClauO(TM61Taula& parTreballador);
