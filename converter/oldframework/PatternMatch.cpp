/*
 * Tests a text against a search pattern and finds the part to highlight. CoincideixPatro tries the
 * leading star, the underscore, the question marks and then the plain beginning; TrosCoincident
 * searches the folded text but cuts its pieces from the original, keeping accents and case.
 */
#include "PatternMatch.h"

#include "OldUtilities.h"

bool CoincideixPatro(const QString& parPatro, const QString& parValor)
{
    const QString patro = m61::TreuAccents(parPatro);
    const QString valor = m61::TreuAccents(parValor);
    if (parPatro.trimmed() != QLatin1String("*") && patro.startsWith(u'*'))
        return valor.contains(patro.mid(1));
    if (parPatro.trimmed() == QLatin1String("_"))
        return parValor.trimmed().isEmpty();
    // The added blank lets the pattern "ANA " match "Ana".
    if (!patro.contains(u'?'))
        return (valor + u' ').startsWith(patro);
    // Text beyond the pattern is ignored: "A?C" accepts "abcd".
    for (qsizetype i = 0; i < patro.size(); ++i) {
        if (patro.at(i) == u'?')
            continue;
        if (i >= valor.size() || valor.at(i) != patro.at(i))
            return false;
    }
    return true;
}

TTrosCoincident TrosCoincident(const QString& parPatro, const QString& parValor)
{
    TTrosCoincident tros;
    const QString resta = m61::TreuAccents(parPatro.mid(1));
    const qsizetype posicio = resta.isEmpty() ? -1 : m61::TreuAccents(parValor).indexOf(resta);
    if (parPatro.contains(u'*') && posicio > 0)
        tros.Prefix = parValor.left(posicio);
    tros.Tros = parPatro;
    if (parPatro.contains(u'?'))
        tros.Tros = parValor.left(parPatro.size());
    // "*an" on "Juana" finds position 2: Prefix is "Ju" and Tros "an".
    if (tros.Tros.contains(u'*'))
        tros.Tros = parValor.mid(std::max<qsizetype>(0, posicio), parPatro.size() - 1);
    return tros;
}
