/*
 * Implements a small ordered list of key and value pairs, searched from the front with keys folded
 * over A-Z only. Reads and writes by key share one linear search, so with duplicate keys the first
 * entry is the one read and replaced. Access by position bypasses that search and can store
 * duplicates.
 */
#include "M72.Defs.Tipus.h"

namespace {

// Only A-Z fold; accented letters and Ñ compare as written.
QChar asciiLower(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
}

bool sameKey(const QString& a, const QString& b)
{
    // Folding never changes the length, so unequal sizes settle the answer early.
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(a.at(i)) != asciiLower(b.at(i)))
            return false;
    return true;
}

QVariant emptyText()
{
    return QVariant(QString());
}

}  // namespace

bool EsTipusDadaNumeric(tM72TipusDada parTipus)
{
    switch (parTipus) {
    case tNumeric:
    case tNumericPositiu:
    case tMoneda:
    case tSubcompte:
        return true;
    default:
        return false;
    }
}

int tM72Opcions::indexOfKey(const QString& parClau) const
{
    for (int i = 0; i < fOpcions.size(); ++i)
        if (sameKey(fOpcions.at(i).Clau, parClau))
            return i;
    return -1;
}

tM72Opcio tM72Opcions::fGetOpcio(int parIdx) const
{
    if (parIdx < 0 || parIdx >= fOpcions.size())
        return tM72Opcio{QString(), emptyText()};
    return fOpcions.at(parIdx);
}

void tM72Opcions::fSetOpcio(int parIdx, const tM72Opcio& parOpcio)
{
    if (parIdx < 0)
        return;
    // Entries created to fill a gap have an empty key and an invalid value: storing at 2 in an
    // empty list leaves such entries at 0 and 1, and a search for an empty key finds the first.
    if (parIdx >= fOpcions.size())
        fOpcions.resize(parIdx + 1);
    fOpcions[parIdx] = parOpcio;
}

QVariant tM72Opcions::fBuscaValorOpcio(const QString& parClau) const
{
    const int index = indexOfKey(parClau);
    return index < 0 ? emptyText() : fOpcions.at(index).Valor;
}

void tM72Opcions::fPosaValorOpcio(const QString& parClau, const QVariant& parValor)
{
    const int index = indexOfKey(parClau);
    if (index >= 0)
        fOpcions[index].Valor = parValor;
    else
        fOpcions.append(tM72Opcio{parClau, parValor});
}

bool tM72Opcions::ExisteixOpcio(const QString& parClau) const
{
    return indexOfKey(parClau) >= 0;
}

void tM72Opcions::Clear()
{
    fOpcions.clear();
}

int tM72Opcions::Count() const
{
    return int(fOpcions.size());
}
