#pragma once

// Initial data of a new tax company database: the values that complete the first TXINI row
// and the forms rows of TXFOR. The rows are carried as row resources: texts at consecutive
// numbers from a first one, values separated by "|" in the order of a column list; the
// first number without a text ends a load.

#include "M72.Defs.Tipus.h"

#include <QList>
#include <QString>
#include <QStringList>

// Data version of this edition, which the upgrade chain compares with the program's.
inline const QString cVersioDadesTX = QStringLiteral("17.B18B");

inline const QString cColumnesTXFOR =
    QStringLiteral("F_CODIGO,F_NOMBRE_1,F_NOMBRE_2,F_PER_A,F_PER_T,F_PER_M,F_PRE_P,F_PRE_T,F_PAG_E,"
                   "F_PAG_C,F_PAG_N");
constexpr int cPrimerRecursTXFOR = 25000;

// Longest text a row resource may hold.
constexpr int cMidaMaximaRecursFila = 999;

// The values set on the first TXINI row, in the order they are set: I_EJERCIC (the tax
// year, an integer), I_CONKORVA, I_IMAGENES, I_IDIOMAS ("N") and I_VERDAT.
tM72Opcions DonaValorsInicialsTXINI(int parExerciciCreacio);

// The row resource of that number; empty when there is none.
QString DonaRecursFila(int parNumero);

// One row: the values of a resource text, split at "|" from the left, keyed by the columns
// in order. Missing values are empty texts; values beyond the last column are ignored.
tM72Opcions DonaValorsFilaRecurs(const QString& parTexte, const QStringList& parColumnes);

// The rows of a load: resources parPrimerRecurs, parPrimerRecurs + 1, ... up to the first
// without a text; parColumnes is the column list joined by ",".
QList<tM72Opcions> DonaFilesDeRecursos(const QString& parColumnes, int parPrimerRecurs);

// The 17 forms rows of a new database (F_PRE_D is not loaded: it keeps its default).
QList<tM72Opcions> DonaFilesTXFOR();
