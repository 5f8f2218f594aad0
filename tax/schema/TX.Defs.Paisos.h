#pragma once

// Lookups of the framework's country table (M72.Defs.Funcions.Paisos.h) by own code, ISO
// code and EU VAT prefix.

#include "M72.Defs.Funcions.Paisos.h"

#include <QString>

// The rows of the framework's country table.
using tTXPais = tM72Pais;

// The ISO code of an own country code, trimmed and padded to 3 characters; an empty or
// unknown code comes back itself, upper-cased and padded or cut to 3 characters.
QString DonaCodiPaisISO(const QString& parCodiPropi);

// The trimmed name of an ISO code; the trimmed, upper-cased code when no row has it.
QString DonaNomPaisISO(const QString& parCodiISO);

// The VAT prefix of an ISO code ("EL" for GR); empty outside the member states.
QString DonaPrefixIVAPais(const QString& parCodiISO);

// The row of the member state with that VAT prefix, given as stored (two capitals); null
// when none has it.
const tTXPais* DonaPaisPrefixIVA(const QString& parPrefix);

// Whether some member state has that VAT prefix.
bool EsPrefixIVAPaisUE(const QString& parCodi);
