/*
 * Prepares a search text once, runs it over a page's text records one at a time, and turns the
 * outcome into an occurrence number and a scroll position. The records share one tLLEstatCerca,
 * whose Comptador carries over from record to record, so they must be passed in drawing order and
 * ResultatCerca read after the last one. Text and needle go through the same folding, which keeps
 * one character for one, so an index in the folded text is also valid in the unfolded one.
 */
#include "PreviewSearch.h"

#include "M72.Defs.Funcions.h"

#include <QList>

#include <cmath>

namespace {

constexpr int cMaxTexteRegistre = 800;

bool esCaracterNumeric(QChar c)
{
    return c.isDigit() || c == u'+' || c == u'-' || c == u',' || c == u'.';
}

// Folded one character at a time so that positions stay those of the text.
QString plega(const QString& parTexte)
{
    QString plegat;
    plegat.reserve(parTexte.size());
    for (QChar c : parTexte) {
        const QString u = TreuAccents(QString(c)).toUpper();
        // A folding that gives no character or several would shift the positions after it, so the
        // plain upper case is used then.
        plegat += u.size() == 1 ? u.at(0) : c.toUpper();
    }
    return plegat;
}

}  // namespace

tLLCercaTexte PreparaCerca(const QString& parCadenaARemarcar)
{
    tLLCercaTexte cerca{parCadenaARemarcar, false};
    if (parCadenaARemarcar.isEmpty())
        return cerca;
    for (QChar c : parCadenaARemarcar)
        if (!esCaracterNumeric(c))
            return cerca;
    QString sensepunts = parCadenaARemarcar;
    sensepunts.remove(u'.');
    // A search of dots alone would become empty without them, so it stays a literal text search.
    if (sensepunts.trimmed().isEmpty())
        return cerca;
    return {sensepunts, true};
}

tLLSpanCerca ProcessaTexteCerca(tLLEstatCerca& parEstat, const QString& parTexte)
{
    if (parEstat.Comptador == 0 || parEstat.Cerca.Cadena.isEmpty())
        return {};
    const QString texte = parTexte.left(cMaxTexteRegistre);
    // Positions of the searched text in the record's text.
    QString buscat;
    // For each character kept in buscat, its index in texte. In numeric mode "1.234" gives "1234"
    // and 0, 2, 3, 4, so a search for 1234 returns start 0 and length 5.
    QList<int> posicio;
    buscat.reserve(texte.size());
    for (int i = 0; i < texte.size(); ++i) {
        if (parEstat.Cerca.ModeNumeric && texte.at(i) == u'.')
            continue;
        buscat += texte.at(i);
        posicio << i;
    }
    const QString pallet = plega(buscat);
    const QString agulla = plega(parEstat.Cerca.Cadena);
    int desde = 0;
    while (parEstat.Comptador != 0) {
        const int idx = int(pallet.indexOf(agulla, desde));
        if (idx < 0)
            break;
        --parEstat.Comptador;
        if (parEstat.Comptador < 0) {
            parEstat.Trobat = true;
        } else if (parEstat.Comptador == 0) {
            parEstat.Trobat = true;
            const int inici = posicio.at(idx);
            const int fi = posicio.at(idx + int(agulla.size()) - 1);
            return {inici, fi - inici + 1};
        }
        // Advancing by one lets overlapping matches count: "AA" occurs twice in "AAA".
        desde = idx + 1;
    }
    return {};
}

int ResultatCerca(int parNumDemanat, const tLLEstatCerca& parEstat)
{
    if (!parEstat.Trobat)
        return 0;
    // Counting starts at -1 and never meets 0: three matches leave -4, and 4 - 1 gives 3.
    if (parNumDemanat == -1)
        return -parEstat.Comptador - 1;
    return parNumDemanat;
}

// At zoom 50 the margin is 15; an occurrence at 1000 lies at 500, so a box 400 high at scroll 0
// moves to 115.
int ScrollPerCoincidencia(int parScrollActual, int parCoordY, double parZoom, int parAlcadaCaixa)
{
    const int marge = int(std::lround(parZoom * 30 / 100));
    const int y = int(std::lround(parCoordY * parZoom / 100));
    if (y < parScrollActual + marge)
        return y - marge;
    if (y > parScrollActual + parAlcadaCaixa - marge)
        return y + marge - parAlcadaCaixa;
    return parScrollActual;
}
