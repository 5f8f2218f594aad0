#pragma once

// TM61SGridDragObject: the drag object with which windows move rows from one TM61SGrid to
// another (the column choosers). The window creates it in the source grid's OnStartDrag; the
// target's OnDragOver decides what is accepted and scrolls the target, its OnDragDrop moves the
// rows recorded in the object. The object scrolls the target by itself while the pointer rests
// on the target's title band or below it: a 100 ms timer calls the target's OnDragOver again.
// The source grid frees it when the drag ends.

#include "M61SGRID.h"

#include <QPointer>
#include <QTimer>

class TM61SGridDragObject : public QObject {
    Q_OBJECT
public:
    TM61SGridDragObject(TM61SGrid* parOrigen, TM61SGrid* parDesti);
    ~TM61SGridDragObject() override;

    QPointer<TM61SGrid> Origen;
    QPointer<TM61SGrid> Desti;
    // The source's selection when the drag started (old numbering: rows from 1).
    int SeleccioEsquerra = 0;
    int SeleccioDalt = 0;
    int SeleccioDreta = 0;
    int SeleccioBaix = 0;

    // The drag cursor for a screen position; runs the auto-scroll step over the target's title
    // band or below it, and stops the timer anywhere else.
    QCursor DonaCursorArrossega(bool parAccepta, const QPoint& parGlobal);
    // The auto-scroll step (the timer's tick): the target's OnDragOver at the last position.
    void PasAutoDesplacament();
    const QTimer& Temporitzador() const { return temporitzador_; }

private:
    QTimer temporitzador_;
    QPoint darreraPosicio_;
};
