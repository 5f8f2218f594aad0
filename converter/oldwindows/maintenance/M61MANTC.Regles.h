#pragma once

// The extra-field configuration of an old table without its window: the rows of its grid (one
// per added field: name, type letter, length, decimals), their checks, what a change of them
// means, and the rebuilding of the table's DBF with the new field list, every record copied.

#include <QList>
#include <QString>

#include <functional>

// One row of the grid. Tipus is the letter typed (A, F, M, N), TipusIntern the stored one
// (A, D, M, N); Descripcio the type's text.
struct TM61FilaCampExtra {
    QString Nom;
    QString Tipus;
    QString Descripcio;
    QString Longitud;
    QString Decimals;
    QString TipusIntern;
    bool Buida() const;
};

// An added field as it was loaded: name, field-type code (1 character, 9 date, 16 memo, 6
// numeric), length (10 for a memo) and decimals.
struct TM61CampCarregat {
    QString Nom;
    quint8 Tipus = 0;
    int Longitud = 0;
    int Decimals = 0;
};

constexpr int kMaximCampsCarregats = 299;

// The rows of the slot's added fields in dictionary order, and the loaded structure.
QList<TM61FilaCampExtra> FilesCampsExtra(int parFitxer, QList<TM61CampCarregat>& parCarregats);

// Checks a typed cell (0 name, 1 type, 3 length, 4 decimals) and brings the row in line:
// 0 accepted, -1 refused without a message, otherwise the number of the text that refuses it.
int ValidaCeldaCampExtra(int parColumna, QString& parText, TM61FilaCampExtra& parFila, bool parPermetMemos);
// Checks a whole row: 0, or the refusing text with the column to go to.
int ValidaLiniaCampExtra(const TM61FilaCampExtra& parFila, int& parColumna);
// The check at the end of editing over every row: 0, or the refusing text (326 too many memos,
// 327 a name repeated or standard) with the row.
int ValidaFinalEdicioCampsExtra(int parFitxer, const QList<TM61FilaCampExtra>& parFiles, int& parFila);

enum class TCanviCampsExtra { Cap, Noms, Estructura };
// Rows without a name after the last named one are dropped.
QList<TM61FilaCampExtra> FilesAmbNom(const QList<TM61FilaCampExtra>& parFiles);
TCanviCampsExtra ComparaCampsExtra(const QList<TM61FilaCampExtra>& parFiles, const QList<TM61CampCarregat>& parCarregats);
quint8 CodiTipusCampExtra(const QString& parTipusIntern);

using TM61ProgresReestructuracio = std::function<void(int Percentatge)>;
// Rebuilds the table's DBF (and memo file) with the template's standard fields and the rows'
// added fields, copying every record by name or, with parMateixaDisposicio, by position, and
// re-indexes it. Raises EM72Error when it cannot: the table's files are then as they were.
void ReestructuraTaula(const QString& parNomTaula, const QString& parCarpeta, int parFitxer, bool parMateixaDisposicio,
                       const QList<TM61FilaCampExtra>& parFiles, int parCampsEstandard, const QString& parModulLlista,
                       const TM61ProgresReestructuracio& parProgres = {});
// Replaces a table's data and memo files by those of another table, both or neither: a table
// without memo file loses the old one. Raises EM72Error when it cannot, the old files kept.
void SubstitueixFitxersTaula(const QString& parBaseNova, const QString& parBaseVella, bool parServidor);
// The restructure of the slot's table taken for this process alone, then of the second slot's
// table (-1: none) with the same rows: false when one could not be taken or rebuilt (the
// rebuild's failure is told, naming the table).
bool ExecutaReestructuracio(int parFitxer, bool parMateixaDisposicio, const QList<TM61FilaCampExtra>& parFiles,
                            const TM61ProgresReestructuracio& parProgres = {}, int parSegonFitxer = -1);

// OK of the configuration: the rows are compared with the loaded structure; a change is asked
// through parConfirma (text 324 names only, 325 structure; false: nothing happens), the table
// is rebuilt under the operation window (texts 309 and 109) and the stored layout follows: it is
// deleted when no field remains and cleaned of the fields that went otherwise, but only once
// the table was rebuilt. Answers 6 when no added field remains (the window then closes with
// it), 1 after another rebuild, 0 when nothing was rebuilt.
int AcceptaCampsExtra(int parFitxer, const QList<TM61FilaCampExtra>& parFiles, const QList<TM61CampCarregat>& parCarregats,
                      const std::function<bool(int Text)>& parConfirma, int parSegonFitxer = -1);
