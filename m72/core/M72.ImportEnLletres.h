#pragma once

// An amount written in words on one or two lines of fixed width filled with "=", as reports and
// cheques print it. Every word is a numbered text of the given language object, so the same
// construction serves every language whose texts supply the words.

#include "Money.h"

#include <QString>

class tM72Idioma;

// Line parLinia (1, or 2 for any other value) of the amount in words, parAmplada characters
// wide. The amount is rounded to cents first; a negative amount, or one of ten thousand million
// or more, raises EMoneyError.
QString ImportEnLletres(int parLinia, int parAmplada, tM72Idioma& parIdioma, const Money& parImport);
// Line parLinia (1, or 2 for any other value) of an amount already in words, parAmplada
// characters wide: a text that fits in the width less five is line 1 filled with "=" (line 2
// all "="); a longer one is cut after the last blank within the width, line 2 filled.
QString LiniaImportEnLletres(const QString& parText, int parAmplada, int parLinia);
