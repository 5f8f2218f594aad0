#pragma once

// Steps on the designer's RTF toolbar shared by the program tests of texts.

class QTextDocument;
class QTextTable;
class TLLRTFGeneradorBarraBotons;

// The size chosen on the table button's grid: a click on its cell (rows and columns from 1);
// a failure when the grid never opens.
void TriaTaula(TLLRTFGeneradorBarraBotons& parBarra, int parFiles, int parColumnes);

// The first table of a text; none.
QTextTable* Taula(const QTextDocument& parDocument);
