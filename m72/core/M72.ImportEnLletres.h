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
