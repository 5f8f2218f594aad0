#pragma once

// The designer's selection: a list of selection frames, one per selected item, shared by a
// report and all its pages. A frame is owned by the item it surrounds (it goes with it); the
// list only points at frames. The first frame of a multiple selection is the reference item
// of the alignment commands. The windows give the list a factory of their own frames (with
// handles); without one the frames carry the selection alone.

#include "TwipsMeasures.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class TItemInforme;
class TComponentInforme;

// A selection frame around one item. `Habilitat` true: the frame has sizing handles (a lone
// selection); false: only its move handle.
class TMarcSeleccio : public QObject {
public:
    // The frame becomes one of the item's components.
    TMarcSeleccio(TItemInforme& parItem, bool parHabilitat);
    ~TMarcSeleccio() override;

    TItemInforme* Pare() const { return fPare; }
    // Attaches the frame to an item (none is ignored) and places its handles.
    virtual void SetPare(TItemInforme* parItem);
    bool Habilitat() const { return fHabilitat; }
    virtual void SetHabilitat(bool parValor);

    // The page's press and release on the item itself (it shows the outline and the drag
    // cursor), and the hand-over of a drag to the move handle at a point of the item.
    virtual void PremItem(const QPoint& /*parPunt*/) {}
    virtual void AlliberaItem(const QPoint& /*parPunt*/) {}
    virtual void IniciaMovimentItem(const QPoint& /*parPunt*/) {}

private:
    QPointer<TItemInforme> fPare;
    bool fHabilitat;
};

class TLlistaSeleccio {
public:
    TLlistaSeleccio() = default;
    TLlistaSeleccio(const TLlistaSeleccio&) = delete;
    TLlistaSeleccio& operator=(const TLlistaSeleccio&) = delete;
    ~TLlistaSeleccio();

    // Frames whose item has gone are dropped before any answer.
    int count() const;
    bool isEmpty() const { return count() == 0; }
    TMarcSeleccio* Marc(int parIndex) const;
    // The item of frame i (its Pare); none out of range.
    TItemInforme* Item(int parIndex) const;
    // Frame i follows its item's new place (SetPare with its own item).
    void Reenganxa(int parIndex);
    QList<TMarcSeleccio*> Marcs() const;
    // The selected items in selection order.
    QList<TItemInforme*> Items() const;
    // The frame attached to that item; none when it is not selected.
    TMarcSeleccio* MarcDe(const TComponentInforme* parItem) const;
    int IndexDe(const TMarcSeleccio* parMarc) const;

    // A new frame for the item through the factory, appended.
    TMarcSeleccio* AfegeixMarc(TItemInforme& parItem, bool parHabilitat);
    // Out of the list and freed.
    void TreuMarc(TMarcSeleccio* parMarc);
    // Out of the list without freeing it (the caller frees it).
    void Desvincula(TMarcSeleccio* parMarc);
    // Every frame freed, the list empty.
    void Buida();

    // How frames are made (the designer window's frames with handles); unset: plain frames.
    std::function<TMarcSeleccio*(TItemInforme&, bool parHabilitat)> CreaMarc;

private:
    void Neteja() const;
    mutable QList<QPointer<TMarcSeleccio>> fMarcs;
};

// The smallest left and top and the greatest right and bottom (pixels) of the selected items.
// (0, 0, 0, 0) for an empty selection.
m61::TRect RectangleSeleccio(const TLlistaSeleccio& parLlista);
