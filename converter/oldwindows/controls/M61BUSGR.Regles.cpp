/*
 * Decides which row becomes current and how wide and high the grid search is, from cell texts and
 * numbers passed in. Rows count from 1 while the cell lists count from 0, so results are shifted
 * by one. The incremental search first asks whether the text is a pattern and picks its way of
 * comparing from that; stepping between matches is a separate function that expects a pattern
 * already. Column and edit widths first strip the display codes from the length.
 */
#include "M61BUSGR.Regles.h"

#include "M61BUSCA.Regles.h"
#include "M61SGRID.Regles.h"
#include "OldUtilities.h"
#include "PatternMatch.h"

int FilaCercaIncremental(const QStringList& parCelles, const QString& parText)
{
    const QString text = parText.trimmed();
    if (text.isEmpty())
        return 0;
    if (EsTextPatroCerca(text)) {
        for (int i = 0; i < parCelles.size(); ++i)
            if (CoincideixPatro(text, parCelles.at(i)))
                return i + 1;
        return 0;
    }
    const QString buscat = m61::TreuAccents(text);
    // Remembers the first cell sorting after the text while the scan goes on, because a later cell
    // that begins with the text still wins. With ANA, BERTA and CARLA, "BO" finds no such cell and
    // gives row 3.
    int triada = 0;
    for (int i = 0; i < parCelles.size(); ++i) {
        const QString inici = m61::TreuAccents(parCelles.at(i).trimmed().left(int(text.size())));
        if (inici == buscat)
            return i + 1;
        if (triada == 0 && inici > buscat)
            triada = i + 1;
    }
    return triada;
}

int FilaPatroVeina(const QStringList& parCelles, const QString& parPatro, int parFila, bool parEndavant)
{
    const int pas = parEndavant ? 1 : -1;
    // Starts beside parFila and does not wrap round.
    for (int fila = parFila + pas; fila >= 1 && fila <= parCelles.size(); fila += pas)
        if (CoincideixPatro(parPatro, parCelles.at(fila - 1)))
            return fila;
    return parFila;
}

int AmpladaColumnaBusgr(int parColumna, int parLongitud, int parPixelsCaracter)
{
    const int longitud = m61sgrid::LongitudSenseCodis(parLongitud);
    // Returns before the 17 pixels are added, so a hidden column 1 stays at 0. At 8 pixels, length
    // 10 gives 84 in column 2 and 101 in column 1.
    if (longitud == 0 && parColumna != 0)
        return 0;
    int amplada = parColumna == 0 && longitud < 5 ? 50 : parPixelsCaracter * longitud + 4;
    if (parColumna <= 1)
        amplada += 17;
    return amplada;
}

int AmpladaEditBusgr(int parLongitud, int parPixelsCaracter)
{
    const int longitud = m61sgrid::LongitudSenseCodis(parLongitud);
    return std::max(parPixelsCaracter * longitud + 8, parPixelsCaracter * 6 + 8);
}

int PixelsCaracterBusgr(int parTipusLletra)
{
    switch (parTipusLletra) {
    case 0:
        return 6;
    case 1:
        return 7;
    case 3:
    case 4:
        return 9;
    default:
        return 8;
    }
}

int AmpladaFinestraBusgr(int parAmpladaGrid, bool parTemesVista)
{
    return parAmpladaGrid + (parTemesVista ? 62 : 54);
}

QPair<int, int> LimitsAlcadaBusgr(bool parAmbEdits, bool parTemes)
{
    const int b = parTemes ? 1 : 8;
    return parAmbEdits ? QPair<int, int>{401 - b, 701 - b} : QPair<int, int>{397 - b, 697 - b};
}

int AlcadaGridBusgr(int parAlcadaDisponible)
{
    const int files = (parAlcadaDisponible - 3) / 20;
    return std::max(files, 1) * 20 + 3;
}

int FilaPaginaBusgr(int parFila, int parPrimeraVisible, int parDarreraVisible, int parUltima, bool parAvall)
{
    // The distance between the visible ends is one less than the rows shown. With rows 5 to 14
    // visible, Page Down goes from 8 to 14 and from 14 to 23.
    const int pagina = std::max(1, parDarreraVisible - parPrimeraVisible);
    if (parAvall)
        return parFila != parDarreraVisible ? std::min(parDarreraVisible, parUltima) : std::min(parFila + pagina, parUltima);
    return parFila != parPrimeraVisible ? std::max(parPrimeraVisible, 1) : std::max(parFila - pagina, 1);
}

QString UneixSeleccioBusgr(const QStringList& parTextos)
{
    QString resultat;
    // The separator also follows the last text, so splitting the answer on it leaves an empty
    // piece at the end.
    for (const QString& text : parTextos)
        resultat += text + QChar(2);
    return resultat;
}
