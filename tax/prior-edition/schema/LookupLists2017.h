#pragma once

// The 2017 edition's code lists of the withholding returns. Its text library holds 25 subkeys of
// model 190's key L (texts 10482 to 10506, three fewer than 2018's), so the model 193 subkey lists
// and the model 180 modalities that follow stand three numbers lower; every other list is 2018's.

#include "SearchDispatcher.h"

namespace ed2017 {

// Highest subkey of model 190's key L in 2017.
constexpr int cMaximSubclauL2017 = 25;

// The 2018 lookups of the tax program, with the lists above read from their 2017 numbers.
bool OnConfiguraBuscar(int parCodi, tM72ContextBusca& parContext);

// The 2017 subkey check of model 190: a key outside B, E, F, G, H, I, K and L takes any subkey;
// for those, the trimmed subkey must be a whole number from 1 to the key's highest (L: 25).
bool ValidaSubclau190(const QString& parClau, const QString& parSubclau);

// The text number that a 2018 list reads, for the lookup parCodi, in the 2017 library: the
// number itself, three lower, or 0 when the 2017 list has no such entry.
int NumeroText2017(int parCodi, int parNumero2018);

}  // namespace ed2017
