#pragma once

// The grid listing's layout builder (a split of M61EGP): one formula per listed grid column in
// the report's detail band, with a header label and a rule in its page header, in the largest
// of three fonts ("Arial" 9, "AbadiMT" 10, "Arial Narrow" 7) that lets every column fit.

#include <QStringList>

#include <functional>

class TInforme;
class TCanvasInforme;
struct TFontInforme;

// A text's width in pixels at 96 pixels per inch in the font, for a build without a canvas.
using TMesuraTextGraella = std::function<int(const TFontInforme& Font, const QString& Text)>;

// Builds the layout when parameter 0 is "N" and then sets it to "S" (also when building
// raises). With a canvas the detail band spans the report's margins and widths are measured on
// it; without one the band is 1,440,000 twips wide and parMesura measures. Items of an earlier
// build (tag 999) go first. A hidden column is listed only in a data export (parExportantDades).
bool ConstrueixLlistatGraella(TInforme& parInforme, QStringList& parParametres, TCanvasInforme* parCanvas,
                              bool parExportantDades, const TMesuraTextGraella& parMesura = {});

// The format of a listed column: text "%-ns", numbers "%n.df" ("n" with thousands), money
// "%n.dm" ("M" with thousands), dates "%-n.nx", times "%-n.nh"; by the field's entry type.
QString FormatColumnaGraella(int parEditTipus, int parAmplada, int parDecimals);
// Whether the column's field prints left-aligned (text, dates, sub-accounts).
bool ColumnaGraellaEsquerra(int parEditTipus);
