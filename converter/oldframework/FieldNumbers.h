#pragma once

// Amounts written into an old table's field as TM61Camp::SetAsMoney writes them, their text on
// the stack: a line of many amounts allocates no text per field.

#include "M61TAULA.h"
#include "Money.h"

#include <QByteArrayView>

#include <array>

// The amount with exactly parDecimals decimals (clamped to 0..4), half away from zero, built at
// the end of parText; the view points into it.
QByteArrayView TextImport(const Money& parImport, int parDecimals, std::array<char, 32>& parText);

// parDecimals: the field's own decimals, found once with the field.
void AssignaImportCamp(TM61Camp& parCamp, const Money& parValor, int parDecimals);
