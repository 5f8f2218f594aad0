#pragma once

// The rules of the old question control (TGcPreg) that need no window: what each kind of record
// asks for (table, edit, lookup, description and the field F3 answers), the numeric range of a
// code, the notes field the search window shows and the control's layout.

#include "M61Edit.Regles.h"

#include <QString>
#include <QStringList>

enum class TTipusDades : quint8 {
    tdArticle,
    tdPreClient,
    tdClient,
    tdProveidor,
    tdSeccio,
    tdDepartament,
    tdVenedor,
    tdUsuari,
    tdM61Usuari,
    tdArticleDesc,
    tdPreClientDesc,
    tdClientDesc,
    tdProveidorDesc,
    tdSeccioDesc,
    tdVenedorDesc,
    tdUsuariDesc,
};

// The user kinds are kept as the client kinds.
TTipusDades NormalitzaTipusDades(TTipusDades parTipus);
// The description kinds (9 to 14) ask for the record's description.
bool EsTipusDescripcio(TTipusDades parTipus);

// What one kind asks for.
struct TDefinicioPregunta {
    QString Taula;             // the table's name in the table list
    QString TaulaAuxiliar;     // the articles' additional codes
    bool EditText = false;     // the text edit (else the numeric one)
    int LongitudMaxima = 0;
    bool Majuscules = false;
    QString CampCerca;         // the field the typed value is looked up in
    QString TagCerca;          // its tag ("TAG1", "TAG2")
    bool CercaNumerica = false;  // the typed text is read as a number before the seek
    QString CampDescripcio;    // empty: no description shown
    QString CampRetorn;        // the field F3 answers
};
// parNomesPositius: numeric codes of 5 characters instead of 6.
TDefinicioPregunta DefinicioPregunta(TTipusDades parTipus, bool parNomesPositius);

// The bound of a numeric code of parLongitud characters: as many nines as characters less one.
qint32 LimitCodiNumeric(int parLongitud);
// Kinds 1, 2 and 3 without NomesPositius check the typed number against the bound.
bool ComprovaRangCodi(TTipusDades parTipus, bool parNomesPositius);
// The seek text of a numeric code: the typed text read as an integer, in plain digits.
QString TextCercaNumerica(const QString& parText);
// The department a typed digit names: valid when 0 to 9.
bool EsDepartamentValid(const QString& parText);
// The section whose name a department shows: "0" for department 0, else the digit and "00".
QString SeccioDeDepartament(int parDepartament);

// The notes field the record search window shows on F3 (empty: none). parVersioAntiga: the
// company's settings are not open or its data version is older than "03.D".
QString CampObservacionsPregunta(TTipusDades parTipus, bool parVersioAntiga);

// The search window's set-up for a kind's F3.
struct TCercaPregunta {
    QString Tag = QStringLiteral("TAG1");
    int ColumnaInicial = 0;
    QStringList Camps;
    QStringList Tags;
    bool TextMajuscules = false;  // the initial text upper-cased and trimmed
    bool TextComEsTeclejat = false;  // the initial text as typed (else trimmed)
};
// parTallesColors: the company uses sizes and colours (the articles then search by "TAG5").
TCercaPregunta CercaPregunta(TTipusDades parTipus, bool parTallesColors);

// The code edit's width beside the description: max length × 8 + 7.
int AmpladaEditPregunta(int parLongitudMaxima);
