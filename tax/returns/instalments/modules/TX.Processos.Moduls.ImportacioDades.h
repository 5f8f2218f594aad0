#pragma once

// What the modules window's import fills in an activity from outside, without the window: the
// input VAT of current operations and the year's depreciation from the same company's
// accounting books, and the forecast from the same activity of the previous year.

#include "TX.Processos.Moduls.EstructuraDades.h"

#include <QDate>

class DbConnection;
class TTXModulsF_B;

// The accounting year's first and last day moved into the tax year (month and day of LGINI's
// I_INI_EJER and I_FIN_EJER); false without a settings row.
bool DonaFinestraExerciciComptable(DbConnection& parComptabilitat, int parExercici, QDate& parInici, QDate& parFi);
// Input VAT of the year's purchase documents (entries of code "C"), document by document in the
// books' own order; 0 without books or settings.
Money ImportaQuotesSuportades(DbConnection* parComptabilitat, int parExercici);
// The year's depreciation; 0 without books or settings.
Money ImportaAmortitzacions(DbConnection* parComptabilitat, int parExercici);
// The previous year's activity of the company with that epigraph (its first one when the
// epigraph is blank) carried into the forecast; false when there is none.
bool ImportaExerciciAnterior(TTXModulsF_B& parLogica, int parEmpresa, const QString& parEpigraf,
                             tTXActivitatDades& parDades);
