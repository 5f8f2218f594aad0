#pragma once

// Cadastral references of real estate: 20 characters, the last two being control letters
// computed from the first eighteen.

#include "TX.Valida.Comu.h"

#include <QChar>
#include <QString>

// The control letter of a fragment of up to 11 characters; characters outside the digits
// and the capital letters (Ñ included) count 0.
QChar CalculaLletraCadastral(const QString& parFragment);

// Field validation of a cadastral reference; never refuses the field (always true). The
// reference is trimmed and upper-cased; a valid one is confirmed when parNotificar is set,
// a wrong one is reported with its right control letters and, on Yes, takes them.
bool ValidaReferenciaCadastral(const QString& parTexteAnterior, QString& parReferencia, bool parNotificar,
                               const tTXPreguntaValidacio& parPregunta = {});
