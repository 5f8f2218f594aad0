#pragma once

// The column configuration window: available fields on the left, visible ones on the right,
// moved with the arrow buttons, INS and SUP, or dragged with the mouse; in the global-edit
// configuration also the frozen-column boundary and the record filter. Accepting stores the
// document; the caller then reloads its columns.

#include "ChoiceFields.h"
#include "M72.ConfiguraColumnes.h"
#include "StringGrid.h"
#include "ToolDialog.h"
#include "TypedEdit.h"

#include <memory>

class tM72SpeedButton;

class TM72FinestraCFGCol : public TM72TRAREspecialF {
    Q_OBJECT
public:
    TM72FinestraCFGCol(QWidget* aOwner, int parNumFinestra, const tM72Opcions& parOpcions);
    ~TM72FinestraCFGCol() override;

    tM72Label* LReixaCampsDisponibles;
    tM72Label* LReixaCampsVisibles;
    QFrame* LineaIndicadora;
    tM72Marc* MarcCondicions;
    tM72Edit* Condicions;
    tM72Label* LCondicions;
    tM72StringGrid* ReixaCampsDisponibles;
    tM72StringGrid* ReixaCampsVisibles;
    tM72SpeedButton* BotoMouEsquerra;
    tM72SpeedButton* BotoMouDreta;
    tM72CheckBox* CheckImatges;

    tM72FinestraCFGCol_B& Logica() { return *fLogica; }

    void BotoMouDretaClick();
    void BotoMouEsquerraClick();
    void BotoINSClick();
    void Boto2LinAClick();
    void Boto2LinBClick();
    void BotoINTClick();
    // The expression builder over the table for the condition (global edit).
    void BotoF3Click();
    // Back from the available list without choosing: a waiting empty place goes.
    void ReixaCampsDisponiblesExit();

protected:
    void FormCreate() override;
    void fExecutaPropietatsSetPosicio(tModificacionsAFerAControls&) override {}
    bool eventFilter(QObject* parObjecte, QEvent* event) override;

private:
    void Refresca();
    QList<int> Seleccionades(tM72StringGrid* parReixa) const;
    tM72StringGrid* ReixaDe(QObject* parObjecte) const;
    tM72StringGrid* ReixaSota(const QPoint& parGlobal) const;
    int FilaA(tM72StringGrid* parReixa, const QPoint& parGlobal) const;

    std::unique_ptr<tM72FinestraCFGCol_B> fLogica;
    tM72StringGrid* fOrigenArrossega = nullptr;
    bool fArrossegant = false;
};
