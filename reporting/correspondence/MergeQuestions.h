#pragma once

// Question fields of merged texts: merge fields whose value the user types when the letters are
// produced. A field's name is four characters of width, its own name and, for a question, "?"
// (asked for every letter) or "??" (asked once, the answer reused for the rest of the run). The
// questions window shows the merged text with only the question fields editable; here is what
// decides when it is shown and what is kept of its answers.

#include "Llistats.Motor.Informe.h"
#include "Rtf.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class tLLRTF;

enum class tM72TipusCampFusio { Normal, PreguntaIndividual, PreguntaGlobal };
tM72TipusCampFusio TipusCampFusio(const QString& parNomCamp);
// The minimum width of a question's box: its four width characters (0 when not a number) x 105.
int AmpladaMinimaPreguntaTwips(const QString& parNomCamp);
// The text of a field that is asked but shown empty.
QString MarcaPreguntaInvisible();

// The questions window over an RTF text: on accept the answered RTF replaces parRtf and the
// answer is true; parGlobalsEditables tells whether the global questions are asked this time.
// Installed by the program with the window; unset, nothing is asked.
using tM72ObraPreguntesRTF = std::function<bool(QByteArray& parRtf, bool parGlobalsEditables)>;
extern tM72ObraPreguntesRTF OnObraPreguntesRTF;

// Asks the questions of one merged letter. Shown only when the text has question fields, and
// it has individual ones or no global answer is kept yet, and parBaseIndividuals is 0 or the
// individual list is empty. On accept the letter takes the answers, each individual answer is
// appended to parIndividuals (counted in parComptador) and, the first time, each global one to
// parGlobals. False only when the user cancels; the letter and the lists are then untouched.
bool DemanaPreguntesRTF(rtf::RichText& parEditor, QList<PreguntesList>& parIndividuals, int& parComptador,
                        QList<PreguntesList>& parGlobals, int parBaseIndividuals);

// The global fields of a letter take the answers kept (in field order).
void PosaRespostesGlobals(rtf::RichText& parEditor, const QList<PreguntesList>& parGlobals);

// A report's merge asks the questions of its text for one letter (message 1906, on the main
// thread): the global answers of an earlier letter fill this letter's global fields, the
// individual questions are asked for every letter, and once the user cancels no more questions
// are asked in that run (the letters keep the merged text).
void DemanaPreguntesFusioInforme(tLLRTF* parRTF);
