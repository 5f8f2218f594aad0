#include "Llistats.Generador.ScrollBox.h"

#include <QScrollBar>

tLLScrollBox::tLLScrollBox(QWidget* AOwner) : QScrollArea(AOwner)
{
    // The area's own scrolling is connected first (in its constructor), so the host is told after
    // the contents moved.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (OnScrollV)
            OnScrollV(this);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (OnScrollH)
            OnScrollH(this);
    });
}
