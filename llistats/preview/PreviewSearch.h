#pragma once

// Text search over the text records of a replayed page. Matching folds case and accents;
// a search made only of digits and "+-,." is numeric: the dots are dropped from both sides
// and a match is mapped back so that it covers the digits and the dots between them.

#include <QString>

struct tLLCercaTexte {
    QString Cadena;  // what is looked for (without dots in numeric mode)
    bool ModeNumeric = false;
};
tLLCercaTexte PreparaCerca(const QString& parCadenaARemarcar);

// One replay's search state. Comptador: the occurrence wanted (n: the n-th of the page in
// drawing order, -1: count them all, 0: nothing to do); each match lowers it by one.
struct tLLEstatCerca {
    tLLCercaTexte Cerca;
    int Comptador = 0;
    bool Trobat = false;
};

// A span of a record's text: where the wanted occurrence lies.
struct tLLSpanCerca {
    int Inici = -1;
    int Llargada = 0;
    bool Valid() const { return Inici >= 0; }
};

// Looks through one text record (its first 800 characters): the span when this record holds
// the wanted occurrence, else an invalid span.
tLLSpanCerca ProcessaTexteCerca(tLLEstatCerca& parEstat, const QString& parTexte);

// What a replay leaves in the page's occurrence number: 0 when nothing was found; when it
// was counting (-1), the number of occurrences; else the number asked for.
int ResultatCerca(int parNumDemanat, const tLLEstatCerca& parEstat);

// The vertical scroll that brings an occurrence drawn at page y (pixels at 100 %) into a box
// of height parAlcadaCaixa, with a margin of 30 pixels at the zoom.
int ScrollPerCoincidencia(int parScrollActual, int parCoordY, double parZoom, int parAlcadaCaixa);
