#pragma once

// VAT numbers of the EU member states, checked by the rules of each country; Spain and an
// empty country go through the Spanish NIF check.

#include "TX.Valida.Comu.h"

#include <QString>

// Folds a doubled digit into one digit: the number less 9 when it is 10 or more.
int RedueixDigitDoble(const QString& parNumero);
// The sum of the characters each read as a one-digit number.
int SumaDigits(const QString& parTexte);
// Running value of ISO 7064 MOD 11,10 after the first parDigits digits.
int PasMod11_10(const QString& parTexte, int parDigits);

// Checks parNumero against the rules of the country with VAT prefix parPais ("EL" or "GR"
// for Greece). On return parNumero is trimmed, upper-cased, carries again a country prefix
// typed in front of it and, when a check could be computed, holds the corrected number;
// parControlCorrecte and parLletraCorrecta report the computed check and a missing fixed
// letter ("U" of Austria, "B" of the Netherlands). parCompletar is passed to the Spanish
// check. A prefix without a rule accepts any number.
bool ValidaNIFIVA(QString& parNumero, const QString& parPais, bool parCompletar,
                  QString& parControlCorrecte, QString& parLletraCorrecta);

// Field validation of a VAT number. parTipusMissatge: 0 no messages, 1 questions when
// invalid, 2 notice when valid, 3 both. False when the number is invalid and either no
// question was asked or the user chose to go back and mend a number with no known
// correction. A refused correction restores parTexteAnterior.
bool ValidaNIFIVAAmbAvis(const QString& parTexteAnterior, QString& parNumero, const QString& parPais,
                         int parTipusMissatge, const tTXPreguntaValidacio& parPregunta = {});
