#pragma once

// The grid listing's window TM61EGPF (a split of M61EGP, whose grid reading is in the
// maintenance windows): it prints or exports what a global-edit grid shows through the
// generic report "M61EGP" ("RXEGP" for KESTRO7P), whose detail band gets one formula column
// per grid column (M61EGP.Disseny.h) once per run.

#include "M61IMTH.h"
#include "M61EGP.Regles.h"
#include "M61LISR.h"

class TM61DBGrid;

class TM61EGPF : public TTM61LISR {
    Q_OBJECT
public:
    explicit TM61EGPF(QWidget* parPare = nullptr);

    TM61DBGrid* Graella = nullptr;
    // The grid's lists, rebuilt before every run.
    TM61ColumnesGraella Columnes;

    void BotonsIdentificaLListat(QObject* parBoto);
    // Empties the lists and reads the grid; false without an active table.
    bool LlegeixGraella();
};

// The global-edit sheet's listing: nothing without an active table under the grid; else the
// window, modal, with the conditions text given.
void MostraLlistatGraella(TM61DBGrid* parGraella, const QString& parCondicions);

// The run's callbacks: the listed table, its order and filter, the layout builder installed
// (true when the table is empty); a page skip of kind 2 builds the layout again.
bool PreparaLlistatGraella(DadesTreball& parTreball);
bool SaltLlistatGraella(DadesTreball& parTreball, TOperacioNext parOperacio);
