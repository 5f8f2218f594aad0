#pragma once

// The report function library: dates, texts and rounding for report formulas, added to
// the function table of every report evaluator. None of them is folded at compile time,
// so Hoy and Hora give the current values at each evaluation.

#include "Llistats.Motor.Avaluador.XprFunctions.h"

// Adds the 33 functions; a name already in the table makes Add fail.
void RegistraFuncionsInforme(TFunctionStringList& parTaula);

// Decimal rounding, half away from zero, of the shortest decimal text of the value:
// 2.675 with 2 decimals is 2.68, -2.5 with 0 is -3. Raises the invalid-operation error
// when Value x 10^Decimals does not fit 64 bits.
double ArrodoneixDecimal(double parValor, qint32 parDecimals);
// The same through the shortest decimal text always: what ArrodoneixDecimal answers by where
// the scaled value cannot decide (negative decimals, large or not finite values), and must
// agree with everywhere.
double ArrodoneixDecimalPerText(double parValor, qint32 parDecimals);
