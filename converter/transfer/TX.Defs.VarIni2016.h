#pragma once

// The tables of a 2016 tax company database, into which the converter brings an old company of
// that year: the 39 tax tables of the 2017 edition in the same order, with the 2016 form fields of
// models 202, 303, 190 and 200, the one-digit declaration numbers, dates that admit null and no
// SII or lock tables.

#include "M72.BD.Estruc.h"
#include "M72.Defs.Tipus.h"

#include <QString>

// Replaces the whole content of parTaules with the 39 definitions. The text is not used (the
// converter's table builders all take one).
void DefineixTaulesEmpresaTX2016(tM72DefTaules& parTaules, const QString& parTexte);

// TXEMP's default values of a new company: "-E_SUBCTA" empty (the user's predefined subaccount
// does not replace it) and "E_SUBCTA" "43" + the code without blanks or control characters at
// its ends, padded with "0" to six or cut to its first six.
tM72Opcions CalculaCampsPerDefecteEmpresa2016(const QString& parCodi);
