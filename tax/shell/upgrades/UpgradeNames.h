#pragma once

// The names the data upgrades write: a name from a Latin-1 literal, and a SII table by its
// suffix (after the SII tables' prefix).

#include "SII.Defs.Varini.h"

#include <QString>

inline QString Q(const char* parText)
{
    return QString::fromLatin1(parText);
}

inline QString taula(const char* parSufix)
{
    return DonaPrefixTaulesSII() + Q(parSufix);
}
