#pragma once

// Routines of the old payroll data model that its field routines and the old report runner
// call: the letterhead variable of merged documents, the Social Security number's control
// digits, the positioning on a worker's collective agreement and the worker's contribution code.

#include <QString>

class TAvaluadorBasic;
class TM61Taula;

// Defines TITULO_MEMBRETE for a report about to be shown: for the merged documents of the
// report components "M61RTFM..." the name (E_NOMBRE) of the framework's current company in
// PYEMP, for any other report the name (I_EMPRESA) in the open company settings. Installed as
// OnPreparaVariablesInforme. Raises the table layer's error when PYEMP cannot be opened.
void PosaVariablesMembretePY(const QString& parNomComponentInforme, TAvaluadorBasic& parAvaluador);

// Checks the two control digits that end a Social Security number (the rest of the number
// modulo 97, a third digit 0 left out), padded to parAmplada. A blank text is valid. With
// parConfirma and parPregunta a valid number is confirmed with message 33490; a wrong one is
// not valid, or with parPregunta asked about with message 33489: No keeps it (valid), Yes puts
// the right digits into parText and answers not valid so that the edit stays on it.
bool ValidaDigitsControlSS(QString& parText, int parAmplada, bool parConfirma, bool parPregunta);
// parDividend - parDivisor x the integer part of parDividend / parDivisor.
long double ResiduDivisio(long double parDividend, long double parDivisor);

// Positions PYCON on the worker's collective agreement ("C", T_NUMCON) unless it stands there;
// at its end when there is none. Raises the table layer's errors.
void BuscaConveniColectiuTreballador(TM61Taula& parConvenis, TM61Taula& parTreballador);

// Whether the worker record's contribution code T_CO_COTIZ is "Y", "Z", "J" or "B".
bool EsCodiCotitzacioY(TM61Taula& parTreballador);
bool EsCodiCotitzacioZ(TM61Taula& parTreballador);
bool EsCodiCotitzacioJ(TM61Taula& parTreballador);
bool EsCodiCotitzacioB(TM61Taula& parTreballador);
