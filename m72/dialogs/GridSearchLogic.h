#pragma once

// The rules of the search inside a database grid that need no window: which columns may be
// searched, the SII letters of the ticked boxes, the value typed turned into a pattern, and
// the show-only-matching condition with its value as a parameter of the grid's query.

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The letters of the SII record states (P, C, I, E, B, X) and contrast results (1-5, P), in
// the order of their boxes and radio items.
inline const QString cLletresEstatSII = QStringLiteral("PCIEBX");
inline const QString cLletresContrastSII = QStringLiteral("12345P");

// The kind of search: from the current row, from the first row, only the matching rows.
enum tM72TipusBuscaDBGrid { tbd_DesDeActual = 0, tbd_DesDePrincipi = 1, tbd_NomesCoincidents = 2 };

// The choice remembered for the rest of the run; "only matching rows" at start.
int TipusBuscaDBGridRecordat();
void RecordaTipusBuscaDBGrid(int parTipus);

// A table of SII records: "SII" at its characters 3 to 5.
bool EsTaulaSII(const QString& parNomTaula);
// A column that may be searched: it shows a field that is not calculated ("*...").
bool EsCampBuscable(const QString& parCampTaula);

// The letters of the ticked boxes in box order; empty when all six are ticked (no condition).
// parCapMarcada tells that none is ticked (the choice is refused).
QString LletresMarcades(const QString& parLletres, const QList<bool>& parMarcades, bool& parCapMarcada);
// "(R_ESTADO='P') OR (R_ESTADO='X')": one condition per letter; empty for no letters. The
// letters are the program's own, never typed.
QString CondicioLletresSII(const QString& parCamp, const QString& parLletres);

// A text typed for a text column: "%" before it and every "*" as "%".
QString PatroBuscaText(const QString& parText);

// A condition and the values of its "?" marks.
struct tM72CondicioBuscaDBGrid {
    QString SQL;
    QVariantList Valors;
};
// Show only the rows whose field matches: a date or a number equal, a text pattern (with "%"
// added at its end) by LIKE. The value is a parameter: no quote or backslash in it can end a
// literal.
tM72CondicioBuscaDBGrid CondicioMostrarCoincidents(const QString& parCamp, const QVariant& parValor);
