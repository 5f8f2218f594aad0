/*
 * Calls OnPosChange, when one is set, after QFrame has handled a move event.
 */
#include "NouPanel.h"

#include <QMoveEvent>

TNouPanel::TNouPanel(QWidget* parPare) : QFrame(parPare) {}

void TNouPanel::PosicioCanviada()
{
    if (OnPosChange)
        OnPosChange(*this);
}

void TNouPanel::moveEvent(QMoveEvent* parEvent)
{
    QFrame::moveEvent(parEvent);
    PosicioCanviada();
}
