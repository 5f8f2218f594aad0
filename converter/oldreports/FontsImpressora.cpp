/*
 * Turns the fonts a printer enumerates into a list ordered by pitch and picks from it the font for
 * a text item. LlistaFontsImpressora has to fill the list first, because TriaFontImpressora relies
 * on its order, narrowest pitch first. AjustaFontImpressora guards that choice, so other canvases
 * keep their font.
 */
#include "FontsImpressora.h"

#include <algorithm>

TPasFont PasDeAmplada(int w)
{
    if (w >= 40 && w <= 73)
        return TPasFont::cpi20;
    if (w >= 74 && w <= 87)
        return TPasFont::cpi17;
    if (w >= 88 && w <= 99)
        return TPasFont::cpi15;
    if (w >= 100 && w <= 125)
        return TPasFont::cpi12;
    if (w >= 151 && w <= 260)
        return TPasFont::cpi6;
    if (w >= 261 && w <= 400)
        return TPasFont::cpi5;
    // Widths outside the ranges above, such as 30, 140 or 500, count as 10 cpi.
    return TPasFont::cpi10;
}

void LlistaFontsImpressora(const QList<TFontEnumerada>& parEnumerades, QList<TFontImpresora>& parLlista)
{
    parLlista.clear();
    for (const TFontEnumerada& f : parEnumerades) {
        if (f.TipusFont != (TFontEnumerada::kDispositiu | TFontEnumerada::kRaster))
            continue;
        // Twips become whole points, 1440 and 72 to the inch: a height of 240 gives 12.
        parLlista.append({{f.Nom.left(32), f.Alcada * 72 / 1440}, PasDeAmplada(f.AmpladaMitjana)});
    }
    std::stable_sort(parLlista.begin(), parLlista.end(), [](const TFontImpresora& a, const TFontImpresora& b) {
        if (a.Pas != b.Pas)
            return a.Pas < b.Pas;
        return a.Font.Nom.toLatin1() < b.Font.Nom.toLatin1();
    });
}

QString NomBaseFont(const QString& parNom)
{
    QString nom = parNom.trimmed().toUpper();
    if (!nom.endsWith(QLatin1String("CPI")))
        return nom;
    nom.chop(3);
    // Removes the number and blanks before "CPI", in whatever mix they come.
    while (!nom.isEmpty() && (nom.back().isDigit() || nom.back() == u' '))
        nom.chop(1);
    return nom;
}

void TriaFontImpressora(TFontText& parFont, const QList<TFontImpresora>& parLlista, TPasFont parPas,
                        const QString& parFamilia)
{
    const QString familia = parFamilia.toUpper();
    const TFontImpresora* triada = nullptr;
    bool exacta = false;
    for (const TFontImpresora& f : parLlista) {
        const bool candidata = familia.isEmpty() ? f.Font.Nom.toUpper().contains(QLatin1String("DRAFT"))
                                                 : NomBaseFont(f.Font.Nom) == familia;
        if (!candidata || f.Pas > parPas)
            continue;
        // No break here: later candidates are wider, so the last one kept is the widest that still
        // fits.
        triada = &f;
        if (f.Pas == parPas) {
            exacta = true;
            break;
        }
    }
    // An exact pitch from another family wins over a narrower font of the right family.
    if (!exacta)
        for (const TFontImpresora& f : parLlista)
            if (f.Pas == parPas) {
                triada = &f;
                break;
            }
    if (triada)
        parFont = triada->Font;
}

void AjustaFontImpressora(bool parCanvasImpressora, const QList<TFontImpresora>& parLlista, const QString& parFamilia,
                          TPasFont parPas, TFontText& parFont)
{
    if (parCanvasImpressora)
        TriaFontImpressora(parFont, parLlista, parPas, parFamilia);
}
