#pragma once

// The program's constant country table: its own country code, the Spanish name, the ISO
// 3166-1 alpha-2 code, the EU VAT prefix and the numeric code, with its lookups.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// Columns as stored: own code padded to 3 characters, name padded to 20, ISO code of
// 2 characters (blanks when none), VAT prefix (empty outside the member states), number
// ("0" when none).
struct tTXPais {
    QStringView CodiPropi;
    QStringView Nom;
    QStringView ISO;
    QStringView PrefixIVA;
    QStringView Numero;
};

// Rows 1 to 12 have no own code; the rest are in ascending order of own code.
extern const std::array<tTXPais, 256> TaulaPaisos;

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

// One entry per row, in table order: the code of the column chosen by parTipus (0 own
// code, 1 name, 2 ISO code, 3 VAT prefix, 4 number), the character of code 1 and the
// name, both as stored. With kind 3 the rows without a prefix, and with kind 4 the rows
// numbered "0", leave their entry empty; so does every row for an unknown kind.
QStringList LlistaPaisosPerCodi(int parTipus);
