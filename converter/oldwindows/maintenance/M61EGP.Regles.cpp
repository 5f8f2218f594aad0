/*
 * Turns what was read from a grid into the texts of its listing, working from the arguments alone.
 * Three functions settle the width, header and sort of a single column; the last one packs the
 * collected lists into a list whose entries are told apart by position.
 */
#include "M61EGP.Regles.h"

int AmpladaCaractersColumna(int parAmpladaColumna, int parAmpladaDefecte, int parAmpladaCamp, int parSobresortint,
                            int parAmpladaZero)
{
    // The second test keeps the divisor below positive. With a width of 109, a default of 80, no
    // overhang and a "0" of 10, the result is 105 / 10 = 10, the fraction dropped.
    if (parAmpladaColumna == parAmpladaDefecte || parAmpladaZero - parSobresortint <= 0)
        return parAmpladaCamp;
    return (parAmpladaColumna - parSobresortint - 4) / (parAmpladaZero - parSobresortint);
}

QString TitolColumnaGraella(int parNumeroCamp, int parCampsAmbText, const QString& parText, const QString& parTitolColumna)
{
    if (parNumeroCamp > parCampsAmbText - 1)
        return parTitolColumna;
    const qsizetype barra = parText.indexOf(u'|');
    // "Code|Full code" gives "Full code", "Code| " falls back to "Code", and "|" alone to the
    // column's title.
    const QString hint = barra < 0 ? QString() : parText.mid(barra + 1).trimmed();
    if (!hint.isEmpty())
        return hint;
    const QString caption = barra < 0 ? parText : parText.left(barra);
    return caption.isEmpty() ? parTitolColumna : caption;
}

QString OrdreColumnaGraella(int parTag, const QString& parCamp, bool parSensMajuscules)
{
    if (parTag >= 1 && parTag <= 5)
        return QStringLiteral("TAG%1").arg(parTag);
    return parSensMajuscules ? parCamp : QStringLiteral("UPPER(") + parCamp + u')';
}

QStringList ParametresLlistatGraella(const TM61ColumnesGraella& parColumnes, const QString& parTitolCastella,
                                     const QString& parTitolCatala, const QString& parPrograma, const QString& parTaula)
{
    // An unset Fitxer travels as "-1", and both titles share one entry, parted by a carriage
    // return.
    return {QStringLiteral("N"),
            parColumnes.Amplades,
            QString::number(parColumnes.Fitxer),
            parColumnes.TitolsCastella,
            parColumnes.TitolsCatala,
            parTitolCastella + u'\r' + parTitolCatala,
            parColumnes.Condicions,
            parColumnes.Filtre,
            parColumnes.NumerosCamp,
            parColumnes.Ordre,
            parColumnes.Descendent ? QStringLiteral("S") : QStringLiteral("N"),
            parPrograma,
            parColumnes.Visibles,
            parTaula,
            QChar(2) + QStringLiteral("PREVIEWSINMODIF") + QChar(2)};
}
