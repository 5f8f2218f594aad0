#pragma once

// TM61LSCF: the field pick list, a small modal list of names and their descriptions opened by F3
// in an edit where a field name or a data-type letter is typed. It answers the index of the
// chosen line of the caller's list, or -1. The list's rules are in M61LSCF.Regles.h.

#include "M61MantG.h"

#include <QColor>
#include <QStringList>

class TM61Bevel;
class TM61BotoAceptar;
class TM61BotoSalir;
class TM61SGrid;

class TM61LSCF : public TM61MantGF {
    Q_OBJECT
public:
    explicit TM61LSCF(QWidget* parPare = nullptr);

    TM61Bevel* Requadre;
    TM61SGrid* Llista;
    TM61BotoAceptar* Aceptar;
    TM61BotoSalir* Sortir;

    // Fills the window from the caller's list (line 0 the header) in the caller's colours.
    void Omple(const QStringList& parLlista, QColor parVora, QColor parInterior);
    // The chosen row, -1 when none.
    int Resultat() const { return fResultat; }

    void AceptarClick();
    void SortirClick();

protected:
    bool eventFilter(QObject* parObjecte, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int fResultat = -1;
    int fFilaRecordada = 0;
    bool fClicSobreRecordada = false;
    int fAmpladaFixa = 0;
    int fAlcada = 336;
};

// Creates the window, fills it, shows it modally and answers the chosen line's index (the grid
// row), or -1 when the user left without choosing.
int MostraLlistaCampsGrid(const QStringList& parLlista, QColor parVora, QColor parInterior);
