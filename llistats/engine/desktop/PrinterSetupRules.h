#pragma once

// What the printer set-up dialog offers and changes, without its window: the dialog works on a
// copy of the bound printer object, so that a cancel leaves the bound one as it was, and the
// copy's choices go back to it only when the user accepts.

#include "M72.Defs.Impressores.h"

struct tM72OpcionsConfigImpressora {
    QStringList Impressores;
    int IndexImpressora = -1;
    QStringList Papers;  // names, in the printer's order
    int IndexPaper = -1;
    QStringList Safates;
    int IndexSafata = -1;
    bool Apaisada = false;
    bool SoportaColor = false;
    bool Color = false;
};

// The choices the copy offers now.
tM72OpcionsConfigImpressora DonaOpcionsConfigImpressora(tM72Printer& parCopia);
// A choice of the dialog made on the copy; another printer starts from its own defaults.
void TriaImpressora(tM72Printer& parCopia, int parIndex);
void TriaPaper(tM72Printer& parCopia, int parIndex);
void TriaSafata(tM72Printer& parCopia, int parIndex);
void TriaOrientacio(tM72Printer& parCopia, bool parApaisada);
// Colour is left alone on a printer without it.
void TriaColor(tM72Printer& parCopia, bool parColor);
