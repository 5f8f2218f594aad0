/*
 * Turns an amount counted in ten-thousandths into rounded decimal text, written backwards from the
 * end of the caller's buffer, and hands that view to the field.
 */
#include "FieldNumbers.h"

#include <algorithm>

QByteArrayView TextImport(const Money& parImport, int parDecimals, std::array<char, 32>& parText)
{
    qint64 unitats = parImport.units();
    const bool negatiu = unitats < 0;
    // Adding 1 before negating keeps the lowest qint64 from overflowing.
    quint64 absolut = negatiu ? quint64(-(unitats + 1)) + 1 : quint64(unitats);
    const int decimals = std::clamp(parDecimals, 0, 4);
    quint64 escala = 1;
    for (int i = decimals; i < 4; ++i)
        escala *= 10;
    // 12345 units with 2 decimals: escala is 100, 12395 / 100 is 123, text "1.23".
    absolut = (absolut + escala / 2) / escala;
    char* fi = parText.data() + parText.size();
    char* inici = fi;
    for (int i = 0; i < decimals; ++i) {
        *--inici = char('0' + absolut % 10);
        absolut /= 10;
    }
    if (decimals > 0)
        *--inici = '.';
    do {
        *--inici = char('0' + absolut % 10);
        absolut /= 10;
    } while (absolut != 0);
    // An amount rounded to zero gets no minus sign.
    if (negatiu && std::any_of(inici, fi, [](char c) { return c > '0'; }))
        *--inici = '-';
    return QByteArrayView(inici, fi - inici);
}

void AssignaImportCamp(TM61Camp& parCamp, const Money& parValor, int parDecimals)
{
    std::array<char, 32> text;
    parCamp.SetAsByteView(TextImport(parValor, parDecimals, text));
}
