#pragma once

// The program's built-in country table, a part of the unit M72.Defs.Funcions kept apart: its
// own (vehicle registration) code, the Spanish name, the ISO 3166-1 alpha-2 code, the EU VAT
// prefix and the numeric code. The one table of countries of the whole program.

#include "M72.Defs.Tipus.h"

#include <QString>
#include <QStringView>

#include <array>

// Columns as stored: own code padded to 3 characters, name padded to 20, ISO code of
// 2 characters (blanks when none), VAT prefix (empty outside the member states), number
// ("0" when none).
struct tM72Pais {
    QStringView CodiPropi;
    QStringView Nom;
    QStringView ISO;
    QStringView PrefixIVA;
    QStringView Numero;
};

// Rows 1 to 12 have no own code; the rest are in ascending order of own code.
extern const std::array<tM72Pais, 256> TaulaPaisos;

// One entry per row, in table order: the code of the column chosen by parTipus (0 own
// code, 1 name, 2 ISO code, 3 VAT prefix, 4 number), the character of code 1 and the
// name, both as stored. With kind 3 the rows without a prefix, and with kind 4 the rows
// numbered "0", leave their entry empty; so does every row for an unknown kind.
tM72ArrayOfString DonaLlistaPaisos(int parTipus);
