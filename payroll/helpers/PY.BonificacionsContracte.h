#pragma once

// Tests on the contribution bonus of a worker's hiring contract. Each reads the row it is given
// and changes nothing.

#include "PY.CalculIRPF.h"

#include <QDate>

// The reduction for converting a contract (keys "250", "209") is in force in the contribution
// month: T_CON_DES starts with "C", "D" or "E", T_BONI_RED is "R" and the month's first day
// lies from T_F_BONIF to T_F_BONIF plus 12 months, both included.
bool EsReduccioConversioVigent(const tFilaPY& parTreballador, int parAnyCot, int parMesCot);
