#pragma once

// What the SII windows share: the operation of the SII books (its access right), the blue of
// their titles, and the user's working date (today while none is set).

#include "SII.Manteniment.Regles.h"
#include "SiiDataTreball.h"

#include <QColor>

constexpr int cOperacioSII = 10169;

inline const QColor& BlauTitol()
{
    static const QColor color = QColor::fromRgb(cColorSIIBlau);
    return color;
}
