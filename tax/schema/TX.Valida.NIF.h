#pragma once

// Spanish tax identification numbers: persons (eight digits and a letter), foreigners
// (X, Y or Z, seven digits and a letter), the K, L and M personal numbers and entities
// (a kind letter, seven digits and a control digit or letter).

#include "TX.Valida.Comu.h"

#include <QString>

// Upper-cases parNIF and checks it. Valid: parNIF holds the first eight characters and
// the control. A wrong or missing control: false, parNIF cut to eight characters and
// parControlCorrecte the right one (with parCompletar a missing control is appended
// and the number valid). Any other fault: false, parNIF upper-cased as typed and
// parControlCorrecte empty. A number that starts with "-" is valid as typed.
bool ValidaNIF(QString& parNIF, bool parCompletar, QString& parControlCorrecte);
// A quick yes, without building any text, for the usual NIF that ValidaNIF takes as it stands:
// eight digits (not all zeros) and their capital control letter, none of the numbers refused.
// False only means ValidaNIF must judge it.
bool EsDNIAmbLletraCorrecta(QStringView parNIF);

// Field validation of a NIF being typed: confirms a valid one when parNotificar is set,
// offers the right control of a wrong one (No restores parTexteAnterior), and returns
// false only when the user chooses to go back and mend a number with no known correction.
bool ValidaNIFAmbConfirmacio(const QString& parTexteAnterior, QString& parNIF, bool parNotificar,
                             const tTXPreguntaValidacio& parPregunta = {});
