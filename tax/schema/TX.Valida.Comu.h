#pragma once

// What the identifier validators share: the message box request through which they
// ask the user, their language texts and the character and number helpers of the
// check-digit rules.

#include <QString>
#include <QStringList>

#include <functional>

// Modal results of the message box.
constexpr int mrTXOk = 1;
constexpr int mrTXSi = 6;
constexpr int mrTXNo = 7;

// A message box the validators want shown; the fields follow the program's message box:
// kind 0 warning, 2 information, 4 custom; buttons 3 Yes and No, 4 OK; default button
// 0 Yes, 2 OK, -1 none. The text may carry "{b}" and "{n}" (bold on, normal).
struct tTXMissatgeValidacio {
    QString Texte;
    QString Titol;
    int NumTexte = 0; // language text of the message's first sentence
    int Tipus = 0;
    int Botons = 4;
    int BotoDefecte = -1;
};

// Shows the box and returns its modal result. The window half of the program supplies it.
using tTXPreguntaValidacio = std::function<int(const tTXMissatgeValidacio&)>;

// The program's own message box, installed by the program at start-up: the box of every
// validator whose caller gives none. With none installed (no window: imports, tests) nothing
// is shown and every question counts as answered No, so nothing is ever corrected behind the
// user's back.
extern tTXPreguntaValidacio OnPreguntaValidacio;

// Asks through parPregunta, else through OnPreguntaValidacio, else answers as described above.
int PreguntaValidacio(const tTXPreguntaValidacio& parPregunta, const tTXMissatgeValidacio& parMissatge);

// A numbered language text of the program's language object; empty while there is none.
QString TexteValidacio(int parNumero);
// The same with its markers %1.. filled by parValors in one pass; a value whose marker the text
// lacks (or a text that is missing) follows it after a space, so the user still sees every value.
QString TexteValidacio(int parNumero, const QStringList& parValors);

// Caption of the identifier boxes: text 6019 followed by the program's name held by the
// global object.
QString TitolValidacio();

// '0' to '9' only: other scripts' digits are no digits of an identifier.
bool EsDigitValidacio(QChar parCaracter);

// The text with every character upper-cased on its own, so that positions never move.
QString MajusculesValidacio(const QString& parTexte);

// Positions of an identifier, counted from 1 as the check-digit rules are written.
namespace txvalida {

// Whether the text reaches parFins and its characters parDesDe to parFins are digits.
bool Digits(const QString& parText, int parDesDe, int parFins);
// Characters parDesDe to parFins read as a number, the tolerant way (TexteAEnter).
int Num(const QString& parText, int parDesDe, int parFins);
// The digit at a position.
int Dig(const QString& parText, int parPosicio);

}  // namespace txvalida
