#pragma once

// TREMPL: the interactive transfer's company selection (TTRFEMPLF, the old framework's company
// list with several rows to choose), the window placement of the command line and the run of
// the interactive mode.

#include "M61FEMPL.h"

#include <QStringList>

#include <functional>

class TTRFEMPLF : public TM61FEMPL {
    Q_OBJECT
public:
    explicit TTRFEMPLF(QWidget* parPare = nullptr);

    void AceptarClick() override;
    void ComboCarpetaChange() override;
    void TreeDirChange() override;
    void NumeroEmpresaChange() override;
    void M61BotoF4Click() override;
    // The chosen rows, top to bottom (the current row when none is marked).
    QList<int> FilesTriades() const;
};

// "-x", "-y", "-w" and "-h" of the command line: left, top, width and height; a window that
// cannot take the width keeps the right edge the request implies.
void AplicaPosicioFinestra(QWidget* parFinestra);

// What the company selection hands to the transfer window.
struct tTRSeleccioTraspas {
    QString Modul;
    QString Programa;
    QString Identificador;
    QString Carpeta;
    QStringList Empreses;
    QStringList Exercicis;
};
// The transfer window over the chosen companies; answers its modal result (4: one chosen
// company could not be transferred, and the list is shown again).
extern std::function<int(const tTRSeleccioTraspas&)> OnExecutaFinestraTraspas;

// The interactive mode: the company list until the user leaves it or a transfer has ended.
// Answers the exit code of the last pass (tTRCodiSortida): 0 when every chosen company was
// transferred or none was chosen, 7 when one was not, 8 when the pass was cancelled.
int ExecutaTraspasInteractiu();
