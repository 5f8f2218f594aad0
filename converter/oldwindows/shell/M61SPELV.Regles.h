#pragma once

// The rules of the spelling dialog (TM61SPELVF) without widgets: the line shown around the
// questioned word, what the user's edit of that line has become (only the word, or more), and
// the single suggestion of a repeated word.

#include <QString>

// The questioned word in its line.
struct tM61ContextSpel {
    QString Linia;    // the line shown
    int Posicio = 0;  // of the word in it
    QString Abans;    // the line before the word
    QString Despres;  // the line after the word
    QString Context;  // the line without the characters of code 2 and 3
};

// The engine's line (right-trimmed) and the word's place in it: the place when the word stands
// there, one character earlier when it stands there, its only occurrence in the line; otherwise,
// and for a line longer than 200 characters, the word alone at 0.
tM61ContextSpel ContextParaulaSpel(const QString& parLinia, int parPosicio, const QString& parParaula);

// What the user's edit of the line is: 0 the line as shown, 1 only the word changed (parEditat
// gets the new word), 2 the text around it changed too (parEditat gets the whole line).
int EstatEdicioSpel(const QString& parText, const tM61ContextSpel& parContext, QString& parEditat);

// The suggestion for a repeated word: the first half of the reported text.
QString SuggerimentRepeticioSpel(const QString& parReportat);
