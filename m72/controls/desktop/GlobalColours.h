#pragma once

// The colours that the user sets in the global object for edits and grids; the framework's
// defaults while there is none.

#include "M72.GLOB.h"

#include <QColor>

inline QColor colorGlobal(tM72Color tM72GLOB::*parCamp, tM72Color parDefecte)
{
    return QColor::fromRgba(GLOB() ? GLOB()->*parCamp : parDefecte);
}

inline QColor EdicioFonsColor() { return QColor::fromRgba(GLOB() ? GLOB()->EdicioFonsColor : cColorBlanc); }
inline QColor EdicioFontColor() { return QColor::fromRgba(GLOB() ? GLOB()->EdicioFontColor : cColorNegre); }
