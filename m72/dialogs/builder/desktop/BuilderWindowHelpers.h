#pragma once

// What the expression builder's windows share: a colour written as the framework's $BBGGRR
// number, and the text tag of a control (the number its language text is read by).

#include "M72.Controls.Idioma.h"

#include <QColor>
#include <QObject>

inline QColor ColorBGR(unsigned int parColor)
{
    return QColor(int(parColor & 0xFF), int((parColor >> 8) & 0xFF), int((parColor >> 16) & 0xFF));
}

inline void PosaTag(QObject* parObjecte, int parTag)
{
    parObjecte->setProperty(tM72Idioma::PropietatTag, parTag);
}
