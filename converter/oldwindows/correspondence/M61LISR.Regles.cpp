/*
 * Builds the one-line conditions summary of a listing: TextCondicio makes the text of an entry
 * from a label and a value, and UneixCondicionsLlistat sorts and joins the entries. Both treat a
 * leading "-" as the mark of a continuation.
 */
#include "M61LISR.Regles.h"

#include <algorithm>

QString NetejaCaptionCondicio(const QString& parCaption)
{
    QString text = parCaption;
    text.remove(u'&');
    return text.trimmed();
}

QString TextCondicio(const QString& parEtiqueta, const QString& parValor)
{
    const QString valor = parValor.trimmed();
    if (valor.isEmpty())
        return QString();
    const QString etiqueta = NetejaCaptionCondicio(parEtiqueta);
    return etiqueta + (etiqueta.startsWith(u'-') ? QStringLiteral(" ") : QStringLiteral(": ")) + valor;
}

QString UneixCondicionsLlistat(QList<TM61EntradaCondicio> parEntrades)
{
    // Three-digit keys sort as their numbers; equal keys keep their order.
    std::stable_sort(parEntrades.begin(), parEntrades.end(),
                     [](const TM61EntradaCondicio& a, const TM61EntradaCondicio& b) { return a.Ordre < b.Ordre; });
    QString resum;
    for (const TM61EntradaCondicio& entrada : parEntrades) {
        // "Desde: 100" followed by "-hasta 200" gives "Desde: 100 hasta 200"; without the mark a
        // "; " would split the range in two.
        if (entrada.Text.startsWith(u'-')) {
            QString continuacio = entrada.Text.mid(1);
            if (!continuacio.startsWith(u' '))
                continuacio.prepend(u' ');
            resum += continuacio;
            continue;
        }
        if (!resum.isEmpty())
            resum += QStringLiteral("; ");
        resum += entrada.Text;
    }
    return resum;
}

bool ResumEnTextosPropis(int parIdiomaLlistat, int parIdiomaUsuari)
{
    // True for index 0 with user language 1, for 2 with 3, and for the extra pair 2 with 1.
    return parIdiomaLlistat + 1 == parIdiomaUsuari || (parIdiomaLlistat == 2 && parIdiomaUsuari == 1);
}
