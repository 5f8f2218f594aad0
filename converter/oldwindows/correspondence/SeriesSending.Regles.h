#pragma once

// The widget-free rules of series sending in the old mail window (desktop/M61MAILT.Serie.cpp):
// the code a sending group stores for an own recipient table, the condition as the merge's
// filter, the attachments and the text handed to the merge, its mode and channel preference,
// and the document table of a series of a stored document. Qt Core only.

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Letters 3 to 5 of an own recipient table's file name (the table without its module code):
// "TXEMP" gives "EMP".
QString CodiGrupTaulaPropia(const QString& parNomTaula);

// The condition as the merge filters with it: trimmed, its dd/mm/yy dates rewritten and in the
// filter syntax (upper case, quotes unified, "I"/"Y" and "O" as AND and OR).
QString FormulaFiltreSerie(const QString& parCondicio);
// The condition given to a series of a stored document goes into the window unless it is empty
// or "CIERTO".
bool CondicioSeriePerDefecte(const QString& parCondicio);

// The merge's attachments from the window's entries: every file of every entry, the first entry
// left out when it is the ".RTF" template; a file of an ".RTF" entry whose shown name has no
// extension goes as code 7, its path, code 7 (merged for each recipient), any other as its path.
QStringList AdjuntsFusioSerie(const QStringList& parEntrades, bool parPrimeraEsPlantilla);

// What text the merge sends with each message.
enum class TM61TexteFusioSerie { Buit, RTF, TextPla };
// Empty for an empty editor; for a letter or fax, or an e-mail not having exactly one
// attachment, the editor's RTF; for an e-mail whose one attachment ends in ".htm" or ".html",
// the editor's plain text; else the RTF.
TM61TexteFusioSerie TexteFusioSerie(bool parEditorBuit, quint8 parMedi, const QStringList& parRutesAdjunts);

// The merge's mode: with the preview 2, without it 0; 1 in either case when answers are kept
// and the option byte is set.
quint8 ModeFusioSerie(bool parPrevisualitza, bool parRespostesGuardades, quint8 parOpcio);

// The channel preference: the letter selection's item when shown, else the fax selection's when
// shown, else 0.
quint8 PreferenciaSerie(bool parCartaVisible, int parItemCarta, bool parFaxVisible, int parItemFax);

// The table of a stored document's series: the property product's documents ("VQDOC": by type,
// field "C_DOCUM") or a report table ("..LRU" or "..LRUNN": by name, field "INFORME").
struct TM61DocumentSerie {
    bool Valid = false;
    bool PerTipus = false;   // sought by C_TIPO (VQDOC), else by NOMBRE
    QString Fitxer;          // the report table's file name (empty for VQDOC: the table given)
    QString CampDocument;
};
// parTaula: the series' table name; parCodiPrograma: the program code the report tables are
// named after.
TM61DocumentSerie DocumentSerie(const QString& parTaula, const QString& parCodiPrograma);
