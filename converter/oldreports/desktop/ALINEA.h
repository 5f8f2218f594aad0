#pragma once

// TFAlineacions: the old report designer's alignment palette, a small tool window of nine
// buttons (left, right, width, top, bottom, height, spread, text lines, format) that work at
// once on the selection of the active designer window. One palette for the program, created
// by the designer on first use and shown without a modal loop; its close box only hides it.

#include "ALINEA.Regles.h"

#include <QWidget>

class QToolButton;
class TFInforme;

class TFAlineacions : public QWidget {
public:
    explicit TFAlineacions(QWidget* parOwner);
    ~TFAlineacions() override;

    QToolButton *Esquerra = nullptr, *Dreta = nullptr, *AlAmple = nullptr, *ADalt = nullptr, *ABaix = nullptr,
                *AlAlt = nullptr, *ReparHor = nullptr, *AlText = nullptr, *AlFormat = nullptr;

    void EsquerraClick() { Executa(TComandaAlineacio::Esquerra); }
    void DretaClick() { Executa(TComandaAlineacio::Dreta); }
    void AlAmpleClick() { Executa(TComandaAlineacio::AlAmple); }
    void ADaltClick() { Executa(TComandaAlineacio::ADalt); }
    void ABaixClick() { Executa(TComandaAlineacio::ABaix); }
    void AlAltClick() { Executa(TComandaAlineacio::AlAlt); }
    void ReparHorClick() { Executa(TComandaAlineacio::ReparHor); }
    void AlTextClick() { Executa(TComandaAlineacio::AlText); }
    void AlFormatClick() { Executa(TComandaAlineacio::AlFormat); }
    // The command on the active designer window's selection; nothing when the active window is
    // not a designer.
    void Executa(TComandaAlineacio parComanda);

protected:
    void showEvent(QShowEvent* parEvent) override;
    void closeEvent(QCloseEvent* parEvent) override;

private:
    QToolButton* CreaBoto(int parColumna, int parFila, const QString& parGlif, int parText);
    bool fMostrada = false;
};

// The program's palette; none while none exists (its destruction clears it).
extern TFAlineacions* FAlineacions;
// The first-line offset (twips) of an item as shown: its display font's ascent.
qint32 DesplacamentTextItem(const TItemInforme& parItem);
