#pragma once

// The old string grid's rules that need no window: cell types and their display codes, the text
// the in-place editor opens with, the completion of a typed date, the sort keys and the sorting
// of rows, and how a cell's value is shown. The grid widget (desktop/M61SGRID) applies them.

#include "M61Edit.Regles.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the window answers for a cell (OnGetEditType).
struct TSTipusCella {
    TM61TipusEdit Tipus = TM61TipusEdit::tCaracter;
    quint16 Longitud = 10;
    quint16 Decimals = 0;
    bool Formatat = false;
};

namespace m61sgrid {

// Numbers without sign: 3, 4, 7, 8, 11 and 12.
bool EsTipusPositiu(TM61TipusEdit parTipus);

// Money cells gain the module's money decimals minus 2 unless amounts are in euros.
quint16 AjustaDecimalsMoneda(TM61TipusEdit parTipus, quint16 parDecimals, bool parEuros, int parDecimalsMoneda);
// A length from 1000 up carries display codes; the editor's length is what remains.
int LongitudSenseCodis(int parLongitud);
// Line n (from 1) of a cell whose lines end with a carriage return; empty past the last one.
QString DonaLiniaCel(const QString& parText, int parN);

// The text the editor shows on opening a cell, with its caret: a "_" marks the caret; at the
// end it is cut and overwrite goes off, inside it becomes a blank and overwrite goes on.
struct TObertura {
    QString Text;
    int Cursor = 0;
    bool HiHaviaGuio = false;
    bool Sobreescriure = false;
};
TObertura TextEnObrirEditor(const QString& parText, bool parNoTreuElsGuions);

// An 8-character dd/mm/yy text with its century: 19 above the year pivot, 20 otherwise;
// other texts come back as they are.
QString AmbSegle(const QString& parData);

// The sort key of a cell (right-aligned numbers, yyyymmdd dates or eight blanks, folded texts).
QString ClauOrdenacio(const TSTipusCella& parTipus, const QString& parCella);
// The line a row is sorted by: key, character 2, then every cell followed by character 2.
QString LiniaOrdenacio(const QString& parClau, const QStringList& parCelles);
// The cells of a sort line, the key dropped.
QStringList CellesDeLinia(const QString& parLinia);
// Sorts lines as whole texts, ignoring case; equal lines keep their order.
void OrdenaLinies(QStringList& parLinies);
// The positions of the lines in the order OrdenaLinies gives them.
QList<qsizetype> OrdreLinies(const QStringList& parLinies);

// A data cell as the grid shows it.
struct TTextCella {
    QString Text;
    bool Dreta = false;        // right-aligned
    bool Negatiu = false;      // drawn red where the state allows it
    bool LletraPetita = false; // "VeltronaTW6" size 6
};
TTextCella TextACella(const TSTipusCella& parTipus, const QString& parCella);
// A negative amount is red unless it stands in the focused grid's selected cell.
bool PintaVermell(bool parGridColorRessaltat, bool parEstatBuit, bool parNomesSeleccionat, bool parEscritura,
                  bool parEnfocat);

}  // namespace m61sgrid
